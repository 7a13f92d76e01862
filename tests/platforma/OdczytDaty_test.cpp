/*
 * Checks how dates, times and their combination are read from text under given format settings.
 * Two settings are used: the canonical year-first form and a day-first form with dots, a decimal
 * comma and Polish half-day words. Expected values come from EncodeDate and EncodeTime or are
 * written as day numbers, with the time as a fraction of the day. Dates without a century or a
 * year depend on the current year, so those tests compute their expectations from today's date.
 */
#include "platforma/OdczytDaty.h"
#include "platforma/Wyjatki.h"
#include "tests/platforma/WypisywanieQt.h"

#include <QDate>

#include <gtest/gtest.h>

using namespace kw;

namespace {

// The order of day, month and year follows ShortDateFormat, and the separators are the only ones
// accepted. The half-day words come on top of "am" and "pm", which the time table below still
// reads under these settings.
TFormatSettings DzienPierwszy()
{
    TFormatSettings u = KanoniczneFormatSettings();
    u.ShortDateFormat = "dd.mm.yyyy";
    u.DateSeparator = u'.';
    u.DecimalSeparator = u',';
    u.TimeAMString = "rano";
    u.TimePMString = "wieczorem";
    return u;
}

} // namespace

TEST(OdczytDaty, DatesGoldenTable)
{
    // Dates of two numbers take the current year, so the rows that leave the year out need it at
    // run time.
    const int rok = QDate::currentDate().year();
    const struct
    {
        const char* Tekst;
        bool Kanoniczne; // canonical settings (y-m-d, "-") or day first with "."
        bool Poprawny;
        int Rok, Miesiac, Dzien;
    } przypadki[] = {
        {"2021-03-18", true, true, 2021, 3, 18},
        {" 2021 - 3 - 8 ", true, true, 2021, 3, 8}, // blanks around the numbers
        {"18.03.2021", false, true, 2021, 3, 18},
        {"18.03.2021.", false, true, 2021, 3, 18}, // one closing date separator is allowed
        {"2021-03-18-", true, true, 2021, 3, 18},
        {"2021-03-18.", true, false, 0, 0, 0}, // a dot is not this separator
        {"5.7", false, true, rok, 7, 5},       // two numbers: the current year
        {"3-18", true, true, rok, 3, 18},      // year first: month, then day
        {"0001-01-01", true, true, 1, 1, 1},
        {"20210318", true, false, 0, 0, 0}, // numbers stop at four digits
        {"2021-02-29", true, false, 0, 0, 0},
        {"2021-03-18x", true, false, 0, 0, 0},
        {"2021/03/18", true, false, 0, 0, 0},
        {"2021-03-", true, false, 0, 0, 0},
        {"", true, false, 0, 0, 0},
        {"\t2021-03-18", true, false, 0, 0, 0},
    };
    for (const auto& p : przypadki) {
        // -1 stands for 1899-12-29, a date no row expects, so a call that reported success without
        // writing its result would be caught.
        TDateTime wynik = -1;
        const TFormatSettings ustawienia = p.Kanoniczne ? KanoniczneFormatSettings() : DzienPierwszy();
        EXPECT_EQ(TryStrToDate(QString::fromUtf8(p.Tekst), wynik, ustawienia), p.Poprawny) << p.Tekst;
        if (p.Poprawny) {
            EXPECT_EQ(wynik, EncodeDate(p.Rok, p.Miesiac, p.Dzien)) << p.Tekst;
        }
    }
    try {
        // Month 13 fits the digit pattern but is no calendar month. The message quotes the entire
        // text, not the wrong part.
        StrToDate(u"2021-13-01", KanoniczneFormatSettings());
        FAIL();
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), "'2021-13-01' is not a valid date");
    }
}

// A two-digit year is placed in the hundred years that start 50 years before the current one. If
// the current year were 2025, the window would start at 1975: 80 stays 1980, while 21 gives 1921,
// which is too early and moves to 2021.
TEST(OdczytDaty, TwoDigitYearsFallInTheWindowBeforeTheCurrentYear)
{
    const int rok = QDate::currentDate().year();
    const int poczatekOkna = rok - 50;
    for (int dwieCyfry : {0, 21, 49, 50, 51, 80, 99}) {
        // Integer division drops the last two digits, giving the century in which the window
        // starts.
        int oczekiwany = poczatekOkna / 100 * 100 + dwieCyfry;
        if (oczekiwany < poczatekOkna)
            oczekiwany += 100;
        // Padding to two digits matters because the number of digits decides the reading: 0 has to
        // be written "00" to count as a short year.
        const QString tekst = QString("%1-01-02").arg(dwieCyfry, 2, 10, QChar(u'0'));
        EXPECT_EQ(StrToDate(tekst, KanoniczneFormatSettings()), EncodeDate(oczekiwany, 1, 2)) << dwieCyfry;
    }
    // A window of 0 keeps the century of the current year.
    TFormatSettings bezOkna = KanoniczneFormatSettings();
    // With no window the year is not moved back: 99 in the 2000s means 2099, even though that lies
    // far ahead.
    bezOkna.TwoDigitYearCenturyWindow = 0;
    EXPECT_EQ(StrToDate(u"99-01-02", bezOkna), EncodeDate(rok / 100 * 100 + 99, 1, 2));
    // Three digits are a year as written.
    EXPECT_EQ(StrToDate(u"021-01-02", KanoniczneFormatSettings()), EncodeDate(21, 1, 2));
}

// With a half-day word the hour must lie from 1 to 12, so "13:00 pm" and "0:00 am" are refused. 12
// am is hour 0 and 12 pm stays 12. The word may stand before or after the time, and its case does
// not matter. The part after the decimal separator counts milliseconds, so "30,5" is 5 ms and not
// half a second.
TEST(OdczytDaty, TimesGoldenTable)
{
    const struct
    {
        const char* Tekst;
        bool Poprawny;
        int Godzina, Minuta, Sekunda, MSek;
    } przypadki[] = {
        {"10:20:30", true, 10, 20, 30, 0},
        {"7", true, 7, 0, 0, 0}, // an hour alone
        {"7:05", true, 7, 5, 0, 0},
        {"10:20:30,250", true, 10, 20, 30, 250},
        {"10:20:30,5", true, 10, 20, 30, 5}, // milliseconds are a plain number
        {" 10 : 20 ", true, 10, 20, 0, 0},
        {"6:00 PM", true, 18, 0, 0, 0},
        {"pm 6:00", true, 18, 0, 0, 0},
        {"12:15 am", true, 0, 15, 0, 0},
        {"12:15 wieczorem", true, 12, 15, 0, 0},
        {"13:00 pm", false, 0, 0, 0, 0},
        {"0:00 am", false, 0, 0, 0, 0},
        {"24:00", false, 0, 0, 0, 0},
        {"10:60", false, 0, 0, 0, 0},
        {"10:", false, 0, 0, 0, 0},
        {"10:20:30.250", false, 0, 0, 0, 0}, // "." is not this decimal separator
        {"", false, 0, 0, 0, 0},
    };
    for (const auto& p : przypadki) {
        TDateTime wynik = -1;
        EXPECT_EQ(TryStrToTime(QString::fromUtf8(p.Tekst), wynik, DzienPierwszy()), p.Poprawny) << p.Tekst;
        if (p.Poprawny) {
            EXPECT_EQ(wynik, EncodeTime(p.Godzina, p.Minuta, p.Sekunda, p.MSek)) << p.Tekst;
        }
    }
    EXPECT_THROW(StrToTime(u"x", DzienPierwszy()), EConvertError);
}

// Day 0 is 1899-12-30, so 2021-03-18 is 44273 and noon adds 0.5. A time alone belongs to day 0.
// Before day 0 the fraction is still the time of day but is subtracted: 1899-12-29 is -1 and 06:00
// is a quarter, giving -1.25 rather than -0.75.
TEST(OdczytDaty, DateAndTimeTogetherOrTimeAlone)
{
    const TFormatSettings& k = KanoniczneFormatSettings();
    EXPECT_EQ(StrToDateTime(u"2021-03-18 12:00:00", k), 44273.5);
    EXPECT_EQ(StrToDateTime(u"2021-03-18", k), 44273.0);
    EXPECT_EQ(StrToDateTime(u"12:00", k), 0.5);
    EXPECT_EQ(StrToDateTime(u"1899-12-29 06:00", k), -1.25); // the time stays that day's time
    // The general format "c" must be readable again under the same settings without losing the
    // time.
    EXPECT_EQ(StrToDateTime(FormatDateTime("c", 44273.75, k), k), 44273.75);
    try {
        StrToDateTime(u"2021-03-18 25:00", k);
        FAIL();
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), "'2021-03-18 25:00' is not a valid date and time");
    }
    // From here on, the overloads without a settings argument read day first, which shows that
    // they follow the replaced defaults.
    TTymczasoweFormatSettings tymczasowe(DzienPierwszy());
    EXPECT_EQ(StrToDate(u"18.03.2021"), 44273.0);
    EXPECT_EQ(StrToDateTime(u"18.03.2021 18:00"), 44273.75);
}
