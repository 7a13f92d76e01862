// TListaWskObiektow: a list of pointers that owns nothing.
//
// Removing never frees, whatever is asked; copying copies the pointers (the
// targets are shared), and a deep copy re-points them at the copies of their
// targets where the copied tree has them. The targets keep no back-link to
// the list, so a pointer may dangle when its target dies first: use it where
// the targets are known to outlive the list, or as the set of visited
// objects of one walk (DolaczObiektGdyBrak and WyszukajTenObiekt keep the
// list sorted by identity; such a list must hold nothing else).
#pragma once

#include "KWKontrolki/TypyPolBazowe/ListaBazowa.h"

namespace kw {

class TListaWskObiektow : public TListaBazowa
{
public:
    KW_KLASA(TListaWskObiektow, TListaBazowa)
    KW_UKLAD_BINARNY

    void PoPrzejeciuObiektow(TListaBazowa* p_Zrodlo, std::int32_t p_Od, std::int32_t p_Ile) override;
    bool UsunObiekty(TArgumenty p_JakiePola, TArgumenty p_JakieWartosci, TRozmiarLiter p_RozmLiter) override;
    bool UsunObiektyOprocz(TArgumenty p_JakiePola, TArgumenty p_JakieWartosci,
                           TRozmiarLiter p_RozmLiter) override;
    bool UsunTeObiekty(const TListaWskObiektow* p_Obiekty, bool p_ZachowajPojemnosc = false) override;
    bool UsunDuplikaty(TArgumenty p_JakiePola, TRozmiarLiter p_RozmLiter, bool p_TylkoBezRef) override;
    // Inserts NowyObiekt at its place in the identity order when it is not
    // there yet; true when it was added.
    virtual bool DolaczObiektGdyBrak(TObiektBazowy* NowyObiekt);
    // The same search without inserting: Gdzie is its position or its place.
    bool WyszukajTenObiekt(const TObiektBazowy* Obiekt, std::int32_t& Gdzie) const;

    // The walk with the elements as TObiekt (null for the others).
    TZakres<TEnumListaObiektow> JakoObiekty() const { return TZakres<TEnumListaObiektow>(*this); }

    // Removes every occurrence of the object that goes.
    void ZerujRefDo(TObiektBazowy* p_Obiekt) override;

protected:
    TListaWskObiektow() = default;

    bool ZwalniaNaZadanie() const override { return false; }
    bool PrzyjmujeZrodlo(const TListaBazowa& p_Zrodlo, const char* p_Operacja) const override;
    TWynikPorownania WykonajPorownanie(const TObiektBazowy* p_Obiekt,
                                       TPorownywaczDanych* p_Porownywacz) const override;
    void WykonajKopiowanie(const TObiektBazowy* p_Obiekt, TKopierDanych* p_Kopier) override;
    bool TrzymaReferencje() const override { return true; }
    void PrzepnijReferencje(const TKopierDanych& p_Kopier) override;
};

} // namespace kw
