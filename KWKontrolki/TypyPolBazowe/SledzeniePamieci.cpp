/*
 * Records live model objects in a map from address to the class seen at creation, and derives
 * counts, roots and per-class totals from it. Creation and release reports change the map under
 * FSekcja, the lock the checker's error list shares, which is why DodajBlad takes no lock itself.
 * The queries work under the same lock and return copies.
 */
#include "KWKontrolki/TypyPolBazowe/SledzeniePamieci.h"

#include "KWKontrolki/TypyPolBazowe/KomunikatyModelu.h"
#include "KWKontrolki/TypyPolBazowe/ObiektBazowy.h"

#include <algorithm>
#include <functional>
#include <map>

namespace kw {

namespace M = KomunikatyModelu;

// --- the checker ---------------------------------------------------------------

QStringList TKWOKChecker::Bledy() const
{
    std::lock_guard blokada(FSekcja);
    return FBledy;
}

std::int64_t TKWOKChecker::IleBledow() const
{
    std::lock_guard blokada(FSekcja);
    return FIleBledow;
}

void TKWOKChecker::DodajBlad(const QString& p_Tekst)
{
    ++FIleBledow;
    if (FBledy.size() < MaksBledow)
        FBledy.append(p_Tekst);
}

// --- the tracer -------------------------------------------------------------------

void TKWOKMemTracer::Utworzono(const TObiektBazowy* p_Obiekt)
{
    const TKlasa* klasa = &p_Obiekt->Klasa();
    std::lock_guard blokada(FSekcja);
    const auto [miejsce, nowy] = FObiekty.emplace(p_Obiekt, klasa);
    if (!nowy) {
        // A second report for the same address is an error, yet the newer class replaces the old
        // one; otherwise DajKorzenie would take the object for a damaged one.
        DodajBlad(QString::fromUtf8(M::ObiektJuzIstnieje).arg(klasa->ClassName()));
        miejsce->second = klasa;
    }
    FMaks = std::max<std::int64_t>(FMaks, std::int64_t(FObiekty.size()));
}

void TKWOKMemTracer::Zwolniono(const TObiektBazowy* p_Obiekt)
{
    std::lock_guard blokada(FSekcja);
    // An unknown object is asked for its class name, so this must be called while the object can
    // still be read.
    if (FObiekty.erase(p_Obiekt) == 0)
        DodajBlad(QString::fromUtf8(M::ObiektNieIstnieje).arg(p_Obiekt->ClassName()));
}

std::int64_t TKWOKMemTracer::IleObiektow() const
{
    std::lock_guard blokada(FSekcja);
    return std::int64_t(FObiekty.size());
}

std::int64_t TKWOKMemTracer::MaksObiektow() const
{
    std::lock_guard blokada(FSekcja);
    return FMaks;
}

bool TKWOKMemTracer::Zyje(const TObiektBazowy* p_Obiekt) const
{
    std::lock_guard blokada(FSekcja);
    return FObiekty.contains(p_Obiekt);
}

std::vector<TKWOKMemTracer::TKorzen> TKWOKMemTracer::DajKorzenie() const
{
    std::lock_guard blokada(FSekcja);
    std::vector<TKorzen> korzenie;
    for (const auto& [obiekt, klasa] : FObiekty) {
        // Every object freed through the model has left this list, so what is
        // here is alive; a class that changed tells of overwritten memory, and
        // such an object is not read further.
        const bool uszkodzony = &obiekt->Klasa() != klasa;
        // The damage test comes first so that Rodzic() is not called on an overwritten object.
        if (uszkodzony || obiekt->Rodzic() == nullptr)
            korzenie.push_back({obiekt, klasa, uszkodzony});
    }
    // The map has no useful order; std::less orders unrelated pointers, which a plain < does not
    // guarantee.
    std::sort(korzenie.begin(), korzenie.end(), [](const TKorzen& p_A, const TKorzen& p_B) {
        return std::less<const TObiektBazowy*>()(p_A.Obiekt, p_B.Obiekt);
    });
    return korzenie;
}

std::vector<std::pair<QString, std::int64_t>> TKWOKMemTracer::ObiektyWgKlas() const
{
    std::lock_guard blokada(FSekcja);
    std::map<QString, std::int64_t> wgKlas;
    for (const auto& [obiekt, klasa] : FObiekty)
        ++wgKlas[klasa->ClassName()];
    return {wgKlas.begin(), wgKlas.end()};
}

} // namespace kw
