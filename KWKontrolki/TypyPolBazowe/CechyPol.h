// Field features: settings a field of the object model hands to the control
// that edits it (description, requiredness, size, validation settings ...).
//
// A feature is a kind and a value. Requiredness carries an array (the
// requiredness, then optionally the reason), so the value is a list; the
// other kinds use its first element.
#pragma once

#include "platforma/Variant.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <functional>
#include <utility>

namespace kw {

enum class TTypCechyPola : std::uint8_t
{
    tcpOpis,
    tcpTylkoDoOdczytu,
    tcpNiewidoczne,
    tcpPoleKrytyczne,
    tcpWymagalnosc,
    tcpPoleZmieniaCechyPol,
    tcpMaxLiczbaElem,
    tcpBezWalidacji,
    tcpPolaUnikalne,
    tcpOpisFormatu,
    tcpFormat,
    tcpFormatRegEx,
    tcpRozmiar,
    tcpTylkoDuze,
    tcpNazwa,
    tcpFunkcjaWalidacji,
    tcpTypDanych,
    tcpUjemneTez,
    tcpCyfry,
    tcpZnaki,
    tcpMaxLiczbaCyfr,
    tcpPrecyzja,
    tcpPolskieTez,
    tcpZnakiDodatkowe,
    tcpMinWartosc,
    tcpMaxWartosc,
};

// The kind's identifier as written in the code ("tcpOpis").
inline QString NazwaTypuCechyPola(TTypCechyPola p_Typ)
{
    static const char* const Nazwy[] = {
        "tcpOpis",          "tcpTylkoDoOdczytu",
        "tcpNiewidoczne",   "tcpPoleKrytyczne",
        "tcpWymagalnosc",   "tcpPoleZmieniaCechyPol",
        "tcpMaxLiczbaElem", "tcpBezWalidacji",
        "tcpPolaUnikalne",  "tcpOpisFormatu",
        "tcpFormat",        "tcpFormatRegEx",
        "tcpRozmiar",       "tcpTylkoDuze",
        "tcpNazwa",         "tcpFunkcjaWalidacji",
        "tcpTypDanych",     "tcpUjemneTez",
        "tcpCyfry",         "tcpZnaki",
        "tcpMaxLiczbaCyfr", "tcpPrecyzja",
        "tcpPolskieTez",    "tcpZnakiDodatkowe",
        "tcpMinWartosc",    "tcpMaxWartosc",
    };
    const auto Indeks = static_cast<std::size_t>(p_Typ);
    return Indeks < std::size(Nazwy) ? QString::fromLatin1(Nazwy[Indeks]) : QString::number(Indeks);
}

// What a validation-function feature carries: the text and the default check's
// result in, whether the text is valid out.
using TFunkcjaWalidacji = std::function<bool(const QString& p_Tekst, bool p_WynikDomyslny)>;

class ICechaPola
{
public:
    virtual ~ICechaPola() = default;
    virtual TTypCechyPola Typ() const = 0;
    // The function of a tcpFunkcjaWalidacji feature; empty for any other.
    virtual TFunkcjaWalidacji FunkcjaWalidacji() const { return {}; }
    // The whole value; a single value is a list of one.
    virtual QList<Variant> Elementy() const = 0;
    // The first element (Empty when there is none).
    Variant Wartosc() const
    {
        const QList<Variant> Lista = Elementy();
        return Lista.isEmpty() ? Variant() : Lista.first();
    }
};

// A plain feature: what the object model and tests hand over.
class TCechaPola : public ICechaPola
{
public:
    TCechaPola(TTypCechyPola p_Typ, const Variant& p_Wartosc) : FTyp(p_Typ), FElementy{p_Wartosc} {}
    TCechaPola(TTypCechyPola p_Typ, QList<Variant> p_Elementy) : FTyp(p_Typ), FElementy(std::move(p_Elementy))
    {}

    TTypCechyPola Typ() const override { return FTyp; }
    QList<Variant> Elementy() const override { return FElementy; }

private:
    TTypCechyPola FTyp;
    QList<Variant> FElementy;
};

// The validation-function feature: a function, no value.
class TCechaFunkcjiWalidacji : public ICechaPola
{
public:
    explicit TCechaFunkcjiWalidacji(TFunkcjaWalidacji p_Funkcja) : FFunkcja(std::move(p_Funkcja)) {}

    TTypCechyPola Typ() const override { return TTypCechyPola::tcpFunkcjaWalidacji; }
    QList<Variant> Elementy() const override { return {}; }
    TFunkcjaWalidacji FunkcjaWalidacji() const override { return FFunkcja; }

private:
    TFunkcjaWalidacji FFunkcja;
};

} // namespace kw
