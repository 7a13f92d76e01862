/*
 * Checks how long parameter objects (TKWParam) and their arrays (TArrayOfConst) live when arrays,
 * counted handles, owners and edit calls share them. An array adds one to an object's count for a
 * slot that holds it and takes it back when the slot is overwritten, removed, cleared or
 * destroyed. An object from Create lives by its count, while one from Utworz starts at 0 and
 * belongs to its creator as well. Tests keep a raw pointer and ask TSledzenieTestu whether that
 * address is still alive, so the tracker is declared before the objects it watches. The later
 * tests cover forwarding, copying, comparing, and the handover of arguments to a registered edit
 * function.
 */
#include "KWKontrolki/TypyPolBazowe.h"
#include "KWKontrolki/TypyPolBazowe/JadroKlas.h"
#include "tests/KWKontrolki/PomocTestowPol.h"
#include "tests/KWKontrolki/SledzenieTestowe.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

using namespace kw;

namespace {

// Stands on the stack and merely counts: _Release does not delete at 0, so Licznik can still be
// read after the last holder has let go.
class TLicznikInterfejsu : public IKWInterfejs
{
public:
    std::int32_t _AddRef() override { return ++Licznik; }
    std::int32_t _Release() override { return --Licznik; }
    void* QueryInterface(const QUuid&) override { return nullptr; }
    int Licznik = 0;
};

} // namespace

// --- sharing by counts -----------------------------------------------------------------

TEST(Parametry, AParameterObjectHeldByTwoArraysDiesWhenBothLetGo)
{
    // Declared first, so it is destroyed last and sees the objects below come and go.
    TSledzenieTestu sledzenie;
    KWPtr<TArrayOfConst> a = Utworz<TArrayOfConst>();
    KWPtr<TArrayOfConst> b = Utworz<TArrayOfConst>();
    TRefParam<TKWParam> param = TKWParam::Create({1, QStringLiteral("x")});
    TKWParam* const obiekt = param.get();
    EXPECT_EQ(obiekt->RefCount(), 1);
    a->DolaczParam({ArgPola(obiekt)});
    b->DolaczParam({7, ArgPola(obiekt)});
    // One count for the handle and one for each array: 1 + 1 + 1 = 3.
    EXPECT_EQ(obiekt->RefCount(), 3);
    param.Zwolnij();
    EXPECT_EQ(obiekt->RefCount(), 2);
    a->ZerujDane();
    EXPECT_EQ(obiekt->RefCount(), 1);
    ASSERT_TRUE(sledzenie.Zyje(obiekt));
    // In b the object sits at index 1, behind the integer 7. Removing that slot drops the last
    // count, and obiekt is only an address from here on.
    b->UsunParamNr(1);
    EXPECT_FALSE(sledzenie.Zyje(obiekt));
}

TEST(Parametry, EveryWayOfLettingGoLowersTheCount)
{
    TSledzenieTestu sledzenie;
    const TRefParam<TKWParam> param = TKWParam::Create({1});
    const TVarRec arg = ArgPola(param.get());
    KWPtr<TArrayOfConst> tablica = Utworz<TArrayOfConst>();
    tablica->DolaczParam({arg, arg, arg, arg});
    // The same object in four slots counts four times, plus one for the handle.
    EXPECT_EQ(param->RefCount(), 5);
    tablica->SetParamInteger(0, 0); // overwritten
    // Slot 0 now holds the integer just written, so this removal leaves the count at 4. The three
    // slots left still hold the object, and shrinking to one slot drops two of them: 4 - 2 = 2.
    tablica->UsunParamNr(0);        // removed
    tablica->SetIleParam(1);        // shrunk
    EXPECT_EQ(param->RefCount(), 2);
    {
        const KWPtr<TArrayOfConst> kopia = Utworz<TArrayOfConst>();
        kopia->KopiujDane(tablica.get(), nullptr);
        EXPECT_EQ(param->RefCount(), 3) << "a copy counts, it does not clone";
    }
    // The copy was destroyed at the end of the block and gave back its single count.
    EXPECT_EQ(param->RefCount(), 2);
    tablica.reset();
    EXPECT_EQ(param->RefCount(), 1);
    EXPECT_TRUE(sledzenie.Zyje(param.get()));
}

TEST(Parametry, InterfacesAreCountedWhileHeld)
{
    // Must be declared before the array, which still calls _Release on it while letting go.
    TLicznikInterfejsu interfejs;
    KWPtr<TArrayOfConst> tablica = Utworz<TArrayOfConst>();
    tablica->DolaczParam({ArgInterfejsu(&interfejs), ArgInterfejsu(&interfejs)});
    EXPECT_EQ(interfejs.Licznik, 2);
    // An interface has no text of its own, so it reads as a question mark.
    EXPECT_EQ(tablica->GetParamString(0), "?");
    tablica->UsunParamNr(0);
    EXPECT_EQ(interfejs.Licznik, 1);
    tablica.reset();
    EXPECT_EQ(interfejs.Licznik, 0);
}

// Four threads each add and remove the object 2000 times. Every pair nets to zero, so a single
// lost update would leave a final count other than 1.
TEST(Parametry, CountsChangeAtomicallyAcrossThreads)
{
    const TRefParam<TKWParam> param = TKWParam::Create({1});
    std::vector<std::thread> watki;
    for (int w = 0; w < 4; ++w)
        watki.emplace_back([&param] {
            // Each thread its own array: the arrays are not shared, the count is.
            const KWPtr<TArrayOfConst> tablica = Utworz<TArrayOfConst>();
            for (int i = 0; i < 2000; ++i) {
                tablica->DolaczParam({ArgPola(param.get())});
                tablica->UsunParamNr(0);
            }
        });
    // The joins must come before the count is read, and before param, which the threads capture by
    // reference, goes out of scope.
    for (std::thread& watek : watki)
        watek.join();
    EXPECT_EQ(param->RefCount(), 1);
}

TEST(Parametry, AnArrayCountsTheSizeOfAParameterObjectOnlyItHolds)
{
    TRefParam<TKWParam> param = TKWParam::Create({1, 2});
    const KWPtr<TArrayOfConst> tablica = Utworz<TArrayOfConst>();
    tablica->DolaczParam({ArgPola(param.get())});
    // Measured while the handle also counts the object, so the object's own size is left out. Once
    // the array is the sole holder, the total grows by exactly that size.
    const std::int64_t wspolny = tablica->ZajmowanaPamiec();
    TKWParam* const obiekt = param.get();
    param.Zwolnij();
    EXPECT_EQ(tablica->ZajmowanaPamiec(), wspolny + obiekt->ZajmowanaPamiec());
}

// Freeing what others still count ends only the freer's share.
TEST(Parametry, ACountedParameterObjectOutlivesItsCreatorsHandle)
{
    TSledzenieTestu sledzenie;
    KWPtr<TKWParam> param = Utworz<TKWParam>();
    // Utworz gives the creator ownership without a count, unlike Create, which starts at 1.
    EXPECT_EQ(param->RefCount(), 0);
    KWPtr<TArrayOfConst> tablica = Utworz<TArrayOfConst>();
    tablica->DolaczParam({ArgPola(param.get())});
    TKWParam* const obiekt = param.get();
    // The creator lets go first. The array's count keeps the object alive, and clearing the array
    // then frees it.
    param.reset();
    EXPECT_TRUE(sledzenie.Zyje(obiekt));
    EXPECT_EQ(obiekt->RefCount(), 1);
    tablica->ZerujDane();
    EXPECT_FALSE(sledzenie.Zyje(obiekt));
}

// Counts reaching 0 do not free what its creator still owns.
TEST(Parametry, ACreatorsParameterObjectOutlivesItsCounts)
{
    TSledzenieTestu sledzenie;
    KWPtr<TKWParam> param = Utworz<TKWParam>();
    TKWParam* const obiekt = param.get();
    {
        const KWPtr<TArrayOfConst> tablica = Utworz<TArrayOfConst>();
        tablica->DolaczParam({ArgPola(obiekt)});
        const TRefParam<TKWParam> ref(obiekt);
        // One count from the array and one from the handle; both end with this block.
        EXPECT_EQ(obiekt->RefCount(), 2);
    }
    EXPECT_EQ(obiekt->RefCount(), 0);
    ASSERT_TRUE(sledzenie.Zyje(obiekt));
    // With the count at 0 the object still belongs to its creator, so it goes only when param is
    // reset.
    EXPECT_FALSE(obiekt->NalezyDoLicznikow());
    param.reset();
    EXPECT_FALSE(sledzenie.Zyje(obiekt));
}

namespace {

class TZParametrami : public TObiekt
{
    // The 0 given to KW_PODOBIEKT is the index of Opcje in the KW_POLA list, and the tests below
    // use the same index in MaWartosc(0).
    KW_KLASA(TZParametrami, TObiekt)
    KW_POLA(Wl::Pole<TKWParam>("Opcje"), Wl::Integer("N"))
    KW_PODOBIEKT(TKWParam, Opcje, 0)

protected:
    TZParametrami() = default;
};
KW_KLASA_IMPL(TZParametrami, "Parametry_test")

} // namespace

TEST(Parametry, AFieldHoldingAParameterObjectIsCopiedComparedAndFreedWithItsOwner)
{
    const KWPtr<TZParametrami> a = Utworz<TZParametrami>();
    const KWPtr<TZParametrami> b = Utworz<TZParametrami>();
    // Asked before the first use of Opcje(), while the field is still empty.
    EXPECT_FALSE(a->MaWartosc(0));
    a->Opcje().Parametry().DolaczParam({1, QStringLiteral("x")});
    EXPECT_TRUE(a->MaWartosc(0));
    // A filled field ranks above an empty one, hence 1 here and 0 once b has copied a.
    EXPECT_EQ(a->Porownaj(b.get(), nullptr), 1);
    b->KopiujDane(a.get(), nullptr);
    EXPECT_EQ(b->Porownaj(a.get(), nullptr), 0);
    EXPECT_NE(&b->Opcje(), &a->Opcje()) << "each owner has its own";
    EXPECT_EQ(b->Opcje().ParamToStr(1), "x");
}

// An owner's field shared with an array: neither side frees it under the other.
TEST(Parametry, AFieldSharedWithAnArrayLivesWhileEitherHoldsIt)
{
    TSledzenieTestu sledzenie;
    KWPtr<TZParametrami> wlasciciel = Utworz<TZParametrami>();
    TKWParam* const opcje = &wlasciciel->Opcje();
    opcje->Parametry().DolaczParam({5});
    const KWPtr<TArrayOfConst> tablica = Utworz<TArrayOfConst>();
    tablica->DolaczParam({ArgPola(opcje)});
    // Being counted by an array does not take the object away from its owner.
    EXPECT_TRUE(opcje->MaWlasciciela());
    tablica->ZerujDane();
    ASSERT_TRUE(sledzenie.Zyje(opcje)) << "the owner still holds it";
    EXPECT_EQ(wlasciciel->Opcje().ParamToStr(0), "5");

    // Second half, in the opposite order: the owner goes first and the array is the last holder.
    tablica->DolaczParam({ArgPola(opcje)});
    wlasciciel.reset();
    ASSERT_TRUE(sledzenie.Zyje(opcje)) << "the array still counts it";
    // The parent link is cleared when the owner dies, so the surviving object does not point at a
    // destroyed parent.
    EXPECT_EQ(opcje->Rodzic(), nullptr);
    EXPECT_EQ(opcje->ParamToStr(0), "5");
    tablica->ZerujDane();
    EXPECT_FALSE(sledzenie.Zyje(opcje));
}

// A parameter object that holds itself is freed safely when its array lets go.
TEST(Parametry, AParameterObjectInItsOwnArrayIsFreedAfterTheArrayIsDone)
{
    TSledzenieTestu sledzenie;
    TRefParam<TKWParam> param = TKWParam::Create({1});
    TKWParam* const obiekt = param.get();
    // The object now counts itself: 2 with the handle, 1 after the handle lets go. Nothing outside
    // holds it any more, yet it stays alive.
    obiekt->Parametry().DolaczParam({ArgPola(obiekt)});
    param.Zwolnij();
    EXPECT_EQ(obiekt->RefCount(), 1);
    EXPECT_GT(obiekt->ZajmowanaPamiec(), 0) << "the walk through itself ends";
    const TRefParam<TKWParam> drugi = TKWParam::Create({1});
    drugi->Parametry().DolaczParam({ArgPola(drugi.get())});
    EXPECT_EQ(obiekt->Porownaj(drugi.get(), nullptr), 0) << "the comparison through itself ends";
    // Clearing drops the last count while the object's own array is still at work, so the freeing
    // has to wait until the array has finished.
    obiekt->Parametry().ZerujDane();
    EXPECT_FALSE(sledzenie.Zyje(obiekt));
    // Breaks the second cycle. Otherwise the slot at index 1 would keep the count at 1 after the
    // handle is gone, and the object would never be freed.
    drugi->Parametry().UsunParamNr(1);
}

// --- the parameter object ----------------------------------------------------------------

TEST(Parametry, TheParameterObjectForwardsToItsArray)
{
    const KWPtr<TObiekt> rodzic = Utworz<TObiekt>();
    TRefParam<TKWParam> param = TKWParam::Create({1, QStringLiteral("a"), 1}, rodzic.get());
    EXPECT_EQ(param->Rodzic(), rodzic.get());
    EXPECT_EQ(param->IleParam(), 3);
    EXPECT_EQ(param->ParamToStr(1), "a");
    EXPECT_EQ(param->OpisTekstowy(), "1, a, 1");
    std::int32_t pozycja = 0;
    EXPECT_TRUE(param->JestTakiParam(1, pozycja));
    // The value 1 stands at indexes 0 and 2, and the search reports the last match.
    EXPECT_EQ(pozycja, 2);
    EXPECT_TRUE(param->JestTakiParam(QStringLiteral("a"), pozycja));
    EXPECT_EQ(pozycja, 1);
    // The text is already present, so just the 2 is appended. The call returns the object itself,
    // which allows chaining.
    EXPECT_EQ(&param->DodajGdyBrak({QStringLiteral("a"), 2}), param.get());
    EXPECT_EQ(param->OpisTekstowy(), "1, a, 1, 2");
    param->UsunParamNr(0);
    EXPECT_EQ(param->GetParamNr(0).Wartosc().JakoTekst(), "a");

    // Create also accepts a vector of variants, one parameter per element, or a single variant.
    const std::vector<Variant> warianty{Variant(1), Variant(QStringLiteral("b"))};
    EXPECT_EQ(TKWParam::Create(warianty)->IleParam(), 2);
    EXPECT_EQ(TKWParam::Create(Variant(5))->ParamToStr(0), "5");
}

TEST(Parametry, AnEmptyParameterObjectCreatesNothingWhenAsked)
{
    const KWPtr<TKWParam> param = Utworz<TKWParam>();
    EXPECT_EQ(param->IleParam(), 0);
    EXPECT_EQ(param->ParamToStr(0), "");
    // Starts at 0 so that the -1 below can only have been written by the search.
    std::int32_t pozycja = 0;
    EXPECT_FALSE(param->JestTakiParam(0, pozycja));
    EXPECT_EQ(pozycja, -1);
    // Read after the queries above: -1 shows that none of them filled the array field.
    EXPECT_EQ(param->OstUzywanePole(), -1);
    EXPECT_EQ(param->Klasa().NazwaPolaNr(0), "Parametry");
    EXPECT_EQ(param->Klasa().TypPolaNr(0), &TArrayOfConst::KlasaStatyczna());
}

TEST(Parametry, ParameterObjectsCompareAndCopyAsObjects)
{
    const TRefParam<TKWParam> a = TKWParam::Create({1, "a", 2});
    const TRefParam<TKWParam> b = TKWParam::Create({1, "a", 3});
    // The first two parameters are equal, so the third decides: 2 < 3 gives -1.
    EXPECT_EQ(a->Porownaj(b.get(), nullptr), -1);
    EXPECT_EQ(b->Porownaj(a.get(), nullptr), 1);
    a->KopiujDane(b.get(), nullptr);
    EXPECT_EQ(a->Porownaj(b.get(), nullptr), 0);
    b->Parametry().SetParamInteger(2, 4);
    EXPECT_EQ(a->ParamToStr(2), "3") << "the copy is deep";
}

TEST(Parametry, TheRegistryKnowsTheParameterClasses)
{
    for (const char* nazwa : {"TKWParam", "TKWParamBazowy", "TArrayOfConst"})
        EXPECT_TRUE(JadroKlas().JestKlasaONazwie(QString::fromLatin1(nazwa))) << nazwa;
    const KWPtr<TKWParam> param = Utworz<TKWParam>();
    TJadroKlas::UstawRefCount(*param, 3);
    EXPECT_EQ(param->RefCount(), 3);
    // Back to the true number of holders before param lets go. With a count left over, the creator
    // would end just its own share and the object would stay alive.
    TJadroKlas::UstawRefCount(*param, 0);
}

// --- editing with parameters -----------------------------------------------------------------

class EdycjaZParametrami : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The function notes the count and text during the call, because the object may be gone by
        // the time the test looks. Its text comes from index 1, so the tests pass their string as
        // the second argument.
        JadroKlas().RejestrujFunEdycji(TPoleInteger::KlasaStatyczna(),
                                       [this](TPole*, bool p_Podglad, TObiektBazowy* p_Param) {
                                           Podglad = p_Podglad;
                                           Param = dynamic_cast<TKWParam*>(p_Param);
                                           if (Param != nullptr) {
                                               LicznikWTrakcie = Param->RefCount();
                                               Tekst = Param->ParamToStr(1);
                                           }
                                           return true;
                                       });
    }
    // The registered lambda captures this fixture and the registry outlives it, so the entry must
    // be replaced before the fixture is destroyed.
    void TearDown() override { JadroKlas().RejestrujFunEdycji(TPoleInteger::KlasaStatyczna(), nullptr); }

    bool Podglad = false;
    TKWParam* Param = nullptr;
    // Stays at -1 when the function was not called or got no TKWParam.
    std::int32_t LicznikWTrakcie = -1;
    QString Tekst;
};

TEST_F(EdycjaZParametrami, AnArgumentListBecomesAParameterObjectForTheCall)
{
    TSledzenieTestu sledzenie;
    const KWPtr<TPoleInteger> pole = Utworz<TPoleInteger>();
    EXPECT_TRUE(pole->EdytujDane({5, QStringLiteral("x")}, true));
    EXPECT_TRUE(Podglad);
    ASSERT_NE(Param, nullptr);
    EXPECT_EQ(Tekst, "x");
    EXPECT_GE(LicznikWTrakcie, 1);
    // Param dangles here; its address may be looked up but not dereferenced.
    EXPECT_FALSE(sledzenie.Zyje(Param)) << "freed after the call";
}

TEST_F(EdycjaZParametrami, AnUncountedParameterObjectIsHeldButNotFreedByTheCall)
{
    TSledzenieTestu sledzenie;
    const KWPtr<TPoleInteger> pole = Utworz<TPoleInteger>();
    const KWPtr<TKWParam> param = Utworz<TKWParam>();
    param->Parametry().DolaczParam({1, QStringLiteral("y")});
    EXPECT_TRUE(pole->EdytujDane(param.get(), false));
    // The call holds the object with one count of its own: 0 becomes 1 and then 0 again, without
    // freeing what the creator owns. A counted object goes from 1 to 2 and back to 1.
    EXPECT_EQ(LicznikWTrakcie, 1);
    EXPECT_EQ(Tekst, "y");
    EXPECT_EQ(param->RefCount(), 0);
    EXPECT_TRUE(sledzenie.Zyje(param.get()));

    const TRefParam<TKWParam> liczony = TKWParam::Create({0, QStringLiteral("z")});
    EXPECT_TRUE(pole->EdytujDane(liczony.get(), false));
    EXPECT_EQ(LicznikWTrakcie, 2);
    EXPECT_EQ(liczony->RefCount(), 1);
}
