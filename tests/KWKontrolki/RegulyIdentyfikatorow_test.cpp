#include "KWKontrolki/RegulyIdentyfikatorow.h"

#include "platforma/DataCzas.h"

#include <gtest/gtest.h>

#include <functional>

using namespace kw;

namespace {

// One table row. The text is UTF-8 and is also printed when the row fails, so it identifies the
// case.
struct TPrzypadek
{
    const char* Tekst;
    bool Poprawny;
};

using TRegula = std::function<bool(QStringView)>;

// Takes the rule as a std::function so that plain functions and lambdas fit alike. A failing row
// does not stop the rest of the table.
void SprawdzTabele(const TRegula& p_Regula, std::initializer_list<TPrzypadek> p_Przypadki)
{
    // The rule receives a view into a temporary QString, which lives until the end of this
    // expression; a rule that kept the view would be left with a dangling one.
    for (const TPrzypadek& p : p_Przypadki)
        EXPECT_EQ(p_Regula(QString::fromUtf8(p.Tekst)), p.Poprawny) << p.Tekst;
}

} // namespace

// --- masks and the ISO 6346 check digit ----------------------------------------------------------

TEST(RegulyIdentyfikatorow, MaskMatchesByPositionAndLength)
{
    // In the mask X takes an upper-case letter, 0 a digit, and * either of them, but no lower
    // case. Other characters, such as "A/", stand for themselves, and the text must be exactly as
    // long as the mask.
    EXPECT_FALSE(PasujeDoMaski(u"AB12C", u"XX0*0")); // "C" is no digit
    EXPECT_TRUE(PasujeDoMaski(u"AB1C2", u"XX0*0"));
    EXPECT_TRUE(PasujeDoMaski(u"AB192", u"XX0*0"));
    EXPECT_FALSE(PasujeDoMaski(u"ab192", u"XX0*0"));
    EXPECT_FALSE(PasujeDoMaski(u"AB1c2", u"XX0*0"));
    EXPECT_FALSE(PasujeDoMaski(u"AB1C", u"XX0*0"));
    EXPECT_TRUE(PasujeDoMaski(u"A/1", u"A/0"));
    EXPECT_FALSE(PasujeDoMaski(u"B/1", u"A/0"));
}

TEST(RegulyIdentyfikatorow, CheckDigitSkipsMultiplesOfEleven)
{
    // K = 21 and L = 23: the value 22 is skipped.
    EXPECT_EQ(CyfraKontrolna6346(u"K", 1), 21 % 11 % 10);
    // The position weight starts at 1, so a single letter gives its own value modulo 11: L is 23
    // and gives 1. K is 21 and gives 10, which the final modulo 10 turns into 0.
    EXPECT_EQ(CyfraKontrolna6346(u"L", 1), 23 % 11);
    EXPECT_EQ(CyfraKontrolna6346(u"CSQU305438", 10), 3);
    // -1 reports that no digit can be computed, either for a character without a value or for a
    // text shorter than the requested count.
    EXPECT_EQ(CyfraKontrolna6346(u"A-", 2), -1);
    EXPECT_EQ(CyfraKontrolna6346(u"A", 2), -1);
}

// --- Polish tax, statistical and personal numbers -----------------------------------------------

TEST(RegulyIdentyfikatorow, NIP)
{
    // For 526025027 the weighted sum is 169 and 169 mod 11 = 4, the last digit. For 123456789 it
    // is 230, remainder 10, accepted with 0. Hyphens are allowed only in the groupings 3-3-2-2 and
    // 3-2-2-3, so they cannot simply be stripped before the check.
    SprawdzTabele(RegulaNIP, {
                                 {"5260250274", true},
                                 {"526-025-02-74", true},
                                 {"526-02-50-274", true},
                                 {"1234567890", true}, // remainder 10 takes the check digit 0
                                 {"5260250275", false},
                                 {"52602502-74", false},
                                 {"526025027", false},
                                 {"52602502744", false},
                                 {"526025027A", false},
                                 {"52-6025-0274", false},
                             });
}

TEST(RegulyIdentyfikatorow, REGON)
{
    // A 14-digit number needs both check digits: 12345678 sums to 192, and 192 mod 11 = 5, the
    // ninth digit; the first 13 digits sum to 260, and 260 mod 11 = 7, the last. When the last
    // five digits are zeros the second check is skipped. One leading P is allowed, a leading
    // hyphen is not.
    SprawdzTabele(RegulaREGON, {
                                   {"123456785", true},
                                   {"P123456785", true},
                                   {"123-456-785", true},
                                   {"12345678512347", true},
                                   {"12345678500000", true}, // local units unchecked
                                   {"123456786", false},
                                   {"12345678512348", false},
                                   {"12345678612347", false}, // nine-digit part wrong
                                   {"-123456785", false},
                                   {"X123456785", false},
                                   {"PP123456785", false},
                                   {"1234567850", false},
                                   {"", false},
                               });
}

TEST(RegulyIdentyfikatorow, PESEL)
{
    // The check digit completes the weighted sum to a multiple of 10: 4405140135 sums to 101, so
    // the last digit is 9. A sum of 110 needs 0, not 10, which is the case in the third row.
    SprawdzTabele(RegulaPESEL, {
                                   {"44051401359", true},
                                   {"02070803628", true},
                                   {"44051401090", true}, // weighted sum ending in 0
                                   {"44051401358", false},
                                   {"4405140135", false},
                                   {"440514013590", false},
                                   {"4405140135A", false},
                               });
}

TEST(RegulyIdentyfikatorow, TINByCountry)
{
    SprawdzTabele(RegulaTIN, {
                                 {"NATURAL PERSON", true},
                                 {"PL5260250274", true},
                                 {"PL5260250275", false},
                                 {"5260250274", true}, // no country code: a NIP
                                 {"BE123456789", true},
                                 {"SK1234567890", true},
                                 {"BE12345678", false},
                                 {"DK12345678", true},
                                 {"MT1234567", false},
                                 {"DE123456789", true},
                                 {"DE12345678", false},
                                 {"DE 123456789", false},
                                 {"IT12345678901", true},
                                 {"SE123456789012", true},
                                 {"LT123456789012", true},
                                 {"LT1234567890", false},
                                 {"CZ12345678", true},
                                 {"CZ12345678901", false},
                                 {"CY12345678X", true},
                                 {"CY123456789", false},
                                 {"FR12345678901", true},
                                 {"FRK1234567890", true},
                                 {"FR1K123456789", true},
                                 {"FRKA123456789", true},
                                 {"FRI1234567890", false},
                                 {"FR1O123456789", false},
                                 {"ESX12345678", true},
                                 {"ES12345678Z", true},
                                 {"ESX1234567Z", true},
                                 {"ES123456789", false},
                                 {"NL123456789B01", true},
                                 {"NL123456789B00", false},
                                 {"NL123456789C01", false},
                                 {"GB123456789", true},
                                 {"GB123456789012", true},
                                 {"GBGD123", true},
                                 {"GBHA123", true},
                                 {"GBXX123", false},
                                 {"AT", true},
                                 {"ATU-anything", true},
                                 {"XI1", true},
                                 {"US123", false},
                             });
}

TEST(RegulyIdentyfikatorow, TINIreland)
{
    // Two ways lead to acceptance, the checksum or one of the looser shapes. 1234567 weighted 8
    // down to 2 gives 112, and 112 mod 23 = 20, the letter T. A ninth character A adds 1 * 9, so
    // 121 mod 23 = 6 gives F; with B the remainder is 15, and FB fails. In the second position a
    // letter, + or * may stand, but no hyphen.
    SprawdzTabele(RegulaTIN, {
                                 {"IE1234567T", true},  // mod-23 check: T = 20
                                 {"IE1234567FA", true}, // with the ninth character
                                 {"IE1234567FB", false},
                                 {"IE1234567A", true}, // fails the check, fits "7 digits and a letter"
                                 {"IE1A23456B", true},
                                 {"IE1+23456B", true},
                                 {"IE1*23456B", true},
                                 {"IE1-23456B", false},
                                 {"IE12345678", false},
                                 {"IE1234567", false},
                             });
}

TEST(RegulyIdentyfikatorow, EORI)
{
    // Two upper-case letters must be followed by at least one upper-case letter, digit or hyphen.
    // The fixed phrase is accepted as a whole, although a space is refused elsewhere.
    SprawdzTabele(RegulaEORI, {
                                  {"NATURAL PERSON", true},
                                  {"PL5260250274", true},
                                  {"PLA-1", true},
                                  {"PL1", true},
                                  {"PL", false},
                                  {"P11", false},
                                  {"PL12 3", false},
                                  {"PLa", false},
                              });
}

// --- customs documents ---------------------------------------------------------------------------

TEST(RegulyIdentyfikatorow, MRN)
{
    // RegulaMRN has a default length argument, which a function pointer would lose, so a lambda
    // makes the one-argument call.
    SprawdzTabele([](QStringView t) { return RegulaMRN(t); }, {
                                                                  {"21PLABCDEF12345678", true},
                                                                  {"21P1ABCDEF12345678", false},
                                                                  {"A1PLABCDEF12345678", false},
                                                                  {"21PLABCDEF1234567a", false},
                                                                  {"21PLABCDEF1234567", false},
                                                              });
    // 4 + 31 = 35 characters. The length argument is an exact length, not an upper limit: the
    // 35-character text fails for 18, and the 18-character one fails for 35.
    const QString dlugi = QStringLiteral("21PL") + QString(31, u'A');
    EXPECT_TRUE(RegulaMRN(dlugi, 35));
    EXPECT_FALSE(RegulaMRN(dlugi, 18));
    EXPECT_FALSE(RegulaMRN(u"21PLABCDEF12345678", 35));
    // The fallback form has its own fixed pattern beginning with A/; a text that does not fit it
    // must be a regular MRN.
    EXPECT_TRUE(RegulaMRNlubAwaryjny(u"A/123456/12/123456"));
    EXPECT_FALSE(RegulaMRNlubAwaryjny(u"B/123456/12/123456"));
    EXPECT_TRUE(RegulaMRNlubAwaryjny(u"21PLABCDEF12345678"));
}

TEST(RegulyIdentyfikatorow, GRN)
{
    // The characters after position 8 decide where the check digit stands and what it covers. In
    // the first row the first 16 characters give 334136 by the ISO 6346 weighting, a multiple of
    // 11, so position 17 is 0. With GD the first 15 give 144696, remainder 2, so position 16 is 2
    // and the last character is a digit outside the sum. The 24-character form adds a letter, four
    // characters, a check digit, and then a letter with six digits.
    SprawdzTabele(RegulaGRN, {
                                 {"21PL1234561234560", true}, // plain, check digit at 17
                                 {"21PL1234561234561", false},
                                 {"21PL12345AB123456", true}, // letters at 10-11
                                 {"21PL12345AB123457", false},
                                 {"21PL1234GD1234527", true}, // "G": check digit at 16
                                 {"21PL1234GD1234537", false},
                                 {"21PL1234GT1234557", true},
                                 {"21PL1234XD1234547", true},
                                 {"21PL1234XT1234577", false}, // right check digit, but "X" takes "D" only
                                 {"21PL1234GD123452A", false},
                                 {"21PL123456T1A2B31X123456", true},
                                 {"21PL123456T1A2B32X123456", false},
                                 {"21PL123456X1A2B31X123456", false},
                                 {"21PL123456T1A2B31X12345A", false},
                                 {"2XPL1234561234560", false},
                                 {"21P11234561234560", false},
                                 {"21PL12345612345600", false},
                             });
}

TEST(RegulyIdentyfikatorow, OGLAndPWD)
{
    // The two-digit group in the middle is optional, and the year at the end must lie in an
    // accepted range: 1970 and 2037 pass, 1969 and 2040 do not.
    SprawdzTabele(RegulaOGL, {
                                 {"OGL/123456/12/123456/2020", true},
                                 {"OGL/123456/123456/1970", true},
                                 {"OGL/123456/123456/2037", true},
                                 {"OGL/123456/123456/1969", false},
                                 {"OGL/123456/12/123456/2040", false},
                                 {"PWD/123456/12/123456/2020", false},
                                 {"OGL/12345/12/123456/2020", false},
                             });
    EXPECT_TRUE(RegulaPWD(u"PWD/123456/123456/2020"));
    // The combined rules accept what any of their parts accepts, so the same texts are tried again
    // through them.
    EXPECT_TRUE(RegulaOglPwd(u"PWD/123456/123456/2020"));
    EXPECT_TRUE(RegulaOglPwd(u"OGL/123456/123456/2020"));
    EXPECT_TRUE(RegulaOglPwdMrn(u"PWD/123456/123456/2020"));
    EXPECT_TRUE(RegulaOglPwdMrn(u"21PLABCDEF12345678"));
    // A text beginning with "OGL" is never read as an MRN.
    EXPECT_FALSE(RegulaOglPwdMrn(u"OGL/123456/123456/2040"));
}

TEST(RegulyIdentyfikatorow, ExciseAndCustomsOfficeMasks)
{
    // Length and character class are both fixed: each table has one valid text, one with a wrong
    // character and one with a wrong length.
    SprawdzTabele(RegulaNrAkcyz,
                  {{"PL12345ABC678", true}, {"P112345ABC678", false}, {"PL12345ABC67", false}});
    SprawdzTabele(RegulaUC, {{"PL123456", true}, {"PL12345A", false}, {"PL1234567", false}});
}

TEST(RegulyIdentyfikatorow, EAN)
{
    // Weights 1 and 3 alternate so that the digit before the check digit has weight 3. For
    // 590123412345 the sum is 83, so the check digit is 7; for 9638507 it is 86, which gives 4.
    // Only the 13-digit and the 8-digit form appear as valid; 12 digits fail.
    SprawdzTabele(RegulaEAN, {
                                 {"5901234123457", true},
                                 {"96385074", true},
                                 {"5901234123458", false},
                                 {"96385075", false},
                                 {"590123412345", false},
                                 {"590123412345A", false},
                             });
}

// --- bank accounts and e-mail --------------------------------------------------------------------

TEST(RegulyIdentyfikatorow, BankAccount)
{
    // Blank counts as valid here, since requiredness is decided elsewhere. Spaces and hyphens are
    // ignored, and a number without a country code is read as Polish. The country code must be in
    // upper case, and changing the last digit breaks the checksum over the whole number.
    SprawdzTabele(RegulaNrKonta, {
                                     {"", true},
                                     {"   ", true},
                                     {"PL61109010140000071219812874", true},
                                     {"61109010140000071219812874", true},
                                     {"PL61 1090 1014 0000 0712 1981 2874", true},
                                     {"61-1090-1014-0000-0712-1981-2874", true},
                                     {"PL61109010140000071219812875", false},
                                     {"P61109010140000071219812874", false},
                                     {"pl61109010140000071219812874", false},
                                     {"GB82WEST12345698765432", true}, // letters in the national part
                                     {"GB82WEST12345698765433", false},
                                     {"PL611090101400000712198128740000000", false}, // 35 characters
                                     {"PL1", false},
                                 });
}

TEST(RegulyIdentyfikatorow, Email)
{
    // A list may be separated by semicolons or by commas, and each address in it must be complete,
    // so a trailing or doubled separator fails. The domain needs a dot with text on both sides,
    // and there must be exactly one @.
    SprawdzTabele(RegulaEmail, {
                                   {"a@b.pl", true},
                                   {"a@b.pl;c@d.pl", true},
                                   {"a@b.pl,c@d.pl", true},
                                   {"Jan.Kowalski+x_{y}@b.pl", true},
                                   {"a@bpl", false},
                                   {"a@b.pl;c@d.pl,", false}, // mixed separators, empty last address
                                   {"a@b.pl;", false},
                                   {"a@b.pl;;c@d.pl", false},
                                   {"a@b..pl", false},
                                   {"a@b.pl.", false},
                                   {"ab.pl@", false},
                                   {"a@b@c.pl", false},
                                   {"a b@c.pl", false},
                                   {"a(b)@c.pl", false},
                               });
}

// --- binding tariff and origin information ------------------------------------------------------

TEST(RegulyIdentyfikatorow, WIT)
{
    // The year inside a Polish number is compared with the year of the given date: 2021 fails
    // against a 2020 date. A date of 0 turns off only this comparison, so the number that is one
    // digit short still fails.
    const TDateTime w2020 = EncodeDate(2020, 6, 1);
    EXPECT_TRUE(RegulaWIT(u"PLWIT202012345", w2020));
    EXPECT_FALSE(RegulaWIT(u"PLWIT202112345", w2020));
    EXPECT_TRUE(RegulaWIT(u"PLWIT202112345", 0));
    EXPECT_TRUE(RegulaWIT(u"PLBTIWIT2020123456", w2020));
    EXPECT_FALSE(RegulaWIT(u"PLBTIWIT2021123456", w2020));
    EXPECT_FALSE(RegulaWIT(u"PLWIT20201234", 0));
    // Other countries need just two letters and a longer rest: three further characters pass, two
    // do not, and the date plays no part in these rows.
    EXPECT_TRUE(RegulaWIT(u"DEA12", w2020));
    EXPECT_FALSE(RegulaWIT(u"DEA1", w2020));
    EXPECT_FALSE(RegulaWIT(u"D1A12", w2020));
}

TEST(RegulyIdentyfikatorow, WIP)
{
    const TDateTime w2021 = EncodeDate(2021, 6, 1);
    // After PLBOI and six digits come the two digits of the year, here 21 for a date in 2021, then
    // four more digits. As above, a date of 0 skips the year but not the length.
    EXPECT_TRUE(RegulaWIP(u"PLBOI441234215678", w2021));
    EXPECT_FALSE(RegulaWIP(u"PLBOI441234205678", w2021));
    EXPECT_TRUE(RegulaWIP(u"PLBOI441234205678", 0));
    // Fifteen upper alphanumerics would pass under the older loose rule, so this row also shows
    // that a date of 0 is not taken as an early one.
    EXPECT_FALSE(RegulaWIP(u"PLBOI44123420567", 0));
    // Before 1 May 2016 any upper alphanumerics pass.
    EXPECT_TRUE(RegulaWIP(u"PLANYTHING1", EncodeDate(2016, 4, 30)));
    EXPECT_FALSE(RegulaWIP(u"PLANY-THING", EncodeDate(2016, 4, 30)));
    // The first day of the strict format: the same text passed with the date one day earlier.
    EXPECT_FALSE(RegulaWIP(u"PLANYTHING1", EncodeDate(2016, 5, 1)));
    // Outside Poland the BOI part and at least one character after it are enough.
    EXPECT_TRUE(RegulaWIP(u"DEBOI1", 0));
    EXPECT_FALSE(RegulaWIP(u"DEBOI", 0));
    EXPECT_FALSE(RegulaWIP(u"DEBOX1", 0));
}

// --- transport-monitoring patterns ---------------------------------------------------------------

TEST(RegulyIdentyfikatorow, Patterns)
{
    // The patterns differ in small ways that the rows isolate. The generic key accepts KR and KD,
    // while the sender key wants KS, the carrier key KD and the recipient key KR. The digit 0 and
    // the final letter B are refused in keys. SENT may stand inside a longer text, whereas the
    // service and locator numbers may not be followed by another digit. A type without a pattern,
    // such as tdNIP, gives false.
    const struct
    {
        TTypDanych Typ;
        const char* Tekst;
        bool Poprawny;
    } przypadki[] = {
        {tdSENT, "SENT12345678901234", true},
        {tdSENT, "ABCSENT12345678901234XYZ", true}, // found anywhere
        {tdSENT, "SENT1234567890123", false},
        {tdSENT, "sent12345678901234", false},
        {tdSENTZb, "SENTZB12345678901234", true},
        {tdSENTZb, "SENT12345678901234", false},
        {tdSENTKeyGeneric, "KR-12AX", true},
        {tdSENTKeyGeneric, "KD-99WW", true},
        {tdSENTKeyGeneric, "KX-12AX", false},
        {tdSENTKeySender, "KS-12AX", true},
        {tdSENTKeySender, "KS-10AX", false},
        {tdSENTKeySender, "KS-12AB", false},
        {tdSENTKeySender, "KD-12AX", false},
        {tdSENTKeyCarrier, "KD-12AX", true},
        {tdSENTKeyRecipient, "KR-12AX", true},
        {tdSENTKeyRecipient, "KS-12AX", false},
        {tdZSLServiceNumber, "ZSL-ABCE-1", true},
        {tdZSLServiceNumber, "ZSL-A,CE-1", true}, // bracketed commas are members
        {tdZSLServiceNumber, "ZSL-ABDE-1", false},
        {tdZSLServiceNumber, "ZSL-ABCE-12", false},
        {tdSENTLocatorNumber, "Z12-AB12CE-3", true},
        {tdSENTLocatorNumber, " 12-AB12CE-3", true}, // so is the space
        {tdSENTLocatorNumber, "Z12-AB12CD-3", false},
        {tdSENTLocatorNumber, "Z12-AB12CE-34", false},
        {tdSENTMobileLocatorNumber, "M12-AB12CE-3", true},
        {tdSENTMobileLocatorNumber, "Z12-AB12CE-3", false},
        {tdNIP, "SENT12345678901234", false},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(RegulaWzorca(p.Typ, QString::fromUtf8(p.Tekst)), p.Poprawny) << p.Tekst;
}

// --- PIN and CN codes ----------------------------------------------------------------------------

TEST(RegulyIdentyfikatorow, PINAndCNCode)
{
    // The length must match exactly, and a length of 0 matches nothing instead of switching the
    // check off.
    EXPECT_TRUE(RegulaPIN(u"1234", 4));
    EXPECT_FALSE(RegulaPIN(u"123", 4));
    EXPECT_FALSE(RegulaPIN(u"123A", 4));
    EXPECT_FALSE(RegulaPIN(u"1234", 0));
    // Codes have an even number of digits from 2 to 10. The last argument caps the length, so 8
    // digits fail for 6; with 0 the 8-digit code passes, but 12 digits are still too many.
    for (const char16_t* t : {u"12", u"1234", u"123456", u"12345678", u"1234567890"})
        EXPECT_TRUE(RegulaKodCN(t, 10)) << QString::fromUtf16(t).toStdString();
    EXPECT_FALSE(RegulaKodCN(u"123", 10));
    EXPECT_FALSE(RegulaKodCN(u"1", 10));
    EXPECT_FALSE(RegulaKodCN(u"123456789012", 0));
    EXPECT_FALSE(RegulaKodCN(u"12345678", 6));
    EXPECT_TRUE(RegulaKodCN(u"12345678", 0));
    EXPECT_FALSE(RegulaKodCN(u"12A4", 10));
}

// --- company names --------------------------------------------------------------------------------

TEST(RegulyIdentyfikatorow, CompanyNameMessages)
{
    // The lengths are chosen for the Polish plural: 1 takes "znak", 3 and 22 take "znaki", 5 and
    // 12 take "znaków". 12 ends in 2 like 22 and still differs, so looking at the last digit alone
    // is not enough. A name exactly at the limit is valid.
    const struct
    {
        QString Tekst;
        int Limit;
        const char* Komunikat; // empty: valid
    } przypadki[] = {
        {QStringLiteral("FIRMA SP. Z O.O."), 20, ""},
        {QStringLiteral("ŻÓŁĆ Müller"), 20, ""},
        {QString(23, u'A'), 20, "- jest za długi o 3 znaki"},
        {QString(21, u'A'), 20, "- jest za długi o 1 znak"},
        {QString(25, u'A'), 20, "- jest za długi o 5 znaków"},
        {QString(32, u'A'), 20, "- jest za długi o 12 znaków"},
        {QString(42, u'A'), 20, "- jest za długi o 22 znaki"},
        {QString(30, u'A'), 30, ""},
        {QStringLiteral("A\"B"), 20, "- zawiera niedozwolony znak \""},
        {QStringLiteral("A%B"), 20, "- zawiera niedozwolony znak %"},
        {QStringLiteral("A'B"), 20, "- zawiera niedozwolony znak '"},
        {QStringLiteral("A\tB"), 20, "- zawiera niedozwolony znak o kodzie 9"},
        {QStringLiteral("Ñandú"), 20, " - zawiera niepolskie znaki"},
        // The forbidden character decides before the length, the length before the code page.
        {QString(25, u'Ñ') + u'%', 20, "- zawiera niedozwolony znak %"},
        {QString(25, u'Ñ'), 20, "- jest za długi o 5 znaków"},
    };
    for (const auto& p : przypadki) {
        // The old text must be overwritten even for a valid name, so that a caller reusing the
        // variable does not show the previous message.
        QString komunikat = QStringLiteral("stale");
        EXPECT_EQ(RegulaFirma(p.Tekst, p.Limit, &komunikat), *p.Komunikat == 0) << p.Tekst.toStdString();
        EXPECT_EQ(komunikat, QString::fromUtf8(p.Komunikat)) << p.Tekst.toStdString();
    }
}

// --- the per-type check --------------------------------------------------------------------------

TEST(RegulyIdentyfikatorow, CheckAppliesRequirednessThenRule)
{
    // Blank text is settled before the rule runs: it passes when optional and fails when required,
    // and spaces alone count as blank. Types such as tdWaluta and tdLink have no rule beyond that,
    // so "XYZ1" passes. Filled text is checked even when the field is optional.
    const struct
    {
        TTypDanych Typ;
        const char* Tekst;
        bool Wymagane;
        bool Poprawny;
    } przypadki[] = {
        {tdNIP, "", false, true},
        {tdNIP, "", true, false},
        {tdNIP, "  ", true, false},
        {tdNIP, "5260250274", true, true},
        {tdNIP, "5260250275", false, false},
        {tdWaluta, "", true, false},
        {tdWaluta, "XYZ1", false, true},
        {tdKodKraju, "??", false, true},
        {tdLink, "nie link", true, true},
        {tdNrKonta, "  ", false, true},
        // The locator types fail on blank even when optional.
        {tdZSLServiceNumber, "", false, false},
        {tdSENTLocatorNumber, " ", false, false},
        {tdSENTMobileLocatorNumber, "", false, false},
        {tdZSLServiceNumber, "ZSL-ABCE-1", false, true},
        {tdSENT, "", false, true},
        {tdSENT, "XSENT12345678901234", true, true},
        {tdEmail, "a@b.pl;c@d.pl,", false, false},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(SprawdzIdentyfikator(p.Typ, QString::fromUtf8(p.Tekst), p.Wymagane), p.Poprawny)
            << int(p.Typ) << " '" << p.Tekst << "'";
}

TEST(RegulyIdentyfikatorow, CheckPassesLengthAndDate)
{
    // The fourth argument means different things by type: the exact length for a PIN, the highest
    // length for a CN code.
    EXPECT_TRUE(SprawdzIdentyfikator(tdPIN, u"123456", false, 6));
    EXPECT_FALSE(SprawdzIdentyfikator(tdPIN, u"123456", false, 8));
    EXPECT_TRUE(SprawdzIdentyfikator(tdKodCN, u"1234", false, 4));
    EXPECT_FALSE(SprawdzIdentyfikator(tdKodCN, u"123456", false, 4));
    // The date is passed on to the year comparison, so the same number passes for 2020 and fails
    // for 2019.
    EXPECT_TRUE(SprawdzIdentyfikator(tdWIT, u"PLWIT202012345", false, 0, EncodeDate(2020, 1, 1)));
    EXPECT_FALSE(SprawdzIdentyfikator(tdWIT, u"PLWIT202012345", false, 0, EncodeDate(2019, 1, 1)));
    // The company-name limit is the edit's maximum length only for company-name edits.
    EXPECT_FALSE(SprawdzIdentyfikator(tdFirma, QString(25, u'A'), false, 30));
    // With the flag set the limit is 30, so 25 characters pass and 31 fail. Without it the 30 is
    // ignored and a lower built-in limit refuses the 25.
    EXPECT_TRUE(SprawdzIdentyfikator(tdFirma, QString(25, u'A'), false, 30, 0, true));
    EXPECT_FALSE(SprawdzIdentyfikator(tdFirma, QString(31, u'A'), false, 30, 0, true));
}

// Blank means blank: spaces only count as no text.
TEST(RegulyIdentyfikatorow, ABlankOptionalTextIsValid)
{
    for (TTypDanych typ : {tdTIN, tdNIP, tdEORI, tdEmail}) {
        EXPECT_TRUE(SprawdzIdentyfikator(typ, u"   ", false, 17)) << int(typ);
        EXPECT_FALSE(SprawdzIdentyfikator(typ, u"   ", true, 17)) << int(typ);
    }
}
