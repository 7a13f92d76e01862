/*
 * Pins the canonical format settings, the settings derived from a locale, and the process settings
 * that a test may replace for a while. The canonical table is separate from the process settings:
 * it uses "." and a plain space in numbers, while the Polish locale gives "," and a no-break
 * space.
 */
#include "platforma/FormatSettings.h"

#include <gtest/gtest.h>

using namespace kw;

TEST(FormatSettings, CanonicalSettingsAreTheRegistryTable)
{
    const TFormatSettings& k = KanoniczneFormatSettings();
    EXPECT_EQ(k.CurrencyFormat, 3);
    EXPECT_EQ(k.NegCurrFormat, 8);
    EXPECT_EQ(k.ThousandSeparator, u' ');
    EXPECT_EQ(k.DecimalSeparator, u'.');
    EXPECT_EQ(k.CurrencyDecimals, 2);
    EXPECT_EQ(k.CurrencyString, "zł");
    // Starting from an empty QString makes each + join text, so one comparison checks all three
    // separators.
    EXPECT_EQ(QString() + k.DateSeparator + k.TimeSeparator + k.ListSeparator, "-:;");
    EXPECT_EQ(k.ShortDateFormat, "yyyy-MM-dd");
    EXPECT_EQ(k.LongDateFormat, "d MMMM yyyy");
    EXPECT_EQ(k.ShortTimeFormat, "hh:mm");
    EXPECT_EQ(k.LongTimeFormat, "hh:mm:ss");
    EXPECT_TRUE(k.TimeAMString.isEmpty());
    EXPECT_TRUE(k.TimePMString.isEmpty());
    EXPECT_EQ(k.ShortMonthNames[9], "paź");
    EXPECT_EQ(k.LongMonthNames[0], "styczeń");
    EXPECT_EQ(k.ShortDayNames[0], "Nie");
    EXPECT_EQ(k.LongDayNames[3], "środa");
    EXPECT_EQ(k.TwoDigitYearCenturyWindow, 50);

    // Starts from altered settings to show that the call overwrites currency and number fields
    // too, not only those for dates and times.
    TFormatSettings zmienione;
    zmienione.DecimalSeparator = u',';
    zmienione.CurrencyString = "x";
    UstawDefFormatDatyICzasu(zmienione);
    EXPECT_EQ(zmienione, k);
}

TEST(FormatSettings, ProcessSettingsFollowTheLocaleButKeepTheProductsDatePictures)
{
    // Number separators and names change with the locale, while the date and time pictures checked
    // in the loop stay the same for each row.
    const struct
    {
        QLocale Lokalizacja;
        char16_t Dziesietny, Tysiecy;
        const char* Styczen;
        const char* Niedziela;
    } przypadki[] = {
        {QLocale::c(), u',', 0x00A0, "styczeń", "niedziela"}, // C/POSIX: the fixed Polish table
        {QLocale(QLocale::Polish, QLocale::Poland), u',', 0x00A0, "styczeń", "niedziela"},
        {QLocale(QLocale::English, QLocale::UnitedStates), u'.', u',', "January", "Sunday"},
        {QLocale(QLocale::German, QLocale::Germany), u',', u'.', "Januar", "Sonntag"},
    };
    for (const auto& p : przypadki) {
        const TFormatSettings u = FormatSettingsDlaLokalizacji(p.Lokalizacja);
        const QString nazwa = p.Lokalizacja.name();
        EXPECT_EQ(u.DecimalSeparator, QChar(p.Dziesietny)) << nazwa.toStdString();
        EXPECT_EQ(u.ThousandSeparator, QChar(p.Tysiecy)) << nazwa.toStdString();
        EXPECT_EQ(u.LongMonthNames[0], QString::fromUtf8(p.Styczen)) << nazwa.toStdString();
        EXPECT_EQ(u.LongDayNames[0], QString::fromUtf8(p.Niedziela)) << nazwa.toStdString();
        EXPECT_EQ(u.ShortDateFormat, "yyyy-MM-dd");
        EXPECT_EQ(u.DateSeparator, u'-');
        EXPECT_EQ(u.LongTimeFormat, "hh:nn:ss");
        EXPECT_EQ(u.ShortTimeFormat, "hh:nn");
        EXPECT_EQ(u.TimeSeparator, u':');
        EXPECT_EQ(u.TwoDigitYearCenturyWindow, 50);
    }
}

TEST(FormatSettings, TheTestSetterRestoresThePreviousSettings)
{
    // Held as a copy, so the comparisons after the inner block use the values from before the
    // swap.
    const TFormatSettings poprzednie = FormatSettings();
    {
        TFormatSettings inne = poprzednie;
        inne.DecimalSeparator = u'#';
        // Its destructor puts the old settings back at the closing brace, so the object needs a
        // name and a scope of its own.
        TTymczasoweFormatSettings tymczasowe(inne);
        EXPECT_EQ(FormatSettings().DecimalSeparator, u'#');
    }
    EXPECT_EQ(FormatSettings(), poprzednie);
    EXPECT_EQ(FormatSettingsSystemowe(), poprzednie);
}
