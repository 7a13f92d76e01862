/*
 * Folds the bytes of a write run into a CRC register without storing them, and decides which
 * fields of the root object get that far. A filter is built first from a list of field numbers,
 * its function is handed to the run, and the register is read once the run has ended. The stream
 * counts the bytes only so that it can report a position and a size.
 */
#include "KWKontrolki/TypyPolBazowe/Wyroznik.h"

#include "KWKontrolki/TypyPolBazowe/Blokada.h"
#include "KWKontrolki/TypyPolBazowe/WyborPol.h"

#include <zlib.h>

#include <algorithm>

namespace kw {

// --- the CRC stream --------------------------------------------------------------

void TKWCRCStream::Reset() noexcept
{
    // The complement of this start value is 0, the value crc32 starts from, so the first Write
    // needs no special case.
    FDataCRC = 0xFFFFFFFFu;
    FZapisano = 0;
}

qint64 TKWCRCStream::Read(void*, qint64)
{
    throw EReadError(QStringLiteral("%1.Read").arg(QLatin1String(ClassName())));
}

qint64 TKWCRCStream::Write(const void* p_Buffer, qint64 p_Count)
{
    if (p_Count <= 0)
        return 0;
    // zlib keeps the standard CRC, the complement of this register.
    uLong crc = ~FDataCRC & 0xFFFFFFFFu;
    const auto* bajty = static_cast<const Bytef*>(p_Buffer);
    for (qint64 reszta = p_Count; reszta > 0;) {
        // The length crc32 takes is a 32-bit uInt, so a larger count goes in pieces of at most 1
        // GiB; 3 GiB takes three rounds. Carrying crc from one round to the next gives the same
        // result as a single call.
        const auto porcja = static_cast<uInt>(std::min<qint64>(reszta, 1 << 30));
        crc = crc32(crc, bajty, porcja);
        bajty += porcja;
        reszta -= porcja;
    }
    FDataCRC = ~static_cast<std::uint32_t>(crc);
    FZapisano += p_Count;
    return p_Count;
}

qint64 TKWCRCStream::Seek(qint64 p_Offset, TSeekOrigin p_Origin)
{
    if (NewPosition(FZapisano, FZapisano, p_Offset, p_Origin) != FZapisano)
        throw EStreamError(QStringLiteral("Stream seek error"));
    return FZapisano;
}

void TKWCRCStream::SetSize(qint64)
{
    throw EStreamError(QStringLiteral("Stream seek error"));
}

// --- the field filter ---------------------------------------------------------------

TObslugaZapisuDanych::TObslugaZapisuDanych(const TObiektBazowy& p_Korzen, TArgumenty p_Pola, bool p_Zapisz,
                                           std::int32_t p_MaxNrPola)
    : FKorzen(&p_Korzen), FZapisz(p_Zapisz), FMaxNrPola(p_MaxNrPola)
{
    TBlokada blokada(p_Korzen);
    for (const TVarRec& argument : p_Pola) {
        if (argument.VType() != vtInteger)
            BladTypuIndeksu(u"OBW");
        const std::optional<std::int16_t> nr = TSelektorPola::Czytaj(argument, u"OBW").NrPola();
        if (nr && *nr >= 0 && p_Korzen.MaWartoscPola(*nr))
            FPola.insert(*nr);
    }
}

bool TObslugaZapisuDanych::CzyZapisacPole(const TObiektBazowy* p_Obiekt, std::int16_t p_NrPola) const
{
    if (p_Obiekt != FKorzen)
        return true;
    // With fields 2 and 5 listed and FZapisz false, field 2 gives true == false and is left out,
    // while field 3 gives false == false and is written.
    return (FPola.count(p_NrPola) != 0) == FZapisz && p_NrPola <= FMaxNrPola;
}

TFunCzyZapisac TObslugaZapisuDanych::Funkcja() const
{
    return [this](const TObiektBazowy* p_Obiekt, std::int16_t p_NrPola) {
        return CzyZapisacPole(p_Obiekt, p_NrPola);
    };
}

} // namespace kw
