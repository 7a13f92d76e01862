#include "platforma/FormatFloat.h"
#include "tests/platforma/WypisywanieQt.h"

#include <gtest/gtest.h>

#include <limits>

using namespace kw;

namespace {

TFormatSettings Polskie()
{
    TFormatSettings u = KanoniczneFormatSettings();
    u.DecimalSeparator = u',';
    u.ThousandSeparator = QChar(0x00A0);
    return u;
}

} // namespace

TEST(FormatFloat, GoldenTableWithCanonicalSettings)
{
    const struct
    {
        const char* Format;
        Extended Wartosc;
        const char* Oczekiwane;
    } przypadki[] = {
        // Rounding: half away from zero on the 18-digit expansion of the binary value.
        {"0.00", 2.675, "2.67"}, // 2.67499999999999982...
        {"0.00", 1.005, "1.00"},
        {"0.00", 129809.495, "129809.49"},
        {"0.0", 1.25, "1.3"},
        {"0.0", -1.25, "-1.3"},
        {"0.000", 0.0005, "0.001"},
        {"0", 0.5, "1"},
        {"0", 1234.5, "1235"},
        {"0.00", 0.001, "0.00"},
        {"0.00", -0.001, "0.00"}, // uncertain: the original may keep a "-"
        // Literals are written where they stand, even in front of the value's digits.
        {"# ##0", 5, " 5"},
        {"# ##0", 0, " 0"},
        {"# ##0", 999, " 999"},
        {"# ##0", 1023, "1 023"},
        {"# ##0", 1234, "1 234"},
        {"# ##0", 1234567, "1234 567"},
        {"# ##0.0", 12345.67, "12 345.7"},
        {"# ### ##0", 1234567, "1 234 567"},
        {"# ### ##0", 12, "  12"},
        {"0.'x'0", 1.5, "1x.5"}, // the decimal separator goes before the first decimal
        // Thousands separator from the settings, wherever the "," stands.
        {"#,##0.00", 1234.5, "1 234.50"},
        {"#,##0.00", 1234567.891, "1 234 567.89"},
        {"0,", 1234567, "1 234 567"},
        {"#,##0", -999, "-999"},
        // Placeholders.
        {"000", 5, "005"},
        {"#", 0, ""},
        {"#.##", 1, "1"},
        {"0.##", 1.5, "1.5"},
        {"0.#0", 1.5, "1.50"},
        {"0.", 7, "7"},
        {".00", 0.5, ".50"},
        {"abc", 5, "abc"},
        // Sections.
        {"0.00;(0.00);zero", 5, "5.00"},
        {"0.00;(0.00);zero", -5, "(5.00)"},
        {"0.00;(0.00);zero", 0, "zero"},
        {"0.00;;zero", -5, "-5.00"},
        {"0.00;(0.00)", 0, "0.00"},
        {"0.0;'a;b'0", -2, "a;b2"},
        // Literals.
        {"'#'0", 5, "#5"},
        {"\"x\"0\" kg\"", 5, "x5 kg"},
        {"$#,##0.00", -1234.5, "-$1 234.50"},
        // Scientific.
        {"0.00E+00", 12345, "1.23E+04"},
        {"0.00e-00", 0.00012345, "1.23e-04"},
        {"0.00E-00", 12345, "1.23E04"},
        {"0.0E+0", 0, "0.0E+0"},
        {"#.###E-0", 0.00012, "1.2E-4"},
        {"##0.0E+0", 12345, "123.5E+2"},
        {"0E+0000", 5e300, "5E+0300"},
        // Fallbacks.
        {"", 1.5, "1.5"},
        {"0.0", 1e25, "1E25"}, // uncertain: the limit of 18 integer digits before the fallback
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(FormatFloat(QString::fromUtf8(p.Format), p.Wartosc, KanoniczneFormatSettings()),
                  QString::fromUtf8(p.Oczekiwane))
            << p.Format << " " << double(p.Wartosc);
    EXPECT_EQ(FormatFloat("0.00", std::numeric_limits<double>::quiet_NaN(), KanoniczneFormatSettings()),
              "NAN");
    EXPECT_EQ(FormatFloat("0.00", -std::numeric_limits<double>::infinity(), KanoniczneFormatSettings()),
              "-INF");
}

TEST(FormatFloat, TransferSizesWithPolishSettings)
{
    const TFormatSettings polskie = Polskie();
    // The transfer window trims these: 1280 bytes show as "1,3" KB.
    EXPECT_EQ(FormatFloat("# ##0.0", 1280 / 1024.0, polskie), " 1,3");
    EXPECT_EQ(FormatFloat("# ##0.0", 1048575 / 1024.0, polskie), "1 024,0");
    EXPECT_EQ(FormatFloat("# ##0", 1023, polskie), "1 023");
    EXPECT_EQ(FormatFloat("#,##0.00", 1234.5, polskie), QString::fromUtf16(u"1\u00A0234,50"));
    TTymczasoweFormatSettings tymczasowe(polskie);
    EXPECT_EQ(FormatFloat("0.00", 2.5), "2,50");
}
