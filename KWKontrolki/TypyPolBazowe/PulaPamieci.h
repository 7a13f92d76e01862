// Internal to the object model: the memory of its small instances.
//
// A model of a million records holds some ten million small fields, each a
// heap block; the general allocator spends more on them than the model does.
// Blocks up to NajwiekszyBlok bytes come instead from 64 KiB slabs carved by
// size class (16-byte steps). Each thread keeps its own free lists, so taking
// and giving back a block is a pointer swap without a lock; a thread that ends
// hands its free blocks to a shared list the others draw on. Slabs live as long
// as the process: memory of freed fields is kept for new ones, not returned.
//
// Under AddressSanitizer and ThreadSanitizer every block goes to the general
// allocator, so the sanitizers still see each one.
#pragma once

#include <cstddef>
#include <new>

namespace kw::PulaPamieci {

inline constexpr std::size_t NajwiekszyBlok = 128;

void* Przydziel(std::size_t p_Rozmiar);
void Zwolnij(void* p_Blok, std::size_t p_Rozmiar) noexcept;

// A standard allocator over the pool, for the small arrays of the model.
template <class T> struct TAlokator
{
    using value_type = T;
    TAlokator() = default;
    template <class U> TAlokator(const TAlokator<U>&) noexcept {}
    T* allocate(std::size_t p_Ile) { return static_cast<T*>(Przydziel(p_Ile * sizeof(T))); }
    void deallocate(T* p_Blok, std::size_t p_Ile) noexcept { Zwolnij(p_Blok, p_Ile * sizeof(T)); }
    template <class U> friend bool operator==(const TAlokator&, const TAlokator<U>&) noexcept { return true; }
};

} // namespace kw::PulaPamieci
