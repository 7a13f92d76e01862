/*
 * Checks how fields of an object are chosen by number, name or path, and what is then done with
 * them: matching against given values, ordering against values, and comparing two objects on the
 * chosen fields or on the rest. TSelektorPola reads one argument, RozwiazSelektor turns it into an
 * owning object and a field number, and TPolaPominiete holds a set of fields to leave out. The
 * object cases start from the values set by Wypelniony, so the expected signs rest on them. Error
 * cases check the message text, whose prefix tells which operation refused the argument.
 */
#include "KWKontrolki/TypyPolBazowe/Cechy.h"
#include "KWKontrolki/TypyPolBazowe/WyborPol.h"
#include "platforma/PorownanieTekstow.h"
#include "tests/KWKontrolki/PomocTestowPol.h"
#include "tests/wspolne/KlasyTestowe.h"

#include <gtest/gtest.h>

namespace kw {
namespace {

using testy::TInnyTestowy;
using testy::TTestowy;
using testy::TTestowyPochodny;

constexpr auto Wazny = TRozmiarLiter::rlRozmLiterWazny;
constexpr auto Niewazny = TRozmiarLiter::rlRozmLiterNiewazny;

// An object with a few values: Liczba 5, Nazwa "Abc", Podobiekt.X 7.
KWPtr<TTestowy> Wypelniony()
{
    auto o = Utworz<TTestowy>();
    o->UstawLiczba(5);
    o->UstawNazwa(QStringLiteral("Abc"));
    o->Podobiekt().UstawX(7);
    return o;
}

TEST(WyborPol, SelectorsAreNumbersOrTexts)
{
    // The second argument becomes the prefix of the error message, as the refused types at the end
    // of this test show.
    const TSelektorPola numer = TSelektorPola::Czytaj(3, u"KOD");
    EXPECT_TRUE(numer.JestNumerem());
    EXPECT_EQ(numer.NrPola(), std::optional<std::int16_t>(3));
    // Outside the 16-bit range a number names no field; it must not wrap.
    EXPECT_FALSE(TSelektorPola::Czytaj(65536 + 3, u"KOD").NrPola());
    // -2 fits in 16 bits and is refused all the same, while -1 is let through as a number, so the
    // lower bound is -1 and not 0. The case above, 65536 + 3, would come out as field 3 if it
    // wrapped.
    EXPECT_FALSE(TSelektorPola::Czytaj(-2, u"KOD").NrPola());
    EXPECT_EQ(TSelektorPola::Czytaj(-1, u"KOD").NrPola(), std::optional<std::int16_t>(-1));

    // Three kinds of text argument must give the same path. The dot alone stops the text from
    // being a plain name, and an index in brackets does the same below.
    for (const TVarRec& tekst : {TVarRec("a.b"), TVarRec::AnsiString("a.b"), TVarRec::ShortString("a.b")}) {
        const TSelektorPola s = TSelektorPola::Czytaj(tekst, u"KOD");
        EXPECT_FALSE(s.JestNumerem());
        EXPECT_EQ(s.Sciezka(), "a.b");
        EXPECT_FALSE(s.JestProstaNazwa());
    }
    EXPECT_TRUE(TSelektorPola::Czytaj("Nazwa", u"KOD").JestProstaNazwa());
    EXPECT_FALSE(TSelektorPola::Czytaj("Lista[0]", u"KOD").JestProstaNazwa());

    // An Int64 is refused as a selector even when its value is small, although MaCechy accepts one
    // as a value to match.
    for (const TVarRec& zly : {TVarRec(1.5), TVarRec(true), TVarRec::WideString("x"), TVarRec(u'x'),
                               TVarRec(std::int64_t(1)), TVarRec(nullptr)})
        EXPECT_EQ(KomunikatBledu<KWException>([&] { TSelektorPola::Czytaj(zly, u"KOD"); }),
                  "KOD: Błędny typ indeksu");
}

TEST(WyborPol, ResolvingFollowsPaths)
{
    auto o = Wypelniony();
    // The target is the object holding the last segment, not the root: for Podobiekt.X it is the
    // sub-object, with 0 as the number of X inside it.
    TCelSelektora cel = RozwiazSelektor(*o, TSelektorPola::Czytaj("Podobiekt.X", u"KOD"), false);
    ASSERT_TRUE(cel);
    EXPECT_EQ(cel.Obiekt, &o->Podobiekt());
    EXPECT_EQ(cel.NrPola, 0);
    cel = RozwiazSelektor(*o, TSelektorPola::Czytaj(2, u"KOD"), false);
    EXPECT_EQ(cel.Obiekt, o.get());
    EXPECT_EQ(cel.NrPola, 2);
    // With the last argument true, an unknown name and a number past the fields both give an empty
    // target instead of an exception.
    EXPECT_FALSE(RozwiazSelektor(*o, TSelektorPola::Czytaj("Brak", u"KOD"), true));
    EXPECT_FALSE(RozwiazSelektor(*o, TSelektorPola::Czytaj(100000, u"KOD"), true));
}

TEST(WyborPol, SkippedFieldsByNumberAndPlainName)
{
    const auto& klasa = TTestowy::KlasaStatyczna();
    // 0 and nAZWA select Liczba and Nazwa, names being matched without regard to case. The unknown
    // name and the number 70000 are passed over without an error, so a skip list may mention
    // fields the class lacks.
    const TPolaPominiete pominiete(klasa, Argumenty({0, "nAZWA", "Nieznane", 70000}), u"ZDO");
    EXPECT_TRUE(pominiete.Zawiera(TTestowy::pLiczba));
    EXPECT_TRUE(pominiete.Zawiera(TTestowy::pNazwa));
    EXPECT_FALSE(pominiete.Zawiera(TTestowy::pFlaga));
    // A path is an error and not just an unknown name: the set answers for field numbers of one
    // class and cannot express a part of a sub-object.
    EXPECT_EQ(KomunikatBledu<KWException>([&] { TPolaPominiete(klasa, Argumenty({"Podobiekt.X"}), u"ZDO"); }),
              "ZDO: Błędne podpole = \"Podobiekt.X\"");
    EXPECT_EQ(KomunikatBledu<KWException>([&] { TPolaPominiete(klasa, Argumenty({2.5}), u"ZDO"); }),
              "ZDO: Błędny typ indeksu");
}

// --- criteria ----------------------------------------------------------------------------

struct TPrzypadekCechy
{
    const char* Opis;
    // Pola and Wartosci are read in step, the selector at index i with the value at index i, so a
    // row needs both lists of the same length.
    std::vector<TVarRec> Pola;
    std::vector<TVarRec> Wartosci;
    TRozmiarLiter RozmLiter;
    bool Oczekiwane;
};

TEST(Cechy, MaCechyPairByPair)
{
    auto o = Wypelniony();
    // A field never written counts as the empty value of its type, so it matches 0, an empty text
    // or false but not true. A number past the fields and a null pointer on the way are empty in
    // the same manner, yet an unknown name fails even against 0. Pairs are joined by "and", which
    // is why an empty list matches.
    const TPrzypadekCechy przypadki[] = {
        {"equal number", {0}, {5}, Wazny, true},
        {"other number", {0}, {6}, Wazny, false},
        {"number as Int64 and Extended", {0, 0}, {std::int64_t(5), 5.0}, Wazny, true},
        {"text exactly", {"Nazwa"}, {"Abc"}, Wazny, true},
        {"text in other case", {"Nazwa"}, {"ABC"}, Wazny, false},
        {"text ignoring case", {"Nazwa"}, {"aBC"}, Niewazny, true},
        {"wide text ignoring case", {1}, {TVarRec::WideString("ABC")}, Niewazny, true},
        {"8-bit text", {1}, {TVarRec::AnsiString("Abc")}, Wazny, true},
        {"path into the sub-object", {"Podobiekt.X"}, {7}, Wazny, true},
        {"never written Integer meets 0", {"Krotka"}, {0}, Wazny, true},
        {"never written String meets ''", {"Podobiekt.Opis"}, {""}, Wazny, true},
        {"never written Boolean meets false", {TTestowy::pFlaga}, {false}, Wazny, true},
        {"never written field misses a value", {TTestowy::pFlaga}, {true}, Wazny, false},
        {"a number past the fields is empty", {100000}, {0}, Wazny, true},
        {"unknown name", {"Brak"}, {0}, Wazny, false},
        {"null pointer on the way is empty", {"Wskaznik.Liczba"}, {0}, Wazny, true},
        {"one pair fails", {0, "Nazwa"}, {5, "x"}, Wazny, false},
        {"no pairs", {}, {}, Wazny, true},
    };
    for (const TPrzypadekCechy& p : przypadki)
        EXPECT_EQ(o->MaCechy(p.Pola, p.Wartosci, p.RozmLiter), p.Oczekiwane) << p.Opis;
}

TEST(Cechy, ErrorsNameTheOperation)
{
    auto o = Wypelniony();
    // The prefix separates two stages: OMC for a selector of a wrong type, PMC for a path that
    // tries to go on past a field holding no object, as Liczba.X does.
    EXPECT_EQ(KomunikatBledu<KWException>([&] { o->MaCechy(Argumenty({1.5}), Argumenty({0}), Wazny); }),
              "OMC: Błędny typ indeksu");
    EXPECT_EQ(
        KomunikatBledu<KWException>([&] { o->MaCechy(Argumenty({"Liczba.X"}), Argumenty({0}), Wazny); }),
        "PMC: Błędny typ pola Liczba.X");
    // PorownajCechy has its own pair of prefixes for the same two stages, POC for the selector
    // type and PPONZC for the path.
    EXPECT_EQ(KomunikatBledu<KWException>(
                  [&] { o->PorownajCechy(Argumenty({true}), Argumenty({0}), Wazny, LocaleNiestandardowy); }),
              "POC: Błędny typ indeksu");
    EXPECT_EQ(KomunikatBledu<KWException>([&] {
                  o->PorownajCechy(Argumenty({"Nazwa.X"}), Argumenty({0}), Wazny, LocaleNiestandardowy);
              }),
              "PPONZC: Błędny typ pola Nazwa.X");
    // Two selectors against one value: lists of unequal length raise an assertion instead of being
    // cut to the shorter one.
    EXPECT_THROW(o->MaCechy(Argumenty({0, 1}), Argumenty({0}), Wazny), EAssertionFailed);
}

TEST(Cechy, PathsThroughPointersAndOfAnyLength)
{
    auto o = Wypelniony();
    auto inny = Wypelniony();
    // 9 differs from the 5 kept in o, so the match below can only come from following the pointer.
    inny->UstawLiczba(9);
    o->UstawWskaznik(inny.get());
    EXPECT_TRUE(o->MaCechy(Argumenty({"Wskaznik.Liczba"}), Argumenty({9}), Wazny));

    // A pointer at the object itself makes a path of any length walkable: a
    // million steps must cost no stack.
    inny->UstawWskaznik(inny.get());
    QString dluga;
    // Each step adds 9 characters, so the path ends at 9,000,006 with the final Liczba. The
    // pointer leads back to inny every time, and the last segment therefore reads the same 9.
    for (int i = 0; i < 1'000'000; ++i)
        dluga += QStringLiteral("Wskaznik.");
    dluga += QStringLiteral("Liczba");
    EXPECT_TRUE(inny->MaCechy(Argumenty({dluga}), Argumenty({9}), Wazny));
    EXPECT_EQ(inny->PorownajCechy(Argumenty({dluga}), Argumenty({9}), Wazny, LocaleNiestandardowy), 0);

    // Unterminated brackets and empty segments name nothing.
    for (const char* zla : {"[", "Podobiekt[0", "Podobiekt[", ".", ""})
        EXPECT_FALSE(o->MaCechy(Argumenty({zla}), Argumenty({5}), Wazny)) << zla;
    // Unlike the texts in the loop, this one begins with an existing text field, so the bracket
    // tries to go inside a value that holds no object. That is an error, not a mere mismatch.
    EXPECT_EQ(KomunikatBledu<KWException>([&] { o->MaCechy(Argumenty({"Nazwa["}), Argumenty({0}), Wazny); }),
              "PMC: Błędny typ pola Nazwa[");
}

TEST(Cechy, PorownajCechyGivesTheFirstDifference)
{
    auto o = Wypelniony();
    const auto porownaj = [&](TArgumenty p_Pola, TArgumenty p_Wartosci) {
        return o->PorownajCechy(p_Pola, p_Wartosci, Niewazny, LocaleNiestandardowy);
    };
    // The sign of (criterion - value).
    EXPECT_EQ(porownaj(Argumenty({0}), Argumenty({3})), -1);
    EXPECT_EQ(porownaj(Argumenty({0}), Argumenty({7})), 1);
    // The first pair ties at 5, so the second decides: with case ignored, abd comes after Abc and
    // the result is 1.
    EXPECT_EQ(porownaj(Argumenty({0, "Nazwa"}), Argumenty({5, "abd"})), 1);
    EXPECT_EQ(porownaj(Argumenty({0, "Nazwa"}), Argumenty({5, "ABC"})), 0);
    EXPECT_EQ(porownaj(Argumenty({"Podobiekt.X"}), Argumenty({7})), 0);
    // Missing fields and unknown names compare as Null: against 0, equal.
    EXPECT_EQ(porownaj(Argumenty({"Krotka", "Brak", 100000}), Argumenty({0, 0, 0})), 0);
    // Krotka was never written and sorts below 2, so the criterion is the greater side. In the
    // line above Brak also counts as Null and equals 0, whereas MaCechy fails on an unknown name.
    EXPECT_EQ(porownaj(Argumenty({"Krotka"}), Argumenty({2})), 1);
    EXPECT_EQ(porownaj(Argumenty({}), Argumenty({})), 0);
}

// --- comparing on chosen fields -------------------------------------------------------------

TEST(PorownanieWgPol, ListedFieldsOnly)
{
    auto a = Wypelniony();
    auto b = Wypelniony();
    // After these two changes a holds 5, Abc and 7 where b holds 5, abd and 1. The result has the
    // sign of a minus b, so Nazwa gives -1 and Podobiekt.X gives 1.
    b->UstawNazwa(QStringLiteral("abd"));
    b->Podobiekt().UstawX(1);
    const auto wgPol = [&](TArgumenty p_Pola) {
        return a->PorownajWgPol(b.get(), p_Pola, Niewazny, LocaleNiestandardowy);
    };
    EXPECT_EQ(wgPol(Argumenty({0})), 0);
    EXPECT_EQ(wgPol(Argumenty({0, "Nazwa"})), -1);
    EXPECT_EQ(wgPol(Argumenty({"Podobiekt.X"})), 1);
    EXPECT_EQ(wgPol(Argumenty({})), 0);
    // An object compared with itself gives 0 even with a selector of a wrong type; the same 1.5
    // against another object throws in the next check.
    EXPECT_EQ(a->PorownajWgPol(a.get(), Argumenty({1.5}), Wazny, 0), 0);
    EXPECT_EQ(KomunikatBledu<KWException>([&] { wgPol(Argumenty({1.5})); }), "PWP: Błędny typ indeksu");
    EXPECT_TRUE(JestAsercja(
        KomunikatBledu<EAssertionFailed>([&] { a->PorownajWgPol(nullptr, Argumenty({0}), Wazny, 0); }),
        QStringLiteral("Błąd porównania w TTestowy.PorownajWgPol:\rbrak danych do porównania")));

    // A value against none: the value is greater.
    b->UstawMaWartosc(TTestowy::pLiczba, false);
    EXPECT_EQ(wgPol(Argumenty({0})), 1);
}

TEST(PorownanieWgPol, UnrelatedClassesOnlyOnWhatBothHave)
{
    auto a = Wypelniony();
    auto inny = Utworz<TInnyTestowy>();
    // Filled with the same 5 as in a, so that the comparison by name has equal values to find.
    inny->SetInteger(0, 5);
    EXPECT_EQ(a->PorownajWgPol(inny.get(), Argumenty({"Liczba"}), Wazny, 0), 0);
    // A field number has a shared meaning only between related classes, so for an unrelated class
    // it ends in an assertion, while the name Liczba was accepted above.
    EXPECT_TRUE(JestAsercja(
        KomunikatBledu<EAssertionFailed>([&] { a->PorownajWgPol(inny.get(), Argumenty({0}), Wazny, 0); }),
        QStringLiteral(
            "Błąd porównania w TTestowy.WykonajPorownWgPol:\rporównywane dane są typu TInnyTestowy")));
    // A derived class compares on the fields of either.
    auto pochodny = Utworz<TTestowyPochodny>();
    pochodny->SetInteger(TTestowy::pLiczba, 5);
    // Krotka is unwritten on both sides, and two missing values count as equal.
    EXPECT_EQ(a->PorownajWgPol(pochodny.get(), Argumenty({0, "Krotka"}), Wazny, 0), 0);
}

TEST(PorownanieWgPol, AllButTheSkippedFields)
{
    auto a = Wypelniony();
    auto b = Wypelniony();
    b->UstawNazwa(QStringLiteral("Zzz"));
    const auto oprocz = [&](TArgumenty p_Pomin) {
        return a->PorownajOproczPol(b.get(), p_Pomin, Wazny, LocaleNiestandardowy);
    };
    EXPECT_EQ(oprocz(Argumenty({})), -1);
    // The skipped name matches in lower case although Wazny is passed: that flag governs the
    // compared values, not the field names.
    EXPECT_EQ(oprocz(Argumenty({"nazwa"})), 0);
    EXPECT_EQ(oprocz(Argumenty({TTestowy::pNazwa})), 0);
    b->Podobiekt().UstawOpis(QStringLiteral("inny"));
    EXPECT_NE(oprocz(Argumenty({"Nazwa"})), 0);
    // The difference in Opis goes away only when the whole Podobiekt is skipped, since a path to a
    // single nested field is refused just below.
    EXPECT_EQ(oprocz(Argumenty({"Nazwa", "Podobiekt"})), 0);
    EXPECT_EQ(KomunikatBledu<KWException>([&] { oprocz(Argumenty({"Podobiekt.X"})); }),
              "POP: Błędne podpole = \"Podobiekt.X\"");
    EXPECT_EQ(KomunikatBledu<KWException>([&] { oprocz(Argumenty({2.5})); }), "POP: Błędny typ indeksu");
}

} // namespace
} // namespace kw
