// The values of one field across a list, and writing into many elements.
#include "KWKontrolki/TypyPolBazowe.h"
#include "KWKontrolki/TypyPolBazowe/WyborPol.h"
#include "tests/KWKontrolki/PomocTestowPol.h"
#include "tests/wspolne/KlasyTestowe.h"

#include <gtest/gtest.h>

namespace kw {
namespace {

using testy::TElement;
using testy::TListaElementow;

// An empty text leaves the name unwritten, so the element has no value there at all. A text of
// spaces is still written, and the tests tell the two apart.
KWPtr<TListaElementow> Nazwy(std::initializer_list<const char*> p_Nazwy)
{
    KWPtr<TListaElementow> lista = Utworz<TListaElementow>();
    for (const char* nazwa : p_Nazwy) {
        auto* e = static_cast<TElement*>(lista->DodajObiekt(nullptr));
        if (*nazwa != '\0')
            e->UstawNazwa(QString::fromUtf8(nazwa));
    }
    return lista;
}

TEST(ListaZbiorcze, JoinedTextsWithTheDuplicatesRules)
{
    auto lista = Nazwy({"b", "a", "b"});
    // Keeps letter case ignored and both cleaning switches on, so that only the duplicates rule
    // and sorting vary.
    const auto lacz = [&](TDuplicates p_Dup, bool p_Posortuj) {
        return lista->DajListeWartPola(TElement::pNazwa, ",", p_Dup, TRozmiarLiter::rlRozmLiterNiewazny, true,
                                       true, p_Posortuj);
    };
    EXPECT_EQ(lacz(TDuplicates::dupIgnore, false), "b,a");
    EXPECT_EQ(lacz(TDuplicates::dupIgnore, true), "a,b");
    // The request to sort has no effect while duplicates are accepted: list order stays.
    EXPECT_EQ(lacz(TDuplicates::dupAccept, true), "b,a,b");
    // The second "b" raises an error instead of being dropped.
    EXPECT_THROW(lacz(TDuplicates::dupError, false), EStringListError);
    // With no rule given, duplicates are kept.
    EXPECT_EQ(lista->DajListeWartPola(QStringLiteral("Nazwa"), ";"), "b;a;b");

    auto zPustymi = Nazwy({" x ", "", "  ", "y"});
    // By default texts are trimmed, and those with nothing left are skipped: four elements give
    // two texts.
    EXPECT_EQ(zPustymi->DajListeWartPola(TElement::pNazwa, "|"), "x|y");
    // With both switches off, all four elements appear: the unset name as nothing between two
    // separators, the blank one with its spaces.
    EXPECT_EQ(zPustymi->DajListeWartPola(TElement::pNazwa, "|", TDuplicates::dupAccept,
                                         TRozmiarLiter::rlRozmLiterNiewazny, false, false),
              " x ||  |y");
    auto litery = Nazwy({"B", "b"});
    // Of texts that differ only in case the first met is kept, in its own spelling.
    EXPECT_EQ(litery->DajListeWartPola(TElement::pNazwa, ",", TDuplicates::dupIgnore), "B");
    EXPECT_EQ(litery->DajListeWartPola(TElement::pNazwa, ",", TDuplicates::dupIgnore,
                                       TRozmiarLiter::rlRozmLiterWazny),
              "B,b");
    // The function receives positions 0, 1 and 2, not elements, and the default separator is a
    // comma with a space.
    EXPECT_EQ(lista->DajListeWartWgFun([](std::int32_t i) { return QString::number(i * i); }), "0, 1, 4");
}

TEST(ListaZbiorcze, RangesRunEitherWayAndAreClamped)
{
    auto lista = Nazwy({"a", "b", "c", "d"});
    struct
    {
        // Both ends are included, and a start above the end walks backward. Ends outside 0..3 are
        // pulled in, so 99..2 gives "d,c". A range lying wholly outside, such as 4..9 or -3..-1,
        // gives nothing rather than the nearest element.
        std::int32_t Od, Do;
        const char* Wynik;
    } const przypadki[] = {{1, 2, "b,c"}, {-5, 1, "a,b"}, {2, 99, "c,d"}, {2, 0, "c,b,a"}, {99, 2, "d,c"},
                           {4, 9, ""},    {-3, -1, ""},   {-1, -3, ""},   {9, 4, ""}};
    for (const auto& p : przypadki)
        EXPECT_EQ(lista->DajListeWartPola(TElement::pNazwa, ",", TDuplicates::dupAccept,
                                          TRozmiarLiter::rlRozmLiterNiewazny, true, true, false, p.Od, p.Do),
                  p.Wynik)
            << p.Od << ".." << p.Do;
    EXPECT_EQ(Utworz<TListaElementow>()->DajListeWartPola(TElement::pNazwa), "");
}

TEST(ListaZbiorcze, SumsAndExtremesOverTheElementsWithAValue)
{
    auto lista = Nazwy({"", "", "", ""});
    static_cast<TElement*>(lista->ObiektyListy(0))->UstawUlamek(2.5);
    static_cast<TElement*>(lista->ObiektyListy(2))->UstawUlamek(-1.0);
    static_cast<TElement*>(lista->ObiektyListy(3))->UstawUlamek(4.0);
    // Gives element 1 a name but no fraction, so it takes no part in the sum 2.5 - 1.0 + 4.0 =
    // 5.5.
    static_cast<TElement*>(lista->ObiektyListy(1))->UstawNazwa("długi");
    EXPECT_DOUBLE_EQ(lista->DajSumeWartPola(TElement::pUlamek), 5.5);
    EXPECT_DOUBLE_EQ(lista->DajMinWartPola(TElement::pUlamek), -1.0);
    EXPECT_DOUBLE_EQ(lista->DajMaxWartPola(TElement::pUlamek), 4.0);
    EXPECT_DOUBLE_EQ(lista->DajMaxWartPola(TElement::pUlamek, 0, 1), 2.5);
    EXPECT_DOUBLE_EQ(lista->DajMinWartPola(TElement::pLiczba), 0.0) << "none has a value";
    // Length counts characters: "długi" has 5, though its UTF-8 form takes 6 bytes.
    EXPECT_EQ(lista->DajMaxDlugPola(TElement::pNazwa), 5);
}

TEST(ListaZbiorcze, StringListsAndWritingIntoElements)
{
    auto lista = Nazwy({"a", "", "c"});
    KWStringList teksty;
    teksty.Add("stare");
    // The old contents go first, the element without a name is skipped, and each text carries its
    // element. "c" is therefore text 1 but points at element 2.
    lista->WpiszDoStrings(teksty, TElement::pNazwa, false, true, true);
    // Stops the test if the count is wrong, since the next lines index into the list.
    ASSERT_EQ(teksty.Count(), 2);
    EXPECT_EQ(teksty[1], "c");
    EXPECT_EQ(teksty.Objects(1), lista->ObiektyListy(2));
    // Appends to the two texts and takes the unnamed element too: 2 + 3 = 5. No elements are
    // attached this time.
    lista->WpiszDoStrings(teksty, TElement::pNazwa, true, false);
    EXPECT_EQ(teksty.Count(), 5);
    EXPECT_EQ(teksty.Objects(4), nullptr);
    // The form with criteria replaces the contents as well, leaving just the matching text.
    EXPECT_TRUE(lista->WpiszDoStrings(teksty, TElement::pNazwa, Argumenty({"Nazwa"}), Argumenty({"c"})));
    EXPECT_EQ(teksty.Count(), 1);
    EXPECT_FALSE(lista->WpiszDoStrings(teksty, TElement::pNazwa, Argumenty({"Nazwa"}), Argumenty({"q"})));

    // Writes into every element, so the sum is 3 * 7 = 21.
    lista->WpiszDaneDoPol(Argumenty({int(TElement::pLiczba)}), Argumenty({7}));
    EXPECT_EQ(lista->DajSumeWartPola(TElement::pLiczba), 21.0);
    EXPECT_TRUE(lista->WpiszDoPolObiektowOCechach(Argumenty({"Liczba"}), Argumenty({1}), Argumenty({"Nazwa"}),
                                                  Argumenty({"a"})));
    // No element matches, which is reported as false and not as an error.
    EXPECT_FALSE(lista->WpiszDoPolObiektowOCechach(Argumenty({"Liczba"}), Argumenty({1}),
                                                   Argumenty({"Nazwa"}), Argumenty({"zz"})));
    // Elements can also be chosen by position; only the last one, at 2, is written.
    EXPECT_TRUE(lista->WpiszDaneDoPolWgFun(Argumenty({"Liczba"}), Argumenty({2}),
                                           TFunWgPozycji([](std::int32_t i) { return i == 2; })));
    EXPECT_EQ(lista->DajListeWartPola(TElement::pLiczba, ","), "1,7,2");

    auto wsk = Utworz<TListaWskObiektow>();
    auto inny = Utworz<testy::TInnyTestowy>();
    wsk->DodajObiekt(inny.get());
    // In a list of pointers a null stays an entry of its own, whereas DodajObiekt(nullptr) on the
    // typed list creates an element.
    wsk->DodajObiekt(nullptr);
    EXPECT_THROW(wsk->WpiszDaneDoPol(Argumenty({0}), Argumenty({1})), EAssertionFailed)
        << "a null element is no TObiekt";
}

} // namespace
} // namespace kw
