/*
 * Steps through a list by index, forwards or backwards. The index starts outside the list, at -1
 * or at the count, so MoveNext must return true before GetCurrent is called.
 */
#include "KWKontrolki/TypyPolBazowe/ListaEnumeratory.h"

#include "KWKontrolki/TypyPolBazowe/ListaBazowa.h"
#include "KWKontrolki/TypyPolBazowe/Obiekt.h"

namespace kw {

bool TEnumListaBazowa::MoveNext() noexcept
{
    if (FKtory >= FLista->IleObiektow() - 1)
        return false;
    ++FKtory;
    return true;
}

TObiektBazowy* TEnumListaBazowa::GetCurrent() const noexcept
{
    return FLista->ObiektyListy(FKtory);
}

TObiekt* TEnumListaObiektow::GetCurrent() const noexcept
{
    TObiektBazowy* obiekt = FEnum.GetCurrent();
    return obiekt != nullptr && obiekt->Jest<TObiekt>() ? static_cast<TObiekt*>(obiekt) : nullptr;
}

TEnumListaBazowaOdKonca::TEnumListaBazowaOdKonca(const TListaBazowa& p_Lista) noexcept
    : FLista(&p_Lista), FKtory(p_Lista.IleObiektow())
{}

bool TEnumListaBazowaOdKonca::MoveNext() noexcept
{
    // At index 4 of 5 elements, removing the current one leaves 4 and the next index is 3;
    // removing two leaves 3 and the walk goes on at 2.
    const std::int32_t ile = FLista->IleObiektow();
    if (ile == 0 || FKtory <= 0)
        return false;
    // Elements behind the current one were removed: go on from the new end.
    FKtory = FKtory <= ile ? FKtory - 1 : ile - 1;
    return true;
}

TObiektBazowy* TEnumListaBazowaOdKonca::GetCurrent() const noexcept
{
    return FLista->ObiektyListy(FKtory);
}

} // namespace kw
