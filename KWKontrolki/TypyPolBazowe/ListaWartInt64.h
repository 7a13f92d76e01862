// TPoleInt64List: a value list of 64-bit integers (ListaWartLiczb.h tells the design).
#pragma once

#include "KWKontrolki/TypyPolBazowe/ListaWartLiczb.h"

#include <initializer_list>

namespace kw {

class TPoleInt64List : public TListaWartLiczb<std::int64_t>
{
public:
    KW_KLASA(TPoleInt64List, TListaWartBazowa)
    using TEnum = TEnumListyWartLiczb<std::int64_t>;

    // A list with no parent holding p_Wartosci.
    static KWPtr<TPoleInt64List> CreateAs(std::span<const std::int64_t> p_Wartosci);
    static KWPtr<TPoleInt64List> CreateAs(std::initializer_list<std::int64_t> p_Wartosci)
    {
        return CreateAs(std::span<const std::int64_t>(p_Wartosci.begin(), p_Wartosci.size()));
    }

protected:
    TPoleInt64List() = default;
};

} // namespace kw
