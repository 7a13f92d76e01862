/*
 * Checks two kinds of text-list field, TPoleStrList and its wide counterpart, through their text
 * forms, joining, comparing, copying, line access and memory count. A small helper builds a list
 * from literal texts, and results are read back through Wartosc. Within a test the expectations
 * build on each other: a list changed by one call is the starting state of the next, so the steps
 * can't be reordered. The two kinds are set side by side where their rules differ, as in sort
 * order and descriptions.
 */
#include "KWKontrolki/TypyPolBazowe.h"
#include "platforma/PorownanieTekstow.h"
#include "tests/KWKontrolki/PomocTestowPol.h"
#include "tests/wspolne/KlasyTestowe.h"

#include <gtest/gtest.h>

namespace kw {
namespace {

using testy::TZListamiWartosci;

// The returned pointer owns the list, so one built inside an expectation lives until that whole
// expression ends, long enough for get() to be passed on.
template <class T> KWPtr<T> Lista(const QStringList& p_Pozycje)
{
    KWPtr<T> lista = Utworz<T>();
    lista->Wartosc.AddStrings(p_Pozycje);
    return lista;
}

TEST(ListaWartTekstow, TextFormsOfBothKinds)
{
    auto zwykla = Lista<TPoleStrList>({"Łódź", "b"});
    // Every item is closed by CR LF, the last one included.
    EXPECT_EQ(zwykla->JakoString(), "Łódź\r\nb\r\n");
    EXPECT_EQ(zwykla->OpisTekstowy(), "Łódź, b");
    // A lone CR, a lone LF and a CR LF pair each end one line. The doubled LF yields the empty
    // third item, while the final CR LF closes "z" and adds no fifth one.
    zwykla->UstawJakoString("x\ry\n\nz\r\n");
    EXPECT_EQ(zwykla->Wartosc.ToStringList(), (QStringList{"x", "y", "", "z"}));
    EXPECT_EQ(VarType(zwykla->JakoVariant()), varUString);

    // UTF-8 read as code page 1250: "Ł" is C5 81, and 0x81 must survive.
    auto szeroka = Lista<TPoleWideStrList>({"Łódź"});
    // The "d" is written as \x64 because a hex escape swallows all hex digits that follow: "\xB3d"
    // would be read as one number.
    EXPECT_EQ(szeroka->JakoKWAnsiString(), QByteArray("\xC5\x81\xC3\xB3\x64\xC5\xBA\r\n"));
    auto odczytana = Utworz<TPoleWideStrList>();
    odczytana->UstawJakoString(szeroka->JakoString());
    EXPECT_EQ(odczytana->Wartosc.ToStringList(), (QStringList{"Łódź"}));

    auto opis = Lista<TPoleWideStrList>({"  a  b", "c\n", ""});
    // Runs of white space shrink to one space, line breaks included, and the empty item leaves no
    // trace. The wide list puts no comma between items, unlike the other kind above.
    EXPECT_EQ(opis->OpisTekstowy(), "a b c");
    // Positions count from 0, so 3 is one past the end. Out-of-range reads answer with an empty
    // text or Null and don't raise.
    EXPECT_EQ(opis->TekstowoElemNr(3), "");
    EXPECT_TRUE(VarIsNull(opis->VariantowoElemNr(-1)));
    EXPECT_EQ(VarType(opis->VariantowoElemNr(0)), varUString);
}

TEST(ListaWartTekstow, JoiningFollowsTheListsOwnRules)
{
    auto obiekt = Utworz<TZListamiWartosci>();
    obiekt->UstawNazwa("b");
    obiekt->UstawLiczba(5);
    auto lista = Lista<TPoleStrList>({"b", "a"});
    // These two settings are what the last two arguments of DolaczWartosc must match: duplicates
    // not allowed (false), sorted (true).
    lista->Wartosc.SetSorted(true);
    lista->Wartosc.SetDuplicates(TDuplicates::dupIgnore);
    // False means nothing was added: "b" is already there. The number 5 joins as the text "5" and
    // sorts ahead of the letters.
    EXPECT_FALSE(lista->DolaczWartosc(obiekt.get(), TZListamiWartosci::pNazwa, false, true));
    EXPECT_TRUE(lista->DolaczWartosc(obiekt.get(), TZListamiWartosci::pLiczba, false, true));
    EXPECT_EQ(lista->Wartosc.ToStringList(), (QStringList{"5", "a", "b"}));
    // Flags that disagree with the list's settings.
    for (const auto& [duplikatyOk, posortowana] : {std::pair{true, true}, std::pair{false, false}})
        EXPECT_TRUE(JestAsercja(KomunikatBledu<EAssertionFailed>([&] {
                                    lista->DolaczWartosc(obiekt.get(), TZListamiWartosci::pNazwa, duplikatyOk,
                                                         posortowana);
                                }),
                                "Assertion failure"));
    // Every text of a value list, itself included; any other object by its text.
    obiekt->Numery().DodajZArrayOfInt(std::vector<std::int32_t>{7, 5});
    // Field -1 stands for the object itself. Of 7 and 5 only 7 is new, and one added text is
    // enough for true.
    EXPECT_TRUE(lista->DolaczWartosc(&obiekt->Numery(), -1, false, true));
    EXPECT_EQ(lista->Wartosc.ToStringList(), (QStringList{"5", "7", "a", "b"}));
    auto niesortowana = Lista<TPoleStrList>({"q"});
    niesortowana->Wartosc.SetDuplicates(TDuplicates::dupAccept);
    // A list joined to itself may read only the items it had at the start: one "q" becomes two.
    EXPECT_TRUE(niesortowana->DolaczWartosc(niesortowana.get(), -1, true, false));
    // Another negative number, -5, also means the whole object. Unsorted, the texts keep their
    // order, 7 before 5.
    EXPECT_TRUE(niesortowana->DolaczWartosc(&obiekt->Numery(), -5, true, false));
    EXPECT_EQ(niesortowana->Wartosc.ToStringList(), (QStringList{"q", "q", "7", "5"}));
}

TEST(ListaWartTekstow, ComparingByLocaleAndCopyingUnderTheTargetsRules)
{
    const auto porownaj = [](const auto& a, const auto& b, TRozmiarLiter p_Rozm, std::uint32_t p_Locale) {
        TPorownywaczDanych porownywacz(nullptr, nullptr, TRodzajPorownPol::rpWszystkiePola, p_Rozm, p_Locale,
                                       TTrybPorownRef::tprRefJakoWskazn);
        return a->Porownaj(b.get(), &porownywacz);
    };
    const auto niewazny = TRozmiarLiter::rlRozmLiterNiewazny;
    const auto wazny = TRozmiarLiter::rlRozmLiterWazny;
    // Code page 1250 order puts "Ś" (0x8C) before "Ó" (0xD3); the wide list's
    // ordinal order after it (U+015A, U+00D3).
    EXPECT_EQ(
        porownaj(Lista<TPoleStrList>({"Ś"}), Lista<TPoleStrList>({"Ó"}), niewazny, LocaleNiestandardowy), -1);
    EXPECT_EQ(porownaj(Lista<TPoleWideStrList>({"Ś"}), Lista<TPoleWideStrList>({"Ó"}), niewazny,
                       LocaleNiestandardowy),
              1);
    EXPECT_EQ(porownaj(Lista<TPoleStrList>({"a"}), Lista<TPoleStrList>({"A"}), niewazny, LocaleNiezmienny),
              0);
    EXPECT_EQ(porownaj(Lista<TPoleStrList>({"a"}), Lista<TPoleStrList>({"A"}), wazny, LocaleNiezmienny), 1);
    // The number of items outweighs their texts: two items against one give 1, although "a" sorts
    // before "z".
    EXPECT_EQ(porownaj(Lista<TPoleStrList>({"a", "b"}), Lista<TPoleStrList>({"z"}), wazny, LocaleNiezmienny),
              1);
    // Without a comparer letter case is ignored.
    EXPECT_EQ(Lista<TPoleStrList>({"x"})->Porownaj(Lista<TPoleStrList>({"X"}).get(), nullptr), 0);

    auto cel = Lista<TPoleStrList>({"stare"});
    cel->Wartosc.SetSorted(true);
    // Copying replaces the contents but keeps the target's sorting, so "c", "a", "c" arrive as
    // "a", "c".
    cel->KopiujDane(Lista<TPoleStrList>({"c", "a", "c"}).get(), nullptr);
    EXPECT_EQ(cel->Wartosc.ToStringList(), (QStringList{"a", "c"}));
    EXPECT_TRUE(JestAsercja(KomunikatBledu<EAssertionFailed>(
                                [&] { cel->KopiujDane(Lista<TPoleWideStrList>({"w"}).get(), nullptr); }),
                            "Błąd kopiowania w TPoleStrList:\rźródło danych jest typu TPoleWideStrList"));
}

TEST(ListaWartTekstow, ControlCharactersLinesAndMemory)
{
    auto lista = Lista<TPoleStrList>({QStringLiteral("a\x01\tb\x1f"), "c\r\n"});
    // Control characters go, but tab, CR and LF stay, as they are part of ordinary text.
    lista->UsunZnakiSterujZPol(true);
    EXPECT_EQ(lista->Wartosc.ToStringList(), (QStringList{"a\tb", "c\r\n"}));

    lista->UstawLinie(4, "d", 10, "Teksty");
    EXPECT_EQ(lista->Wartosc.ToStringList(), (QStringList{"a\tb", "c\r\n", "", "d"}));
    EXPECT_EQ(lista->Linia(4), "d");
    EXPECT_EQ(lista->Linia(0), "");
    EXPECT_EQ(lista->Linia(5), "");
    // The refusal must come before any padding: the count checked below is still 4.
    EXPECT_EQ(KomunikatBledu<KWException>([&] { lista->UstawLinie(1000, "x", 10, "Teksty"); }),
              "TPoleStrList: Błędny nr linii = 1000 w polu Teksty");
    EXPECT_EQ(lista->IleWartosci(), 4);

    auto pusta = Utworz<TPoleStrList>();
    // Taken while the list is empty, so the later difference holds only what the first item adds:
    // 16 + 24 = 40 bytes.
    const std::int64_t bazowa = pusta->ZajmowanaPamiec();
    pusta->Wartosc.Add("abc");
    // The pointer slot (8 bytes: a 16-byte block) and the text (2 * 3 + 14: a 24-byte block).
    EXPECT_EQ(pusta->ZajmowanaPamiec(), bazowa + 16 + 24);
    pusta->UstawMaWartosc(-1, false);
    EXPECT_EQ(pusta->IleWartosci(), 0);
}

} // namespace
} // namespace kw
