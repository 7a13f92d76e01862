#include "KWKontrolki/KWExtEdit/WklejanieKolumn.h"

#include <QList>

#include <algorithm>

namespace kw {

namespace {

// Walks the text line by line, and each line cell by cell, without copying:
// p_Komorka(k, cell, last in line) for every cell, p_Koniec(line break as it
// came, empty at the end) after every line. A callback answering false stops.
template <class TKomorka, class TKoniec>
void PrzejdzKomorki(QStringView p_Tekst, TKomorka p_Komorka, TKoniec p_Koniec)
{
    qsizetype poczatek = 0;
    for (qsizetype i = 0; i <= p_Tekst.size(); ++i) {
        if (i < p_Tekst.size() && p_Tekst[i] != u'\r' && p_Tekst[i] != u'\n')
            continue;
        const QStringView linia = p_Tekst.mid(poczatek, i - poczatek);
        qsizetype k = 0;
        qsizetype od = 0;
        for (;;) {
            const qsizetype tab = linia.indexOf(u'\t', od);
            const bool ostatnia = tab < 0;
            if (!p_Komorka(k++, linia.mid(od, ostatnia ? linia.size() - od : tab - od), ostatnia))
                return;
            if (ostatnia)
                break;
            od = tab + 1;
        }
        QStringView koniec;
        if (i < p_Tekst.size()) {
            const bool crlf = p_Tekst[i] == u'\r' && i + 1 < p_Tekst.size() && p_Tekst[i + 1] == u'\n';
            koniec = p_Tekst.mid(i, crlf ? 2 : 1);
            if (crlf)
                ++i;
        }
        if (!p_Koniec(koniec))
            return;
        poczatek = i + 1;
    }
}

QStringView BezKoncowychOdstepow(QStringView p_Tekst)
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

QString WyrownajKolumny(const QString& p_Tekst, qsizetype p_MaksDlugosc)
{
    // First the widths of the columns over the whole text, then the text up to
    // what the edit holds.
    QList<qsizetype> szerokosci;
    PrzejdzKomorki(
        p_Tekst,
        [&](qsizetype p_K, QStringView p_Komorka, bool p_Ostatnia) {
            // The last cell of a line is not padded, so it sets no width.
            if (!p_Ostatnia) {
                if (szerokosci.size() <= p_K)
                    szerokosci.resize(p_K + 1, 0);
                szerokosci[p_K] = std::max(szerokosci[p_K], BezKoncowychOdstepow(p_Komorka).size());
            }
            return true;
        },
        [](QStringView) { return true; });

    QString wynik;
    const auto dopisz = [&](QStringView p_Kawalek) {
        wynik += p_Kawalek.left(p_MaksDlugosc - wynik.size());
        return wynik.size() < p_MaksDlugosc;
    };
    PrzejdzKomorki(
        p_Tekst,
        [&](qsizetype p_K, QStringView p_Komorka, bool p_Ostatnia) {
            const QStringView komorka = BezKoncowychOdstepow(p_Komorka);
            if (!dopisz(komorka))
                return false;
            if (p_Ostatnia)
                return true;
            const qsizetype spacje =
                std::min(szerokosci[p_K] - komorka.size() + 1, p_MaksDlugosc - wynik.size());
            wynik.append(QString(spacje, u' '));
            return wynik.size() < p_MaksDlugosc;
        },
        dopisz);
    return wynik;
}

QString TabulatoryNaSpacje(const QString& p_Tekst)
{
    QString wynik = p_Tekst;
    wynik.replace(u'\t', u' ');
    return wynik;
}

} // namespace kw
