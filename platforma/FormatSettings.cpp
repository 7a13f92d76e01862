/*
 * Builds the number, date and currency settings and holds the shared instance that conversions
 * fall back on. Both builders start from the Polish table: the locale one then replaces
 * separators, currency symbol and names, the canonical one separators and clock pictures. The
 * shared instance is created from the system locale on first access and can later be overwritten
 * as a whole, while the canonical instance is constant and does not follow such changes.
 */
#include "platforma/FormatSettings.h"

#include <QLocale>

namespace kw {

namespace {

using namespace Qt::StringLiterals;

const std::array<QString, 12> PolskieKrotkieMiesiace = {u"sty"_s, u"lut"_s, u"mar"_s, u"kwi"_s,
                                                        u"maj"_s, u"cze"_s, u"lip"_s, u"sie"_s,
                                                        u"wrz"_s, u"paź"_s, u"lis"_s, u"gru"_s};
const std::array<QString, 12> PolskieDlugieMiesiace = {
    u"styczeń"_s, u"luty"_s,     u"marzec"_s,   u"kwiecień"_s,    u"maj"_s,      u"czerwiec"_s,
    u"lipiec"_s,  u"sierpień"_s, u"wrzesień"_s, u"październik"_s, u"listopad"_s, u"grudzień"_s};
const std::array<QString, 7> PolskieKrotkieDni = {u"Nie"_s, u"Pon"_s, u"Wto"_s, u"Śro"_s,
                                                  u"Czw"_s, u"Pt"_s,  u"Sob"_s};
const std::array<QString, 7> PolskieDlugieDni = {u"niedziela"_s, u"poniedziałek"_s, u"wtorek"_s, u"środa"_s,
                                                 u"czwartek"_s,  u"piątek"_s,       u"sobota"_s};

// U+00A0 is a no-break space: a grouped amount does not wrap between its digits, but the character
// does not compare equal to the plain space of the canonical settings.
constexpr char16_t TwardaSpacja = 0x00A0;

// The pictures the product's masked edits and logs assume, whatever the locale.
void UstawPolskieWzorceDat(TFormatSettings& p_Ustawienia)
{
    p_Ustawienia.DateSeparator = u'-';
    p_Ustawienia.TimeSeparator = u':';
    p_Ustawienia.ShortDateFormat = u"yyyy-MM-dd"_s;
    p_Ustawienia.LongDateFormat = u"d MMMM yyyy"_s;
    p_Ustawienia.ShortTimeFormat = u"hh:nn"_s;
    p_Ustawienia.LongTimeFormat = u"hh:nn:ss"_s;
    p_Ustawienia.TwoDigitYearCenturyWindow = 50;
}

TFormatSettings PolskieUstawienia()
{
    TFormatSettings u;
    // As ZWaluta in FormatyLiczb.cpp reads them, 3 and 8 put the symbol after the amount and a
    // space: "1,50 zł" and "-1,50 zł".
    u.CurrencyFormat = 3;
    u.NegCurrFormat = 8;
    u.ThousandSeparator = TwardaSpacja;
    u.DecimalSeparator = u',';
    u.CurrencyDecimals = 2;
    u.ListSeparator = u';';
    u.CurrencyString = u"zł"_s;
    u.ShortMonthNames = PolskieKrotkieMiesiace;
    u.LongMonthNames = PolskieDlugieMiesiace;
    u.ShortDayNames = PolskieKrotkieDni;
    u.LongDayNames = PolskieDlugieDni;
    UstawPolskieWzorceDat(u);
    return u;
}

// The settings hold a single QChar where the locale gives a string, so only the first UTF-16 unit
// is kept; an empty string yields p_Domyslny.
QChar PierwszyZnak(const QString& p_Tekst, QChar p_Domyslny)
{
    return p_Tekst.isEmpty() ? p_Domyslny : p_Tekst.front();
}

TFormatSettings UstawieniaZLokalizacji(const QLocale& p_Lokalizacja)
{
    // Currency placement, currency decimals and the date and time pictures are not set below, so
    // they stay as in the Polish table.
    TFormatSettings u = PolskieUstawienia();
    u.DecimalSeparator = PierwszyZnak(p_Lokalizacja.decimalPoint(), u'.');
    u.ThousandSeparator = PierwszyZnak(p_Lokalizacja.groupSeparator(), u' ');
    // Windows pairs a decimal comma with a semicolon as list separator.
    u.ListSeparator = u.DecimalSeparator == u',' ? u';' : u',';
    u.CurrencyString = p_Lokalizacja.currencySymbol();
    u.TimeAMString = p_Lokalizacja.amText();
    u.TimePMString = p_Lokalizacja.pmText();
    for (int miesiac = 1; miesiac <= 12; ++miesiac) {
        u.ShortMonthNames[miesiac - 1] = p_Lokalizacja.standaloneMonthName(miesiac, QLocale::ShortFormat);
        u.LongMonthNames[miesiac - 1] = p_Lokalizacja.standaloneMonthName(miesiac, QLocale::LongFormat);
    }
    // Qt numbers days from Monday (1) to Sunday (7); the settings start with Sunday.
    for (int dzien = 1; dzien <= 7; ++dzien) {
        // Sunday, 7 % 7 = 0, goes first, while Monday 1 to Saturday 6 keep their numbers as
        // indexes.
        const int indeks = dzien % 7;
        u.ShortDayNames[indeks] = p_Lokalizacja.standaloneDayName(dzien, QLocale::ShortFormat);
        u.LongDayNames[indeks] = p_Lokalizacja.standaloneDayName(dzien, QLocale::LongFormat);
    }
    return u;
}

TFormatSettings& ProcesoweUstawienia()
{
    static TFormatSettings ustawienia = FormatSettingsSystemowe();
    return ustawienia;
}

} // namespace

TFormatSettings FormatSettingsDlaLokalizacji(const QLocale& p_Lokalizacja)
{
    if (p_Lokalizacja.language() == QLocale::C)
        return PolskieUstawienia();
    return UstawieniaZLokalizacji(p_Lokalizacja);
}

TFormatSettings FormatSettingsSystemowe()
{
    return FormatSettingsDlaLokalizacji(QLocale::system());
}

const TFormatSettings& FormatSettings()
{
    return ProcesoweUstawienia();
}

void UstawFormatSettings(const TFormatSettings& p_Ustawienia)
{
    // Assigns into the existing object, so a reference returned earlier by FormatSettings() shows
    // the new values; a caller that needs the old ones must hold a copy.
    ProcesoweUstawienia() = p_Ustawienia;
}

void UstawDefFormatDatyICzasu(TFormatSettings& p_Ustawienia)
{
    // The Polish table with the separators and clock pictures every machine reads alike.
    p_Ustawienia = PolskieUstawienia();
    // These changes must follow the whole-struct assignment, which would otherwise overwrite them.
    p_Ustawienia.ThousandSeparator = u' ';
    p_Ustawienia.DecimalSeparator = u'.';
    p_Ustawienia.ShortTimeFormat = u"hh:mm"_s;
    p_Ustawienia.LongTimeFormat = u"hh:mm:ss"_s;
}

const TFormatSettings& KanoniczneFormatSettings()
{
    static const TFormatSettings ustawienia = [] {
        TFormatSettings u;
        UstawDefFormatDatyICzasu(u);
        return u;
    }();
    return ustawienia;
}

// FPoprzednie is a copy taken before the body replaces the shared object. Nested instances must
// end in reverse order of creation, or the wrong settings stay installed.
TTymczasoweFormatSettings::TTymczasoweFormatSettings(const TFormatSettings& p_Ustawienia)
    : FPoprzednie(FormatSettings())
{
    UstawFormatSettings(p_Ustawienia);
}

TTymczasoweFormatSettings::~TTymczasoweFormatSettings()
{
    UstawFormatSettings(FPoprzednie);
}

} // namespace kw
