/*
 * A plain lookup from status number to shown text, called by the worker under its lock; only
 * hsConnected depends on the direction.
 */
#include "KWFunkcje/PrzesylaczPliku/TekstyStatusu.h"

namespace kw {

std::optional<QString> TekstStatusu(quint8 p_Status, bool p_Wysylanie)
{
    switch (p_Status) {
    case hsResolving:
        return QStringLiteral("Szukam...");
    case hsConnecting:
        return QStringLiteral("Łączę...");
    case hsConnected:
        return p_Wysylanie ? QStringLiteral("Wysyłam...") : QStringLiteral("Pobieram...");
    case hsDisconnecting:
        return QStringLiteral("Rozłączam...");
    case hsDisconnected:
        return QStringLiteral("Rozłączony");
    default:
        // Unlike an empty text, this makes ZmianaStatusu keep the previous one.
        return std::nullopt;
    }
}

} // namespace kw
