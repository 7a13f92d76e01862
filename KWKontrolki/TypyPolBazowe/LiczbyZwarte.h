// The compact integers and strings of the binary form.
//
// KrotkaLiczba (0..0x7FFF), DlugaLiczba (0..0x7FFFFFFF) and DlugoscNapisu
// (0..0x3FFFFFFF) mix byte orders exactly as the format fixes them. A
// string is DlugoscNapisu(n) and n bytes. Writers raise the stream write error
// on a short write; readers raise the stream read error on a short read, and
// before allocating they check that what a length announces can still be in
// the stream (Pozostalo), so a crafted length never reserves more than the
// input holds.
#pragma once

#include "platforma/Strumienie.h"

#include <QByteArray>
#include <QByteArrayView>

#include <cstdint>
#include <limits>

namespace kw {

inline constexpr std::int32_t MaksKrotkaLiczba = 0x7FFF;
inline constexpr std::int32_t MaksDlugaLiczba = 0x7FFFFFFF;
inline constexpr std::int32_t MaksDlugoscNapisu = 0x3FFFFFFF;

// Values outside the range are a programming error ("Assertion failure").
void ZapiszKrotkaLiczbe(TStream& p_Strumien, std::int32_t p_Wartosc);
void ZapiszDlugaLiczbe(TStream& p_Strumien, std::int32_t p_Wartosc);
void ZapiszDlugoscNapisu(TStream& p_Strumien, std::int32_t p_Wartosc);
std::int32_t WczytajKrotkaLiczbe(TStream& p_Strumien);
std::int32_t WczytajDlugaLiczbe(TStream& p_Strumien);
std::int32_t WczytajDlugoscNapisu(TStream& p_Strumien);

// A length above 0x3FFFFFFF raises KWException "przekroczono pojemność
// formatu: string (%d)".
void ZapiszNapis(TStream& p_Strumien, QByteArrayView p_Bajty);
// The bytes of one string; a length the stream cannot still hold raises the
// stream read error at once.
QByteArray WczytajNapis(TStream& p_Strumien);

// The bytes the stream can still give: Size - Position, or the largest value
// when the stream does not know its size (a decompressing stream: Size < 0).
qint64 Pozostalo(const TStream& p_Strumien);
// Raises EReadError "Stream read error" (with the position) unless p_Ile
// items of at least p_RozmiarElementu bytes each can still be in the stream.
void SprawdzPozostalo(const TStream& p_Strumien, qint64 p_Ile, qint64 p_RozmiarElementu);
// How many items to reserve room for ahead of reading p_Ile of them: never
// more than the stream can hold, nor more than a chunk when it cannot say.
std::int32_t BezpiecznaPojemnosc(const TStream& p_Strumien, std::int32_t p_Ile, qint64 p_RozmiarElementu);

// Little-endian fixed-size values.
template <class T> void ZapiszLE(TStream& p_Strumien, T p_Wartosc);
template <class T> T WczytajLE(TStream& p_Strumien);

} // namespace kw
