// Sorting lists and removing duplicates, checked against orders computed
// independently, and against comparisons that lie.
#include "KWKontrolki/TypyPolBazowe.h"
#include "KWKontrolki/TypyPolBazowe/WyborPol.h"
#include "tests/KWKontrolki/PomocTestowPol.h"
#include "tests/wspolne/KlasyTestowe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <set>
#include <tuple>
#include <vector>

namespace kw {
namespace {

using testy::TElement;
using testy::TListaElementow;

// Appends a new element and fills it. The cast holds only for lists whose elements are TElement.
// An empty name is not written at all, so Nazwa stays unset rather than set to an empty text.
TElement* Dodaj(TListaBazowa& p_Lista, int p_Liczba, const QString& p_Nazwa = {})
{
    auto* element = static_cast<TElement*>(p_Lista.DodajObiekt(nullptr));
    element->UstawLiczba(p_Liczba);
    if (!p_Nazwa.isEmpty())
        element->UstawNazwa(p_Nazwa);
    return element;
}

// The cast is unchecked, so the list must hold TElement objects, and p_Nr must be a valid
// position.
TElement* El(const TListaBazowa& p_Lista, std::int32_t p_Nr)
{
    return static_cast<TElement*>(p_Lista.ObiektyListy(p_Nr));
}

// Collects the addresses of the elements, not their values. Equal sets before and after a sort,
// with an unchanged count, mean that the elements were only rearranged: none was lost, copied or
// entered twice.
std::set<const TObiektBazowy*> Elementy(const TListaBazowa& p_Lista)
{
    std::set<const TObiektBazowy*> zbior;
    for (TObiektBazowy* obiekt : p_Lista)
        zbior.insert(obiekt);
    return zbior;
}

TEST(ListaSortowanie, MatchesAStableSortOfTheSameKeysAsMultisets)
{
    // The fixed seed makes each run produce the same lists, so a failure reported with its round
    // and position can be repeated.
    std::mt19937 los(7);
    for (int runda = 0; runda < 20; ++runda) {
        auto lista = Utworz<TListaElementow>();
        using TKlucz = std::tuple<int, QString>;
        std::vector<TKlucz> klucze;
        const int ile = 1 + int(los() % 300);
        for (int i = 0; i < ile; ++i) {
            // Liczba runs from 1 to 9 and avoids 0, which sorting treats as an absent value. With
            // five names there are at most 45 distinct keys, so longer lists are full of ties.
            const int liczba = 1 + int(los() % 9);
            const QString nazwa(QChar(u'a' + int(los() % 5)));
            Dodaj(*lista, liczba, nazwa);
            klucze.emplace_back(liczba, nazwa);
        }
        const auto przed = Elementy(*lista);
        // Liczba ascending, then Nazwa descending.
        const TRodzajSortowania kierunki[] = {TRodzajSortowania::rsRosnaco, TRodzajSortowania::rsMalejaco};
        // A field can be given by number or by name, and the directions pair up with the fields by
        // position.
        lista->PosortujWgPol(Argumenty({int(TElement::pLiczba), "Nazwa"}), kierunki);
        // The reference order is computed on plain keys. Swapping the operands for the name makes
        // it descend: (3, "a") and (3, "b") come out with "b" first. Only keys are compared
        // afterwards, so the order among elements with equal keys is left open.
        std::stable_sort(klucze.begin(), klucze.end(), [](const TKlucz& a, const TKlucz& b) {
            return std::get<0>(a) != std::get<0>(b) ? std::get<0>(a) < std::get<0>(b)
                                                    : std::get<1>(b) < std::get<1>(a);
        });
        for (int i = 0; i < ile; ++i) {
            ASSERT_EQ(El(*lista, i)->Liczba(), std::get<0>(klucze[std::size_t(i)])) << runda << "/" << i;
            ASSERT_EQ(El(*lista, i)->Nazwa(), std::get<1>(klucze[std::size_t(i)])) << runda << "/" << i;
        }
        EXPECT_EQ(Elementy(*lista), przed);
        EXPECT_TRUE(lista->ListaMaPosortowanie(Argumenty({int(TElement::pLiczba), "Nazwa"}), kierunki));
    }
}

TEST(ListaSortowanie, SwapsAreReportedAndShortListsAreLeftAlone)
{
    auto lista = Utworz<TListaElementow>();
    Dodaj(*lista, 3);
    // One element cannot be out of order, so nothing moves and the result is false. The return
    // value tells whether the order changed, not whether the call succeeded.
    EXPECT_FALSE(lista->PosortujWgPol(Argumenty({int(TElement::pLiczba)})));
    Dodaj(*lista, 1);
    Dodaj(*lista, 2);
    EXPECT_FALSE(lista->ListaMaPosortowanie(Argumenty({int(TElement::pLiczba)})));
    EXPECT_TRUE(lista->PosortujWgPol(Argumenty({int(TElement::pLiczba)})));
    EXPECT_EQ(El(*lista, 0)->Liczba(), 1);
    EXPECT_EQ(El(*lista, 2)->Liczba(), 3);
    // The list is already 1, 2, 3, so a repeated sort reports no change. Reversing it on the next
    // line has to move elements and reports true.
    EXPECT_FALSE(lista->PosortujWgPol(Argumenty({int(TElement::pLiczba)})));
    EXPECT_TRUE(lista->PosortujWgPol(Argumenty({int(TElement::pLiczba)}), TRodzajSortowania::rsMalejaco));
    EXPECT_EQ(El(*lista, 0)->Liczba(), 3);
    EXPECT_TRUE(lista->PosortujWgPol(Argumenty({int(TElement::pLiczba)}), {}));
    EXPECT_EQ(El(*lista, 0)->Liczba(), 1) << "no directions: ascending";
    // A field is chosen by a whole number or by text; a fraction is neither and is refused with an
    // exception.
    EXPECT_EQ(KomunikatBledu<KWException>([&] { lista->PosortujWgPol(Argumenty({1.5})); }),
              "PWP: Błędny typ indeksu");
}

TEST(ListaSortowanie, AbsentValuesComeFirstAndADefaultCountsAsAbsent)
{
    auto lista = Utworz<TListaElementow>();
    Dodaj(*lista, 5, "p");
    static_cast<TElement*>(lista->DodajObiekt(nullptr))->UstawNazwa("brak");
    Dodaj(*lista, 3, "t");
    Dodaj(*lista, 0, "zero");
    // "brak" never had Liczba set and "zero" had it set to 0. Both precede 3 and 5, but their
    // order relative to each other is not promised, so the check accepts either.
    lista->PosortujWgPol(Argumenty({int(TElement::pLiczba)}));
    const QStringList pierwsze = {El(*lista, 0)->Nazwa(), El(*lista, 1)->Nazwa()};
    EXPECT_TRUE(pierwsze.contains("brak") && pierwsze.contains("zero")) << pierwsze.join(',');
    EXPECT_EQ(El(*lista, 2)->Liczba(), 3);
    EXPECT_EQ(El(*lista, 3)->Liczba(), 5);

    // Word has no default value: 0 sorts after a missing one.
    auto slowa = Utworz<TListaElementow>();
    static_cast<TElement*>(slowa->DodajObiekt(nullptr))->UstawSlowo(0);
    static_cast<TElement*>(slowa->DodajObiekt(nullptr))->UstawNazwa("brak");
    // The element holding 0 was added first. The sort can report a change only if the missing
    // value really goes before it.
    EXPECT_TRUE(slowa->PosortujWgPol(Argumenty({int(TElement::pSlowo)})));
    EXPECT_EQ(El(*slowa, 0)->Nazwa(), "brak");

    // By path: an element without the field sorts first.
    auto sciezki = Utworz<TListaElementow>();
    static_cast<TElement*>(sciezki->DodajObiekt(nullptr))->Podobiekt().UstawX(1);
    sciezki->DodajObiekt(nullptr);
    EXPECT_TRUE(sciezki->PosortujWgPol(Argumenty({"Podobiekt.X"})));
    // The element added second, with nothing set in it, has moved to the front. Sorting by a path
    // through a subobject must cope with elements where that subobject holds no value.
    EXPECT_FALSE(El(*sciezki, 0)->MaWartosc(-1));
}

TEST(ListaSortowanie, NaNAndLyingComparersNeverReadOutsideTheList)
{
    std::mt19937 los(11);
    auto lista = Utworz<TListaElementow>();
    for (int i = 0; i < 2000; ++i) {
        auto* e = static_cast<TElement*>(lista->DodajObiekt(nullptr));
        // Every third value is NaN, 667 of the 2000. NaN is neither less than, greater than nor
        // equal to anything, so the comparisons give no consistent order, and only the survival of
        // the elements can be checked.
        e->UstawUlamek(i % 3 == 0 ? std::numeric_limits<double>::quiet_NaN() : double(los() % 50));
    }
    const auto przed = Elementy(*lista);
    lista->PosortujWgPol(Argumenty({int(TElement::pUlamek)}));
    lista->PosortujWgPol(Argumenty({int(TElement::pUlamek)}), TRodzajSortowania::rsMalejaco);
    EXPECT_EQ(Elementy(*lista), przed);

    // A constant answer contradicts itself: with -1, a goes before b and b goes before a. A sort
    // that trusts the comparison to stop its scan would run past the end of the array.
    for (const int stala : {-1, 1}) {
        lista->PosortujWgFun([stala](TObiektBazowy*, TObiektBazowy*) { return std::int16_t(stala); });
        EXPECT_EQ(Elementy(*lista), przed);
    }
    // Here the answer for the same pair can change from one call to the next, between -1 and 1.
    // The generator is captured by reference, so it advances with each comparison.
    lista->PosortujWgFun([&los](TObiektBazowy*, TObiektBazowy*) { return std::int16_t(int(los() % 3) - 1); });
    EXPECT_EQ(Elementy(*lista), przed);
    EXPECT_EQ(lista->IleObiektow(), 2000);
}

TEST(ListaSortowanie, ByFunctionOrByWholeObjects)
{
    auto lista = Utworz<TListaElementow>();
    for (const char* n : {"c", "a", "b"})
        Dodaj(*lista, 0, n);
    // Without a function, whole objects are compared. Liczba is 0 in all three, so the names
    // decide.
    EXPECT_TRUE(lista->PosortujWgFun());
    EXPECT_EQ(El(*lista, 0)->Nazwa(), "a");
    EXPECT_EQ(El(*lista, 2)->Nazwa(), "c");
    EXPECT_TRUE(lista->PosortujWgFun([](TObiektBazowy* a, TObiektBazowy* b) {
        // Negating the comparison reverses the order, so "c" comes first.
        return std::int16_t(
            -QString::compare(static_cast<TElement*>(a)->Nazwa(), static_cast<TElement*>(b)->Nazwa()));
    }));
    EXPECT_EQ(El(*lista, 0)->Nazwa(), "c");
}

// Which positions the pairwise rule removes: the later of every equal pair.
std::vector<bool> UsuwaneKwadratowo(const std::vector<int>& p_Wartosci)
{
    // A slow but obvious reference for the real removal. For 2, 5, 2, 2 it marks the third and
    // fourth positions. The loop stops before position 0, which has nothing earlier to equal, and
    // an empty input never enters the body.
    std::vector<bool> usun(p_Wartosci.size(), false);
    for (std::size_t k = p_Wartosci.size(); k-- > 1;)
        for (std::size_t j = 0; j < k; ++j)
            if (p_Wartosci[j] == p_Wartosci[k])
                usun[k] = true;
    return usun;
}

TEST(ListaSortowanie, RemovingDuplicatesKeepsTheFirstOfEachGroup)
{
    auto lista = Utworz<TListaElementow>();
    for (const char* n : {"a", "b", "a", "a"})
        Dodaj(*lista, 0, n);
    EXPECT_TRUE(lista->UsunDuplikaty(Argumenty({"Nazwa"}), TRozmiarLiter::rlRozmLiterNiewazny, false));
    ASSERT_EQ(lista->IleObiektow(), 2);
    EXPECT_EQ(El(*lista, 0)->Nazwa(), "a");
    EXPECT_EQ(El(*lista, 1)->Nazwa(), "b");
    EXPECT_FALSE(lista->UsunDuplikaty(Argumenty({"Nazwa"}), TRozmiarLiter::rlRozmLiterNiewazny, false));

    std::mt19937 los(3);
    for (int runda = 0; runda < 10; ++runda) {
        auto losowa = Utworz<TListaElementow>();
        std::vector<int> wartosci;
        for (int i = 0; i < 200; ++i) {
            // 200 draws from 40 possible values guarantee at least 160 duplicates in each round.
            wartosci.push_back(int(los() % 40));
            Dodaj(*losowa, wartosci.back());
        }
        // The expected survivors are collected before the removal, because positions shift once
        // elements go. Comparing addresses later shows that the first of each group stayed, not
        // just some element with an equal value.
        std::vector<const TObiektBazowy*> zostaja;
        const std::vector<bool> usun = UsuwaneKwadratowo(wartosci);
        for (std::size_t i = 0; i < wartosci.size(); ++i)
            if (!usun[i])
                zostaja.push_back(losowa->ObiektyListy(std::int32_t(i)));
        // With no fields named, whole objects are compared. Only Liczba was set by the helper, so
        // this agrees with comparing the numbers.
        losowa->UsunDuplikaty({}, TRozmiarLiter::rlRozmLiterNiewazny, false);
        ASSERT_EQ(losowa->IleObiektow(), std::int32_t(zostaja.size()));
        for (std::size_t i = 0; i < zostaja.size(); ++i)
            EXPECT_EQ(losowa->ObiektyListy(std::int32_t(i)), zostaja[i]);
    }
}

TEST(ListaSortowanie, ADuplicateOthersPointAtStaysWhenAsked)
{
    auto lista = Utworz<TListaElementow>();
    for (const char* n : {"a", "a", "a"})
        Dodaj(*lista, 0, n);
    auto wskazujacy = Utworz<testy::TTestowy>();
    // The reference goes to the middle of three equal elements. The first stays as the first of
    // its group, the middle one stays because it is pointed at, and only the third may go.
    wskazujacy->UstawOdnosnik(lista->ObiektyListy(1));
    EXPECT_TRUE(lista->UsunDuplikaty(Argumenty({"Nazwa"}), TRozmiarLiter::rlRozmLiterNiewazny, true));
    ASSERT_EQ(lista->IleObiektow(), 2);
    EXPECT_EQ(lista->ObiektyListy(1), wskazujacy->Odnosnik());

    // Here the same object is entered twice. Removing the duplicate drops an entry, while the
    // object itself stays in the list that owns it.
    auto wsk = Utworz<TListaWskObiektow>();
    wsk->DodajObiekt(lista->ObiektyListy(0));
    wsk->DodajObiekt(lista->ObiektyListy(0));
    EXPECT_TRUE(wsk->UsunDuplikaty({}, TRozmiarLiter::rlRozmLiterNiewazny, false));
    EXPECT_EQ(wsk->IleObiektow(), 1);
    EXPECT_EQ(lista->IleObiektow(), 2) << "a pointer list frees nothing";
}

TEST(ListaSortowanie, RemovingDuplicatesFromALongListIsNotQuadratic)
{
    auto lista = Utworz<TListaElementow>();
    lista->UstawPojemnoscListy(100'000);
    // Each of the 1000 values occurs 100 times. Checking every pair would take about five billion
    // comparisons, which would show as a very slow test. The first 1000 elements carry 0 to 999 in
    // order, so the survivor at position i must hold i.
    for (int i = 0; i < 100'000; ++i)
        Dodaj(*lista, i % 1000);
    EXPECT_TRUE(
        lista->UsunDuplikaty(Argumenty({int(TElement::pLiczba)}), TRozmiarLiter::rlRozmLiterNiewazny, false));
    ASSERT_EQ(lista->IleObiektow(), 1000);
    for (int i = 0; i < 1000; ++i)
        ASSERT_EQ(El(*lista, i)->Liczba(), i);
}

} // namespace
} // namespace kw
