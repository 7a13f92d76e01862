/*
 * Collects small writes in one fixed block and passes them to the target stream when the block
 * fills or Flush is called. Between calls the block is never full, and the bytes in it count as
 * already written in Size and Position. Reading, seeking and resizing raise an error.
 */
#include "KWKontrolki/TypyPolBazowe/BuforZapisu.h"

#include <algorithm>
#include <cstring>

namespace kw {

// A size of 0 or less becomes a block of one byte, with which every write goes straight through.
TBuforZapisu::TBuforZapisu(TStream& p_Strumien, qint64 p_Rozmiar)
    : FStream(p_Strumien), FBuffer(qsizetype(std::max<qint64>(p_Rozmiar, 1)), Qt::Uninitialized)
{}

qint64 TBuforZapisu::Write(const void* p_Buffer, qint64 p_Count)
{
    if (p_Count <= 0)
        return 0;
    const auto* zrodlo = static_cast<const char*>(p_Buffer);
    // A write larger than the block goes straight through once the block is out.
    if (p_Count >= FBuffer.size()) {
        // The older bytes must leave first, or the target would receive them after the newer ones.
        Flush();
        FStream.WriteBuffer(zrodlo, p_Count);
        return p_Count;
    }
    qint64 reszta = p_Count;
    // With a block of 10 holding 8, a write of 5 copies 2, flushes, then keeps 3.
    while (reszta > 0) {
        const qint64 wolne = FBuffer.size() - FBufPos;
        const qint64 kawalek = std::min(reszta, wolne);
        std::memcpy(FBuffer.data() + FBufPos, zrodlo, size_t(kawalek));
        FBufPos += kawalek;
        zrodlo += kawalek;
        reszta -= kawalek;
        // Flushing at once keeps free space above 0; a full block would make the next piece 0
        // bytes and the loop endless.
        if (FBufPos == FBuffer.size())
            Flush();
    }
    return p_Count;
}

void TBuforZapisu::Flush()
{
    if (FBufPos == 0)
        return;
    const qint64 ile = FBufPos;
    // Reset before the write, so a block whose write raised is dropped and not sent again by a
    // later Flush.
    FBufPos = 0;
    FStream.WriteBuffer(FBuffer.constData(), ile);
}

qint64 TBuforZapisu::Read(void*, qint64)
{
    throw EStreamError(QStringLiteral("Unexpected call to Read method"));
}

qint64 TBuforZapisu::Seek(qint64, TSeekOrigin)
{
    throw EStreamError(QStringLiteral("Unexpected call to Seek method"));
}

qint64 TBuforZapisu::Size() const
{
    // The target may reach beyond the write position: size 100, position 20 and 30 bytes buffered
    // still give 100, not 50.
    return std::max(FStream.Size(), FStream.Position() + FBufPos);
}

void TBuforZapisu::SetSize(qint64)
{
    throw EStreamError(QStringLiteral("Unexpected call to Seek method"));
}

qint64 TBuforZapisu::Position() const
{
    return FStream.Position() + FBufPos;
}

} // namespace kw
