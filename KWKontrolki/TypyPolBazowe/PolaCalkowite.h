// Numeric fields: the numeric and integer bases and the six integer classes.
//
// Every integer field takes variants of integer and text types, and floating
// and currency variants without a fraction; other types and values outside
// the field's range fail an assertion and leave the value as it was. Text
// outside the field's range is rejected the same way (never truncated).
#pragma once

#include "KWKontrolki/TypyPolBazowe/Pole.h"

#include <cstdint>

namespace kw {

// Base of the numeric fields. Creatable, but its slots are abstract.
class TPoleNumeryczne : public TPole
{
public:
    KW_KLASA(TPoleNumeryczne, TPole)

    // The value as a double; abstract here.
    virtual double JakoDouble() const;

protected:
    TPoleNumeryczne() = default;
    ~TPoleNumeryczne() override = default;
};

// Base of the integer fields. Creatable, but its slots are abstract.
class TPoleCalkowitoliczbowe : public TPoleNumeryczne
{
public:
    KW_KLASA(TPoleCalkowitoliczbowe, TPoleNumeryczne)

    // The value as a signed 32-bit integer; abstract here. A value outside
    // that range fails the assertion "Assertion failure".
    virtual std::int32_t JakoInteger() const;
    // The value as a signed 64-bit integer; by default JakoInteger.
    virtual std::int64_t JakoInt64() const;

protected:
    TPoleCalkowitoliczbowe() = default;
    ~TPoleCalkowitoliczbowe() override = default;
};

// The class operations every concrete integer field shares: its empty value
// is the Integer variant 0.
struct TMetaPolaCalkowitego : TPoleCalkowitoliczbowe::Meta
{
    using TPoleCalkowitoliczbowe::Meta::Meta;
    Variant PustaWartosc() const override;
};

// Unsigned 8-bit. A mask "?zero;one;two" gives the item the value numbers
// (from 0; "" past the end); any other mask is a number picture.
class TPoleByte : public TPoleCalkowitoliczbowe
{
public:
    using Meta = TMetaPolaCalkowitego;
    KW_KLASA(TPoleByte, TPoleCalkowitoliczbowe)
    KW_ZAPIS_BINARNY

    std::uint8_t Wartosc = 0;

    Variant JakoVariant() const override;
    void UstawJakoVariant(const Variant& p_Wartosc) override;
    QString JakoString() const override;
    void UstawJakoString(const QString& p_Wartosc) override;
    void ZerujDane() override;
    QString WartWgMaski(const QString& p_Maska, const TFormatSettings* p_FS) const override;
    void KopiujDane(const TPole* p_Pole, TKopierDanych* p_Kopier) override;
    TWynikPorownania Porownaj(const TPole* p_Pole, TPorownywaczDanych* p_Porownywacz) const override;
    double JakoDouble() const override;
    std::int32_t JakoInteger() const override;

protected:
    TPoleByte() = default;
    ~TPoleByte() override = default;
};

// Signed 16-bit; masks as TPoleByte.
class TPoleSmallint : public TPoleCalkowitoliczbowe
{
public:
    using Meta = TMetaPolaCalkowitego;
    KW_KLASA(TPoleSmallint, TPoleCalkowitoliczbowe)
    KW_ZAPIS_BINARNY

    std::int16_t Wartosc = 0;

    Variant JakoVariant() const override;
    void UstawJakoVariant(const Variant& p_Wartosc) override;
    QString JakoString() const override;
    void UstawJakoString(const QString& p_Wartosc) override;
    void ZerujDane() override;
    QString WartWgMaski(const QString& p_Maska, const TFormatSettings* p_FS) const override;
    void KopiujDane(const TPole* p_Pole, TKopierDanych* p_Kopier) override;
    TWynikPorownania Porownaj(const TPole* p_Pole, TPorownywaczDanych* p_Porownywacz) const override;
    double JakoDouble() const override;
    std::int32_t JakoInteger() const override;

protected:
    TPoleSmallint() = default;
    ~TPoleSmallint() override = default;
};

// Unsigned 16-bit; masks as TPoleByte.
class TPoleWord : public TPoleCalkowitoliczbowe
{
public:
    using Meta = TMetaPolaCalkowitego;
    KW_KLASA(TPoleWord, TPoleCalkowitoliczbowe)
    KW_ZAPIS_BINARNY

    std::uint16_t Wartosc = 0;

    Variant JakoVariant() const override;
    void UstawJakoVariant(const Variant& p_Wartosc) override;
    QString JakoString() const override;
    void UstawJakoString(const QString& p_Wartosc) override;
    void ZerujDane() override;
    QString WartWgMaski(const QString& p_Maska, const TFormatSettings* p_FS) const override;
    void KopiujDane(const TPole* p_Pole, TKopierDanych* p_Kopier) override;
    TWynikPorownania Porownaj(const TPole* p_Pole, TPorownywaczDanych* p_Porownywacz) const override;
    double JakoDouble() const override;
    std::int32_t JakoInteger() const override;

protected:
    TPoleWord() = default;
    ~TPoleWord() override = default;
};

// Signed 32-bit; masks as TPoleByte.
class TPoleInteger : public TPoleCalkowitoliczbowe
{
public:
    using Meta = TMetaPolaCalkowitego;
    KW_KLASA(TPoleInteger, TPoleCalkowitoliczbowe)
    KW_ZAPIS_BINARNY

    std::int32_t Wartosc = 0;

    Variant JakoVariant() const override;
    void UstawJakoVariant(const Variant& p_Wartosc) override;
    QString JakoString() const override;
    void UstawJakoString(const QString& p_Wartosc) override;
    void ZerujDane() override;
    QString WartWgMaski(const QString& p_Maska, const TFormatSettings* p_FS) const override;
    void KopiujDane(const TPole* p_Pole, TKopierDanych* p_Kopier) override;
    TWynikPorownania Porownaj(const TPole* p_Pole, TPorownywaczDanych* p_Porownywacz) const override;
    TWynikPorownania PorownajZCecha(const TVarRec& p_Cecha, TRozmiarLiter p_RozmLiter,
                                    std::uint32_t p_LocaleID) const override;
    double JakoDouble() const override;
    std::int32_t JakoInteger() const override;

protected:
    TPoleInteger() = default;
    ~TPoleInteger() override = default;
};

// Unsigned 32-bit. Text that is not a number raises KWException; a mask is a
// number picture.
class TPoleCardinal : public TPoleCalkowitoliczbowe
{
public:
    using Meta = TMetaPolaCalkowitego;
    KW_KLASA(TPoleCardinal, TPoleCalkowitoliczbowe)
    KW_ZAPIS_BINARNY

    std::uint32_t Wartosc = 0;

    Variant JakoVariant() const override;
    void UstawJakoVariant(const Variant& p_Wartosc) override;
    QString JakoString() const override;
    void UstawJakoString(const QString& p_Wartosc) override;
    void ZerujDane() override;
    QString WartWgMaski(const QString& p_Maska, const TFormatSettings* p_FS) const override;
    void KopiujDane(const TPole* p_Pole, TKopierDanych* p_Kopier) override;
    TWynikPorownania Porownaj(const TPole* p_Pole, TPorownywaczDanych* p_Porownywacz) const override;
    double JakoDouble() const override;
    std::int32_t JakoInteger() const override;
    std::int64_t JakoInt64() const override;

protected:
    TPoleCardinal() = default;
    ~TPoleCardinal() override = default;
};

// Signed 64-bit; a mask is a number picture.
class TPoleInt64 : public TPoleCalkowitoliczbowe
{
public:
    using Meta = TMetaPolaCalkowitego;
    KW_KLASA(TPoleInt64, TPoleCalkowitoliczbowe)
    KW_ZAPIS_BINARNY

    std::int64_t Wartosc = 0;

    Variant JakoVariant() const override;
    void UstawJakoVariant(const Variant& p_Wartosc) override;
    QString JakoString() const override;
    void UstawJakoString(const QString& p_Wartosc) override;
    void ZerujDane() override;
    QString WartWgMaski(const QString& p_Maska, const TFormatSettings* p_FS) const override;
    void KopiujDane(const TPole* p_Pole, TKopierDanych* p_Kopier) override;
    TWynikPorownania Porownaj(const TPole* p_Pole, TPorownywaczDanych* p_Porownywacz) const override;
    double JakoDouble() const override;
    std::int32_t JakoInteger() const override;
    std::int64_t JakoInt64() const override;

protected:
    TPoleInt64() = default;
    ~TPoleInt64() override = default;
};

} // namespace kw
