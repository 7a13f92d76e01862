/*
 * Feeds short XML fragments to TKWXMLParser and compares what comes out with an expected text. The
 * table tests go through SprawdzPrzypadki, which has Przebieg dump all tokens of an input into one
 * line. That line ends with #0, or with "!" and the error message. The other tests step a parser
 * by hand over a TStrumienPorcjami to look at its line flag and float conversion.
 */
#include "KWKontrolki/TypyPolBazowe/ParserXML.h"

#include "fuzz/PrzebiegParsera.h"
#include "tests/KWKontrolki/PomocTestowPol.h"

#include <QByteArray>
#include <gtest/gtest.h>

using namespace kw;
using namespace kw::fuzz;

namespace {

struct TPrzypadek
{
    const char* Nazwa;
    // A QByteArray, so that an input with a NUL inside can be given with its length.
    QByteArray Wejscie;
    const char* Oczekiwane;
};

// Whole input at once, and a 16-byte buffer fed one byte and five bytes at a time.
void SprawdzPrzypadki(std::initializer_list<TPrzypadek> p_Przypadki, const TOpcjePrzebiegu& p_Opcje = {})
{
    for (const TPrzypadek& przypadek : p_Przypadki)
        for (const auto& [bufor, porcja] : {std::pair<qint64, qint64>{0x20000, 0}, {16, 1}, {16, 5}}) {
            // Only the flags of p_Opcje matter to a case, because its buffer and piece sizes are
            // overwritten here.
            TOpcjePrzebiegu sposob = p_Opcje;
            sposob.RozmiarBufora = bufor;
            sposob.Porcja = porcja;
            EXPECT_EQ(Przebieg<TKWXMLParser>(przypadek.Wejscie, sposob), QByteArray(przypadek.Oczekiwane))
                << przypadek.Nazwa << " (pieces of " << porcja << ")";
        }
}

} // namespace

TEST(TKWXMLParser, Tokens)
{
    SprawdzPrzypadki({
        {"prefixed names and a comma", "<p:name a=\"1,5\">", "< S:p:name S:a = B:1,5 > #0"},
        {"text content", "<a x=\"1\">hello world</a>", "< S:a S:x = B:1 > B:hello#32world < / S:a > #0"},
        {"content starting with a quote", "<a>\"q\" r</a>", "< S:a > B:\"q\"#32r < / S:a > #0"},
        {"blanks before content are skipped", "<a>  hi </a>", "< S:a > B:hi#32 < / S:a > #0"},
        {"indentation between elements", "<a>\r\n  <b/>\r\n</a>\r\n", "< S:a > < S:b / > < / S:a > #0"},
        {"a value ends at <", "<a x=\"1<b>", "< S:a S:x = B:1 < S:b > #0"},
        {"values keep references and line breaks", "<a x=\"&amp;\r\n'\"/>",
         "< S:a S:x = B:&amp;#13#10' / > #0"},
        {"numbers outside values", "1,5 2.5 $1F -3 -x", "F:1,5 F:2.5 I:$1F=31 I:-3=-3 - S:x #0"},
        {"name characters", "<a-b.c_d\xC5\x82 _x>", "< S:a-b.c_d#197#130 S:_x > #0"},
        {"a UTF-16 byte-order mark is punctuation", "\xFF\xFE<", "#255 #254 < #0"},
        {"NUL in text content", QByteArray("<a>x\0y</a>", 10), "< S:a > B:x#0y < / S:a > #0"},
        {"unterminated value", "<a\nx=\"1",
         "< S:a S:x = ! Nieoczekiwany koniec pliku w linii 2 na pozycji 3"},
        {"content to the end of the input", "<a>\n text",
         "< S:a > ! Nieoczekiwany koniec pliku w linii 2 na pozycji 2"},
    });
}

TEST(TKWXMLParser, KeptBlanks)
{
    TOpcjePrzebiegu opcje;
    opcje.ZachowajSpacje = true;
    SprawdzPrzypadki({{"content keeps its blanks", "<a>  hi </a>", "< S:a > B:#32#32hi#32 < / S:a > #0"},
                      {"blanks alone are content", "<a> </a>", "< S:a > B:#32 < / S:a > #0"}},
                     opcje);
}

TEST(TKWXMLParser, CommentsDeclarationsAndLines)
{
    TOpcjePrzebiegu opcje;
    opcje.SuroweOdczyty = true;
    opcje.Pozycje = true;
    SprawdzPrzypadki(
        {{"declaration, comment, text", "<?xml version=\"1.0\"?>\r\n<a><!-- x\n -->text</a>",
          "<@0:1 ?@1:1 K <@23:2 S:a@24:2 >@25:2 <@26:2 !@27:2 R:--#32x#10#32-- B:text@37:3 <@41:3 /@42:3 "
          "S:a@43:3 >@44:3 #0@45:3"},
         {"lines inside content", "<a>x\ny\n</a>z",
          "<@0:1 S:a@1:1 >@2:1 B:x#10y#10@3:3 <@7:3 /@8:3 S:a@9:3 >@10:3 "
          "! Nieoczekiwany koniec pliku w linii 3 na pozycji 5"}},
        opcje);
}

TEST(TKWXMLParser, LineBreaksInsideARunAreReported)
{
    TStrumienPorcjami strumien("<a v=\"1\">x\r\ny</a>", 2);
    TKWXMLParser parser(strumien);
    // The constructor has already read <, so four steps pass a, v and = and stop on the value 1.
    for (int i = 0; i < 4; ++i) {
        parser.NextToken();
        EXPECT_FALSE(parser.WasEndOfLine());
    }
    EXPECT_EQ(parser.StringToFloat(), 1.0);
    parser.NextToken();
    parser.NextToken();
    EXPECT_EQ(parser.TokenString(), QByteArray("x\r\ny"));
    EXPECT_TRUE(parser.WasEndOfLine());
    parser.NextToken();
    // The flag speaks of the latest step only, so moving on to < clears it.
    EXPECT_FALSE(parser.WasEndOfLine());
}

TEST(TKWXMLParser, DecimalCommaInFloats)
{
    TStrumienPorcjami strumien("<a v=\"1,25\" w=\"x\"/>", 1);
    TKWXMLParser parser(strumien);
    for (int i = 0; i < 4; ++i)
        parser.NextToken();
    EXPECT_EQ(parser.StringToFloat(), 1.25);
    // Three more steps pass w and = and reach the value x. Its opening quote is the 15th
    // character, which is the position the error must name.
    for (int i = 0; i < 3; ++i)
        parser.NextToken();
    EXPECT_EQ(KomunikatBledu<EKWParserError>([&] { parser.StringToFloat(); }),
              QString("Spodziewana liczba ułamkowa w linii 1 na pozycji 15"));
}
