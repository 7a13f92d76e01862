// The calendar window: picks a date with the mouse, within optional limits.
//
// Opened only through the routines below; each creates a fresh modal window,
// runs it and frees it. Unreadable texts and values out of the date range never
// raise: the window opens on today (or now) instead.
#pragma once

#include "KWKontrolki/KWForm.h"
#include "platforma/DataCzas.h"

#include <QDate>
#include <QString>

#include <array>

class QCalendarWidget;

namespace kw {

class TKWBitBtn;
class TKWButton;
class TKWLabel;
class TKWPopupMenu;

// Month names, January first.
const std::array<QString, 12>& NazwyMiesiecy();

// Shows the calendar on p_Data with caption p_Tytul (empty: the caption shows
// the chosen date) and limits p_MinData, p_MaxData (0: none). True when the
// user confirmed; only then is p_Data replaced by the chosen day.
bool WybierzDate(TDateTime& p_Data, const QString& p_Tytul = QString(), TDateTime p_MinData = 0,
                 TDateTime p_MaxData = 0);
// As WybierzDate on the text in the short date format of the process's
// settings (blank or unreadable: today). On confirmation the text becomes the
// chosen date in that format.
bool WybierzDateTekstu(QString& p_Tekst, const QString& p_Tytul = QString(), TDateTime p_MinData = 0,
                       TDateTime p_MaxData = 0);
// The text holds a date and time as the edit mask "!0000-90-90 90:00:00;1;"
// lays them out. The time of day is kept (the current time when the time part
// is blank); on confirmation the text becomes the chosen day plus that time,
// as "YYYY/MM/DD HH:NN:SS" with the settings' date separator.
bool WybierzDateCzasTekstu(QString& p_Tekst, const QString& p_Tytul = QString(), TDateTime p_MinData = 0,
                           TDateTime p_MaxData = 0);

// The calendar's date arithmetic, on the range a TDateTime can hold.
namespace Kalendarz {

// Conversions between a whole day and a grid date; out-of-range values give
// an invalid QDate / false.
QDate DoQDate(TDateTime p_Data);
bool ZQDate(const QDate& p_Data, TDateTime& p_Wynik);
// The day p_Data moved by whole months or years, the day kept where the new
// month allows it, else the month's last day; clamped to 0001-01-01..9999-12-31.
QDate DodajMiesiace(const QDate& p_Data, int p_Miesiace);
QDate DodajLata(const QDate& p_Data, int p_Lata);
// The day in month p_Miesiac (1..12) of the same year, clamped to that month.
QDate UstawMiesiac(const QDate& p_Data, int p_Miesiac);
// A limit with its time of day removed: 0 (no limit) for 0, NaN and
// infinities, otherwise clamped to the date range.
TDateTime NormalizujLimit(TDateTime p_Limit);
// Why p_Data cannot be confirmed within the (normalized) limits: empty when it
// can, otherwise the whole message shown to the user.
QString KomunikatLimitu(const QDate& p_Data, TDateTime p_MinData, TDateTime p_MaxData);

} // namespace Kalendarz

class TOknoKalendarza : public TKWForm
{
    Q_OBJECT

public:
    explicit TOknoKalendarza(QWidget* p_Owner = nullptr);

    // Set-up before showing: the grid's date and the limits (time of day
    // removed); an empty caption makes the caption follow the chosen date.
    void Ustaw(TDateTime p_Data, const QString& p_Tytul, TDateTime p_MinData, TDateTime p_MaxData);

    QDate DataKalendarza() const;
    void UstawDateKalendarza(const QDate& p_Data);
    // The grid's day as a TDateTime (no time of day).
    TDateTime WybranaData() const;

    // The confirm step: closes with OK, or reports the limits and stays open.
    void Zatwierdz();

protected:
    bool eventFilter(QObject* p_Obiekt, QEvent* p_Zdarzenie) override;
    void paintEvent(QPaintEvent* p_Zdarzenie) override;
    void showEvent(QShowEvent* p_Zdarzenie) override;

private:
    void UtworzKontrolki();
    void Odswiez();
    void PokazMenuMiesiecy();

    TKWNaglowek* Naglowek = nullptr;
    TKWBitBtn* sbtPoprzRok = nullptr;
    TKWBitBtn* sbtPoprzedni = nullptr;
    TKWLabel* labMiesiac = nullptr;
    TKWLabel* labRok = nullptr;
    TKWBitBtn* sbtNastepny = nullptr;
    TKWBitBtn* sbtNastRok = nullptr;
    QCalendarWidget* calKalendarz = nullptr;
    TKWButton* butUstawDzisiaj = nullptr;
    TKWButton* butOk = nullptr;
    TKWButton* butAnuluj = nullptr;
    TKWPopupMenu* pmMiesiace = nullptr;

    TDateTime MinData = 0;
    TDateTime MaxData = 0;
    bool BezTytulu = false;
};

} // namespace kw
