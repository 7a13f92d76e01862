// The notice that the TLS libraries are missing, as the window shows it: a
// warning hint, at most 500 pixels wide, centred, for at most 30 seconds, with
// the download page as a link. Console mode prints the notice with the test's
// result instead.
#pragma once

#include <QString>

namespace kw {

// The notice in the hint text format: the page address in its link form.
QString TekstPowiadomieniaBrakuSSL();

// True when the TLS libraries cannot be loaded; the notice is then shown when
// called on the main thread of a GUI application.
bool BrakBibliotekSSLZPowiadomieniem();

} // namespace kw
