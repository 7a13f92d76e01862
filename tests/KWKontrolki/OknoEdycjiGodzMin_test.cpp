/*
 * Tests the hour and minute picker TfrmEdycjaGodzMin in two ways: its pure helpers for sizes,
 * limits and splitting a time are checked against tables, and the window itself is driven by
 * clicks and keys. WybierzGodzine blocks while the window is open, so a test first hands its steps
 * to GdyOtwarte and then makes the call. The full view and the "close on minute" box are
 * remembered between windows, which is why the fixture resets that state on both sides of a test.
 * Message boxes are diverted into a list, so no second dialog waits for an answer.
 */
#include "KWKontrolki/OknoEdycjiGodzMin.h"
#include "tests/wspolne/Czekanie.h"
#include "tests/wspolne/OknaModalne.h"

#include "KWFunkcje/KWFunGUI.h"
#include "KWKontrolki/KWNaglowek.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include <functional>
#include <limits>

using namespace kw;

namespace {

// Kept outside the fixture because the hook is a free function with no access to a test object.
QStringList Komunikaty;

// Answers mrOk at once, so the step that clicked the button goes on running.
int ZapiszKomunikat(const QString& p_Tekst, TMsgDlgType, TMsgDlgButtons, int)
{
    Komunikaty.append(p_Tekst);
    return mrOk;
}

class EdycjaGodzMin : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ZerujStanEdycjiGodzMin();
        Komunikaty.clear();
        KWMessageDlgHook = &ZapiszKomunikat;
    }
    void TearDown() override
    {
        // The hook is global and must not outlive the test that reads the list.
        KWMessageDlgHook = nullptr;
        ZerujStanEdycjiGodzMin();
    }
};

// Call it before WybierzGodzine; once that call has started, the test's own code does not run
// until the window closes.
void GdyOtwarte(std::function<void(TfrmEdycjaGodzMin*)> p_Krok)
{
    GdyOtwarteOknoModalne<TfrmEdycjaGodzMin>(std::move(p_Krok));
}

// A wrong or missing object name is reported here by name, before a caller uses the pointer.
template <class T> T* Kontrolka(QWidget* p_Okno, const QString& p_Nazwa)
{
    T* kontrolka = p_Okno->findChild<T*>(p_Nazwa);
    EXPECT_NE(kontrolka, nullptr) << p_Nazwa.toStdString();
    return kontrolka;
}

// Hour buttons are found by a two-digit name, so 7 looks up "sbtGodz07".
QToolButton* Godzina(QWidget* p_Okno, int p_Godz)
{
    return Kontrolka<QToolButton>(p_Okno, QString::asprintf("sbtGodz%02d", p_Godz));
}

QToolButton* Minuta(QWidget* p_Okno, int p_Min)
{
    return Kontrolka<QToolButton>(p_Okno, QString::asprintf("sbtMin%02d", p_Min));
}

QPushButton* Przycisk(QWidget* p_Okno, const char* p_Nazwa)
{
    return Kontrolka<QPushButton>(p_Okno, QLatin1String(p_Nazwa));
}

// Returns the displayed time and checks along the way that labGodzCien shows the same text as
// labGodzina.
QString Wyswietlane(QWidget* p_Okno)
{
    const QString tekst = Kontrolka<QLabel>(p_Okno, "labGodzina")->text();
    EXPECT_EQ(Kontrolka<QLabel>(p_Okno, "labGodzCien")->text(), tekst);
    return tekst;
}

} // namespace

// The expected values stand in the order side, gap, height of the short view, height of the full
// view.
struct TRozmiarPrzypadek
{
    int Szerokosc;
    TRozmiaryEdycjiGodzMin Wynik;
};

TEST(EdycjaGodzMinRozmiary, SizesFollowTheWidthWithTruncatingDivisions)
{
    // Unit U = (width - 2*18 - 75) div 12; side U*10 div 12; gap the rest.
    const TRozmiarPrzypadek przypadki[] = {
        {530, {28, 6, 216, 358}},                        // as designed
        {500, {26, 6, 210, 344}},                        // the narrowest the window may be
        {750, {44, 9, 285, 506}},                        // the widest
        {542, {29, 6, 219, 365}}, {111, {0, 0, 90, 90}}, // nothing left for the buttons
        {50, {0, 0, 90, 90}},
    };
    for (const TRozmiarPrzypadek& p : przypadki) {
        const TRozmiaryEdycjiGodzMin r = ObliczRozmiaryEdycjiGodzMin(p.Szerokosc);
        EXPECT_EQ(r.Rozm, p.Wynik.Rozm) << p.Szerokosc;
        EXPECT_EQ(r.Odstep, p.Wynik.Odstep) << p.Szerokosc;
        EXPECT_EQ(r.RozmBezMinut, p.Wynik.RozmBezMinut) << p.Szerokosc;
        EXPECT_EQ(r.PelnyRozmiar, p.Wynik.PelnyRozmiar) << p.Szerokosc;
    }
}

struct TGodzMinPrzypadek
{
    double Wartosc;
    bool Poprawna;
    int Godz;
    int Min;
};

TEST(EdycjaGodzMinRozmiary, WindowLimitsBecomeClientLimitsLessTheFrame)
{
    // The 0 as maximum height means no limit, which comes out as QWIDGETSIZE_MAX.
    const TSizeConstraints granice{500, 243, 750, 0};
    const auto [bezRamki, bezRamkiMax] = OgraniczeniaKlienta(granice, QMargins());
    EXPECT_EQ(bezRamki, QSize(500, 243));
    EXPECT_EQ(bezRamkiMax, QSize(750, QWIDGETSIZE_MAX));
    // A window manager's frame: 4 on each side, 22 above.
    const auto [zRamka, zRamkaMax] = OgraniczeniaKlienta(granice, QMargins(4, 22, 4, 4));
    // The frame takes 4 + 4 from the width and 22 + 4 from the height: 500 - 8 = 492 and 243 - 26
    // = 217. The unlimited height is not reduced.
    EXPECT_EQ(zRamka, QSize(492, 217));
    EXPECT_EQ(zRamkaMax, QSize(742, QWIDGETSIZE_MAX));
    // With no limits set the subtraction would go negative, so the minimum stops at 0.
    EXPECT_EQ(OgraniczeniaKlienta({}, QMargins(4, 22, 4, 4)).first, QSize(0, 0));
}

TEST(EdycjaGodzMinRozmiary, ValuesSplitIntoHourAndMinuteOrAreRefused)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The fraction of a day is the time: 0.3125 * 24 = 7.5, so 07:30. For -1.25 the whole part is
    // the day and 0.25 still counts forward, giving 06:00. NaN, infinity and values far outside
    // the range of dates are refused.
    const TGodzMinPrzypadek przypadki[] = {
        {0, true, 0, 0},
        {0.3125, true, 7, 30},
        {0.34375, true, 8, 15},
        {(23 * 3600 + 59 * 60 + 59.4) / 86400.0, true, 23, 59}, // seconds are dropped
        {0.9999999999, true, 0, 0},                             // rounds to the next midnight
        {(7 * 60 + 35) / 1440.0 - 1e-10, true, 7, 35},          // not 07:34
        {44265.75, true, 18, 0},                                // the date part is ignored
        {-1.25, true, 6, 0},                                    // before 1899-12-30: time stays positive
        {nan, false, 0, 0},
        {std::numeric_limits<double>::infinity(), false, 0, 0},
        {1e20, false, 0, 0},
        {-1e20, false, 0, 0},
    };
    for (const TGodzMinPrzypadek& p : przypadki) {
        // Starting from -1, which is no valid hour or minute, shows that both outputs were really
        // written.
        int godz = -1, min = -1;
        ASSERT_EQ(RozlozGodzMin(p.Wartosc, godz, min), p.Poprawna) << p.Wartosc;
        if (p.Poprawna) {
            EXPECT_EQ(godz, p.Godz) << p.Wartosc;
            EXPECT_EQ(min, p.Min) << p.Wartosc;
        }
    }
}

TEST_F(EdycjaGodzMin, ShortViewOnAMultipleOfFiveFullViewOtherwise)
{
    {
        TfrmEdycjaGodzMin okno;
        okno.RozpakujDane(EncodeTime(7, 30, 0, 0), true);
        okno.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
        EXPECT_EQ(Wyswietlane(&okno), "07:30 ");
        EXPECT_TRUE(Godzina(&okno, 7)->isChecked());
        EXPECT_TRUE(Godzina(&okno, 7)->font().bold());
        EXPECT_TRUE(Minuta(&okno, 30)->isChecked());
        EXPECT_TRUE(Minuta(&okno, 30)->font().bold());
        EXPECT_FALSE(Godzina(&okno, 8)->font().bold());
        EXPECT_TRUE(Przycisk(&okno, "butWiecej")->isVisible());
        EXPECT_FALSE(Przycisk(&okno, "butMniej")->isVisible());
        // No frame here: the window's minimum of 243 is the client's.
        EXPECT_EQ(okno.height(), std::max(okno.Rozmiary().RozmBezMinut, 243));
        EXPECT_TRUE(Minuta(&okno, 55)->isVisible());
        EXPECT_FALSE(Minuta(&okno, 31)->isVisible());
        EXPECT_FALSE(PelnyWidokEdycjiGodzMin());
    }
    // 35 is a multiple of 5 as well: the short view stays.
    {
        TfrmEdycjaGodzMin okno;
        okno.RozpakujDane(EncodeTime(7, 35, 0, 0), true);
        EXPECT_FALSE(PelnyWidokEdycjiGodzMin());
    }
    TfrmEdycjaGodzMin okno;
    // 37 has no button in the short view, so loading it must switch to the full one.
    okno.RozpakujDane(EncodeTime(7, 37, 0, 0), true);
    okno.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
    EXPECT_EQ(Wyswietlane(&okno), "07:37 ");
    EXPECT_TRUE(PelnyWidokEdycjiGodzMin());
    EXPECT_FALSE(Przycisk(&okno, "butWiecej")->isVisible());
    EXPECT_TRUE(Przycisk(&okno, "butMniej")->isVisible());
    EXPECT_EQ(okno.height(), okno.Rozmiary().PelnyRozmiar);
    EXPECT_TRUE(Minuta(&okno, 31)->isVisible());

    // The full view outlives the window, and a value on a multiple of 5 keeps it.
    TfrmEdycjaGodzMin nastepne;
    // This window is loaded but never shown; its height already follows the remembered view.
    nastepne.RozpakujDane(EncodeTime(7, 30, 0, 0), true);
    EXPECT_TRUE(PelnyWidokEdycjiGodzMin());
    EXPECT_EQ(nastepne.height(), nastepne.Rozmiary().PelnyRozmiar);
}

TEST_F(EdycjaGodzMin, OkAsksForTheMissingPartAndStaysOpen)
{
    TDateTime wartosc = 0.5;
    bool ma = false;
    GdyOtwarte([](TfrmEdycjaGodzMin* p_Okno) {
        EXPECT_EQ(Wyswietlane(p_Okno), "??:?? ");
        // Both parts are missing, yet one message appears, for the hour. The second OK, with the
        // hour chosen, asks for the minute.
        Przycisk(p_Okno, "butOk")->click();
        EXPECT_TRUE(p_Okno->isVisible());
        QTest::mouseClick(Godzina(p_Okno, 9), Qt::LeftButton);
        EXPECT_EQ(Wyswietlane(p_Okno), "09:?? ");
        Przycisk(p_Okno, "butOk")->click();
        EXPECT_TRUE(p_Okno->isVisible());
        QTest::mouseClick(Minuta(p_Okno, 45), Qt::LeftButton);
        // One button per group: another hour releases the first.
        QTest::mouseClick(Godzina(p_Okno, 10), Qt::LeftButton);
        EXPECT_FALSE(Godzina(p_Okno, 9)->isChecked());
        EXPECT_FALSE(Godzina(p_Okno, 9)->font().bold());
        EXPECT_EQ(Wyswietlane(p_Okno), "10:45 ");
        // Clicking the pressed button again leaves its group empty.
        QTest::mouseClick(Minuta(p_Okno, 45), Qt::LeftButton);
        EXPECT_EQ(Wyswietlane(p_Okno), "10:?? ");
        QTest::mouseClick(Minuta(p_Okno, 50), Qt::LeftButton);
        Przycisk(p_Okno, "butOk")->click();
    });
    EXPECT_TRUE(WybierzGodzine(wartosc, ma));
    // Exactly two messages in this order; the last OK, with 10:50 complete, adds none.
    EXPECT_EQ(Komunikaty,
              (QStringList{QString::fromUtf8("Wybierz godzinę."), QString::fromUtf8("Wybierz minutę.")}));
    EXPECT_TRUE(ma);
    EXPECT_DOUBLE_EQ(wartosc, EncodeTime(10, 50, 0, 0));
}

TEST_F(EdycjaGodzMin, CloseAfterChoiceBoxClosesOnTheMinuteAndOnZeruj)
{
    TDateTime wartosc = 0;
    bool ma = false;
    GdyOtwarte([](TfrmEdycjaGodzMin* p_Okno) {
        EXPECT_FALSE(Kontrolka<QCheckBox>(p_Okno, "chbWyborMinutyZamyka")->isChecked());
        QTest::mouseClick(Kontrolka<QCheckBox>(p_Okno, "chbWyborMinutyZamyka"), Qt::LeftButton);
        // A minute without an hour does not close.
        QTest::mouseClick(Minuta(p_Okno, 0), Qt::LeftButton);
        EXPECT_TRUE(p_Okno->isVisible());
        Przycisk(p_Okno, "butWiecej")->click();
        // Minute 0 is already pressed, so the time is now complete, but choosing an hour does not
        // close the window. The next click on a minute does.
        QTest::mouseClick(Godzina(p_Okno, 8), Qt::LeftButton);
        EXPECT_TRUE(p_Okno->isVisible());
        QTest::mouseClick(Minuta(p_Okno, 15), Qt::LeftButton);
    });
    EXPECT_TRUE(WybierzGodzine(wartosc, ma));
    EXPECT_TRUE(ma);
    // 08:15 is 8.25 / 24 = 0.34375.
    EXPECT_DOUBLE_EQ(wartosc, 0.34375);
    EXPECT_TRUE(ZamykaniePoWyborzeMinuty());

    bool zaznaczonePrzyOtwarciu = false;
    GdyOtwarte([&](TfrmEdycjaGodzMin* p_Okno) {
        zaznaczonePrzyOtwarciu = Kontrolka<QCheckBox>(p_Okno, "chbWyborMinutyZamyka")->isChecked();
        Przycisk(p_Okno, "butZeruj")->click();
    });
    // Zeruj counts as an accepted answer: the call returns true, while the flag says there is no
    // value and the value is 0.
    EXPECT_TRUE(WybierzGodzine(wartosc, ma));
    EXPECT_TRUE(zaznaczonePrzyOtwarciu);
    EXPECT_FALSE(ma);
    EXPECT_EQ(wartosc, 0);

    // Bieżąca with the box ticked closes with the current time.
    GdyOtwarte([](TfrmEdycjaGodzMin* p_Okno) { Przycisk(p_Okno, "butBiezaca")->click(); });
    // Read before the window opens, so the chosen time may be a minute later.
    const TDateTime przed = Time();
    EXPECT_TRUE(WybierzGodzine(wartosc, ma));
    EXPECT_TRUE(ma);
    int godz = 0, min = 0, godzPrzed = 0, minPrzed = 0;
    ASSERT_TRUE(RozlozGodzMin(wartosc, godz, min));
    ASSERT_TRUE(RozlozGodzMin(przed, godzPrzed, minPrzed));
    // Allows the clock to move on one minute during the test. Across midnight, from 23:59 to
    // 00:00, the difference is 1439 and the remainder 0, so that passes too.
    EXPECT_LE(std::abs((godz * 60 + min) - (godzPrzed * 60 + minPrzed)) % 1439, 1);
}

TEST_F(EdycjaGodzMin, EscLeavesTheFullViewThenCancels)
{
    TDateTime wartosc = EncodeTime(7, 37, 0, 0);
    bool ma = true;
    int wysokoscPelna = 0, wysokoscKrotka = 0;
    bool otwartePoPierwszym = false;
    GdyOtwarte([&](TfrmEdycjaGodzMin* p_Okno) {
        wysokoscPelna = p_Okno->height();
        // Changes the choice, so that cancelling has something to discard.
        QTest::mouseClick(Godzina(p_Okno, 11), Qt::LeftButton);
        // In the full view the first Esc just folds the window; the second, in the short view,
        // cancels it.
        QTest::keyClick(p_Okno, Qt::Key_Escape);
        otwartePoPierwszym = p_Okno->isVisible();
        wysokoscKrotka = p_Okno->height();
        EXPECT_TRUE(Przycisk(p_Okno, "butWiecej")->isVisible());
        EXPECT_FALSE(Minuta(p_Okno, 38)->isVisible());
        QTest::keyClick(p_Okno, Qt::Key_Escape);
    });
    EXPECT_FALSE(WybierzGodzine(wartosc, ma));
    EXPECT_TRUE(otwartePoPierwszym);
    EXPECT_GT(wysokoscPelna, wysokoscKrotka);
    EXPECT_FALSE(PelnyWidokEdycjiGodzMin());
    // After cancelling, both arguments keep what the caller passed in; the click on hour 11 leaves
    // no trace.
    EXPECT_TRUE(ma);
    EXPECT_DOUBLE_EQ(wartosc, EncodeTime(7, 37, 0, 0));
}

TEST_F(EdycjaGodzMin, UnreadableValueOpensEmpty)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (double zla : {nan, 1e20, -1e20}) {
        TfrmEdycjaGodzMin okno;
        okno.RozpakujDane(zla, true);
        EXPECT_EQ(Wyswietlane(&okno), "??:?? ");
        // Set to values that SpakujDane must overwrite: an empty window gives no value and 0, not
        // the old contents.
        TDateTime wynik = 5;
        bool ma = true;
        okno.SpakujDane(wynik, ma);
        EXPECT_FALSE(ma);
        EXPECT_EQ(wynik, 0);
    }
    // Putting nothing in releases what was pressed.
    TfrmEdycjaGodzMin okno;
    okno.RozpakujDane(EncodeTime(13, 20, 0, 0), true);
    // The 0 is not taken as midnight, because the flag says that there is no value.
    okno.RozpakujDane(0, false);
    EXPECT_FALSE(Godzina(&okno, 13)->isChecked());
    EXPECT_FALSE(Minuta(&okno, 20)->isChecked());
    EXPECT_EQ(Wyswietlane(&okno), "??:?? ");
}

TEST_F(EdycjaGodzMin, LayoutFollowsTheWidth)
{
    TfrmEdycjaGodzMin okno;
    okno.RozpakujDane(EncodeTime(7, 30, 0, 0), true);
    okno.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
    // The header's title ends before the time drawn over the header.
    const auto* naglowek = okno.findChild<TKWNaglowek*>();
    ASSERT_NE(naglowek, nullptr);
    EXPECT_LT(10 + naglowek->SzerNapisu(), Kontrolka<QLabel>(&okno, "labGodzina")->x());
    // 900 and 300 lie outside the allowed widths and end at 750 and 500. The height of 100 passed
    // to resize is replaced by the one that follows from the width.
    for (int szerokosc : {530, 750, 500, 900, 300}) {
        okno.resize(szerokosc, 100);
        const int oczekiwana = std::clamp(szerokosc, 500, 750);
        KW_CZEKAJ_NA_ROWNE(okno.width(), oczekiwana);
        const TRozmiaryEdycjiGodzMin r = ObliczRozmiaryEdycjiGodzMin(oczekiwana);
        // The short view never goes below the window's minimum height of 243.
        KW_CZEKAJ_NA_ROWNE(okno.height(), std::max(r.RozmBezMinut, 243));
        const int s = r.Rozm, g = r.Odstep;
        // Hours 0..11 then 12..23 below them, from the label's left.
        const int y = 46 + 13 + 2 * g;
        EXPECT_EQ(Godzina(&okno, 0)->geometry(), QRect(18, y, s, s)) << szerokosc;
        EXPECT_EQ(Godzina(&okno, 11)->geometry(), QRect(18 + 11 * (s + g), y, s, s)) << szerokosc;
        EXPECT_EQ(Godzina(&okno, 12)->geometry(), QRect(18, y + s + g, s, s)) << szerokosc;
        const int minuty = y + 2 * s + 3 * g;
        EXPECT_EQ(Kontrolka<QLabel>(&okno, "labMinuty")->y(), minuty) << szerokosc;
        EXPECT_EQ(Kontrolka<QCheckBox>(&okno, "chbWyborMinutyZamyka")->y(), minuty - 2) << szerokosc;
        EXPECT_EQ(Minuta(&okno, 55)->geometry(), QRect(18 + 11 * (s + g), minuty + 13 + 2 * g, s, s))
            << szerokosc;
        // Of these widths just 750 and the clamped 900 need more than 243, namely 285. In the
        // others the minimum height leaves spare room under the minutes, so the margin of 18 does
        // not hold there.
        if (r.RozmBezMinut >= 243) {
            EXPECT_EQ(Minuta(&okno, 0)->geometry().bottom() + 1 + 18, okno.height()) << szerokosc;
        }
        // The buttons keep to the right edge; "Więcej" ends level with the minutes.
        QPushButton* wiecej = Przycisk(&okno, "butWiecej");
        EXPECT_EQ(wiecej->x(), oczekiwana - 88) << szerokosc;
        // QRect::bottom() is the last row inside the rectangle, hence the + 1 for the edge below
        // it.
        EXPECT_EQ(wiecej->y() + wiecej->height(), Minuta(&okno, 0)->geometry().bottom() + 1) << szerokosc;
        // Half the button's side, but at most 17: 14 at width 530, while 750 would give 22 and is
        // cut to 17.
        EXPECT_EQ(Godzina(&okno, 3)->font().pixelSize(), std::min(s / 2, 17)) << szerokosc;
        EXPECT_TRUE(Godzina(&okno, 7)->font().bold()) << szerokosc;
        EXPECT_FALSE(Godzina(&okno, 3)->font().bold()) << szerokosc;
    }
    // Neighbour links of the buttons and the box.
    const auto link = [&](const char* p_Od, const char* p_Kierunek) {
        return okno.findChild<QWidget*>(QLatin1String(p_Od))->property(p_Kierunek).value<QWidget*>();
    };
    QWidget* pole = Kontrolka<QCheckBox>(&okno, "chbWyborMinutyZamyka");
    EXPECT_EQ(link("butOk", "Dol"), Przycisk(&okno, "butAnuluj"));
    EXPECT_EQ(link("butAnuluj", "Gora"), Przycisk(&okno, "butOk"));
    EXPECT_EQ(link("butAnuluj", "Dol"), Przycisk(&okno, "butBiezaca"));
    EXPECT_EQ(link("butBiezaca", "Dol"), Przycisk(&okno, "butZeruj"));
    EXPECT_EQ(link("butZeruj", "Gora"), Przycisk(&okno, "butBiezaca"));
    EXPECT_EQ(link("butZeruj", "Dol"), Przycisk(&okno, "butWiecej"));
    EXPECT_EQ(link("butWiecej", "Gora"), Przycisk(&okno, "butZeruj"));
    // Więcej and Mniej take turns in being visible, so both lead up to the same button.
    EXPECT_EQ(link("butMniej", "Gora"), Przycisk(&okno, "butZeruj"));
    for (const char* przycisk : {"butOk", "butAnuluj", "butBiezaca", "butZeruj", "butWiecej", "butMniej"})
        EXPECT_EQ(link(przycisk, "Lewo"), pole) << przycisk;
    EXPECT_EQ(link("chbWyborMinutyZamyka", "Prawo"), Przycisk(&okno, "butOk"));

    // The full view below: minute rows r, r+5, ... ; row 1 starts S+2G under row 0.
    Przycisk(&okno, "butWiecej")->click();
    // The last width was 500, so here the side is 26, the gap 6 and the full height 344.
    const TRozmiaryEdycjiGodzMin r = okno.Rozmiary();
    KW_CZEKAJ_NA_ROWNE(okno.height(), r.PelnyRozmiar);
    // The first row is set apart by a double gap, 26 + 12 = 38, and the following rows by a single
    // one, 26 + 6 = 32.
    EXPECT_EQ(Minuta(&okno, 1)->y() - Minuta(&okno, 0)->y(), r.Rozm + 2 * r.Odstep);
    EXPECT_EQ(Minuta(&okno, 2)->y() - Minuta(&okno, 1)->y(), r.Rozm + r.Odstep);
    // Row 4 is the last one, so the window ends 18 below it.
    EXPECT_EQ(Minuta(&okno, 4)->geometry().bottom() + 1 + 18, okno.height());
}
