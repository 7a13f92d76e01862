// TElementParam: one element of a parameter array (TArrayOfConst).
//
// An element is an argument of the open argument lists (TVarRec already owns
// its texts, numbers and variants, so copying one copies them) plus what an
// array must hold beyond that: one count of a parameter object held as an
// object element, one count of an interface, and the kind byte of an element
// that outside data named with a kind this library does not know. Copying an
// element counts again; destroying it lets go of its counts.
//
// Objects, classes and interfaces must be the model's own (ArgPola, ArgKlasy,
// ArgInterfejsu): a pointer without the model's tag could be anything, so it
// is refused rather than read.
#pragma once

#include "platforma/ArgumentyOtwarte.h"

#include <QString>

#include <cstdint>

namespace kw {

class IKWInterfejs;
class TKlasa;
class TKWParamBazowy;
class TObiektBazowy;
class TPole;

// The number of element kinds (0 .. 17).
inline constexpr std::uint8_t IleRodzajowParam = 18;

// Model classes and interfaces as arguments, with the model's tags.
const void* RodzinaKlas() noexcept;
const void* RodzinaInterfejsow() noexcept;
TVarRec ArgKlasy(const TKlasa* p_Klasa);
TVarRec ArgInterfejsu(IKWInterfejs* p_Interfejs);

class TElementParam
{
public:
    // The empty element: integer 0.
    TElementParam() noexcept;
    // A copy of p_Argument. An object, class or interface without the model's
    // tag raises "Błąd inicjalizacji w %s:\rźródło danych jest typu %s"
    // (p_Gdzie, "TObject", "TClass" or "IInterface").
    TElementParam(const TVarRec& p_Argument, const QString& p_Gdzie);
    // A variant element (kind 13).
    explicit TElementParam(const Variant& p_Wartosc);
    // An element of a kind outside 0 .. 17, as stored data may name one.
    static TElementParam NieznanegoRodzaju(std::uint8_t p_Rodzaj);

    TElementParam(const TElementParam& p_Inny);
    TElementParam(TElementParam&& p_Inny) noexcept;
    TElementParam& operator=(const TElementParam& p_Inny);
    TElementParam& operator=(TElementParam&& p_Inny) noexcept;
    ~TElementParam();

    std::uint8_t Rodzaj() const noexcept { return FRodzaj; }
    bool ZnanyRodzaj() const noexcept { return FRodzaj < IleRodzajowParam; }
    // Kind 0 with value 0.
    bool JestPusty() const noexcept;
    // The value (for an unknown kind: the integer 0).
    const TVarRec& Wartosc() const noexcept { return FWartosc; }

    // The model object of an object element; null for a nil object or another
    // kind.
    TPole* Obiekt() const noexcept;
    // The parameter object of an object element, when it is one.
    TKWParamBazowy* ObiektParam() const noexcept;
    // The class of a class element; null for nil or another kind.
    const TKlasa* KlasaElementu() const noexcept;
    // The interface of an interface element; null for nil or another kind.
    IKWInterfejs* Interfejs() const noexcept;

private:
    void Trzymaj() const noexcept;
    void Pusc() noexcept;

    TVarRec FWartosc;
    std::uint8_t FRodzaj;
};

} // namespace kw
