/*
 * Reads and writes named values under one registry key, fixed at construction. Reads pass through
 * Czytaj and fall back to the caller's default; writes end in WriteString, so numbers and booleans
 * are stored as decimal text.
 */
#include "KWKontrolki/RegDefaults.h"

namespace kw {

TRegDefaults::TRegDefaults(const QString& p_Klucz, TKluczGlowny p_Root) : FKlucz(p_Klucz), FRoot(p_Root) {}

bool TRegDefaults::Czytaj(const QString& p_Nazwa, QString& p_Wartosc) const
{
    return ReadRegistryString(p_Nazwa, FKlucz, FRoot, p_Wartosc);
}

bool TRegDefaults::ValueExists(const QString& p_Nazwa) const
{
    QString Wartosc;
    return Czytaj(p_Nazwa, Wartosc);
}

// Leaves p_Liczba untouched on failure. " 42 " gives 42, while "12a" or a number beyond int fails.
static bool JakoLiczba(const QString& p_Tekst, int& p_Liczba)
{
    bool Ok = false;
    const int Liczba = p_Tekst.trimmed().toInt(&Ok);
    if (Ok)
        p_Liczba = Liczba;
    return Ok;
}

bool TRegDefaults::ReadBool(const QString& p_Nazwa, bool p_Domyslna) const
{
    // A stored "2" reads as true; the word "true" is not a number, so it yields the default.
    return ReadInteger(p_Nazwa, p_Domyslna ? 1 : 0) != 0;
}

int TRegDefaults::ReadInteger(const QString& p_Nazwa, int p_Domyslna) const
{
    QString Tekst;
    int Liczba = p_Domyslna;
    if (!Czytaj(p_Nazwa, Tekst) || !JakoLiczba(Tekst, Liczba))
        return p_Domyslna;
    return Liczba;
}

QString TRegDefaults::ReadString(const QString& p_Nazwa, const QString& p_Domyslna) const
{
    QString Tekst;
    if (!Czytaj(p_Nazwa, Tekst) || Tekst.isEmpty())
        return p_Domyslna;
    return Tekst;
}

bool TRegDefaults::WriteString(const QString& p_Nazwa, const QString& p_Wartosc)
{
    return WriteRegistryValues({p_Nazwa + QLatin1Char('=') + p_Wartosc}, FKlucz, FRoot);
}

bool TRegDefaults::WriteInteger(const QString& p_Nazwa, int p_Wartosc)
{
    return WriteString(p_Nazwa, QString::number(p_Wartosc));
}

bool TRegDefaults::WriteBool(const QString& p_Nazwa, bool p_Wartosc)
{
    return WriteInteger(p_Nazwa, p_Wartosc ? 1 : 0);
}

// With a minimum of 10, a stored "5" becomes "10" and a stored "15" stays. False can also mean
// that the write failed.
bool TRegDefaults::WriteStrMin(const QString& p_Nazwa, int p_Minimum)
{
    QString Tekst;
    int Liczba = 0;
    if (Czytaj(p_Nazwa, Tekst) && JakoLiczba(Tekst, Liczba) && Liczba >= p_Minimum)
        return false;
    return WriteString(p_Nazwa, QString::number(p_Minimum));
}

bool TRegDefaults::WriteIfNone(const QString& p_Nazwa, const QString& p_Wartosc)
{
    // An empty value that Czytaj can read counts as existing here, although ReadString would
    // replace it with the default.
    if (ValueExists(p_Nazwa))
        return false;
    return WriteString(p_Nazwa, p_Wartosc);
}

} // namespace kw
