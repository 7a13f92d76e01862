// Parameter objects: how open argument lists travel through the model.
//
// TKWParamBazowy is the reference-counted base: one parameter object can be
// shared by several owners (parameter arrays holding it as an object element,
// an edit call holding it for its duration). TKWParam is the parameter object
// itself; its one field, "Parametry", is a TArrayOfConst.
//
// Ownership: a parameter object made by TKWParam::Create belongs to its
// counts, starting with the TRefParam the factory returns; the last count let
// go frees it. One made by the virtual constructor belongs to its creator (or
// to the object or list holding it as a field or element): counts keep it
// alive meanwhile, but their reaching 0 does not free it; its owner frees it
// as any object. When others still count it then, freeing only ends the
// owner's share: it leaves its parent and belongs to its counts from then on.
// The counts change atomically; the data are guarded as for any TObiekt.
#pragma once

#include "KWKontrolki/TypyPolBazowe/Obiekt.h"
#include "KWKontrolki/TypyPolBazowe/TablicaStalych.h"

#include <atomic>
#include <span>
#include <utility>

namespace kw {

class TKWParamBazowy : public TObiekt
{
public:
    KW_KLASA(TKWParamBazowy, TObiekt)

    // Raises the count; gives the new count.
    std::int32_t _AddRef() override;
    // Lowers the count and, when it reaches 0, frees an object that belongs
    // to its counts; gives the new count.
    std::int32_t _Release() override;
    std::int32_t RefCount() const noexcept { return FRefCount.load(); }
    // Freed by its last count rather than by an owner.
    bool NalezyDoLicznikow() const noexcept { return FNalezyDoLicznikow.load(); }
    // Held by its parent as a field or an element (not only a nominal parent).
    bool MaWlasciciela() const;

protected:
    TKWParamBazowy() = default;
    // Still counted: it leaves its parent and stays for its counts.
    bool PrzedZwolnieniem() override;

private:
    friend class TJadroKlas;
    friend class TKWParam;
    std::atomic<std::int32_t> FRefCount{0};
    std::atomic<bool> FNalezyDoLicznikow{false};
    // Set once freeing has begun: a count taken and let go meanwhile (an
    // array holding its owner for an operation) must not free it again.
    std::atomic<bool> FZwalniany{false};
};

// Lets go of one count of p_Obiekt (may be null). Freeing cannot fail the
// holder: an error while freeing is written to the error log.
void PuscParam(TKWParamBazowy* p_Obiekt) noexcept;

// A counted reference to a parameter object: holds one count while it lives.
template <class T> class TRefParam
{
public:
    TRefParam() = default;
    explicit TRefParam(T* p_Obiekt) noexcept : FObiekt(p_Obiekt)
    {
        if (FObiekt != nullptr)
            FObiekt->_AddRef();
    }
    TRefParam(const TRefParam& p_Inny) noexcept : TRefParam(p_Inny.FObiekt) {}
    TRefParam(TRefParam&& p_Inny) noexcept : FObiekt(std::exchange(p_Inny.FObiekt, nullptr)) {}
    TRefParam& operator=(TRefParam p_Inny) noexcept
    {
        std::swap(FObiekt, p_Inny.FObiekt);
        return *this;
    }
    ~TRefParam() { Zwolnij(); }

    T* get() const noexcept { return FObiekt; }
    T* operator->() const noexcept { return FObiekt; }
    T& operator*() const noexcept { return *FObiekt; }
    explicit operator bool() const noexcept { return FObiekt != nullptr; }
    // Lets go of the count now.
    void Zwolnij() noexcept { PuscParam(std::exchange(FObiekt, nullptr)); }

private:
    T* FObiekt = nullptr;
};

// Counts a parameter object for the duration of a call.
class TPrzytrzymanieParam
{
public:
    // p_Obiekt may be null or any object; only parameter objects are counted.
    explicit TPrzytrzymanieParam(TObiektBazowy* p_Obiekt) noexcept;
    ~TPrzytrzymanieParam();
    TPrzytrzymanieParam(const TPrzytrzymanieParam&) = delete;
    TPrzytrzymanieParam& operator=(const TPrzytrzymanieParam&) = delete;

private:
    TKWParamBazowy* FObiekt = nullptr;
};

class TKWParam : public TKWParamBazowy
{
public:
    KW_KLASA(TKWParam, TKWParamBazowy)
    KW_POLA(Wl::Pole<TArrayOfConst>("Parametry"))

    // A new parameter object whose array holds copies of the arguments, with
    // p_RodzicRzekomy as its nominal parent.
    static TRefParam<TKWParam> Create(TArgumenty p_Argumenty, TObiektBazowy* p_RodzicRzekomy = nullptr);
    static TRefParam<TKWParam> Create(std::initializer_list<TVarRec> p_Argumenty,
                                      TObiektBazowy* p_RodzicRzekomy = nullptr)
    {
        return Create(TArgumenty(p_Argumenty.begin(), p_Argumenty.size()), p_RodzicRzekomy);
    }
    // Variants as variant elements.
    static TRefParam<TKWParam> Create(std::span<const Variant> p_Argumenty,
                                      TObiektBazowy* p_RodzicRzekomy = nullptr);
    static TRefParam<TKWParam> Create(const Variant& p_Argument, TObiektBazowy* p_RodzicRzekomy = nullptr);

    // Field 0, created on first access.
    TArrayOfConst& Parametry() { return GetObiekt<TArrayOfConst>(0); }

    // The element count when field 0 has a value, else 0.
    std::int32_t IleParam() const;
    // The raw element (an assertion outside the array).
    const TElementParam& GetParamNr(std::int32_t p_Nr);
    // GetParamString of the array ("" when it has no field 0).
    QString ParamToStr(std::int32_t p_Nr) const;
    QString OpisTekstowy() const override;

    bool JestTakiParam(const TElementParam& p_Param, std::int32_t& p_Pozycja) const;
    bool JestTakiParam(const QString& p_Param, std::int32_t& p_Pozycja) const;
    bool JestTakiParamWide(const QString& p_Param, std::int32_t& p_Pozycja) const;
    bool JestTakiParam(std::int32_t p_Param, std::int32_t& p_Pozycja) const;
    void UsunParamNr(std::int32_t p_Nr);
    // Appends each argument the array does not hold yet; gives this object.
    TKWParam& DodajGdyBrak(TArgumenty p_Argumenty);
    TKWParam& DodajGdyBrak(std::initializer_list<TVarRec> p_Argumenty)
    {
        return DodajGdyBrak(TArgumenty(p_Argumenty.begin(), p_Argumenty.size()));
    }
    void DodajParamGdyBrak(TArgumenty p_Argumenty) { DodajGdyBrak(p_Argumenty); }

protected:
    TKWParam() = default;

private:
    const TArrayOfConst* IstniejaceParametry() const;
    static TRefParam<TKWParam> Nowy(TObiektBazowy* p_RodzicRzekomy);
};

} // namespace kw
