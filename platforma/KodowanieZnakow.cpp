/*
 * Converts 8-bit text to UTF-16 and back by table lookup, with bytes below 0x80 standing for
 * themselves. Decoding indexes a 128-entry table of the page's upper half; encoding uses a
 * 65,536-entry inverse built from that table on first use. UTF-8 has no table, so the public
 * functions branch to Qt before a table is chosen. The one setting that can change is the system
 * page number, which PolskiAnsi reads for its fallback. Two byte-to-byte maps convert between 1250
 * and ISO-8859-2 without passing through UTF-16.
 */
#include "platforma/KodowanieZnakow.h"

#include "platforma/TabliceStronKodowych.h"
#include "platforma/Wyjatki.h"

#include <QStringDecoder>

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace kw {

namespace {

std::atomic<int> GSystemowaStronaKodowa{cpPolskiAnsi};

// Encoder of one single-byte code page: UTF-16 unit -> byte, 0 for "no mapping"
// (U+0000 is ASCII and never looked up).
using TTablicaKodowania = std::array<std::uint8_t, 0x10000>;

// Null means "no stored table", which is also the answer for cpIso88591 (its table is computed)
// and cpUtf8, so callers test those two separately.
const detail::TGornaPolowa* GornaPolowa(int p_Strona)
{
    switch (p_Strona) {
    case cpPolskiAnsi:
        return &detail::Gorna1250;
    case cpCyrylica:
        return &detail::Gorna1251;
    case cpZachodnia:
        return &detail::Gorna1252;
    case cpIso88592:
        return &detail::GornaIso88592;
    default:
        return nullptr;
    }
}

// In ISO-8859-1 a byte equals its code point, so entry 0x69, for byte 0xE9, is U+00E9.
detail::TGornaPolowa ZbudujIso88591()
{
    detail::TGornaPolowa tablica{};
    for (int i = 0; i < 128; ++i)
        tablica[i] = char16_t(0x80 + i);
    return tablica;
}

const detail::TGornaPolowa& GornaIso88591()
{
    static const detail::TGornaPolowa tablica = ZbudujIso88591();
    return tablica;
}

[[noreturn]] void NieobslugiwanaStrona(int p_Strona)
{
    throw EConvertError(QStringLiteral("Nieobsługiwana strona kodowa: %1").arg(p_Strona));
}

const detail::TGornaPolowa& TablicaDekodowania(int p_Strona)
{
    if (p_Strona == cpIso88591)
        return GornaIso88591();
    if (const auto* tablica = GornaPolowa(p_Strona))
        return *tablica;
    NieobslugiwanaStrona(p_Strona);
}

// Inverts a decoding table. Units that no byte decodes to keep the 0 that Koduj reads as "no
// mapping"; if two upper bytes shared a character, the higher byte would win.
std::unique_ptr<TTablicaKodowania> ZbudujKodowanie(const detail::TGornaPolowa& p_Gorna)
{
    auto tablica = std::make_unique<TTablicaKodowania>();
    tablica->fill(0);
    for (int i = 0; i < 0x80; ++i)
        (*tablica)[i] = std::uint8_t(i);
    for (int i = 0; i < 128; ++i)
        (*tablica)[p_Gorna[i]] = std::uint8_t(0x80 + i);
    return tablica;
}

// Each page has its own static, so its 64 KiB inverse is built only if that page is ever encoded.
// A page added to GornaPolowa needs a case here too, or it would decode but raise on encoding.
const TTablicaKodowania& TablicaKodowania(int p_Strona)
{
    // Built on first use; function-local statics are initialised once, thread-safely.
    switch (p_Strona) {
    case cpPolskiAnsi: {
        static const auto tablica = ZbudujKodowanie(detail::Gorna1250);
        return *tablica;
    }
    case cpCyrylica: {
        static const auto tablica = ZbudujKodowanie(detail::Gorna1251);
        return *tablica;
    }
    case cpZachodnia: {
        static const auto tablica = ZbudujKodowanie(detail::Gorna1252);
        return *tablica;
    }
    case cpIso88591: {
        static const auto tablica = ZbudujKodowanie(GornaIso88591());
        return *tablica;
    }
    case cpIso88592: {
        static const auto tablica = ZbudujKodowanie(detail::GornaIso88592);
        return *tablica;
    }
    default:
        NieobslugiwanaStrona(p_Strona);
    }
}

QString Dekoduj(QByteArrayView p_Bajty, const detail::TGornaPolowa& p_Gorna)
{
    // May start uninitialised because the loops below write exactly one unit for each byte.
    QString wynik(p_Bajty.size(), Qt::Uninitialized);
    auto* cel = reinterpret_cast<char16_t*>(wynik.data());
    const auto* zrodlo = reinterpret_cast<const std::uint8_t*>(p_Bajty.data());
    const auto* const koniec = zrodlo + p_Bajty.size();
#ifdef __SSE2__
    // Widen 16 bytes at a time as if they were ASCII, as most stored text is.
    const __m128i zero = _mm_setzero_si128();
    // A round reads 16 bytes and writes 16 units, so a shorter remainder must go to the scalar
    // loop or both buffers would be overrun.
    while (koniec - zrodlo >= 16) {
        const __m128i bajty = _mm_loadu_si128(reinterpret_cast<const __m128i*>(zrodlo));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(cel), _mm_unpacklo_epi8(bajty, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(cel + 8), _mm_unpackhi_epi8(bajty, zero));
        // Then look up only the bytes above ASCII, one set mask bit each.
        for (unsigned wysokie = unsigned(_mm_movemask_epi8(bajty)); wysokie != 0; wysokie &= wysokie - 1) {
            // Takes the lowest set bit, which the loop step then clears: mask 0b1010 patches units
            // 1 and 3. The loop condition keeps out 0, for which the builtin is undefined.
            const int i = __builtin_ctz(wysokie);
            cel[i] = p_Gorna[zrodlo[i] - 0x80];
        }
        zrodlo += 16;
        cel += 16;
    }
#endif
    for (; zrodlo != koniec; ++zrodlo, ++cel)
        *cel = *zrodlo < 0x80 ? char16_t(*zrodlo) : p_Gorna[*zrodlo - 0x80];
    return wynik;
}

// Works unit by unit, so the result is as long as the text and a surrogate pair becomes two
// default characters.
QByteArray Koduj(QStringView p_Tekst, const TTablicaKodowania& p_Tablica, char p_Domyslny,
                 bool& p_UzytoDomyslnego)
{
    QByteArray wynik(p_Tekst.size(), Qt::Uninitialized);
    auto* cel = reinterpret_cast<std::uint8_t*>(wynik.data());
    bool uzyto = false;
    for (const QChar znak : p_Tekst) {
        const char16_t kod = znak.unicode();
        const std::uint8_t bajt = p_Tablica[kod];
        // U+0000 rightly encodes to byte 0, so a 0 means "missing" only for other units.
        if (bajt == 0 && kod != 0) {
            *cel++ = std::uint8_t(p_Domyslny);
            uzyto = true;
        } else {
            *cel++ = bajt;
        }
    }
    p_UzytoDomyslnego = uzyto;
    return wynik;
}

using TMapaBajtow = std::array<std::uint8_t, 256>;

QByteArray ZamienBajty(QByteArrayView p_Bajty, const TMapaBajtow& p_Mapa)
{
    QByteArray wynik(p_Bajty.size(), Qt::Uninitialized);
    // The cast to unsigned matters where char is signed: byte 0xB9 would otherwise index the map
    // with a negative number.
    for (qsizetype i = 0; i < p_Bajty.size(); ++i)
        wynik[i] = char(p_Mapa[std::uint8_t(p_Bajty[i])]);
    return wynik;
}

// The six letters whose bytes differ; the other twelve Polish letters share
// their byte in both code pages.
constexpr std::pair<std::uint8_t, std::uint8_t> RozneLitery1250Iso[] = {
    {0xB9, 0xB1}, // ą
    {0x9C, 0xB6}, // ś
    {0x9F, 0xBC}, // ź
    {0xA5, 0xA1}, // Ą
    {0x8C, 0xA6}, // Ś
    {0x8F, 0xAC}, // Ź
};

// Identity except for the six letters, in the given direction.
TMapaBajtow ZbudujMape(bool p_Do88592)
{
    // Starting from identity makes the map many-to-one: towards ISO both 0xB9 and 0xB1 give 0xB1,
    // so a "±" sent there and back returns as "ą".
    TMapaBajtow mapa{};
    for (int i = 0; i < 256; ++i)
        mapa[i] = std::uint8_t(i);
    for (const auto& [cp1250, iso] : RozneLitery1250Iso) {
        if (p_Do88592)
            mapa[cp1250] = iso;
        else
            mapa[iso] = cp1250;
    }
    return mapa;
}

const TMapaBajtow& Mapa1250NaIso()
{
    static const TMapaBajtow mapa = ZbudujMape(true);
    return mapa;
}

const TMapaBajtow& MapaIsoNa1250()
{
    static const TMapaBajtow mapa = ZbudujMape(false);
    return mapa;
}

} // namespace

int SystemowaStronaKodowa()
{
    // Relaxed order is enough, since the number stands alone and publishes no other data.
    return GSystemowaStronaKodowa.load(std::memory_order_relaxed);
}

void UstawSystemowaStronaKodowa(int p_Strona)
{
    // Checked before storing, so the fallback in PolskiAnsi cannot fail on an unknown page.
    if (!JestObslugiwanaStronaKodowa(p_Strona))
        NieobslugiwanaStrona(p_Strona);
    GSystemowaStronaKodowa.store(p_Strona, std::memory_order_relaxed);
}

bool JestObslugiwanaStronaKodowa(int p_Strona)
{
    return p_Strona == cpIso88591 || p_Strona == cpUtf8 || GornaPolowa(p_Strona) != nullptr;
}

QString StronaKodowaNaUnicode(QByteArrayView p_Bajty, int p_Strona)
{
    if (p_Strona == cpUtf8)
        return QString::fromUtf8(p_Bajty);
    return Dekoduj(p_Bajty, TablicaDekodowania(p_Strona));
}

QString StronaKodowaNaUnicodeDoZera(QByteArrayView p_Bajty, int p_Strona)
{
    // With no zero byte the whole input is decoded; a zero at index 0 gives an empty text.
    const qsizetype zero = p_Bajty.indexOf('\0');
    return StronaKodowaNaUnicode(zero < 0 ? p_Bajty : p_Bajty.first(zero), p_Strona);
}

QString PolskiAnsiNaUnicode(QByteArrayView p_Bajty)
{
    return Dekoduj(p_Bajty, detail::Gorna1250);
}

QByteArray UnicodeNaStroneKodowa(QStringView p_Tekst, int p_Strona, char p_Domyslny, bool* p_UzytoDomyslnego)
{
    bool uzyto = false;
    QByteArray wynik =
        p_Strona == cpUtf8 ? p_Tekst.toUtf8() : Koduj(p_Tekst, TablicaKodowania(p_Strona), p_Domyslny, uzyto);
    // Written on success as well, so the caller's flag need not be cleared beforehand.
    if (p_UzytoDomyslnego)
        *p_UzytoDomyslnego = uzyto;
    return wynik;
}

RawByteString PolskiAnsi(QStringView p_Tekst)
{
    bool uzyto = false;
    RawByteString wynik = Koduj(p_Tekst, TablicaKodowania(cpPolskiAnsi), '?', uzyto);
    const int systemowa = SystemowaStronaKodowa();
    // The second attempt replaces the whole result or nothing; the two pages are never mixed in
    // one string. With 1251 as the system page, "Ж" first gives "?" and is then taken as its 1251
    // byte.
    if (uzyto && systemowa != cpPolskiAnsi) {
        bool uzytoWSystemowej = false;
        RawByteString systemowy = UnicodeNaStroneKodowa(p_Tekst, systemowa, '?', &uzytoWSystemowej);
        if (!uzytoWSystemowej)
            wynik = std::move(systemowy);
    }
    if (wynik.isEmpty() && !p_Tekst.isEmpty())
        throw KWException(QStringLiteral("PolskiAnsi: błąd konwersji tekstu (dl=0):\r") + p_Tekst.toString());
    return wynik;
}

QByteArray BajtyNaUtf8(QByteArrayView p_Bajty, int p_Strona)
{
    // UTF-8 bytes are copied unchecked; decoding and encoding them again would replace invalid
    // sequences.
    if (p_Strona == cpUtf8)
        return p_Bajty.toByteArray();
    return StronaKodowaNaUnicode(p_Bajty, p_Strona).toUtf8();
}

QByteArray Cp1250NaIso88592(QByteArrayView p_Bajty)
{
    return ZamienBajty(p_Bajty, Mapa1250NaIso());
}

QByteArray Iso88592NaCp1250(QByteArrayView p_Bajty)
{
    return ZamienBajty(p_Bajty, MapaIsoNa1250());
}

QString DekodujTekstPliku(QByteArrayView p_Bajty)
{
    if (p_Bajty.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(p_Bajty.sliced(3));
    if (p_Bajty.startsWith("\xFF\xFE") || p_Bajty.startsWith("\xFE\xFF")) {
        // The decoder reads the byte order from the mark and drops it.
        QStringDecoder utf16(QStringDecoder::Utf16);
        return utf16.decode(p_Bajty);
    }
    // Stateless makes a sequence cut off at the end count as an error; otherwise the decoder would
    // hold it back, waiting for more input.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // decode() converts only when its result is stored in a QString, so hasError() must be asked
    // after this line. A lone 0xBF, "ż" in 1250, is invalid UTF-8 and leads to the fallback.
    QString tekst = utf8.decode(p_Bajty);
    return utf8.hasError() ? PolskiAnsiNaUnicode(p_Bajty) : tekst;
}

} // namespace kw
