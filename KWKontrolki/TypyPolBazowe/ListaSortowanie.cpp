// Sorting lists (a quicksort over the pointer array) and removing duplicates.
//
// The quicksort follows the library's order of comparisons exactly: middle
// element as pivot, scans from both ends, the left part first. Its scans are
// bounded by the range, so a comparison that is inconsistent (a NaN, a
// function that answers at random) can give a strange order but never a read
// outside the array; and the parts still to sort wait on a heap stack, so no
// order of the data can exhaust the call stack.
#include "KWKontrolki/TypyPolBazowe/Blokada.h"
#include "KWKontrolki/TypyPolBazowe/ListaBazowa.h"
#include "KWKontrolki/TypyPolBazowe/Obiekt.h"
#include "KWKontrolki/TypyPolBazowe/WyborPol.h"

#include <numeric>
#include <utility>
#include <vector>

namespace kw {

namespace {

TWynikPorownania Znak(int p_Wynik)
{
    return TWynikPorownania((p_Wynik > 0) - (p_Wynik < 0));
}

// Element A against B on one field, as the sort sees them: a field present in
// one element only sorts after, unless it holds its type's default. The
// caller holds the list's lock: the flags are read under it, as the values are.
TWynikPorownania PorownajPoleNr(TObiekt& p_A, TObiekt& p_B, std::int16_t p_Nr,
                                TPorownywaczDanych& p_Porownywacz)
{
    const bool a = p_A.MaWartoscWewn(p_Nr);
    const bool b = p_B.MaWartoscWewn(p_Nr);
    const TPole* poleA = p_A.IstniejacePole(p_Nr);
    const TPole* poleB = p_B.IstniejacePole(p_Nr);
    if (a && b) {
        p_Porownywacz.ObiektCo = poleA->JestObiektem() ? static_cast<const TObiektBazowy*>(poleA) : &p_A;
        p_Porownywacz.ObiektZCzym = poleB->JestObiektem() ? static_cast<const TObiektBazowy*>(poleB) : &p_B;
        p_Porownywacz.ZerujListy();
        return poleA->Porownaj(poleB, &p_Porownywacz);
    }
    if (a)
        return MaDefWartosc(poleA) ? 0 : 1;
    if (b)
        return MaDefWartosc(poleB) ? 0 : -1;
    return 0;
}

TWynikPorownania PorownajPoleWgNazwy(TObiekt& p_A, TObiekt& p_B, const QString& p_Sciezka,
                                     TPorownywaczDanych& p_Porownywacz)
{
    const TPole* poleA = p_A.PoleONazwie(p_Sciezka, false);
    const TPole* poleB = p_B.PoleONazwie(p_Sciezka, false);
    if (poleA == nullptr || poleB == nullptr)
        return poleA == poleB ? 0 : poleA == nullptr ? -1 : 1;
    p_Porownywacz.ObiektCo = &p_A;
    p_Porownywacz.ObiektZCzym = &p_B;
    p_Porownywacz.ZerujListy();
    return poleA->Porownaj(poleB, &p_Porownywacz);
}

// The order of two elements by the fields and directions of a sort.
class TPorzadekWgPol
{
public:
    TPorzadekWgPol(TArgumenty p_JakiePola, std::span<const TRodzajSortowania> p_Kierunki,
                   TRozmiarLiter p_RozmLiter, std::uint32_t p_LocaleID)
        : FKierunki(p_Kierunki), FPorownywacz(nullptr, nullptr, TRodzajPorownPol::rpWszystkiePola,
                                              p_RozmLiter, p_LocaleID, TTrybPorownRef::tprRefJakoWskazn)
    {
        for (const TVarRec& selektor : p_JakiePola)
            FSelektory.push_back(TSelektorPola::Czytaj(selektor, u"PWP"));
    }

    TWynikPorownania operator()(TObiektBazowy* p_A, TObiektBazowy* p_B)
    {
        if (p_A == nullptr || p_B == nullptr)
            return p_A == p_B ? 0 : p_A == nullptr ? -1 : 1;
        if (!JestTObiektem(*p_A) || !JestTObiektem(*p_B)) {
            FPorownywacz.ObiektCo = p_A;
            FPorownywacz.ObiektZCzym = p_B;
            FPorownywacz.ZerujListy();
            return p_A->Porownaj(p_B, &FPorownywacz);
        }
        auto& a = static_cast<TObiekt&>(*p_A);
        auto& b = static_cast<TObiekt&>(*p_B);
        for (std::size_t k = 0; k < FSelektory.size(); ++k) {
            const TSelektorPola& selektor = FSelektory[k];
            // A number outside the field range names no field: neither has it.
            TWynikPorownania wynik = 0;
            if (!selektor.JestNumerem())
                wynik = PorownajPoleWgNazwy(a, b, selektor.Sciezka(), FPorownywacz);
            else if (const std::optional<std::int16_t> nr = selektor.NrPola(); nr && *nr >= 0)
                wynik = PorownajPoleNr(a, b, *nr, FPorownywacz);
            if (Kierunek(k) == TRodzajSortowania::rsMalejaco)
                wynik = TWynikPorownania(-wynik);
            if (wynik != 0)
                return wynik;
        }
        return 0;
    }

private:
    // A sort meets one or a few element classes: the last class found to be
    // a TObiekt answers without walking the class tree again.
    bool JestTObiektem(const TObiektBazowy& p_Obiekt)
    {
        const TKlasaObiektu* klasa = &p_Obiekt.Klasa();
        if (klasa == FKlasaTObiektu)
            return true;
        if (!p_Obiekt.Jest<TObiekt>())
            return false;
        FKlasaTObiektu = klasa;
        return true;
    }

    TRodzajSortowania Kierunek(std::size_t p_Pole) const
    {
        if (FKierunki.empty())
            return TRodzajSortowania::rsRosnaco;
        return FKierunki[std::min(p_Pole, FKierunki.size() - 1)];
    }

    std::vector<TSelektorPola> FSelektory;
    std::span<const TRodzajSortowania> FKierunki;
    TPorownywaczDanych FPorownywacz;
    const TKlasaObiektu* FKlasaTObiektu = nullptr;
};

} // namespace

template <class TPorownaj> bool TListaBazowa::Sortuj(TPorownaj& p_Porownaj)
{
    TBlokada blokada(*this);
    if (IleObiektow() < 2)
        return false;
    bool zamieniono = false;
    // Ranges still to sort; the top is sorted next, so pushing the right part
    // before the left keeps the left-first order of a recursive sort.
    std::vector<std::pair<std::int32_t, std::int32_t>> doPosortowania{{0, IleObiektow() - 1}};
    while (!doPosortowania.empty()) {
        const auto [lo, hi] = doPosortowania.back();
        doPosortowania.pop_back();
        std::int32_t i = lo;
        std::int32_t j = hi;
        TObiektBazowy* const piwot = ObiektyListy(lo + (hi - lo) / 2);
        do {
            while (i <= hi && p_Porownaj(ObiektyListy(i), piwot) < 0)
                ++i;
            while (j >= lo && p_Porownaj(ObiektyListy(j), piwot) > 0)
                --j;
            if (i <= j) {
                if (i != j) {
                    ZamienObiekty(i, j);
                    zamieniono = true;
                }
                ++i;
                --j;
            }
        } while (i <= j);
        // Only inconsistent comparisons leave a part as large as the range;
        // cut it, so every round gets smaller.
        if (j >= hi)
            j = hi - 1;
        if (i <= lo)
            i = lo + 1;
        if (i < hi)
            doPosortowania.emplace_back(i, hi);
        if (lo < j)
            doPosortowania.emplace_back(lo, j);
    }
    return zamieniono;
}

bool TListaBazowa::PosortujWgPol(TArgumenty p_JakiePola, std::span<const TRodzajSortowania> p_Kierunki,
                                 TRozmiarLiter p_RozmLiter, std::uint32_t p_LocaleID)
{
    TBlokada blokada(*this);
    if (IleObiektow() < 2)
        return false;
    TPorzadekWgPol porzadek(p_JakiePola, p_Kierunki, p_RozmLiter, p_LocaleID);
    return Sortuj(porzadek);
}

bool TListaBazowa::PosortujWgPol(TArgumenty p_JakiePola, TRodzajSortowania p_Kierunek,
                                 TRozmiarLiter p_RozmLiter, std::uint32_t p_LocaleID)
{
    return PosortujWgPol(p_JakiePola, std::span<const TRodzajSortowania>(&p_Kierunek, 1), p_RozmLiter,
                         p_LocaleID);
}

bool TListaBazowa::PosortujWgFun(const TFunPorownania& p_FunPorownania)
{
    if (p_FunPorownania) {
        auto funkcja = [&](TObiektBazowy* p_A, TObiektBazowy* p_B) {
            return Znak(p_FunPorownania(p_A, p_B));
        };
        return Sortuj(funkcja);
    }
    auto domyslna = [this](TObiektBazowy* p_A, TObiektBazowy* p_B) { return PorownajObiekty(p_A, p_B); };
    return Sortuj(domyslna);
}

bool TListaBazowa::ListaMaPosortowanie(TArgumenty p_JakiePola, std::span<const TRodzajSortowania> p_Kierunki,
                                       TRozmiarLiter p_RozmLiter, std::uint32_t p_LocaleID) const
{
    TBlokada blokada(*this);
    if (IleObiektow() < 2)
        return true;
    TPorzadekWgPol porzadek(p_JakiePola, p_Kierunki, p_RozmLiter, p_LocaleID);
    for (std::int32_t i = 0; i + 1 < IleObiektow(); ++i)
        if (porzadek(ObiektyListy(i), ObiektyListy(i + 1)) > 0)
            return false;
    return true;
}

bool TListaBazowa::ListaMaPosortowanie(TArgumenty p_JakiePola, TRodzajSortowania p_Kierunek,
                                       TRozmiarLiter p_RozmLiter, std::uint32_t p_LocaleID) const
{
    return ListaMaPosortowanie(p_JakiePola, std::span<const TRodzajSortowania>(&p_Kierunek, 1), p_RozmLiter,
                               p_LocaleID);
}

// --- duplicates ---------------------------------------------------------------------------

namespace {

// A stable merge sort of positions: bounded by construction, whatever the
// comparison answers.
void SortujStabilnie(std::vector<std::int32_t>& p_Pozycje,
                     const std::function<TWynikPorownania(std::int32_t, std::int32_t)>& p_Porownaj)
{
    std::vector<std::int32_t> bufor(p_Pozycje.size());
    for (std::size_t szerokosc = 1; szerokosc < p_Pozycje.size(); szerokosc *= 2) {
        for (std::size_t lewy = 0; lewy < p_Pozycje.size(); lewy += 2 * szerokosc) {
            const std::size_t srodek = std::min(lewy + szerokosc, p_Pozycje.size());
            const std::size_t koniec = std::min(lewy + 2 * szerokosc, p_Pozycje.size());
            std::size_t a = lewy;
            std::size_t b = srodek;
            std::size_t cel = lewy;
            while (a < srodek && b < koniec)
                bufor[cel++] = p_Porownaj(p_Pozycje[b], p_Pozycje[a]) < 0 ? p_Pozycje[b++] : p_Pozycje[a++];
            while (a < srodek)
                bufor[cel++] = p_Pozycje[a++];
            while (b < koniec)
                bufor[cel++] = p_Pozycje[b++];
        }
        p_Pozycje.swap(bufor);
    }
}

} // namespace

bool TListaBazowa::UsunPowtorzenia(TArgumenty p_JakiePola, TRozmiarLiter p_RozmLiter, bool p_TylkoBezRef)
{
    TBlokada blokada(*this);
    const std::int32_t ile = IleObiektow();
    if (ile < 2)
        return false;
    // One comparer for the whole run, as a sort has; the elements are under
    // the list's lock already.
    TPorownywaczDanych porownywacz(nullptr, nullptr, TRodzajPorownPol::rpWszystkiePola, p_RozmLiter, 4096,
                                   TTrybPorownRef::tprRefJakoWskazn);
    const auto porownaj = [&](std::int32_t p_A, std::int32_t p_B) -> TWynikPorownania {
        const TObiektBazowy* a = ObiektyListy(p_A);
        const TObiektBazowy* b = ObiektyListy(p_B);
        if (a == b)
            return 0;
        if (a == nullptr || b == nullptr)
            return a == nullptr ? -1 : 1;
        if (p_JakiePola.empty())
            return a->Porownaj(b, nullptr);
        porownywacz.ObiektCo = a;
        porownywacz.ObiektZCzym = b;
        porownywacz.ZerujListy();
        return a->PorownajWgPol(b, p_JakiePola, p_RozmLiter, 4096, &porownywacz);
    };
    // Equal elements end up side by side, in list order: the first of each
    // run is the first of its group in the list, and stays.
    std::vector<std::int32_t> pozycje(std::size_t(ile), 0);
    std::iota(pozycje.begin(), pozycje.end(), 0);
    SortujStabilnie(pozycje, porownaj);
    std::vector<bool> usun(std::size_t(ile), false);
    for (std::size_t k = 1; k < pozycje.size(); ++k) {
        if (porownaj(pozycje[k - 1], pozycje[k]) != 0)
            continue;
        // The run goes on: pozycje[k] has an earlier equal element.
        const TObiektBazowy* pozniejszy = ObiektyListy(pozycje[k]);
        if (!(p_TylkoBezRef && pozniejszy != nullptr && pozniejszy->MaJakiesRef()))
            usun[std::size_t(pozycje[k])] = true;
    }
    return UsunGdy([&](std::int32_t i) { return usun[std::size_t(i)]; }, PosiadaElementy(), false);
}

} // namespace kw
