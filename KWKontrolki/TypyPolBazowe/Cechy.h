// Criteria: whether a field meets a value, the rule MaCechy and PoleMaCeche
// apply field by field.
#pragma once

#include "KWKontrolki/TypyPolBazowe/Pole.h"
#include "platforma/ArgumentyOtwarte.h"

namespace kw {

// The criterion is its kind's empty value (0, false, the character 0, 0.0,
// the empty text, a null pointer, an Empty or Null variant, a zero Int64 or
// Currency): what a field without a value meets.
bool JestPustaCecha(const TVarRec& p_Cecha);

// The value of a field that has one equals p_Cecha: texts exactly, or
// ignoring ASCII letter case with rlRozmLiterNiewazny; numbers, Booleans and
// variants by the platform's value equality (values that cannot be compared
// are not equal); objects and pointers by identity.
bool WartoscMaCeche(const TPole& p_Pole, const TVarRec& p_Cecha, TRozmiarLiter p_RozmLiter);

// As WartoscMaCeche for a field that may have no value (p_Pole null).
inline bool PoleSpelniaCeche(const TPole* p_Pole, const TVarRec& p_Cecha, TRozmiarLiter p_RozmLiter)
{
    return p_Pole != nullptr ? WartoscMaCeche(*p_Pole, p_Cecha, p_RozmLiter) : JestPustaCecha(p_Cecha);
}

} // namespace kw
