// The pointer array of the lists: capacity, insertion, removal, reordering,
// and what every list answers as an object.
#include "KWKontrolki/TypyPolBazowe/ListaBazowa.h"

#include "KWKontrolki/TypyPolBazowe/Blokada.h"
#include "KWKontrolki/TypyPolBazowe/KomunikatyModelu.h"
#include "KWKontrolki/TypyPolBazowe/ListaCechy.h"
#include "KWKontrolki/TypyPolBazowe/ListaWskObiektow.h"
#include "KWKontrolki/TypyPolBazowe/PamiecModelu.h"

#include <cstdlib>
#include <cstring>
#include <exception>
#include <new>

namespace kw {

namespace M = KomunikatyModelu;

KW_KLASA_IMPL(TListaBazowa, "TypyPolBazowe")

TListaBazowa::~TListaBazowa()
{
    // Only the array goes, not the elements. An owning list must empty itself in its own
    // destructor, because by now virtual calls reach the base, where PosiadaElementy is false.
    std::free(FObiekty);
}

// --- capacity -------------------------------------------------------------------------

void TListaBazowa::UstawPojemnoscListy(std::int32_t p_Pojemnosc)
{
    KWAssert(p_Pojemnosc >= FIleObiektow, QString::fromUtf8(M::BladPojemnosciListy));
    if (p_Pojemnosc == FPojemnosc)
        return;
    // Zero is handled apart because realloc with size 0 may return null, which would be taken for
    // a failed allocation below.
    if (p_Pojemnosc == 0) {
        std::free(FObiekty);
        FObiekty = nullptr;
        FPojemnosc = 0;
        return;
    }
    void* nowa = std::realloc(FObiekty, std::size_t(p_Pojemnosc) * sizeof(TObiektBazowy*));
    // A failed realloc leaves the old block valid, and neither field has changed yet, so the list
    // stays as it was.
    if (nowa == nullptr)
        throw std::bad_alloc();
    FObiekty = static_cast<TObiektBazowy**>(nowa);
    FPojemnosc = p_Pojemnosc;
}

void TListaBazowa::ZrobMiejsce(std::int32_t p_Ile, bool p_Dokladnie)
{
    // The sum is 64-bit, so a nearly full list plus a large p_Ile cannot wrap round to a small
    // number and pass the test below.
    const std::int64_t potrzeba = std::int64_t(FIleObiektow) + p_Ile;
    if (potrzeba <= FPojemnosc)
        return;
    if (potrzeba > MaxInt)
        throw std::bad_alloc();
    if (p_Dokladnie) {
        UstawPojemnoscListy(std::int32_t(potrzeba));
        return;
    }
    std::int64_t pojemnosc = FPojemnosc;
    // Steps of 4, then 16, then an eighth keep repeated appends from reallocating each time: 0, 4,
    // 8, 12, 28, and later 140, 157. A full list of 12 asked for one more element gets 28 slots.
    while (pojemnosc < potrzeba)
        pojemnosc += pojemnosc <= 8 ? 4 : pojemnosc <= 128 ? 16 : pojemnosc / 8;
    UstawPojemnoscListy(std::int32_t(std::min<std::int64_t>(pojemnosc, MaxInt)));
}

void TListaBazowa::WstawWskaznik(TObiektBazowy* p_Obiekt, std::int32_t p_Gdzie)
{
    ZrobMiejsce(1, false);
    // Clamping turns MaxInt into an append and a negative position into an insertion at the front.
    // It comes after ZrobMiejsce, which may move the array but leaves the count alone.
    const std::int32_t gdzie = std::clamp(p_Gdzie, 0, FIleObiektow);
    std::memmove(FObiekty + gdzie + 1, FObiekty + gdzie,
                 std::size_t(FIleObiektow - gdzie) * sizeof(*FObiekty));
    FObiekty[gdzie] = p_Obiekt;
    ++FIleObiektow;
}

TObiektBazowy* TListaBazowa::WyjmijWskaznik(std::int32_t p_Nr, bool p_ZachowajPojemnosc)
{
    // The position is not checked here; the caller must have done it.
    TObiektBazowy* obiekt = FObiekty[p_Nr];
    --FIleObiektow;
    std::memmove(FObiekty + p_Nr, FObiekty + p_Nr + 1, std::size_t(FIleObiektow - p_Nr) * sizeof(*FObiekty));
    // Arrays of up to 32 slots are never shrunk, and larger ones only when more than a quarter is
    // empty; an eighth stays spare so that the next append need not reallocate. With 100 slots, 75
    // elements leave the array alone, while 74 cut it to 74 + 9 = 83.
    if (!p_ZachowajPojemnosc && FPojemnosc > 32 && FPojemnosc - FIleObiektow > FPojemnosc / 4)
        UstawPojemnoscListy(FIleObiektow + FIleObiektow / 8);
    return obiekt;
}

void TListaBazowa::Kompaktuj(bool p_ZachowajPojemnosc)
{
    std::int32_t cel = 0;
    // The write position never passes the read position, so the elements slide down in place and
    // keep their order.
    for (std::int32_t i = 0; i < FIleObiektow; ++i)
        if (FObiekty[i] != nullptr)
            FObiekty[cel++] = FObiekty[i];
    FIleObiektow = cel;
    if (!p_ZachowajPojemnosc)
        UstawPojemnoscListy(FIleObiektow);
}

std::int32_t TListaBazowa::ZnajdzObiekt(const TObiektBazowy* p_Obiekt) const noexcept
{
    // A null argument finds the last null slot. If the same pointer is held twice, the later
    // position wins.
    for (std::int32_t i = FIleObiektow; i-- > 0;)
        if (FObiekty[i] == p_Obiekt)
            return i;
    return -1;
}

// --- adding ------------------------------------------------------------------------------

TObiektBazowy* TListaBazowa::DopiszPrzejetyObiekt(TObiektBazowy* p_Obiekt)
{
    return DodajObiekt(p_Obiekt, MaxInt);
}

// A derived list that receives elements in blocks has to override this; the base only raises.
void TListaBazowa::PoPrzejeciuObiektow(TListaBazowa*, std::int32_t, std::int32_t)
{
    throw EAbstractError(QString::fromUtf8(M::AbstractError));
}

TObiektBazowy* TListaBazowa::DodajObiekt(TObiektBazowy* p_NowyObiekt, std::int32_t p_Gdzie)
{
    TBlokada blokada(*this);
    // Room first: once adopted, the object must make it into the array.
    ZrobMiejsce(1, false);
    // Null is a legal entry: it skips the adoption but still takes a slot. Adoption comes before
    // insertion, so an object refused with an exception never enters the array.
    if (p_NowyObiekt != nullptr)
        PrzyjmijElement(*p_NowyObiekt);
    WstawWskaznik(p_NowyObiekt, p_Gdzie);
    return p_NowyObiekt;
}

TObiektBazowy* TListaBazowa::DopiszObiekt(TObiektBazowy* p_NowyObiekt, std::int32_t p_Gdzie)
{
    return DodajObiekt(p_NowyObiekt, p_Gdzie);
}

TObiektBazowy* TListaBazowa::DopiszObiektGdyBrak(TObiektBazowy* p_NowyObiekt, TArgumenty p_JakiePola,
                                                 TRozmiarLiter p_RozmLiter)
{
    TBlokada blokada(*this);
    std::int32_t gdzie = -1;
    // When an equal element is found, the new object is neither stored nor freed. The caller can
    // tell by comparing the returned pointer with its own, and then still has to deal with that
    // object.
    if (JestObiektTakiJak(p_NowyObiekt, p_JakiePola, gdzie, p_RozmLiter))
        return ObiektyListy(gdzie);
    return DopiszObiekt(p_NowyObiekt, MaxInt);
}

bool TListaBazowa::DopiszDane(const TListaBazowa* p_Dane)
{
    if (p_Dane == nullptr || p_Dane->ListaPusta())
        return false;
    TBlokadaDwoch blokada(*this, p_Dane);
    // Room for the whole batch is made at once, so the appends below do not have to reallocate one
    // by one.
    ZrobMiejsce(p_Dane->IleObiektow(), true);
    // By position: the source may be this very list.
    const std::int32_t ile = p_Dane->IleObiektow();
    // The count is taken once before the loop. When a list is appended to itself its count grows
    // at each step, and a loop reading it afresh would not end.
    for (std::int32_t i = 0; i < ile; ++i)
        DopiszObiekt(p_Dane->ObiektyListy(i), MaxInt);
    return true;
}

// --- removing -------------------------------------------------------------------------------

void TListaBazowa::ZwolnijElement(TObiektBazowy* p_Obiekt)
{
    if (p_Obiekt != nullptr)
        p_Obiekt->Zwolnij();
}

TObiektBazowy* TListaBazowa::UsunObiekt(std::int32_t p_NrObiektu, bool p_Zwolnij, bool p_ZachowajPojemnosc)
{
    TBlokada blokada(*this);
    // UsunTenObiekt relies on this test: for an object not in the list it passes on the -1 of
    // ZnajdzObiekt.
    if (p_NrObiektu < 0 || p_NrObiektu >= FIleObiektow)
        return nullptr;
    // The pointer leaves the array before the object is freed, so the list holds no dangling
    // pointer while Zwolnij runs.
    TObiektBazowy* obiekt = WyjmijWskaznik(p_NrObiektu, p_ZachowajPojemnosc);
    if (obiekt == nullptr)
        return nullptr;
    // Freeing needs both the caller's wish and the consent of the list. Otherwise the object is
    // let go through OddajElement and returned, and the caller becomes responsible for it.
    if (p_Zwolnij && ZwalniaNaZadanie()) {
        ZwolnijElement(obiekt);
        return nullptr;
    }
    OddajElement(*obiekt);
    return obiekt;
}

TObiektBazowy* TListaBazowa::UsunTenObiekt(TObiektBazowy* p_Obiekt, bool p_Zwolnij)
{
    // The lock spans the search and the removal, so that the found position still holds.
    // UsunObiekt locks again inside, so the lock has to allow nesting.
    TBlokada blokada(*this);
    return UsunObiekt(ZnajdzObiekt(p_Obiekt), p_Zwolnij, false);
}

TObiektBazowy* TListaBazowa::UsunTakiObiekt(const TObiektBazowy* p_Obiekt, bool p_Zwolnij)
{
    TBlokada blokada(*this);
    std::int32_t gdzie = -1;
    if (!JestTakiObiekt(p_Obiekt, gdzie))
        return nullptr;
    return UsunObiekt(gdzie, p_Zwolnij, false);
}

bool TListaBazowa::UsunGdy(const std::function<bool(std::int32_t)>& p_Usun, bool p_Zwalniaj,
                           bool p_ZachowajPojemnosc)
{
    // The flags are sized once and matched by position, so neither the predicate nor the freeing
    // of an element may change the count of this list.
    TBlokada blokada(*this);
    // Positions are decided and let go from the last down, and the array is
    // closed up once at the end, also when a predicate or a freeing raises:
    // what was removed stays removed. Null entries that stay, stay.
    std::vector<bool> usuwane(std::size_t(FIleObiektow), false);
    bool usunieto = false;
    std::exception_ptr blad;
    try {
        for (std::int32_t i = FIleObiektow; i-- > 0;) {
            if (!p_Usun(i))
                continue;
            // The mark is set before anything is freed, so an element whose freeing raises still
            // counts as removed. It also tells a slot emptied here from an entry that was null
            // before.
            usuwane[std::size_t(i)] = true;
            usunieto = true;
            TObiektBazowy* obiekt = FObiekty[i];
            FObiekty[i] = nullptr;
            if (obiekt == nullptr)
                continue;
            if (p_Zwalniaj)
                ZwolnijElement(obiekt);
            else
                OddajElement(*obiekt);
        }
    } catch (...) {
        blad = std::current_exception();
    }
    // Unmarked entries slide down in their old order: from [A, null, B, C] with positions 0 and 3
    // removed remains [null, B].
    std::int32_t cel = 0;
    for (std::int32_t i = 0; i < FIleObiektow; ++i)
        if (!usuwane[std::size_t(i)])
            FObiekty[cel++] = FObiekty[i];
    FIleObiektow = cel;
    if (!p_ZachowajPojemnosc)
        UstawPojemnoscListy(FIleObiektow);
    // The exception is passed on only now, with the array closed up and the count correct.
    if (blad)
        std::rethrow_exception(blad);
    return usunieto;
}

bool TListaBazowa::UsunObiekty(TArgumenty, TArgumenty, TRozmiarLiter)
{
    throw EAbstractError(QString::fromUtf8(M::AbstractError));
}

bool TListaBazowa::UsunObiektyOprocz(TArgumenty, TArgumenty, TRozmiarLiter)
{
    throw EAbstractError(QString::fromUtf8(M::AbstractError));
}

bool TListaBazowa::UsunTeObiekty(const TListaWskObiektow*, bool)
{
    throw EAbstractError(QString::fromUtf8(M::AbstractError));
}

bool TListaBazowa::UsunObiektyWgFun(const TFunWgPozycji& p_Funkcja, bool p_ZachowajPojemnosc)
{
    // The list decides by its own kind whether the removed elements are freed; the caller has no
    // say.
    return UsunGdy(p_Funkcja, ZwalniaNaZadanie(), p_ZachowajPojemnosc);
}

bool TListaBazowa::UsunObiektyNil(bool p_ZachowajPojemnosc)
{
    TBlokada blokada(*this);
    const std::int32_t bylo = FIleObiektow;
    Kompaktuj(p_ZachowajPojemnosc);
    return FIleObiektow != bylo;
}

bool TListaBazowa::UsunDuplikaty(TArgumenty, TRozmiarLiter, bool)
{
    throw EAbstractError(QString::fromUtf8(M::AbstractError));
}

// A size above the count removes nothing but may still trim the array: with 5 elements in 20
// slots, a call with 10 keeps all five and leaves 10 slots.
void TListaBazowa::SkrocListe(std::int32_t p_NowyRozm, bool p_ZachowajPojemnosc)
{
    TBlokada blokada(*this);
    KWAssert(p_NowyRozm >= 0, QString::fromUtf8(M::AssertionFailure));
    while (FIleObiektow > p_NowyRozm) {
        TObiektBazowy* obiekt = FObiekty[FIleObiektow - 1];
        // The count drops before the element is freed, so code run by the freeing no longer finds
        // it in the list. A list that does not own its elements just forgets the pointer.
        --FIleObiektow;
        if (PosiadaElementy())
            ZwolnijElement(obiekt);
    }
    // Shortening never grows the array.
    if (!p_ZachowajPojemnosc && p_NowyRozm <= FPojemnosc)
        UstawPojemnoscListy(std::max(p_NowyRozm, FIleObiektow));
}

void TListaBazowa::ZerujDane()
{
    TBlokada blokada(*this);
    std::exception_ptr blad;
    // Every element goes, the last first, even after one raised.
    while (FIleObiektow > 0) {
        TObiektBazowy* obiekt = FObiekty[--FIleObiektow];
        if (!PosiadaElementy())
            continue;
        try {
            ZwolnijElement(obiekt);
        } catch (...) {
            // Only the first exception is kept; later ones are swallowed so that the remaining
            // elements still get freed.
            if (!blad)
                blad = std::current_exception();
        }
    }
    // The loop has brought the count to 0, which the assertion in UstawPojemnoscListy needs before
    // the array can go.
    UstawPojemnoscListy(0);
    if (blad)
        std::rethrow_exception(blad);
}

void TListaBazowa::WyrownajDoListy(const TListaBazowa*, bool)
{
    // The base has no way to align itself to another list; a derived class that supports it must
    // override this.
    throw KWException(QString::fromUtf8(M::BrakWyrownaniaDoListy).arg(ClassName()));
}

TWynikPorownania TListaBazowa::PorownajObiekty(TObiektBazowy* p_ObiektA, TObiektBazowy* p_ObiektB) const
{
    // The comparison is a call on the first object, so that one may not be null; the second is
    // handed on as it is.
    KWAssert(p_ObiektA != nullptr,
             QString::fromUtf8(M::PorownanieBezDanych).arg(ClassName(), QStringLiteral("PorownajObiekty")));
    return p_ObiektA->Porownaj(p_ObiektB, nullptr);
}

// --- reordering -------------------------------------------------------------------------------

bool TListaBazowa::PrzeniesObiekt(std::int32_t p_NrObiektu, std::int32_t p_Gdzie)
{
    TBlokada blokada(*this);
    if (p_NrObiektu == p_Gdzie || p_NrObiektu < 0 || p_NrObiektu >= FIleObiektow || p_Gdzie < 0 ||
        p_Gdzie >= FIleObiektow)
        return false;
    TObiektBazowy* obiekt = FObiekty[p_NrObiektu];
    // The elements between the two positions shift by one, and p_Gdzie is the final position of
    // the moved one. In [A, B, C, D] moving 0 to 2 gives [B, C, A, D], moving 3 to 1 gives [A, D,
    // B, C].
    if (p_NrObiektu < p_Gdzie)
        std::memmove(FObiekty + p_NrObiektu, FObiekty + p_NrObiektu + 1,
                     std::size_t(p_Gdzie - p_NrObiektu) * sizeof(*FObiekty));
    else
        std::memmove(FObiekty + p_Gdzie + 1, FObiekty + p_Gdzie,
                     std::size_t(p_NrObiektu - p_Gdzie) * sizeof(*FObiekty));
    FObiekty[p_Gdzie] = obiekt;
    return true;
}

void TListaBazowa::ZamienObiekty(std::int32_t p_Poz1, std::int32_t p_Poz2)
{
    KWAssert(p_Poz1 >= 0 && p_Poz1 < FIleObiektow && p_Poz2 >= 0 && p_Poz2 < FIleObiektow,
             QString::fromUtf8(M::AssertionFailure));
    std::swap(FObiekty[p_Poz1], FObiekty[p_Poz2]);
}

// --- the registry's setters ------------------------------------------------------------------

void TListaBazowa::UstawElement(std::int32_t p_Nr, TObiektBazowy* p_Obiekt)
{
    TBlokada blokada(*this);
    KWAssert(p_Nr >= 0 && p_Nr < FIleObiektow, QString::fromUtf8(M::AssertionFailure));
    TObiektBazowy* poprzedni = FObiekty[p_Nr];
    // Without this return an owning list would free the very object it is meant to keep.
    if (poprzedni == p_Obiekt)
        return;
    // The new object is attached before the slot changes, so if that raises, the previous element
    // is still in place.
    if (p_Obiekt != nullptr)
        WepnijElement(*p_Obiekt);
    FObiekty[p_Nr] = p_Obiekt;
    // An owning list frees what it held there; nothing is left unowned.
    if (poprzedni != nullptr && PosiadaElementy())
        ZwolnijElement(poprzedni);
}

TObiektBazowy* TListaBazowa::NilujElement(std::int32_t p_Nr)
{
    TBlokada blokada(*this);
    KWAssert(p_Nr >= 0 && p_Nr < FIleObiektow, QString::fromUtf8(M::AssertionFailure));
    TObiektBazowy* obiekt = FObiekty[p_Nr];
    // The slot stays as a null entry and the count does not change, so the later elements keep
    // their positions. The object goes back to the caller unfreed.
    FObiekty[p_Nr] = nullptr;
    if (obiekt != nullptr)
        OddajElement(*obiekt);
    return obiekt;
}

// --- the list as an object ----------------------------------------------------------------------

bool TListaBazowa::MaWartoscPola(std::int16_t p_NrPola) const
{
    TBlokada blokada(*this);
    if (p_NrPola == -1)
        return FIleObiektow > 0;
    for (std::int32_t i = 0; i < FIleObiektow; ++i)
        if (FObiekty[i] != nullptr && FObiekty[i]->MaWartoscPola(p_NrPola))
            return true;
    return false;
}

bool TListaBazowa::SaDaneDoZapisu(std::int16_t p_NrPola) const
{
    TBlokada blokada(*this);
    if (p_NrPola == -1)
        return FIleObiektow > 0;
    // A position outside the list and a null slot both give null here, and so count as nothing to
    // save.
    const TObiektBazowy* obiekt = ObiektyListy(p_NrPola);
    return obiekt != nullptr && obiekt->SaDaneDoZapisu(-1);
}

void TListaBazowa::UstawMaWartosc(std::int16_t p_NrPola, bool p_MaWartosc)
{
    // Setting the flag to true does nothing, as it names no element to add.
    if (p_MaWartosc)
        return;
    if (p_NrPola == -1)
        ZerujDane();
    else
        UsunObiekt(p_NrPola, true, false);
}

bool TListaBazowa::WykonajFun(const TFunWykonaj& p_FunWykonaj)
{
    TBlokada blokada(*this);
    // Null slots are passed on too, so the callback must accept null. The count is read at each
    // step: elements appended by the callback are visited as well, while removing the current one
    // makes the walk skip its successor.
    for (std::int32_t i = 0; i < FIleObiektow; ++i)
        if (!p_FunWykonaj(FObiekty[i]))
            return false;
    return true;
}

void TListaBazowa::WykonajProc(const TProcWykonaj& p_ProcWykonaj)
{
    TBlokada blokada(*this);
    for (std::int32_t i = 0; i < FIleObiektow; ++i)
        p_ProcWykonaj(FObiekty[i]);
}

QString TListaBazowa::WartWgMaski(const QString& p_Maska, const TFormatSettings* p_FS) const
{
    if (p_Maska == QLatin1String("*"))
        return QString::number(IleObiektow());
    return TObiektBazowy::WartWgMaski(p_Maska, p_FS);
}

QString TListaBazowa::OpisTekstowy() const
{
    return QString::fromUtf8(M::OpisListy).arg(IleObiektow());
}

std::int64_t TListaBazowa::ZajmowanaPamiec() const
{
    // The array is counted by its capacity, at four bytes a slot whatever the pointer width of the
    // platform.
    return TObiektBazowy::ZajmowanaPamiec() + BlokPamieci(4 * std::int64_t(FPojemnosc));
}

bool TListaBazowa::SegmentDziecka(const TObiektBazowy& p_Dziecko, bool p_NaEkran, QString& p_Segment,
                                  bool& p_ZSeparatorem) const
{
    const std::int32_t nr = ZnajdzObiekt(&p_Dziecko);
    if (nr < 0)
        return false;
    p_ZSeparatorem = false;
    // The screen text counts from 1 and the path from 0: the third element is " (3)" on screen and
    // "[2]" in a path. The sum is 64-bit, so adding 1 cannot overflow.
    p_Segment =
        p_NaEkran ? QStringLiteral(" (%1)").arg(std::int64_t(nr) + 1) : QStringLiteral("[%1]").arg(nr);
    return true;
}

bool TListaBazowa::PrzyjmujeKopieZ(const TPole& p_Zrodlo) const
{
    // A pointer list takes the pointers of any list, and any list the
    // elements of a pointer list.
    if (!p_Zrodlo.Jest<TListaBazowa>())
        return false;
    // It is enough that one side is a pointer list; two lists of other kinds are refused here, so
    // a derived class that can copy between them has to widen the rule.
    return Jest<TListaWskObiektow>() || p_Zrodlo.Jest<TListaWskObiektow>();
}

} // namespace kw
