// Data classes for the object-model tests: one field of each kind, a
// sub-object, references, a derived class, a thread-safe tree, and lists.
#pragma once

#include "KWKontrolki/TypyPolBazowe.h"

namespace kw::testy {

// The sub-object that both TTestowy and TElement hold as a field, so nested values can be tested.
class TPodobiekt : public TObiekt
{
    // The last argument of each accessor macro is the field's position in KW_POLA, from 0: X is 0,
    // Opis is 1. Reordering the field list means renumbering the accessors.
    KW_KLASA(TPodobiekt, TObiekt)
    KW_POLA(Wl::Integer("X"), Wl::String("Opis"))
    KW_WLASCIWOSC(Integer, X, 0)
    KW_WLASCIWOSC(String, Opis, 1)

protected:
    // Protected, as in the other data classes here, so a test cannot simply declare one or call
    // new on it.
    TPodobiekt() = default;
};

// Eighteen fields of different kinds. The first seven have accessors; the other eleven, from Bajt
// on, have just their position constants.
class TTestowy : public TObiekt
{
    KW_KLASA(TTestowy, TObiekt)
    KW_POLA(Wl::Integer("Liczba"), Wl::String("Nazwa"), Wl::Boolean("Flaga"), Wl::Word("Slowo"),
            Wl::Pole<TPodobiekt>("Podobiekt"), Wl::RefObiektu("Odnosnik"), Wl::WskObiektu("Wskaznik"),
            Wl::Byte("Bajt"), Wl::Smallint("Krotka"), Wl::Cardinal("BezZnaku"), Wl::Int64("Duza"),
            Wl::Double("Ulamek"), Wl::Currency("Kwota"), Wl::DateTime("Chwila"), Wl::Date("Dzien"),
            Wl::Time("Godzina"), Wl::RawByteString("Ansi"), Wl::WideString("Szeroki"))
    KW_WLASCIWOSC(Integer, Liczba, 0)
    KW_WLASCIWOSC(String, Nazwa, 1)
    KW_WLASCIWOSC(Boolean, Flaga, 2)
    KW_WLASCIWOSC(Word, Slowo, 3)
    KW_PODOBIEKT(TPodobiekt, Podobiekt, 4)
    KW_WLASCIWOSC(Ref, Odnosnik, 5)
    KW_WLASCIWOSC(Wsk, Wskaznik, 6)

    enum : std::int16_t
    {
        // These constants follow the order of KW_POLA by counting from 0, so pLiczba is 0,
        // pPodobiekt 4 and pSzeroki 17. A field put in the middle of one list must go to the same
        // place in the other.
        pLiczba,
        pNazwa,
        pFlaga,
        pSlowo,
        pPodobiekt,
        pOdnosnik,
        pWskaznik,
        pBajt,
        pKrotka,
        pBezZnaku,
        pDuza,
        pUlamek,
        pKwota,
        pChwila,
        pDzien,
        pGodzina,
        pAnsi,
        pSzeroki
    };

    // Counts of the life-cycle hooks, to see that the derived ones run.
    static inline int Utworzone = 0;
    // Static, so shared by all instances and by TTestowyPochodny too; nothing in the class resets
    // them. A test has to zero them or compare the values before and after.
    static inline int Zniszczone = 0;

protected:
    TTestowy() = default;
    void PoUtworzeniu() override { ++Utworzone; }
    void PrzedZniszczeniem() override { ++Zniszczone; }
};

// Adds one field to those of TTestowy. It does not override the hooks, so its objects raise the
// counters of the base class.
class TTestowyPochodny : public TTestowy
{
    KW_KLASA(TTestowyPochodny, TTestowy)
    KW_POLA(Wl::String("Dodatkowe"))

protected:
    TTestowyPochodny() = default;
};

// A class with a second, unrelated branch under TObiekt.
class TInnyTestowy : public TObiekt
{
    // The field has the name and kind of TTestowy's first one, yet the classes share no base but
    // TObiekt: a match by field name is not a match by class.
    KW_KLASA(TInnyTestowy, TObiekt)
    KW_POLA(Wl::Integer("Liczba"))

protected:
    TInnyTestowy() = default;
};

// Declares a property the model cannot store.
class TZlaKlasa : public TObiekt
{
    // An ordinary field stands before the unsupported one, so the two can be told apart within one
    // class.
    KW_KLASA(TZlaKlasa, TObiekt)
    KW_POLA(Wl::Integer("Dobre"), Wl::Nieobslugiwana("Zbior", TTypWlasciwosci::Set, "TZbior"))

protected:
    TZlaKlasa() = default;
};

// Value lists as fields, beside plain ones.
class TZListamiWartosci : public TObiekt
{
    KW_KLASA(TZListamiWartosci, TObiekt)
    KW_POLA(Wl::Pole<TPoleIntList>("Numery"), Wl::StrList("Teksty"), Wl::WideStrList("Szerokie"),
            Wl::Pole<TPoleDoubleList>("Ulamki"), Wl::Pole<TPoleInt64List>("Duze"), Wl::Integer("Liczba"),
            Wl::String("Nazwa"), Wl::Int64("Duza"), Wl::Double("Ulamek"))
    KW_PODOBIEKT(TPoleIntList, Numery, 0)
    KW_PODOBIEKT(TPoleStrList, Teksty, 1)
    KW_PODOBIEKT(TPoleWideStrList, Szerokie, 2)
    KW_PODOBIEKT(TPoleDoubleList, Ulamki, 3)
    KW_PODOBIEKT(TPoleInt64List, Duze, 4)
    KW_WLASCIWOSC(Integer, Liczba, 5)
    KW_WLASCIWOSC(String, Nazwa, 6)

    enum : std::int16_t
    {
        // Positions again, pNumery 0 to pUlamek 8. Duza and Ulamek have no accessor above, so
        // pDuza and pUlamek are their way in.
        pNumery,
        pTeksty,
        pSzerokie,
        pUlamki,
        pDuze,
        pLiczba,
        pNazwa,
        pDuza,
        pUlamek
    };

protected:
    TZListamiWartosci() = default;
};

// The child that TKorzenTS embeds; its base is TObiektITS, while the root's is TObiektTS.
class TDzieckoITS : public TObiektITS
{
    KW_KLASA(TDzieckoITS, TObiektITS)
    KW_POLA(Wl::Integer("Licznik"), Wl::String("Tekst"))
    KW_WLASCIWOSC(Integer, Licznik, 0)
    KW_WLASCIWOSC(String, Tekst, 1)

protected:
    TDzieckoITS() = default;
};

// The root of the two-level tree: the child is field 0, the root's own values follow as 1 and 2.
class TKorzenTS : public TObiektTS
{
    KW_KLASA(TKorzenTS, TObiektTS)
    KW_POLA(Wl::Pole<TDzieckoITS>("Dziecko"), Wl::Integer("Numer"), Wl::String("Nazwa"))
    KW_PODOBIEKT(TDzieckoITS, Dziecko, 0)
    KW_WLASCIWOSC(Integer, Numer, 1)
    KW_WLASCIWOSC(String, Nazwa, 2)

protected:
    TKorzenTS() = default;
};

// An element of the list tests.
class TElement : public TObiekt
{
    KW_KLASA(TElement, TObiekt)
    KW_POLA(Wl::String("Nazwa"), Wl::Integer("Liczba"), Wl::Double("Ulamek"), Wl::Word("Slowo"),
            Wl::Pole<TPodobiekt>("Podobiekt"))
    KW_WLASCIWOSC(String, Nazwa, 0)
    KW_WLASCIWOSC(Integer, Liczba, 1)
    KW_WLASCIWOSC(Double, Ulamek, 2)
    KW_WLASCIWOSC(Word, Slowo, 3)
    KW_PODOBIEKT(TPodobiekt, Podobiekt, 4)

    enum : std::int16_t
    {
        // The names repeat those of TTestowy, but the values belong to this class: pNazwa is 0
        // here and 1 there, pUlamek 2 here and 11 there.
        pNazwa,
        pLiczba,
        pUlamek,
        pSlowo,
        pPodobiekt
    };

protected:
    TElement() = default;
};

// An element that is also a TElement, for lists that meet a derived class.
class TElementPochodny : public TElement
{
    KW_KLASA(TElementPochodny, TElement)
    KW_POLA(Wl::String("Dodatkowe"))

protected:
    TElementPochodny() = default;
};

// The list whose element class is the base, TElement.
class TListaElementow : public TListaObiektow
{
    KW_LISTA_OBIEKTOW(TListaElementow, TListaObiektow, TElement)
};

// The same kind of list, narrowed to the derived element class.
class TListaPochodnych : public TListaObiektow
{
    KW_LISTA_OBIEKTOW(TListaPochodnych, TListaObiektow, TElementPochodny)
};

// A list of a class unrelated to TElement, the counterpart to the two above.
class TListaInnych : public TListaObiektow
{
    KW_LISTA_OBIEKTOW(TListaInnych, TListaObiektow, TInnyTestowy)
};

// An object holding a typed list and a pointer list.
class TZListamiObiektow : public TObiekt
{
    KW_KLASA(TZListamiObiektow, TObiekt)
    KW_POLA(Wl::String("Tytul"), Wl::Pole<TListaElementow>("Elementy"),
            Wl::Pole<TListaWskObiektow>("Wskazania"))
    KW_WLASCIWOSC(String, Tytul, 0)
    KW_PODOBIEKT(TListaElementow, Elementy, 1)
    KW_PODOBIEKT(TListaWskObiektow, Wskazania, 2)

protected:
    TZListamiObiektow() = default;
};

} // namespace kw::testy
