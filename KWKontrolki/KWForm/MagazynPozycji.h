// The placement store: one entry per window key ("key=value"), in memory for
// the life of the process only; never written anywhere.
//
// An entry's value is a list of "name=value" parameters joined by "|".
// Main thread only.
#pragma once

#include <QString>
#include <QStringList>

namespace kw {

// The parameters of one entry, in order; setting an existing name keeps its place.
class TParametryPozycji
{
public:
    TParametryPozycji() = default;
    // Lines split at "|"; empty lines dropped.
    static TParametryPozycji ZTekstu(const QString& p_Tekst);
    QString Tekst() const;

    bool Jest(const QString& p_Nazwa) const;
    QString Wartosc(const QString& p_Nazwa) const;
    void Ustaw(const QString& p_Nazwa, const QString& p_Wartosc);

    // Decimal integer; the default when missing or not an integer.
    int Calkowita(const QString& p_Nazwa, int p_Domyslna) const;
    bool CzyCalkowita(const QString& p_Nazwa) const;
    // "true"/"false" in any letter case; anything else gives the default.
    bool Logiczna(const QString& p_Nazwa, bool p_Domyslna) const;
    void UstawCalkowita(const QString& p_Nazwa, int p_Wartosc);
    void UstawLogiczna(const QString& p_Nazwa, bool p_Wartosc);

    const QStringList& Linie() const { return FLinie; }

private:
    int Indeks(const QString& p_Nazwa) const;

    QStringList FLinie;
};

namespace MagazynPozycji {

// The stored value of a key; empty when there is none.
QString Daj(const QString& p_Klucz);
void Ustaw(const QString& p_Klucz, const QString& p_Wartosc);
// Forgets every entry (unit shutdown, tests).
void Wyczysc();

} // namespace MagazynPozycji

} // namespace kw
