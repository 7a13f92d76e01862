/*
 * Checks that numbers become text and text becomes numbers by one fixed set of rules, for 32-bit
 * and 64-bit integers, doubles, 80-bit floats, fixed-point amounts and the ten-byte float image.
 * The tests pass the separators in explicitly, either the canonical settings or a Polish variant
 * with a decimal comma. Tables pin the edge cases, and two seeded random loops then compare
 * formatting with parsing and parsing with std::from_chars. The Try functions report failure by
 * their return value, while the StrTo functions raise EConvertError with the offending text
 * quoted.
 */
#include "platforma/KonwersjeLiczb.h"
#include "platforma/Wyjatki.h"
#include "tests/platforma/WypisywanieQt.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>

using namespace kw;

namespace {

const TFormatSettings& Kanoniczne()
{
    return KanoniczneFormatSettings();
}

// Works on a copy, so the canonical settings stay unchanged for the other tests. The thousand
// separator is a no-break space, not the ordinary blank U+0020.
TFormatSettings Polskie()
{
    TFormatSettings u = KanoniczneFormatSettings();
    u.DecimalSeparator = u',';
    u.ThousandSeparator = QChar(0x00A0);
    return u;
}

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

} // namespace

TEST(KonwersjeLiczb, IntToStr)
{
    EXPECT_EQ(IntToStr(0), "0");
    // Written as a subtraction because 2147483648 does not fit an int: the plain literal would
    // have a wider type and would not exercise the 32-bit minimum.
    EXPECT_EQ(IntToStr(-2147483647 - 1), "-2147483648");
    EXPECT_EQ(IntToStr(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
    EXPECT_EQ(UIntToStr(std::numeric_limits<std::uint64_t>::max()), "18446744073709551615");
    // The second argument is a minimum width. 255 is padded from FF to 00FF, while -1 with width 2
    // still prints all of its digits, eight for a 32-bit argument and sixteen for a 64-bit one.
    EXPECT_EQ(IntToHex(255, 4), "00FF");
    EXPECT_EQ(IntToHex(-1, 2), "FFFFFFFF");
    EXPECT_EQ(IntToHex(std::int64_t(-1), 2), "FFFFFFFFFFFFFFFF");
}

// The rows fix the grammar: leading spaces, one optional sign, an optional hexadecimal prefix ($,
// 0x, 0X or x), then at least one digit up to the end of the text. The sign comes before the
// prefix, so "-$10" is -16. Decimal input must fit the signed range, but hexadecimal may fill all
// 32 bits: $FFFFFFFF is 4294967295, stored as -1, and $100000000 needs a 33rd bit and is refused.
TEST(KonwersjeLiczb, StrToIntFollowsTheValGrammar)
{
    const struct
    {
        const char* Tekst;
        bool Poprawny;
        std::int32_t Wartosc;
    } przypadki[] = {
        {"0", true, 0},
        {"123", true, 123},
        {"-123", true, -123},
        {"+7", true, 7},
        {"   12", true, 12}, // leading spaces only
        {"12 ", false, 0},
        {"\t12", false, 0},
        {"", false, 0},
        {"-", false, 0},
        {"1.0", false, 0},
        {"1e3", false, 0},
        {"$FF", true, 255},
        {"0x1f", true, 31},
        {"0X1F", true, 31},
        {"x10", true, 16},
        {"-$10", true, -16},
        {"$", false, 0},
        {"0x", false, 0},
        {"$FFFFFFFF", true, -1}, // hexadecimal takes the unsigned range and wraps
        {"$100000000", false, 0},
        {"2147483647", true, 2147483647},
        {"2147483648", false, 0},
        {"-2147483648", true, -2147483647 - 1},
        {"-2147483649", false, 0},
        {"99999999999999999999999", false, 0},
        {"١٢", false, 0}, // other scripts' digits are not digits here
    };
    for (const auto& p : przypadki) {
        std::int32_t wynik = 0;
        const QString tekst = QString::fromUtf8(p.Tekst);
        EXPECT_EQ(TryStrToInt(tekst, wynik), p.Poprawny) << p.Tekst;
        // What the output variable holds after a refused text is left open, so callers cannot rely
        // on it keeping its old value.
        if (p.Poprawny) {
            EXPECT_EQ(wynik, p.Wartosc) << p.Tekst;
        }
    }
    try {
        StrToInt(u"12a");
        // FAIL leaves the test at once. Without it, a call that raised nothing would skip the
        // handler and the message check would pass unnoticed.
        FAIL();
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), "'12a' is not a valid integer value");
    }
    EXPECT_EQ(StrToIntDef(u"x", -5), -5);
}

// The same grammar with 64 bits. Sixteen F digits fill the word and wrap to -1, a seventeenth
// hexadecimal digit overflows, and 4294967296 is 2 to the power of 32, which a detour through 32
// bits would turn into 0.
TEST(KonwersjeLiczb, StrToInt64UsesTheWholeRange)
{
    EXPECT_EQ(StrToInt64(u"9223372036854775807"), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(StrToInt64(u"-9223372036854775808"), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(StrToInt64(u"$FFFFFFFFFFFFFFFF"), -1);
    EXPECT_EQ(StrToInt64(u"4294967296"), 4294967296LL);
    EXPECT_THROW(StrToInt64(u"9223372036854775808"), EConvertError);
    EXPECT_THROW(StrToInt64(u"$10000000000000000"), EConvertError);
}

// The value is rounded to 15 significant digits first, trailing zeros are dropped, and the
// notation is chosen afterwards. The order matters for 999999999999999.9: rounding gives
// 1000000000000000, which has 16 integer digits, so the result is 1E15. Rounding also hides binary
// noise, as 0.1 + 0.2 is 0.30000000000000004 and prints as 0.3.
TEST(KonwersjeLiczb, FloatToStrGoldenTable)
{
    const struct
    {
        Extended Wartosc;
        const char* Oczekiwane;
    } przypadki[] = {
        {0.0, "0"},
        {1.0, "1"},
        {-1.5, "-1.5"},
        {0.1 + 0.2, "0.3"},
        {1.0 / 3, "0.333333333333333"},
        {2.0 / 3, "0.666666666666667"},
        {12345.678, "12345.678"},
        {0.0001, "0.0001"}, // fixed down to 0.0001
        {0.00001, "1E-5"},  // and scientific below
        {0.000123, "0.000123"},
        {1.5e-5, "1.5E-5"},
        {1e14, "100000000000000"},
        {999999999999999.0, "999999999999999"}, // fixed up to 15 integer digits
        {1e15, "1E15"},
        {999999999999999.9, "1E15"}, // rounds up into the next decade
        {1e20, "1E20"},
        {123456789012345678.0, "1.23456789012346E17"},
        {1e-300, "1E-300"},
        {1.7976931348623157e308, "1.79769313486232E308"},
        {5e-324, "4.94065645841247E-324"},
        {0.125, "0.125"},
        {2.675, "2.675"},
        {1.0L / 3, "0.333333333333333"}, // an 80-bit value
        {1e4000L, "1E4000"},
        {-0.0, "0"}, // uncertain: the original may print "-0"
        {NaN, "NAN"},
        {Inf, "INF"},
        {-Inf, "-INF"},
    };
    // The cast to double serves the failure message alone; the value under test goes in at full
    // 80-bit precision.
    for (const auto& p : przypadki)
        EXPECT_EQ(FloatToStr(p.Wartosc, Kanoniczne()), p.Oczekiwane) << double(p.Wartosc);
    // The decimal separator of the settings is used in scientific notation too, and no thousand
    // separator is inserted: 1234.5 gives 1234,5.
    EXPECT_EQ(FloatToStr(1234.5, Polskie()), "1234,5");
    EXPECT_EQ(FloatToStr(1.5e-7, Polskie()), "1,5E-7");
}

// Blanks are accepted on both sides, unlike for integers, but a tab is not. Digits may be missing
// on one side of the point, as in ".5" and "5.", but not on both. The two ends of the range
// differ: 1e-5000 is too small even for 80 bits and reads as zero, while 1e5000 is too large and
// is refused.
TEST(KonwersjeLiczb, StrToFloatGoldenTable)
{
    const struct
    {
        const char* Tekst;
        bool Poprawny;
        double Wartosc;
    } przypadki[] = {
        {"1.5", true, 1.5},
        {"  -1.5  ", true, -1.5},
        {"+2", true, 2},
        {".5", true, 0.5},
        {"5.", true, 5},
        {"1e3", true, 1000},
        {"1E-3", true, 0.001},
        {"2.5e+2", true, 250},
        {"1e-5000", true, 0}, // underflow reads as zero
        // Uncertain: the special words FloatToStr writes are read back; older
        // runtimes may reject them.
        {"inf", true, Inf},
        {"-INF", true, -Inf},
        {"", false, 0},
        {" ", false, 0},
        // Uncertain: some runtime versions read these as 0, 1 and 0; a number needs digits here.
        {".", false, 0},
        {"1e", false, 0},
        {"e3", false, 0},
        {"1,5", false, 0}, // not the decimal separator of these settings
        {"1 000", false, 0},
        {"1.2.3", false, 0},
        {"0x10", false, 0},
        {"\t1", false, 0},
        {"1e5000", false, 0},
        {"- 1", false, 0},
    };
    // Each text goes through both overloads, since the double and the 80-bit result must agree on
    // what is accepted.
    for (const auto& p : przypadki) {
        Extended wynik = 0;
        double wynikDouble = 0;
        EXPECT_EQ(TryStrToFloat(QString::fromUtf8(p.Tekst), wynik, Kanoniczne()), p.Poprawny) << p.Tekst;
        EXPECT_EQ(TryStrToFloat(QString::fromUtf8(p.Tekst), wynikDouble, Kanoniczne()), p.Poprawny)
            << p.Tekst;
        if (p.Poprawny) {
            // The expected values are doubles, so the 80-bit result is rounded to double before
            // comparing. For "1E-3" the unrounded value is closer to 0.001 than the double and
            // would not compare equal.
            EXPECT_EQ(double(wynik), p.Wartosc) << p.Tekst;
            EXPECT_EQ(wynikDouble, p.Wartosc) << p.Tekst;
        }
    }
    // NaN is unequal to itself, so it cannot sit in the table above, where results are compared
    // with EXPECT_EQ.
    Extended nan = 0;
    EXPECT_TRUE(TryStrToFloat(u"NaN", nan, Kanoniczne()));
    EXPECT_TRUE(std::isnan(nan));
    // 1.25 is exact in binary, so strict equality holds. The next line shows that the settings
    // replace the point: with a decimal comma, "1.25" is an error.
    EXPECT_EQ(StrToFloat(u"1,25", Polskie()), 1.25L);
    EXPECT_THROW(StrToFloat(u"1.25", Polskie()), EConvertError);
    try {
        StrToFloat(u"abc", Kanoniczne());
        FAIL();
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), "'abc' is not a valid floating point value");
    }
    // An 80-bit parse keeps digits a double would lose.
    EXPECT_EQ(StrToFloat(u"0.1", Kanoniczne()), 0.1L);
}

TEST(KonwersjeLiczb, FloatTextRoundTripsAtFifteenDigits)
{
    // A fixed seed repeats the same sequence on the next run, so a failing value can be
    // reproduced.
    std::mt19937_64 los(1250);
    std::uniform_real_distribution<double> mantysa(1.0, 10.0);
    std::uniform_int_distribution<int> wykladnik(-30, 30);
    for (int i = 0; i < 20000; ++i) {
        // The mantissa lies from 1 up to 10 and the power from -30 to 30, so both fixed and
        // scientific notation come up.
        const double wartosc = mantysa(los) * std::pow(10.0, wykladnik(los));
        const QString tekst = FloatToStr(wartosc, Kanoniczne());
        // The tolerance below follows from the worst case, a mantissa near 1: the 15th digit is
        // then worth 1e-14 of the value and half of it 5e-15. The small excess leaves room for the
        // rounding of the double itself.
        double wczytana = 0;
        ASSERT_TRUE(TryStrToFloat(tekst, wczytana, Kanoniczne())) << tekst.toStdString();
        // 15 significant digits: the text is the value to within half a unit of the 15th digit.
        EXPECT_NEAR(wczytana, wartosc, std::fabs(wartosc) * 5.1e-15) << tekst.toStdString();
        // The value read back may differ from the first one, but its text may not: a double can
        // carry 15 decimal digits there and back, so formatting is stable after one pass.
        EXPECT_EQ(FloatToStr(wczytana, Kanoniczne()), tekst);
    }
}

// std::from_chars serves as the reference for both types, and the results must match to the last
// bit. The generated texts stay within what both parsers read: an optional minus, digits, perhaps
// a point, and an exponent.
TEST(KonwersjeLiczb, ParsingIsCorrectlyRoundedLikeFromChars)
{
    // Random decimal texts, short (the exact fast path) and long (from_chars), in both types.
    std::mt19937_64 los(28592);
    for (int i = 0; i < 20000; ++i) {
        std::string ascii = los() % 2 ? "-" : "";
        // Between 1 and 25 digits, so some texts hold more than the 19 or so digits an 80-bit
        // mantissa can represent.
        const int cyfry = 1 + int(los() % 25);
        for (int c = 0; c < cyfry; ++c)
            ascii += char('0' + los() % 10);
        // The offset from the end is at most one less than the digit count, so a digit stays in
        // front of the point. For "-123" it is 0, 1 or 2, giving "-123.", "-12.3" or "-1.23".
        if (los() % 2)
            ascii.insert(ascii.size() - std::size_t(los() % std::size_t(cyfry)), ".");
        // The exponent runs from -30 to 30. The remainder is taken on the unsigned number and
        // converted to int before 30 is subtracted; otherwise the difference would wrap instead of
        // going negative.
        ascii += "e" + std::to_string(int(los() % 61) - 30);
        double wzorzecDouble = 0;
        long double wzorzecExtended = 0;
        std::from_chars(ascii.data(), ascii.data() + ascii.size(), wzorzecDouble);
        std::from_chars(ascii.data(), ascii.data() + ascii.size(), wzorzecExtended);
        double wynikDouble = 0;
        Extended wynikExtended = 0;
        ASSERT_TRUE(TryStrToFloat(QString::fromStdString(ascii), wynikDouble, Kanoniczne())) << ascii;
        ASSERT_TRUE(TryStrToFloat(QString::fromStdString(ascii), wynikExtended, Kanoniczne())) << ascii;
        EXPECT_EQ(wynikDouble, wzorzecDouble) << ascii;
        EXPECT_EQ(wynikExtended, wzorzecExtended) << ascii;
    }
}

// The raw value counts ten-thousandths in a 64-bit integer, so 123400 is 12.34 and the limits are
// the int64 limits divided by 10000.
TEST(KonwersjeLiczb, CurrencyIsExactAndRoundsTiesToEven)
{
    EXPECT_EQ(CurrToStr(Currency::ZSurowej(123400), Kanoniczne()), "12.34");
    EXPECT_EQ(CurrToStr(Currency::ZSurowej(1000000), Kanoniczne()), "100");
    EXPECT_EQ(CurrToStr(Currency::ZSurowej(-1), Polskie()), "-0,0001");
    EXPECT_EQ(CurrToStr(Currency(), Kanoniczne()), "0");
    // Uncertain: all 19 digits shown (no rounding to 15), as an amount is exact.
    EXPECT_EQ(CurrToStr(MaxCurrency, Kanoniczne()), "922337203685477.5807");
    EXPECT_EQ(CurrToStr(MinCurrency, Kanoniczne()), "-922337203685477.5808");

    // 0.03125 is 1/32 and 0.09375 is 3/32, both exact in binary, so the scaled values 312.5 and
    // 937.5 are true ties. One goes down to 312 and the other up to 938; rounding halves upwards
    // would give 313 for the first.
    EXPECT_EQ(Currency::ZLiczby(0.03125).Surowa(), 312); // 312.5: ties go to even
    EXPECT_EQ(Currency::ZLiczby(0.09375).Surowa(), 938);
    EXPECT_EQ(Currency::ZLiczby(-12.34).Surowa(), -123400);
    EXPECT_EQ(Currency::ZSurowej(123456).JakoDouble(), 12.3456);
    // 1e15 scales to 1e19, above the int64 limit of about 9.22e18. Conversion from a number raises
    // EInvalidOp, whereas the out-of-range text below raises EConvertError.
    EXPECT_THROW(Currency::ZLiczby(1e15), EInvalidOp);
    EXPECT_THROW(Currency::ZLiczby(NaN), EInvalidOp);

    // Surplus decimals are rounded, not refused: 12.345678 scales to 123456.78 and becomes 123457.
    EXPECT_EQ(StrToCurr(u"12.345678", Kanoniczne()).Surowa(), 123457);
    EXPECT_EQ(StrToCurr(u"-0,5", Polskie()).Surowa(), -5000);
    EXPECT_THROW(StrToCurr(u"1e20", Kanoniczne()), EConvertError);
    EXPECT_LT(Currency::ZSurowej(-1), Currency());
}

TEST(KonwersjeLiczb, ExtendedPacksToTheTenByteImage)
{
    // On x86-64 the in-memory long double is that image: pack and unpack must agree with it.
    static_assert(LDBL_MANT_DIG == 64);
    // The list covers both zeros, both infinities, the largest value, the smallest normal one and
    // two denormals, whose leading mantissa bit is clear.
    const Extended wartosci[] = {0.0L,
                                 -0.0L,
                                 1.0L,
                                 -2.5L,
                                 3.14159265358979323846L,
                                 1e4000L,
                                 -1e-4000L,
                                 std::numeric_limits<Extended>::max(),
                                 std::numeric_limits<Extended>::min(),
                                 std::numeric_limits<Extended>::denorm_min(),
                                 std::numeric_limits<Extended>::min() / 3,
                                 std::numeric_limits<Extended>::infinity(),
                                 -std::numeric_limits<Extended>::infinity()};
    for (const Extended w : wartosci) {
        TExtended10 pamiec{};
        // A long double takes more than ten bytes in memory here, and the rest is padding with no
        // defined content, so copying and comparing stop after ten.
        std::memcpy(pamiec.data(), &w, 10);
        EXPECT_EQ(SpakujExtended(w), pamiec) << double(w);
        const Extended z = RozpakujExtended(pamiec);
        // Bytes are compared because == treats 0.0 and -0.0 as equal and would miss a lost sign.
        EXPECT_EQ(std::memcmp(&z, &w, 10), 0) << double(w);
    }
    // Low byte first: the mantissa is 0x8000000000000000 with its explicit leading 1, and the
    // exponent word is 0x3FFF, the bias 16383, which means 2 to the power of 0.
    const TExtended10 jeden = {0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F};
    EXPECT_EQ(RozpakujExtended(jeden), 1.0L);
    // The test asks merely that NaN stays NaN; the bits of its payload are not pinned.
    EXPECT_TRUE(std::isnan(RozpakujExtended(SpakujExtended(std::numeric_limits<Extended>::quiet_NaN()))));
}
