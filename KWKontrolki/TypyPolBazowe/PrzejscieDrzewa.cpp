// Walking an object tree: a function called for every object below one,
// from a stack of its own, so no depth of data can exhaust the machine's.
#include "KWKontrolki/TypyPolBazowe/Blokada.h"
#include "KWKontrolki/TypyPolBazowe/Obiekt.h"
#include "KWKontrolki/TypyPolBazowe/PolaWskaznikowe.h"

#include <optional>
#include <unordered_set>
#include <vector>

namespace kw {

bool TObiektBazowy::WykonajWDrzewie(const TFunWykonaj& p_FunWykonaj, const TKlasaObiektu* p_DlaKlasy,
                                    bool p_ReferencjeTez)
{
    std::optional<TOdwiedzone> odwiedzone;
    if (p_ReferencjeTez)
        odwiedzone.emplace();
    TBlokada blokada(*this);
    bool przerwano = false;
    return WykonajWPoddrzewie(p_FunWykonaj, p_DlaKlasy, przerwano, odwiedzone ? &*odwiedzone : nullptr);
}

bool TObiektBazowy::WykonajWPoddrzewie(const TFunWykonaj& p_FunWykonaj, const TKlasaObiektu* p_DlaKlasy,
                                       bool& p_Przerwano, TOdwiedzone* p_Odwiedzone)
{
    struct TRamka
    {
        TObiektBazowy* Obiekt;
        std::vector<TObiektBazowy*> Dzieci;
        std::size_t Nastepne = 0;
    };
    std::vector<TRamka> stos;
    // The objects on the way down to the current one: without a visited
    // list, an object met below itself (a list holding its own ancestor) is
    // not entered again, or the walk would never end.
    std::unordered_set<const TObiektBazowy*> naDrodze;
    const auto wejdz = [&](TObiektBazowy* p_Obiekt) {
        if (p_Odwiedzone != nullptr ? !p_Odwiedzone->Dodaj(p_Obiekt) : naDrodze.count(p_Obiekt) != 0)
            return true;
        if ((p_DlaKlasy == nullptr || p_Obiekt->InheritsFrom(*p_DlaKlasy)) && !p_FunWykonaj(p_Obiekt)) {
            p_Przerwano = true;
            return false;
        }
        TRamka ramka{p_Obiekt, {}};
        {
            TBlokada blokada(*p_Obiekt);
            p_Obiekt->DajPoddrzewo(ramka.Dzieci, p_Odwiedzone != nullptr);
        }
        naDrodze.insert(p_Obiekt);
        stos.push_back(std::move(ramka));
        return true;
    };
    p_Przerwano = false;
    if (!wejdz(this))
        return false;
    while (!stos.empty()) {
        TRamka& ramka = stos.back();
        if (ramka.Nastepne == ramka.Dzieci.size()) {
            naDrodze.erase(ramka.Obiekt);
            stos.pop_back();
            continue;
        }
        if (!wejdz(ramka.Dzieci[ramka.Nastepne++]))
            return false;
    }
    return true;
}

void TObiektBazowy::DajPoddrzewo(std::vector<TObiektBazowy*>&, bool) {}

void TObiekt::DajPoddrzewo(std::vector<TObiektBazowy*>& p_Obiekty, bool p_ReferencjeTez)
{
    for (std::int16_t n = 0; n <= OstUzywanePole(); ++n) {
        TPole* pole = IstniejacePole(n);
        if (pole == nullptr || !MaWartoscWewn(n))
            continue;
        if (pole->JestObiektem())
            p_Obiekty.push_back(static_cast<TObiektBazowy*>(pole));
        else if (p_ReferencjeTez && pole->Jest<TPoleWskObiektu>())
            if (TObiektBazowy* cel = static_cast<TPoleWskObiektu*>(pole)->Wartosc)
                p_Obiekty.push_back(cel);
    }
}

} // namespace kw
