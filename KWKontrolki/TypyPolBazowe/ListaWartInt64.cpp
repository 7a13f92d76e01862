/*
 * Creates a list of 64-bit integers and fills it by appending the span to its empty content.
 */
#include "KWKontrolki/TypyPolBazowe/ListaWartInt64.h"

namespace kw {

KW_KLASA_IMPL(TPoleInt64List, "TypyPolBazowe")

KWPtr<TPoleInt64List> TPoleInt64List::CreateAs(std::span<const std::int64_t> p_Wartosci)
{
    KWPtr<TPoleInt64List> lista = Utworz<TPoleInt64List>();
    lista->DodajZArrayOfInt(p_Wartosci);
    return lista;
}

} // namespace kw
