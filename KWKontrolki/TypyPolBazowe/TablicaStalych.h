// TArrayOfConst: an open argument list held as a field of the model.
//
// The value is an ordered list of elements of eighteen kinds (TElementParam).
// Adding an element stores a copy; an object element is not copied but
// referenced: a parameter object (TKWParamBazowy) is counted, and an object
// whose parent is this array belongs to it and is freed when its element goes.
// Elements read beyond the end give the empty value of the getter's type;
// writing beyond the end grows the array, up to MaksIleParam elements.
//
// The array itself is counted when it is a root (_AddRef/_Release); freeing
// one that is still counted raises "Błędne wywołanie %s.Destroy" and frees
// nothing. The count changes atomically; the elements are not locked: one
// thread at a time, or under the lock of the object that owns the array.
#pragma once

#include "KWKontrolki/TypyPolBazowe/ElementParam.h"
#include "KWKontrolki/TypyPolBazowe/ObiektBazowy.h"
#include "platforma/Extended.h"

#include <atomic>
#include <span>
#include <vector>

namespace kw {

class TPrzytrzymanieParam;

class TArrayOfConst : public TObiektBazowy
{
public:
    KW_KLASA(TArrayOfConst, TObiektBazowy)
    KW_UKLAD_BINARNY

    // The most elements growth by number may make: what the stored forms
    // count. A larger number raises "<class>.SetIleParam", as a negative does.
    static constexpr std::int32_t MaksIleParam = 0x7FFF;

    std::int32_t IleParam() const noexcept { return std::int32_t(FParametry.size()); }
    // Appends empty elements, or lets go of the elements beyond p_Ile.
    void SetIleParam(std::int32_t p_Ile);
    // The raw element; an assertion outside the array.
    const TElementParam& Parametry(std::int32_t p_Nr) const;
    // Replaces element p_Nr, growing the array to hold it.
    void UstawParametr(std::int32_t p_Nr, TElementParam p_Element);

    // --- typed access: getters never raise for a number outside the array ----
    QString GetParamString(std::int32_t p_Nr) const;
    void SetParamString(std::int32_t p_Nr, const QString& p_Wartosc);
    QString GetParamWideString(std::int32_t p_Nr) const;
    void SetParamWideString(std::int32_t p_Nr, const QString& p_Wartosc);
    std::int32_t GetParamInteger(std::int32_t p_Nr) const;
    void SetParamInteger(std::int32_t p_Nr, std::int32_t p_Wartosc);
    std::int64_t GetParamInt64(std::int32_t p_Nr) const;
    void SetParamInt64(std::int32_t p_Nr, std::int64_t p_Wartosc);
    bool GetParamBoolean(std::int32_t p_Nr) const;
    void SetParamBoolean(std::int32_t p_Nr, bool p_Wartosc);
    Extended GetParamExtended(std::int32_t p_Nr) const;
    void SetParamExtended(std::int32_t p_Nr, Extended p_Wartosc);
    Variant GetParamVariant(std::int32_t p_Nr) const;
    void SetParamVariant(std::int32_t p_Nr, const Variant& p_Wartosc);

    // --- whole lists -----------------------------------------------------------
    // Clears the array, then appends.
    void Inicjuj(TArgumenty p_Argumenty);
    void Inicjuj(std::initializer_list<TVarRec> p_Argumenty)
    {
        Inicjuj(TArgumenty(p_Argumenty.begin(), p_Argumenty.size()));
    }
    void Inicjuj(std::span<const Variant> p_Wartosci);
    void Inicjuj(const Variant& p_Wartosc);
    // Appends copies of the arguments; variants as variant elements. The
    // runtime's Variant holds no arrays: one variant is one element.
    void DolaczParam(TArgumenty p_Argumenty);
    void DolaczParam(std::initializer_list<TVarRec> p_Argumenty)
    {
        DolaczParam(TArgumenty(p_Argumenty.begin(), p_Argumenty.size()));
    }
    void DolaczParam(std::span<const Variant> p_Wartosci);
    void DolaczParam(const Variant& p_Wartosc);
    // Appends each argument JestTakiParam does not find.
    void DodajGdyBrak(TArgumenty p_Argumenty);
    void DodajGdyBrak(std::initializer_list<TVarRec> p_Argumenty)
    {
        DodajGdyBrak(TArgumenty(p_Argumenty.begin(), p_Argumenty.size()));
    }

    // Searched from the last element: true with the highest matching position,
    // false with -1.
    bool JestTakiParam(const TElementParam& p_Param, std::int32_t& p_Pozycja) const;
    // Text elements (characters, short, byte and Unicode strings, character
    // pointers) whose text equals p_Param exactly; a nil pointer matches "".
    bool JestTakiParam(const QString& p_Param, std::int32_t& p_Pozycja) const;
    bool JestTakiParamWide(const QString& p_Param, std::int32_t& p_Pozycja) const;
    // Integer elements (kind 0) of that value.
    bool JestTakiParam(std::int32_t p_Param, std::int32_t& p_Pozycja) const;
    // Lets go of the element and closes the gap; nothing outside the array.
    void UsunParamNr(std::int32_t p_Nr);
    // One variant per element (as GetParamVariant gives it).
    void WypakujDo(std::vector<Variant>& p_Wartosci) const;

    // --- counting ----------------------------------------------------------------
    // Raises the count; an array with a parent raises "Błędne wywołanie
    // <path>._AddRef".
    std::int32_t _AddRef() override;
    // Lowers the count and frees the array when it reaches 0.
    std::int32_t _Release() override;
    std::int32_t RefCount() const noexcept { return FRefCount.load(); }

    // --- field operations -----------------------------------------------------------
    // Frees the objects it owns, then lets go of every element.
    void ZerujDane() override;
    // True when there is at least one element.
    bool MaWartoscPola(std::int16_t p_NrPola) const override;
    // Clearing the flag clears the array.
    void UstawMaWartosc(std::int16_t p_NrPola, bool p_MaWartosc) override;
    std::int64_t ZajmowanaPamiec() const override;
    // The elements' texts joined by ", ".
    QString OpisTekstowy() const override;

protected:
    TArrayOfConst() = default;
    // A counted array refuses: "Błędne wywołanie %s.Destroy".
    bool PrzedZwolnieniem() override;
    void PrzedUsunieciem() override;
    TWynikPorownania WykonajPorownanie(const TObiektBazowy* p_Obiekt,
                                       TPorownywaczDanych* p_Porownywacz) const override;
    void WykonajKopiowanie(const TObiektBazowy* p_Obiekt, TKopierDanych* p_Kopier) override;

private:
    friend class TJadroKlas;

    // The element at p_Nr, the array grown to hold it (SetIleParam's limit).
    TElementParam& ElementDoZapisu(std::int32_t p_Nr);
    // Lets go of an element: an object this array owns is freed.
    void Usun(TElementParam& p_Element);
    // A copy of an element of p_Zrodlo; an object p_Zrodlo owns is cloned.
    TElementParam Kopia(const TElementParam& p_Element, const TArrayOfConst& p_Zrodlo);
    bool JestWlasnoscia(const TElementParam& p_Element) const noexcept;
    // Holds the parameter object this array belongs to for an operation.
    [[nodiscard]] TPrzytrzymanieParam Wlasciciel() const;

    std::vector<TElementParam> FParametry;
    std::atomic<std::int32_t> FRefCount{0};
};

} // namespace kw
