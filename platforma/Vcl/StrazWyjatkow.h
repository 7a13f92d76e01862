// The boundary every slot and event handler runs behind: no exception may
// leave into Qt's event loop. What is caught goes to the reporter the library
// installs (its error dialog), by default to qWarning.
#pragma once

#include <exception>
#include <functional>
#include <utility>

namespace kw {

using TZglaszanieWyjatkow = std::function<void(std::exception_ptr)>;

// Replaces the reporter; an empty function restores the default.
void UstawZglaszanieWyjatkow(TZglaszanieWyjatkow p_Zglaszanie);
// Hands the exception to the reporter. Never raises: a reporter that raises is
// itself reported by qWarning.
void ZglosWyjatek(std::exception_ptr p_Wyjatek) noexcept;

template <class F> void ChronWywolanie(F&& p_Cialo) noexcept
{
    try {
        std::forward<F>(p_Cialo)();
    } catch (...) {
        ZglosWyjatek(std::current_exception());
    }
}

// As above; returns p_GdyBlad when the body raised.
template <class R, class F> R ChronWywolanie(F&& p_Cialo, R p_GdyBlad) noexcept
{
    try {
        return std::forward<F>(p_Cialo)();
    } catch (...) {
        ZglosWyjatek(std::current_exception());
        return p_GdyBlad;
    }
}

} // namespace kw
