/*
 * Checks conversions between Unicode text and single-byte code pages, directly between 1250 and
 * ISO 8859-2, and from bytes to UTF-8. Round trips over whole byte ranges show that nothing is
 * lost, and a comparison with Qt's decoders checks the tables independently. The system code page
 * is shared state that influences PolskiAnsi, so the test that changes it does so through a guard
 * object.
 */
#include "platforma/Kodowanie.h"
#include "platforma/KodowanieZnakow.h"
#include "platforma/Wyjatki.h"
#include "tests/platforma/WypisywanieQt.h"

#include <QStringDecoder>

#include <gtest/gtest.h>

using namespace kw;

namespace {

// All 256 byte values in order, so one conversion covers a whole code page.
QByteArray WszystkieBajty()
{
    QByteArray bajty(256, Qt::Uninitialized);
    for (int i = 0; i < 256; ++i)
        bajty[i] = char(i);
    return bajty;
}

// Restores the system code page changed by a test.
class TSystemowaStrona
{
public:
    explicit TSystemowaStrona(int p_Strona) { UstawSystemowaStronaKodowa(p_Strona); }
    // Goes back to 1250 rather than to a remembered page, so these guards are not meant to be
    // nested.
    ~TSystemowaStrona() { UstawSystemowaStronaKodowa(cpPolskiAnsi); }
};

} // namespace

TEST(KodowanieZnakow, PolishWordIsSixBytesAndComesBackUnchanged)
{
    const QString slowo = QStringLiteral("zażółć");
    const RawByteString bajty = PolskiAnsi(slowo);
    EXPECT_EQ(bajty, QByteArray::fromHex("7A61BFF3B3E6"));
    EXPECT_EQ(PolskiAnsiNaUnicode(bajty), slowo);
    EXPECT_TRUE(PolskiAnsi(QString()).isEmpty());
    EXPECT_TRUE(PolskiAnsiNaUnicode(QByteArray()).isEmpty());
}

TEST(KodowanieZnakow, EveryByteSurvivesDecodingAndEncoding)
{
    for (const int strona : {cpPolskiAnsi, cpCyrylica, cpZachodnia, cpIso88591, cpIso88592}) {
        const QString tekst = StronaKodowaNaUnicode(WszystkieBajty(), strona);
        ASSERT_EQ(tekst.size(), 256) << strona;
        // Starts as true, so the check below proves that the call itself cleared the flag.
        bool uzyto = true;
        EXPECT_EQ(UnicodeNaStroneKodowa(tekst, strona, '?', &uzyto), WszystkieBajty()) << strona;
        EXPECT_FALSE(uzyto) << strona;
    }
}

TEST(KodowanieZnakow, UndefinedBytesOf1250MapToTheirC1Controls)
{
    // A byte without a character in 1250 becomes the code point of the same number, 0x81 to
    // U+0081, so it can be written back unchanged.
    for (const char16_t bajt : {0x81, 0x83, 0x88, 0x90, 0x98})
        EXPECT_EQ(PolskiAnsiNaUnicode(QByteArray(1, char(bajt))), QString(QChar(bajt)));
    // UTF-8 of "Ł", "Ń" and "Ę" read as 1250 text and written back.
    const QByteArray utf8 = QStringLiteral("ŁŃĘ").toUtf8();
    // The second bytes of these letters in UTF-8 are 0x81, 0x83 and 0x98, all undefined in 1250.
    // Replacing them would destroy the original text.
    EXPECT_EQ(PolskiAnsi(PolskiAnsiNaUnicode(utf8)), utf8);
}

TEST(KodowanieZnakow, TablesAgreeWithTheIcuDecoders)
{
    // Only the defined bytes: ICU rejects the ones a code page leaves out.
    const struct
    {
        int Strona;
        const char* Nazwa;
    } strony[] = {{cpPolskiAnsi, "windows-1250"},
                  {cpCyrylica, "windows-1251"},
                  {cpZachodnia, "windows-1252"},
                  {cpIso88591, "ISO-8859-1"},
                  {cpIso88592, "ISO-8859-2"}};
    for (const auto& s : strony) {
        // Used only to find out whether the decoder exists. If one is missing, the skip ends the
        // whole test, including the pages still to come.
        QStringDecoder dekoder(s.Nazwa);
        if (!dekoder.isValid())
            GTEST_SKIP() << "no ICU decoder for " << s.Nazwa;
        for (int bajt = 0; bajt < 256; ++bajt) {
            const QByteArray jeden(1, char(bajt));
            // A new decoder for each byte keeps an error from one byte out of the check for the
            // next.
            QStringDecoder swiezy(s.Nazwa, QStringDecoder::Flag::Stateless);
            const QString wzorzec = swiezy.decode(jeden);
            if (swiezy.hasError() || wzorzec == QString(QChar(0xFFFD)))
                continue;
            EXPECT_EQ(StronaKodowaNaUnicode(jeden, s.Strona), wzorzec) << s.Nazwa << " byte " << bajt;
        }
    }
}

TEST(KodowanieZnakow, UnmappableCharactersBecomeTheDefaultCharacterPerUnit)
{
    const struct
    {
        const char16_t* Tekst;
        int Strona;
        QByteArray Oczekiwane;
        bool Uzyto;
    } przypadki[] = {
        {u"Ωж", cpPolskiAnsi, "??", true},
        {u"Ωж", cpCyrylica, "?\xE6", true},
        {u"a\U0001F600b", cpPolskiAnsi, "a??b", true}, // surrogate pair: one "?" per unit
        {u"ÿ", cpZachodnia, "\xFF", false},
        {u"ąę", cpIso88592, "\xB1\xEA", false},
    };
    for (const auto& p : przypadki) {
        // Starts as the opposite of the expected value, so a call that never writes the flag fails
        // in each row.
        bool uzyto = !p.Uzyto;
        EXPECT_EQ(UnicodeNaStroneKodowa(QString::fromUtf16(p.Tekst), p.Strona, '?', &uzyto), p.Oczekiwane);
        EXPECT_EQ(uzyto, p.Uzyto);
    }
    bool uzyto = false;
    EXPECT_EQ(UnicodeNaStroneKodowa(u"Ω", cpPolskiAnsi, '*', &uzyto), "*");
    // UTF-8 can encode any character, so the default is not needed and the flag set by the call
    // above must be cleared.
    EXPECT_EQ(UnicodeNaStroneKodowa(u"Ω", cpUtf8, '?', &uzyto), QByteArray("\xCE\xA9"));
    EXPECT_FALSE(uzyto);
}

TEST(KodowanieZnakow, PolishAnsiFallsBackToTheSystemCodePageOnlyWhenThatIsLossless)
{
    EXPECT_EQ(PolskiAnsi(u"ÿ"), "?");
    TSystemowaStrona strona(cpZachodnia);
    // Code page 1252 has this letter as 0xFF, so the fallback loses nothing. For "łΩ" it would
    // lose both letters, while 1250 keeps the first.
    EXPECT_EQ(PolskiAnsi(u"ÿ"), "\xFF");
    // Both lack "Ω": the 1250 result stays, "ł" included.
    EXPECT_EQ(PolskiAnsi(u"łΩ"), "\xB3?");
}

TEST(KodowanieZnakow, DecodingCanStopAtTheFirstZeroByte)
{
    // The length is given explicitly, because a plain literal would end at the zero byte.
    const QByteArray bajty("ab\0cd", 5);
    EXPECT_EQ(StronaKodowaNaUnicodeDoZera(bajty, cpPolskiAnsi), "ab");
    EXPECT_EQ(StronaKodowaNaUnicode(bajty, cpPolskiAnsi).size(), 5);
}

TEST(KodowanieZnakow, BytesToUtf8)
{
    // The literal is split because "d" is a hexadecimal digit and would be read as part of the
    // escape before it.
    EXPECT_EQ(BajtyNaUtf8("\xB3\xF3"
                          "dka",
                          cpPolskiAnsi),
              QStringLiteral("łódka").toUtf8());
    EXPECT_EQ(BajtyNaUtf8("\xB1", cpIso88592), QStringLiteral("ą").toUtf8());
    EXPECT_EQ(BajtyNaUtf8("\xC5\x82", cpUtf8), QStringLiteral("ł").toUtf8());
}

TEST(KodowanieZnakow, PolishLettersMapBetween1250AndIso88592)
{
    const QString litery = QStringLiteral("ąćęłńóśźżĄĆĘŁŃÓŚŹŻ");
    const QByteArray cp1250 = PolskiAnsi(litery);
    const QByteArray iso = Cp1250NaIso88592(cp1250);
    // Decoding the result as ISO 8859-2 checks the direct byte map against the Unicode tables, not
    // only against its own inverse.
    EXPECT_EQ(StronaKodowaNaUnicode(iso, cpIso88592), litery);
    EXPECT_EQ(Iso88592NaCp1250(iso), cp1250);

    EXPECT_EQ(Cp1250NaIso88592("\x9C"), "\xB6"); // ś
    // In ISO 8859-2 this byte means "ą", so converting it back gives 0xB9 and not the original
    // 0xB1.
    EXPECT_EQ(Cp1250NaIso88592("\xB1"), "\xB1"); // 1250 "±" is kept: the map is one-way
    QByteArray ascii;
    for (int i = 0; i < 128; ++i)
        ascii += char(i);
    EXPECT_EQ(Cp1250NaIso88592(ascii), ascii);
    EXPECT_EQ(Iso88592NaCp1250(ascii), ascii);
}

TEST(KodowanieZnakow, UnsupportedCodePageIsAConversionError)
{
    EXPECT_THROW(StronaKodowaNaUnicode("a", 437), EConvertError);
    EXPECT_THROW(UnicodeNaStroneKodowa(u"a", 437), EConvertError);
    EXPECT_THROW(UstawSystemowaStronaKodowa(437), EConvertError);
    // A refused page must leave the earlier setting in place. This also relies on the guard above
    // having restored 1250.
    EXPECT_EQ(SystemowaStronaKodowa(), int(cpPolskiAnsi));
}

TEST(TEncoding, ConvertsThroughItsCodePageAndRefusesAnUnknownOne)
{
    const TEncoding polski(1250);
    EXPECT_EQ(polski.CodePage(), 1250);
    EXPECT_EQ(polski.GetBytes(QStringLiteral("zażółć")), QByteArray("za\xbf\xf3\xb3\xe6"));
    EXPECT_EQ(polski.GetString(QByteArray("\xa5\x8c")), QStringLiteral("ĄŚ"));
    // The page is checked on construction, so an object that exists can convert.
    EXPECT_THROW(TEncoding(12345), EConvertError);
}
