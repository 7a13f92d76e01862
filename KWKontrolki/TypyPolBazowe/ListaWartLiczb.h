// The numeric value lists: one design over 32-bit and 64-bit integers and
// doubles (TPoleIntList, TPoleInt64List, TPoleDoubleList derive from it).
//
// Values are stored unboxed in one array of exactly Pojemnosc elements, of
// which the first Rozmiar are in use. Inserting into a full list grows the
// array (by 4 up to 8, by 16 up to 128, by an eighth above); removals never
// shrink it; ZerujDane releases it. A list never holds more than
// MaksPojemnosc values: a larger size or capacity fails the capacity
// assertion rather than allocate without bound.
//
// Sorted lists are searched by bisection; "sorted" is the caller's promise,
// and a list that breaks it gives wrong answers but never reads outside the
// array. A NaN in a double list compares neither below nor above anything.
#pragma once

#include "KWKontrolki/TypyPolBazowe/ListaWartBazowa.h"
#include "KWKontrolki/TypyPolBazowe/RodzajSortowania.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <span>
#include <type_traits>
#include <vector>

namespace kw {

// The elements of an object list as a copy from it sees them: in order, and
// for a typed list its element class (null for an untyped list).
struct TElementyListy
{
    std::span<TObiektBazowy* const> Obiekty;
    const TKlasaObiektu* KlasaElementow = nullptr;
};

template <class T> class TListaWartLiczb;

// Walks the values in order: MoveNext, then GetCurrent.
template <class T> class TEnumListyWartLiczb
{
public:
    explicit TEnumListyWartLiczb(const TListaWartLiczb<T>& p_Pole) : FPole(&p_Pole) {}
    bool MoveNext();
    T GetCurrent() const;

private:
    const TListaWartLiczb<T>* FPole;
    std::int32_t FKtory = -1;
};

// The kinds of values the operations of a list depend on; at namespace scope,
// so the constraints of the members read the same in and out of the class.
template <class T> inline constexpr bool WartosciCalkowite = std::is_integral_v<T>;
template <class T> inline constexpr bool Wartosci32Bitowe = std::is_same_v<T, std::int32_t>;

template <class T> class TListaWartLiczb : public TListaWartBazowa
{
    static_assert(std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::int64_t> ||
                  std::is_same_v<T, double>);

public:
    using TWartosc = T;
    static constexpr bool Calkowita = std::is_integral_v<T>;
    static constexpr bool Int32 = std::is_same_v<T, std::int32_t>;
    static constexpr std::int32_t MaxInt = std::numeric_limits<std::int32_t>::max();
    // The most values a list holds (256 MB of 32-bit values).
    static constexpr std::int32_t MaksPojemnosc = 1 << 26;

    // --- storage ----------------------------------------------------------------
    std::int32_t Pojemnosc() const noexcept { return FPojemnosc; }
    // Reallocates to exactly p_Pojemnosc values; below the size (or beyond
    // MaksPojemnosc) fails "PIL: Błąd zmiany pojemn. %1 (rozmiar = %2)".
    void SetPojemnosc(std::int32_t p_Pojemnosc);
    std::int32_t Rozmiar() const noexcept { return FRozmiar; }
    void SetRozmiar(std::int32_t p_Rozmiar) { UstawRozmiar(p_Rozmiar, true); }
    // Raises the capacity to exactly p_Rozmiar when needed; the new values are
    // zero when p_ZerujNowyObszar (otherwise what the array held there).
    void UstawRozmiar(std::int32_t p_Rozmiar, bool p_ZerujNowyObszar);
    // 0 outside the list.
    T GetWartosci(std::int32_t Nr) const noexcept
    {
        return Nr >= 0 && Nr < FRozmiar ? FWartosci[std::size_t(Nr)] : T{};
    }
    // Outside the list fails "PIL: Błąd zapisu poz. %1 (rozmiar = %2)".
    void SetWartosci(std::int32_t Nr, T NowaWartosc);
    std::span<const T> Wartosci() const noexcept { return {FWartosci.get(), std::size_t(FRozmiar)}; }
    const T* begin() const noexcept { return FWartosci.get(); }
    const T* end() const noexcept { return FWartosci.get() + FRozmiar; }
    TEnumListyWartLiczb<T> GetEnumerator() const { return TEnumListyWartLiczb<T>(*this); }
    // Takes over p_Lista's array, size and capacity; p_Lista is left empty.
    void PrzepnijDane(TListaWartLiczb& p_Lista) noexcept;

    // --- adding -------------------------------------------------------------------
    // Inserts at p_Gdzie: above the size appends, negative inserts first.
    void DodajWartosc(T p_NowaWartosc, std::int32_t p_Gdzie);
    // Sorted: at the ascending position (before an equal value); unsorted:
    // appended. Without duplicates only when absent. True when added.
    bool DodajWartosc(T p_Wartosc, bool p_DuplikatyOk, bool p_Posortowana);
    // Into an ascending list, only when absent.
    bool DodajWartoscGdyBrak(T p_NowaWartosc);
    // Appends p_Od, p_Od + 1 ... p_Do; nothing when p_Do < p_Od.
    void DodajZakres(T p_Od, T p_Do) requires WartosciCalkowite<T>;
    TListaWartLiczb& DodajZArrayOfInt(std::span<const T> p_Array) requires WartosciCalkowite<T>
    {
        return Dopisz(p_Array);
    }
    TListaWartLiczb& DodajZArrayOfDouble(std::span<const T> p_Array) requires(!WartosciCalkowite<T>)
    {
        return Dopisz(p_Array);
    }
    // Adds another list's values by the rules of DodajWartosc; true when the
    // list grew (with duplicates allowed: when the source had any).
    bool DolaczDane(const TListaWartLiczb* p_Dane, bool p_DuplikatyOk, bool p_Posortowana);
    // From an integer field, a list of this kind, or (for wider kinds) a
    // narrower integer list; anything else raises "błędne użycie metody".
    bool DolaczWartosc(TObiektBazowy* p_Obiekt, std::int16_t p_NrPola, bool p_DuplikatyOk,
                       bool p_Posortowana) override;

    // --- copying in and out ---------------------------------------------------------
    // One value per element: field p_IDPola of element i when it has a value,
    // else 0. A field of a class the list does not take raises "Błąd
    // kopiowania w %1:\rźródło danych jest typu %2"; the list is then unchanged.
    void KopiujZPola(const TElementyListy& p_Lista, std::int16_t p_IDPola);
    void KopiujZPola(const TElementyListy& p_Lista, QStringView p_Sciezka);
    TListaWartLiczb& KopiujZArrayOfInt(std::span<const T> p_Array) requires Wartosci32Bitowe<T>;
    TListaWartLiczb& KopiujZArrayOfDouble(std::span<const T> p_Array) requires(!WartosciCalkowite<T>);
    // Replaces the content with the entries (integers, and int64 or extended
    // where the list holds them); on a wrong entry the list is unchanged.
    TListaWartLiczb& KopiujZArrayOfConst(TArgumenty p_Array);
    // Every value must fit 16 bits ("Assertion failure").
    const TListaWartLiczb&
    KopiujDoArrayOfSmallint(std::vector<std::int16_t>& p_Array) const requires WartosciCalkowite<T>;
    std::vector<TVarRec> JakoArrayOfConst() const requires Wartosci32Bitowe<T>;

    // --- removing ----------------------------------------------------------------------
    // Outside the list fails "PIL: Błąd usuniecia poz. %1 (rozmiar = %2)".
    T UsunElement(std::int32_t p_NrElem);
    // The last occurrence, or all of them.
    bool UsunWartosc(T p_Wartosc, bool p_DuplikatyTez) requires Wartosci32Bitowe<T>;
    bool UsunWartosci(std::span<const T> p_Wartosci, bool p_DuplikatyTez);
    bool UsunWartosci(const TListaWartLiczb& p_Wartosci,
                      bool p_WartosciPosortowane) requires Wartosci32Bitowe<T>;
    // From an ascending list by bisection: the first equal value, or the whole
    // run of them.
    bool WyszukajIUsun(T p_Wartosc, bool p_DuplikatyTez);
    bool WyszukajIUsun(std::span<const T> p_Wartosci, bool p_DuplikatyTez);
    bool WyszukajIUsun(const TListaWartLiczb& p_Wartosci, bool p_DuplikatyTez) requires WartosciCalkowite<T>;
    // Keeps the first of equal values; the capacity stays.
    bool UsunDuplikaty(bool p_Posortowana) requires Wartosci32Bitowe<T>;
    // From the last position down: positions, or values, the function picks.
    bool UsunElementyWgFun(const std::function<bool(std::int32_t)>& p_Funkcja) requires Wartosci32Bitowe<T>;
    bool UsunWartosciWgFun(const std::function<bool(T)>& p_Funkcja) requires Wartosci32Bitowe<T>;

    // --- searching and sorting ---------------------------------------------------------
    // Backwards from min(p_MaxPoz, size - 1); p_Gdzie -1 when absent.
    bool JestWartosc(T p_Wartosc, std::int32_t& p_Gdzie, std::int32_t p_MaxPoz = MaxInt) const;
    bool JestWartosc(T p_Wartosc) const;
    // Bisection on a sorted list: p_Gdzie is the first equal position or the
    // insertion point.
    bool WyszukajWartosc(T p_Wartosc, std::int32_t& p_Gdzie,
                         TRodzajSortowania p_Sortowanie = TRodzajSortowania::rsRosnaco) const;
    bool WyszukajWartosc(T p_Wartosc, TRodzajSortowania p_Sortowanie = TRodzajSortowania::rsRosnaco) const;
    void PosortujWartosci(TRodzajSortowania Sortowanie);

    // --- summaries ------------------------------------------------------------------------
    // Integers wrap on overflow; 0 when empty.
    T SumaWartosci() const;
    // From -2147483648 (2147483647) at position 0, scanning from the last
    // position, taking only strictly greater (smaller) values.
    T WartoscMax(std::int32_t& p_Gdzie) const requires Wartosci32Bitowe<T>;
    T WartoscMax() const requires Wartosci32Bitowe<T>;
    T WartoscMin(std::int32_t& p_Gdzie) const requires Wartosci32Bitowe<T>;
    T WartoscMin() const requires Wartosci32Bitowe<T>;
    // Values OdPoz ... min(DoPoz, size - 1) as TekstowoElemNr gives them,
    // joined by Separator; integers may be offset by p_ZwiekszO.
    QString ListaWartosci(const QString& Separator, std::int32_t OdPoz = 0,
                          std::int32_t DoPoz = MaxInt) const;
    QString ListaWartosci(const QString& Separator, std::int32_t OdPoz, std::int32_t DoPoz,
                          T p_ZwiekszO) const requires WartosciCalkowite<T>;
    // Runs of values each equal to or one above the previous as ranges
    // ("1..4"); an empty p_SeparZakresu is ".." (" .. " when p_Separator has a
    // space).
    QString OpisWartosci(const QString& p_Separator, const QString& p_SeparZakresu,
                         T p_ZwiekszO) const requires Wartosci32Bitowe<T>;
    QString OpisWartosci(const QString& p_Separator) const
        requires(WartosciCalkowite<T> && !Wartosci32Bitowe<T>);

    // --- the value-list operations and overrides -------------------------------------------
    std::int32_t IleWartosci() const override { return FRozmiar; }
    KW_UKLAD_BINARNY
    QString TekstowoElemNr(std::int32_t p_NrElem) const override;
    Variant VariantowoElemNr(std::int32_t p_NrElem) const override;
    // The values separated by single spaces.
    QString JakoString() const override;
    // Integers: tokens of digits with at most one leading "-", separated by
    // spaces, commas and line breaks; doubles: tokens separated by spaces
    // (double quotes group), read by the tolerant decimal rule. The list is
    // emptied first; values read before an error stay.
    void UstawJakoString(const QString& p_Wartosc) override;
    QString OpisTekstowy() const override;
    void ZerujDane() override;
    std::int64_t ZajmowanaPamiec() const override;

protected:
    TListaWartLiczb() = default;
    ~TListaWartLiczb() override = default;

    TWynikPorownania WykonajPorownanie(const TObiektBazowy* p_Obiekt,
                                       TPorownywaczDanych* p_Porownywacz) const override;
    void WykonajKopiowanie(const TObiektBazowy* p_Obiekt, TKopierDanych* p_Kopier) override;

private:
    // The largest (p_Najwieksza) or smallest value and its last position; the
    // lowest or highest value of T and 0 for an empty list.
    T Skrajna(std::int32_t& p_Gdzie, bool p_Najwieksza) const;
    TListaWartLiczb& Dopisz(std::span<const T> p_Wartosci);
    void Zastap(std::span<const T> p_Wartosci);
    // Room for p_Ile more values: the growth rule for one, the exact size for
    // a block.
    void ZrobMiejsce(std::int32_t p_Ile);
    void UsunZakres(std::int32_t p_Od, std::int32_t p_Ile) noexcept;
    bool DodajGdyBrakNieposortowana(T p_Wartosc);
    // The value of a field for a copy from a list of objects; false: no value.
    bool WartoscZPola(const TPole* p_Pole, const QString& p_NazwaKlasy, T& p_Wartosc) const;
    void ParsujLiczbyCalkowite(const QString& p_Tekst) requires WartosciCalkowite<T>;
    void ParsujLiczbyDouble(const QString& p_Tekst) requires(!WartosciCalkowite<T>);
    [[noreturn]] void BladPojemnosci(std::int64_t p_Pojemnosc) const;

    std::unique_ptr<T[]> FWartosci;
    std::int32_t FPojemnosc = 0;
    std::int32_t FRozmiar = 0;
};

extern template class TListaWartLiczb<std::int32_t>;
extern template class TListaWartLiczb<std::int64_t>;
extern template class TListaWartLiczb<double>;
extern template class TEnumListyWartLiczb<std::int32_t>;
extern template class TEnumListyWartLiczb<std::int64_t>;
extern template class TEnumListyWartLiczb<double>;

} // namespace kw
