/*
 * Implements the base of a tree of objects whose parts are reached by text paths, with a class
 * descriptor that resolves the same kind of path without an instance. An object points to its
 * parent through FRodzic and keeps in FListaRef the fields that refer to it, its children among
 * them, so that its deletion can make them let go. Reads and writes by path go through
 * ObiektIPole, which repeats KrokSciezki until the path is used up, and then through the accessors
 * of the object it found. Comparing and copying prepare a helper object and end in
 * WykonajPorownanie and WykonajKopiowanie, which raise here and need an override.
 */
#include "KWKontrolki/TypyPolBazowe/ObiektBazowy.h"

#include "KWKontrolki/TypyPolBazowe/Blokada.h"
#include "KWKontrolki/TypyPolBazowe/KomunikatyModelu.h"
#include "KWKontrolki/TypyPolBazowe/PamiecModelu.h"
#include "KWKontrolki/TypyPolBazowe/Sciezki.h"
#include "platforma/PorownanieTekstow.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <system_error>

namespace kw {

namespace M = KomunikatyModelu;

KW_KLASA_IMPL(TObiektBazowy, "TypyPolBazowe")

// --- the class ---------------------------------------------------------------

Variant TKlasaObiektu::PustaWartosc() const
{
    return Variant(QString());
}

KWPtr<TObiektBazowy> TKlasaObiektu::TworzInstancje(TObiektBazowy* p_Rodzic) const
{
    return KWPtr<TObiektBazowy>(static_cast<TObiektBazowy*>(Create(p_Rodzic)));
}

// Walks the path over classes, one KrokKlasy per step, the way ObiektIPole does over objects. A
// null result means the path does not resolve. Otherwise the result is the class reached by the
// last step, and p_IDPola is the number that step set, or -1 when the path names the object itself
// and not a numbered field.
const TKlasaObiektu* TKlasaObiektu::KlasaIPole(QStringView p_Sciezka, std::int16_t& p_IDPola) const
{
    p_IDPola = -1;
    const TKlasaObiektu* klasa = this;
    QStringView sciezka = p_Sciezka;
    for (;;) {
        QStringView reszta;
        const TKlasaObiektu* nastepna = klasa->KrokKlasy(sciezka, reszta, p_IDPola);
        if (nastepna == nullptr || reszta.isEmpty())
            return nastepna;
        // Every step must eat part of the path, or the walk would not end.
        if (reszta.size() >= sciezka.size())
            return nullptr;
        klasa = nastepna;
        sciezka = reszta;
        // A number set by a middle step must not survive into the next one; only the last step may
        // report a field.
        p_IDPola = -1;
    }
}

// The base class knows no fields, so it accepts just the path to itself. An override that handles
// more must set p_Reszta to a strictly shorter path, or KlasaIPole gives up.
const TKlasaObiektu* TKlasaObiektu::KrokKlasy(QStringView p_Sciezka, QStringView& p_Reszta,
                                              std::int16_t& p_IDPola) const
{
    p_Reszta = {};
    p_IDPola = -1;
    return Sciezki::JestSelf(p_Sciezka) ? this : nullptr;
}

bool TKlasaObiektu::SciezkaIstnieje(QStringView p_Sciezka) const
{
    // A step that raises counts as a path that does not exist, so callers get a plain yes or no.
    try {
        std::int16_t pole = -1;
        return KlasaIPole(p_Sciezka, pole) != nullptr;
    } catch (...) {
        return false;
    }
}

QString TKlasaObiektu::NazwaEdycjiPolaNr(std::int16_t) const
{
    // Drops the first letter of the class name, so TObiektBazowy gives ObiektBazowy. The field
    // number has no influence here.
    return ClassName().mid(1);
}

QString TKlasaObiektu::SciezkaNaEkran(QStringView p_Sciezka) const
{
    // No display names are known at this level, so the callback hands each name back unchanged.
    return Sciezki::NaEkran(p_Sciezka, [](QStringView p_Nazwa) { return p_Nazwa.toString(); });
}

// --- locking -------------------------------------------------------------------

void ZablokujSekcje(TSekcja& p_Sekcja, const TObiektBazowy& p_Obiekt)
{
    // A failed lock leaves here as a KWException naming the object's class, so callers need not
    // handle std::system_error themselves.
    try {
        p_Sekcja.lock();
    } catch (const std::system_error& e) {
        throw KWException(
            QString::fromUtf8(M::BladBlokady).arg(p_Obiekt.ClassName(), QString::fromUtf8(e.what())));
    }
}

// Locks the sections of two objects for a comparison or a copy. Either object may have no section,
// both may share one, and p_B may be null; each case reduces to fewer locks. The members record
// just what was really locked, which is what the destructor releases.
TBlokadaDwoch::TBlokadaDwoch(const TObiektBazowy& p_A, const TObiektBazowy* p_B)
{
    TSekcja* a = p_A.Sekcja();
    TSekcja* b = p_B != nullptr ? p_B->Sekcja() : nullptr;
    // With a shared section one lock is enough. This also covers the case where neither object has
    // one, as both pointers are then null.
    if (a == b)
        b = nullptr;
    // Moves the only section into the first place, so the code below can rely on b being null
    // whenever a is.
    if (a == nullptr)
        std::swap(a, b);
    // Sections are taken in address order whichever object came first. Two threads that compare X
    // with Y and Y with X thus both start with the same section and cannot each hold one while
    // waiting for the other. std::less is used because plain < gives no guaranteed order for
    // unrelated pointers.
    if (b != nullptr && std::less<TSekcja*>()(b, a))
        std::swap(a, b);
    if (a != nullptr)
        ZablokujSekcje(*a, p_A);
    FPierwsza = a;
    if (b != nullptr) {
        try {
            ZablokujSekcje(*b, p_A);
        } catch (...) {
            // The destructor does not run for an object whose constructor throws, so the first
            // section has to be released by hand here.
            a->unlock();
            throw;
        }
    }
    FDruga = b;
}

TBlokadaDwoch::~TBlokadaDwoch()
{
    if (FDruga != nullptr)
        FDruga->unlock();
    if (FPierwsza != nullptr)
        FPierwsza->unlock();
}

// Manual counterpart of TBlokada: each call needs one matching OdblokujObiekt on the same thread.
// For an object without a section both do nothing.
void TObiektBazowy::ZablokujObiekt() const
{
    if (TSekcja* sekcja = Sekcja())
        ZablokujSekcje(*sekcja, *this);
}

void TObiektBazowy::OdblokujObiekt() const
{
    if (TSekcja* sekcja = Sekcja())
        sekcja->unlock();
}

// --- life ------------------------------------------------------------------------

void TObiektBazowy::PoUtworzeniuInstancji(TObiektBazowy* p_Rodzic)
{
    // The parent is set and linked before PoUtworzeniu runs, so that hook can already use the tree
    // above the object. Memory tracking comes last, so an object whose PoUtworzeniu raises is not
    // reported as created.
    FRodzic = p_Rodzic;
    if (p_Rodzic != nullptr) {
        TBlokada blokada(*p_Rodzic);
        // The child registers as a field referring to its parent. When the parent is deleted
        // first, ZwolnijReferencje calls the child's ZerujRefDo, which clears FRodzic.
        p_Rodzic->DodajLink(this);
    }
    PoUtworzeniu();
    if (ISledzeniePamieci* sledzenie = SledzeniePamieci())
        sledzenie->Utworzono(this);
}

// Deletion runs in a fixed order: links are dropped first, while the data is still there, then the
// data is cleared, then PrzedZniszczeniem is called.
void TObiektBazowy::PrzedUsunieciem()
{
    // Every step runs whatever the one before did, so no field is leaked and no
    // target keeps a link to memory that is gone; the first error is passed on.
    std::exception_ptr blad;
    const auto krok = [&](const char* p_Wzorzec, auto&& p_Dzialanie) {
        try {
            p_Dzialanie();
        } catch (Exception& e) {
            // The text is changed in the caught exception itself, before current_exception picks
            // it up, so the error rethrown at the end carries the class and path. A null pattern
            // leaves the message as it was.
            if (p_Wzorzec != nullptr)
                e.SetMessage(
                    QString::fromUtf8(p_Wzorzec).arg(ClassName(), DajSciezkeDoSiebie(), e.Message()));
            if (!blad)
                blad = std::current_exception();
        } catch (...) {
            if (!blad)
                blad = std::current_exception();
        }
    };
    krok(M::WyjatekZwolnijReferencje, [this] { ZwolnijReferencje(); });
    krok(M::WyjatekZerujDane, [this] { ZerujDane(); });
    krok(nullptr, [this] { PrzedZniszczeniem(); });
    if (ISledzeniePamieci* sledzenie = SledzeniePamieci())
        sledzenie->Zwolniono(this);
    if (blad)
        std::rethrow_exception(blad);
}

void TObiektBazowy::ZwolnijReferencje()
{
    // Every linked field is told even when one of them raises: a link left
    // behind would point at freed memory. The first error is passed on.
    std::exception_ptr blad;
    while (!FListaRef.empty()) {
        // The link leaves the list before its field is called. A field that raises is therefore
        // not visited again, and one that calls UsunLink in turn finds nothing to remove. Taking
        // from the end also keeps the remainder sorted.
        TPole* pole = FListaRef.back();
        FListaRef.pop_back();
        try {
            pole->ZerujRefDo(this);
        } catch (...) {
            if (!blad)
                blad = std::current_exception();
        }
    }
    // Takes this object out of the parent's list, undoing the DodajLink made at creation. FRodzic
    // itself is left set, so PrzedUsunieciem can still build a path for its messages.
    if (FRodzic != nullptr) {
        TObiektBazowy* rodzic = FRodzic;
        TBlokada blokada(*rodzic);
        rodzic->UsunLink(this);
    }
    if (blad)
        std::rethrow_exception(blad);
}

void TObiektBazowy::ZerujRefDo(TObiektBazowy* p_Obiekt)
{
    // Called by an object that is going away. The comparison matters because the caller may be
    // some object other than the parent.
    if (FRodzic == p_Obiekt)
        FRodzic = nullptr;
}

// --- back-links -------------------------------------------------------------------

bool TObiektBazowy::MaRefOd(const TPole* p_Pole) const
{
    TBlokada blokada(*this);
    // Works only while FListaRef stays sorted by std::less, the order DodajLink and UsunLink keep.
    return std::binary_search(FListaRef.begin(), FListaRef.end(), p_Pole, std::less<const TPole*>());
}

// Inserts at the sorted position and ignores a field already listed. Links are not counted: a
// field added twice is removed by a single UsunLink. No lock is taken here; PoUtworzeniuInstancji
// holds the parent's lock around the call.
void TObiektBazowy::DodajLink(TPole* p_Pole)
{
    const auto miejsce =
        std::lower_bound(FListaRef.begin(), FListaRef.end(), p_Pole, std::less<const TPole*>());
    if (miejsce == FListaRef.end() || *miejsce != p_Pole)
        FListaRef.insert(miejsce, p_Pole);
}

// Removing a field that is not listed does nothing. As with DodajLink, locking is up to the
// caller.
void TObiektBazowy::UsunLink(TPole* p_Pole)
{
    const auto miejsce =
        std::lower_bound(FListaRef.begin(), FListaRef.end(), p_Pole, std::less<const TPole*>());
    if (miejsce != FListaRef.end() && *miejsce == p_Pole)
        FListaRef.erase(miejsce);
}

// --- tree --------------------------------------------------------------------------

TObiektBazowy* TObiektBazowy::DajKorzen() noexcept
{
    TObiektBazowy* obiekt = this;
    while (obiekt->FRodzic != nullptr)
        obiekt = obiekt->FRodzic;
    return obiekt;
}

int TObiektBazowy::Glebokosc() const noexcept
{
    // Counts the parents above: a root gives 0, its child 1, a grandchild 2.
    int glebokosc = 0;
    for (const TObiektBazowy* obiekt = FRodzic; obiekt != nullptr; obiekt = obiekt->FRodzic)
        ++glebokosc;
    return glebokosc;
}

TObiektBazowy* TObiektBazowy::DajRodzica(const TKlasaObiektu& p_KlasaRodzica) const noexcept
{
    // The search starts at the parent, so the object itself is not returned even if its class
    // matches. The nearest matching ancestor wins.
    for (TObiektBazowy* obiekt = FRodzic; obiekt != nullptr; obiekt = obiekt->FRodzic)
        if (obiekt->InheritsFrom(p_KlasaRodzica))
            return obiekt;
    return nullptr;
}

// --- has-value and criteria ------------------------------------------------------

bool TObiektBazowy::MaWartoscPola(std::int16_t) const
{
    // Unlike the PoleMaCeche defaults below, which simply answer false, this and UstawMaWartosc
    // raise until a derived class overrides them.
    throw EAbstractError(QString::fromUtf8(M::AbstractError));
}

void TObiektBazowy::UstawMaWartosc(std::int16_t, bool)
{
    throw EAbstractError(QString::fromUtf8(M::AbstractError));
}

bool TObiektBazowy::PoleMaCeche(std::int16_t, const TVarRec&, TRozmiarLiter) const
{
    return false;
}

bool TObiektBazowy::PoleMaCeche(QStringView, const TVarRec&, TRozmiarLiter) const
{
    return false;
}

TWynikPorownania TObiektBazowy::PorownajPoleZCecha(std::int16_t, const TVarRec&, TRozmiarLiter,
                                                   std::uint32_t) const
{
    throw KWException(QString::fromUtf8(M::BledneUzycieMetody));
}

TWynikPorownania TObiektBazowy::PorownajPoleONazwieZCecha(QStringView, const TVarRec&, TRozmiarLiter,
                                                          std::uint32_t) const
{
    throw KWException(QString::fromUtf8(M::BledneUzycieMetody));
}

void TObiektBazowy::ZerujPole(QStringView) {}

// --- paths ---------------------------------------------------------------------------

TPole* TObiektBazowy::PoleWgNumeru(std::int16_t, bool)
{
    return nullptr;
}

QString TObiektBazowy::TekstPola(std::int16_t)
{
    // There is no return after this call, here and in the similar methods below, so BladWywolania
    // must not come back to its caller.
    BladWywolania(QStringLiteral("TekstPola"));
}

Variant TObiektBazowy::VariantPola(std::int16_t)
{
    BladWywolania(QStringLiteral("VariantPola"));
}

void TObiektBazowy::UstawVariantPola(std::int16_t, const Variant&)
{
    BladWywolania(QStringLiteral("UstawVariantPola"));
}

// Resolves a path to an object and a field number. Null means it did not resolve; with a result,
// p_IDPola below 0 means the object itself and 0 or more means its field with that number. With
// p_Tworz the steps are allowed to create what is missing.
TObiektBazowy* TObiektBazowy::ObiektIPole(QStringView p_Sciezka, std::int16_t& p_IDPola, bool p_Tworz)
{
    // Held for the whole walk, while each step also locks the object it starts from. The first
    // step locks this object a second time, and callers such as PoleONazwie already hold it, so a
    // section must let the same thread enter again.
    TBlokada blokada(*this);
    p_IDPola = -1;
    TObiektBazowy* obiekt = this;
    QStringView sciezka = p_Sciezka;
    // Only a walk that creates can deepen the tree.
    int glebokosc = p_Tworz ? Glebokosc() : 0;
    for (;;) {
        QStringView reszta;
        TObiektBazowy* nastepny = nullptr;
        {
            TBlokada krok(*obiekt);
            nastepny = obiekt->KrokSciezki(sciezka, reszta, p_IDPola, p_Tworz);
        }
        if (nastepny != nullptr && p_Tworz) {
            // Keeps the depth up to date without climbing to the root at each step. Starting from
            // depth 3, a step into a child gives 4, a step back to the parent gives 3, and a step
            // to itself changes nothing. A jump elsewhere in the tree is counted afresh.
            if (nastepny->FRodzic == obiekt)
                ++glebokosc;
            else if (obiekt->FRodzic == nastepny)
                --glebokosc;
            else if (nastepny != obiekt)
                glebokosc = nastepny->Glebokosc();
            // Stops a creating walk from growing the tree without limit; the caller sees an
            // unresolved path.
            if (glebokosc > MaksGlebokoscDrzewa)
                return nullptr;
        }
        if (nastepny == nullptr || reszta.isEmpty())
            return nastepny;
        // Every step must eat part of the path, or the walk would not end.
        if (reszta.size() >= sciezka.size())
            return nullptr;
        obiekt = nastepny;
        sciezka = reszta;
        p_IDPola = -1;
    }
}

// Handles the two steps that every object supports: itself, and the parent, written as ^. An
// override for named fields should leave p_Reszta shorter than p_Sciezka, as ObiektIPole refuses a
// step that uses up nothing.
TObiektBazowy* TObiektBazowy::KrokSciezki(QStringView p_Sciezka, QStringView& p_Reszta,
                                          std::int16_t& p_IDPola, bool)
{
    p_Reszta = {};
    p_IDPola = -1;
    if (Sciezki::JestSelf(p_Sciezka))
        return this;
    if (!p_Sciezka.startsWith(QLatin1Char('^')))
        return nullptr;
    // Cutting off the ^ makes the rest at least one character shorter, which ObiektIPole requires.
    // At a root the result is null, so a path that climbs above the root does not resolve.
    p_Reszta = Sciezki::BezKropki(p_Sciezka.mid(1));
    return FRodzic;
}

TPole* TObiektBazowy::PoleONazwie(QStringView p_NazwaPola, bool p_Tworz)
{
    TBlokada blokada(*this);
    std::int16_t pole = -1;
    TObiektBazowy* obiekt = ObiektIPole(p_NazwaPola, pole, p_Tworz);
    if (obiekt == nullptr)
        return nullptr;
    // An object is itself a TPole, so a path that ends at an object returns that object. Otherwise
    // its numbered field is looked up, which may still give null.
    return pole < 0 ? obiekt : obiekt->PoleWgNumeru(pole, p_Tworz);
}

bool TObiektBazowy::DajPoleONazwie(QStringView p_NazwaPola, TPole*& p_Pole, bool p_Tworz)
{
    p_Pole = PoleONazwie(p_NazwaPola, p_Tworz);
    return p_Pole != nullptr;
}

// Reads without creating anything. A path that does not resolve gives an unassigned Variant when
// p_SprawdzSciezke is set, so the caller can tell it from a field holding Null. Without that flag
// it gives an empty text or Null, depending on p_PreferujTekst.
Variant TObiektBazowy::DajTrescWgSciezki(QStringView p_NazwaPola, bool p_PreferujTekst, bool p_SprawdzSciezke)
{
    TBlokada blokada(*this);
    std::int16_t pole = -1;
    TObiektBazowy* obiekt = ObiektIPole(p_NazwaPola, pole, false);
    if (obiekt == nullptr)
        return p_SprawdzSciezke ? Variant() : (p_PreferujTekst ? Variant(QString()) : Variant::Null());
    if (pole < 0)
        return p_PreferujTekst ? Variant(obiekt->JakoString()) : obiekt->JakoVariant();
    return p_PreferujTekst ? Variant(obiekt->TekstPola(pole)) : obiekt->VariantPola(pole);
}

QString TObiektBazowy::TekstowoWgSciezki(QStringView p_Sciezka)
{
    TBlokada blokada(*this);
    std::int16_t pole = -1;
    if (TObiektBazowy* obiekt = ObiektIPole(p_Sciezka, pole, false))
        return pole < 0 ? obiekt->JakoString() : obiekt->TekstPola(pole);
    return VarToStr(DajTrescWgSciezki(p_Sciezka, true, false));
}

void TObiektBazowy::UstawTekstowoWgSciezki(QStringView p_Sciezka, const QString& p_Wartosc)
{
    UstawVariantowoWgSciezki(p_Sciezka, Variant(p_Wartosc));
}

Variant TObiektBazowy::VariantowoWgSciezki(QStringView p_Sciezka)
{
    return DajTrescWgSciezki(p_Sciezka, false, false);
}

void TObiektBazowy::UstawVariantowoWgSciezki(QStringView p_Sciezka, const Variant& p_Wartosc)
{
    TBlokada blokada(*this);
    std::int16_t pole = -1;
    // Writing passes true for p_Tworz, so objects missing along the path may be created, whereas
    // the reading methods pass false. A path that still does not resolve raises, so a value is not
    // dropped silently.
    TObiektBazowy* obiekt = ObiektIPole(p_Sciezka, pole, true);
    if (obiekt == nullptr)
        throw KWException(
            QString::fromUtf8(M::BlednaSciezka).arg(QStringLiteral("VWS"), p_Sciezka.toString()));
    if (pole < 0)
        obiekt->UstawJakoVariant(p_Wartosc);
    else
        obiekt->UstawVariantPola(pole, p_Wartosc);
}

// A parent names its child here. False means the child adds nothing to the path, and
// DajSciezkeDoSiebie skips it. An override that returns true must also set the separator flag,
// which the caller does not initialise.
bool TObiektBazowy::SegmentDziecka(const TObiektBazowy&, bool, QString&, bool&) const
{
    return false;
}

QString TObiektBazowy::SegmentPola(std::int16_t p_NrPola, bool, bool& p_ZSeparatorem) const
{
    p_ZSeparatorem = false;
    // Field 3 becomes [3]. With no separator wanted, it joins straight onto the name before it, as
    // in A[3].
    return QLatin1Char('[') + QString::number(p_NrPola) + QLatin1Char(']');
}

// Builds the path by climbing from this object to p_OdObiektu, or to the root when that is null,
// and asking each parent for the segment of its child.
QString TObiektBazowy::DajSciezkeDoSiebie(const TObiektBazowy* p_OdObiektu, bool p_NaEkran,
                                          std::int16_t p_NrPodpola) const
{
    struct TSegment
    {
        QString Tekst;
        bool ZSeparatorem;
    };
    std::vector<TSegment> segmenty;
    const TObiektBazowy* obiekt = this;
    while (obiekt != p_OdObiektu && obiekt->FRodzic != nullptr) {
        TSegment segment;
        if (obiekt->FRodzic->SegmentDziecka(*obiekt, p_NaEkran, segment.Tekst, segment.ZSeparatorem))
            segmenty.push_back(std::move(segment));
        obiekt = obiekt->FRodzic;
    }
    // The climb ended at the root without meeting p_OdObiektu, so that object is not an ancestor
    // and there is no path from it.
    if (p_OdObiektu != nullptr && obiekt != p_OdObiektu)
        return {};
    // Segments were gathered from the bottom up. The subfield belongs to this object, the deepest
    // one, so it is added after the reversal.
    std::reverse(segmenty.begin(), segmenty.end());
    if (p_NrPodpola >= 0) {
        TSegment segment;
        segment.Tekst = SegmentPola(p_NrPodpola, p_NaEkran, segment.ZSeparatorem);
        segmenty.push_back(std::move(segment));
    }
    const QString separator = p_NaEkran ? QStringLiteral(" -> ") : QStringLiteral(".");
    QString sciezka;
    for (const TSegment& segment : segmenty) {
        // A separator goes in only between parts. Segments A, [2] and B, where only the bracketed
        // one refuses a separator, give A[2].B, or A[2] -> B for the screen.
        if (segment.ZSeparatorem && !sciezka.isEmpty())
            sciezka += separator;
        sciezka += segment.Tekst;
    }
    return sciezka;
}

// --- comparing -----------------------------------------------------------------------

TWynikPorownania TObiektBazowy::WykonajPorownanie(const TObiektBazowy*, TPorownywaczDanych*) const
{
    throw EAbstractError(QString::fromUtf8(M::AbstractError));
}

void TObiektBazowy::WykonajKopiowanie(const TObiektBazowy*, TKopierDanych*)
{
    throw EAbstractError(QString::fromUtf8(M::AbstractError));
}

TWynikPorownania TObiektBazowy::PorownajZPorownywaczem(const TObiektBazowy* p_Obiekt,
                                                       TPorownywaczDanych& p_Porownywacz) const
{
    // Both objects stay locked for the whole comparison, so neither can be changed by another
    // thread that uses the same locks. A null p_Obiekt is accepted by the lock and passed on.
    TBlokadaDwoch blokada(*this, p_Obiekt);
    return WykonajPorownanie(p_Obiekt, &p_Porownywacz);
}

TWynikPorownania TObiektBazowy::Porownaj(const TPole* p_Pole, TPorownywaczDanych* p_Porownywacz) const
{
    if (p_Pole == this)
        return 0;
    static const QString metoda = QStringLiteral("Porownaj");
    // The null check has to come first, since the next check already calls a method on p_Pole. The
    // type check in turn guards the static_cast below.
    KWAssert(p_Pole != nullptr, QString::fromUtf8(M::PorownanieBezDanych).arg(ClassName(), metoda));
    KWAssert(p_Pole->JestObiektem(),
             QString::fromUtf8(M::BlednaKlasa).arg(ClassName(), metoda, p_Pole->ClassName()));
    const auto* obiekt = static_cast<const TObiektBazowy*>(p_Pole);
    // A comparer handed in means this is a part of a larger comparison, so its settings are kept
    // and no new lock is taken here. Without one, a default comparer is built and both objects are
    // locked.
    if (p_Porownywacz != nullptr)
        return WykonajPorownanie(obiekt, p_Porownywacz);
    TPorownywaczDanych porownywacz(this, obiekt, TRodzajPorownPol::rpWszystkiePola,
                                   TRozmiarLiter::rlRozmLiterNiewazny, LocaleNiestandardowy,
                                   TTrybPorownRef::tprRefJakoWskazn);
    return PorownajZPorownywaczem(obiekt, porownywacz);
}

TWynikPorownania TObiektBazowy::PorownajDanePrzodkow(const TObiektBazowy* p_Obiekt) const
{
    if (p_Obiekt == this)
        return 0;
    KWAssert(
        p_Obiekt != nullptr,
        QString::fromUtf8(M::PorownanieBezDanych).arg(ClassName(), QStringLiteral("PorownajDanePrzodkow")));
    TPorownywaczDanych porownywacz(this, p_Obiekt, TRodzajPorownPol::rpWszystkiePola,
                                   TRozmiarLiter::rlRozmLiterNiewazny, LocaleNiestandardowy,
                                   TTrybPorownRef::tprRefJakoWskazn);
    porownywacz.TrybPorownania = TTrybPorownaniaDanych::tpdPolaPrzodka;
    return PorownajZPorownywaczem(p_Obiekt, porownywacz);
}

TWynikPorownania TObiektBazowy::PorownajZObiektem(const TObiektBazowy* p_Obiekt,
                                                  TRodzajPorownPol p_RodzPorownPol, TRozmiarLiter p_RozmLiter,
                                                  std::uint32_t p_LocaleID,
                                                  TTrybPorownRef p_TrybPorownRef) const
{
    if (p_Obiekt == this)
        return 0;
    KWAssert(p_Obiekt != nullptr,
             QString::fromUtf8(M::PorownanieBezDanych).arg(ClassName(), QStringLiteral("PorownajZObiektem")));
    TPorownywaczDanych porownywacz(this, p_Obiekt, p_RodzPorownPol, p_RozmLiter, p_LocaleID, p_TrybPorownRef);
    return PorownajZPorownywaczem(p_Obiekt, porownywacz);
}

// --- copying ---------------------------------------------------------------------------

const TObiektBazowy* TObiektBazowy::ZrodloKopii(const TPole* p_Pole) const
{
    KWAssert(p_Pole != nullptr, QString::fromUtf8(M::KopiowanieBezDanych).arg(ClassName()));
    KWAssert(p_Pole->JestObiektem(),
             QString::fromUtf8(M::KopiowanieInnegoTypu).arg(ClassName(), p_Pole->ClassName()));
    return static_cast<const TObiektBazowy*>(p_Pole);
}

void TObiektBazowy::KopiujZKopierem(const TObiektBazowy* p_Zrodlo, TKopierDanych& p_Kopier)
{
    // The part that belongs to TPole is copied first, then the data of the derived class, both
    // with the same copier.
    TPole::KopiujDane(p_Zrodlo, &p_Kopier);
    WykonajKopiowanie(p_Zrodlo, &p_Kopier);
}

// Copying an object onto itself does nothing. A call with a copier is one part of a larger copy
// and leaves PrzepnijReferencje to the owner of that copier. A call without one owns the whole
// copy, so it locks both objects and runs PrzepnijReferencje once everything has been copied.
void TObiektBazowy::KopiujDane(const TPole* p_Pole, TKopierDanych* p_Kopier)
{
    if (p_Pole == this)
        return;
    const TObiektBazowy* zrodlo = ZrodloKopii(p_Pole);
    if (p_Kopier != nullptr) {
        KopiujZKopierem(zrodlo, *p_Kopier);
        return;
    }
    TKopierDanych kopier;
    TBlokadaDwoch blokada(*this, zrodlo);
    KopiujZKopierem(zrodlo, kopier);
    kopier.PrzepnijReferencje();
}

void TObiektBazowy::KopiujDanePrzodkow(const TPole* p_Pole, TKopierDanych* p_Kopier)
{
    if (p_Pole == this)
        return;
    const TObiektBazowy* zrodlo = ZrodloKopii(p_Pole);
    if (p_Kopier != nullptr) {
        // The caller's copier is switched to the ancestor mode for this part only. Its earlier
        // mode is put back after the copy, so the rest of the larger copy goes on as it began.
        const TTrybKopiowaniaDanych tryb = p_Kopier->TrybKopiowania;
        p_Kopier->TrybKopiowania = TTrybKopiowaniaDanych::tkdPolaPrzodka;
        KopiujZKopierem(zrodlo, *p_Kopier);
        p_Kopier->TrybKopiowania = tryb;
        return;
    }
    TKopierDanych kopier;
    kopier.TrybKopiowania = TTrybKopiowaniaDanych::tkdPolaPrzodka;
    KopiujZKopierem(zrodlo, kopier);
    kopier.PrzepnijReferencje();
}

KWPtr<TObiektBazowy> TObiektBazowy::KlonujObiekt(bool p_ZRodzicem) const
{
    // The new instance comes from the object's own class descriptor, so a derived object gives a
    // clone of its derived class. Without p_ZRodzicem, or when cloning a root, the clone has no
    // parent.
    KWPtr<TObiektBazowy> klon = Klasa().TworzInstancje(p_ZRodzicem ? FRodzic : nullptr);
    klon->KopiujDane(this, nullptr);
    return klon;
}

bool TObiektBazowy::WykonajFun(const TFunWykonaj& p_FunWykonaj)
{
    return p_FunWykonaj(this);
}

void TObiektBazowy::WykonajProc(const TProcWykonaj& p_ProcWykonaj)
{
    p_ProcWykonaj(this);
}

// --- texts ---------------------------------------------------------------------------------

QString TObiektBazowy::OpisTekstowy() const
{
    return QStringLiteral("?");
}

QString TObiektBazowy::WartWgMaski(const QString&, const TFormatSettings*) const
{
    return OpisTekstowy();
}

Variant TObiektBazowy::JakoVariant() const
{
    BladWywolania(QStringLiteral("JakoVariant"));
}

void TObiektBazowy::UstawJakoVariant(const Variant&)
{
    BladWywolania(QStringLiteral("JakoVariant"));
}

QString TObiektBazowy::JakoString() const
{
    BladWywolania(QStringLiteral("JakoString"));
}

void TObiektBazowy::UstawJakoString(const QString&)
{
    BladWywolania(QStringLiteral("JakoString"));
}

QString TObiektBazowy::DrzewoObiektu(int, int p_TypZapisu) const
{
    // A kind other than 1, 2 or 4 gets the misuse message back as the returned text, while these
    // three raise an error.
    if (p_TypZapisu != 1 && p_TypZapisu != 2 && p_TypZapisu != 4)
        return QString::fromUtf8(M::BledneUzycieMetody);
    BladWywolania(QStringLiteral("DrzewoObiektu"));
}

std::int64_t TObiektBazowy::ZajmowanaPamiec() const
{
    return TPole::ZajmowanaPamiec() + BlokPamieci(4 * std::int64_t(FListaRef.size()));
}

QString TObiektBazowy::NazwaWKomunikacie() const
{
    // A root has no parent to name it, so its path would be empty; the class name is used for it
    // instead.
    return FRodzic != nullptr ? DajSciezkeDoSiebie() : ClassName();
}

} // namespace kw
