/*
 * Compares a field's value with a criterion, or two variants, and answers with the sign of first
 * minus second. A field hands its variant form to PorownajWartoscZCecha, which refuses some
 * criterion kinds, replaces Null by a neutral value and then lets the criterion's kind choose an
 * integer, real, boolean, variant or text comparison. The criterion stays the first operand all
 * the way down, so swapping arguments in a helper call would reverse the result. Nothing is kept
 * between calls.
 */
#include "KWKontrolki/TypyPolBazowe/PorownanieCech.h"

#include "KWKontrolki/TypyPolBazowe/KomunikatyModelu.h"
#include "platforma/KodowanieZnakow.h"
#include "platforma/PorownanieTekstow.h"

#include <cmath>

namespace kw {

namespace M = KomunikatyModelu;

namespace {

bool BezWielkosci(TRozmiarLiter p_RozmLiter)
{
    return p_RozmLiter == TRozmiarLiter::rlRozmLiterNiewazny;
}

bool LocaleStandardowy(std::uint32_t p_LocaleID)
{
    return p_LocaleID == LocaleKodowaniePolskie || p_LocaleID == LocaleNiestandardowy ||
           p_LocaleID == LocaleNiezmienny;
}

// Compares instead of subtracting, since a 64-bit difference could overflow or lose its sign when
// narrowed to 16 bits.
template <typename T> TWynikPorownania Znak(T a, T b)
{
    return TWynikPorownania(a < b ? -1 : (b < a ? 1 : 0));
}

bool JestTekstemUtf16(TVarType p_Typ)
{
    return p_Typ == varOleStr || p_Typ == varUString || p_Typ == varUStrArg;
}

bool JestTekstem8Bit(TVarType p_Typ)
{
    return p_Typ == varString || p_Typ == varStrArg;
}

// Decides when 8-bit text is compared as a number. Types not listed, such as varSingle,
// varCurrency or varUInt64, are turned into text by PorownajVarianty instead.
bool JestLiczbaDlaTekstu8Bit(TVarType p_Typ)
{
    switch (p_Typ) {
    case varSmallint:
    case varInteger:
    case varDouble:
    case varShortInt:
    case varByte:
    case varWord:
    case varLongWord:
    case varInt64:
        return true;
    default:
        return false;
    }
}

TWynikPorownania ZRelacji(TVariantRelationship p_Relacja)
{
    switch (p_Relacja) {
    case TVariantRelationship::vrEqual:
        return 0;
    case TVariantRelationship::vrGreaterThan:
        return 1;
    // Any relation other than equal or greater counts as less.
    default:
        return -1;
    }
}

// varUInt64 is left out on purpose of range: callers read these types through Calkowita() as
// signed numbers, and PorownajRzeczywista handles the unsigned type with its own cast.
bool JestCalkowitym(TVarType p_Typ)
{
    switch (p_Typ) {
    case varSmallint:
    case varInteger:
    case varShortInt:
    case varByte:
    case varWord:
    case varLongWord:
    case varInt64:
        return true;
    default:
        return false;
    }
}

// The sign of (p_Kryterium - p_Wartosc) for an integer criterion: exact against
// integers, through the 64-bit-mantissa float otherwise.
TWynikPorownania PorownajCalkowita(std::int64_t p_Kryterium, const Variant& p_Wartosc)
{
    if (JestCalkowitym(p_Wartosc.Typ()))
        return Znak(p_Kryterium, p_Wartosc.Calkowita());
    return TWynikPorownania(VarPorownaj(Variant(static_cast<long long>(p_Kryterium)), p_Wartosc));
}

TWynikPorownania PorownajRzeczywista(Extended p_Kryterium, const Variant& p_Wartosc)
{
    const TVarType typ = p_Wartosc.Typ();
    Extended wartosc = 0;
    // Has to reinterpret the stored bits as unsigned before widening; otherwise a value with the
    // top bit set, such as 18446744073709551615, would be taken for -1.
    if (typ == varUInt64)
        wartosc = static_cast<Extended>(std::uint64_t(p_Wartosc.Calkowita()));
    else if (JestCalkowitym(typ))
        wartosc = static_cast<Extended>(p_Wartosc.Calkowita());
    else if (typ == varCurrency)
        wartosc = Currency::ZSurowej(p_Wartosc.Calkowita()).JakoExtended();
    else if (typ == varSingle || typ == varDouble || typ == varDate)
        wartosc = p_Wartosc.Rzeczywista();
    else
        wartosc = VarToDouble(p_Wartosc);
    // Both tests in Znak are false for NaN, which would report equality; a NaN on either side
    // gives 1 instead.
    if (std::isnan(p_Kryterium) || std::isnan(wartosc))
        return 1;
    return Znak(p_Kryterium, wartosc);
}

// The value a Null field value stands for against a criterion of p_Rodzaj.
Variant NeutralnaWartosc(TVarRecKind p_Rodzaj)
{
    // With an integer criterion Null acts as 0, so criterion 0 gives 0 and criterion 5 gives 1. A
    // variant criterion keeps the Null, leaving PorownajVarianty to order it below real values.
    switch (p_Rodzaj) {
    case vtBoolean:
        return Variant(false);
    case vtExtended:
        return Variant(0.0);
    case vtChar:
    case vtString:
    case vtPChar:
    case vtAnsiString:
    case vtWideChar:
    case vtPWideChar:
    case vtWideString:
    case vtUnicodeString:
        return Variant(QString());
    case vtVariant:
        return Variant::Null();
    default:
        return Variant(0);
    }
}

} // namespace

TWynikPorownania PorownajTekstyPorzadkowo(QStringView p_A, QStringView p_B, TRozmiarLiter p_RozmLiter,
                                          std::uint32_t p_LocaleID)
{
    // The three listed locales skip PorownajTeksty here, whereas PorownajTekstyWgLocale passes
    // them on to it. The two functions can therefore order the same texts differently for those
    // locales.
    if (LocaleStandardowy(p_LocaleID))
        return TWynikPorownania(PorownajPorzadkowo(p_A, p_B, BezWielkosci(p_RozmLiter)));
    return TWynikPorownania(PorownajTeksty(p_A, p_B, BezWielkosci(p_RozmLiter), p_LocaleID));
}

TWynikPorownania PorownajTekstyWgLocale(QStringView p_A, QStringView p_B, TRozmiarLiter p_RozmLiter,
                                        std::uint32_t p_LocaleID)
{
    return TWynikPorownania(PorownajTeksty(p_A, p_B, BezWielkosci(p_RozmLiter), p_LocaleID));
}

TWynikPorownania PorownajVarianty(const Variant& p_A, const Variant& p_B, TRozmiarLiter p_RozmLiter,
                                  std::uint32_t p_LocaleID)
{
    const bool aPusty = VarIsClear(p_A);
    const bool bPusty = VarIsClear(p_B);
    if (aPusty)
        return bPusty ? 0 : -1;
    if (bPusty)
        return 1;

    const TVarType ta = p_A.Typ();
    const TVarType tb = p_B.Typ();
    // The type of p_A is tested first and picks the rule, so operand order matters beyond the
    // sign. With a standard locale, UTF-16 "10" against the number 9 compares "10" with "9" and
    // gives -1; 8-bit "10" against 9 compares numbers and gives 1.
    if (JestTekstemUtf16(ta))
        return PorownajTekstyPorzadkowo(p_A.Tekst(), VarToStr(p_B), p_RozmLiter, p_LocaleID);
    if (JestTekstem8Bit(ta)) {
        if (JestLiczbaDlaTekstu8Bit(tb))
            return ZRelacji(VarCompareValue(p_A, p_B));
        const QString a = PolskiAnsiNaUnicode(p_A.Bajty());
        if (JestTekstemUtf16(tb))
            return PorownajTekstyPorzadkowo(a, p_B.Tekst(), p_RozmLiter, p_LocaleID);
        return PorownajTekstyWgLocale(a, VarToStr(p_B), p_RozmLiter, p_LocaleID);
    }
    return ZRelacji(VarCompareValue(p_A, p_B));
}

std::optional<TWynikPorownania> PorownajTekstZCecha(const TVarRec& p_Cecha, QStringView p_Wartosc,
                                                    TRozmiarLiter p_RozmLiter, std::uint32_t p_LocaleID,
                                                    bool p_PorzadkowoDlaWszystkich)
{
    switch (p_Cecha.VType()) {
    case vtChar:
    case vtString:
    case vtPChar:
    case vtAnsiString:
    case vtUnicodeString:
        // Only these kinds depend on the flag; when it is set they fall through to the ordinal
        // branch shared with the wide kinds.
        if (!p_PorzadkowoDlaWszystkich)
            return PorownajTekstyWgLocale(p_Cecha.JakoTekst(), p_Wartosc, p_RozmLiter, p_LocaleID);
        [[fallthrough]];
    case vtWideChar:
    case vtPWideChar:
    case vtWideString:
        return PorownajTekstyPorzadkowo(p_Cecha.JakoTekst(), p_Wartosc, p_RozmLiter, p_LocaleID);
    default:
        return std::nullopt;
    }
}

TWynikPorownania TPole::PorownajZCecha(const TVarRec& p_Cecha, TRozmiarLiter p_RozmLiter,
                                       std::uint32_t p_LocaleID) const
{
    return PorownajWartoscZCecha(JakoVariant(), p_Cecha, p_RozmLiter, p_LocaleID);
}

TWynikPorownania PorownajWartoscZCecha(const Variant& p_Wartosc, const TVarRec& p_Cecha,
                                       TRozmiarLiter p_RozmLiter, std::uint32_t p_LocaleID)
{
    const TVarRecKind rodzaj = p_Cecha.VType();
    // Refused kinds raise before the value is looked at, so a Null value does not hide a wrong
    // criterion.
    switch (rodzaj) {
    case vtPointer:
    case vtClass:
    case vtCurrency:
    case vtInterface:
        throw KWException(QString::fromUtf8(M::BlednyTypParametru).arg(int(rodzaj)));
    default:
        break;
    }

    // Works on a copy because the Null replacement must not touch the caller's variant.
    Variant wartosc = p_Wartosc;
    if (wartosc.JestNull())
        wartosc = NeutralnaWartosc(rodzaj);

    switch (rodzaj) {
    case vtInteger:
        return PorownajCalkowita(p_Cecha.VInteger(), wartosc);
    case vtInt64:
        return PorownajCalkowita(p_Cecha.VInt64(), wartosc);
    case vtObject:
        // An object criterion is compared by its address taken as a signed integer; a null pointer
        // is 0 and so equals a Null value.
        return PorownajCalkowita(std::int64_t(reinterpret_cast<std::intptr_t>(p_Cecha.VWskaznik())), wartosc);
    case vtBoolean: {
        const bool kryterium = p_Cecha.VBoolean();
        const bool jest = VarToBool(wartosc);
        if (kryterium == jest)
            return 0;
        // The two differ here, so a true value means a false criterion: 0 - 1 gives -1.
        return jest ? -1 : 1;
    }
    case vtExtended:
        return PorownajRzeczywista(p_Cecha.VExtended(), wartosc);
    case vtVariant:
        return PorownajVarianty(p_Cecha.VVariant(), wartosc, p_RozmLiter, p_LocaleID);
    default:
        // The dereference relies on only text kinds arriving here. A new non-text kind needs its
        // own case or a place among the refused ones, or the optional would be empty. Passing
        // false makes UnicodeString criteria follow the locale rule, like the 8-bit kinds.
        return *PorownajTekstZCecha(p_Cecha, VarToStr(wartosc), p_RozmLiter, p_LocaleID, false);
    }
}

} // namespace kw
