/*
 * Compares pairs of parameter elements, giving either plain equality or a three-way order. Both
 * routes first reject unknown kinds, then let the kinds decide if they differ, and only for equal
 * kinds look at the values. The order goes through small sign helpers that return -1, 0 or 1, with
 * nil classes and objects placed first. Model objects and variants draw on the caller's comparer,
 * which also carries the pairs already under comparison; the other kinds ignore it.
 */
#include "KWKontrolki/TypyPolBazowe/PorownanieParam.h"

#include "KWKontrolki/TypyPolBazowe/KomunikatyModelu.h"
#include "KWKontrolki/TypyPolBazowe/PorownanieCech.h"
#include "platforma/PorownanieTekstow.h"

#include <cmath>
#include <compare>

namespace kw {

namespace M = KomunikatyModelu;

namespace {

// The invariant locale collates as English (United States) does.
constexpr std::uint32_t LocaleNiezmiennyLingwistyczny = 1033;

// Callers run this on both elements before comparing kinds, so an unknown kind throws even where
// the kinds already differ.
void SprawdzRodzaj(const TElementParam& p_Element, const QString& p_Klasa)
{
    if (!p_Element.ZnanyRodzaj())
        throw KWException(QString::fromUtf8(M::WrongParam).arg(p_Klasa));
}

// Needs only operator<, and avoids subtraction, which could overflow for integers far apart. For 3
// and 5 it gives -1, for 5 and 3 it gives 1.
template <class T> TWynikPorownania Znak(const T& p_A, const T& p_B)
{
    return p_A < p_B ? -1 : (p_B < p_A ? 1 : 0);
}

// NaN, as in the float fields, makes the first one the greater.
TWynikPorownania ZnakLiczb(Extended p_A, Extended p_B)
{
    if (std::isnan(p_A) || std::isnan(p_B))
        return 1;
    return Znak(p_A, p_B);
}

TWynikPorownania ZnakBajtow(const QByteArray& p_A, const QByteArray& p_B)
{
    // Only the sign of compare() carries meaning, so the next line reduces it to -1, 0 or 1.
    const int wynik = p_A.compare(p_B);
    return wynik < 0 ? -1 : (wynik > 0 ? 1 : 0);
}

TWynikPorownania ZnakTekstowSzerokich(const QString& p_A, const QString& p_B)
{
    // The locale is fixed here, not taken from the comparer, so wide texts order the same way
    // whatever locale the caller chose for variants.
    return TWynikPorownania(PorownajTeksty(p_A, p_B, false, LocaleNiezmiennyLingwistyczny));
}

// Nil comes before every class. Two classes go by name rather than address, so their order does
// not depend on where they lie in memory.
TWynikPorownania ZnakKlas(const TKlasa* p_A, const TKlasa* p_B)
{
    if (p_A == p_B)
        return 0;
    if (p_A == nullptr || p_B == nullptr)
        return p_A == nullptr ? -1 : 1;
    return Znak(QByteArrayView(p_A->Nazwa()), QByteArrayView(p_B->Nazwa()));
}

TWynikPorownania ZnakObiektow(const TPole* p_A, const TPole* p_B, TPorownywaczDanych& p_Porownywacz)
{
    if (p_A == p_B)
        return 0;
    if (p_A == nullptr || p_B == nullptr)
        return p_A == nullptr ? -1 : 1;
    // A pair already under comparison is equal here: what stops endless
    // recursion through parameter objects that hold each other.
    if (p_Porownywacz.SaPorownywane(p_A, p_B))
        return 0;
    // The pair must be noted before Porownaj is called: a nested meeting with the same two objects
    // then finds it above and returns 0 instead of descending again.
    p_Porownywacz.Porownuje(p_A, p_B);
    return p_A->Porownaj(p_B, &p_Porownywacz);
}

const void* Wskaznik(const TVarRec& p_Wartosc)
{
    return p_Wartosc.VWskaznik();
}

} // namespace

bool ParamyRowne(const TElementParam& p_A, const TElementParam& p_B, const QString& p_Klasa)
{
    SprawdzRodzaj(p_A, p_Klasa);
    SprawdzRodzaj(p_B, p_Klasa);
    // No conversion between kinds: a vtInteger 1 and a vtInt64 1 are not equal.
    if (p_A.Rodzaj() != p_B.Rodzaj())
        return false;
    const TVarRec& a = p_A.Wartosc();
    const TVarRec& b = p_B.Wartosc();
    switch (p_A.Rodzaj()) {
    case vtInteger:
        return a.VInteger() == b.VInteger();
    case vtBoolean:
        return a.VBoolean() == b.VBoolean();
    case vtChar:
        return a.VChar() == b.VChar();
    case vtExtended:
        // Plain floating-point equality, so a NaN element matches nothing, not even another NaN.
        return a.VExtended() == b.VExtended();
    case vtString:
    case vtPChar:
    case vtAnsiString:
        return a.VBajty() == b.VBajty();
    case vtWideChar:
        return a.VWideChar() == b.VWideChar();
    case vtPWideChar:
    case vtWideString:
    case vtUnicodeString:
        return a.VTekst() == b.VTekst();
    case vtCurrency:
        return a.VCurrency() == b.VCurrency();
    case vtVariant:
        return VarCompareValue(a.VVariant(), b.VVariant()) == TVariantRelationship::vrEqual;
    case vtInt64:
        return a.VInt64() == b.VInt64();
    default: // pointer, object, class, interface
        return Wskaznik(a) == Wskaznik(b);
    }
}

bool ParamMaTekst(const TElementParam& p_Element, const QString& p_Tekst)
{
    switch (p_Element.Rodzaj()) {
    case vtChar:
    case vtString:
    case vtPChar:
    case vtWideChar:
    case vtPWideChar:
    case vtAnsiString:
    case vtUnicodeString:
        return p_Element.Wartosc().JakoTekst() == p_Tekst;
    default:
        return false;
    }
}

TWynikPorownania PorownajParamy(const TElementParam& p_A, const TElementParam& p_B,
                                TPorownywaczDanych& p_Porownywacz, const QString& p_Klasa)
{
    SprawdzRodzaj(p_A, p_Klasa);
    SprawdzRodzaj(p_B, p_Klasa);
    // The kind outweighs the value: a vtInteger and a vtInt64 holding the same number still never
    // give 0.
    if (p_A.Rodzaj() != p_B.Rodzaj())
        return Znak(p_A.Rodzaj(), p_B.Rodzaj());
    const TVarRec& a = p_A.Wartosc();
    const TVarRec& b = p_B.Wartosc();
    switch (p_A.Rodzaj()) {
    case vtInteger:
        return Znak(a.VInteger(), b.VInteger());
    case vtBoolean:
        return Znak(a.VBoolean(), b.VBoolean());
    case vtChar:
        return Znak(a.VChar(), b.VChar());
    case vtExtended:
        return ZnakLiczb(a.VExtended(), b.VExtended());
    case vtString:
    case vtPChar:
    case vtAnsiString:
        return ZnakBajtow(a.VBajty(), b.VBajty());
    case vtWideChar:
        // A single character is turned into text so that it follows the same collation as the wide
        // strings below.
        return ZnakTekstowSzerokich(a.JakoTekst(), b.JakoTekst());
    case vtPWideChar:
    case vtWideString:
    case vtUnicodeString:
        return ZnakTekstowSzerokich(a.VTekst(), b.VTekst());
    case vtPointer:
    case vtInterface:
        // Compared as integers because C++ leaves the order of unrelated pointers unspecified
        // under operator<.
        return Znak(reinterpret_cast<std::uintptr_t>(Wskaznik(a)),
                    reinterpret_cast<std::uintptr_t>(Wskaznik(b)));
    case vtClass:
        return ZnakKlas(p_A.KlasaElementu(), p_B.KlasaElementu());
    case vtObject:
        return ZnakObiektow(p_A.Obiekt(), p_B.Obiekt(), p_Porownywacz);
    case vtCurrency:
        return Znak(a.VCurrency(), b.VCurrency());
    case vtVariant:
        return PorownajVarianty(a.VVariant(), b.VVariant(), p_Porownywacz.RozmLiter, p_Porownywacz.LocaleID);
    // SprawdzRodzaj has let through only known kinds and the others have their own case, so
    // vtInt64 alone arrives here. A newly added kind would need a case above, or it would be read
    // as a 64-bit integer.
    default: // 64-bit integer
        return Znak(a.VInt64(), b.VInt64());
    }
}

} // namespace kw
