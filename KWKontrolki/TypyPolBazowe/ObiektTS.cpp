/*
 * Counts the separately allocated lock of a TObiektTS into its reported memory, on top of
 * TObiekt's own figure.
 */
#include "KWKontrolki/TypyPolBazowe/ObiektTS.h"

#include "KWKontrolki/TypyPolBazowe/PamiecModelu.h"

namespace kw {

KW_KLASA_IMPL(TObiektTS, "TypyPolBazowe")
KW_KLASA_IMPL(TObiektITS, "TypyPolBazowe")

std::int64_t TObiektTS::ZajmowanaPamiec() const
{
    return TObiekt::ZajmowanaPamiec() + BlokPamieci(sizeof(TSekcja));
}

} // namespace kw
