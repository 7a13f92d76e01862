/*
 * Creates a list of 32-bit integers and replaces its empty content with the span's values.
 */
#include "KWKontrolki/TypyPolBazowe/ListaWartInt.h"

namespace kw {

KW_KLASA_IMPL(TPoleIntList, "TypyPolBazowe")

KWPtr<TPoleIntList> TPoleIntList::CreateAs(std::span<const std::int32_t> p_Wartosci)
{
    KWPtr<TPoleIntList> lista = Utworz<TPoleIntList>();
    lista->KopiujZArrayOfInt(p_Wartosci);
    return lista;
}

} // namespace kw
