// TListaWartBazowa: the base of the value lists, fields that hold a sequence
// of plain values (numbers or texts) instead of objects.
//
// A value list is an object of the model: a class declares one as a field,
// and it is compared, copied, zeroed and described like any object. It owns
// its values; they have no parent and no back-links. It has no lock of its
// own: it shares its parent's, like the object lists, and its operations do
// not lock (the accessors of the holding object do). In a path, "[i]" names
// element i (a position up to 32767, the widest a field number holds).
#pragma once

#include "KWKontrolki/TypyPolBazowe/ObiektBazowy.h"
#include "platforma/ArgumentyOtwarte.h"

#include <cstdint>

namespace kw {

class TObiekt;

// The class of the value lists: "[i]" on the class level names element i.
class TKlasaListyWart : public TKlasaObiektu
{
public:
    const TKlasaObiektu* KrokKlasy(QStringView p_Sciezka, QStringView& p_Reszta,
                                   std::int16_t& p_IDPola) const override;

protected:
    using TKlasaObiektu::TKlasaObiektu;
};

class TListaWartBazowa : public TObiektBazowy
{
public:
    using Meta = TKlasaListyWart;
    KW_KLASA(TListaWartBazowa, TObiektBazowy)

    // Adds the value(s) of field p_NrPola of p_Obiekt (of p_Obiekt itself when
    // p_NrPola is negative); true when the list grew. Abstract here.
    virtual bool DolaczWartosc(TObiektBazowy* p_Obiekt, std::int16_t p_NrPola, bool p_DuplikatyOk,
                               bool p_Posortowana);
    // The number of values. Abstract here.
    virtual std::int32_t IleWartosci() const;
    // Value p_NrElem as text; "" outside the list. Abstract here.
    virtual QString TekstowoElemNr(std::int32_t p_NrElem) const;
    // Value p_NrElem as a variant; Null outside the list. Abstract here.
    virtual Variant VariantowoElemNr(std::int32_t p_NrElem) const;

    // Adds the fields p_KtorePola (numbers, names or paths) of p_Obiekt that
    // have a value, in order, with DolaczWartosc; true when any call added.
    // Locks the object, then this list. Nothing for a null object; a selector
    // of another kind raises "<class>.DolaczZObiektu: Błędny typ indeksu".
    bool DolaczZObiektu(TObiekt* p_Obiekt, TArgumenty p_KtorePola, bool p_DuplikatyOk, bool p_Posortowana);

    TSekcja* Sekcja() const noexcept override { return Rodzic() != nullptr ? Rodzic()->Sekcja() : nullptr; }

    // Any field number: the list is not empty.
    bool MaWartoscPola(std::int16_t p_NrPola) const override;
    // False empties the list; true does nothing.
    void UstawMaWartosc(std::int16_t p_NrPola, bool p_MaWartosc) override;

    // Element p_NrPola, as a path "[i]" reaches it.
    QString TekstPola(std::int16_t p_NrPola) override { return TekstowoElemNr(p_NrPola); }
    Variant VariantPola(std::int16_t p_NrPola) override { return VariantowoElemNr(p_NrPola); }

    // The text form as a UString variant; writing one writes the text form.
    Variant JakoVariant() const override;
    void UstawJakoVariant(const Variant& p_Wartosc) override;

protected:
    TListaWartBazowa() = default;

    // "[i]": element i, which must exist (paths create no elements); "Self"
    // and "^" as for any object.
    TObiektBazowy* KrokSciezki(QStringView p_Sciezka, QStringView& p_Reszta, std::int16_t& p_IDPola,
                               bool p_Tworz) override;

    // A text starting with "o" or "{" holds the object's text or JSON form,
    // which comes with the stored forms; until then this raises BladWywolania.
    [[noreturn]] void WczytajZTekstuObiektu(const QString& p_Tekst);
};

namespace ListyWart {

// The position a "[i]" selector names (the text between the brackets): a
// whole number 0 ... 32767, else -1.
std::int32_t PozycjaSelektora(QStringView p_Selektor);

} // namespace ListyWart

} // namespace kw
