// Class references of the object model: one metaclass singleton per class.
//
// A class reference is `const TKlasa*` (or one of its descendants). The
// metaclass carries what the original platform kept per class: the exact
// class name (it appears in messages and stored files), the parent class, the
// virtual constructor and the class-level operations, which are virtual member
// functions of the metaclass, so an inherited operation still answers for the
// class it is asked on.
//
// Declaring a class of the model:
//
//     class TPoleInteger : public TPoleCalkowitoliczbowe
//     {
//         KW_KLASA(TPoleInteger, TPoleCalkowitoliczbowe)
//         ...
//     };
//     KW_KLASA_IMPL(TPoleInteger, "TypyPolBazowe")          // in the .cpp
//
// A class that overrides class-level operations declares its own metaclass,
// named Meta and derived from the parent's, before KW_KLASA:
//
//     struct Meta : TObiektITS::Meta
//     {
//         using TObiektITS::Meta::Meta;
//         bool PoleZapisywane(std::int16_t p_NrPola) const override;
//     };
//
// Instances are made only through the virtual constructor (Create, or the
// Utworz<T> helper of Pole.h), which runs the after-construction hooks of the
// most derived class; constructors and destructors of model classes are not
// public. Metaclasses live for the whole process and are immutable once built,
// so any thread may use them.
#pragma once

#include "platforma/Variant.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>

namespace kw {

class TPole;
class TObiektBazowy;

class TKlasa
{
public:
    TKlasa(const TKlasa&) = delete;
    TKlasa& operator=(const TKlasa&) = delete;
    virtual ~TKlasa() = default;

    const char* Nazwa() const noexcept { return FNazwa; }
    QString ClassName() const { return QString::fromLatin1(FNazwa); }
    // The unit that declares the class, e.g. "TypyPolBazowe".
    const char* UnitName() const noexcept { return FModul; }
    const TKlasa* ClassParent() const noexcept { return FRodzic; }
    // This class or a descendant of p_Klasa. A null p_Klasa answers false.
    bool InheritsFrom(const TKlasa* p_Klasa) const noexcept;

protected:
    TKlasa(const char* p_Nazwa, const char* p_Modul, const TKlasa* p_Rodzic) noexcept
        : FNazwa(p_Nazwa), FModul(p_Modul), FRodzic(p_Rodzic)
    {}

private:
    const char* FNazwa;
    const char* FModul;
    const TKlasa* FRodzic;
};

// The kinds of declared properties, as the original's type information named
// them. The last group has no field class: a class declaring one of them
// cannot be described.
enum class TTypWlasciwosci : std::uint8_t
{
    Byte,
    Smallint,
    Word,
    Integer,
    Cardinal,
    Boolean,
    Float, // the field class follows the type name: TDateTime, TDate, TTime, Currency, other
    StrList,
    WideStrList,
    RefObiektu,
    WskObiektu,
    KlasaPola, // a TPole class, given by the declaration
    RawByteString,
    WideString,
    Int64,
    UnicodeString,
    // No field class.
    ShortInt,
    Char,
    WideChar,
    Enum,
    Set,
    Variant,
    Method,
    Interface,
    Record,
};

class TKlasaPola;

// One declared property of a class: the stand-in for a published property.
// The declarations of a class, in order, are its fields 0, 1, 2 ... after those
// of its ancestors.
struct TDeklaracjaPola
{
    const char* Nazwa;
    TTypWlasciwosci Typ;
    // The type's name: decides the field class of a Float, and names an
    // unsupported type in the description error.
    const char* NazwaTypu;
    // For KlasaPola: the field class.
    const TKlasaPola& (*Klasa)();

    static constexpr TDeklaracjaPola Byte(const char* p_Nazwa)
    {
        return {p_Nazwa, TTypWlasciwosci::Byte, "Byte", nullptr};
    }
    static constexpr TDeklaracjaPola Smallint(const char* p_Nazwa)
    {
        return {p_Nazwa, TTypWlasciwosci::Smallint, "Smallint", nullptr};
    }
    static constexpr TDeklaracjaPola Word(const char* p_Nazwa)
    {
        return {p_Nazwa, TTypWlasciwosci::Word, "Word", nullptr};
    }
    static constexpr TDeklaracjaPola Integer(const char* p_Nazwa)
    {
        return {p_Nazwa, TTypWlasciwosci::Integer, "Integer", nullptr};
    }
    static constexpr TDeklaracjaPola Cardinal(const char* p_Nazwa)
    {
        return {p_Nazwa, TTypWlasciwosci::Cardinal, "Cardinal", nullptr};
    }
    static constexpr TDeklaracjaPola Int64(const char* p_Nazwa)
    {
        return {p_Nazwa, TTypWlasciwosci::Int64, "Int64", nullptr};
    }
    static constexpr TDeklaracjaPola Boolean(const char* p_Nazwa)
    {
        return {p_Nazwa, TTypWlasciwosci::Boolean, "Boolean", nullptr};
    }
    static constexpr TDeklaracjaPola Double(const char* p_Nazwa)
    {
        return {p_Nazwa, TTypWlasciwosci::Float, "Double", nullptr};
    }
    static constexpr TDeklaracjaPola Currency(const char* p_Nazwa)
    {
        return {p_Nazwa, TTypWlasciwosci::Float, "Currency", nullptr};
    }
    static constexpr TDeklaracjaPola DateTime(const char* p_Nazwa)
    {
        return {p_Nazwa, TTypWlasciwosci::Float, "TDateTime", nullptr};
    }
    static constexpr TDeklaracjaPola Date(const char* p_Nazwa)
    {
        return {p_Nazwa, TTypWlasciwosci::Float, "TDate", nullptr};
    }
    static constexpr TDeklaracjaPola Time(const char* p_Nazwa)
    {
        return {p_Nazwa, TTypWlasciwosci::Float, "TTime", nullptr};
    }
    static constexpr TDeklaracjaPola String(const char* p_Nazwa)
    {
        return {p_Nazwa, TTypWlasciwosci::UnicodeString, "UnicodeString", nullptr};
    }
    static constexpr TDeklaracjaPola RawByteString(const char* p_Nazwa)
    {
        return {p_Nazwa, TTypWlasciwosci::RawByteString, "RawByteString", nullptr};
    }
    static constexpr TDeklaracjaPola WideString(const char* p_Nazwa)
    {
        return {p_Nazwa, TTypWlasciwosci::WideString, "WideString", nullptr};
    }
    // String lists (TPoleStrList, TPoleWideStrList).
    static constexpr TDeklaracjaPola StrList(const char* p_Nazwa)
    {
        return {p_Nazwa, TTypWlasciwosci::StrList, "TStrings", nullptr};
    }
    static constexpr TDeklaracjaPola WideStrList(const char* p_Nazwa)
    {
        return {p_Nazwa, TTypWlasciwosci::WideStrList, "TWideStrings", nullptr};
    }
    static constexpr TDeklaracjaPola RefObiektu(const char* p_Nazwa)
    {
        return {p_Nazwa, TTypWlasciwosci::RefObiektu, "TObiektBazowy", nullptr};
    }
    static constexpr TDeklaracjaPola WskObiektu(const char* p_Nazwa)
    {
        return {p_Nazwa, TTypWlasciwosci::WskObiektu, "TObiektBazowy", nullptr};
    }
    // A field (or sub-object) of the class T.
    template <class T> static constexpr TDeklaracjaPola Pole(const char* p_Nazwa)
    {
        return {p_Nazwa, TTypWlasciwosci::KlasaPola, nullptr,
                []() -> const TKlasaPola& { return T::KlasaStatyczna(); }};
    }
    // A property of a type the model cannot store (for the description error).
    static constexpr TDeklaracjaPola Nieobslugiwana(const char* p_Nazwa, TTypWlasciwosci p_Typ,
                                                    const char* p_NazwaTypu)
    {
        return {p_Nazwa, p_Typ, p_NazwaTypu, nullptr};
    }
};

// The class of TPole and its descendants.
class TKlasaPola : public TKlasa
{
public:
    // The virtual constructor: a new instance of exactly this class, owned by
    // the caller (free it with Zwolnij). An object takes p_Rodzic as its
    // nominal parent; a plain field ignores it.
    virtual TPole* Create(TObiektBazowy* p_Rodzic) const = 0;
    // The empty value of the class's type. Abstract in TPole.
    virtual Variant PustaWartosc() const;

    // The properties this class itself declares (not its ancestors').
    std::span<const TDeklaracjaPola> WlasneWlasciwosci() const noexcept { return FWlasneWlasciwosci; }
    // sizeof an instance.
    std::size_t RozmiarInstancji() const noexcept { return FRozmiarInstancji; }
    // TObiektBazowy or a descendant (asked often: a flag, not a walk).
    bool JestKlasaObiektu() const noexcept { return FKlasaObiektu; }

protected:
    TKlasaPola(const char* p_Nazwa, const char* p_Modul, const TKlasa* p_Rodzic) noexcept
        : TKlasa(p_Nazwa, p_Modul, p_Rodzic)
    {}

private:
    template <class> friend class TKlasaImpl;
    std::span<const TDeklaracjaPola> FWlasneWlasciwosci;
    std::size_t FRozmiarInstancji = 0;
    bool FKlasaObiektu = false;
};

// Turns the metaclass type of a class into the singleton of that class: the
// virtual constructor and the class's own property table.
template <class T> class TKlasaImpl final : public T::Meta
{
public:
    TKlasaImpl(const char* p_Nazwa, const char* p_Modul) : T::Meta(p_Nazwa, p_Modul, Rodzic())
    {
        this->FRozmiarInstancji = sizeof(T);
        this->FKlasaObiektu = std::is_base_of_v<TObiektBazowy, T>;
        if constexpr (requires { T::WlasneWlasciwosci; }) {
            const std::span<const TDeklaracjaPola> wlasne(T::WlasneWlasciwosci);
            // A class that declares nothing itself sees its parent's table.
            if (Rodzic() == nullptr || wlasne.data() != Rodzic()->WlasneWlasciwosci().data())
                this->FWlasneWlasciwosci = wlasne;
        }
    }

    TPole* Create(TObiektBazowy* p_Rodzic) const override
    {
        T* nowy = new T();
        try {
            nowy->PoUtworzeniuInstancji(p_Rodzic);
        } catch (...) {
            T::ZwolnijNieudane(nowy);
            throw;
        }
        return nowy;
    }

private:
    static const TKlasaPola* Rodzic()
    {
        if constexpr (std::is_void_v<typename T::Inherited>)
            return nullptr;
        else
            return &T::Inherited::KlasaStatyczna();
    }
};

} // namespace kw

// Inside a class of the model: its parent, its metaclass singleton and the
// access the virtual constructor needs. Declare an own Meta before it.
#define KW_KLASA(T, Baza)                                                                                    \
public:                                                                                                      \
    using Inherited = Baza;                                                                                  \
    static const Meta& KlasaStatyczna();                                                                     \
    const Meta& Klasa() const override                                                                       \
    {                                                                                                        \
        return KlasaStatyczna();                                                                             \
    }                                                                                                        \
                                                                                                             \
private:                                                                                                     \
    friend class ::kw::TKlasaImpl<T>;                                                                        \
                                                                                                             \
public:

// In the class's source file, inside namespace kw.
#define KW_KLASA_IMPL(T, Modul)                                                                              \
    const T::Meta& T::KlasaStatyczna()                                                                       \
    {                                                                                                        \
        static const ::kw::TKlasaImpl<T> klasa(#T, Modul);                                                   \
        return klasa;                                                                                        \
    }

// The properties a class declares, in field-number order after its ancestors':
//     KW_POLA(Wl::Boolean("Uzywaj"), Wl::String("Adres"), Wl::Integer("Port"))
#define KW_POLA(...)                                                                                         \
public:                                                                                                      \
    static constexpr ::kw::TDeklaracjaPola WlasneWlasciwosci[] = {__VA_ARGS__};
