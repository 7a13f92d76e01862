/*
 * Checks a list of 64-bit integers, mostly at the two ends of the type, where one step too many
 * overflows. It covers reading and writing text, adding and describing ranges, a sum that wraps,
 * and taking values from fields, other lists and argument arrays. Failing calls are checked for
 * their message and often for the content they leave behind.
 */
#include "KWKontrolki/TypyPolBazowe.h"
#include "tests/KWKontrolki/PomocTestowPol.h"
#include "tests/wspolne/KlasyTestowe.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace kw {
namespace {

using testy::TZListamiWartosci;
using Wartosci = std::vector<std::int64_t>;

constexpr std::int64_t Min64 = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t Max64 = std::numeric_limits<std::int64_t>::max();

Wartosci Zawartosc(const TPoleInt64List& p_Lista)
{
    return Wartosci(p_Lista.begin(), p_Lista.end());
}

TEST(ListaWartInt64, TextFormHoldsTheWholeRangeAndNoMore)
{
    // A null Blad marks a text that must be accepted. Otherwise the message must match, and Po
    // holds the numbers read before the fault, so "1 x" leaves 1. The two rejected numbers lie
    // just one beyond the largest and the smallest value.
    const struct
    {
        const char* Tekst;
        const char* Blad;
        Wartosci Po;
    } przypadki[] = {
        {"-9223372036854775808 9223372036854775807", nullptr, {Min64, Max64}},
        {"4294967296,-1", nullptr, {4294967296, -1}},
        {"9223372036854775808", "PIL: liczba poza zakresem", {}},
        {"1 -9223372036854775809", "PIL: liczba poza zakresem", {1}},
        {"1 x", "obcy znak", {1}},
    };
    for (const auto& p : przypadki) {
        auto lista = Utworz<TPoleInt64List>();
        if (p.Blad == nullptr)
            lista->UstawJakoString(QString::fromUtf8(p.Tekst));
        else
            EXPECT_EQ(
                KomunikatBledu<KWException>([&] { lista->UstawJakoString(QString::fromUtf8(p.Tekst)); }),
                QString::fromUtf8(p.Blad));
        EXPECT_EQ(Zawartosc(*lista), p.Po) << p.Tekst;
    }
    auto lista = TPoleInt64List::CreateAs({Min64, 5});
    EXPECT_EQ(lista->JakoString(), "-9223372036854775808 5");
    // Even a small value such as 5 is handed out as a 64-bit variant, so the type does not depend
    // on the value.
    EXPECT_EQ(VarType(lista->VariantowoElemNr(1)), varInt64);
}

TEST(ListaWartInt64, RangesAndSumsAtTheEndsOfTheType)
{
    auto lista = Utworz<TPoleInt64List>();
    // The upper end is included and is the largest value of the type. A loop that stepped its
    // counter past it before testing would overflow and not stop properly.
    lista->DodajZakres(Max64 - 2, Max64);
    EXPECT_EQ(Zawartosc(*lista), (Wartosci{Max64 - 2, Max64 - 1, Max64}));
    EXPECT_EQ(lista->OpisWartosci(QStringLiteral(", ")), "9223372036854775805 .. 9223372036854775807");
    EXPECT_EQ(lista->OpisTekstowy(), "9223372036854775805..9223372036854775807");
    // Only position 2 is listed, with 1 added to its value. It holds Max64, so the addition wraps
    // round to Min64.
    EXPECT_EQ(lista->ListaWartosci(QStringLiteral(" "), 2, 2, 1), "-9223372036854775808");
    // Wraps: 3 * Max64 - 3 modulo 2^64.
    EXPECT_EQ(lista->SumaWartosci(), Max64 - 5);
    // The full range has 2 to the power of 64 values, more than a 64-bit signed count can express.
    // The message shows the count held at Max64, and the request fails before anything is added,
    // so the size stays 3.
    EXPECT_TRUE(JestAsercja(KomunikatBledu<EAssertionFailed>([&] { lista->DodajZakres(Min64, Max64); }),
                            "PIL: Błąd zmiany pojemn. 9223372036854775807 (rozmiar = 3)"));
    EXPECT_EQ(lista->Rozmiar(), 3);
}

TEST(ListaWartInt64, SourcesItTakes)
{
    auto obiekt = Utworz<TZListamiWartosci>();
    obiekt->SetInt64(TZListamiWartosci::pDuza, Max64);
    obiekt->Numery().DodajZArrayOfInt(std::vector<std::int32_t>{2, 1});
    auto lista = Utworz<TPoleInt64List>();
    // With these flags the values end up in ascending order: Max64 goes in first, then 2 and 1,
    // and the list reads 1, 2, Max64.
    EXPECT_TRUE(lista->DolaczWartosc(obiekt.get(), TZListamiWartosci::pDuza, false, true));
    EXPECT_TRUE(lista->DolaczWartosc(&obiekt->Numery(), -1, false, true));
    EXPECT_EQ(Zawartosc(*lista), (Wartosci{1, 2, Max64}));

    std::vector<TObiektBazowy*> obiekty = {obiekt.get()};
    lista->KopiujZPola(TElementyListy{obiekty, &TZListamiWartosci::KlasaStatyczna()},
                       TZListamiWartosci::pDuza);
    EXPECT_EQ(Zawartosc(*lista), (Wartosci{Max64}));

    // Arguments of both integer widths are accepted in one array.
    const TVarRec argumenty[] = {TVarRec(1), TVarRec(7LL)};
    lista->KopiujZArrayOfConst(argumenty);
    EXPECT_EQ(Zawartosc(*lista), (Wartosci{1, 7}));
    // A fraction is not rounded but refused, and by an assertion rather than a KWException. The
    // list keeps 1 and 7, as the removal below relies on.
    const TVarRec zle[] = {TVarRec(1.5)};
    EXPECT_TRUE(JestAsercja(KomunikatBledu<EAssertionFailed>([&] { lista->KopiujZArrayOfConst(zle); }),
                            "Assertion failure"));
    // The values to remove come as another list; 7 is found and taken out, leaving 1.
    EXPECT_TRUE(lista->WyszukajIUsun(*TPoleInt64List::CreateAs({7}), false));
    EXPECT_EQ(Zawartosc(*lista), (Wartosci{1}));
}

} // namespace
} // namespace kw
