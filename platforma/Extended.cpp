/*
 * Converts an Extended to its 10-byte stored image and back. Packing takes the value apart with
 * frexp and ldexp and hands sign, exponent and mantissa to Zloz, which lays out the bytes;
 * unpacking gathers the same fields and rebuilds the value.
 */
#include "platforma/Extended.h"

#include <cmath>
#include <limits>

namespace kw {

namespace {

constexpr int BiasWykladnika = 16383;
constexpr std::uint16_t WykladnikSpecjalny = 0x7FFF;

TExtended10 Zloz(bool p_Ujemna, std::uint16_t p_Wykladnik, std::uint64_t p_Mantysa)
{
    TExtended10 bajty{};
    for (int i = 0; i < 8; ++i)
        bajty[i] = std::uint8_t(p_Mantysa >> (8 * i));
    const std::uint16_t gora = std::uint16_t(p_Wykladnik | (p_Ujemna ? 0x8000 : 0));
    bajty[8] = std::uint8_t(gora);
    bajty[9] = std::uint8_t(gora >> 8);
    return bajty;
}

} // namespace

// NaN, infinity and zero are handled before frexp, which gives no usable exponent for them. The
// sign is read by signbit, so -0.0 keeps it.
TExtended10 SpakujExtended(Extended p_Wartosc)
{
    const bool ujemna = std::signbit(p_Wartosc);
    if (std::isnan(p_Wartosc))
        return Zloz(ujemna, WykladnikSpecjalny, 0xC000'0000'0000'0000ULL); // quiet NaN
    if (std::isinf(p_Wartosc))
        return Zloz(ujemna, WykladnikSpecjalny, 0x8000'0000'0000'0000ULL);
    if (p_Wartosc == 0)
        return Zloz(ujemna, 0, 0);
    int wykladnik = 0;
    // |v| = f * 2^wykladnik with f in [0.5, 1): the mantissa's top bit is f's first bit.
    const Extended f = std::frexp(std::fabs(p_Wartosc), &wykladnik);
    // For 1.0 frexp gives 0.5 and 1, so the field is 16383 and the mantissa 0.5 * 2^64, just the
    // top bit.
    int przesuniety = wykladnik - 1 + BiasWykladnika;
    int bityMantysy = 64;
    if (przesuniety <= 0) {
        // Denormal: exponent field 0 stands for 2^(1 - bias) with no integer bit.
        bityMantysy -= 1 - przesuniety;
        przesuniety = 0;
    }
    const auto mantysa = std::uint64_t(std::ldexp(f, bityMantysy));
    return Zloz(ujemna, std::uint16_t(przesuniety), mantysa);
}

Extended RozpakujExtended(const TExtended10& p_Bajty)
{
    std::uint64_t mantysa = 0;
    for (int i = 7; i >= 0; --i)
        mantysa = (mantysa << 8) | p_Bajty[i];
    const std::uint16_t gora = std::uint16_t(p_Bajty[8] | (p_Bajty[9] << 8));
    const bool ujemna = (gora & 0x8000) != 0;
    const int wykladnik = gora & 0x7FFF;
    Extended wynik = 0;
    if (wykladnik == WykladnikSpecjalny) {
        // Only the bits below the integer bit tell infinity from NaN.
        wynik = (mantysa << 1) == 0 ? std::numeric_limits<Extended>::infinity()
                                    : std::numeric_limits<Extended>::quiet_NaN();
    } else {
        // The integer bit is bit 63, hence the -63. Field 16384 with mantissa 1.5 * 2^63 gives
        // power -62, so 3.0.
        const int potega = (wykladnik == 0 ? 1 : wykladnik) - BiasWykladnika - 63;
        wynik = std::ldexp(static_cast<Extended>(mantysa), potega);
    }
    // Negating also restores the sign of a zero or an infinity.
    return ujemna ? -wynik : wynik;
}

} // namespace kw
