// Fields plugged into an object for the length of one action.
#include "KWKontrolki/TypyPolBazowe/Blokada.h"
#include "KWKontrolki/TypyPolBazowe/KomunikatyModelu.h"
#include "KWKontrolki/TypyPolBazowe/Obiekt.h"

namespace kw {

namespace M = KomunikatyModelu;

namespace {

// Takes the plugged fields out again on every way out, giving each its
// previous parent back; the caller keeps owning them.
class TWpiete
{
public:
    explicit TWpiete(TObiekt& p_Obiekt) : FObiekt(p_Obiekt) {}
    ~TWpiete()
    {
        for (auto it = FWpiete.rbegin(); it != FWpiete.rend(); ++it)
            if (FObiekt.IstniejacePole(it->Nr) == it->Pole)
                (void)FObiekt.WypnijPole(it->Nr, it->PoprzRodzic).release();
    }
    TWpiete(const TWpiete&) = delete;
    TWpiete& operator=(const TWpiete&) = delete;

    void Wepnij(std::int16_t p_Nr, TPole* p_Pole)
    {
        TObiektBazowy* poprzedni = nullptr;
        FObiekt.WepnijPole(p_Nr, p_Pole, &poprzedni);
        FWpiete.push_back({p_Nr, p_Pole, poprzedni});
    }

private:
    struct TWpiecie
    {
        std::int16_t Nr;
        TPole* Pole;
        TObiektBazowy* PoprzRodzic;
    };
    TObiekt& FObiekt;
    std::vector<TWpiecie> FWpiete;
};

} // namespace

void TObiekt::WykonajPoWpieciu(std::int16_t p_WKtorePole, TPole* p_CoWpiac, const TProcWykonaj& p_Proc)
{
    WykonajPoWpieciu(std::vector<std::int16_t>{p_WKtorePole}, std::vector<TPole*>{p_CoWpiac}, p_Proc);
}

void TObiekt::WykonajPoWpieciu(const std::vector<std::int16_t>& p_PodKtorePola,
                               const std::vector<TPole*>& p_CoWpiac, const TProcWykonaj& p_Proc)
{
    KWAssert(p_PodKtorePola.size() == p_CoWpiac.size(),
             QString::fromUtf8(M::WpiecieRoznaLiczbaPol).arg(ClassName()));
    TBlokada blokada(*this);
    TWpiete wpiete(*this);
    for (std::size_t i = 0; i < p_PodKtorePola.size(); ++i)
        wpiete.Wepnij(p_PodKtorePola[i], p_CoWpiac[i]);
    p_Proc(this);
}

} // namespace kw
