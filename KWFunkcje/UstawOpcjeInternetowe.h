// Applying an internet-options object to the process-wide connection
// settings: the one path the main window and console mode both take.
#pragma once

#include "KWKontrolki/TypyOpcjeInternetowe.h"

namespace kw {

// By Opcje's RodzajPolaczenia: 0 the system's proxy (address cleared, the
// rest kept), 1 direct (HTTP version from OpcjePolaczBezp, the rest kept),
// 2 every proxy field from OpcjeProxy; any other kind changes nothing. A
// missing object raises "PrzesylaczPliku: Niezainicjowany obiekt opcji
// internetowych.".
void UstawOpcjeInternetowe(TOpcjeInternetowe* Opcje);

} // namespace kw
