// The files behind the CSV files of lists: a named file written whole or not
// at all, and the bytes of a named file or a caller's stream read with a
// ceiling.
#pragma once

#include "platforma/Strumienie.h"

#include <QByteArray>
#include <QSaveFile>
#include <QString>

namespace kw::CSV {

// The most bytes a CSV reader takes in: the whole file is held in memory.
inline constexpr qint64 MaksRozmiarDanych = qint64(1) << 30;

// A stream into a named file that replaces the old file only at Zatwierdz;
// dropped without it, the old file stays as it was. Raises EFCreateError
// ("Cannot create file "<name>". <reason>") when the file cannot be created.
class TPlikZapisu final : public TStream
{
public:
    explicit TPlikZapisu(const QString& p_NazwaPliku);

    qint64 Read(void* p_Buffer, qint64 p_Count) override;
    qint64 Write(const void* p_Buffer, qint64 p_Count) override;
    qint64 Seek(qint64 p_Offset, TSeekOrigin p_Origin) override;
    qint64 Size() const override { return FPlik.size(); }
    void SetSize(qint64 p_NewSize) override;
    qint64 Position() const override { return FPlik.pos(); }

    // Puts the written bytes in place of the file; raises EWriteError.
    void Zatwierdz();

private:
    QSaveFile FPlik;
};

// The bytes of the named regular file (a FIFO, a device or a directory is
// refused without waiting): EFOpenError when it cannot be opened, another
// error when reading fails or it holds more than MaksRozmiarDanych.
QByteArray WczytajPlik(const QString& p_NazwaPliku);
// The bytes of p_Strumien from its position to the end, at most
// MaksRozmiarDanych (KWException beyond).
QByteArray WczytajStrumien(TStream& p_Strumien);

} // namespace kw::CSV
