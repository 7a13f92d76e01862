// The pointer array of the lists: capacity, positions, enumerators, and what
// a list answers as an object.
#include "KWKontrolki/TypyPolBazowe.h"
#include "tests/KWKontrolki/PomocTestowPol.h"
#include "tests/wspolne/KlasyTestowe.h"

#include <gtest/gtest.h>

#include <vector>

namespace kw {
namespace {

using testy::TElement;

// A list of p_Ile null entries with capacity p_Pojemnosc.
KWPtr<TListaBazowa> ListaNil(std::int32_t p_Pojemnosc, std::int32_t p_Ile)
{
    // The capacity is set before the loop, so adding up to p_Pojemnosc entries does not make the
    // array grow. The base list stores the nulls as they are, while a typed list creates an
    // element for each.
    KWPtr<TListaBazowa> lista = Utworz<TListaBazowa>();
    lista->UstawPojemnoscListy(p_Pojemnosc);
    for (std::int32_t i = 0; i < p_Ile; ++i)
        lista->DodajObiekt(nullptr);
    return lista;
}

// Each list starts full, so one more entry forces exactly one step. The rows show steps of 4 from
// 0, 4 and 8, steps of 16 from 12 and 128, and an eighth of the capacity above that: 144 + 18 =
// 162 and 200 + 25 = 225.
TEST(ListaBazowa, CapacityGrowsInTheGivenSteps)
{
    struct
    {
        std::int32_t Przed, Po;
    } const przypadki[] = {{0, 4}, {4, 8}, {8, 12}, {12, 28}, {128, 144}, {144, 162}, {200, 225}};
    for (const auto& p : przypadki) {
        KWPtr<TListaBazowa> lista = ListaNil(p.Przed, p.Przed);
        lista->DodajObiekt(nullptr);
        EXPECT_EQ(lista->PojemnoscListy(), p.Po) << "from " << p.Przed;
        EXPECT_EQ(lista->IleObiektow(), p.Przed + 1);
    }
}

// Removing one of 51 entries from an array of 100 leaves 50 and cuts the capacity to 56, which
// keeps some room for further adding. An array of 32 is too small to shrink even when emptied, and
// the Zachowaj flag keeps the capacity whatever the count.
TEST(ListaBazowa, RemovingOneShrinksOnlyALargeMostlyEmptyArray)
{
    struct
    {
        std::int32_t Pojemnosc, Ile;
        bool Zachowaj;
        std::int32_t Po;
    } const przypadki[] = {
        {40, 31, false, 40}, {100, 51, false, 56}, {32, 1, false, 32}, {100, 51, true, 100}};
    for (const auto& p : przypadki) {
        KWPtr<TListaBazowa> lista = ListaNil(p.Pojemnosc, p.Ile);
        lista->UsunObiekt(0, true, p.Zachowaj);
        EXPECT_EQ(lista->PojemnoscListy(), p.Po) << p.Pojemnosc << "/" << p.Ile;
    }
}

TEST(ListaBazowa, CapacityBelowTheCountIsRefused)
{
    KWPtr<TListaBazowa> lista = ListaNil(4, 3);
    // Two places cannot hold three entries, so the call must fail before it changes anything: the
    // capacity is still 4 afterwards. Exactly the count, 3, is allowed.
    const QString komunikat = KomunikatBledu<EAssertionFailed>([&] { lista->UstawPojemnoscListy(2); });
    EXPECT_TRUE(JestAsercja(komunikat, "Błąd zmiany pojemności listy")) << komunikat;
    EXPECT_EQ(lista->PojemnoscListy(), 4);
    lista->UstawPojemnoscListy(3);
    EXPECT_EQ(lista->PojemnoscListy(), 3);
}

TEST(ListaBazowa, PositionsOutsideTheListGiveNullOrAreClamped)
{
    // The local pointers keep the four elements alive, while the list is handed bare pointers.
    auto a = Utworz<TElement>(), b = Utworz<TElement>(), c = Utworz<TElement>(), d = Utworz<TElement>();
    KWPtr<TListaWskObiektow> lista = Utworz<TListaWskObiektow>();
    lista->DodajObiekt(a.get());
    lista->DodajObiekt(b.get());
    // A negative position inserts at the front and one past the end appends, so the order becomes
    // c, a, b, d.
    lista->DodajObiekt(c.get(), -5);
    EXPECT_EQ(lista->ObiektyListy(0), c.get());
    lista->DodajObiekt(d.get(), 1000);
    EXPECT_EQ(lista->ObiektyListy(3), d.get());
    EXPECT_EQ(lista->ObiektyListy(-1), nullptr);
    EXPECT_EQ(lista->ObiektyListy(4), nullptr);
    EXPECT_EQ(lista->UsunObiekt(4), nullptr);
    // A target outside the list and a move onto the same place both answer false. The move from 0
    // to 3 then gives a, b, d, c.
    EXPECT_FALSE(lista->PrzeniesObiekt(0, 4));
    EXPECT_FALSE(lista->PrzeniesObiekt(1, 1));
    ASSERT_TRUE(lista->PrzeniesObiekt(0, 3));
    EXPECT_EQ(lista->ObiektyListy(3), c.get());
    EXPECT_EQ(lista->ZnajdzObiekt(c.get()), 3);
    EXPECT_EQ(lista->ZnajdzObiekt(nullptr), -1);
    // Reading, removing and moving outside the list answer null or false, but a swap with a bad
    // position is an assertion error.
    EXPECT_THROW(lista->ZamienObiekty(0, 4), EAssertionFailed);
}

TEST(ListaBazowa, BackwardWalkSurvivesRemovingTheCurrentElement)
{
    auto lista = Utworz<testy::TListaElementow>();
    // A typed list given null creates the element itself and returns it, which is why the result
    // can be used at once.
    for (int i = 0; i < 5; ++i)
        static_cast<TElement*>(lista->DodajObiekt(nullptr))->UstawLiczba(i);
    std::vector<int> odwiedzone;
    // The 1st, 3rd and 5th visits remove their element, that is 4, 2 and 0. Removing the current
    // one shifts only places already visited, so 3 and 1 are still reached and remain.
    for (TObiektBazowy* obiekt : lista->ListaOdKonca()) {
        odwiedzone.push_back(static_cast<TElement*>(obiekt)->Liczba());
        if (odwiedzone.size() % 2 == 1)
            lista->UsunTenObiekt(obiekt);
    }
    EXPECT_EQ(odwiedzone, (std::vector<int>{4, 3, 2, 1, 0}));
    EXPECT_EQ(lista->IleObiektow(), 2);

    // Removing several behind the walk makes it go on from the new end.
    for (int i = 0; i < 4; ++i)
        lista->DodajObiekt(nullptr);
    // The walk starts at the last of 6 elements. After the first step only 2 are left, so it goes
    // on with places 1 and 0: three steps in all.
    int kroki = 0;
    for (TObiektBazowy* obiekt : lista->ListaOdKonca()) {
        (void)obiekt;
        if (++kroki == 1)
            lista->SkrocListe(2);
    }
    EXPECT_EQ(kroki, 3);
}

TEST(ListaBazowa, ForwardWalkReadsTheCountAtEveryStep)
{
    KWPtr<TListaBazowa> lista = ListaNil(0, 2);
    int kroki = 0;
    for (TObiektBazowy* obiekt : *lista) {
        EXPECT_EQ(obiekt, nullptr);
        if (++kroki == 1)
            for (int i = 0; i < 100; ++i)
                lista->DodajObiekt(nullptr); // the array moves under the walk
    }
    EXPECT_EQ(kroki, 102);
    // Created while the list has 102 entries, but the count is read again in MoveNext, so an
    // emptied list ends the walk at once.
    TEnumListaBazowa e = lista->GetEnumerator();
    lista->SkrocListe(0);
    EXPECT_FALSE(e.MoveNext());
}

TEST(ListaBazowa, RemovalsByPredicateAndNullsSetTheCapacityToTheCount)
{
    KWPtr<TListaBazowa> lista = ListaNil(64, 10);
    std::vector<std::int32_t> pytane;
    // Positions are asked from the last to the first, so a removal never shifts one still to be
    // asked. 9, 6, 3 and 0 go, six entries stay, and the capacity falls from 64 to 6.
    EXPECT_TRUE(lista->UsunObiektyWgFun([&](std::int32_t i) {
        pytane.push_back(i);
        return i % 3 == 0;
    }));
    EXPECT_EQ(pytane, (std::vector<std::int32_t>{9, 8, 7, 6, 5, 4, 3, 2, 1, 0}));
    EXPECT_EQ(lista->IleObiektow(), 6);
    EXPECT_EQ(lista->PojemnoscListy(), 6);
    // With true the capacity stays at 6 although nothing is left. The later call without it finds
    // no nulls and answers false, yet still cuts the capacity to the count, 0.
    EXPECT_TRUE(lista->UsunObiektyNil(true));
    EXPECT_EQ(lista->IleObiektow(), 0);
    EXPECT_EQ(lista->PojemnoscListy(), 6);
    EXPECT_FALSE(lista->UsunObiektyNil());
    EXPECT_EQ(lista->PojemnoscListy(), 0);
}

TEST(ListaBazowa, AsAnObject)
{
    auto lista = Utworz<testy::TListaElementow>();
    KWPtr<TListaBazowa> baza = Utworz<TListaBazowa>();
    // Field -1 asks about the list as a whole: it has a value once it holds an element.
    EXPECT_FALSE(lista->MaWartoscPola(-1));
    for (int i = 0; i < 3; ++i)
        lista->DodajObiekt(nullptr);
    static_cast<TElement*>(lista->ObiektyListy(1))->UstawNazwa("b");
    EXPECT_EQ(lista->WartWgMaski("*", nullptr), "3");
    EXPECT_EQ(lista->OpisTekstowy(), "3 elem.");
    EXPECT_EQ(lista->WartWgMaski("", nullptr), "3 elem.");
    EXPECT_TRUE(lista->MaWartoscPola(-1));
    // A field of the list has a value when some element has one: only the element at position 1
    // got a name, and none got a number.
    EXPECT_TRUE(lista->MaWartoscPola(TElement::pNazwa));
    EXPECT_FALSE(lista->MaWartoscPola(TElement::pLiczba));
    EXPECT_TRUE(lista->SaDaneDoZapisu(1));
    EXPECT_FALSE(lista->SaDaneDoZapisu(0));
    // Here the number is a position, not a field: the element at 1, the only one with a name, is
    // removed. Passing -1 below empties the list.
    lista->UstawMaWartosc(1, false);
    EXPECT_EQ(lista->IleObiektow(), 2);
    EXPECT_FALSE(lista->MaWartoscPola(TElement::pNazwa));
    EXPECT_GT(lista->ZajmowanaPamiec(), baza->ZajmowanaPamiec());
    lista->UstawMaWartosc(-1, false);
    EXPECT_TRUE(lista->ListaPusta());
    EXPECT_EQ(lista->PojemnoscListy(), 0);

    EXPECT_EQ(KomunikatBledu<KWException>([&] { baza->WyrownajDoListy(lista.get()); }),
              "Brak wyrównania do listy w TListaBazowa");
}

TEST(ListaBazowa, WalksEveryElementUntilTheFunctionSaysStop)
{
    auto lista = Utworz<testy::TListaElementow>();
    for (int i = 0; i < 4; ++i)
        static_cast<TElement*>(lista->DodajObiekt(nullptr))->UstawLiczba(i);
    std::vector<int> widziane;
    // The function returns true to go on. At the second element the size is 2, so it answers
    // false, the walk stops there and WykonajFun reports false.
    EXPECT_FALSE(lista->WykonajFun([&](TObiektBazowy* p_Obiekt) {
        widziane.push_back(static_cast<TElement*>(p_Obiekt)->Liczba());
        return widziane.size() < 2;
    }));
    EXPECT_EQ(widziane, (std::vector<int>{0, 1}));
    int ile = 0;
    lista->WykonajProc([&](TObiektBazowy*) { ++ile; });
    EXPECT_EQ(ile, 4);
}

TEST(ListaBazowa, AListUsesItsParentsLock)
{
    auto korzen = Utworz<testy::TKorzenTS>();
    // The list is created with korzen as its parent and answers with the parent's lock object; a
    // list without a parent has none.
    auto lista = Utworz<testy::TListaElementow>(korzen.get());
    ASSERT_NE(korzen->Sekcja(), nullptr);
    EXPECT_EQ(lista->Sekcja(), korzen->Sekcja());
    auto element = static_cast<TElement*>(lista->DodajObiekt(nullptr));
    EXPECT_EQ(element->Sekcja(), nullptr) << "a plain element is guarded by whoever locks the list";
    EXPECT_EQ(Utworz<TListaBazowa>()->Sekcja(), nullptr);
}

} // namespace
} // namespace kw
