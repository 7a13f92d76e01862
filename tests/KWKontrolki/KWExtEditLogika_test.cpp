/*
 * Checks the logic behind an extended edit field as plain functions on text and numbers, with no
 * widget or event loop. The step functions take the current text and return the new one, or no
 * value when the text is to stay. Other groups cover writing dates and times as text, turning
 * pasted tab-separated columns into spaces, and the length limit, mask and side buttons that
 * follow from a data type. Many checks are tables of input and expected output, so a new case is
 * usually one more row. Date text depends on the global format settings, which one test replaces
 * temporarily.
 */
#include "KWKontrolki/KWExtEdit/KrokWartosci.h"
#include "KWKontrolki/KWExtEdit/TypyDanychEdycji.h"
#include "KWKontrolki/KWExtEdit/WklejanieKolumn.h"
#include "KWKontrolki/KWExtEdit/WpisywanieCzasu.h"

#include "platforma/DataCzas.h"
#include "platforma/FormatSettings.h"

#include <gtest/gtest.h>

#include <limits>

using namespace kw;

namespace {

// One step: the text, the caret position in it, the direction and the expected text.
struct TKrok
{
    const char* Tekst;
    int Kursor;
    bool WGore;
    const char* Wynik; // nullptr: the text stays
};

// Takes the step function as a pointer, so date and hour steps share the same loop and messages.
void SprawdzKroki(std::optional<QString> (*p_Krok)(const QString&, int, bool),
                  std::initializer_list<TKrok> p_Kroki)
{
    for (const TKrok& k : p_Kroki) {
        const std::optional<QString> wynik = p_Krok(QString::fromUtf8(k.Tekst), k.Kursor, k.WGore);
        // The messages are built only on failure, so the optional is dereferenced here only when
        // it does hold a value. In the other branch a missing result is shown as "<bez zmian>" and
        // fails the comparison.
        if (k.Wynik == nullptr)
            EXPECT_FALSE(wynik.has_value()) << k.Tekst << " @" << k.Kursor << " -> " << wynik->toStdString();
        else
            EXPECT_EQ(wynik.value_or(QStringLiteral("<bez zmian>")).toStdString(), k.Wynik)
                << k.Tekst << " @" << k.Kursor << (k.WGore ? " up" : " down");
    }
}

} // namespace

TEST(KWExtEditKrokDaty, CaretChoosesThePartAndPartsWrap)
{
    // The caret picks the part: 0-4 year, 5-7 month, 8-10 day, 11-13 hour, 14-16 minute, from 17
    // on the second. A position just after a part still belongs to it, and one far past the end,
    // such as 30, means the seconds. Only that part changes, with no carry: stepping 23:59:59 up
    // at the hour gives 00:59:59 on the same date. At a year bound the same text comes back as a
    // value, not as "no change".
    SprawdzKroki(KrokCzesciDaty, {
                                     // year: bounded, never wraps
                                     {"2021-01-31", 0, true, "2022-01-31"},
                                     {"2021-01-31", 4, false, "2020-01-31"},
                                     {"9999-01-31", 2, true, "9999-01-31"},
                                     {"0001-01-31", 2, false, "0001-01-31"},
                                     // month: the day is not corrected
                                     {"2021-01-31", 6, true, "2021-02-31"},
                                     {"2021-12-15", 5, true, "2021-01-15"},
                                     {"2021-01-15", 7, false, "2021-12-15"},
                                     // day: the month's length of a valid date, else 31
                                     {"2021-02-28", 9, true, "2021-02-01"},
                                     {"2020-02-28", 9, true, "2020-02-29"},
                                     {"2021-02-01", 8, false, "2021-02-28"},
                                     {"2021-02-00", 10, false, "2021-02-31"},
                                     {"2021-02-30", 10, true, "2021-02-31"},
                                     {"2021-04-30", 10, true, "2021-04-01"},
                                     // hour, minute, second of a date-time
                                     {"2021-03-18 23:59:59", 11, true, "2021-03-18 00:59:59"},
                                     {"2021-03-18 00:59:59", 13, false, "2021-03-18 23:59:59"},
                                     {"2021-03-18 23:59:59", 14, true, "2021-03-18 23:00:59"},
                                     {"2021-03-18 23:00:59", 16, false, "2021-03-18 23:59:59"},
                                     {"2021-03-18 23:59:59", 17, true, "2021-03-18 23:59:00"},
                                     {"2021-03-18 23:59:00", 30, false, "2021-03-18 23:59:59"},
                                     {"2021-03-18 09:05:07", 12, true, "2021-03-18 10:05:07"},
                                     // a part that is not a number: unchanged
                                     {"    -  -  ", 6, true, nullptr},
                                     {"2021-ab-01", 6, true, nullptr},
                                     {"2021-03-18", 12, true, nullptr},
                                     {"", 0, true, nullptr},
                                     // an optional digit left blank still counts
                                     {"2021- 3-18", 6, true, "2021-04-18"},
                                 });
}

TEST(KWExtEditKrokDaty, HourTextHasItsOwnPositions)
{
    // Without a date in front the parts start at 0: positions 0-2 are the hour, 3-5 the minute,
    // from 6 on the second. Wrapping carries nothing over, so 23:59:00 stepped up at the minute
    // becomes 23:00:00.
    SprawdzKroki(KrokCzesciGodziny, {
                                        {"23:59:00", 1, true, "00:59:00"},
                                        {"23:59:00", 4, true, "23:00:00"},
                                        {"23:59:00", 7, false, "23:59:59"},
                                        {"00:00:00", 0, false, "23:00:00"},
                                        {"07:30:05", 2, true, "08:30:05"},
                                        {"07:30:05", 3, false, "07:29:05"},
                                        {"07:30:05", 6, true, "07:30:06"},
                                        {"  :  :  ", 1, true, nullptr},
                                    });
}

TEST(KWExtEditKrokLiczby, IntStepsClampAndEmptyTakesTheBound)
{
    // Bounds 10..99, no negatives: the validation object's clamp.
    const TPoprawWgMinMax popraw = [](std::int64_t v) { return std::clamp<std::int64_t>(v, 10, 99); };
    // Empty text takes the third argument as it is, without adding the step: 10 rather than 11,
    // and below 99 rather than 98.
    EXPECT_EQ(KrokInt("", 1, 10, popraw), QString("10"));
    EXPECT_EQ(KrokInt("", -1, 99, popraw), QString("99"));
    EXPECT_EQ(KrokInt("50", 1, 10, popraw), QString("51"));
    EXPECT_EQ(KrokInt("50", -5, 10, popraw), QString("45"));
    // 98 + 5 = 103, which the clamp brings down to 99.
    EXPECT_EQ(KrokInt("98", 5, 10, popraw), QString("99"));
    // 100 is clamped back to 99, equal to what is already there, hence no value.
    EXPECT_FALSE(KrokInt("99", 1, 10, popraw).has_value()); // the same number is not written again
    EXPECT_FALSE(KrokInt("abc", 1, 10, popraw).has_value());
    // Text that is not a whole number is left alone, not rounded or cleared.
    EXPECT_FALSE(KrokInt("1.5", 1, 10, popraw).has_value());
    // No bounds at the int range: no overflow, the text stays.
    EXPECT_FALSE(KrokInt("2147483647", 1, 0, {}).has_value());
    // An empty function as the last argument means no clamping, so the range of int itself is the
    // limit on both sides.
    EXPECT_FALSE(KrokInt("-2147483648", -1, 0, {}).has_value());
    EXPECT_EQ(KrokInt("-5", -1, 0, {}), QString("-6"));
}

TEST(KWExtEditKrokLiczby, Int64StepsWithoutClampButStopsAtTheTypeBounds)
{
    // 9000000000 does not fit in 32 bits. The second argument is the direction, the third says
    // whether negative results are allowed.
    EXPECT_EQ(KrokInt64("9000000000", true, false), QString("9000000001"));
    EXPECT_EQ(KrokInt64("1", false, false), QString("0"));
    // Without negatives a step down from 0 gives no value; with them, the next line gets -1.
    EXPECT_FALSE(KrokInt64("0", false, false).has_value());
    EXPECT_EQ(KrokInt64("0", false, true), QString("-1"));
    EXPECT_FALSE(KrokInt64("9223372036854775807", true, true).has_value());
    EXPECT_FALSE(KrokInt64("-9223372036854775808", false, true).has_value());
    // Unlike KrokInt, there is no bound to fall back on here, so empty text stays empty.
    EXPECT_FALSE(KrokInt64("", true, true).has_value());
    EXPECT_FALSE(KrokInt64("1x", true, true).has_value());
}

TEST(KWExtEditWpisywanie, SecondsFollowTheMaskAndDateUsesTheSeparator)
{
    EXPECT_TRUE(MaskaZSekundami(MaskaGodziny));
    EXPECT_TRUE(MaskaZSekundami(MaskaDatyCzasu));
    // A mask with hours and minutes only has no seconds part; neither does an empty mask or the
    // date mask.
    EXPECT_FALSE(MaskaZSekundami("!90:00;1;"));
    EXPECT_FALSE(MaskaZSekundami(""));
    EXPECT_FALSE(MaskaZSekundami(MaskaDaty));

    const TDateTime czas = EncodeTime(7, 30, 5, 0);
    const TDateTime data = EncodeDate(2021, 3, 8);
    EXPECT_EQ(TekstCzasu(czas, true), QString("07:30:05"));
    EXPECT_EQ(TekstCzasu(czas, false), QString("07:30"));
    EXPECT_EQ(TekstDaty(data), QString("2021-03-08"));
    // A TDateTime counts days, with the time of day as the fraction, so adding the two values
    // gives one moment.
    EXPECT_EQ(TekstDatyCzasu(data + czas, true), QString("2021-03-08 07:30:05"));
    EXPECT_EQ(TekstDatyCzasu(data + czas, false), QString("2021-03-08 07:30"));
    // The date is kept from the text, and whatever follows it, here "xx", is replaced by the given
    // time.
    EXPECT_EQ(TekstZDopisanymCzasem("2021-03-18 xx", czas, true), QString("2021-03-18 07:30:05"));

    // Starts from a copy of the current settings so that only the separator differs. It comes last
    // because the checks above expect the dash.
    TFormatSettings kropki = FormatSettings();
    kropki.DateSeparator = u'.';
    TTymczasoweFormatSettings zKropkami(kropki);
    EXPECT_EQ(TekstDaty(data), QString("2021.03.08"));
}

TEST(KWExtEditWklejanie, ColumnsArePaddedToTheWidestCell)
{
    // Each input has two expected results: columns aligned, and every tab simply turned into one
    // space. In the first row the widest cell is "ccc", so "a" is padded to 3 and one separating
    // space follows. A cell with no tab after it does not widen its column: "jeden" leaves "dwa b"
    // unpadded. Line ends are kept as they came.
    struct
    {
        const char* Wejscie;
        const char* Wyrownany;
        const char* BezTabulatorow;
    } przypadki[] = {
        {"a\tbb\r\nccc\td", "a   bb\r\nccc d", "a bb\r\nccc d"},
        {"a  \tb\nccc\td\te", "a   b\nccc d e", "a   b\nccc d e"},
        {"x\ty", "x y", "x y"},
        {"jeden\r\ndwa\tb", "jeden\r\ndwa b", "jeden\r\ndwa b"},
        {"\t\t", "  ", "  "},
    };
    for (const auto& p : przypadki) {
        EXPECT_EQ(WyrownajKolumny(p.Wejscie, 32767).toStdString(), p.Wyrownany) << p.Wejscie;
        EXPECT_EQ(TabulatoryNaSpacje(p.Wejscie).toStdString(), p.BezTabulatorow) << p.Wejscie;
    }
    // The cap counts line ends too: "aaa b" and the newline make 6, so nothing of the second line
    // is left.
    EXPECT_EQ(WyrownajKolumny("aaa\tb\nc\td", 6).toStdString(), "aaa b\n") << "cut at the cap";
    EXPECT_TRUE(TekstZTabulatorami("a\tb"));
    EXPECT_FALSE(TekstZTabulatorami("a b"));
}

// One wide cell pads every line below it: the work stops at what the edit holds.
TEST(KWExtEditWklejanie, AligningAHugeClipboardStopsAtTheEditsCapacity)
{
    // The first cell is a million characters wide, so padding each of the 1000 lines below it in
    // full would build about a billion characters. The limit has to stop the work itself, not just
    // trim the result.
    QString tekst = QString(1'000'000, u'x') + QStringLiteral("\t1\n");
    for (int i = 0; i < 1000; ++i)
        tekst += QStringLiteral("a\tb\n");
    const QString wynik = WyrownajKolumny(tekst, 32767);
    EXPECT_EQ(wynik.size(), 32767);
    EXPECT_EQ(wynik, QString(32767, u'x'));
    // Here the wide cell comes last, yet it already sets the padding of the first line, so the cap
    // falls inside the spaces after "a".
    const QString drugi = WyrownajKolumny(QStringLiteral("a\tb\n") + QString(1'000'000, u'y') + u'\t', 32767);
    EXPECT_EQ(drugi.size(), 32767);
    EXPECT_TRUE(drugi.startsWith(QStringLiteral("a ")));
}

TEST(KWExtEditTypDanych, MaxLengthFollowsTheTypeAndTheBounds)
{
    // Columns are the type, the current limit, the two bounds and the expected limit. For tdInt,
    // bounds 0 and 0 leave the current 30, while -100 to 99 give 4, the length of "-100" with its
    // sign. tdNIP or tdData have a fixed length that ignores the current one; tdBrak, tdEmail and
    // tdFloat keep it, the last even with bounds given.
    struct
    {
        TTypDanych Typ;
        int Obecna;
        std::int64_t Min, Max;
        int Wynik;
    } przypadki[] = {
        {tdInt, 30, 0, 0, 30},    {tdInt, 30, -100, 99, 4},  {tdInt64, 0, 0, 123456, 6},
        {tdNumerBDO, 5, 1, 9, 1}, {tdNIP, 40, 0, 0, 13},     {tdData, 3, 0, 0, 10},
        {tdGodzina, 3, 0, 0, 8},  {tdDataCzas, 3, 0, 0, 19}, {tdSENTKeyCarrier, 0, 0, 0, 7},
        {tdKatalog, 50, 0, 0, 0}, {tdBrak, 17, 0, 0, 17},    {tdEmail, 17, 0, 0, 17},
        {tdFloat, 12, 1, 5, 12},  {tdKodKraju, 0, 0, 0, 2},  {tdOglPwdMrn, 0, 0, 0, 25},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(MaxLengthDlaTypu(p.Typ, p.Obecna, p.Min, p.Max), p.Wynik) << p.Typ;
    // A default length of 0 still counts as having one; tdInt has none, as its limit comes from
    // the bounds or the current value.
    EXPECT_TRUE(TypMaDomyslnaDlugosc(tdKatalog));
    EXPECT_FALSE(TypMaDomyslnaDlugosc(tdInt));
}

TEST(KWExtEditTypDanych, SidePartsAndMasks)
{
    using enum TZmianaCzesci;
    // The second argument changes the outcome for the same type: with true a date gets the
    // selection button and its mask, with false that button is removed, the action button is added
    // and the mask stays empty.
    const TZmianyTypu data = ZmianyDlaTypu(tdData, true);
    EXPECT_EQ(data.PrzyciskWyboru, Dodaj);
    EXPECT_EQ(data.EditMask, MaskaDaty);
    const TZmianyTypu dataProjekt = ZmianyDlaTypu(tdData, false);
    EXPECT_EQ(dataProjekt.PrzyciskWyboru, Usun);
    EXPECT_EQ(dataProjekt.PrzyciskAkcji, Dodaj);
    EXPECT_TRUE(dataProjekt.EditMask.isEmpty());
    // Similar number types differ here: tdNIP removes the action button, while tdPESEL yields Bez
    // for it.
    EXPECT_EQ(ZmianyDlaTypu(tdNIP, true).PrzyciskAkcji, Usun);
    EXPECT_EQ(ZmianyDlaTypu(tdPESEL, true).PrzyciskAkcji, Bez);
    EXPECT_EQ(ZmianyDlaTypu(tdGodzina, true).EditMask, MaskaGodziny);
    EXPECT_EQ(ZmianyDlaTypu(tdKatalog, true).PrzyciskWyboru, Usun);
    EXPECT_EQ(ZmianyDlaTypu(tdEAN, true).Opis, Bez);
}
