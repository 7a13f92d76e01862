/*
 * Takes object paths apart one segment at a time and renders them for the screen. No state is
 * kept: the returned views point into the caller's text, which must outlive them. NaEkran drives
 * the loop, reading bracketed positions itself and cutting names off with Rozdziel.
 */
#include "KWKontrolki/TypyPolBazowe/Sciezki.h"

#include <cstdint>
#include <limits>

namespace kw::Sciezki {

bool JestSelf(QStringView p_Sciezka)
{
    return p_Sciezka.compare(QLatin1String("Self"), Qt::CaseInsensitive) == 0;
}

QStringView BezKropki(QStringView p_Sciezka)
{
    return p_Sciezka.startsWith(QLatin1Char('.')) ? p_Sciezka.mid(1) : p_Sciezka;
}

void Rozdziel(QStringView p_Sciezka, QStringView& p_Segment, QStringView& p_Reszta)
{
    for (qsizetype i = 0; i < p_Sciezka.size(); ++i) {
        const QChar znak = p_Sciezka[i];
        if (znak == QLatin1Char('.') || znak == QLatin1Char('[')) {
            p_Segment = p_Sciezka.left(i);
            // The "." is dropped but the "[" stays at the head of the rest, so "Lista[2].Nazwa"
            // splits into "Lista" and "[2].Nazwa" and the next step can tell a position from a
            // name.
            p_Reszta = p_Sciezka.mid(znak == QLatin1Char('.') ? i + 1 : i);
            return;
        }
    }
    p_Segment = p_Sciezka;
    p_Reszta = {};
}

QString NaEkran(QStringView p_Sciezka, const std::function<QString(QStringView)>& p_NazwaNaEkran)
{
    QString wynik;
    QStringView reszta = p_Sciezka;
    while (!reszta.isEmpty()) {
        if (reszta.startsWith(QLatin1Char('['))) {
            const qsizetype koniec = reszta.indexOf(QLatin1Char(']'));
            // With no closing "]" the position runs to the end of the text and the loop then
            // stops.
            const QStringView pozycja = reszta.mid(1, koniec < 0 ? -1 : koniec - 1);
            // Wide enough that i + 1 cannot overflow for any position an int holds.
            bool liczba = false;
            const qlonglong numer = pozycja.toLongLong(&liczba);
            // "[0]" becomes " (1)"; a negative or non-numeric position keeps its brackets.
            liczba = liczba && numer >= 0 && numer <= std::numeric_limits<std::int32_t>::max();
            wynik += liczba ? QStringLiteral(" (%1)").arg(numer + 1)
                            : QLatin1Char('[') + pozycja.toString() + QLatin1Char(']');
            reszta = koniec < 0 ? QStringView() : BezKropki(reszta.mid(koniec + 1));
            continue;
        }
        QStringView segment;
        Rozdziel(reszta, segment, reszta);
        if (!wynik.isEmpty())
            wynik += QStringLiteral(" -> ");
        wynik += p_NazwaNaEkran(segment);
    }
    return wynik;
}

} // namespace kw::Sciezki
