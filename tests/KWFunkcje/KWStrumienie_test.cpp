#include "KWFunkcje/KWStrumienie.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>

using namespace kw;

TEST(TKWMemoryStream, LittleEndianWritesAndForeignBlock)
{
    TKWMemoryStream s;
    s.WriteInt(0x01020304);
    s.WriteWord(0xA1B2);
    EXPECT_EQ(s.Bytes(), QByteArray("\x04\x03\x02\x01\xB2\xA1"));

    char blok[] = "obcy blok";
    TKWMemoryStream widok;
    widok.SetPointer(blok, 4);
    EXPECT_EQ(widok.ReadAll(), QByteArray("obcy"));
    // Writing never touches the foreign block.
    widok.SetPosition(0);
    widok.WriteBuffer("O", 1);
    EXPECT_EQ(widok.Bytes(), QByteArray("Obcy"));
    EXPECT_STREQ(blok, "obcy blok");
}

TEST(TKWReadOnlyRawByteStream, ReadsInPlaceAndRefusesChanges)
{
    const QByteArray tekst("zawartość");
    TKWReadOnlyRawByteStream s(tekst);
    EXPECT_EQ(std::as_const(s).Memory(), tekst.constData()) << "no copy";
    struct Case
    {
        const char* metoda;
        std::function<void()> wywolanie;
    } cases[] = {
        {"Write", [&] { s.Write("x", 1); }},
        {"Write", [&] { s.WriteBuffer(QByteArray("x")); }},
        {"Write", [&] { s.WriteInt(1); }},
        {"SetSize", [&] { s.SetSize(0); }},
    };
    for (const Case& c : cases) {
        try {
            c.wywolanie();
            ADD_FAILURE() << c.metoda;
        } catch (const KWException& e) {
            EXPECT_EQ(e.Message(),
                      QString("niedozwolone użycie %1 w TKWReadOnlyRawByteStream").arg(c.metoda));
        }
    }
    EXPECT_EQ(s.Bytes(), tekst);
    EXPECT_EQ(s.Size(), tekst.size());
}

TEST(TKWRawByteFromStringStream, ReadsUtf16BytesInPlace)
{
    TKWRawByteFromStringStream s(QString("Aż"));
    EXPECT_EQ(s.Size(), 4);
    EXPECT_EQ(s.ReadAll(), QByteArray("\x41\x00\x7C\x01", 4));
    s.Seek(-2, TSeekOrigin::soEnd);
    char bajt = 0;
    EXPECT_EQ(s.Read(&bajt, 1), 1);
    EXPECT_EQ(bajt, '\x7C');
    EXPECT_THROW(s.Write("x", 1), KWException);
    try {
        s.SetSize(0);
        FAIL();
    } catch (const KWException& e) {
        EXPECT_EQ(e.Message(), QString("niedozwolone użycie SetSize w TKWRawByteFromStringStream"));
    }
}

TEST(TKWRawByteStringMaker, YieldsTheWrittenBytes)
{
    TKWRawByteStringMaker m;
    EXPECT_EQ(m.Bytes(), QByteArray("\xE2\x04\x01\x00\x01\x00\x00\x00\x00\x00\x00\x00", 12));
    m.WriteBuffer(QByteArray("abc"));
    QByteArray wynik;
    m.DajWynik(wynik);
    EXPECT_EQ(wynik, QByteArray("abc"));
    EXPECT_EQ(wynik.size(), 3);
    EXPECT_EQ(m.Size(), 0) << "the content was handed over";

    TKWRawByteStringMaker pusty;
    pusty.DajWynik(wynik);
    EXPECT_TRUE(wynik.isEmpty());
    EXPECT_THROW(pusty.DajWynik(wynik), EAssertionFailed);
}
