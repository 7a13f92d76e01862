// The criteria and field-list comparisons the lists apply to their elements,
// in one place: null elements never match and compare as missing.
#pragma once

#include "KWKontrolki/TypyPolBazowe/ObiektBazowy.h"

namespace kw::ListaCechy {

// MaCechy of the element.
bool MaCechy(const TObiektBazowy* p_Element, TArgumenty p_JakiePola, TArgumenty p_JakieWartosci,
             TRozmiarLiter p_RozmLiter);
// PorownajCechy of the element: the sign of (criterion - element's values).
TWynikPorownania PorownajCechy(const TObiektBazowy* p_Element, TArgumenty p_JakiePola,
                               TArgumenty p_JakieWartosci, TRozmiarLiter p_RozmLiter,
                               std::uint32_t p_LocaleID);
// PorownajWgPol of A with B on the fields; an empty list compares whole
// objects (Porownaj).
TWynikPorownania PorownajWgPol(const TObiektBazowy* p_A, const TObiektBazowy* p_B, TArgumenty p_JakiePola,
                               TRozmiarLiter p_RozmLiter, std::uint32_t p_LocaleID);
// The values p_Obiekt holds in the fields, as a criterion list.
std::vector<TVarRec> WartosciPol(const TObiektBazowy* p_Obiekt, TArgumenty p_JakiePola);

} // namespace kw::ListaCechy
