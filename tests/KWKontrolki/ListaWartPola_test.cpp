// Value lists as fields of objects: declarations, accessors, lines and paths.
#include "KWKontrolki/TypyPolBazowe.h"
#include "KWKontrolki/TypyPolBazowe/OpisKlasy.h"
#include "tests/KWKontrolki/PomocTestowPol.h"
#include "tests/wspolne/KlasyTestowe.h"

#include <gtest/gtest.h>

namespace kw {
namespace {

using testy::TKorzenTS;
using testy::TZListamiWartosci;

TEST(ListaWartPola, ClassesDeclareStringListProperties)
{
    const TKlasaTObiekt& klasa = TZListamiWartosci::KlasaStatyczna();
    // Classes are compared by address, which works because KlasaStatyczna returns a reference to
    // one shared description of the class.
    EXPECT_EQ(klasa.TypPolaNr(TZListamiWartosci::pTeksty), &TPoleStrList::KlasaStatyczna());
    EXPECT_EQ(klasa.TypPolaNr(TZListamiWartosci::pSzerokie), &TPoleWideStrList::KlasaStatyczna());
    // The lookup ignores case: the property is declared as Szerokie.
    EXPECT_EQ(klasa.NrPolaONazwie(u"szerokie"), TZListamiWartosci::pSzerokie);
    KWPtr<TOpisKlasy> opis = TOpisKlasy::Opisz(klasa);
    // Stops the test on null, as the next line dereferences the result.
    ASSERT_NE(opis->Wlasciwosc(u"Teksty"), nullptr);
    EXPECT_EQ(opis->Wlasciwosc(u"Teksty")->KlasaPola(), &TPoleStrList::KlasaStatyczna());

    auto obiekt = Utworz<TZListamiWartosci>();
    // The list is a child object of its owner, and its path is the property name.
    EXPECT_EQ(obiekt->Teksty().Rodzic(), obiekt.get());
    EXPECT_EQ(obiekt->Teksty().DajSciezkeDoSiebie(), "Teksty");
}

TEST(ListaWartPola, AccessorsSeeTheListAsOneValue)
{
    auto obiekt = Utworz<TZListamiWartosci>();
    EXPECT_FALSE(obiekt->MaWartosc(TZListamiWartosci::pNumery));
    // Setting the text goes through the same reader as the list's own text form, so commas and
    // spaces both separate, and reading back gives single spaces.
    obiekt->UstawTekstowo(TZListamiWartosci::pNumery, "3, 1 2");
    EXPECT_TRUE(obiekt->MaWartosc(TZListamiWartosci::pNumery));
    // With -1 the question is about the object as a whole, which has a value now that one of its
    // lists is filled.
    EXPECT_TRUE(obiekt->MaWartosc(-1));
    EXPECT_EQ(obiekt->Tekstowo(TZListamiWartosci::pNumery), "3 1 2");
    EXPECT_EQ(VarToStr(obiekt->Variantowo(TZListamiWartosci::pNumery)), "3 1 2");
    obiekt->UstawVariantowo(TZListamiWartosci::pUlamki, Variant("0.5 2"));
    EXPECT_EQ(obiekt->Ulamki().Rozmiar(), 2);
    // For a list field, taking the value away means emptying the list.
    obiekt->UstawMaWartosc(TZListamiWartosci::pNumery, false);
    EXPECT_EQ(obiekt->Numery().Rozmiar(), 0);
    EXPECT_FALSE(obiekt->MaWartosc(TZListamiWartosci::pNumery));

    // The wide list gives its own text, not the 8-bit carrying form.
    obiekt->UstawTekstowoWide(TZListamiWartosci::pSzerokie, "Łódź\r\nb");
    EXPECT_EQ(obiekt->Szerokie().Wartosc.ToStringList(), (QStringList{"Łódź", "b"}));
    // The text form ends every item with a line break, the last one too, so it is longer than the
    // text that was set.
    EXPECT_EQ(obiekt->TekstowoWide(TZListamiWartosci::pSzerokie), "Łódź\r\nb\r\n");
    EXPECT_NE(obiekt->Tekstowo(TZListamiWartosci::pSzerokie),
              obiekt->TekstowoWide(TZListamiWartosci::pSzerokie));
    obiekt->UstawTekstowoWide(TZListamiWartosci::pSzerokie, "");
    EXPECT_FALSE(obiekt->MaWartosc(TZListamiWartosci::pSzerokie));

    // Objects holding lists compare and copy through them.
    auto inny = Utworz<TZListamiWartosci>();
    obiekt->Teksty().Wartosc.Add("a");
    // The result is 1 because inny still has empty lists; copying below makes the two equal.
    EXPECT_EQ(obiekt->Porownaj(inny.get(), nullptr), 1);
    inny->KopiujDane(obiekt.get(), nullptr);
    EXPECT_EQ(inny->Teksty().Wartosc.ToStringList(), (QStringList{"a"}));
    // The fractions set through a variant earlier came along, so the copy covers the other lists
    // and not just the texts.
    EXPECT_EQ(inny->Ulamki().Rozmiar(), 2);
    EXPECT_EQ(obiekt->Porownaj(inny.get(), nullptr), 0);
}

TEST(ListaWartPola, LinesOfStringListsAreTheirItems)
{
    const struct
    {
        // Chooses the wide or the plain accessor. Each is tried on both kinds of list, as the
        // result must not depend on the pairing.
        bool Wide;
        std::int16_t Pole;
    } przypadki[] = {{false, TZListamiWartosci::pTeksty},
                     {true, TZListamiWartosci::pTeksty},
                     {false, TZListamiWartosci::pSzerokie},
                     {true, TZListamiWartosci::pSzerokie}};
    for (const auto& p : przypadki) {
        auto obiekt = Utworz<TZListamiWartosci>();
        const auto linia = [&](int n) {
            return p.Wide ? obiekt->LiniaPolaWide(p.Pole, n) : obiekt->LiniaPola(p.Pole, n);
        };
        const auto ustaw = [&](int n, const QString& v) {
            p.Wide ? obiekt->UstawLiniePolaWide(p.Pole, n, v) : obiekt->UstawLiniePola(p.Pole, n, v);
        };
        EXPECT_EQ(linia(1), "");
        ustaw(3, "trzecia\rz przerwą");
        EXPECT_TRUE(obiekt->MaWartosc(p.Pole));
        EXPECT_EQ(linia(3), "trzecia\rz przerwą");
        EXPECT_EQ(linia(2), "");
        EXPECT_EQ(linia(4), "");
        EXPECT_EQ(linia(0), "");
        ustaw(1, "pierwsza");
        ustaw(0, "nic");
        // Both string list classes are handled through their common base. The cast is unchecked
        // and holds because the table names nothing but string list fields.
        const auto& lista = static_cast<const TListaWartTekstow&>(*obiekt->Pola(p.Pole));
        EXPECT_EQ(lista.Wartosc.ToStringList(), (QStringList{"pierwsza", "", "trzecia\rz przerwą"}));
        // Since missing lines are filled in, a huge number would create millions of items. It is
        // refused before any are added, so the count stays at 3.
        EXPECT_EQ(KomunikatBledu<KWException>([&] { ustaw(20'000'000, "x"); }),
                  QStringLiteral("TZListamiWartosci: Błędny nr linii = 20000000 w polu %1")
                      .arg(TZListamiWartosci::KlasaStatyczna().NazwaPolaNr(p.Pole)));
        EXPECT_EQ(lista.IleWartosci(), 3);
    }
    // A plain text field still splits its text; the wide form reads the wide text.
    auto obiekt = Utworz<TZListamiWartosci>();
    obiekt->UstawLiniePolaWide(TZListamiWartosci::pNazwa, 2, "Ł");
    EXPECT_EQ(obiekt->Nazwa(), "\r\nŁ");
    EXPECT_EQ(obiekt->LiniaPolaWide(TZListamiWartosci::pNazwa, 2), "Ł");

    // A sorted list refuses a line and is left as it was.
    obiekt->Teksty().Wartosc.SetSorted(true);
    obiekt->Teksty().Wartosc.Add("b");
    EXPECT_THROW(obiekt->UstawLiniePola(TZListamiWartosci::pTeksty, 3, "a"), EStringListError);
    EXPECT_EQ(obiekt->Teksty().Wartosc.ToStringList(), (QStringList{"b"}));
}

TEST(ListaWartPola, PathsReadElementsOfValueLists)
{
    auto obiekt = Utworz<TZListamiWartosci>();
    obiekt->Numery().DodajZArrayOfInt(std::vector<std::int32_t>{10, 20, 30});
    obiekt->Teksty().Wartosc.AddStrings(QStringList{"x", "y"});
    // The cast comes before the shift because 1 << 40 does not fit in an int. The value is
    // 1099511627776, as in the table.
    obiekt->Duze().DodajWartosc(std::int64_t(1) << 40, 0);
    const struct
    {
        const char* Sciezka;
        bool PreferujTekst;
        // When true, a path the class cannot resolve gives an unassigned Variant, while a valid
        // path without a value gives Null or an empty text. Without the check, "Numery[]" gives
        // Null as well.
        bool SprawdzSciezke;
        // Positions count from 0 and must fit the 16-bit field number, so 32768 is as unknown to
        // the class as "x" or -1, while 3 is a proper path that just has no element.
        Variant Wynik;
    } przypadki[] = {
        {"Numery[1]", false, false, Variant(20)},
        {"Numery[1]", true, false, Variant("20")},
        {"Numery.[2]", false, false, Variant(30)},
        {"Teksty[1]", false, true, Variant("y")},
        {"Duze[0]", false, false, Variant(1099511627776LL)},
        {"Numery", true, false, Variant("10 20 30")},
        // Outside the list: the class declares the path, so an empty value.
        {"Numery[3]", false, true, Variant::Null()},
        {"Numery[3]", true, true, Variant("")},
        {"Ulamki[0]", false, true, Variant::Null()},
        // Not a position: the class does not know the path.
        {"Numery[x]", false, true, Variant()},
        {"Numery[-1]", false, true, Variant()},
        {"Numery[99999999999999999999]", false, true, Variant()},
        {"Numery[32768]", false, true, Variant()},
        {"Numery[1", false, true, Variant()},
        {"Numery[1]", false, false, Variant(20)},
        {"Numery[]", false, false, Variant::Null()},
    };
    for (const auto& p : przypadki) {
        const Variant wynik =
            obiekt->DajTrescWgSciezki(QString::fromUtf8(p.Sciezka), p.PreferujTekst, p.SprawdzSciezke);
        // The type is compared as well because the texts alone would hide a difference: the number
        // 20 and the text "20" both print as 20.
        EXPECT_EQ(VarType(wynik), VarType(p.Wynik)) << p.Sciezka;
        EXPECT_EQ(VarToStr(wynik), VarToStr(p.Wynik)) << p.Sciezka;
    }
    EXPECT_EQ(obiekt->TekstowoWgSciezki(u"Teksty[0]"), "x");
    EXPECT_EQ(VarToStr(obiekt->VariantowoWgSciezki(u"Numery[2]")), "30");
    EXPECT_EQ(VarToStr(obiekt->Numery().DajTrescWgSciezki(u"[0]", true, false)), "10");

    std::int16_t pole = -7;
    // An element is addressed as its list plus a field number, so the position 2 comes back in
    // pole.
    EXPECT_EQ(obiekt->ObiektIPole(u"Numery[2]", pole, false), &obiekt->Numery());
    EXPECT_EQ(pole, 2);
    // The object-level lookup needs a real element: with three values, position 3 gives null.
    EXPECT_EQ(obiekt->ObiektIPole(u"Numery[3]", pole, false), nullptr);
    // The sign ^ leads from the list up to its owner.
    EXPECT_EQ(obiekt->Numery().ObiektIPole(u"^", pole, false), obiekt.get());
    // A class has no contents to check against, so position 4 is accepted although obiekt has two
    // texts.
    EXPECT_EQ(TZListamiWartosci::KlasaStatyczna().KlasaIPole(u"Teksty[4]", pole),
              &TPoleStrList::KlasaStatyczna());
    EXPECT_EQ(pole, 4);
    EXPECT_TRUE(TZListamiWartosci::KlasaStatyczna().SciezkaIstnieje(u"Szerokie[0]"));
    EXPECT_FALSE(TZListamiWartosci::KlasaStatyczna().SciezkaIstnieje(u"Szerokie[a]"));
    // Elements are neither created nor written through paths.
    EXPECT_EQ(
        KomunikatBledu<KWException>([&] { obiekt->UstawVariantowoWgSciezki(u"Numery[7]", Variant(5)); }),
        "VWS: Błędna ścieżka : Numery[7]");
    // Position 0 exists, so the path resolves and the refusal comes from the list itself, with a
    // different message from the one for the missing position 7.
    EXPECT_EQ(
        KomunikatBledu<KWException>([&] { obiekt->UstawVariantowoWgSciezki(u"Numery[0]", Variant(5)); }),
        "Błędne wywołanie Numery.UstawVariantPola");
    EXPECT_EQ(obiekt->Numery().GetWartosci(0), 10);
}

TEST(ListaWartPola, AListInAThreadSafeTreeSharesItsLock)
{
    auto korzen = Utworz<TKorzenTS>();
    auto lista = Utworz<TPoleIntList>(korzen.get());
    // The list created with a parent takes over the lock of the tree. Without a parent, as in the
    // next check, there is none, so a standalone list has no locking of its own.
    EXPECT_EQ(lista->Sekcja(), korzen->Sekcja());
    EXPECT_EQ(Utworz<TPoleIntList>()->Sekcja(), nullptr);
}

} // namespace
} // namespace kw
