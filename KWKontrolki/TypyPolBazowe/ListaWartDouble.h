// TPoleDoubleList: a value list of doubles (ListaWartLiczb.h tells the design).
#pragma once

#include "KWKontrolki/TypyPolBazowe/ListaWartLiczb.h"

#include <initializer_list>

namespace kw {

class TPoleDoubleList : public TListaWartLiczb<double>
{
public:
    KW_KLASA(TPoleDoubleList, TListaWartBazowa)
    using TEnum = TEnumListyWartLiczb<double>;

    // A list with no parent holding p_Wartosci.
    static KWPtr<TPoleDoubleList> CreateAs(std::span<const double> p_Wartosci);
    static KWPtr<TPoleDoubleList> CreateAs(std::initializer_list<double> p_Wartosci)
    {
        return CreateAs(std::span<const double>(p_Wartosci.begin(), p_Wartosci.size()));
    }

protected:
    TPoleDoubleList() = default;
};

} // namespace kw
