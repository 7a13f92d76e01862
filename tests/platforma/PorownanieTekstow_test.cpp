/*
 * Checks text comparison under numeric locale identifiers, and the trimming and case helpers.
 * Comparison is a matter of weights: depending on the locale, characters are ordered by their 1250
 * byte, by their UTF-16 code or by language rules. The helpers are simpler and mostly know the
 * letters a to z alone, which the tests show with Polish letters that stay unchanged.
 */
#include "platforma/PorownanieTekstow.h"
#include "platforma/TekstyKW.h"
#include "platforma/Wyjatki.h"
#include "tests/platforma/WypisywanieQt.h"

#include <gtest/gtest.h>

using namespace kw;

// The result is exactly -1, 0 or 1, not just a sign. Under 0 and 4096 the 1250 byte decides, under
// 127 the code unit, so one pair can change order: Ł is 0xA3 before ó at 0xF3, but U+0141 after
// U+00F3.
TEST(PorownanieTekstow, OrderByLocaleGoldenTable)
{
    const struct
    {
        const char16_t* A;
        const char16_t* B;
        bool BezWielkosci;
        std::uint32_t Locale;
        int Wynik;
    } przypadki[] = {
        {u"Łódź", u"Lodz", false, 4096, 1}, // Ł weighs 0xA3, L 0x4C
        {u"Łódź", u"Lodz", false, 127, 1},  // U+0141 > U+004C
        {u"Łódź", u"Lodz", false, 1045, 1},
        {u"ą", u"z", false, 0, 1}, // 0xB9 > 0x7A
        {u"abc", u"ABD", true, 0, -1},
        {u"abc", u"ABC", true, 0, 0},
        {u"abc", u"ABC", false, 0, 1},
        {u"ą", u"Ą", true, 0, 1}, // only a..z fold
        {u"ą", u"Ą", true, 127, 1},
        {u"ab", u"abc", false, 0, -1}, // a prefix is smaller
        {u"", u"", false, 0, 0},
        {u"Ł", u"ó", false, 0, -1},     // 1250 bytes 0xA3 < 0xF3 ...
        {u"Ł", u"ó", false, 127, 1},    // ... but U+0141 > U+00F3
        {u"\u00A5", u"Ą", false, 0, 1}, // ¥ is not in 1250: it swaps with Ą's byte, weighing U+0104
        {u"\u00A5", u"Ą", false, 127, -1},
        {u"\u0081", u"\u0082", false, 0, -1}, // undefined byte 0x81 vs U+0082 (weight U+201A)
        {u"a", u"A", true, 1045, 0},
        {u"ä", u"b", false, 1031, -1}, // German: ä sorts with a
        {u"ä", u"b", false, 127, 1},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(PorownajTeksty(QStringView(p.A), QStringView(p.B), p.BezWielkosci, p.Locale), p.Wynik)
            << QString::fromUtf16(p.A).toStdString() << " ? " << QString::fromUtf16(p.B).toStdString()
            << " @ " << p.Locale;
    // For Polish rules the test pins merely that case makes a difference, not which letter comes
    // first.
    EXPECT_NE(PorownajTeksty(u"a", u"A", false, 1045), 0);
}

// Comparison raises an error for an unknown identifier, while the lookup itself returns an empty
// result that the caller has to test.
TEST(PorownanieTekstow, UnknownLocaleIsOsError87)
{
    try {
        PorownajTeksty(u"a", u"b", false, 9999);
        FAIL();
    } catch (const EOSError& e) {
        EXPECT_TRUE(e.Message().startsWith("System Error.  Code: 87.")) << e.what();
    }
    EXPECT_FALSE(LokalizacjaDlaLCID(9999));
    EXPECT_EQ(LokalizacjaDlaLCID(1045)->language(), QLocale::Polish);
    EXPECT_TRUE(LokalizacjaDlaLCID(0x0400));
}

// Control characters count as blanks for trimming, but the no-break space does not.
TEST(TekstyKW, TrimmingAndAsciiCase)
{
    EXPECT_EQ(Trim(u"\t\x01 ab \r\n"), "ab");
    EXPECT_EQ(Trim(u"\u00A0ab"), QString::fromUtf16(u"\u00A0ab")); // only characters below 33 are blanks
    EXPECT_EQ(Trim(u"  "), "");
    EXPECT_EQ(TrimLeft(u" a "), "a ");
    EXPECT_EQ(TrimRight(u" a "), " a");
    // Trimming comes before cutting: taking three characters of " abcdef " first would leave "ab"
    // after the trim.
    EXPECT_EQ(PrzytnijTekst(u" abcdef ", 3), "abc");
    EXPECT_EQ(PrzytnijTekst(u" abc "), "abc");
    // Letters outside a to z pass through unchanged; AnsiUpperCase below converts them as well.
    EXPECT_EQ(UpperCase(u"zażółć"), QString::fromUtf16(u"ZAżółć"));
    EXPECT_EQ(LowerCase(u"ZAŻÓŁĆ"), QString::fromUtf16(u"zaŻÓŁĆ"));
    EXPECT_EQ(AnsiUpperCase(u"zażółć"), QString::fromUtf16(u"ZAŻÓŁĆ"));
    EXPECT_TRUE(SameText(u"Abc", u"aBC"));
    EXPECT_FALSE(SameText(u"ą", u"Ą"));
    EXPECT_FALSE(SameText(u"ab", u"abc"));
    // CompareText folds case, so a comes before b. CompareStr compares the codes, where a is 0x61
    // and B is 0x42, so the order is reversed.
    EXPECT_LT(CompareText(u"a", u"B"), 0);
    EXPECT_GT(CompareStr(u"a", u"B"), 0);
    EXPECT_LT(CompareStr(u"ab", u"abc"), 0);
}
