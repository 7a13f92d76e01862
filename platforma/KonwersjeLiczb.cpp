#include "platforma/KonwersjeLiczb.h"

#include "platforma/KomunikatyRTL.h"
#include "platforma/Wyjatki.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace kw {

namespace {

using namespace Qt::StringLiterals;

[[noreturn]] void BladKonwersji(const char* p_Wzorzec, QStringView p_Tekst)
{
    throw EConvertError(QString::fromLatin1(p_Wzorzec).arg(p_Tekst));
}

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
    while (p != koniec && *p == u' ')
        ++p;
    bool ujemna = false;
    if (p != koniec && (*p == u'-' || *p == u'+'))
        ujemna = *p++ == u'-';
    bool szesnastkowa = false;
    if (p != koniec && (*p == u'$' || *p == u'x' || *p == u'X')) {
        szesnastkowa = true;
        ++p;
    } else if (koniec - p >= 2 && p[0] == u'0' && (p[1] == u'x' || p[1] == u'X')) {
        szesnastkowa = true;
        p += 2;
    }
    if (p == koniec)
        return false;
    const unsigned podstawa = szesnastkowa ? 16 : 10;
    const TBez limit = szesnastkowa ? std::numeric_limits<TBez>::max()
                                    : TBez(std::numeric_limits<T>::max()) + (ujemna ? 1 : 0);
    TBez wartosc = 0;
    for (; p != koniec; ++p) {
        const int cyfra = WartoscCyfry(*p, szesnastkowa);
        if (cyfra < 0)
            return false;
        if (wartosc > (limit - TBez(cyfra)) / podstawa)
            return false;
        wartosc = wartosc * podstawa + TBez(cyfra);
    }
    // Two's-complement wrap is what the runtime gives for "-$..." and large hex.
    p_Wynik = T(ujemna ? TBez(0) - wartosc : wartosc);
    return true;
}

QString ZBufora(const char16_t* p_Poczatek, const char16_t* p_Koniec)
{
    return QString(reinterpret_cast<const QChar*>(p_Poczatek), p_Koniec - p_Poczatek);
}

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

// A number of the float grammar turned into the ASCII form from_chars reads.
struct TTekstLiczby
{
    std::string Ascii;
    bool Specjalna = false;
    long double WartoscSpecjalna = 0;
};

bool RowneBezWielkosci(const char16_t* p, const char16_t* koniec, const char* p_Slowo)
{
    for (; *p_Slowo; ++p, ++p_Slowo)
        if (p == koniec || (*p | 0x20) != *p_Slowo)
            return false;
    return true;
}

bool PrzygotujLiczbe(QStringView p_Tekst, QChar p_Separator, TTekstLiczby& p_Wynik)
{
    const char16_t* p = reinterpret_cast<const char16_t*>(p_Tekst.data());
    const char16_t* koniec = p + p_Tekst.size();
    while (p != koniec && *p == u' ')
        ++p;
    while (koniec != p && koniec[-1] == u' ')
        --koniec;
    std::string& a = p_Wynik.Ascii;
    a.clear();
    if (p != koniec && (*p == u'-' || *p == u'+')) {
        if (*p == u'-')
            a += '-';
        ++p;
    }
    if (koniec - p == 3 && (RowneBezWielkosci(p, koniec, "inf") || RowneBezWielkosci(p, koniec, "nan"))) {
        const bool nieskonczonosc = (*p | 0x20) == u'i';
        p_Wynik.Specjalna = true;
        p_Wynik.WartoscSpecjalna = nieskonczonosc ? std::numeric_limits<long double>::infinity()
                                                  : std::numeric_limits<long double>::quiet_NaN();
        if (!a.empty())
            p_Wynik.WartoscSpecjalna = -p_Wynik.WartoscSpecjalna;
        return true;
    }
    int cyfry = 0;
    for (; p != koniec && *p >= u'0' && *p <= u'9'; ++p, ++cyfry)
        a += char(*p);
    if (p != koniec && *p == p_Separator.unicode()) {
        a += '.';
        for (++p; p != koniec && *p >= u'0' && *p <= u'9'; ++p, ++cyfry)
            a += char(*p);
    }
    if (cyfry == 0)
        return false;
    if (p != koniec && (*p == u'e' || *p == u'E')) {
        a += 'e';
        ++p;
        if (p != koniec && (*p == u'-' || *p == u'+'))
            a += char(*p++);
        int cyfryWykladnika = 0;
        for (; p != koniec && *p >= u'0' && *p <= u'9'; ++p, ++cyfryWykladnika)
            a += char(*p);
        if (cyfryWykladnika == 0)
            return false;
    }
    return p == koniec;
}

bool WykladnikUjemny(const std::string& p_Ascii)
{
    const auto e = p_Ascii.find('e');
    return e != std::string::npos && e + 1 < p_Ascii.size() && p_Ascii[e + 1] == '-';
}

template <typename T> bool Przetworz(QStringView p_Tekst, T& p_Wynik, QChar p_Separator)
{
    thread_local TTekstLiczby tekst;
    tekst.Specjalna = false;
    if (!PrzygotujLiczbe(p_Tekst, p_Separator, tekst))
        return false;
    if (tekst.Specjalna) {
        p_Wynik = T(tekst.WartoscSpecjalna);
        return true;
    }
    const char* poczatek = tekst.Ascii.data();
    const char* koniec = poczatek + tekst.Ascii.size();
    T wartosc{};
    const auto [ptr, ec] = std::from_chars(poczatek, koniec, wartosc);
    if (ec == std::errc::result_out_of_range && WykladnikUjemny(tekst.Ascii)) {
        // Too small to represent: the runtime reads it as zero.
        p_Wynik = poczatek[0] == '-' ? -T(0) : T(0);
        return true;
    }
    if (ec != std::errc() || ptr != koniec)
        return false;
    p_Wynik = wartosc;
    return true;
}

} // namespace

QString IntToStr(std::int64_t p_Wartosc)
{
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

QString IntToHex(std::uint64_t p_Wartosc, int p_Cyfry)
{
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
    std::int32_t wynik = 0;
    if (!TryStrToInt(p_Tekst, wynik))
        BladKonwersji(KomunikatyRTL::SInvalidInteger, p_Tekst);
    return wynik;
}

std::int64_t StrToInt64(QStringView p_Tekst)
{
    std::int64_t wynik = 0;
    if (!TryStrToInt64(p_Tekst, wynik))
        BladKonwersji(KomunikatyRTL::SInvalidInteger, p_Tekst);
    return wynik;
}

std::int32_t StrToIntDef(QStringView p_Tekst, std::int32_t p_Domyslna)
{
    std::int32_t wynik = 0;
    return TryStrToInt(p_Tekst, wynik) ? wynik : p_Domyslna;
}

QString FormatOgolny(const TRozkladDziesietny& p_Rozklad, int p_Precyzja, int p_CyfryWykladnika,
                     QChar p_Separator)
{
    if (!p_Rozklad.JestLiczba())
        return NazwaSpecjalnej(p_Rozklad);
    if (p_Rozklad.JestZerem())
        return u"0"_s;
    char16_t bufor[64];
    char16_t* w = bufor;
    const char* cyfry = p_Rozklad.Cyfry;
    const int n = p_Rozklad.LiczbaCyfr;
    const int wykladnik = p_Rozklad.Wykladnik;
    const char16_t separator = p_Separator.unicode();
    if (p_Rozklad.Ujemna)
        *w++ = u'-';
    if (wykladnik > p_Precyzja || wykladnik < -3) {
        *w++ = char16_t(cyfry[0]);
        if (n > 1) {
            *w++ = separator;
            for (int i = 1; i < n; ++i)
                *w++ = char16_t(cyfry[i]);
        }
        *w++ = u'E';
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
    return Przetworz(p_Tekst, p_Wynik, p_Ustawienia.DecimalSeparator);
}

Extended StrToFloat(QStringView p_Tekst, const TFormatSettings& p_Ustawienia)
{
    Extended wynik = 0;
    if (!TryStrToFloat(p_Tekst, wynik, p_Ustawienia))
        BladKonwersji(KomunikatyRTL::SInvalidFloat, p_Tekst);
    return wynik;
}

Extended StrToFloat(QStringView p_Tekst)
{
    return StrToFloat(p_Tekst, FormatSettings());
}

QString CurrToStr(Currency p_Wartosc, const TFormatSettings& p_Ustawienia)
{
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
    return TryStrToFloat(p_Tekst, wartosc, p_Ustawienia) && Currency::TryZLiczby(wartosc, p_Wynik);
}

Currency StrToCurr(QStringView p_Tekst, const TFormatSettings& p_Ustawienia)
{
    Currency wynik;
    if (!TryStrToCurr(p_Tekst, wynik, p_Ustawienia))
        BladKonwersji(KomunikatyRTL::SInvalidFloat, p_Tekst);
    return wynik;
}

Currency StrToCurr(QStringView p_Tekst)
{
    return StrToCurr(p_Tekst, FormatSettings());
}

} // namespace kw
