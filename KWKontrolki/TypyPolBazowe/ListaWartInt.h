// TPoleIntList: a value list of 32-bit integers (ListaWartLiczb.h tells the design).
#pragma once

#include "KWKontrolki/TypyPolBazowe/ListaWartLiczb.h"

#include <initializer_list>

namespace kw {

class TPoleIntList : public TListaWartLiczb<std::int32_t>
{
public:
    KW_KLASA(TPoleIntList, TListaWartBazowa)
    using TEnum = TEnumListyWartLiczb<std::int32_t>;

    // A list with no parent holding p_Wartosci.
    static KWPtr<TPoleIntList> CreateAs(std::span<const std::int32_t> p_Wartosci);
    static KWPtr<TPoleIntList> CreateAs(std::initializer_list<std::int32_t> p_Wartosci)
    {
        return CreateAs(std::span<const std::int32_t>(p_Wartosci.begin(), p_Wartosci.size()));
    }

protected:
    TPoleIntList() = default;
};

} // namespace kw
