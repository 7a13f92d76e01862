// Numbers to text and back, with the original runtime's grammar and output.
//
// Integers: decimal with "-", no grouping; parsing follows the runtime's Val:
// leading spaces, an optional sign, decimal digits or hexadecimal after "$",
// "0x" or "x", nothing after the number; hexadecimal may use the whole unsigned
// range and wraps (StrToInt("$FFFFFFFF") is -1).
//
// Floating point: FloatToStr is the general format with 15 significant digits,
// fixed notation from 0.0001 up to 15 integer digits, otherwise "1E20" and
// "1,5E-5"; "NAN", "INF", "-INF" for the specials. StrToFloat accepts spaces
// around, a sign, digits with the settings' decimal separator (no grouping),
// an exponent, and the three special words.
//
// Failures raise EConvertError with the runtime's texts.
#pragma once

#include "platforma/Currency.h"
#include "platforma/Extended.h"
#include "platforma/FormatSettings.h"
#include "platforma/RozkladDziesietny.h"

#include <QString>
#include <QStringView>

#include <concepts>
#include <cstdint>
#include <type_traits>

namespace kw {

QString IntToStr(std::int64_t p_Wartosc);
QString UIntToStr(std::uint64_t p_Wartosc);
// Upper-case hexadecimal of the value's bits in its own width (IntToHex(-1, 2) is
// "FFFFFFFF" for a 32-bit -1), at least p_Cyfry digits.
QString IntToHexBez(std::uint64_t p_Wartosc, int p_Cyfry);
template <std::integral T> QString IntToHex(T p_Wartosc, int p_Cyfry)
{
    return IntToHexBez(std::uint64_t(std::make_unsigned_t<T>(p_Wartosc)), p_Cyfry);
}

[[nodiscard]] bool TryStrToInt(QStringView p_Tekst, std::int32_t& p_Wynik);
[[nodiscard]] bool TryStrToInt64(QStringView p_Tekst, std::int64_t& p_Wynik);
std::int32_t StrToInt(QStringView p_Tekst);
std::int64_t StrToInt64(QStringView p_Tekst);
std::int32_t StrToIntDef(QStringView p_Tekst, std::int32_t p_Domyslna);

QString FloatToStr(Extended p_Wartosc, const TFormatSettings& p_Ustawienia);
QString FloatToStr(Extended p_Wartosc);

[[nodiscard]] bool TryStrToFloat(QStringView p_Tekst, Extended& p_Wynik, const TFormatSettings& p_Ustawienia);
// Straight to double, correctly rounded (no intermediate 80-bit rounding).
[[nodiscard]] bool TryStrToFloat(QStringView p_Tekst, double& p_Wynik, const TFormatSettings& p_Ustawienia);
Extended StrToFloat(QStringView p_Tekst, const TFormatSettings& p_Ustawienia);
Extended StrToFloat(QStringView p_Tekst);

// General format with exact digits (an amount never needs rounding).
QString CurrToStr(Currency p_Wartosc, const TFormatSettings& p_Ustawienia);
QString CurrToStr(Currency p_Wartosc);
[[nodiscard]] bool TryStrToCurr(QStringView p_Tekst, Currency& p_Wynik, const TFormatSettings& p_Ustawienia);
Currency StrToCurr(QStringView p_Tekst, const TFormatSettings& p_Ustawienia);
Currency StrToCurr(QStringView p_Tekst);

// The general format of a decimal expansion: fixed notation while the
// exponent is within -3 .. p_Precyzja (1..19), else scientific with at least
// p_CyfryWykladnika (0..4) exponent digits.
QString FormatOgolny(const TRozkladDziesietny& p_Rozklad, int p_Precyzja, int p_CyfryWykladnika,
                     QChar p_Separator);

} // namespace kw
