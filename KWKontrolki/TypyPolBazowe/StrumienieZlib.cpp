/*
 * Wraps zlib's deflate and inflate as streams over another stream, which is held by reference and
 * must outlive the wrapper. Written data goes through Pompuj into the target, and Zakoncz runs the
 * same loop to flush the ending. The reader pulls compressed blocks from its source on demand and
 * inflates them straight into the caller's buffer. Both work in one direction and answer a seek
 * only when it asks for the current position.
 */
#include "KWKontrolki/TypyPolBazowe/StrumienieZlib.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>

namespace kw {

namespace {

[[noreturn]] void BladPrzesuniecia()
{
    throw EStreamError(QStringLiteral("Stream seek error"));
}

} // namespace

struct TStrumienKompresji::TStan
{
    z_stream Z;
};

TStrumienKompresji::TStrumienKompresji(TStream& p_Cel) : FCel(p_Cel), FStan(std::make_unique<TStan>())
{
    // Null allocator fields make zlib use its default allocation, so the structure must be zeroed
    // before the init call.
    std::memset(&FStan->Z, 0, sizeof(FStan->Z));
    if (deflateInit(&FStan->Z, Z_BEST_COMPRESSION) != Z_OK)
        throw EWriteError(QStringLiteral("Stream write error"));
}

TStrumienKompresji::~TStrumienKompresji()
{
    // This frees zlib's state but writes nothing: without an earlier Zakoncz the target lacks the
    // end of the stream.
    deflateEnd(&FStan->Z);
}

qint64 TStrumienKompresji::Write(const void* p_Buffer, qint64 p_Count)
{
    const auto* dane = static_cast<const Bytef*>(p_Buffer);
    qint64 zostalo = p_Count;
    while (zostalo > 0) {
        const uInt kawalek = uInt(std::min<qint64>(zostalo, 0x40000000));
        FStan->Z.next_in = const_cast<Bytef*>(dane);
        FStan->Z.avail_in = kawalek;
        Pompuj(Z_NO_FLUSH);
        dane += kawalek;
        zostalo -= kawalek;
    }
    FZapisano += p_Count;
    return p_Count;
}

void TStrumienKompresji::Zakoncz()
{
    FStan->Z.next_in = nullptr;
    FStan->Z.avail_in = 0;
    Pompuj(Z_FINISH);
}

void TStrumienKompresji::Pompuj(int p_Flush)
{
    Bytef bufor[0x10000];
    int wynik = Z_OK;
    // A completely filled buffer means deflate may hold more output, so it is called again. When
    // finishing, the loop also goes on until zlib reports the end of the stream.
    do {
        FStan->Z.next_out = bufor;
        FStan->Z.avail_out = sizeof(bufor);
        wynik = deflate(&FStan->Z, p_Flush);
        // Z_BUF_ERROR is let through: it only says that no progress was possible, as can happen
        // when the previous pass filled the buffer exactly.
        if (wynik == Z_STREAM_ERROR)
            throw EWriteError(QStringLiteral("Stream write error"));
        FCel.WriteBuffer(bufor, qint64(sizeof(bufor) - FStan->Z.avail_out));
    } while (FStan->Z.avail_out == 0 || (p_Flush == Z_FINISH && wynik != Z_STREAM_END));
}

qint64 TStrumienKompresji::Read(void*, qint64)
{
    throw EReadError(QStringLiteral("Stream read error"));
}

qint64 TStrumienKompresji::Seek(qint64 p_Offset, TSeekOrigin p_Origin)
{
    if (p_Offset == 0 && p_Origin == TSeekOrigin::soCurrent)
        return FZapisano;
    BladPrzesuniecia();
}

void TStrumienKompresji::SetSize(qint64)
{
    BladPrzesuniecia();
}

struct TStrumienDekompresji::TStan
{
    z_stream Z;
    Bytef Wejscie[0x10000];
};

TStrumienDekompresji::TStrumienDekompresji(TStream& p_Zrodlo, qint64 p_Maks)
    : FZrodlo(p_Zrodlo), FMaks(p_Maks), FStan(std::make_unique<TStan>())
{
    std::memset(&FStan->Z, 0, sizeof(FStan->Z));
    if (inflateInit(&FStan->Z) != Z_OK)
        throw EReadError(QStringLiteral("Stream read error"));
}

TStrumienDekompresji::~TStrumienDekompresji()
{
    inflateEnd(&FStan->Z);
}

qint64 TStrumienDekompresji::Read(void* p_Buffer, qint64 p_Count)
{
    z_stream& z = FStan->Z;
    // The limit shortens the request: with FMaks 100 and FPozycja 90, asking for 64 bytes gives
    // 10, and the next call gives 0.
    p_Count = std::min(p_Count, FMaks - FPozycja);
    auto* cel = static_cast<Bytef*>(p_Buffer);
    qint64 dano = 0;
    while (dano < p_Count && !FKoniec) {
        if (z.avail_in == 0) {
            // The source is read in whole blocks, so its position may end up past the end of the
            // zlib stream. Running dry before that end is an error, not a short read.
            const qint64 n = FZrodlo.Read(FStan->Wejscie, sizeof(FStan->Wejscie));
            if (n <= 0)
                throw EReadError(QStringLiteral("Stream read error (niepełne dane skompresowane)"));
            z.next_in = FStan->Wejscie;
            z.avail_in = uInt(n);
        }
        z.next_out = cel + dano;
        z.avail_out = uInt(std::min<qint64>(p_Count - dano, 0x40000000));
        const uInt przed = z.avail_out;
        const int wynik = inflate(&z, Z_NO_FLUSH);
        dano += przed - z.avail_out;
        // After the end mark further reads give 0 without touching the source. Z_BUF_ERROR is not
        // fatal, as the next pass can supply more input.
        if (wynik == Z_STREAM_END)
            FKoniec = true;
        else if (wynik != Z_OK && wynik != Z_BUF_ERROR)
            throw EReadError(QStringLiteral("Stream read error (błędne dane skompresowane)"));
    }
    FPozycja += dano;
    return dano;
}

qint64 TStrumienDekompresji::Write(const void*, qint64)
{
    throw EWriteError(QStringLiteral("Stream write error"));
}

qint64 TStrumienDekompresji::Seek(qint64 p_Offset, TSeekOrigin p_Origin)
{
    if (p_Offset == 0 && p_Origin == TSeekOrigin::soCurrent)
        return FPozycja;
    BladPrzesuniecia();
}

void TStrumienDekompresji::SetSize(qint64)
{
    BladPrzesuniecia();
}

} // namespace kw
