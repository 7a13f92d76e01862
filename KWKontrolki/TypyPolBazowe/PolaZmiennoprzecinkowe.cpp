/*
 * Implements the double and currency fields and the test that picks how a variant is read. Text,
 * whether passed directly or inside a variant, goes through the tolerant parsers, while other
 * variants use the Variant conversions. Display uses the general format or a number mask.
 * Comparison checks the other field before casting it and does not use the comparer.
 */
#include "KWKontrolki/TypyPolBazowe/PolaZmiennoprzecinkowe.h"

#include "KWKontrolki/TypyPolBazowe/RegulyTekstowe.h"
#include "platforma/FormatFloat.h"
#include "platforma/KonwersjeLiczb.h"

#include <cmath>

namespace kw {

KW_KLASA_IMPL(TPoleZmiennoprzecinkowe, "TypyPolBazowe")
KW_KLASA_IMPL(TPoleDouble, "TypyPolBazowe")
KW_KLASA_IMPL(TPoleCurrency, "TypyPolBazowe")

namespace {

const TFormatSettings& Ustawienia(const TFormatSettings* p_FS)
{
    return p_FS != nullptr ? *p_FS : FormatSettings();
}

} // namespace

bool JestWariantemTekstowym(const Variant& p_Wartosc)
{
    // Whatever is not listed here, Empty and Null included, is left to the Variant conversions.
    switch (p_Wartosc.Typ()) {
    case varOleStr:
    case varString:
    case varUString:
    case varStrArg:
    case varUStrArg:
        return true;
    default:
        return false;
    }
}

Variant TMetaPolaZmiennoprzecinkowego::PustaWartosc() const
{
    return Variant(Currency());
}

// --- TPoleDouble -------------------------------------------------------------

Variant TPoleDouble::JakoVariant() const
{
    return Variant(Wartosc);
}

void TPoleDouble::UstawJakoVariant(const Variant& p_Wartosc)
{
    Wartosc = JestWariantemTekstowym(p_Wartosc) ? TekstNaDouble(VarToStr(p_Wartosc)) : VarToDouble(p_Wartosc);
}

QString TPoleDouble::JakoString() const
{
    return FloatToStr(Wartosc);
}

void TPoleDouble::UstawJakoString(const QString& p_Wartosc)
{
    Wartosc = TekstNaDouble(p_Wartosc);
}

void TPoleDouble::ZerujDane()
{
    Wartosc = 0;
}

QString TPoleDouble::WartWgMaski(const QString& p_Maska, const TFormatSettings* p_FS) const
{
    // An empty mask gives the general format, as in JakoString, but with the caller's settings
    // when they are passed.
    if (p_Maska.isEmpty())
        return FloatToStr(Wartosc, Ustawienia(p_FS));
    return FormatFloat(p_Maska, Wartosc, Ustawienia(p_FS));
}

void TPoleDouble::KopiujDane(const TPole* p_Pole, TKopierDanych* p_Kopier)
{
    // A source of an unrelated class (copying by common ancestor) holds no such value.
    if (const auto* zrodlo = JakoTyp<TPoleDouble>(p_Pole, SprawdzKopiowane(p_Pole, p_Kopier)))
        Wartosc = zrodlo->Wartosc;
}

TWynikPorownania TPoleDouble::Porownaj(const TPole* p_Pole, TPorownywaczDanych*) const
{
    SprawdzPorownywane(p_Pole);
    const double inna = static_cast<const TPoleDouble*>(p_Pole)->Wartosc;
    // This must come before the ordering below: every < with a NaN is false, so the last line
    // would return 0 and call a NaN equal to any number.
    if (std::isnan(Wartosc) || std::isnan(inna))
        return 1;
    // Only < is needed: 1.5 against 2.0 gives -1, 2.0 against 1.5 gives 1, and 0 is left when
    // neither is smaller.
    return TWynikPorownania(Wartosc < inna ? -1 : (inna < Wartosc ? 1 : 0));
}

double TPoleDouble::JakoDouble() const
{
    return Wartosc;
}

// --- TPoleCurrency -----------------------------------------------------------

Variant TPoleCurrency::JakoVariant() const
{
    return Variant(Wartosc);
}

void TPoleCurrency::UstawJakoVariant(const Variant& p_Wartosc)
{
    // Text is parsed as extended and then rounded to four decimals: 1.23456 is 12345.6 units and
    // becomes 1.2346. Going through a double first could add a second rounding.
    if (JestWariantemTekstowym(p_Wartosc))
        Wartosc = Currency::ZLiczby(TekstNaExtended(VarToStr(p_Wartosc)));
    else
        Wartosc = VarToCurrency(p_Wartosc);
}

QString TPoleCurrency::JakoString() const
{
    return CurrToStr(Wartosc);
}

void TPoleCurrency::UstawJakoString(const QString& p_Wartosc)
{
    Wartosc = Currency::ZLiczby(TekstNaExtended(p_Wartosc));
}

void TPoleCurrency::ZerujDane()
{
    Wartosc = Currency();
}

QString TPoleCurrency::WartWgMaski(const QString& p_Maska, const TFormatSettings* p_FS) const
{
    if (p_Maska.isEmpty())
        return CurrToStr(Wartosc, Ustawienia(p_FS));
    return FormatFloat(p_Maska, Wartosc.JakoExtended(), Ustawienia(p_FS));
}

void TPoleCurrency::KopiujDane(const TPole* p_Pole, TKopierDanych* p_Kopier)
{
    if (const auto* zrodlo = JakoTyp<TPoleCurrency>(p_Pole, SprawdzKopiowane(p_Pole, p_Kopier)))
        Wartosc = zrodlo->Wartosc;
}

TWynikPorownania TPoleCurrency::Porownaj(const TPole* p_Pole, TPorownywaczDanych*) const
{
    SprawdzPorownywane(p_Pole);
    const Currency inna = static_cast<const TPoleCurrency*>(p_Pole)->Wartosc;
    // No NaN test is needed, since an amount counted in units has no such value.
    return TWynikPorownania(Wartosc < inna ? -1 : (inna < Wartosc ? 1 : 0));
}

double TPoleCurrency::JakoDouble() const
{
    // A double cannot hold many decimal fractions exactly, 0.1 among them, so Porownaj works on
    // Wartosc and not on this result.
    return Wartosc.JakoDouble();
}

} // namespace kw
