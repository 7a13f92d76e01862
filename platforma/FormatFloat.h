// FormatFloat: a number through a picture of the original runtime.
//
// Up to three sections separated by ";": positive, negative (shown without its
// sign), zero; an empty or missing section falls back to the first. In a
// section: "0" a digit or a zero, "#" a digit or nothing, the first "." the
// settings' decimal separator, any "," turns on the settings' thousands
// separator, "E+" "E-" "e+" "e-" scientific notation with up to four "0" for
// the exponent's digits, text in quotes and any other character literal. A
// literal inside the integer digits shows only once a digit stands before it,
// so "# ##0.0" gives "1,3" and "12 345,0". Rounding is half away from zero on
// the 18-digit decimal expansion. An empty picture gives FloatToStr.
#pragma once

#include "platforma/Extended.h"
#include "platforma/FormatSettings.h"

#include <QString>

namespace kw {

QString FormatFloat(const QString& p_Format, Extended p_Wartosc, const TFormatSettings& p_Ustawienia);
QString FormatFloat(const QString& p_Format, Extended p_Wartosc);

} // namespace kw
