/*
 * Checks the argument records that carry values of mixed types, and the functions that turn them
 * into text. The first test covers which kind a C++ value gets and whether the record keeps its
 * own copy. The next two run Format over tables of valid and invalid specifiers, and the last
 * calls the number formatting functions directly. Canonical settings are passed throughout, or
 * copied and changed, so the expected texts do not depend on the locale.
 */
#include "platforma/Format.h"
#include "platforma/FormatyLiczb.h"
#include "platforma/Wyjatki.h"
#include "tests/platforma/WypisywanieQt.h"

#include <gtest/gtest.h>

#include <type_traits>
#include <vector>

using namespace kw;
using namespace Qt::StringLiterals;

namespace {

const TFormatSettings& K()
{
    return KanoniczneFormatSettings();
}

} // namespace

TEST(ArgumentyOtwarte, KindsKeepTheirNumbersAndOwnTheirValues)
{
    // Pins the numeric values of the kinds, so reordering the enumerators makes the test fail.
    EXPECT_EQ(int(vtInteger), 0);
    EXPECT_EQ(int(vtPointer), 5);
    EXPECT_EQ(int(vtClass), 8);
    EXPECT_EQ(int(vtCurrency), 12);
    EXPECT_EQ(int(vtInterface), 14);
    EXPECT_EQ(int(vtUnicodeString), 17);

    // Declared outside the block, so the records are read after the QString they were built from
    // is gone. A record that kept only a reference would fail here.
    std::vector<TVarRec> argumenty;
    {
        QString tymczasowy = u"łódź"_s;
        // Plain values choose their kind by C++ type. Kinds that share a type with another, such
        // as AnsiString and ShortString, are built through named functions.
        argumenty = {1,
                     true,
                     2.5,
                     qint64(1) << 40,
                     tymczasowy,
                     "zażółć",
                     u'ż',
                     nullptr,
                     Currency::ZSurowej(5),
                     Variant(3),
                     TVarRec::Char(0xB3),
                     TVarRec::ShortString(QByteArray(300, 'a')),
                     TVarRec::AnsiString("\xB3"),
                     TVarRec::WideString(u"w"_s)};
    }
    const TVarRecKind rodzaje[] = {vtInteger,       vtBoolean,  vtExtended,   vtInt64,     vtUnicodeString,
                                   vtUnicodeString, vtWideChar, vtPointer,    vtCurrency,  vtVariant,
                                   vtChar,          vtString,   vtAnsiString, vtWideString};
    // Stops the test if the lists differ in length, since the loop uses one index for both.
    ASSERT_EQ(argumenty.size(), std::size(rodzaje));
    for (std::size_t i = 0; i < argumenty.size(); ++i)
        EXPECT_EQ(argumenty[i].VType(), rodzaje[i]) << i;
    EXPECT_EQ(argumenty[4].VTekst(), u"łódź"_s);   // a copy outlives the original
    EXPECT_EQ(argumenty[5].VTekst(), u"zażółć"_s); // a C++ literal is UTF-8 Unicode text
    EXPECT_EQ(argumenty[10].JakoTekst(), u"ł"_s);
    // A short string holds at most 255 bytes, so the 300 bytes given are cut.
    EXPECT_EQ(argumenty[11].VBajty().size(), 255);
    EXPECT_EQ(argumenty[12].JakoTekst(), u"ł"_s);
    EXPECT_EQ(argumenty[3].VInt64(), qint64(1) << 40);

    // A pointer never becomes a Boolean unnoticed: it must be named (TVarRec::Object ...).
    static_assert(!std::is_constructible_v<TVarRec, const int*>);
    static_assert(!std::is_constructible_v<TVarRec, const char16_t*>);
    // Text literals are the exception among pointers, because they become Unicode text.
    static_assert(std::is_constructible_v<TVarRec, const char*>);
}

TEST(Format, GoldenTable)
{
    // An invented address that is only printed, never read through. "%p" pads it to eight
    // hexadecimal digits.
    const void* wskaznik = reinterpret_cast<const void*>(std::uintptr_t(0xABCD));
    // Precision counts digits without the sign, so "%.3d" turns -7 into "-007". "*" takes the
    // width from the argument before the value. An explicit index also moves the position for
    // later specifiers: after "%0:s" a plain "%s" takes argument 1. Hexadecimal width follows the
    // argument's type, so -1 gives 8 digits as an int and 16 as a qint64. Currency is held in
    // units of 1/10000, so raw 123456 is 12.3456 and prints as "12.35".
    const struct
    {
        const char* Format;
        std::vector<TVarRec> Argumenty;
        const char* Oczekiwane;
    } przypadki[] = {
        {"%d elem.", {5}, "5 elem."},
        {"%s: %d", {u"plik"_s, -12}, "plik: -12"},
        {"Błąd porównania w %s.%s:\rbrak", {"TPole", "Porownaj"}, "Błąd porównania w TPole.Porownaj:\rbrak"},
        {"%5d|%-5d|%.3d|%.3d", {42, 42, 7, -7}, "   42|42   |007|-007"},
        {"%*d|%-*d|", {5, 42, 4, 1}, "   42|1   |"},
        {"%x %.4x %x %x", {255, 255, -1, qint64(-1)}, "FF 00FF FFFFFFFF FFFFFFFFFFFFFFFF"},
        {"%u %u", {-1, 7}, "4294967295 7"},
        {"%d", {qint64(1) << 40}, "1099511627776"},
        {"%d", {Variant("12")}, "12"},
        {"%s%s%s%s", {TVarRec::AnsiString("\xB3"), TVarRec::Char(0xBF), u'ź', Variant(15)}, "łżź15"},
        {"[%.2s][%8s][%-4s]", {"abcdef", "ab", "ab"}, "[ab][      ab][ab  ]"},
        {"%2:s %0:s %s", {"a", "b", "c"}, "c a b"},
        {"100%% %s", {"x"}, "100% x"},
        {"bez argumentów", {}, "bez argumentów"},
        {"%f|%.1f|%.0f|%f", {1.005, 1.25, 2.5, -0.001}, "1.00|1.3|3|0.00"},
        {"%n", {1234567.891}, "1 234 567.89"},
        {"%.0n", {-1234.5}, "-1 235"},
        {"%m|%m", {1234.5, -5.0}, "1 234.50 zł|-5.00 zł"},
        {"%e|%.3e", {1234.5, -1234.5}, "1.23450000000000E+003|-1.23E+003"},
        {"%g|%g|%.3g",
         {1234.5, 0.0001, 1234.5},
         "1234.5|0.0001|1.23E003"}, // uncertain: exponent digits of %g
        {"%.2f|%m", {Currency::ZSurowej(123456), Currency::ZSurowej(-10000)}, "12.35|-1.00 zł"},
        {"%p", {TVarRec::Pointer(wskaznik)}, "0000ABCD"},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(Format(QString::fromUtf8(p.Format), TArgumenty(p.Argumenty), K()),
                  QString::fromUtf8(p.Oczekiwane))
            << p.Format;
    EXPECT_EQ(Format(u"%d-%s", {1, "a"}), "1-a");
}

TEST(Format, BadSpecifiersAndArgumentsAreConversionErrors)
{
    // Arguments are not converted between integer and floating point: "%f" refuses 5 and "%d"
    // refuses 2.5. A missing argument has a message of its own, for a plain specifier as well as
    // for an index past the end. Both messages quote the entire format string, not just the
    // failing specifier.
    const struct
    {
        const char* Format;
        std::vector<TVarRec> Argumenty;
        const char* Komunikat;
    } przypadki[] = {
        {"%d", {"x"}, "Format '%d' invalid or incompatible with argument"},
        {"%s", {5}, "Format '%s' invalid or incompatible with argument"},
        {"%f", {5}, "Format '%f' invalid or incompatible with argument"},
        {"%d", {2.5}, "Format '%d' invalid or incompatible with argument"},
        {"%s", {true}, "Format '%s' invalid or incompatible with argument"},
        {"ab%", {}, "Format 'ab%' invalid or incompatible with argument"},
        {"%q", {1}, "Format '%q' invalid or incompatible with argument"},
        {"%*d", {"x", 1}, "Format '%*d' invalid or incompatible with argument"},
        {"%99999999999d", {1}, "Format '%99999999999d' invalid or incompatible with argument"},
        {"%d %d", {1}, "No argument for format '%d %d'"},
        {"%3:d", {1}, "No argument for format '%3:d'"},
    };
    for (const auto& p : przypadki) {
        try {
            Format(QString::fromUtf8(p.Format), TArgumenty(p.Argumenty), K());
            // Records the failure and goes on, so the remaining rows are still checked. FAIL()
            // would leave the test at the first one.
            ADD_FAILURE() << p.Format;
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(p.Komunikat));
        }
    }
}

TEST(FormatyLiczb, FloatToStrFAndCurrToStrF)
{
    using F = TFloatFormat;
    // The two numbers after the format are significant digits and decimals.
    EXPECT_EQ(FloatToStrF(1234.5, F::ffFixed, 15, 2, K()), "1234.50");
    EXPECT_EQ(FloatToStrF(1234.5, F::ffNumber, 15, 2, K()), "1 234.50");
    EXPECT_EQ(FloatToStrF(1e20, F::ffFixed, 15, 2, K()), "1E20");            // too many integer digits
    EXPECT_EQ(FloatToStrF(1234567.89, F::ffFixed, 7, 2, K()), "1234568.00"); // 7 significant digits
    EXPECT_EQ(FloatToStrF(1234567.89, F::ffNumber, 7, 1, K()), "1 234 568.0");
    // With ffExponent the last number is the minimum count of exponent digits. Four significant
    // digits round 1.2345 up to 1.235.
    EXPECT_EQ(FloatToStrF(1234.5, F::ffExponent, 4, 2, K()), "1.235E+03");
    // Zero still shows its three significant digits, and a minimum of 0 leaves a single exponent
    // digit.
    EXPECT_EQ(FloatToStrF(0, F::ffExponent, 3, 0, K()), "0.00E+0");
    EXPECT_EQ(FloatToStrF(1.5e-7, F::ffGeneral, 15, 2, K()), "1.5E-07");
    EXPECT_EQ(FloatToStrF(-0.5, F::ffCurrency, 15, 2, K()), "-0.50 zł");
    // The largest amount has 19 digits, more than a double can hold, so it must be formatted
    // without passing through one.
    EXPECT_EQ(CurrToStrF(MaxCurrency, F::ffNumber, 4, K()), "922 337 203 685 477.5807");
    // Raw 5 is 0.0005, which rounds to zero at two decimals.
    EXPECT_EQ(CurrToStrF(Currency::ZSurowej(5), F::ffFixed, 2, K()), "0.00");

    // A copy, because the loops below change its currency patterns.
    TFormatSettings u = K();
    // Each pattern number fixes the place of the sign or parentheses, the side of the symbol, and
    // whether a space separates it from the amount.
    const struct
    {
        int Format;
        const char* Oczekiwane;
    } ujemne[] = {{0, "(zł1.00)"},  {1, "-zł1.00"},   {2, "zł-1.00"},    {3, "zł1.00-"},
                  {4, "(1.00zł)"},  {5, "-1.00zł"},   {6, "1.00-zł"},    {7, "1.00zł-"},
                  {8, "-1.00 zł"},  {9, "-zł 1.00"},  {10, "1.00 zł-"},  {11, "zł 1.00-"},
                  {12, "zł -1.00"}, {13, "1.00- zł"}, {14, "(zł 1.00)"}, {15, "(1.00 zł)"}};
    for (const auto& p : ujemne) {
        u.NegCurrFormat = std::uint8_t(p.Format);
        EXPECT_EQ(FloatToStrF(-1, F::ffCurrency, 15, 2, u), QString::fromUtf8(p.Oczekiwane)) << p.Format;
    }
    // Only the first element names std::pair. That fixes the type of the list, so the others can
    // be bare braces.
    for (const auto& [format, oczekiwane] :
         {std::pair{0, "zł1.00"}, {1, "1.00zł"}, {2, "zł 1.00"}, {3, "1.00 zł"}}) {
        // Still carries the last negative pattern, 15, which must have no effect on a positive
        // amount.
        u.CurrencyFormat = std::uint8_t(format);
        EXPECT_EQ(FloatToStrF(1, F::ffCurrency, 15, 2, u), QString::fromUtf8(oczekiwane));
    }
}
