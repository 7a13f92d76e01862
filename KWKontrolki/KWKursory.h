// The control kit's screen cursors 1..7, registered when the unit starts
// (after the application object exists).
#pragma once

#include "platforma/Vcl/KursorEkranu.h"

namespace kw {

inline constexpr TCursor crRaczka = 1;
inline constexpr TCursor crChwyt = 2;
inline constexpr TCursor crLupka = 3;
// Links and clickable labels.
inline constexpr TCursor crPalec = 4;
inline constexpr TCursor crZakres = 5;
inline constexpr TCursor crZakaz = 6;
inline constexpr TCursor crUsun = 7;

// Registers the seven cursors ("RACZKA", "CHWYT", "LUPKA", "PALEC",
// "ZAKRES", "ZAKAZ", "USUN", in this order). Idempotent.
void ZarejestrujKursoryKW();

} // namespace kw
