// Cutting CSV text into lines and cells, over 8-bit bytes or UTF-16 units.
//
// Outside quotes a cell ends at the separator (more cells follow), at CR, LF
// or CR LF (the line ends) or at the end of the text. A double quote opens a
// quoted section (unless quotes are ignored) in which the separator and line
// breaks are ordinary; inside it "" is one quote, and a quote followed by the
// separator, a line break or the end closes it. A quote followed by anything
// else closes it too and the cell goes on unquoted. A quote that never closes
// takes the rest of the text into its cell. The reader walks forward only and
// keeps one cell at a time, so a line of any length costs no more than its
// longest cell.
#pragma once

#include <QtGlobal>

#include <string>

namespace kw::CSV {

template <class TZnak> class TCzytnikKomorek
{
public:
    using TKomorka = std::basic_string<TZnak>;

    TCzytnikKomorek(const TZnak* p_Tekst, qsizetype p_Dlugosc, TZnak p_Separator, bool p_IgnorujCudzyslow)
        : FTekst(p_Tekst), FDlugosc(p_Dlugosc), FSeparator(p_Separator), FIgnorujCudzyslow(p_IgnorujCudzyslow)
    {}

    bool KoniecTekstu() const noexcept { return FPoz >= FDlugosc; }

    // Reads one line, calling p_NaKomorce(position, cell) for each of its
    // cells in order; returns the number of cells (at least 1).
    template <class F> qsizetype CzytajLinie(F&& p_NaKomorce)
    {
        qsizetype nr = 0;
        for (;;) {
            const bool dalej = CzytajKomorke();
            p_NaKomorce(nr++, static_cast<const TKomorka&>(FKomorka));
            if (!dalej)
                return nr;
        }
    }

private:
    static constexpr TZnak CR = TZnak('\r');
    static constexpr TZnak LF = TZnak('\n');
    static constexpr TZnak Cudzyslow = TZnak('"');

    // The next cell into FKomorka; true when more cells follow on the line.
    bool CzytajKomorke()
    {
        FKomorka.clear();
        bool wCudzyslowie = false;
        while (FPoz < FDlugosc) {
            const TZnak znak = FTekst[FPoz];
            if (wCudzyslowie) {
                ++FPoz;
                if (znak != Cudzyslow) {
                    FKomorka.push_back(znak);
                } else if (FPoz < FDlugosc && FTekst[FPoz] == Cudzyslow) {
                    FKomorka.push_back(Cudzyslow);
                    ++FPoz;
                } else {
                    wCudzyslowie = false;
                }
                continue;
            }
            if (znak == FSeparator) {
                ++FPoz;
                return true;
            }
            if (znak == CR || znak == LF) {
                ++FPoz;
                if (znak == CR && FPoz < FDlugosc && FTekst[FPoz] == LF)
                    ++FPoz;
                return false;
            }
            ++FPoz;
            if (znak == Cudzyslow && !FIgnorujCudzyslow)
                wCudzyslowie = true;
            else
                FKomorka.push_back(znak);
        }
        return false;
    }

    const TZnak* const FTekst;
    const qsizetype FDlugosc;
    const TZnak FSeparator;
    const bool FIgnorujCudzyslow;
    qsizetype FPoz = 0;
    TKomorka FKomorka;
};

} // namespace kw::CSV
