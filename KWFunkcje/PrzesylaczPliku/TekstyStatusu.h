// Internal to the transfer unit.
//
// The Polish texts of the HTTP client's connection status.
#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

namespace kw {

// The client's connection status (TDaneStatusu::Status).
inline constexpr quint8 hsResolving = 0;
inline constexpr quint8 hsConnecting = 1;
inline constexpr quint8 hsConnected = 2;
inline constexpr quint8 hsDisconnecting = 3;
inline constexpr quint8 hsDisconnected = 4;

// "Szukam...", "Łączę...", "Pobieram..." or "Wysyłam..." (by p_Wysylanie),
// "Rozłączam...", "Rozłączony"; nothing for other statuses, whose text stays.
std::optional<QString> TekstStatusu(quint8 p_Status, bool p_Wysylanie);

} // namespace kw
