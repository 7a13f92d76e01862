/*
 * Gives the wrapped window's host services to the object model, insisting that they were set.
 */
#include "KWKontrolki/KWForm/NakladkaObiekt.h"

#include "platforma/Wyjatki.h"

namespace kw {

KW_KLASA_IMPL(TNakladkaObiekt, "KWForm")

IKWDostep* TNakladkaObiekt::KWDostep() const
{
    KWAssert(FKWDostep != nullptr, QStringLiteral("Brak uchwytu do KWDostep"));
    return FKWDostep;
}

} // namespace kw
