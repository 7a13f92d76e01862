// Descriptions of classes, as the class registry builds them from the
// declarations: one TWlasciwosc per declared property, ancestors first.
#pragma once

#include "KWKontrolki/TypyPolBazowe/ListaZObiektami.h"
#include "KWKontrolki/TypyPolBazowe/Obiekt.h"

namespace kw {

class TWlasciwosc : public TObiekt
{
public:
    KW_KLASA(TWlasciwosc, TObiekt)
    KW_POLA(Wl::String("Nazwa"))
    KW_WLASCIWOSC(String, Nazwa, 0)

    // The field class of the property.
    const TKlasaPola* KlasaPola() const noexcept { return FKlasaPola; }
    // The field number of the property in its class.
    std::int16_t NrPola() const noexcept { return FNrPola; }
    // Whether the property is saved for p_Obiekt (an instance of the class).
    bool Zapisywane(const TObiektBazowy& p_Obiekt) const;

protected:
    TWlasciwosc() = default;

private:
    friend class TOpisKlasy;
    const TKlasaPola* FKlasaPola = nullptr;
    std::int16_t FNrPola = -1;
};

// The properties of a class, in field order.
class TListaWlasciwosci : public TListaObiektow
{
    KW_LISTA_OBIEKTOW(TListaWlasciwosci, TListaObiektow, TWlasciwosc)
};

class TOpisKlasy : public TObiekt
{
public:
    KW_KLASA(TOpisKlasy, TObiekt)
    KW_POLA(Wl::String("NazwaKlasy"), Wl::String("NazwaModulu"), Wl::Pole<TListaWlasciwosci>("Wlasciwosci"))
    KW_WLASCIWOSC(String, NazwaKlasy, 0)
    KW_WLASCIWOSC(String, NazwaModulu, 1)

    // The description of p_Klasa; an undescribable declaration raises
    // "Błąd generowania opisu klasy".
    static KWPtr<TOpisKlasy> Opisz(const TKlasaPola& p_Klasa);

    const TKlasaPola* OpisywanaKlasa() const noexcept { return FKlasa; }
    const TListaWlasciwosci& Wlasciwosci() const;
    // The property of that name (letter case ignored), or null.
    const TWlasciwosc* Wlasciwosc(QStringView p_Nazwa) const;

protected:
    TOpisKlasy() = default;

private:
    const TKlasaPola* FKlasa = nullptr;
};

} // namespace kw
