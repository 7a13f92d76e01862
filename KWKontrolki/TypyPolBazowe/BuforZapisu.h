// TBuforZapisu: a write-only stream that gathers small writes into one block
// before they reach the target stream (the text writers put one in front of a
// file).
//
// Flush before the buffer goes: the destructor drops what was not flushed,
// since it could not report a failed write.
#pragma once

#include "platforma/Strumienie.h"

#include <QByteArray>

namespace kw {

class TBuforZapisu : public TStream
{
public:
    static constexpr qint64 DomyslnyRozmiar = 0x10000;

    // p_Strumien is not owned and must outlive the buffer.
    explicit TBuforZapisu(TStream& p_Strumien, qint64 p_Rozmiar = DomyslnyRozmiar);

    qint64 Write(const void* p_Buffer, qint64 p_Count) override;
    // Writes what is buffered to the target (EWriteError when it takes less).
    void Flush();
    // Drops what is buffered.
    void Clear() noexcept { FBufPos = 0; }

    // Raise EStreamError "Unexpected call to Read method" / "... Seek method".
    qint64 Read(void* p_Buffer, qint64 p_Count) override;
    qint64 Seek(qint64 p_Offset, TSeekOrigin p_Origin) override;
    // The target's size and position as they will be after a flush.
    qint64 Size() const override;
    void SetSize(qint64 p_NewSize) override;
    qint64 Position() const override;
    const char* ClassName() const noexcept override { return "TBuforZapisu"; }

private:
    TStream& FStream;
    QByteArray FBuffer;
    qint64 FBufPos = 0;
};

} // namespace kw
