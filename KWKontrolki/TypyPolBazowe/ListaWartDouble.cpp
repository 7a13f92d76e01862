/*
 * Builds a parentless list of doubles by creating it empty and then copying the span into it.
 */
#include "KWKontrolki/TypyPolBazowe/ListaWartDouble.h"

namespace kw {

KW_KLASA_IMPL(TPoleDoubleList, "TypyPolBazowe")

KWPtr<TPoleDoubleList> TPoleDoubleList::CreateAs(std::span<const double> p_Wartosci)
{
    KWPtr<TPoleDoubleList> lista = Utworz<TPoleDoubleList>();
    lista->KopiujZArrayOfDouble(p_Wartosci);
    return lista;
}

} // namespace kw
