// Field selectors: the elements of the open argument lists that name the
// fields an operation works on.
//
// A selector is an Integer (a field number; where an operation allows it, -1
// is the object itself or every field) or a text of one of the three string
// kinds (a field name or a path). Any other kind raises KWException
// "<code>: Błędny typ indeksu", the code naming the operation. Selectors come
// from outside: a number outside the 16-bit field range names no field, and
// paths are walked step by step, never recursively.
#pragma once

#include "KWKontrolki/TypyPolBazowe/ObiektBazowy.h"
#include "platforma/ArgumentyOtwarte.h"

#include <QString>
#include <QStringView>

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <unordered_set>

namespace kw {

class TKlasaTObiekt;

// A braced list as an open argument list: Argumenty({0, "Nazwa"}). The list
// lives until the end of the full expression that makes it.
inline TArgumenty Argumenty(std::initializer_list<TVarRec> p_Lista)
{
    return TArgumenty(p_Lista.begin(), p_Lista.size());
}

class TSelektorPola
{
public:
    // Reads p_Selektor; an unsupported kind raises "<p_Kod>: Błędny typ indeksu".
    static TSelektorPola Czytaj(const TVarRec& p_Selektor, QStringView p_Kod);

    bool JestNumerem() const noexcept { return FJestNumerem; }
    // The number as given (only for a number).
    std::int32_t Numer() const noexcept { return FNumer; }
    // The number as a field number (-1 included); nothing when it lies outside
    // the 16-bit range and so names no field.
    std::optional<std::int16_t> NrPola() const noexcept;
    // The name or path (only for a text).
    const QString& Sciezka() const noexcept { return FSciezka; }
    // A text without a "." or "[" part.
    bool JestProstaNazwa() const;

private:
    TSelektorPola() = default;

    bool FJestNumerem = false;
    std::int32_t FNumer = 0;
    QString FSciezka;
};

// A text with no "." or "[" in it.
bool JestProstaNazwa(QStringView p_Sciezka);

// The selector errors, naming the operation by its code.
[[noreturn]] void BladTypuIndeksu(QStringView p_Kod);
[[noreturn]] void BladPodpola(QStringView p_Kod, QStringView p_Sciezka);
[[noreturn]] void BladTypuPola(QStringView p_Kod, QStringView p_Sciezka);

// What a selector leads to: an object and a field number of it (-1: the
// object itself); Obiekt is null when it leads nowhere.
struct TCelSelektora
{
    TObiektBazowy* Obiekt = nullptr;
    std::int16_t NrPola = -1;

    explicit operator bool() const noexcept { return Obiekt != nullptr; }
    // The field itself (the object for -1), created with p_Tworz; null when
    // it does not exist.
    TPole* Pole(bool p_Tworz) const;
};

// Resolves a selector on p_Obiekt: a number n names field n of p_Obiekt (-1
// the object itself; a number outside the field range leads nowhere); a text
// goes through ObiektIPole with p_Tworz (without it a field must have a
// value).
TCelSelektora RozwiazSelektor(TObiektBazowy& p_Obiekt, const TSelektorPola& p_Selektor, bool p_Tworz);

// The fields an "all but" operation leaves out: numbers, and plain names
// compared case-insensitively with the class's field names. A name with a
// "." or "[" part raises "<p_Kod>: Błędne podpole = "<name>""; a selector of
// another kind "<p_Kod>: Błędny typ indeksu". Unknown names leave out nothing.
class TPolaPominiete
{
public:
    TPolaPominiete(const TKlasaTObiekt& p_Klasa, TArgumenty p_PominPola, QStringView p_Kod);

    bool Zawiera(std::int16_t p_NrPola) const { return FNumery.count(p_NrPola) != 0; }

private:
    std::unordered_set<std::int16_t> FNumery;
};

} // namespace kw
