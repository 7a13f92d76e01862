/*
 * Checks the comparison of a field with a loose criterion value, and of two variants with each
 * other. PorownajZCecha gives the sign of criterion against field, while PorownajVarianty gives
 * the sign of its first argument against its second. In both, the kinds of the values decide
 * whether text, numeric or identity rules apply, and letter case and locale then refine the text
 * rules. The tables use Ł and ó heavily because their order flips between code page 1250 and
 * Unicode code points, which reveals the rule that was used.
 */
#include "KWKontrolki/TypyPolBazowe/PolaCalkowite.h"
#include "KWKontrolki/TypyPolBazowe/PolaTekstowe.h"
#include "KWKontrolki/TypyPolBazowe/PolaZmiennoprzecinkowe.h"
#include "KWKontrolki/TypyPolBazowe/PoleBoolean.h"
#include "KWKontrolki/TypyPolBazowe/PorownanieCech.h"
#include "KWKontrolki/TypyPolBazowe/UstawieniaJadra.h"
#include "platforma/KodowanieZnakow.h"
#include "tests/KWKontrolki/PomocTestowPol.h"

#include <gtest/gtest.h>

using namespace kw;

namespace {

constexpr auto Wazny = TRozmiarLiter::rlRozmLiterWazny;
constexpr auto Niewazny = TRozmiarLiter::rlRozmLiterNiewazny;

KWPtr<TPoleInteger> PoleInteger(std::int32_t p_Wartosc)
{
    KWPtr<TPoleInteger> pole = Utworz<TPoleInteger>();
    pole->Wartosc = p_Wartosc;
    return pole;
}

// Writes Wartosc directly, past the conversion in UstawJakoString, so a wide field really holds
// the given characters.
template <typename T> KWPtr<T> PoleTekstowe(const QString& p_Wartosc)
{
    KWPtr<T> pole = Utworz<T>();
    pole->Wartosc = p_Wartosc;
    return pole;
}

// Makes an 8-bit text variant from readable Polish text; the same text in a plain Variant is
// UTF-16 and follows other comparison rules.
Variant Ansi(const QString& p_Tekst)
{
    return Variant::AnsiString(PolskiAnsi(p_Tekst));
}

} // namespace

// --- criteria on any field (the default) ------------------------------------------------------

TEST(PorownanieZCecha, SignOfCriterionMinusValue)
{
    // Numbers are turned into text and back in some rows, so the decimal separator must not depend
    // on the machine.
    TTymczasoweFormatSettings ustawienia(UstawieniaJadra());
    const KWPtr<TPoleInteger> piec = PoleInteger(5);
    const struct
    {
        TVarRec Cecha;
        // The criterion comes first: 7 against a field holding 5 gives 1. This is the reverse of
        // Porownaj, where the field on the left comes first.
        int Wynik;
    } przypadki[] = {
        {3, -1},
        {7, 1},
        {5, 0},
        {5LL, 0},
        {6LL, 1},
        {4.5, -1},
        {5.0, 0},
        {Variant(7), 1},
        {Variant::Null(), -1},          // Null is smaller than any value
        {Variant("5"), 0},              // UTF-16 text against the value's text
        {Variant("10"), -1},            // ... compared as text: "10" < "5"
        {Variant::AnsiString("10"), 1}, // 8-bit text against a number: as a number
        {QStringLiteral("10"), -1},     // text criteria compare with the text form
        {true, 0},                      // 5 reads as true
        {false, -1},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(piec->PorownajZCecha(p.Cecha, Wazny, 0), p.Wynik) << int(p.Cecha.VType());
}

TEST(PorownanieZCecha, BooleanCriterion)
{
    const KWPtr<TPoleBoolean> pole = Utworz<TPoleBoolean>();
    // The new field holds 0, so a true criterion is the greater one.
    EXPECT_EQ(pole->PorownajZCecha(true, Wazny, 0), 1);
    EXPECT_EQ(pole->PorownajZCecha(false, Wazny, 0), 0);
    pole->Wartosc = 1;
    EXPECT_EQ(pole->PorownajZCecha(true, Wazny, 0), 0);
    EXPECT_EQ(pole->PorownajZCecha(false, Wazny, 0), -1);
}

TEST(PorownanieZCecha, ExtendedAndIntegersAreExact)
{
    const KWPtr<TPoleInt64> pole = Utworz<TPoleInt64>();
    // A double cannot hold this number and would round it to 2^53. Comparing through double would
    // then make the next check return 0 instead of -1.
    pole->Wartosc = 9007199254740993; // 2^53 + 1
    EXPECT_EQ(pole->PorownajZCecha(9007199254740992LL, Wazny, 0), -1);
    // The literal keeps its last digit only where long double has more than 53 bits of mantissa.
    EXPECT_EQ(pole->PorownajZCecha(9007199254740993.0L, Wazny, 0), 0);
    const KWPtr<TPoleDouble> liczba = Utworz<TPoleDouble>();
    liczba->Wartosc = 0.5;
    EXPECT_EQ(liczba->PorownajZCecha(0.25, Wazny, 0), -1);
    EXPECT_EQ(liczba->PorownajZCecha(1, Wazny, 0), 1);
}

TEST(PorownanieZCecha, ObjectCriterionIsItsIdentity)
{
    const KWPtr<TPoleInteger> zero = PoleInteger(0);
    // A null object counts as zero and equals the field, while the address of a live object is
    // greater. The object's content plays no part: the field passed below itself holds 0.
    EXPECT_EQ(zero->PorownajZCecha(TVarRec::Object(nullptr), Wazny, 0), 0);
    EXPECT_EQ(zero->PorownajZCecha(TVarRec::Object(zero.get()), Wazny, 0), 1);
}

TEST(PorownanieZCecha, UnsupportedKindsNameTheirNumber)
{
    const KWPtr<TPoleInteger> pole = PoleInteger(5);
    const KWPtr<TPoleString> tekst = PoleTekstowe<TPoleString>(QStringLiteral("a"));
    const struct
    {
        TVarRec Cecha;
        // The number at the end is the kind of the criterion. Currency is refused here, although
        // PorownajVarianty accepts a currency variant.
        const char* Komunikat;
    } przypadki[] = {
        {TVarRec::Pointer(nullptr), "błędny typ parametru: 5"},
        {TVarRec::Class(nullptr), "błędny typ parametru: 8"},
        {Currency::ZSurowej(1), "błędny typ parametru: 12"},
        {TVarRec::Interface(nullptr), "błędny typ parametru: 14"},
    };
    for (const auto& p : przypadki) {
        EXPECT_EQ(KomunikatBledu<KWException>([&] { pole->PorownajZCecha(p.Cecha, Wazny, 0); }),
                  QString::fromUtf8(p.Komunikat));
        // Text fields treat text criteria in their own way, so the refusal of other kinds is
        // checked on them as well.
        EXPECT_EQ(KomunikatBledu<KWException>([&] { tekst->PorownajZCecha(p.Cecha, Wazny, 0); }),
                  QString::fromUtf8(p.Komunikat));
    }
}

// --- text criteria on text fields ---------------------------------------------------------------

TEST(PorownanieZCecha, TextCriteriaOnTextFields)
{
    const QString l = QStringLiteral("Ł");
    const QString o = QStringLiteral("ó");
    const struct
    {
        TVarRec Cecha;
        // On a TPoleString, locales 0 and 4096 mean code page 1250 order for 8-bit and QString
        // criteria, but code point order for the wide kinds. Thus ó against Ł gives 1 in the first
        // case (F3 over A3) and -1 in the second (F3 under 141). With 127 a QString criterion also
        // follows code points.
        std::uint32_t Locale;
        TRozmiarLiter RozmLiter;
        // Ignoring case under locale 0 does not make ł equal to Ł: the small letter is greater
        // both as a byte, B3 over A3, and as a code point, 142 over 141.
        int String;     // TPoleString holding "Ł"
        int WideString; // TPoleWideString holding "Ł"
    } przypadki[] = {
        {o, 0, Wazny, 1, -1}, // 1250 order F3 > A3; ordinal F3 < 141
        {TVarRec::AnsiString(PolskiAnsi(o)), 0, Wazny, 1, -1},
        {TVarRec::PChar(PolskiAnsi(o)), 4096, Wazny, 1, -1},
        {TVarRec::Char(0xF3), 0, Wazny, 1, -1},
        {TVarRec::WideString(o), 0, Wazny, -1, -1}, // wide kinds: ordinal for 0, 4096, 127
        {TVarRec::PWideChar(o), 4096, Wazny, -1, -1},
        {QChar(u'ó'), 0, Wazny, -1, -1},
        {o, 127, Wazny, -1, -1},
        {QStringLiteral("ł"), 0, Niewazny, 1, 1}, // only a..z fold
        {QStringLiteral("Ł"), 1045, Wazny, 0, 0},
        {QStringLiteral("L"), 1045, Wazny, -1, -1},
    };
    const KWPtr<TPoleString> tekst = PoleTekstowe<TPoleString>(l);
    const KWPtr<TPoleWideString> szeroki = PoleTekstowe<TPoleWideString>(l);
    for (const auto& p : przypadki) {
        EXPECT_EQ(tekst->PorownajZCecha(p.Cecha, p.RozmLiter, p.Locale), p.String)
            << int(p.Cecha.VType()) << " @ " << p.Locale;
        EXPECT_EQ(szeroki->PorownajZCecha(p.Cecha, p.RozmLiter, p.Locale), p.WideString)
            << int(p.Cecha.VType()) << " @ " << p.Locale;
    }
    // A locale the system does not know raises an error, as it does in Porownaj.
    EXPECT_THROW(tekst->PorownajZCecha(o, Wazny, 9999), EOSError);
    // Non-text criteria on a text field go the default way.
    const KWPtr<TPoleString> liczba = PoleTekstowe<TPoleString>(QStringLiteral("5"));
    EXPECT_EQ(liczba->PorownajZCecha(7, Wazny, 0), 1);
    EXPECT_EQ(liczba->PorownajZCecha(Variant("5"), Wazny, 0), 0);
}

TEST(PorownanieZCecha, CaseOfTextCriteria)
{
    const KWPtr<TPoleString> tekst = PoleTekstowe<TPoleString>(QStringLiteral("abc"));
    EXPECT_EQ(tekst->PorownajZCecha(QStringLiteral("ABC"), Niewazny, 0), 0);
    // Capital A is 41 and small a is 61, so the criterion in capitals is the smaller one once case
    // counts.
    EXPECT_EQ(tekst->PorownajZCecha(QStringLiteral("ABC"), Wazny, 0), -1);
    // With case ignored the first two letters match and D against c decides, so the result is 1
    // although capitals have lower codes.
    EXPECT_EQ(tekst->PorownajZCecha(QStringLiteral("ABD"), Niewazny, 127), 1);
    EXPECT_EQ(tekst->PorownajZCecha(QStringLiteral("ABC"), Niewazny, 1045), 0);
}

// --- variant comparison -------------------------------------------------------------------------------

TEST(PorownanieVariantow, RuleByTheFirstValuesType)
{
    TTymczasoweFormatSettings ustawienia(UstawieniaJadra());
    const QString l = QStringLiteral("Ł");
    const QString o = QStringLiteral("ó");
    const struct
    {
        // The type of this first value picks the rule, so the order of arguments matters. Text
        // "10" against the number 9 is compared as text and gives -1, since "1" precedes "9". The
        // number 3 against text "10" is compared as numbers and gives -1, where a text comparison
        // would give 1.
        Variant A;
        Variant B;
        TRozmiarLiter RozmLiter;
        std::uint32_t Locale;
        // Sign of A against B. Null and an unassigned variant are equal to each other and smaller
        // than the values tried here, even an empty text. NaN against 1 gives -1, not an error.
        int Wynik;
    } przypadki[] = {
        {Variant::Null(), Variant(), Wazny, 0, 0},
        {Variant(), Variant::Null(), Wazny, 0, 0},
        {Variant::Null(), Variant(1), Wazny, 0, -1},
        {Variant(1), Variant(), Wazny, 0, 1},
        {Variant(QString()), Variant::Null(), Wazny, 0, 1},
        // UTF-16 text: ordinal for the standard locales.
        {Variant(l), Variant(o), Wazny, 0, 1},
        {Variant::OleStr(l), Ansi(o), Wazny, 4096, 1},
        {Variant(QStringLiteral("10")), Variant(9), Wazny, 0, -1}, // as text
        {Variant(QStringLiteral("abc")), Variant(QStringLiteral("ABC")), Niewazny, 0, 0},
        {Variant(QStringLiteral("abc")), Variant(QStringLiteral("ABC")), Wazny, 127, 1},
        {Variant(QStringLiteral("a")), Variant(QStringLiteral("B")), Niewazny, 1045, -1},
        {Variant(QStringLiteral("a")), Variant(QStringLiteral("B")), Wazny, 0, 1},
        // 8-bit text.
        {Ansi(QStringLiteral("10")), Variant(9), Wazny, 0, 1}, // as a number
        {Ansi(QStringLiteral("2.5")), Variant(2.5), Wazny, 0, 0},
        {Ansi(l), Variant(o), Wazny, 0, 1}, // against UTF-16: ordinal
        {Ansi(l), Ansi(o), Wazny, 0, -1},   // otherwise the text rule: 1250 order
        {Ansi(l), Ansi(o), Wazny, 127, 1},
        {Ansi(QStringLiteral("True")), Variant(true), Wazny, 0, 0},
        // Everything else: the runtime's value comparison.
        {Variant(1), Variant(1.5), Wazny, 0, -1},
        {Variant(true), Variant(false), Wazny, 0, 1},
        {Variant(Currency::ZSurowej(10000)), Variant(1), Wazny, 0, 0},
        {Variant(3), Variant(QStringLiteral("10")), Wazny, 0, -1}, // text as a number
        {Variant(NAN), Variant(1), Wazny, 0, -1},
    };
    // The failure note prints the type and text of both values, because rows such as 8-bit and
    // UTF-16 "10" look alike by text alone.
    for (const auto& p : przypadki)
        EXPECT_EQ(PorownajVarianty(p.A, p.B, p.RozmLiter, p.Locale), p.Wynik)
            << VarTypeAsText(p.A.Typ()).toStdString() << " " << VarToStr(p.A).toStdString() << " ? "
            << VarTypeAsText(p.B.Typ()).toStdString() << " " << VarToStr(p.B).toStdString() << " @ "
            << p.Locale;
}
