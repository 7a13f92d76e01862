/*
 * Implements fields that refer to other objects, in a plain and a registered form. The setters,
 * copying, clearing and teardown of TPoleWskObiektu change the target through the virtual Wskaz,
 * so in TPoleRefObiektu the same code also keeps the back-links up to date. Copying takes over the
 * source's target as it is, and PrzepnijReferencje later redirects it to that target's copy if the
 * copier recorded one. Comparison ignores references, compares their paths, or follows the targets
 * into their contents, depending on the comparer.
 */
#include "KWKontrolki/TypyPolBazowe/PolaWskaznikowe.h"

#include "KWKontrolki/TypyPolBazowe/Blokada.h"
#include "KWKontrolki/TypyPolBazowe/Obiekt.h"
#include "platforma/KonwersjeLiczb.h"
#include "platforma/TekstyKW.h"

#include <cstdint>

namespace kw {

KW_KLASA_IMPL(TPoleWskObiektu, "TypyPolBazowe")
KW_KLASA_IMPL(TPoleRefObiektu, "TypyPolBazowe")

namespace {

std::int64_t Tozsamosc(const TObiektBazowy* p_Obiekt)
{
    // The identity is the target's address, so it means something only within the running process
    // and while the target lives.
    return std::int64_t(reinterpret_cast<std::intptr_t>(p_Obiekt));
}

} // namespace

Variant TPoleWskObiektu::Meta::PustaWartosc() const
{
    return Variant(QString());
}

Variant TPoleWskObiektu::JakoVariant() const
{
    return Variant(static_cast<long long>(Tozsamosc(Wartosc)));
}

void TPoleWskObiektu::UstawTozsamosc(bool p_Czysci, std::int64_t p_Tozsamosc, const char* p_Metoda)
{
    // The current target's own number changes nothing, so writing back what JakoString gave
    // succeeds; another nonzero number ends in BladWywolania.
    if (p_Czysci || p_Tozsamosc == 0)
        Wskaz(nullptr);
    else if (p_Tozsamosc != Tozsamosc(Wartosc))
        BladWywolania(QString::fromLatin1(p_Metoda));
}

void TPoleWskObiektu::UstawJakoVariant(const Variant& p_Wartosc)
{
    // Clearing forms are settled first, because an empty text is no number and would fail the
    // conversion below.
    if (VarIsClear(p_Wartosc) || (p_Wartosc.JestTekstem() && VarToStr(p_Wartosc).isEmpty())) {
        Wskaz(nullptr);
        return;
    }
    std::int64_t tozsamosc = 0;
    if (p_Wartosc.JestTekstem()) {
        if (!TryStrToInt64(VarToStr(p_Wartosc), tozsamosc))
            BladWywolania(QStringLiteral("JakoVariant"));
    } else if (p_Wartosc.JestLiczba()) {
        tozsamosc = VarToInt64(p_Wartosc);
    } else {
        BladWywolania(QStringLiteral("JakoVariant"));
    }
    // The flag is false because cleared values have already returned; a number 0 or the text "0"
    // still clears through the zero test.
    UstawTozsamosc(false, tozsamosc, "JakoVariant");
}

QString TPoleWskObiektu::JakoString() const
{
    return IntToStr(Tozsamosc(Wartosc));
}

void TPoleWskObiektu::UstawJakoString(const QString& p_Wartosc)
{
    std::int64_t tozsamosc = 0;
    // Trim serves only the emptiness test: blanks alone clear the field, while the conversion gets
    // the text untrimmed.
    const bool pusty = Trim(p_Wartosc).isEmpty();
    if (!pusty && !TryStrToInt64(p_Wartosc, tozsamosc))
        BladWywolania(QStringLiteral("JakoString"));
    UstawTozsamosc(pusty, tozsamosc, "JakoString");
}

void TPoleWskObiektu::ZerujDane()
{
    Wskaz(nullptr);
}

void TPoleWskObiektu::PrzedUsunieciem()
{
    // Runs before the destructor, while the virtual Wskaz still reaches the derived class, so a
    // registered reference can take itself off its target's list.
    Wskaz(nullptr);
}

QString TPoleWskObiektu::WartWgMaski(const QString& p_Maska, const TFormatSettings* p_FS) const
{
    return Wartosc != nullptr ? Wartosc->WartWgMaski(p_Maska, p_FS) : QString();
}

void TPoleWskObiektu::KopiujDane(const TPole* p_Pole, TKopierDanych* p_Kopier)
{
    if (const auto* zrodlo = JakoTyp<TPoleWskObiektu>(p_Pole, SprawdzKopiowane(p_Pole, p_Kopier)))
        Wskaz(zrodlo->Wartosc);
}

void TPoleWskObiektu::PrzepnijReferencje(const TKopierDanych& p_Kopier)
{
    TPole* kopia = nullptr;
    // A target that was not copied stays as it is; one that was must be swapped, or the copy would
    // go on pointing into the source tree.
    if (Wartosc != nullptr && p_Kopier.JestKopia(Wartosc, kopia))
        Wskaz(static_cast<TObiektBazowy*>(kopia));
}

TWynikPorownania TPoleWskObiektu::Porownaj(const TPole* p_Pole, TPorownywaczDanych* p_Porownywacz) const
{
    // This mode answers before p_Pole is looked at, so even a null argument gives 0.
    if (p_Porownywacz != nullptr && p_Porownywacz->TrybPorownRef == TTrybPorownRef::tprIgnorujRef)
        return 0;
    SprawdzPorownywane(p_Pole);
    if (p_Pole == this)
        return 0;
    const auto* inne = static_cast<const TPoleWskObiektu*>(p_Pole);
    if (p_Porownywacz != nullptr && p_Porownywacz->TrybPorownRef == TTrybPorownRef::tprRefJakoSciezki) {
        // Each side's path is asked for with that side's own compared object, so references to
        // matching places in two trees can be equal though their addresses differ. A null target
        // gives an empty path.
        const QString moja =
            Wartosc != nullptr ? Wartosc->DajSciezkeDoSiebie(p_Porownywacz->ObiektCo) : QString();
        const QString jego = inne->Wartosc != nullptr
                                 ? inne->Wartosc->DajSciezkeDoSiebie(p_Porownywacz->ObiektZCzym)
                                 : QString();
        const int wynik = CompareStr(moja, jego);
        return TWynikPorownania((wynik > 0) - (wynik < 0));
    }
    if (Wartosc == inne->Wartosc)
        return 0;
    if (p_Porownywacz != nullptr) {
        // Registering the pair is what ends a comparison that comes round a
        // cycle of references.
        if (p_Porownywacz->SaPorownywane(this, inne))
            return 0;
        p_Porownywacz->Porownuje(this, inne);
    }
    // Null sorts before a target. Past these two tests both targets exist and differ, so their
    // contents decide.
    if (Wartosc == nullptr)
        return -1;
    if (inne->Wartosc == nullptr)
        return 1;
    return Wartosc->Porownaj(inne->Wartosc, p_Porownywacz);
}

// --- registered reference ------------------------------------------------------

void TPoleRefObiektu::UstawWartosc(TObiektBazowy* p_Wartosc)
{
    if (p_Wartosc == Wartosc)
        return;
    if (TObiektBazowy* stary = Wartosc) {
        // Each lock lasts only for its own block, so this method does not hold the old and the new
        // target locked together.
        TBlokada blokada(*stary);
        stary->UsunLink(this);
    }
    Wartosc = p_Wartosc;
    if (p_Wartosc != nullptr) {
        TBlokada blokada(*p_Wartosc);
        p_Wartosc->DodajLink(this);
    }
}

void TPoleRefObiektu::ZerujDane()
{
    UstawWartosc(nullptr);
}

void TPoleRefObiektu::KopiujDane(const TPole* p_Pole, TKopierDanych* p_Kopier)
{
    TPoleWskObiektu::KopiujDane(p_Pole, p_Kopier);
}

void TPoleRefObiektu::ZerujRefDo(TObiektBazowy* p_Obiekt)
{
    // The field may point elsewhere by now, and then it must keep its target.
    if (Wartosc != p_Obiekt)
        return;
    // No unlink: the target is emptying its own list.
    Wartosc = nullptr;
    if (FRodzic == nullptr || !FRodzic->Jest<TObiekt>())
        return;
    auto* wlasciciel = static_cast<TObiekt*>(FRodzic);
    // One lock on the owner covers both finding the slot and clearing its flag.
    TBlokada blokada(*wlasciciel);
    // A field taken out of its slot (WypnijPole) keeps its owner but no flag.
    const std::int16_t nr = wlasciciel->NrTegoPola(this);
    if (nr >= 0)
        wlasciciel->UstawMaWartosc(nr, false);
}

} // namespace kw
