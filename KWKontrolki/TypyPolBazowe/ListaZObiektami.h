// Owning lists.
//
// TListaZObiektami owns its elements: each element's parent is the list,
// removing, shortening and zeroing free them, and an object sits in at most
// one owning list (adding one still held by a list, or owned by an ordinary
// object, fails the assertion "Assertion failure"). TListaObiektow is the
// owning list typed by an element class: it creates, accepts and moves in
// only instances of exactly that class, and appends copies of objects it is
// given. A typed list class is declared with KW_LISTA_OBIEKTOW:
//
//     class TListaAdresow : public TListaObiektow
//     {
//         KW_LISTA_OBIEKTOW(TListaAdresow, TListaObiektow, TAdres)
//     };
//     KW_KLASA_IMPL(TListaAdresow, "MojModul")          // in the .cpp
#pragma once

#include "KWKontrolki/TypyPolBazowe/ListaBazowa.h"

namespace kw {

class TObiekt;
class TKlasaTObiekt;

class TListaZObiektami : public TListaBazowa
{
public:
    KW_KLASA(TListaZObiektami, TListaBazowa)
    KW_UKLAD_BINARNY
    void DajObiektyDoZapisu(TZapisywaczDanych& p_Zapisywacz) const override;

    TObiektBazowy* DopiszPrzejetyObiekt(TObiektBazowy* p_Obiekt) override;
    void PoPrzejeciuObiektow(TListaBazowa* p_Zrodlo, std::int32_t p_Od, std::int32_t p_Ile) override;
    bool UsunObiekty(TArgumenty p_JakiePola, TArgumenty p_JakieWartosci, TRozmiarLiter p_RozmLiter) override;
    bool UsunObiektyOprocz(TArgumenty p_JakiePola, TArgumenty p_JakieWartosci,
                           TRozmiarLiter p_RozmLiter) override;
    bool UsunTeObiekty(const TListaWskObiektow* p_Obiekty, bool p_ZachowajPojemnosc = false) override;
    bool UsunDuplikaty(TArgumenty p_JakiePola, TRozmiarLiter p_RozmLiter, bool p_TylkoBezRef) override;
    // Takes the listed objects out of the owning lists holding them and
    // inserts them here from p_Gdzie on, in the order listed.
    virtual bool PrzeniesTeObiekty(const TListaWskObiektow* p_Obiekty, bool p_ZachowajPojemnosc = false,
                                   std::int32_t p_Gdzie = MaxInt);

    // Appends without the adoption checks.
    void WepnijObiekt(TObiektBazowy* p_Obiekt);
    void WepnijObiekty(const TListaBazowa& p_Lista);
    // Takes elements p_OdPoz ... p_DoPoz out without freeing them, the last
    // first, keeping the capacity; each gets p_Rodzic as its nominal parent.
    void WypnijObiekty(TObiektBazowy* p_Rodzic, std::int32_t p_OdPoz, std::int32_t p_DoPoz = MaxInt);
    // Takes out every element that also occurs in p_Obiekty.
    void WypnijObiekty(TObiektBazowy* p_Rodzic, const TListaBazowa& p_Obiekty);

    std::int64_t ZajmowanaPamiec() const override;

protected:
    TListaZObiektami() = default;

    void PrzyjmijElement(TObiektBazowy& p_Obiekt) override;
    void OddajElement(TObiektBazowy& p_Obiekt) override;
    void WepnijElement(TObiektBazowy& p_Obiekt) override;
    bool PosiadaElementy() const override { return true; }
    // The list holds p_Obiekt now.
    void Adoptuj(TObiektBazowy& p_Obiekt);
    TWynikPorownania WykonajPorownanie(const TObiektBazowy* p_Obiekt,
                                       TPorownywaczDanych* p_Porownywacz) const override;

private:
    void Wypnij(std::int32_t p_Nr, TObiektBazowy* p_Rodzic);
};

class TListaObiektow : public TListaZObiektami
{
public:
    KW_KLASA(TListaObiektow, TListaZObiektami)

    // With a null object: a new element.
    TObiektBazowy* DodajObiekt(TObiektBazowy* p_NowyObiekt, std::int32_t p_Gdzie = MaxInt) override;
    // Appends a copy of the object.
    TObiektBazowy* DopiszObiekt(TObiektBazowy* p_NowyObiekt, std::int32_t p_Gdzie = MaxInt) override;
    bool DopiszObiektyWgCech(const TListaBazowa* p_Dane, TArgumenty p_JakiePola, TArgumenty p_JakieWartosci,
                             TRozmiarLiter p_RozmLiter, bool p_Spelnia) override;
    void WyrownajDoListy(const TListaBazowa* p_Lista, bool p_ZachowajPojemnosc = false) override;
    bool PrzeniesTeObiekty(const TListaWskObiektow* p_Obiekty, bool p_ZachowajPojemnosc = false,
                           std::int32_t p_Gdzie = MaxInt) override;
    // Takes over the elements of a list of the same element class, else
    // copies them.
    virtual void PrzepnijLubKopiuj(TListaObiektow* Dane);

    // --- CSV files (ListaCSVOdczyt.cpp) -----------------------------------------------
    // Empties the list and appends one new element per line of the file or of
    // p_Strumien (from its position; p_NazwaPliku then only names it), cells
    // going to the fields p_KtorePola names (numbers or paths; empty: field i
    // takes cell i) from the columns p_KtoreKolumny names (numbers, or header
    // names with p_JestNaglowek). A file starting FF FE is UTF-16 whatever
    // p_TypKodowania says. An error on a line ends the reading with
    // "Linia <n>: ..."; the elements read so far stay.
    void WczytajZPlikuCSV(const QString& p_NazwaPliku, TArgumenty p_KtorePola, TArgumenty p_KtoreKolumny,
                          char p_Separator, bool p_JestNaglowek, TTypKodowaniaCSV p_TypKodowania,
                          TStream* p_Strumien = nullptr, bool p_ZglosBrakKol = false,
                          const TFormatSettings* p_FormatDaty = nullptr, bool p_IgnorujCudzyslow = false);

    // A new instance of the element class, not added; with p_ZRodzicem the
    // list is its nominal parent.
    KWPtr<TObiektBazowy> TworzElemListy(bool p_ZRodzicem = true);
    // Element p_NrObiektu as T (the element class or one of its ancestors).
    template <class T> T* Element(std::int32_t p_NrObiektu) const
    {
        TObiektBazowy* obiekt = ObiektyListy(p_NrObiektu);
        return obiekt != nullptr && obiekt->Jest<T>() ? static_cast<T*>(obiekt) : nullptr;
    }
    TEnumListaObiektow GetEnumerator() const { return TEnumListaObiektow(*this); }
    TZakres<TEnumListaObiektow>::TIterator begin() const
    {
        return TZakres<TEnumListaObiektow>(*this).begin();
    }
    TKoniecZakresu end() const { return {}; }

    // The element the criterion finds (JestObiekt from the default start),
    // or a new one appended with the criterion's values written into it.
    TObiekt* DopiszObiektGdyBrak(TArgumenty p_JakiePola, TArgumenty p_JakieWartosci, std::int32_t& p_Gdzie,
                                 TRozmiarLiter p_RozmLiter = TRozmiarLiter::rlRozmLiterNiewazny,
                                 TRodzajWyszukiwania p_JakSzukac = TRodzajWyszukiwania::rwOdKonca);
    TObiekt* DopiszObiektGdyBrak(TArgumenty p_JakiePola, TArgumenty p_JakieWartosci,
                                 TRozmiarLiter p_RozmLiter = TRozmiarLiter::rlRozmLiterNiewazny);
    // The same on a sorted list: a new element goes to the insertion point.
    TObiekt* DodajObiektGdyBrak(TArgumenty p_JakiePola, TArgumenty p_JakieWartosci, std::int32_t& p_Gdzie,
                                bool& p_Dodano,
                                TRozmiarLiter p_RozmLiter = TRozmiarLiter::rlRozmLiterNiewazny,
                                TRodzajSortowania p_Sortowanie = TRodzajSortowania::rsRosnaco);
    TObiekt* DodajObiektGdyBrak(TArgumenty p_JakiePola, TArgumenty p_JakieWartosci, std::int32_t& p_Gdzie,
                                TRozmiarLiter p_RozmLiter = TRozmiarLiter::rlRozmLiterNiewazny,
                                TRodzajSortowania p_Sortowanie = TRodzajSortowania::rsRosnaco);
    TObiekt* DodajObiektGdyBrak(TArgumenty p_JakiePola, TArgumenty p_JakieWartosci,
                                TRozmiarLiter p_RozmLiter = TRozmiarLiter::rlRozmLiterNiewazny,
                                TRodzajSortowania p_Sortowanie = TRodzajSortowania::rsRosnaco);

    // The copies of chosen fields, element by element after the count is
    // made equal to the source's (a list; a typed one of a related class
    // whose elements are TObiekt).
    void KopiujDanePol(const TObiektBazowy* p_Pole, TArgumenty p_KtorePola,
                       TTrybKopiowaniaPol p_TrybKopiowania = TTrybKopiowaniaPol::tkpZawsze);
    void KopiujDaneOprocz(const TObiektBazowy* p_Pole, TArgumenty p_PominPola,
                          TTrybKopiowaniaPol p_TrybKopiowania = TTrybKopiowaniaPol::tkpZawsze);
    void KopiujDaneKlas(const TObiektBazowy* p_Pole, const std::vector<const TKlasaTObiekt*>& p_KtoreKlasy);

    // The two element classes are related (either inherits from the other).
    bool MoznaKopiowacZListy(const TKlasaListy& p_KlasaListy) const;
    bool MoznaKopiowacZListy(const TListaBazowa& p_Lista) const;
    // Data stored as a plain array ("TArrayOf", "ArrayOf") reads into a typed list.
    bool MoznaCzytacDaneTypu(QStringView p_NazwaTypu) const;

protected:
    TListaObiektow() = default;

    bool PrzyjmujeZrodlo(const TListaBazowa& p_Zrodlo, const char* p_Operacja) const override;
    void SprawdzPrzenoszony(const TObiektBazowy* p_Obiekt, const TListaBazowa& p_Zrodlo,
                            const char* p_Operacja) const override;
    bool PrzyjmujeKopieZ(const TPole& p_Zrodlo) const override;
    void WykonajKopiowanie(const TObiektBazowy* p_Obiekt, TKopierDanych* p_Kopier) override;

private:
    // Checks the source of a field-list copy and makes the counts equal; false
    // when the source is this list.
    bool PrzygotujKopiePol(const TObiektBazowy* p_Pole);
    void KopiujElementami(const TObiektBazowy* p_Pole,
                          const std::function<void(TObiekt&, const TObiekt&)>& p_Kopiuj);
    // The element class; a list class that names none fails the assertion.
    const TKlasaObiektu& KlasaElementow() const;
};

} // namespace kw

// Inside a typed list class: its metaclass naming the element class T.
#define KW_LISTA_OBIEKTOW(TLista, Baza, TElement)                                                            \
public:                                                                                                      \
    struct Meta : Baza::Meta                                                                                 \
    {                                                                                                        \
        using Baza::Meta::Meta;                                                                              \
        const ::kw::TKlasaObiektu* KlasaObiektowListy() const override                                       \
        {                                                                                                    \
            return &TElement::KlasaStatyczna();                                                              \
        }                                                                                                    \
    };                                                                                                       \
    KW_KLASA(TLista, Baza)                                                                                   \
    TElement* operator[](std::int32_t p_NrObiektu) const                                                     \
    {                                                                                                        \
        return Element<TElement>(p_NrObiektu);                                                               \
    }                                                                                                        \
                                                                                                             \
protected:                                                                                                   \
    TLista() = default;                                                                                      \
                                                                                                             \
public:
