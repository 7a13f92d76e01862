// The registry of modeless windows: found again by window class or by the
// frame class they show, listed in a windows menu, closed all at once.
//
// Main thread only. The base form unregisters a registered window when it
// closes or is destroyed, and marks its menu entry on every activation.
// Windows are held weakly: one destroyed without unregistering is dropped.
#pragma once

#include <QMetaObject>

class QMenu;
class QWidget;

namespace kw {

class TObslugaOkienNiemodalnych
{
public:
    TObslugaOkienNiemodalnych() = delete;

    // The windows menu the application assigns (none by default). The entries
    // are built under it: "Zamknij wszystkie otwarte okna", a separator, then
    // one checkable entry per window, in registration order.
    static QMenu* MenuOkien();
    static void UstawMenuOkien(QMenu* p_Menu);

    // Fails an assertion when the window is registered already.
    static void RejestrujOkno(QWidget* p_Okno);
    static void WyrejestrujOkno(QWidget* p_Okno);
    static bool ZarejestrowanoOkno(const QWidget* p_Okno);

    // One window per window class (the class of the object itself).
    static void RejestrujOknoWgKlasy(QWidget* p_Okno);
    static void WyrejestrujOknoWgKlasy(QWidget* p_Okno);
    static bool ZarejestrowanoOknoWgKlasy(const QMetaObject* p_KlasaOkna, QWidget*& p_Okno);

    // One window per frame class shown in it.
    static void RejestrujRamke(const QMetaObject* p_KlasaRamki, QWidget* p_Okno);
    static void WyrejestrujRamke(const QMetaObject* p_KlasaRamki);
    static bool ZarejestrowanoRamke(const QMetaObject* p_KlasaRamki, QWidget*& p_Okno);

    // Checks the window's menu entry (the others of the group uncheck).
    static void OznaczOkno(const QWidget* p_Okno);

    // Closes every registered window, each once: frames' windows, then the
    // windows by class, then the list. A window that refuses to close stays
    // registered. Fails an assertion when a window that did close is still in
    // the frame or class map (it did not unregister itself).
    static void ZamknijOkna();

    // Frees the process-wide stores (unit shutdown).
    static void Finalizuj();
};

} // namespace kw
