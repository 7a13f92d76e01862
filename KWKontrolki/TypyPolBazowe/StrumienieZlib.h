// The zlib streams of the file container: a compressing writer at
// zlib's maximum level and an inflating reader, both with the zlib wrapper
// (header 78 DA), not qCompress's length prefix. zlib stays out of this
// header.
#pragma once

#include "platforma/Strumienie.h"

#include <memory>

namespace kw {

// Compresses what is written into p_Cel; Zakoncz writes the end of the zlib
// stream (call it once, after the last Write).
class TStrumienKompresji : public TStream
{
public:
    explicit TStrumienKompresji(TStream& p_Cel);
    ~TStrumienKompresji() override;

    qint64 Write(const void* p_Buffer, qint64 p_Count) override;
    void Zakoncz();
    // Write-only: Read raises EReadError; only asking the position is answered.
    qint64 Read(void* p_Buffer, qint64 p_Count) override;
    qint64 Seek(qint64 p_Offset, TSeekOrigin p_Origin) override;
    qint64 Size() const override { return FZapisano; }
    void SetSize(qint64 p_NewSize) override;
    qint64 Position() const override { return FZapisano; }

private:
    struct TStan;
    void Pompuj(int p_Flush);

    TStream& FCel;
    std::unique_ptr<TStan> FStan;
    qint64 FZapisano = 0;
};

// The inflated bytes of p_Zrodlo from its position. It cannot say its size
// (Size() < 0), so readers grow what they build only as bytes arrive; past
// p_Maks bytes it gives no more (a short read). Damaged or truncated data
// raises EReadError.
class TStrumienDekompresji : public TStream
{
public:
    TStrumienDekompresji(TStream& p_Zrodlo, qint64 p_Maks);
    ~TStrumienDekompresji() override;

    qint64 Read(void* p_Buffer, qint64 p_Count) override;
    qint64 Write(const void* p_Buffer, qint64 p_Count) override;
    qint64 Seek(qint64 p_Offset, TSeekOrigin p_Origin) override;
    qint64 Size() const override { return -1; }
    void SetSize(qint64 p_NewSize) override;
    qint64 Position() const override { return FPozycja; }

private:
    struct TStan;

    TStream& FZrodlo;
    qint64 FMaks;
    qint64 FPozycja = 0;
    bool FKoniec = false;
    std::unique_ptr<TStan> FStan;
};

} // namespace kw
