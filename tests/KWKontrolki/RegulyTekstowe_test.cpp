/*
 * Runs the rules that turn typed text into booleans, decimal numbers and dates, and the search for
 * the date/time separator, against tables of input and expected result. Each table loop adds the
 * input text to the failure message, so a failing row names itself. Rejected input is checked
 * through the exact text of the exception, which makes those messages part of the contract. The
 * fallback date function is process-wide state, so a test that installs one holds a guard that
 * clears it on the way out.
 */
#include "KWKontrolki/TypyPolBazowe/RegulyTekstowe.h"
#include "KWKontrolki/TypyPolBazowe/UstawieniaJadra.h"
#include "platforma/DataCzas.h"
#include "tests/KWKontrolki/PomocTestowPol.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

using namespace kw;

namespace {

// Restores the date-parsing function a test installed.
class TPrzywrocFunParsowania
{
public:
    // Runs even when a failed ASSERT leaves the test early. It sets an empty function and does not
    // bring back an earlier one.
    ~TPrzywrocFunParsowania() { UstawFunParsowaniaDaty({}); }
};

} // namespace

// --- Boolean text rule ---------------------------------------------------------

TEST(RegulaBoolean, FirstMatchWins)
{
    // Empty text is plain false, not an error. Text that matches no word is read as an integer, so
    // "00" gives 0 and false, while " 5" gives 5 and true.
    const struct
    {
        const char* Tekst;
        bool Wynik;
    } przypadki[] = {
        {"", false},    {"T", true},    {"N", false},  {"1", true},      {"0", false},
        {"tak", true},  {"TAK", true},  {"Tak", true}, {"yes", true},    {"True", true},
        {"nie", false}, {"NIE", false}, {"no", false}, {"FALSE", false}, {"t", true},
        {"y", true},    {"Y", true},    {"n", false},                // case-insensitive step 6
        {"7", true},    {"-1", true},   {"00", false}, {" 5", true}, // an integer, non-zero = true
        {"$10", true},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(TekstNaBoolean(QString::fromUtf8(p.Tekst)), p.Wynik) << p.Tekst;
}

TEST(RegulaBoolean, TextThatIsNoIntegerIsTheRuntimesConversionError)
{
    // Words must match exactly: the trailing space keeps "tak " from matching "tak", and it is no
    // integer either. "1.0" fails because only whole numbers count.
    for (const char* tekst : {"abc", "tak ", "1.0", "prawda"})
        EXPECT_EQ(KomunikatBledu<EConvertError>([&] { TekstNaBoolean(QString::fromUtf8(tekst)); }),
                  QStringLiteral("'%1' is not a valid integer value").arg(QString::fromUtf8(tekst)));
}

// --- tolerant decimal rule -------------------------------------------------------

TEST(RegulaDziesietna, EitherSeparatorWithKernelSettings)
{
    // With both separators present, the last kind is the decimal one: "1.234,5" drops the point
    // and gives 1234.5. A single separator is decimal, so "1,234" is 1.234 and not 1234.
    const struct
    {
        const char* Tekst;
        double Wynik;
    } przypadki[] = {
        {"1234.5", 1234.5},
        {"1 234,5", 1234.5},
        {"1.234,5", 1234.5},
        {"1,234.5", 1234.5},
        {"1,234", 1.234},
        {"1 234 567", 1234567},
        {"-0,5", -0.5},
        {"12", 12},
        {"1.234.567,25", 1234567.25},
        {"1,234,567.25", 1234567.25},
        {"1e3", 1000},
        {" 7 ", 7},
        {"1,5E2", 150},
        {"1,2,3.4", 123.4}, // all "," group, "." decimal
    };
    for (const auto& p : przypadki) {
        // Reset for each row, so a failed conversion cannot pass on the result of the row before.
        double wynik = 0;
        EXPECT_TRUE(TryTekstNaLiczbe(QString::fromUtf8(p.Tekst), wynik)) << p.Tekst;
        EXPECT_DOUBLE_EQ(wynik, p.Wynik) << p.Tekst;
    }
}

TEST(RegulaDziesietna, AmbiguousOrBrokenTextIsRejectedWithTheModelsMessage)
{
    for (const char* tekst : {"1.234.567", "1,234,567", "1.2,3.4", "abc", "", "1,2,3.4.5", "1\u00A0234,5"}) {
        const QString t = QString::fromUtf8(tekst);
        EXPECT_EQ(KomunikatBledu<EConvertError>([&] { TekstNaDouble(t); }),
                  QStringLiteral("'%1' nie jest poprawną liczbą zmiennoprzecinkową").arg(t));
    }
}

TEST(RegulaDziesietna, ExtendedKeepsTheEightyBitValue)
{
    Extended wynik = 0;
    ASSERT_TRUE(TryTekstNaLiczbe(u"0,1", wynik));
    // Exact comparison is intended: 0.1 has no finite binary form, so a value that went through
    // double would differ from 0.1L where long double is wider.
    EXPECT_EQ(wynik, 0.1L);
    EXPECT_EQ(TekstNaExtended(u"1 000,25"), 1000.25L);
}

// --- tolerant date parser ----------------------------------------------------------

TEST(TolerancyjnaData, AcceptedForms)
{
    const TFormatSettings& jadro = UstawieniaJadra();
    // A two-digit year counts as this century here: "05-MAR-21" is 5 March 2021. Month names are
    // English and match in either case.
    const TDateTime d18marca = EncodeDate(2021, 3, 18);
    const struct
    {
        const char* Tekst;
        bool BezUstawien;
        TDateTime Wynik;
    } przypadki[] = {
        {"2021-03-18", false, d18marca},
        {"2021.03.18", false, d18marca}, // other separators become the settings' one
        {"2021/03/18", false, d18marca},
        {"05-MAR-21", false, EncodeDate(2021, 3, 5)},
        {"05-mar-2021", false, EncodeDate(2021, 3, 5)},
        {"31.DEC.1999", false, EncodeDate(1999, 12, 31)},
        {"20210318", true, d18marca}, // eight digits only without given settings
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(TolerancyjnaData(QString::fromUtf8(p.Tekst), jadro, p.BezUstawien), p.Wynik) << p.Tekst;
}

TEST(TolerancyjnaData, RejectedFormsNameTheText)
{
    const TFormatSettings& jadro = UstawieniaJadra();
    // "20210318" fails only because the flag is false; "20211318" fails with it true, as there is
    // no month 13. "05-MAR--021" shows that a minus sign must not slip in as part of the year.
    const struct
    {
        const char* Tekst;
        bool BezUstawien;
    } przypadki[] = {
        {"20210318", false},    {"20211318", true},     {"32-MAR-2021", false}, {"05-XYZ-2021", false},
        {"30-FEB-2021", false}, {"05-MAR--021", false}, {"jutro", true},        {"", true},
    };
    for (const auto& p : przypadki) {
        const QString t = QString::fromUtf8(p.Tekst);
        EXPECT_EQ(KomunikatBledu<EConvertError>([&] { TolerancyjnaData(t, jadro, p.BezUstawien); }),
                  QStringLiteral("'%1' nie jest poprawną datą").arg(t));
    }
}

TEST(TolerancyjnaData, InstalledFunctionIsTheLastResort)
{
    TPrzywrocFunParsowania przywroc;
    // The result is false because no function was set before; the clearing call further down gives
    // true because this one was.
    EXPECT_FALSE(UstawFunParsowaniaDaty([](const QString& p_Tekst, const TFormatSettings&) -> TDateTime {
        if (p_Tekst == QStringLiteral("jutro"))
            return 1;
        // Throwing for other text also proves the order: had the function been asked about
        // "2021-03-18", the check below would fail.
        throw EConvertError(QStringLiteral("nie znam: ") + p_Tekst);
    }));
    EXPECT_EQ(TolerancyjnaData(QStringLiteral("jutro"), UstawieniaJadra(), true), 1);
    // The function is not asked about what the parser reads itself.
    EXPECT_EQ(TolerancyjnaData(QStringLiteral("2021-03-18"), UstawieniaJadra(), true),
              EncodeDate(2021, 3, 18));
    // An exception from the installed function reaches the caller with its own message, not the
    // parser's.
    EXPECT_EQ(
        KomunikatBledu<EConvertError>([] { TolerancyjnaData(QStringLiteral("x"), UstawieniaJadra(), true); }),
        QStringLiteral("nie znam: x"));
    EXPECT_TRUE(UstawFunParsowaniaDaty({}));
    EXPECT_EQ(KomunikatBledu<EConvertError>(
                  [] { TolerancyjnaData(QStringLiteral("jutro"), UstawieniaJadra(), true); }),
              QStringLiteral("'jutro' nie jest poprawną datą"));
}

// Three threads parse "jutro", which only the fallback can read, while this thread swaps that
// fallback 2000 times. No result is compared: the test fails by crashing, hanging or upsetting a
// thread checker.
TEST(TolerancyjnaData, InstallingWhileOtherThreadsParseIsSafe)
{
    TPrzywrocFunParsowania przywroc;
    std::atomic<bool> koniec = false;
    std::vector<std::thread> watki;
    for (int i = 0; i < 3; ++i)
        watki.emplace_back([&] {
            while (!koniec) {
                // With no function installed "jutro" is rejected, and an exception that escaped
                // the thread would end the whole process.
                try {
                    TolerancyjnaData(QStringLiteral("jutro"), UstawieniaJadra(), true);
                } catch (const EConvertError&) {
                }
            }
        });
    // Even turns install a function and odd turns remove it, so the last turn, 1999, leaves none.
    for (int i = 0; i < 2000; ++i)
        UstawFunParsowaniaDaty(i % 2 ? TFunParsowaniaDaty()
                                     : [](const QString&, const TFormatSettings&) { return 2.0; });
    // Must come before the joins, or the loops would never end. The threads use this local by
    // reference and so must finish before it goes.
    koniec = true;
    for (std::thread& w : watki)
        w.join();
}

TEST(SeparatorDatyICzasu, FirstTOrSpaceBeforeADigit)
{
    // In "2021-03-18 T10" the space at 10 is followed by T, not a digit, so the answer is the T at
    // 11. In "Tue 10:20" the first T is followed by "u", which leaves the space at 3.
    const struct
    {
        const char* Tekst;
        qsizetype Pozycja;
    } przypadki[] = {
        {"2021-03-18T10:20", 10},
        {"2021-03-18 10:20", 10},
        {"05-OCT-2021 10:20", 11}, // the T of OCT is followed by "-"
        {"05-OCT-2021T10:20", 11},
        {"2021-03-18", -1},
        {"Tue 10:20", 3},
        {"2021-03-18 T10", 11},
        {"T", -1},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(SeparatorDatyICzasu(QString::fromUtf8(p.Tekst)), p.Pozycja) << p.Tekst;
}
