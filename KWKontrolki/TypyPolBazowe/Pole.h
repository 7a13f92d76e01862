// TPole: the leaf of the object model, one value of one type.
//
// A field is a small heap object that converts, compares, copies, formats and
// zeroes its value. It knows neither its name, its number nor its owner: the
// containing object (Obiekt.h) keeps those and the has-value flag. Fields are
// not synchronised; they are touched under the lock of the object that owns
// them.
//
// Lifetime: instances come only from the virtual constructor
// (Klasa().Create(rodzic), or Utworz<T>()) and go only through Zwolnij(), so
// the hooks of the most derived class run at both ends. At the API edges an
// owning handle, KWPtr<T>, calls Zwolnij for you. An object owns its fields;
// nobody else frees them.
#pragma once

#include "KWKontrolki/TypyPolBazowe/Klasa.h"
#include "platforma/ArgumentyOtwarte.h"
#include "platforma/FormatSettings.h"
#include "platforma/KodowanieZnakow.h"
#include "platforma/Variant.h"

#include <QString>
#include <QUuid>

#include <array>
#include <cstdint>
#include <memory>
#include <typeinfo>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace kw {

class TPole;
class TObiektBazowy;
class TPorownywaczDanych;
class TKopierDanych;
class TStream;
class TZapisywaczDanych;
class TOdczytywaczDanych;

// -1, 0 or +1.
using TWynikPorownania = std::int16_t;

enum class TRozmiarLiter : std::uint8_t
{
    rlRozmLiterWazny,
    rlRozmLiterNiewazny
};
enum class TTrybPorownRef : std::uint8_t
{
    tprRefJakoWskazn,
    tprRefJakoSciezki,
    tprIgnorujRef
};
enum class TRodzajPorownPol : std::uint8_t
{
    rpWszystkiePola,
    rpBezChwilowych
};
enum class TTrybPorownaniaDanych : std::uint8_t
{
    tpdDomyslny,
    tpdPolaPrzodka
};
enum class TTrybKopiowaniaDanych : std::uint8_t
{
    tkdDomyslny,
    tkdPolaPrzodka
};

// The platform's error for an operation a class leaves abstract.
KW_DECLARE_EXCEPTION(EAbstractError, Exception);

// Frees a model instance through Zwolnij. An error raised while freeing (a
// broken back-link) is written to the error log: a deleter cannot throw.
struct TZwalniaczPola
{
    void operator()(TPole* p_Pole) const noexcept;
};
template <class T> using KWPtr = std::unique_ptr<T, TZwalniaczPola>;

class TPole
{
public:
    using Meta = TKlasaPola;
    using Inherited = void;
    // The declaration helpers of KW_POLA.
    using Wl = TDeklaracjaPola;

    static const Meta& KlasaStatyczna();
    virtual const Meta& Klasa() const { return KlasaStatyczna(); }
    QString ClassName() const { return Klasa().ClassName(); }
    // An instance of p_Klasa or of a descendant.
    bool InheritsFrom(const TKlasa& p_Klasa) const noexcept { return Klasa().InheritsFrom(&p_Klasa); }
    template <class T> bool Jest() const noexcept { return InheritsFrom(T::KlasaStatyczna()); }
    // An object (TObiektBazowy or a descendant) rather than a plain field.
    bool JestObiektem() const noexcept { return Klasa().JestKlasaObiektu(); }

    TPole(const TPole&) = delete;
    TPole& operator=(const TPole&) = delete;

    // Fields and objects are small and many: their memory comes from the
    // model's pool (PulaPamieci.h).
    static void* operator new(std::size_t p_Rozmiar);
    static void operator delete(void* p_Blok, std::size_t p_Rozmiar) noexcept;

    // Frees the instance: the class's clean-up runs first (a pointer field
    // unlinks, an object tells the fields pointing at it), then the memory goes.
    // The memory is freed even when the clean-up raises; the first error is
    // passed on afterwards. A counted instance may stay for its counts or
    // refuse (PrzedZwolnieniem).
    void Zwolnij();

    // Interface slots of the original; fields are not reference counted.
    virtual std::int32_t _AddRef() { return -1; }
    virtual std::int32_t _Release() { return -1; }
    // The interface p_IID of this instance, or null.
    virtual void* QueryInterface(const QUuid& p_IID);

    // Raises KWException "Błędne wywołanie <who>.<method>", naming the caller
    // as NazwaWKomunikacie gives it.
    [[noreturn]] void BladWywolania(const QString& p_Metoda) const;
    // How messages name this instance: its class name (objects with a parent
    // give their path).
    virtual QString NazwaWKomunikacie() const { return ClassName(); }
    // p_Obiekt is being destroyed; a field that points at it lets go.
    virtual void ZerujRefDo(TObiektBazowy* p_Obiekt);

    virtual Variant JakoVariant() const;
    virtual void UstawJakoVariant(const Variant& p_Wartosc);
    virtual QString JakoString() const;
    virtual void UstawJakoString(const QString& p_Wartosc);
    // JakoString in code page 1250, and back.
    virtual RawByteString JakoKWAnsiString() const;
    virtual void UstawJakoKWAnsiString(const RawByteString& p_Wartosc);
    // The empty value of this instance's class.
    Variant PustaWartosc() const { return Klasa().PustaWartosc(); }

    // Estimated heap bytes, for the memory tracer.
    virtual std::int64_t ZajmowanaPamiec() const;
    // Back to the zero of the type.
    virtual void ZerujDane();
    // The value through a mask (see each class); p_FS may be null.
    virtual QString WartWgMaski(const QString& p_Maska, const TFormatSettings* p_FS) const;

    // Copies the value of p_Pole into this field. The base checks that the
    // classes allow it and records the pair in the copier.
    virtual void KopiujDane(const TPole* p_Pole, TKopierDanych* p_Kopier);
    // Compares this field with p_Pole of the same class: -1, 0 or +1.
    virtual TWynikPorownania Porownaj(const TPole* p_Pole, TPorownywaczDanych* p_Porownywacz) const;
    // The sign of (criterion - value).
    virtual TWynikPorownania PorownajZCecha(const TVarRec& p_Cecha, TRozmiarLiter p_RozmLiter,
                                            std::uint32_t p_LocaleID) const;
    // Edits the value with the edit function registered for this class. A
    // parameter object (TKWParamBazowy) is counted for the duration.
    virtual bool EdytujDane(TObiektBazowy* p_ParamEdycji, bool p_Podglad);
    bool EdytujDane(bool p_Podglad) { return EdytujDane(nullptr, p_Podglad); }
    // The same with a parameter object (TKWParam) made of the arguments.
    bool EdytujDane(TArgumenty p_ParamEdycji, bool p_Podglad);
    bool EdytujDane(std::initializer_list<TVarRec> p_ParamEdycji, bool p_Podglad)
    {
        return EdytujDane(TArgumenty(p_ParamEdycji.begin(), p_ParamEdycji.size()), p_Podglad);
    }

    // The binary form (ZapisBinarny*.cpp): this field's payload
    // written with p_Zapisywacz's options, and read back. The base has no
    // payload and raises BladWywolania.
    virtual void ZapiszWStrumieniu(TStream& p_Strumien, TZapisywaczDanych* p_Zapisywacz) const;
    virtual void WczytajZeStrumienia(TStream& p_Strumien, TOdczytywaczDanych* p_Odczytywacz);

    // Frees an instance whose construction failed, swallowing a second error.
    static void ZwolnijNieudane(TPole* p_Pole) noexcept;

protected:
    TPole() = default;
    virtual ~TPole() = default;

    // Runs once, right after construction, with the most derived class in
    // place. Plain fields ignore the parent.
    virtual void PoUtworzeniuInstancji(TObiektBazowy* p_Rodzic);
    // Runs once, in Zwolnij, before the memory goes. May raise.
    virtual void PrzedUsunieciem() {}
    // Runs first in Zwolnij. False keeps the instance (its counts own it from
    // now on); raising refuses to free it. Either way nothing is freed.
    virtual bool PrzedZwolnieniem() { return true; }

    // "Błąd porównania w %s.%s:\r..." when p_Pole is null or of another class.
    void SprawdzPorownywane(const TPole* p_Pole) const
    {
        // Fields of one class are what is compared nearly always: the same C++
        // type answers without asking either metaclass.
        if (p_Pole == nullptr || (!TegoSamegoTypu(*p_Pole) && &p_Pole->Klasa() != &Klasa()))
            SprawdzPorownywaneKlasy(p_Pole);
    }
    // What TPole::KopiujDane does, for the typed fields: the class check and
    // the copier's record. Answers whether p_Pole is of this field's own C++
    // type, which the caller may then take it for without a dynamic_cast.
    bool SprawdzKopiowane(const TPole* p_Pole, TKopierDanych* p_Kopier);
    // p_Pole is of exactly this instance's C++ type (and so of its class).
    bool TegoSamegoTypu(const TPole& p_Pole) const noexcept { return typeid(p_Pole) == typeid(*this); }
    // The source of a copy as T when it is one (null when it is of an
    // unrelated class, as in a copy by common ancestor).
    template <class T> static const T* JakoTyp(const TPole* p_Zrodlo, bool p_TegoSamegoTypu)
    {
        return p_TegoSamegoTypu ? static_cast<const T*>(p_Zrodlo) : dynamic_cast<const T*>(p_Zrodlo);
    }

    // Fields that point at objects (pointer fields, pointer lists) answer true:
    // a deep copy re-points them at the copies of their targets afterwards.
    virtual bool TrzymaReferencje() const { return false; }
    // Whether a copy from p_Zrodlo, of an unrelated class, is allowed all the
    // same (lists accept other lists).
    virtual bool PrzyjmujeKopieZ(const TPole& p_Zrodlo) const
    {
        (void)p_Zrodlo;
        return false;
    }
    virtual void PrzepnijReferencje(const TKopierDanych& p_Kopier);

    friend struct TZwalniaczPola;
    friend class TKopierDanych;

private:
    void SprawdzPorownywaneKlasy(const TPole* p_Pole) const;
    void SprawdzKopiowaneKlasy(const TPole* p_Pole, const TKopierDanych* p_Kopier) const;
    template <class> friend class TKlasaImpl;
};

// The binary form's two slots, declared by each field class that has a payload.
#define KW_ZAPIS_BINARNY                                                                                     \
    void ZapiszWStrumieniu(TStream& p_Strumien, TZapisywaczDanych* p_Zapisywacz) const override;             \
    void WczytajZeStrumienia(TStream& p_Strumien, TOdczytywaczDanych* p_Odczytywacz) override;

// The binary layout slots of an object class.
#define KW_UKLAD_BINARNY                                                                                     \
    void WykonajZapis(TStream& p_Strumien, TZapisywaczDanych& p_Zapisywacz) const override;                  \
    void WykonajOdczyt(TStream& p_Strumien, TOdczytywaczDanych& p_Odczytywacz) override;

// Makes a new instance of T through its virtual constructor.
template <class T> KWPtr<T> Utworz(TObiektBazowy* p_Rodzic = nullptr)
{
    return KWPtr<T>(static_cast<T*>(T::KlasaStatyczna().Create(p_Rodzic)));
}

// The result of p_Klasa's virtual constructor.
inline KWPtr<TPole> Utworz(const TKlasaPola& p_Klasa, TObiektBazowy* p_Rodzic = nullptr)
{
    return KWPtr<TPole>(p_Klasa.Create(p_Rodzic));
}

// Model objects in open argument lists carry this family tag, so a reader can
// tell them from foreign pointers.
const void* RodzinaPol() noexcept;
// A field or object of the model as an argument (TVarRec::Object with the tag).
inline TVarRec ArgPola(const TPole* p_Pole)
{
    return TVarRec::Object(p_Pole, RodzinaPol());
}
// The field an Object argument carries: null for a null pointer; a pointer
// without the model's tag raises "Błąd inicjalizacji w %s:\rźródło danych
// jest typu %s" (p_Gdzie, "TObject").
const TPole* PoleZArgumentu(const TVarRec& p_Argument, const QString& p_Gdzie);

// The comparer: the state of one comparison, passed through every level.
class TPorownywaczDanych
{
public:
    TPorownywaczDanych(const TObiektBazowy* Co, const TObiektBazowy* ZCzym, TRodzajPorownPol p_RodzPorownPol,
                       TRozmiarLiter p_RozmLiter, std::uint32_t p_LocaleID, TTrybPorownRef p_TrybPorownRef);

    const TObiektBazowy* ObiektCo;
    const TObiektBazowy* ObiektZCzym;
    bool PominChwilowe;
    TTrybPorownRef TrybPorownRef;
    TRozmiarLiter RozmLiter;
    std::uint32_t LocaleID;
    TTrybPorownaniaDanych TrybPorownania = TTrybPorownaniaDanych::tpdDomyslny;

    // Registers the pair unless SaPorownywane already holds for it.
    void Porownuje(const TPole* Co, const TPole* ZCzym);
    // True when some registered pair has Co first or ZCzym second. (Either
    // member is enough, as the original answered; it is what stops endless
    // recursion through cyclic references.)
    bool SaPorownywane(const TPole* Co, const TPole* ZCzym) const;
    void ZerujListy();

private:
    // Made by the first Porownuje: a comparison that meets no pointer field
    // registers nothing, and then has no sets to make or free.
    struct TPary
    {
        std::unordered_set<const TPole*> Co;
        std::unordered_set<const TPole*> ZCzym;
    };
    std::unique_ptr<TPary> FPary;
};

// The copier: the state of one deep copy. It pairs every copied object with
// its copy, so that references inside the copied tree can be re-pointed at the
// copies afterwards.
class TKopierDanych
{
public:
    TTrybKopiowaniaDanych TrybKopiowania = TTrybKopiowaniaDanych::tkdDomyslny;

    // Records that p_Dokad is a copy of p_Skad.
    void KopiowanoDane(const TPole* Skad, TPole* Dokad);
    // The copy of Skad (the first recorded), or false.
    bool JestKopia(const TPole* Skad, TPole*& Dokad) const;
    // Points the references recorded in the copy at the copies of their
    // targets; targets outside the copied tree stay as they were.
    void PrzepnijReferencje();
    void ZerujListyRef();

private:
    friend class TPole;
    // A plain field (never an object) was copied: only a reference is kept.
    void KopiowanoPole(TPole* Dokad)
    {
        if (Dokad->TrzymaReferencje())
            FRef.push_back(Dokad);
    }

    struct TPara
    {
        const TPole* Skad;
        TPole* Dokad;
    };
    const TPara& Para(std::size_t p_Nr) const
    {
        return p_Nr < FPierwsze.size() ? FPierwsze[p_Nr] : FDalsze[p_Nr - FPierwsze.size()];
    }

    // The pairs in the order recorded: the first few need no heap block (a
    // copy of one object records only itself). They are looked up only by
    // JestKopia, that is when a reference is re-pointed, so the index by
    // source is built then, not while copying.
    std::array<TPara, 4> FPierwsze;
    std::vector<TPara> FDalsze;
    std::size_t FLiczbaPar = 0;
    mutable std::unordered_map<const TPole*, TPole*> FIndeks;
    mutable std::size_t FZindeksowanych = 0;
    std::vector<TPole*> FRef;
};

inline bool TPole::SprawdzKopiowane(const TPole* p_Pole, TKopierDanych* p_Kopier)
{
    const bool tenSamTyp = p_Pole != nullptr && TegoSamegoTypu(*p_Pole);
    if (!tenSamTyp)
        SprawdzKopiowaneKlasy(p_Pole, p_Kopier);
    if (p_Kopier != nullptr) {
        // A typed field is never an object.
        p_Kopier->KopiowanoPole(this);
    }
    return tenSamTyp;
}

} // namespace kw
