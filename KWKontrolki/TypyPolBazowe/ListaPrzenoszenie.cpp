// Moving and appending elements between lists.
#include "KWKontrolki/TypyPolBazowe/Blokada.h"
#include "KWKontrolki/TypyPolBazowe/KomunikatyModelu.h"
#include "KWKontrolki/TypyPolBazowe/ListaBazowa.h"
#include "KWKontrolki/TypyPolBazowe/ListaCechy.h"
#include "KWKontrolki/TypyPolBazowe/ListaWskObiektow.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <unordered_set>

namespace kw {

namespace M = KomunikatyModelu;

// Fills a list from another one, either by appending elements while the source stays as it is, or
// by moving them out of the source. The filtered variants are thin wrappers that share one worker
// per group, with a flag choosing matching or non-matching elements. A move first checks the
// source list, then locks both lists and passes each element through SprawdzPrzenoszony before
// transferring it. The two checking hooks defined here accept everything.
bool TListaBazowa::PrzyjmujeZrodlo(const TListaBazowa&, const char*) const
{
    return true;
}

// Callers run this while the element is still in its source, so an implementation refuses an
// element by throwing.
void TListaBazowa::SprawdzPrzenoszony(const TObiektBazowy*, const TListaBazowa&, const char*) const {}

void TListaBazowa::SprawdzZrodloPrzeniesienia(const TListaBazowa* p_Zrodlo, const char* p_Operacja) const
{
    const QString operacja = QString::fromLatin1(p_Operacja);
    // The null check must precede the next assertion, which dereferences p_Zrodlo.
    KWAssert(p_Zrodlo != nullptr, QString::fromUtf8(M::PrzenoszenieBezDanych).arg(ClassName(), operacja));
    KWAssert(PrzyjmujeZrodlo(*p_Zrodlo, p_Operacja),
             QString::fromUtf8(M::PrzenoszenieZrodloTypu).arg(ClassName(), operacja, p_Zrodlo->ClassName()));
}

bool TListaBazowa::UsunWystepujace(const TListaWskObiektow* p_Obiekty, bool p_ZachowajPojemnosc)
{
    if (p_Obiekty == nullptr || p_Obiekty->ListaPusta())
        return false;
    // Elements are matched by address, not by content. Gathering the addresses first replaces a
    // scan of p_Obiekty for each element with one hash lookup.
    std::unordered_set<const TObiektBazowy*> usuwane;
    for (std::int32_t i = 0; i < p_Obiekty->IleObiektow(); ++i)
        if (p_Obiekty->ObiektyListy(i) != nullptr)
            usuwane.insert(p_Obiekty->ObiektyListy(i));
    // Null slots in this list are kept; the predicate never selects them.
    return UsunGdy(
        [&](std::int32_t i) { return ObiektyListy(i) != nullptr && usuwane.contains(ObiektyListy(i)); },
        PosiadaElementy(), p_ZachowajPojemnosc);
}

// --- appending ----------------------------------------------------------------------------

bool TListaBazowa::DopiszObiektyWgCech(const TListaBazowa* p_Dane, TArgumenty p_JakiePola,
                                       TArgumenty p_JakieWartosci, TRozmiarLiter p_RozmLiter, bool p_Spelnia)
{
    // A missing source simply means nothing to append, whereas the moving methods assert on it.
    if (p_Dane == nullptr)
        return false;
    TBlokadaDwoch blokada(*this, p_Dane);
    bool dopisano = false;
    for (std::int32_t i = 0; i < p_Dane->IleObiektow(); ++i) {
        TObiektBazowy* obiekt = p_Dane->ObiektyListy(i);
        // With p_Spelnia true the matching elements are taken, with false the others.
        if (ListaCechy::MaCechy(obiekt, p_JakiePola, p_JakieWartosci, p_RozmLiter) == p_Spelnia) {
            DopiszObiekt(obiekt, MaxInt);
            dopisano = true;
        }
    }
    return dopisano;
}

bool TListaBazowa::DopiszObiektyOCechach(const TListaBazowa* p_Dane, TArgumenty p_JakiePola,
                                         TArgumenty p_JakieWartosci, TRozmiarLiter p_RozmLiter)
{
    return DopiszObiektyWgCech(p_Dane, p_JakiePola, p_JakieWartosci, p_RozmLiter, true);
}

bool TListaBazowa::DopiszObiektyOprocz(const TListaBazowa* p_Dane, TArgumenty p_JakiePola,
                                       TArgumenty p_JakieWartosci, TRozmiarLiter p_RozmLiter)
{
    return DopiszObiektyWgCech(p_Dane, p_JakiePola, p_JakieWartosci, p_RozmLiter, false);
}

bool TListaBazowa::KopiujObiektyOCechach(const TListaBazowa* p_Dane, TArgumenty p_JakiePola,
                                         TArgumenty p_JakieWartosci, TRozmiarLiter p_RozmLiter)
{
    // Held across both steps, so the list stays locked between clearing and refilling. The worker
    // locks this list again inside.
    TBlokada blokada(*this);
    ZerujDane();
    // The result only tells whether something was appended. With a null p_Dane it is false, yet
    // the old contents have been cleared already.
    return DopiszObiektyWgCech(p_Dane, p_JakiePola, p_JakieWartosci, p_RozmLiter, true);
}

bool TListaBazowa::DopiszObiektyGdyBrak(const TListaBazowa* p_Dane, TArgumenty p_JakiePola,
                                        TRozmiarLiter p_RozmLiter)
{
    if (p_Dane == nullptr || p_Dane == this)
        return false;
    TBlokadaDwoch blokada(*this, p_Dane);
    bool dopisano = false;
    for (std::int32_t i = 0; i < p_Dane->IleObiektow(); ++i) {
        TObiektBazowy* obiekt = p_Dane->ObiektyListy(i);
        std::int32_t gdzie = -1;
        // Without fields the whole object is looked up, otherwise just the given fields. The
        // search covers elements appended earlier in this loop, so if the source holds two equal
        // elements missing here, the first is appended and the second is then found.
        const bool jest = p_JakiePola.empty() ? JestTakiObiekt(obiekt, gdzie)
                                              : JestObiektTakiJak(obiekt, p_JakiePola, gdzie, p_RozmLiter);
        if (!jest) {
            DopiszObiekt(obiekt, MaxInt);
            dopisano = true;
        }
    }
    return dopisano;
}

// --- moving ---------------------------------------------------------------------------------

TObiektBazowy* TListaBazowa::PrzeniesZListy(TListaBazowa* p_Lista, std::int32_t p_NrObiektu,
                                            std::int32_t p_Gdzie)
{
    SprawdzZrodloPrzeniesienia(p_Lista, "PrzeniesZListy");
    // Within one list this is a change of position, not a transfer, so the element is never taken
    // out and added again.
    if (p_Lista == this) {
        // The target is clamped to an existing position: in a list of 5, MaxInt becomes 4. The
        // inner max keeps the upper bound from falling below 0 for an empty list, which std::clamp
        // requires.
        const std::int32_t cel = std::clamp(p_Gdzie, 0, std::max(IleObiektow() - 1, 0));
        return PrzeniesObiekt(p_NrObiektu, cel) ? ObiektyListy(cel) : nullptr;
    }
    TBlokadaDwoch blokada(*this, p_Lista);
    TObiektBazowy* obiekt = p_Lista->ObiektyListy(p_NrObiektu);
    if (obiekt == nullptr)
        return nullptr;
    // Checked before either list changes, so a refusal leaves both as they were.
    SprawdzPrzenoszony(obiekt, *p_Lista, "PrzeniesZListy");
    // Room first, so an element taken out always finds its place here.
    ZrobMiejsce(1, false);
    // The element must survive this removal, because the same pointer is added to this list next.
    p_Lista->UsunObiekt(p_NrObiektu, false, false);
    return DodajObiekt(obiekt, p_Gdzie);
}

bool TListaBazowa::PrzeniesDane(TListaBazowa* p_Dane, bool p_ZachowajPojemnosc, std::int32_t p_Gdzie)
{
    SprawdzZrodloPrzeniesienia(p_Dane, "PrzeniesDane");
    // Only a negative position is an error; one past the end is cut to the end below.
    KWAssert(p_Gdzie >= 0, QString::fromUtf8(M::PrzenoszenieBlednyIndeks)
                               .arg(ClassName(), QStringLiteral("PrzeniesDane"), QString::number(p_Gdzie)));
    if (p_Dane == this || p_Dane->ListaPusta())
        return false;
    TBlokadaDwoch blokada(*this, p_Dane);
    const std::int32_t ile = p_Dane->IleObiektow();
    // All elements are checked before the first pointer moves, so one refused element stops the
    // whole transfer with both lists intact.
    for (std::int32_t i = 0; i < ile; ++i)
        SprawdzPrzenoszony(p_Dane->ObiektyListy(i), *p_Dane, "PrzeniesDane");
    // Must precede the raw copies, which write up to slot FIleObiektow + ile and do no bounds
    // checks of their own.
    ZrobMiejsce(ile, true);
    const std::int32_t gdzie = std::min(p_Gdzie, FIleObiektow);
    // The ranges may overlap, hence memmove. With 4 elements, gdzie 1 and ile 2, slots 1-3 go to
    // 3-5, and the incoming pointers then fill slots 1-2.
    std::memmove(FObiekty + gdzie + ile, FObiekty + gdzie,
                 std::size_t(FIleObiektow - gdzie) * sizeof(*FObiekty));
    std::memcpy(FObiekty + gdzie, p_Dane->FObiekty, std::size_t(ile) * sizeof(*FObiekty));
    FIleObiektow += ile;
    // The count drops to zero before the capacity does, so the source no longer counts pointers
    // that now belong to this list.
    p_Dane->FIleObiektow = 0;
    if (!p_ZachowajPojemnosc)
        p_Dane->UstawPojemnoscListy(0);
    // Called once both counts are final, with the range of slots that has just been filled.
    PoPrzejeciuObiektow(p_Dane, gdzie, ile);
    return true;
}

bool TListaBazowa::PrzeniesObiektyWgCech(TListaBazowa* p_Dane, TArgumenty p_JakiePola,
                                         TArgumenty p_JakieWartosci, TRozmiarLiter p_RozmLiter,
                                         bool p_Spelnia)
{
    SprawdzZrodloPrzeniesienia(p_Dane, "PrzeniesObiektyWgCech");
    if (p_Dane == this)
        return false;
    TBlokadaDwoch blokada(*this, p_Dane);
    bool przeniesiono = false;
    // An exception is held back here so that the source is compacted even when a check or an
    // append fails halfway.
    std::exception_ptr blad;
    try {
        for (std::int32_t i = 0; i < p_Dane->IleObiektow(); ++i) {
            TObiektBazowy* obiekt = p_Dane->ObiektyListy(i);
            if (obiekt == nullptr ||
                ListaCechy::MaCechy(obiekt, p_JakiePola, p_JakieWartosci, p_RozmLiter) != p_Spelnia)
                continue;
            SprawdzPrzenoszony(obiekt, *p_Dane, "PrzeniesObiektyWgCech");
            DopiszPrzejetyObiekt(obiekt);
            // The slot is cleared only after the append succeeded; if that throws, the source
            // still has the element. Clearing instead of removing keeps the indexes steady during
            // the loop: A, B, C with A and C taken becomes null, B, null.
            p_Dane->FObiekty[i] = nullptr;
            przeniesiono = true;
        }
    } catch (...) {
        blad = std::current_exception();
    }
    // What moved before a failure stays moved.
    p_Dane->Kompaktuj(false);
    if (blad)
        std::rethrow_exception(blad);
    return przeniesiono;
}

bool TListaBazowa::PrzeniesObiektyOCechach(TListaBazowa* p_Dane, TArgumenty p_JakiePola,
                                           TArgumenty p_JakieWartosci, TRozmiarLiter p_RozmLiter)
{
    return PrzeniesObiektyWgCech(p_Dane, p_JakiePola, p_JakieWartosci, p_RozmLiter, true);
}

bool TListaBazowa::PrzeniesObiektyOprocz(TListaBazowa* p_Dane, TArgumenty p_JakiePola,
                                         TArgumenty p_JakieWartosci, TRozmiarLiter p_RozmLiter)
{
    return PrzeniesObiektyWgCech(p_Dane, p_JakiePola, p_JakieWartosci, p_RozmLiter, false);
}

bool TListaBazowa::PrzeniesObiektyGdyBrak(TListaBazowa* p_Dane, TArgumenty p_JakiePola,
                                          TRozmiarLiter p_RozmLiter)
{
    SprawdzZrodloPrzeniesienia(p_Dane, "PrzeniesObiektyGdyBrak");
    if (p_Dane == this)
        return false;
    TBlokadaDwoch blokada(*this, p_Dane);
    bool przeniesiono = false;
    // The index advances only past elements that stay. After a move the next element slides into
    // slot i, so stepping on would skip it.
    for (std::int32_t i = 0; i < p_Dane->IleObiektow();) {
        TObiektBazowy* obiekt = p_Dane->ObiektyListy(i);
        std::int32_t gdzie = -1;
        // Elements moved earlier count as present, so of several equal ones in the source only the
        // first moves.
        if (obiekt == nullptr || JestObiektTakiJak(obiekt, p_JakiePola, gdzie, p_RozmLiter)) {
            ++i;
            continue;
        }
        // PrzeniesZListy repeats this check under its own name; here it runs with the name of the
        // operation the caller asked for.
        SprawdzPrzenoszony(obiekt, *p_Dane, "PrzeniesObiektyGdyBrak");
        PrzeniesZListy(p_Dane, i, MaxInt);
        przeniesiono = true;
    }
    return przeniesiono;
}

} // namespace kw
