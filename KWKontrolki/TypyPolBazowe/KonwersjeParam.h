// The typed readings of one parameter element, by the element's kind.
//
// A kind a reading does not take, or a value outside the reading's range or
// not whole, raises KWException "błędny typ parametru: <kind>"; text that is
// no number raises the runtime's EConvertError. 8-bit texts are code page
// 1250. Thread-safe for elements nobody changes meanwhile.
#pragma once

#include "KWKontrolki/TypyPolBazowe/ElementParam.h"
#include "platforma/Extended.h"
#include "platforma/Variant.h"

#include <QString>

#include <cstdint>

namespace kw {

// Numbers in decimal, Booleans "False"/"True", floats in the process-wide
// settings, pointers as 8 hexadecimal digits or "nil", objects as their own
// text, classes by name, interfaces by IID ("?" when unknown) and, when the
// class registry knows it, the implementing class.
QString ParamJakoString(const TElementParam& p_Element);
// Wide characters and wide strings as they are, the rest as ParamJakoString.
QString ParamJakoWideString(const TElementParam& p_Element);
std::int32_t ParamJakoInteger(const TElementParam& p_Element);
std::int64_t ParamJakoInt64(const TElementParam& p_Element);
// Numbers: not 0. Texts: the Boolean text rule, then a decimal integer.
bool ParamJakoBoolean(const TElementParam& p_Element);
// Texts by the tolerant decimal rule.
Extended ParamJakoExtended(const TElementParam& p_Element);
// A variant element's copy; others as the matching variant type.
Variant ParamJakoVariant(const TElementParam& p_Element);

// "błędny typ parametru: <kind>".
[[noreturn]] void BladTypuParametru(std::uint8_t p_Rodzaj);

} // namespace kw
