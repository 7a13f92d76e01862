// TKWCRCStream: a write-only stream that keeps a CRC-32 register of what was
// written, for the fingerprints of objects.
//
// The register starts at 0xFFFFFFFF and takes no final inversion, so it is the
// bitwise complement of the standard CRC-32 of the bytes. zlib computes it.
#pragma once

#include "platforma/Strumienie.h"

#include <cstdint>

namespace kw {

class TKWCRCStream : public TStream
{
public:
    TKWCRCStream() = default;

    // The register back to 0xFFFFFFFF.
    void Reset() noexcept;
    std::uint32_t DataCRC() const noexcept { return ~FCrcZlib; }

    // Updates the register; returns p_Count.
    qint64 Write(const void* p_Buffer, qint64 p_Count) override;
    // Raises EReadError "TKWCRCStream.Read".
    qint64 Read(void* p_Buffer, qint64 p_Count) override;
    // Only asking where the stream stands is answered; any move raises.
    qint64 Seek(qint64 p_Offset, TSeekOrigin p_Origin) override;
    qint64 Size() const override { return FZapisano; }
    void SetSize(qint64 p_NewSize) override;
    qint64 Position() const override { return FZapisano; }
    const char* ClassName() const noexcept override { return "TKWCRCStream"; }

private:
    // zlib's running value: the standard CRC-32 so far (0 at the start).
    unsigned long FCrcZlib = 0;
    qint64 FZapisano = 0;
};

} // namespace kw
