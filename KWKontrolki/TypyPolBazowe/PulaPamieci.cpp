#include "KWKontrolki/TypyPolBazowe/PulaPamieci.h"

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
// Under a sanitizer each block comes from the global operator new, so the tool can track every
// block separately instead of seeing one big slab.
#define KW_PULA_WYLACZONA 1
#endif

namespace kw::PulaPamieci {

#ifdef KW_PULA_WYLACZONA

void* Przydziel(std::size_t p_Rozmiar)
{
    return ::operator new(p_Rozmiar);
}

void Zwolnij(void* p_Blok, std::size_t) noexcept
{
    ::operator delete(p_Blok);
}

#else

namespace {

constexpr std::size_t Krok = 16;
// NajwiekszyBlok has to be a multiple of Krok; otherwise the largest sizes would get an index past
// the end of the lists.
constexpr std::size_t LiczbaKlas = NajwiekszyBlok / Krok;
constexpr std::size_t RozmiarPlastra = 64 * 1024;

// The link is stored in the free block itself, overwriting its first bytes, so the lists need no
// extra memory.
struct TWolny
{
    TWolny* Nastepny;
};

// Rounds up to a step of 16: sizes 1 to 16 give class 0, 17 gives 1, and 40 gives 55 / 16 - 1 = 2,
// a block of 48 bytes. Size 0 would wrap around, so callers filter it out first.
std::size_t Klasa(std::size_t p_Rozmiar)
{
    return (p_Rozmiar + Krok - 1) / Krok - 1;
}

// What all threads share: the slabs (kept for the whole process, so they stay
// reachable) and the free blocks of threads that ended.
struct TWspolne
{
    std::mutex Blokada;
    std::vector<std::unique_ptr<std::byte[]>> Plastry;
    std::array<TWolny*, LiczbaKlas> Wolne{};
};

TWspolne& Wspolne()
{
    // Never destroyed: blocks may be given back by static destructors.
    static TWspolne* const wspolne = new TWspolne;
    return *wspolne;
}

// Set when this thread's lists are gone (blocks freed during the thread's own
// end then go straight to the shared lists).
thread_local bool ListyWatkuZamkniete = false;

class TPamiecWatku
{
public:
    ~TPamiecWatku()
    {
        // The flag is a plain thread-local bool with no destructor, so it can still be read after
        // this object is gone.
        ListyWatkuZamkniete = true;
        TWspolne& wspolne = Wspolne();
        std::lock_guard blokada(wspolne.Blokada);
        for (std::size_t k = 0; k < LiczbaKlas; ++k)
            while (TWolny* blok = FWolne[k]) {
                FWolne[k] = blok->Nastepny;
                blok->Nastepny = wspolne.Wolne[k];
                wspolne.Wolne[k] = blok;
            }
    }

    void* Przydziel(std::size_t p_Klasa)
    {
        TWolny*& wolne = FWolne[p_Klasa];
        if (wolne == nullptr)
            Uzupelnij(p_Klasa);
        // The list cannot be empty here: Uzupelnij either fills it or throws.
        TWolny* blok = wolne;
        wolne = blok->Nastepny;
        return blok;
    }

    // A block joins the list of the thread that frees it, even if another thread allocated it.
    void Zwolnij(void* p_Blok, std::size_t p_Klasa) noexcept
    {
        auto* blok = static_cast<TWolny*>(p_Blok);
        blok->Nastepny = FWolne[p_Klasa];
        FWolne[p_Klasa] = blok;
    }

private:
    // Takes the shared free blocks of the class, or carves a new slab. Kept
    // out of line, so taking a block stays a few instructions.
    [[gnu::noinline]] void Uzupelnij(std::size_t p_Klasa)
    {
        TWspolne& wspolne = Wspolne();
        std::lock_guard blokada(wspolne.Blokada);
        if (wspolne.Wolne[p_Klasa] != nullptr) {
            FWolne[p_Klasa] = std::exchange(wspolne.Wolne[p_Klasa], nullptr);
            return;
        }
        const std::size_t rozmiar = (p_Klasa + 1) * Krok;
        // Not zeroed: every block is written before it is used.
        auto plaster = std::make_unique_for_overwrite<std::byte[]>(RozmiarPlastra);
        std::byte* poczatek = plaster.get();
        wspolne.Plastry.push_back(std::move(plaster));
        TWolny* lista = nullptr;
        for (std::size_t przesuniecie = RozmiarPlastra / rozmiar * rozmiar; przesuniecie >= rozmiar;) {
            przesuniecie -= rozmiar;
            auto* blok = reinterpret_cast<TWolny*>(poczatek + przesuniecie);
            blok->Nastepny = lista;
            lista = blok;
        }
        FWolne[p_Klasa] = lista;
    }

    std::array<TWolny*, LiczbaKlas> FWolne{};
};

TPamiecWatku& PamiecWatku()
{
    thread_local TPamiecWatku pamiec;
    return pamiec;
}

} // namespace

void* Przydziel(std::size_t p_Rozmiar)
{
    if (p_Rozmiar == 0 || p_Rozmiar > NajwiekszyBlok || ListyWatkuZamkniete)
        return ::operator new(p_Rozmiar);
    return PamiecWatku().Przydziel(Klasa(p_Rozmiar));
}

void Zwolnij(void* p_Blok, std::size_t p_Rozmiar) noexcept
{
    if (p_Blok == nullptr)
        return;
    // The size limits must match those in Przydziel, or a block from the global operator new could
    // land on a pool list, or the reverse.
    if (p_Rozmiar == 0 || p_Rozmiar > NajwiekszyBlok) {
        ::operator delete(p_Blok);
        return;
    }
    if (ListyWatkuZamkniete) {
        TWspolne& wspolne = Wspolne();
        std::lock_guard blokada(wspolne.Blokada);
        auto* blok = static_cast<TWolny*>(p_Blok);
        blok->Nastepny = wspolne.Wolne[Klasa(p_Rozmiar)];
        wspolne.Wolne[Klasa(p_Rozmiar)] = blok;
        return;
    }
    PamiecWatku().Zwolnij(p_Blok, Klasa(p_Rozmiar));
}

#endif

} // namespace kw::PulaPamieci
