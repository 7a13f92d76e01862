// Searching lists: linear scans either way, bisection on sorted lists, and
// duplicate detection through a sorted index.
#include "KWKontrolki/TypyPolBazowe/Blokada.h"
#include "KWKontrolki/TypyPolBazowe/KomunikatyModelu.h"
#include "KWKontrolki/TypyPolBazowe/ListaBazowa.h"
#include "KWKontrolki/TypyPolBazowe/ListaCechy.h"
#include "KWKontrolki/TypyPolBazowe/ListaWskObiektow.h"

namespace kw {

namespace M = KomunikatyModelu;

// --- linear -------------------------------------------------------------------------------

bool TListaBazowa::JestWgFun(const std::function<bool(std::int32_t)>& p_Warunek, std::int32_t& p_Gdzie,
                             TRodzajWyszukiwania p_JakSzukac, std::int32_t p_ZacznijOd) const
{
    TBlokada blokada(*this);
    const std::int32_t ile = IleObiektow();
    if (p_JakSzukac == TRodzajWyszukiwania::rwOdKonca) {
        const std::int32_t start = p_ZacznijOd == MaxInt ? ile - 1 : p_ZacznijOd;
        KWAssert(p_ZacznijOd == MaxInt || (start >= 0 && start < ile),
                 QString::fromUtf8(M::AssertionFailure));
        for (std::int32_t i = start; i >= 0; --i)
            if (p_Warunek(i)) {
                p_Gdzie = i;
                return true;
            }
        p_Gdzie = -1;
        return false;
    }
    KWAssert(p_JakSzukac == TRodzajWyszukiwania::rwOdPoczatku, QString::fromUtf8(M::AssertionFailure));
    const std::int32_t start = p_ZacznijOd == MaxInt ? 0 : p_ZacznijOd;
    KWAssert(start >= 0 && start <= ile, QString::fromUtf8(M::AssertionFailure));
    for (std::int32_t i = start; i < ile; ++i)
        if (p_Warunek(i)) {
            p_Gdzie = i;
            return true;
        }
    p_Gdzie = ile;
    return false;
}

bool TListaBazowa::JestObiekt(TArgumenty p_JakiePola, TArgumenty p_JakieWartosci, std::int32_t& p_Gdzie,
                              TRozmiarLiter p_RozmLiter, TRodzajWyszukiwania p_JakSzukac,
                              std::int32_t p_ZacznijOd) const
{
    return JestWgFun(
        [&](std::int32_t i) {
            return ListaCechy::MaCechy(ObiektyListy(i), p_JakiePola, p_JakieWartosci, p_RozmLiter);
        },
        p_Gdzie, p_JakSzukac, p_ZacznijOd);
}

bool TListaBazowa::JestObiekt(TArgumenty p_JakiePola, TArgumenty p_JakieWartosci,
                              TRozmiarLiter p_RozmLiter) const
{
    std::int32_t gdzie = -1;
    return JestObiekt(p_JakiePola, p_JakieWartosci, gdzie, p_RozmLiter);
}

bool TListaBazowa::JestInnyObiekt(TArgumenty p_JakiePola, TArgumenty p_JakieWartosci, std::int32_t& p_Gdzie,
                                  TRozmiarLiter p_RozmLiter, TRodzajWyszukiwania p_JakSzukac,
                                  std::int32_t p_ZacznijOd) const
{
    return JestWgFun(
        [&](std::int32_t i) {
            return !ListaCechy::MaCechy(ObiektyListy(i), p_JakiePola, p_JakieWartosci, p_RozmLiter);
        },
        p_Gdzie, p_JakSzukac, p_ZacznijOd);
}

bool TListaBazowa::JestInnyObiekt(TArgumenty p_JakiePola, TArgumenty p_JakieWartosci,
                                  TRozmiarLiter p_RozmLiter) const
{
    std::int32_t gdzie = -1;
    return JestInnyObiekt(p_JakiePola, p_JakieWartosci, gdzie, p_RozmLiter);
}

bool TListaBazowa::JestObiektTakiJak(const TObiektBazowy* p_Obiekt, TArgumenty p_JakiePola,
                                     std::int32_t& p_Gdzie, TRozmiarLiter p_RozmLiter,
                                     TRodzajWyszukiwania p_JakSzukac, std::int32_t p_ZacznijOd) const
{
    return JestWgFun(
        [&](std::int32_t i) {
            const TObiektBazowy* element = ObiektyListy(i);
            return element != nullptr && p_Obiekt != nullptr &&
                   ListaCechy::PorownajWgPol(element, p_Obiekt, p_JakiePola, p_RozmLiter, 4096) == 0;
        },
        p_Gdzie, p_JakSzukac, p_ZacznijOd);
}

bool TListaBazowa::JestObiektTakiJak(const TObiektBazowy* p_Obiekt, TArgumenty p_JakiePola,
                                     TRozmiarLiter p_RozmLiter) const
{
    std::int32_t gdzie = -1;
    return JestObiektTakiJak(p_Obiekt, p_JakiePola, gdzie, p_RozmLiter);
}

bool TListaBazowa::JestTakiObiekt(const TObiektBazowy* p_Obiekt, std::int32_t& p_Gdzie,
                                  TPorownywaczDanych* p_Porownywacz, TRodzajWyszukiwania p_JakSzukac,
                                  std::int32_t p_ZacznijOd) const
{
    return JestWgFun(
        [&](std::int32_t i) {
            const TObiektBazowy* element = ObiektyListy(i);
            if (element == p_Obiekt)
                return true;
            return element != nullptr && p_Obiekt != nullptr &&
                   element->Porownaj(p_Obiekt, p_Porownywacz) == 0;
        },
        p_Gdzie, p_JakSzukac, p_ZacznijOd);
}

bool TListaBazowa::JestTakiObiekt(const TObiektBazowy* p_Obiekt) const
{
    std::int32_t gdzie = -1;
    return JestTakiObiekt(p_Obiekt, gdzie);
}

bool TListaBazowa::JestObiektWgFun(const TFunWgObiektu& p_Funkcja, std::int32_t& p_Gdzie,
                                   TRodzajWyszukiwania p_JakSzukac, std::int32_t p_ZacznijOd) const
{
    return JestWgFun([&](std::int32_t i) { return p_Funkcja(ObiektyListy(i)); }, p_Gdzie, p_JakSzukac,
                     p_ZacznijOd);
}

bool TListaBazowa::JestObiektWgFun(const TFunWgObiektu& p_Funkcja) const
{
    std::int32_t gdzie = -1;
    return JestObiektWgFun(p_Funkcja, gdzie);
}

// --- bisection ----------------------------------------------------------------------------

namespace {

// The first position c is not negative at (ascending), or not negative at
// (descending, mirrored): the bisection both searches share. c(e) is the sign
// of (sought - element e).
// p_ZPetli: the position came out of the loop (not from an end or a single
// element), so the caller decides whether it matches.
std::int32_t Polowienie(std::int32_t p_Ile, const std::function<TWynikPorownania(std::int32_t)>& p_C,
                        bool p_Rosnaco, bool& p_ZPetli)
{
    p_ZPetli = false;
    if (p_Ile == 0)
        return 0;
    if (p_Ile == 1) {
        const TWynikPorownania c = p_C(0);
        if (c == 0)
            return 0;
        return (p_Rosnaco ? c < 0 : c > 0) ? 0 : 1;
    }
    if (p_Rosnaco ? p_C(0) < 0 : p_C(0) > 0)
        return 0;
    if (p_Rosnaco ? p_C(p_Ile - 1) > 0 : p_C(p_Ile - 1) < 0)
        return p_Ile;
    p_ZPetli = true;
    std::int32_t lo = 0;
    std::int32_t hi = p_Ile - 1;
    while (lo < hi) {
        const std::int32_t mid = lo + (hi - lo) / 2;
        const TWynikPorownania c = p_C(mid);
        if (p_Rosnaco ? c <= 0 : c >= 0)
            hi = mid;
        else
            lo = mid + 1;
    }
    return hi;
}

} // namespace

bool TListaBazowa::WyszukajWgPol(TArgumenty p_JakiePola, TArgumenty p_JakieWartosci, std::int32_t& p_Gdzie,
                                 TRozmiarLiter p_RozmLiter, std::uint32_t p_LocaleID,
                                 TRodzajSortowania p_Sortowanie) const
{
    TBlokada blokada(*this);
    const std::int32_t ile = IleObiektow();
    const auto c = [&](std::int32_t i) {
        return ListaCechy::PorownajCechy(ObiektyListy(i), p_JakiePola, p_JakieWartosci, p_RozmLiter,
                                         p_LocaleID);
    };
    bool zPetli = false;
    p_Gdzie = Polowienie(ile, c, p_Sortowanie == TRodzajSortowania::rsRosnaco, zPetli);
    if (!zPetli)
        return ile == 1 && p_Gdzie == 0 && c(0) == 0;
    return ListaCechy::MaCechy(ObiektyListy(p_Gdzie), p_JakiePola, p_JakieWartosci, p_RozmLiter);
}

bool TListaBazowa::WyszukajWgPol(const TObiektBazowy* p_Obiekt, TArgumenty p_JakiePola, std::int32_t& p_Gdzie,
                                 TRozmiarLiter p_RozmLiter, std::uint32_t p_LocaleID,
                                 TRodzajSortowania p_Sortowanie) const
{
    const std::vector<TVarRec> wartosci = ListaCechy::WartosciPol(p_Obiekt, p_JakiePola);
    return WyszukajWgPol(p_JakiePola, wartosci, p_Gdzie, p_RozmLiter, p_LocaleID, p_Sortowanie);
}

bool TListaBazowa::WyszukajZakres(TArgumenty p_JakiePola, TArgumenty p_JakieWartosci,
                                  std::int32_t& p_GdziePocz, std::int32_t& p_GdzieKon,
                                  TRozmiarLiter p_RozmLiter, std::uint32_t p_LocaleID,
                                  TRodzajSortowania p_Sortowanie) const
{
    TBlokada blokada(*this);
    const bool jest =
        WyszukajWgPol(p_JakiePola, p_JakieWartosci, p_GdziePocz, p_RozmLiter, p_LocaleID, p_Sortowanie);
    p_GdzieKon = p_GdziePocz;
    if (!jest)
        return false;
    while (p_GdzieKon + 1 < IleObiektow() &&
           ListaCechy::MaCechy(ObiektyListy(p_GdzieKon + 1), p_JakiePola, p_JakieWartosci, p_RozmLiter))
        ++p_GdzieKon;
    return true;
}

bool TListaBazowa::WyszukajWgFun(TObiektBazowy* p_Obiekt, const TFunPorownania& p_FunPorownania,
                                 std::int32_t& p_Gdzie) const
{
    KWAssert(bool(p_FunPorownania), QString::fromUtf8(M::BrakFunkcjiPorownujacej));
    TBlokada blokada(*this);
    const std::int32_t ile = IleObiektow();
    const auto c = [&](std::int32_t i) {
        const std::int16_t wynik = p_FunPorownania(p_Obiekt, ObiektyListy(i));
        return TWynikPorownania((wynik > 0) - (wynik < 0));
    };
    bool zPetli = false;
    p_Gdzie = Polowienie(ile, c, true, zPetli);
    if (!zPetli)
        return ile == 1 && p_Gdzie == 0 && c(0) == 0;
    return c(p_Gdzie) == 0;
}

// --- duplicates -----------------------------------------------------------------------------

bool TListaBazowa::SaDuplikaty(TArgumenty p_JakiePola, std::int32_t& p_Gdzie, TRozmiarLiter p_RozmLiter,
                               std::uint32_t p_LocaleID) const
{
    TBlokada blokada(*this);
    // A sorted index of the elements seen so far, searched by bisection.
    KWPtr<TListaWskObiektow> indeks = Utworz<TListaWskObiektow>();
    indeks->UstawPojemnoscListy(IleObiektow());
    for (std::int32_t i = 0; i < IleObiektow(); ++i) {
        TObiektBazowy* element = ObiektyListy(i);
        std::int32_t miejsce = 0;
        if (indeks->WyszukajWgPol(element, p_JakiePola, miejsce, p_RozmLiter, p_LocaleID)) {
            p_Gdzie = i;
            return true;
        }
        indeks->DodajObiekt(element, miejsce);
    }
    p_Gdzie = -1;
    return false;
}

bool TListaBazowa::SaDuplikaty(TArgumenty p_JakiePola, TRozmiarLiter p_RozmLiter,
                               std::uint32_t p_LocaleID) const
{
    std::int32_t gdzie = -1;
    return SaDuplikaty(p_JakiePola, gdzie, p_RozmLiter, p_LocaleID);
}

} // namespace kw
