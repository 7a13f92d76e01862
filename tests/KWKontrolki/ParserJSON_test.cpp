/*
 * Checks the JSON tokenizer by turning its token stream into one line of text and comparing that
 * with the expected line. Each input runs whole and in small pieces against the same expectation,
 * so neither tokens nor error positions may depend on where the buffer ends. A second test drives
 * the parser by hand through its checks and value conversions.
 */
#include "KWKontrolki/TypyPolBazowe/ParserJSON.h"

#include "fuzz/PrzebiegParsera.h"
#include "tests/KWKontrolki/PomocTestowPol.h"

#include <QByteArray>
#include <gtest/gtest.h>

using namespace kw;
using namespace kw::fuzz;

namespace {

// Whole input at once, and a 16-byte buffer fed one byte and five bytes at a time.
const TOpcjePrzebiegu Sposoby[] = {{}, {16, 1}, {16, 5}};

} // namespace

TEST(TKWJSONParser, Tokens)
{
    const struct
    {
        const char* Nazwa;
        // Inputs with a NUL byte need an explicit length, since a plain literal would be cut at
        // the first NUL.
        QByteArray Wejscie;
        const char* Oczekiwane;
    } przypadki[] = {
        {"typed object", "{\"_type_\":\"TKlasa\",\r\n\"a\":1}", "{ U:_type_ : U:TKlasa , U:a : I:1=1 } #0"},
        {"escapes stay raw", R"("a\"b" "a\\" "\\\"" "\u017C")", R"(U:a\"b U:a\\ U:\\\" U:\u017C #0)"},
        {"UTF-8 stays raw", "\"\xC5\xBC\"", "U:#197#188 #0"},
        {"words", "true false null True", "S:true S:false S:null T S:rue #0"},
        {"numbers", "[1,-2,-1.5e+3,0.25] - 1", "[ I:1=1 , I:-2=-2 , F:-1.5e+3 , F:0.25 ] - I:1=1 #0"},
        {"no hexadecimal", "$FF", "$ F F #0"},
        {"NUL between tokens is a blank", QByteArray("{\0}", 3), "{ } #0"},
        {"tab inside a string", "{\n\"a\": \"b\tc\"}",
         "{ U:a : ! Nieprawidłowa stała tekstowa w linii 2 na pozycji 6"},
        {"NUL inside a string", QByteArray("\"a\0\"", 4),
         "! Nieprawidłowa stała tekstowa w linii 1 na pozycji 1"},
        {"escaped control byte", "\"a\\\n\"", "! Nieprawidłowa stała tekstowa w linii 1 na pozycji 1"},
        {"unterminated string", "\"abc", "! Nieoczekiwany koniec pliku w linii 1 na pozycji 1"},
        {"backslash at the end", "\"ab\\", "! Nieoczekiwany koniec pliku w linii 1 na pozycji 1"},
    };
    for (const auto& przypadek : przypadki)
        for (const TOpcjePrzebiegu& sposob : Sposoby)
            EXPECT_EQ(Przebieg<TKWJSONParser>(przypadek.Wejscie, sposob), QByteArray(przypadek.Oczekiwane))
                << przypadek.Nazwa << " (pieces of " << sposob.Porcja << ")";
}

TEST(TKWJSONParser, ChecksAndValues)
{
    TStrumienPorcjami strumien("{\"n\": \"12\", \"x\": 2.5}", 3);
    TKWJSONParser parser(strumien);
    // The parser already stands on the opening brace before any NextToken, and a failed check does
    // not move it.
    EXPECT_EQ(KomunikatBledu<EKWParserError>([&] { parser.CheckToken(':'); }),
              QString("Spodziewany znak #58 (':') w linii 1 na pozycji 1"));
    parser.NextToken();
    EXPECT_NO_THROW(parser.CheckToken(tkTekstUnicode));
    // JSON strings arrive as tkTekstUnicode, so a check for tkTekst fails on the same token.
    EXPECT_EQ(KomunikatBledu<EKWParserError>([&] { parser.CheckToken(tkTekst); }),
              QString("Spodziewany tekst w linii 1 na pozycji 2"));
    parser.NextToken();
    parser.NextToken();
    // The token is the quoted "12"; TokenInt converts its text.
    EXPECT_EQ(parser.TokenInt(), 12);
    // Steps over the comma, "x" and the colon to reach 2.5.
    for (int i = 0; i < 4; ++i)
        parser.NextToken();
    EXPECT_EQ(parser.StringToFloat(), 2.5);
    // Zero-based offset at which the current token 2.5 starts, not where it ends.
    EXPECT_EQ(parser.SourcePos(), 17);
}
