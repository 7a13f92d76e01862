// The decimal digits of a number, as the original runtime's formatters see
// them: value = 0.D1D2D3... x 10^Wykladnik.
//
// Floating-point values are first expanded to 18 significant digits (the
// precision of the 80-bit format), then rounded half away from zero on those
// decimal digits. That is why 2.675 (stored as 2.67499999999999982...) keeps
// "2.67" at two decimals while 1.25 gives "1.3" at one.
#pragma once

#include "platforma/Extended.h"

#include <cstdint>

namespace kw {

struct TRozkladDziesietny
{
    enum class TRodzaj : std::uint8_t
    {
        Liczba,
        NaN,
        PlusNieskonczonosc,
        MinusNieskonczonosc,
    };

    TRodzaj Rodzaj = TRodzaj::Liczba;
    bool Ujemna = false;
    int Wykladnik = 0; // meaningful only when Cyfry is non-empty
    int LiczbaCyfr = 0;
    char Cyfry[24] = {}; // ASCII digits, no trailing zeros; empty for zero

    bool JestZerem() const { return LiczbaCyfr == 0; }
    bool JestLiczba() const { return Rodzaj == TRodzaj::Liczba; }
};

inline constexpr int MaksCyfrExtended = 18;
inline constexpr int BezLimituMiejsc = 9999;

// At most p_Precyzja significant digits and at most p_MiejscaPoPrzecinku digits
// after the decimal point (BezLimituMiejsc for no limit). A value that rounds
// to nothing gives zero digits and Ujemna false.
TRozkladDziesietny RozlozLiczbe(double p_Wartosc, int p_Precyzja, int p_MiejscaPoPrzecinku);
TRozkladDziesietny RozlozLiczbe(Extended p_Wartosc, int p_Precyzja, int p_MiejscaPoPrzecinku);
// Currency (value x 10000 as an integer): exact digits, no floating point.
TRozkladDziesietny RozlozKwote(std::int64_t p_Dziesieciotysieczne, int p_Precyzja, int p_MiejscaPoPrzecinku);

} // namespace kw
