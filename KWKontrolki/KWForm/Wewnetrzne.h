// Shared only between the source files of TKWForm.
#pragma once

#include <QList>
#include <QPointer>

namespace kw {

class TKWForm;

// Visible forms, most recently shown or activated first: the stand-in for
// the z-order of top-level windows, which Qt does not give.
QList<QPointer<TKWForm>>& KolejnoscOkien();
void NaWierzch(TKWForm* p_Okno);
void UsunZKolejnosci(TKWForm* p_Okno);

// The application-wide key preview (installed once).
void ZainstalujPodgladKlawiszy();

} // namespace kw
