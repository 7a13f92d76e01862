/*
 * Supplies streams that read foreign memory, byte strings or UTF-16 text in place, and one that
 * builds a byte string behind a 12-byte header. The read-only classes route both Write and SetSize
 * to one throwing helper, so a refused call changes nothing. The builder writes its header on
 * construction, takes content through the inherited writes, and gives it up once through DajWynik.
 */
#include "KWFunkcje/KWStrumienie.h"

#include "platforma/KodowanieZnakow.h"

#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace kw {

namespace {

// ClassName() is virtual, so the message names the stream's actual class even when a base-class
// method refuses.
[[noreturn]] void NiedozwoloneUzycie(const char* p_Metoda, const TStream& p_Strumien)
{
    throw KWException(QStringLiteral("niedozwolone użycie %1 w %2")
                          .arg(QLatin1String(p_Metoda), QLatin1String(p_Strumien.ClassName())));
}

} // namespace

// ---------------------------------------------------------------- TKWMemoryStream

void TKWMemoryStream::SetPointer(const void* p_Memory, qint64 p_Size)
{
    SetView(static_cast<const char*>(p_Memory), p_Size);
}

void TKWMemoryStream::WriteInt(qint32 p_Value)
{
    // Fixes the byte order whatever the host: 0x01020304 is stored as 04 03 02 01.
    const qint32 le = qToLittleEndian(p_Value);
    WriteBuffer(&le, sizeof le);
}

void TKWMemoryStream::WriteWord(quint16 p_Value)
{
    const quint16 le = qToLittleEndian(p_Value);
    WriteBuffer(&le, sizeof le);
}

// ---------------------------------------------------------------- TKWReadOnlyRawByteStream

TKWReadOnlyRawByteStream::TKWReadOnlyRawByteStream(const QByteArray& p_Bajty)
{
    SetBytes(p_Bajty);
}

qint64 TKWReadOnlyRawByteStream::Write(const void*, qint64)
{
    NiedozwoloneUzycie("Write", *this);
}

void TKWReadOnlyRawByteStream::SetSize(qint64)
{
    NiedozwoloneUzycie("SetSize", *this);
}

// ---------------------------------------------------------------- TKWRawByteFromStringStream

TKWRawByteFromStringStream::TKWRawByteFromStringStream(const QString& p_Tekst)
    : FTekst(p_Tekst), FMemory(reinterpret_cast<const char*>(FTekst.utf16())), FSize(2 * FTekst.size())
{
    // FMemory and FSize are computed from FTekst, so FTekst must stay declared before them. Three
    // UTF-16 units give an FSize of 6.
    static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN,
                  "the stream hands out the string's UTF-16 memory as it is");
}

qint64 TKWRawByteFromStringStream::Read(void* p_Buffer, qint64 p_Count)
{
    // A position outside the text reads as end of data, which also keeps the subtraction below
    // positive.
    if (p_Count <= 0 || FPosition < 0 || FPosition >= FSize)
        return 0;
    // A short read is normal: at position 4 of 6, asking for 10 bytes yields 2.
    const qint64 count = std::min(p_Count, FSize - FPosition);
    std::memcpy(p_Buffer, FMemory + FPosition, static_cast<size_t>(count));
    FPosition += count;
    return count;
}

qint64 TKWRawByteFromStringStream::Write(const void*, qint64)
{
    NiedozwoloneUzycie("Write", *this);
}

void TKWRawByteFromStringStream::SetSize(qint64)
{
    NiedozwoloneUzycie("SetSize", *this);
}

qint64 TKWRawByteFromStringStream::Seek(qint64 p_Offset, TSeekOrigin p_Origin)
{
    FPosition = NewPosition(FPosition, FSize, p_Offset, p_Origin);
    return FPosition;
}

// ---------------------------------------------------------------- TKWRawByteStringMaker

TKWRawByteStringMaker::TKWRawByteStringMaker()
{
    WriteWord(StronaKodowa);
    WriteWord(1); // element size
    WriteInt(1);  // reference count
    WriteInt(0);  // length, set by DajWynik
}

void TKWRawByteStringMaker::DajWynik(QByteArray& p_Wynik)
{
    // TakeBytes below empties the stream, header included, so a second call fails here.
    KWAssert(Size() >= RozmiarNaglowka, QStringLiteral("TKWRawByteStringMaker: wynik został już wydany"));
    // The caller may have moved the position; the terminator must follow the content, not
    // overwrite it.
    Seek(0, TSeekOrigin::soEnd);
    WriteWord(0);
    // 14 is the header plus the 2-byte terminator: 5 content bytes make 19 in all, giving 5.
    const qint64 dlugosc = Size() - 14;
    // The length field follows 2 + 2 + 4 bytes of header.
    SetPosition(8);
    WriteInt(static_cast<qint32>(dlugosc));
    // The header and terminator go; the content moves without a reallocation.
    QByteArray bajty = TakeBytes();
    // Cut the tail first, while offsets still count from the header.
    bajty.truncate(static_cast<qsizetype>(RozmiarNaglowka + dlugosc));
    bajty.remove(0, static_cast<qsizetype>(RozmiarNaglowka));
    p_Wynik = std::move(bajty);
}

} // namespace kw
