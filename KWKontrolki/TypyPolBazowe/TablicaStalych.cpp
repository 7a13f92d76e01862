/*
 * Holds a growable array of parameter values of mixed kinds, with conversions on reading and on
 * writing. An element may also refer to an object, and the array owns it when the object's parent
 * is this array and it is not a counted parameter object. Replacing and removing go through Usun,
 * which frees owned objects, and copying goes through Kopia, which clones them. Because freeing
 * can reach the array's own holder, such operations first pin it with Wlasciciel. Clean-up loops
 * finish their work and only then raise the first error they met.
 */
#include "KWKontrolki/TypyPolBazowe/TablicaStalych.h"

#include "KWKontrolki/TypyPolBazowe/KomunikatyModelu.h"
#include "KWKontrolki/TypyPolBazowe/KonwersjeParam.h"
#include "KWKontrolki/TypyPolBazowe/PamiecModelu.h"
#include "KWKontrolki/TypyPolBazowe/Parametry.h"
#include "KWKontrolki/TypyPolBazowe/PorownanieParam.h"
#include "platforma/PorownanieTekstow.h"

#include <exception>
#include <iterator>
#include <utility>

namespace kw {

namespace M = KomunikatyModelu;

KW_KLASA_IMPL(TArrayOfConst, "TypyPolBazowe")

namespace {

// Parameter objects may hold arrays that hold parameter objects: the walks
// that follow them (size, description) stop at the depth a tree may have.
class TZagniezdzenie
{
public:
    // One instance at the top of a recursive walk counts one level for as long as that call runs,
    // also when it leaves by an exception.
    TZagniezdzenie() noexcept { ++Glebokosc; }
    ~TZagniezdzenie() { --Glebokosc; }
    TZagniezdzenie(const TZagniezdzenie&) = delete;
    TZagniezdzenie& operator=(const TZagniezdzenie&) = delete;
    static bool ZaGleboko() noexcept { return Glebokosc > MaksGlebokoscDrzewa; }

private:
    // Separate for each thread, so walks running at the same time do not add to each other's
    // depth.
    static thread_local int Glebokosc;
};

thread_local int TZagniezdzenie::Glebokosc = 0;

// The heap blocks an element owns beyond its slot.
std::int64_t BlokiElementu(const TElementParam& p_Element)
{
    // Sizes follow the kind of the value: a vtPWideChar text of 3 characters counts as a block of
    // 2 * (3 + 1) = 8 bytes. Kinds that fall to the default add nothing here; objects are added by
    // ZajmowanaPamiec, which knows whether they belong to this array.
    const TVarRec& w = p_Element.Wartosc();
    switch (p_Element.Rodzaj()) {
    case vtExtended:
        return BlokPamieci(10);
    case vtString:
        return BlokPamieci(256);
    case vtPChar:
        return BlokPamieci(w.VBajty().size() + 1);
    case vtPWideChar:
        return BlokPamieci(2 * (w.VTekst().size() + 1));
    case vtAnsiString:
        return BlokTekstu8Bit(w.VBajty().size());
    case vtCurrency:
    case vtInt64:
        return BlokPamieci(8);
    case vtVariant: {
        const Variant& v = w.VVariant();
        return BlokPamieci(16) + BlokTekstuOle(v.Tekst().size()) + BlokTekstu8Bit(v.Bajty().size());
    }
    case vtWideString:
        return BlokTekstuOle(w.VTekst().size());
    case vtUnicodeString:
        return BlokTekstuUnicode(w.VTekst().size());
    default:
        return 0;
    }
}

// Runs every step, passing on the first error afterwards.
class TPierwszyBlad
{
public:
    // Catches whatever the step throws so that the caller's loop can go on; later errors are
    // dropped in favour of the first.
    template <class F> void Wykonaj(F&& p_Krok)
    {
        try {
            p_Krok();
        } catch (...) {
            if (!FBlad)
                FBlad = std::current_exception();
        }
    }
    // Call it after the last step, when the state is consistent again; without a recorded error it
    // does nothing.
    void Zglos() const
    {
        if (FBlad)
            std::rethrow_exception(FBlad);
    }

private:
    std::exception_ptr FBlad;
};

} // namespace

// --- elements -------------------------------------------------------------------

TPrzytrzymanieParam TArrayOfConst::Wlasciciel() const
{
    // Letting go of an element can free the parameter object that holds this
    // array (it may have held its own owner): the owner stays until the
    // operation is over.
    return TPrzytrzymanieParam(Rodzic());
}

// Shrinks from the end, freeing owned objects on the way, or grows with default elements. A length
// of exactly MaksIleParam is still accepted.
void TArrayOfConst::SetIleParam(std::int32_t p_Ile)
{
    const TPrzytrzymanieParam wlasciciel = Wlasciciel();
    if (p_Ile < 0 || p_Ile > MaksIleParam)
        throw KWException(QString::fromUtf8(M::SetIleParam).arg(ClassName()));
    const std::size_t ile = std::size_t(p_Ile);
    TPierwszyBlad blad;
    while (FParametry.size() > ile) {
        blad.Wykonaj([this] { Usun(FParametry.back()); });
        // The slot goes even when freeing its object raised; otherwise the loop would meet the
        // same element again.
        FParametry.pop_back();
    }
    FParametry.resize(ile);
    blad.Zglos();
}

// A position out of range is an assertion failure here, unlike in the typed getters, which answer
// with a default value.
const TElementParam& TArrayOfConst::Parametry(std::int32_t p_Nr) const
{
    KWAssert(p_Nr >= 0 && p_Nr < IleParam(), QString::fromUtf8(M::AssertionFailure));
    return FParametry[std::size_t(p_Nr)];
}

TElementParam& TArrayOfConst::ElementDoZapisu(std::int32_t p_Nr)
{
    if (p_Nr < 0 || p_Nr >= MaksIleParam)
        throw KWException(QString::fromUtf8(M::SetIleParam).arg(ClassName()));
    // Writing past the end grows the array: writing position 5 of a two-element array makes it six
    // long, with positions 2 to 4 left at their defaults.
    if (p_Nr >= IleParam())
        SetIleParam(p_Nr + 1);
    return FParametry[std::size_t(p_Nr)];
}

void TArrayOfConst::UstawParametr(std::int32_t p_Nr, TElementParam p_Element)
{
    const TPrzytrzymanieParam wlasciciel = Wlasciciel();
    TElementParam& element = ElementDoZapisu(p_Nr);
    // The old element is released first, since plain assignment would lose an owned object without
    // freeing it.
    Usun(element);
    element = std::move(p_Element);
}

bool TArrayOfConst::JestWlasnoscia(const TElementParam& p_Element) const noexcept
{
    const TPole* obiekt = p_Element.Obiekt();
    // The order matters: the cast to TObiektBazowy is valid only once JestObiektem has confirmed
    // it. Counted parameter objects are excluded because their references, not this array, decide
    // how long they live.
    return obiekt != nullptr && obiekt->JestObiektem() &&
           static_cast<const TObiektBazowy*>(obiekt)->Rodzic() == this && p_Element.ObiektParam() == nullptr;
}

void TArrayOfConst::Usun(TElementParam& p_Element)
{
    // Ownership is settled while the element still names its object. The slot is then emptied
    // before the object is freed, so it does not refer to an object being destroyed.
    TPole* wlasny = JestWlasnoscia(p_Element) ? p_Element.Obiekt() : nullptr;
    p_Element = TElementParam();
    if (wlasny != nullptr)
        wlasny->Zwolnij();
}

TElementParam TArrayOfConst::Kopia(const TElementParam& p_Element, const TArrayOfConst& p_Zrodlo)
{
    // Values and objects the source does not own are taken over as they are, so both arrays then
    // refer to the same object.
    if (!p_Zrodlo.JestWlasnoscia(p_Element))
        return p_Element;
    // An object the source owns dies with the source: this array gets its own.
    const auto* obiekt = static_cast<const TObiektBazowy*>(p_Element.Obiekt());
    // Creating the clone with this array as parent is what makes it owned here. KWPtr holds it
    // until the data is copied, so a failing copy does not leave it behind.
    KWPtr<TObiektBazowy> klon = obiekt->Klasa().TworzInstancje(this);
    klon->KopiujDane(obiekt, nullptr);
    return TElementParam(ArgPola(klon.release()), ClassName());
}

// --- typed access -------------------------------------------------------------------

QString TArrayOfConst::GetParamString(std::int32_t p_Nr) const
{
    // Reading outside the array is not an error: the typed getters give an empty text, 0, false or
    // a null Variant there.
    return p_Nr >= 0 && p_Nr < IleParam() ? ParamJakoString(FParametry[std::size_t(p_Nr)]) : QString();
}

void TArrayOfConst::SetParamString(std::int32_t p_Nr, const QString& p_Wartosc)
{
    // The typed setters wrap the value in an element of the matching kind and leave growing the
    // array and freeing the old element to UstawParametr.
    UstawParametr(p_Nr, TElementParam(TVarRec(p_Wartosc), ClassName()));
}

QString TArrayOfConst::GetParamWideString(std::int32_t p_Nr) const
{
    return p_Nr >= 0 && p_Nr < IleParam() ? ParamJakoWideString(FParametry[std::size_t(p_Nr)]) : QString();
}

void TArrayOfConst::SetParamWideString(std::int32_t p_Nr, const QString& p_Wartosc)
{
    // The value gets its own wide kind, so Rodzaj() still distinguishes it from one set by
    // SetParamString.
    UstawParametr(p_Nr, TElementParam(TVarRec::WideString(p_Wartosc), ClassName()));
}

std::int32_t TArrayOfConst::GetParamInteger(std::int32_t p_Nr) const
{
    return p_Nr >= 0 && p_Nr < IleParam() ? ParamJakoInteger(FParametry[std::size_t(p_Nr)]) : 0;
}

void TArrayOfConst::SetParamInteger(std::int32_t p_Nr, std::int32_t p_Wartosc)
{
    UstawParametr(p_Nr, TElementParam(TVarRec(int(p_Wartosc)), ClassName()));
}

std::int64_t TArrayOfConst::GetParamInt64(std::int32_t p_Nr) const
{
    return p_Nr >= 0 && p_Nr < IleParam() ? ParamJakoInt64(FParametry[std::size_t(p_Nr)]) : 0;
}

void TArrayOfConst::SetParamInt64(std::int32_t p_Nr, std::int64_t p_Wartosc)
{
    UstawParametr(p_Nr, TElementParam(TVarRec(static_cast<long long>(p_Wartosc)), ClassName()));
}

bool TArrayOfConst::GetParamBoolean(std::int32_t p_Nr) const
{
    return p_Nr >= 0 && p_Nr < IleParam() && ParamJakoBoolean(FParametry[std::size_t(p_Nr)]);
}

void TArrayOfConst::SetParamBoolean(std::int32_t p_Nr, bool p_Wartosc)
{
    UstawParametr(p_Nr, TElementParam(TVarRec(p_Wartosc), ClassName()));
}

Extended TArrayOfConst::GetParamExtended(std::int32_t p_Nr) const
{
    return p_Nr >= 0 && p_Nr < IleParam() ? ParamJakoExtended(FParametry[std::size_t(p_Nr)]) : 0.0L;
}

void TArrayOfConst::SetParamExtended(std::int32_t p_Nr, Extended p_Wartosc)
{
    UstawParametr(p_Nr, TElementParam(TVarRec(p_Wartosc), ClassName()));
}

Variant TArrayOfConst::GetParamVariant(std::int32_t p_Nr) const
{
    return p_Nr >= 0 && p_Nr < IleParam() ? ParamJakoVariant(FParametry[std::size_t(p_Nr)]) : Variant::Null();
}

void TArrayOfConst::SetParamVariant(std::int32_t p_Nr, const Variant& p_Wartosc)
{
    UstawParametr(p_Nr, TElementParam(p_Wartosc));
}

// --- whole lists ------------------------------------------------------------------------

void TArrayOfConst::Inicjuj(TArgumenty p_Argumenty)
{
    // Every argument is checked before anything changes.
    std::vector<TElementParam> nowe;
    nowe.reserve(p_Argumenty.size());
    for (const TVarRec& argument : p_Argumenty)
        nowe.emplace_back(argument, ClassName());
    const TPrzytrzymanieParam wlasciciel = Wlasciciel();
    // ZerujDane frees the owned objects; the move assignment that follows would only drop the
    // elements.
    ZerujDane();
    FParametry = std::move(nowe);
}

void TArrayOfConst::Inicjuj(std::span<const Variant> p_Wartosci)
{
    const TPrzytrzymanieParam wlasciciel = Wlasciciel();
    ZerujDane();
    DolaczParam(p_Wartosci);
}

void TArrayOfConst::Inicjuj(const Variant& p_Wartosc)
{
    Inicjuj(std::span<const Variant>(&p_Wartosc, 1));
}

void TArrayOfConst::DolaczParam(TArgumenty p_Argumenty)
{
    // The new elements are built aside, so an argument that raises leaves the array as it was.
    std::vector<TElementParam> nowe;
    nowe.reserve(p_Argumenty.size());
    for (const TVarRec& argument : p_Argumenty)
        nowe.emplace_back(argument, ClassName());
    FParametry.insert(FParametry.end(), std::make_move_iterator(nowe.begin()),
                      std::make_move_iterator(nowe.end()));
}

void TArrayOfConst::DolaczParam(std::span<const Variant> p_Wartosci)
{
    FParametry.reserve(FParametry.size() + p_Wartosci.size());
    for (const Variant& wartosc : p_Wartosci)
        FParametry.emplace_back(wartosc);
}

void TArrayOfConst::DolaczParam(const Variant& p_Wartosc)
{
    FParametry.emplace_back(p_Wartosc);
}

void TArrayOfConst::DodajGdyBrak(TArgumenty p_Argumenty)
{
    // Each argument is tested against the array as already extended, so a value repeated among the
    // arguments is added once: 5, 5 given to an empty array leaves a single 5.
    for (const TVarRec& argument : p_Argumenty) {
        TElementParam element(argument, ClassName());
        std::int32_t pozycja = -1;
        if (!JestTakiParam(element, pozycja))
            FParametry.push_back(std::move(element));
    }
}

bool TArrayOfConst::JestTakiParam(const TElementParam& p_Param, std::int32_t& p_Pozycja) const
{
    const QString klasa = ClassName();
    // Searches from the end, so the last match wins: with equal elements at 0 and 2 the position
    // is 2. Without a match p_Pozycja ends at -1.
    for (p_Pozycja = IleParam() - 1; p_Pozycja >= 0; --p_Pozycja)
        if (ParamyRowne(FParametry[std::size_t(p_Pozycja)], p_Param, klasa))
            return true;
    return false;
}

bool TArrayOfConst::JestTakiParam(const QString& p_Param, std::int32_t& p_Pozycja) const
{
    for (p_Pozycja = IleParam() - 1; p_Pozycja >= 0; --p_Pozycja)
        if (ParamMaTekst(FParametry[std::size_t(p_Pozycja)], p_Param))
            return true;
    return false;
}

bool TArrayOfConst::JestTakiParamWide(const QString& p_Param, std::int32_t& p_Pozycja) const
{
    // Wide and Unicode strings are one string type here.
    return JestTakiParam(p_Param, p_Pozycja);
}

bool TArrayOfConst::JestTakiParam(std::int32_t p_Param, std::int32_t& p_Pozycja) const
{
    for (p_Pozycja = IleParam() - 1; p_Pozycja >= 0; --p_Pozycja) {
        const TElementParam& element = FParametry[std::size_t(p_Pozycja)];
        // Only elements of kind vtInteger count; the same number stored as vtInt64 does not match.
        if (element.Rodzaj() == vtInteger && element.Wartosc().VInteger() == p_Param)
            return true;
    }
    return false;
}

void TArrayOfConst::UsunParamNr(std::int32_t p_Nr)
{
    // A position outside the array is silently ignored.
    if (p_Nr < 0 || p_Nr >= IleParam())
        return;
    const TPrzytrzymanieParam wlasciciel = Wlasciciel();
    // The element leaves the array before its object is freed, so anything run by that release
    // sees the array already shortened, with later elements one position lower.
    TElementParam element = std::move(FParametry[std::size_t(p_Nr)]);
    FParametry.erase(FParametry.begin() + p_Nr);
    Usun(element);
}

void TArrayOfConst::WypakujDo(std::vector<Variant>& p_Wartosci) const
{
    // Collected aside, so p_Wartosci keeps its old content if a conversion raises.
    std::vector<Variant> wartosci;
    wartosci.reserve(FParametry.size());
    for (const TElementParam& element : FParametry)
        wartosci.push_back(ParamJakoVariant(element));
    p_Wartosci = std::move(wartosci);
}

// --- counting ---------------------------------------------------------------------------------

std::int32_t TArrayOfConst::_AddRef()
{
    // An array with a parent belongs to that parent and is not meant to be counted, so the call is
    // reported as an error.
    if (Rodzic() != nullptr)
        BladWywolania(QStringLiteral("_AddRef"));
    return ++FRefCount;
}

std::int32_t TArrayOfConst::_Release()
{
    // The count is kept in a local because the object may be gone after Zwolnij, and FRefCount
    // must not be read then.
    const std::int32_t licznik = --FRefCount;
    if (licznik == 0)
        Zwolnij();
    return licznik;
}

bool TArrayOfConst::PrzedZwolnieniem()
{
    // Destroying the array directly while references remain is reported as an error; _Release gets
    // here with the count at 0 and passes.
    if (FRefCount.load() >= 1)
        BladWywolania(QStringLiteral("Destroy"));
    return true;
}

void TArrayOfConst::PrzedUsunieciem()
{
    // The objects it owns go first, while they still know their parent (the
    // base tells every linked object that its parent goes).
    TPierwszyBlad blad;
    // The base step runs even if clearing the elements failed, and the first error is raised only
    // after both.
    blad.Wykonaj([this] { ZerujDane(); });
    blad.Wykonaj([this] { TObiektBazowy::PrzedUsunieciem(); });
    blad.Zglos();
}

// --- field operations ----------------------------------------------------------------------------

void TArrayOfConst::ZerujDane()
{
    const TPrzytrzymanieParam wlasciciel = Wlasciciel();
    TPierwszyBlad blad;
    // Owned objects are freed one by one, with errors held back. The clear then drops the
    // remaining elements, so the array is empty even when an error is raised afterwards.
    for (TElementParam& element : FParametry)
        if (JestWlasnoscia(element))
            blad.Wykonaj([&] { Usun(element); });
    FParametry.clear();
    blad.Zglos();
}

bool TArrayOfConst::MaWartoscPola(std::int16_t) const
{
    // The field number is ignored: the array counts as one value, present when it has at least one
    // element.
    return !FParametry.empty();
}

void TArrayOfConst::UstawMaWartosc(std::int16_t, bool p_MaWartosc)
{
    // Only clearing has an effect; asking for a value to be present adds no element.
    if (!p_MaWartosc)
        ZerujDane();
}

std::int64_t TArrayOfConst::ZajmowanaPamiec() const
{
    TZagniezdzenie zagniezdzenie;
    // The slots count as one block of 8 bytes per element, so three elements ask BlokPamieci for
    // 24.
    std::int64_t pamiec = TObiektBazowy::ZajmowanaPamiec() + BlokPamieci(8 * std::int64_t(FParametry.size()));
    for (const TElementParam& element : FParametry) {
        pamiec += BlokiElementu(element);
        const TKWParamBazowy* param = element.ObiektParam();
        // An object is counted when this array holds its single reference or owns it. A parameter
        // object with more references is left out, as other holders share it.
        const bool tylkoTu = (param != nullptr && param->RefCount() == 1) || JestWlasnoscia(element);
        if (tylkoTu && !TZagniezdzenie::ZaGleboko())
            pamiec += element.Obiekt()->ZajmowanaPamiec();
    }
    return pamiec;
}

QString TArrayOfConst::OpisTekstowy() const
{
    // Past the depth limit an object is shown as its class name in parentheses instead of being
    // described, which ends the recursion even for arrays that contain each other. An element of
    // unknown kind is shown as "?".
    TZagniezdzenie zagniezdzenie;
    QStringList teksty;
    for (const TElementParam& element : FParametry) {
        const TPole* obiekt = element.Obiekt();
        if (!element.ZnanyRodzaj())
            teksty.append(QStringLiteral("?"));
        else if (obiekt != nullptr && obiekt->JestObiektem())
            teksty.append(TZagniezdzenie::ZaGleboko()
                              ? QStringLiteral("(") + obiekt->ClassName() + QLatin1Char(')')
                              : static_cast<const TObiektBazowy*>(obiekt)->OpisTekstowy());
        else
            teksty.append(ParamJakoString(element));
    }
    return teksty.join(QStringLiteral(", "));
}

TWynikPorownania TArrayOfConst::WykonajPorownanie(const TObiektBazowy* p_Obiekt,
                                                  TPorownywaczDanych* p_Porownywacz) const
{
    // The unchecked cast below relies on this test.
    KWAssert(p_Obiekt != nullptr && p_Obiekt->Jest<TArrayOfConst>(),
             QString::fromUtf8(M::PorownanieInnegoTypu)
                 .arg(ClassName(), QStringLiteral("WykonajPorownanie"),
                      p_Obiekt != nullptr ? p_Obiekt->ClassName() : QStringLiteral("nil")));
    const auto& inna = static_cast<const TArrayOfConst&>(*p_Obiekt);
    // Length decides before content: an array of three is greater than any array of two, whatever
    // they hold.
    if (IleParam() != inna.IleParam())
        return IleParam() > inna.IleParam() ? 1 : -1;
    // Used when the caller brings no comparer; it covers all fields and treats references as
    // pointers.
    TPorownywaczDanych domyslny(this, &inna, TRodzajPorownPol::rpWszystkiePola,
                                TRozmiarLiter::rlRozmLiterNiewazny, LocaleNiestandardowy,
                                TTrybPorownRef::tprRefJakoWskazn);
    TPorownywaczDanych& porownywacz = p_Porownywacz != nullptr ? *p_Porownywacz : domyslny;
    const QString klasa = ClassName();
    // The first pair that differs gives the result, and later elements are not looked at.
    for (std::size_t i = 0; i < FParametry.size(); ++i)
        if (const TWynikPorownania wynik =
                PorownajParamy(FParametry[i], inna.FParametry[i], porownywacz, klasa))
            return wynik;
    return 0;
}

void TArrayOfConst::WykonajKopiowanie(const TObiektBazowy* p_Obiekt, TKopierDanych*)
{
    // Copying onto itself would needlessly clone and free the array's own objects.
    if (p_Obiekt == this)
        return;
    KWAssert(p_Obiekt != nullptr && p_Obiekt->Jest<TArrayOfConst>(),
             QString::fromUtf8(M::KopiowanieInnegoTypu)
                 .arg(ClassName(), p_Obiekt != nullptr ? p_Obiekt->ClassName() : QStringLiteral("nil")));
    const auto& zrodlo = static_cast<const TArrayOfConst&>(*p_Obiekt);
    // The copies are made before anything of this array changes.
    std::vector<TElementParam> kopie;
    kopie.reserve(zrodlo.FParametry.size());
    for (const TElementParam& element : zrodlo.FParametry)
        kopie.push_back(Kopia(element, zrodlo));
    const TPrzytrzymanieParam wlasciciel = Wlasciciel();
    // Clearing only now also matters when this array keeps the source alive, for instance as a
    // nested element: by this point the source has been read completely.
    ZerujDane();
    FParametry = std::move(kopie);
}

} // namespace kw
