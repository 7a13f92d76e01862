// Hint windows: short messages that do not block the user's work.
//
//     PokazPodpowiedz("Zapisano plik.", -1, "IdZapisu", {}, fpInformacja, 10);
//
// Both functions may be called from any thread: another thread's requests are
// queued and shown on the main thread when its event loop runs. Hint texts use
// the hint text format (OknoPokazPodpowiedz/FormatPodpowiedzi.h) and break lines
// on CR only.
#pragma once

#include "KWKontrolki/OknoPokazPodpowiedz/UkladOkna.h"
#include "KWKontrolki/OknoPokazPodpowiedz/ZdarzeniaEkranu.h"
#include "KWKontrolki/TypyPodpowiedzi.h"

#include <QString>

namespace kw {

// Shows a hint. Width -1 is 300 pixels; flags -1 are none; time limit in
// seconds (BezLimituCzasu: none); positions are coordinates in the work area
// or the codes pozMargines, pozDoKonca, pozSrodek, pozSrodekFormy. Note: Y
// comes before X. Nothing is shown in silent (service) mode, without a
// QApplication (console mode), with the flag fpNiePokazuj, or with the switch
// "p" for anything but an error hint.
void PokazPodpowiedz(const QString& p_Podpowiedz, int p_MaxSzerOkna = -1, const QString& p_KodGUIDPodp = {},
                     TProcLinkOnClick p_ProcLinkOnClick = {}, int p_Flagi = -1,
                     int p_MaxCzasWSek = BezLimituCzasu, int p_PozY = pozSrodek, int p_PozX = pozSrodek);

// Closes the hint windows whose identifier and text match (an empty argument
// matches anything).
void UkryjPodpowiedz(const QString& p_KodGUIDPodp = {}, const QString& p_Podpowiedz = {});

// The maker's support e-mail address of the notice a worker thread's modal
// hint carries: the named parameter "AdresPomocy", empty by default.
QString AdresPomocyTechnicznej();

} // namespace kw
