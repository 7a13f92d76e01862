/*
 * Computes the text that follows one step up or down, without touching the edit. Dates and times
 * are stepped by part: the caret position picks a TCzesc, and Krok reads, changes and rewrites
 * just those characters. Integers are stepped as whole values. An empty optional tells the caller
 * to leave the text as it is.
 */
#include "KWKontrolki/KWExtEdit/KrokWartosci.h"

#include "platforma/DataCzas.h"
#include "platforma/KonwersjeLiczb.h"
#include "platforma/OdczytDaty.h"

#include <algorithm>
#include <limits>

namespace kw {

namespace {

// One steppable part of a fixed-position text.
struct TCzesc
{
    // Offset from zero and length in characters: {5, 2} is the "07" of "2024-07-15".
    int Poczatek;
    int Dlugosc;
    int Min;
    int Max;
    bool Zawijaj; // false: stops at the bounds (the year)
};

// Leading blanks are allowed (an optional digit of the mask), nothing else.
std::optional<int> LiczbaCzesci(const QString& p_Tekst, const TCzesc& p_Czesc)
{
    // mid() gives a shorter or empty string when the text ends early, so a part that is not there
    // counts as blank and yields no number.
    const QString czesc = p_Tekst.mid(p_Czesc.Poczatek, p_Czesc.Dlugosc);
    int i = 0;
    while (i < czesc.size() && czesc[i] == u' ')
        ++i;
    if (i == czesc.size())
        return std::nullopt;
    int wynik = 0;
    for (; i < czesc.size(); ++i) {
        // Once digits have begun, a blank is refused too: " 7" reads as 7, "7 " as nothing.
        if (czesc[i] < u'0' || czesc[i] > u'9')
            return std::nullopt;
        wynik = wynik * 10 + (czesc[i].unicode() - u'0');
    }
    return wynik;
}

std::optional<QString> Krok(const QString& p_Tekst, const TCzesc& p_Czesc, bool p_WGore)
{
    const std::optional<int> stara = LiczbaCzesci(p_Tekst, p_Czesc);
    if (!stara)
        return std::nullopt;
    int nowa = 0;
    // Without wrapping the year 9999 stays 9999 on a step up. With it, month 12 goes up to 1 and
    // month 1 down to 12. The >= and <= tests also bring back values out of range: month 15 goes
    // up to 1 and down to 12.
    if (!p_Czesc.Zawijaj)
        nowa = p_WGore ? std::min(*stara + 1, p_Czesc.Max) : std::max(*stara - 1, p_Czesc.Min);
    else if (p_WGore)
        nowa = *stara >= p_Czesc.Max ? p_Czesc.Min : *stara + 1;
    else
        nowa = *stara <= p_Czesc.Min ? p_Czesc.Max : *stara - 1;
    QString wynik = p_Tekst;
    // The result is padded to the full width, so later parts keep their offsets. A part cut short
    // by the end of the text is filled out: "2024-7" stepped up becomes "2024-08".
    wynik.replace(p_Czesc.Poczatek, std::min<int>(p_Czesc.Dlugosc, wynik.size() - p_Czesc.Poczatek),
                  QString::number(nowa).rightJustified(p_Czesc.Dlugosc, u'0'));
    return wynik;
}

// The month's length of the date the whole text holds, 31 when it holds none.
int DniMiesiaca(const QString& p_Tekst)
{
    TDateTime wartosc = 0;
    if (!TryStrToDateTime(p_Tekst, wartosc, FormatSettings()))
        return 31;
    int rok = 0, miesiac = 0, dzien = 0;
    DecodeDate(wartosc, rok, miesiac, dzien);
    return DaysInMonth(rok, miesiac);
}

} // namespace

std::optional<QString> KrokCzesciDaty(const QString& p_Tekst, int p_Kursor, bool p_WGore)
{
    // The tests run in rising order, and a caret just behind a part still belongs to it: 4 steps
    // the year, 5 the month. No part carries into another, so "2024-01-31" with the caret at 10
    // steps up to "2024-01-01".
    if (p_Kursor <= 4)
        return Krok(p_Tekst, {0, 4, 1, 9999, false}, p_WGore);
    if (p_Kursor <= 7)
        return Krok(p_Tekst, {5, 2, 1, 12, true}, p_WGore);
    if (p_Kursor <= 10) {
        // Down from 00 also wraps to the month's last day.
        const TCzesc dzien{8, 2, 1, DniMiesiaca(p_Tekst), true};
        if (!p_WGore && LiczbaCzesci(p_Tekst, dzien) == 0)
            return Krok(p_Tekst.left(8) + QStringLiteral("01") + p_Tekst.mid(10), dzien, false);
        return Krok(p_Tekst, dzien, p_WGore);
    }
    if (p_Kursor <= 13)
        return Krok(p_Tekst, {11, 2, 0, 23, true}, p_WGore);
    if (p_Kursor <= 16)
        return Krok(p_Tekst, {14, 2, 0, 59, true}, p_WGore);
    // Positions past 16 mean the seconds; a text that ends before them gives no result.
    return Krok(p_Tekst, {17, 2, 0, 59, true}, p_WGore);
}

std::optional<QString> KrokCzesciGodziny(const QString& p_Tekst, int p_Kursor, bool p_WGore)
{
    // The same scheme for a text that starts with the hour: "09:59" with the caret at 5 steps up
    // to "09:00", and the hour stays.
    if (p_Kursor <= 2)
        return Krok(p_Tekst, {0, 2, 0, 23, true}, p_WGore);
    if (p_Kursor <= 5)
        return Krok(p_Tekst, {3, 2, 0, 59, true}, p_WGore);
    return Krok(p_Tekst, {6, 2, 0, 59, true}, p_WGore);
}

std::optional<QString> KrokInt(const QString& p_Tekst, std::int64_t p_OIle, std::int32_t p_GdyPusty,
                               const TPoprawWgMinMax& p_Popraw)
{
    // The start value is returned as it is, without the step and without p_Popraw.
    if (p_Tekst.isEmpty())
        return IntToStr(p_GdyPusty);
    std::int32_t stara = 0;
    if (!TryStrToInt(p_Tekst, stara))
        return std::nullopt;
    // The sum is made in 64 bits and then clamped: 2147483647 plus 1 comes back to 2147483647,
    // which counts as no change below. p_OIle must be small enough for the 64-bit sum, as the
    // callers' int steps are.
    std::int64_t nowa =
        std::clamp<std::int64_t>(std::int64_t{stara} + p_OIle, std::numeric_limits<std::int32_t>::min(),
                                 std::numeric_limits<std::int32_t>::max());
    // The correction comes after the clamp, so it receives a value within 32 bits, and its result
    // is what gets compared and written.
    if (p_Popraw)
        nowa = p_Popraw(nowa);
    if (nowa == stara)
        return std::nullopt;
    return IntToStr(nowa);
}

std::optional<QString> KrokInt64(const QString& p_Tekst, bool p_WGore, bool p_UjemneTez)
{
    std::int64_t stara = 0;
    if (!TryStrToInt64(p_Tekst, stara))
        return std::nullopt;
    if (p_WGore) {
        // The limit is tested before adding, because signed overflow is undefined.
        if (stara == std::numeric_limits<std::int64_t>::max())
            return std::nullopt;
        return IntToStr(stara + 1);
    }
    // Without p_UjemneTez a step down stops at zero: 1 gives 0, and 0 gives no result. The
    // smallest value stops as well, since subtracting from it would overflow.
    if ((!p_UjemneTez && stara == 0) || stara == std::numeric_limits<std::int64_t>::min())
        return std::nullopt;
    return IntToStr(stara - 1);
}

} // namespace kw
