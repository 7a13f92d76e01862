// The registry, kept in INI files.
//
// A key path "Software\TorvanSoftware\<Product>[\Sub\Key]" lives in the file
// <root folder>/TorvanSoftware/<Product>.ini; the part below the product key
// names the section ("General" for the product key itself). The user's root
// (HKEY_CURRENT_USER) is $XDG_CONFIG_HOME (default ~/.config), the machine's
// (HKEY_LOCAL_MACHINE) is /etc/xdg. Other key paths are not kept: reads find
// nothing and writes fail.
//
// Writes replace the file through a temporary file, so a failed write never
// destroys it. All functions are thread safe.
#pragma once

#include <QString>
#include <QStringList>

namespace kw {

enum class TKluczGlowny
{
    HKEY_CURRENT_USER,
    HKEY_LOCAL_MACHINE
};

// True when the value exists; p_Wartosc receives it.
[[nodiscard]] bool ReadRegistryString(const QString& p_Nazwa, const QString& p_Klucz, TKluczGlowny p_Root,
                                      QString& p_Wartosc);
// Writes each "name=value" line as a string value of the key, creating it.
// False on any failure (nothing is written then).
[[nodiscard]] bool WriteRegistryValues(const QStringList& p_Linie, const QString& p_Klucz,
                                       TKluczGlowny p_Root);

// The INI file that keeps a key, or empty text when the key path is not kept.
QString PlikRejestru(const QString& p_Klucz, TKluczGlowny p_Root);

// For tests: moves the machine's root folder (empty text restores /etc/xdg).
void UstawKatalogRejestruMaszyny(const QString& p_Katalog);

} // namespace kw
