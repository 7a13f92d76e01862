// FormatFloat: a number through a picture of the original runtime.
//
// Up to three sections separated by ";": positive, negative (shown without its
// sign), zero; an empty or missing section falls back to the first. In a
// section: "0" a digit or a zero, "#" a digit or nothing, the first "." the
// place of the settings' decimal separator (written before the first decimal
// shown), any "," turns on the settings' thousands separator, "E+" "E-" "e+"
// "e-" scientific notation with up to four "0" for the exponent's digits, text
// in quotes and any other character literal. Literals are written where they
// stand, also among the integer digits: "# ##0.0" gives " 1,3" for 1.25 and
// "12 345,0" for 12345, so callers trim where the picture has more places than
// the value. Rounding is half away from zero on the 18-digit decimal expansion.
// An empty picture gives FloatToStr.
#pragma once

#include "platforma/Extended.h"
#include "platforma/FormatSettings.h"

#include <QString>

namespace kw {

QString FormatFloat(const QString& p_Format, Extended p_Wartosc, const TFormatSettings& p_Ustawienia);
QString FormatFloat(const QString& p_Format, Extended p_Wartosc);

} // namespace kw
