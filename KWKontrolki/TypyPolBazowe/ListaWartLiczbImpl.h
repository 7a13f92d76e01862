// Internal to the numeric value lists (included only by ListaWartLiczb.cpp,
// which instantiates them): storage, adding, removing, searching, sorting,
// comparing and copying.
#pragma once

#include "KWKontrolki/TypyPolBazowe/KomunikatyModelu.h"
#include "KWKontrolki/TypyPolBazowe/ListaWartLiczb.h"
#include "KWKontrolki/TypyPolBazowe/PamiecModelu.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>
#include <utility>

namespace kw {

namespace ListyWartWewn {

namespace M = KomunikatyModelu;

// -1, 0 or +1; a NaN on either side compares greater, as in a double field.
template <class T> TWynikPorownania PorownajWartosci(T p_A, T p_B)
{
    // The NaN test comes first because both comparisons below answer false for a NaN, which would
    // make it equal to everything. Subtracting the two answers, and not the values, cannot
    // overflow: 3 against 7 gives 0 - 1 = -1.
    if constexpr (std::is_floating_point_v<T>) {
        if (std::isnan(p_A) || std::isnan(p_B))
            return 1;
    }
    return TWynikPorownania((p_A > p_B) - (p_A < p_B));
}

// Hoare's quicksort with the middle value as pivot. The scans are held inside
// the range, so no answer of the comparison (a NaN answers false to both)
// can take them outside the array; the larger part waits on an explicit
// stack, the smaller is sorted first, so the stack stays logarithmic.
template <class T, class TPrzed> void Sortuj(T* p_Wartosci, std::int32_t p_Ile, TPrzed p_Przed)
{
    struct TZakres
    {
        std::int32_t Od;
        std::int32_t Do;
    };
    std::vector<TZakres> czekajace;
    if (p_Ile > 1)
        czekajace.push_back({0, p_Ile - 1});
    while (!czekajace.empty()) {
        auto [lo, hi] = czekajace.back();
        czekajace.pop_back();
        while (lo < hi) {
            // The pivot is copied because the swaps below may move the element it came from. For
            // 3, 1, 2 ascending it is 1: i stops at 3, j at 1, and the swap gives 1, 3, 2 with i =
            // 1 and j = 0; positions 1 to 2 are then sorted in the same way.
            const T os = p_Wartosci[lo + (hi - lo) / 2];
            std::int32_t i = lo;
            std::int32_t j = hi;
            while (i <= j) {
                while (i < hi && p_Przed(p_Wartosci[i], os))
                    ++i;
                while (j > lo && p_Przed(os, p_Wartosci[j]))
                    --j;
                if (i <= j) {
                    std::swap(p_Wartosci[i], p_Wartosci[j]);
                    ++i;
                    --j;
                }
            }
            if (j - lo < hi - i) {
                if (i < hi)
                    czekajace.push_back({i, hi});
                hi = j;
            } else {
                if (lo < j)
                    czekajace.push_back({lo, j});
                lo = i;
            }
        }
    }
}

} // namespace ListyWartWewn

// --- enumerator --------------------------------------------------------------------------

template <class T> bool TEnumListyWartLiczb<T>::MoveNext()
{
    // The size is read at each call, so values appended during the walk are visited as well.
    // Before the first MoveNext the position is -1, where GetCurrent gives 0 through GetWartosci.
    // The enumerator keeps only a pointer, so the list must outlive it.
    if (FKtory >= FPole->Rozmiar() - 1)
        return false;
    ++FKtory;
    return true;
}

template <class T> T TEnumListyWartLiczb<T>::GetCurrent() const
{
    return FPole->GetWartosci(FKtory);
}

// --- storage ----------------------------------------------------------------------------

template <class T> void TListaWartLiczb<T>::BladPojemnosci(std::int64_t p_Pojemnosc) const
{
    AssertionFailed(QString::fromUtf8(ListyWartWewn::M::PilZmianaPojemnosci).arg(p_Pojemnosc).arg(FRozmiar),
                    __FILE__, __LINE__);
}

template <class T> void TListaWartLiczb<T>::SetPojemnosc(std::int32_t p_Pojemnosc)
{
    if (p_Pojemnosc < FRozmiar || p_Pojemnosc > MaksPojemnosc)
        BladPojemnosci(p_Pojemnosc);
    if (p_Pojemnosc == FPojemnosc)
        return;
    // The values are copied into the new array before the old one goes, so a failed allocation
    // leaves the list unchanged. make_unique zeroes the spare places, and capacity 0 keeps no
    // array at all.
    std::unique_ptr<T[]> nowe;
    if (p_Pojemnosc > 0) {
        nowe = std::make_unique<T[]>(std::size_t(p_Pojemnosc));
        std::copy_n(FWartosci.get(), FRozmiar, nowe.get());
    }
    FWartosci = std::move(nowe);
    FPojemnosc = p_Pojemnosc;
}

template <class T> void TListaWartLiczb<T>::UstawRozmiar(std::int32_t p_Rozmiar, bool p_ZerujNowyObszar)
{
    if (p_Rozmiar < 0 || p_Rozmiar > MaksPojemnosc)
        BladPojemnosci(p_Rozmiar);
    if (p_Rozmiar > FPojemnosc)
        SetPojemnosc(p_Rozmiar);
    // Needed although a new array starts zeroed, because places freed by a removal still hold old
    // values. Removing the first of 4, 5, 6 leaves 5, 6 with another 6 behind them, which growing
    // back to three would show again.
    if (p_Rozmiar > FRozmiar && p_ZerujNowyObszar)
        std::fill(FWartosci.get() + FRozmiar, FWartosci.get() + p_Rozmiar, T{});
    FRozmiar = p_Rozmiar;
}

template <class T> void TListaWartLiczb<T>::SetWartosci(std::int32_t Nr, T NowaWartosc)
{
    KWAssert(Nr >= 0 && Nr < FRozmiar,
             QString::fromUtf8(ListyWartWewn::M::PilZapisPozycji).arg(Nr).arg(FRozmiar));
    FWartosci[std::size_t(Nr)] = NowaWartosc;
}

template <class T> void TListaWartLiczb<T>::PrzepnijDane(TListaWartLiczb& p_Lista) noexcept
{
    if (&p_Lista == this)
        return;
    // The old array of this list is released here. The source's pointer becomes null, so its
    // capacity and size have to become 0 with it, or its accessors would read through null.
    FWartosci = std::move(p_Lista.FWartosci);
    FPojemnosc = std::exchange(p_Lista.FPojemnosc, 0);
    FRozmiar = std::exchange(p_Lista.FRozmiar, 0);
}

template <class T> void TListaWartLiczb<T>::ZrobMiejsce(std::int32_t p_Ile)
{
    const std::int64_t potrzeba = std::int64_t(FRozmiar) + p_Ile;
    if (potrzeba <= FPojemnosc)
        return;
    if (potrzeba > MaksPojemnosc)
        BladPojemnosci(potrzeba);
    if (p_Ile > 1) {
        SetPojemnosc(std::int32_t(potrzeba));
        return;
    }
    // Adding one value grows the array in steps, so that not every insertion reallocates: 0, 4, 8,
    // 12, 28 and on by 16 to 140, then 157. A step past the limit is cut to MaksPojemnosc, which
    // still has room because the check above passed.
    std::int64_t nowa = FPojemnosc;
    nowa += FPojemnosc <= 8 ? 4 : FPojemnosc <= 128 ? 16 : FPojemnosc / 8;
    SetPojemnosc(std::int32_t(std::min<std::int64_t>(nowa, MaksPojemnosc)));
}

template <class T> void TListaWartLiczb<T>::ZerujDane()
{
    FWartosci.reset();
    FPojemnosc = 0;
    FRozmiar = 0;
}

template <class T> std::int64_t TListaWartLiczb<T>::ZajmowanaPamiec() const
{
    return TListaWartBazowa::ZajmowanaPamiec() +
           BlokPamieci(std::int64_t(FPojemnosc) * std::int64_t(sizeof(T)));
}

// --- adding --------------------------------------------------------------------------------

template <class T> void TListaWartLiczb<T>::DodajWartosc(T p_NowaWartosc, std::int32_t p_Gdzie)
{
    // Comes first because it may replace the array and so invalidate a pointer taken earlier. The
    // tail is then moved from its end backwards, as it overlaps its new place: inserting 15 at
    // position 1 of 10, 20 gives 10, 15, 20. A p_Gdzie of -3 becomes 0, and one past the size
    // becomes the size.
    ZrobMiejsce(1);
    const std::int32_t gdzie = std::clamp(p_Gdzie, 0, FRozmiar);
    T* wartosci = FWartosci.get();
    std::copy_backward(wartosci + gdzie, wartosci + FRozmiar, wartosci + FRozmiar + 1);
    wartosci[gdzie] = p_NowaWartosc;
    ++FRozmiar;
}

template <class T> bool TListaWartLiczb<T>::DodajGdyBrakNieposortowana(T p_Wartosc)
{
    if (JestWartosc(p_Wartosc))
        return false;
    DodajWartosc(p_Wartosc, FRozmiar);
    return true;
}

template <class T> bool TListaWartLiczb<T>::DodajWartosc(T p_Wartosc, bool p_DuplikatyOk, bool p_Posortowana)
{
    if (!p_DuplikatyOk)
        return p_Posortowana ? DodajWartoscGdyBrak(p_Wartosc) : DodajGdyBrakNieposortowana(p_Wartosc);
    // Unsorted, the position stays at the end. The search sets it whether or not it finds the
    // value, so a duplicate goes in before the first of its equals.
    std::int32_t gdzie = FRozmiar;
    if (p_Posortowana)
        WyszukajWartosc(p_Wartosc, gdzie);
    DodajWartosc(p_Wartosc, gdzie);
    return true;
}

template <class T> bool TListaWartLiczb<T>::DodajWartoscGdyBrak(T p_NowaWartosc)
{
    std::int32_t gdzie = 0;
    if (WyszukajWartosc(p_NowaWartosc, gdzie))
        return false;
    DodajWartosc(p_NowaWartosc, gdzie);
    return true;
}

template <class T> void TListaWartLiczb<T>::DodajZakres(T p_Od, T p_Do) requires WartosciCalkowite<T>
{
    if (p_Do < p_Od)
        return;
    // Counted before anything is added, and without overflow at the ends of
    // the type, so a range too long for a list fails whole.
    const std::uint64_t ostatni = std::uint64_t(p_Do) - std::uint64_t(p_Od);
    if (ostatni >= std::uint64_t(MaksPojemnosc - FRozmiar)) {
        constexpr auto najwiecej = std::uint64_t(std::numeric_limits<std::int64_t>::max());
        BladPojemnosci(
            std::int64_t(std::min<std::uint64_t>(ostatni, najwiecej - FRozmiar - 1) + 1 + FRozmiar));
    }
    // For 5 to 8 ostatni is 3 and four values go in. A counter runs the loop instead of the value
    // itself, which would overflow after the last step when p_Do is the type's maximum.
    const std::uint64_t ile = ostatni + 1;
    ZrobMiejsce(std::int32_t(ile));
    for (std::uint64_t k = 0; k < ile; ++k)
        FWartosci[std::size_t(FRozmiar++)] = T(std::uint64_t(p_Od) + k);
}

template <class T> TListaWartLiczb<T>& TListaWartLiczb<T>::Dopisz(std::span<const T> p_Wartosci)
{
    if (p_Wartosci.size() > std::size_t(MaksPojemnosc))
        BladPojemnosci(std::int64_t(FRozmiar) + MaksPojemnosc + 1);
    // A copy first: the values may be this list's own.
    const std::vector<T> wartosci(p_Wartosci.begin(), p_Wartosci.end());
    ZrobMiejsce(std::int32_t(wartosci.size()));
    std::copy(wartosci.begin(), wartosci.end(), FWartosci.get() + FRozmiar);
    FRozmiar += std::int32_t(wartosci.size());
    return *this;
}

template <class T> void TListaWartLiczb<T>::Zastap(std::span<const T> p_Wartosci)
{
    if (p_Wartosci.size() > std::size_t(MaksPojemnosc))
        BladPojemnosci(std::int64_t(MaksPojemnosc) + 1);
    // The new array is complete before the old one is released, so a failed allocation changes
    // nothing and the source may be part of this list. Capacity then equals size, with no spare
    // places.
    std::unique_ptr<T[]> nowe;
    if (!p_Wartosci.empty()) {
        nowe = std::make_unique<T[]>(p_Wartosci.size());
        std::copy(p_Wartosci.begin(), p_Wartosci.end(), nowe.get());
    }
    FWartosci = std::move(nowe);
    FPojemnosc = FRozmiar = std::int32_t(p_Wartosci.size());
}

template <class T>
bool TListaWartLiczb<T>::DolaczDane(const TListaWartLiczb* p_Dane, bool p_DuplikatyOk, bool p_Posortowana)
{
    if (p_Dane == nullptr || p_Dane->FRozmiar == 0)
        return false;
    if (p_DuplikatyOk && !p_Posortowana) {
        Dopisz(p_Dane->Wartosci());
        return true;
    }
    const std::int32_t przed = FRozmiar;
    // A copy, since p_Dane can be this list, and adding would then change or reallocate what the
    // loop reads.
    const std::vector<T> zrodlo(p_Dane->begin(), p_Dane->end());
    for (const T wartosc : zrodlo)
        DodajWartosc(wartosc, p_DuplikatyOk, p_Posortowana);
    return p_DuplikatyOk || FRozmiar > przed;
}

// --- removing --------------------------------------------------------------------------------

template <class T> void TListaWartLiczb<T>::UsunZakres(std::int32_t p_Od, std::int32_t p_Ile) noexcept
{
    // The tail moves down over the gap from front to back, as an overlapping move to lower
    // positions needs. Places above the new size keep their old values.
    T* wartosci = FWartosci.get();
    std::copy(wartosci + p_Od + p_Ile, wartosci + FRozmiar, wartosci + p_Od);
    FRozmiar -= p_Ile;
}

template <class T> T TListaWartLiczb<T>::UsunElement(std::int32_t p_NrElem)
{
    KWAssert(p_NrElem >= 0 && p_NrElem < FRozmiar,
             QString::fromUtf8(ListyWartWewn::M::PilUsunieciePozycji).arg(p_NrElem).arg(FRozmiar));
    const T wartosc = FWartosci[std::size_t(p_NrElem)];
    UsunZakres(p_NrElem, 1);
    return wartosc;
}

template <class T>
bool TListaWartLiczb<T>::UsunWartosc(T p_Wartosc, bool p_DuplikatyTez) requires Wartosci32Bitowe<T>
{
    bool usunieto = false;
    for (std::int32_t i = FRozmiar - 1; i >= 0; --i) {
        if (FWartosci[std::size_t(i)] != p_Wartosc)
            continue;
        UsunZakres(i, 1);
        usunieto = true;
        if (!p_DuplikatyTez)
            break;
    }
    return usunieto;
}

template <class T> bool TListaWartLiczb<T>::UsunWartosci(std::span<const T> p_Wartosci, bool p_DuplikatyTez)
{
    // Copied first because the span may point into this list, which the removals rewrite. Without
    // p_DuplikatyTez each entry takes away at most one occurrence, the last: entries 5, 5 against
    // 5, 5, 5 leave one 5.
    const std::vector<T> wartosci(p_Wartosci.begin(), p_Wartosci.end());
    bool usunieto = false;
    for (const T wartosc : wartosci) {
        for (std::int32_t i = FRozmiar - 1; i >= 0; --i) {
            if (FWartosci[std::size_t(i)] != wartosc)
                continue;
            UsunZakres(i, 1);
            usunieto = true;
            if (!p_DuplikatyTez)
                break;
        }
    }
    return usunieto;
}

template <class T>
bool TListaWartLiczb<T>::UsunWartosci(const TListaWartLiczb& p_Wartosci,
                                      bool p_WartosciPosortowane) requires Wartosci32Bitowe<T>
{
    // Removing a list from itself just sets the size to 0; the sorted branch would otherwise
    // search the very list it is shrinking.
    if (&p_Wartosci == this) {
        const bool byly = FRozmiar > 0;
        FRozmiar = 0;
        return byly;
    }
    if (!p_WartosciPosortowane)
        return UsunWartosci(p_Wartosci.Wartosci(), true);
    // Only p_Wartosci has to be ascending here, as it is the one searched; this list may be in any
    // order.
    bool usunieto = false;
    for (std::int32_t i = FRozmiar - 1; i >= 0; --i) {
        if (p_Wartosci.WyszukajWartosc(FWartosci[std::size_t(i)])) {
            UsunZakres(i, 1);
            usunieto = true;
        }
    }
    return usunieto;
}

template <class T> bool TListaWartLiczb<T>::WyszukajIUsun(T p_Wartosc, bool p_DuplikatyTez)
{
    std::int32_t gdzie = 0;
    if (!WyszukajWartosc(p_Wartosc, gdzie))
        return false;
    // gdzie is the first equal value, so the run can only extend upwards and goes in one shift. In
    // 1, 4, 4, 4, 7 a search for 4 gives gdzie 1 and koniec 4, which leaves 1, 7.
    std::int32_t koniec = gdzie + 1;
    if (p_DuplikatyTez)
        while (koniec < FRozmiar && FWartosci[std::size_t(koniec)] == p_Wartosc)
            ++koniec;
    UsunZakres(gdzie, koniec - gdzie);
    return true;
}

template <class T> bool TListaWartLiczb<T>::WyszukajIUsun(std::span<const T> p_Wartosci, bool p_DuplikatyTez)
{
    const std::vector<T> wartosci(p_Wartosci.begin(), p_Wartosci.end());
    bool usunieto = false;
    for (const T wartosc : wartosci)
        if (WyszukajIUsun(wartosc, p_DuplikatyTez))
            usunieto = true;
    return usunieto;
}

template <class T>
bool TListaWartLiczb<T>::WyszukajIUsun(const TListaWartLiczb& p_Wartosci,
                                       bool p_DuplikatyTez) requires WartosciCalkowite<T>
{
    return WyszukajIUsun(p_Wartosci.Wartosci(), p_DuplikatyTez);
}

template <class T> bool TListaWartLiczb<T>::UsunDuplikaty(bool p_Posortowana) requires Wartosci32Bitowe<T>
{
    if (FRozmiar < 2)
        return false;
    T* wartosci = FWartosci.get();
    // zostaje counts the values kept and is also the place for the next one; it never passes i, so
    // nothing is overwritten before it is read. The sorted branch compares only with the last kept
    // value, so equal values must stand together: 1, 1, 2, 3, 3 becomes 1, 2, 3. The other branch
    // remembers the values seen and keeps their order: 3, 1, 3, 2 becomes 3, 1, 2.
    std::int32_t zostaje = 1;
    if (p_Posortowana) {
        for (std::int32_t i = 1; i < FRozmiar; ++i)
            if (wartosci[i] != wartosci[zostaje - 1])
                wartosci[zostaje++] = wartosci[i];
    } else {
        std::unordered_set<T> widziane{wartosci[0]};
        for (std::int32_t i = 1; i < FRozmiar; ++i)
            if (widziane.insert(wartosci[i]).second)
                wartosci[zostaje++] = wartosci[i];
    }
    const bool zmiana = zostaje != FRozmiar;
    FRozmiar = zostaje;
    return zmiana;
}

template <class T>
bool TListaWartLiczb<T>::UsunElementyWgFun(const std::function<bool(std::int32_t)>& p_Funkcja) requires
    Wartosci32Bitowe<T>
{
    bool usunieto = false;
    for (std::int32_t i = FRozmiar - 1; i >= 0; --i) {
        // The function may have changed the list meanwhile.
        if (p_Funkcja(i) && i < FRozmiar) {
            UsunZakres(i, 1);
            usunieto = true;
        }
        // Brings i back to the end if the function shortened the list: with i at 9 and 2 values
        // left, i becomes 2 and the loop goes on at 1.
        i = std::min(i, FRozmiar);
    }
    return usunieto;
}

template <class T>
bool TListaWartLiczb<T>::UsunWartosciWgFun(const std::function<bool(T)>& p_Funkcja) requires
    Wartosci32Bitowe<T>
{
    bool usunieto = false;
    for (std::int32_t i = FRozmiar - 1; i >= 0; --i) {
        if (i < FRozmiar && p_Funkcja(FWartosci[std::size_t(i)]) && i < FRozmiar) {
            UsunZakres(i, 1);
            usunieto = true;
        }
        i = std::min(i, FRozmiar);
    }
    return usunieto;
}

// --- searching and sorting --------------------------------------------------------------------

template <class T>
bool TListaWartLiczb<T>::JestWartosc(T p_Wartosc, std::int32_t& p_Gdzie, std::int32_t p_MaxPoz) const
{
    // A p_MaxPoz past the end is cut to the last position, and a negative one finds nothing. In 5,
    // 7, 5 the value 5 is found at position 2, or at 0 with p_MaxPoz = 1.
    for (std::int32_t i = std::min(p_MaxPoz, FRozmiar - 1); i >= 0; --i) {
        if (FWartosci[std::size_t(i)] == p_Wartosc) {
            p_Gdzie = i;
            return true;
        }
    }
    p_Gdzie = -1;
    return false;
}

template <class T> bool TListaWartLiczb<T>::JestWartosc(T p_Wartosc) const
{
    std::int32_t gdzie = -1;
    return JestWartosc(p_Wartosc, gdzie);
}

template <class T>
bool TListaWartLiczb<T>::WyszukajWartosc(T p_Wartosc, std::int32_t& p_Gdzie,
                                         TRodzajSortowania p_Sortowanie) const
{
    if (FRozmiar == 0) {
        p_Gdzie = 0;
        return false;
    }
    const T* w = FWartosci.get();
    const bool rosnaco = p_Sortowanie == TRodzajSortowania::rsRosnaco;
    // Whether a sorts before b in the list's order.
    const auto przed = [rosnaco](T a, T b) { return rosnaco ? a < b : b < a; };
    if (przed(p_Wartosc, w[0])) {
        p_Gdzie = 0;
        return false;
    }
    // Needed for the result and not only for speed: the bisection never goes past the last
    // position, so it could not give FRozmiar as the insertion point.
    if (przed(w[FRozmiar - 1], p_Wartosc)) {
        p_Gdzie = FRozmiar;
        return false;
    }
    std::int32_t lo = 0;
    std::int32_t hi = FRozmiar - 1;
    // Narrows to the first value not before p_Wartosc, with no early stop at an equal one, so a
    // run gives its first position. In 2, 5, 5, 9 a search for 5 tries positions 1 and 0 and ends
    // at 1; a search for 6 tries 1 and 2 and ends at 3, where 6 would be inserted.
    while (lo < hi) {
        const std::int32_t mid = lo + (hi - lo) / 2;
        if (przed(w[mid], p_Wartosc))
            lo = mid + 1;
        else
            hi = mid;
    }
    p_Gdzie = hi;
    return w[hi] == p_Wartosc;
}

template <class T> bool TListaWartLiczb<T>::WyszukajWartosc(T p_Wartosc, TRodzajSortowania p_Sortowanie) const
{
    std::int32_t gdzie = 0;
    return WyszukajWartosc(p_Wartosc, gdzie, p_Sortowanie);
}

template <class T> void TListaWartLiczb<T>::PosortujWartosci(TRodzajSortowania Sortowanie)
{
    // Adding in sorted mode and WyszukajIUsun search in ascending order, so a list sorted the
    // other way does not suit them; WyszukajWartosc must be given the order used here.
    if (Sortowanie == TRodzajSortowania::rsRosnaco)
        ListyWartWewn::Sortuj(FWartosci.get(), FRozmiar, [](T a, T b) { return a < b; });
    else
        ListyWartWewn::Sortuj(FWartosci.get(), FRozmiar, [](T a, T b) { return b < a; });
}

// --- summaries -------------------------------------------------------------------------------

template <class T> T TListaWartLiczb<T>::SumaWartosci() const
{
    if constexpr (Calkowita) {
        // Wraps as the original's integers did, without signed overflow.
        using TBezZnaku = std::make_unsigned_t<T>;
        // Unsigned addition wraps by definition: 2147483647 + 1 in a 32-bit list gives -2147483648
        // after the cast back.
        TBezZnaku suma = 0;
        for (const T wartosc : *this)
            suma += TBezZnaku(wartosc);
        return T(suma);
    } else {
        T suma = 0;
        for (const T wartosc : *this)
            suma += wartosc;
        return suma;
    }
}

template <class T> T TListaWartLiczb<T>::Skrajna(std::int32_t& p_Gdzie, bool p_Najwieksza) const
{
    T wynik = p_Najwieksza ? std::numeric_limits<T>::lowest() : std::numeric_limits<T>::max();
    p_Gdzie = 0;
    // Going down with a strict test finds the last position of the extreme value: in 4, 9, 9, 2
    // the maximum is 9 at position 2. Values equal to the starting one are not taken and leave the
    // position at 0.
    for (std::int32_t i = FRozmiar - 1; i >= 0; --i) {
        const T wartosc = FWartosci[std::size_t(i)];
        if (p_Najwieksza ? wartosc > wynik : wartosc < wynik) {
            wynik = wartosc;
            p_Gdzie = i;
        }
    }
    return wynik;
}

template <class T> T TListaWartLiczb<T>::WartoscMax(std::int32_t& p_Gdzie) const requires Wartosci32Bitowe<T>
{
    return Skrajna(p_Gdzie, true);
}

// The overloads without a position call the unconstrained helper: a compiler
// that instantiates a constrained member for every type must still find it valid.
template <class T> T TListaWartLiczb<T>::WartoscMax() const requires Wartosci32Bitowe<T>
{
    std::int32_t gdzie = 0;
    return Skrajna(gdzie, true);
}

template <class T> T TListaWartLiczb<T>::WartoscMin(std::int32_t& p_Gdzie) const requires Wartosci32Bitowe<T>
{
    return Skrajna(p_Gdzie, false);
}

template <class T> T TListaWartLiczb<T>::WartoscMin() const requires Wartosci32Bitowe<T>
{
    std::int32_t gdzie = 0;
    return Skrajna(gdzie, false);
}

// --- comparing and copying -------------------------------------------------------------------

template <class T>
TWynikPorownania TListaWartLiczb<T>::WykonajPorownanie(const TObiektBazowy* p_Obiekt,
                                                       TPorownywaczDanych*) const
{
    // Has to precede the cast, since static_cast does not check the class of p_Obiekt.
    SprawdzPorownywane(p_Obiekt);
    const auto& inna = static_cast<const TListaWartLiczb&>(*p_Obiekt);
    // Size outranks content, so a list of just 9 comes before 1, 2. Past this point both lists
    // have the same size, so one index is valid in both, and the first difference decides.
    if (FRozmiar != inna.FRozmiar)
        return FRozmiar > inna.FRozmiar ? 1 : -1;
    for (std::int32_t i = 0; i < FRozmiar; ++i)
        if (const TWynikPorownania wynik =
                ListyWartWewn::PorownajWartosci(FWartosci[std::size_t(i)], inna.FWartosci[std::size_t(i)]))
            return wynik;
    return 0;
}

// The source's values replace the content, and the capacity becomes the source's size. Copying a
// list onto itself does nothing.
template <class T> void TListaWartLiczb<T>::WykonajKopiowanie(const TObiektBazowy* p_Obiekt, TKopierDanych*)
{
    // A source of an unrelated class (copying by common ancestor) holds no values of this kind.
    if (const auto* zrodlo = dynamic_cast<const TListaWartLiczb*>(p_Obiekt);
        zrodlo != nullptr && zrodlo != this)
        Zastap(zrodlo->Wartosci());
}

} // namespace kw
