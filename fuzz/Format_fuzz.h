// Formatting with pictures from outside: Format with any format string over a
// fixed list of arguments of every kind, and FormatFloat with any picture and
// any 80-bit value. The first byte chooses the mode, UTF-8 or UTF-16 and the
// settings. Format fails with EConvertError only; FormatFloat never fails.
#pragma once

#include "fuzz/WejscieFuzzera.h"
#include "platforma/ArgumentyOtwarte.h"
#include "platforma/Format.h"
#include "platforma/FormatFloat.h"
#include "platforma/Wyjatki.h"

#include <algorithm>
#include <cstring>

namespace kw::fuzz {

// The reader honours widths and precisions up to about a million, so a few
// hundred of them in 4 KB ask for gigabytes. Format strings are the program's
// own, so such strings are left out and a run stays within its memory limit.
inline bool RozsadneSzerokosci(QStringView p_Format)
{
    constexpr qint64 limit = 10'000'000;
    qint64 suma = 0;
    qint64 liczba = 0;
    for (const QChar znak : p_Format) {
        if (znak >= u'0' && znak <= u'9') {
            liczba = std::min(liczba * 10 + (znak.unicode() - u'0'), limit);
        } else {
            suma += liczba;
            liczba = 0;
        }
    }
    return suma + liczba <= limit;
}

inline void SprawdzFormat(const QString& p_Format, const TFormatSettings& p_Ustawienia)
{
    if (!RozsadneSzerokosci(p_Format))
        return;
    static const int obiekt = 0;
    // Every kind a format string can meet; small integers, so "*" widths stay sane.
    static const TVarRec argumenty[] = {
        TVarRec(42),
        TVarRec(-7),
        TVarRec(-9'223'372'036'854'775'807LL - 1),
        TVarRec(3.25),
        TVarRec(-1e300L),
        TVarRec(Currency::ZSurowej(-123'456'789)),
        TVarRec(QStringLiteral("zażółć")),
        TVarRec::AnsiString(QByteArray("ansi \xB9\xE6")),
        TVarRec::ShortString(QByteArray("krotki")),
        TVarRec::PChar(QByteArray("pchar")),
        TVarRec::PWideChar(QStringLiteral("pwide")),
        TVarRec::WideString(QStringLiteral("wide")),
        TVarRec::Char(0xB3),
        TVarRec(u'ź'),
        TVarRec(true),
        TVarRec(nullptr),
        TVarRec::Pointer(&obiekt),
        TVarRec::Object(&obiekt),
        TVarRec(Variant(QStringLiteral("12"))),
        TVarRec(Variant(2.5)),
        TVarRec(Variant(QStringLiteral("nie liczba"))),
        TVarRec(Variant()),
    };
    try {
        Format(p_Format, TArgumenty(argumenty), p_Ustawienia);
    } catch (const EConvertError&) {
        // A format that does not fit its arguments.
    }
}

// The first ten bytes are the stored 80-bit value, the rest is the picture.
inline void SprawdzFormatFloat(QByteArrayView p_Dane, bool p_Utf16, const TFormatSettings& p_Ustawienia)
{
    TExtended10 obraz{};
    const qsizetype dlugosc = std::min<qsizetype>(qsizetype(obraz.size()), p_Dane.size());
    if (dlugosc > 0)
        std::memcpy(obraz.data(), p_Dane.data(), std::size_t(dlugosc));
    FormatFloat(Tekst(p_Dane.sliced(dlugosc), p_Utf16), RozpakujExtended(obraz), p_Ustawienia);
}

inline void SprawdzFormatowanie(QByteArrayView p_Wejscie)
{
    const std::uint8_t opcje = Opcje(p_Wejscie);
    const bool utf16 = opcje & 1;
    const TFormatSettings& ustawienia = Ustawienia(opcje >> 2);
    if (opcje & 2)
        SprawdzFormatFloat(Dane(p_Wejscie), utf16, ustawienia);
    else
        SprawdzFormat(Tekst(Dane(p_Wejscie), utf16), ustawienia);
}

} // namespace kw::fuzz
