/*
 * Exercises the group operations on objects whose fields are reached by number, name or dotted
 * path: clearing, copying, moving, temporary plugging, text cleaning, describing and walking the
 * object tree. Most tests start from the object built by Wypelniony, apply one operation and then
 * check both the values and which fields still count as having one, since an empty field reads as
 * 0 or "". The number -1 stands for the object itself. KomunikatBledu runs an action and returns
 * the text of the expected exception, so error wording is part of what is fixed here. Tests share
 * no objects and can run in any order.
 */
#include "KWKontrolki/TypyPolBazowe/CzyszczenieTekstow.h"
#include "KWKontrolki/TypyPolBazowe/WyborPol.h"
#include "tests/KWKontrolki/PomocTestowPol.h"
#include "tests/wspolne/KlasyTestowe.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

namespace kw {
namespace {

using testy::TInnyTestowy;
using testy::TPodobiekt;
using testy::TTestowy;
using testy::TTestowyPochodny;

constexpr auto Zawsze = TTrybKopiowaniaPol::tkpZawsze;
constexpr auto GdyZrodloNiepuste = TTrybKopiowaniaPol::tkpGdyZrodloNiepuste;
constexpr auto GdyCelPusty = TTrybKopiowaniaPol::tkpGdyCelPusty;

// Liczba 5, Nazwa "Abc", Podobiekt.X 7.
KWPtr<TTestowy> Wypelniony()
{
    auto o = Utworz<TTestowy>();
    o->UstawLiczba(5);
    o->UstawNazwa(QStringLiteral("Abc"));
    o->Podobiekt().UstawX(7);
    return o;
}

// --- zeroing and has-value -------------------------------------------------------------

TEST(ZerowaniePol, ByNumberNameAndPath)
{
    auto o = Wypelniony();
    o->SetSmallint(TTestowy::pKrotka, 3);
    // One list may mix numbers and paths. A number beyond the last field, such as 100000, is
    // skipped without an error.
    o->ZerujDanePol(Argumenty({TTestowy::pLiczba, "Podobiekt.X", 100000}));
    EXPECT_FALSE(o->MaWartosc(TTestowy::pLiczba));
    // A cleared field still reads as 0, so only MaWartosc tells it from a field that holds 0.
    EXPECT_EQ(o->GetInteger(TTestowy::pLiczba), 0);
    EXPECT_FALSE(o->Podobiekt().MaWartosc(0));
    EXPECT_TRUE(o->MaWartosc(TTestowy::pNazwa));

    // Names match regardless of letter case: "NAZWA" protects Nazwa, while Krotka, set above, is
    // cleared.
    o->ZerujDaneOprocz(Argumenty({"NAZWA"}));
    EXPECT_TRUE(o->MaWartosc(TTestowy::pNazwa));
    EXPECT_FALSE(o->MaWartosc(TTestowy::pKrotka));

    // Three different refusals: an index that is neither number nor text, a path that tries to
    // step into a plain text field, and a path given as an exception, where only the object's own
    // fields may be named.
    EXPECT_EQ(KomunikatBledu<KWException>([&] { o->ZerujDanePol(Argumenty({1.5})); }),
              "ZDP: Błędny typ indeksu");
    EXPECT_EQ(KomunikatBledu<KWException>([&] { o->ZerujDanePol(Argumenty({"Nazwa.X"})); }),
              "ZP: Błędny typ pola Nazwa.X");
    EXPECT_EQ(KomunikatBledu<KWException>([&] { o->ZerujDaneOprocz(Argumenty({"Podobiekt.X"})); }),
              "ZDO: Błędne podpole = \"Podobiekt.X\"");
}

TEST(ZerowaniePol, ThroughPointersAndLongPaths)
{
    auto o = Wypelniony();
    auto cel = Wypelniony();
    o->UstawWskaznik(cel.get());
    // The path goes through the pointer, so the field is cleared in cel while o keeps its own
    // Nazwa.
    o->ZerujPole(u"Wskaznik.Nazwa");
    EXPECT_FALSE(cel->MaWartosc(TTestowy::pNazwa));
    // cel now points at itself, so a path of a million steps goes from o to cel and then stays
    // there. Following it must not use stack for each step.
    cel->UstawWskaznik(cel.get());
    QString dluga;
    for (int i = 0; i < 1'000'000; ++i)
        dluga += QStringLiteral("Wskaznik.");
    o->ZerujPole(dluga + QStringLiteral("Liczba"));
    EXPECT_FALSE(cel->MaWartosc(TTestowy::pLiczba));
    // An unknown name and a malformed path are ignored. That o still has its Liczba also shows
    // that the long path cleared the one in cel.
    o->ZerujPole(u"Nieznane.Pole");
    o->ZerujPole(u"Podobiekt[");
    EXPECT_TRUE(o->MaWartosc(TTestowy::pLiczba));
}

TEST(ZerowaniePol, PolaMajaWartosc)
{
    constexpr auto Wszystkie = TKtorychPolDotyczy::kpdWszystkie;
    constexpr auto Ktorekolwiek = TKtorychPolDotyczy::kpdKtorekolwiek;
    auto o = Utworz<TTestowy>();
    o->SetWideString(TTestowy::pSzeroki, QStringLiteral("ostatnie"));
    // With -1 the question covers the whole object: one filled field satisfies "any", while the
    // remaining empty ones defeat "all".
    EXPECT_TRUE(o->PolaMajaWartosc(Argumenty({-1}), Ktorekolwiek));
    EXPECT_FALSE(o->PolaMajaWartosc(Argumenty({-1}), Wszystkie));
    // An empty list gives false in both modes; "all of none" is not taken as true.
    EXPECT_FALSE(o->PolaMajaWartosc(Argumenty({}), Ktorekolwiek));
    EXPECT_FALSE(o->PolaMajaWartosc(Argumenty({}), Wszystkie));

    o->UstawLiczba(1);
    o->Podobiekt().UstawX(2);
    EXPECT_TRUE(o->PolaMajaWartosc(Argumenty({0, "Podobiekt.X", "Podobiekt"}), Wszystkie));
    EXPECT_FALSE(o->PolaMajaWartosc(Argumenty({0, "Nazwa"}), Wszystkie));
    // An unknown name and a number out of range count as fields without a value, so the filled
    // field 0 decides the result.
    EXPECT_TRUE(o->PolaMajaWartosc(Argumenty({"Nazwa", "Brak", 70000, 0}), Ktorekolwiek));
    // Podobiekt.Opis has never been set. If the question created it, the last used field number
    // checked next would rise from 0 to 1.
    EXPECT_FALSE(o->PolaMajaWartosc(Argumenty({"Nazwa", "Podobiekt.Opis"}), Ktorekolwiek));
    // Asking creates nothing.
    EXPECT_EQ(o->Podobiekt().OstUzywanePole(), 0);
    // A value outside the enumeration is rejected and not treated as one of the two modes.
    EXPECT_EQ(KomunikatBledu<KWException>(
                  [&] { o->PolaMajaWartosc(Argumenty({0}), static_cast<TKtorychPolDotyczy>(7)); }),
              "błędne użycie metody");

    // Liczba, Podobiekt and Szeroki hold values, so the result becomes true once all three are
    // excepted.
    EXPECT_FALSE(o->PolaPusteOprocz({TTestowy::pLiczba}));
    EXPECT_TRUE(o->PolaPusteOprocz({TTestowy::pLiczba, TTestowy::pPodobiekt, TTestowy::pSzeroki}));
}

// --- copying -------------------------------------------------------------------------------

struct TPrzypadekTrybu
{
    // One copying mode with what it must leave in the target.
    TTrybKopiowaniaPol Tryb;
    // Liczba: the source has none, the target 1. Nazwa: the source "z", the target "c".
    // Krotka: the source 4, the target none.
    bool LiczbaZostaje;
    const char* Nazwa;
};

TEST(KopiowaniePol, ModesOfKopiujDanePol)
{
    // Traced by row: the first mode copies emptiness too, so the target's Liczba 1 is cleared. The
    // second skips the empty source but still replaces "c" with "z". The third keeps whatever the
    // target already has. Krotka becomes 4 in all three, as the source has it and the target does
    // not.
    const TPrzypadekTrybu przypadki[] = {
        {Zawsze, false, "z"},
        {GdyZrodloNiepuste, true, "z"},
        {GdyCelPusty, true, "c"},
    };
    for (const TPrzypadekTrybu& p : przypadki) {
        auto zrodlo = Utworz<TTestowy>();
        zrodlo->UstawNazwa(QStringLiteral("z"));
        zrodlo->SetSmallint(TTestowy::pKrotka, 4);
        for (const bool wgSciezki : {false, true}) {
            // A new target for each pass, because the previous copy has already changed the old
            // one.
            auto cel = Utworz<TTestowy>();
            cel->UstawLiczba(1);
            cel->UstawNazwa(QStringLiteral("c"));
            if (wgSciezki)
                cel->KopiujDanePol(zrodlo.get(), Argumenty({"Liczba", "Nazwa", "Krotka"}), p.Tryb);
            else
                cel->KopiujDanePol(zrodlo.get(), Argumenty({0, 1, TTestowy::pKrotka}), p.Tryb);
            EXPECT_EQ(cel->MaWartosc(TTestowy::pLiczba), p.LiczbaZostaje) << int(p.Tryb) << wgSciezki;
            EXPECT_EQ(cel->Nazwa(), p.Nazwa) << int(p.Tryb) << wgSciezki;
            EXPECT_EQ(cel->GetSmallint(TTestowy::pKrotka), 4) << int(p.Tryb) << wgSciezki;
        }
    }
}

TEST(KopiowaniePol, ReferencesFollowTheCopiedObjects)
{
    auto zrodlo = Wypelniony();
    zrodlo->UstawOdnosnik(&zrodlo->Podobiekt());
    auto cel = Utworz<TTestowy>();
    // The sub-object and the reference to it are copied in one call, and the reference must end up
    // at the target's own copy. Left at the source's sub-object, it would dangle once the source
    // is gone.
    cel->KopiujDanePol(zrodlo.get(), Argumenty({"Podobiekt", TTestowy::pOdnosnik}));
    EXPECT_EQ(cel->Podobiekt().X(), 7);
    EXPECT_EQ(cel->Odnosnik(), &cel->Podobiekt());

    EXPECT_TRUE(
        JestAsercja(KomunikatBledu<EAssertionFailed>([&] { cel->KopiujDanePol(nullptr, Argumenty({0})); }),
                    QStringLiteral("Błąd kopiowania w TTestowy:\rbrak danych do skopiowania")));
    // A floating-point index is refused even when it is a whole number.
    EXPECT_EQ(KomunikatBledu<KWException>([&] { cel->KopiujDanePol(zrodlo.get(), Argumenty({2.0})); }),
              "KDP: Błędny typ indeksu");
    // Copying an object onto itself must pass without an exception.
    cel->KopiujDanePol(cel.get(), Argumenty({0}));
}

TEST(KopiowaniePol, AllButAndByClass)
{
    auto zrodlo = Utworz<TTestowyPochodny>();
    zrodlo->SetInteger(TTestowy::pLiczba, 3);
    zrodlo->SetString(TTestowy::pNazwa, QStringLiteral("n"));
    // Field 18 belongs to TTestowyPochodny itself and not to its base class, which the copy by
    // class below relies on.
    zrodlo->SetString(18, QStringLiteral("dodatkowe"));

    auto cel = Utworz<TTestowyPochodny>();
    cel->SetInteger(TTestowy::pLiczba, 9);
    // The excepted field keeps the target's 9 although the source has 3.
    cel->KopiujDaneOprocz(zrodlo.get(), Argumenty({"Liczba"}));
    EXPECT_EQ(cel->GetInteger(TTestowy::pLiczba), 9);
    EXPECT_EQ(cel->GetString(18), "dodatkowe");

    auto tylkoPochodnej = Utworz<TTestowyPochodny>();
    // Copies the fields declared by the listed class and not the inherited ones, so field 18
    // arrives and Liczba stays empty.
    tylkoPochodnej->KopiujDaneKlas(zrodlo.get(), {&TTestowyPochodny::KlasaStatyczna()});
    EXPECT_EQ(tylkoPochodnej->GetString(18), "dodatkowe");
    EXPECT_FALSE(tylkoPochodnej->MaWartosc(TTestowy::pLiczba));

    auto inny = Utworz<TInnyTestowy>();
    EXPECT_TRUE(JestAsercja(
        KomunikatBledu<EAssertionFailed>([&] { cel->KopiujDaneOprocz(inny.get(), Argumenty({})); }),
        QStringLiteral("Błąd kopiowania w TTestowyPochodny:\rźródło danych jest typu TInnyTestowy")));
}

TEST(PrzepiszDane, BetweenClassesAndPositions)
{
    auto zrodlo = Wypelniony();
    auto cel = Utworz<TTestowy>();
    // Fields are paired by position and converted: the integer 5 becomes 5.0. Two pairs write to
    // Podobiekt.Opis, and the later one wins, leaving "Abc" and not "7".
    cel->PrzepiszDane(zrodlo.get(), Argumenty({0, "Podobiekt.X", "Nazwa"}),
                      Argumenty({TTestowy::pUlamek, "Podobiekt.Opis", "Podobiekt.Opis"}));
    EXPECT_EQ(cel->GetDouble(TTestowy::pUlamek), 5.0);
    EXPECT_TRUE(cel->MaWartosc(TTestowy::pUlamek));
    EXPECT_EQ(cel->Podobiekt().Opis(), "Abc");

    // A missing source clears the target only in mode tkpZawsze.
    cel->PrzepiszDane(zrodlo.get(), Argumenty({TTestowy::pKrotka}), Argumenty({TTestowy::pUlamek}),
                      GdyZrodloNiepuste);
    EXPECT_TRUE(cel->MaWartosc(TTestowy::pUlamek));
    // With no mode given, the copy behaves as tkpZawsze, so the empty Krotka empties Ulamek.
    cel->PrzepiszDane(zrodlo.get(), Argumenty({TTestowy::pKrotka}), Argumenty({TTestowy::pUlamek}));
    EXPECT_FALSE(cel->MaWartosc(TTestowy::pUlamek));

    // A whole object into an object field, and an object into a field of its
    // own class.
    cel->PrzepiszDane(&zrodlo->Podobiekt(), Argumenty({-1}), Argumenty({TTestowy::pPodobiekt}));
    EXPECT_EQ(cel->Podobiekt().X(), 7);

    const auto blad = [&](TArgumenty p_Z, TArgumenty p_Do) {
        return KomunikatBledu<EAssertionFailed>([&] { cel->PrzepiszDane(zrodlo.get(), p_Z, p_Do); });
    };
    // The refusal goes by the field types, not by the value: 5 would fit a smallint, yet the
    // narrowing copy is not allowed.
    EXPECT_TRUE(
        JestAsercja(blad(Argumenty({0}), Argumenty({TTestowy::pKrotka})),
                    QStringLiteral("Błąd przepisania w TTestowy:\rpróba przepisania pola typu TPoleInteger "
                                   "do TPoleSmallint")));
    EXPECT_TRUE(JestAsercja(blad(Argumenty({0, 1}), Argumenty({0})),
                            QStringLiteral("Błąd przepisania w TTestowy:\rróżna liczba pól")));
    EXPECT_TRUE(JestAsercja(
        KomunikatBledu<EAssertionFailed>([&] { cel->PrzepiszDane(nullptr, Argumenty({0}), Argumenty({0})); }),
        QStringLiteral("Błąd przepisania w TTestowy:\rbrak danych do przepisania")));
    // An unknown target path is an error here, whereas ZerujPole ignores one.
    EXPECT_EQ(KomunikatBledu<KWException>(
                  [&] { cel->PrzepiszDane(zrodlo.get(), Argumenty({0}), Argumenty({"Brak.Pole"})); }),
              "PD: Błędne podpole = \"Brak.Pole\"");
}

TEST(PrzepiszDane, WpiszDaneCopiesObjectsThroughIt)
{
    auto zrodlo = Wypelniony();
    auto cel = Utworz<TTestowy>();
    // Values are matched to fields by position. ArgPola wraps an object so that its contents are
    // written into the field.
    cel->WpiszDane({"Podobiekt", TTestowy::pLiczba}, {ArgPola(&zrodlo->Podobiekt()), 1});
    EXPECT_EQ(cel->Podobiekt().X(), 7);
    // An empty object written over a field empties it.
    auto pusty = Utworz<TPodobiekt>();
    cel->WpiszDane({"Podobiekt"}, {ArgPola(pusty.get())});
    EXPECT_FALSE(cel->MaWartosc(TTestowy::pPodobiekt));
    // Between unrelated classes, the common ancestor's fields.
    auto inny = Utworz<TInnyTestowy>();
    inny->SetInteger(0, 4);
    // "Self" addresses the whole target. Both classes have a field 0, but it is not a common one,
    // so the 4 must not arrive as Liczba. The 1 written by the first WpiszDane is gone as well,
    // hence the expected 0.
    cel->WpiszDane({"Self"}, {ArgPola(inny.get())});
    EXPECT_EQ(cel->Liczba(), 0);
}

TEST(PrzepnijLubKopiuj, FieldObjectsChangeHands)
{
    auto zrodlo = Wypelniony();
    // Raw addresses are kept because the test is about identity: after a move the same field
    // object must sit in the other owner, which equal values would not prove.
    TPole* nazwa = zrodlo->Pola(TTestowy::pNazwa);
    TPodobiekt* podobiekt = &zrodlo->Podobiekt();
    auto cel = Utworz<TTestowy>();
    cel->PrzepnijLubKopiuj(zrodlo.get(), TTestowy::pNazwa, TTestowy::pNazwa);
    EXPECT_EQ(cel->IstniejacePole(TTestowy::pNazwa), nazwa);
    EXPECT_EQ(cel->Nazwa(), "Abc");
    EXPECT_EQ(zrodlo->IstniejacePole(TTestowy::pNazwa), nullptr);

    // With -1 on both sides the whole contents move. The sub-object keeps its address and gets the
    // new parent, and the source is left without values.
    cel->PrzepnijLubKopiuj(zrodlo.get(), -1, -1);
    EXPECT_EQ(&cel->Podobiekt(), podobiekt);
    EXPECT_EQ(podobiekt->Rodzic(), cel.get());
    EXPECT_EQ(cel->Liczba(), 5);
    EXPECT_FALSE(cel->MaWartosc(TTestowy::pNazwa)) << "fields above the source's are cleared";
    EXPECT_FALSE(zrodlo->MaWartosc(-1));

    // Another class at the target: copied, not moved.
    auto inny = Utworz<TInnyTestowy>();
    // Field 0 here is an integer and the target a floating-point field, so no object can change
    // hands and 8 is converted to 8.0.
    inny->SetInteger(0, 8);
    cel->PrzepnijLubKopiuj(inny.get(), 0, TTestowy::pUlamek);
    EXPECT_EQ(cel->GetDouble(TTestowy::pUlamek), 8.0);

    const auto blad = [&](TObiekt* p_Zrodlo, std::int16_t p_Skad, std::int16_t p_Gdzie) {
        return KomunikatBledu<KWException>([&] { cel->PrzepnijLubKopiuj(p_Zrodlo, p_Skad, p_Gdzie); });
    };
    // -1 must be paired with a target that can hold an object; Liczba cannot.
    EXPECT_EQ(blad(zrodlo.get(), -1, TTestowy::pLiczba),
              "Błędne parametry TTestowy.PrzepnijLubKopiuj (TTestowy,-1,0) - pole docelowe nie dziedziczy po "
              "TObiekt");
    EXPECT_EQ(blad(zrodlo.get(), 0, 500),
              "Błędne parametry TTestowy.PrzepnijLubKopiuj (TTestowy,0,500) - pole docelowe nie istnieje");
    // Filled again because the moves above emptied it, and the next case needs an existing source
    // field to reach the error about its type.
    zrodlo = Wypelniony();
    EXPECT_EQ(blad(zrodlo.get(), TTestowy::pLiczba, -1),
              "Błędne parametry TTestowy.PrzepnijLubKopiuj (TTestowy,0,-1) - pole źródłowe nie dziedziczy po "
              "TObiekt");
    EXPECT_EQ(blad(nullptr, 0, 0),
              "Błędne parametry TTestowy.PrzepnijLubKopiuj (nil,0,0) - pole źródłowe nie istnieje");
    // Between two slots of one object.
    cel->UstawNazwa(QStringLiteral("przeniesiona"));
    // A move of a field onto itself must not lose it; the next call still needs its text.
    cel->PrzepnijLubKopiuj(cel.get(), TTestowy::pNazwa, TTestowy::pNazwa);
    cel->PrzepnijLubKopiuj(cel.get(), TTestowy::pNazwa, TTestowy::pAnsi);
    EXPECT_EQ(cel->Tekstowo(TTestowy::pAnsi), "przeniesiona");
    EXPECT_EQ(cel->Nazwa(), "przeniesiona") << "a field of another class is copied";
    // Moving an object into one inside it would free what is moved.
    EXPECT_EQ(
        blad(&cel->Podobiekt(), -1, -1),
        "Błędne parametry TTestowy.PrzepnijLubKopiuj (TPodobiekt,-1,-1) - źródło i cel w jednym drzewie "
        "obiektów");
    EXPECT_EQ(KomunikatBledu<KWException>([&] { cel->PrzepnijLubKopiuj(nullptr, Argumenty({0})); }),
              "Błędne parametry TTestowy.PrzepnijLubKopiuj - pole źródłowe nie istnieje");
}

// --- plugging -----------------------------------------------------------------------------

TEST(WpinaniePol, SlotsAreEmptyAfterwards)
{
    auto o = Wypelniony();
    auto obcy = Utworz<TPodobiekt>();
    auto wlasciciel = Utworz<TTestowy>();
    // This object already has a parent, so the test can see whether that parent is restored after
    // plugging.
    KWPtr<TPodobiekt> wpinany = Utworz<TPodobiekt>(wlasciciel.get());
    wpinany->UstawX(42);
    int widziane = 0;
    // For the duration of the action the object sits in the field of o and gets o's other fields
    // as neighbours. Afterwards it is taken out and the slot is left empty; the sub-object with X
    // 7 that was there before does not return.
    o->WykonajPoWpieciu(TTestowy::pPodobiekt, wpinany.get(), [&](TObiektBazowy* p_Obiekt) {
        widziane = static_cast<TTestowy*>(p_Obiekt)->Podobiekt().X();
    });
    EXPECT_EQ(widziane, 42);
    EXPECT_EQ(o->IstniejacePole(TTestowy::pPodobiekt), nullptr);
    EXPECT_EQ(wpinany->Rodzic(), wlasciciel.get());

    // And when the action raises.
    EXPECT_THROW(o->WykonajPoWpieciu(TTestowy::pPodobiekt, obcy.get(),
                                     [](TObiektBazowy*) { throw std::runtime_error("x"); }),
                 std::runtime_error);
    EXPECT_EQ(o->IstniejacePole(TTestowy::pPodobiekt), nullptr);
    // An object without a parent goes back to having none, even when the action ended with an
    // exception.
    EXPECT_EQ(obcy->Rodzic(), nullptr);
    EXPECT_TRUE(JestAsercja(KomunikatBledu<EAssertionFailed>([&] {
                                o->WykonajPoWpieciu({0, 1}, {nullptr}, [](TObiektBazowy*) {});
                            }),
                            QStringLiteral("Błąd JakoStringPoWpieciu w TTestowy:\rróżna liczba pól")));
}

// --- text cleaning --------------------------------------------------------------------------

TEST(CzyszczenieTekstow, SizeRules)
{
    struct TPrzypadek
    {
        // Some literals are split after \x01 because a hex escape takes all hex digits that
        // follow, so "\x01b" would be read as a single character.
        const char* Tekst;
        qsizetype Rozmiar;
        bool Trymuj, UsunObce, DoLinii;
        const char* Oczekiwany;
    };
    // A size of 0 means no limit. Trimming and removal of control characters come before cutting,
    // so " a\x01bcd" with limit 2 gives "ab"; a tab is kept. "\r\n" turns into one space, not two.
    // In the rows that join lines, edge spaces go when a limit is given, even without Trymuj, and
    // stay when the size is 0, even with it.
    const TPrzypadek przypadki[] = {
        {"  abcdef  ", 3, false, false, false, "  a"},
        {"  abcdef  ", 3, true, false, false, "abc"},
        {"  abcdef  ", 0, true, false, false, "abcdef"},
        {"  ab  ", 0, false, false, false, "  ab  "},
        {"a\x01"
         "b\tc ",
         0, false, true, false, "ab\tc "},
        {" a\x01"
         "bcd",
         2, true, true, false, "ab"},
        {" a\x01"
         "bcd",
         2, false, true, false, " a"},
        {"a\r\nb\rc\nd", 0, false, false, true, "a b c d"},
        {" a\r\nbcd ", 4, false, false, true, "a bc"},
        {" a\r\nb ", 0, true, false, true, " a b "},
        {"\x02 x\r\ny", 5, false, true, true, "x y"},
    };
    for (const TPrzypadek& p : przypadki)
        EXPECT_EQ(PrzytnijWgRozmiaru(QString::fromUtf8(p.Tekst), p.Rozmiar, p.Trymuj, p.UsunObce, p.DoLinii),
                  QString::fromUtf8(p.Oczekiwany))
            << p.Tekst << " " << p.Rozmiar << p.Trymuj << p.UsunObce << p.DoLinii;
}

TEST(CzyszczenieTekstow, FieldsAndSubObjects)
{
    auto o = Utworz<TTestowy>();
    o->UstawNazwa(QStringLiteral("  a\x01 "));
    o->Podobiekt().UstawOpis(QStringLiteral(" b "));
    o->SetWideString(TTestowy::pSzeroki, QStringLiteral(" żółw\x02 "));
    // Control characters go but the spaces around them stay, so that trimming is left as a
    // separate step.
    o->UsunZnakiSterujZPol(false);
    EXPECT_EQ(o->Nazwa(), "  a ");
    EXPECT_EQ(o->GetWideString(TTestowy::pSzeroki), " żółw ");
    // With false the sub-object's texts are left alone, and " b " survives until the call with
    // true.
    o->TrymujPolaTekstowe(false);
    EXPECT_EQ(o->Nazwa(), "a");
    EXPECT_EQ(o->GetWideString(TTestowy::pSzeroki), "żółw");
    EXPECT_EQ(o->Podobiekt().Opis(), " b ");
    o->TrymujPolaTekstowe(true);
    EXPECT_EQ(o->Podobiekt().Opis(), "b");

    // A text trimmed to nothing leaves the field without a value.
    o->UstawNazwa(QStringLiteral("   "));
    o->TrymujPola(Argumenty({"Nazwa"}));
    EXPECT_FALSE(o->MaWartosc(TTestowy::pNazwa));

    struct TPrzycieto
    {
        std::int16_t Nr;
        QString Nowy, Stary;
    };
    std::vector<TPrzycieto> przycieto;
    o->Podobiekt().UstawOpis(QStringLiteral("x\r\ny"));
    // The callback gets the object, the field number within that object and the texts after and
    // before. Fields that need no change are not reported, so the already trimmed Szeroki is
    // absent and Opis, number 1 in its sub-object, is the single entry.
    o->PrzytnijPolaWgRozm(
        true, false, true,
        [&](TObiektBazowy*, std::int16_t p_Nr, const QString& p_Nowy, const QString& p_Stary) {
            przycieto.push_back({p_Nr, p_Nowy, p_Stary});
        });
    ASSERT_EQ(przycieto.size(), 1u);
    EXPECT_EQ(przycieto[0].Nr, 1);
    EXPECT_EQ(przycieto[0].Nowy, "x y");
    EXPECT_EQ(przycieto[0].Stary, "x\r\ny");
}

TEST(CzyszczenieTekstow, Rounding)
{
    auto o = Utworz<TTestowy>();
    struct TPrzypadek
    {
        double Wartosc;
        std::uint8_t Miejsc;
        double Oczekiwana;
    };
    // Halves go away from zero, so -0.5 gives -1. The double nearest 2.675 lies slightly below it,
    // yet the result must be 2.68 as the decimal text suggests. A huge value and 255 places must
    // return the number unchanged and not overflow.
    const TPrzypadek przypadki[] = {
        {2.675, 2, 2.68},    {-2.675, 2, -2.68}, {2.5, 0, 3.0},     {-0.5, 0, -1.0},
        {1.23456, 3, 1.235}, {0.0, 2, 0.0},      {1e300, 5, 1e300}, {1.5, 255, 1.5},
    };
    for (const TPrzypadek& p : przypadki) {
        o->SetDouble(TTestowy::pUlamek, p.Wartosc);
        o->ZaokraglPola(Argumenty({TTestowy::pUlamek}), p.Miejsc);
        EXPECT_DOUBLE_EQ(o->GetDouble(TTestowy::pUlamek), p.Oczekiwana) << p.Wartosc << " " << int(p.Miejsc);
    }
    o->SetDouble(TTestowy::pUlamek, std::nan(""));
    o->ZaokraglPola(Argumenty({TTestowy::pUlamek}), 2);
    EXPECT_TRUE(std::isnan(o->GetDouble(TTestowy::pUlamek)));

    o->UstawLiczba(3);
    // A field that is not floating-point is an error when it holds a value, and fields are taken
    // by number only, so the name "Ulamek" is refused too.
    EXPECT_EQ(KomunikatBledu<KWException>([&] { o->ZaokraglPola(Argumenty({TTestowy::pLiczba}), 2); }),
              "ZP: Błędny typ pola Liczba");
    EXPECT_EQ(KomunikatBledu<KWException>([&] { o->ZaokraglPola(Argumenty({"Ulamek"}), 2); }),
              "ZP: Błędny typ indeksu");
    // A field without a value is left alone, whatever its class.
    o->ZaokraglPola(Argumenty({TTestowy::pKrotka}), 2);
}

// --- describing ----------------------------------------------------------------------------------

TEST(OpisObiektu, NamesAndTextsOfFieldsWithValues)
{
    auto o = Utworz<TTestowy>();
    EXPECT_EQ(o->OpisTekstowy(), "");
    o->UstawNazwa(QStringLiteral("x"));
    o->UstawLiczba(5);
    o->Podobiekt().UstawX(1);
    // A zero that was set counts as a value, so it appears in the description.
    o->SetCardinal(TTestowy::pBezZnaku, 0);
    // Fields come in the order of their numbers. The sub-object has a value but is left out unless
    // it is listed explicitly.
    EXPECT_EQ(o->OpisTekstowy(), "Liczba: 5; Nazwa: x; Bez znaku: 0");
    // An explicit list sets its own order and admits the sub-object, described in turn by its
    // fields; Flaga has no value and is skipped.
    EXPECT_EQ(o->OpisTekstowyPol({TTestowy::pPodobiekt, TTestowy::pNazwa, TTestowy::pFlaga}),
              "Podobiekt: X: 1; Nazwa: x");
    EXPECT_EQ(o->OpisTekstowyOprocz({TTestowy::pLiczba}), "Nazwa: x; Bez znaku: 0");
    EXPECT_EQ(o->DajJakoVariant(u"Podobiekt").Tekst(), "X: 1");
    // A field without a value gives Null and not 0.
    EXPECT_TRUE(o->DajJakoVariant(u"Krotka").JestNull());
}

TEST(OpisObiektu, MasksOfEmptyFields)
{
    auto o = Utworz<TTestowy>();
    // The parts of a flag's mask stand for true, false and no value.
    EXPECT_EQ(o->WgMaski(TTestowy::pFlaga, QStringLiteral("Tak;Nie;brak")), "brak");
    EXPECT_EQ(o->WgMaski(TTestowy::pFlaga, QStringLiteral("?Tak;Nie;brak")), "brak");
    EXPECT_EQ(o->WgMaski(TTestowy::pFlaga, QStringLiteral("Tak;Nie")), "");
    // A separate text for the empty case takes precedence over the mask's third part.
    EXPECT_EQ(o->WgMaski(TTestowy::pFlaga, QStringLiteral("Tak;Nie;brak"), QStringLiteral("-")), "-");
    // For a number, "?" makes the parts choices counted from zero, so the third is the text for 2
    // and not for an empty field. Below, the value 1 picks "b".
    EXPECT_EQ(o->WgMaski(TTestowy::pLiczba, QStringLiteral("?a;b;c")), "");
    o->UstawFlaga(false);
    EXPECT_EQ(o->WgMaski(TTestowy::pFlaga, QStringLiteral("Tak;Nie;brak")), "Nie");
    o->UstawLiczba(1);
    EXPECT_EQ(o->WgMaski(TTestowy::pLiczba, QStringLiteral("?a;b;c"), QStringLiteral("-")), "b");
}

// --- walking the tree -------------------------------------------------------------------------------

TEST(PrzejscieDrzewa, EachObjectOnceWithReferences)
{
    auto korzen = Wypelniony();
    auto wspolny = Wypelniony();
    korzen->UstawWskaznik(wspolny.get());
    // The same object is reachable by a pointer and by a reference, yet must be visited once.
    korzen->UstawOdnosnik(wspolny.get());
    std::vector<TObiektBazowy*> odwiedzone;
    const auto zapisz = [&](TObiektBazowy* p_Obiekt) {
        odwiedzone.push_back(p_Obiekt);
        return true;
    };
    EXPECT_TRUE(korzen->WykonajWDrzewie(zapisz, nullptr, true));
    // The expected order is an object, then its sub-object, then what it points at with that one's
    // sub-object.
    const std::vector<TObiektBazowy*> oczekiwane{korzen.get(), &korzen->Podobiekt(), wspolny.get(),
                                                 &wspolny->Podobiekt()};
    EXPECT_EQ(odwiedzone, oczekiwane);

    odwiedzone.clear();
    EXPECT_TRUE(korzen->WykonajWDrzewie(zapisz, nullptr, false));
    EXPECT_EQ(odwiedzone, (std::vector<TObiektBazowy*>{korzen.get(), &korzen->Podobiekt()}));

    odwiedzone.clear();
    // The class limits which objects the action is called for, not where the walk goes: wspolny is
    // passed through in silence to reach its sub-object.
    EXPECT_TRUE(korzen->WykonajWDrzewie(zapisz, &TPodobiekt::KlasaStatyczna(), true));
    EXPECT_EQ(odwiedzone, (std::vector<TObiektBazowy*>{&korzen->Podobiekt(), &wspolny->Podobiekt()}));

    int wywolan = 0;
    // The action returns true for the first object and false for the second (2 < 2), which stops
    // the walk after two calls and makes the whole result false.
    EXPECT_FALSE(korzen->WykonajWDrzewie([&](TObiektBazowy*) { return ++wywolan < 2; }, nullptr, true));
    EXPECT_EQ(wywolan, 2);
}

TEST(PrzejscieDrzewa, LongChainsAndCycles)
{
    // A chain of objects pointing at the next, closed into a ring: deep data
    // must cost no stack, and the ring must end.
    constexpr int Dlugosc = 200'000;
    std::vector<KWPtr<TTestowy>> lancuch;
    lancuch.reserve(Dlugosc);
    for (int i = 0; i < Dlugosc; ++i)
        lancuch.push_back(Utworz<TTestowy>());
    // The remainder links the last object back to the first: index 199999 points at 0.
    for (int i = 0; i < Dlugosc; ++i)
        lancuch[std::size_t(i)]->UstawWskaznik(lancuch[std::size_t((i + 1) % Dlugosc)].get());
    int wywolan = 0;
    EXPECT_TRUE(lancuch[0]->WykonajWDrzewie(
        [&](TObiektBazowy*) {
            ++wywolan;
            return true;
        },
        nullptr, true));
    // Exactly one call per object: fewer would mean a broken chain, more would mean that the ring
    // was entered again.
    EXPECT_EQ(wywolan, Dlugosc);
}

} // namespace
} // namespace kw
