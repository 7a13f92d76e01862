// The fixed classes the binary readers are fuzzed with: every field class, a
// field nesting its own class, a typed owning list, a pointer list, a
// reference field and every value list. Registered once per program.
#pragma once

#include "KWKontrolki/TypyPolBazowe.h"

namespace kw::fuzz {

class TElementFuzz : public TObiekt
{
    KW_KLASA(TElementFuzz, TObiekt)
    KW_POLA(Wl::Integer("Liczba"), Wl::String("Nazwa"), Wl::RefObiektu("Odnosnik"))

protected:
    TElementFuzz() = default;
};

class TListaElementowFuzz : public TListaObiektow
{
    KW_LISTA_OBIEKTOW(TListaElementowFuzz, TListaObiektow, TElementFuzz)
};

class TWezelFuzz : public TObiekt
{
    KW_KLASA(TWezelFuzz, TObiekt)
    KW_POLA(Wl::Integer("Liczba"), Wl::String("Nazwa"), Wl::WideString("Szeroki"), Wl::RawByteString("Ansi"),
            Wl::Boolean("Flaga"), Wl::Byte("Bajt"), Wl::Smallint("Krotka"), Wl::Word("Slowo"),
            Wl::Cardinal("BezZnaku"), Wl::Int64("Duza"), Wl::Double("Ulamek"), Wl::Currency("Kwota"),
            Wl::DateTime("Chwila"), Wl::Date("Dzien"), Wl::Time("Godzina"), Wl::RefObiektu("Odnosnik"),
            Wl::WskObiektu("Wskaznik"), Wl::Pole<TWezelFuzz>("Dalej"), Wl::Pole<TListaElementowFuzz>("Lista"),
            Wl::Pole<TListaWskObiektow>("Wskazania"), Wl::Pole<TPoleIntList>("Numery"), Wl::StrList("Teksty"),
            Wl::WideStrList("Szerokie"), Wl::Pole<TPoleDoubleList>("Ulamki"),
            Wl::Pole<TPoleInt64List>("Duze"), Wl::Pole<TArrayOfConst>("Tablica"))

protected:
    TWezelFuzz() = default;
};

// Inline, so every program that includes this header has them once.
// clang-format off
inline KW_KLASA_IMPL(TElementFuzz, "SchematFuzz")
inline KW_KLASA_IMPL(TListaElementowFuzz, "SchematFuzz")
inline KW_KLASA_IMPL(TWezelFuzz, "SchematFuzz")
// clang-format on

} // namespace kw::fuzz
