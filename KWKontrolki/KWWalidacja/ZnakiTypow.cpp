// The characters each identifier type keeps and accepts.
#include "KWKontrolki/KWWalidacja/Wspolne.h"

#include <array>

namespace kw::Walidacja {

namespace {

// Serves the tdEmail row twice, for the check and for the key filter, so what can be typed is also
// kept. Letters and digits come from kzAlfanum. There is no space here, so the check removes
// spaces from the value.
constexpr char16_t ZnakiEmail[] = u".@_-,;!#$%&'*+/=?^`{|}~";
// What the check keeps in a tdFirma text besides letters, digits, Polish letters and spaces, which
// come from the classes of that row. Quotes, the apostrophe and the percent sign are absent, so
// 50% "Abc" is cleaned to 50 ABC. The doubled backslash is a single character.
constexpr char16_t ZnakiFirmy[] = u"!#$&()*+,-./:;<=>?@[\\]^_`{|}~";

// clang-format off
constexpr std::array Tabela = {
//  type                       rule only  kept                           kept also    upper  keys                        keys also     key upper
    TZnakiTypu{tdMRN,              false, kzAlfanum,                     u"",         true,  kzAlfanum,                  u"",          true},
    TZnakiTypu{tdMRNlubAwaryjny,   false, kzAlfanum,                     u"/",        true,  kzAlfanum,                  u"/",         true},
    TZnakiTypu{tdNIP,              false, kzCyfry,                       u"-",        false, kzCyfry,                    u"-",         false},
    TZnakiTypu{tdTIN,              false, kzAlfanum | kzSpacja,          u"+*",       true,  kzAlfanum | kzSpacja,       u"*+",        false},
    TZnakiTypu{tdREGON,            false, kzCyfry,                       u"Pp-",      true,  kzCyfry,                    u"-Pp",       false},
    TZnakiTypu{tdPESEL,            false, kzCyfry,                       u"",         false, kzCyfry,                    u"",          false},
    TZnakiTypu{tdNrAkcyz,          false, kzAlfanum,                     u"",         true,  kzAlfanum,                  u"",          false},
    TZnakiTypu{tdEmail,            false, kzAlfanum,                     ZnakiEmail,  false, kzAlfanum,                  ZnakiEmail,   false},
    TZnakiTypu{tdEORI,             false, kzAlfanum,                     u"",         true,  kzAlfanum | kzSpacja,       u"-/",        false},
    TZnakiTypu{tdUC,               false, kzAlfanum,                     u"",         true,  kzAlfanum,                  u"",          true},
    TZnakiTypu{tdEAN,              false, kzCyfry,                       u"",         true,  kzCyfry,                    u"",          false},
    TZnakiTypu{tdWaluta,           false, kzDuze,                        u"",         true,  kzLitery,                   u"",          false},
    TZnakiTypu{tdNrKonta,          true,  0,                             u"",         false, kzAlfanum | kzSpacja,       u"-",         false},
    TZnakiTypu{tdOGL,              false, kzAlfanum,                     u"/",        true,  kzAlfanum,                  u"/",         false},
    TZnakiTypu{tdPWD,              false, kzAlfanum,                     u"/",        true,  kzAlfanum,                  u"/",         false},
    TZnakiTypu{tdOglPwd,           false, kzAlfanum,                     u"/",        true,  kzAlfanum,                  u"/",         false},
    TZnakiTypu{tdOglPwdMrn,        true,  0,                             u"",         false, kzAlfanum,                  u"/",         false},
    TZnakiTypu{tdGRN,              false, kzAlfanum,                     u"",         true,  kzAlfanum,                  u"",          false},
    TZnakiTypu{tdWIT,              false, kzCyfry | kzDuze,              u"",         true,  kzAlfanum,                  u"",          false},
    TZnakiTypu{tdWIP,              false, kzCyfry | kzDuze,              u"",         true,  kzAlfanum,                  u"",          false},
    TZnakiTypu{tdSENT,             false, kzAlfanum,                     u"-",        true,  kzAlfanum,                  u"",          false},
    TZnakiTypu{tdSENTZb,           false, kzAlfanum,                     u"-",        true,  kzAlfanum,                  u"",          false},
    TZnakiTypu{tdSENTKeyGeneric,   false, kzAlfanum,                     u"-",        true,  kzAlfanum,                  u"-",         false},
    TZnakiTypu{tdSENTKeySender,    false, kzAlfanum,                     u"-",        true,  kzAlfanum,                  u"-",         false},
    TZnakiTypu{tdSENTKeyCarrier,   false, kzAlfanum,                     u"-",        true,  kzAlfanum,                  u"-",         false},
    TZnakiTypu{tdSENTKeyRecipient, false, kzAlfanum,                     u"-",        true,  kzAlfanum,                  u"-",         false},
    TZnakiTypu{tdZSLServiceNumber, false, kzAlfanum,                     u"-",        true,  kzAlfanum,                  u"-",         false},
    TZnakiTypu{tdSENTLocatorNumber, false, kzAlfanum,                    u"-",        true,  kzAlfanum,                  u"-",         false},
    TZnakiTypu{tdSENTMobileLocatorNumber, false, kzAlfanum,              u"-",        true,  kzAlfanum,                  u"-",         false},
    // The company name's keys are "anything printable but a few": handled by the filter itself.
    TZnakiTypu{tdFirma,            false, kzAlfanum | kzPolskie | kzSpacja, ZnakiFirmy, true, 0,                    u"",          true},
    TZnakiTypu{tdPIN,              false, kzCyfry,                       u"",         true,  kzCyfry,                    u"",          false},
    TZnakiTypu{tdKodCN,            false, kzCyfry,                       u"",         true,  kzCyfry,                    u"",          false},
};
// clang-format on

} // namespace

// Maps one character to one character: "ą" gives "Ą", while "ß", which has no single-character
// capital in this mapping, comes back unchanged. SprawdzSlownik relies on this when it appends
// letter by letter.
QChar NaDuza(QChar p_Z)
{
    return p_Z.toUpper();
}

// The result has the same length as the argument, so a position in one is valid in the other. It
// works on QChar units, so halves of a surrogate pair pass through unchanged.
QString NaDuze(const QString& p_Tekst)
{
    // Writing through the reference detaches this copy from the shared QString data, so the
    // argument keeps its old text.
    QString wynik = p_Tekst;
    for (QChar& z : wynik)
        z = z.toUpper();
    return wynik;
}

// p_Klasy is a set of bits and one matching class is enough. kzAlfanum is 1 + 2 + 4 = 7, so it
// accepts "7", "k" and "K" but neither "ą", which needs bit 8, nor a space, which needs bit 16.
// With 0 nothing matches, and a row then depends on its list of further characters alone.
bool NalezyDoKlas(QChar p_Z, unsigned p_Klasy)
{
    // The letter tests cover plain A-Z and a-z only, which is why Polish letters need a class of
    // their own. A new class in TKlasaZnakow has no effect until it gets a term here.
    return ((p_Klasy & kzCyfry) && Cyfra(p_Z)) || ((p_Klasy & kzDuze) && DuzaLitera(p_Z)) ||
           ((p_Klasy & kzMale) && MalaLitera(p_Z)) || ((p_Klasy & kzPolskie) && PolskaLitera(p_Z)) ||
           ((p_Klasy & kzSpacja) && p_Z == u' ');
}

// The pointer leads into the constant table, so it stays valid for the whole run and the caller
// must not free it. Types with checks of their own, such as tdFloat or tdData, have no row, so the
// result has to be tested before use.
const TZnakiTypu* ZnakiTypu(TTypDanych p_Typ)
{
    // Iterates by reference because the address of the row is returned; the address of a copy
    // would dangle. The first match wins. Each type has one row at present, so the order of rows
    // does not matter, but a second row for the same type would be ignored.
    for (const TZnakiTypu& wiersz : Tabela)
        if (wiersz.Typ == p_Typ)
            return &wiersz;
    // For SprawdzIdentyfikatorTypu null is no error: it skips the cleaning and applies the rule to
    // the text as typed. A new identifier type therefore needs a row to have its characters
    // cleaned.
    return nullptr;
}

} // namespace kw::Walidacja
