// Searching lists: linear scans, bisection, duplicates, and the operations
// that look for an equal element before adding, moving or removing.
#include "KWKontrolki/TypyPolBazowe.h"
#include "KWKontrolki/TypyPolBazowe/WyborPol.h"
#include "tests/KWKontrolki/PomocTestowPol.h"
#include "tests/wspolne/KlasyTestowe.h"

#include <gtest/gtest.h>

namespace kw {
namespace {

using testy::TElement;
using testy::TListaElementow;

// Elements stay in the order given. Tests that search by bisection must therefore pass numbers
// already sorted in the direction they ask for.
KWPtr<TListaElementow> Liczby(std::initializer_list<int> p_Liczby)
{
    KWPtr<TListaElementow> lista = Utworz<TListaElementow>();
    for (const int liczba : p_Liczby)
        static_cast<TElement*>(lista->DodajObiekt(nullptr))->UstawLiczba(liczba);
    return lista;
}

// Sets only the name and leaves the number without a value, which matters when whole elements are
// compared.
KWPtr<TListaElementow> Nazwy(std::initializer_list<const char*> p_Nazwy)
{
    KWPtr<TListaElementow> lista = Utworz<TListaElementow>();
    for (const char* nazwa : p_Nazwy)
        static_cast<TElement*>(lista->DodajObiekt(nullptr))->UstawNazwa(QString::fromUtf8(nazwa));
    return lista;
}

// Shows an element by its name, or by its number when the name is empty, so one helper serves the
// lists from both builders.
QString Tekst(const TListaBazowa& p_Lista)
{
    QStringList teksty;
    for (TObiektBazowy* obiekt : p_Lista) {
        const auto* e = static_cast<TElement*>(obiekt);
        teksty.append(e->Nazwa().isEmpty() ? QString::number(e->Liczba()) : e->Nazwa());
    }
    return teksty.join(QLatin1Char(','));
}

// Picks the field by number; other tests here pick it by its name, "Nazwa". Both forms are
// accepted as criteria.
const TVarRec PoleLiczba[] = {TVarRec(int(TElement::pLiczba))};

TEST(ListaWyszukiwanie, LinearScansInBothDirections)
{
    auto lista = Liczby({5, 1, 5, 2});
    const TVarRec piec[] = {5};
    struct
    {
        TRodzajWyszukiwania Jak;
        // The scan starts here and includes this position. MaxInt asks for the natural start of
        // the direction: the last element going backward, the first going forward.
        std::int32_t Od;
        bool Jest;
        // A failed forward scan leaves the position one past the end. From 3 in {5, 1, 5, 2} only
        // the 2 is looked at, so the answer is 4.
        std::int32_t Gdzie;
    } const przypadki[] = {
        {TRodzajWyszukiwania::rwOdKonca, MaxInt, true, 2},    {TRodzajWyszukiwania::rwOdKonca, 1, true, 0},
        {TRodzajWyszukiwania::rwOdPoczatku, MaxInt, true, 0}, {TRodzajWyszukiwania::rwOdPoczatku, 1, true, 2},
        {TRodzajWyszukiwania::rwOdPoczatku, 3, false, 4},
    };
    for (const auto& p : przypadki) {
        // Starts at a value no case expects, so a call that leaves the position untouched is
        // noticed.
        std::int32_t gdzie = 99;
        EXPECT_EQ(lista->JestObiekt(PoleLiczba, piec, gdzie, TRozmiarLiter::rlRozmLiterNiewazny, p.Jak, p.Od),
                  p.Jest);
        EXPECT_EQ(gdzie, p.Gdzie) << int(p.Jak) << " from " << p.Od;
    }
    std::int32_t gdzie = 99;
    const TVarRec siedem[] = {7};
    EXPECT_FALSE(lista->JestObiekt(PoleLiczba, siedem, gdzie));
    // With no direction given the scan runs from the end, and a failed backward scan stops one
    // before the first element, at -1.
    EXPECT_EQ(gdzie, -1);
    // Looks for an element whose field differs from 5. Positions 1 and 3 both qualify, and 3 wins
    // because the scan starts at the end.
    EXPECT_TRUE(lista->JestInnyObiekt(PoleLiczba, piec, gdzie));
    EXPECT_EQ(gdzie, 3);
    EXPECT_TRUE(
        lista->JestObiektWgFun([](TObiektBazowy* o) { return static_cast<TElement*>(o)->Liczba() == 1; },
                               gdzie, TRodzajWyszukiwania::rwOdPoczatku));
    EXPECT_EQ(gdzie, 1);
    const QString zly = KomunikatBledu<EAssertionFailed>([&] {
        // A direction outside the two known ones must raise an assertion, not fall into either
        // scan.
        lista->JestObiekt(PoleLiczba, piec, gdzie, TRozmiarLiter::rlRozmLiterNiewazny,
                          TRodzajWyszukiwania(2));
    });
    EXPECT_TRUE(JestAsercja(zly, "Assertion failure")) << zly;

    auto pusta = Utworz<TListaElementow>();
    EXPECT_FALSE(pusta->JestObiekt(PoleLiczba, piec, gdzie, TRozmiarLiter::rlRozmLiterNiewazny,
                                   TRodzajWyszukiwania::rwOdPoczatku));
    // The count of an empty list is 0, so one past the end is 0 here, the same rule as for a
    // longer list.
    EXPECT_EQ(gdzie, 0);
}

TEST(ListaWyszukiwanie, EqualElementsByFieldsOrWhole)
{
    auto lista = Nazwy({"a", "b", "a"});
    auto wzor = Utworz<TElement>();
    wzor->UstawNazwa("A");
    wzor->UstawLiczba(9);
    const TVarRec nazwa[] = {"Nazwa"};
    std::int32_t gdzie = -1;
    // Only the name is compared, so the pattern's number 9 does not matter.
    EXPECT_TRUE(lista->JestObiektTakiJak(wzor.get(), nazwa, gdzie));
    EXPECT_EQ(gdzie, 2) << "from the last element, case ignored";
    // The whole element is compared here, and the 9 has no counterpart in the list.
    EXPECT_FALSE(lista->JestTakiObiekt(wzor.get()));
    // With its number cleared the pattern holds nothing but a name, as the list's elements do, so
    // a whole match becomes possible.
    wzor->UstawMaWartosc(TElement::pLiczba, false);
    wzor->UstawNazwa("b");
    EXPECT_TRUE(lista->JestTakiObiekt(wzor.get(), gdzie));
    EXPECT_EQ(gdzie, 1);
    // The result is null even though an element was removed; success shows only in what remains of
    // the list.
    EXPECT_EQ(lista->UsunTakiObiekt(wzor.get()), nullptr);
    EXPECT_EQ(Tekst(*lista), "a,a");
}

TEST(ListaWyszukiwanie, BisectionGivesTheFirstMatchOrTheInsertionPoint)
{
    struct
    {
        // The arrays behind these lists live as long as the table, because initialising a list
        // member extends them. A copied row would only point at the same arrays.
        std::initializer_list<int> Lista;
        TRodzajSortowania Kierunek;
        int Szukana;
        bool Jest;
        // The first of equal elements when found, otherwise the place where the value would go.
        // For 4, ascending {1, 3, 5} gives 2, after two smaller values; descending {5, 3, 1} gives
        // 1, after the 5. In {1, 2, 2, 2, 3} the answer for 2 is 1, wherever the halving first
        // meets one.
        std::int32_t Gdzie;
    } const przypadki[] = {
        {{1, 3, 5}, TRodzajSortowania::rsRosnaco, 3, true, 1},
        {{1, 3, 5}, TRodzajSortowania::rsRosnaco, 4, false, 2},
        {{1, 3, 5}, TRodzajSortowania::rsRosnaco, 0, false, 0},
        {{1, 3, 5}, TRodzajSortowania::rsRosnaco, 9, false, 3},
        {{1, 3, 5}, TRodzajSortowania::rsRosnaco, 1, true, 0},
        {{1, 3, 5}, TRodzajSortowania::rsRosnaco, 5, true, 2},
        {{5, 3, 1}, TRodzajSortowania::rsMalejaco, 4, false, 1},
        {{5, 3, 1}, TRodzajSortowania::rsMalejaco, 9, false, 0},
        {{5, 3, 1}, TRodzajSortowania::rsMalejaco, 0, false, 3},
        {{5, 3, 1}, TRodzajSortowania::rsMalejaco, 1, true, 2},
        {{2, 2, 2, 2}, TRodzajSortowania::rsRosnaco, 2, true, 0},
        {{1, 2, 2, 2, 3}, TRodzajSortowania::rsRosnaco, 2, true, 1},
        {{4}, TRodzajSortowania::rsRosnaco, 4, true, 0},
        {{4}, TRodzajSortowania::rsRosnaco, 3, false, 0},
        {{4}, TRodzajSortowania::rsRosnaco, 5, false, 1},
        {{4}, TRodzajSortowania::rsMalejaco, 5, false, 0},
        {{}, TRodzajSortowania::rsRosnaco, 5, false, 0},
    };
    for (const auto& p : przypadki) {
        auto lista = Liczby(p.Lista);
        const TVarRec szukana[] = {p.Szukana};
        // No case expects a negative position, so an unset result would show.
        std::int32_t gdzie = -7;
        EXPECT_EQ(lista->WyszukajWgPol(PoleLiczba, szukana, gdzie, TRozmiarLiter::rlRozmLiterNiewazny, 4096,
                                       p.Kierunek),
                  p.Jest)
            << Tekst(*lista).toStdString() << " / " << p.Szukana;
        EXPECT_EQ(gdzie, p.Gdzie) << Tekst(*lista).toStdString() << " / " << p.Szukana;
    }

    auto lista = Liczby({1, 2, 2, 2, 3});
    const TVarRec dwa[] = {2};
    std::int32_t od = -1, doPoz = -1;
    // Both ends of the range belong to it: the three 2s stand at 1, 2 and 3.
    EXPECT_TRUE(lista->WyszukajZakres(PoleLiczba, dwa, od, doPoz));
    EXPECT_EQ(od, 1);
    EXPECT_EQ(doPoz, 3);

    auto wzor = Utworz<TElement>();
    wzor->UstawLiczba(3);
    std::int32_t gdzie = -1;
    // The value sought is read from the pattern's own field, so no separate argument list is
    // needed.
    EXPECT_TRUE(lista->WyszukajWgPol(wzor.get(), PoleLiczba, gdzie));
    EXPECT_EQ(gdzie, 4);

    // The sign of the difference gives the order. It is narrowed to 16 bits, which is enough for
    // the small numbers used here.
    const auto wgLiczby = [](TObiektBazowy* a, TObiektBazowy* b) -> std::int16_t {
        return std::int16_t(static_cast<TElement*>(a)->Liczba() - static_cast<TElement*>(b)->Liczba());
    };
    wzor->UstawLiczba(2);
    EXPECT_TRUE(lista->WyszukajWgFun(wzor.get(), wgLiczby, gdzie));
    EXPECT_EQ(gdzie, 1);
    wzor->UstawLiczba(0);
    // The function-based search keeps the same contract: nothing is smaller than 0, so the
    // insertion point is 0.
    EXPECT_FALSE(lista->WyszukajWgFun(wzor.get(), wgLiczby, gdzie));
    EXPECT_EQ(gdzie, 0);
    // An empty function object must be caught by an assertion before it is called.
    EXPECT_TRUE(
        JestAsercja(KomunikatBledu<EAssertionFailed>([&] { lista->WyszukajWgFun(wzor.get(), {}, gdzie); }),
                    "brak funkcji porównującej"));
}

TEST(ListaWyszukiwanie, DuplicatesAreFoundThroughASortedIndex)
{
    const TVarRec nazwa[] = {int(TElement::pNazwa)};
    std::int32_t gdzie = 0;
    // The position reported is that of the later element of the pair, counted in the list's own
    // order and not in the sorted index: "a" at 0 repeats at 2.
    EXPECT_TRUE(Nazwy({"a", "b", "a"})->SaDuplikaty(nazwa, gdzie));
    EXPECT_EQ(gdzie, 2);
    // Without duplicates the position is set to -1, replacing the 2 left by the call before.
    EXPECT_FALSE(Nazwy({"a", "b"})->SaDuplikaty(nazwa, gdzie));
    EXPECT_EQ(gdzie, -1);
    // The equal pair stands apart, at 2 and 4, with "d" between, so comparing neighbours in list
    // order would miss it.
    EXPECT_TRUE(Nazwy({"c", "a", "b", "d", "B"})->SaDuplikaty(nazwa, gdzie));
    EXPECT_EQ(gdzie, 4) << "letter case ignored by default";
    EXPECT_FALSE(
        Nazwy({"c", "a", "b", "d", "B"})->SaDuplikaty(nazwa, gdzie, TRozmiarLiter::rlRozmLiterWazny));
}

TEST(ListaWyszukiwanie, AddingAndMovingOnlyWhatIsMissing)
{
    const TVarRec nazwa[] = {"Nazwa"};
    auto cel = Nazwy({"x"});
    auto zrodlo = Nazwy({"a", "a", "b", "x"});
    // The second "a" is refused because the first has been added by then, so each candidate is
    // checked against the growing target. Elements are copied: the source still has four.
    EXPECT_TRUE(cel->DopiszObiektyGdyBrak(zrodlo.get(), nazwa));
    EXPECT_EQ(Tekst(*cel), "x,a,b");
    EXPECT_EQ(zrodlo->IleObiektow(), 4);
    auto calosc = Nazwy({"x"});
    // No fields named means whole elements are compared.
    EXPECT_TRUE(calosc->DopiszObiektyGdyBrak(zrodlo.get(), {}));
    EXPECT_EQ(Tekst(*calosc), "x,a,b");

    auto przenies = Nazwy({"b", "q"});
    // Only "q" moves. "b" stays behind in the source, as the target already has one.
    EXPECT_TRUE(cel->PrzeniesObiektyGdyBrak(przenies.get(), nazwa));
    EXPECT_EQ(Tekst(*cel), "x,a,b,q");
    EXPECT_EQ(Tekst(*przenies), "b");

    const TVarRec wartosci[] = {"b"};
    auto wybrane = Utworz<TListaElementow>();
    EXPECT_TRUE(wybrane->DopiszObiektyOCechach(cel.get(), nazwa, wartosci));
    // Appends the elements that do not match, after the "b" from the call above.
    EXPECT_TRUE(wybrane->DopiszObiektyOprocz(cel.get(), nazwa, wartosci));
    EXPECT_EQ(Tekst(*wybrane), "b,x,a,q");
    // Unlike the appending calls, this one first drops what the list held.
    EXPECT_TRUE(wybrane->KopiujObiektyOCechach(cel.get(), nazwa, wartosci));
    EXPECT_EQ(Tekst(*wybrane), "b");
    EXPECT_TRUE(wybrane->PrzeniesObiektyOprocz(cel.get(), nazwa, wartosci));
    EXPECT_EQ(Tekst(*wybrane), "b,x,a,q");
    EXPECT_EQ(Tekst(*cel), "b");
    // Moving elements out also shrinks the list's storage to what is left.
    EXPECT_EQ(cel->PojemnoscListy(), 1);
    EXPECT_TRUE(wybrane->UsunObiekty(nazwa, wartosci, TRozmiarLiter::rlRozmLiterNiewazny));
    EXPECT_EQ(Tekst(*wybrane), "x,a,q");
    // Keeps the matching element and removes the others, the reverse of the call before.
    EXPECT_TRUE(wybrane->UsunObiektyOprocz(nazwa, Argumenty({"a"}), TRozmiarLiter::rlRozmLiterNiewazny));
    EXPECT_EQ(Tekst(*wybrane), "a");
}

TEST(ListaWyszukiwanie, TypedListsFindOrAddByCriteria)
{
    auto lista = Utworz<TListaElementow>();
    const TVarRec nazwa[] = {"Nazwa"};
    std::int32_t gdzie = -1;
    // The list keeps the element and the caller gets a plain pointer, which the second call must
    // return again.
    TObiekt* b = lista->DopiszObiektGdyBrak(nazwa, Argumenty({"b"}), gdzie);
    EXPECT_EQ(gdzie, 0);
    EXPECT_EQ(lista->DopiszObiektGdyBrak(nazwa, Argumenty({"b"}), gdzie), b);
    EXPECT_EQ(lista->IleObiektow(), 1);

    bool dodano = false;
    // Each new name goes to its sorted place. "b" is there from before and must not be doubled.
    for (const char* n : {"d", "a", "c", "b", "e"})
        lista->DodajObiektGdyBrak(nazwa, Argumenty({n}), gdzie, dodano);
    EXPECT_EQ(Tekst(*lista), "a,b,c,d,e");
    // An existing element is returned as it stands, with dodano set to false.
    EXPECT_EQ(lista->DodajObiektGdyBrak(nazwa, Argumenty({"c"}), gdzie, dodano), lista->ObiektyListy(2));
    EXPECT_FALSE(dodano);
    lista->DodajObiektGdyBrak(nazwa, Argumenty({"bb"}), gdzie, dodano);
    EXPECT_TRUE(dodano);
    // "bb" belongs between "b" at 1 and "c", which moves from 2 to 3.
    EXPECT_EQ(gdzie, 2);
    EXPECT_EQ(Tekst(*lista), "a,b,bb,c,d,e");
}

} // namespace
} // namespace kw
