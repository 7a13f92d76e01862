/*
 * Turns pasted text with tabs into text with spaces. Aligning takes two passes over lines already
 * split into cells: the first trims the cells and finds the column widths, the second joins them
 * again with their own line breaks. The simple replacement needs no splitting.
 */
#include "KWKontrolki/KWExtEdit/WklejanieKolumn.h"

#include <QList>
#include <QStringList>

#include <algorithm>

namespace kw {

namespace {

struct TLinia
{
    QStringList Komorki;
    QString Koniec; // the line break that ended it, as it came
};

// The loop runs one step past the last character to close the final line, whose Koniec stays
// empty. An empty text gives one line with one empty cell, and a text ending in a break gives an
// empty last line, so no break is lost in joining.
QList<TLinia> PodzielNaLinie(const QString& p_Tekst)
{
    QList<TLinia> linie;
    qsizetype poczatek = 0;
    for (qsizetype i = 0; i <= p_Tekst.size(); ++i) {
        if (i < p_Tekst.size() && p_Tekst[i] != u'\r' && p_Tekst[i] != u'\n')
            continue;
        TLinia linia;
        linia.Komorki = p_Tekst.mid(poczatek, i - poczatek).split(u'\t');
        if (i < p_Tekst.size()) {
            // A CR followed by LF is one break, and the extra step skips the LF; otherwise it
            // would open an empty line. A lone CR or LF also ends a line.
            const bool crlf = p_Tekst[i] == u'\r' && i + 1 < p_Tekst.size() && p_Tekst[i + 1] == u'\n';
            linia.Koniec = p_Tekst.mid(i, crlf ? 2 : 1);
            if (crlf)
                ++i;
        }
        linie.append(linia);
        poczatek = i + 1;
    }
    return linie;
}

QString BezKoncowychOdstepow(const QString& p_Tekst)
{
    qsizetype koniec = p_Tekst.size();
    while (koniec > 0 && (p_Tekst[koniec - 1] == u' ' || p_Tekst[koniec - 1] == u'\t'))
        --koniec;
    return p_Tekst.left(koniec);
}

} // namespace

bool TekstZTabulatorami(const QString& p_Tekst)
{
    return p_Tekst.contains(u'\t');
}

QString WyrownajKolumny(const QString& p_Tekst)
{
    QList<TLinia> linie = PodzielNaLinie(p_Tekst);
    QList<qsizetype> szerokosci;
    for (TLinia& linia : linie) {
        for (qsizetype k = 0; k < linia.Komorki.size(); ++k) {
            linia.Komorki[k] = BezKoncowychOdstepow(linia.Komorki[k]);
            if (k + 1 == linia.Komorki.size())
                break; // the last cell of a line is not padded, so it sets no width
            if (szerokosci.size() <= k)
                szerokosci.resize(k + 1, 0);
            szerokosci[k] = std::max(szerokosci[k], linia.Komorki[k].size());
        }
    }
    QString wynik;
    for (const TLinia& linia : linie) {
        for (qsizetype k = 0; k < linia.Komorki.size(); ++k) {
            // For the lines "a, bbb, c" and "xyz, d", split at tabs, both widths are 3 and the
            // result is "a   bbb c" and "xyz d".
            if (k + 1 < linia.Komorki.size())
                wynik += linia.Komorki[k].leftJustified(szerokosci[k], u' ') + u' ';
            else
                wynik += linia.Komorki[k];
        }
        wynik += linia.Koniec;
    }
    return wynik;
}

QString TabulatoryNaSpacje(const QString& p_Tekst)
{
    QString wynik = p_Tekst;
    wynik.replace(u'\t', u' ');
    return wynik;
}

} // namespace kw
