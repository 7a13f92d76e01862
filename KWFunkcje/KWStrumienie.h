// Memory streams with special ownership, for reading and writing strings
// without copying them.
//
// TKWMemoryStream adds little-endian integer writes and reading a foreign block
// in place. The read-only streams refuse every change with KWException
// "niedozwolone użycie <method> w <class>" and keep their content.
#pragma once

#include "platforma/StrumienTekstowy.h"
#include "platforma/Strumienie.h"

#include <QByteArray>
#include <QString>

namespace kw {

class TKWMemoryStream : public TMemoryStream
{
public:
    TKWMemoryStream() = default;
    const char* ClassName() const noexcept override { return "TKWMemoryStream"; }

    // Reads p_Size bytes at p_Memory in place. The stream does not own the block:
    // the caller keeps it alive while the stream reads it. A write copies first.
    void SetPointer(const void* p_Memory, qint64 p_Size);
    // 4 and 2 bytes, little-endian.
    void WriteInt(qint32 p_Value);
    void WriteWord(quint16 p_Value);
};

// Reads a byte string in place (it shares the string's buffer).
class TKWReadOnlyRawByteStream : public TKWMemoryStream
{
public:
    explicit TKWReadOnlyRawByteStream(const QByteArray& p_Bajty);
    const char* ClassName() const noexcept override { return "TKWReadOnlyRawByteStream"; }

    qint64 Write(const void* p_Buffer, qint64 p_Count) override;
    void SetSize(qint64 p_NewSize) override;
};

// Reads the bytes of a Unicode string in place: 2 bytes per character,
// little-endian UTF-16.
class TKWRawByteFromStringStream : public TStream
{
public:
    explicit TKWRawByteFromStringStream(const QString& p_Tekst);
    const char* ClassName() const noexcept override { return "TKWRawByteFromStringStream"; }

    qint64 Read(void* p_Buffer, qint64 p_Count) override;
    qint64 Write(const void* p_Buffer, qint64 p_Count) override;
    qint64 Seek(qint64 p_Offset, TSeekOrigin p_Origin) override;
    qint64 Size() const override { return FSize; }
    void SetSize(qint64 p_NewSize) override;
    qint64 Position() const override { return FPosition; }

private:
    // Holds the string so its buffer stays alive while FMemory points into it.
    QString FTekst;
    const char* FMemory;
    qint64 FSize;
    qint64 FPosition = 0;
};

// Collects bytes that become one byte string of code page 1250. The stream
// starts with the string header (code page, element size, reference count,
// length: 12 bytes); what is written after it is the string's content.
class TKWRawByteStringMaker : public TKWMemoryStream
{
public:
    static constexpr qint64 RozmiarNaglowka = 12;
    static constexpr quint16 StronaKodowa = 1250;

    TKWRawByteStringMaker();
    const char* ClassName() const noexcept override { return "TKWRawByteStringMaker"; }

    // Hands the content over as the result and leaves the stream empty.
    void DajWynik(QByteArray& p_Wynik);
};

} // namespace kw
