// Registry reads with defaults and the conditional writes.
#include "KWKontrolki/RegDefaults.h"

#include <gtest/gtest.h>

using namespace kw;

namespace {

// Both tests write under this key, but with different value names, so neither disturbs the other.
const QString Klucz = "Software\\TorvanSoftware\\TestRegDefaults\\Ustawienia";

TEST(TRegDefaults, CzytanieZDomyslnymi)
{
    TRegDefaults Rejestr(Klucz);
    ASSERT_TRUE(Rejestr.WriteString("Pusty", ""));
    ASSERT_TRUE(Rejestr.WriteString("Tekst", "abc"));
    ASSERT_TRUE(Rejestr.WriteInteger("Liczba", -12));
    ASSERT_TRUE(Rejestr.WriteBool("Prawda", true));

    // A stored empty string reads as the default, just like a missing value.
    EXPECT_EQ(Rejestr.ReadString("Pusty", "dom"), "dom");
    EXPECT_EQ(Rejestr.ReadString("Brak", "dom"), "dom");
    EXPECT_EQ(Rejestr.ReadString("Tekst", "dom"), "abc");
    EXPECT_EQ(Rejestr.ReadInteger("Liczba", 7), -12);
    // Text that is no number gives the default instead of an error or 0.
    EXPECT_EQ(Rejestr.ReadInteger("Tekst", 7), 7);
    EXPECT_EQ(Rejestr.ReadInteger("Brak", 7), 7);
    EXPECT_TRUE(Rejestr.ReadBool("Prawda", false));
    // Any non-zero number reads as true, here -12; the unreadable "abc" below falls back to the
    // default.
    EXPECT_TRUE(Rejestr.ReadBool("Liczba", false));
    EXPECT_FALSE(Rejestr.ReadBool("Tekst", false));
    EXPECT_TRUE(Rejestr.ReadBool("Brak", true));
}

TEST(TRegDefaults, ZapisyWarunkowe)
{
    TRegDefaults Rejestr(Klucz);
    struct Przypadek
    {
        const char* Zapisane; // nullptr: no value
        bool Zapis;
        const char* Wynik;
    };
    // WriteStrMin raises a value to at least 5: "3", "abc" and a missing value become "5", while
    // "9" and an equal "5" are left alone and report false.
    const Przypadek Przypadki[] = {
        {"3", true, "5"}, {"abc", true, "5"}, {"9", false, "9"}, {"5", false, "5"}, {nullptr, true, "5"},
    };
    int i = 0;
    for (const Przypadek& p : Przypadki) {
        const QString Nazwa = QStringLiteral("Min%1").arg(i++);
        if (p.Zapisane != nullptr) {
            ASSERT_TRUE(Rejestr.WriteString(Nazwa, p.Zapisane));
        }
        EXPECT_EQ(Rejestr.WriteStrMin(Nazwa, 5), p.Zapis) << Nazwa.toStdString();
        EXPECT_EQ(Rejestr.ReadString(Nazwa, ""), p.Wynik) << Nazwa.toStdString();
    }

    // Needs "Raz" to be absent at the start, otherwise the first write is refused too.
    EXPECT_TRUE(Rejestr.WriteIfNone("Raz", "pierwszy"));
    EXPECT_FALSE(Rejestr.WriteIfNone("Raz", "drugi"));
    EXPECT_EQ(Rejestr.ReadString("Raz", ""), "pierwszy");
    EXPECT_TRUE(Rejestr.WriteString("PustyIstnieje", ""));
    // Existence counts here, not content: the empty value blocks the write although ReadString
    // would treat it as missing.
    EXPECT_FALSE(Rejestr.WriteIfNone("PustyIstnieje", "x"));
}

} // namespace
