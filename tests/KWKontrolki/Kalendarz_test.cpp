/*
 * Checks the calendar's date arithmetic as plain functions, then drives the TOknoKalendarza
 * window, either shown directly or opened by WybierzDate, WybierzDateTekstu and
 * WybierzDateCzasTekstu. Those calls return only when the window closes, so such a test first
 * registers a step with GdyOtwarte; the step runs while the window is open, finds controls by
 * object name and has to end in a confirm or a cancel. Message boxes are diverted to
 * ZapiszKomunikat, which appends their text to the shared Komunikaty list. The fixture empties
 * that list and installs the hook before the test body, and takes the hook out afterwards.
 */
#include "KWKontrolki/Kalendarz.h"
#include "tests/wspolne/Czekanie.h"
#include "tests/wspolne/OknaModalne.h"

#include "KWFunkcje/KWFunGUI.h"
#include "KWKontrolki/KWNaglowek.h"
#include "platforma/FormatSettings.h"
#include "platforma/OdczytDaty.h"

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

using namespace kw;

namespace {

// File-wide because ZapiszKomunikat is a free function and cannot reach a fixture object. It
// starts empty in a window test, so the whole list can be compared with the messages that test
// expects.
QStringList Komunikaty;

// Answers mrOk at once, so no real box waits for a click in the middle of a step. Type, buttons
// and the last number are ignored, since the tests look only at the text.
int ZapiszKomunikat(const QString& p_Tekst, TMsgDlgType, TMsgDlgButtons, int)
{
    Komunikaty.append(p_Tekst);
    return mrOk;
}

class Kalendarz : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Komunikaty.clear();
        KWMessageDlgHook = &ZapiszKomunikat;
    }
    // Runs even when an ASSERT has ended the test body early, so the hook never stays behind for
    // tests outside this fixture.
    void TearDown() override { KWMessageDlgHook = nullptr; }
};

// Has to be called before the call that opens the window, because control comes back to the test
// only after the window has closed. Steps often capture locals by reference, so the window must
// open while those locals are still alive.
void GdyOtwarte(std::function<void(TOknoKalendarza*)> p_Krok)
{
    GdyOtwarteOknoModalne<TOknoKalendarza>(std::move(p_Krok));
}

// Searches the children recursively by object name and by type. A miss reports the name as a
// non-fatal failure and returns null, because a fatal ASSERT is not allowed in a function that
// returns a value.
template <class T> T* Kontrolka(QWidget* p_Okno, const char* p_Nazwa)
{
    T* kontrolka = p_Okno->findChild<T*>(QLatin1String(p_Nazwa));
    EXPECT_NE(kontrolka, nullptr) << p_Nazwa;
    return kontrolka;
}

// QCalendarWidget has no accessor for its day grid, so the inner view is found by type alone. Keys
// and clicks meant for the days are sent to this view.
QTableView* Siatka(QWidget* p_Okno)
{
    return Kontrolka<QCalendarWidget>(p_Okno, "calKalendarz")->findChild<QTableView*>();
}

// Gives a whole day number, for example 44265 for 2021-03-10, so a test can add a fraction to it
// as the time of day.
TDateTime D(int p_Rok, int p_Miesiac, int p_Dzien)
{
    return EncodeDate(p_Rok, p_Miesiac, p_Dzien);
}

} // namespace

// One row of the month table: start, number of months (negative goes back) and the expected date.
struct TPrzesuniecie
{
    QDate Od;
    int Miesiace;
    QDate Wynik;
};

// The day is kept where the target month has it and lowered to the month's last day otherwise:
// 2021-05-31 minus 3 months is 2021-02-28. Leaving the years 1 to 9999 gives the very first or
// last day, not the same day of the edge month: 9999-12-15 plus 1 is 9999-12-31. The two rows with
// 2000000000 months, over 166 million years, must end at the same limits.
TEST(KalendarzArytmetyka, MonthStepsKeepTheDayOrTakeTheMonthsLastDay)
{
    const TPrzesuniecie przypadki[] = {
        {QDate(2021, 1, 31), 1, QDate(2021, 2, 28)},
        {QDate(2020, 1, 31), 1, QDate(2020, 2, 29)},
        {QDate(2021, 3, 31), -1, QDate(2021, 2, 28)},
        {QDate(2021, 12, 15), 1, QDate(2022, 1, 15)},
        {QDate(2021, 1, 15), -1, QDate(2020, 12, 15)},
        {QDate(2020, 2, 29), 12, QDate(2021, 2, 28)},
        {QDate(2020, 2, 29), -12, QDate(2019, 2, 28)},
        {QDate(2021, 5, 31), -3, QDate(2021, 2, 28)},
        {QDate(9999, 12, 15), 1, QDate(9999, 12, 31)},
        {QDate(9999, 11, 30), 1, QDate(9999, 12, 30)},
        {QDate(1, 1, 15), -1, QDate(1, 1, 1)},
        {QDate(1, 2, 1), -1, QDate(1, 1, 1)},
        {QDate(2021, 6, 30), 2000000000, QDate(9999, 12, 31)},
        {QDate(2021, 6, 30), -2000000000, QDate(1, 1, 1)},
    };
    for (const TPrzesuniecie& p : przypadki)
        EXPECT_EQ(Kalendarz::DodajMiesiace(p.Od, p.Miesiace), p.Wynik)
            << p.Od.toString(Qt::ISODate).toStdString() << " + " << p.Miesiace;
    // Years follow the month rule: 2021 has no 29 February, so the day drops to 28, while four
    // years back 2016 is a leap year and keeps the 29th.
    EXPECT_EQ(Kalendarz::DodajLata(QDate(2020, 2, 29), 1), QDate(2021, 2, 28));
    EXPECT_EQ(Kalendarz::DodajLata(QDate(2020, 2, 29), -4), QDate(2016, 2, 29));
}

TEST(KalendarzArytmetyka, ChoosingAMonthClampsTheDay)
{
    // The length of the target month is taken in the date's own year, so 31 January becomes 28
    // February in 2021 and, in the next row, 29 February in 2024.
    EXPECT_EQ(Kalendarz::UstawMiesiac(QDate(2021, 1, 31), 2), QDate(2021, 2, 28));
    EXPECT_EQ(Kalendarz::UstawMiesiac(QDate(2024, 1, 31), 2), QDate(2024, 2, 29));
    EXPECT_EQ(Kalendarz::UstawMiesiac(QDate(2021, 3, 31), 4), QDate(2021, 4, 30));
    // The day is only ever lowered: the last day of February moves to 28 December, not to the
    // 31st.
    EXPECT_EQ(Kalendarz::UstawMiesiac(QDate(2021, 2, 28), 12), QDate(2021, 12, 28));
    // Out of range months leave the date alone.
    EXPECT_EQ(Kalendarz::UstawMiesiac(QDate(2021, 2, 28), 0), QDate(2021, 2, 28));
    EXPECT_EQ(Kalendarz::UstawMiesiac(QDate(2021, 2, 28), 13), QDate(2021, 2, 28));
}

TEST(KalendarzArytmetyka, DaysConvertBothWaysOverTheWholeRange)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(Kalendarz::DoQDate(0), QDate(1899, 12, 30));
    EXPECT_EQ(Kalendarz::DoQDate(44265.75), QDate(2021, 3, 10));
    // The fraction is the time of day and the whole part the day, also below zero: -1.25 is 06:00
    // on day -1, 1899-12-29. Rounding down to -2 would give the day before.
    EXPECT_EQ(Kalendarz::DoQDate(-1.25), QDate(1899, 12, 29));
    EXPECT_EQ(Kalendarz::DoQDate(MinDateTime), QDate(1, 1, 1));
    EXPECT_EQ(Kalendarz::DoQDate(MaxDateTime), QDate(9999, 12, 31));
    // NaN, infinities and values a day past either end must give an invalid QDate. The range has
    // to be tested before any conversion to an integer, as converting such a double is undefined
    // in C++.
    for (double zla : {nan, inf, -inf, 1e300, -1e300, MaxDateTime + 1, MinDateTime - 1})
        EXPECT_FALSE(Kalendarz::DoQDate(zla).isValid()) << zla;

    // Starts at a value that the conversion below does not give, so 44265 can only come from the
    // call.
    TDateTime wynik = -7;
    EXPECT_TRUE(Kalendarz::ZQDate(QDate(2021, 3, 10), wynik));
    EXPECT_EQ(wynik, 44265);
    // An invalid date and years outside 1 to 9999 have no day number here, so the call answers
    // false.
    EXPECT_FALSE(Kalendarz::ZQDate(QDate(), wynik));
    EXPECT_FALSE(Kalendarz::ZQDate(QDate(10000, 1, 1), wynik));
    EXPECT_FALSE(Kalendarz::ZQDate(QDate(-5, 1, 1), wynik));
}

TEST(KalendarzArytmetyka, LimitsLoseTheirTimeAndStayInRange)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Zero stands for "no limit". NaN and infinity turn into it as well, so they never block a
    // date.
    EXPECT_EQ(Kalendarz::NormalizujLimit(0), 0);
    EXPECT_EQ(Kalendarz::NormalizujLimit(nan), 0);
    EXPECT_EQ(Kalendarz::NormalizujLimit(inf), 0);
    EXPECT_EQ(Kalendarz::NormalizujLimit(44265.99), 44265);
    // The time is cut off towards zero, as in DoQDate, so -1.25 becomes day -1 and not -2.
    EXPECT_EQ(Kalendarz::NormalizujLimit(-1.25), -1);
    // Half a day after the epoch is the epoch's day, which means no limit.
    EXPECT_EQ(Kalendarz::NormalizujLimit(0.5), 0);
    // A huge but finite number still counts as a limit: it is pulled to the nearest end of the
    // range instead of being dropped like infinity.
    EXPECT_EQ(Kalendarz::NormalizujLimit(1e300), D(9999, 12, 31));
    EXPECT_EQ(Kalendarz::NormalizujLimit(-1e300), D(1, 1, 1));
}

// One row of the limit table. A zero Min or Max means that side is open, and an empty Komunikat
// means the date is accepted.
struct TLimit
{
    QDate Data;
    TDateTime Min;
    TDateTime Max;
    const char* Komunikat;
};

TEST(KalendarzArytmetyka, LimitMessageNamesEveryBrokenLimit)
{
    const TDateTime min = EncodeDate(2021, 3, 10);
    const TDateTime max = EncodeDate(2021, 3, 20);
    // Both limits are inclusive, so 10 and 20 March pass. With the limits swapped, 15 March is
    // before the minimum 20 and after the maximum 10, and a single message joins both with "oraz".
    // An invalid date breaks no limit and gives an empty text.
    const TLimit przypadki[] = {
        {QDate(2021, 3, 5), min, max, "Uwaga!\rData nie może być wcześniejsza niż 2021-03-10"},
        {QDate(2021, 3, 25), min, max, "Uwaga!\rData nie może być późniejsza niż 2021-03-20"},
        {QDate(2021, 3, 10), min, max, ""},
        {QDate(2021, 3, 20), min, max, ""},
        {QDate(2021, 3, 15), min, max, ""},
        {QDate(2021, 3, 15), max, min,
         "Uwaga!\rData nie może być wcześniejsza niż 2021-03-20 oraz późniejsza niż 2021-03-10"},
        {QDate(1, 1, 1), min, 0, "Uwaga!\rData nie może być wcześniejsza niż 2021-03-10"},
        {QDate(9999, 12, 31), 0, max, "Uwaga!\rData nie może być późniejsza niż 2021-03-20"},
        {QDate(1, 1, 1), 0, 0, ""},
        {QDate(), min, max, ""},
    };
    for (const TLimit& p : przypadki)
        EXPECT_EQ(Kalendarz::KomunikatLimitu(p.Data, p.Min, p.Max), QString::fromUtf8(p.Komunikat))
            << p.Data.toString(Qt::ISODate).toStdString();
}

// An empty text, an empty edit mask, plain words and a month 13 all count as no date. The window
// then opens on today, but cancelling must return false and leave the caller's text exactly as it
// was.
TEST_F(Kalendarz, BlankTextOpensOnTodayAndCancelKeepsIt)
{
    for (const char* tekst : {"", "    -  -  ", "nie data", "2021-13-45"}) {
        QString wartosc = QString::fromUtf8(tekst);
        QDate pokazana;
        GdyOtwarte([&](TOknoKalendarza* p_Okno) {
            pokazana = p_Okno->DataKalendarza();
            Kontrolka<QPushButton>(p_Okno, "butAnuluj")->click();
        });
        EXPECT_FALSE(WybierzDateTekstu(wartosc));
        EXPECT_EQ(wartosc, QString::fromUtf8(tekst));
        EXPECT_EQ(pokazana, QDate::currentDate()) << tekst;
    }
}

// 5 March is before the minimum, so the first confirmation only produces the message. The step
// then moves to 15 March and confirms with Return in the grid, which closes the window with day
// 44265 + 5 = 44270.
TEST_F(Kalendarz, ConfirmingOutsideTheLimitsSaysWhyAndStaysOpen)
{
    TDateTime data = D(2021, 3, 5);
    bool otwartePoKomunikacie = false;
    GdyOtwarte([&](TOknoKalendarza* p_Okno) {
        EXPECT_EQ(p_Okno->DataKalendarza(), QDate(2021, 3, 5));
        Kontrolka<QPushButton>(p_Okno, "butOk")->click();
        // click() runs its handlers before it returns, so the message has already been answered
        // here and the window must still be showing.
        otwartePoKomunikacie = p_Okno->isVisible();
        p_Okno->UstawDateKalendarza(QDate(2021, 3, 15));
        QTest::keyClick(Siatka(p_Okno), Qt::Key_Return);
    });
    // The limits carry times of day, 18:00 and 06:00, which must be dropped: the message names the
    // plain day 2021-03-10.
    EXPECT_TRUE(WybierzDate(data, QString(), D(2021, 3, 10) + 0.75, D(2021, 3, 20) + 0.25));
    EXPECT_TRUE(otwartePoKomunikacie);
    EXPECT_EQ(Komunikaty,
              QStringList{QString::fromUtf8("Uwaga!\rData nie może być wcześniejsza niż 2021-03-10")});
    EXPECT_EQ(data, 44270);
}

// The window is shown with show() instead of a modal call, so the test can act and check step by
// step in its own body.
TEST_F(Kalendarz, MonthMenuArrowsAndKeysMoveTheGrid)
{
    TOknoKalendarza okno;
    // With an empty caption the title follows the chosen date; the two zeros mean no limits.
    okno.Ustaw(D(2021, 1, 31), QString(), 0, 0);
    okno.show();
    // Fatal on failure, because the mouse click and the menu position below need a window that is
    // really on screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
    auto* miesiac = Kontrolka<QLabel>(&okno, "labMiesiac");
    auto* rok = Kontrolka<QLabel>(&okno, "labRok");
    auto* menu = Kontrolka<QMenu>(&okno, "pmMiesiace");
    EXPECT_EQ(miesiac->text(), QString::fromUtf8("styczeń"));
    EXPECT_EQ(okno.windowTitle(), "Wybrana data: 2021-01-31");

    // A click on the month name opens the menu just below it.
    QTest::mouseClick(miesiac, Qt::LeftButton);
    KW_CZEKAJ_AZ(menu->isVisible());
    EXPECT_EQ(menu->pos().y(), miesiac->mapToGlobal(QPoint(0, miesiac->height() + 2)).y());
    // Fatal, because at(1) below would go out of bounds on a shorter list.
    ASSERT_EQ(menu->actions().size(), 12);
    // Index 1 is February, so 31 January becomes 28 February. trigger() does not close an open
    // menu, hence the hide() that follows.
    menu->actions().at(1)->trigger();
    menu->hide();
    EXPECT_EQ(okno.DataKalendarza(), QDate(2021, 2, 28));
    EXPECT_EQ(miesiac->text(), "luty");
    EXPECT_EQ(rok->text(), "2021");
    EXPECT_EQ(okno.windowTitle(), "Wybrana data: 2021-02-28");

    // From the leap day, a year forward gives 28 February 2021 and a year back gives 28 February
    // 2020. The original 29 is not remembered once the day has been lowered.
    okno.UstawDateKalendarza(QDate(2020, 2, 29));
    Kontrolka<QPushButton>(&okno, "sbtNastRok")->click();
    EXPECT_EQ(okno.DataKalendarza(), QDate(2021, 2, 28));
    Kontrolka<QPushButton>(&okno, "sbtPoprzRok")->click();
    EXPECT_EQ(okno.DataKalendarza(), QDate(2020, 2, 28));
    Kontrolka<QPushButton>(&okno, "sbtNastepny")->click();
    EXPECT_EQ(okno.DataKalendarza(), QDate(2020, 3, 28));
    Kontrolka<QPushButton>(&okno, "sbtPoprzedni")->click();
    EXPECT_EQ(okno.DataKalendarza(), QDate(2020, 2, 28));

    QTableView* siatka = Siatka(&okno);
    // Alt with an arrow moves by a month: one step right to 28 March, then two left to 28 January.
    QTest::keyClick(siatka, Qt::Key_Right, Qt::AltModifier);
    EXPECT_EQ(okno.DataKalendarza(), QDate(2020, 3, 28));
    QTest::keyClick(siatka, Qt::Key_Left, Qt::AltModifier);
    QTest::keyClick(siatka, Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(okno.DataKalendarza(), QDate(2020, 1, 28));
    EXPECT_EQ(rok->text(), "2020");
    // Other keys belong to the grid: a plain arrow moves one day.
    QTest::keyClick(siatka, Qt::Key_Right);
    EXPECT_EQ(okno.DataKalendarza(), QDate(2020, 1, 29));

    // Starts far from today, so the button's effect is certain to show. The button only selects
    // the day; the window stays open until it is confirmed or cancelled.
    okno.UstawDateKalendarza(QDate(2000, 6, 6));
    Kontrolka<QPushButton>(&okno, "butUstawDzisiaj")->click();
    EXPECT_EQ(okno.DataKalendarza(), QDate::currentDate());
    EXPECT_TRUE(okno.isVisible());
}

// A caption passed by the caller is not replaced by "Wybrana data: ..." when the day changes. Esc
// drops the move to July 2022, so the result is false and data keeps its day.
TEST_F(Kalendarz, GivenCaptionStaysAndEscCancels)
{
    TDateTime data = D(2021, 3, 5);
    QString tytul;
    GdyOtwarte([&](TOknoKalendarza* p_Okno) {
        p_Okno->UstawDateKalendarza(QDate(2022, 7, 1));
        tytul = p_Okno->windowTitle();
        QTest::keyClick(Siatka(p_Okno), Qt::Key_Escape);
    });
    EXPECT_FALSE(WybierzDate(data, QString::fromUtf8("Data urodzenia")));
    EXPECT_EQ(tytul, QString::fromUtf8("Data urodzenia"));
    EXPECT_EQ(data, D(2021, 3, 5));
}

TEST_F(Kalendarz, DoubleClickOnTheGridConfirms)
{
    TDateTime data = D(2021, 3, 5);
    GdyOtwarte([&](TOknoKalendarza* p_Okno) {
        QTableView* siatka = Siatka(p_Okno);
        // The cell of the chosen day: find it through the view's model.
        const QModelIndex indeks = siatka->currentIndex();
        // visualRect answers in viewport coordinates, so the double click has to go to the
        // viewport and not to the view itself.
        const QPoint srodek = siatka->visualRect(indeks).center();
        QTest::mouseDClick(siatka->viewport(), Qt::LeftButton, Qt::NoModifier, srodek);
    });
    EXPECT_TRUE(WybierzDate(data));
    EXPECT_EQ(data, D(2021, 3, 5));
}

TEST_F(Kalendarz, TextRoutinesWriteTheChosenDayInTheSettingsFormat)
{
    TFormatSettings ustawienia = FormatSettings();
    ustawienia.ShortDateFormat = "yyyy-MM-dd";
    ustawienia.DateSeparator = '-';
    ustawienia.TimeSeparator = ':';
    // A named local, so it lives until the test ends; an unnamed temporary would be gone before
    // the first call below.
    TTymczasoweFormatSettings tymczasowe(ustawienia);

    QString tekst = "2021-03-05";
    GdyOtwarte([](TOknoKalendarza* p_Okno) {
        EXPECT_EQ(p_Okno->DataKalendarza(), QDate(2021, 3, 5));
        p_Okno->UstawDateKalendarza(QDate(2021, 3, 6));
        Kontrolka<QPushButton>(p_Okno, "butOk")->click();
    });
    EXPECT_TRUE(WybierzDateTekstu(tekst));
    EXPECT_EQ(tekst, "2021-03-06");

    // Only the date part may change: 14:07:09 must come back untouched.
    tekst = "2021-03-05 14:07:09";
    GdyOtwarte([](TOknoKalendarza* p_Okno) {
        EXPECT_EQ(p_Okno->DataKalendarza(), QDate(2021, 3, 5));
        p_Okno->UstawDateKalendarza(QDate(2021, 3, 6));
        Kontrolka<QPushButton>(p_Okno, "butOk")->click();
    });
    EXPECT_TRUE(WybierzDateCzasTekstu(tekst));
    EXPECT_EQ(tekst, "2021-03-06 14:07:09");

    // A blank time part (as the edit gives it, with "_" or " ") keeps the
    // typed date and takes the current time; an unreadable date starts on today.
    const struct
    {
        const char* Wejscie;
        QDate Pokazana;
    } przypadki[] = {
        {"2021-03-05   :  :  ", QDate(2021, 3, 5)},    {"2021-03-05 __:__:__", QDate(2021, 3, 5)},
        {"2021-03-05 _ :  :_ ", QDate(2021, 3, 5)},    {"2021-03-05", QDate(2021, 3, 5)},
        {"20x1-03-05 __:__:__", QDate::currentDate()}, {"____-__-__ __:__:__", QDate::currentDate()},
    };
    for (const auto& p : przypadki) {
        tekst = QString::fromUtf8(p.Wejscie);
        QDate pokazana;
        GdyOtwarte([&](TOknoKalendarza* p_Okno) {
            pokazana = p_Okno->DataKalendarza();
            p_Okno->UstawDateKalendarza(QDate(2021, 3, 6));
            Kontrolka<QPushButton>(p_Okno, "butOk")->click();
        });
        // The current time is read just before and just after the call; the time written into the
        // text has to fall between the two.
        const TDateTime przed = Time();
        EXPECT_TRUE(WybierzDateCzasTekstu(tekst));
        const TDateTime po = Time();
        // Ten characters of date, a space and eight of time. Fatal, because mid(11) below counts
        // on this layout.
        ASSERT_EQ(tekst.size(), 19) << tekst.toStdString();
        EXPECT_TRUE(tekst.startsWith("2021-03-06 ")) << tekst.toStdString();
        TDateTime czas = 0;
        ASSERT_TRUE(TryStrToTime(tekst.mid(11), czas, ustawienia));
        // One second as a part of a day. The text holds whole seconds, so a call at 14:07:09.8 may
        // write 14:07:09, slightly earlier than przed.
        const double sekunda = 1.0 / 86400;
        // Past midnight Time() starts again from zero, so po would be smaller than przed and no
        // time could lie between them.
        if (po >= przed) { // not across midnight
            EXPECT_TRUE(czas >= przed - sekunda && czas <= po + sekunda) << tekst.toStdString();
        }
        EXPECT_EQ(pokazana, p.Pokazana) << p.Wejscie;
    }
}

TEST_F(Kalendarz, ValuesOutOfRangeOpenOnTodayWithoutACrash)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (double zla : {nan, 1e300, -1e300, std::numeric_limits<double>::infinity()}) {
        TDateTime data = zla;
        GdyOtwarte([](TOknoKalendarza* p_Okno) {
            EXPECT_EQ(p_Okno->DataKalendarza(), QDate::currentDate());
            Kontrolka<QPushButton>(p_Okno, "butOk")->click();
        });
        // NaN as the minimum means no limit. The maximum is zla only when it is positive: 1e300
        // becomes the last day of the range and infinity no limit, so today can be confirmed in
        // every round.
        EXPECT_TRUE(WybierzDate(data, QString(), nan, zla > 0 ? zla : nan));
        EXPECT_EQ(data, std::floor(Date()));
    }
    // A minimum beyond the range can never be met: the message names the last day.
    TDateTime data = D(2021, 3, 5);
    // The first click is refused with a message, so the second one is needed to close the window;
    // without it the call would not return.
    GdyOtwarte([](TOknoKalendarza* p_Okno) {
        Kontrolka<QPushButton>(p_Okno, "butOk")->click();
        Kontrolka<QPushButton>(p_Okno, "butAnuluj")->click();
    });
    EXPECT_FALSE(WybierzDate(data, QString(), 1e300, 0));
    EXPECT_EQ(Komunikaty,
              QStringList{QString::fromUtf8("Uwaga!\rData nie może być wcześniejsza niż 9999-12-31")});
}

TEST_F(Kalendarz, LayoutAsDesigned)
{
    TOknoKalendarza okno;
    okno.Ustaw(D(2021, 3, 5), QString(), 0, 0);
    okno.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
    EXPECT_EQ(okno.size(), QSize(213, 182));
    EXPECT_EQ(Kontrolka<QWidget>(&okno, "calKalendarz")->geometry(), QRect(2, 38, 209, 105));
    // The two buttons touch: butOk starts at 2 and is 105 wide, so butAnuluj starts at 107 and
    // ends one pixel short of the 213 wide window.
    EXPECT_EQ(Kontrolka<QWidget>(&okno, "butOk")->geometry(), QRect(2, 162, 105, 19));
    EXPECT_EQ(Kontrolka<QWidget>(&okno, "butAnuluj")->geometry(), QRect(107, 162, 105, 19));
    EXPECT_EQ(Kontrolka<QWidget>(&okno, "sbtNastRok")->geometry(), QRect(183, 7, 24, 25));
    EXPECT_EQ(Kontrolka<QLabel>(&okno, "labMiesiac")->pos(), QPoint(57, 13));
    EXPECT_EQ(Kontrolka<QLabel>(&okno, "labRok")->pos(), QPoint(127, 13));
    EXPECT_EQ(Kontrolka<QPushButton>(&okno, "butUstawDzisiaj")->text(),
              QString::fromUtf8("ustaw &dzisiejszą datę"));
    // The names are indexed from zero, so 9 is October.
    EXPECT_EQ(NazwyMiesiecy()[9], QString::fromUtf8("październik"));

    // A press on the month name is not a drag of the window by its header.
    auto* naglowek = Kontrolka<TKWNaglowek>(&okno, "Naglowek");
    // Fatal, because the handler is called directly below.
    ASSERT_TRUE(naglowek->OnHitTest);
    bool pomin = false;
    // The points are in window coordinates and have to be mapped into the header's own. (60, 16)
    // lies on the month label, which starts at (57, 13), so the handler asks to skip the drag;
    // (150, 2) is above both labels and stays draggable.
    naglowek->OnHitTest(naglowek->mapFrom(&okno, QPoint(60, 16)), pomin);
    EXPECT_TRUE(pomin);
    pomin = false;
    naglowek->OnHitTest(naglowek->mapFrom(&okno, QPoint(150, 2)), pomin);
    EXPECT_FALSE(pomin);
    // Starts non-empty, so an empty result proves that the call has overwritten it.
    QString kod = "x";
    naglowek->DajKodNaglowka(kod);
    EXPECT_EQ(kod, "");
}
