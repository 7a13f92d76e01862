// Internal to the transfer unit.
//
// PobranePliki: the files this process downloaded with only-if-newer.
//
// One key per file: source, destination, size and modification time. A file
// whose key is listed is current and is not asked about again. The list lives
// in memory only, guarded by its own lock; a caller may hold a worker's lock
// while it calls here, never the reverse.
#pragma once

#include <QDateTime>
#include <QString>

namespace kw {

// "<source>*<destination>*<size>*<modification time>".
QString KluczPobranegoPliku(const QString& p_Zrodlo, const QString& p_Cel, qint64 p_Rozmiar,
                            const QDateTime& p_CzasModyfikacji);

// Keys compare without regard to case.
bool CzyPlikPobrany(const QString& p_Klucz);
void DodajPobranyPlik(const QString& p_Klucz);
void WyczyscPobranePliki();

} // namespace kw
