/*
 * Pins down how a Variant reports its type, turns into text and numbers, and compares with another
 * Variant. Type codes and comparisons are tables walked by a loop that names the failing row. The
 * two conversion tests first put Polish format settings in place for the whole process, and the
 * commas in their literals depend on that. Null is the strict case: it gives empty text but throws
 * in the number, date and Boolean conversions, while an empty Variant counts as zero or false.
 */
#include "platforma/Variant.h"
#include "tests/platforma/WypisywanieQt.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <type_traits>

using namespace kw;

namespace {

// The process-wide settings with a Polish decimal comma for the conversions through text.
TFormatSettings Polskie()
{
    // Only the decimal separator departs from the canonical settings, so nothing else about the
    // expected text is changed here.
    TFormatSettings u = KanoniczneFormatSettings();
    u.DecimalSeparator = u',';
    return u;
}

} // namespace

TEST(Variant, TypeCodesAndNames)
{
    const struct
    {
        // A plain constructor picks the code from the argument's C++ type, so 1.5 is a Double.
        // Codes that share such a type, like Date, need a named factory.
        Variant Wartosc;
        TVarType Typ;
        const char* Nazwa;
    } przypadki[] = {
        {Variant(), varEmpty, "Empty"},
        {Variant::Null(), varNull, "Null"},
        {Variant::Smallint(-3), varSmallint, "Smallint"},
        {Variant(3), varInteger, "Integer"},
        {Variant::Single(1.5f), varSingle, "Single"},
        {Variant(1.5), varDouble, "Double"},
        {Variant(Currency::ZSurowej(1)), varCurrency, "Currency"},
        {Variant::Data(1.0), varDate, "Date"},
        {Variant::OleStr("a"), varOleStr, "OleStr"},
        {Variant(true), varBoolean, "Boolean"},
        {Variant::ShortInt(-1), varShortInt, "ShortInt"},
        {Variant::Byte(1), varByte, "Byte"},
        {Variant::Word(1), varWord, "Word"},
        {Variant(4000000000u), varLongWord, "LongWord"},
        {Variant(std::int64_t(1) << 40), varInt64, "Int64"},
        {Variant(qint64(1)), varInt64, "Int64"},
        {Variant(std::uint64_t(1)), varUInt64, "UInt64"},
        {Variant::AnsiString("a"), varString, "String"},
        {Variant("zażółć"), varUString, "UnicodeString"},
    };
    for (const auto& p : przypadki) {
        EXPECT_EQ(VarType(p.Wartosc), p.Typ) << p.Nazwa;
        EXPECT_EQ(VarTypeAsText(p.Typ), p.Nazwa);
    }
    EXPECT_EQ(int(varUString), 0x102);
    EXPECT_EQ(int(varStrArg), 0x48);
    // A code without a name comes out as $ and four hex digits.
    EXPECT_EQ(VarTypeAsText(TVarType(0x4A)), "$004A");
    EXPECT_EQ(Variant("zażółć").Tekst(), QString::fromUtf8("zażółć")); // C++ literals are UTF-8
    static_assert(!std::is_constructible_v<Variant, const void*>);     // never a Boolean unnoticed
}

TEST(Variant, ToText)
{
    // A named local, so that it lives to the end of the test; an unnamed temporary would be gone
    // before the first check.
    TTymczasoweFormatSettings ustawienia(Polskie());
    EXPECT_EQ(VarToStr(Variant()), "");
    EXPECT_EQ(VarToStr(Variant::Null()), "");
    EXPECT_EQ(VarToStr(Variant(true)), "True");
    EXPECT_EQ(VarToStr(Variant(false)), "False");
    EXPECT_EQ(VarToStr(Variant(-12)), "-12");
    EXPECT_EQ(VarToStr(Variant(std::numeric_limits<std::uint64_t>::max())), "18446744073709551615");
    EXPECT_EQ(VarToStr(Variant(1234.5)), "1234,5");
    // 0.1f as a double is 0.10000000149011612, and the text keeps 15 significant digits of it.
    EXPECT_EQ(VarToStr(Variant::Single(0.1f)), "0,100000001490116"); // the single widened, as in the original
    // Raw Currency counts ten-thousandths: 123400 / 10000 = 12.34.
    EXPECT_EQ(VarToStr(Variant(Currency::ZSurowej(123400))), "12,34");
    // Day 44273 is 2021-03-18 and the fraction .5 is noon.
    EXPECT_EQ(VarToStr(Variant::Data(44273.5)), "2021-03-18 12:00:00");
    // Single-byte text: B3 is ł, F3 is ó and BF is ż. The literal is split because a d right after
    // \xF3 would be read as one more hex digit.
    EXPECT_EQ(VarToStr(Variant::AnsiString("\xB3\xF3"
                                           "d\xBF")),
              "łódż");
}

TEST(Variant, ToNumbersBooleanIsMinusOneAndNullFails)
{
    TTymczasoweFormatSettings ustawienia(Polskie());
    EXPECT_EQ(VarToInt(Variant(true)), -1);
    EXPECT_EQ(VarToInt64(Variant(true)), -1);
    EXPECT_EQ(VarToDouble(Variant(true)), -1.0);
    // The -1 is scaled like other Currency values, to a raw -10000.
    EXPECT_EQ(VarToCurrency(Variant(true)), Currency::ZSurowej(-10000));
    EXPECT_EQ(VarToInt(Variant(false)), 0);
    EXPECT_EQ(VarToInt(Variant()), 0);
    EXPECT_EQ(VarToDouble(Variant()), 0.0);
    EXPECT_FALSE(VarToBool(Variant()));

    EXPECT_EQ(VarToInt(Variant(2.5)), 2); // ties to even
    EXPECT_EQ(VarToInt(Variant(3.5)), 4);
    EXPECT_EQ(VarToInt(Variant("42")), 42);
    // $ marks hexadecimal, so $10 is 16.
    EXPECT_EQ(VarToInt(Variant("$10")), 16);
    EXPECT_EQ(VarToInt(Variant("2,5")), 2);
    // This value has no exact double: a route through one would round it up to 2^63, which is out
    // of range.
    EXPECT_EQ(VarToInt64(Variant("9223372036854775807")), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(VarToDouble(Variant("1,25")), 1.25);
    EXPECT_EQ(VarToDouble(Variant(Currency::ZSurowej(12345))), 1.2345);
    EXPECT_EQ(VarToCurrency(Variant("12,3456")), Currency::ZSurowej(123456));
    EXPECT_EQ(VarToDateTime(Variant("2021-03-18 12:00")), 44273.5);
    EXPECT_EQ(VarToDateTime(Variant(2)), 2.0);
    EXPECT_TRUE(VarToBool(Variant("true")));
    EXPECT_FALSE(VarToBool(Variant("FALSE")));
    // Text other than true or false is read as a number and tested against zero without rounding,
    // otherwise 0,5 would become 0 and give false.
    EXPECT_TRUE(VarToBool(Variant("0,5")));
    EXPECT_TRUE(VarToBool(Variant(7)));

    // Unary plus turns each captureless lambda into a plain function pointer. The lambdas have
    // distinct types, and the braced list needs a common one.
    for (auto konwersja :
         {+[](const Variant& v) { VarToInt(v); }, +[](const Variant& v) { VarToInt64(v); },
          +[](const Variant& v) { VarToDouble(v); }, +[](const Variant& v) { VarToCurrency(v); },
          +[](const Variant& v) { VarToDateTime(v); }, +[](const Variant& v) { VarToBool(v); }})
        EXPECT_THROW(konwersja(Variant::Null()), EVariantTypeCastError);
    try {
        // Catching EConvertError also requires the cast error to derive from it; otherwise it
        // would escape and fail the test.
        VarToDouble(Variant::Null());
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), "Could not convert variant of type (Null) into type (Double)");
    }
    try {
        VarToInt(Variant("abc"));
    } catch (const EVariantTypeCastError& e) {
        EXPECT_EQ(e.Message(), "Could not convert variant of type (UnicodeString) into type (Integer)");
    }
    // 2^40 is a valid Int64 but does not fit 32 bits. A number out of range is an overflow,
    // whereas unreadable text is a cast error.
    EXPECT_THROW(VarToInt(Variant(std::int64_t(1) << 40)), EVariantOverflowError);
    EXPECT_THROW(VarToInt(Variant(1e300)), EVariantOverflowError);
    // NaN has no integer value and is reported as an overflow too.
    EXPECT_THROW(VarToInt64(Variant(std::numeric_limits<double>::quiet_NaN())), EVariantOverflowError);
    EXPECT_THROW(VarToCurrency(Variant(1e300)), EVariantOverflowError);
    EXPECT_THROW(VarToBool(Variant("tak")), EVariantTypeCastError);
}

TEST(Variant, ValueComparison)
{
    using R = TVariantRelationship;
    // The UInt64 row holds 2^64 - 1 against -1. Both have the same bits, so comparing after a cast
    // would call them equal; the signed value must rank lower.
    const struct
    {
        Variant A, B;
        R Relacja;
        // The sign from VarPorownaj also orders pairs that the relation merely calls unequal, such
        // as Null before 1. Empty against Null is unequal yet has sign 0.
        int Znak;
    } przypadki[] = {
        {Variant(), Variant(), R::vrEqual, 0},
        {Variant::Null(), Variant::Null(), R::vrEqual, 0},
        {Variant(), Variant::Null(), R::vrNotEqual, 0},
        {Variant::Null(), Variant(1), R::vrNotEqual, -1},
        {Variant(1), Variant(), R::vrNotEqual, 1},
        {Variant(1), Variant(2), R::vrLessThan, -1},
        {Variant(2.5), Variant(2), R::vrGreaterThan, 1},
        {Variant(3), Variant(3.0), R::vrEqual, 0},
        {Variant(Currency::ZSurowej(25000)), Variant(2.5), R::vrEqual, 0},
        {Variant(false), Variant(true), R::vrLessThan, -1}, // uncertain: as the fields order Booleans
        {Variant(true), Variant(0), R::vrLessThan, -1},     // true is -1 among numbers
        {Variant(std::uint64_t(-1)), Variant(std::int64_t(-1)), R::vrGreaterThan, 1},
        {Variant(std::int64_t(-1)), Variant(std::uint64_t(-1)), R::vrLessThan, -1},
        {Variant("abc"), Variant("abd"), R::vrLessThan, -1},
        {Variant("B"), Variant("a"), R::vrLessThan, -1}, // ordinal
        {Variant::AnsiString("\xB3"), Variant("ł"), R::vrEqual, 0},
        {Variant("10"), Variant(9), R::vrGreaterThan, 1}, // text against a number compares as a number
        {Variant(std::nan("")), Variant(1.0), R::vrNotEqual, 1},
        {Variant::Data(2.0), Variant(1), R::vrGreaterThan, 1},
    };
    for (const auto& p : przypadki) {
        EXPECT_EQ(VarCompareValue(p.A, p.B), p.Relacja)
            << VarToStr(p.A).toStdString() << " ? " << VarToStr(p.B).toStdString();
        EXPECT_EQ(VarPorownaj(p.A, p.B), p.Znak)
            << VarToStr(p.A).toStdString() << " ? " << VarToStr(p.B).toStdString();
    }
    // The other side is a number, so x has to become one. It can't, and the error reaches the
    // caller instead of a not-equal result.
    EXPECT_THROW(VarCompareValue(Variant("x"), Variant(1)), EVariantTypeCastError);
}
