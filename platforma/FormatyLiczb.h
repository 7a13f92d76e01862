// Numbers in the runtime's five float formats (FloatToStrF and the numeric
// specifiers of Format).
//
//   ffGeneral  shortest of fixed and scientific, p_Precyzja significant digits,
//              at least p_Cyfry exponent digits (0..4)
//   ffExponent d.ddd...E+ddd: p_Precyzja digits, at least p_Cyfry exponent digits
//   ffFixed    p_Cyfry decimals of the value rounded to p_Precyzja
//              significant digits; scientific when the integer part needs
//              more than p_Precyzja digits
//   ffNumber   as ffFixed with thousands separators
//   ffCurrency as ffNumber with the settings' currency string and its two
//              placement formats
#pragma once

#include "platforma/Currency.h"
#include "platforma/Extended.h"
#include "platforma/FormatSettings.h"
#include "platforma/RozkladDziesietny.h"

#include <QString>

namespace kw {

enum class TFloatFormat
{
    ffGeneral,
    ffExponent,
    ffFixed,
    ffNumber,
    ffCurrency
};

QString FloatToStrF(Extended p_Wartosc, TFloatFormat p_Format, int p_Precyzja, int p_Cyfry,
                    const TFormatSettings& p_Ustawienia);
QString FloatToStrF(Extended p_Wartosc, TFloatFormat p_Format, int p_Precyzja, int p_Cyfry);
QString CurrToStrF(Currency p_Wartosc, TFloatFormat p_Format, int p_Cyfry,
                   const TFormatSettings& p_Ustawienia);
QString CurrToStrF(Currency p_Wartosc, TFloatFormat p_Format, int p_Cyfry);

} // namespace kw
