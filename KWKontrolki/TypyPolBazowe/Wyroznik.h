// The parts of an object's fingerprint: the CRC stream its binary form is
// written into, and the filter that keeps chosen fields of the root object.
//
// A fingerprint is the register of a TKWCRCStream after one binary write run
// of the object with a field filter; two objects of the same classes with the
// same saved data have the same one.
#pragma once

#include "KWKontrolki/TypyPolBazowe/TypyOperacji.h"
#include "platforma/ArgumentyOtwarte.h"
#include "platforma/Strumienie.h"

#include <cstdint>
#include <limits>
#include <unordered_set>

namespace kw {

class TObiektBazowy;

// A write-only stream keeping one CRC-32 register (reflected polynomial
// 0xEDB88320, starting at 0xFFFFFFFF, no final inversion: the complement of
// the standard CRC-32 of the bytes written). Reading raises EReadError
// "TKWCRCStream.Read"; seeking only reports the number of bytes written.
class TKWCRCStream : public TStream
{
public:
    TKWCRCStream() { Reset(); }

    void Reset() noexcept;
    std::uint32_t DataCRC() const noexcept { return FDataCRC; }

    qint64 Read(void* p_Buffer, qint64 p_Count) override;
    qint64 Write(const void* p_Buffer, qint64 p_Count) override;
    qint64 Seek(qint64 p_Offset, TSeekOrigin p_Origin) override;
    qint64 Size() const override { return FZapisano; }
    void SetSize(qint64 p_NewSize) override;
    qint64 Position() const override { return FZapisano; }
    const char* ClassName() const noexcept override { return "TKWCRCStream"; }

private:
    std::uint32_t FDataCRC = 0;
    qint64 FZapisano = 0;
};

// The field filter of a write run: every object but the root is written
// whole; of the root, with p_Zapisz only the listed fields, without it all but
// them, and none above p_MaxNrPola. A number is kept only when the root has a
// value there now. The list must hold integers ("OBW: Błędny typ indeksu").
class TObslugaZapisuDanych
{
public:
    TObslugaZapisuDanych(const TObiektBazowy& p_Korzen, TArgumenty p_Pola, bool p_Zapisz,
                         std::int32_t p_MaxNrPola = std::numeric_limits<std::int32_t>::max());

    bool CzyZapisacPole(const TObiektBazowy* p_Obiekt, std::int16_t p_NrPola) const;
    // The filter as a write run takes it; it refers to this filter, which
    // must outlive the run.
    TFunCzyZapisac Funkcja() const;

private:
    const TObiektBazowy* FKorzen;
    bool FZapisz;
    std::unordered_set<std::int16_t> FPola;
    std::int32_t FMaxNrPola;
};

} // namespace kw
