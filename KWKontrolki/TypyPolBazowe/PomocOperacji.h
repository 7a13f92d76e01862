// Helpers shared by the operations on chosen fields; used only inside the
// object model.
#pragma once

#include "KWKontrolki/TypyPolBazowe/Obiekt.h"

#include <cstdint>

namespace kw::PomocOperacji {

// The nearest class both inherit from; null when there is none.
const TKlasa* WspolnyPrzodek(const TKlasa& p_A, const TKlasa& p_B);

// The last field of the nearest common ancestor; -1 when it has no numbered
// fields.
std::int16_t OstatniePolePrzodka(const TKlasa& p_A, const TKlasa& p_B);

// One is an instance of the other's class.
bool Pokrewne(const TPole& p_A, const TPole& p_B);

inline const TObiekt* JakoTObiekt(const TObiektBazowy* p_Obiekt)
{
    return p_Obiekt != nullptr && p_Obiekt->Jest<TObiekt>() ? static_cast<const TObiekt*>(p_Obiekt) : nullptr;
}

// Field n of p_Obiekt when it exists and has a value, else null; the caller
// holds the object's lock.
inline const TPole* PoleZWartoscia(const TObiekt* p_Obiekt, std::int16_t p_NrPola)
{
    return p_Obiekt != nullptr && p_Obiekt->MaWartoscWewn(p_NrPola) ? p_Obiekt->IstniejacePole(p_NrPola)
                                                                    : nullptr;
}

} // namespace kw::PomocOperacji
