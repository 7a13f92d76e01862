/*
 * Finds a shared ancestor by climbing from the first class until the second inherits from the
 * class reached; the last-field lookup builds on that climb.
 */
#include "KWKontrolki/TypyPolBazowe/PomocOperacji.h"

namespace kw::PomocOperacji {

const TKlasa* WspolnyPrzodek(const TKlasa& p_A, const TKlasa& p_B)
{
    for (const TKlasa* klasa = &p_A; klasa != nullptr; klasa = klasa->ClassParent())
        if (p_B.InheritsFrom(klasa))
            return klasa;
    return nullptr;
}

std::int16_t OstatniePolePrzodka(const TKlasa& p_A, const TKlasa& p_B)
{
    // The cast gives null both for no ancestor and for one that is not a TKlasaTObiekt, hence -1.
    const auto* przodek = dynamic_cast<const TKlasaTObiekt*>(WspolnyPrzodek(p_A, p_B));
    return przodek != nullptr ? przodek->RozmPolaNr(-1) : std::int16_t(-1);
}

bool Pokrewne(const TPole& p_A, const TPole& p_B)
{
    return p_A.InheritsFrom(p_B.Klasa()) || p_B.InheritsFrom(p_A.Klasa());
}

} // namespace kw::PomocOperacji
