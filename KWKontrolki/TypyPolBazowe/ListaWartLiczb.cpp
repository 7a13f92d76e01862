// The one place the numeric value lists are instantiated.
#include "KWKontrolki/TypyPolBazowe/ListaWartLiczb.h"

#include "KWKontrolki/TypyPolBazowe/ListaWartLiczbImpl.h"
#include "KWKontrolki/TypyPolBazowe/ListaWartLiczbTeksty.h"
#include "KWKontrolki/TypyPolBazowe/ListaWartLiczbZrodla.h"

namespace kw {

template class TEnumListyWartLiczb<std::int32_t>;
template class TEnumListyWartLiczb<std::int64_t>;
template class TEnumListyWartLiczb<double>;
template class TListaWartLiczb<std::int32_t>;
template class TListaWartLiczb<std::int64_t>;
template class TListaWartLiczb<double>;

} // namespace kw
