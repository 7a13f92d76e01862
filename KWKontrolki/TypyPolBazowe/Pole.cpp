/*
 * Gives the base field class its default behaviour, together with class ancestry, pooled memory
 * and the helpers that carry state through a comparison or a copy. The basic value methods throw
 * until a subclass overrides them, and the 8-bit text methods are built on the string ones. An
 * instance ends through Zwolnij, which runs its hooks before deleting. Copying has two passes:
 * KopiujDane reports to TKopierDanych, and PrzepnijReferencje then redirects references to the
 * recorded copies. TPorownywaczDanych remembers fields already under comparison, so that cycles
 * end.
 */
#include "KWKontrolki/TypyPolBazowe/Pole.h"

#include "KWFunkcje/Srodowisko.h"
#include "KWKontrolki/TypyPolBazowe/KomunikatyModelu.h"
#include "KWKontrolki/TypyPolBazowe/ObiektBazowy.h"
#include "KWKontrolki/TypyPolBazowe/PamiecModelu.h"
#include "KWKontrolki/TypyPolBazowe/PulaPamieci.h"
#include "platforma/KodowanieZnakow.h"
#include "platforma/TekstWyjatku.h"

#include <exception>

namespace kw {

namespace M = KomunikatyModelu;

bool TKlasa::InheritsFrom(const TKlasa* p_Klasa) const noexcept
{
    // Walks from this class up to the root, so a class counts as inheriting from itself. A null
    // p_Klasa gives false, because the loop stops before comparing null.
    for (const TKlasa* k = this; k != nullptr; k = k->FRodzic)
        if (k == p_Klasa)
            return true;
    return false;
}

Variant TKlasaPola::PustaWartosc() const
{
    throw EAbstractError(QString::fromUtf8(M::AbstractError));
}

const TPole::Meta& TPole::KlasaStatyczna()
{
    // Built on the first call and shared from then on; the language makes this initialization
    // happen once even with several threads.
    static const TKlasaImpl<TPole> klasa("TPole", "TypyPolBazowe");
    return klasa;
}

void TZwalniaczPola::operator()(TPole* p_Pole) const noexcept
{
    if (p_Pole == nullptr)
        return;
    // The operator is noexcept, so an exception leaving it would end the program; the error is
    // logged instead.
    try {
        p_Pole->Zwolnij();
    } catch (...) {
        WriteErrorLog(TekstBiezacegoWyjatku());
    }
}

void* TPole::operator new(std::size_t p_Rozmiar)
{
    return PulaPamieci::Przydziel(p_Rozmiar);
}

void TPole::operator delete(void* p_Blok, std::size_t p_Rozmiar) noexcept
{
    // The size goes back to the pool with the block. The destructor is virtual, so this is the
    // size of the real class even when deleting through a TPole pointer.
    PulaPamieci::Zwolnij(p_Blok, p_Rozmiar);
}

void TPole::Zwolnij()
{
    // A false answer from PrzedZwolnieniem keeps the instance alive, and none of the teardown
    // below runs.
    if (!PrzedZwolnieniem())
        return;
    // An error from the hook is held until after the delete, so the memory is released either way
    // and the caller still gets the exception. After the delete only this local is used, no
    // member.
    std::exception_ptr blad;
    try {
        PrzedUsunieciem();
    } catch (...) {
        blad = std::current_exception();
    }
    delete this;
    if (blad)
        std::rethrow_exception(blad);
}

void TPole::ZwolnijNieudane(TPole* p_Pole) noexcept
{
    try {
        p_Pole->Zwolnij();
    } catch (...) {
        // The error of the construction itself is the one passed on.
    }
}

void TPole::PoUtworzeniuInstancji(TObiektBazowy*) {}

void* TPole::QueryInterface(const QUuid&)
{
    return nullptr;
}

void TPole::BladWywolania(const QString& p_Metoda) const
{
    throw KWException(QString::fromUtf8(M::BledneWywolanie).arg(NazwaWKomunikacie(), p_Metoda));
}

void TPole::ZerujRefDo(TObiektBazowy*) {}

const void* RodzinaPol() noexcept
{
    // The address of this static is the tag, unique within the process; its value is never read.
    static const char rodzina = 0;
    return &rodzina;
}

const TPole* PoleZArgumentu(const TVarRec& p_Argument, const QString& p_Gdzie)
{
    const void* wskaznik = p_Argument.VWskaznik();
    if (wskaznik == nullptr)
        return nullptr;
    // The cast from void* below checks nothing, so the tag must first show that the pointer came
    // from a field. Null needs no tag and has already returned as null.
    if (p_Argument.VRodzina() != RodzinaPol())
        throw KWException(
            QString::fromUtf8(M::InicjalizacjaZrodloTypu).arg(p_Gdzie, QStringLiteral("TObject")));
    return static_cast<const TPole*>(wskaznik);
}

Variant TPole::JakoVariant() const
{
    throw EAbstractError(QString::fromUtf8(M::AbstractError));
}

void TPole::UstawJakoVariant(const Variant&)
{
    throw EAbstractError(QString::fromUtf8(M::AbstractError));
}

QString TPole::JakoString() const
{
    throw EAbstractError(QString::fromUtf8(M::AbstractError));
}

void TPole::UstawJakoString(const QString&)
{
    throw EAbstractError(QString::fromUtf8(M::AbstractError));
}

RawByteString TPole::JakoKWAnsiString() const
{
    return PolskiAnsi(JakoString());
}

void TPole::UstawJakoKWAnsiString(const RawByteString& p_Wartosc)
{
    UstawJakoString(PolskiAnsiNaUnicode(p_Wartosc));
}

std::int64_t TPole::ZajmowanaPamiec() const
{
    // Klasa() gives the class of the actual instance, so a subclass is counted at its full size;
    // data held outside the instance is for overrides to add.
    return BlokPamieci(std::int64_t(Klasa().RozmiarInstancji()));
}

void TPole::ZerujDane()
{
    throw EAbstractError(QString::fromUtf8(M::AbstractError));
}

QString TPole::WartWgMaski(const QString&, const TFormatSettings*) const
{
    return JakoString();
}

void TPole::KopiujDane(const TPole* p_Pole, TKopierDanych* p_Kopier)
{
    // A source of this instance's own type is always allowed.
    if (p_Pole == nullptr || !TegoSamegoTypu(*p_Pole))
        SprawdzKopiowaneKlasy(p_Pole, p_Kopier);
    // Reported only after the check has passed, so a refused copy leaves no pair behind.
    if (p_Kopier != nullptr)
        p_Kopier->KopiowanoDane(p_Pole, this);
}

void TPole::SprawdzKopiowaneKlasy(const TPole* p_Pole, const TKopierDanych* p_Kopier) const
{
    // The null test must come first, because the lines below read p_Pole.
    KWAssert(p_Pole != nullptr, QString::fromUtf8(M::KopiowanieBezDanych).arg(ClassName()));
    // Outside the tkdPolaPrzodka mode the two classes must lie on one line of inheritance, in
    // either direction, unless PrzyjmujeKopieZ accepts the source.
    const bool dozwolone =
        (p_Kopier != nullptr && p_Kopier->TrybKopiowania == TTrybKopiowaniaDanych::tkdPolaPrzodka) ||
        InheritsFrom(p_Pole->Klasa()) || p_Pole->InheritsFrom(Klasa()) || PrzyjmujeKopieZ(*p_Pole);
    KWAssert(dozwolone, QString::fromUtf8(M::KopiowanieInnegoTypu).arg(ClassName(), p_Pole->ClassName()));
}

void TPole::SprawdzPorownywaneKlasy(const TPole* p_Pole) const
{
    static const QString metoda = QStringLiteral("Porownaj");
    KWAssert(p_Pole != nullptr, QString::fromUtf8(M::PorownanieBezDanych).arg(ClassName(), metoda));
    // Stricter than copying: the other field must be of this class or a descendant, and an
    // ancestor is refused.
    KWAssert(p_Pole->InheritsFrom(Klasa()),
             QString::fromUtf8(M::PorownanieInnegoTypu).arg(ClassName(), metoda, p_Pole->ClassName()));
}

TWynikPorownania TPole::Porownaj(const TPole* p_Pole, TPorownywaczDanych*) const
{
    SprawdzPorownywane(p_Pole);
    return 0;
}

void TPole::PrzepnijReferencje(const TKopierDanych&) {}

// --- comparer --------------------------------------------------------------

TPorownywaczDanych::TPorownywaczDanych(const TObiektBazowy* Co, const TObiektBazowy* ZCzym,
                                       TRodzajPorownPol p_RodzPorownPol, TRozmiarLiter p_RozmLiter,
                                       std::uint32_t p_LocaleID, TTrybPorownRef p_TrybPorownRef)
    : ObiektCo(Co), ObiektZCzym(ZCzym), PominChwilowe(p_RodzPorownPol == TRodzajPorownPol::rpBezChwilowych),
      TrybPorownRef(p_TrybPorownRef), RozmLiter(p_RozmLiter), LocaleID(p_LocaleID)
{}

void TPorownywaczDanych::Porownuje(const TPole* Co, const TPole* ZCzym)
{
    // Skipping known fields also keeps the sets from being allocated before the first real pair; a
    // comparison that registers nothing allocates none.
    if (SaPorownywane(Co, ZCzym))
        return;
    if (FPary == nullptr)
        FPary = std::make_unique<TPary>();
    FPary->Co.insert(Co);
    FPary->ZCzym.insert(ZCzym);
}

bool TPorownywaczDanych::SaPorownywane(const TPole* Co, const TPole* ZCzym) const
{
    // A match on either side is enough: once (A, X) is registered, (A, Y) and (B, X) also count as
    // being compared.
    return FPary != nullptr && (FPary->Co.contains(Co) || FPary->ZCzym.contains(ZCzym));
}

void TPorownywaczDanych::ZerujListy()
{
    FPary.reset();
}

// --- copier ----------------------------------------------------------------

void TKopierDanych::KopiowanoDane(const TPole* Skad, TPole* Dokad)
{
    // Only objects are recorded as pairs, since only they can be the target of a reference.
    // FPierwsze fills up first and later pairs go to FDalsze, with FLiczbaPar counting both.
    if (Dokad->JestObiektem()) {
        if (FLiczbaPar < FPierwsze.size())
            FPierwsze[FLiczbaPar] = {Skad, Dokad};
        else
            FDalsze.push_back({Skad, Dokad});
        ++FLiczbaPar;
    }
    // The field is only noted here, because its target may be copied later than the field itself.
    if (Dokad->TrzymaReferencje())
        FRef.push_back(Dokad);
}

bool TKopierDanych::JestKopia(const TPole* Skad, TPole*& Dokad) const
{
    // A small tree is searched in order; a large one through the index, which
    // takes in the pairs recorded since it was last asked (the first pair of a
    // source wins, as it does in the search).
    if (FLiczbaPar <= 2 * FPierwsze.size()) {
        // If FPierwsze held 8 pairs, up to 16 would be searched this way, and the index would
        // start with the 17th.
        for (std::size_t i = 0; i < FLiczbaPar; ++i)
            if (const TPara& para = Para(i); para.Skad == Skad) {
                Dokad = para.Dokad;
                return true;
            }
        return false;
    }
    // FZindeksowanych keeps its place between calls, so a pair is indexed once however often the
    // copier is asked.
    for (; FZindeksowanych < FLiczbaPar; ++FZindeksowanych) {
        const TPara& para = Para(FZindeksowanych);
        FIndeks.emplace(para.Skad, para.Dokad);
    }
    const auto it = FIndeks.find(Skad);
    if (it == FIndeks.end())
        return false;
    Dokad = it->second;
    return true;
}

void TKopierDanych::PrzepnijReferencje()
{
    // Call this after the whole tree has been copied; a target copied later would not be found and
    // its reference would stay on the source.
    for (TPole* pole : FRef)
        pole->PrzepnijReferencje(*this);
}

void TKopierDanych::ZerujListyRef()
{
    FDalsze.clear();
    // FPierwsze needs no clearing: reads stop at FLiczbaPar, so its old entries are out of reach
    // and get overwritten.
    FLiczbaPar = 0;
    FIndeks.clear();
    // Must be reset together with FIndeks, or the first pairs of the next copy would be taken as
    // already indexed and not be found.
    FZindeksowanych = 0;
    FRef.clear();
}

} // namespace kw
