// Equality and order of parameter elements, as the arrays search and compare.
//
// An element of a kind outside 0 .. 17 raises KWException "<class>: wrong
// param", p_Klasa naming the array's class.
#pragma once

#include "KWKontrolki/TypyPolBazowe/ElementParam.h"
#include "KWKontrolki/TypyPolBazowe/Pole.h"

#include <QString>

namespace kw {

// Equal kinds and equal values: numbers by value, texts exactly (8-bit texts
// by their bytes), variants by the runtime's equality, objects, classes,
// pointers and interfaces by reference.
bool ParamyRowne(const TElementParam& p_A, const TElementParam& p_B, const QString& p_Klasa);

// A text element (character, short, byte or Unicode string, character
// pointer) whose text is exactly p_Tekst; a nil character pointer matches "".
bool ParamMaTekst(const TElementParam& p_Element, const QString& p_Tekst);

// The order of two elements: a higher kind is greater; equal kinds by value
// (numbers numerically, true above false, 8-bit texts by their bytes, wide
// texts by the invariant collation, classes by name, pointers and interfaces
// by address, model objects by their own comparison with p_Porownywacz,
// variants by the model's variant comparison with its case rule and locale).
TWynikPorownania PorownajParamy(const TElementParam& p_A, const TElementParam& p_B,
                                TPorownywaczDanych& p_Porownywacz, const QString& p_Klasa);

} // namespace kw
