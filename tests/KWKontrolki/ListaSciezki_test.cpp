// Paths into lists, on objects and on classes, hostile ones included.
#include "KWKontrolki/TypyPolBazowe.h"
#include "tests/KWKontrolki/PomocTestowPol.h"
#include "tests/wspolne/KlasyTestowe.h"

#include <gtest/gtest.h>

namespace kw {
namespace {

using testy::TElement;
using testy::TListaElementow;
using testy::TZListamiObiektow;

TEST(ListaSciezki, PositionsMaxSelfAndParent)
{
    // The lista reference points into z, so z has to outlive it. pole starts at 99, a value no
    // lookup here should leave behind, so the later check for -1 proves that the call wrote it.
    auto z = Utworz<TZListamiObiektow>();
    TListaElementow& lista = z->Elementy();
    std::int16_t pole = 99;
    EXPECT_EQ(lista.ObiektIPole(u"[Max]", pole, true), nullptr) << "an empty list has no last element";
    EXPECT_EQ(lista.ObiektIPole(u"[0]", pole, false), nullptr);
    EXPECT_EQ(lista.IleObiektow(), 0);

    // The last argument asks for creation. Position 2 in an empty list needs positions 0, 1 and 2,
    // so three elements are appended and the last one is returned. pole becomes -1 because the
    // path ends on an object and not on a field.
    TObiektBazowy* trzeci = lista.ObiektIPole(u"[2]", pole, true);
    ASSERT_EQ(lista.IleObiektow(), 3);
    EXPECT_EQ(trzeci, lista.ObiektyListy(2));
    EXPECT_EQ(pole, -1);
    EXPECT_EQ(lista.ObiektIPole(u"[max]", pole, false), trzeci);
    EXPECT_EQ(lista.ObiektIPole(u"self", pole, false), &lista);
    EXPECT_EQ(lista.ObiektIPole(u"^", pole, false), z.get());
    EXPECT_EQ(lista.ObiektIPole(u"^.Elementy[1]", pole, false), lista.ObiektyListy(1));
    // The create flag does not help here: a negative position and a field name applied to the list
    // itself both give null.
    EXPECT_EQ(lista.ObiektIPole(u"[-1]", pole, true), nullptr);
    EXPECT_EQ(lista.ObiektIPole(u"Nazwa", pole, true), nullptr);

    EXPECT_EQ(z->ObiektIPole(u"Elementy[1].Nazwa", pole, true), lista.ObiektyListy(1));
    EXPECT_EQ(pole, TElement::pNazwa);
    // The dot after a closing bracket may be left out, so this writes to the same field that the
    // next line reads with the dot.
    z->UstawTekstowoWgSciezki(u"Elementy[1]Nazwa", "b");
    EXPECT_EQ(z->TekstowoWgSciezki(u"Elementy[1].Nazwa"), "b");
    EXPECT_EQ(lista.ObiektyListy(1)->DajSciezkeDoSiebie(), "Elementy[1]");
    EXPECT_EQ(lista.ObiektyListy(1)->DajSciezkeDoSiebie(nullptr, false, TElement::pNazwa),
              "Elementy[1].Nazwa");
    // The second argument switches to the form meant for display, which counts positions from one:
    // Elementy[1] becomes "Elementy (2)".
    EXPECT_EQ(lista.ObiektyListy(1)->DajSciezkeDoSiebie(nullptr, true, TElement::pNazwa),
              "Elementy (2) -> Nazwa");

    // A plain pointer list appends null entries when asked to create.
    EXPECT_EQ(z->Wskazania().ObiektIPole(u"[1]", pole, true), nullptr);
    // Null came back from the call above, yet the list grew: reaching position 1 in an empty list
    // takes two entries.
    EXPECT_EQ(z->Wskazania().IleObiektow(), 2);
}

TEST(ListaSciezki, CriteriaSelectorsFindOrCreateElements)
{
    auto lista = Utworz<TListaElementow>();
    std::int16_t pole = 0;
    // When nothing matches, the criteria serve as initial values: the new element gets both Nazwa
    // and Liczba. The quotes keep the semicolon inside the name instead of letting it start the
    // next criterion.
    TObiektBazowy* ab = lista->ObiektIPole(u"[Nazwa='a;b';Liczba=7]", pole, true);
    ASSERT_NE(ab, nullptr);
    EXPECT_EQ(static_cast<TElement*>(ab)->Nazwa(), "a;b");
    EXPECT_EQ(static_cast<TElement*>(ab)->Liczba(), 7);
    lista->ObiektIPole(u"[Nazwa=c]", pole, true);
    ASSERT_EQ(lista->IleObiektow(), 2);

    EXPECT_EQ(lista->ObiektIPole(u"[Nazwa='a;b']", pole, false), ab);
    EXPECT_EQ(lista->ObiektIPole(u"[Nazwa=a;b]", pole, false), nullptr) << "unquoted, ';' ends the value";
    EXPECT_EQ(lista->ObiektIPole(u"[Nazwa='A;B']", pole, false), nullptr) << "letter case matters";
    EXPECT_EQ(lista->ObiektIPole(u"[Liczba=7].Nazwa", pole, false), ab);
    EXPECT_EQ(pole, TElement::pNazwa);
    EXPECT_EQ(lista->ObiektIPole(u"[Nazwa=x]", pole, false), nullptr);
    EXPECT_EQ(lista->IleObiektow(), 2);

    // The last matching element is the one found.
    TObiektBazowy* drugie = lista->ObiektIPole(u"[Nazwa=c]Self", pole, true);
    // This second "c" stands after drugie, so the lookup below has to return a different object
    // from the one it found a moment ago.
    static_cast<TElement*>(lista->DodajObiekt(nullptr))->UstawNazwa("c");
    EXPECT_NE(lista->ObiektIPole(u"[Nazwa=c]", pole, false), drugie);

    // A pointer list finds, but never creates.
    auto wsk = Utworz<TListaWskObiektow>();
    // ab still belongs to lista. The pointer list only refers to it, so lista has to stay alive
    // while wsk is in use.
    wsk->DodajObiekt(ab);
    EXPECT_EQ(wsk->ObiektIPole(u"[Liczba=7]", pole, true), ab);
    EXPECT_EQ(wsk->ObiektIPole(u"[Liczba=8]", pole, true), nullptr);
    EXPECT_EQ(wsk->IleObiektow(), 1);
}

TEST(ListaSciezki, HostilePathsGiveNullQuickly)
{
    auto lista = Utworz<TListaElementow>();
    static_cast<TElement*>(lista->DodajObiekt(nullptr))->UstawNazwa("a");
    std::int16_t pole = 0;
    // Each path is tried with creation switched on, so a parser that accepted one could also add
    // elements. The set covers positions too large to fill (the second does not even fit in 32
    // bits), an unclosed bracket, an unclosed quote, and criteria lacking a name, a value or both.
    const char16_t* const zle[] = {u"[2147483647]", u"[99999999999]", u"[0", u"[Nazwa='abc]",
                                   u"[=x]",         u"[Nazwa]",       u"[]", u"[;]"};
    for (const char16_t* sciezka : zle) {
        EXPECT_EQ(lista->ObiektIPole(sciezka, pole, true), nullptr) << QString::fromUtf16(sciezka);
        EXPECT_EQ(lista->IleObiektow(), 1) << QString::fromUtf16(sciezka);
    }
    // One past the bound of elements a path may create at once.
    EXPECT_EQ(lista->ObiektIPole(QStringLiteral("[%1]").arg(1 + TListaBazowa::MaksTworzonychPrzezSciezke),
                                 pole, true),
              nullptr);
    // Position 1 + M, where M is the bound, needs M + 2 elements. One exists already, so M + 1
    // would have to be created, and the whole request is refused instead of being filled up to the
    // bound.
    EXPECT_EQ(lista->IleObiektow(), 1);

    // A million segments are walked without recursion.
    QString dluga;
    // Each round steps into element 0 and back up to the list, two segments at a time, so 500,000
    // rounds make the million. A walk that recursed per segment could exhaust the stack here.
    for (int i = 0; i < 500'000; ++i)
        dluga += QStringLiteral("[0].^.");
    dluga += QStringLiteral("[0].Nazwa");
    EXPECT_EQ(lista->ObiektIPole(dluga, pole, false), lista->ObiektyListy(0));
    EXPECT_EQ(pole, TElement::pNazwa);
}

TEST(ListaSciezki, OnTheClassLevel)
{
    std::int16_t pole = 99;
    // With a class there are no elements to count or compare, so any position or criterion leads
    // to the element class. That is why [7] resolves below although no list exists.
    const TKlasaObiektu& typowana = TListaElementow::KlasaStatyczna();
    EXPECT_EQ(typowana.KlasaIPole(u"Self", pole), &typowana);
    EXPECT_EQ(typowana.KlasaIPole(u"[7].Liczba", pole), &TElement::KlasaStatyczna());
    EXPECT_EQ(pole, TElement::pLiczba);
    EXPECT_EQ(typowana.KlasaIPole(u"[Nazwa='x']", pole), &TElement::KlasaStatyczna());
    EXPECT_EQ(pole, -1);
    EXPECT_EQ(TZListamiObiektow::KlasaStatyczna().KlasaIPole(u"Elementy[0].Podobiekt.X", pole),
              &testy::TPodobiekt::KlasaStatyczna());
    // Zero is a real field number, that of X in its class; only -1 means that the path names no
    // field.
    EXPECT_EQ(pole, 0);
    EXPECT_EQ(typowana.KlasaIPole(u"Nazwa", pole), nullptr);
    // An unknown name gives null, but a step that a class cannot resolve, such as the parent or an
    // element of an untyped pointer list, raises an exception. Callers have to be ready for both
    // outcomes.
    EXPECT_EQ(KomunikatBledu<KWException>([&] { typowana.KlasaIPole(u"^", pole); }),
              "TListaElementow.KIP: Błędna ścieżka : ^");
    EXPECT_EQ(
        KomunikatBledu<KWException>([&] { TListaWskObiektow::KlasaStatyczna().KlasaIPole(u"[0]", pole); }),
        "TListaWskObiektow.KIP: Błędna ścieżka : [0]");
    // The same kind of step that raises in KlasaIPole is answered here with plain false.
    EXPECT_FALSE(TZListamiObiektow::KlasaStatyczna().SciezkaIstnieje(u"Wskazania[0]"));
    EXPECT_TRUE(TZListamiObiektow::KlasaStatyczna().SciezkaIstnieje(u"Elementy[0].Nazwa"));
    EXPECT_EQ(TZListamiObiektow::KlasaStatyczna().SciezkaNaEkran(u"Elementy[0].Nazwa"),
              "Elementy (1) -> Nazwa");
}

} // namespace
} // namespace kw
