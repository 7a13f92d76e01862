/*
 * Picks the text a user sees for an exception: a stored pointer is rethrown to recover its type,
 * the reference overload then takes the program's own message or what(), and a fixed sentence
 * covers whatever is left.
 */
#include "platforma/TekstWyjatku.h"

#include "platforma/Wyjatki.h"

namespace kw {

namespace {

QString TekstNieznanegoWyjatku()
{
    return QStringLiteral("Nieoczekiwany błąd programu.");
}

} // namespace

QString TekstWyjatku(const std::exception& p_Wyjatek)
{
    if (const auto* Nasz = dynamic_cast<const Exception*>(&p_Wyjatek))
        return Nasz->Message();
    return QString::fromUtf8(p_Wyjatek.what());
}

QString TekstBiezacegoWyjatku()
{
    return TekstWyjatku(std::current_exception());
}

QString TekstWyjatku(std::exception_ptr p_Wyjatek)
{
    if (!p_Wyjatek)
        return TekstNieznanegoWyjatku();
    try {
        std::rethrow_exception(p_Wyjatek);
    } catch (const std::exception& e) {
        return TekstWyjatku(e);
    } catch (...) {
        return TekstNieznanegoWyjatku();
    }
}

} // namespace kw
