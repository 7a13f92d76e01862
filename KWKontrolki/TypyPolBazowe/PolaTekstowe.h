// Text fields: UTF-16 text, 8-bit text (code page 1250) and OLE text.
#pragma once

#include "KWKontrolki/TypyPolBazowe/Pole.h"
#include "platforma/KodowanieZnakow.h"

#include <QString>

namespace kw {

// UTF-16 text. Compares by the text comparison rule of the comparer's locale;
// without a comparer, case-insensitively in the code page 1250 order. A mask
// is a format string with the value as its one "%s" argument.
class TPoleString : public TPole
{
public:
    struct Meta : TPole::Meta
    {
        using TPole::Meta::Meta;
        Variant PustaWartosc() const override;
    };
    KW_KLASA(TPoleString, TPole)
    KW_ZAPIS_BINARNY

    QString Wartosc;

    Variant JakoVariant() const override;
    void UstawJakoVariant(const Variant& p_Wartosc) override;
    QString JakoString() const override;
    void UstawJakoString(const QString& p_Wartosc) override;
    std::int64_t ZajmowanaPamiec() const override;
    void ZerujDane() override;
    QString WartWgMaski(const QString& p_Maska, const TFormatSettings* p_FS) const override;
    void KopiujDane(const TPole* p_Pole, TKopierDanych* p_Kopier) override;
    TWynikPorownania Porownaj(const TPole* p_Pole, TPorownywaczDanych* p_Porownywacz) const override;
    TWynikPorownania PorownajZCecha(const TVarRec& p_Cecha, TRozmiarLiter p_RozmLiter,
                                    std::uint32_t p_LocaleID) const override;

protected:
    TPoleString() = default;
    ~TPoleString() override = default;
};

// 8-bit text, code page 1250 by convention. Its text form decodes the bytes;
// writing text encodes it with "?" for characters the code page lacks.
// Compares byte-wise, folding ASCII letters unless the comparer says case
// matters.
class TPoleRawByteString : public TPole
{
public:
    struct Meta : TPole::Meta
    {
        using TPole::Meta::Meta;
        Variant PustaWartosc() const override;
    };
    KW_KLASA(TPoleRawByteString, TPole)
    KW_ZAPIS_BINARNY

    RawByteString Wartosc;

    Variant JakoVariant() const override;
    void UstawJakoVariant(const Variant& p_Wartosc) override;
    QString JakoString() const override;
    void UstawJakoString(const QString& p_Wartosc) override;
    RawByteString JakoKWAnsiString() const override;
    void UstawJakoKWAnsiString(const RawByteString& p_Wartosc) override;
    std::int64_t ZajmowanaPamiec() const override;
    void ZerujDane() override;
    QString WartWgMaski(const QString& p_Maska, const TFormatSettings* p_FS) const override;
    void KopiujDane(const TPole* p_Pole, TKopierDanych* p_Kopier) override;
    TWynikPorownania Porownaj(const TPole* p_Pole, TPorownywaczDanych* p_Porownywacz) const override;

protected:
    TPoleRawByteString() = default;
    ~TPoleRawByteString() override = default;
};

// OLE text. Its text form is the value's UTF-8 bytes read as code page 1250
// characters (and back when written), which is how the stored forms carry it.
// Compares ordinally for locales 0, 4096 and 127; without a comparer,
// ordinally and case-insensitively.
class TPoleWideString : public TPole
{
public:
    struct Meta : TPole::Meta
    {
        using TPole::Meta::Meta;
        Variant PustaWartosc() const override;
    };
    KW_KLASA(TPoleWideString, TPole)
    KW_ZAPIS_BINARNY

    QString Wartosc;

    Variant JakoVariant() const override;
    void UstawJakoVariant(const Variant& p_Wartosc) override;
    QString JakoString() const override;
    void UstawJakoString(const QString& p_Wartosc) override;
    std::int64_t ZajmowanaPamiec() const override;
    void ZerujDane() override;
    QString WartWgMaski(const QString& p_Maska, const TFormatSettings* p_FS) const override;
    void KopiujDane(const TPole* p_Pole, TKopierDanych* p_Kopier) override;
    TWynikPorownania Porownaj(const TPole* p_Pole, TPorownywaczDanych* p_Porownywacz) const override;
    TWynikPorownania PorownajZCecha(const TVarRec& p_Cecha, TRozmiarLiter p_RozmLiter,
                                    std::uint32_t p_LocaleID) const override;

protected:
    TPoleWideString() = default;
    ~TPoleWideString() override = default;
};

} // namespace kw
