/*
 * Turns one parameter element into a string, integer, Boolean, float or variant by a switch on the
 * element's kind. Each reading lists the kinds it handles itself; all but the variant one then
 * send the remaining text kinds through JestTekstem to a parser or straight to the text. What is
 * left ends in BladTypuParametru, which throws. The small helpers check that a number is whole and
 * in range before it is narrowed, so a value is refused rather than cut. No state is kept between
 * calls.
 */
#include "KWKontrolki/TypyPolBazowe/KonwersjeParam.h"

#include "KWKontrolki/TypyPolBazowe/JadroKlas.h"
#include "KWKontrolki/TypyPolBazowe/KomunikatyModelu.h"
#include "KWKontrolki/TypyPolBazowe/RegulyTekstowe.h"
#include "platforma/KodowanieZnakow.h"
#include "platforma/KonwersjeLiczb.h"

#include <cmath>
#include <limits>

namespace kw {

namespace M = KomunikatyModelu;

// Never returns, and is declared so in the header; the readings rely on it to end their default
// branch without a return value.
void BladTypuParametru(std::uint8_t p_Rodzaj)
{
    throw KWException(QString::fromUtf8(M::BlednyTypParametru).arg(int(p_Rodzaj)));
}

namespace {

// The kinds read as text by every reading (the 8-bit character only by the
// text readings).
bool JestTekstem(std::uint8_t p_Rodzaj)
{
    // vtChar is missing because the readings differ on it: the integer and Boolean ones take its
    // code, the string and float ones its text, each in a case of its own.
    switch (p_Rodzaj) {
    case vtString:
    case vtPChar:
    case vtWideChar:
    case vtPWideChar:
    case vtAnsiString:
    case vtWideString:
    case vtUnicodeString:
        return true;
    default:
        return false;
    }
}

// Goes through the signed pointer-sized integer, so an address with its top bit set comes out
// negative.
std::int64_t Adres(const TVarRec& p_Wartosc)
{
    return std::int64_t(reinterpret_cast<std::intptr_t>(p_Wartosc.VWskaznik()));
}

// A whole number within [p_Min, p_Max], or the kind's error.
std::int64_t CalkowitaZ(Extended p_Wartosc, Extended p_Min, Extended p_Max, std::uint8_t p_Rodzaj)
{
    // All tests stand before the cast because converting a floating value that does not fit the
    // integer type is undefined. 2.5 is refused since truncl gives 2; 3.0 passes; NaN and the
    // infinities fail at isfinite.
    if (!std::isfinite(p_Wartosc) || std::truncl(p_Wartosc) != p_Wartosc || p_Wartosc < p_Min ||
        p_Wartosc > p_Max)
        BladTypuParametru(p_Rodzaj);
    return std::int64_t(p_Wartosc);
}

std::int64_t CalkowitaZCurrency(Currency p_Wartosc)
{
    // Surowa() counts in units of 1/Skala, so a remainder means a fraction. It is nonzero for
    // negative amounts too, and both 2.5 and -2.5 are refused, while 3 gives 3.
    if (p_Wartosc.Surowa() % Currency::Skala != 0)
        BladTypuParametru(vtCurrency);
    return p_Wartosc.Surowa() / Currency::Skala;
}

// Refuses instead of wrapping: 2147483647 passes, 2147483648 raises the error of the kind the
// value came from.
std::int32_t W32Bitach(std::int64_t p_Wartosc, std::uint8_t p_Rodzaj)
{
    if (p_Wartosc < std::numeric_limits<std::int32_t>::min() ||
        p_Wartosc > std::numeric_limits<std::int32_t>::max())
        BladTypuParametru(p_Rodzaj);
    return std::int32_t(p_Wartosc);
}

QString TekstObiektu(const TPole* p_Obiekt)
{
    return p_Obiekt == nullptr ? QStringLiteral("nil") : p_Obiekt->JakoString();
}

QString TekstInterfejsu(IKWInterfejs* p_Interfejs)
{
    if (p_Interfejs == nullptr)
        return QStringLiteral("nil");
    // A null GUID becomes "?", so the text is never empty; toUpper is there because QUuid writes
    // its hexadecimal digits in lower case.
    const QUuid guid = p_Interfejs->GUIDInterfejsu();
    QString tekst = guid.isNull() ? QStringLiteral("?") : guid.toString(QUuid::WithBraces).toUpper();
    // The registry may not know the implementing object; its empty answer leaves the IID alone,
    // without empty brackets.
    const QString klasa = JadroKlas().NazwaObiektuImplementujacego(p_Interfejs);
    if (!klasa.isEmpty())
        tekst += QStringLiteral(" (") + klasa + QLatin1Char(')');
    return tekst;
}

} // namespace

QString ParamJakoString(const TElementParam& p_Element)
{
    const TVarRec& w = p_Element.Wartosc();
    switch (p_Element.Rodzaj()) {
    case vtInteger:
        return IntToStr(w.VInteger());
    case vtBoolean:
        // Fixed English words, not the Tak and Nie of the Boolean fields.
        return w.VBoolean() ? QStringLiteral("True") : QStringLiteral("False");
    case vtChar:
        return w.JakoTekst();
    case vtExtended:
        return FloatToStr(w.VExtended());
    case vtPointer:
        return w.VWskaznik() == nullptr ? QStringLiteral("nil")
                                        : IntToHex(reinterpret_cast<std::uintptr_t>(w.VWskaznik()), 8);
    case vtObject:
        return TekstObiektu(p_Element.Obiekt());
    case vtClass:
        return p_Element.KlasaElementu() == nullptr ? QStringLiteral("nil")
                                                    : p_Element.KlasaElementu()->ClassName();
    case vtCurrency:
        return FloatToStr(w.VCurrency().JakoExtended());
    case vtVariant:
        return VarToStr(w.VVariant());
    case vtInterface:
        return TekstInterfejsu(p_Element.Interfejs());
    case vtInt64:
        return IntToStr(w.VInt64());
    default:
        if (JestTekstem(p_Element.Rodzaj()))
            return w.JakoTekst();
        BladTypuParametru(p_Element.Rodzaj());
    }
}

QString ParamJakoWideString(const TElementParam& p_Element)
{
    // A QString already holds Unicode, so wide texts need no path of their own.
    return ParamJakoString(p_Element);
}

std::int32_t ParamJakoInteger(const TElementParam& p_Element)
{
    const TVarRec& w = p_Element.Wartosc();
    const std::uint8_t rodzaj = p_Element.Rodzaj();
    switch (rodzaj) {
    case vtInteger:
        return w.VInteger();
    case vtBoolean:
        return w.VBoolean() ? 1 : 0;
    case vtChar:
        // The code of the character, not the digit it shows: an 8-bit '7' gives 55, whereas a wide
        // '7' goes through StrToInt and gives 7.
        return w.VChar();
    case vtPointer:
        // On a 64-bit platform an address beyond the 32-bit range is refused here; ParamJakoInt64
        // takes it.
        return W32Bitach(Adres(w), rodzaj);
    case vtExtended:
        return std::int32_t(CalkowitaZ(w.VExtended(), std::numeric_limits<std::int32_t>::min(),
                                       std::numeric_limits<std::int32_t>::max(), rodzaj));
    case vtCurrency:
        return W32Bitach(CalkowitaZCurrency(w.VCurrency()), rodzaj);
    case vtVariant:
        return VarToInt(w.VVariant());
    case vtInt64:
        return W32Bitach(w.VInt64(), rodzaj);
    default:
        if (JestTekstem(rodzaj))
            return StrToInt(w.JakoTekst());
        BladTypuParametru(rodzaj);
    }
}

std::int64_t ParamJakoInt64(const TElementParam& p_Element)
{
    const TVarRec& w = p_Element.Wartosc();
    const std::uint8_t rodzaj = p_Element.Rodzaj();
    switch (rodzaj) {
    case vtInteger:
    case vtBoolean:
    case vtChar:
        // These three kinds fit in 32 bits, so the narrower reading cannot refuse them and the
        // rules stay in one place.
        return ParamJakoInteger(p_Element);
    case vtPointer:
        return Adres(w);
    case vtExtended:
        // 2^63 itself is not a 64-bit integer; the bound below it is exact.
        return CalkowitaZ(w.VExtended(), -0x1p63L, 0x1p63L - 1, rodzaj);
    case vtCurrency:
        return CalkowitaZCurrency(w.VCurrency());
    case vtVariant:
        return VarToInt64(w.VVariant());
    case vtInt64:
        return w.VInt64();
    default:
        if (JestTekstem(rodzaj))
            return StrToInt64(w.JakoTekst());
        BladTypuParametru(rodzaj);
    }
}

bool ParamJakoBoolean(const TElementParam& p_Element)
{
    const TVarRec& w = p_Element.Wartosc();
    const std::uint8_t rodzaj = p_Element.Rodzaj();
    // Extended, Currency, object, class and interface elements have no case here and are refused,
    // so a float 1.0 is an error and not true.
    switch (rodzaj) {
    case vtInteger:
        return w.VInteger() != 0;
    case vtBoolean:
        return w.VBoolean();
    case vtChar:
        return w.VChar() != 0;
    case vtPointer:
        return w.VWskaznik() != nullptr;
    case vtVariant:
        return VarToBool(w.VVariant());
    case vtInt64:
        return w.VInt64() != 0;
    default:
        if (JestTekstem(rodzaj))
            return TekstNaBoolean(w.JakoTekst());
        BladTypuParametru(rodzaj);
    }
}

Extended ParamJakoExtended(const TElementParam& p_Element)
{
    const TVarRec& w = p_Element.Wartosc();
    const std::uint8_t rodzaj = p_Element.Rodzaj();
    // Boolean and pointer elements are refused here, although ParamJakoInteger takes both.
    switch (rodzaj) {
    case vtInteger:
        return w.VInteger();
    case vtChar:
        return TekstNaExtended(w.JakoTekst());
    case vtExtended:
        return w.VExtended();
    case vtCurrency:
        return w.VCurrency().JakoExtended();
    case vtVariant:
        return VarToDouble(w.VVariant());
    case vtInt64:
        return Extended(w.VInt64());
    default:
        if (JestTekstem(rodzaj))
            return TekstNaExtended(w.JakoTekst());
        BladTypuParametru(rodzaj);
    }
}

Variant ParamJakoVariant(const TElementParam& p_Element)
{
    const TVarRec& w = p_Element.Wartosc();
    // The text kinds are listed one by one instead of through JestTekstem because each group needs
    // its own variant type: 8-bit texts keep their bytes, wide ones become Unicode. Objects,
    // classes and interfaces are refused.
    switch (p_Element.Rodzaj()) {
    case vtInteger:
        return Variant(int(w.VInteger()));
    case vtBoolean:
        return Variant(w.VBoolean());
    case vtChar:
        return Variant::AnsiString(QByteArray(1, char(w.VChar())));
    case vtExtended:
        // The variant holds a double, so digits of an Extended beyond double precision are rounded
        // away.
        return Variant(double(w.VExtended()));
    case vtString:
    case vtPChar:
    case vtAnsiString:
        return Variant::AnsiString(w.VBajty());
    case vtPointer:
        return Variant(static_cast<long long>(Adres(w)));
    case vtWideChar:
    case vtPWideChar:
    case vtUnicodeString:
        return Variant(w.JakoTekst());
    case vtWideString:
        return Variant::OleStr(w.VTekst());
    case vtCurrency:
        return Variant(w.VCurrency());
    case vtVariant:
        return w.VVariant();
    case vtInt64:
        return Variant(static_cast<long long>(w.VInt64()));
    default:
        BladTypuParametru(p_Element.Rodzaj());
    }
}

} // namespace kw
