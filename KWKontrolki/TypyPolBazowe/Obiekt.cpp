/*
 * Keeps an object's numbered fields in slots that fill on demand, and answers questions about
 * field numbers from the class's declarations. A request goes through DajPole, which returns the
 * slot's field or has UtworzPole make one and UmiescPole store it. Three members describe the
 * slots together: FPola owns the fields, FMaWartosc holds the has-value flags and FSlotyObiektow
 * marks object slots below 64, so code that changes a slot must keep them in step. A plain field's
 * flag says whether it has a value, while an object field is asked itself, down the tree. Locked
 * methods call one another, so the lock must allow nesting.
 */
#include "KWKontrolki/TypyPolBazowe/Obiekt.h"

#include "KWKontrolki/TypyPolBazowe/Blokada.h"
#include "KWKontrolki/TypyPolBazowe/KomunikatyModelu.h"
#include "KWKontrolki/TypyPolBazowe/PamiecModelu.h"
#include "KWKontrolki/TypyPolBazowe/PolaWskaznikowe.h"
#include "KWKontrolki/TypyPolBazowe/UstawieniaJadra.h"

#include <algorithm>
#include <exception>

namespace kw {

namespace M = KomunikatyModelu;

KW_KLASA_IMPL(TObiekt, "TypyPolBazowe")

// --- has-value bits ------------------------------------------------------------

bool TBityWartosci::DajDalszy(std::int16_t p_Nr) const noexcept
{
    if (p_Nr < 0)
        return false;
    // Bits from 64 up live here, eight to a byte. Field 75 is byte (75 - 64) / 8 = 1, bit 75 % 8 =
    // 3; the remainder needs no offset because 64 is a multiple of 8.
    const std::size_t bajt = std::size_t(p_Nr - 64) / 8;
    return bajt < FDalsze.size() && ((FDalsze[bajt] >> (p_Nr % 8)) & 1u);
}

void TBityWartosci::UstawDalszy(std::int16_t p_Nr, bool p_Wartosc)
{
    if (p_Nr < 0)
        return;
    // The byte count only rises, and it counts from field 0: setting bit 75 makes it at least 75 /
    // 8 + 1 = 10. Clearing a bit leaves it alone.
    if (p_Wartosc)
        FBajty = std::max<std::int64_t>(FBajty, p_Nr / 8 + 1);
    const std::size_t bajt = std::size_t(p_Nr - 64) / 8;
    if (bajt >= FDalsze.size()) {
        // A bit past the end already reads as false, so clearing it needs no memory.
        if (!p_Wartosc)
            return;
        FDalsze.resize(bajt + 1, 0);
    }
    const std::uint8_t bit = std::uint8_t(1u << (p_Nr % 8));
    FDalsze[bajt] = p_Wartosc ? std::uint8_t(FDalsze[bajt] | bit) : std::uint8_t(FDalsze[bajt] & ~bit);
}

bool TBityWartosci::Jakikolwiek() const noexcept
{
    return FPierwsze != 0 ||
           std::any_of(FDalsze.begin(), FDalsze.end(), [](std::uint8_t b) { return b != 0; });
}

void TBityWartosci::Zeruj() noexcept
{
    FPierwsze = 0;
    FDalsze.clear();
    // Only here does the count go back to zero, together with the bits it measures.
    FBajty = 0;
}

// --- the class's field operations -------------------------------------------------

const TKlasaPola* TKlasaTObiekt::TypPolaNr(std::int16_t p_NrPola) const
{
    const TTablicaPol& tablica = TablicaPol();
    if (p_NrPola < 0 || std::size_t(p_NrPola) >= tablica.Pola.size())
        return nullptr;
    return tablica.Pola[std::size_t(p_NrPola)].Klasa;
}

const TKlasaPola* TKlasaTObiekt::PoprzTypPolaNr(std::int16_t) const
{
    // This null, the empty PoprzNazwaPolaNr and the -1 of NrPolaOPoprzNazwie together say that the
    // class has no older layout. A class that overrides one of them should keep the other two
    // consistent with it.
    return nullptr;
}

std::int16_t TKlasaTObiekt::RozmPolaNr(std::int16_t p_NrPola) const
{
    // With two declared fields -1 gives 1, and with none it gives -1, so a loop from 0 up to the
    // result runs zero times.
    return p_NrPola == -1 ? std::int16_t(TablicaPol().Pola.size()) - 1 : 0;
}

QString TKlasaTObiekt::NazwaPolaNr(std::int16_t p_NrPola) const
{
    // A class named "TAdres" gives "Adres".
    if (p_NrPola == -1)
        return ClassName().mid(1);
    const TTablicaPol& tablica = TablicaPol();
    if (p_NrPola < 0 || std::size_t(p_NrPola) >= tablica.Pola.size())
        return {};
    return tablica.Pola[std::size_t(p_NrPola)].Nazwa;
}

QString TKlasaTObiekt::PoprzNazwaPolaNr(std::int16_t) const
{
    return {};
}

QString TKlasaTObiekt::AliasXMLPolaNr(std::int16_t p_NrPola, const TObiektBazowy*) const
{
    return NazwaPolaNr(p_NrPola);
}

QString TKlasaTObiekt::PrzestrzenNazwXML() const
{
    return {};
}

QString TKlasaTObiekt::PrefPrzestrzNazwXML() const
{
    return {};
}

TFormDefaultXML TKlasaTObiekt::ElemFormDefaultXML() const
{
    return TFormDefaultXML::fdxUnknown;
}

TFormDefaultXML TKlasaTObiekt::AttrFormDefaultXML() const
{
    return TFormDefaultXML::fdxUnknown;
}

QString TKlasaTObiekt::MaskaZapisuPolaNr(std::int16_t) const
{
    return {};
}

std::int16_t TKlasaTObiekt::NrPolaONazwie(QStringView p_NazwaPola) const
{
    // The table's keys are upper-cased, so the name sought must be as well; a plain lookup of
    // "Ulica" would miss "ULICA".
    return TablicaPol().Numery.value(p_NazwaPola.toString().toUpper(), -1);
}

std::int16_t TKlasaTObiekt::NrPolaOPoprzNazwie(QStringView) const
{
    return -1;
}

std::int16_t TKlasaTObiekt::NrPolaOAliasieXML(QStringView, const TObiektBazowy*) const
{
    // By default the alias is the field name itself, so nothing is found here and the caller's
    // search by name does the work.
    return -1;
}

bool TKlasaTObiekt::PoleZapisywane(std::int16_t) const
{
    return true;
}

bool TKlasaTObiekt::JestWymagane(std::int16_t) const
{
    return false;
}

bool TKlasaTObiekt::JestAtrybutem(std::int16_t) const
{
    return false;
}

QString TKlasaTObiekt::NazwaTypuFiltra() const
{
    return {};
}

bool TKlasaTObiekt::PoleNrJestTypu(std::int16_t p_NrPola, const TKlasaPola* p_KlasaPola) const
{
    // An undeclared number has no class to ask, so it is settled before InheritsFrom is called.
    const TKlasaPola* klasa = TypPolaNr(p_NrPola);
    if (klasa == nullptr)
        return p_KlasaPola == nullptr;
    return klasa->InheritsFrom(p_KlasaPola);
}

// --- the object's fields -------------------------------------------------------------

TObiekt::~TObiekt()
{
    // Fields are freed by ZerujDane during Zwolnij; this is only the backstop
    // for an object whose freeing was cut short.
    for (TPole* pole : FPola)
        if (pole != nullptr)
            TPole::ZwolnijNieudane(pole);
}

// Called when the field is already in its slot, so an override can reach it by number. The
// has-value flag has not been set by the creation.
void TObiekt::PoUtworzeniuPola(std::int16_t) {}

void TObiekt::PoZmianiePola(std::int16_t) {}

void TObiekt::BladNumeruPola(std::int16_t p_NrPola) const
{
    throw KWException(
        QString::fromUtf8(M::BlednyNrPola).arg(ClassName(), QString::number(p_NrPola), DajSciezkeDoSiebie()));
}

TPole* TObiekt::DajPole(std::int16_t p_NrPola, bool p_Tworz, const TKlasaPola* p_Oczekiwana)
{
    // A field already in the slot is used as it is; the declaration is consulted only to create
    // one.
    TPole* pole = IstniejacePole(p_NrPola);
    if (pole == nullptr) {
        if (!p_Tworz)
            return nullptr;
        // Negative numbers are refused before the virtual TypPolaNr, so an override is not asked
        // about them here.
        const TKlasaPola* klasa = p_NrPola < 0 ? nullptr : Klasa().TypPolaNr(p_NrPola);
        if (klasa == nullptr)
            BladNumeruPola(p_NrPola);
        pole = UtworzPole(p_NrPola, *klasa);
        // A new field is exactly of its declared class: the check needs no walk
        // when that is the class expected.
        if (p_Oczekiwana == nullptr || p_Oczekiwana == klasa)
            return pole;
    }
    // PoleTypu casts without a check of its own and relies on this one. Without an expected class
    // nothing is checked.
    KWAssert(p_Oczekiwana == nullptr || pole->InheritsFrom(*p_Oczekiwana),
             QString::fromUtf8(M::AssertionFailure));
    return pole;
}

namespace {

// TPoleRefObiektu or a descendant: the walk of InheritsFrom, here without a
// call for every step (asked for every field created).
bool JestKlasaRef(const TKlasa& p_Klasa) noexcept
{
    static const TKlasa* const klasaRef = &TPoleRefObiektu::KlasaStatyczna();
    for (const TKlasa* klasa = &p_Klasa; klasa != nullptr; klasa = klasa->ClassParent())
        if (klasa == klasaRef)
            return true;
    return false;
}

} // namespace

TPole* TObiekt::UtworzPole(std::int16_t p_NrPola, const TKlasaPola& p_Klasa)
{
    // The virtual constructor gives an instance of exactly p_Klasa, so the
    // class answers what the new field is.
    KWPtr<TPole> nowe(p_Klasa.Create(nullptr));
    // The parent is set before the field enters the slot. A reference field is not an object, so
    // it keeps its parent in FRodzic instead.
    const bool obiekt = p_Klasa.JestKlasaObiektu();
    if (obiekt)
        UstawRodzica(static_cast<TObiektBazowy&>(*nowe), this);
    else if (JestKlasaRef(p_Klasa))
        static_cast<TPoleRefObiektu&>(*nowe).FRodzic = this;
    // Owned here until the slot holds it (growing the slots may raise).
    UmiescPole(p_NrPola, nowe.get(), false, obiekt);
    // Released only now: had UmiescPole raised, nowe would still own the field and free it.
    TPole* pole = nowe.release();
    PoUtworzeniuPola(p_NrPola);
    return pole;
}

const TPole* TObiekt::DajIstniejace(std::int16_t p_NrPola, const TKlasaPola& p_Oczekiwana) const
{
    const TPole* pole = IstniejacePole(p_NrPola);
    KWAssert(pole == nullptr || pole->InheritsFrom(p_Oczekiwana), QString::fromUtf8(M::AssertionFailure));
    return pole;
}

void TObiekt::UmiescPole(std::int16_t p_NrPola, TPole* p_Pole, bool p_ZwolnijStare)
{
    // Null counts as no object, so emptying a slot also clears its object bit.
    UmiescPole(p_NrPola, p_Pole, p_ZwolnijStare, p_Pole != nullptr && p_Pole->JestObiektem());
}

void TObiekt::UmiescPole(std::int16_t p_NrPola, TPole* p_Pole, bool p_ZwolnijStare, bool p_Obiekt)
{
    const std::size_t nr = std::size_t(p_NrPola);
    // Storing field 5 in an empty object whose last declared field is 9 reserves max(6, 10) = 10
    // slots, adds five nulls and appends the field. The length is then 6 and OstUzywanePole gives
    // 5.
    if (nr >= FPola.size()) {
        // One reservation for the declared fields, so filling an object does not
        // grow the slots one by one; the logical length stays n + 1.
        if (FPola.capacity() <= nr)
            FPola.reserve(
                std::max<std::size_t>(nr + 1, std::size_t(std::max<int>(0, Klasa().RozmPolaNr(-1) + 1))));
        if (nr > FPola.size())
            FPola.resize(nr, nullptr);
        FPola.push_back(p_Pole);
    } else {
        // Putting the same field back must not free it. The slot is emptied before the old field
        // is freed, so it does not point at a dying field during Zwolnij.
        if (TPole* stare = FPola[nr]; stare != nullptr && stare != p_Pole && p_ZwolnijStare) {
            FPola[nr] = nullptr;
            stare->Zwolnij();
        }
        FPola[nr] = p_Pole;
    }
    UstawSlotObiektu(p_NrPola, p_Obiekt);
}

TPole* TObiekt::Pola(std::int16_t p_NrPola)
{
    TBlokada blokada(*this);
    return DajPole(p_NrPola, true);
}

TPole& TObiekt::PoleKlasy(std::int16_t p_NrPola, const TKlasaPola& p_Klasa)
{
    TBlokada blokada(*this);
    // The result can be dereferenced at once: with creation asked for, DajPole either returns a
    // field or raises.
    return *DajPole(p_NrPola, true, &p_Klasa);
}

std::int16_t TObiekt::NrTegoPola(const TPole* p_Pole) const noexcept
{
    for (std::size_t i = FPola.size(); i-- > 0;)
        if (FPola[i] == p_Pole)
            return std::int16_t(i);
    return -1;
}

void TObiekt::WepnijPole(std::int16_t p_NrPola, TPole* p_Pole, TObiektBazowy** p_PoprzRodzic)
{
    TBlokada blokada(*this);
    // Only negative numbers are refused here; the declared class of the slot is not compared with
    // the field's.
    if (p_NrPola < 0)
        BladNumeruPola(p_NrPola);
    TObiektBazowy* poprzedni = nullptr;
    // The old parent is read before it is overwritten, since the caller may need it to put the
    // field back later.
    if (p_Pole != nullptr && p_Pole->JestObiektem()) {
        auto& obiekt = static_cast<TObiektBazowy&>(*p_Pole);
        poprzedni = obiekt.Rodzic();
        UstawRodzica(obiekt, this);
    } else if (p_Pole != nullptr && p_Pole->Jest<TPoleRefObiektu>()) {
        auto& ref = static_cast<TPoleRefObiektu&>(*p_Pole);
        poprzedni = ref.FRodzic;
        ref.FRodzic = this;
    }
    if (p_PoprzRodzic != nullptr)
        *p_PoprzRodzic = poprzedni;
    UmiescPole(p_NrPola, p_Pole, true);
    // An empty slot has no value, a pointer field has one when it points somewhere, and other
    // plain fields count as filled. An object gets no flag here because MaWartoscWewn asks the
    // object.
    if (p_Pole == nullptr)
        FMaWartosc.Ustaw(p_NrPola, false);
    else if (p_Pole->Jest<TPoleWskObiektu>())
        FMaWartosc.Ustaw(p_NrPola, static_cast<TPoleWskObiektu&>(*p_Pole).Wartosc != nullptr);
    else if (!p_Pole->JestObiektem())
        FMaWartosc.Ustaw(p_NrPola, true);
}

KWPtr<TPole> TObiekt::WypnijPole(std::int16_t p_NrPola, TObiektBazowy* p_RodzicPola)
{
    TBlokada blokada(*this);
    TPole* pole = IstniejacePole(p_NrPola);
    if (pole == nullptr)
        return nullptr;
    // The slot becomes null but the array keeps its length, so the numbers of the other fields and
    // OstUzywanePole do not change.
    FPola[std::size_t(p_NrPola)] = nullptr;
    FMaWartosc.Ustaw(p_NrPola, false);
    UstawSlotObiektu(p_NrPola, false);
    if (pole->JestObiektem())
        UstawRodzica(static_cast<TObiektBazowy&>(*pole), p_RodzicPola);
    else if (pole->Jest<TPoleRefObiektu>())
        static_cast<TPoleRefObiektu&>(*pole).FRodzic = p_RodzicPola;
    return KWPtr<TPole>(pole);
}

// --- has-value --------------------------------------------------------------------------

bool TObiekt::MaWartoscPola(std::int16_t p_NrPola) const
{
    TBlokada blokada(*this);
    return MaWartoscWewn(p_NrPola);
}

bool TObiekt::MaJakasWartosc() const
{
    if (FMaWartosc.Jakikolwiek())
        return true;
    // The flags did not settle it, so each object field is asked in turn; -1 makes it search its
    // own fields the same way.
    return std::any_of(FPola.begin(), FPola.end(), [](const TPole* p_Pole) {
        return p_Pole != nullptr && p_Pole->JestObiektem() &&
               static_cast<const TObiektBazowy*>(p_Pole)->MaWartoscPola(-1);
    });
}

bool TObiekt::SaDaneDoZapisu(std::int16_t p_NrPola) const
{
    TBlokada blokada(*this);
    // Stricter than MaWartoscPola: an object whose only value sits in a field that is not saved
    // has a value, yet has nothing to save.
    const auto zapisywane = [this](std::int16_t p_Nr) {
        if (!Klasa().PoleZapisywane(p_Nr))
            return false;
        const TPole* pole = IstniejacePole(p_Nr);
        if (pole != nullptr && pole->JestObiektem())
            return static_cast<const TObiektBazowy*>(pole)->SaDaneDoZapisu(-1);
        return MaWartoscPola(p_Nr);
    };
    if (p_NrPola != -1)
        return zapisywane(p_NrPola);
    for (std::int16_t n = 0; n <= OstUzywanePole(); ++n)
        if (zapisywane(n))
            return true;
    return false;
}

void TObiekt::UstawMaWartosc(std::int16_t p_NrPola, bool p_MaWartosc)
{
    TBlokada blokada(*this);
    // For -1 p_MaWartosc is not looked at: the fields are freed, not just cleared.
    if (p_NrPola == -1) {
        ZerujDane();
        return;
    }
    TPole* pole = IstniejacePole(p_NrPola);
    // Clearing drops the flag and the field's own data but keeps the field object. Setting does
    // nothing for an object field, whose answer comes from its contents.
    if (!p_MaWartosc) {
        FMaWartosc.Ustaw(p_NrPola, false);
        if (pole != nullptr)
            pole->ZerujDane();
    } else if (pole == nullptr || !JestSlotemObiektu(p_NrPola, *pole)) {
        FMaWartosc.Ustaw(p_NrPola, true);
    }
}

bool TObiekt::MaWartosc(std::int16_t p_NrPola) const
{
    return MaWartoscPola(p_NrPola);
}

bool TObiekt::SaJakiesDane(std::int16_t p_NrPola) const
{
    return SaDaneDoZapisu(p_NrPola);
}

// --- zeroing ------------------------------------------------------------------------------

void TObiekt::ZerujDane()
{
    TBlokada blokada(*this);
    std::exception_ptr blad;
    // Every field goes, even after one raised: the first error is passed on.
    while (!FPola.empty()) {
        // The field leaves the array before it is freed, so the loop moves on even when Zwolnij
        // raises, and no field is freed twice.
        TPole* pole = FPola.back();
        FPola.pop_back();
        if (pole == nullptr)
            continue;
        try {
            pole->Zwolnij();
        } catch (...) {
            if (!blad)
                blad = std::current_exception();
        }
    }
    FPola.shrink_to_fit();
    // The flags and object bits are reset before the error is passed on, so the caller that
    // catches it finds an empty object.
    FMaWartosc.Zeruj();
    FSlotyObiektow = 0;
    if (blad)
        std::rethrow_exception(blad);
}

void TObiekt::ZerujDaneBezZwalniania()
{
    TBlokada blokada(*this);
    // UstawMaWartosc takes the lock again for each field. Empty slots only lose their flag, and
    // object fields are cleared through their own ZerujDane.
    for (std::int16_t n = 0; n <= OstUzywanePole(); ++n)
        UstawMaWartosc(n, false);
}

bool TObiekt::ZerujDanePolZDefWart()
{
    TBlokada blokada(*this);
    bool wyzerowano = false;
    for (std::int16_t n = 0; n <= OstUzywanePole(); ++n) {
        const TPole* pole = IstniejacePole(n);
        // Only the flag goes; the stored value already equals the default, so a typed read gives
        // the same result afterwards. Object fields are skipped, not searched.
        if (pole != nullptr && !pole->JestObiektem() && FMaWartosc.Daj(n) && MaDefWartosc(pole)) {
            FMaWartosc.Ustaw(n, false);
            wyzerowano = true;
        }
    }
    return wyzerowano;
}

std::int64_t TObiekt::ZajmowanaPamiec() const
{
    TBlokada blokada(*this);
    // Each slot counts as 4 bytes whatever the pointer size: ten slots give 40, and a highest flag
    // of 9 adds a block for 9 / 8 + 1 = 2 bytes. The fields then add their own sizes, objects with
    // all they hold.
    std::int64_t bajty = TObiektBazowy::ZajmowanaPamiec() + BlokPamieci(4 * std::int64_t(FPola.size())) +
                         BlokPamieci(FMaWartosc.Bajty());
    for (const TPole* pole : FPola)
        if (pole != nullptr)
            bajty += pole->ZajmowanaPamiec();
    return bajty;
}

} // namespace kw
