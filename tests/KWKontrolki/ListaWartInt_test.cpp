/*
 * Exercises TPoleIntList, a growable list of 32-bit integers, from raw storage up to copying
 * fields out of whole objects. Most tests build a list with Lista, call one method, then compare
 * its return value and the contents read back through Zawartosc. Related inputs sit in local
 * tables named przypadki that a loop walks, with the input streamed into many of the checks so
 * that a failure names its row. Refused calls are checked twice where it matters: once for the
 * exact message, once for what the list holds afterwards. Sorting, bisection and the sorted
 * variants of adding and removing depend on the caller passing the flag that matches the real
 * order.
 */
#include "KWKontrolki/TypyPolBazowe.h"
#include "tests/KWKontrolki/PomocTestowPol.h"
#include "tests/wspolne/KlasyTestowe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <random>
#include <vector>

namespace kw {
namespace {

using testy::TZListamiWartosci;
using Wartosci = std::vector<std::int32_t>;

constexpr std::int32_t MinInt = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t MaxInt = std::numeric_limits<std::int32_t>::max();

// Builds a list holding the given values. The span merely borrows the vector, and callers pass
// temporaries that die with the statement, so the list must have its own copy by the time CreateAs
// returns.
KWPtr<TPoleIntList> Lista(const Wartosci& p_Wartosci)
{
    return TPoleIntList::CreateAs(std::span<const std::int32_t>(p_Wartosci));
}

// Copies the values out so that gtest can compare and print them. An empty list may have a null
// begin(), which is fine here: two equal null pointers make an empty vector.
Wartosci Zawartosc(const TPoleIntList& p_Lista)
{
    return Wartosci(p_Lista.begin(), p_Lista.end());
}

// --- storage -------------------------------------------------------------------------------

TEST(ListaWartInt, CapacityGrowsByTheListRule)
{
    auto lista = Utworz<TPoleIntList>();
    // Records a capacity when it differs from the last one seen, so the vector ends up as the
    // sequence of growth steps and not 160 entries.
    std::vector<std::int32_t> pojemnosci;
    for (int i = 0; i < 160; ++i) {
        // The current size is the insertion position, so this appends.
        lista->DodajWartosc(i, lista->Rozmiar());
        if (pojemnosci.empty() || pojemnosci.back() != lista->Pojemnosc())
            pojemnosci.push_back(lista->Pojemnosc());
    }
    // The steps are 4 up to 12, then 16 up to 140, then 17 and 19. The last two equal an eighth of
    // the old capacity rounded down: 140 / 8 = 17 and 157 / 8 = 19. Adding the 158th value is what
    // moves 157 to 176.
    const std::vector<std::int32_t> oczekiwane = {4, 8, 12, 28, 44, 60, 76, 92, 108, 124, 140, 157, 176};
    EXPECT_EQ(pojemnosci, oczekiwane);
    // Removals never shrink; zeroing releases the array.
    lista->UsunElement(0);
    // After the removal at position 0 the list holds 1 to 159, still ascending, which the
    // bisection needs to find 150.
    lista->WyszukajIUsun(150, false);
    EXPECT_EQ(lista->Pojemnosc(), 176);
    lista->ZerujDane();
    EXPECT_EQ(lista->Pojemnosc(), 0);
    EXPECT_EQ(lista->Rozmiar(), 0);
    // Releasing the array leaves a null begin(), so code that takes the pointer must not expect a
    // valid address from an empty list.
    EXPECT_EQ(lista->begin(), nullptr);
}

// Both capacity and size requests report the same capacity message, with the requested number and
// the current size in it. The limits are below zero, below the current size for a capacity, and
// too large to allocate.
TEST(ListaWartInt, SizeAndCapacityOutsideTheirBoundsFailTheAssertion)
{
    auto lista = Lista({1, 2});
    const struct
    {
        // The actions capture the list by reference and all run on the same object, so a case that
        // damaged it would show in its own contents check.
        std::function<void()> Akcja;
        const char* Komunikat;
    } przypadki[] = {
        {[&] { lista->SetPojemnosc(1); }, "PIL: Błąd zmiany pojemn. 1 (rozmiar = 2)"},
        {[&] { lista->SetPojemnosc(-1); }, "PIL: Błąd zmiany pojemn. -1 (rozmiar = 2)"},
        {[&] { lista->SetPojemnosc(MaxInt); }, "PIL: Błąd zmiany pojemn. 2147483647 (rozmiar = 2)"},
        {[&] { lista->UstawRozmiar(-5, true); }, "PIL: Błąd zmiany pojemn. -5 (rozmiar = 2)"},
        {[&] { lista->UstawRozmiar(MaxInt, true); }, "PIL: Błąd zmiany pojemn. 2147483647 (rozmiar = 2)"},
        {[&] { lista->DodajZakres(0, MaxInt); }, "PIL: Błąd zmiany pojemn. 2147483650 (rozmiar = 2)"},
        {[&] { lista->DodajZakres(MinInt, MaxInt); }, "PIL: Błąd zmiany pojemn. 4294967298 (rozmiar = 2)"},
        {[&] { lista->SetWartosci(2, 9); }, "PIL: Błąd zapisu poz. 2 (rozmiar = 2)"},
        {[&] { lista->SetWartosci(-1, 9); }, "PIL: Błąd zapisu poz. -1 (rozmiar = 2)"},
        {[&] { lista->UsunElement(2); }, "PIL: Błąd usuniecia poz. 2 (rozmiar = 2)"},
    };
    for (const auto& p : przypadki) {
        EXPECT_TRUE(JestAsercja(KomunikatBledu<EAssertionFailed>(p.Akcja), QString::fromUtf8(p.Komunikat)))
            << p.Komunikat;
        // A refused call must leave the list as it was. The range cases show why the count is
        // worked out in more than 32 bits before anything is written: 0 to MaxInt is 2147483648
        // values, plus the 2 present gives 2147483650, and MinInt to MaxInt gives 4294967296 + 2.
        EXPECT_EQ(Zawartosc(*lista), (Wartosci{1, 2})) << p.Komunikat;
    }
}

// Reads are lenient where writes assert: a bad position gives 0, an empty text or a Null variant.
// A 0 from GetWartosci therefore does not prove that the position exists.
TEST(ListaWartInt, ReadingOutsideTheListGivesZeroOrNothing)
{
    auto lista = Lista({4, 5});
    EXPECT_EQ(lista->GetWartosci(-1), 0);
    EXPECT_EQ(lista->GetWartosci(2), 0);
    EXPECT_EQ(lista->GetWartosci(MinInt), 0);
    EXPECT_EQ(lista->TekstowoElemNr(2), "");
    EXPECT_TRUE(VarIsNull(lista->VariantowoElemNr(-1)));
    EXPECT_EQ(VarType(lista->VariantowoElemNr(1)), varInteger);
    EXPECT_EQ(lista->TekstowoElemNr(1), "5");
}

TEST(ListaWartInt, SizeSetsExactCapacityAndZeroesOnRequest)
{
    auto lista = Lista({7, 8, 9});
    lista->UstawRozmiar(1, true);
    // Growing without zeroing brings back 8 and 9, because shrinking to 1 left them in the array.
    // A caller that passes false has to overwrite the new positions itself.
    lista->UstawRozmiar(3, false);
    EXPECT_EQ(Zawartosc(*lista), (Wartosci{7, 8, 9}));
    lista->UstawRozmiar(1, true);
    // SetRozmiar clears the positions it opens, including the two where 8 and 9 still stood.
    lista->SetRozmiar(5);
    EXPECT_EQ(Zawartosc(*lista), (Wartosci{7, 0, 0, 0, 0}));
    // The capacity is exactly the size asked for; the growth rule used when adding values would
    // have gone from 4 to 8.
    EXPECT_EQ(lista->Pojemnosc(), 5);
}

TEST(ListaWartInt, TakingOverTheArrayLeavesTheOtherEmpty)
{
    auto a = Lista({1, 2, 3});
    auto b = Lista({9});
    // The array itself changes hands. The 9 that b held is gone, and a is left with no array, so
    // two lists do not share one block.
    b->PrzepnijDane(*a);
    EXPECT_EQ(Zawartosc(*b), (Wartosci{1, 2, 3}));
    EXPECT_EQ(a->Rozmiar(), 0);
    EXPECT_EQ(a->Pojemnosc(), 0);
    EXPECT_EQ(a->begin(), nullptr);
}

// --- adding ---------------------------------------------------------------------------------

TEST(ListaWartInt, InsertingAtAPosition)
{
    const struct
    {
        // Positions outside the list are clamped and do not fail: -3 acts as 0, and 99 acts as the
        // size, which is 2. SetWartosci, by contrast, asserts on such positions.
        std::int32_t Gdzie;
        Wartosci Wynik;
    } przypadki[] = {{-3, {7, 1, 2}}, {0, {7, 1, 2}}, {1, {1, 7, 2}}, {2, {1, 2, 7}}, {99, {1, 2, 7}}};
    for (const auto& p : przypadki) {
        auto lista = Lista({1, 2});
        lista->DodajWartosc(7, p.Gdzie);
        EXPECT_EQ(Zawartosc(*lista), p.Wynik) << p.Gdzie;
    }
}

TEST(ListaWartInt, AddingByTheDuplicateAndSortingRules)
{
    const struct
    {
        Wartosci Przed;
        std::int32_t Wartosc;
        // When false, a value already in the list is rejected, the call returns false and the
        // contents stay the same.
        bool DuplikatyOk;
        // Tells the method that the list is already ascending, so the value goes to its ordered
        // place: 4 into 1, 3, 5 lands between 3 and 5. When false the value goes to the end, as 2
        // does after 3, 1.
        bool Posortowana;
        bool Wynik;
        Wartosci Po;
    } przypadki[] = {
        {{1, 2, 3}, 2, true, true, true, {1, 2, 2, 3}},
        {{1, 2, 3}, 2, false, true, false, {1, 2, 3}},
        {{1, 3, 5}, 4, false, true, true, {1, 3, 4, 5}},
        {{1, 3, 5}, 0, true, true, true, {0, 1, 3, 5}},
        {{1, 3, 5}, 9, false, true, true, {1, 3, 5, 9}},
        {{3, 1}, 3, false, false, false, {3, 1}},
        {{3, 1}, 2, false, false, true, {3, 1, 2}},
        {{3, 1}, 3, true, false, true, {3, 1, 3}},
        {{}, 5, false, true, true, {5}},
    };
    for (const auto& p : przypadki) {
        // A fresh list for each row keeps the cases independent of their order in the table.
        auto lista = Lista(p.Przed);
        EXPECT_EQ(lista->DodajWartosc(p.Wartosc, p.DuplikatyOk, p.Posortowana), p.Wynik) << p.Wartosc;
        EXPECT_EQ(Zawartosc(*lista), p.Po) << p.Wartosc;
    }
}

TEST(ListaWartInt, JoiningAnotherList)
{
    const struct
    {
        Wartosci Przed;
        Wartosci Dane;
        bool DuplikatyOk;
        bool Posortowana;
        // True when at least one value was added. Joining 5, 3 to 1, 5 without duplicates skips
        // the 5, appends the 3 and still reports true; joining 5, 1 adds nothing and reports
        // false.
        bool Wynik;
        Wartosci Po;
    } przypadki[] = {
        {{1, 5}, {}, true, false, false, {1, 5}},         {{1, 5}, {5, 2}, true, false, true, {1, 5, 5, 2}},
        {{1, 5}, {5, 2}, true, true, true, {1, 2, 5, 5}}, {{1, 5}, {5, 2}, false, true, true, {1, 2, 5}},
        {{1, 5}, {5, 1}, false, false, false, {1, 5}},    {{1, 5}, {5, 3}, false, false, true, {1, 5, 3}},
    };
    for (const auto& p : przypadki) {
        auto lista = Lista(p.Przed);
        auto dane = Lista(p.Dane);
        // The data list needs no order of its own even when the target is sorted: 5, 2 joined to
        // 1, 5 gives 1, 2, 5, 5, as the values are placed by size.
        EXPECT_EQ(lista->DolaczDane(dane.get(), p.DuplikatyOk, p.Posortowana), p.Wynik);
        EXPECT_EQ(Zawartosc(*lista), p.Po);
    }
    // A list joined to itself doubles.
    auto lista = Lista({1, 2});
    // Source and target are one object, so the source grows while it is being read. The number of
    // values to take has to be fixed before the first one is added, or the loop would chase its
    // own end.
    lista->DolaczDane(lista.get(), true, false);
    EXPECT_EQ(Zawartosc(*lista), (Wartosci{1, 2, 1, 2}));
    // A null source counts as nothing to join and does not raise an error.
    EXPECT_FALSE(lista->DolaczDane(nullptr, true, false));
}

TEST(ListaWartInt, RangesAppendAndStopAtTheEndsOfTheType)
{
    auto lista = Lista({9});
    lista->DodajZakres(3, 5);
    // A range whose start lies above its end is empty and adds nothing.
    lista->DodajZakres(5, 3);
    // The upper end is included, so a 32-bit counter that steps past MaxInt before testing for the
    // end would overflow. This range has to add exactly two values.
    lista->DodajZakres(MaxInt - 1, MaxInt);
    EXPECT_EQ(Zawartosc(*lista), (Wartosci{9, 3, 4, 5, MaxInt - 1, MaxInt}));
    lista->DodajZArrayOfInt(std::vector<std::int32_t>{1, 1});
    // Six values from the ranges plus the two equal ones: adding an array does not filter
    // duplicates.
    EXPECT_EQ(lista->Rozmiar(), 8);
}

// --- searching ---------------------------------------------------------------------------------

TEST(ListaWartInt, BisectionGivesTheFirstEqualOrTheInsertionPoint)
{
    const struct
    {
        Wartosci Lista;
        std::int32_t Wartosc;
        TRodzajSortowania Sortowanie;
        bool Wynik;
        // The first of several equal values when found, otherwise the position where an insertion
        // keeps the order. In 1, 3, 5 the value 4 gives 2 and 6 gives 3, one past the last
        // element, so the result must not be used as an index without checking the return value.
        std::int32_t Gdzie;
    } przypadki[] = {
        {{1, 3, 5}, 4, TRodzajSortowania::rsRosnaco, false, 2},
        {{1, 3, 5}, 0, TRodzajSortowania::rsRosnaco, false, 0},
        {{1, 3, 5}, 6, TRodzajSortowania::rsRosnaco, false, 3},
        {{1, 3, 5}, 3, TRodzajSortowania::rsRosnaco, true, 1},
        {{1, 2, 2, 2, 3}, 2, TRodzajSortowania::rsRosnaco, true, 1},
        {{5, 3, 1}, 4, TRodzajSortowania::rsMalejaco, false, 1},
        {{5, 3, 1}, 6, TRodzajSortowania::rsMalejaco, false, 0},
        {{5, 3, 1}, 0, TRodzajSortowania::rsMalejaco, false, 3},
        {{5, 3, 3, 1}, 3, TRodzajSortowania::rsMalejaco, true, 1},
        {{}, 4, TRodzajSortowania::rsRosnaco, false, 0},
        // An unsorted list gives some answer inside the list.
        {{1, 9, 0, 5}, 3, TRodzajSortowania::rsRosnaco, false, 1},
    };
    for (const auto& p : przypadki) {
        auto lista = Lista(p.Lista);
        // A start value that no search can give, so a call that forgot to set the position would
        // fail the comparison below.
        std::int32_t gdzie = -7;
        // The order passed here must match the list. On the unsorted 1, 9, 0, 5 a search for 3
        // meets 9 at position 1, then 1 at position 0, and settles on 1: a position inside the
        // list, but no statement about whether 3 is present.
        EXPECT_EQ(lista->WyszukajWartosc(p.Wartosc, gdzie, p.Sortowanie), p.Wynik) << p.Wartosc;
        EXPECT_EQ(gdzie, p.Gdzie) << p.Wartosc;
    }
}

TEST(ListaWartInt, LinearSearchFromTheEnd)
{
    auto lista = Lista({4, 7, 4, 9});
    std::int32_t gdzie = 0;
    // The search runs from the last element down, so the 4 at position 2 is found before the one
    // at 0.
    EXPECT_TRUE(lista->JestWartosc(4, gdzie));
    EXPECT_EQ(gdzie, 2);
    // The third argument is the position to start from, going down. From 1 the method passes the 7
    // and finds the 4 at 0.
    EXPECT_TRUE(lista->JestWartosc(4, gdzie, 1));
    EXPECT_EQ(gdzie, 0);
    EXPECT_FALSE(lista->JestWartosc(9, gdzie, 2));
    // A failed linear search sets the position to -1, unlike the bisection, which gives an
    // insertion point.
    EXPECT_EQ(gdzie, -1);
    // A start below zero leaves nothing to look at, so even a value that is in the list is not
    // found.
    EXPECT_FALSE(lista->JestWartosc(4, gdzie, -5));
    EXPECT_FALSE(lista->JestWartosc(5));
}

TEST(ListaWartInt, SortingAgreesWithTheStandardSortAtAnySize)
{
    // The fixed seed makes the data the same on every run, so a failing size can be repeated. The
    // values run from -25 to 24; the cast to a signed type comes before the subtraction so that
    // the negative half is formed in signed arithmetic.
    std::mt19937 los(7);
    // Sizes 0 to 3 reach the edge cases of a partition, the large ones its recursion.
    for (const int ile : {0, 1, 2, 3, 17, 1000, 50000}) {
        Wartosci wartosci(static_cast<std::size_t>(ile), 0);
        // Few distinct values: long runs of equal ones test the partition.
        for (std::int32_t& w : wartosci)
            w = std::int32_t(los() % 50) - 25;
        auto lista = Lista(wartosci);
        lista->PosortujWartosci(TRodzajSortowania::rsRosnaco);
        std::sort(wartosci.begin(), wartosci.end());
        EXPECT_EQ(Zawartosc(*lista), wartosci) << ile;
        // The list is ascending at this point, so the descending sort starts from fully reversed
        // input. Reversing the reference vector is enough, as equal integers cannot be told apart.
        lista->PosortujWartosci(TRodzajSortowania::rsMalejaco);
        std::reverse(wartosci.begin(), wartosci.end());
        EXPECT_EQ(Zawartosc(*lista), wartosci) << ile;
    }
    // Already sorted input is the classic deep case of a naive quicksort.
    Wartosci rosnace(200000);
    // Each value equals its index, so two reads at the ends are enough to check the reversal of
    // 200000 values.
    for (std::size_t i = 0; i < rosnace.size(); ++i)
        rosnace[i] = std::int32_t(i);
    auto lista = Lista(rosnace);
    // With a pivot taken from one end, such input splits off one element at a time, which means
    // quadratic time and a recursion as deep as the list. Finishing at all is part of the test.
    lista->PosortujWartosci(TRodzajSortowania::rsMalejaco);
    EXPECT_EQ(lista->GetWartosci(0), 199999);
    EXPECT_EQ(lista->GetWartosci(199999), 0);
}

// --- removing --------------------------------------------------------------------------------------

TEST(ListaWartInt, RemovingValues)
{
    using Akcja = std::function<bool(TPoleIntList&)>;
    const struct
    {
        const char* Nazwa;
        Wartosci Przed;
        Akcja Dzialanie;
        // True when at least one element went, even if some of the requested values were absent.
        bool Wynik;
        // The survivors keep their relative order. Which duplicate goes depends on the method:
        // UsunWartosc with false drops the last one, so 2, 1, 2 becomes 2, 1, while UsunDuplikaty
        // keeps the first of each, so 3, 1, 3, 2, 1 becomes 3, 1, 2.
        Wartosci Po;
    } przypadki[] = {
        {"last occurrence", {2, 1, 2}, [](TPoleIntList& l) { return l.UsunWartosc(2, false); }, true, {2, 1}},
        {"all occurrences", {2, 1, 2}, [](TPoleIntList& l) { return l.UsunWartosc(2, true); }, true, {1}},
        {"absent", {2, 1}, [](TPoleIntList& l) { return l.UsunWartosc(5, true); }, false, {2, 1}},
        {"bisection run",
         {1, 2, 2, 2, 3},
         [](TPoleIntList& l) { return l.WyszukajIUsun(2, true); },
         true,
         {1, 3}},
        {"bisection one",
         {1, 2, 2, 2, 3},
         [](TPoleIntList& l) { return l.WyszukajIUsun(2, false); },
         true,
         {1, 2, 2, 3}},
        {"bisection run at the end",
         {1, 3, 3},
         [](TPoleIntList& l) { return l.WyszukajIUsun(3, true); },
         true,
         {1}},
        {"bisection absent", {1, 3}, [](TPoleIntList& l) { return l.WyszukajIUsun(2, true); }, false, {1, 3}},
        {"bisection array",
         {1, 2, 3, 4},
         [](TPoleIntList& l) {
             // The values to remove need not be sorted, though the list must be. The absent 7 is
             // skipped and the result is still true because 4 and 1 were removed.
             return l.WyszukajIUsun(std::vector<std::int32_t>{4, 1, 7}, false);
         },
         true,
         {2, 3}},
        {"bisection list",
         {1, 2, 3, 4},
         [](TPoleIntList& l) {
             // The temporary list lives until the end of the full expression, so the reference
             // stays valid during the call.
             return l.WyszukajIUsun(*Lista({2, 3}), false);
         },
         true,
         {1, 4}},
        {"array, all",
         {5, 1, 5, 2},
         [](TPoleIntList& l) {
             // For an array the flag means all occurrences, so both 5s go. With false, as in the
             // next row, one 5 is left.
             return l.UsunWartosci(std::vector{5, 2}, true);
         },
         true,
         {1}},
        {"array, last",
         {5, 1, 5},
         [](TPoleIntList& l) { return l.UsunWartosci(std::vector{5}, false); },
         true,
         {5, 1}},
        {"sorted list",
         {4, 1, 3, 1},
         [](TPoleIntList& l) {
             // For a list argument the flag goes with the order of the argument: true is passed
             // here because 1, 4 is ascending.
             return l.UsunWartosci(*Lista({1, 4}), true);
         },
         true,
         {3}},
        {"unsorted list",
         {4, 1, 3, 1},
         [](TPoleIntList& l) {
             // The argument 4, 1 is not ascending, so the flag is false. Both 1s are still
             // removed, which shows that this flag does not limit the number of occurrences as it
             // does in the array overload.
             return l.UsunWartosci(*Lista({4, 1}), false);
         },
         true,
         {3}},
        {"itself", {4, 1}, [](TPoleIntList& l) { return l.UsunWartosci(l, false); }, true, {}},
        {"duplicates unsorted",
         {3, 1, 3, 2, 1},
         [](TPoleIntList& l) { return l.UsunDuplikaty(false); },
         true,
         {3, 1, 2}},
        {"duplicates sorted",
         {1, 1, 2, 2, 2, 3},
         [](TPoleIntList& l) { return l.UsunDuplikaty(true); },
         true,
         {1, 2, 3}},
        {"no duplicates", {1, 2}, [](TPoleIntList& l) { return l.UsunDuplikaty(false); }, false, {1, 2}},
        {"by position",
         {5, 6, 7, 8},
         [](TPoleIntList& l) { return l.UsunElementyWgFun([](std::int32_t p) { return p % 2 == 0; }); },
         true,
         {6, 8}},
        {"by value",
         {5, 6, 7, 8},
         [](TPoleIntList& l) { return l.UsunWartosciWgFun([](std::int32_t w) { return w > 6; }); },
         true,
         {5, 6}},
    };
    for (const auto& p : przypadki) {
        auto lista = Lista(p.Przed);
        // The predicates in the last rows see the original positions: for 5, 6, 7, 8 the even
        // positions 0 and 2 go and 6, 8 remain. Positions that shifted under the walk would hit
        // other elements.
        EXPECT_EQ(p.Dzialanie(*lista), p.Wynik) << p.Nazwa;
        EXPECT_EQ(Zawartosc(*lista), p.Po) << p.Nazwa;
    }
}

TEST(ListaWartInt, RemovingByAFunctionThatEmptiesTheListStaysInside)
{
    auto lista = Lista({1, 2, 3, 4, 5});
    // The callback borrows the list through a plain pointer; lista keeps the object alive for the
    // whole call.
    TPoleIntList* l = lista.get();
    // The callback clears the list at position 3 and then still asks for that position to be
    // removed. The size has to be read again after the callback returns, since the old position
    // and array are no longer valid.
    EXPECT_TRUE(lista->UsunElementyWgFun([l](std::int32_t p) {
        if (p == 3)
            l->ZerujDane();
        return true;
    }));
    EXPECT_EQ(lista->Rozmiar(), 0);
}

// --- summaries -----------------------------------------------------------------------------------------

TEST(ListaWartInt, ExtremesAndSums)
{
    std::int32_t gdzie = -1;
    EXPECT_EQ(Lista({5, 3, 5})->WartoscMax(gdzie), 5);
    // With equal extremes the last position is reported: the 5 at 2, not the one at 0. The minimum
    // below follows the same rule.
    EXPECT_EQ(gdzie, 2);
    // An empty list gives the lowest value of the type, and the position becomes 0 although there
    // is no element there. Check the size before using either.
    EXPECT_EQ(Lista({})->WartoscMax(gdzie), MinInt);
    EXPECT_EQ(gdzie, 0);
    EXPECT_EQ(Lista({3, 1, 1, 4})->WartoscMin(gdzie), 1);
    EXPECT_EQ(gdzie, 2);
    EXPECT_EQ(Lista({})->WartoscMin(gdzie), MaxInt);
    // The sum wraps in 32 bits: 2147483647 + 1 becomes -2147483648, so large lists need a wider
    // sum elsewhere.
    EXPECT_EQ(Lista({MaxInt, 1})->SumaWartosci(), MinInt);
    EXPECT_EQ(Lista({})->SumaWartosci(), 0);
}

TEST(ListaWartInt, RangeDescriptions)
{
    const struct
    {
        Wartosci Lista;
        const char* Separator;
        // When empty, the range sign follows the separator: ", " gives " .. " with spaces and ","
        // gives "..".
        const char* SeparZakresu;
        // Added to the numbers as they are written; the stored values do not change. The sum is
        // wider than 32 bits, so MaxInt with 1 added prints as 2147483648.
        std::int32_t ZwiekszO;
        // Three or more consecutive values collapse into a range, while two stay separate: 1, 2,
        // 3, 5, 7, 8 gives 1..3,5,7,8. Adjacent repeats are written once, and MaxInt followed by
        // MinInt does not count as consecutive, so the step from one value to the next must not
        // wrap.
        const char* Opis;
    } przypadki[] = {
        {{1, 2, 3, 4, 6}, ", ", "", 0, "1 .. 4, 6"},
        {{1, 2}, ", ", "", 0, "1, 2"},
        {{1, 1, 2}, ", ", "", 0, "1, 2"},
        {{1, 2, 3}, ",", "", 10, "11..13"},
        {{1, 2, 3, 5, 7, 8}, ",", "", 0, "1..3,5,7,8"},
        {{3, 1}, ",", "", 0, "3,1"},
        {{5, 5, 5}, ",", "", 0, "5"},
        {{1, 2, 3}, ";", " - ", 0, "1 - 3"},
        {{}, ",", "", 0, ""},
        {{MaxInt - 1, MaxInt, MinInt}, ",", "", 0, "2147483646,2147483647,-2147483648"},
        {{MaxInt - 2, MaxInt - 1, MaxInt}, ",", "", 1, "2147483646..2147483648"},
    };
    for (const auto& p : przypadki) {
        auto lista = Lista(p.Lista);
        EXPECT_EQ(lista->OpisWartosci(QString::fromUtf8(p.Separator), QString::fromUtf8(p.SeparZakresu),
                                      p.ZwiekszO),
                  QString::fromUtf8(p.Opis));
    }
    EXPECT_EQ(Lista({1, 2, 3, 5, 7, 8})->OpisTekstowy(), "1..3,5,7,8");
    // ListaWartosci writes the values one by one without forming ranges. Positions 1 and 2 hold 2
    // and 3, and 100 is added to both.
    EXPECT_EQ(Lista({1, 2, 3, 4})->ListaWartosci("-", 1, 2, 100), "102-103");
    // Bounds that reach outside the list are cut to it; a start past the end, as in the next
    // check, gives an empty text.
    EXPECT_EQ(Lista({1, 2, 3, 4})->ListaWartosci(",", -4, 99), "1,2,3,4");
    EXPECT_EQ(Lista({1, 2})->ListaWartosci(",", 5, 9), "");
}

// --- text form ---------------------------------------------------------------------------------------------

TEST(ListaWartInt, TextFormReadsTokensAndKeepsWhatCameBeforeAnError)
{
    const struct
    {
        const char* Tekst;
        const char* Blad; // KWException message, or null
        // A number is stored once its token has ended properly. In "4 5-" the 4 is kept and the 5
        // is lost with the error, and in "1;2" even the 1 is lost, since the bad character touches
        // it. A lone minus adds nothing and raises no error.
        Wartosci Po;
    } przypadki[] = {
        {"1, -2\r\n3", nullptr, {1, -2, 3}},
        {" ,,7  \n", nullptr, {7}},
        {"-", nullptr, {}},
        {"-2147483648 2147483647", nullptr, {MinInt, MaxInt}},
        {"5-", "minus w środku liczby", {}},
        {"4 5-", "minus w środku liczby", {4}},
        {"--5", "PIL: powtórzony minus", {}},
        {"1;2", "obcy znak", {}},
        {"1 2;3", "obcy znak", {1}},
        {"1 +2", "obcy znak", {1}},
        {"2147483648", "PIL: liczba poza zakresem", {}},
        {"-2147483649", "PIL: liczba poza zakresem", {}},
        {"3 99999999999999999999999999", "PIL: liczba poza zakresem", {3}},
    };
    for (const auto& p : przypadki) {
        // The old 8, 8 must be gone in all rows, including the failing ones: the list is cleared
        // before reading and is not restored after an error.
        auto lista = Lista({8, 8});
        if (p.Blad == nullptr)
            lista->UstawJakoString(QString::fromUtf8(p.Tekst));
        else
            EXPECT_EQ(
                KomunikatBledu<KWException>([&] { lista->UstawJakoString(QString::fromUtf8(p.Tekst)); }),
                QString::fromUtf8(p.Blad))
                << p.Tekst;
        EXPECT_EQ(Zawartosc(*lista), p.Po) << p.Tekst;
    }
    auto lista = Lista({1, -2, 3});
    // Writing uses single spaces whatever separators were read, and the reader accepts that form
    // again.
    EXPECT_EQ(lista->JakoString(), "1 -2 3");
    EXPECT_EQ(lista->JakoKWAnsiString(), "1 -2 3");
    EXPECT_EQ(VarToStr(lista->JakoVariant()), "1 -2 3");
    lista->UstawJakoString("");
    // An empty text also releases the array and does not just set the size to 0.
    EXPECT_EQ(lista->Pojemnosc(), 0);
    // The object's own stored forms are not read here.
    EXPECT_EQ(KomunikatBledu<KWException>([&] { lista->UstawJakoString("obiekt"); }),
              "Błędne wywołanie TPoleIntList.WczytajZTekstu");
    EXPECT_EQ(KomunikatBledu<KWException>([&] { lista->UstawJakoString("{\"a\":1}"); }),
              "Błędne wywołanie TPoleIntList.WczytajZTekstu");
}

// --- arrays ------------------------------------------------------------------------------------------------

TEST(ListaWartInt, ArraysInAndOut)
{
    auto lista = Lista({9});
    const TVarRec argumenty[] = {TVarRec(1), TVarRec(-2)};
    // Replaces the former contents; the 9 does not survive.
    lista->KopiujZArrayOfConst(argumenty);
    EXPECT_EQ(Zawartosc(*lista), (Wartosci{1, -2}));
    const std::vector<TVarRec> wynik = lista->JakoArrayOfConst();
    ASSERT_EQ(wynik.size(), 2u);
    EXPECT_EQ(wynik[1].VType(), vtInteger);
    EXPECT_EQ(wynik[1].VInteger(), -2);

    // The first argument is acceptable and the second is a 64-bit integer, so the failure comes
    // when a good value has already been seen.
    const TVarRec zle[] = {TVarRec(5), TVarRec(7LL)};
    EXPECT_TRUE(JestAsercja(KomunikatBledu<EAssertionFailed>([&] { lista->KopiujZArrayOfConst(zle); }),
                            "Assertion failure"));
    // The 5 did not get in: either the whole array is taken or the list stays as it was.
    EXPECT_EQ(Zawartosc(*lista), (Wartosci{1, -2}));

    std::vector<std::int16_t> krotkie;
    lista->KopiujDoArrayOfSmallint(krotkie);
    EXPECT_EQ(krotkie, (std::vector<std::int16_t>{1, -2}));
    // 40000 is above 32767, the highest 16-bit value, so it cannot be copied without loss and the
    // copy asserts.
    lista->DodajWartosc(40000, 0);
    EXPECT_TRUE(
        JestAsercja(KomunikatBledu<EAssertionFailed>([&] { lista->KopiujDoArrayOfSmallint(krotkie); }),
                    "Assertion failure"));
    // The target keeps the result of the earlier copy, so a failed call leaves no partly filled
    // array.
    EXPECT_EQ(krotkie, (std::vector<std::int16_t>{1, -2}));

    lista->KopiujZArrayOfInt(std::vector<std::int32_t>{6, 5});
    EXPECT_EQ(Zawartosc(*lista), (Wartosci{6, 5}));
    EXPECT_EQ(lista->Pojemnosc(), 2);
}

TEST(ListaWartInt, EnumeratorWalksTheValues)
{
    auto lista = Lista({3, 4});
    // The enumerator starts before the first value, so MoveNext has to succeed before GetCurrent
    // is read. Past the end it keeps returning false.
    TPoleIntList::TEnum wyliczenie = lista->GetEnumerator();
    Wartosci widziane;
    while (wyliczenie.MoveNext())
        widziane.push_back(wyliczenie.GetCurrent());
    EXPECT_EQ(widziane, (Wartosci{3, 4}));
    EXPECT_FALSE(wyliczenie.MoveNext());
}

// --- as an object
// ----------------------------------------------------------------------------------------------

TEST(ListaWartInt, ComparingAndCopying)
{
    const struct
    {
        Wartosci A;
        Wartosci B;
        TWynikPorownania Wynik;
    } przypadki[] = {
        {{1, 2}, {1, 2}, 0}, {{1, 2, 0}, {1, 2}, 1}, {{1}, {1, 2}, -1},
        {{1, 3}, {1, 2}, 1}, {{0, 9}, {1, 2}, -1},   {{}, {}, 0},
    };
    // The first differing element decides, and length counts when one list is the beginning of the
    // other: 0, 9 is below 1, 2, while 1, 2, 0 is above 1, 2.
    for (const auto& p : przypadki)
        EXPECT_EQ(Lista(p.A)->Porownaj(Lista(p.B).get(), nullptr), p.Wynik);

    auto zrodlo = Lista({4, 5, 6});
    auto cel = Lista({1});
    cel->KopiujDane(zrodlo.get(), nullptr);
    EXPECT_EQ(Zawartosc(*cel), (Wartosci{4, 5, 6}));
    // Copying allocates just what the source holds.
    EXPECT_EQ(cel->Pojemnosc(), 3);
    // The clone comes back typed as the base class, so its class name and a comparison with the
    // source confirm that the real type and the values came along.
    KWPtr<TObiektBazowy> klon = zrodlo->KlonujObiekt(false);
    EXPECT_EQ(klon->ClassName(), "TPoleIntList");
    EXPECT_EQ(klon->Porownaj(zrodlo.get(), nullptr), 0);

    // The values equal those of zrodlo, yet the classes differ. Comparing and copying check the
    // class first and assert, with the foreign class named in the message.
    auto inna = TPoleInt64List::CreateAs({4, 5, 6});
    EXPECT_TRUE(
        JestAsercja(KomunikatBledu<EAssertionFailed>([&] { zrodlo->Porownaj(inna.get(), nullptr); }),
                    "Błąd porównania w TPoleIntList.Porownaj:\rporównywane dane są typu TPoleInt64List"));
    EXPECT_TRUE(JestAsercja(KomunikatBledu<EAssertionFailed>([&] { cel->KopiujDane(inna.get(), nullptr); }),
                            "Błąd kopiowania w TPoleIntList:\rźródło danych jest typu TPoleInt64List"));
}

TEST(ListaWartInt, HasValueIsNotEmptyAndMemoryCountsTheArray)
{
    auto lista = Lista({});
    EXPECT_FALSE(lista->MaWartoscPola(-1));
    // The size of the empty object is the baseline, so the checks below measure the array alone
    // and do not depend on the layout of the class.
    const std::int64_t pusta = lista->ZajmowanaPamiec();
    lista->DodajWartosc(1, 0);
    // The argument is not a position: with a single element in the list, 3 still answers true.
    // What counts is whether the list is empty.
    EXPECT_TRUE(lista->MaWartoscPola(3));
    // A four-value array: a block of 16 bytes, counted as 20.
    EXPECT_EQ(lista->ZajmowanaPamiec(), pusta + 20);
    // Setting "has a value" to true on a filled list changes nothing; setting it to false empties
    // the list and gives the array back, so the memory returns to the baseline.
    lista->UstawMaWartosc(0, true);
    EXPECT_EQ(lista->Rozmiar(), 1);
    lista->UstawMaWartosc(0, false);
    EXPECT_EQ(lista->Rozmiar(), 0);
    EXPECT_EQ(lista->ZajmowanaPamiec(), pusta);
}

// --- from objects
// --------------------------------------------------------------------------------------------------

TEST(ListaWartInt, JoiningFromFieldsOfAnObject)
{
    auto obiekt = Utworz<TZListamiWartosci>();
    obiekt->UstawLiczba(7);
    obiekt->Numery().DodajZArrayOfInt(std::vector<std::int32_t>{3, 9});
    obiekt->UstawNazwa("x");
    auto lista = Lista({1});
    EXPECT_TRUE(lista->DolaczWartosc(obiekt.get(), TZListamiWartosci::pLiczba, false, false));
    // The 7 joined one line earlier is now a duplicate, and duplicates are not allowed here, so
    // nothing is added.
    EXPECT_FALSE(lista->DolaczWartosc(obiekt.get(), TZListamiWartosci::pLiczba, false, false));
    // With -1 the object itself is the source, here a whole list. Its 3 and 9 are merged in order
    // into 1, 7.
    EXPECT_TRUE(lista->DolaczWartosc(&obiekt->Numery(), -1, true, true));
    EXPECT_EQ(Zawartosc(*lista), (Wartosci{1, 3, 7, 9}));
    EXPECT_EQ(KomunikatBledu<KWException>(
                  [&] { lista->DolaczWartosc(obiekt.get(), TZListamiWartosci::pNazwa, true, false); }),
              "błędne użycie metody");
    // A null object is an error for a single value, whereas DolaczZObiektu below just returns
    // false for it.
    EXPECT_EQ(KomunikatBledu<KWException>([&] { lista->DolaczWartosc(nullptr, 0, true, false); }),
              "błędne użycie metody");

    // By selectors: only fields with a value are taken.
    auto zebrane = Lista({});
    // Fields may be chosen by number or by name in one array. The pDuza field has no value, and
    // 40000 and "Brak" match no field; all three are passed over without an error. The values come
    // in selector order, so 7 precedes 3, 9.
    const TVarRec pola[] = {TVarRec(TZListamiWartosci::pLiczba), TVarRec("Numery"),
                            TVarRec(TZListamiWartosci::pDuza), TVarRec(40000), TVarRec("Brak")};
    EXPECT_TRUE(zebrane->DolaczZObiektu(obiekt.get(), pola, true, false));
    EXPECT_EQ(Zawartosc(*zebrane), (Wartosci{7, 3, 9}));
    EXPECT_FALSE(zebrane->DolaczZObiektu(nullptr, pola, true, false));
    // A selector of a type that is neither number nor text raises an exception, unlike an unknown
    // field.
    const TVarRec zly[] = {TVarRec(true)};
    EXPECT_EQ(KomunikatBledu<KWException>([&] { zebrane->DolaczZObiektu(obiekt.get(), zly, true, false); }),
              "TPoleIntList.DolaczZObiektu: Błędny typ indeksu");
}

TEST(ListaWartInt, CopyingOneFieldOfEveryObjectInAList)
{
    // Owns the objects; obiekty holds plain pointers to them, so this vector has to outlive the
    // use of both element lists.
    std::vector<KWPtr<TZListamiWartosci>> wlasne;
    std::vector<TObiektBazowy*> obiekty;
    for (int i = 0; i < 3; ++i) {
        wlasne.push_back(Utworz<TZListamiWartosci>());
        obiekty.push_back(wlasne.back().get());
    }
    wlasne[0]->UstawLiczba(5);
    wlasne[2]->UstawLiczba(-1);
    wlasne[2]->UstawNazwa("z");
    obiekty.push_back(nullptr);
    // The same elements twice: once with a declared class, by which a field can be judged up
    // front, and once without, where the elements themselves have to be examined.
    const TElementyListy typowana{obiekty, &TZListamiWartosci::KlasaStatyczna()};
    const TElementyListy bezTypu{obiekty, nullptr};

    auto lista = Lista({8});
    lista->KopiujZPola(typowana, TZListamiWartosci::pLiczba);
    // One value per element, so positions match the source list. The object without a number and
    // the null pointer both give 0, which cannot be told from a stored 0.
    EXPECT_EQ(Zawartosc(*lista), (Wartosci{5, 0, -1, 0}));
    lista->KopiujZPola(bezTypu, QStringView(u"Liczba"));
    EXPECT_EQ(Zawartosc(*lista), (Wartosci{5, 0, -1, 0}));

    // A field of a class the list does not take: the typed list refuses at
    // once, the untyped one at the first element with a value there.
    lista->KopiujZArrayOfInt(std::vector<std::int32_t>{8});
    EXPECT_EQ(KomunikatBledu<KWException>([&] { lista->KopiujZPola(typowana, TZListamiWartosci::pNazwa); }),
              "Błąd kopiowania w TPoleIntList:\rźródło danych jest typu TPoleString");
    // Reaches the error at the third object, the one whose name was set to "z"; the elements
    // before it have no value in that field.
    EXPECT_EQ(KomunikatBledu<KWException>([&] { lista->KopiujZPola(bezTypu, TZListamiWartosci::pNazwa); }),
              "Błąd kopiowania w TPoleIntList:\rźródło danych jest typu TPoleString");
    // No object has a value in this field, so the refusal comes from the declared class. A 64-bit
    // field is not narrowed to 32 bits.
    EXPECT_EQ(KomunikatBledu<KWException>([&] { lista->KopiujZPola(typowana, TZListamiWartosci::pDuza); }),
              "Błąd kopiowania w TPoleIntList:\rźródło danych jest typu TPoleInt64");
    // A path that ends at an object.
    wlasne[1]->Numery().DodajWartosc(1, 0);
    EXPECT_EQ(KomunikatBledu<KWException>([&] { lista->KopiujZPola(bezTypu, QStringView(u"Numery")); }),
              "Błąd kopiowania w TPoleIntList:\rźródło danych jest typu TPoleIntList");
    // The refused copies above left the 8 in place, so the old contents are dropped only when a
    // copy goes through.
    EXPECT_EQ(Zawartosc(*lista), (Wartosci{8}));
    // An unknown path leaves zeros.
    lista->KopiujZPola(bezTypu, QStringView(u"Nieznane"));
    // The result still has one entry per element, four in total, so a mistyped path looks like a
    // column of zeros and not like an error.
    EXPECT_EQ(Zawartosc(*lista), (Wartosci{0, 0, 0, 0}));
}

} // namespace
} // namespace kw
