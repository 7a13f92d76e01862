/*
 * Checks the object model itself: fields that come into being on demand, paths, references with
 * back links, comparing, copying, class descriptions, locking and error messages. Objects are made
 * with Utworz and held by owning pointers, so resetting a pointer or leaving a scope is how a test
 * destroys one. Several tests depend on that order of destruction, since a dying object must clear
 * the references that point at it. A helper turns an expected exception into its message. The last
 * test feeds malformed text through fields and paths.
 */
#include "KWKontrolki/TypyPolBazowe/JadroKlas.h"
#include "tests/wspolne/KlasyTestowe.h"

#include "platforma/PorownanieTekstow.h"
#include "platforma/Wyjatki.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace kw {
namespace {

using testy::TDzieckoITS;
using testy::TInnyTestowy;
using testy::TKorzenTS;
using testy::TPodobiekt;
using testy::TTestowy;
using testy::TTestowyPochodny;
using testy::TZlaKlasa;

// The message of the exception p_Dzialanie raises (of type TWyjatek).
template <class TWyjatek> QString Komunikat(const std::function<void()>& p_Dzialanie)
{
    // Only TWyjatek and types derived from it are caught. Any other exception leaves the helper
    // and fails the running test.
    try {
        p_Dzialanie();
    } catch (const TWyjatek& e) {
        return e.Message();
    }
    // FAIL() would not compile in a function that returns a value, so the failure is recorded and
    // an empty message returned, which matches no expected beginning either.
    ADD_FAILURE() << "no exception";
    return {};
}

TEST(Obiekt, FieldsAreCreatedOnlyWhenAskedFor)
{
    auto o = Utworz<TTestowy>();
    // Reading must not create the field. The last used field stays -1, whether the read goes
    // through the field number or the named accessor.
    EXPECT_EQ(o->Tekstowo(TTestowy::pNazwa), "");
    EXPECT_EQ(o->OstUzywanePole(), -1);
    EXPECT_EQ(o->Nazwa(), "");
    EXPECT_EQ(o->OstUzywanePole(), -1);

    // Asking for the field object itself does create it, yet an existing field still has no value
    // until something is written.
    ASSERT_NE(o->Pola(TTestowy::pNazwa), nullptr);
    EXPECT_EQ(o->OstUzywanePole(), TTestowy::pNazwa);
    EXPECT_FALSE(o->MaWartosc(TTestowy::pNazwa));
    EXPECT_TRUE(o->Pola(TTestowy::pNazwa)->Jest<TPoleString>());
}

TEST(Obiekt, HasValueFollowsTheWriteThatMadeIt)
{
    auto o = Utworz<TTestowy>();
    // An empty text counts as no value, while a single space counts as one.
    o->UstawTekstowo(TTestowy::pNazwa, "");
    EXPECT_FALSE(o->MaWartosc(TTestowy::pNazwa));
    o->UstawTekstowo(TTestowy::pNazwa, " ");
    EXPECT_TRUE(o->MaWartosc(TTestowy::pNazwa));

    // An explicit false is a value. WpiszTrueLubZeruj differs: false clears the field, so false
    // and absent become the same.
    o->UstawFlaga(false);
    EXPECT_TRUE(o->MaWartosc(TTestowy::pFlaga));
    o->WpiszTrueLubZeruj(TTestowy::pFlaga, false);
    EXPECT_FALSE(o->MaWartosc(TTestowy::pFlaga));
    o->WpiszTrueLubZeruj(TTestowy::pFlaga, true);
    EXPECT_TRUE(o->Flaga());

    // The variant form can tell absence from zero. The typed read at the end of this test can't:
    // it gives 0 for a cleared field.
    EXPECT_TRUE(o->Variantowo(TTestowy::pLiczba).JestNull());
    o->UstawVariantowo(TTestowy::pLiczba, Variant(7));
    EXPECT_EQ(o->Liczba(), 7);
    // Writing Null is the way to clear a field through variants.
    o->UstawVariantowo(TTestowy::pLiczba, Variant::Null());
    EXPECT_FALSE(o->MaWartosc(TTestowy::pLiczba));
    EXPECT_EQ(o->GetInteger(TTestowy::pLiczba), 0);
}

TEST(Obiekt, AnObjectHasAValueWhenAnyFieldBelowHasOne)
{
    auto o = Utworz<TTestowy>();
    EXPECT_FALSE(o->MaWartosc(-1));
    o->Podobiekt().UstawX(3);
    // Number -1 means the object itself. The value set in the sub-object counts both for the field
    // that holds it and for the whole object.
    EXPECT_TRUE(o->MaWartosc(-1));
    EXPECT_TRUE(o->MaWartosc(TTestowy::pPodobiekt));
    EXPECT_EQ(o->Podobiekt().Rodzic(), o.get());
}

TEST(Obiekt, LinesOfATextField)
{
    auto o = Utworz<TTestowy>();
    o->UstawLiniePola(TTestowy::pNazwa, 3, "trzecia");
    EXPECT_TRUE(o->MaWartosc(TTestowy::pNazwa));
    EXPECT_EQ(o->Nazwa(), "\r\n\r\ntrzecia");
    // Replacing the empty first line must leave the third where it was.
    o->UstawLiniePola(TTestowy::pNazwa, 1, "pierwsza");
    EXPECT_EQ(o->LiniaPola(TTestowy::pNazwa, 1), "pierwsza");
    EXPECT_EQ(o->LiniaPola(TTestowy::pNazwa, 3), "trzecia");
    EXPECT_EQ(o->LiniaPola(TTestowy::pNazwa, 4), "");
    EXPECT_EQ(o->LiniaPola(TTestowy::pNazwa, 0), "");
}

TEST(Obiekt, PathsResolveToObjectAndField)
{
    auto o = Utworz<TTestowy>();
    std::int16_t pole = 99;
    // "^" leads to the parent, and a root has none.
    EXPECT_EQ(o->ObiektIPole(u"^", pole, false), nullptr);
    EXPECT_EQ(o->ObiektIPole(u"SELF", pole, false), o.get());
    // A path that ends on an object, not on one of its fields, reports field -1.
    EXPECT_EQ(pole, -1);
    EXPECT_EQ(o->ObiektIPole(u"Podobiekt.X", pole, false), nullptr) << "no value yet, nothing created";
    EXPECT_EQ(o->OstUzywanePole(), -1);

    // With the last argument true the missing sub-object is created on the way. Names match
    // whatever their letter case.
    TPodobiekt* pod = static_cast<TPodobiekt*>(o->ObiektIPole(u"podobiekt.x", pole, true));
    ASSERT_EQ(pod, &o->Podobiekt());
    EXPECT_EQ(pole, 0);
    EXPECT_EQ(pod->ObiektIPole(u"^", pole, false), o.get());
    EXPECT_EQ(pole, -1);
    // Unlike a sub-object, a reference has nothing to create: it points at an object owned
    // elsewhere, so the walk ends even when creation is allowed.
    EXPECT_EQ(o->ObiektIPole(u"Odnosnik.X", pole, true), nullptr) << "a null reference leads nowhere";
    EXPECT_EQ(o->ObiektIPole(u"Nieznane", pole, true), nullptr);

    o->UstawVariantowoWgSciezki(u"Podobiekt.Opis", Variant("opis"));
    EXPECT_EQ(o->TekstowoWgSciezki(u"Podobiekt.Opis"), "opis");
    // The path is built from the root downward, and a field number may be added at its end; 1 is
    // Opis. The form with arrows is for display.
    EXPECT_EQ(o->Podobiekt().DajSciezkeDoSiebie(), "Podobiekt");
    EXPECT_EQ(o->Podobiekt().DajSciezkeDoSiebie(nullptr, false, 1), "Podobiekt.Opis");
    EXPECT_EQ(o->Podobiekt().DajSciezkeDoSiebie(nullptr, true, 1), "Podobiekt -> Opis");
    // Measured from the object itself, the way is empty.
    EXPECT_EQ(o->Podobiekt().DajSciezkeDoSiebie(&o->Podobiekt()), "");
    // Indexes count from 0 in a path but from 1 on screen, so [2] is shown as (3).
    EXPECT_EQ(TTestowy::KlasaStatyczna().SciezkaNaEkran(u"Podobiekt.Opis[2]"), "Podobiekt -> Opis (3)");
}

// A path is walked step by step: its length is bounded by memory, not by the stack.
TEST(Obiekt, PathsOfAnyLengthAreWalkedWithoutRecursion)
{
    auto o = Utworz<TTestowy>();
    QString sciezka;
    // Each round goes down into the sub-object and back up. The walk thus takes 160,002 steps
    // while the tree stays one level deep.
    for (int i = 0; i < 80'000; ++i)
        sciezka += QStringLiteral("Podobiekt.^.");
    sciezka += QStringLiteral("Podobiekt.X");
    o->UstawTekstowoWgSciezki(sciezka, QStringLiteral("7"));
    EXPECT_EQ(o->Podobiekt().X(), 7);
    EXPECT_EQ(o->TekstowoWgSciezki(sciezka), "7");
    // Cuts off the final "Podobiekt.X", 11 characters, and asks the root for a name it doesn't
    // declare.
    EXPECT_TRUE(o->DajTrescWgSciezki(sciezka.chopped(11) + QStringLiteral("Brak"), false, true).JestPusty());
    // Adding 1 for display takes the largest 32-bit index past its range, so the sum needs a wider
    // type.
    EXPECT_EQ(TTestowy::KlasaStatyczna().SciezkaNaEkran(u"Podobiekt[2147483647]"), "Podobiekt (2147483648)");
}

// A node whose second field is another node of the same class, so a path can ask for a tree of any
// depth.
class TWezel : public TObiekt
{
    KW_KLASA(TWezel, TObiekt)
    KW_POLA(Wl::Integer("X"), Wl::Pole<TWezel>("Dziecko"))

protected:
    TWezel() = default;
};
KW_KLASA_IMPL(TWezel, "Obiekt_test")

// Freeing, copying and comparing walk a tree recursively: a path may not grow
// one past what the stack takes.
TEST(Obiekt, PathsThatCreateStopAtTheDeepestTree)
{
    // Two levels, for example, give "Dziecko.Dziecko.X".
    const auto sciezka = [](int p_Poziomy) {
        QString tekst;
        for (int i = 0; i < p_Poziomy; ++i)
            tekst += QStringLiteral("Dziecko.");
        return tekst + QStringLiteral("X");
    };
    auto a = Utworz<TWezel>();
    // Exactly at the limit everything must still work: creating, copying, comparing and reading
    // back.
    a->UstawTekstowoWgSciezki(sciezka(MaksGlebokoscDrzewa), QStringLiteral("5"));
    auto b = Utworz<TWezel>();
    b->KopiujDane(a.get(), nullptr);
    EXPECT_EQ(a->Porownaj(b.get(), nullptr), 0);
    EXPECT_EQ(b->TekstowoWgSciezki(sciezka(MaksGlebokoscDrzewa)), "5");

    auto c = Utworz<TWezel>();
    EXPECT_TRUE(Komunikat<KWException>([&] {
                    // The write raises an error whose text begins with the path; the million
                    // levels are not built.
                    c->UstawTekstowoWgSciezki(sciezka(1'000'000), QStringLiteral("5"));
                }).startsWith("VWS: Błędna ścieżka : Dziecko.Dziecko."));
    std::int16_t nr = -1;
    // One level past the limit is already refused. This call reports it with null, where the write
    // above raises.
    EXPECT_EQ(c->ObiektIPole(sciezka(MaksGlebokoscDrzewa + 1), nr, true), nullptr);
}

// An object that fails while being told that the one it refers to is going away.
class TZlyLink : public TObiekt
{
    KW_KLASA(TZlyLink, TObiekt)
    KW_POLA(Wl::Integer("X"))

protected:
    TZlyLink() = default;
    void ZerujRefDo(TObiektBazowy* p_Obiekt) override
    {
        // The base class runs first, so the reference is already cleared when the exception
        // leaves. That is why the parent of this object is null at the end of the test.
        TObiekt::ZerujRefDo(p_Obiekt);
        throw KWException(QStringLiteral("zły link"));
    }
};
KW_KLASA_IMPL(TZlyLink, "Obiekt_test")

TEST(Obiekt, FreeingClearsEveryBackLinkWhateverFails)
{
    // A reference taken out of its slot still points at the target.
    auto cel = Utworz<TInnyTestowy>();
    auto a = Utworz<TTestowy>();
    auto b = Utworz<TTestowy>();
    a->UstawOdnosnik(cel.get());
    b->UstawOdnosnik(cel.get());
    // The field now lives outside any object, but the target still knows of it and must clear it
    // too. Otherwise it would keep a pointer to freed memory.
    KWPtr<TPole> wypiety = a->WypnijPole(TTestowy::pOdnosnik, b.get());
    cel.reset();
    EXPECT_EQ(b->Odnosnik(), nullptr);
    EXPECT_FALSE(b->MaWartosc(TTestowy::pOdnosnik));
    EXPECT_EQ(static_cast<TPoleRefObiektu&>(*wypiety).Wartosc, nullptr);

    // A link that raises while being told does not stop the others.
    auto drugi = Utworz<TInnyTestowy>();
    auto przed = Utworz<TTestowy>();
    przed->UstawOdnosnik(drugi.get());
    // Linked between the other two, so one healthy link stands on each side of the failing one.
    // Whichever way the links are walked, one of them comes after the exception.
    auto zly = Utworz<TZlyLink>(drugi.get());
    auto po = Utworz<TTestowy>();
    po->UstawOdnosnik(drugi.get());
    // Ownership is given up first, so the pointer doesn't free the object a second time after
    // Zwolnij has raised.
    const QString komunikat = Komunikat<KWException>([&] { drugi.release()->Zwolnij(); });
    EXPECT_TRUE(komunikat.startsWith("Wyjątek w ZwolnijReferencje w TInnyTestowy.Destroy"))
        << komunikat.toStdString();
    EXPECT_EQ(przed->Odnosnik(), nullptr);
    EXPECT_EQ(po->Odnosnik(), nullptr);
    EXPECT_EQ(zly->Rodzic(), nullptr);
}

TEST(Obiekt, ContentByPathTellsDeclaredFromUnknown)
{
    auto o = Utworz<TTestowy>();
    // A declared field without a value reads as Null, or as the empty value of its type when the
    // last argument asks for it. An unknown name gives an empty variant instead, so the two cases
    // stay apart.
    EXPECT_TRUE(o->DajTrescWgSciezki(u"Liczba", false, false).JestNull());
    EXPECT_EQ(o->DajTrescWgSciezki(u"Liczba", false, true).Typ(), varInteger) << "the type's empty value";
    EXPECT_TRUE(o->DajTrescWgSciezki(u"Brak", false, true).JestPusty());
    // With the second argument true an unknown path reads as empty text.
    EXPECT_EQ(VarToStr(o->DajTrescWgSciezki(u"Brak", true, false)), "");
    o->UstawLiczba(12);
    EXPECT_EQ(VarToInt(o->VariantowoWgSciezki(u"Liczba")), 12);
    EXPECT_TRUE(TTestowy::KlasaStatyczna().SciezkaIstnieje(u"Podobiekt.X"));
    // Whether a path exists is answered from the class alone, without an object.
    EXPECT_FALSE(TTestowy::KlasaStatyczna().SciezkaIstnieje(u"Podobiekt.Y"));
}

TEST(Obiekt, BackLinksClearReferencesWhenTheTargetDies)
{
    auto o = Utworz<TTestowy>();
    auto cel = Utworz<TInnyTestowy>();
    o->UstawOdnosnik(cel.get());
    EXPECT_TRUE(o->MaWartosc(TTestowy::pOdnosnik));
    // The target records the field that points at it, not the object holding that field.
    EXPECT_TRUE(cel->MaRefOd(o->Pola(TTestowy::pOdnosnik)));
    cel.reset();
    EXPECT_EQ(o->Odnosnik(), nullptr);
    EXPECT_FALSE(o->MaWartosc(TTestowy::pOdnosnik));

    auto rodzic = Utworz<TTestowy>();
    // The parent given at creation is a link and not ownership: the child outlives it and only
    // loses the pointer.
    auto dziecko = Utworz<TInnyTestowy>(rodzic.get());
    EXPECT_EQ(dziecko->Rodzic(), rodzic.get());
    EXPECT_TRUE(rodzic->MaJakiesRef());
    rodzic.reset();
    EXPECT_EQ(dziecko->Rodzic(), nullptr);

    // A reference that dies first unlinks itself.
    auto cel2 = Utworz<TInnyTestowy>();
    {
        // The inner scope makes the referring object die before its target. The target must then
        // hold no link to a field that is gone.
        auto wlasciciel = Utworz<TTestowy>();
        wlasciciel->UstawOdnosnik(cel2.get());
    }
    EXPECT_FALSE(cel2->MaJakiesRef());
}

TEST(Obiekt, HooksOfTheDerivedClassRunAtBothEnds)
{
    // The counters are static and other tests raise them too, so only differences from here are
    // compared.
    const int utworzone = TTestowy::Utworzone;
    const int zniszczone = TTestowy::Zniszczone;
    {
        auto o = Utworz<TTestowyPochodny>();
        EXPECT_EQ(TTestowy::Utworzone, utworzone + 1);
        KWPtr<TObiektBazowy> klon = o->KlonujObiekt(false);
        EXPECT_EQ(klon->ClassName(), "TTestowyPochodny");
    }
    // Two objects end with the scope, the original and its clone.
    EXPECT_EQ(TTestowy::Zniszczone, zniszczone + 2);
}

TEST(Obiekt, ComparingCountsADefaultValueAsAbsent)
{
    auto a = Utworz<TTestowy>();
    auto b = Utworz<TTestowy>();
    EXPECT_EQ(a->Porownaj(b.get(), nullptr), 0);
    // A zero Integer against a missing one must compare equal, although the write itself marks the
    // field.
    a->UstawLiczba(0);
    EXPECT_EQ(a->Porownaj(b.get(), nullptr), 0) << "Integer 0 counts as no value";
    a->UstawSlowo(0);
    EXPECT_EQ(a->Porownaj(b.get(), nullptr), 1) << "Word 0 does not";
    EXPECT_EQ(b->Porownaj(a.get(), nullptr), -1);
    // Evens out the Word field, so that the names decide the next result.
    b->UstawSlowo(0);
    a->UstawNazwa("abc");
    b->UstawNazwa("ABD");
    EXPECT_EQ(a->Porownaj(b.get(), nullptr), -1) << "case ignored";
    // With case counted, the first letters "a" and "A" already differ, and the result turns from
    // -1 to 1.
    EXPECT_EQ(a->PorownajZObiektem(b.get(), TRodzajPorownPol::rpWszystkiePola,
                                   TRozmiarLiter::rlRozmLiterWazny, LocaleNiezmienny,
                                   TTrybPorownRef::tprRefJakoWskazn),
              1);
}

TEST(Obiekt, ComparingThroughACycleOfReferencesEnds)
{
    auto a1 = Utworz<TTestowy>();
    auto b1 = Utworz<TTestowy>();
    auto a2 = Utworz<TTestowy>();
    auto b2 = Utworz<TTestowy>();
    // Two separate pairs whose objects point at each other. Comparing follows references, so it
    // has to remember the pairs it has already entered; otherwise a1/a2 would lead to b1/b2 and
    // back without end.
    a1->UstawOdnosnik(b1.get());
    b1->UstawOdnosnik(a1.get());
    a2->UstawOdnosnik(b2.get());
    b2->UstawOdnosnik(a2.get());
    EXPECT_EQ(a1->Porownaj(a2.get(), nullptr), 0);
    // The difference lies one reference away: b1 has no number and b2 has 5, so the first side is
    // the smaller.
    b2->UstawLiczba(5);
    EXPECT_EQ(a1->Porownaj(a2.get(), nullptr), -1);
}

TEST(Obiekt, CopyRepointsReferencesInsideTheCopiedTree)
{
    auto zrodlo = Utworz<TTestowy>();
    auto zewnetrzny = Utworz<TInnyTestowy>();
    zrodlo->UstawLiczba(4);
    zrodlo->Podobiekt().UstawOpis("p");
    // One reference leads into the copied tree and the pointer below leads out of it; the two are
    // treated differently.
    zrodlo->UstawOdnosnik(&zrodlo->Podobiekt());
    zrodlo->UstawWskaznik(zewnetrzny.get());

    KWPtr<TObiektBazowy> kopia = zrodlo->KlonujObiekt(false);
    auto& k = static_cast<TTestowy&>(*kopia);
    EXPECT_EQ(k.Liczba(), 4);
    EXPECT_EQ(k.Podobiekt().Opis(), "p");
    EXPECT_EQ(k.Odnosnik(), &k.Podobiekt()) << "re-pointed at the copy";
    // The back link must move along with the reference. If it stayed with the source's sub-object,
    // the death of the copy's own sub-object would leave the reference pointing at freed memory.
    EXPECT_TRUE(k.Podobiekt().MaRefOd(k.Pola(TTestowy::pOdnosnik)));
    EXPECT_FALSE(zrodlo->Podobiekt().MaRefOd(k.Pola(TTestowy::pOdnosnik)));
    EXPECT_EQ(k.Wskaznik(), zewnetrzny.get()) << "outside the tree: kept";
    // Equal although the references hold different addresses, since each leads to the matching
    // sub-object of its own tree.
    EXPECT_EQ(zrodlo->Porownaj(kopia.get(), nullptr), 0);
}

TEST(Obiekt, CopierFindsTheFirstCopyOfEverySourceInTreesOfAnySize)
{
    // Small trees are searched in order, large ones through an index built when
    // first asked; lookups between records must see every pair so far.
    std::vector<KWPtr<TPodobiekt>> zrodla, kopie, drugie;
    // Each source gets two possible copies, so that it matters which one is found.
    for (int i = 0; i < 40; ++i) {
        zrodla.push_back(Utworz<TPodobiekt>());
        kopie.push_back(Utworz<TPodobiekt>());
        drugie.push_back(Utworz<TPodobiekt>());
    }
    auto pole = Utworz<TPoleInteger>();
    auto zrodloPola = Utworz<TPoleInteger>();
    TKopierDanych kopier;
    TPole* znaleziona = nullptr;
    for (std::size_t i = 0; i < zrodla.size(); ++i) {
        kopier.KopiowanoDane(zrodla[i].get(), kopie[i].get());
        kopier.KopiowanoDane(zrodla[i].get(), drugie[i].get());
        // Recorded among the others to show that a pair of plain fields is not offered as a copy.
        kopier.KopiowanoDane(zrodloPola.get(), pole.get());
        // Asks again about early sources at each size, in steps of 7, so pairs must stay findable
        // while the records grow and the way of searching changes.
        for (std::size_t j = 0; j <= i; j += 7) {
            ASSERT_TRUE(kopier.JestKopia(zrodla[j].get(), znaleziona)) << i << " " << j;
            EXPECT_EQ(znaleziona, kopie[j].get()) << "the first recorded copy wins";
        }
        EXPECT_FALSE(kopier.JestKopia(zrodloPola.get(), znaleziona)) << "a plain field is no pair";
        // A copy is not a source: the pairs are looked up in one direction only.
        EXPECT_FALSE(kopier.JestKopia(kopie[i].get(), znaleziona));
    }
    kopier.ZerujListyRef();
    EXPECT_FALSE(kopier.JestKopia(zrodla[0].get(), znaleziona));
    // After clearing, the order starts afresh. The copy that came second before is now the first
    // recorded, and so the one found.
    kopier.KopiowanoDane(zrodla[3].get(), drugie[3].get());
    ASSERT_TRUE(kopier.JestKopia(zrodla[3].get(), znaleziona));
    EXPECT_EQ(znaleziona, drugie[3].get());
}

TEST(Obiekt, CopyAcrossClasses)
{
    auto pochodny = Utworz<TTestowyPochodny>();
    pochodny->UstawLiczba(8);
    // Field 18 belongs to the derived class alone. Copying into the base object takes the shared
    // fields and passes over this one.
    pochodny->UstawTekstowo(18, "dod");
    auto bazowy = Utworz<TTestowy>();
    bazowy->KopiujDane(pochodny.get(), nullptr);
    EXPECT_EQ(bazowy->Liczba(), 8);

    auto inny = Utworz<TInnyTestowy>();
    // Neither class descends from the other, so the plain copy refuses and names both.
    EXPECT_TRUE(Komunikat<EAssertionFailed>([&] {
                    inny->KopiujDane(bazowy.get(), nullptr);
                }).startsWith("Błąd kopiowania w TInnyTestowy:\rźródło danych jest typu TTestowy"));
    // This form accepts any source and copies only the fields declared by a common ancestor.
    inny->KopiujDanePrzodkow(bazowy.get(), nullptr);
    EXPECT_EQ(inny->Tekstowo(0), "") << "TObiekt is the only common ancestor: no field in common";
}

TEST(Obiekt, WriteDataFromArgumentLists)
{
    auto cel = Utworz<TInnyTestowy>();
    auto wzor = Utworz<TPodobiekt>();
    wzor->UstawX(9);
    auto o = Utworz<TTestowy>();
    // Selectors and values are paired by position, and a selector may be a number, a name or a
    // path. Pairs are written in order: "pod" reaches Podobiekt.Opis first, then the whole
    // sub-object is overwritten by a copy of wzor, which has no Opis.
    o->WpiszDane(
        {TTestowy::pLiczba, "Nazwa", "Podobiekt.Opis", TTestowy::pFlaga, TTestowy::pOdnosnik,
         TTestowy::pPodobiekt, TTestowy::pAnsi},
        {5, "tekst", "pod", true, ArgPola(cel.get()), ArgPola(wzor.get()), TVarRec::AnsiString("\xb3")});
    EXPECT_EQ(o->Liczba(), 5);
    EXPECT_EQ(o->Nazwa(), "tekst");
    EXPECT_EQ(o->Podobiekt().Opis(), "") << "the object value copied over the whole sub-object";
    EXPECT_EQ(o->Podobiekt().X(), 9);
    EXPECT_TRUE(o->Flaga());
    EXPECT_EQ(o->Odnosnik(), cel.get());
    // The single byte B3 is "ł" in code page 1250.
    EXPECT_EQ(o->Tekstowo(TTestowy::pAnsi), "ł");

    // A null pointer as the value clears the field, as Null does for variants.
    o->WpiszDane({TTestowy::pLiczba}, {nullptr});
    EXPECT_FALSE(o->MaWartosc(TTestowy::pLiczba));
}

TEST(Obiekt, ErrorsAUserCanReach)
{
    auto o = Utworz<TTestowy>();
    struct TPrzypadek
    {
        const char* Nazwa;
        // Has to raise each time it is run, because a failing case runs it once more.
        std::function<void()> Dzialanie;
        // Only the beginning of the message is compared.
        QString Poczatek;
    };
    // The selector 65536 checks that the number is tested before it is narrowed: cut to 16 bits it
    // would be 0, a valid field, and the write would land in Liczba. The message must therefore
    // show the full 65536.
    const TPrzypadek przypadki[] = {
        {"undeclared field", [&] { o->Pola(99); }, "TTestowy: Błędny nr pola = 99 w "},
        {"negative field", [&] { o->SetInteger(-2, 1); }, "TTestowy: Błędny nr pola = -2 w "},
        {"path that does not resolve", [&] { o->WpiszDane({"x.y"}, {1}); },
         "DajObiektIPoleWg: Błędne podpole = \"x.y\""},
        {"selector kind", [&] { o->WpiszDane({2.5}, {1}); }, "DajObiektIPoleWg: Błędny typ indeksu"},
        {"currency value", [&] { o->WpiszDane({0}, {Currency::ZSurowej(1)}); }, "WD: Błędny typ wartości 12"},
        {"pointer value", [&] { o->WpiszDane({0}, {TVarRec::Pointer(o.get())}); },
         "Błąd inicjalizacji w TTestowy:\rźródło danych jest typu Pointer"},
        {"object into a plain field", [&] { o->WpiszDane({0}, {ArgPola(o.get())}); },
         "Błąd inicjalizacji w TTestowy:\rpróba wpisania wartości typu TTestowy do pola Liczba"},
        {"boolean byte", [&] { o->SetBooleanBajt(TTestowy::pFlaga, 2); }, "błędna wartość boolean = 2"},
        {"boolean property given a number", [&] { o->UstawFlaga(5); }, "błędna wartość boolean = 5"},
        {"selector wider than a field number", [&] { o->WpiszDane({65536}, {5}); },
         "TTestowy: Błędny nr pola = 65536 w "},
        {"negative selector", [&] { o->WpiszDane({-1}, {5}); }, "TTestowy: Błędny nr pola = -1 w "},
        {"foreign object value", [&] { o->WpiszDane({0}, {TVarRec::Object(&przypadki)}); },
         "Błąd inicjalizacji w TTestowy:\rźródło danych jest typu TObject"},
        {"line far past the end", [&] { o->UstawLiniePola(TTestowy::pNazwa, 20'000'000, "x"); },
         "TTestowy: Błędny nr linii = 20000000 w polu Nazwa"},
        {"path write", [&] { o->UstawVariantowoWgSciezki(u"Nic.Tu", Variant(1)); },
         "VWS: Błędna ścieżka : Nic.Tu"},
        {"text form before the stored forms exist", [&] { (void)o->JakoString(); },
         "Błędne wywołanie TTestowy.JakoString"},
        {"on a child names its path", [&] { (void)o->Podobiekt().JakoString(); },
         "Błędne wywołanie Podobiekt.JakoString"},
        {"criterion on a plain object",
         [&] { (void)o->TObiektBazowy::PorownajPoleZCecha(0, 1, TRozmiarLiter::rlRozmLiterWazny, 0); },
         "błędne użycie metody"},
    };
    // The second call of the action sits in the failure text, which is evaluated only when the
    // check fails.
    for (const TPrzypadek& p : przypadki)
        EXPECT_TRUE(Komunikat<KWException>(p.Dzialanie).startsWith(p.Poczatek))
            << p.Nazwa << ": " << Komunikat<KWException>(p.Dzialanie).toStdString();

    auto pole = Utworz<TPoleInteger>();
    // The helper catches one exception type, so actions that raise an assertion need their own
    // table and loop.
    const TPrzypadek asercje[] = {
        {"compare with nothing", [&] { o->Porownaj(nullptr, nullptr); },
         "Błąd porównania w TTestowy.Porownaj:\rbrak danych do porównania"},
        {"compare with a plain field", [&] { o->Porownaj(pole.get(), nullptr); },
         "TTestowy.Porownaj: błędna klasa TPoleInteger"},
        {"copy from nothing", [&] { o->KopiujDane(nullptr, nullptr); },
         "Błąd kopiowania w TTestowy:\rbrak danych do skopiowania"},
        {"field of another class", [&] { o->PoleTypu<TPoleString>(TTestowy::pLiczba); }, "Assertion failure"},
    };
    for (const TPrzypadek& p : asercje)
        EXPECT_TRUE(Komunikat<EAssertionFailed>(p.Dzialanie).startsWith(p.Poczatek)) << p.Nazwa;

    // Here the misuse text comes back as the result and no exception is raised.
    EXPECT_EQ(o->DrzewoObiektu(0, 3), "błędne użycie metody");
    // All the refused writes above used this one object, so a value left by any of them would show
    // here.
    EXPECT_FALSE(o->MaWartosc(-1)) << "failed writes left nothing behind";
}

TEST(Obiekt, ClassLevelAnswersComeFromTheDeclarations)
{
    const TKlasaTObiekt& klasa = TTestowyPochodny::KlasaStatyczna();
    EXPECT_EQ(klasa.ClassName(), "TTestowyPochodny");
    EXPECT_EQ(klasa.ClassParent(), &TTestowy::KlasaStatyczna());
    // For -1 the class answers about itself: 18, the number of its last field, and its name
    // without the leading T. Any other number outside the fields, such as -2, gives an empty name.
    EXPECT_EQ(klasa.RozmPolaNr(-1), 18);
    EXPECT_EQ(klasa.NazwaPolaNr(-1), "TestowyPochodny");
    EXPECT_EQ(klasa.NazwaPolaNr(18), "Dodatkowe");
    EXPECT_EQ(klasa.NazwaPolaNr(-2), "");
    // Lookup by name ignores letter case, and an unknown name gives -1.
    EXPECT_EQ(klasa.NrPolaONazwie(u"dodatkowe"), 18);
    EXPECT_EQ(klasa.NrPolaONazwie(u"Brak"), -1);
    EXPECT_EQ(klasa.TypPolaNr(TTestowy::pChwila), &TPoleDateTime::KlasaStatyczna());
    EXPECT_EQ(klasa.TypPolaNr(TTestowy::pKwota), &TPoleCurrency::KlasaStatyczna());
    EXPECT_EQ(klasa.TypPolaNr(TTestowy::pPodobiekt), &TPodobiekt::KlasaStatyczna());
    // The derived class continues the numbering of its base, so 18 is the last field and 19 has no
    // type.
    EXPECT_EQ(klasa.TypPolaNr(19), nullptr);
    // An ancestor of the field's type is accepted too. For an undeclared field the type is null,
    // and asking for null is then true.
    EXPECT_TRUE(klasa.PoleNrJestTypu(TTestowy::pBajt, &TPoleCalkowitoliczbowe::KlasaStatyczna()));
    EXPECT_TRUE(klasa.PoleNrJestTypu(40, nullptr));
    EXPECT_EQ(klasa.NazwaEdycjiPolaNr(TTestowy::pBezZnaku), "Bez znaku");

    // The unknown field type is reported when the fields are asked about, so declaring such a
    // class does no harm by itself.
    const QString blad = Komunikat<KWException>([] { (void)TZlaKlasa::KlasaStatyczna().TypPolaNr(0); });
    EXPECT_EQ(blad,
              "Błąd generowania opisu klasy TZlaKlasa dla pola Zbior: TZlaKlasa: nieznany typ pola TZbior");
}

TEST(Obiekt, ThreadSafeTreeSharesTheRootLock)
{
    auto korzen = Utworz<TKorzenTS>();
    ASSERT_NE(korzen->Sekcja(), nullptr);
    // The child has no lock of its own but uses the root's, so holding either one keeps other
    // threads out of the whole tree. A child without a root has none.
    EXPECT_EQ(korzen->Dziecko().Sekcja(), korzen->Sekcja());
    auto sierota = Utworz<TDzieckoITS>();
    EXPECT_EQ(sierota->Sekcja(), nullptr);
    // Takes the root's lock through the child. The write below locks it again on the same thread,
    // which would hang if the lock could not be entered twice. Declared after korzen, the guard
    // lets go before the lock is destroyed.
    TBlokada blokada(korzen->Dziecko());
    korzen->UstawNumer(1); // re-entrant
    EXPECT_EQ(korzen->Numer(), 1);
}

} // namespace
} // namespace kw

namespace kw {
namespace {

// Outside text reaches fields and paths from files, frames and the command
// line: anything may come, and the answer is the model's own error or a value.
TEST(Obiekt, HostileTextGivesAnErrorNeverACrash)
{
    const QString dlugie = QString(100000, QLatin1Char('9'));
    // Covers texts that parsers stumble on: empty and blank ones, a null character, numbers too
    // large for their type, dates out of range, unclosed brackets, separators alone and halves of
    // surrogate pairs. The last number is one below the smallest signed 64-bit integer.
    const QString teksty[] = {
        "",
        " ",
        "\t\r\n",
        QString(QChar(0)),
        dlugie,
        "-" + dlugie,
        "1e99999",
        "-1e-99999",
        "NAN",
        "INF",
        "1,2,3.4",
        "..",
        "^^^^",
        "[",
        "]]",
        "[999999999999]",
        "Podobiekt.",
        ".",
        "Self.Self",
        "9999-12-31T99:99:99.9999+99",
        "0000-00-00",
        "31-XXX-2021",
        "T",
        "12:",
        QString(QChar(0xD800)),
        "ł" + QString(QChar(0xDFFF)),
        "$",
        "0x",
        "-9223372036854775809",
    };
    // One object serves for all texts, so each write meets whatever the earlier ones left behind.
    auto o = Utworz<TTestowy>();
    for (std::int16_t n = 0; n <= TTestowy::pSzeroki; ++n) {
        // This field holds a sub-object and not a text.
        if (n == TTestowy::pPodobiekt)
            continue;
        for (const QString& tekst : teksty) {
            // Caught for each text, so a refusal ends only that text's turn. Exceptions of foreign
            // types are not caught and fail the test.
            try {
                o->UstawTekstowo(n, tekst);
                (void)o->Tekstowo(n);
                o->UstawVariantowo(n, Variant(tekst));
                (void)o->Variantowo(n);
            } catch (const Exception&) {
            }
        }
    }
    // The same texts are now used as paths, for reading and for writing.
    for (const QString& sciezka : teksty) {
        try {
            (void)o->DajTrescWgSciezki(sciezka, true, true);
            (void)o->TekstowoWgSciezki(sciezka);
            o->UstawVariantowoWgSciezki(sciezka, Variant(1));
        } catch (const Exception&) {
        }
        // An empty name must not match any class. The two questions after it also stand outside
        // the try: for any path at all they have to answer without raising.
        EXPECT_FALSE(JadroKlas().JestKlasaONazwie(sciezka) && sciezka.isEmpty());
        (void)TTestowy::KlasaStatyczna().SciezkaIstnieje(sciezka);
        (void)TTestowy::KlasaStatyczna().SciezkaNaEkran(sciezka);
    }
}

} // namespace
} // namespace kw
