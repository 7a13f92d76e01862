/*
 * Sends a caught exception to one reporter shared by the whole process, or to qWarning when none
 * is set. The reporter has no lock, so it must not be replaced while another thread reports.
 */
#include "platforma/Vcl/StrazWyjatkow.h"

#include <QtGlobal>

namespace kw {

namespace {

TZglaszanieWyjatkow& Zglaszanie()
{
    static TZglaszanieWyjatkow zglaszanie;
    return zglaszanie;
}

void ZglosDomyslnie(std::exception_ptr p_Wyjatek) noexcept
{
    try {
        std::rethrow_exception(p_Wyjatek);
    } catch (const std::exception& e) {
        qWarning("Wyjątek w obsłudze zdarzenia: %s", e.what());
    } catch (...) {
        qWarning("Nieznany wyjątek w obsłudze zdarzenia");
    }
}

} // namespace

void UstawZglaszanieWyjatkow(TZglaszanieWyjatkow p_Zglaszanie)
{
    Zglaszanie() = std::move(p_Zglaszanie);
}

void ZglosWyjatek(std::exception_ptr p_Wyjatek) noexcept
{
    // std::rethrow_exception must not be given a null pointer, so an empty one ends here.
    if (!p_Wyjatek)
        return;
    if (!Zglaszanie()) {
        ZglosDomyslnie(p_Wyjatek);
        return;
    }
    try {
        Zglaszanie()(p_Wyjatek);
    } catch (...) {
        // The reporter itself failed: the original error must still be seen.
        ZglosDomyslnie(p_Wyjatek);
        // Inside this handler current_exception is the reporter's own error, logged second.
        ZglosDomyslnie(std::current_exception());
    }
}

} // namespace kw
