/*
 * Turns numbers into text and text into numbers by the runtime's own rules, independent of the
 * locale. Integers are read by one template that checks the range before adding each digit.
 * Floating-point text is first scanned into a mantissa and a power of ten, then computed in one
 * operation when that is exact enough, and otherwise handed to from_chars. In the other direction
 * a decimal expansion is made first and FormatOgolny lays it out. The raising routines wrap the
 * Try ones, and overloads without settings use FormatSettings() as it is at the call.
 */
#include "platforma/KonwersjeLiczb.h"

#include "platforma/KomunikatyRTL.h"
#include "platforma/Wyjatki.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <type_traits>

namespace kw {

namespace {

using namespace Qt::StringLiterals;

int WartoscCyfry(char16_t p_Znak, bool p_Szesnastkowa)
{
    if (p_Znak >= u'0' && p_Znak <= u'9')
        return p_Znak - u'0';
    if (!p_Szesnastkowa)
        return -1;
    if (p_Znak >= u'a' && p_Znak <= u'f')
        return p_Znak - u'a' + 10;
    if (p_Znak >= u'A' && p_Znak <= u'F')
        return p_Znak - u'A' + 10;
    return -1;
}

// The runtime's Val for integers. Decimal magnitudes are limited by the signed
// range, hexadecimal ones by the unsigned range of the target (and wrap).
template <typename T> bool Val(QStringView p_Tekst, T& p_Wynik)
{
    using TBez = std::make_unsigned_t<T>;
    const char16_t* p = reinterpret_cast<const char16_t*>(p_Tekst.data());
    const char16_t* const koniec = p + p_Tekst.size();
    // Only leading blanks are skipped: " 12" gives 12, but "12 " fails at its last character.
    while (p != koniec && *p == u' ')
        ++p;
    bool ujemna = false;
    if (p != koniec && (*p == u'-' || *p == u'+'))
        ujemna = *p++ == u'-';
    // The sign comes before the prefix, so "-$10" is -16. "$", "x" and "0x" are equivalent, and a
    // plain "0" stays decimal because the last form needs two characters.
    bool szesnastkowa = false;
    if (p != koniec && (*p == u'$' || *p == u'x' || *p == u'X')) {
        szesnastkowa = true;
        ++p;
    } else if (koniec - p >= 2 && p[0] == u'0' && (p[1] == u'x' || p[1] == u'X')) {
        szesnastkowa = true;
        p += 2;
    }
    // Empty text, a lone sign and a bare prefix end here; as on every failure, p_Wynik keeps its
    // old value.
    if (p == koniec)
        return false;
    const unsigned podstawa = szesnastkowa ? 16 : 10;
    // For 32 bits the limit is 2147483647, or 2147483648 after a minus so that the lowest value
    // can be read. Hexadecimal goes up to $FFFFFFFF, which comes out as -1.
    const TBez limit = szesnastkowa ? std::numeric_limits<TBez>::max()
                                    : TBez(std::numeric_limits<T>::max()) + (ujemna ? 1 : 0);
    TBez wartosc = 0;
    for (; p != koniec; ++p) {
        const int cyfra = WartoscCyfry(*p, szesnastkowa);
        if (cyfra < 0)
            return false;
        // Tested before multiplying, so wartosc never wraps. With limit 2147483647 and 214748364
        // read so far, digit 7 gives a bound of 214748364 and passes; digit 8 gives 214748363 and
        // fails.
        if (wartosc > (limit - TBez(cyfra)) / podstawa)
            return false;
        wartosc = wartosc * podstawa + TBez(cyfra);
    }
    // Two's-complement wrap is what the runtime gives for "-$..." and large hex.
    p_Wynik = T(ujemna ? TBez(0) - wartosc : wartosc);
    return true;
}

// Copies the characters, so the caller's buffer may be a local array.
QString ZBufora(const char16_t* p_Poczatek, const char16_t* p_Koniec)
{
    return QString(reinterpret_cast<const QChar*>(p_Poczatek), p_Koniec - p_Poczatek);
}

// Przetworz accepts these names again, since it compares them without regard to case.
QString NazwaSpecjalnej(const TRozkladDziesietny& p_Rozklad)
{
    switch (p_Rozklad.Rodzaj) {
    case TRozkladDziesietny::TRodzaj::NaN:
        return u"NAN"_s;
    case TRozkladDziesietny::TRodzaj::PlusNieskonczonosc:
        return u"INF"_s;
    case TRozkladDziesietny::TRodzaj::MinusNieskonczonosc:
        return u"-INF"_s;
    default:
        return {};
    }
}

// The float grammar read in one pass. The first 19 significant digits are
// kept as an integer with a power of ten: such a mantissa is exact in both
// floating types, so one multiplication or division by an exact power of ten
// gives the correctly rounded value (Clinger's fast path). Anything else goes
// to from_chars.
struct TLiczbaTekstowa
{
    // Both pointers lead into the caller's text, which must outlive this structure.
    const char16_t* Poczatek = nullptr; // the number without surrounding blanks
    const char16_t* Koniec = nullptr;
    bool Ujemna = false;
    bool Specjalna = false;
    // Already carries the sign, so Ujemna must not be applied to it again.
    long double WartoscSpecjalna = 0;
    // The magnitude is Mantysa * 10^Wykladnik10: "12,50" with a comma separator gives 1250 and -2.
    std::uint64_t Mantysa = 0;
    long Wykladnik10 = 0;
    bool Dokladna = true; // no significant digit was dropped
};

// Any 19-digit number fits in 64 unsigned bits; a 20-digit one may not.
constexpr int MaksCyfrMantysy = 19;
// Caps the exponent as it is read so that a long row of digits cannot overflow it; the cap is far
// beyond the range of either type.
constexpr long LimitWykladnika = 100000;

// Tests only that the text begins with p_Slowo, so the caller checks the length. p_Slowo must be
// lower-case ASCII letters, because setting bit 0x20 folds just the text.
bool RowneBezWielkosci(const char16_t* p, const char16_t* koniec, const char* p_Slowo)
{
    for (; *p_Slowo; ++p, ++p_Slowo)
        if (p == koniec || (*p | 0x20) != *p_Slowo)
            return false;
    return true;
}

bool Cyfra(char16_t p_Znak)
{
    return p_Znak >= u'0' && p_Znak <= u'9';
}

// Expects a fresh l, since the digits add to what it holds; after false it may be partly filled.
bool WczytajLiczbe(QStringView p_Tekst, char16_t p_Separator, TLiczbaTekstowa& l)
{
    const char16_t* p = reinterpret_cast<const char16_t*>(p_Tekst.data());
    const char16_t* koniec = p + p_Tekst.size();
    // Unlike Val, this trims blanks at both ends; tabs and other white space still make the text
    // invalid.
    while (p != koniec && *p == u' ')
        ++p;
    while (koniec != p && koniec[-1] == u' ')
        --koniec;
    l.Poczatek = p;
    l.Koniec = koniec;
    if (p != koniec && (*p == u'-' || *p == u'+'))
        l.Ujemna = *p++ == u'-';
    // The length must be exactly three after the sign, so "infinity" is refused.
    if (koniec - p == 3 && (RowneBezWielkosci(p, koniec, "inf") || RowneBezWielkosci(p, koniec, "nan"))) {
        l.Specjalna = true;
        l.WartoscSpecjalna = (*p | 0x20) == u'i' ? std::numeric_limits<long double>::infinity()
                                                 : std::numeric_limits<long double>::quiet_NaN();
        if (l.Ujemna)
            l.WartoscSpecjalna = -l.WartoscSpecjalna;
        return true;
    }
    int cyfry = 0;
    int znaczace = 0;
    auto cyfra = [&](char16_t znak, bool ulamek) {
        ++cyfry;
        // Leading zeros use up none of the 19 digits, but after the separator they still move the
        // exponent: "0,005" gives mantissa 5 and exponent -3.
        if (l.Mantysa == 0 && znak == u'0') {
            l.Wykladnik10 -= ulamek;
        } else if (znaczace < MaksCyfrMantysy) {
            l.Mantysa = l.Mantysa * 10 + unsigned(znak - u'0');
            ++znaczace;
            l.Wykladnik10 -= ulamek;
        } else {
            // A digit past the 19th is dropped. In the integer part it raises the exponent
            // instead, and only a nonzero one makes the mantissa inexact: "12345678901234567890"
            // is kept as 1234567890123456789 with exponent 1.
            l.Dokladna = l.Dokladna && znak == u'0';
            l.Wykladnik10 += !ulamek;
        }
    };
    for (; p != koniec && Cyfra(*p); ++p)
        cyfra(*p, false);
    // Digits may be absent on one side, so ",5" and "5," are both numbers; the count below rejects
    // a separator alone.
    if (p != koniec && *p == p_Separator)
        for (++p; p != koniec && Cyfra(*p); ++p)
            cyfra(*p, true);
    if (cyfry == 0)
        return false;
    if (p != koniec && (*p == u'e' || *p == u'E')) {
        ++p;
        bool ujemny = false;
        if (p != koniec && (*p == u'-' || *p == u'+'))
            ujemny = *p++ == u'-';
        // An exponent mark needs at least one digit after it: "1E" and "1E+" are errors.
        if (p == koniec || !Cyfra(*p))
            return false;
        long wykladnik = 0;
        for (; p != koniec && Cyfra(*p); ++p)
            wykladnik = std::min(wykladnik * 10 + (*p - u'0'), LimitWykladnika);
        // Added to the shift left by the fraction: "1,5E3" has mantissa 15 and exponent -1 + 3 =
        // 2, that is 1500.
        l.Wykladnik10 += ujemny ? -wykladnik : wykladnik;
    }
    return p == koniec;
}

template <typename T> struct TSzybkaSciezka;

template <> struct TSzybkaSciezka<double>
{
    // A double holds every integer up to 2^53 and powers of ten up to 1e22 exactly. Extending the
    // table further would put a second rounding into Szybko.
    static constexpr std::uint64_t MaksMantysa = std::uint64_t(1) << 53;
    static constexpr double Potegi[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                        1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
};

template <> struct TSzybkaSciezka<long double>
{
    // Relies on the 64-bit mantissa of the x87 format, which holds any 64-bit integer and powers
    // of ten up to 1e27 exactly.
    static constexpr std::uint64_t MaksMantysa = ~std::uint64_t(0);
    static constexpr long double Potegi[] = {
        1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,  1e10L, 1e11L, 1e12L, 1e13L,
        1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L, 1e20L, 1e21L, 1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L};
};

template <typename T> bool Szybko(const TLiczbaTekstowa& l, T& p_Wynik)
{
    using S = TSzybkaSciezka<T>;
    constexpr long maks = long(std::size(S::Potegi)) - 1;
    // Outside these limits an operand would itself be rounded, and the result rounded again, so
    // the last bit could be wrong.
    if (!l.Dokladna || l.Mantysa > S::MaksMantysa || l.Wykladnik10 < -maks || l.Wykladnik10 > maks)
        return false;
    const T mantysa = static_cast<T>(l.Mantysa);
    // A negative exponent divides, because 10^-1 has no exact binary form while 10 has: "2,5" is
    // 25 / 10.
    const T wartosc =
        l.Wykladnik10 >= 0 ? mantysa * S::Potegi[l.Wykladnik10] : mantysa / S::Potegi[-l.Wykladnik10];
    p_Wynik = l.Ujemna ? -wartosc : wartosc;
    return true;
}

// Needs text that WczytajLiczbe has accepted: it is then not empty, and apart from the separator
// it is ASCII, so narrowing to char loses nothing.
template <typename T> bool PrzezFromChars(const TLiczbaTekstowa& l, char16_t p_Separator, T& p_Wynik)
{
    std::string ascii;
    ascii.reserve(std::size_t(l.Koniec - l.Poczatek));
    const char16_t* p = l.Poczatek;
    if (*p == u'+')
        ++p; // from_chars takes no leading plus
    // from_chars knows only "." as the decimal point, whatever the settings say.
    for (; p != l.Koniec; ++p)
        ascii += *p == p_Separator ? '.' : char(*p);
    T wartosc{};
    const auto [ptr, ec] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), wartosc);
    // from_chars reports too large and too small with the same code, so the sign of the exponent
    // tells them apart: read as a double, "1E-400" gives 0 and "1E400" fails.
    if (ec == std::errc::result_out_of_range && (l.Mantysa == 0 || l.Wykladnik10 < 0)) {
        // Too small to represent: the runtime reads it as zero.
        p_Wynik = l.Ujemna ? -T(0) : T(0);
        return true;
    }
    if (ec != std::errc() || ptr != ascii.data() + ascii.size())
        return false;
    p_Wynik = wartosc;
    return true;
}

template <typename T> bool Przetworz(QStringView p_Tekst, T& p_Wynik, QChar p_Separator)
{
    TLiczbaTekstowa liczba;
    if (!WczytajLiczbe(p_Tekst, p_Separator.unicode(), liczba))
        return false;
    // Must come before the numeric paths: the mantissa of a special value is 0, so Szybko would
    // return zero for it.
    if (liczba.Specjalna) {
        p_Wynik = T(liczba.WartoscSpecjalna);
        return true;
    }
    return Szybko(liczba, p_Wynik) || PrzezFromChars(liczba, p_Separator.unicode(), p_Wynik);
}

} // namespace

QString IntToStr(std::int64_t p_Wartosc)
{
    // The longest result, "-9223372036854775808", has 20 characters, so to_chars cannot run out of
    // room. It writes no terminator; the length comes from the returned pointer.
    char bufor[24];
    const auto koniec = std::to_chars(bufor, bufor + sizeof bufor, p_Wartosc).ptr;
    return QString::fromLatin1(bufor, koniec - bufor);
}

QString UIntToStr(std::uint64_t p_Wartosc)
{
    char bufor[24];
    const auto koniec = std::to_chars(bufor, bufor + sizeof bufor, p_Wartosc).ptr;
    return QString::fromLatin1(bufor, koniec - bufor);
}

QString IntToHexBez(std::uint64_t p_Wartosc, int p_Cyfry)
{
    // p_Cyfry is a minimum width: 255 with 4 gives "00FF", while a longer number is not cut.
    return QString::number(p_Wartosc, 16).toUpper().rightJustified(p_Cyfry, u'0');
}

bool TryStrToInt(QStringView p_Tekst, std::int32_t& p_Wynik)
{
    return Val(p_Tekst, p_Wynik);
}

bool TryStrToInt64(QStringView p_Tekst, std::int64_t& p_Wynik)
{
    return Val(p_Tekst, p_Wynik);
}

std::int32_t StrToInt(QStringView p_Tekst)
{
    return KomunikatyRTL::OdczytajLubBlad(KomunikatyRTL::SInvalidInteger, TryStrToInt, p_Tekst);
}

std::int64_t StrToInt64(QStringView p_Tekst)
{
    return KomunikatyRTL::OdczytajLubBlad(KomunikatyRTL::SInvalidInteger, TryStrToInt64, p_Tekst);
}

std::int32_t StrToIntDef(QStringView p_Tekst, std::int32_t p_Domyslna)
{
    std::int32_t wynik = 0;
    // The default also replaces numbers out of range, not just malformed text.
    return TryStrToInt(p_Tekst, wynik) ? wynik : p_Domyslna;
}

// Cyfry is read as the digits after "0." and Wykladnik as the power of ten: "125" with 4 is 1250,
// with -1 it is 0.0125. Nothing is rounded here; p_Precyzja only selects the notation, so the
// expansion must already be limited to the digits wanted.
QString FormatOgolny(const TRozkladDziesietny& p_Rozklad, int p_Precyzja, int p_CyfryWykladnika,
                     QChar p_Separator)
{
    if (!p_Rozklad.JestLiczba())
        return NazwaSpecjalnej(p_Rozklad);
    // Handled before the sign is written, so zero never appears with a minus.
    if (p_Rozklad.JestZerem())
        return u"0"_s;
    // These limits keep the text within the buffer (the expansion has at most 19 digits).
    p_Precyzja = std::clamp(p_Precyzja, 1, 19);
    p_CyfryWykladnika = std::clamp(p_CyfryWykladnika, 0, 4);
    char16_t bufor[64];
    char16_t* w = bufor;
    const char* cyfry = p_Rozklad.Cyfry;
    const int n = p_Rozklad.LiczbaCyfr;
    const int wykladnik = p_Rozklad.Wykladnik;
    const char16_t separator = p_Separator.unicode();
    if (p_Rozklad.Ujemna)
        *w++ = u'-';
    // With precision 15, 1E14 (Wykladnik 15) is written out in full and 1E15 (16) becomes "1E15".
    // At the small end 0.0001 (-3) stays plain and 0.00001 (-4) becomes "1E-5".
    if (wykladnik > p_Precyzja || wykladnik < -3) {
        *w++ = char16_t(cyfry[0]);
        if (n > 1) {
            *w++ = separator;
            for (int i = 1; i < n; ++i)
                *w++ = char16_t(cyfry[i]);
        }
        *w++ = u'E';
        // One less than Wykladnik, because here one digit stands before the separator rather than
        // none.
        int e = wykladnik - 1;
        if (e < 0) {
            *w++ = u'-';
            e = -e;
        }
        char liczba[8];
        const int dlugosc = int(std::to_chars(liczba, liczba + sizeof liczba, e).ptr - liczba);
        for (int i = dlugosc; i < p_CyfryWykladnika; ++i)
            *w++ = u'0';
        for (int i = 0; i < dlugosc; ++i)
            *w++ = char16_t(liczba[i]);
    } else if (wykladnik <= 0) {
        *w++ = u'0';
        *w++ = separator;
        for (int i = wykladnik; i < 0; ++i)
            *w++ = u'0';
        for (int i = 0; i < n; ++i)
            *w++ = char16_t(cyfry[i]);
    } else {
        // Positions beyond the stored digits are filled with zeros: "125" with Wykladnik 4 gives
        // "1250".
        for (int i = 0; i < wykladnik; ++i)
            *w++ = i < n ? char16_t(cyfry[i]) : u'0';
        if (n > wykladnik) {
            *w++ = separator;
            for (int i = wykladnik; i < n; ++i)
                *w++ = char16_t(cyfry[i]);
        }
    }
    return ZBufora(bufor, w);
}

QString FloatToStr(Extended p_Wartosc, const TFormatSettings& p_Ustawienia)
{
    // A value that is a double takes the faster double expansion; the digits are the same.
    const double jakoDouble = static_cast<double>(p_Wartosc);
    // NaN differs from itself, so without its own test it would miss the double branch.
    const TRozkladDziesietny rozklad = static_cast<Extended>(jakoDouble) == p_Wartosc || std::isnan(p_Wartosc)
                                           ? RozlozLiczbe(jakoDouble, 15, BezLimituMiejsc)
                                           : RozlozLiczbe(p_Wartosc, 15, BezLimituMiejsc);
    return FormatOgolny(rozklad, 15, 0, p_Ustawienia.DecimalSeparator);
}

QString FloatToStr(Extended p_Wartosc)
{
    return FloatToStr(p_Wartosc, FormatSettings());
}

bool TryStrToFloat(QStringView p_Tekst, Extended& p_Wynik, const TFormatSettings& p_Ustawienia)
{
    return Przetworz(p_Tekst, p_Wynik, p_Ustawienia.DecimalSeparator);
}

bool TryStrToFloat(QStringView p_Tekst, double& p_Wynik, const TFormatSettings& p_Ustawienia)
{
    // Parses straight into double; going through Extended would round twice.
    return Przetworz(p_Tekst, p_Wynik, p_Ustawienia.DecimalSeparator);
}

Extended StrToFloat(QStringView p_Tekst, const TFormatSettings& p_Ustawienia)
{
    // The type is given explicitly because TryStrToFloat is overloaded and its name alone would
    // not determine T.
    return KomunikatyRTL::OdczytajLubBlad<Extended>(KomunikatyRTL::SInvalidFloat, TryStrToFloat, p_Tekst,
                                                    p_Ustawienia);
}

Extended StrToFloat(QStringView p_Tekst)
{
    return StrToFloat(p_Tekst, FormatSettings());
}

QString CurrToStr(Currency p_Wartosc, const TFormatSettings& p_Ustawienia)
{
    // 19 is the highest precision FormatOgolny accepts, so up to 19 digits before the separator
    // are written without an exponent.
    return FormatOgolny(RozlozKwote(p_Wartosc.Surowa(), 19, BezLimituMiejsc), 19, 0,
                        p_Ustawienia.DecimalSeparator);
}

QString CurrToStr(Currency p_Wartosc)
{
    return CurrToStr(p_Wartosc, FormatSettings());
}

bool TryStrToCurr(QStringView p_Tekst, Currency& p_Wynik, const TFormatSettings& p_Ustawienia)
{
    Extended wartosc = 0;
    // Either step can refuse, the text or its conversion to Currency, and StrToCurr reports both
    // as an invalid floating point value.
    return TryStrToFloat(p_Tekst, wartosc, p_Ustawienia) && Currency::TryZLiczby(wartosc, p_Wynik);
}

Currency StrToCurr(QStringView p_Tekst, const TFormatSettings& p_Ustawienia)
{
    return KomunikatyRTL::OdczytajLubBlad(KomunikatyRTL::SInvalidFloat, TryStrToCurr, p_Tekst, p_Ustawienia);
}

Currency StrToCurr(QStringView p_Tekst)
{
    return StrToCurr(p_Tekst, FormatSettings());
}

} // namespace kw
