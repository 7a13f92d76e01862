/*
 * Checks the conversions of the integer, double and currency fields: from variants and text, to
 * text, masks and variants, and between number widths. Tables pair an input with the text or raw
 * value expected afterwards and, for integers, with the start of an assertion message. A failing
 * input must leave the earlier value in place, so tests seed the field first and read it again
 * after the error. Three kinds of failure are kept apart: unreadable text is a conversion error, a
 * value outside the field's range is an assertion, and so is a variant type the field does not
 * take.
 */
#include "KWKontrolki/TypyPolBazowe/PolaCalkowite.h"
#include "KWKontrolki/TypyPolBazowe/PolaZmiennoprzecinkowe.h"
#include "KWKontrolki/TypyPolBazowe/UstawieniaJadra.h"
#include "tests/KWKontrolki/PomocTestowPol.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace kw;

namespace {

// The process-wide settings of a Polish desktop: decimal ",", grouping NBSP.
TFormatSettings PolskieUstawienia()
{
    // The C locale yields a decimal comma here, unlike Qt's own C locale, which has a point; the
    // tests below expect 1234.5 to print as "1234,5".
    return FormatSettingsDlaLokalizacji(QLocale(QLocale::C));
}

// Marks a table row that must succeed; the loops test for null to choose between a plain call and
// one that expects an assertion.
constexpr const char* BezBledu = nullptr;

} // namespace

// --- integers from variants ----------------------------------------------------------

TEST(PolaCalkowite, VariantTypesAndRange)
{
    // Fixes the decimal sign for text made from doubles, such as the "9.3E18" in one of the
    // messages below.
    TTymczasoweFormatSettings ustawienia(UstawieniaJadra());
    // A Double, Single or Currency is taken when its value is whole: 3.0 and raw Currency 30000
    // (3.0000) both give 3. With a fraction it is refused as a wrong type rather than rounded, and
    // NaN is refused the same way. The type check comes before the range check, so 256.0 passes it
    // and then fails as out of range for a Byte. A range message quotes string input as it was
    // written, hence "1e20" in lower case.
    const struct
    {
        const TKlasaPola& Klasa;
        Variant Wartosc;
        const char* Wynik;   // JakoString afterwards
        const char* Asercja; // start of the assertion message, or null
    } przypadki[] = {
        {TPoleInteger::KlasaStatyczna(), Variant(3.0), "3", BezBledu},
        {TPoleInteger::KlasaStatyczna(), Variant::Single(-2.0f), "-2", BezBledu},
        {TPoleInteger::KlasaStatyczna(), Variant(Currency::ZSurowej(30000)), "3", BezBledu},
        {TPoleInteger::KlasaStatyczna(), Variant("12"), "12", BezBledu},
        {TPoleInteger::KlasaStatyczna(), Variant::AnsiString("$1F"), "31", BezBledu},
        {TPoleInteger::KlasaStatyczna(), Variant::OleStr(" -5"), "-5", BezBledu},
        {TPoleInteger::KlasaStatyczna(), Variant::Word(65535), "65535", BezBledu},
        {TPoleByte::KlasaStatyczna(), Variant(255), "255", BezBledu},
        {TPoleSmallint::KlasaStatyczna(), Variant::Smallint(-32768), "-32768", BezBledu},
        {TPoleCardinal::KlasaStatyczna(), Variant::LongWord(4294967295u), "4294967295", BezBledu},
        {TPoleCardinal::KlasaStatyczna(), Variant(4294967295LL), "4294967295", BezBledu},
        {TPoleInt64::KlasaStatyczna(), Variant(std::numeric_limits<long long>::min()), "-9223372036854775808",
         BezBledu},
        {TPoleInt64::KlasaStatyczna(), Variant("9223372036854775807"), "9223372036854775807", BezBledu},
        // Types an integer field does not take.
        {TPoleInteger::KlasaStatyczna(), Variant(3.5), "7", "TPoleInteger: Błędny typ Variant = Double"},
        {TPoleInteger::KlasaStatyczna(), Variant(Currency::ZSurowej(35000)), "7",
         "TPoleInteger: Błędny typ Variant = Currency"},
        {TPoleInteger::KlasaStatyczna(), Variant(true), "7", "TPoleInteger: Błędny typ Variant = Boolean"},
        {TPoleInteger::KlasaStatyczna(), Variant(), "7", "TPoleInteger: Błędny typ Variant = Empty"},
        {TPoleInteger::KlasaStatyczna(), Variant::Null(), "7", "TPoleInteger: Błędny typ Variant = Null"},
        {TPoleInteger::KlasaStatyczna(), Variant::Data(1), "7", "TPoleInteger: Błędny typ Variant = Date"},
        {TPoleInt64::KlasaStatyczna(), Variant(5ULL), "7", "TPoleInt64: Błędny typ Variant = UInt64"},
        {TPoleByte::KlasaStatyczna(), Variant(NAN), "7", "TPoleByte: Błędny typ Variant = Double"},
        // Out of range, by exact comparison.
        {TPoleSmallint::KlasaStatyczna(), Variant(70000), "7",
         "TPoleSmallint: wartość poza zakresem = 70000"},
        {TPoleByte::KlasaStatyczna(), Variant(-1), "7", "TPoleByte: wartość poza zakresem = -1"},
        {TPoleByte::KlasaStatyczna(), Variant(256.0), "7", "TPoleByte: wartość poza zakresem = 256"},
        {TPoleWord::KlasaStatyczna(), Variant("65536"), "7", "TPoleWord: wartość poza zakresem = 65536"},
        {TPoleInteger::KlasaStatyczna(), Variant("1e20"), "7", "TPoleInteger: wartość poza zakresem = 1e20"},
        {TPoleInteger::KlasaStatyczna(), Variant(2147483648LL), "7",
         "TPoleInteger: wartość poza zakresem = 2147483648"},
        {TPoleCardinal::KlasaStatyczna(), Variant(-1), "7", "TPoleCardinal: wartość poza zakresem = -1"},
        {TPoleInt64::KlasaStatyczna(), Variant(9.3e18), "7", "TPoleInt64: wartość poza zakresem = 9.3E18"},
        {TPoleInt64::KlasaStatyczna(), Variant("9223372036854775808"), "7",
         "TPoleInt64: wartość poza zakresem = 9223372036854775808"},
    };
    for (const auto& p : przypadki) {
        const KWPtr<TPole> pole = Utworz(p.Klasa);
        // Seeds the field through text, because the TPole pointer serves classes whose values have
        // different widths. Rows that fail expect this "7" back.
        pole->UstawJakoString(QStringLiteral("7"));
        // Names the field class and the variant type, so a failed row can be told from the others
        // in the loop.
        const QString opis = p.Klasa.ClassName() + QStringLiteral(" <- ") + VarTypeAsText(p.Wartosc.Typ());
        if (p.Asercja == nullptr) {
            pole->UstawJakoVariant(p.Wartosc);
        } else {
            // The call has to sit inside the lambda, so that the exception is caught and its
            // message returned for the check.
            const QString komunikat =
                KomunikatBledu<EAssertionFailed>([&] { pole->UstawJakoVariant(p.Wartosc); });
            EXPECT_TRUE(JestAsercja(komunikat, QString::fromUtf8(p.Asercja))) << komunikat << " | " << opis;
        }
        // Comparing as text lets one table cover both the lowest Int64 and the highest Cardinal.
        // It runs for good and bad rows alike.
        EXPECT_EQ(pole->JakoString(), QString::fromUtf8(p.Wynik)) << opis;
    }
}

TEST(PolaCalkowite, TextThatIsNoIntegerIsTheRuntimesConversionError)
{
    const KWPtr<TPoleInteger> pole = Utworz<TPoleInteger>();
    pole->Wartosc = 7;
    // Text that is no number at all is not reported as a wrong variant type: the string type is
    // accepted and its content then fails to convert.
    EXPECT_EQ(KomunikatBledu<EConvertError>([&] { pole->UstawJakoVariant(Variant("abc")); }),
              QStringLiteral("'abc' is not a valid integer value"));
    // Plain text must be written as an integer: "3.0" fails here, although a Double variant of 3.0
    // is accepted in the table above.
    EXPECT_EQ(KomunikatBledu<EConvertError>([&] { pole->UstawJakoString(QStringLiteral("3.0")); }),
              QStringLiteral("'3.0' is not a valid integer value"));
    EXPECT_EQ(pole->Wartosc, 7);
}

// --- integers from text ---------------------------------------------------------------

TEST(PolaCalkowite, TextOutOfTheFieldsRangeIsRejectedNotTruncated)
{
    // Cutting the number down to the field's width would store something plausible but wrong: 300
    // in a Byte would become 44, 65536 in a Word would become 0, and -1 in a Cardinal would become
    // 4294967295. The rows on the limits themselves, such as 255 and 65535, must still pass.
    const struct
    {
        const TKlasaPola& Klasa;
        const char* Tekst;
        const char* Wynik;
        const char* Asercja;
    } przypadki[] = {
        {TPoleByte::KlasaStatyczna(), "255", "255", BezBledu},
        {TPoleByte::KlasaStatyczna(), "300", "7", "TPoleByte: wartość poza zakresem = 300"},
        {TPoleByte::KlasaStatyczna(), "-1", "7", "TPoleByte: wartość poza zakresem = -1"},
        {TPoleSmallint::KlasaStatyczna(), "-32769", "7", "TPoleSmallint: wartość poza zakresem = -32769"},
        {TPoleWord::KlasaStatyczna(), "65535", "65535", BezBledu},
        {TPoleWord::KlasaStatyczna(), "65536", "7", "TPoleWord: wartość poza zakresem = 65536"},
        {TPoleInteger::KlasaStatyczna(), "$FF", "255", BezBledu},
        {TPoleCardinal::KlasaStatyczna(), "4294967295", "4294967295", BezBledu},
        {TPoleCardinal::KlasaStatyczna(), "4294967296", "7",
         "TPoleCardinal: wartość poza zakresem = 4294967296"},
        {TPoleCardinal::KlasaStatyczna(), "-1", "7", "TPoleCardinal: wartość poza zakresem = -1"},
        {TPoleInt64::KlasaStatyczna(), "-9223372036854775808", "-9223372036854775808", BezBledu},
    };
    for (const auto& p : przypadki) {
        const KWPtr<TPole> pole = Utworz(p.Klasa);
        // The seed differs from the results expected of the good rows, so a call that did nothing
        // would be noticed.
        pole->UstawJakoString(QStringLiteral("7"));
        if (p.Asercja == nullptr) {
            pole->UstawJakoString(QString::fromUtf8(p.Tekst));
        } else {
            const QString komunikat =
                KomunikatBledu<EAssertionFailed>([&] { pole->UstawJakoString(QString::fromUtf8(p.Tekst)); });
            EXPECT_TRUE(JestAsercja(komunikat, QString::fromUtf8(p.Asercja))) << komunikat;
        }
        EXPECT_EQ(pole->JakoString(), QString::fromUtf8(p.Wynik)) << p.Tekst;
    }
    // Beyond 32 bits the text is no integer to these fields at all.
    const KWPtr<TPoleInteger> pole = Utworz<TPoleInteger>();
    // The route decides the kind of error. As text, 2147483648 fails to convert to an Integer,
    // while the same number in an Int64 variant is read and then fails the range assertion. A
    // Cardinal differs again: its text "4294967296" is read and reported as out of range.
    EXPECT_EQ(KomunikatBledu<EConvertError>([&] { pole->UstawJakoString(QStringLiteral("2147483648")); }),
              QStringLiteral("'2147483648' is not a valid integer value"));
}

TEST(PolaCalkowite, CardinalTextThatIsNoNumberIsTheModelsError)
{
    const KWPtr<TPoleCardinal> pole = Utworz<TPoleCardinal>();
    pole->Wartosc = 5;
    // Cardinal does not share the conversion error of the Integer field: its bad text raises
    // KWException with a message of its own.
    EXPECT_EQ(KomunikatBledu<KWException>([&] { pole->UstawJakoString(QStringLiteral("x")); }),
              QStringLiteral("błędna wartość Cardinal: x"));
    EXPECT_EQ(pole->Wartosc, 5u);
}

TEST(PolaCalkowite, VariantKindsOfTheValue)
{
    // Byte, Smallint and Word widen to varInteger, which holds their whole range, even though
    // variants have narrower types too.
    EXPECT_EQ(Utworz<TPoleByte>()->JakoVariant().Typ(), varInteger);
    EXPECT_EQ(Utworz<TPoleSmallint>()->JakoVariant().Typ(), varInteger);
    EXPECT_EQ(Utworz<TPoleWord>()->JakoVariant().Typ(), varInteger);
    EXPECT_EQ(Utworz<TPoleInteger>()->JakoVariant().Typ(), varInteger);
    const KWPtr<TPoleCardinal> cardinal = Utworz<TPoleCardinal>();
    // 4000000000 is above 2147483647, so a signed 32-bit variant could not carry it; varLongWord
    // keeps it positive.
    cardinal->Wartosc = 4000000000u;
    EXPECT_EQ(cardinal->JakoVariant().Typ(), varLongWord);
    EXPECT_EQ(cardinal->JakoVariant().Calkowita(), 4000000000LL);
    EXPECT_EQ(Utworz<TPoleInt64>()->JakoVariant().Typ(), varInt64);
}

TEST(PolaCalkowite, ThirtyTwoAndSixtyFourBitReadings)
{
    const KWPtr<TPoleCardinal> cardinal = Utworz<TPoleCardinal>();
    cardinal->Wartosc = 3000000000u;
    // 3000000000 does not fit a signed 32-bit result. The reading asserts instead of wrapping to
    // -1294967296, and the wider readings below return the exact value.
    EXPECT_TRUE(JestAsercja(KomunikatBledu<EAssertionFailed>([&] { cardinal->JakoInteger(); }),
                            QStringLiteral("Assertion failure")));
    EXPECT_EQ(cardinal->JakoInt64(), 3000000000LL);
    EXPECT_EQ(cardinal->JakoDouble(), 3e9);

    const KWPtr<TPoleInt64> int64 = Utworz<TPoleInt64>();
    // This is -1099511627776, below the 32-bit minimum, so the lower limit is tested as well as
    // the upper one.
    int64->Wartosc = -(std::int64_t(1) << 40);
    EXPECT_TRUE(JestAsercja(KomunikatBledu<EAssertionFailed>([&] { int64->JakoInteger(); }),
                            QStringLiteral("Assertion failure")));
    EXPECT_EQ(int64->JakoInt64(), -(std::int64_t(1) << 40));
    // The limit itself, -2147483648, is still a valid 32-bit reading.
    int64->Wartosc = std::numeric_limits<std::int32_t>::min();
    EXPECT_EQ(int64->JakoInteger(), std::numeric_limits<std::int32_t>::min());

    const KWPtr<TPoleSmallint> smallint = Utworz<TPoleSmallint>();
    smallint->Wartosc = -5;
    EXPECT_EQ(smallint->JakoInt64(), -5); // the inherited default: JakoInteger
}

TEST(PolaCalkowite, Masks)
{
    const TFormatSettings& jadro = UstawieniaJadra();
    const KWPtr<TPoleInteger> pole = Utworz<TPoleInteger>();
    // A mask starting with "?" is a list of texts picked by the value, counted from 0: 1 picks
    // "one", while 5 and -1 lie outside the list and give an empty text. An empty entry also gives
    // an empty text. Other masks are number formats with sections for positive, negative and zero,
    // so -5 takes the second section and shows brackets in place of the minus sign. An empty mask
    // gives the plain number.
    const struct
    {
        std::int32_t Wartosc;
        const char* Maska;
        const char* Wynik;
    } przypadki[] = {
        {1, "?zero;one;two", "one"},
        {0, "?zero;one;two", "zero"},
        {5, "?zero;one;two", ""},
        {-1, "?zero;one;two", ""},
        {2, "?a;;c", "c"},
        {1, "?a;;c", ""},
        {1234567, "#,##0", "1 234 567"},
        {-5, "0.00;(0.00);zero", "(5.00)"},
        {0, "0.00;(0.00);zero", "zero"},
        {42, "", "42"},
    };
    for (const auto& p : przypadki) {
        pole->Wartosc = p.Wartosc;
        EXPECT_EQ(pole->WartWgMaski(QString::fromUtf8(p.Maska), &jadro), QString::fromUtf8(p.Wynik))
            << p.Maska;
    }
    const KWPtr<TPoleInt64> int64 = Utworz<TPoleInt64>();
    int64->Wartosc = 9007199254740993; // 2^53 + 1: exact only beyond double
    // Formatting by way of a double would end in 992 instead of 993, so the Int64 value has to
    // reach the mask undiminished.
    EXPECT_EQ(int64->WartWgMaski(QStringLiteral("#,##0"), &jadro), QStringLiteral("9 007 199 254 740 993"));
    const KWPtr<TPoleCardinal> cardinal = Utworz<TPoleCardinal>();
    cardinal->Wartosc = 42;
    // Null settings are enough here, since the mask has no decimal or grouping sign; the zeros pad
    // 42 to four digits.
    EXPECT_EQ(cardinal->WartWgMaski(QStringLiteral("0000"), nullptr), QStringLiteral("0042"));
}

TEST(PolaCalkowite, CompareByValueInTheFieldsOwnSignedness)
{
    const KWPtr<TPoleCardinal> a = Utworz<TPoleCardinal>();
    const KWPtr<TPoleCardinal> b = Utworz<TPoleCardinal>();
    // Read as a signed 32-bit number this would be -294967296 and would sort below 1.
    a->Wartosc = 4000000000u;
    b->Wartosc = 1;
    EXPECT_EQ(a->Porownaj(b.get(), nullptr), 1);
    EXPECT_EQ(b->Porownaj(a.get(), nullptr), -1);
    const KWPtr<TPoleInt64> c = Utworz<TPoleInt64>();
    const KWPtr<TPoleInt64> d = Utworz<TPoleInt64>();
    // The opposite case: read as unsigned, -1 would be the largest value of all and would sort
    // above the Int64 maximum.
    c->Wartosc = -1;
    d->Wartosc = std::numeric_limits<std::int64_t>::max();
    EXPECT_EQ(c->Porownaj(d.get(), nullptr), -1);
    d->Wartosc = -1;
    EXPECT_EQ(c->Porownaj(d.get(), nullptr), 0);
}

// --- double and currency ----------------------------------------------------------------

TEST(PolaZmiennoprzecinkowe, TextGoesThroughTheTolerantRule)
{
    const KWPtr<TPoleDouble> pole = Utworz<TPoleDouble>();
    // When both "." and "," occur, the later one is the decimal sign and the earlier one groups
    // digits, so these four spellings mean the same number.
    for (const char* tekst : {"1 234,5", "1234.5", "1.234,5", "1,234.5"}) {
        // Clears the result of the previous spelling, which would otherwise make a call that
        // stored nothing look right.
        pole->Wartosc = 0;
        pole->UstawJakoString(QString::fromUtf8(tekst));
        EXPECT_EQ(pole->Wartosc, 1234.5) << tekst;
    }
    pole->UstawJakoVariant(Variant::AnsiString("2,5"));
    EXPECT_EQ(pole->Wartosc, 2.5);
    // One sign repeated, with no other to mark the decimals, is refused rather than read as
    // grouping. Text and string variants follow the same rule, and the message quotes the whole
    // input.
    for (const char* tekst : {"1.234.567", "1,234,567"}) {
        EXPECT_EQ(
            KomunikatBledu<EConvertError>([&] { pole->UstawJakoString(QString::fromUtf8(tekst)); }),
            QStringLiteral("'%1' nie jest poprawną liczbą zmiennoprzecinkową").arg(QString::fromUtf8(tekst)));
        EXPECT_EQ(
            KomunikatBledu<EConvertError>([&] { pole->UstawJakoVariant(Variant(tekst)); }),
            QStringLiteral("'%1' nie jest poprawną liczbą zmiennoprzecinkową").arg(QString::fromUtf8(tekst)));
    }
    // Still the value from "2,5": the four failed calls above stored nothing.
    EXPECT_EQ(pole->Wartosc, 2.5);
}

TEST(PolaZmiennoprzecinkowe, OtherVariantsByTheRuntimesConversion)
{
    const KWPtr<TPoleDouble> pole = Utworz<TPoleDouble>();
    pole->UstawJakoVariant(Variant(true));
    // A Boolean true converts to -1, the variant convention, not to 1. Integer fields refuse this
    // type altogether.
    EXPECT_EQ(pole->Wartosc, -1);
    pole->UstawJakoVariant(Variant(Currency::ZSurowej(12345)));
    EXPECT_EQ(pole->Wartosc, 1.2345);
    // Null has no numeric value, so the cast fails before anything is stored and 1.2345 remains.
    EXPECT_THROW(pole->UstawJakoVariant(Variant::Null()), EVariantTypeCastError);
    EXPECT_EQ(pole->Wartosc, 1.2345);
}

TEST(PolaZmiennoprzecinkowe, TextFormsFollowTheProcessSettings)
{
    TTymczasoweFormatSettings ustawienia(PolskieUstawienia());
    const KWPtr<TPoleDouble> pole = Utworz<TPoleDouble>();
    // Text is rounded to the digits that matter, so 0.1 + 0.2, stored as 0.30000000000000004,
    // prints as "0,3". The last two rows mark where small numbers switch form: 0.0001 is written
    // out, 0.00001 gets an exponent.
    const struct
    {
        double Wartosc;
        const char* Tekst;
    } przypadki[] = {
        {1234.5, "1234,5"}, {0.1 + 0.2, "0,3"}, {1e20, "1E20"}, {0.00001, "1E-5"}, {0.0001, "0,0001"}};
    for (const auto& p : przypadki) {
        pole->Wartosc = p.Wartosc;
        EXPECT_EQ(pole->JakoString(), QString::fromUtf8(p.Tekst));
        EXPECT_EQ(pole->WartWgMaski(QString(), nullptr), QString::fromUtf8(p.Tekst));
    }
    pole->Wartosc = 1234.5;
    // Settings passed in take precedence over the process-wide ones, so the point appears here;
    // the null two checks below brings the comma back.
    EXPECT_EQ(pole->WartWgMaski(QString(), &UstawieniaJadra()), QStringLiteral("1234.5"));
    EXPECT_EQ(pole->WartWgMaski(QStringLiteral("#,##0.00"), &UstawieniaJadra()), QStringLiteral("1 234.50"));
    EXPECT_EQ(pole->WartWgMaski(QStringLiteral("0.0"), nullptr), QStringLiteral("1234,5"));

    const KWPtr<TPoleCurrency> kwota = Utworz<TPoleCurrency>();
    // The raw value counts ten-thousandths: 123400 is 12.34.
    kwota->Wartosc = Currency::ZSurowej(123400);
    EXPECT_EQ(kwota->JakoString(), QStringLiteral("12,34"));
    EXPECT_EQ(kwota->WartWgMaski(QStringLiteral("0.000"), &UstawieniaJadra()), QStringLiteral("12.340"));
}

TEST(PolaZmiennoprzecinkowe, CurrencyRoundsToTenThousandths)
{
    const KWPtr<TPoleCurrency> kwota = Utworz<TPoleCurrency>();
    // Digits past the fourth decimal are rounded, not cut: 12.34567 is 123456.7 ten-thousandths
    // and becomes 123457, and the negative row mirrors it. 0.00004 is 0.4 of a unit and becomes 0.
    const struct
    {
        const char* Tekst;
        std::int64_t Surowa;
    } przypadki[] = {{"12,34567", 123457}, {"-12.34567", -123457}, {"1 000", 10000000}, {"0,00004", 0}};
    for (const auto& p : przypadki) {
        kwota->UstawJakoString(QString::fromUtf8(p.Tekst));
        EXPECT_EQ(kwota->Wartosc.Surowa(), p.Surowa) << p.Tekst;
    }
    kwota->UstawJakoVariant(Variant("1.234,5"));
    EXPECT_EQ(kwota->Wartosc.Surowa(), 12345000);
    kwota->UstawJakoVariant(Variant(2.5));
    EXPECT_EQ(kwota->Wartosc.Surowa(), 25000);
    // "." on both sides of "," leaves no reading in which one sign groups and the other marks
    // decimals. The earlier 2.5, raw 25000, stays.
    EXPECT_EQ(KomunikatBledu<EConvertError>([&] { kwota->UstawJakoString(QStringLiteral("1.2,3.4")); }),
              QStringLiteral("'1.2,3.4' nie jest poprawną liczbą zmiennoprzecinkową"));
    EXPECT_EQ(kwota->Wartosc.Surowa(), 25000);
    EXPECT_EQ(kwota->JakoVariant().Typ(), varCurrency);
}

TEST(PolaZmiennoprzecinkowe, NaNComparesGreaterEitherWay)
{
    const KWPtr<TPoleDouble> a = Utworz<TPoleDouble>();
    const KWPtr<TPoleDouble> b = Utworz<TPoleDouble>();
    a->Wartosc = std::numeric_limits<double>::quiet_NaN();
    b->Wartosc = 1;
    // With NaN the result is 1 in both directions and even against itself, so 0 cannot be used to
    // find out whether two NaN fields match.
    EXPECT_EQ(a->Porownaj(b.get(), nullptr), 1);
    EXPECT_EQ(b->Porownaj(a.get(), nullptr), 1);
    EXPECT_EQ(a->Porownaj(a.get(), nullptr), 1);
    a->Wartosc = -2;
    EXPECT_EQ(a->Porownaj(b.get(), nullptr), -1);

    const KWPtr<TPoleCurrency> c = Utworz<TPoleCurrency>();
    const KWPtr<TPoleCurrency> d = Utworz<TPoleCurrency>();
    // One raw unit below zero, -0.0001, is the smallest step a currency can differ by; d keeps the
    // value it was created with and must compare greater.
    c->Wartosc = Currency::ZSurowej(-1);
    EXPECT_EQ(c->Porownaj(d.get(), nullptr), -1);
    EXPECT_EQ(d->Porownaj(c.get(), nullptr), 1);
}
