// Scanning of typed numbers and the bound rules.
#include "KWKontrolki/KWWalidacja/Wspolne.h"

#include <limits>

namespace kw::Walidacja {

// Reads an optional minus, digits, then an optional separator with digits, and succeeds when the
// whole text is used up and holds at least one digit. "5," and ",5" parse; "", "-" and "1a" do
// not.
std::optional<TLiczba> RozbierzLiczbe(QStringView p_Tekst, QChar p_Separator)
{
    TLiczba liczba;
    qsizetype i = 0;
    if (i < p_Tekst.size() && p_Tekst[i] == u'-') {
        liczba.Ujemna = true;
        ++i;
    }
    long double calosc = 0;
    for (; i < p_Tekst.size() && Cyfra(p_Tekst[i]); ++i) {
        calosc = calosc * 10 + (p_Tekst[i].unicode() - u'0');
        ++liczba.CyfryCalkowite;
    }
    long double ulamek = 0;
    long double waga = 1;
    if (i < p_Tekst.size() && p_Tekst[i] == p_Separator) {
        liczba.Separator = true;
        for (++i; i < p_Tekst.size() && Cyfra(p_Tekst[i]); ++i) {
            // The weight shrinks tenfold per digit: "-2,75" adds 0.7 and 0.05 to 2, giving about
            // -2.75 with one integer and two fraction digits counted.
            waga /= 10;
            ulamek += waga * (p_Tekst[i].unicode() - u'0');
            ++liczba.CyfryUlamka;
        }
    }
    if (i != p_Tekst.size() || liczba.CyfryCalkowite + liczba.CyfryUlamka == 0)
        return std::nullopt;
    liczba.Wartosc = liczba.Ujemna ? -(calosc + ulamek) : calosc + ulamek;
    return liczba;
}

std::optional<std::int64_t> RozbierzCalkowita(QStringView p_Tekst, bool p_64Bity)
{
    qsizetype i = 0;
    const bool ujemna = !p_Tekst.isEmpty() && p_Tekst[0] == u'-';
    if (ujemna)
        ++i;
    if (i == p_Tekst.size())
        return std::nullopt;
    // Magnitude as unsigned, so the most negative value still fits.
    const std::uint64_t granica =
        p_64Bity ? std::uint64_t(std::numeric_limits<std::int64_t>::max()) + (ujemna ? 1 : 0)
                 : std::uint64_t(std::numeric_limits<std::int32_t>::max()) + (ujemna ? 1 : 0);
    std::uint64_t wartosc = 0;
    for (; i < p_Tekst.size(); ++i) {
        if (!Cyfra(p_Tekst[i]))
            return std::nullopt;
        const unsigned cyfra = p_Tekst[i].unicode() - u'0';
        // Tested before multiplying, so the sum never passes the limit. For limit 2147483647 and
        // digit 8 the quotient is 214748363, so 214748364 is refused; with digit 7 it is 214748364
        // and passes.
        if (wartosc > (granica - cyfra) / 10)
            return std::nullopt;
        wartosc = wartosc * 10 + cyfra;
    }
    // A magnitude of 2^63 does not fit the signed type, so it cannot be cast and negated like the
    // others.
    if (ujemna)
        return wartosc == std::uint64_t(1) << 63 ? std::numeric_limits<std::int64_t>::min()
                                                 : -static_cast<std::int64_t>(wartosc);
    return static_cast<std::int64_t>(wartosc);
}

bool WGranicach(const TOpcjeWalidacji& p_Opcje, long double p_Wartosc)
{
    // Zero switches a bound off, so a MaxWartosc of 0 does not keep positive values out.
    return (p_Opcje.MinWartosc == 0 || p_Wartosc >= p_Opcje.MinWartosc) &&
           (p_Opcje.MaxWartosc == 0 || p_Wartosc <= p_Opcje.MaxWartosc);
}

bool DoNaprawieniaWGranicach(const TOpcjeWalidacji& p_Opcje, long double p_Wartosc)
{
    // More digits only move a number away from zero, so one still short of the nearer bound may
    // pass, but one beyond the farther bound may not. With 100 to 500, 50 passes and 501 fails;
    // with -50 to -10, -5 passes.
    if (p_Opcje.MinWartosc >= 1 && p_Wartosc > 0 &&
        (p_Opcje.MaxWartosc == 0 || p_Wartosc <= p_Opcje.MaxWartosc))
        return true;
    if (p_Opcje.MaxWartosc < 0 && p_Wartosc < 0 &&
        (p_Opcje.MinWartosc == 0 || p_Wartosc >= p_Opcje.MinWartosc))
        return true;
    return WGranicach(p_Opcje, p_Wartosc);
}

} // namespace kw::Walidacja
