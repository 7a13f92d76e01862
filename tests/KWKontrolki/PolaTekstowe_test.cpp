/*
 * Checks how 8-bit, wide and ordinary text fields, and the Boolean field, convert, mask, measure,
 * compare and copy their values. Tests create fields through Utworz and either write Wartosc
 * directly or go through the UstawJako… setters, a choice that matters because a setter may
 * re-encode the text. Most cases sit in tables walked by a loop, so a new rule usually needs just
 * a new row. Comparisons get their case and locale rules from a comparer object, and a null
 * comparer is a case of its own. Failure tests check the exception and, where a value could be
 * damaged, that it survived.
 */
#include "KWKontrolki/TypyPolBazowe/PamiecModelu.h"
#include "KWKontrolki/TypyPolBazowe/PolaCalkowite.h"
#include "KWKontrolki/TypyPolBazowe/PolaTekstowe.h"
#include "KWKontrolki/TypyPolBazowe/PoleBoolean.h"
#include "KWKontrolki/TypyPolBazowe/UstawieniaJadra.h"
#include "platforma/KodowanieZnakow.h"
#include "tests/KWKontrolki/PomocTestowPol.h"

#include <gtest/gtest.h>

#include <functional>

using namespace kw;

namespace {

// Builds a comparer over all fields in which only locale and letter case vary, so a differing
// result between two comparers comes from one of these two settings.
TPorownywaczDanych Porownywacz(std::uint32_t p_Locale, TRozmiarLiter p_RozmLiter)
{
    return TPorownywaczDanych(nullptr, nullptr, TRodzajPorownPol::rpWszystkiePola, p_RozmLiter, p_Locale,
                              TTrybPorownRef::tprRefJakoWskazn);
}

constexpr auto Wazny = TRozmiarLiter::rlRozmLiterWazny;
constexpr auto Niewazny = TRozmiarLiter::rlRozmLiterNiewazny;

// Fills both fields with UstawJakoString, so each class applies its own conversion before
// comparing: a raw byte field ends up comparing code page 1250 bytes. For TPoleWideString the
// setter would decode the text as UTF-8 bytes read as 1250, so tests of wide values have to set
// Wartosc themselves. The sign is that of p_A against p_B.
template <typename T>
TWynikPorownania PorownajTeksty(const QString& p_A, const QString& p_B, TPorownywaczDanych* p_Porownywacz)
{
    const KWPtr<T> a = Utworz<T>();
    const KWPtr<T> b = Utworz<T>();
    a->UstawJakoString(p_A);
    b->UstawJakoString(p_B);
    return a->Porownaj(b.get(), p_Porownywacz);
}

} // namespace

// --- conversions ---------------------------------------------------------------------

TEST(PolaTekstowe, EightBitTextIsCodePage1250)
{
    const KWPtr<TPoleRawByteString> pole = Utworz<TPoleRawByteString>();
    pole->UstawJakoString(QStringLiteral("zażółć €"));
    // One byte per letter: ż is BF, ó is F3, ł is B3, ć is E6 and the euro sign is 80.
    EXPECT_EQ(pole->Wartosc, QByteArray("za\xBF\xF3\xB3\xE6 \x80"));
    EXPECT_EQ(pole->JakoString(), QStringLiteral("zażółć €"));
    EXPECT_EQ(pole->JakoKWAnsiString(), pole->Wartosc);
    // A character that code page 1250 lacks becomes a single question mark and the rest of the
    // text is kept, so this conversion loses data without raising an error.
    pole->UstawJakoString(QStringLiteral("中x"));
    EXPECT_EQ(pole->Wartosc, QByteArray("?x"));
    // 8-bit variants pass byte for byte, undefined bytes included.
    pole->UstawJakoVariant(Variant::AnsiString(QByteArray("\x81\xA3", 2)));
    EXPECT_EQ(pole->Wartosc, QByteArray("\x81\xA3", 2));
    EXPECT_EQ(pole->JakoVariant().Typ(), varString);
    // Unlike the 8-bit variant above, Unicode text has to be encoded on the way in: Ł becomes A3
    // and ą becomes B9.
    pole->UstawJakoVariant(Variant(QStringLiteral("Łą")));
    EXPECT_EQ(pole->Wartosc, QByteArray("\xA3\xB9"));
    pole->UstawJakoKWAnsiString(QByteArray("\x8C"));
    EXPECT_EQ(pole->JakoString(), QStringLiteral("Ś"));
}

TEST(PolaTekstowe, WideStringTextFormIsUtf8ReadAsCodePage1250)
{
    const KWPtr<TPoleWideString> pole = Utworz<TPoleWideString>();
    pole->Wartosc = QStringLiteral("ł");
    // ł is C5 82 in UTF-8, and code page 1250 reads these two bytes as Ĺ and a low quotation mark.
    // One letter of the value is therefore two characters of the text form.
    EXPECT_EQ(pole->JakoString(), QStringLiteral("Ĺ‚"));
    pole->UstawJakoString(QStringLiteral("Ĺ‚"));
    EXPECT_EQ(pole->Wartosc, QStringLiteral("ł"));
    // Its own text form comes back unchanged, whatever the value.
    for (const QString& tekst : {QStringLiteral("zażółć gęślą jaźń"), QStringLiteral("中文 €"), QString()}) {
        pole->Wartosc = tekst;
        const QString forma = pole->JakoString();
        // Emptying the value first proves that the text comes back from forma and is not just left
        // over from the assignment above.
        pole->Wartosc.clear();
        pole->UstawJakoString(forma);
        EXPECT_EQ(pole->Wartosc, tekst);
    }
    EXPECT_EQ(pole->JakoVariant().Typ(), varOleStr);
    pole->UstawJakoVariant(Variant(12));
    EXPECT_EQ(pole->Wartosc, QStringLiteral("12"));
}

TEST(PolaTekstowe, StringTakesAnyVariantAsText)
{
    // The text of 2.5 depends on the decimal separator in the format settings, so these are put in
    // place before the number is converted.
    TTymczasoweFormatSettings ustawienia(UstawieniaJadra());
    const KWPtr<TPoleString> pole = Utworz<TPoleString>();
    pole->UstawJakoVariant(Variant(2.5));
    EXPECT_EQ(pole->Wartosc, QStringLiteral("2.5"));
    pole->UstawJakoVariant(Variant::AnsiString("\xA3"));
    EXPECT_EQ(pole->Wartosc, QStringLiteral("Ł"));
    // Null is accepted and gives an empty text; it does not raise an error or leave the previous Ł
    // in the field.
    pole->UstawJakoVariant(Variant::Null());
    EXPECT_EQ(pole->Wartosc, QString());
    EXPECT_EQ(pole->JakoVariant().Typ(), varUString);
    EXPECT_EQ(pole->JakoKWAnsiString(), QByteArray()); // the base's 1250 form of JakoString
}

TEST(PolaTekstowe, MaskIsAFormatStringWithTheValue)
{
    const KWPtr<TPoleString> pole = Utworz<TPoleString>();
    pole->Wartosc = QStringLiteral("ab");
    EXPECT_EQ(pole->WartWgMaski(QString(), nullptr), QStringLiteral("ab"));
    EXPECT_EQ(pole->WartWgMaski(QStringLiteral("[%s]"), nullptr), QStringLiteral("[ab]"));
    // The width counts characters and the minus sign aligns left, so "ab" gets three spaces to
    // fill five places, and the doubled percent sign prints as one.
    EXPECT_EQ(pole->WartWgMaski(QStringLiteral("%-5s|%%"), nullptr), QStringLiteral("ab   |%"));
    // The value is passed as text even if it looks like a number, so a numeric specifier is an
    // error and the message quotes the specifier.
    EXPECT_EQ(KomunikatBledu<EConvertError>([&] { pole->WartWgMaski(QStringLiteral("%d"), nullptr); }),
              QStringLiteral("Format '%d' invalid or incompatible with argument"));
    // The value contains marks that look like placeholders. They must come out untouched, which
    // would fail if the finished text were scanned for placeholders a second time.
    pole->Wartosc = QStringLiteral("%1%s");
    EXPECT_EQ(pole->WartWgMaski(QStringLiteral("[%s]"), nullptr), QStringLiteral("[%1%s]"));
    const KWPtr<TPoleWideString> szeroki = Utworz<TPoleWideString>();
    szeroki->Wartosc = QStringLiteral("ł");
    // The mask receives the JakoString form and not Wartosc, hence two characters between the
    // brackets for the single ł.
    EXPECT_EQ(szeroki->WartWgMaski(QStringLiteral("<%s>"), nullptr), QStringLiteral("<Ĺ‚>"));
}

TEST(PolaTekstowe, MemoryCountsTheTextBlock)
{
    const struct
    {
        const TKlasaPola& Klasa;
        std::int64_t ZaAbc; // what "abc" adds
    } przypadki[] = {
        {TPoleString::KlasaStatyczna(), 24},        // 2*3+14 = 20 -> 24
        {TPoleWideString::KlasaStatyczna(), 16},    // 2*3+6 = 12 -> 16
        {TPoleRawByteString::KlasaStatyczna(), 20}, // 3+13 = 16 -> 20
    };
    for (const auto& p : przypadki) {
        const KWPtr<TPole> pole = Utworz(p.Klasa);
        // Instance sizes may differ between classes, so the empty field is measured first and
        // subtracted; what remains is the cost of the text alone.
        const std::int64_t pusty = pole->ZajmowanaPamiec();
        // An empty text adds no block of its own: the whole cost is the instance size passed
        // through BlokPamieci.
        EXPECT_EQ(pusty, BlokPamieci(std::int64_t(p.Klasa.RozmiarInstancji())));
        pole->UstawJakoString(QStringLiteral("abc"));
        EXPECT_EQ(pole->ZajmowanaPamiec() - pusty, p.ZaAbc) << p.Klasa.Nazwa();
    }
}

// --- comparison --------------------------------------------------------------------------

TEST(PolaTekstowe, CompareOrdersByComparerLocaleAndCase)
{
    // For TPoleString, 4096 selects code page 1250 order and 127 the order of code points, while
    // 1045 is the Polish locale with its dictionary order.
    auto cp1250 = Porownywacz(4096, Wazny);
    auto cp1250BezWielkosci = Porownywacz(0, Niewazny);
    auto niezmienny = Porownywacz(127, Wazny);
    auto polski = Porownywacz(1045, Niewazny);
    const struct
    {
        const char* A;
        const char* B;
        TPorownywaczDanych* Porownywacz;
        // Expected sign of A against B for each class. The row with ą and b shows the dictionary
        // order: ą comes before b under 1045, although its byte B9 and its code point 105 are both
        // greater than 62. The rows without a comparer show that case is then ignored.
        int String;
        int WideString;
    } przypadki[] = {
        {"Łódź", "Lodz", &cp1250, 1, 1},
        {"Łódź", "Lodz", &niezmienny, 1, 1},
        {"Ł", "ó", &cp1250, -1, 1}, // 1250 bytes A3 < F3; code points 141 > F3
        {"Ł", "ó", &niezmienny, 1, 1},
        {"ą", "b", &polski, -1, -1},
        {"abc", "ABC", nullptr, 0, 0},
        {"abc", "ABC", &cp1250, 1, 1},
        {"abc", "ABC", &cp1250BezWielkosci, 0, 0},
        {"abc", "ABD", &cp1250BezWielkosci, -1, -1},
        {"ab", "abc", nullptr, -1, -1},
        {"Ł", "ó", nullptr, -1, 1}, // String: 1250 order; WideString: ordinal
    };
    for (const auto& p : przypadki) {
        const QString a = QString::fromUtf8(p.A);
        const QString b = QString::fromUtf8(p.B);
        EXPECT_EQ(PorownajTeksty<TPoleString>(a, b, p.Porownywacz), p.String) << p.A << " ? " << p.B;
        // WideString text forms are UTF-8 read as 1250: compare the values themselves.
        const KWPtr<TPoleWideString> wa = Utworz<TPoleWideString>();
        const KWPtr<TPoleWideString> wb = Utworz<TPoleWideString>();
        wa->Wartosc = a;
        wb->Wartosc = b;
        EXPECT_EQ(wa->Porownaj(wb.get(), p.Porownywacz), p.WideString) << p.A << " ? " << p.B;
    }
    // An unknown locale is an error when the comparison runs; there is no silent fall back to
    // another order.
    auto nieznany = Porownywacz(9999, Wazny);
    EXPECT_THROW(PorownajTeksty<TPoleString>(QStringLiteral("a"), QStringLiteral("b"), &nieznany), EOSError);
}

TEST(PolaTekstowe, RawByteStringComparesBytes)
{
    auto wazny = Porownywacz(1045, Wazny);
    auto niewazny = Porownywacz(1045, Niewazny);
    // A null comparer gives the same result as one that ignores case, so a caller who needs case
    // to count must pass a comparer.
    EXPECT_EQ(PorownajTeksty<TPoleRawByteString>(QStringLiteral("abc"), QStringLiteral("ABC"), nullptr), 0);
    EXPECT_EQ(PorownajTeksty<TPoleRawByteString>(QStringLiteral("abc"), QStringLiteral("ABC"), &niewazny), 0);
    EXPECT_EQ(PorownajTeksty<TPoleRawByteString>(QStringLiteral("abc"), QStringLiteral("ABC"), &wazny), 1);
    // Only ASCII folds; the locale plays no part.
    EXPECT_EQ(PorownajTeksty<TPoleRawByteString>(QStringLiteral("ą"), QStringLiteral("Ą"), nullptr), 1);
    EXPECT_EQ(PorownajTeksty<TPoleRawByteString>(QStringLiteral("Ł"), QStringLiteral("ó"), &wazny), -1);
    EXPECT_EQ(PorownajTeksty<TPoleRawByteString>(QStringLiteral("ab"), QStringLiteral("abc"), &wazny), -1);
}

// --- copy and compare class checks -----------------------------------------------------

TEST(PolaTekstowe, CopyAndCompareCheckTheClasses)
{
    const KWPtr<TPoleString> tekst = Utworz<TPoleString>();
    const KWPtr<TPoleInteger> liczba = Utworz<TPoleInteger>();
    tekst->Wartosc = QStringLiteral("bez zmian");
    const struct
    {
        // The lambdas hold the fields by reference and run only in the loop below, so both fields
        // must outlive the table.
        std::function<void()> Akcja;
        const char* Komunikat;
    } przypadki[] = {
        {[&] { tekst->KopiujDane(liczba.get(), nullptr); },
         "Błąd kopiowania w TPoleString:\rźródło danych jest typu TPoleInteger"},
        {[&] { tekst->KopiujDane(nullptr, nullptr); },
         "Błąd kopiowania w TPoleString:\rbrak danych do skopiowania"},
        {[&] { tekst->Porownaj(liczba.get(), nullptr); },
         "Błąd porównania w TPoleString.Porownaj:\rporównywane dane są typu TPoleInteger"},
        {[&] { tekst->Porownaj(nullptr, nullptr); },
         "Błąd porównania w TPoleString.Porownaj:\rbrak danych do porównania"},
        {[&] { liczba->KopiujDane(tekst.get(), nullptr); },
         "Błąd kopiowania w TPoleInteger:\rźródło danych jest typu TPoleString"},
    };
    for (const auto& p : przypadki) {
        const QString komunikat = KomunikatBledu<EAssertionFailed>(p.Akcja);
        EXPECT_TRUE(JestAsercja(komunikat, QString::fromUtf8(p.Komunikat))) << komunikat;
    }
    // The class check comes before any write, so the refused copies above left the target with its
    // old text.
    EXPECT_EQ(tekst->Wartosc, QStringLiteral("bez zmian"));
}

TEST(PolaTekstowe, CopyRecordsThePairAndCopiesTheValue)
{
    const KWPtr<TPoleString> zrodlo = Utworz<TPoleString>();
    const KWPtr<TPoleString> cel = Utworz<TPoleString>();
    zrodlo->Wartosc = QStringLiteral("abc");
    TKopierDanych kopier;
    cel->KopiujDane(zrodlo.get(), &kopier);
    EXPECT_EQ(cel->Wartosc, QStringLiteral("abc"));
    EXPECT_EQ(cel->Porownaj(zrodlo.get(), nullptr), 0);

    // Copying by common ancestor lets unrelated classes through; nothing of
    // another kind is copied.
    const KWPtr<TPoleInteger> liczba = Utworz<TPoleInteger>();
    liczba->Wartosc = 5;
    // Without a copier this pair of classes raises an assertion, as the previous test shows. In
    // this mode the call returns normally, and the text stays "abc" instead of becoming "5".
    kopier.TrybKopiowania = TTrybKopiowaniaDanych::tkdPolaPrzodka;
    cel->KopiujDane(liczba.get(), &kopier);
    EXPECT_EQ(cel->Wartosc, QStringLiteral("abc"));
}

// --- Boolean -------------------------------------------------------------------------------

TEST(PoleBoolean, TextRuleInAndTNOut)
{
    const KWPtr<TPoleBoolean> pole = Utworz<TPoleBoolean>();
    const struct
    {
        const char* Tekst;
        // Words are matched without regard to case, a number counts as true when it is not zero,
        // and an empty text is false.
        const char* Wynik;
    } przypadki[] = {{"tak", "T"}, {"TAK", "T"}, {"yes", "T"}, {"1", "T"}, {"T", "T"}, {"7", "T"},
                     {"nie", "N"}, {"N", "N"},   {"0", "N"},   {"", "N"},  {"n", "N"}};
    for (const auto& p : przypadki) {
        pole->UstawJakoString(QString::fromUtf8(p.Tekst));
        EXPECT_EQ(pole->JakoString(), QString::fromUtf8(p.Wynik)) << p.Tekst;
        // The stored value is normalised: "7" is kept as 1, so comparing two true fields cannot
        // find them different.
        EXPECT_LE(pole->Wartosc, 1);
    }
    // Starting from 1 makes a failed conversion that resets the field to 0 visible.
    pole->Wartosc = 1;
    EXPECT_THROW(pole->UstawJakoString(QStringLiteral("abc")), EConvertError);
    EXPECT_EQ(pole->Wartosc, 1);
}

TEST(PoleBoolean, VariantsOtherThanBooleanGoThroughTheTextRule)
{
    const KWPtr<TPoleBoolean> pole = Utworz<TPoleBoolean>();
    pole->UstawJakoVariant(Variant(true));
    EXPECT_EQ(pole->Wartosc, 1);
    pole->UstawJakoVariant(Variant(0));
    EXPECT_EQ(pole->Wartosc, 0);
    // The number goes through its text, "-3", which is not zero and so is true. Null below acts
    // like the empty text and gives false.
    pole->UstawJakoVariant(Variant(-3));
    EXPECT_EQ(pole->Wartosc, 1);
    pole->UstawJakoVariant(Variant::Null());
    EXPECT_EQ(pole->Wartosc, 0);
    pole->UstawJakoVariant(Variant::AnsiString("Tak"));
    EXPECT_EQ(pole->Wartosc, 1);
    EXPECT_EQ(pole->JakoVariant().Typ(), varBoolean);
    EXPECT_EQ(pole->JakoVariant().Calkowita(), 1);
}

TEST(PoleBoolean, MaskAndOrder)
{
    const KWPtr<TPoleBoolean> tak = Utworz<TPoleBoolean>();
    const KWPtr<TPoleBoolean> nie = Utworz<TPoleBoolean>();
    tak->Wartosc = 1;
    const struct
    {
        const char* Maska;
        const char* Tak;
        // The mask is split at semicolons: the first part is for true, the second for false, and a
        // third is ignored. A missing second part gives an empty text. Only a wholly empty mask
        // falls back to T and N, so ";pusty" shows nothing for true.
        const char* Nie;
    } przypadki[] = {{"Yes;No;Maybe", "Yes", "No"},
                     {"Yes;No", "Yes", "No"},
                     {"X", "X", ""},
                     {"", "T", "N"},
                     {";pusty", "", "pusty"}};
    for (const auto& p : przypadki) {
        EXPECT_EQ(tak->WartWgMaski(QString::fromUtf8(p.Maska), nullptr), QString::fromUtf8(p.Tak)) << p.Maska;
        EXPECT_EQ(nie->WartWgMaski(QString::fromUtf8(p.Maska), nullptr), QString::fromUtf8(p.Nie)) << p.Maska;
    }
    // False sorts before true, and the sign follows the field on which Porownaj is called.
    EXPECT_EQ(tak->Porownaj(nie.get(), nullptr), 1);
    EXPECT_EQ(nie->Porownaj(tak.get(), nullptr), -1);
    nie->KopiujDane(tak.get(), nullptr);
    EXPECT_EQ(nie->Porownaj(tak.get(), nullptr), 0);
}
