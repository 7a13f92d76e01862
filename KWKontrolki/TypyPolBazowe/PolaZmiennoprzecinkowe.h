// Floating-point fields: the floating base, double and currency.
//
// Text, and text variants, are read by the tolerant decimal rule with the
// kernel's separators (RegulyTekstowe.h); the text form is the general format
// with the process-wide settings.
#pragma once

#include "KWKontrolki/TypyPolBazowe/PolaCalkowite.h"
#include "platforma/Currency.h"

namespace kw {

// Base of the floating-point fields. Creatable, but its slots are abstract.
class TPoleZmiennoprzecinkowe : public TPoleNumeryczne
{
public:
    KW_KLASA(TPoleZmiennoprzecinkowe, TPoleNumeryczne)

protected:
    TPoleZmiennoprzecinkowe() = default;
    ~TPoleZmiennoprzecinkowe() override = default;
};

// The class operations the floating-point and date-time fields share: their
// empty value is the Currency variant 0.
struct TMetaPolaZmiennoprzecinkowego : TPoleZmiennoprzecinkowe::Meta
{
    using TPoleZmiennoprzecinkowe::Meta::Meta;
    Variant PustaWartosc() const override;
};

// An IEEE double. A NaN compares greater than anything, itself included.
class TPoleDouble : public TPoleZmiennoprzecinkowe
{
public:
    using Meta = TMetaPolaZmiennoprzecinkowego;
    KW_KLASA(TPoleDouble, TPoleZmiennoprzecinkowe)
    KW_ZAPIS_BINARNY

    double Wartosc = 0;

    Variant JakoVariant() const override;
    void UstawJakoVariant(const Variant& p_Wartosc) override;
    QString JakoString() const override;
    void UstawJakoString(const QString& p_Wartosc) override;
    void ZerujDane() override;
    // A mask is a number picture; without one, the general format.
    QString WartWgMaski(const QString& p_Maska, const TFormatSettings* p_FS) const override;
    void KopiujDane(const TPole* p_Pole, TKopierDanych* p_Kopier) override;
    TWynikPorownania Porownaj(const TPole* p_Pole, TPorownywaczDanych* p_Porownywacz) const override;
    double JakoDouble() const override;

protected:
    TPoleDouble() = default;
    ~TPoleDouble() override = default;
};

// A currency amount in 1/10000 units; numbers are rounded to that, ties to
// even.
class TPoleCurrency : public TPoleZmiennoprzecinkowe
{
public:
    using Meta = TMetaPolaZmiennoprzecinkowego;
    KW_KLASA(TPoleCurrency, TPoleZmiennoprzecinkowe)
    KW_ZAPIS_BINARNY

    Currency Wartosc;

    Variant JakoVariant() const override;
    void UstawJakoVariant(const Variant& p_Wartosc) override;
    QString JakoString() const override;
    void UstawJakoString(const QString& p_Wartosc) override;
    void ZerujDane() override;
    QString WartWgMaski(const QString& p_Maska, const TFormatSettings* p_FS) const override;
    void KopiujDane(const TPole* p_Pole, TKopierDanych* p_Kopier) override;
    TWynikPorownania Porownaj(const TPole* p_Pole, TPorownywaczDanych* p_Porownywacz) const override;
    double JakoDouble() const override;

protected:
    TPoleCurrency() = default;
    ~TPoleCurrency() override = default;
};

// A text variant: the kinds the tolerant decimal rule reads instead of the
// runtime's conversion.
bool JestWariantemTekstowym(const Variant& p_Wartosc);

} // namespace kw
