/*
 * Keeps one tracer pointer for the whole process in an atomic, so it can be read and replaced from
 * different threads.
 */
#include "KWKontrolki/TypyPolBazowe/PamiecModelu.h"

#include <atomic>

namespace kw {

namespace {

std::atomic<ISledzeniePamieci*> Sledzenie{nullptr};

} // namespace

ISledzeniePamieci* SledzeniePamieci() noexcept
{
    return Sledzenie.load(std::memory_order_acquire);
}

void UstawSledzeniePamieci(ISledzeniePamieci* p_Sledzenie) noexcept
{
    // Release pairs with the acquire load above: a thread that sees the pointer also sees the
    // tracer's earlier initialisation.
    Sledzenie.store(p_Sledzenie, std::memory_order_release);
}

} // namespace kw
