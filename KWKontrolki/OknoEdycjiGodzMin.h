// The hour editor: picks an hour and a minute with the mouse.
//
// Opened only through WybierzGodzine, which creates a fresh modal window, runs
// it and frees it. Two choices outlive the window for the life of the process:
// the full view (all 60 minutes rather than the multiples of 5) and the
// close-after-choice box.
#pragma once

#include "KWKontrolki/KWForm.h"
#include "platforma/DataCzas.h"

#include <array>

class QToolButton;

namespace kw {

class TKWBitBtn;
class TKWButton;
class TKWCheckBox;
class TKWLabel;

// Shows the editor on p_GodzMin when p_MaWartosc is true, else with nothing
// chosen. True when the window closed with OK; only then are both replaced:
// p_MaWartosc says whether an hour and a minute were chosen, p_GodzMin is
// their time (seconds 0), or 0 without them.
bool WybierzGodzine(TDateTime& p_GodzMin, bool& p_MaWartosc);

// The editor's geometry for a client width, all divisions truncating. The
// window has no frame of its own in these sums: Qt sizes the client area.
struct TRozmiaryEdycjiGodzMin
{
    int Rozm = 0;         // button side
    int Odstep = 0;       // gap between buttons
    int RozmBezMinut = 0; // client height of the short view
    int PelnyRozmiar = 0; // client height of the full view
};

struct TUkladEdycjiGodzMin
{
    int Lewo = 18;            // left of the hour label and of the button rows
    int GoraGodzin = 46;      // top of the hour label
    int WysEtykietyGodz = 13; // height of the hour label
    int WysEtykietyMin = 13;  // height of the minute label
    int SzerPrzyciskuOk = 75; // width of the OK button
};

TRozmiaryEdycjiGodzMin ObliczRozmiaryEdycjiGodzMin(int p_SzerokoscKlienta,
                                                   const TUkladEdycjiGodzMin& p_Uklad = {});

// Splits a value into hour and minute (seconds dropped, rounded to the
// millisecond first as every decoding is); false for NaN and values out of
// the date range.
bool RozlozGodzMin(TDateTime p_Wartosc, int& p_Godz, int& p_Min);

// The process-wide choices (both false at start).
bool PelnyWidokEdycjiGodzMin();
bool ZamykaniePoWyborzeMinuty();
// Puts both back to false, as at the start of the process (for tests).
void ZerujStanEdycjiGodzMin();

class TfrmEdycjaGodzMin : public TKWForm
{
    Q_OBJECT

public:
    explicit TfrmEdycjaGodzMin(QWidget* p_Owner = nullptr);

    // Puts a value in: with one, its hour and minute are pressed (a minute not
    // a multiple of 5 turns the full view on); without, nothing is pressed.
    void RozpakujDane(TDateTime p_GodzMin, bool p_MaWartosc);
    // Takes the value out: p_MaWartosc when both parts are chosen.
    void SpakujDane(TDateTime& p_GodzMin, bool& p_MaWartosc) const;

    // Keeps the close-after-choice box for the next window.
    void done(int p_Wynik) override;

    TRozmiaryEdycjiGodzMin Rozmiary() const { return {FRozm, FOdstep, FRozmBezMinut, FPelnyRozmiar}; }

protected:
    void resizeEvent(QResizeEvent* p_Zdarzenie) override;
    void PoZmianieOgraniczen() override;
    void keyPressEvent(QKeyEvent* p_Zdarzenie) override;
    void showEvent(QShowEvent* p_Zdarzenie) override;

private:
    void UtworzKontrolki();
    void KliknietoPrzycisk(QToolButton* p_Przycisk, bool p_Godzina);
    void Zaznacz(QToolButton* p_Przycisk, bool p_Pogrubiony);
    void OdswiezWyswietlanie();
    void UstawWidok(bool p_Pelny);
    void PrzeliczRozmiary(int p_Szerokosc);
    // The height of the view at the current width, then the layout.
    void DopasujWysokosc();
    void Rozmiesc();
    void Ok();
    void Biezaca();
    void Zeruj();

    TKWNaglowek* Naglowek = nullptr;
    TKWLabel* labGodziny = nullptr;
    TKWLabel* labMinuty = nullptr;
    TKWLabel* labGodzCien = nullptr;
    TKWLabel* labGodzina = nullptr;
    TKWButton* butOk = nullptr;
    TKWButton* butAnuluj = nullptr;
    TKWButton* butBiezaca = nullptr;
    TKWButton* butZeruj = nullptr;
    TKWBitBtn* butWiecej = nullptr;
    TKWBitBtn* butMniej = nullptr;
    TKWCheckBox* chbWyborMinutyZamyka = nullptr;

    std::array<QToolButton*, 24> FPrzyciskiGodz{};
    std::array<QToolButton*, 60> FPrzyciskiMin{};
    QToolButton* FWybranaGodz = nullptr;
    QToolButton* FWybranaMin = nullptr;
    int FOdstep = 0;
    int FRozm = 0;
    int FRozmBezMinut = 0;
    int FPelnyRozmiar = 0;
    bool FUkladanie = false;
};

} // namespace kw
