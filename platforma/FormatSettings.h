// Number and date format settings, as the conversion routines read them.
//
// Two instances matter: the process-wide one (the user's locale, used for what
// the user sees) and the canonical one of the class registry (used by every
// stored text form, so files read the same on every machine).
#pragma once

#include <QChar>
#include <QLocale>
#include <QString>

#include <array>
#include <cstdint>

namespace kw {

struct TFormatSettings
{
    std::uint8_t CurrencyFormat = 0;
    std::uint8_t NegCurrFormat = 0;
    QChar ThousandSeparator;
    QChar DecimalSeparator;
    std::uint8_t CurrencyDecimals = 0;
    QChar DateSeparator;
    QChar TimeSeparator;
    QChar ListSeparator;
    QString CurrencyString;
    // Date and time pictures in the original notation: "yyyy-MM-dd", "hh:nn:ss".
    QString ShortDateFormat;
    QString LongDateFormat;
    QString TimeAMString;
    QString TimePMString;
    QString ShortTimeFormat;
    QString LongTimeFormat;
    std::array<QString, 12> ShortMonthNames; // January first
    std::array<QString, 12> LongMonthNames;
    std::array<QString, 7> ShortDayNames; // Sunday first
    std::array<QString, 7> LongDayNames;
    std::uint16_t TwoDigitYearCenturyWindow = 0;

    friend bool operator==(const TFormatSettings&, const TFormatSettings&) = default;
};

// The process-wide settings: separators, currency and month and day names from
// the system locale (a fixed Polish table when the locale is C or POSIX), with
// the year-first date and 24-hour time pictures the product's masked edits
// assume. Built on first use.
const TFormatSettings& FormatSettings();

// Replaces the process-wide settings. For start-up and tests only: it must not
// race with conversions running on other threads.
void UstawFormatSettings(const TFormatSettings& p_Ustawienia);

// The settings the process starts with on a given locale, and on the system's.
TFormatSettings FormatSettingsDlaLokalizacji(const QLocale& p_Lokalizacja);
TFormatSettings FormatSettingsSystemowe();

// The class registry's canonical settings: decimal ".", thousands " ", dates
// "yyyy-MM-dd", times "hh:mm:ss", Polish names, two-digit-year window 50.
const TFormatSettings& KanoniczneFormatSettings();

// Sets the canonical values into p_Ustawienia (every other member zero).
void UstawDefFormatDatyICzasu(TFormatSettings& p_Ustawienia);

// For tests: installs settings for the lifetime of the object and restores the
// previous ones afterwards.
class TTymczasoweFormatSettings
{
public:
    explicit TTymczasoweFormatSettings(const TFormatSettings& p_Ustawienia);
    ~TTymczasoweFormatSettings();
    TTymczasoweFormatSettings(const TTymczasoweFormatSettings&) = delete;
    TTymczasoweFormatSettings& operator=(const TTymczasoweFormatSettings&) = delete;

private:
    TFormatSettings FPoprzednie;
};

} // namespace kw
