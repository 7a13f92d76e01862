// The layout dump for tests and scripts: KW_UI_DUMP=<file> writes the window's
// widget-tree dump once it has been painted for the first time, and
// KW_UI_DUMP_QUIT=1 then ends the event loop. Inert when KW_UI_DUMP is unset.
#pragma once

class QWidget;

namespace kw {

// Call before the window is shown. Returns whether a dump was arranged.
bool ZaplanujZrzutInterfejsu(QWidget& p_Okno);

} // namespace kw
