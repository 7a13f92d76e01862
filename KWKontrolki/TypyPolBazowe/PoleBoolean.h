// A Boolean field. Its text form is "T" or "N"; text is read by the Boolean
// text rule (RegulyTekstowe.h).
#pragma once

#include "KWKontrolki/TypyPolBazowe/Pole.h"

#include <cstdint>

namespace kw {

class TPoleBoolean : public TPole
{
public:
    struct Meta : TPole::Meta
    {
        using TPole::Meta::Meta;
        Variant PustaWartosc() const override;
    };
    KW_KLASA(TPoleBoolean, TPole)
    KW_ZAPIS_BINARNY

    // 0 or 1: the stored byte of the persistent forms.
    std::uint8_t Wartosc = 0;

    Variant JakoVariant() const override;
    void UstawJakoVariant(const Variant& p_Wartosc) override;
    QString JakoString() const override;
    void UstawJakoString(const QString& p_Wartosc) override;
    void ZerujDane() override;
    // A mask "yes;no" gives its first item for true and its second for false;
    // a mask without ";" gives itself for true and "" for false.
    QString WartWgMaski(const QString& p_Maska, const TFormatSettings* p_FS) const override;
    void KopiujDane(const TPole* p_Pole, TKopierDanych* p_Kopier) override;
    // False before true.
    TWynikPorownania Porownaj(const TPole* p_Pole, TPorownywaczDanych* p_Porownywacz) const override;

protected:
    TPoleBoolean() = default;
    ~TPoleBoolean() override = default;
};

} // namespace kw
