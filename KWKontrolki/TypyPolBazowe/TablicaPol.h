// Internal to the object model: how declarations become field classes. The
// class registry's descriptions are built from the same answers.
#pragma once

#include "KWKontrolki/TypyPolBazowe/Obiekt.h"

#include <vector>

namespace kw {

// The field class of a declaration; a type with none raises
// "<class>: nieznany typ pola <type>".
const TKlasaPola* KlasaPolaDeklaracji(const TDeklaracjaPola& p_Deklaracja, const TKlasa& p_Klasa);

// The declarations of p_Klasa and its ancestors (ancestors first) as fields;
// an error names the class and the property ("Błąd generowania opisu klasy").
std::vector<TOpisPola> OpiszDeklaracje(const TKlasaPola& p_Klasa);

} // namespace kw
