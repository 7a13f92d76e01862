#include "platforma/Currency.h"

#include "platforma/KomunikatyRTL.h"

#include <cmath>

namespace kw {

bool Currency::TryZLiczby(Extended p_Wartosc, Currency& p_Wynik)
{
    const Extended skalowana = p_Wartosc * Skala;
    // 2^63 is exact in the 80-bit format; anything at or past it, and NaN, does not fit.
    constexpr Extended granica = 9223372036854775808.0L;
    if (!(skalowana > -granica - 1 && skalowana < granica))
        return false;
    const long long surowa = std::llrint(skalowana);
    p_Wynik = ZSurowej(surowa);
    return true;
}

Currency Currency::ZLiczby(Extended p_Wartosc)
{
    Currency wynik;
    if (!TryZLiczby(p_Wartosc, wynik))
        throw EInvalidOp(QString::fromLatin1(KomunikatyRTL::SInvalidOp));
    return wynik;
}

} // namespace kw
