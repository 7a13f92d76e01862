// Format: the runtime's printf-like formatting over an open argument list.
//
// Specifier: "%" [index ":"] ["-"] [width] ["." precision] type, with "*" for
// width or precision taken from the next (integer) argument, and "%%" for a
// percent sign. Types: d (integer; precision = minimum digits), u (unsigned),
// x (upper-case hexadecimal; precision = minimum digits), e f g n m (float or
// currency: exponent, fixed, general, number, money), p (pointer), s (text;
// precision = maximum characters). Width pads with spaces, on the right after
// "-". An argument of the wrong kind or a missing one raises EConvertError.
#pragma once

#include "platforma/ArgumentyOtwarte.h"
#include "platforma/FormatSettings.h"

#include <QString>
#include <QStringView>

#include <initializer_list>

namespace kw {

QString Format(QStringView p_Format, TArgumenty p_Argumenty, const TFormatSettings& p_Ustawienia);
QString Format(QStringView p_Format, TArgumenty p_Argumenty);
QString Format(QStringView p_Format, std::initializer_list<TVarRec> p_Argumenty,
               const TFormatSettings& p_Ustawienia);
QString Format(QStringView p_Format, std::initializer_list<TVarRec> p_Argumenty);

} // namespace kw
