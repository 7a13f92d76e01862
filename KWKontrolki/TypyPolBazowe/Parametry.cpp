/*
 * Manages parameter objects that live either by an owner or by a reference count, and gives access
 * to the argument array in their field 0. Nowy marks an object as counted and hands it to a
 * TRefParam; _Release frees it when the count reaches zero and no parent holds it. When an owner
 * wants to free an object that others still hold, PrzedZwolnieniem detaches it and leaves it to
 * the counter. IstniejaceParametry takes no lock, so the methods that read through it lock first.
 */
#include "KWKontrolki/TypyPolBazowe/Parametry.h"

#include "KWFunkcje/Srodowisko.h"
#include "KWKontrolki/TypyPolBazowe/Blokada.h"
#include "platforma/TekstWyjatku.h"

namespace kw {

KW_KLASA_IMPL(TKWParamBazowy, "TypyPolBazowe")
KW_KLASA_IMPL(TKWParam, "TypyPolBazowe")

// --- counting ------------------------------------------------------------------

std::int32_t TKWParamBazowy::_AddRef()
{
    return ++FRefCount;
}

std::int32_t TKWParamBazowy::_Release()
{
    const std::int32_t licznik = --FRefCount;
    // Zero alone is not enough: an object that is not counted, is already being freed or is still
    // held by a parent must stay. The test and the result use the local copy, because the object
    // may no longer exist after Zwolnij.
    if (licznik == 0 && FNalezyDoLicznikow.load() && !FZwalniany.load() && !MaWlasciciela())
        Zwolnij();
    return licznik;
}

// A parent pointer does not prove ownership, since an object can be given a parent that does not
// hold it. A non-empty path relative to the parent does.
bool TKWParamBazowy::MaWlasciciela() const
{
    // The parent names this object in its path only when it holds it.
    TObiektBazowy* rodzic = Rodzic();
    return rodzic != nullptr && !DajSciezkeDoSiebie(rodzic).isEmpty();
}

// Answers whether freeing may go on. With no holders it may, and FZwalniany keeps a hold taken and
// dropped during the freeing from starting a second one. With a count of 2 it returns false, and
// the second _Release frees the object.
bool TKWParamBazowy::PrzedZwolnieniem()
{
    if (FRefCount.load() < 1) {
        FZwalniany = true;
        return true;
    }
    // Its other holders keep it: the owner's share ends here.
    FNalezyDoLicznikow = true;
    if (TObiektBazowy* rodzic = Rodzic()) {
        // The link is removed under the parent's lock. Clearing the parent as well makes
        // MaWlasciciela false, without which the last _Release would not free the object.
        TBlokada blokada(*rodzic);
        rodzic->UsunLink(this);
        UstawRodzica(*this, nullptr);
    }
    return false;
}

void PuscParam(TKWParamBazowy* p_Obiekt) noexcept
{
    if (p_Obiekt == nullptr)
        return;
    // An exception leaving a noexcept function ends the program, so it is logged here instead. The
    // destructor of TPrzytrzymanieParam relies on this.
    try {
        p_Obiekt->_Release();
    } catch (...) {
        WriteErrorLog(TekstBiezacegoWyjatku());
    }
}

// Takes a count only on a TKWParamBazowy; for null or another class it does nothing, so callers
// may pass any object.
TPrzytrzymanieParam::TPrzytrzymanieParam(TObiektBazowy* p_Obiekt) noexcept
{
    if (p_Obiekt == nullptr || !p_Obiekt->Jest<TKWParamBazowy>())
        return;
    FObiekt = static_cast<TKWParamBazowy*>(p_Obiekt);
    FObiekt->_AddRef();
}

TPrzytrzymanieParam::~TPrzytrzymanieParam()
{
    PuscParam(FObiekt);
}

// --- TKWParam -------------------------------------------------------------------------

TRefParam<TKWParam> TKWParam::Nowy(TObiektBazowy* p_RodzicRzekomy)
{
    KWPtr<TKWParam> param = Utworz<TKWParam>(p_RodzicRzekomy);
    // Set before the TRefParam takes over: without the mark, the last release would reach zero and
    // free nothing.
    param->FNalezyDoLicznikow = true;
    return TRefParam<TKWParam>(param.release());
}

TRefParam<TKWParam> TKWParam::Create(TArgumenty p_Argumenty, TObiektBazowy* p_RodzicRzekomy)
{
    TRefParam<TKWParam> param = Nowy(p_RodzicRzekomy);
    param->Parametry().DolaczParam(p_Argumenty);
    return param;
}

TRefParam<TKWParam> TKWParam::Create(std::span<const Variant> p_Argumenty, TObiektBazowy* p_RodzicRzekomy)
{
    TRefParam<TKWParam> param = Nowy(p_RodzicRzekomy);
    param->Parametry().DolaczParam(p_Argumenty);
    return param;
}

TRefParam<TKWParam> TKWParam::Create(const Variant& p_Argument, TObiektBazowy* p_RodzicRzekomy)
{
    return Create(std::span<const Variant>(&p_Argument, 1), p_RodzicRzekomy);
}

// Returns null while field 0 has not been made, and does not make it. The cast relies on field 0
// being a TArrayOfConst.
const TArrayOfConst* TKWParam::IstniejaceParametry() const
{
    return static_cast<const TArrayOfConst*>(IstniejacePole(0));
}

std::int32_t TKWParam::IleParam() const
{
    TBlokada blokada(*this);
    const TArrayOfConst* tablica = IstniejaceParametry();
    // An array that exists but is marked as having no value counts as empty.
    return tablica != nullptr && MaWartoscWewn(0) ? tablica->IleParam() : 0;
}

const TElementParam& TKWParam::GetParamNr(std::int32_t p_Nr)
{
    TBlokada blokada(*this);
    return Parametry().Parametry(p_Nr);
}

QString TKWParam::ParamToStr(std::int32_t p_Nr) const
{
    TBlokada blokada(*this);
    const TArrayOfConst* tablica = IstniejaceParametry();
    return tablica != nullptr ? tablica->GetParamString(p_Nr) : QString();
}

QString TKWParam::OpisTekstowy() const
{
    TBlokada blokada(*this);
    const TArrayOfConst* tablica = IstniejaceParametry();
    return tablica != nullptr ? tablica->OpisTekstowy() : QString();
}

bool TKWParam::JestTakiParam(const TElementParam& p_Param, std::int32_t& p_Pozycja) const
{
    TBlokada blokada(*this);
    const TArrayOfConst* tablica = IstniejaceParametry();
    // Reset before the search, because without an array the search is not called and the caller
    // would keep an old position. The other overloads do the same.
    p_Pozycja = -1;
    return tablica != nullptr && tablica->JestTakiParam(p_Param, p_Pozycja);
}

bool TKWParam::JestTakiParam(const QString& p_Param, std::int32_t& p_Pozycja) const
{
    TBlokada blokada(*this);
    const TArrayOfConst* tablica = IstniejaceParametry();
    p_Pozycja = -1;
    return tablica != nullptr && tablica->JestTakiParam(p_Param, p_Pozycja);
}

bool TKWParam::JestTakiParamWide(const QString& p_Param, std::int32_t& p_Pozycja) const
{
    TBlokada blokada(*this);
    const TArrayOfConst* tablica = IstniejaceParametry();
    p_Pozycja = -1;
    return tablica != nullptr && tablica->JestTakiParamWide(p_Param, p_Pozycja);
}

bool TKWParam::JestTakiParam(std::int32_t p_Param, std::int32_t& p_Pozycja) const
{
    TBlokada blokada(*this);
    const TArrayOfConst* tablica = IstniejaceParametry();
    p_Pozycja = -1;
    return tablica != nullptr && tablica->JestTakiParam(p_Param, p_Pozycja);
}

void TKWParam::UsunParamNr(std::int32_t p_Nr)
{
    TBlokada blokada(*this);
    // Without an array there is nothing to remove, so the call is quietly skipped whatever p_Nr
    // is.
    if (IstniejaceParametry() != nullptr)
        Parametry().UsunParamNr(p_Nr);
}

// Returns the object itself, so calls can be chained.
TKWParam& TKWParam::DodajGdyBrak(TArgumenty p_Argumenty)
{
    TBlokada blokada(*this);
    Parametry().DodajGdyBrak(p_Argumenty);
    return *this;
}

} // namespace kw
