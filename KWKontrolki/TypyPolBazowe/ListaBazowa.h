// TListaBazowa: the base of the object lists.
//
// A list is an object of the model that holds an ordered array of object
// pointers with an explicit capacity. It is a field in its own right: its
// parent is the object that declares it, and it is compared, copied, zeroed
// and described through the same virtual operations as any object. The base
// owns nothing: an element is freed only by a removal that asks for it.
// Owning lists (ListaZObiektami.h) and pointer lists (ListaWskObiektow.h)
// derive from it.
//
// A list takes no lock of its own: it uses its parent's (ZablokujObiekt on a
// list reaches the nearest parent with a lock), so a standalone list is
// confined to one thread.
//
// Positions are 32-bit. Reading outside 0 ... count - 1 gives null, never an
// error; ZamienObiekty and an explicit JestObiekt start must be valid.
#pragma once

#include "KWKontrolki/TypyPolBazowe/ListaCSVKodowanie.h"
#include "KWKontrolki/TypyPolBazowe/ListaEnumeratory.h"
#include "KWKontrolki/TypyPolBazowe/ObiektBazowy.h"
#include "KWKontrolki/TypyPolBazowe/RodzajSortowania.h"
#include "platforma/KWStringList.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

namespace kw {

class TListaBazowa;
class TListaWskObiektow;
class TObiekt;
class TStream;

inline constexpr std::int32_t MaxInt = std::numeric_limits<std::int32_t>::max();

enum class TRodzajWyszukiwania : std::uint8_t
{
    rwOdKonca = 0,
    rwOdPoczatku = 1
};

// Negative, 0 or positive, as A lies before, with or after B.
using TFunPorownania = std::function<std::int16_t(TObiektBazowy* p_A, TObiektBazowy* p_B)>;
using TFunWgPozycji = std::function<bool(std::int32_t p_Pozycja)>;
using TFunWgObiektu = std::function<bool(TObiektBazowy* p_Obiekt)>;
using TFunTekstuWgPozycji = std::function<QString(std::int32_t p_Pozycja)>;

// The class of the lists.
class TKlasaListy : public TKlasaObiektu
{
public:
    // The class of the elements a typed list creates and accepts; null for
    // the other lists.
    virtual const TKlasaObiektu* KlasaObiektowListy() const { return nullptr; }
    // "Self"; "^" and a bracketed selector are wrong on an untyped list
    // class; on a typed one a bracketed selector continues on the element
    // class.
    const TKlasaObiektu* KrokKlasy(QStringView p_Sciezka, QStringView& p_Reszta,
                                   std::int16_t& p_IDPola) const override;

protected:
    using TKlasaObiektu::TKlasaObiektu;
};

class TListaBazowa : public TObiektBazowy
{
public:
    using Meta = TKlasaListy;
    KW_KLASA(TListaBazowa, TObiektBazowy)

    // The element class of a typed list (null for the others).
    const TKlasaObiektu* TypObiektowListy() const { return Klasa().KlasaObiektowListy(); }

    // --- access ----------------------------------------------------------------------
    // Null outside 0 ... count - 1.
    TObiektBazowy* ObiektyListy(std::int32_t p_NrObiektu) const noexcept
    {
        return p_NrObiektu >= 0 && p_NrObiektu < FIleObiektow ? FObiekty[p_NrObiektu] : nullptr;
    }
    TObiektBazowy* GetObiekty(std::int32_t p_NrObiektu) const noexcept { return ObiektyListy(p_NrObiektu); }
    std::int32_t IleObiektow() const noexcept { return FIleObiektow; }
    bool ListaPusta() const noexcept { return FIleObiektow == 0; }
    std::int32_t PojemnoscListy() const noexcept { return FPojemnosc; }
    // Reallocates to exactly that many slots; below the count fails the
    // assertion "Błąd zmiany pojemności listy".
    void UstawPojemnoscListy(std::int32_t p_Pojemnosc);
    // The position of this very pointer, searched from the last element; -1.
    std::int32_t ZnajdzObiekt(const TObiektBazowy* p_Obiekt) const noexcept;

    // Forward walks (the count is read at every step, so the list may change
    // under the walk); backward walks survive removing the current element.
    TEnumListaBazowa GetEnumerator() const { return TEnumListaBazowa(*this); }
    TZakres<TEnumListaBazowa>::TIterator begin() const { return TZakres<TEnumListaBazowa>(*this).begin(); }
    TKoniecZakresu end() const { return {}; }
    TZakres<TEnumListaBazowaOdKonca> ListaOdKonca() const { return TZakres<TEnumListaBazowaOdKonca>(*this); }

    // --- the list's virtual operations, in their slot order ---------------------------------
    // Appends an object a reader or another list hands over.
    virtual TObiektBazowy* DopiszPrzejetyObiekt(TObiektBazowy* p_Obiekt);
    // The p_Ile elements from p_Od came from p_Zrodlo in one block.
    virtual void PoPrzejeciuObiektow(TListaBazowa* p_Zrodlo, std::int32_t p_Od, std::int32_t p_Ile);
    // Appends the elements of p_Dane for which MaCechy equals p_Spelnia.
    virtual bool DopiszObiektyWgCech(const TListaBazowa* p_Dane, TArgumenty p_JakiePola,
                                     TArgumenty p_JakieWartosci, TRozmiarLiter p_RozmLiter, bool p_Spelnia);
    // Moves those elements to the end of this list.
    virtual bool PrzeniesObiektyWgCech(TListaBazowa* p_Dane, TArgumenty p_JakiePola,
                                       TArgumenty p_JakieWartosci, TRozmiarLiter p_RozmLiter, bool p_Spelnia);
    // Inserts at p_Gdzie (above the count: the end; negative: the front).
    virtual TObiektBazowy* DodajObiekt(TObiektBazowy* p_NowyObiekt, std::int32_t p_Gdzie = MaxInt);
    virtual TObiektBazowy* DopiszObiekt(TObiektBazowy* p_NowyObiekt, std::int32_t p_Gdzie = MaxInt);
    // Moves element p_NrObiektu of p_Lista here.
    virtual TObiektBazowy* PrzeniesZListy(TListaBazowa* p_Lista, std::int32_t p_NrObiektu,
                                          std::int32_t p_Gdzie = MaxInt);
    // Moves the elements of p_Dane that have no equal here.
    virtual bool PrzeniesObiektyGdyBrak(TListaBazowa* p_Dane, TArgumenty p_JakiePola,
                                        TRozmiarLiter p_RozmLiter = TRozmiarLiter::rlRozmLiterNiewazny);
    // Moves every element of p_Dane here in one block.
    virtual bool PrzeniesDane(TListaBazowa* p_Dane, bool p_ZachowajPojemnosc = false,
                              std::int32_t p_Gdzie = MaxInt);
    // The removed object; null out of range or when it was freed.
    virtual TObiektBazowy* UsunObiekt(std::int32_t p_NrObiektu, bool p_Zwolnij = true,
                                      bool p_ZachowajPojemnosc = false);
    virtual TObiektBazowy* UsunTenObiekt(TObiektBazowy* p_Obiekt, bool p_Zwolnij = true);
    virtual bool UsunObiekty(TArgumenty p_JakiePola, TArgumenty p_JakieWartosci, TRozmiarLiter p_RozmLiter);
    virtual bool UsunObiektyOprocz(TArgumenty p_JakiePola, TArgumenty p_JakieWartosci,
                                   TRozmiarLiter p_RozmLiter);
    virtual bool UsunTeObiekty(const TListaWskObiektow* p_Obiekty, bool p_ZachowajPojemnosc = false);
    // From the last position down, every position the predicate holds for.
    virtual bool UsunObiektyWgFun(const TFunWgPozycji& p_Funkcja, bool p_ZachowajPojemnosc = false);
    // Keeps the first of every group of equal elements.
    virtual bool UsunDuplikaty(TArgumenty p_JakiePola, TRozmiarLiter p_RozmLiter, bool p_TylkoBezRef);
    virtual void SkrocListe(std::int32_t p_NowyRozm, bool p_ZachowajPojemnosc = false);
    virtual void WyrownajDoListy(const TListaBazowa* p_Lista, bool p_ZachowajPojemnosc = false);
    // The default order of PosortujWgFun: Porownaj without a comparer.
    virtual TWynikPorownania PorownajObiekty(TObiektBazowy* p_ObiektA, TObiektBazowy* p_ObiektB) const;

    // --- adding ---------------------------------------------------------------------------
    // DopiszObiekt unless an element equal in those fields is here; the
    // element found or the one appended.
    TObiektBazowy* DopiszObiektGdyBrak(TObiektBazowy* p_NowyObiekt, TArgumenty p_JakiePola,
                                       TRozmiarLiter p_RozmLiter = TRozmiarLiter::rlRozmLiterNiewazny);
    // Every element of p_Dane through DopiszObiekt; false when there is none.
    bool DopiszDane(const TListaBazowa* p_Dane);

    // --- removing --------------------------------------------------------------------------
    // The last element equal to p_Obiekt.
    TObiektBazowy* UsunTakiObiekt(const TObiektBazowy* p_Obiekt, bool p_Zwolnij = true);
    bool UsunObiektyNil(bool p_ZachowajPojemnosc = false);
    void ZerujDane() override;

    // --- reordering ---------------------------------------------------------------------------
    bool PrzeniesObiekt(std::int32_t p_NrObiektu, std::int32_t p_Gdzie);
    void ZamienObiekty(std::int32_t p_Poz1, std::int32_t p_Poz2);

    // --- between lists --------------------------------------------------------------------------
    bool DopiszObiektyOCechach(const TListaBazowa* p_Dane, TArgumenty p_JakiePola, TArgumenty p_JakieWartosci,
                               TRozmiarLiter p_RozmLiter = TRozmiarLiter::rlRozmLiterNiewazny);
    bool DopiszObiektyOprocz(const TListaBazowa* p_Dane, TArgumenty p_JakiePola, TArgumenty p_JakieWartosci,
                             TRozmiarLiter p_RozmLiter = TRozmiarLiter::rlRozmLiterNiewazny);
    bool PrzeniesObiektyOCechach(TListaBazowa* p_Dane, TArgumenty p_JakiePola, TArgumenty p_JakieWartosci,
                                 TRozmiarLiter p_RozmLiter = TRozmiarLiter::rlRozmLiterNiewazny);
    bool PrzeniesObiektyOprocz(TListaBazowa* p_Dane, TArgumenty p_JakiePola, TArgumenty p_JakieWartosci,
                               TRozmiarLiter p_RozmLiter = TRozmiarLiter::rlRozmLiterNiewazny);
    // Empties this list, then appends the matching elements.
    bool KopiujObiektyOCechach(const TListaBazowa* p_Dane, TArgumenty p_JakiePola, TArgumenty p_JakieWartosci,
                               TRozmiarLiter p_RozmLiter = TRozmiarLiter::rlRozmLiterNiewazny);
    // Appends the elements of p_Dane that have no equal here (equal in the
    // fields, or as whole objects with an empty field list).
    bool DopiszObiektyGdyBrak(const TListaBazowa* p_Dane, TArgumenty p_JakiePola,
                              TRozmiarLiter p_RozmLiter = TRozmiarLiter::rlRozmLiterNiewazny);

    // --- linear searches -----------------------------------------------------------------------
    // The first element (from p_ZacznijOd in direction p_JakSzukac; MaxInt:
    // the last element backwards, 0 forwards) for which MaCechy holds. Not
    // found: p_Gdzie is -1 backwards, the count forwards.
    bool JestObiekt(TArgumenty p_JakiePola, TArgumenty p_JakieWartosci, std::int32_t& p_Gdzie,
                    TRozmiarLiter p_RozmLiter = TRozmiarLiter::rlRozmLiterNiewazny,
                    TRodzajWyszukiwania p_JakSzukac = TRodzajWyszukiwania::rwOdKonca,
                    std::int32_t p_ZacznijOd = MaxInt) const;
    bool JestObiekt(TArgumenty p_JakiePola, TArgumenty p_JakieWartosci,
                    TRozmiarLiter p_RozmLiter = TRozmiarLiter::rlRozmLiterNiewazny) const;
    // The first element for which MaCechy does not hold.
    bool JestInnyObiekt(TArgumenty p_JakiePola, TArgumenty p_JakieWartosci, std::int32_t& p_Gdzie,
                        TRozmiarLiter p_RozmLiter = TRozmiarLiter::rlRozmLiterNiewazny,
                        TRodzajWyszukiwania p_JakSzukac = TRodzajWyszukiwania::rwOdKonca,
                        std::int32_t p_ZacznijOd = MaxInt) const;
    bool JestInnyObiekt(TArgumenty p_JakiePola, TArgumenty p_JakieWartosci,
                        TRozmiarLiter p_RozmLiter = TRozmiarLiter::rlRozmLiterNiewazny) const;
    // An element equal to p_Obiekt in the fields (PorownajWgPol, locale 4096).
    bool JestObiektTakiJak(const TObiektBazowy* p_Obiekt, TArgumenty p_JakiePola, std::int32_t& p_Gdzie,
                           TRozmiarLiter p_RozmLiter = TRozmiarLiter::rlRozmLiterNiewazny,
                           TRodzajWyszukiwania p_JakSzukac = TRodzajWyszukiwania::rwOdKonca,
                           std::int32_t p_ZacznijOd = MaxInt) const;
    bool JestObiektTakiJak(const TObiektBazowy* p_Obiekt, TArgumenty p_JakiePola,
                           TRozmiarLiter p_RozmLiter = TRozmiarLiter::rlRozmLiterNiewazny) const;
    // An element whose Porownaj with p_Obiekt is 0 (with p_Porownywacz, or none).
    bool JestTakiObiekt(const TObiektBazowy* p_Obiekt, std::int32_t& p_Gdzie,
                        TPorownywaczDanych* p_Porownywacz = nullptr,
                        TRodzajWyszukiwania p_JakSzukac = TRodzajWyszukiwania::rwOdKonca,
                        std::int32_t p_ZacznijOd = MaxInt) const;
    bool JestTakiObiekt(const TObiektBazowy* p_Obiekt) const;
    bool JestObiektWgFun(const TFunWgObiektu& p_Funkcja, std::int32_t& p_Gdzie,
                         TRodzajWyszukiwania p_JakSzukac = TRodzajWyszukiwania::rwOdKonca,
                         std::int32_t p_ZacznijOd = MaxInt) const;
    bool JestObiektWgFun(const TFunWgObiektu& p_Funkcja) const;

    // --- bisection on a sorted list ------------------------------------------------------------
    // The list is ordered by the criterion's fields in p_Sortowanie. p_Gdzie:
    // the first matching position, or where the criterion would be inserted.
    bool WyszukajWgPol(TArgumenty p_JakiePola, TArgumenty p_JakieWartosci, std::int32_t& p_Gdzie,
                       TRozmiarLiter p_RozmLiter = TRozmiarLiter::rlRozmLiterNiewazny,
                       std::uint32_t p_LocaleID = 4096,
                       TRodzajSortowania p_Sortowanie = TRodzajSortowania::rsRosnaco) const;
    // The same for the values p_Obiekt holds in those fields.
    bool WyszukajWgPol(const TObiektBazowy* p_Obiekt, TArgumenty p_JakiePola, std::int32_t& p_Gdzie,
                       TRozmiarLiter p_RozmLiter = TRozmiarLiter::rlRozmLiterNiewazny,
                       std::uint32_t p_LocaleID = 4096,
                       TRodzajSortowania p_Sortowanie = TRodzajSortowania::rsRosnaco) const;
    // The first and the last position of the run of matching elements.
    bool WyszukajZakres(TArgumenty p_JakiePola, TArgumenty p_JakieWartosci, std::int32_t& p_GdziePocz,
                        std::int32_t& p_GdzieKon,
                        TRozmiarLiter p_RozmLiter = TRozmiarLiter::rlRozmLiterNiewazny,
                        std::uint32_t p_LocaleID = 4096,
                        TRodzajSortowania p_Sortowanie = TRodzajSortowania::rsRosnaco) const;
    // Ascending lower bound by f(p_Obiekt, element); found when f is 0 there.
    bool WyszukajWgFun(TObiektBazowy* p_Obiekt, const TFunPorownania& p_FunPorownania,
                       std::int32_t& p_Gdzie) const;

    // --- duplicates and sorting ---------------------------------------------------------------
    // p_Gdzie: the position of the first later element equal to an earlier
    // one in the fields, -1 when none is.
    bool SaDuplikaty(TArgumenty p_JakiePola, std::int32_t& p_Gdzie,
                     TRozmiarLiter p_RozmLiter = TRozmiarLiter::rlRozmLiterNiewazny,
                     std::uint32_t p_LocaleID = 4096) const;
    bool SaDuplikaty(TArgumenty p_JakiePola, TRozmiarLiter p_RozmLiter = TRozmiarLiter::rlRozmLiterNiewazny,
                     std::uint32_t p_LocaleID = 4096) const;
    // Field i sorts in direction i; fields past the array use its last
    // direction, an empty array means ascending. True when anything moved.
    // The sort is not stable.
    bool PosortujWgPol(TArgumenty p_JakiePola, std::span<const TRodzajSortowania> p_Kierunki,
                       TRozmiarLiter p_RozmLiter = TRozmiarLiter::rlRozmLiterNiewazny,
                       std::uint32_t p_LocaleID = 4096);
    bool PosortujWgPol(TArgumenty p_JakiePola, TRodzajSortowania p_Kierunek = TRodzajSortowania::rsRosnaco,
                       TRozmiarLiter p_RozmLiter = TRozmiarLiter::rlRozmLiterNiewazny,
                       std::uint32_t p_LocaleID = 4096);
    // By the function, or PorownajObiekty when it is empty.
    bool PosortujWgFun(const TFunPorownania& p_FunPorownania = {});
    // Every element is in order with the next.
    bool ListaMaPosortowanie(TArgumenty p_JakiePola, std::span<const TRodzajSortowania> p_Kierunki,
                             TRozmiarLiter p_RozmLiter = TRozmiarLiter::rlRozmLiterNiewazny,
                             std::uint32_t p_LocaleID = 4096) const;
    bool ListaMaPosortowanie(TArgumenty p_JakiePola,
                             TRodzajSortowania p_Kierunek = TRodzajSortowania::rsRosnaco,
                             TRozmiarLiter p_RozmLiter = TRozmiarLiter::rlRozmLiterNiewazny,
                             std::uint32_t p_LocaleID = 4096) const;

    // --- values of one field across the elements ----------------------------------------------
    // The range p_ZacznijOd ... p_ZakonczNa may run either way and is clamped
    // to the list; an empty or invalid range gives nothing.
    QString DajListeWartPola(std::int16_t p_NrPola, const QString& p_Separator = QStringLiteral(", "),
                             TDuplicates p_Duplikaty = TDuplicates::dupAccept,
                             TRozmiarLiter p_RozmLiter = TRozmiarLiter::rlRozmLiterNiewazny,
                             bool p_Trymuj = true, bool p_PominPuste = true, bool p_Posortuj = false,
                             std::int32_t p_ZacznijOd = 0, std::int32_t p_ZakonczNa = MaxInt) const;
    QString DajListeWartPola(const QString& p_Sciezka, const QString& p_Separator = QStringLiteral(", "),
                             TDuplicates p_Duplikaty = TDuplicates::dupAccept,
                             TRozmiarLiter p_RozmLiter = TRozmiarLiter::rlRozmLiterNiewazny,
                             bool p_Trymuj = true, bool p_PominPuste = true, bool p_Posortuj = false,
                             std::int32_t p_ZacznijOd = 0, std::int32_t p_ZakonczNa = MaxInt) const;
    QString DajListeWartWgFun(const TFunTekstuWgPozycji& p_Funkcja,
                              const QString& p_Separator = QStringLiteral(", "),
                              TDuplicates p_Duplikaty = TDuplicates::dupAccept,
                              TRozmiarLiter p_RozmLiter = TRozmiarLiter::rlRozmLiterNiewazny,
                              bool p_Trymuj = true, bool p_PominPuste = true, bool p_Posortuj = false,
                              std::int32_t p_ZacznijOd = 0, std::int32_t p_ZakonczNa = MaxInt) const;
    // Over the elements whose field has a value (0 when none has).
    double DajSumeWartPola(std::int16_t p_NrPola, std::int32_t p_ZacznijOd = 0,
                           std::int32_t p_ZakonczNa = MaxInt) const;
    double DajMinWartPola(std::int16_t p_NrPola, std::int32_t p_ZacznijOd = 0,
                          std::int32_t p_ZakonczNa = MaxInt) const;
    double DajMaxWartPola(std::int16_t p_NrPola, std::int32_t p_ZacznijOd = 0,
                          std::int32_t p_ZakonczNa = MaxInt) const;
    // The greatest text length of the field.
    std::int32_t DajMaxDlugPola(std::int16_t p_NrPola, std::int32_t p_ZacznijOd = 0,
                                std::int32_t p_ZakonczNa = MaxInt) const;
    // Adds the text of field p_IDPola of every element, with the element as
    // the item's object unless p_BezObjects.
    void WpiszDoStrings(KWStringList& p_Strings, std::int16_t p_IDPola, bool p_BezObjects = false,
                        bool p_ZerujListe = true, bool p_PominPuste = false) const;
    // Only the elements matching the criterion; whether any was added.
    bool WpiszDoStrings(KWStringList& p_Strings, std::int16_t p_IDPola, TArgumenty p_JakiePola,
                        TArgumenty p_JakieWartosci, bool p_BezObjects = false, bool p_ZerujListe = true,
                        bool p_PominPuste = false,
                        TRozmiarLiter p_RozmLiter = TRozmiarLiter::rlRozmLiterNiewazny) const;
    // WpiszDane on every element (they must be TObiekt).
    void WpiszDaneDoPol(TArgumenty p_KtorePola, TArgumenty p_JakieWartosci);
    bool WpiszDoPolObiektowOCechach(TArgumenty p_DoPol, TArgumenty p_WpiszWartosci, TArgumenty p_PolaCech,
                                    TArgumenty p_WartosciCech,
                                    TRozmiarLiter p_RozmLiter = TRozmiarLiter::rlRozmLiterNiewazny);
    bool WpiszDaneDoPolWgFun(TArgumenty p_KtorePola, TArgumenty p_JakieWartosci,
                             const TFunWgPozycji& p_Funkcja);
    bool WpiszDaneDoPolWgFun(TArgumenty p_KtorePola, TArgumenty p_JakieWartosci,
                             const TFunWgObiektu& p_Funkcja);

    // --- CSV files (ListaCSVZapis.cpp) ------------------------------------------------
    // One line per element, one cell per field (p_KtorePola: numbers or
    // paths; empty: every field), optionally a header line of p_NazwyKolumn
    // (numbers: the field's alias) or the aliases. Into p_Strumien from its
    // position when given (p_NazwaPliku only names it in messages), else into
    // the named file, which is replaced only when the whole file was written.
    // Date-time cells use p_FormatDaty, or the kernel's CSV settings.
    void ZapiszWPlikuCSV(const QString& p_NazwaPliku, TArgumenty p_KtorePola, TArgumenty p_NazwyKolumn,
                         char p_Separator, bool p_ZapiszNaglowek, TTypKodowaniaCSV p_TypKodowania,
                         TStream* p_Strumien = nullptr, bool p_WszystkiePola = false,
                         const TFormatSettings* p_FormatDaty = nullptr, bool p_ZawszeCudzyslow = false);

    // --- overrides of the object ------------------------------------------------------------------
    TSekcja* Sekcja() const noexcept override { return Rodzic() != nullptr ? Rodzic()->Sekcja() : nullptr; }
    // -1: the list is not empty; n: some element has a value in field n.
    bool MaWartoscPola(std::int16_t p_NrPola) const override;
    // -1: the list is not empty; n: element n has data to save.
    bool SaDaneDoZapisu(std::int16_t p_NrPola) const override;
    // False with -1 empties the list; with n removes and frees element n.
    void UstawMaWartosc(std::int16_t p_NrPola, bool p_MaWartosc) override;
    bool WykonajFun(const TFunWykonaj& p_FunWykonaj) override;
    void WykonajProc(const TProcWykonaj& p_ProcWykonaj) override;
    // "*" gives the count.
    QString WartWgMaski(const QString& p_Maska, const TFormatSettings* p_FS) const override;
    QString OpisTekstowy() const override;
    std::int64_t ZajmowanaPamiec() const override;
    // The field operations of the objects, applied to every element in order.
    void ZerujDanePol(TArgumenty p_KtorePola) override;
    void ZerujDaneOprocz(TArgumenty p_PominPola) override;
    void PrzytnijPolaWgRozm(bool p_Trymuj, bool p_UsunObceZnaki, bool p_DoLinii,
                            const TProcCoPrzycieto& p_CoPrzycieto) override;
    void TrymujPolaTekstowe(bool p_PodobiektyTez) override;
    void UsunZnakiSterujZPol(bool p_PodobiektyTez) override;
    // A tree walk enters every element in order.
    void DajPoddrzewo(std::vector<TObiektBazowy*>& p_Obiekty, bool p_ReferencjeTez) override;
    // The count first, then the elements pairwise on the chosen fields.
    TWynikPorownania WykonajPorownWgPol(const TObiektBazowy* p_Obiekt, TArgumenty p_JakiePola,
                                        TPorownywaczDanych* p_Porownywacz) const override;
    TWynikPorownania WykonajPorownOproczPol(const TObiektBazowy* p_Obiekt, TArgumenty p_PominPola,
                                            TPorownywaczDanych* p_Porownywacz) const override;

    // Creating through a path appends at most this many elements in one step,
    // so a path from outside cannot ask for a huge allocation.
    static constexpr std::int32_t MaksTworzonychPrzezSciezke = 100'000;

protected:
    TListaBazowa() = default;
    ~TListaBazowa() override;

    // Owning lists check and adopt an object before it is inserted, and let
    // go of one taken out without being freed.
    virtual void PrzyjmijElement(TObiektBazowy& p_Obiekt) { (void)p_Obiekt; }
    virtual void OddajElement(TObiektBazowy& p_Obiekt) { (void)p_Obiekt; }
    // Owning lists take the object without the checks of PrzyjmijElement.
    virtual void WepnijElement(TObiektBazowy& p_Obiekt) { (void)p_Obiekt; }
    // Shortening and zeroing free the elements.
    virtual bool PosiadaElementy() const { return false; }
    // A removal that asks may free the element (pointer lists never do).
    virtual bool ZwalniaNaZadanie() const { return true; }
    // Frees one element that has left the list.
    void ZwolnijElement(TObiektBazowy* p_Obiekt);

    // Inserts without any check; room is made first.
    void WstawWskaznik(TObiektBazowy* p_Obiekt, std::int32_t p_Gdzie);
    // Takes the pointer at p_Nr out of the array.
    TObiektBazowy* WyjmijWskaznik(std::int32_t p_Nr, bool p_ZachowajPojemnosc);
    // Room for p_Ile more elements (the growth rule, or exactly when p_Dokladnie).
    void ZrobMiejsce(std::int32_t p_Ile, bool p_Dokladnie);
    // Compacts away null slots.
    void Kompaktuj(bool p_ZachowajPojemnosc);
    // A raw slot write, for the moves of the derived lists.
    void UstawSlot(std::int32_t p_Nr, TObiektBazowy* p_Obiekt) noexcept { FObiekty[p_Nr] = p_Obiekt; }
    // The bulk removals: the positions for which p_Usun holds are removed
    // (freed when p_Zwalniaj) from the last down, then the array is closed up.
    bool UsunGdy(const std::function<bool(std::int32_t)>& p_Usun, bool p_Zwalniaj, bool p_ZachowajPojemnosc);
    // "Błąd przenoszenia ..." checks of a move's source.
    void SprawdzZrodloPrzeniesienia(const TListaBazowa* p_Zrodlo, const char* p_Operacja) const;

    TObiektBazowy* KrokSciezki(QStringView p_Sciezka, QStringView& p_Reszta, std::int16_t& p_IDPola,
                               bool p_Tworz) override;
    bool SegmentDziecka(const TObiektBazowy& p_Dziecko, bool p_NaEkran, QString& p_Segment,
                        bool& p_ZSeparatorem) const override;
    bool PrzyjmujeKopieZ(const TPole& p_Zrodlo) const override;

    // Whether a move into this list may come from p_Zrodlo; the base accepts
    // any list.
    virtual bool PrzyjmujeZrodlo(const TListaBazowa& p_Zrodlo, const char* p_Operacja) const;
    // An element moved here from p_Zrodlo; a typed list asserts its class.
    virtual void SprawdzPrzenoszony(const TObiektBazowy* p_Obiekt, const TListaBazowa& p_Zrodlo,
                                    const char* p_Operacja) const;
    // Removes the later of equal elements (see UsunDuplikaty), freeing them
    // when the list owns them.
    bool UsunPowtorzenia(TArgumenty p_JakiePola, TRozmiarLiter p_RozmLiter, bool p_TylkoBezRef);
    // Removes the elements that occur in p_Obiekty.
    bool UsunWystepujace(const TListaWskObiektow* p_Obiekty, bool p_ZachowajPojemnosc);

private:
    // The registry's privileged setters of the readers (JadroKlas.h).
    friend class TJadroKlas;
    void UstawElement(std::int32_t p_Nr, TObiektBazowy* p_Obiekt);
    TObiektBazowy* NilujElement(std::int32_t p_Nr);

    // The element the criterion selector names (created when allowed).
    TObiektBazowy* ElementWgCech(QStringView p_Selektor, bool p_Tworz);
    TObiektBazowy* ElementNr(std::int32_t p_Nr, bool p_Tworz);
    // The elements in the normalised range, in walk order.
    std::vector<std::int32_t> Zakres(std::int32_t p_ZacznijOd, std::int32_t p_ZakonczNa) const;
    QString ZlaczWartosci(const std::function<QString(std::int32_t)>& p_Tekst, const QString& p_Separator,
                          TDuplicates p_Duplikaty, TRozmiarLiter p_RozmLiter, bool p_Trymuj,
                          bool p_PominPuste, bool p_Posortuj, std::int32_t p_ZacznijOd,
                          std::int32_t p_ZakonczNa) const;
    template <class TWybor>
    double ZbierzWartosci(std::int16_t p_NrPola, std::int32_t p_ZacznijOd, std::int32_t p_ZakonczNa,
                          TWybor p_Wybor) const;
    // The quicksort; a template (defined where the sorts are), so the order is
    // called directly at every comparison.
    template <class TPorownaj> bool Sortuj(TPorownaj& p_Porownaj);
    bool JestWgFun(const std::function<bool(std::int32_t)>& p_Warunek, std::int32_t& p_Gdzie,
                   TRodzajWyszukiwania p_JakSzukac, std::int32_t p_ZacznijOd) const;

    TObiektBazowy** FObiekty = nullptr;
    std::int32_t FIleObiektow = 0;
    std::int32_t FPojemnosc = 0;
};

} // namespace kw
