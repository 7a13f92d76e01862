/*
 * Feeds written bytes to zlib's crc32 and counts them; nothing is stored, so reading, resizing and
 * moving raise.
 */
#include "KWKontrolki/TypyPolBazowe/StrumienCRC.h"

#include <zlib.h>

#include <algorithm>

namespace kw {

void TKWCRCStream::Reset() noexcept
{
    FCrcZlib = 0;
    FZapisano = 0;
}

qint64 TKWCRCStream::Write(const void* p_Buffer, qint64 p_Count)
{
    if (p_Count <= 0)
        return 0;
    const auto* bajty = static_cast<const Bytef*>(p_Buffer);
    // zlib takes at most a uInt at a time.
    for (qint64 reszta = p_Count; reszta > 0;) {
        // The cap of 1 << 30 fits a uInt, so 3 GiB go through in three calls, each continuing from
        // the previous CRC.
        const uInt kawalek = uInt(std::min<qint64>(reszta, 1 << 30));
        FCrcZlib = crc32(FCrcZlib, bajty, kawalek);
        bajty += kawalek;
        reszta -= kawalek;
    }
    FZapisano += p_Count;
    return p_Count;
}

qint64 TKWCRCStream::Read(void*, qint64)
{
    throw EReadError(QString::fromLatin1(ClassName()) + QStringLiteral(".Read"));
}

qint64 TKWCRCStream::Seek(qint64 p_Offset, TSeekOrigin p_Origin)
{
    // The position is also the end, so a zero offset from either gives the byte count.
    if (p_Offset == 0 && p_Origin != TSeekOrigin::soBeginning)
        return FZapisano;
    throw EStreamError(QString::fromLatin1(ClassName()) + QStringLiteral(".Seek"));
}

void TKWCRCStream::SetSize(qint64)
{
    throw EStreamError(QString::fromLatin1(ClassName()) + QStringLiteral(".SetSize"));
}

} // namespace kw
