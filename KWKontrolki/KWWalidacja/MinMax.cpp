// Bounds: clamping a number and the field length they imply.
#include "KWKontrolki/KWWalidacja/Wspolne.h"

#include <algorithm>
#include <cstdlib>

namespace kw {

namespace {

int LiczbaCyfr(std::int64_t p_Wartosc)
{
    return static_cast<int>(QString::number(std::llabs(p_Wartosc)).size());
}

} // namespace

std::int64_t PoprawWgMinMax(const TOpcjeWalidacji& p_Opcje, std::int64_t p_Value)
{
    // A bound that applies returns at once, so the sign rule sees just the values within the
    // bounds. With no bounds set and UjemneTez off, -3 becomes 0.
    if (p_Opcje.MaxWartosc != 0 && p_Value > p_Opcje.MaxWartosc)
        return p_Opcje.MaxWartosc;
    if (p_Opcje.MinWartosc != 0 && p_Value < p_Opcje.MinWartosc)
        return p_Opcje.MinWartosc;
    if (p_Value < 0 && !p_Opcje.UjemneTez)
        return 0;
    return p_Value;
}

int WyliczMaxLength(const TOpcjeWalidacji& p_Opcje)
{
    const std::int64_t min = p_Opcje.MinWartosc;
    const std::int64_t max = p_Opcje.MaxWartosc;
    switch (p_Opcje.TypDanych) {
    case tdInt:
    case tdInt64:
        // The minus counts as a character: -100 to 50 gives 4. With one bound missing, no length
        // can be derived.
        if (min != 0 && max != 0)
            return static_cast<int>(std::max(QString::number(min).size(), QString::number(max).size()));
        return -1;
    case tdFloat: {
        // The extra one is for the separator, so Precyzja 2 adds 3.
        const int ulamek = p_Opcje.Precyzja > 0 ? p_Opcje.Precyzja + 1 : 0;
        if (min != 0 && max != 0) {
            // LiczbaCyfr ignores the sign, hence the final 1. For -500 to 20 with Precyzja 2 this
            // gives 3 + 3 + 1 = 7, enough for "-500,00".
            if (p_Opcje.UjemneTez)
                return ulamek + LiczbaCyfr(std::max(std::llabs(min), std::llabs(max))) + 1;
            if (max > 0)
                return ulamek + LiczbaCyfr(max);
            return -1;
        }
        // An upper bound alone suffices when negatives are excluded: 999 with Precyzja 2 gives 6.
        if (min == 0 && max > 0 && !p_Opcje.UjemneTez)
            return ulamek + LiczbaCyfr(max);
        return -1;
    }
    default:
        return -1;
    }
}

} // namespace kw
