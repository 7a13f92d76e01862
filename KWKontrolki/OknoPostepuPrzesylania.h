// The transfer progress window: runs one transfer of the transfer service for
// the main thread and shows its progress once the transfer has lasted longer
// than the caller's delay, so that short transfers never flash a window.
//
// While it runs, every other window of the program is disabled, input aimed
// at them is dropped and the cursor is an hourglass; the main thread stays
// responsive because the service calls the window's progress routine once a
// second, which processes pending events. "Przerwij" (or a close request
// from the window manager) only sets a flag the service reads at its next
// call. Main thread only; one transfer at a time.
#pragma once

#include "KWFunkcje/PrzesylaczPliku.h"
#include "KWKontrolki/KWForm.h"
#include "platforma/DataCzas.h"
#include "platforma/Vcl/KursorEkranu.h"

#include <QList>
#include <QPointer>
#include <QString>

class QProgressBar;
class QStatusBar;
class QTimer;

namespace kw {

class TKWButton;
class TKWLabel;
class TKWNaglowek;
class TStream;

// A byte count as the window shows it: "1 023", "1,0 KB", "5,0 MB", "1,0 GB"
// (the decimal separator of the settings; a space before the last three
// integer digits). Counts of 4 GiB and more keep the GB unit.
QString FormatujRozmiar(quint64 p_Rozmiar);
// The remaining time as the window shows it after its label: "59 sek. ",
// "1 min. 1 sek. ", "3 godz. 2 min. 5 sek. "; whole days are dropped and a
// negative time (a size the server did not announce) counts as 0.
QString TekstCzasuDoKonca(TDateTime p_CzasDoKonca);

// Runs one transfer through the progress window and returns the service's
// text (empty on success). With p_Strumien the address is downloaded into
// it; without, p_Adres and p_GdzieZapisac are the service's source and
// destination lists of a file download (p_Pobieranie) or upload. An empty
// p_Naglowek gives the direction's heading; p_CzasDoPokazania is the delay
// in milliseconds before the window shows. A call made while another runs is
// refused with "błąd pobierania", without network access.
[[nodiscard]] QString PobierzZPostepem(const QString& p_Adres, TStream* p_Strumien, bool p_Pobieranie,
                                       bool p_ObslugaKompresji, const QString& p_Login,
                                       const QString& p_Haslo, const QString& p_Naglowek,
                                       int p_CzasDoPokazania, const QString& p_GdzieZapisac = {},
                                       bool p_PobierzTylkoGdyNowszy = false);
// True while a transfer runs through the progress window.
bool TrwaPrzesylanieZPostepem();

class TfrmPostepPrzesylania : public TKWForm
{
    Q_OBJECT

public:
    TfrmPostepPrzesylania();
    ~TfrmPostepPrzesylania() override;

    // The service's progress callback: shows the status, processes pending
    // events and hands back the abort flag.
    void PostepPrzesylania(const TDaneStatusu& DaneStatusu, bool& Przerwij);

    void butPrzerwijClick();
    void TimerTimer();

protected:
    bool eventFilter(QObject* p_Obiekt, QEvent* p_Zdarzenie) override;
    void closeEvent(QCloseEvent* p_Zdarzenie) override;
    void reject() override;
    void resizeEvent(QResizeEvent* p_Zdarzenie) override;

private:
    friend QString PobierzZPostepem(const QString&, TStream*, bool, bool, const QString&, const QString&,
                                    const QString&, int, const QString&, bool);

    void UtworzKontrolki();
    void UstawNaglowek(const QString& p_Naglowek);
    void UstawTrybModalny(bool p_Koniec);
    void Wykonaj();
    void Rozmiesc();
    void PomalujPoPokazaniu();

    TKWNaglowek* Naglowek = nullptr;
    TKWLabel* Label1 = nullptr;
    TKWLabel* labPliki = nullptr;
    QProgressBar* gaPasek = nullptr;
    TKWLabel* labOnWork = nullptr;
    TKWLabel* labCzas = nullptr;
    TKWLabel* labTransfer = nullptr;
    TKWButton* butPrzerwij = nullptr;
    QStatusBar* StatusBar = nullptr;
    QTimer* Timer = nullptr;

    bool FPrzerwij = false;
    bool FPobieranie = true;
    bool FPokaz = false;
    bool FPobierzTylkoGdyNowszy = false;
    QString FWynikPobierania;
    QString FAdresPliku;
    QString FGdzieZapisac;
    QString FLogin;
    QString FHaslo;
    bool FObslugaKompresji = true;
    TStream* FStrumien = nullptr;
    QList<QPointer<QWidget>> FWindowList;
    TCursor FKursor = crDefault;
    QPointer<QWidget> FActiveWindow;
    bool FFiltrInstalowany = false;
};

} // namespace kw
