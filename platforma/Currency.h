// Currency: a fixed-point amount, a signed 64-bit count of 1/10000 units.
//
// From floating point it rounds as the original runtime did (the 80-bit value
// times 10000, to nearest, ties to even); a value that does not fit raises
// EInvalidOp instead of wrapping.
#pragma once

#include "platforma/Extended.h"
#include "platforma/Wyjatki.h"

#include <compare>
#include <cstdint>

namespace kw {

// A floating-point value that cannot be represented where it must go.
KW_DECLARE_EXCEPTION(EInvalidOp, Exception);

class Currency
{
public:
    static constexpr std::int64_t Skala = 10000;

    constexpr Currency() = default;
    static constexpr Currency ZSurowej(std::int64_t p_Dziesieciotysieczne)
    {
        Currency c;
        c.FWartosc = p_Dziesieciotysieczne;
        return c;
    }
    static Currency ZLiczby(Extended p_Wartosc);
    [[nodiscard]] static bool TryZLiczby(Extended p_Wartosc, Currency& p_Wynik);

    constexpr std::int64_t Surowa() const { return FWartosc; }
    Extended JakoExtended() const { return static_cast<Extended>(FWartosc) / Skala; }
    double JakoDouble() const { return static_cast<double>(JakoExtended()); }

    constexpr Currency operator-() const { return ZSurowej(-FWartosc); }
    friend constexpr bool operator==(Currency, Currency) = default;
    friend constexpr auto operator<=>(Currency, Currency) = default;

private:
    std::int64_t FWartosc = 0;
};

inline constexpr Currency MaxCurrency = Currency::ZSurowej(INT64_MAX);
inline constexpr Currency MinCurrency = Currency::ZSurowej(INT64_MIN);

} // namespace kw
