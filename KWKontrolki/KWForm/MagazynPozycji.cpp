/*
 * Keeps the remembered parameters as text in a process-wide hash and gives them typed access. A
 * reader takes the text for a key, parses it into a list of lines, and asks for values by name. A
 * writer changes that list, joins it back to text and puts the text under the key again. Changing
 * a parsed list does not touch the hash until that last step.
 */
#include "KWKontrolki/KWForm/MagazynPozycji.h"

#include <QHash>

namespace kw {

TParametryPozycji TParametryPozycji::ZTekstu(const QString& p_Tekst)
{
    TParametryPozycji parametry;
    parametry.FLinie = p_Tekst.split(QLatin1Char('|'), Qt::SkipEmptyParts);
    return parametry;
}

QString TParametryPozycji::Tekst() const
{
    return FLinie.join(QLatin1Char('|'));
}

// Linear search, ignoring letter case. With duplicate names the first one wins, for reading and
// for writing. A line without "=" is never found by name but stays in the list and in Tekst().
int TParametryPozycji::Indeks(const QString& p_Nazwa) const
{
    for (int i = 0; i < FLinie.size(); ++i) {
        const QString& linia = FLinie[i];
        const int rowna = linia.indexOf(QLatin1Char('='));
        if (rowna >= 0 && QStringView(linia).left(rowna).compare(p_Nazwa, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

bool TParametryPozycji::Jest(const QString& p_Nazwa) const
{
    return Indeks(p_Nazwa) >= 0;
}

QString TParametryPozycji::Wartosc(const QString& p_Nazwa) const
{
    const int i = Indeks(p_Nazwa);
    if (i < 0)
        return QString();
    const QString& linia = FLinie[i];
    // Cut at the first "=", so "a=b=c" gives "b=c".
    return linia.mid(linia.indexOf(QLatin1Char('=')) + 1);
}

void TParametryPozycji::Ustaw(const QString& p_Nazwa, const QString& p_Wartosc)
{
    // Neither part may contain "|": it would become a line break of the list at the next ZTekstu.
    const QString linia = p_Nazwa + QLatin1Char('=') + p_Wartosc;
    const int i = Indeks(p_Nazwa);
    if (i >= 0)
        FLinie[i] = linia;
    else
        FLinie.append(linia);
}

bool TParametryPozycji::CzyCalkowita(const QString& p_Nazwa) const
{
    bool ok = false;
    Wartosc(p_Nazwa).trimmed().toInt(&ok, 10);
    return ok;
}

int TParametryPozycji::Calkowita(const QString& p_Nazwa, int p_Domyslna) const
{
    bool ok = false;
    const int wartosc = Wartosc(p_Nazwa).trimmed().toInt(&ok, 10);
    return ok ? wartosc : p_Domyslna;
}

bool TParametryPozycji::Logiczna(const QString& p_Nazwa, bool p_Domyslna) const
{
    const QString wartosc = Wartosc(p_Nazwa).trimmed();
    if (wartosc.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    if (wartosc.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        return false;
    return p_Domyslna;
}

void TParametryPozycji::UstawCalkowita(const QString& p_Nazwa, int p_Wartosc)
{
    Ustaw(p_Nazwa, QString::number(p_Wartosc));
}

void TParametryPozycji::UstawLogiczna(const QString& p_Nazwa, bool p_Wartosc)
{
    Ustaw(p_Nazwa, p_Wartosc ? QStringLiteral("true") : QStringLiteral("false"));
}

namespace {

QHash<QString, QString>& Magazyn()
{
    static QHash<QString, QString> magazyn;
    return magazyn;
}

} // namespace

namespace MagazynPozycji {

QString Daj(const QString& p_Klucz)
{
    // Keys are put in upper case here and in Ustaw, so the letter case of a window's name does not
    // matter.
    return Magazyn().value(p_Klucz.toUpper());
}

void Ustaw(const QString& p_Klucz, const QString& p_Wartosc)
{
    Magazyn().insert(p_Klucz.toUpper(), p_Wartosc);
}

void Wyczysc()
{
    Magazyn().clear();
}

} // namespace MagazynPozycji

} // namespace kw
