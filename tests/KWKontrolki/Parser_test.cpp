/*
 * Checks TKWParser in two ways. Tables of inputs go through Przebieg, which dumps the tokens as
 * text, and hand-driven tests check conversions, error messages, positions and limits. The parser
 * reads its first token while being constructed, so a test can look at a token before any
 * NextToken, and a bad first token throws from the constructor. Tests that need small buffers or
 * short token limits install them with TTymczasoweUstawieniaParserow before they build a parser.
 */
#include "KWKontrolki/TypyPolBazowe/Parser.h"

#include "fuzz/PrzebiegParsera.h"
#include "tests/KWKontrolki/PomocTestowPol.h"

#include <QByteArray>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

using namespace kw;
using namespace kw::fuzz;

namespace {

struct TPrzypadek
{
    const char* Nazwa;
    QByteArray Wejscie;
    const char* Oczekiwane;
};

// Whole input at once, and a 16-byte buffer fed one byte and five bytes at a
// time: every refill path must give the same tokens.
const TOpcjePrzebiegu Sposoby[] = {{}, {16, 1}, {16, 5}};

// Runs each case once per entry of Sposoby, so one expected text has to hold for all buffer and
// piece sizes.
template <class TParser>
void SprawdzPrzypadki(std::initializer_list<TPrzypadek> p_Przypadki, TOpcjePrzebiegu p_Opcje = {})
{
    for (const TPrzypadek& przypadek : p_Przypadki)
        for (TOpcjePrzebiegu sposob : Sposoby) {
            // The sizes come from Sposoby and just these three flags from the caller; any other
            // setting in p_Opcje has no effect.
            sposob.Pozycje = p_Opcje.Pozycje;
            sposob.SuroweOdczyty = p_Opcje.SuroweOdczyty;
            sposob.ZachowajSpacje = p_Opcje.ZachowajSpacje;
            EXPECT_EQ(Przebieg<TParser>(przypadek.Wejscie, sposob), QByteArray(przypadek.Oczekiwane))
                << przypadek.Nazwa << " (buffer " << sposob.RozmiarBufora << ", pieces of " << sposob.Porcja
                << ")";
        }
}

// A stream that never ends: p_Wzor over and over. It counts what was read.
class TStrumienBezKonca : public TStrumienPorcjami
{
public:
    // The base class gets no data, since Read is overridden and serves FWzor instead. The pattern
    // must not be empty, because Read takes a remainder by its size.
    explicit TStrumienBezKonca(QByteArray p_Wzor) : TStrumienPorcjami({}, 1), FWzor(std::move(p_Wzor)) {}

    // Returns the full count on each call, so the parser meets no end of input and has to stop by
    // its own limit.
    qint64 Read(void* p_Bufor, qint64 p_Ile) override
    {
        char* cel = static_cast<char*>(p_Bufor);
        for (qint64 i = 0; i < p_Ile; ++i)
            cel[i] = FWzor[(Przeczytano + i) % FWzor.size()];
        // Advanced only after the loop, whose index adds i to the old total. That way the pattern
        // continues unbroken across calls: with "#65" and 64 bytes read, the next byte is
        // FWzor[1].
        Przeczytano += p_Ile;
        return p_Ile;
    }

    qint64 Przeczytano = 0;

private:
    QByteArray FWzor;
};

// A memory stream holding the bytes, at its start.
class TStrumienZDanych : public TMemoryStream
{
public:
    explicit TStrumienZDanych(QByteArrayView p_Bajty)
    {
        WriteBuffer(p_Bajty.data(), p_Bajty.size());
        // Writing leaves the position behind the last byte, and a parser starts where its stream
        // stands.
        SetPosition(0);
    }
};

} // namespace

TEST(TKWParser, Tokens)
{
    // I: shows the source text and then the value, with ? where the value does not fit 64 bits:
    // 9223372036854775808 is one too many, while sixteen F digits fill all the bits and give -1.
    // B: is byte text and U: is UTF-8, which a single double-quoted piece is enough to cause. A
    // number takes one dot at most, so 1..2 splits into 1. and . and 2.
    SprawdzPrzypadki<TKWParser>({
        {"object line", "object TKlasa\r\nPole=12\r\nend", "S:object S:TKlasa S:Pole = I:12=12 S:end #0"},
        {"codes between pieces", "'ab'#13#10'cd'", "B:ab#13#10cd #0"},
        {"doubled double quote", "\"x\"\"y\"", "U:x\"y #0"},
        {"doubled single quote", "'it''s'", "B:it's #0"},
        {"a double-quoted piece makes UTF-8", "'a'#34\"b\"", "U:a\"b #0"},
        {"codes alone", "#65#066", "B:AB #0"},
        {"empty strings", "'' \"\"", "B: U: #0"},
        {"a blank ends a string", "'a' 'b'", "B:a B:b #0"},
        {"negative number", "-5", "I:-5=-5 #0"},
        {"minus apart", "- 5", "- I:5=5 #0"},
        {"minus before a letter", "-x", "- S:x #0"},
        {"floats", "1.5e-3 12. 3E5 1..2", "F:1.5e-3 F:12. F:3E5 F:1. . I:2=2 #0"},
        {"hexadecimal", "$FF $ $g", "I:$FF=255 $ $ S:g #0"},
        {"64-bit edges", "-9223372036854775808 $FFFFFFFFFFFFFFFF",
         "I:-9223372036854775808=-9223372036854775808 I:$FFFFFFFFFFFFFFFF=-1 #0"},
        {"integers beyond 64 bits", "9223372036854775808 $10000000000000000",
         "I:9223372036854775808=? I:$10000000000000000=? #0"},
        {"8-bit letters start symbols only", "\xB9z_1\xB9 \xFE\xFF", "S:#185z_1 S:#185 #254 #255 #0"},
        {"punctuation", "a=(1,2)+{}[]<>/!?", "S:a = ( I:1=1 , I:2=2 ) + { } [ ] < > / ! ? #0"},
        {"NUL between tokens is a blank", QByteArray("a\0b", 3), "S:a S:b #0"},
        {"NUL inside a string is data", QByteArray("'a\0b'#0", 7), "B:a#0b#0 #0"},
        {"unterminated piece", "x 'abc", "S:x ! Nieoczekiwany koniec pliku w linii 1 na pozycji 3"},
        {"line feed in a piece", "\"ab\nc\"", "! Nieprawidłowa stała tekstowa w linii 1 na pozycji 1"},
        {"carriage return in a piece", "'ab\rc'", "! Nieprawidłowa stała tekstowa w linii 1 na pozycji 1"},
        {"code without digits", "'ab'#x", "! Nieprawidłowa stała tekstowa w linii 1 na pozycji 1"},
        {"code above a byte", "#256", "! Nieprawidłowa stała tekstowa w linii 1 na pozycji 1"},
        {"error ten bytes into the third line", "a\nb\n         'x",
         "S:a S:b ! Nieoczekiwany koniec pliku w linii 3 na pozycji 10"},
        {"empty input", "", "#0"},
        {"blanks only", " \r\n\t ", "#0"},
    });
}

TEST(TKWParser, PositionsAndLines)
{
    TOpcjePrzebiegu opcje;
    opcje.Pozycje = true;
    SprawdzPrzypadki<TKWParser>(
        {{"lines", "ab = 'x'\r\n  cd\n\n$1", "S:ab@0:1 =@3:1 B:x@5:1 S:cd@12:2 I:$1=1@16:4 #0@18:4"}}, opcje);
}

TEST(TKWParser, RawReadsCountLines)
{
    TOpcjePrzebiegu opcje;
    opcje.Pozycje = true;
    // Raw reads start right behind the current token, so the blank after ~ is returned as C:32 and
    // not skipped. The delimiter is consumed: after a#10b the next token is c at offset 5. In the
    // skipped text the lone ? on the second line does not end it, as only the full ?> does.
    opcje.SuroweOdczyty = true;
    SprawdzPrzypadki<TKWParser>(
        {
            {"text up to a delimiter", "!a\nb>c", "!@0:1 R:a#10b S:c@5:2 #0@6:2"},
            {"skipped text", "?x\n?\n?>c", "?@0:1 K S:c@7:3 #0@8:3"},
            {"one raw byte", "~ x", "~@0:1 C:32 S:x@2:1 #0@3:1"},
            {"no delimiter", "a\n!bc", "S:a@0:1 !@2:2 ! Nieoczekiwany koniec pliku w linii 2 na pozycji 2"},
            {"no byte", "~", "~@0:1 ! Nieoczekiwany koniec pliku w linii 1 na pozycji 2"},
        },
        opcje);
}

TEST(TKWParser, CheckToken)
{
    // Each row builds a parser on Wejscie and checks its first token against Rodzaj. Quoted T and
    // N pass as integers, and 3000000000 passes only as a 64-bit one, being above 2147483647. The
    // message adds the character itself for =, but only the code for a line feed, a blank or a
    // byte above 127.
    struct TSprawdzenie
    {
        QByteArray Wejscie;
        char Rodzaj;
        const char* Blad; // nullptr: accepted
    } sprawdzenia[] = {
        {"abc", tkSymbol, nullptr},
        {"5", tkSymbol, "Spodziewany identyfikator w linii 1 na pozycji 1"},
        {"'x'", tkTekst, nullptr},
        {"'x'", tkTekstUnicode, "Spodziewany tekst w linii 1 na pozycji 1"},
        {"\"x\"", tkTekst, "Spodziewany tekst w linii 1 na pozycji 1"},
        {"\"x\"", tkTekstUnicode, nullptr},
        {"5", tkCalkowita, nullptr},
        {"'12'", tkCalkowita, nullptr},
        {"\"T\"", tkCalkowita, nullptr},
        {"'N'", tkCalkowita64, nullptr},
        {"'x'", tkCalkowita, "Spodziewana liczba całkowita w linii 1 na pozycji 1"},
        {"'3000000000'", tkCalkowita, "Spodziewana liczba całkowita w linii 1 na pozycji 1"},
        {"'3000000000'", tkCalkowita64, nullptr},
        {"1.5", tkCalkowita, "Spodziewana liczba całkowita w linii 1 na pozycji 1"},
        {"1.5", tkUlamkowa, nullptr},
        {"7", tkUlamkowa, nullptr},
        {"'1.5'", tkUlamkowa, nullptr},
        {"\"1.5\"", tkUlamkowa, "Spodziewana liczba ułamkowa w linii 1 na pozycji 1"},
        {"=", '=', nullptr},
        {"  :", '=', "Spodziewany znak #61 ('=') w linii 1 na pozycji 3"},
        {":", '\n', "Spodziewany znak #10 w linii 1 na pozycji 1"},
        {"", ' ', "Spodziewany znak #32 w linii 1 na pozycji 1"},
        {":", char(0xB9), "Spodziewany znak #185 w linii 1 na pozycji 1"},
    };
    for (const TSprawdzenie& s : sprawdzenia) {
        TStrumienZDanych strumien(s.Wejscie);
        // CheckToken only inspects the current token, so it works on a const parser.
        const TKWParser parser(strumien);
        if (s.Blad)
            EXPECT_EQ(KomunikatBledu<EKWParserError>([&] { parser.CheckToken(s.Rodzaj); }), QString(s.Blad))
                << s.Wejscie.constData();
        else
            EXPECT_NO_THROW(parser.CheckToken(s.Rodzaj)) << s.Wejscie.constData();
    }
}

TEST(TKWParser, SymbolsCompareIgnoringCase)
{
    // The word is the same twice, first bare and then quoted, to show that the kind of token
    // counts as well as its text.
    TStrumienZDanych strumien("END 'end'");
    TKWParser parser(strumien);
    EXPECT_TRUE(parser.TokenSymbolIs("end"));
    EXPECT_NO_THROW(parser.CheckTokenSymbol("End"));
    EXPECT_EQ(KomunikatBledu<EKWParserError>([&] { parser.CheckTokenSymbol("object"); }),
              QString("Spodziewany symbol object w linii 1 na pozycji 1"));
    // The failed check above did not move the parser, so this step goes from END to the quoted
    // 'end'.
    parser.NextToken();
    EXPECT_FALSE(parser.TokenSymbolIs("end"));
}

TEST(TKWParser, Values)
{
    // Tokens are consumed strictly in this order, one NextToken between them. Adding or widening
    // one shifts the columns 15 and 30 expected in the errors below.
    TStrumienZDanych strumien("'T' 'N' ' 42' 1.5e-3 '2.5' 7 'x' 0.1 '0AfF' 'ABC' 'zz' abc");
    TKWParser parser(strumien);
    EXPECT_EQ(parser.TokenInt(), 1);
    parser.NextToken();
    EXPECT_EQ(parser.TokenInt(), 0);
    parser.NextToken();
    EXPECT_EQ(parser.TokenInt(), 42);
    parser.NextToken();
    EXPECT_DOUBLE_EQ(parser.StringToFloat(), 0.0015);
    // Conversion does not consume the token, so the same 1.5e-3 can be asked for as an integer,
    // and the error names its column.
    EXPECT_EQ(KomunikatBledu<EKWParserError>([&] { parser.TokenInt(); }),
              QString("Spodziewana liczba całkowita w linii 1 na pozycji 15"));
    parser.NextToken();
    EXPECT_EQ(parser.StringToFloat(), 2.5);
    parser.NextToken();
    EXPECT_EQ(parser.StringToFloat(), 7.0);
    parser.NextToken();
    EXPECT_EQ(KomunikatBledu<EKWParserError>([&] { parser.StringToFloat(); }),
              QString("Spodziewana liczba ułamkowa w linii 1 na pozycji 30"));
    parser.NextToken();
    // Correctly rounded to double; the 80-bit form keeps its own rounding.
    EXPECT_EQ(parser.StringToFloat(), 0.1);
    EXPECT_EQ(parser.StringToExtended(), 0.1L);
    parser.NextToken();
    TMemoryStream binarne;
    // Two digits make one byte and their case is ignored: 0AfF gives 0A and FF.
    parser.HexToBinary(binarne);
    EXPECT_EQ(binarne.Bytes(), QByteArray("\x0A\xFF", 2));
    // The three bad values are 'ABC' with an odd number of digits, 'zz' with no hexadecimal
    // digits, and abc, which is not quoted.
    for (int i = 0; i < 3; ++i) {
        parser.NextToken();
        EXPECT_TRUE(KomunikatBledu<EKWParserError>([&] {
                        parser.HexToBinary(binarne);
                    }).startsWith("Nieprawidłowa wartość binarna w linii 1"));
    }
    // Still the two bytes of the good value, so the failed conversions wrote nothing to the
    // stream.
    EXPECT_EQ(binarne.Size(), 2);
}

TEST(TKWParser, AMalformedTokenStaysTheError)
{
    TStrumienZDanych strumien("a\n'b");
    TKWParser parser(strumien);
    const QString blad = KomunikatBledu<EKWParserError>([&] { parser.NextToken(); });
    EXPECT_EQ(blad, QString("Nieoczekiwany koniec pliku w linii 2 na pozycji 1"));
    // Once a token is malformed, each further way of reading has to repeat the first message,
    // position included, and not carry on from the middle of the broken text.
    EXPECT_EQ(KomunikatBledu<EKWParserError>([&] { parser.NextToken(); }), blad);
    EXPECT_EQ(KomunikatBledu<EKWParserError>([&] { parser.ReadNextChar(); }), blad);
    EXPECT_EQ(KomunikatBledu<EKWParserError>([&] { parser.SkipTextUpTo("x"); }), blad);
    EXPECT_EQ(parser.SourceLine(), 2);
}

TEST(TKWParser, ResetStartsAgainWhereTheStreamStands)
{
    TStrumienZDanych strumien("xx\nab cd");
    // Offset 3 is the a of ab, just behind the line feed.
    strumien.SetPosition(3);
    TKWParser parser(strumien);
    EXPECT_EQ(parser.TokenString(), QByteArray("ab"));
    // SourcePos counts from the start of the stream, not from where parsing began, while line
    // numbers start at 1 wherever the parser starts.
    EXPECT_EQ(parser.SourcePos(), 3);
    parser.NextToken();
    EXPECT_EQ(parser.SourcePos(), 6);
    // Column 4: the first line has no line feed before it.
    EXPECT_EQ(KomunikatBledu<EKWParserError>([&] { parser.CheckToken('='); }),
              QString("Spodziewany znak #61 ('=') w linii 1 na pozycji 4"));
    // The stream has to be moved before Reset, which reads the first token from wherever the
    // stream stands.
    strumien.SetPosition(0);
    parser.Reset();
    EXPECT_EQ(parser.TokenString(), QByteArray("xx"));
    parser.NextToken();
    EXPECT_EQ(parser.SourceLine(), 2);
    EXPECT_EQ(parser.SourcePos(), 3);
}

TEST(TKWParser, ATokenLongerThanTheBuffer)
{
    // About a million bytes arriving 4096 at a time, so the token has to survive many refills in
    // one piece.
    const QByteArray tekst(1 << 20, 'x');
    const QByteArray wejscie = "a '" + tekst + "' b";
    TStrumienPorcjami strumien(wejscie, 4096);
    TKWParser parser(strumien);
    parser.NextToken();
    EXPECT_EQ(parser.Token(), tkTekst);
    EXPECT_EQ(parser.TokenStringLength(), tekst.size());
    EXPECT_EQ(parser.TokenString(), tekst);
    parser.NextToken();
    EXPECT_TRUE(parser.TokenSymbolIs("b"));
    // The a, a blank and the opening quote take offsets 0 to 2, and the closing quote and a blank
    // follow the text, which puts b at the text's size plus 5.
    EXPECT_EQ(parser.SourcePos(), tekst.size() + 5);
}

TEST(TKWParser, AnEndlessTokenStopsAtTheLimit)
{
    TUstawieniaParserow ustawienia;
    ustawienia.RozmiarBufora = 64;
    ustawienia.MaksymalnaDlugoscTokenu = 10000;
    // Has to exist before the parser does, since the constructor already reads a token and must
    // meet the limit there.
    const TTymczasoweUstawieniaParserow tymczasowe(ustawienia);
    // Each pattern repeats into a single token: a symbol, a string made of doubled quotes, and a
    // chain of character codes. Together they take the limit through three ways of growing a
    // token.
    for (const char* wzor : {"a", "''", "#65"}) {
        TStrumienBezKonca strumien(wzor);
        const QString blad = KomunikatBledu<EKWParserError>([&] { TKWParser parser(strumien); });
        // The number in the message is matched only by its first digit, which fits a length just
        // past 10000.
        EXPECT_TRUE(blad.startsWith("przekroczono pojemność formatu: string (1")) << wzor << ": " << blad;
        EXPECT_TRUE(blad.endsWith(" w linii 1 na pozycji 1")) << blad;
        // The buffer never held much more than the limit.
        EXPECT_LT(strumien.Przeczytano, 2 * ustawienia.MaksymalnaDlugoscTokenu) << wzor;
    }
}

TEST(TKWParser, AnEndlessStreamOfTokensKeepsOnlyTheCurrentOne)
{
    TUstawieniaParserow ustawienia;
    ustawienia.RozmiarBufora = 64;
    const TTymczasoweUstawieniaParserow tymczasowe(ustawienia);
    TStrumienBezKonca strumien("abc = 'd'\r\n");
    TKWParser parser(strumien);
    for (int i = 0; i < 100000; ++i)
        parser.NextToken();
    EXPECT_EQ(parser.SourceLine(), 100000 / 3 + 1);
    // What was read ahead of the current token stays within the 64-byte buffer, however much went
    // by before.
    EXPECT_LE(strumien.Przeczytano - parser.SourcePos(), 64);
}

TEST(TKWParser, SkippingKeepsNothingReadingKeepsTheText)
{
    TUstawieniaParserow ustawienia;
    ustawienia.RozmiarBufora = 64;
    ustawienia.MaksymalnaDlugoscTokenu = 1000;
    const TTymczasoweUstawieniaParserow tymczasowe(ustawienia);
    // The run of dashes is a hundred times the token limit, and its last dash is followed by a
    // line feed, so only the -> on the second line is a delimiter.
    const QByteArray wejscie = "a" + QByteArray(100000, '-') + "\n->b";
    TStrumienZDanych pominiete(wejscie);
    TKWParser pomijajacy(pominiete);
    pomijajacy.SkipTextUpTo("->");
    // Skipped text is not stored, which is why it may exceed the token limit.
    EXPECT_EQ(pomijajacy.TokenStringLength(), 0);
    pomijajacy.NextToken();
    EXPECT_TRUE(pomijajacy.TokenSymbolIs("b"));
    EXPECT_EQ(pomijajacy.SourceLine(), 2);

    TStrumienZDanych czytane(wejscie);
    TKWParser czytajacy(czytane);
    // The same text read and not skipped has to be kept, so it runs into the limit of 1000.
    EXPECT_TRUE(KomunikatBledu<EKWParserError>([&] {
                    czytajacy.ReadTextUpTo("->");
                }).startsWith("przekroczono pojemność formatu: string ("));
}

TEST(EKWObcyTypError, NamesBothTypes)
{
    try {
        throw EKWObcyTypError("kw:TInna", "TKlasa");
    } catch (const EParserError& e) {
        EXPECT_EQ(e.Message(), QString("Obcy typ kw:TInna, spodziewany TKlasa"));
        EXPECT_STREQ(e.ClassName(), "EKWObcyTypError");
        const auto& obcy = dynamic_cast<const EKWObcyTypError&>(e);
        EXPECT_EQ(obcy.OdczytanyTyp(), QString("kw:TInna"));
        // Passing true drops the prefix up to the colon; a name without a colon comes back
        // unchanged, as the last check shows.
        EXPECT_EQ(obcy.OdczytanyTyp(true), QString("TInna"));
        EXPECT_EQ(obcy.SpodziewanyTyp(), QString("TKlasa"));
    }
    EXPECT_EQ(EKWObcyTypError("TInna", "TKlasa").OdczytanyTyp(true), QString("TInna"));
}
