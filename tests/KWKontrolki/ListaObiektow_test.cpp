// Owning, typed and pointer lists: ownership, class checks, moves, copies and
// comparisons.
#include "KWKontrolki/TypyPolBazowe.h"
#include "KWKontrolki/TypyPolBazowe/WyborPol.h"
#include "tests/KWKontrolki/PomocTestowPol.h"
#include "tests/wspolne/KlasyTestowe.h"

#include <gtest/gtest.h>

namespace kw {
namespace {

using testy::TElement;
using testy::TElementPochodny;
using testy::TListaElementow;
using testy::TListaInnych;
using testy::TListaPochodnych;
using testy::TZListamiObiektow;

// The list creates and keeps the element; the caller gets a borrowed pointer. The cast is
// unchecked, so use it only on lists whose elements are TElement or derive from it.
TElement* Dodaj(TListaBazowa& p_Lista, const QString& p_Nazwa, int p_Liczba = 0)
{
    auto* element = static_cast<TElement*>(p_Lista.DodajObiekt(nullptr));
    element->UstawNazwa(p_Nazwa);
    element->UstawLiczba(p_Liczba);
    return element;
}

// Gives the order and content of a list as one string, such as a,b,c. It works on owning and
// pointer lists alike, but each non-null entry must be a TElement, and a null entry shows as nil.
QString Nazwy(const TListaBazowa& p_Lista)
{
    QStringList nazwy;
    for (TObiektBazowy* obiekt : p_Lista)
        nazwy.append(obiekt != nullptr ? static_cast<TElement*>(obiekt)->Nazwa() : QStringLiteral("nil"));
    return nazwy.join(QLatin1Char(','));
}

// T must be a list that creates its own TElement objects, because Dodaj asks it for each one.
template <class T> KWPtr<T> ListaZ(std::initializer_list<const char*> p_Nazwy)
{
    KWPtr<T> lista = Utworz<T>();
    for (const char* nazwa : p_Nazwy)
        Dodaj(*lista, QString::fromUtf8(nazwa));
    return lista;
}

TEST(ListaObiektow, AnOwningListAdoptsAndOrphans)
{
    auto lista = Utworz<TListaElementow>();
    TElement* a = Dodaj(*lista, "a");
    EXPECT_EQ(a->Rodzic(), lista.get());
    EXPECT_FALSE(lista->MaRefOd(a)) << "adoption drops the nominal parent's back-link";

    // The new element knows the list as its nominal parent and is linked back from it, but is not
    // in the list yet: the smart pointer owns it.
    KWPtr<TObiektBazowy> nowy = lista->TworzElemListy(true);
    EXPECT_TRUE(lista->MaRefOd(nowy.get()));
    lista->DodajObiekt(nowy.get(), 0);
    // Released only after the list has adopted it. Had DodajObiekt thrown, the smart pointer would
    // still own the element; without the release there would be two owners.
    TObiektBazowy* b = nowy.release();
    EXPECT_FALSE(lista->MaRefOd(b));

    // With false the element is taken out alive and its parent cleared, so the caller must take it
    // over, here at once in a smart pointer.
    KWPtr<TObiektBazowy> wyjety(lista->UsunObiekt(0, false));
    EXPECT_EQ(wyjety.get(), b);
    EXPECT_EQ(wyjety->Rodzic(), nullptr);

    // Still held by a list, or owned by an ordinary object: refused, nothing changes.
    auto inna = Utworz<TListaElementow>();
    // The element a still belongs to lista; accepting it would give it two owners.
    EXPECT_TRUE(
        JestAsercja(KomunikatBledu<EAssertionFailed>([&] { inna->DodajObiekt(a); }), "Assertion failure"));
    auto wlasciciel = Utworz<testy::TTestowy>();
    auto zObiektami = Utworz<TListaZObiektami>();
    // This object is part of wlasciciel rather than of a list, and that ownership is refused just
    // the same.
    EXPECT_THROW(zObiektami->DodajObiekt(&wlasciciel->Podobiekt()), EAssertionFailed);
    EXPECT_EQ(inna->IleObiektow(), 0);
    EXPECT_EQ(zObiektami->IleObiektow(), 0);
    EXPECT_EQ(a->Rodzic(), lista.get());

    // Once taken out, the element has no parent and another list can adopt it.
    inna->DodajObiekt(wyjety.release());
    EXPECT_EQ(inna->ObiektyListy(0)->Rodzic(), inna.get());
}

// DodajObiekt adopts the object itself and demands exactly the element class. DopiszObiekt adds a
// copy, so it also accepts a derived class and leaves the argument with its owner.
TEST(ListaObiektow, ATypedListTakesOnlyItsClassAndCopiesRelatedOnes)
{
    auto lista = Utworz<TListaElementow>();
    auto inny = Utworz<testy::TInnyTestowy>();
    EXPECT_TRUE(JestAsercja(KomunikatBledu<EAssertionFailed>([&] { lista->DodajObiekt(inny.get()); }),
                            "TListaElementow.DodajObiekt: błędna klasa TInnyTestowy"));
    // Null means different things here: DodajObiekt creates a new element for it, while
    // DopiszObiekt has nothing to copy and asserts.
    EXPECT_TRUE(JestAsercja(KomunikatBledu<EAssertionFailed>([&] { lista->DopiszObiekt(nullptr); }),
                            "TListaElementow: dodano pusty obiekt!"));
    EXPECT_TRUE(JestAsercja(KomunikatBledu<EAssertionFailed>([&] { lista->DopiszObiekt(inny.get()); }),
                            "TListaElementow.DopiszObiekt: błędna klasa TInnyTestowy"));
    auto pochodny = Utworz<TElementPochodny>();
    pochodny->UstawNazwa("p");
    EXPECT_THROW(lista->DodajObiekt(pochodny.get()), EAssertionFailed) << "exactly the element class";
    auto* kopia = static_cast<TElement*>(lista->DopiszObiekt(pochodny.get()));
    // Compares addresses of class descriptors: the copy of a TElementPochodny is a plain TElement,
    // the list's element class.
    EXPECT_EQ(&kopia->Klasa(), &TElement::KlasaStatyczna());
    EXPECT_EQ(kopia->Nazwa(), "p");
    EXPECT_EQ(pochodny->Rodzic(), nullptr);
    EXPECT_EQ(lista->IleObiektow(), 1);
    EXPECT_EQ((*lista)[0], kopia);

    auto zrodlo = ListaZ<TListaElementow>({"x", "y"});
    EXPECT_TRUE(lista->DopiszDane(zrodlo.get()));
    EXPECT_EQ(Nazwy(*lista), "p,x,y");
    EXPECT_EQ(Nazwy(*zrodlo), "x,y") << "appending copies leaves the source";
    // A missing source is reported by the result, not by an assertion as in PrzeniesDane.
    EXPECT_FALSE(lista->DopiszDane(nullptr));
}

TEST(ListaObiektow, MovingAllElementsInOneBlock)
{
    for (const bool zachowaj : {false, true}) {
        auto cel = ListaZ<TListaElementow>({"a", "d"});
        auto zrodlo = ListaZ<TListaElementow>({"b", "c"});
        // Index 1 is the place in the target: b and c land between a and d, and their parent
        // becomes the target.
        EXPECT_TRUE(cel->PrzeniesDane(zrodlo.get(), zachowaj, 1));
        EXPECT_EQ(Nazwy(*cel), "a,b,c,d");
        EXPECT_EQ(cel->ObiektyListy(2)->Rodzic(), cel.get());
        EXPECT_EQ(zrodlo->IleObiektow(), 0);
        // The flag decides whether the emptied source keeps its storage: its capacity stays 4 or
        // drops to 0.
        EXPECT_EQ(zrodlo->PojemnoscListy(), zachowaj ? 4 : 0);
        // By now the source is empty, and moving nothing returns false without raising.
        EXPECT_FALSE(cel->PrzeniesDane(zrodlo.get()));
    }
}

TEST(ListaObiektow, MovesCheckTheirSource)
{
    auto cel = Utworz<TListaElementow>();
    auto wsk = Utworz<TListaWskObiektow>();
    auto obce = Utworz<TListaZObiektami>();
    // The list without a fixed element class can hold an object that a TListaElementow must
    // refuse. It adopts the object, hence the release.
    obce->DodajObiekt(Utworz<TElementPochodny>().release());
    // Each entry pairs one refused move with its full message. The case with index -1 also has an
    // element of the wrong class, yet expects the index error, so the index is checked first. The
    // two moves by features report a method name ending in WgCech, not the name called here.
    struct
    {
        std::function<void()> Ruch;
        const char* Komunikat;
    } const przypadki[] = {
        {[&] { cel->PrzeniesDane(nullptr); },
         "Błąd przenoszenia w TListaElementow.PrzeniesDane:\rbrak danych do przeniesienia"},
        {[&] { cel->PrzeniesZListy(wsk.get(), 0); },
         "Błąd przenoszenia w TListaElementow.PrzeniesZListy:\rźródło danych jest typu TListaWskObiektow"},
        {[&] { cel->PrzeniesDane(obce.get(), false, -1); },
         "Błąd przenoszenia w TListaElementow.PrzeniesDane:\rbłędny indeks = -1"},
        {[&] { cel->PrzeniesDane(obce.get()); }, "Błąd przenoszenia w TListaElementow.PrzeniesDane:\rpróba "
                                                 "przeniesienia obiektu typu TElementPochodny z "
                                                 "TListaZObiektami"},
        {[&] { cel->PrzeniesZListy(obce.get(), 0); },
         "Błąd przenoszenia w TListaElementow.PrzeniesZListy:\rpróba przeniesienia obiektu typu "
         "TElementPochodny "
         "z TListaZObiektami"},
        {[&] { cel->PrzeniesObiektyOCechach(obce.get(), {}, {}); },
         "Błąd przenoszenia w TListaElementow.PrzeniesObiektyWgCech:\rpróba przeniesienia obiektu typu "
         "TElementPochodny z TListaZObiektami"},
        {[&] { cel->DopiszObiektyOCechach(obce.get(), {}, {}); },
         "Błąd dopisywania w TListaElementow.DopiszObiektyWgCech:\rpróba dopisania obiektu typu "
         "TElementPochodny z "
         "TListaZObiektami"},
        {[&] { wsk->PrzeniesDane(obce.get()); },
         "Błąd przenoszenia w TListaWskObiektow.PrzeniesDane:\rźródło danych jest typu TListaZObiektami"},
    };
    for (const auto& p : przypadki) {
        const QString komunikat = KomunikatBledu<EAssertionFailed>(p.Ruch);
        EXPECT_TRUE(JestAsercja(komunikat, QString::fromUtf8(p.Komunikat))) << komunikat;
    }
    EXPECT_EQ(obce->IleObiektow(), 1) << "a refused move leaves the source as it was";
    EXPECT_EQ(cel->IleObiektow(), 0);
}

TEST(ListaObiektow, MovingOneElementAndListedElements)
{
    auto a = ListaZ<TListaElementow>({"a1", "a2", "a3"});
    auto b = ListaZ<TListaElementow>({"b1", "b2"});
    auto cel = ListaZ<TListaElementow>({"c1"});
    TObiektBazowy* b2 = b->ObiektyListy(1);
    // The first number is the place in the source, the second the place in the target. The same
    // object comes back, so it was moved and not copied.
    EXPECT_EQ(cel->PrzeniesZListy(b.get(), 1, 0), b2);
    EXPECT_EQ(b2->Rodzic(), cel.get());
    EXPECT_EQ(Nazwy(*cel), "b2,c1");
    // An index past the end gives null instead of an assertion.
    EXPECT_EQ(cel->PrzeniesZListy(b.get(), 7), nullptr);

    // The pointer list only says which objects to move; their owners are found through the
    // objects, so one selection can span both a and b.
    auto wybrane = Utworz<TListaWskObiektow>();
    wybrane->DodajObiekt(a->ObiektyListy(2));
    wybrane->DodajObiekt(b->ObiektyListy(0));
    wybrane->DodajObiekt(a->ObiektyListy(0));
    wybrane->DodajObiekt(cel->ObiektyListy(0)); // already here: stays where it is
    // The block goes in at index 1 in the order of the selection: b2, then a3, b1, a1, then c1.
    // The selected b2 already belongs to cel and is skipped.
    EXPECT_TRUE(cel->PrzeniesTeObiekty(wybrane.get(), false, 1));
    EXPECT_EQ(Nazwy(*cel), "b2,a3,b1,a1,c1");
    EXPECT_EQ(Nazwy(*a), "a2");
    EXPECT_EQ(b->IleObiektow(), 0);
    for (TObiektBazowy* obiekt : *cel)
        EXPECT_EQ(obiekt->Rodzic(), cel.get());

    auto obcy = Utworz<TListaWskObiektow>();
    auto pochodne = Utworz<TListaPochodnych>();
    obcy->DodajObiekt(pochodne->DodajObiekt(nullptr));
    // The class check also holds for a selection, and the refused element stays with its owner.
    EXPECT_THROW(cel->PrzeniesTeObiekty(obcy.get()), EAssertionFailed);
    EXPECT_EQ(pochodne->IleObiektow(), 1);
}

TEST(ListaObiektow, TakingOutAndPluggingIn)
{
    auto lista = ListaZ<TListaElementow>({"a", "b", "c", "d"});
    auto rodzic = Utworz<testy::TTestowy>();
    // These pointers take ownership while the elements are still in the list, so they must be
    // unplugged before lista is destroyed, or they would be freed twice. The element c stays a raw
    // pointer because another list adopts it below.
    KWPtr<TObiektBazowy> b(lista->ObiektyListy(1));
    TObiektBazowy* c = lista->ObiektyListy(2);
    KWPtr<TObiektBazowy> d(lista->ObiektyListy(3));
    // The range starts at 1 and its end, 99, is cut to the last element, so b, c and d leave. They
    // are not freed, and rodzic becomes their nominal parent.
    lista->WypnijObiekty(rodzic.get(), 1, 99);
    EXPECT_EQ(Nazwy(*lista), "a");
    EXPECT_EQ(lista->PojemnoscListy(), 4);
    EXPECT_EQ(c->Rodzic(), rodzic.get());
    auto inna = Utworz<TListaZObiektami>();
    EXPECT_THROW(inna->DodajObiekt(c), EAssertionFailed) << "its parent is an ordinary object now";
    // Unlike DodajObiekt, this accepts an object with a nominal parent; it sets the new parent and
    // removes the old back-link.
    inna->WepnijObiekt(c);
    EXPECT_EQ(c->Rodzic(), inna.get());
    EXPECT_FALSE(rodzic->MaRefOd(c));
    // The other two are linked to their new nominal parent, so its death
    // clears their pointers.
    EXPECT_TRUE(rodzic->MaRefOd(b.get()));
    // Destroying the parent must clear the pointers in b and d, which would otherwise dangle. It
    // does not free them.
    rodzic.reset();
    EXPECT_EQ(b->Rodzic(), nullptr);
    EXPECT_EQ(d->Rodzic(), nullptr);
}

TEST(ListaObiektow, CopyingAListCopiesItsElements)
{
    auto zrodlo = ListaZ<TListaElementow>({"a", "b", "c"});
    auto cel = ListaZ<TListaElementow>({"x"});
    TObiektBazowy* zostaje = cel->ObiektyListy(0);
    // Copying replaces the content: x is overwritten in place with a, and two new elements are
    // made for b and c.
    cel->KopiujDane(zrodlo.get(), nullptr);
    EXPECT_EQ(Nazwy(*cel), "a,b,c");
    EXPECT_EQ(cel->ObiektyListy(0), zostaje) << "elements that stay are reused";
    EXPECT_NE(cel->ObiektyListy(1), zrodlo->ObiektyListy(1));
    EXPECT_EQ(cel->Porownaj(zrodlo.get(), nullptr), 0);

    auto krotsza = ListaZ<TListaElementow>({"a"});
    // A shorter source cuts the target: from three elements to one.
    cel->KopiujDane(krotsza.get(), nullptr);
    EXPECT_EQ(Nazwy(*cel), "a");

    auto pochodne = Utworz<TListaPochodnych>();
    Dodaj(*pochodne, "p");
    EXPECT_TRUE(cel->MoznaKopiowacZListy(*pochodne));
    // A derived source is accepted, but the copies are of the target's own element class, as the
    // check of Klasa shows.
    cel->KopiujDane(pochodne.get(), nullptr);
    EXPECT_EQ(Nazwy(*cel), "p");
    EXPECT_EQ(&cel->ObiektyListy(0)->Klasa(), &TElement::KlasaStatyczna());

    auto inne = Utworz<TListaInnych>();
    EXPECT_FALSE(cel->MoznaKopiowacZListy(*inne));
    EXPECT_TRUE(JestAsercja(KomunikatBledu<EAssertionFailed>([&] { cel->KopiujDane(inne.get(), nullptr); }),
                            "Błąd kopiowania w TListaElementow:\rźródło danych jest typu TListaInnych"));

    auto wsk = Utworz<TListaWskObiektow>();
    // A pointer list copies the pointers, not the objects, so zrodlo still owns them.
    wsk->KopiujDane(zrodlo.get(), nullptr);
    ASSERT_EQ(wsk->IleObiektow(), 3);
    EXPECT_EQ(wsk->ObiektyListy(2), zrodlo->ObiektyListy(2)) << "a pointer list shares the targets";
    EXPECT_TRUE(cel->MoznaCzytacDaneTypu(u"ArrayOf"));
    EXPECT_TRUE(cel->MoznaCzytacDaneTypu(u"TArrayOf"));
    EXPECT_FALSE(cel->MoznaCzytacDaneTypu(u"TListaInnych"));
}

// The pointer list holds b, obcy, a, in an order unlike that of the elements. In the clone,
// entries 0 and 2 must point at the cloned elements 1 and 0, so the clone does not depend on the
// original's elements.
TEST(ListaObiektow, ADeepCopyRepointsAPointerListAtTheCopies)
{
    auto oryginal = Utworz<TZListamiObiektow>();
    TElement* a = Dodaj(oryginal->Elementy(), "a");
    TElement* b = Dodaj(oryginal->Elementy(), "b");
    auto obcy = Utworz<TElement>();
    oryginal->Wskazania().DodajObiekt(b);
    oryginal->Wskazania().DodajObiekt(obcy.get());
    oryginal->Wskazania().DodajObiekt(a);

    KWPtr<TObiektBazowy> klon = oryginal->KlonujObiekt(false);
    auto& kopia = static_cast<TZListamiObiektow&>(*klon);
    ASSERT_EQ(kopia.Wskazania().IleObiektow(), 3);
    EXPECT_EQ(kopia.Wskazania().ObiektyListy(0), kopia.Elementy().ObiektyListy(1));
    EXPECT_EQ(kopia.Wskazania().ObiektyListy(1), obcy.get()) << "targets outside the tree stay";
    EXPECT_EQ(kopia.Wskazania().ObiektyListy(2), kopia.Elementy().ObiektyListy(0));
    EXPECT_EQ(kopia.Elementy().ObiektyListy(0)->Rodzic(), &kopia.Elementy());
    EXPECT_EQ(kopia.Elementy().Rodzic(), &kopia);
}

TEST(ListaObiektow, TakingOverOrCopying)
{
    auto cel = ListaZ<TListaElementow>({"x"});
    auto zrodlo = ListaZ<TListaElementow>({"a", "b"});
    TObiektBazowy* a = zrodlo->ObiektyListy(0);
    // The old content of the target is replaced, not kept before the new elements.
    cel->PrzepnijLubKopiuj(zrodlo.get());
    EXPECT_EQ(cel->ObiektyListy(0), a) << "same element class: the elements move";
    EXPECT_TRUE(zrodlo->ListaPusta());

    auto pochodne = Utworz<TListaPochodnych>();
    Dodaj(*pochodne, "p");
    // The element classes differ, so the data is copied instead, and the source keeps its element.
    cel->PrzepnijLubKopiuj(pochodne.get());
    EXPECT_EQ(Nazwy(*cel), "p");
    EXPECT_EQ(pochodne->IleObiektow(), 1);
    EXPECT_TRUE(JestAsercja(KomunikatBledu<EAssertionFailed>([&] { cel->PrzepnijLubKopiuj(nullptr); }),
                            "Błąd kopiowania w TListaElementow:\rbrak danych do skopiowania"));
}

TEST(ListaObiektow, ComparingLists)
{
    auto abc = ListaZ<TListaElementow>({"a", "b", "c"});
    auto ab = ListaZ<TListaElementow>({"a", "b"});
    auto abd = ListaZ<TListaElementow>({"a", "b", "d"});
    // With an equal common part the longer list is greater. Otherwise the first difference
    // decides, as c against d does below.
    EXPECT_EQ(abc->Porownaj(ab.get(), nullptr), 1);
    EXPECT_EQ(ab->Porownaj(abc.get(), nullptr), -1);
    EXPECT_EQ(abc->Porownaj(abd.get(), nullptr), -1);
    auto element = Utworz<TElement>();
    EXPECT_TRUE(JestAsercja(
        KomunikatBledu<EAssertionFailed>([&] { abc->Porownaj(element.get(), nullptr); }),
        "Błąd porównania w TListaElementow.WykonajPorownanie:\rporównywane dane są typu TElement"));

    auto p1 = Utworz<TListaWskObiektow>();
    auto p2 = Utworz<TListaWskObiektow>();
    p1->DodajObiekt(abc->ObiektyListy(2));
    p2->DodajObiekt(abd->ObiektyListy(2));
    EXPECT_EQ(p1->Porownaj(p2.get(), nullptr), -1) << "the targets are compared";
    // The targets c and d differ, yet ignoring references makes the two pointer lists equal.
    EXPECT_EQ(p1->PorownajZObiektem(p2.get(), TRodzajPorownPol::rpWszystkiePola,
                                    TRozmiarLiter::rlRozmLiterWazny, 4096, TTrybPorownRef::tprIgnorujRef),
              0);
    EXPECT_EQ(p1->PorownajZObiektem(p2.get(), TRodzajPorownPol::rpWszystkiePola,
                                    TRozmiarLiter::rlRozmLiterWazny, 4096, TTrybPorownRef::tprRefJakoSciezki),
              0)
        << "neither target lies below the compared list: both paths are empty";
}

TEST(ListaWskObiektow, RemovingNeverFreesAndTheSetKeepsIdentityOrder)
{
    auto lista = ListaZ<TListaElementow>({"a", "b", "c"});
    auto zbior = Utworz<TListaWskObiektow>();
    // The order added is c, a, b, a, and the second a is dropped, which leaves three entries.
    for (TObiektBazowy* obiekt :
         {lista->ObiektyListy(2), lista->ObiektyListy(0), lista->ObiektyListy(1), lista->ObiektyListy(0)})
        zbior->DolaczObiektGdyBrak(obiekt);
    ASSERT_EQ(zbior->IleObiektow(), 3);
    // The set is ordered by address, not by name or order of adding, so the test must not assume
    // which element comes first. std::less gives a total order even for unrelated objects, which
    // the plain operator does not promise.
    EXPECT_TRUE(std::less<TObiektBazowy*>()(zbior->ObiektyListy(0), zbior->ObiektyListy(1)));
    EXPECT_TRUE(std::less<TObiektBazowy*>()(zbior->ObiektyListy(1), zbior->ObiektyListy(2)));
    std::int32_t gdzie = -1;
    // Sets gdzie to the position found; it is used as an index only after a true result.
    EXPECT_TRUE(zbior->WyszukajTenObiekt(lista->ObiektyListy(1), gdzie));
    EXPECT_EQ(zbior->ObiektyListy(gdzie), lista->ObiektyListy(1));
    EXPECT_FALSE(zbior->WyszukajTenObiekt(lista.get(), gdzie));

    TObiektBazowy* pierwszy = zbior->ObiektyListy(0);
    // Even with true, which differs from the call that took an element out of an owning list, the
    // object is returned and stays alive in lista.
    EXPECT_EQ(zbior->UsunObiekt(0, true), pierwszy);
    EXPECT_EQ(lista->IleObiektow(), 3);
    zbior->ZerujRefDo(lista->ObiektyListy(0));
    zbior->ZerujDane();
    EXPECT_EQ(Nazwy(*lista), "a,b,c") << "a pointer list frees nothing";

    EXPECT_FALSE(lista->UsunTeObiekty(nullptr));
    auto usuwane = Utworz<TListaWskObiektow>();
    usuwane->DodajObiekt(lista->ObiektyListy(1));
    // The pointer list only names what to remove; the owning list finds b and drops it.
    EXPECT_TRUE(lista->UsunTeObiekty(usuwane.get()));
    EXPECT_EQ(Nazwy(*lista), "a,c");
}

TEST(ListaObiektow, FieldOperationsReachEveryElement)
{
    auto lista = ListaZ<TListaElementow>({" a ", " b "});
    lista->TrymujPolaTekstowe(false);
    EXPECT_EQ(Nazwy(*lista), "a,b");
    // Called on the list, but it clears Liczba in the elements; the check below asks the list
    // whether any value is left.
    lista->ZerujDanePol(Argumenty({"Liczba"}));
    EXPECT_FALSE(lista->MaWartoscPola(TElement::pLiczba));
    // The reverse selection: all fields but Liczba are cleared, so the names go.
    lista->ZerujDaneOprocz(Argumenty({"Liczba"}));
    EXPECT_FALSE(lista->MaWartoscPola(TElement::pNazwa));

    auto z = Utworz<TZListamiObiektow>();
    Dodaj(z->Elementy(), "x");
    Dodaj(z->Elementy(), "y");
    int ile = 0;
    // The comma operator counts the visit and returns true to go on. The class filter limits the
    // callback to the two elements, leaving out the root and its lists.
    EXPECT_TRUE(
        z->WykonajWDrzewie([&](TObiektBazowy*) { return ++ile, true; }, &TElement::KlasaStatyczna(), false));
    EXPECT_EQ(ile, 2);
    // With no filter the walk reaches objects of every class. The callback returns false at a
    // TElement, and that becomes the result of the whole walk.
    EXPECT_FALSE(z->WykonajWDrzewie([](TObiektBazowy* o) { return !o->Jest<TElement>(); }, nullptr, false));
}

TEST(ListaObiektow, ChosenFieldsAreCopiedAndComparedElementByElement)
{
    auto zrodlo = ListaZ<TListaElementow>({"a", "b"});
    static_cast<TElement*>(zrodlo->ObiektyListy(1))->UstawLiczba(5);
    auto cel = ListaZ<TListaElementow>({"x", "y", "z"});
    // The number of elements follows the source, so z is dropped, but of the fields only Liczba is
    // copied: the names x and y stay.
    cel->KopiujDanePol(zrodlo.get(), Argumenty({"Liczba"}));
    ASSERT_EQ(cel->IleObiektow(), 2);
    EXPECT_EQ(Nazwy(*cel), "x,y");
    EXPECT_EQ(static_cast<TElement*>(cel->ObiektyListy(1))->Liczba(), 5);
    EXPECT_EQ(
        cel->PorownajWgPol(zrodlo.get(), Argumenty({"Liczba"}), TRozmiarLiter::rlRozmLiterNiewazny, 4096), 0);
    EXPECT_NE(
        cel->PorownajWgPol(zrodlo.get(), Argumenty({"Nazwa"}), TRozmiarLiter::rlRozmLiterNiewazny, 4096), 0);
    // Copies the fields that the first call left out, so the two lists now agree in all of them,
    // as the comparison with no exclusions confirms.
    cel->KopiujDaneOprocz(zrodlo.get(), Argumenty({"Liczba"}));
    EXPECT_EQ(Nazwy(*cel), "a,b");
    EXPECT_EQ(cel->PorownajOproczPol(zrodlo.get(), {}, TRozmiarLiter::rlRozmLiterNiewazny, 4096), 0);
    Dodaj(*cel, "c");
    // The first two names match, so the extra element makes cel the greater one.
    EXPECT_EQ(
        cel->PorownajWgPol(zrodlo.get(), Argumenty({"Nazwa"}), TRozmiarLiter::rlRozmLiterNiewazny, 4096), 1);

    auto inne = Utworz<TListaInnych>();
    auto element = Utworz<TElement>();
    // Each entry is a call that must be refused with its own message: a null source, a source that
    // is not a list, and a list of an unrelated element class. The last one is a comparison,
    // despite the field's name.
    struct
    {
        std::function<void()> Kopia;
        const char* Komunikat;
    } const bledy[] = {
        {[&] { cel->KopiujDanePol(nullptr, Argumenty({"Liczba"})); },
         "Błąd kopiowania w TListaElementow:\rbrak danych do skopiowania"},
        {[&] { cel->KopiujDanePol(element.get(), Argumenty({"Liczba"})); },
         "Błąd kopiowania w TListaElementow:\rźródło danych jest typu TElement"},
        {[&] { cel->KopiujDaneOprocz(inne.get(), {}); },
         "Błąd kopiowania w TListaElementow:\rniezgodne typy danych TElement i TInnyTestowy"},
        {[&] {
             cel->PorownajWgPol(element.get(), Argumenty({"Nazwa"}), TRozmiarLiter::rlRozmLiterNiewazny,
                                4096);
         },
         "Błąd porównania w TListaElementow.WykonajPorownWgPol:\rporównywane dane są typu TElement"},
    };
    for (const auto& b : bledy) {
        const QString komunikat = KomunikatBledu<EAssertionFailed>(b.Kopia);
        EXPECT_TRUE(JestAsercja(komunikat, QString::fromUtf8(b.Komunikat))) << komunikat;
    }
    // After all the refusals the target still has its names, so none of them had started to change
    // it.
    EXPECT_EQ(Nazwy(*cel), "a,b,c");
}

} // namespace
} // namespace kw
