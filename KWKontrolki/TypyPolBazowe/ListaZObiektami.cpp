// Owning lists: adoption, freeing, and the typed list's creation, copies and
// class checks.
#include "KWKontrolki/TypyPolBazowe/ListaZObiektami.h"

#include "KWKontrolki/TypyPolBazowe/Blokada.h"
#include "KWKontrolki/TypyPolBazowe/KomunikatyModelu.h"
#include "KWKontrolki/TypyPolBazowe/ListaCechy.h"
#include "KWKontrolki/TypyPolBazowe/ListaWskObiektow.h"
#include "KWKontrolki/TypyPolBazowe/Obiekt.h"

#include <algorithm>
#include <unordered_set>

namespace kw {

namespace M = KomunikatyModelu;

KW_KLASA_IMPL(TListaZObiektami, "TypyPolBazowe")
KW_KLASA_IMPL(TListaObiektow, "TypyPolBazowe")

// --- adoption ------------------------------------------------------------------------------

void TListaZObiektami::Adoptuj(TObiektBazowy& p_Obiekt)
{
    UstawRodzica(p_Obiekt, this);
    UstawElementListy(p_Obiekt, true);
}

void TListaZObiektami::PrzyjmijElement(TObiektBazowy& p_Obiekt)
{
    if (TObiektBazowy* rodzic = p_Obiekt.Rodzic()) {
        // Only a list that no longer holds it may hand it over (the nominal
        // parent of a new element, most often).
        KWAssert(rodzic->Jest<TListaBazowa>() && !JestElementemListy(p_Obiekt),
                 QString::fromUtf8(M::AssertionFailure));
        TBlokada blokada(*rodzic);
        rodzic->UsunLink(&p_Obiekt);
    }
    Adoptuj(p_Obiekt);
}

void TListaZObiektami::OddajElement(TObiektBazowy& p_Obiekt)
{
    UstawRodzica(p_Obiekt, nullptr);
    UstawElementListy(p_Obiekt, false);
}

TObiektBazowy* TListaZObiektami::DopiszPrzejetyObiekt(TObiektBazowy* p_Obiekt)
{
    if (p_Obiekt != nullptr) {
        if (TObiektBazowy* rodzic = p_Obiekt->Rodzic()) {
            TBlokada blokada(*rodzic);
            rodzic->UsunLink(p_Obiekt);
        }
        UstawRodzica(*p_Obiekt, nullptr);
    }
    return DodajObiekt(p_Obiekt, MaxInt);
}

void TListaZObiektami::PoPrzejeciuObiektow(TListaBazowa*, std::int32_t p_Od, std::int32_t p_Ile)
{
    for (std::int32_t i = p_Od; i < p_Od + p_Ile; ++i) {
        TObiektBazowy* obiekt = ObiektyListy(i);
        if (obiekt == nullptr)
            continue;
        if (TObiektBazowy* rodzic = obiekt->Rodzic(); rodzic != nullptr && rodzic != this) {
            TBlokada blokada(*rodzic);
            rodzic->UsunLink(obiekt);
        }
        Adoptuj(*obiekt);
    }
}

void TListaZObiektami::WepnijObiekt(TObiektBazowy* p_Obiekt)
{
    TBlokada blokada(*this);
    ZrobMiejsce(1, false);
    if (p_Obiekt != nullptr)
        WepnijElement(*p_Obiekt);
    WstawWskaznik(p_Obiekt, MaxInt);
}

void TListaZObiektami::WepnijElement(TObiektBazowy& p_Obiekt)
{
    // No checks, but no link to the former parent is left behind either.
    if (TObiektBazowy* rodzic = p_Obiekt.Rodzic(); rodzic != nullptr && rodzic != this) {
        TBlokada blokada(*rodzic);
        rodzic->UsunLink(&p_Obiekt);
    }
    Adoptuj(p_Obiekt);
}

void TListaZObiektami::WepnijObiekty(const TListaBazowa& p_Lista)
{
    TBlokadaDwoch blokada(*this, &p_Lista);
    ZrobMiejsce(p_Lista.IleObiektow(), true);
    const std::int32_t ile = p_Lista.IleObiektow();
    for (std::int32_t i = 0; i < ile; ++i)
        WepnijObiekt(p_Lista.ObiektyListy(i));
}

void TListaZObiektami::Wypnij(std::int32_t p_Nr, TObiektBazowy* p_Rodzic)
{
    TObiektBazowy* obiekt = WyjmijWskaznik(p_Nr, true);
    if (obiekt == nullptr)
        return;
    UstawElementListy(*obiekt, false);
    UstawRodzica(*obiekt, p_Rodzic);
    // A nominal parent keeps a back-link, so its death clears the pointer.
    if (p_Rodzic != nullptr) {
        TBlokada blokada(*p_Rodzic);
        p_Rodzic->DodajLink(obiekt);
    }
}

void TListaZObiektami::WypnijObiekty(TObiektBazowy* p_Rodzic, std::int32_t p_OdPoz, std::int32_t p_DoPoz)
{
    TBlokada blokada(*this);
    const std::int32_t od = std::max(p_OdPoz, 0);
    for (std::int32_t i = std::min(p_DoPoz, IleObiektow() - 1); i >= od; --i)
        Wypnij(i, p_Rodzic);
}

void TListaZObiektami::WypnijObiekty(TObiektBazowy* p_Rodzic, const TListaBazowa& p_Obiekty)
{
    TBlokadaDwoch blokada(*this, &p_Obiekty);
    std::unordered_set<const TObiektBazowy*> wypinane;
    for (std::int32_t i = 0; i < p_Obiekty.IleObiektow(); ++i)
        wypinane.insert(p_Obiekty.ObiektyListy(i));
    for (std::int32_t i = IleObiektow(); i-- > 0;)
        if (ObiektyListy(i) != nullptr && wypinane.contains(ObiektyListy(i)))
            Wypnij(i, p_Rodzic);
}

// --- removing ----------------------------------------------------------------------------

bool TListaZObiektami::UsunObiekty(TArgumenty p_JakiePola, TArgumenty p_JakieWartosci,
                                   TRozmiarLiter p_RozmLiter)
{
    return UsunGdy(
        [&](std::int32_t i) {
            return ListaCechy::MaCechy(ObiektyListy(i), p_JakiePola, p_JakieWartosci, p_RozmLiter);
        },
        true, false);
}

bool TListaZObiektami::UsunObiektyOprocz(TArgumenty p_JakiePola, TArgumenty p_JakieWartosci,
                                         TRozmiarLiter p_RozmLiter)
{
    return UsunGdy(
        [&](std::int32_t i) {
            return !ListaCechy::MaCechy(ObiektyListy(i), p_JakiePola, p_JakieWartosci, p_RozmLiter);
        },
        true, false);
}

bool TListaZObiektami::UsunTeObiekty(const TListaWskObiektow* p_Obiekty, bool p_ZachowajPojemnosc)
{
    return UsunWystepujace(p_Obiekty, p_ZachowajPojemnosc);
}

bool TListaZObiektami::UsunDuplikaty(TArgumenty p_JakiePola, TRozmiarLiter p_RozmLiter, bool p_TylkoBezRef)
{
    return UsunPowtorzenia(p_JakiePola, p_RozmLiter, p_TylkoBezRef);
}

bool TListaZObiektami::PrzeniesTeObiekty(const TListaWskObiektow* p_Obiekty, bool p_ZachowajPojemnosc,
                                         std::int32_t p_Gdzie)
{
    if (p_Obiekty == nullptr)
        return false;
    TBlokada blokada(*this);
    std::vector<TListaZObiektami*> zrodla;
    std::int32_t gdzie = -1;
    for (std::int32_t n = 0; n < p_Obiekty->IleObiektow(); ++n) {
        TObiektBazowy* obiekt = p_Obiekty->ObiektyListy(n);
        if (obiekt == nullptr || !JestElementemListy(*obiekt))
            continue;
        TObiektBazowy* rodzic = obiekt->Rodzic();
        if (rodzic == nullptr || rodzic == this || !rodzic->Jest<TListaZObiektami>())
            continue;
        auto* zrodlo = static_cast<TListaZObiektami*>(rodzic);
        TBlokada blokadaZrodla(*zrodlo);
        const std::int32_t nr = zrodlo->ZnajdzObiekt(obiekt);
        if (nr < 0)
            continue;
        ZrobMiejsce(1, false);
        zrodlo->UstawSlot(nr, nullptr);
        if (std::find(zrodla.begin(), zrodla.end(), zrodlo) == zrodla.end())
            zrodla.push_back(zrodlo);
        if (gdzie < 0)
            gdzie = std::clamp(p_Gdzie, 0, IleObiektow());
        WstawWskaznik(obiekt, gdzie++);
        Adoptuj(*obiekt);
    }
    for (TListaZObiektami* zrodlo : zrodla)
        zrodlo->UsunObiektyNil(p_ZachowajPojemnosc);
    return gdzie >= 0;
}

// --- as an object ---------------------------------------------------------------------------

std::int64_t TListaZObiektami::ZajmowanaPamiec() const
{
    TBlokada blokada(*this);
    std::int64_t bajty = TListaBazowa::ZajmowanaPamiec();
    for (const TObiektBazowy* obiekt : *this)
        if (obiekt != nullptr)
            bajty += obiekt->ZajmowanaPamiec();
    return bajty;
}

TWynikPorownania TListaZObiektami::WykonajPorownanie(const TObiektBazowy* p_Obiekt,
                                                     TPorownywaczDanych* p_Porownywacz) const
{
    static const QString metoda = QStringLiteral("WykonajPorownanie");
    KWAssert(p_Obiekt != nullptr, QString::fromUtf8(M::PorownanieBezDanych).arg(ClassName(), metoda));
    KWAssert(p_Obiekt->Jest<TListaBazowa>(),
             QString::fromUtf8(M::PorownanieInnegoTypu).arg(ClassName(), metoda, p_Obiekt->ClassName()));
    const auto& inna = static_cast<const TListaBazowa&>(*p_Obiekt);
    if (IleObiektow() != inna.IleObiektow())
        return IleObiektow() > inna.IleObiektow() ? 1 : -1;
    for (std::int32_t i = 0; i < IleObiektow(); ++i) {
        const TObiektBazowy* moj = ObiektyListy(i);
        const TObiektBazowy* jego = inna.ObiektyListy(i);
        if (moj == nullptr || jego == nullptr) {
            if (moj != jego)
                return moj == nullptr ? -1 : 1;
            continue;
        }
        if (const TWynikPorownania wynik = moj->Porownaj(jego, p_Porownywacz))
            return wynik;
    }
    return 0;
}

// --- the typed list ----------------------------------------------------------------------------

const TKlasaObiektu& TListaObiektow::KlasaElementow() const
{
    const TKlasaObiektu* klasa = TypObiektowListy();
    KWAssert(klasa != nullptr, QString::fromUtf8(M::AssertionFailure));
    return *klasa;
}

KWPtr<TObiektBazowy> TListaObiektow::TworzElemListy(bool p_ZRodzicem)
{
    return KlasaElementow().TworzInstancje(p_ZRodzicem ? this : nullptr);
}

TObiektBazowy* TListaObiektow::DodajObiekt(TObiektBazowy* p_NowyObiekt, std::int32_t p_Gdzie)
{
    TBlokada blokada(*this);
    if (p_NowyObiekt == nullptr) {
        KWPtr<TObiektBazowy> nowy = TworzElemListy(true);
        TListaZObiektami::DodajObiekt(nowy.get(), p_Gdzie);
        return nowy.release();
    }
    KWAssert(&p_NowyObiekt->Klasa() == &KlasaElementow(),
             QString::fromUtf8(M::BlednaKlasa)
                 .arg(ClassName(), QStringLiteral("DodajObiekt"), p_NowyObiekt->ClassName()));
    return TListaZObiektami::DodajObiekt(p_NowyObiekt, p_Gdzie);
}

TObiektBazowy* TListaObiektow::DopiszObiekt(TObiektBazowy* p_NowyObiekt, std::int32_t p_Gdzie)
{
    KWAssert(p_NowyObiekt != nullptr, QString::fromUtf8(M::DodanoPustyObiekt).arg(ClassName()));
    const TKlasaObiektu& klasa = KlasaElementow();
    KWAssert(p_NowyObiekt->InheritsFrom(klasa) || klasa.InheritsFrom(&p_NowyObiekt->Klasa()),
             QString::fromUtf8(M::BlednaKlasa)
                 .arg(ClassName(), QStringLiteral("DopiszObiekt"), p_NowyObiekt->ClassName()));
    TBlokada blokada(*this);
    KWPtr<TObiektBazowy> nowy = TworzElemListy(true);
    nowy->KopiujDane(p_NowyObiekt, nullptr);
    TListaZObiektami::DodajObiekt(nowy.get(), p_Gdzie);
    return nowy.release();
}

bool TListaObiektow::DopiszObiektyWgCech(const TListaBazowa* p_Dane, TArgumenty p_JakiePola,
                                         TArgumenty p_JakieWartosci, TRozmiarLiter p_RozmLiter,
                                         bool p_Spelnia)
{
    if (p_Dane == nullptr)
        return false;
    TBlokadaDwoch blokada(*this, p_Dane);
    bool dopisano = false;
    for (std::int32_t i = 0; i < p_Dane->IleObiektow(); ++i) {
        TObiektBazowy* obiekt = p_Dane->ObiektyListy(i);
        if (ListaCechy::MaCechy(obiekt, p_JakiePola, p_JakieWartosci, p_RozmLiter) != p_Spelnia)
            continue;
        KWAssert(obiekt != nullptr && &obiekt->Klasa() == &KlasaElementow(),
                 QString::fromUtf8(M::DopisywanieObiektuTypu)
                     .arg(ClassName(), QStringLiteral("DopiszObiektyWgCech"),
                          obiekt != nullptr ? obiekt->ClassName() : QStringLiteral("nil"),
                          p_Dane->ClassName()));
        DopiszObiekt(obiekt, MaxInt);
        dopisano = true;
    }
    return dopisano;
}

bool TListaObiektow::PrzyjmujeZrodlo(const TListaBazowa& p_Zrodlo, const char*) const
{
    return p_Zrodlo.Jest<TListaZObiektami>();
}

void TListaObiektow::SprawdzPrzenoszony(const TObiektBazowy* p_Obiekt, const TListaBazowa& p_Zrodlo,
                                        const char* p_Operacja) const
{
    KWAssert(
        p_Obiekt == nullptr || &p_Obiekt->Klasa() == &KlasaElementow(),
        QString::fromUtf8(M::PrzenoszenieObiektuTypu)
            .arg(ClassName(), QString::fromLatin1(p_Operacja), p_Obiekt->ClassName(), p_Zrodlo.ClassName()));
}

void TListaObiektow::WyrownajDoListy(const TListaBazowa* p_Lista, bool p_ZachowajPojemnosc)
{
    KWAssert(p_Lista != nullptr, QString::fromUtf8(M::KopiowanieBezDanych).arg(ClassName()));
    TBlokada blokada(*this);
    const std::int32_t ile = p_Lista->IleObiektow();
    if (IleObiektow() >= ile) {
        SkrocListe(ile, p_ZachowajPojemnosc);
        return;
    }
    UstawPojemnoscListy(std::max(ile, PojemnoscListy()));
    if (!p_ZachowajPojemnosc)
        UstawPojemnoscListy(ile);
    const TKlasaObiektu& klasa = KlasaElementow();
    while (IleObiektow() < ile) {
        KWPtr<TObiektBazowy> nowy = klasa.TworzInstancje(nullptr);
        WstawWskaznik(nowy.get(), MaxInt);
        Adoptuj(*nowy.release());
    }
}

bool TListaObiektow::PrzeniesTeObiekty(const TListaWskObiektow* p_Obiekty, bool p_ZachowajPojemnosc,
                                       std::int32_t p_Gdzie)
{
    if (p_Obiekty == nullptr)
        return false;
    for (std::int32_t i = 0; i < p_Obiekty->IleObiektow(); ++i) {
        const TObiektBazowy* obiekt = p_Obiekty->ObiektyListy(i);
        KWAssert(obiekt == nullptr || &obiekt->Klasa() == &KlasaElementow(),
                 QString::fromUtf8(M::AssertionFailure));
    }
    return TListaZObiektami::PrzeniesTeObiekty(p_Obiekty, p_ZachowajPojemnosc, p_Gdzie);
}

void TListaObiektow::PrzepnijLubKopiuj(TListaObiektow* Dane)
{
    KWAssert(Dane != nullptr, QString::fromUtf8(M::KopiowanieBezDanych).arg(ClassName()));
    if (Dane == this)
        return;
    if (Dane->TypObiektowListy() == TypObiektowListy()) {
        SkrocListe(0);
        PrzeniesDane(Dane);
    } else {
        KopiujDane(Dane, nullptr);
    }
}

bool TListaObiektow::MoznaKopiowacZListy(const TKlasaListy& p_KlasaListy) const
{
    const TKlasaObiektu* moja = TypObiektowListy();
    const TKlasaObiektu* jego = p_KlasaListy.KlasaObiektowListy();
    return moja != nullptr && jego != nullptr && (moja->InheritsFrom(jego) || jego->InheritsFrom(moja));
}

bool TListaObiektow::MoznaKopiowacZListy(const TListaBazowa& p_Lista) const
{
    return p_Lista.Jest<TListaObiektow>() && MoznaKopiowacZListy(p_Lista.Klasa());
}

bool TListaObiektow::MoznaCzytacDaneTypu(QStringView p_NazwaTypu) const
{
    return p_NazwaTypu.compare(ClassName(), Qt::CaseInsensitive) == 0 ||
           p_NazwaTypu.compare(QLatin1String("TArrayOf"), Qt::CaseInsensitive) == 0 ||
           p_NazwaTypu.compare(QLatin1String("ArrayOf"), Qt::CaseInsensitive) == 0;
}

bool TListaObiektow::PrzyjmujeKopieZ(const TPole& p_Zrodlo) const
{
    return TListaZObiektami::PrzyjmujeKopieZ(p_Zrodlo) ||
           (p_Zrodlo.Jest<TListaObiektow>() &&
            MoznaKopiowacZListy(static_cast<const TListaBazowa&>(p_Zrodlo)));
}

void TListaObiektow::WykonajKopiowanie(const TObiektBazowy* p_Obiekt, TKopierDanych* p_Kopier)
{
    const auto& zrodlo = static_cast<const TListaBazowa&>(*p_Obiekt);
    // The elements that stay are reset: references to them elsewhere go.
    for (std::int32_t i = 0; i < std::min(IleObiektow(), zrodlo.IleObiektow()); ++i)
        ObiektyListy(i)->ZwolnijReferencje();
    WyrownajDoListy(&zrodlo, false);
    for (std::int32_t i = 0; i < IleObiektow(); ++i) {
        const TObiektBazowy* skad = zrodlo.ObiektyListy(i);
        if (skad != nullptr)
            ObiektyListy(i)->KopiujDane(skad, p_Kopier);
        else
            ObiektyListy(i)->ZerujDane();
    }
}

// --- typed finds-or-adds ----------------------------------------------------------------------

TObiekt* TListaObiektow::DopiszObiektGdyBrak(TArgumenty p_JakiePola, TArgumenty p_JakieWartosci,
                                             std::int32_t& p_Gdzie, TRozmiarLiter p_RozmLiter,
                                             TRodzajWyszukiwania p_JakSzukac)
{
    TBlokada blokada(*this);
    if (JestObiekt(p_JakiePola, p_JakieWartosci, p_Gdzie, p_RozmLiter, p_JakSzukac, MaxInt))
        return Element<TObiekt>(p_Gdzie);
    const std::int32_t gdzie = IleObiektow();
    TObiektBazowy* nowy = DodajObiekt(nullptr, gdzie);
    KWAssert(nowy->Jest<TObiekt>(), QString::fromUtf8(M::AssertionFailure));
    try {
        static_cast<TObiekt*>(nowy)->WpiszDane(p_JakiePola, p_JakieWartosci);
    } catch (...) {
        // No half-written element is left behind.
        UsunObiekt(gdzie, true, false);
        throw;
    }
    p_Gdzie = gdzie;
    return static_cast<TObiekt*>(nowy);
}

TObiekt* TListaObiektow::DopiszObiektGdyBrak(TArgumenty p_JakiePola, TArgumenty p_JakieWartosci,
                                             TRozmiarLiter p_RozmLiter)
{
    std::int32_t gdzie = -1;
    return DopiszObiektGdyBrak(p_JakiePola, p_JakieWartosci, gdzie, p_RozmLiter);
}

TObiekt* TListaObiektow::DodajObiektGdyBrak(TArgumenty p_JakiePola, TArgumenty p_JakieWartosci,
                                            std::int32_t& p_Gdzie, bool& p_Dodano, TRozmiarLiter p_RozmLiter,
                                            TRodzajSortowania p_Sortowanie)
{
    TBlokada blokada(*this);
    p_Dodano = false;
    if (WyszukajWgPol(p_JakiePola, p_JakieWartosci, p_Gdzie, p_RozmLiter, 4096, p_Sortowanie))
        return Element<TObiekt>(p_Gdzie);
    TObiektBazowy* nowy = DodajObiekt(nullptr, p_Gdzie);
    KWAssert(nowy->Jest<TObiekt>(), QString::fromUtf8(M::AssertionFailure));
    try {
        static_cast<TObiekt*>(nowy)->WpiszDane(p_JakiePola, p_JakieWartosci);
    } catch (...) {
        UsunObiekt(p_Gdzie, true, false);
        throw;
    }
    p_Dodano = true;
    return static_cast<TObiekt*>(nowy);
}

TObiekt* TListaObiektow::DodajObiektGdyBrak(TArgumenty p_JakiePola, TArgumenty p_JakieWartosci,
                                            std::int32_t& p_Gdzie, TRozmiarLiter p_RozmLiter,
                                            TRodzajSortowania p_Sortowanie)
{
    bool dodano = false;
    return DodajObiektGdyBrak(p_JakiePola, p_JakieWartosci, p_Gdzie, dodano, p_RozmLiter, p_Sortowanie);
}

TObiekt* TListaObiektow::DodajObiektGdyBrak(TArgumenty p_JakiePola, TArgumenty p_JakieWartosci,
                                            TRozmiarLiter p_RozmLiter, TRodzajSortowania p_Sortowanie)
{
    std::int32_t gdzie = -1;
    bool dodano = false;
    return DodajObiektGdyBrak(p_JakiePola, p_JakieWartosci, gdzie, dodano, p_RozmLiter, p_Sortowanie);
}

} // namespace kw
