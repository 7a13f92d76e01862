// The validation rules as tables: key filters, checks, bounds and lengths,
// and the validation object's effects on its control.
#include "KWKontrolki/KWWalidacja.h"

#include "platforma/Wyjatki.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <vector>

using namespace kw;

namespace {

// Pins the separators and formats the tables are written in, so literals such as "1,5" and
// "2021-03-05" mean the same on a machine with any regional settings. The C locale supplies the
// remaining fields, and changing a value here changes what many rows expect.
TFormatSettings Ustawienia()
{
    TFormatSettings u = FormatSettingsDlaLokalizacji(QLocale(QLocale::C));
    // A comma here is what makes the dot cases meaningful: a typed '.' has to come back as ',' and
    // a pasted "1.5" has to become "1,5".
    u.DecimalSeparator = u',';
    u.DateSeparator = u'-';
    u.TimeSeparator = u':';
    u.ShortDateFormat = QStringLiteral("yyyy-MM-dd");
    u.LongTimeFormat = QStringLiteral("hh:nn:ss");
    return u;
}

// The filter reports a refused key as a null QChar, so comparing unicode() with 0 is the test for
// rejection.
constexpr char16_t Odrzucony = 0;
constexpr char16_t Zastapiony = 0xFFFF;

// One row is the state of the field before the key, the key, and the character the filter should
// hand back. Rows are initialised by position, so a field inserted in the middle shifts the
// meaning of the values after it.
struct TFiltr
{
    const char* Nazwa;
    TOpcjeWalidacji Opcje;
    const char16_t* Tekst;
    // Zero-based caret position: u"10" with 2 puts the caret behind the last digit, so typing '0'
    // tries "100".
    int SelStart;
    // Zero means no selection. With u"19", start 1 and length 1, the typed '5' replaces the 9, so
    // the value tried is 15 and not 159 or 195.
    int SelLength;
    char16_t Znak;
    char16_t Oczekiwany; // Odrzucony, Zastapiony (whole text replaced) or the character typed
};

// Sets only the type and leaves the other options at their defaults, so a row using it tests the
// plain behaviour of that type: no bounds, no negatives and unlimited decimals.
TOpcjeWalidacji Typ(TTypDanych p_Typ)
{
    return TOpcjeWalidacji{.TypDanych = p_Typ};
}

// The filter judges what the text can still become. 5 is below 10 but can grow to 50, so it
// passes; 100 is already above 99 and more digits only enlarge it; a first 0 is refused because no
// digit may follow it. These shared options must stay above the tables, since namespace-scope
// objects are initialised in the order written.
const TOpcjeWalidacji Int10do99{.TypDanych = tdInt, .MinWartosc = 10, .MaxWartosc = 99};
const TOpcjeWalidacji IntUjemne{.TypDanych = tdInt, .UjemneTez = true};
// With both bounds negative, growth runs the other way: -5 is above the maximum of -10 but may
// become -50, while -500 is below -99 and further digits only take it lower.
const TOpcjeWalidacji IntUjemnyMax{
    .TypDanych = tdInt, .UjemneTez = true, .MinWartosc = -99, .MaxWartosc = -10};
// Precision 0 forbids the separator itself, which differs from the default of -1, where the number
// of decimals is not limited.
const TOpcjeWalidacji Float0{.TypDanych = tdFloat, .Precyzja = 0};
const TOpcjeWalidacji Float2{.TypDanych = tdFloat, .Precyzja = 2};
// The digit limit counts the integer part only: a fourth digit after "123" is refused, yet
// "123,4567" still accepts an 8.
const TOpcjeWalidacji Float3Cyfry{.TypDanych = tdFloat, .MaxLiczbaCyfr = 3};
// Typing a separator at the end fixes the integer part, so it is refused after "5", where nothing
// beyond 5,99 could follow, and accepted after "50". A third 9 after "99" would make 999 and is
// refused.
const TOpcjeWalidacji Float10do99{.TypDanych = tdFloat, .Precyzja = 2, .MinWartosc = 10, .MaxWartosc = 99};
const TOpcjeWalidacji FloatUjemne{.TypDanych = tdFloat, .UjemneTez = true};
// By default a dictionary field takes letters, digits and the dash, turns letters into capitals
// and refuses Polish letters.
const TOpcjeWalidacji Slownik = Typ(tdSlownik);
const TOpcjeWalidacji SlownikPolski{.TypDanych = tdSlownik, .PolskieTez = true};
// With digits off, '5' is refused while '_' gets through only because it is listed as an extra
// character; the plain dictionary has no such list. Designated initialisers have to follow the
// order in which the options are declared.
const TOpcjeWalidacji SlownikBezCyfr{.TypDanych = tdSlownik, .Cyfry = false, .ZnakiDodatkowe = u"_"_qs};

// clang-format off
const std::vector<TFiltr> Filtry = {
    // integers: in-place trial, leading zero, bounds more typing cannot repair
    {"int 10..99: 5 may grow",        Int10do99, u"",   0, 0, u'5', u'5'},
    {"int 10..99: leading zero",      Int10do99, u"5",  0, 0, u'0', Odrzucony},
    {"int 10..99: 100 too big",       Int10do99, u"10", 2, 0, u'0', Odrzucony},
    {"int 10..99: 0 never repairs",   Int10do99, u"",   0, 0, u'0', Odrzucony},
    {"int 10..99: 10",                Int10do99, u"1",  1, 0, u'0', u'0'},
    {"int 10..99: selection replaced",Int10do99, u"19", 1, 1, u'5', u'5'},
    {"int 10..99: no sign",           Int10do99, u"",   0, 0, u'-', Odrzucony},
    {"int: letter",                   Typ(tdInt), u"1", 1, 0, u'a', Odrzucony},
    {"int: backspace",                Typ(tdInt), u"1", 1, 0, ZnakBackspace, ZnakBackspace},
    {"int: Ctrl+X",                   Typ(tdInt), u"1", 0, 1, ZnakCtrlX, ZnakCtrlX},
    {"int: past 32 bits",             Typ(tdInt), u"2147483647", 10, 0, u'0', Odrzucony},
    {"int: pasted text, digit left to the check", Typ(tdInt), u"a", 1, 0, u'1', u'1'},
    {"int64: within 64 bits",         Typ(tdInt64), u"2147483647", 10, 0, u'0', u'0'},
    {"int64: past 64 bits",           Typ(tdInt64), u"9223372036854775807", 19, 0, u'0', Odrzucony},
    {"BDO: no trial",                 Typ(tdNumerBDO), u"0", 1, 0, u'5', u'5'},
    {"sign at 0",                     IntUjemne, u"",   0, 0, u'-', u'-'},
    {"second sign",                   IntUjemne, u"-",  1, 0, u'-', Odrzucony},
    {"second sign at 0",              IntUjemne, u"-5", 0, 0, u'-', Odrzucony},
    {"sign replacing selected sign",  IntUjemne, u"-5", 0, 1, u'-', u'-'},
    {"sign not at 0",                 IntUjemne, u"5",  1, 0, u'-', Odrzucony},
    {"digit in front of sign",        IntUjemne, u"-5", 0, 0, u'7', Odrzucony},
    {"-0",                            IntUjemne, u"-",  1, 0, u'0', u'0'},
    {"-05 leading zero",              IntUjemne, u"-0", 2, 0, u'5', Odrzucony},
    {"negative max: -5 may grow",     IntUjemnyMax, u"-",  1, 0, u'5', u'5'},
    {"negative max: -50",             IntUjemnyMax, u"-5", 2, 0, u'0', u'0'},
    {"negative max: -500 too small",  IntUjemnyMax, u"-50", 3, 0, u'0', Odrzucony},
    // decimals
    {"precision 0: comma",            Float0, u"1", 1, 0, u',', Odrzucony},
    {"precision 0: dot",              Float0, u"1", 1, 0, u'.', Odrzucony},
    {"dot becomes separator",         Float2, u"1", 1, 0, u'.', u','},
    {"second separator",              Float2, u"1,5", 3, 0, u',', Odrzucony},
    {"third decimal",                 Float2, u"1,55", 4, 0, u'1', Odrzucony},
    {"0,",                            Float2, u"0", 1, 0, u',', u','},
    {"05 leading zero",               Float2, u"0", 1, 0, u'5', Odrzucony},
    {"integer digit limit",           Float3Cyfry, u"123", 3, 0, u'4', Odrzucony},
    {"decimals unlimited",            Float3Cyfry, u"123,4567", 8, 0, u'8', u'8'},
    {"separator while out of bounds", Float10do99, u"5", 1, 0, u',', Odrzucony},
    {"separator within bounds",       Float10do99, u"50", 2, 0, u'.', u','},
    {"float above bounds",            Float10do99, u"99", 2, 0, u'9', Odrzucony},
    {"lone sign",                     FloatUjemne, u"", 0, 0, u'-', u'-'},
    {"float digit before sign",       FloatUjemne, u"-1", 0, 0, u'1', Odrzucony},
    // dates and times
    {"date digit",                    Typ(tdData), u"", 0, 0, u'2', u'2'},
    {"date separator",                Typ(tdData), u"", 0, 0, u'-', u'-'},
    {"date letter",                   Typ(tdData), u"", 0, 0, u'a', Odrzucony},
    {"time separator",                Typ(tdGodzina), u"", 0, 0, u':', u':'},
    {"time: no Ctrl+X",               Typ(tdGodzina), u"12", 0, 2, ZnakCtrlX, Odrzucony},
    {"time: Ctrl+V",                  Typ(tdGodzina), u"", 0, 0, ZnakCtrlV, ZnakCtrlV},
    {"date-time space",               Typ(tdDataCzas), u"", 0, 0, u' ', u' '},
    {"date-time time separator",      Typ(tdDataCzas), u"", 0, 0, u':', u':'},
    // identifiers
    {"MRN upper-cases",               Typ(tdMRN), u"", 0, 0, u'a', u'A'},
    {"MRN slash",                     Typ(tdMRN), u"", 0, 0, u'/', Odrzucony},
    {"MRN or emergency slash",        Typ(tdMRNlubAwaryjny), u"", 0, 0, u'/', u'/'},
    {"NIP dash",                      Typ(tdNIP), u"", 0, 0, u'-', u'-'},
    {"NIP letter",                    Typ(tdNIP), u"", 0, 0, u'a', Odrzucony},
    {"TIN space",                     Typ(tdTIN), u"", 0, 0, u' ', u' '},
    {"TIN plus",                      Typ(tdTIN), u"", 0, 0, u'+', u'+'},
    {"REGON p",                       Typ(tdREGON), u"", 0, 0, u'p', u'p'},
    {"REGON other letter",            Typ(tdREGON), u"", 0, 0, u'q', Odrzucony},
    {"PESEL dash",                    Typ(tdPESEL), u"", 0, 0, u'-', Odrzucony},
    {"e-mail at",                     Typ(tdEmail), u"", 0, 0, u'@', u'@'},
    {"e-mail space",                  Typ(tdEmail), u"", 0, 0, u' ', Odrzucony},
    {"EORI slash",                    Typ(tdEORI), u"", 0, 0, u'/', u'/'},
    {"UC upper-cases",                Typ(tdUC), u"", 0, 0, u'x', u'X'},
    {"currency letter",               Typ(tdWaluta), u"", 0, 0, u'p', u'p'},
    {"currency digit",                Typ(tdWaluta), u"", 0, 0, u'1', Odrzucony},
    {"account space",                 Typ(tdNrKonta), u"", 0, 0, u' ', u' '},
    {"SENT without dash",             Typ(tdSENT), u"", 0, 0, u'-', Odrzucony},
    {"SENT group without dash",       Typ(tdSENTZb), u"", 0, 0, u'-', Odrzucony},
    {"SENT key dash",                 Typ(tdSENTKeyGeneric), u"", 0, 0, u'-', u'-'},
    {"company Polish upper-cased",    Typ(tdFirma), u"", 0, 0, u'ą', u'Ą'},
    {"company quote",                 Typ(tdFirma), u"", 0, 0, u'"', Odrzucony},
    {"company percent",               Typ(tdFirma), u"", 0, 0, u'%', Odrzucony},
    {"company apostrophe",            Typ(tdFirma), u"", 0, 0, u'\'', Odrzucony},
    {"company tab",                   Typ(tdFirma), u"", 0, 0, u'\t', Odrzucony},
    {"company tilde",                 Typ(tdFirma), u"", 0, 0, u'~', u'~'},
    {"country small letter",          Typ(tdKodKraju), u"", 0, 0, u'a', Odrzucony},
    {"country capital",               Typ(tdKodKraju), u"", 0, 0, u'A', u'A'},
    {"PIN letter",                    Typ(tdPIN), u"", 0, 0, u'x', Odrzucony},
    {"no type takes anything",        Typ(tdBrak), u"", 0, 0, u'\t', u'\t'},
    // dictionary
    {"dictionary upper-cases",        Slownik, u"", 0, 0, u'a', u'A'},
    {"dictionary Polish off",         Slownik, u"", 0, 0, u'ą', Odrzucony},
    {"dictionary Polish on",          SlownikPolski, u"", 0, 0, u'ą', u'Ą'},
    {"dictionary dash",               Slownik, u"", 0, 0, u'-', u'-'},
    {"dictionary other",              Slownik, u"", 0, 0, u'!', Odrzucony},
    {"dictionary no digits",          SlownikBezCyfr, u"", 0, 0, u'5', Odrzucony},
    {"dictionary extra character",    SlownikBezCyfr, u"", 0, 0, u'_', u'_'},
};
// clang-format on

} // namespace

// Runs each row as one key press in an editable field and compares the single character returned.
// The row name goes into the message because EXPECT lets the loop go on after a failure.
TEST(KWWalidacja, KeyFilterTable)
{
    const TFormatSettings u = Ustawienia();
    for (const TFiltr& f : Filtry) {
        // The fourth value is the maximum length. Leaving it at 0 keeps the rows away from the
        // one-character rule, which has its own test, and so no row may ask for the whole text to
        // be replaced.
        const TStanEdycji stan{QString::fromUtf16(f.Tekst), f.SelStart, f.SelLength, 0, false};
        const TWynikFiltra w = FiltrujZnak(f.Opcje, stan, QChar(f.Znak), u);
        EXPECT_FALSE(w.ZastapTekst) << f.Nazwa;
        EXPECT_EQ(w.Znak.unicode(), f.Oczekiwany) << f.Nazwa;
    }
}

// Covers the two edit states the table cannot express. The '!' in the read-only case is a key the
// same dictionary refuses when the field is editable, so getting it back unchanged shows that the
// filter stepped aside.
TEST(KWWalidacja, DictionaryKeyFilterReadOnlyAndOneCharacterField)
{
    const TFormatSettings u = Ustawienia();
    // Read-only: the filter does nothing.
    EXPECT_EQ(FiltrujZnak(Slownik, TStanEdycji{u"X"_qs, 0, 0, 0, true}, u'!', u).Znak, u'!');
    // A one-character field takes an accepted key as its whole new value.
    const TWynikFiltra w = FiltrujZnak(Slownik, TStanEdycji{u"A"_qs, 1, 0, 1, false}, u'b', u);
    // The field already holds its one character, so 'b' arrives as a whole new text, "B", with the
    // capital already applied. The key itself comes back null, so it is not inserted on top of the
    // replacement.
    EXPECT_TRUE(w.ZastapTekst);
    EXPECT_EQ(w.NowyTekst, u"B"_qs);
    EXPECT_TRUE(w.Znak.isNull());
    // Control keys and "-" are not values.
    EXPECT_FALSE(FiltrujZnak(Slownik, TStanEdycji{u"A"_qs, 1, 0, 1, false}, u'-', u).ZastapTekst);
}

namespace {

// One row is a finished text with the verdict and the cleaned text expected for it. Verdict and
// cleaning are independent: "1.2,3" is rewritten to "1,2,3" and still fails.
struct TSprawdzenie
{
    const char* Nazwa;
    TOpcjeWalidacji Opcje;
    const char16_t* Tekst;
    int Wymagalnosc;
    bool Poprawny;
    const char16_t* TekstPo; // null: unchanged
    // Last and defaulted, so only rows that depend on the field's length name it. The same
    // 18-character MRN passes with 18 and fails with 35.
    int MaxLength = 0;
};

// The check judges the text as final, so 5 fails here although the key filter lets it be typed on
// the way to 50. Both bounds are set, hence 100 fails too.
const TOpcjeWalidacji IntMin10{.TypDanych = tdInt, .MinWartosc = 10, .MaxWartosc = 99};
// Limits the two sides of the separator separately: "1,555" fails on its decimals, "123" on its
// integer digits.
const TOpcjeWalidacji Float2Cyfry{.TypDanych = tdFloat, .MaxLiczbaCyfr = 2, .Precyzja = 2};

// Short names keep the table's columns narrow. With B a blank text usually passes and with W it
// usually fails; the rows record the exceptions, such as the blank locator failing under B and the
// untouched time mask passing under W.
constexpr int B = WymagalnoscBrak;
constexpr int W = WymagalnoscWymagane;

// clang-format off
const std::vector<TSprawdzenie> Sprawdzenia = {
    {"none, blank",              Typ(tdBrak), u"",    B, true,  nullptr},
    {"none, blank required",     Typ(tdBrak), u"  ",  W, false, nullptr},
    {"int blank",                Typ(tdInt), u"",     B, true,  nullptr},
    {"int blank required",       Typ(tdInt), u"",     W, false, nullptr},
    {"int",                      Typ(tdInt), u"12",   B, true,  nullptr},
    {"int negative",             Typ(tdInt), u"-3",   B, false, nullptr},
    {"int negative allowed",     IntUjemne,  u"-3",   B, true,  nullptr},
    {"int hex",                  Typ(tdInt), u"$FF",  B, false, nullptr},
    {"int blanks around",        Typ(tdInt), u" 12",  B, false, nullptr},
    {"int past 32 bits",         Typ(tdInt), u"2147483648", B, false, nullptr},
    {"int64 largest",            Typ(tdInt64), u"9223372036854775807", B, true, nullptr},
    {"BDO",                      Typ(tdNumerBDO), u"000123", B, true, nullptr},
    {"int below bounds",         IntMin10, u"5",     B, false, nullptr},
    {"int within bounds",        IntMin10, u"50",    B, true,  nullptr},
    {"int above bounds",         IntMin10, u"100",   B, false, nullptr},
    {"pasted dot",               Typ(tdFloat), u"1.5", B, true, u"1,5"},
    {"too many decimals",        Float2Cyfry, u"1,555", B, false, nullptr},
    {"too many integer digits",  Float2Cyfry, u"123", B, false, nullptr},
    {"precision 0 separator",    Float0, u"1,", B, false, nullptr},
    {"precision 0 whole",        Float0, u"15", B, true, nullptr},
    {"float negative",           Typ(tdFloat), u"-1,5", B, false, nullptr},
    {"float negative allowed",   FloatUjemne, u"-1,5", B, true, nullptr},
    {"two separators",           Typ(tdFloat), u"1.2,3", B, false, u"1,2,3"},
    {"exponent",                 Typ(tdFloat), u"1e5", B, false, nullptr},
    {"float below bounds",       Float10do99, u"9,99", B, false, nullptr},
    {"float within bounds",      Float10do99, u"10,5", B, true, nullptr},
    {"time: untouched mask required", Typ(tdGodzina), u"  :  :  ", W, true, nullptr},
    {"time",                     Typ(tdGodzina), u"12:30:00", B, true, nullptr},
    {"time out of range",        Typ(tdGodzina), u"25:00:00", B, false, nullptr},
    {"date",                     Typ(tdData), u"2021-03-05", B, true, nullptr},
    {"date no such day",         Typ(tdData), u"2021-02-30", B, false, nullptr},
    {"date day 0",               Typ(tdData), u"1899-12-30", B, false, nullptr},
    {"date day 1",               Typ(tdData), u"1899-12-31", B, true, nullptr},
    {"date untouched mask",      Typ(tdData), u"    -  -  ", B, true, nullptr},
    {"date untouched mask required", Typ(tdData), u"    -  -  ", W, false, nullptr},
    {"date-time",                Typ(tdDataCzas), u"2021-03-05 14:07:09", B, true, nullptr},
    {"date-time bad time",       Typ(tdDataCzas), u"2021-03-05 25:07:09", B, false, nullptr},
    {"date-time untouched mask", Typ(tdDataCzas), u"    -  -     :  :  ", B, true, nullptr},
    {"country always",           Typ(tdKodKraju), u"??", W, true, nullptr},
    {"folder blank",             Typ(tdKatalog), u"", B, true, nullptr},
    {"folder blank required",    Typ(tdKatalog), u"", W, false, nullptr},
    {"folder missing",           Typ(tdKatalog), u"/brak/takiego/katalogu", B, false, nullptr},
    {"NIP with blanks",          Typ(tdNIP), u"526 025 02 74", B, true, u"5260250274"},
    {"PESEL with letter",        Typ(tdPESEL), u"4405140135X", B, false, u"4405140135"},
    {"PESEL",                    Typ(tdPESEL), u"44051401359", B, true, nullptr},
    {"currency lower case",      Typ(tdWaluta), u"pln", B, true, u"PLN"},
    {"MRN 18",                   Typ(tdMRN), u"21pl00000000000012", B, true, u"21PL00000000000012", 18},
    {"MRN 18 in a 35 field",     Typ(tdMRN), u"21PL00000000000012", B, false, nullptr, 35},
    {"identifier blank required", Typ(tdNIP), u"", W, false, nullptr},
    {"locator blank",            Typ(tdSENTLocatorNumber), u"", B, false, nullptr},
    {"company",                  Typ(tdFirma), u"firma \"ąę\"", B, true, u"FIRMA ĄĘ"},
    {"dictionary",               Slownik, u"ab-1ą!", B, true, u"AB-1"},
    {"dictionary Polish",        SlownikPolski, u"ab-1ą!", B, true, u"AB-1Ą"},
    {"dictionary blank required", Slownik, u"!?", W, false, u""},
};
// clang-format on

} // namespace

// Checks verdict, text and colour together for each row, in an editable field. The forbidden level
// does not occur in the table because its colour breaks the simple rule used here.
TEST(KWWalidacja, CheckTable)
{
    const TFormatSettings u = Ustawienia();
    for (const TSprawdzenie& s : Sprawdzenia) {
        const QString tekst = QString::fromUtf16(s.Tekst);
        const TWynikSprawdzenia w = SprawdzTekst(s.Opcje, tekst, s.Wymagalnosc, s.MaxLength, false, u);
        EXPECT_EQ(w.Poprawny, s.Poprawny) << s.Nazwa;
        // A null TekstPo compares with the input, so those rows also prove that the check leaves
        // the text alone, even when it rejects it. An empty TekstPo is different: "!?" in a
        // dictionary is cleaned down to nothing and then fails as a blank required value.
        EXPECT_EQ(w.Tekst, s.TekstPo ? QString::fromUtf16(s.TekstPo) : tekst) << s.Nazwa;
        // Holds because the rows keep the default colour and use no forbidden level; a row with
        // its own colour would need a separate expectation.
        EXPECT_EQ(w.Kolor, s.Poprawny ? KolorPoprawnyDomyslny : KolorBledu) << s.Nazwa;
    }
}

TEST(KWWalidacja, CheckColours)
{
    const TFormatSettings u = Ustawienia();
    // Forbidden: grey instead of the field's colour; invalid stays red.
    EXPECT_EQ(SprawdzTekst(Typ(tdInt), u"1"_qs, WymagalnoscZabronione, 0, false, u).Kolor, KolorZabronionego);
    // "x" is not an integer, so the error colour wins over the grey of a forbidden field.
    EXPECT_EQ(SprawdzTekst(Typ(tdInt), u"x"_qs, WymagalnoscZabronione, 0, false, u).Kolor, KolorBledu);
    // Dates with the "default" colour: green when read-only, blue otherwise.
    TOpcjeWalidacji data = Typ(tdData);
    // KolorDomyslny is not shown as it stands: the check resolves it to a real colour according to
    // the read-only flag, the fifth argument.
    data.Kolor = KolorDomyslny;
    EXPECT_EQ(SprawdzTekst(data, u"2021-03-05"_qs, B, 0, true, u).Kolor, KolorTylkoDoOdczytu);
    EXPECT_EQ(SprawdzTekst(data, u"2021-03-05"_qs, B, 0, false, u).Kolor, KolorPoprawnyDomyslny);
    // An existing folder.
    QTemporaryDir katalog;
    // Stops here if the directory could not be created. Its path would then be empty, and an empty
    // optional folder passes the check, so the next line would succeed without testing anything.
    ASSERT_TRUE(katalog.isValid());
    EXPECT_TRUE(SprawdzTekst(Typ(tdKatalog), katalog.path(), B, 0, false, u).Poprawny);
}

// Derives the longest text the bounds allow, counted in characters. Integers from -100 to 50 need
// 4, because "-100" is longer than "50". For decimals, 999 with two decimals needs 3 + 1 + 2 = 6,
// and 1000 with negatives allowed needs 4 + 1 + 2 and one more for the sign, 8.
TEST(KWWalidacja, MaxLengthFromBounds)
{
    struct
    {
        TOpcjeWalidacji Opcje;
        // -1 means no length follows from the bounds. An integer with only a maximum gives -1,
        // while a decimal with only a maximum of 500 gives 3, or 6 with two decimals; an
        // identifier such as NIP ignores its bounds.
        int Dlugosc;
    } const przypadki[] = {
        {{.TypDanych = tdInt, .MinWartosc = 10, .MaxWartosc = 99}, 2},
        {{.TypDanych = tdInt64, .MinWartosc = -100, .MaxWartosc = 50}, 4},
        {{.TypDanych = tdInt, .MaxWartosc = 500}, -1},
        {{.TypDanych = tdFloat, .Precyzja = 2, .MinWartosc = 10, .MaxWartosc = 999}, 6},
        {{.TypDanych = tdFloat, .UjemneTez = true, .Precyzja = 2, .MinWartosc = -5, .MaxWartosc = 1000}, 8},
        {{.TypDanych = tdFloat, .Precyzja = 2, .MaxWartosc = 500}, 6},
        {{.TypDanych = tdFloat, .MaxWartosc = 500}, 3},
        {{.TypDanych = tdFloat, .Precyzja = 2, .MinWartosc = 5}, -1},
        {{.TypDanych = tdNIP, .MinWartosc = 1, .MaxWartosc = 5}, -1},
    };
    // The rows carry no name, so the type and bounds are printed to identify the one that failed.
    for (const auto& p : przypadki)
        EXPECT_EQ(WyliczMaxLength(p.Opcje), p.Dlugosc)
            << p.Opcje.TypDanych << " " << p.Opcje.MinWartosc << ".." << p.Opcje.MaxWartosc;
}

// Values outside the bounds move to the nearer one and values inside stay as they are.
TEST(KWWalidacja, ClampToBounds)
{
    EXPECT_EQ(PoprawWgMinMax(Int10do99, 150), 99);
    EXPECT_EQ(PoprawWgMinMax(Int10do99, 5), 10);
    EXPECT_EQ(PoprawWgMinMax(Int10do99, 50), 50);
    // No bounds are set here; 0 acts as the floor because negatives are not allowed. The next line
    // allows them and -7 survives.
    EXPECT_EQ(PoprawWgMinMax(Typ(tdInt), -7), 0);
    EXPECT_EQ(PoprawWgMinMax(IntUjemne, -7), -7);
}

// These are the texts of an unfilled mask, blanks with the separators in place. In the date-time
// text the five blanks after the second dash are two for the day, one gap and two for the hour, 19
// characters in all. A type without a mask gives an empty string.
TEST(KWWalidacja, EmptyMaskTexts)
{
    EXPECT_EQ(DajDomyslnaWartosc(tdGodzina), u"  :  :  "_qs);
    EXPECT_EQ(DajDomyslnaWartosc(tdDataCzas), u"    -  -     :  :  "_qs);
    EXPECT_EQ(DajDomyslnaWartosc(tdInt), QString());
}

namespace {

// A control without widgets: records what the validation object does to it.
class TKontrolkaZapis : public IKontrolkaZWalidacja
{
public:
    QString Tekst() const override { return FTekst; }
    // Both setters store the text in the same way, so a test sees the resulting text but not which
    // of the two was called.
    void UstawTekstBezZdarzen(const QString& p_Tekst) override { FTekst = p_Tekst; }
    void UstawTekst(const QString& p_Tekst) override { FTekst = p_Tekst; }
    int SelStart() const override { return 0; }
    int SelLength() const override { return 0; }
    bool ReadOnly() const override { return false; }
    int MaxLength() const override { return FMaxLength; }
    void UstawMaxLength(int p_MaxLength) override { FMaxLength = p_MaxLength; }
    void UstawKolorWartosci(TColor p_Kolor) override { FKolor = p_Kolor; }
    void UstawTylkoDuze(bool p_TylkoDuze) override { FTylkoDuze = p_TylkoDuze; }
    void PoczatekZmianyTypuDanych() override { FZdarzenia.push_back("poczatek"); }
    // Logs the numeric value of the type, which ties the expected strings to the order of the
    // enumeration.
    void ZmianaTypuDanych(TTypDanych p_Typ) override { FZdarzenia.push_back("typ " + std::to_string(p_Typ)); }
    void KoniecZmianyTypuDanych() override { FZdarzenia.push_back("koniec"); }
    // Read on each call, so a test can switch the owner into design or loading mode halfway
    // through and the validation object sees it.
    bool Projektowanie() const override { return FProjektowanie; }
    bool Ladowanie() const override { return FLadowanie; }

    // Public so that tests can prepare the control's state and read back the effects without going
    // through the interface.
    QString FTekst;
    int FMaxLength = 0;
    TColor FKolor = 0;
    bool FTylkoDuze = false;
    bool FProjektowanie = false;
    bool FLadowanie = false;
    std::vector<std::string> FZdarzenia;
};

} // namespace

// The control hears of a new type between a start and an end call, in that order. While it is
// loading, only the type itself is passed on.
TEST(KWWalidacja, TypeChangeIsAnnouncedAroundTheNewType)
{
    TKontrolkaZapis k;
    // The validation object keeps working on this control through the pointer, so the control is
    // declared first and destroyed last.
    TWalidacja w(&k);
    w.UstawTypDanych(tdData);
    w.UstawTypDanych(tdData); // unchanged: nothing announced
    EXPECT_EQ(k.FZdarzenia, (std::vector<std::string>{"poczatek", "typ 13", "koniec"}));
    // Empties the log so that the last expectation sees only what happens while loading.
    k.FZdarzenia.clear();
    k.FLadowanie = true;
    w.UstawTypDanych(tdGodzina);
    EXPECT_EQ(k.FZdarzenia, (std::vector<std::string>{"typ 14"}));
}

TEST(KWWalidacja, BoundsSetTheOwnersMaxLength)
{
    TKontrolkaZapis k;
    k.FMaxLength = 40;
    TWalidacja w(&k);
    w.UstawTypDanych(tdInt);
    EXPECT_EQ(k.FMaxLength, 40); // no bounds: the control keeps its own
    w.UstawMinWartosc(-100);
    w.UstawMaxWartosc(50);
    // The bounds -100 and 50 give 4 characters, and that replaces the control's own 40.
    EXPECT_EQ(k.FMaxLength, 4);
    // The first two arguments are the minimum and maximum. 99999 has five digits, so the length
    // goes up again from 4: the bounds set it afresh and do not merely lower it.
    w.WpiszOpcjeWalidacji(1, 99999, false, 0, -1);
    EXPECT_EQ(k.FMaxLength, 5);
}

TEST(KWWalidacja, MaximumBelowMinimum)
{
    TKontrolkaZapis k;
    TWalidacja w(&k);
    // Always from WpiszOpcjeWalidacji, leaving the settings as they were.
    try {
        w.WpiszOpcjeWalidacji(10, 5, true, 3, 2);
        // Reached only if nothing was thrown; FAIL records the failure and leaves the test, so a
        // missing exception cannot pass unnoticed.
        FAIL() << "no exception";
    } catch (const KWException& e) {
        EXPECT_EQ(e.Message(), u"MaxWartosc nie może być mniejsza od MinWartosc"_qs);
    }
    // Still equal to a default object, so none of the five arguments was stored before the
    // exception: the call takes effect as a whole or not at all.
    EXPECT_EQ(w.Opcje(), TOpcjeWalidacji{});
    // 0 is no bound: a lone minimum is fine.
    EXPECT_NO_THROW(w.WpiszOpcjeWalidacji(10, 0, false, 0, -1));
    // The setters check only while the owner is designed.
    w.UstawDomyslneOpcjeWalidacji();
    // Outside design mode the pair 10 and 5 is accepted and stored, which sets up the
    // contradictory state that the next steps start from.
    w.UstawMinWartosc(10);
    EXPECT_NO_THROW(w.UstawMaxWartosc(5));
    k.FProjektowanie = true;
    EXPECT_THROW(w.UstawMaxWartosc(7), KWException);
    // The refused 7 left the earlier 5 in place, so a setter that throws changes nothing.
    EXPECT_EQ(w.MaxWartosc(), 5);
    EXPECT_THROW(w.UstawMinWartosc(20), KWException);
    // Loading switches the check off even though design mode is still on, so the minimum of 20
    // that was refused a moment ago is now accepted above the maximum of 5.
    k.FLadowanie = true;
    EXPECT_NO_THROW(w.UstawMinWartosc(20));
}

TEST(KWWalidacja, DefaultsAndUpperCaseReachTheOwner)
{
    TKontrolkaZapis k;
    TWalidacja w(&k);
    EXPECT_EQ(w.Opcje(), TOpcjeWalidacji{});
    EXPECT_EQ(w.Kolor(), 16711680);
    EXPECT_EQ(w.Precyzja(), -1);
    // Turned off first so that the reset below has something to restore; the same holds for the
    // type and the extra characters.
    w.UstawTylkoDuze(false);
    EXPECT_FALSE(k.FTylkoDuze);
    w.UstawTypDanych(tdSlownik);
    w.UstawZnakiDodatkowe(u"_"_qs);
    w.UstawDomyslneOpcjeWalidacji();
    EXPECT_EQ(w.Opcje(), TOpcjeWalidacji{});
    // The reset reaches the control as well as the options: capitals only is the default and has
    // to be passed on again.
    EXPECT_TRUE(k.FTylkoDuze);
}

// Goes through the object instead of the free function, to show that the cleaned text and the
// colour land in the control.
TEST(KWWalidacja, CheckWritesTheCleanedTextBackAndColours)
{
    TKontrolkaZapis k;
    TWalidacja w(&k);
    w.UstawTypDanych(tdPESEL);
    k.FTekst = u"4405140135X"_qs;
    // The X is removed and ten digits remain, one short of a PESEL, so the check fails; the
    // shortened text is written back all the same.
    EXPECT_FALSE(w.DefSprawdzPoprawnosc(WymagalnoscBrak, 11));
    EXPECT_EQ(k.FTekst, u"4405140135"_qs);
    EXPECT_EQ(k.FKolor, KolorBledu);
    k.FTekst = u"44051401359"_qs;
    EXPECT_TRUE(w.DefSprawdzPoprawnosc(WymagalnoscBrak, 11));
    // The same control was red after the previous check, so this also shows that a later success
    // clears the error colour.
    EXPECT_EQ(k.FKolor, KolorPoprawnyDomyslny);
}

// Combines each type with awkward texts, requirement levels and edit states. It expects no
// particular verdicts, only rules that hold for any input, and that the calls return at all.
TEST(KWWalidacja, EveryTypeSurvivesHostileTextsAndStates)
{
    const TFormatSettings u = Ustawienia();
    // Among these are a null string, 400 digits that overflow any integer type, repeated signs and
    // separators, and a 42-character identifier that exceeds the limit of 35. The embedded null is
    // appended separately because fromUtf16 stops at the first one.
    const QString teksty[] = {
        QString(),
        u"    -  -     :  :  "_qs,
        QString(400, u'9'),
        u"-"_qs,
        u"--1,,2..3"_qs,
        QString::fromUtf16(u"\xD83D\xDE00\x0001\t\r\n") + QChar(0) + u"12"_qs,
        u"1899-12-31 99:99:99"_qs,
        u"PL1234567890123456789012345678901234567890"_qs,
    };
    // Selections that do not fit their text: starting past its end, negative, or running beyond
    // it. The first is also a one-character field and the last is read-only.
    const TStanEdycji stany[] = {
        {u""_qs, 5, 9, 1, false}, {u"-5"_qs, -3, -1, 0, false}, {u"12"_qs, 1, 100, 0, true}};
    // Relies on the types being numbered without gaps from tdBrak to tdKodCN; a type added after
    // tdKodCN is not covered until this limit moves.
    for (int typ = tdBrak; typ <= tdKodCN; ++typ) {
        for (const bool ujemne : {false, true}) {
            // The bounds follow the sign, -50 to -5 or 5 to 50, so the minimum stays below the
            // maximum and both directions of growth are exercised.
            const TOpcjeWalidacji opcje{.TypDanych = static_cast<TTypDanych>(typ),
                                        .UjemneTez = ujemne,
                                        .MaxLiczbaCyfr = 3,
                                        .Precyzja = 2,
                                        .MinWartosc = ujemne ? -50 : 5,
                                        .MaxWartosc = ujemne ? -5 : 50};
            for (const QString& tekst : teksty) {
                for (const int wymagalnosc : {WymagalnoscBrak, WymagalnoscWymagane, WymagalnoscZabronione}) {
                    const TWynikSprawdzenia w = SprawdzTekst(opcje, tekst, wymagalnosc, 35, false, u);
                    // The error colour and a failed verdict must go together in both directions,
                    // for the forbidden level too.
                    EXPECT_EQ(w.Kolor == KolorBledu, !w.Poprawny) << typ;
                    // Cleaning may drop or replace characters but must not lengthen the text.
                    EXPECT_LE(w.Tekst.size(), tekst.size()) << typ;
                }
                for (const TStanEdycji& stan : stany) {
                    TStanEdycji s = stan;
                    // The sample is appended to the state's own text, so the same selection can
                    // lie outside a short text and inside the 400-digit one.
                    s.Tekst += tekst;
                    // Besides ordinary keys this sends a null character and a lone high surrogate,
                    // which is half a character. The result is dropped on purpose: the case passes
                    // if the filter returns normally.
                    for (const char16_t znak : {u'0', u'-', u',', u'a', u'ż', char16_t(0), char16_t(0xD83D)})
                        (void)FiltrujZnak(opcje, s, QChar(znak), u);
                }
            }
        }
    }
}
