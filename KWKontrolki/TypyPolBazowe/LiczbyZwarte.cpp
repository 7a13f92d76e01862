/*
 * Encodes and decodes variable-width lengths, byte strings and fixed-size little-endian values on
 * a TStream. Each variable-width form keeps a flag in the top bits of its first byte or word, so a
 * reader learns from that unit how much more to fetch. String reading joins the length decoder to
 * the remaining-size check, which runs before the buffer is allocated. The templates are defined
 * here and instantiated at the end for a fixed set of types, and the longer length forms are built
 * on them.
 */
#include "KWKontrolki/TypyPolBazowe/LiczbyZwarte.h"

#include "platforma/Wyjatki.h"

#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace kw {

namespace {

// Room reserved ahead of a read from a stream that cannot say how much it
// holds: the rest grows as the items really arrive.
constexpr std::int32_t KawalekElementow = 0x10000;

std::uint8_t Bajt(TStream& p_Strumien)
{
    std::uint8_t b = 0;
    p_Strumien.ReadBuffer(&b, 1);
    return b;
}

} // namespace

qint64 Pozostalo(const TStream& p_Strumien)
{
    const qint64 rozmiar = p_Strumien.Size();
    // With the largest value as the remainder, the bound in SprawdzPozostalo lets a stream of
    // unknown size through; only a short read can then stop it.
    if (rozmiar < 0)
        return std::numeric_limits<qint64>::max();
    // A position past the end counts as nothing left, not as a negative remainder.
    return std::max<qint64>(0, rozmiar - p_Strumien.Position());
}

void SprawdzPozostalo(const TStream& p_Strumien, qint64 p_Ile, qint64 p_RozmiarElementu)
{
    const qint64 pozostalo = Pozostalo(p_Strumien);
    // The remainder is divided instead of the count multiplied, so a huge count cannot overflow.
    // With 10 bytes left and items of 4, 10 / 4 = 2: two items pass, three raise. An element size
    // of 0 switches the bound off and leaves only the test for a negative count.
    if (p_Ile < 0 || (p_RozmiarElementu > 0 && p_Ile > pozostalo / p_RozmiarElementu))
        throw EReadError(
            QStringLiteral("Stream read error (pozycja %1: zapowiedziano %2 × %3 B, zostało %4 B)")
                .arg(p_Strumien.Position())
                .arg(p_Ile)
                .arg(p_RozmiarElementu)
                .arg(pozostalo));
}

std::int32_t BezpiecznaPojemnosc(const TStream& p_Strumien, std::int32_t p_Ile, qint64 p_RozmiarElementu)
{
    // The caller gets room for at most 65536 items here and must let its container grow past that.
    if (p_Strumien.Size() < 0)
        return std::min(p_Ile, KawalekElementow);
    SprawdzPozostalo(p_Strumien, p_Ile, p_RozmiarElementu);
    return p_Ile;
}

void ZapiszKrotkaLiczbe(TStream& p_Strumien, std::int32_t p_Wartosc)
{
    KWAssert(p_Wartosc >= 0 && p_Wartosc <= MaksKrotkaLiczba, QStringLiteral("KrotkaLiczba"));
    if (p_Wartosc <= 127) {
        const std::uint8_t b = std::uint8_t(p_Wartosc);
        p_Strumien.WriteBuffer(&b, 1);
        return;
    }
    // High byte first, so that the flag bit arrives in the first byte read. 300 = 0x012C is
    // written as 81 2C.
    const std::uint8_t b[2] = {std::uint8_t((p_Wartosc >> 8) | 0x80), std::uint8_t(p_Wartosc & 0xFF)};
    p_Strumien.WriteBuffer(b, 2);
}

std::int32_t WczytajKrotkaLiczbe(TStream& p_Strumien)
{
    const std::uint8_t b0 = Bajt(p_Strumien);
    if ((b0 & 0x80) == 0)
        return b0;
    const std::uint8_t b1 = Bajt(p_Strumien);
    // The mask drops the flag that the shift moved to bit 15: 81 2C gives 0x8100, then 0x0100,
    // then 0x012C = 300.
    return ((std::int32_t(b0) << 8) & 0x7FFF) | b1;
}

void ZapiszDlugaLiczbe(TStream& p_Strumien, std::int32_t p_Wartosc)
{
    KWAssert(p_Wartosc >= 0, QStringLiteral("DlugaLiczba"));
    const std::uint32_t v = std::uint32_t(p_Wartosc);
    if (v <= 0x7FFF) {
        ZapiszLE<std::uint16_t>(p_Strumien, std::uint16_t(v));
        return;
    }
    std::uint8_t b[4];
    // The high word goes first, yet each word is little-endian, so the flag lies in the second
    // byte of the stream. 100000 = 0x000186A0 becomes the words 0x8001 and 0x86A0, that is the
    // bytes 01 80 A0 86.
    qToLittleEndian<std::uint16_t>(std::uint16_t((v >> 16) | 0x8000), b);
    qToLittleEndian<std::uint16_t>(std::uint16_t(v & 0xFFFF), b + 2);
    p_Strumien.WriteBuffer(b, 4);
}

std::int32_t WczytajDlugaLiczbe(TStream& p_Strumien)
{
    const std::uint32_t w0 = WczytajLE<std::uint16_t>(p_Strumien);
    if ((w0 & 0x8000) == 0)
        return std::int32_t(w0);
    const std::uint32_t w1 = WczytajLE<std::uint16_t>(p_Strumien);
    return std::int32_t(((w0 << 16) & 0x7FFFFFFFu) | w1);
}

void ZapiszDlugoscNapisu(TStream& p_Strumien, std::int32_t p_Wartosc)
{
    KWAssert(p_Wartosc >= 0 && p_Wartosc <= MaksDlugoscNapisu, QStringLiteral("DlugoscNapisu"));
    // The limit is 0x3FFF, not 0x7FFF: the first byte of the short form then never exceeds 0xBF,
    // and values from 0xC0 up are free to mark the four-byte form.
    if (p_Wartosc <= 0x3FFF) {
        ZapiszKrotkaLiczbe(p_Strumien, p_Wartosc);
        return;
    }
    const std::uint32_t v = std::uint32_t(p_Wartosc);
    // The two high bytes go high first, the two low ones low first. 0x12345 is written as C0 01 45
    // 23.
    const std::uint8_t b[4] = {std::uint8_t((v >> 24) | 0xC0), std::uint8_t((v >> 16) & 0xFF),
                               std::uint8_t(v & 0xFF), std::uint8_t((v >> 8) & 0xFF)};
    p_Strumien.WriteBuffer(b, 4);
}

std::int32_t WczytajDlugoscNapisu(TStream& p_Strumien)
{
    const std::uint32_t b0 = Bajt(p_Strumien);
    if (b0 < 0x80)
        return std::int32_t(b0);
    const std::uint32_t b1 = Bajt(p_Strumien);
    // From 0x80 to 0xBF the length takes two bytes, from 0xC0 up four.
    if (b0 < 0xC0)
        return std::int32_t(((b0 << 8) & 0x7FFF) | b1);
    const std::uint32_t w = WczytajLE<std::uint16_t>(p_Strumien);
    // The mask 0x3FFF clears both flag bits before the high half is shifted up: C0 01 gives
    // 0x0001, and with the low word 0x2345 the result is 0x12345.
    return std::int32_t(((((b0 << 8) & 0x3FFF) | b1) << 16) | w);
}

void ZapiszNapis(TStream& p_Strumien, QByteArrayView p_Bajty)
{
    // Tested before the size is narrowed to 32 bits and before the first write, so a string that
    // is too long leaves the stream untouched.
    if (p_Bajty.size() > MaksDlugoscNapisu)
        throw KWException(QStringLiteral("przekroczono pojemność formatu: string (%1)").arg(p_Bajty.size()));
    ZapiszDlugoscNapisu(p_Strumien, std::int32_t(p_Bajty.size()));
    if (!p_Bajty.isEmpty())
        p_Strumien.WriteBuffer(p_Bajty.data(), p_Bajty.size());
}

QByteArray WczytajNapis(TStream& p_Strumien)
{
    const std::int32_t n = WczytajDlugoscNapisu(p_Strumien);
    if (n == 0)
        return {};
    QByteArray bajty;
    if (p_Strumien.Size() >= 0) {
        SprawdzPozostalo(p_Strumien, n, 1);
        bajty.resize(n);
        p_Strumien.ReadBuffer(bajty.data(), n);
        return bajty;
    }
    // A stream of unknown size: the bytes are taken as they arrive.
    while (bajty.size() < n) {
        // Growing by at most 65536 bytes means that a false length extends the array by no more
        // than one chunk beyond what has really arrived.
        const qsizetype kawalek = std::min<qsizetype>(n - bajty.size(), 0x10000);
        const qsizetype bylo = bajty.size();
        bajty.resize(bylo + kawalek);
        p_Strumien.ReadBuffer(bajty.data() + bylo, kawalek);
    }
    return bajty;
}

template <class T> void ZapiszLE(TStream& p_Strumien, T p_Wartosc)
{
    std::uint8_t b[sizeof(T)];
    // The floating-point branch copies exactly 8 bytes, so it fits double only; a float would need
    // a branch of its own.
    if constexpr (std::is_floating_point_v<T>) {
        std::uint64_t u;
        std::memcpy(&u, &p_Wartosc, 8);
        qToLittleEndian<std::uint64_t>(u, b);
    } else {
        qToLittleEndian<T>(p_Wartosc, b);
    }
    p_Strumien.WriteBuffer(b, sizeof(T));
}

template <class T> T WczytajLE(TStream& p_Strumien)
{
    std::uint8_t b[sizeof(T)];
    p_Strumien.ReadBuffer(b, sizeof(T));
    if constexpr (std::is_floating_point_v<T>) {
        const std::uint64_t u = qFromLittleEndian<std::uint64_t>(b);
        T v;
        std::memcpy(&v, &u, 8);
        return v;
    } else {
        return qFromLittleEndian<T>(b);
    }
}

// Other source files see only the declarations, so a type missing from the list below compiles
// there but does not link.
#define KW_LE(T)                                                                                             \
    template void ZapiszLE<T>(TStream&, T);                                                                  \
    template T WczytajLE<T>(TStream&);
KW_LE(std::uint8_t)
KW_LE(std::int16_t)
KW_LE(std::uint16_t)
KW_LE(std::int32_t)
KW_LE(std::uint32_t)
KW_LE(std::int64_t)
KW_LE(double)
#undef KW_LE

} // namespace kw
