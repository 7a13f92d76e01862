// Registry access that answers a default when a value cannot be read, and
// writes that respect what is already stored. Values are kept as text (see
// platforma/Rejestr.h).
#pragma once

#include "platforma/Rejestr.h"

#include <QString>

namespace kw {

class TRegDefaults
{
public:
    // p_Klucz: "Software\TorvanSoftware\<Product>[\Sub\Key]".
    explicit TRegDefaults(const QString& p_Klucz, TKluczGlowny p_Root = TKluczGlowny::HKEY_CURRENT_USER);

    const QString& Klucz() const { return FKlucz; }

    bool ValueExists(const QString& p_Nazwa) const;

    // The default when the value is missing or not a whole number; booleans
    // are numbers, non-zero is true.
    bool ReadBool(const QString& p_Nazwa, bool p_Domyslna) const;
    int ReadInteger(const QString& p_Nazwa, int p_Domyslna) const;
    // The default also for an empty value.
    QString ReadString(const QString& p_Nazwa, const QString& p_Domyslna) const;

    // Each answers whether the value was written.
    bool WriteString(const QString& p_Nazwa, const QString& p_Wartosc);
    bool WriteInteger(const QString& p_Nazwa, int p_Wartosc);
    bool WriteBool(const QString& p_Nazwa, bool p_Wartosc);
    // Writes p_Minimum when the stored value is missing, not a number or
    // smaller; answers whether it wrote.
    bool WriteStrMin(const QString& p_Nazwa, int p_Minimum);
    // Writes only when the value does not exist; answers whether it wrote.
    bool WriteIfNone(const QString& p_Nazwa, const QString& p_Wartosc);

private:
    bool Czytaj(const QString& p_Nazwa, QString& p_Wartosc) const;

    QString FKlucz;
    TKluczGlowny FRoot;
};

} // namespace kw
