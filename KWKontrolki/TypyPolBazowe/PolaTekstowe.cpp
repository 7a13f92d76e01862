/*
 * Implements three text fields that share one pattern and differ in how they hold and order their
 * text. The setters all end in Wartosc, and the display, copy and comparison methods read from it.
 * Shared helpers apply a format mask and compare raw bytes. Copying and comparing first pass the
 * other field through a check, and only then read its Wartosc as the field's own class.
 * TPoleString and TPoleWideString hand ordering to platform routines chosen by whether a comparer
 * was given, while TPoleRawByteString orders its bytes here.
 */
#include "KWKontrolki/TypyPolBazowe/PolaTekstowe.h"

#include "KWKontrolki/TypyPolBazowe/PamiecModelu.h"
#include "KWKontrolki/TypyPolBazowe/PorownanieCech.h"
#include "platforma/Format.h"
#include "platforma/PorownanieTekstow.h"

namespace kw {

KW_KLASA_IMPL(TPoleString, "TypyPolBazowe")
KW_KLASA_IMPL(TPoleRawByteString, "TypyPolBazowe")
KW_KLASA_IMPL(TPoleWideString, "TypyPolBazowe")

namespace {

QString TekstWgMaski(const QString& p_Maska, const QString& p_Tekst, const TFormatSettings* p_FS)
{
    // An empty mask means no mask: the text is returned unchanged and the settings are not
    // consulted.
    if (p_Maska.isEmpty())
        return p_Tekst;
    return Format(p_Maska, {p_Tekst}, p_FS != nullptr ? *p_FS : FormatSettings());
}

// A missing comparer counts as case-insensitive, so comparing the bytes "Abc" and "aBC" with a
// null comparer finds them equal.
bool BezWielkosci(const TPorownywaczDanych* p_Porownywacz)
{
    return p_Porownywacz == nullptr || p_Porownywacz->RozmLiter == TRozmiarLiter::rlRozmLiterNiewazny;
}

char WielkaAscii(char p_Znak)
{
    // Lower and upper case ASCII letters lie 32 apart: 'a' is 97 and becomes 65, 'A'. Bytes
    // outside a to z pass unchanged, so accented letters of the code page keep their case even in
    // a case-insensitive comparison.
    return p_Znak >= 'a' && p_Znak <= 'z' ? char(p_Znak - 32) : p_Znak;
}

TWynikPorownania PorownajBajty(const QByteArray& p_A, const QByteArray& p_B, bool p_BezWielkosci)
{
    // Only the common prefix is walked; if it holds no difference, the lengths decide afterwards.
    const qsizetype n = std::min(p_A.size(), p_B.size());
    for (qsizetype i = 0; i < n; ++i) {
        char a = p_A[i];
        char b = p_B[i];
        if (p_BezWielkosci) {
            a = WielkaAscii(a);
            b = WielkaAscii(b);
        }
        // The order is by unsigned byte value. Where char is signed, byte 0xB9 would read as -71
        // and sort before 'A' (65); as uint8_t it is 185 and sorts after it.
        if (a != b)
            return std::uint8_t(a) < std::uint8_t(b) ? -1 : 1;
    }
    // After an equal prefix the shorter text comes first: sizes 3 and 5 give 0 - 1 = -1, and equal
    // sizes give 0.
    return TWynikPorownania((p_A.size() > p_B.size()) - (p_A.size() < p_B.size()));
}

} // namespace

// --- TPoleString -------------------------------------------------------------

Variant TPoleString::Meta::PustaWartosc() const
{
    return Variant(QString());
}

Variant TPoleString::JakoVariant() const
{
    return Variant(Wartosc);
}

void TPoleString::UstawJakoVariant(const Variant& p_Wartosc)
{
    Wartosc = VarToStr(p_Wartosc);
}

QString TPoleString::JakoString() const
{
    return Wartosc;
}

void TPoleString::UstawJakoString(const QString& p_Wartosc)
{
    Wartosc = p_Wartosc;
}

std::int64_t TPoleString::ZajmowanaPamiec() const
{
    // The base counts the instance itself; the character buffer is added as a block of its own,
    // sized from the character count.
    return TPole::ZajmowanaPamiec() + BlokTekstuUnicode(Wartosc.size());
}

void TPoleString::ZerujDane()
{
    Wartosc.clear();
}

QString TPoleString::WartWgMaski(const QString& p_Maska, const TFormatSettings* p_FS) const
{
    return TekstWgMaski(p_Maska, Wartosc, p_FS);
}

void TPoleString::KopiujDane(const TPole* p_Pole, TKopierDanych* p_Kopier)
{
    // A source of an unrelated class (copying by common ancestor) holds no text.
    if (const auto* zrodlo = JakoTyp<TPoleString>(p_Pole, SprawdzKopiowane(p_Pole, p_Kopier)))
        Wartosc = zrodlo->Wartosc;
}

TWynikPorownania TPoleString::Porownaj(const TPole* p_Pole, TPorownywaczDanych* p_Porownywacz) const
{
    SprawdzPorownywane(p_Pole);
    const QString& inna = static_cast<const TPoleString*>(p_Pole)->Wartosc;
    // Equal texts are equal under every order (and most compared texts are;
    // a copy shares its text, which answers without reading it).
    if (Wartosc.size() == inna.size() && (Wartosc.constData() == inna.constData() || Wartosc == inna))
        return 0;
    if (p_Porownywacz == nullptr)
        return TWynikPorownania(PorownajWgCp1250(Wartosc, inna, true));
    return PorownajTekstyWgLocale(Wartosc, inna, p_Porownywacz->RozmLiter, p_Porownywacz->LocaleID);
}

TWynikPorownania TPoleString::PorownajZCecha(const TVarRec& p_Cecha, TRozmiarLiter p_RozmLiter,
                                             std::uint32_t p_LocaleID) const
{
    // Without a result from the helper the base class decides. The test asks whether there is a
    // result, not what it is, so an answer of 0 (equal) is still returned here.
    if (const auto wynik = PorownajTekstZCecha(p_Cecha, Wartosc, p_RozmLiter, p_LocaleID, false))
        return *wynik;
    return TPole::PorownajZCecha(p_Cecha, p_RozmLiter, p_LocaleID);
}

// --- TPoleRawByteString ------------------------------------------------------

Variant TPoleRawByteString::Meta::PustaWartosc() const
{
    // The empty value is an 8-bit string variant, so its kind matches what JakoVariant returns.
    return Variant::AnsiString(QByteArray());
}

Variant TPoleRawByteString::JakoVariant() const
{
    return Variant::AnsiString(Wartosc);
}

void TPoleRawByteString::UstawJakoVariant(const Variant& p_Wartosc)
{
    // 8-bit text is taken byte for byte, not through UTF-16.
    if (p_Wartosc.Typ() == varString || p_Wartosc.Typ() == varStrArg)
        Wartosc = p_Wartosc.Bajty();
    else
        Wartosc = UnicodeNaStroneKodowa(VarToStr(p_Wartosc), cpPolskiAnsi);
}

QString TPoleRawByteString::JakoString() const
{
    return PolskiAnsiNaUnicode(Wartosc);
}

void TPoleRawByteString::UstawJakoString(const QString& p_Wartosc)
{
    Wartosc = UnicodeNaStroneKodowa(p_Wartosc, cpPolskiAnsi);
}

RawByteString TPoleRawByteString::JakoKWAnsiString() const
{
    return Wartosc;
}

void TPoleRawByteString::UstawJakoKWAnsiString(const RawByteString& p_Wartosc)
{
    Wartosc = p_Wartosc;
}

std::int64_t TPoleRawByteString::ZajmowanaPamiec() const
{
    return TPole::ZajmowanaPamiec() + BlokTekstu8Bit(Wartosc.size());
}

void TPoleRawByteString::ZerujDane()
{
    Wartosc.clear();
}

QString TPoleRawByteString::WartWgMaski(const QString& p_Maska, const TFormatSettings* p_FS) const
{
    // The mask works on decoded text, since Format is given a QString and Wartosc holds bytes.
    return TekstWgMaski(p_Maska, JakoString(), p_FS);
}

void TPoleRawByteString::KopiujDane(const TPole* p_Pole, TKopierDanych* p_Kopier)
{
    if (const auto* zrodlo = JakoTyp<TPoleRawByteString>(p_Pole, SprawdzKopiowane(p_Pole, p_Kopier)))
        Wartosc = zrodlo->Wartosc;
}

TWynikPorownania TPoleRawByteString::Porownaj(const TPole* p_Pole, TPorownywaczDanych* p_Porownywacz) const
{
    SprawdzPorownywane(p_Pole);
    // Bytes are compared without decoding, so the order follows byte values and no locale; of the
    // comparer only RozmLiter matters.
    return PorownajBajty(Wartosc, static_cast<const TPoleRawByteString*>(p_Pole)->Wartosc,
                         BezWielkosci(p_Porownywacz));
}

// --- TPoleWideString ---------------------------------------------------------

Variant TPoleWideString::Meta::PustaWartosc() const
{
    return Variant::OleStr(QString());
}

Variant TPoleWideString::JakoVariant() const
{
    return Variant::OleStr(Wartosc);
}

void TPoleWideString::UstawJakoVariant(const Variant& p_Wartosc)
{
    // Unlike UstawJakoString, this does not pass the text through the code page, so characters the
    // page lacks are kept.
    Wartosc = VarToStr(p_Wartosc);
}

QString TPoleWideString::JakoString() const
{
    // Each UTF-8 byte becomes one character: U+0105 is the bytes C4 85, which read as code page
    // 1250 give the two characters U+00C4 and U+2026.
    return PolskiAnsiNaUnicode(Wartosc.toUtf8());
}

void TPoleWideString::UstawJakoString(const QString& p_Wartosc)
{
    // Undoes JakoString: U+00C4 U+2026 become the bytes C4 85 again, and decoding those as UTF-8
    // gives back U+0105. Plain ASCII text passes through unchanged.
    Wartosc = QString::fromUtf8(UnicodeNaStroneKodowa(p_Wartosc, cpPolskiAnsi));
}

std::int64_t TPoleWideString::ZajmowanaPamiec() const
{
    return TPole::ZajmowanaPamiec() + BlokTekstuOle(Wartosc.size());
}

void TPoleWideString::ZerujDane()
{
    Wartosc.clear();
}

QString TPoleWideString::WartWgMaski(const QString& p_Maska, const TFormatSettings* p_FS) const
{
    return TekstWgMaski(p_Maska, JakoString(), p_FS);
}

void TPoleWideString::KopiujDane(const TPole* p_Pole, TKopierDanych* p_Kopier)
{
    if (const auto* zrodlo = JakoTyp<TPoleWideString>(p_Pole, SprawdzKopiowane(p_Pole, p_Kopier)))
        Wartosc = zrodlo->Wartosc;
}

TWynikPorownania TPoleWideString::Porownaj(const TPole* p_Pole, TPorownywaczDanych* p_Porownywacz) const
{
    SprawdzPorownywane(p_Pole);
    const QString& inna = static_cast<const TPoleWideString*>(p_Pole)->Wartosc;
    if (p_Porownywacz == nullptr)
        return TWynikPorownania(PorownajPorzadkowo(Wartosc, inna, true));
    return PorownajTekstyPorzadkowo(Wartosc, inna, p_Porownywacz->RozmLiter, p_Porownywacz->LocaleID);
}

TWynikPorownania TPoleWideString::PorownajZCecha(const TVarRec& p_Cecha, TRozmiarLiter p_RozmLiter,
                                                 std::uint32_t p_LocaleID) const
{
    // The last argument is true here and false in TPoleString, which is the one difference between
    // the two methods.
    if (const auto wynik = PorownajTekstZCecha(p_Cecha, Wartosc, p_RozmLiter, p_LocaleID, true))
        return *wynik;
    return TPole::PorownajZCecha(p_Cecha, p_RozmLiter, p_LocaleID);
}

} // namespace kw
