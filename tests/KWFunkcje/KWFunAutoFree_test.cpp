/*
 * Tests the guard that owns one object and frees it with its last copy. TLiczony counts live
 * instances, and since that count is shared by the tests, each one has to bring it back to zero.
 */
#include "KWFunkcje/KWFunAutoFree.h"

#include "KWFunkcje/KWStrumienie.h"
#include "platforma/KWStringList.h"

#include <gtest/gtest.h>

using namespace kw;

namespace {

// Counts its live instances, so a test sees what a guard freed.
struct TLiczony
{
    static inline int Zywe = 0;
    TLiczony() { ++Zywe; }
    ~TLiczony() { --Zywe; }
};

} // namespace

TEST(IAutoFree, FreesWhenTheLastCopyGoes)
{
    {
        // Outlives af, so after the inner block this copy alone keeps the object: the count is
        // still 1 there and falls to 0 when the outer block ends.
        IAutoFree<> kopia;
        {
            IAutoFree<> af;
            TLiczony* obiekt = nullptr;
            EXPECT_EQ(af.Obj(obiekt, new TLiczony), obiekt);
            EXPECT_EQ(af.AutoFreeObj<TLiczony>(), obiekt);
            kopia = af;
        }
        EXPECT_EQ(TLiczony::Zywe, 1);
    }
    EXPECT_EQ(TLiczony::Zywe, 0);
}

TEST(IAutoFree, ClearedGuardFreesNothing)
{
    TLiczony* obiekt = nullptr;
    {
        IAutoFree<> af;
        obiekt = af.Obj(new TLiczony);
        af.ClearAutoFreeObj();
        EXPECT_EQ(af.AutoFreeObj(), nullptr);
    }
    EXPECT_EQ(TLiczony::Zywe, 1);
    // The cleared guard no longer owns the object; without this delete the count would stay at 1
    // and upset the later tests.
    delete obiekt;
}

TEST(IAutoFree, SecondObjectIsRefusedAndNothingLeaks)
{
    {
        IAutoFree<> af;
        af.Obj(new TLiczony);
        try {
            af.Obj(new TLiczony);
            FAIL();
        } catch (const KWException& e) {
            EXPECT_EQ(e.Message(), QString("obiekt został już zainicjowany!"));
        }
        EXPECT_THROW(af.MemoryStream(), KWException);
        EXPECT_THROW(af.StringList("a"), KWException);
        // The second TLiczony existed before Obj refused it, so a count of 1 shows that the guard
        // deleted the refused object and kept the first.
        EXPECT_EQ(TLiczony::Zywe, 1);
    }
    EXPECT_EQ(TLiczony::Zywe, 0);
}

TEST(IAutoFree, CreatingMethods)
{
    IAutoFree<> lista, strumien, tekst, bajty, kodowanie;
    KWStringList* l = nullptr;
    lista.StringList(l, "a\r\nb\r\n");
    EXPECT_EQ(l->Count(), 2);
    EXPECT_EQ(strumien.MemoryStream()->Size(), 0);
    // Text becomes Windows-1250 bytes, one per letter: ż is BF, ó F3, ł B3 and ć E6.
    EXPECT_EQ(tekst.StringStream(QString("zażółć"))->Bytes(), QByteArray("za\xBF\xF3\xB3\xE6"));
    TStringStream* s = nullptr;
    bajty.StringStream(s, QByteArray("\xB9"));
    EXPECT_EQ(s->DataString(), QString("ą"));
    EXPECT_EQ(kodowanie.Encoding(1250)->GetBytes("ś"), QByteArray("\x9C"));
    EXPECT_THROW(IAutoFree<>().Encoding(12345), EConvertError);
}

TEST(IAutoFreeTyped, HoldsAndFreesItsObject)
{
    {
        IAutoFree<TLiczony> opcje(new TLiczony);
        IAutoFree<TLiczony> kopia = opcje;
        EXPECT_EQ(kopia.Obj(), opcje.Obj());
        EXPECT_FALSE(kopia.ObjectDestroyed());
        // Frees the object at once although a copy still exists; the copies share the state, so
        // kopia then reports it destroyed and returns null.
        opcje.Zwolnij();
        EXPECT_EQ(TLiczony::Zywe, 0);
        EXPECT_TRUE(kopia.ObjectDestroyed());
        EXPECT_EQ(kopia.Obj(), nullptr);
    }
    EXPECT_EQ(TLiczony::Zywe, 0);

    try {
        IAutoFree<TLiczony> opcje(new TLiczony);
        throw std::runtime_error("wyjście wyjątkiem");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(TLiczony::Zywe, 0) << "freed on the exception path";
}
