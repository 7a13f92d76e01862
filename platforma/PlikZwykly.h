// Reading a small file named from outside (a parameters file, a CA bundle)
// without blocking and without surprises.
//
// A FIFO, a device or a directory in place of the file is refused at once:
// opening never waits for a writer, and no more than the given limit is read.
#pragma once

#include <QByteArray>
#include <QString>

namespace kw {

// The whole content of a regular file. Raises EFOpenError ("Cannot open file
// ...") when the file cannot be opened or is not a regular file, KWException
// when it holds more than p_MaksymalnyRozmiar bytes, EReadError when reading
// fails.
QByteArray WczytajZwyklyPlik(const QString& p_Plik, qint64 p_MaksymalnyRozmiar);

// Whether p_Plik names a regular file that can be opened for reading; never
// blocks. p_Blad (when given) receives the reason otherwise.
bool CzyCzytelnyZwyklyPlik(const QString& p_Plik, QString* p_Blad = nullptr);

} // namespace kw
