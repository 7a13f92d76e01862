/*
 * Implements the integer fields from 8 to 64 bits, each holding its number in Wartosc and
 * converting it to and from variants, text, masks and other number types. Setters pass through
 * shared helpers that parse the input and check it against the field's range before anything is
 * stored, so a rejected value leaves the old one in place. Reading goes the other way through
 * small conversions, with JakoInteger as the common 32-bit route that the wider types guard or
 * bypass. Copying and comparing first let the base class check the other field, then use its
 * Wartosc directly.
 */
#include "KWKontrolki/TypyPolBazowe/PolaCalkowite.h"

#include "KWKontrolki/TypyPolBazowe/KomunikatyModelu.h"
#include "platforma/FormatFloat.h"
#include "platforma/KonwersjeLiczb.h"

#include <cmath>
#include <limits>

namespace kw {

namespace M = KomunikatyModelu;

KW_KLASA_IMPL(TPoleNumeryczne, "TypyPolBazowe")
KW_KLASA_IMPL(TPoleCalkowitoliczbowe, "TypyPolBazowe")
KW_KLASA_IMPL(TPoleByte, "TypyPolBazowe")
KW_KLASA_IMPL(TPoleSmallint, "TypyPolBazowe")
KW_KLASA_IMPL(TPoleWord, "TypyPolBazowe")
KW_KLASA_IMPL(TPoleInteger, "TypyPolBazowe")
KW_KLASA_IMPL(TPoleCardinal, "TypyPolBazowe")
KW_KLASA_IMPL(TPoleInt64, "TypyPolBazowe")

namespace {

// Bounds widened to signed 64 bits, so one set of helpers serves signed and unsigned fields. The
// types used here, up to uint32_t and int64_t, all fit.
template <typename T> struct Zakres
{
    static constexpr std::int64_t Min = std::numeric_limits<T>::min();
    static constexpr std::int64_t Max = std::numeric_limits<T>::max();
};

// Stands in for a pure virtual method: a descendant without its own version compiles and fails
// when called.
[[noreturn]] void BladAbstrakcji()
{
    throw EAbstractError(QString::fromUtf8(M::AbstractError));
}

// Reports a value of the right kind that does not fit; BlednyTyp is for input that stands for no
// integer. Both must not return, since their callers go on as if the value were good.
[[noreturn]] void PozaZakresem(const TPole& p_Pole, const QString& p_Wartosc)
{
    AssertionFailed(QString::fromUtf8(M::WartoscPozaZakresem).arg(p_Pole.ClassName(), p_Wartosc), __FILE__,
                    __LINE__);
}

[[noreturn]] void BlednyTyp(const TPole& p_Pole, TVarType p_Typ)
{
    AssertionFailed(QString::fromUtf8(M::BlednyTypVariant).arg(p_Pole.ClassName(), VarTypeAsText(p_Typ)),
                    __FILE__, __LINE__);
}

// Converting a value for a message may itself throw; "?" is used then, so the range error is not
// replaced by a conversion error.
QString TekstDoKomunikatu(const Variant& p_Wartosc)
{
    try {
        return VarToStr(p_Wartosc);
    } catch (const Exception&) {
        return QStringLiteral("?");
    }
}

bool CalkowitaWZakresie(long double p_Wartosc, std::int64_t p_Min, std::int64_t p_Max)
{
    // Both bounds are exact in the 64-bit mantissa.
    return p_Wartosc >= static_cast<long double>(p_Min) && p_Wartosc <= static_cast<long double>(p_Max);
}

// The integer a variant stands for, checked against [p_Min, p_Max].
std::int64_t CalkowitaZVariant(const TPole& p_Pole, const Variant& p_Wartosc, std::int64_t p_Min,
                               std::int64_t p_Max)
{
    // Works in three steps: turn the variant into a 64-bit integer by its type, refuse what is not
    // whole, then check the range at the end. Types not listed in the switch, such as null, are
    // refused as a wrong type, not read as 0.
    const TVarType typ = p_Wartosc.Typ();
    std::int64_t wynik = 0;
    switch (typ) {
    case varSmallint:
    case varInteger:
    case varShortInt:
    case varByte:
    case varWord:
    case varLongWord:
    case varInt64:
        wynik = p_Wartosc.Calkowita();
        break;
    case varSingle:
    case varDouble: {
        const long double liczba = p_Wartosc.Rzeczywista();
        // 3.0 is accepted as 3, while 2.5, NaN and the infinities count as a wrong type, not as
        // out of range.
        if (!std::isfinite(liczba) || liczba != std::trunc(liczba))
            BlednyTyp(p_Pole, typ);
        // Has to precede the cast: converting a floating value that does not fit in int64_t is
        // undefined behaviour.
        if (!CalkowitaWZakresie(liczba, p_Min, p_Max))
            PozaZakresem(p_Pole, TekstDoKomunikatu(p_Wartosc));
        wynik = static_cast<std::int64_t>(liczba);
        break;
    }
    case varCurrency:
        // Calkowita gives the amount multiplied by Currency::Skala here, so a remainder means a
        // fractional part: 12.00 passes as 12, 12.50 is refused.
        if (p_Wartosc.Calkowita() % Currency::Skala != 0)
            BlednyTyp(p_Pole, typ);
        wynik = p_Wartosc.Calkowita() / Currency::Skala;
        break;
    case varOleStr:
    case varUString:
    case varString:
    case varStrArg: {
        const QString tekst = VarToStr(p_Wartosc);
        // Text that is a plain integer skips this block and meets the range check at the end. In a
        // Byte field "300.5", with a point as the decimal mark, is reported as out of range, while
        // "12.5" and "abc" go on to StrToInt64.
        if (!TryStrToInt64(tekst, wynik)) {
            // Text compares with the bounds as a number even when it is no integer.
            Extended liczba = 0;
            if (TryStrToFloat(tekst, liczba, FormatSettings()) && !CalkowitaWZakresie(liczba, p_Min, p_Max))
                PozaZakresem(p_Pole, tekst);
            // The same text has just failed to parse, so this call is made for the conversion
            // error it raises.
            wynik = StrToInt64(tekst);
        }
        break;
    }
    default:
        BlednyTyp(p_Pole, typ);
    }
    // Covers the integer, currency and text branches; a floating value has already passed its own
    // check.
    if (wynik < p_Min || wynik > p_Max)
        PozaZakresem(p_Pole, TekstDoKomunikatu(p_Wartosc));
    return wynik;
}

// A 32-bit decimal integer checked against the field's range.
std::int64_t CalkowitaZTekstu(const TPole& p_Pole, const QString& p_Tekst, std::int64_t p_Min,
                              std::int64_t p_Max)
{
    // Numbers beyond 32 bits fail in StrToInt with its own error. For a Byte field "300" therefore
    // gives the range message, "3000000000" the conversion one.
    const std::int32_t wynik = StrToInt(p_Tekst);
    if (wynik < p_Min || wynik > p_Max)
        PozaZakresem(p_Pole, p_Tekst);
    return wynik;
}

QString LiczbaWgMaski(Extended p_Wartosc, std::int64_t p_Calkowita, const QString& p_Maska,
                      const TFormatSettings* p_FS)
{
    // Without a mask the integer is printed directly, so its digits do not depend on the precision
    // of Extended.
    if (p_Maska.isEmpty())
        return IntToStr(p_Calkowita);
    // A null p_FS means the global format settings.
    return FormatFloat(p_Maska, p_Wartosc, p_FS != nullptr ? *p_FS : FormatSettings());
}

// "?item0;item1;..." picks the value's item; other masks are number pictures.
QString CalkowitaWgMaski(std::int64_t p_Wartosc, const QString& p_Maska, const TFormatSettings* p_FS)
{
    if (!p_Maska.startsWith(u'?'))
        return LiczbaWgMaski(static_cast<Extended>(p_Wartosc), p_Wartosc, p_Maska, p_FS);
    const QStringList pozycje = p_Maska.mid(1).split(u';');
    // With "?no;yes" 0 gives "no" and 1 gives "yes"; 2 or -1 gives an empty string, not an error.
    if (p_Wartosc < 0 || p_Wartosc >= pozycje.size())
        return QString();
    return pozycje[qsizetype(p_Wartosc)];
}

// Compares instead of subtracting, which could overflow. Both arguments share type T, so signed
// and unsigned values cannot be mixed unnoticed.
template <typename T> TWynikPorownania Znak(T a, T b)
{
    return TWynikPorownania(a < b ? -1 : (b < a ? 1 : 0));
}

// Narrows for JakoInteger of the wider fields: 3000000000 fails the assertion instead of turning
// into a negative number.
std::int32_t Do32Bitow(std::int64_t p_Wartosc)
{
    KWAssert(p_Wartosc >= std::numeric_limits<std::int32_t>::min() &&
                 p_Wartosc <= std::numeric_limits<std::int32_t>::max(),
             QString::fromUtf8(M::AssertionFailure));
    return std::int32_t(p_Wartosc);
}

} // namespace

// --- bases -------------------------------------------------------------------

double TPoleNumeryczne::JakoDouble() const
{
    BladAbstrakcji();
}

std::int32_t TPoleCalkowitoliczbowe::JakoInteger() const
{
    BladAbstrakcji();
}

std::int64_t TPoleCalkowitoliczbowe::JakoInt64() const
{
    // Enough for fields whose values fit in 32 bits. TPoleCardinal and TPoleInt64 override it,
    // since their JakoInteger refuses large values.
    return JakoInteger();
}

Variant TMetaPolaCalkowitego::PustaWartosc() const
{
    // An integer zero, the same value ZerujDane gives the fields.
    return Variant(0);
}

// --- Byte, Smallint, Word, Integer ---------------------------------------------

Variant TPoleByte::JakoVariant() const
{
    // Widened to int so that the variant is an ordinary integer, as for the Smallint, Word and
    // Integer fields.
    return Variant(int(Wartosc));
}

void TPoleByte::UstawJakoVariant(const Variant& p_Wartosc)
{
    // The cast cannot lose anything, because the helper returns only values from 0 to 255; 256 or
    // -1 raises before the assignment.
    Wartosc = std::uint8_t(
        CalkowitaZVariant(*this, p_Wartosc, Zakres<std::uint8_t>::Min, Zakres<std::uint8_t>::Max));
}

QString TPoleByte::JakoString() const
{
    return IntToStr(Wartosc);
}

void TPoleByte::UstawJakoString(const QString& p_Wartosc)
{
    // Accepts "0" to "255"; on an error Wartosc is untouched.
    Wartosc = std::uint8_t(
        CalkowitaZTekstu(*this, p_Wartosc, Zakres<std::uint8_t>::Min, Zakres<std::uint8_t>::Max));
}

QString TPoleByte::WartWgMaski(const QString& p_Maska, const TFormatSettings* p_FS) const
{
    // Takes the route that also understands "?" item lists, as do the Smallint, Word and Integer
    // fields; Cardinal and Int64 do not.
    return CalkowitaWgMaski(Wartosc, p_Maska, p_FS);
}

std::int32_t TPoleByte::JakoInteger() const
{
    return Wartosc;
}

Variant TPoleSmallint::JakoVariant() const
{
    return Variant(int(Wartosc));
}

void TPoleSmallint::UstawJakoVariant(const Variant& p_Wartosc)
{
    // Range -32768 to 32767, checked before the narrowing cast.
    Wartosc = std::int16_t(
        CalkowitaZVariant(*this, p_Wartosc, Zakres<std::int16_t>::Min, Zakres<std::int16_t>::Max));
}

QString TPoleSmallint::JakoString() const
{
    return IntToStr(Wartosc);
}

void TPoleSmallint::UstawJakoString(const QString& p_Wartosc)
{
    Wartosc = std::int16_t(
        CalkowitaZTekstu(*this, p_Wartosc, Zakres<std::int16_t>::Min, Zakres<std::int16_t>::Max));
}

QString TPoleSmallint::WartWgMaski(const QString& p_Maska, const TFormatSettings* p_FS) const
{
    return CalkowitaWgMaski(Wartosc, p_Maska, p_FS);
}

std::int32_t TPoleSmallint::JakoInteger() const
{
    return Wartosc;
}

Variant TPoleWord::JakoVariant() const
{
    return Variant(int(Wartosc));
}

void TPoleWord::UstawJakoVariant(const Variant& p_Wartosc)
{
    // Range 0 to 65535; a negative variant is refused, not wrapped to a large number.
    Wartosc = std::uint16_t(
        CalkowitaZVariant(*this, p_Wartosc, Zakres<std::uint16_t>::Min, Zakres<std::uint16_t>::Max));
}

QString TPoleWord::JakoString() const
{
    return IntToStr(Wartosc);
}

void TPoleWord::UstawJakoString(const QString& p_Wartosc)
{
    Wartosc = std::uint16_t(
        CalkowitaZTekstu(*this, p_Wartosc, Zakres<std::uint16_t>::Min, Zakres<std::uint16_t>::Max));
}

QString TPoleWord::WartWgMaski(const QString& p_Maska, const TFormatSettings* p_FS) const
{
    return CalkowitaWgMaski(Wartosc, p_Maska, p_FS);
}

std::int32_t TPoleWord::JakoInteger() const
{
    return Wartosc;
}

Variant TPoleInteger::JakoVariant() const
{
    return Variant(int(Wartosc));
}

void TPoleInteger::UstawJakoVariant(const Variant& p_Wartosc)
{
    Wartosc = std::int32_t(
        CalkowitaZVariant(*this, p_Wartosc, Zakres<std::int32_t>::Min, Zakres<std::int32_t>::Max));
}

QString TPoleInteger::JakoString() const
{
    return IntToStr(Wartosc);
}

void TPoleInteger::UstawJakoString(const QString& p_Wartosc)
{
    // StrToInt already limits the number to 32 bits, so here the helper's range check has nothing
    // left to refuse.
    Wartosc = std::int32_t(
        CalkowitaZTekstu(*this, p_Wartosc, Zakres<std::int32_t>::Min, Zakres<std::int32_t>::Max));
}

QString TPoleInteger::WartWgMaski(const QString& p_Maska, const TFormatSettings* p_FS) const
{
    return CalkowitaWgMaski(Wartosc, p_Maska, p_FS);
}

std::int32_t TPoleInteger::JakoInteger() const
{
    return Wartosc;
}

// --- what all six share ------------------------------------------------------------

void TPoleByte::ZerujDane()
{
    Wartosc = 0;
}

// SprawdzKopiowane runs first, as an argument, and its result steers the conversion in JakoTyp.
// When that yields null the field keeps its present value; it is not zeroed.
void TPoleByte::KopiujDane(const TPole* p_Pole, TKopierDanych* p_Kopier)
{
    // A source of an unrelated class (copying by common ancestor) holds no such value.
    if (const auto* zrodlo = JakoTyp<TPoleByte>(p_Pole, SprawdzKopiowane(p_Pole, p_Kopier)))
        Wartosc = zrodlo->Wartosc;
}

TWynikPorownania TPoleByte::Porownaj(const TPole* p_Pole, TPorownywaczDanych*) const
{
    // Must come before the static_cast below, which checks nothing itself and relies on p_Pole
    // being a TPoleByte.
    SprawdzPorownywane(p_Pole);
    return Znak(Wartosc, static_cast<const TPoleByte*>(p_Pole)->Wartosc);
}

double TPoleByte::JakoDouble() const
{
    return double(Wartosc);
}

void TPoleSmallint::ZerujDane()
{
    Wartosc = 0;
}

void TPoleSmallint::KopiujDane(const TPole* p_Pole, TKopierDanych* p_Kopier)
{
    // A source of an unrelated class (copying by common ancestor) holds no such value.
    if (const auto* zrodlo = JakoTyp<TPoleSmallint>(p_Pole, SprawdzKopiowane(p_Pole, p_Kopier)))
        Wartosc = zrodlo->Wartosc;
}

TWynikPorownania TPoleSmallint::Porownaj(const TPole* p_Pole, TPorownywaczDanych*) const
{
    SprawdzPorownywane(p_Pole);
    return Znak(Wartosc, static_cast<const TPoleSmallint*>(p_Pole)->Wartosc);
}

double TPoleSmallint::JakoDouble() const
{
    return double(Wartosc);
}

void TPoleWord::ZerujDane()
{
    Wartosc = 0;
}

void TPoleWord::KopiujDane(const TPole* p_Pole, TKopierDanych* p_Kopier)
{
    // A source of an unrelated class (copying by common ancestor) holds no such value.
    if (const auto* zrodlo = JakoTyp<TPoleWord>(p_Pole, SprawdzKopiowane(p_Pole, p_Kopier)))
        Wartosc = zrodlo->Wartosc;
}

TWynikPorownania TPoleWord::Porownaj(const TPole* p_Pole, TPorownywaczDanych*) const
{
    SprawdzPorownywane(p_Pole);
    return Znak(Wartosc, static_cast<const TPoleWord*>(p_Pole)->Wartosc);
}

double TPoleWord::JakoDouble() const
{
    return double(Wartosc);
}

void TPoleInteger::ZerujDane()
{
    Wartosc = 0;
}

void TPoleInteger::KopiujDane(const TPole* p_Pole, TKopierDanych* p_Kopier)
{
    // A source of an unrelated class (copying by common ancestor) holds no such value.
    if (const auto* zrodlo = JakoTyp<TPoleInteger>(p_Pole, SprawdzKopiowane(p_Pole, p_Kopier)))
        Wartosc = zrodlo->Wartosc;
}

TWynikPorownania TPoleInteger::Porownaj(const TPole* p_Pole, TPorownywaczDanych*) const
{
    SprawdzPorownywane(p_Pole);
    return Znak(Wartosc, static_cast<const TPoleInteger*>(p_Pole)->Wartosc);
}

// The criterion is the first operand, the field the second: criterion 5 against a field holding 7
// gives -1, whereas Porownaj of 7 with a field holding 5 gives 1. Swapping the operands would
// reverse searches in sorted lists.
TWynikPorownania TPoleInteger::PorownajZCecha(const TVarRec& p_Cecha, TRozmiarLiter p_RozmLiter,
                                              std::uint32_t p_LocaleID) const
{
    // An integer criterion (a bisection step on a sorted list, most often)
    // compares as the variant rule would, without making a variant.
    if (p_Cecha.VType() == vtInteger)
        return Znak(std::int64_t(p_Cecha.VInteger()), std::int64_t(Wartosc));
    // Criteria of other types take the general route of the base class.
    return TPole::PorownajZCecha(p_Cecha, p_RozmLiter, p_LocaleID);
}

double TPoleInteger::JakoDouble() const
{
    return double(Wartosc);
}

void TPoleCardinal::ZerujDane()
{
    Wartosc = 0;
}

void TPoleCardinal::KopiujDane(const TPole* p_Pole, TKopierDanych* p_Kopier)
{
    // A source of an unrelated class (copying by common ancestor) holds no such value.
    if (const auto* zrodlo = JakoTyp<TPoleCardinal>(p_Pole, SprawdzKopiowane(p_Pole, p_Kopier)))
        Wartosc = zrodlo->Wartosc;
}

TWynikPorownania TPoleCardinal::Porownaj(const TPole* p_Pole, TPorownywaczDanych*) const
{
    SprawdzPorownywane(p_Pole);
    // Both sides are unsigned, so 3000000000 ranks above 1; compared as 32-bit signed numbers it
    // would come out negative and rank below.
    return Znak(Wartosc, static_cast<const TPoleCardinal*>(p_Pole)->Wartosc);
}

double TPoleCardinal::JakoDouble() const
{
    return double(Wartosc);
}

void TPoleInt64::ZerujDane()
{
    Wartosc = 0;
}

void TPoleInt64::KopiujDane(const TPole* p_Pole, TKopierDanych* p_Kopier)
{
    // A source of an unrelated class (copying by common ancestor) holds no such value.
    if (const auto* zrodlo = JakoTyp<TPoleInt64>(p_Pole, SprawdzKopiowane(p_Pole, p_Kopier)))
        Wartosc = zrodlo->Wartosc;
}

TWynikPorownania TPoleInt64::Porownaj(const TPole* p_Pole, TPorownywaczDanych*) const
{
    SprawdzPorownywane(p_Pole);
    return Znak(Wartosc, static_cast<const TPoleInt64*>(p_Pole)->Wartosc);
}

double TPoleInt64::JakoDouble() const
{
    // Exact up to 2^53 in magnitude; beyond that the value may be rounded, for example
    // 9007199254740993 to 9007199254740992. Use JakoInt64 where the last digits matter.
    return double(Wartosc);
}

// --- TPoleCardinal -------------------------------------------------------------

Variant TPoleCardinal::JakoVariant() const
{
    // An unsigned variant type, so values above 2147483647 stay positive.
    return Variant::LongWord(Wartosc);
}

void TPoleCardinal::UstawJakoVariant(const Variant& p_Wartosc)
{
    Wartosc = std::uint32_t(CalkowitaZVariant(*this, p_Wartosc, 0, Zakres<std::uint32_t>::Max));
}

QString TPoleCardinal::JakoString() const
{
    return UIntToStr(Wartosc);
}

void TPoleCardinal::UstawJakoString(const QString& p_Wartosc)
{
    // Parsed in 64 bits because CalkowitaZTekstu reads 32-bit signed numbers and would refuse the
    // upper half of the range. Text that is no integer and a number that does not fit, such as
    // "-1" or "4294967296", raise different errors.
    std::int64_t wartosc = 0;
    if (!TryStrToInt64(p_Wartosc, wartosc))
        throw KWException(QString::fromUtf8(M::BlednaWartoscCardinal).arg(p_Wartosc));
    if (wartosc < 0 || wartosc > Zakres<std::uint32_t>::Max)
        PozaZakresem(*this, p_Wartosc);
    Wartosc = std::uint32_t(wartosc);
}

QString TPoleCardinal::WartWgMaski(const QString& p_Maska, const TFormatSettings* p_FS) const
{
    // Goes straight to the number picture, so a mask beginning with "?" is not treated as an item
    // list here.
    return LiczbaWgMaski(static_cast<Extended>(Wartosc), Wartosc, p_Maska, p_FS);
}

std::int32_t TPoleCardinal::JakoInteger() const
{
    // Works up to 2147483647; larger values fail the assertion and need JakoInt64.
    return Do32Bitow(Wartosc);
}

std::int64_t TPoleCardinal::JakoInt64() const
{
    return Wartosc;
}

// --- TPoleInt64 ------------------------------------------------------------------

Variant TPoleInt64::JakoVariant() const
{
    // The cast names the overload: std::int64_t is long on some platforms and long long on others.
    return Variant(static_cast<long long>(Wartosc));
}

void TPoleInt64::UstawJakoVariant(const Variant& p_Wartosc)
{
    // The bounds are those of the type itself, so the range check matters for floating values and
    // for text too large for 64 bits.
    Wartosc = CalkowitaZVariant(*this, p_Wartosc, Zakres<std::int64_t>::Min, Zakres<std::int64_t>::Max);
}

QString TPoleInt64::JakoString() const
{
    return IntToStr(Wartosc);
}

void TPoleInt64::UstawJakoString(const QString& p_Wartosc)
{
    // No separate range check: the field takes the whole 64-bit range, and StrToInt64 refuses what
    // lies outside it.
    Wartosc = StrToInt64(p_Wartosc);
}

QString TPoleInt64::WartWgMaski(const QString& p_Maska, const TFormatSettings* p_FS) const
{
    // The integer is passed along with its Extended form, so an empty mask prints it directly.
    return LiczbaWgMaski(static_cast<Extended>(Wartosc), Wartosc, p_Maska, p_FS);
}

std::int32_t TPoleInt64::JakoInteger() const
{
    // Like the Cardinal version, but large negative values fail too: -3000000000 is refused.
    return Do32Bitow(Wartosc);
}

std::int64_t TPoleInt64::JakoInt64() const
{
    return Wartosc;
}

} // namespace kw
