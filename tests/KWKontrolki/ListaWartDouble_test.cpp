/*
 * Checks a list of doubles where floating point makes it hard: NaN in sorting, searching and
 * comparing, conversion to and from text, and joining or copying values from other sources. The
 * tests build lists with Lista and read them back as plain vectors with Zawartosc, so most results
 * are compared as whole contents. Where NaN may be present they count or test for it instead,
 * because NaN is not equal to itself. Several cases also check what the list holds after an
 * operation has failed.
 */
#include "KWKontrolki/TypyPolBazowe.h"
#include "KWKontrolki/TypyPolBazowe/UstawieniaJadra.h"
#include "tests/KWKontrolki/PomocTestowPol.h"
#include "tests/wspolne/KlasyTestowe.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

namespace kw {
namespace {

using testy::TZListamiWartosci;
using Wartosci = std::vector<double>;

const double NaN = std::numeric_limits<double>::quiet_NaN();
const double Inf = std::numeric_limits<double>::infinity();

// Copies nothing by hand: the span passes the vector's values to CreateAs, which builds a new
// list, owned by the returned pointer.
KWPtr<TPoleDoubleList> Lista(const Wartosci& p_Wartosci)
{
    return TPoleDoubleList::CreateAs(std::span<const double>(p_Wartosci));
}

Wartosci Zawartosc(const TPoleDoubleList& p_Lista)
{
    return Wartosci(p_Lista.begin(), p_Lista.end());
}

// A NaN answers false to every comparison: sorting and searching must still
// stay inside the array (the sanitizers watch) and keep every value.
TEST(ListaWartDouble, NaNNeitherBreaksSortingNorSearching)
{
    std::mt19937 los(3);
    // The sizes run from the smallest list that can be out of order to one long enough to work a
    // sort hard.
    for (const int ile : {2, 3, 10, 1000, 20000}) {
        Wartosci wartosci(static_cast<std::size_t>(ile));
        for (double& w : wartosci)
            w = los() % 4 == 0 ? NaN : double(los() % 100);
        auto lista = Lista(wartosci);
        lista->PosortujWartosci(TRodzajSortowania::rsRosnaco);
        lista->PosortujWartosci(TRodzajSortowania::rsMalejaco);
        EXPECT_EQ(lista->Rozmiar(), ile);
        // The vectors cannot be compared directly, since a NaN differs even from itself. Equal
        // size and an equal count of NaNs are checked instead.
        const auto nany = [](const Wartosci& w) {
            return std::count_if(w.begin(), w.end(), [](double d) { return std::isnan(d); });
        };
        EXPECT_EQ(nany(Zawartosc(*lista)), nany(wartosci));
        // The position reported for a search may equal the size, the place after the last value;
        // 1000.0, above all the others, is there to reach that end. gdzie starts at -1, so a
        // search that failed to write it would be caught.
        for (const double szukana : {NaN, 5.0, -1.0, 1000.0}) {
            std::int32_t gdzie = -1;
            lista->WyszukajWartosc(szukana, gdzie);
            EXPECT_GE(gdzie, 0);
            EXPECT_LE(gdzie, ile);
            lista->WyszukajWartosc(szukana, gdzie, TRodzajSortowania::rsMalejaco);
            EXPECT_GE(gdzie, 0);
            EXPECT_LE(gdzie, ile);
        }
    }
    // Values without NaN sort as numbers, infinities included.
    auto lista = Lista({2.5, -Inf, 1e300, -0.5, Inf});
    lista->PosortujWartosci(TRodzajSortowania::rsRosnaco);
    EXPECT_EQ(Zawartosc(*lista), (Wartosci{-Inf, -0.5, 2.5, 1e300, Inf}));
    // A NaN is never found, so each one is added.
    EXPECT_TRUE(lista->DodajWartosc(NaN, false, false));
    EXPECT_TRUE(lista->DodajWartosc(NaN, false, false));
    EXPECT_FALSE(lista->JestWartosc(NaN));
    // Removal has to find the value first, so a NaN that was added cannot be taken out this way.
    EXPECT_FALSE(lista->WyszukajIUsun(NaN, true));
}

TEST(ListaWartDouble, ComparingByValueWithNaNGreater)
{
    // With a NaN on either side the result is 1, so swapping the operands does not reverse the
    // answer, and this comparison must not be relied on as a strict order. A longer list is
    // greater when its beginning matches, and the two zeros are equal.
    const struct
    {
        Wartosci A;
        Wartosci B;
        TWynikPorownania Wynik;
    } przypadki[] = {
        {{1.5}, {1.5}, 0}, {{1.5}, {2.5}, -1}, {{3.0}, {2.5}, 1},  {{1, 2}, {1}, 1},
        {{NaN}, {1.0}, 1}, {{1.0}, {NaN}, 1},  {{-0.0}, {0.0}, 0},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(Lista(p.A)->Porownaj(Lista(p.B).get(), nullptr), p.Wynik);
}

TEST(ListaWartDouble, TextsFollowTheProcessSettingsAndReadTolerantly)
{
    // The Polish settings have to be in place before any text is made or read, because the
    // expected texts below use a decimal comma.
    TTymczasoweFormatSettings polskie(FormatSettingsDlaLokalizacji(QLocale(QLocale::Polish)));
    auto lista = Lista({1.5, -2, 1e-5, NaN});
    EXPECT_EQ(lista->TekstowoElemNr(0), "1,5");
    EXPECT_EQ(lista->JakoString(), "1,5 -2 1E-5 NAN");
    EXPECT_EQ(lista->OpisTekstowy(), "1,5; -2; 1E-5; NAN");
    EXPECT_EQ(VarType(lista->VariantowoElemNr(1)), varDouble);

    // Po is the content after the call, whether it succeeded or not. Numbers read before the
    // faulty one stay: "3 abc 4" leaves 3. Quotes let a number contain a space, so "1 234,5" reads
    // as 1234.5.
    const struct
    {
        const char* Tekst;
        bool Blad;
        Wartosci Po;
    } przypadki[] = {
        {"1,5 -2", false, {1.5, -2}},     {"  \"1 234,5\"\t7.25\r\n", false, {1234.5, 7.25}},
        {"\"1\"\"2\"", true, {}},         {"", false, {}},
        {"3 abc 4", true, {3}},           {"2 1.234.567", true, {2}},
        {"INF -INF", false, {Inf, -Inf}},
    };
    for (const auto& p : przypadki) {
        // The initial 9 appears in none of the expected results, which shows that setting the text
        // replaces the old content even when reading fails.
        auto l = Lista({9});
        if (p.Blad) {
            const QString komunikat =
                KomunikatBledu<EConvertError>([&] { l->UstawJakoString(QString::fromUtf8(p.Tekst)); });
            // Only the ending is compared, because the message begins by quoting the text that
            // could not be read.
            EXPECT_TRUE(komunikat.endsWith(QStringLiteral("' nie jest poprawną liczbą zmiennoprzecinkową")))
                << komunikat;
        } else {
            l->UstawJakoString(QString::fromUtf8(p.Tekst));
        }
        EXPECT_EQ(Zawartosc(*l), p.Po) << p.Tekst;
    }
    // What the list writes, it reads back.
    auto kopia = Lista({});
    kopia->UstawJakoString(lista->JakoString());
    ASSERT_EQ(kopia->Rozmiar(), 4);
    EXPECT_EQ(kopia->GetWartosci(2), 1e-5);
    EXPECT_TRUE(std::isnan(kopia->GetWartosci(3)));
}

TEST(ListaWartDouble, SourcesItTakes)
{
    auto obiekt = Utworz<TZListamiWartosci>();
    obiekt->UstawLiczba(3);
    obiekt->SetDouble(TZListamiWartosci::pUlamek, 0.5);
    obiekt->Numery().DodajZArrayOfInt(std::vector<std::int32_t>{1, 2});
    obiekt->Duze().DodajZArrayOfInt(std::vector<std::int64_t>{std::int64_t(1) << 40});
    auto lista = Lista({});
    // A field number takes the value from that field of the object, while -1 means that the object
    // passed is itself the list to join. Both integer widths are accepted, and 2 to the power of
    // 40 is held exactly as a double.
    EXPECT_TRUE(lista->DolaczWartosc(obiekt.get(), TZListamiWartosci::pLiczba, true, false));
    EXPECT_TRUE(lista->DolaczWartosc(&obiekt->Numery(), -1, false, false));
    EXPECT_TRUE(lista->DolaczWartosc(&obiekt->Duze(), -1, false, false));
    EXPECT_EQ(Zawartosc(*lista), (Wartosci{3, 1, 2, 1099511627776.0}));
    // A floating field is not a source of values to join.
    EXPECT_EQ(KomunikatBledu<KWException>(
                  [&] { lista->DolaczWartosc(obiekt.get(), TZListamiWartosci::pUlamek, true, false); }),
              "błędne użycie metody");

    // But a list of objects gives its double fields.
    std::vector<TObiektBazowy*> obiekty = {obiekt.get()};
    lista->KopiujZPola(TElementyListy{obiekty, &TZListamiWartosci::KlasaStatyczna()},
                       TZListamiWartosci::pUlamek);
    // Copying replaces the content, unlike joining: the four earlier values are gone.
    EXPECT_EQ(Zawartosc(*lista), (Wartosci{0.5}));

    const TVarRec dobre[] = {TVarRec(2), TVarRec(0.25)};
    lista->KopiujZArrayOfConst(dobre);
    EXPECT_EQ(Zawartosc(*lista), (Wartosci{2, 0.25}));
    const TVarRec zle[] = {TVarRec(1), TVarRec("x")};
    // The first argument is a valid number and the second is text. The check after this one shows
    // that the refusal leaves the old content whole, with no leading 1 copied in.
    EXPECT_EQ(KomunikatBledu<KWException>([&] { lista->KopiujZArrayOfConst(zle); }),
              "Błąd kopiowania w TPoleDoubleList:\rźródło danych jest typu 17");
    EXPECT_EQ(Zawartosc(*lista), (Wartosci{2, 0.25}));
    EXPECT_DOUBLE_EQ(lista->SumaWartosci(), 2.25);
}

} // namespace
} // namespace kw
