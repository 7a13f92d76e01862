#include "platforma/RozkladDziesietny.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

namespace kw {

namespace {

using TRodzaj = TRozkladDziesietny::TRodzaj;

bool Specjalna(long double p_Wartosc, TRozkladDziesietny& p_Wynik)
{
    if (std::isnan(p_Wartosc))
        p_Wynik.Rodzaj = TRodzaj::NaN;
    else if (std::isinf(p_Wartosc))
        p_Wynik.Rodzaj = p_Wartosc > 0 ? TRodzaj::PlusNieskonczonosc : TRodzaj::MinusNieskonczonosc;
    else
        return false;
    return true;
}

// Reads "d.ddddde[+-]xx" as produced by to_chars in scientific form.
void WczytajNaukowa(const char* p_Poczatek, const char* p_Koniec, TRozkladDziesietny& p_Wynik)
{
    int n = 0;
    const char* p = p_Poczatek;
    for (; p != p_Koniec && *p != 'e'; ++p)
        if (*p != '.')
            p_Wynik.Cyfry[n++] = *p;
    int wykladnik = 0;
    std::from_chars(p + (p[1] == '+' ? 2 : 1), p_Koniec, wykladnik);
    p_Wynik.LiczbaCyfr = n;
    p_Wynik.Wykladnik = wykladnik + 1;
}

void UsunKoncoweZera(TRozkladDziesietny& p_Wynik)
{
    while (p_Wynik.LiczbaCyfr > 0 && p_Wynik.Cyfry[p_Wynik.LiczbaCyfr - 1] == '0')
        --p_Wynik.LiczbaCyfr;
    if (p_Wynik.LiczbaCyfr == 0) {
        p_Wynik.Wykladnik = 0;
        p_Wynik.Ujemna = false;
    }
    p_Wynik.Cyfry[p_Wynik.LiczbaCyfr] = '\0';
}

// Keeps the digits the limits allow and rounds half away from zero on the
// first digit dropped.
void Zaokraglij(TRozkladDziesietny& p_Wynik, int p_Precyzja, int p_MiejscaPoPrzecinku)
{
    int zostaje = std::min(p_Precyzja, p_Wynik.LiczbaCyfr);
    if (p_MiejscaPoPrzecinku < BezLimituMiejsc)
        zostaje = std::min<long>(zostaje, long(p_Wynik.Wykladnik) + p_MiejscaPoPrzecinku);
    if (zostaje < 0) {
        p_Wynik.LiczbaCyfr = 0;
    } else if (zostaje < p_Wynik.LiczbaCyfr) {
        const bool wGore = p_Wynik.Cyfry[zostaje] >= '5';
        p_Wynik.LiczbaCyfr = zostaje;
        if (wGore) {
            int i = zostaje - 1;
            while (i >= 0 && p_Wynik.Cyfry[i] == '9')
                p_Wynik.Cyfry[i--] = '0';
            if (i >= 0) {
                ++p_Wynik.Cyfry[i];
            } else {
                // All nines (or nothing kept): the value becomes 1 in the next decade.
                p_Wynik.Cyfry[0] = '1';
                p_Wynik.LiczbaCyfr = std::max(p_Wynik.LiczbaCyfr, 1);
                ++p_Wynik.Wykladnik;
            }
        }
    }
    UsunKoncoweZera(p_Wynik);
}

template <typename T> TRozkladDziesietny Rozloz(T p_Wartosc, int p_Precyzja, int p_MiejscaPoPrzecinku)
{
    TRozkladDziesietny wynik;
    if (Specjalna(p_Wartosc, wynik))
        return wynik;
    if (p_Wartosc == 0)
        return wynik;
    wynik.Ujemna = p_Wartosc < 0;
    char bufor[64];
    // The 18-digit expansion, correctly rounded from the exact binary value.
    const auto koniec = std::to_chars(bufor, bufor + sizeof bufor, std::fabs(p_Wartosc),
                                      std::chars_format::scientific, MaksCyfrExtended - 1)
                            .ptr;
    WczytajNaukowa(bufor, koniec, wynik);
    Zaokraglij(wynik, std::clamp(p_Precyzja, 1, MaksCyfrExtended), p_MiejscaPoPrzecinku);
    return wynik;
}

} // namespace

TRozkladDziesietny RozlozLiczbe(double p_Wartosc, int p_Precyzja, int p_MiejscaPoPrzecinku)
{
    if (p_Precyzja <= 15 && p_MiejscaPoPrzecinku >= BezLimituMiejsc && std::isnormal(p_Wartosc)) {
        // Fast path: a normal double whose shortest round-trip form has at
        // most 15 digits rounds to exactly those digits at 15 significant
        // digits (its distance to them is far below half a unit of the 15th
        // digit). Subnormals have too few bits for that argument.
        char bufor[64];
        const auto koniec =
            std::to_chars(bufor, bufor + sizeof bufor, std::fabs(p_Wartosc), std::chars_format::scientific)
                .ptr;
        TRozkladDziesietny wynik;
        wynik.Ujemna = p_Wartosc < 0;
        WczytajNaukowa(bufor, koniec, wynik);
        if (wynik.LiczbaCyfr <= p_Precyzja) {
            UsunKoncoweZera(wynik);
            return wynik;
        }
    }
    return Rozloz(p_Wartosc, p_Precyzja, p_MiejscaPoPrzecinku);
}

TRozkladDziesietny RozlozLiczbe(Extended p_Wartosc, int p_Precyzja, int p_MiejscaPoPrzecinku)
{
    return Rozloz(p_Wartosc, p_Precyzja, p_MiejscaPoPrzecinku);
}

TRozkladDziesietny RozlozKwote(std::int64_t p_Dziesieciotysieczne, int p_Precyzja, int p_MiejscaPoPrzecinku)
{
    TRozkladDziesietny wynik;
    if (p_Dziesieciotysieczne == 0)
        return wynik;
    wynik.Ujemna = p_Dziesieciotysieczne < 0;
    // The magnitude as unsigned, so the most negative value has one too.
    std::uint64_t modul =
        wynik.Ujemna ? 0 - std::uint64_t(p_Dziesieciotysieczne) : std::uint64_t(p_Dziesieciotysieczne);
    char bufor[24] = {};
    const auto koniec = std::to_chars(bufor, bufor + sizeof bufor, modul).ptr;
    wynik.LiczbaCyfr = int(koniec - bufor);
    std::memcpy(wynik.Cyfry, bufor, std::size_t(wynik.LiczbaCyfr));
    wynik.Wykladnik = wynik.LiczbaCyfr - 4;
    Zaokraglij(wynik, std::clamp(p_Precyzja, 1, 19), p_MiejscaPoPrzecinku);
    return wynik;
}

} // namespace kw
