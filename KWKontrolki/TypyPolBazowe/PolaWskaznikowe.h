// Fields that point at objects.
//
// TPoleWskObiektu is a plain, non-owning pointer: the target is not told and
// the pointer may dangle when the target dies first (the price of a cheap
// pointer; use it only where the target is known to outlive the field).
// TPoleRefObiektu is a registered reference: it links itself into its
// target's back-link list, so the target's death clears it and its owner's
// has-value flag.
//
// Their text and variant forms carry the target's identity as a number; a
// number is never turned back into a pointer: writing accepts only what clears
// the field (0, "", Empty, Null) or the current target's own identity.
#pragma once

#include "KWKontrolki/TypyPolBazowe/ObiektBazowy.h"

namespace kw {

class TObiekt;

class TPoleWskObiektu : public TPole
{
public:
    struct Meta : TPole::Meta
    {
        using TPole::Meta::Meta;
        Variant PustaWartosc() const override;
    };
    KW_KLASA(TPoleWskObiektu, TPole)
    KW_ZAPIS_BINARNY

    TObiektBazowy* Wartosc = nullptr;

    // The identity of the target as a 64-bit integer (0 when null).
    Variant JakoVariant() const override;
    void UstawJakoVariant(const Variant& p_Wartosc) override;
    QString JakoString() const override;
    void UstawJakoString(const QString& p_Wartosc) override;
    void ZerujDane() override;
    // The target's value through the mask; "" without a target.
    QString WartWgMaski(const QString& p_Maska, const TFormatSettings* p_FS) const override;
    void KopiujDane(const TPole* p_Pole, TKopierDanych* p_Kopier) override;
    TWynikPorownania Porownaj(const TPole* p_Pole, TPorownywaczDanych* p_Porownywacz) const override;

protected:
    TPoleWskObiektu() = default;

    void PrzedUsunieciem() override;
    bool TrzymaReferencje() const override { return true; }
    void PrzepnijReferencje(const TKopierDanych& p_Kopier) override;
    // Points at p_Cel without any bookkeeping.
    virtual void Wskaz(TObiektBazowy* p_Cel) { Wartosc = p_Cel; }

private:
    // Writing a number or text: only clearing or the current identity.
    void UstawTozsamosc(bool p_Czysci, std::int64_t p_Tozsamosc, const char* p_Metoda);
};

class TPoleRefObiektu : public TPoleWskObiektu
{
public:
    KW_KLASA(TPoleRefObiektu, TPoleWskObiektu)

    // The object that holds this field (may be null).
    TObiektBazowy* Rodzic() const noexcept { return FRodzic; }

    // Points the reference at p_Wartosc: unlinks from the old target and links
    // into the new one, each under its lock.
    void UstawWartosc(TObiektBazowy* p_Wartosc);

    void ZerujDane() override;
    void KopiujDane(const TPole* p_Pole, TKopierDanych* p_Kopier) override;
    // The target goes: forget it, and clear the owner's has-value flag.
    void ZerujRefDo(TObiektBazowy* p_Obiekt) override;

protected:
    TPoleRefObiektu() = default;

    void Wskaz(TObiektBazowy* p_Cel) override { UstawWartosc(p_Cel); }

private:
    friend class TObiekt;
    TObiektBazowy* FRodzic = nullptr;
};

} // namespace kw
