#include "KWKontrolki/TypyPolBazowe/ListaWskObiektow.h"

#include "KWKontrolki/TypyPolBazowe/Blokada.h"
#include "KWKontrolki/TypyPolBazowe/KomunikatyModelu.h"
#include "KWKontrolki/TypyPolBazowe/ListaCechy.h"
#include "platforma/TekstyKW.h"

#include <functional>

namespace kw {

namespace M = KomunikatyModelu;

KW_KLASA_IMPL(TListaWskObiektow, "TypyPolBazowe")

void TListaWskObiektow::PoPrzejeciuObiektow(TListaBazowa*, std::int32_t, std::int32_t)
{
    // No list of this system keeps back-links in its targets: nothing to drop.
}

bool TListaWskObiektow::UsunObiekty(TArgumenty p_JakiePola, TArgumenty p_JakieWartosci,
                                    TRozmiarLiter p_RozmLiter)
{
    return UsunGdy(
        [&](std::int32_t i) {
            return ListaCechy::MaCechy(ObiektyListy(i), p_JakiePola, p_JakieWartosci, p_RozmLiter);
        },
        false, false);
}

bool TListaWskObiektow::UsunObiektyOprocz(TArgumenty p_JakiePola, TArgumenty p_JakieWartosci,
                                          TRozmiarLiter p_RozmLiter)
{
    return UsunGdy(
        [&](std::int32_t i) {
            return !ListaCechy::MaCechy(ObiektyListy(i), p_JakiePola, p_JakieWartosci, p_RozmLiter);
        },
        false, false);
}

bool TListaWskObiektow::UsunTeObiekty(const TListaWskObiektow* p_Obiekty, bool p_ZachowajPojemnosc)
{
    return UsunWystepujace(p_Obiekty, p_ZachowajPojemnosc);
}

bool TListaWskObiektow::UsunDuplikaty(TArgumenty p_JakiePola, TRozmiarLiter p_RozmLiter, bool p_TylkoBezRef)
{
    return UsunPowtorzenia(p_JakiePola, p_RozmLiter, p_TylkoBezRef);
}

bool TListaWskObiektow::WyszukajTenObiekt(const TObiektBazowy* Obiekt, std::int32_t& Gdzie) const
{
    const std::less<const TObiektBazowy*> przed;
    std::int32_t lo = 0;
    std::int32_t hi = IleObiektow();
    while (lo < hi) {
        const std::int32_t mid = lo + (hi - lo) / 2;
        if (przed(ObiektyListy(mid), Obiekt))
            lo = mid + 1;
        else
            hi = mid;
    }
    Gdzie = lo;
    return lo < IleObiektow() && ObiektyListy(lo) == Obiekt;
}

bool TListaWskObiektow::DolaczObiektGdyBrak(TObiektBazowy* NowyObiekt)
{
    TBlokada blokada(*this);
    std::int32_t gdzie = 0;
    if (WyszukajTenObiekt(NowyObiekt, gdzie))
        return false;
    WstawWskaznik(NowyObiekt, gdzie);
    return true;
}

void TListaWskObiektow::ZerujRefDo(TObiektBazowy* p_Obiekt)
{
    TListaBazowa::ZerujRefDo(p_Obiekt);
    UsunGdy([&](std::int32_t i) { return ObiektyListy(i) == p_Obiekt; }, false, true);
}

bool TListaWskObiektow::PrzyjmujeZrodlo(const TListaBazowa& p_Zrodlo, const char*) const
{
    return p_Zrodlo.Jest<TListaWskObiektow>();
}

TWynikPorownania TListaWskObiektow::WykonajPorownanie(const TObiektBazowy* p_Obiekt,
                                                      TPorownywaczDanych* p_Porownywacz) const
{
    static const QString metoda = QStringLiteral("WykonajPorownanie");
    if (p_Porownywacz->TrybPorownRef == TTrybPorownRef::tprIgnorujRef)
        return 0;
    KWAssert(p_Obiekt != nullptr, QString::fromUtf8(M::PorownanieBezDanych).arg(ClassName(), metoda));
    KWAssert(p_Obiekt->Jest<TListaBazowa>(),
             QString::fromUtf8(M::PorownanieInnegoTypu).arg(ClassName(), metoda, p_Obiekt->ClassName()));
    // A pair met again on a cycle of references counts as equal.
    if (p_Porownywacz->SaPorownywane(this, p_Obiekt))
        return 0;
    p_Porownywacz->Porownuje(this, p_Obiekt);
    const auto& inna = static_cast<const TListaBazowa&>(*p_Obiekt);
    if (IleObiektow() != inna.IleObiektow())
        return IleObiektow() > inna.IleObiektow() ? 1 : -1;
    const bool sciezki = p_Porownywacz->TrybPorownRef == TTrybPorownRef::tprRefJakoSciezki;
    for (std::int32_t i = 0; i < IleObiektow(); ++i) {
        const TObiektBazowy* moj = ObiektyListy(i);
        const TObiektBazowy* jego = inna.ObiektyListy(i);
        TWynikPorownania wynik = 0;
        if (sciezki) {
            const QString a = moj != nullptr ? moj->DajSciezkeDoSiebie(p_Porownywacz->ObiektCo) : QString();
            const QString b =
                jego != nullptr ? jego->DajSciezkeDoSiebie(p_Porownywacz->ObiektZCzym) : QString();
            const int roznica = CompareStr(a, b);
            wynik = TWynikPorownania((roznica > 0) - (roznica < 0));
        } else if (moj != jego) {
            wynik = moj == nullptr ? -1 : jego == nullptr ? 1 : moj->Porownaj(jego, p_Porownywacz);
        }
        if (wynik != 0)
            return wynik;
    }
    return 0;
}

void TListaWskObiektow::WykonajKopiowanie(const TObiektBazowy* p_Obiekt, TKopierDanych*)
{
    const auto& zrodlo = static_cast<const TListaBazowa&>(*p_Obiekt);
    SkrocListe(0, true);
    const std::int32_t ile = zrodlo.IleObiektow();
    UstawPojemnoscListy(ile);
    for (std::int32_t i = 0; i < ile; ++i)
        WstawWskaznik(zrodlo.ObiektyListy(i), i);
}

void TListaWskObiektow::PrzepnijReferencje(const TKopierDanych& p_Kopier)
{
    for (std::int32_t i = 0; i < IleObiektow(); ++i) {
        TPole* kopia = nullptr;
        if (ObiektyListy(i) != nullptr && p_Kopier.JestKopia(ObiektyListy(i), kopia))
            UstawSlot(i, static_cast<TObiektBazowy*>(kopia));
    }
}

} // namespace kw
