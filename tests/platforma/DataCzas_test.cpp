/*
 * Checks the conversions between a TDateTime, which counts days and holds the time of day as a
 * fraction, and calendar parts, clock parts and text. Tables of values run through encoding,
 * decoding and formatting, with the edges of the range and values before day 0 among them. Most
 * formatting calls get the canonical settings as an argument, so their results do not depend on
 * the machine's locale. One test puts its own settings in place for the process, and the last one
 * reads the real clock.
 */
#include "platforma/DataCzas.h"
#include "platforma/Wyjatki.h"
#include "tests/platforma/WypisywanieQt.h"

#include <QDateTime>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace kw;

namespace {

// Days counted from 1899-12-30, which is day 0. There is no fraction, so this is midnight, and
// tests add a fraction to get a time on that day.
const TDateTime Czwartek18Marca2021 = 44273.0;

// Returned by value, so a test can edit its copy without changing the canonical settings.
TFormatSettings Kanoniczne()
{
    return KanoniczneFormatSettings();
}

} // namespace

TEST(DataCzas, EncodeAndDecodeOverTheWholeRange)
{
    // Covers both sides of day 0, the leap day of 2000, the day after the leap day of 1600, and
    // the first and last supported days, 0001-01-01 and 9999-12-31.
    const struct
    {
        int Rok, Miesiac, Dzien;
        TDateTime Wartosc;
    } przypadki[] = {
        {1899, 12, 30, 0},       {1899, 12, 31, 1},    {1900, 1, 1, 2},
        {2021, 3, 18, 44273},    {2000, 2, 29, 36585}, {1, 1, 1, -693593},
        {9999, 12, 31, 2958465}, {1899, 12, 29, -1},   {1600, 3, 1, -109511},
    };
    for (const auto& p : przypadki) {
        EXPECT_EQ(EncodeDate(p.Rok, p.Miesiac, p.Dzien), p.Wartosc) << p.Rok << "-" << p.Miesiac;
        int r = 0, m = 0, d = 0;
        // For a negative day the fraction is subtracted: day -1 with 0.75 becomes -1.75, still
        // 1899-12-29. Plain addition would give -0.25, which belongs to day 0.
        DecodeDate(ComposeDateTime(p.Wartosc, 0.75), r, m, d);
        // Packs the three parts into one number, so one comparison covers the whole date:
        // 2021-03-18 becomes 20210318.
        EXPECT_EQ(r * 10000 + m * 100 + d, p.Rok * 10000 + p.Miesiac * 100 + p.Dzien) << p.Wartosc;
    }
}

TEST(DataCzas, InvalidPartsAreConversionErrors)
{
    TDateTime wynik = 0;
    // 2021 is not a leap year. The calls below go one step past a limit: years run from 1 to 9999,
    // months to 12, hours to 23, minutes to 59 and milliseconds to 999.
    EXPECT_FALSE(TryEncodeDate(2021, 2, 29, wynik));
    EXPECT_FALSE(TryEncodeDate(0, 1, 1, wynik));
    EXPECT_FALSE(TryEncodeDate(10000, 1, 1, wynik));
    EXPECT_FALSE(TryEncodeDate(2021, 13, 1, wynik));
    EXPECT_FALSE(TryEncodeTime(24, 0, 0, 0, wynik));
    EXPECT_FALSE(TryEncodeTime(0, 60, 0, 0, wynik));
    EXPECT_FALSE(TryEncodeTime(0, 0, 0, 1000, wynik));
    try {
        EncodeDate(2021, 2, 29);
        // Reached only if EncodeDate did not throw. The Try variant reports the same bad date
        // through its result instead.
        FAIL();
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), "Invalid argument to date encode");
    }
    EXPECT_THROW(EncodeTime(-1, 0, 0, 0), EConvertError);
}

TEST(DataCzas, TimeIsRoundedToTheMillisecondAndNegativeValuesKeepAPositiveTime)
{
    // In -1.25 the quarter is counted forward from midnight of day -1, hence 06:00. The last two
    // rows differ by 0.2 ms around a rounding point: 86399999.6 ms rounds up to 86400000, a full
    // day, and 86399999.4 rounds down to 23:59:59.999.
    const struct
    {
        TDateTime Wartosc;
        int Godzina, Minuta, Sekunda, MSek;
    } przypadki[] = {
        {EncodeTime(10, 20, 30, 250), 10, 20, 30, 250},
        {0.5, 12, 0, 0, 0},
        {-1.25, 6, 0, 0, 0},
        {Czwartek18Marca2021 + 86399999.6 / MSecsPerDay, 0, 0, 0, 0}, // carries into the next day
        {Czwartek18Marca2021 + 86399999.4 / MSecsPerDay, 23, 59, 59, 999},
    };
    for (const auto& p : przypadki) {
        int h = 0, n = 0, s = 0, ms = 0;
        DecodeTime(p.Wartosc, h, n, s, ms);
        EXPECT_EQ((std::array{h, n, s, ms}), (std::array{p.Godzina, p.Minuta, p.Sekunda, p.MSek}))
            << p.Wartosc;
    }
    int r = 0, m = 0, d = 0;
    // The date has to round together with the time. If only DecodeTime carried, this moment would
    // read as midnight on the 18th, a whole day too early.
    DecodeDate(Czwartek18Marca2021 + 86399999.6 / MSecsPerDay, r, m, d);
    EXPECT_EQ(d, 19);
    DecodeDate(-1.25, r, m, d);
    EXPECT_EQ(r * 10000 + m * 100 + d, 18991229);
    EXPECT_EQ(ComposeDateTime(-1, 0.25), -1.25);
    EXPECT_EQ(ComposeDateTime(2, 0.25), 2.25);
}

TEST(DataCzas, ValuesOutsideTheRangeAreConversionErrorsNotUndefinedBehaviour)
{
    // NaN compares false with every bound, so a range check must be written to reject it. 2958466
    // is the day after 9999-12-31, and -693594 is the day before 0001-01-01.
    for (const TDateTime zla :
         {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
          -std::numeric_limits<double>::infinity(), 1e300, -1e300, 2958466.0, -693594.0,
          std::numeric_limits<double>::max()}) {
        int r = 0, m = 0, d = 0;
        EXPECT_THROW(DecodeDate(zla, r, m, d), EConvertError) << zla;
        EXPECT_THROW(FormatDateTime("yyyy", zla, Kanoniczne()), EConvertError) << zla;
    }
    // The first day reaches below its whole number: its time of day is positive.
    EXPECT_EQ(FormatDateTime("yyyy-mm-dd hh:nn", -693593.5, Kanoniczne()), "0001-01-01 12:00");
    // The last valid millisecond is larger than the number of the last day, so the upper bound
    // must apply to the day and not to the whole value.
    EXPECT_EQ(FormatDateTime("yyyy-mm-dd hh:nn:ss.zzz", 2958465 + 86399999.0 / MSecsPerDay, Kanoniczne()),
              "9999-12-31 23:59:59.999");
}

TEST(DataCzas, DayOfWeekStartsOnSunday)
{
    EXPECT_EQ(DayOfWeek(0), 7);                   // 1899-12-30 was a Saturday
    EXPECT_EQ(DayOfWeek(Czwartek18Marca2021), 5); // Thursday
    // Day -693593 leaves a remainder of -5 when divided by 7, so the calculation has to cope with
    // negative remainders to reach 2.
    EXPECT_EQ(DayOfWeek(EncodeDate(1, 1, 1)), 2); // Monday
    // 2021-03-21 is a Sunday, and the fraction 0.9 must not round it up to Monday.
    EXPECT_EQ(DayOfWeek(EncodeDate(2021, 3, 21) + 0.9), 1);
}

TEST(DataCzas, FormatDateTimeGoldenTable)
{
    // Month 3, minute 5, second 7 and millisecond 9 are different single digits, so a swapped part
    // or a lost leading zero shows in the text.
    const TDateTime chwila = Czwartek18Marca2021 + EncodeTime(18, 5, 7, 9);
    // The meaning of "m" depends on the letter before it, and quoted text does not count: "h 'mm'
    // mm" still ends in minutes. "c" leaves out the time at midnight. An AM/PM marker turns 18
    // into 06 even when its own text is empty.
    const struct
    {
        const char* Format;
        TDateTime Wartosc;
        const char* Oczekiwane;
    } przypadki[] = {
        {"yyyy-mm-dd hh:nn:ss", chwila, "2021-03-18 18:05:07"},
        {"YYYY-MM-DD hh:nn:ss", chwila, "2021-03-18 18:05:07"}, // letters are case-insensitive
        {"dd/mm/yyyy", Czwartek18Marca2021, "18-03-2021"},      // "/" is the date separator
        {"d.m.yy", EncodeDate(2005, 1, 2), "2.1.05"},
        {"y", EncodeDate(2005, 1, 2), "05"},
        {"yyy", EncodeDate(5, 1, 2), "0005"},
        {"h:n:s", chwila, "18:5:7"},
        {"hh:mm", chwila, "18:05"},       // m right after h is minutes
        {"hh:ss mm", chwila, "18:07 03"}, // but not after another letter
        {"h 'mm' mm", chwila, "18 mm 05"},
        {"z zz zzz zzzz", chwila, "9 09 009 009"},
        {"hhh", chwila, "18"},
        {"ddd dddd", chwila, "Czw czwartek"},
        {"mmm mmmm mmmmm", chwila, "mar marzec marzec"},
        {"ddddd", chwila, "2021-03-18"},
        {"dddddd", chwila, "18 marzec 2021"},
        {"c", Czwartek18Marca2021, "2021-03-18"},
        {"c", chwila, "2021-03-18 18:05:07"},
        {"", chwila, "2021-03-18 18:05:07"},
        {"t", chwila, "18:05"},
        {"tt", chwila, "18:05:07"},
        {"h:nn am/pm", chwila, "6:05 pm"},
        {"h:nn AM/PM", Czwartek18Marca2021 + 0.25, "6:00 AM"},
        {"hh a/p", Czwartek18Marca2021, "12 a"},
        {"hh A/P", chwila, "06 P"},
        {"hh ampm|", chwila, "06 |"}, // canonical AM/PM strings are empty
        {"aaa aaaa", chwila, "Czw czwartek"},
        {"a", chwila, "a"},
        {"\"yyyy\"-yyyy 'unclosed", chwila, "yyyy-2021 unclosed"},
        {"x#", chwila, "x#"},
        {"g e", chwila, "g e"}, // uncertain: era letters are kept as text (no era calendars here)
        {"dd/mm/yyyy hh:nn:ss.zzz", -1.25, "29-12-1899 06:00:00.000"},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(FormatDateTime(QString::fromUtf8(p.Format), p.Wartosc, Kanoniczne()),
                  QString::fromUtf8(p.Oczekiwane))
            << p.Format;
}

TEST(DataCzas, SeparatorsAndNamesComeFromTheSettings)
{
    TFormatSettings ustawienia = Kanoniczne();
    ustawienia.DateSeparator = u'.';
    // A null separator is left out of the text, so "hh:nn" gives "1800".
    ustawienia.TimeSeparator = QChar();
    ustawienia.ShortDateFormat = "dd/mm/yyyy";
    ustawienia.LongTimeFormat = "hh:nn:ss";
    ustawienia.TimeAMString = "rano";
    ustawienia.TimePMString = "po południu";
    const TDateTime chwila = Czwartek18Marca2021 + 0.75;
    EXPECT_EQ(FormatDateTime("dd/mm hh:nn", chwila, ustawienia), "18.03 1800");
    EXPECT_EQ(FormatDateTime("h ampm", chwila, ustawienia), "6 po południu");
    EXPECT_EQ(DateToStr(chwila, ustawienia), "18.03.2021");
    EXPECT_EQ(TimeToStr(chwila, ustawienia), "180000");
    EXPECT_EQ(DateTimeToStr(chwila, ustawienia), "18.03.2021 180000");

    // Replaces the process settings until the end of the test, so the calls below, which pass no
    // settings, must pick them up.
    TTymczasoweFormatSettings tymczasowe(ustawienia);
    EXPECT_EQ(DateToStr(chwila), "18.03.2021");
    EXPECT_EQ(FormatDateTime("dd/mm", chwila), "18.03");
}

TEST(DataCzas, NowIsTheLocalClockToTheMillisecond)
{
    // Now() must fall between two readings of the same clock. The strings can be compared as text
    // because they have fixed width and go from year down to millisecond. Qt writes months as "MM"
    // and minutes as "mm", where FormatDateTime takes "mm" and "nn".
    const QDateTime przed = QDateTime::currentDateTime();
    const TDateTime teraz = Now();
    const QDateTime po = QDateTime::currentDateTime();
    const QString tekst = FormatDateTime("yyyy-mm-dd hh:nn:ss.zzz", teraz, Kanoniczne());
    EXPECT_GE(tekst, przed.toString("yyyy-MM-dd hh:mm:ss.zzz"));
    EXPECT_LE(tekst, po.toString("yyyy-MM-dd hh:mm:ss.zzz"));
    EXPECT_EQ(Date(), std::trunc(Date()));
    EXPECT_GE(Time(), 0.0);
    EXPECT_LT(Time(), 1.0);
}
