// How the header works with its window: an event filter on window() stands in
// for the hooked window procedure. Linux has no non-client hit test, so a
// press on the header starts the window move itself.
#include "KWFunkcje/KWFunGUI.h"
#include "KWKontrolki/KWFormBazowe.h"
#include "KWKontrolki/KWNaglowek.h"
#include "platforma/Vcl/Geometria.h"
#include "platforma/Vcl/StrazWyjatkow.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QShortcut>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QWindow>

#include <utility>

namespace kw {

namespace {

// One handler for the whole program, made on first use and returned by reference, so that
// UstawObslugePomocy can replace it and SkoczDoPomocy can call it.
TObslugaPomocy& ObslugaPomocy()
{
    static TObslugaPomocy obsluga;
    return obsluga;
}

// The corner is 8 by 8 pixels in header coordinates: (7, 7) is inside, (8, 0) is not. The lower
// bounds matter because a grabbed mouse can be released left of or above the header, which gives
// negative values.
bool WRogu(const QPoint& p_Punkt)
{
    return p_Punkt.x() >= 0 && p_Punkt.y() >= 0 && p_Punkt.x() < 8 && p_Punkt.y() < 8;
}

bool CtrlIShift(Qt::KeyboardModifiers p_Modyfikatory)
{
    return p_Modyfikatory.testFlag(Qt::ControlModifier) && p_Modyfikatory.testFlag(Qt::ShiftModifier);
}

// An empty result means "not a file drag" to ZdarzeniePrzeciagania, which then leaves the event
// alone. In a mixed drag the remote addresses are left out and the local paths are kept.
QStringList PlikiLokalne(const QMimeData* p_Dane)
{
    QStringList pliki;
    if (p_Dane == nullptr || !p_Dane->hasUrls())
        return pliki;
    for (const QUrl& url : p_Dane->urls())
        if (url.isLocalFile() && !url.toLocalFile().isEmpty())
            pliki.append(url.toLocalFile());
    return pliki;
}

// Whether a caption double click may maximize the window: an explicit
// maximize hint, or the platform's default hints on a window that is not a
// dialog; never a window of fixed size.
bool MoznaMaksymalizowac(const QWidget* p_Okno)
{
    // Tested first, so a fixed size wins even over an explicit maximize hint.
    if (p_Okno->minimumSize() == p_Okno->maximumSize())
        return false;
    const Qt::WindowFlags flagi = p_Okno->windowFlags();
    if (flagi.testFlag(Qt::WindowMaximizeButtonHint))
        return true;
    return !flagi.testFlag(Qt::CustomizeWindowHint) && qobject_cast<const QDialog*>(p_Okno) == nullptr;
}

} // namespace

void UstawObslugePomocy(TObslugaPomocy p_Obsluga)
{
    ObslugaPomocy() = std::move(p_Obsluga);
}

void SkoczDoPomocy(const QString& p_Sciezka)
{
    ChronWywolanie([&] {
        if (ObslugaPomocy())
            ObslugaPomocy()(p_Sciezka);
    });
}

QString SciezkaNazwKontrolki(const QWidget* p_Kontrolka)
{
    QStringList nazwy;
    // The top-level window adds its name and then ends the walk, because a dialog can have a
    // parent window whose names do not belong in the path. An edit "Nazwa" on an unnamed panel in
    // the window "Okno" gives "Okno.Nazwa"; a null control gives an empty path.
    for (const QWidget* w = p_Kontrolka; w != nullptr; w = w->isWindow() ? nullptr : w->parentWidget()) {
        const QString nazwa = w->objectName();
        if (!nazwa.isEmpty() && !nazwa.startsWith(QLatin1String("qt_")))
            nazwy.prepend(nazwa);
    }
    return nazwy.join(QLatin1Char('.'));
}

void TKWNaglowek::PrzypnijWndProc()
{
    // Without a parent, window() would return the header itself, so that case counts as having no
    // window.
    QWidget* okno = parentWidget() != nullptr ? window() : nullptr;
    if (okno == FOkno)
        return;
    OdepnijWndProc();
    if (okno == nullptr)
        return;
    FOkno = okno;
    okno->installEventFilter(this);
    // The shortcut belongs to the window and works wherever the focus is inside it. If the window
    // is destroyed first it takes the shortcut along, and the QPointer turns null, so the delete
    // in OdepnijWndProc does nothing.
    FSkrotF1 = new QShortcut(QKeySequence(Qt::Key_F1), okno);
    FSkrotF1->setContext(Qt::WindowShortcut);
    connect(FSkrotF1, &QShortcut::activated, this, [this] { ChronWywolanie([this] { ObsluzF1(); }); });
    RejestrujUpuszczanie();
}

void TKWNaglowek::OdepnijWndProc()
{
    // The QPointers are null for widgets already destroyed, so filters are removed only from
    // living ones. The lists and the drag state are reset in either case, ready for another
    // window.
    if (FOkno) {
        FOkno->removeEventFilter(this);
        for (const QPointer<QWidget>& w : std::as_const(FFiltrowaneDzieci))
            if (w)
                w->removeEventFilter(this);
    }
    FFiltrowaneDzieci.clear();
    delete FSkrotF1.data();
    FOkno = nullptr;
    FPrzesuwanie = TPrzesuwanie::Brak;
}

void TKWNaglowek::UstawOnDropFiles(TOnDropFiles p_Obsluga)
{
    FOnDropFiles = std::move(p_Obsluga);
    RejestrujUpuszczanie();
}

void TKWNaglowek::RejestrujUpuszczanie()
{
    // Called both when the window is hooked and when the handler is set, so the two may come in
    // either order; the later call does the work.
    if (!FOkno || !FOnDropFiles)
        return;
    FOkno->setAcceptDrops(true);
    // Edits take text drops themselves; files dropped on them belong to the window.
    for (QWidget* w : FOkno->findChildren<QWidget*>()) {
        // Only children that exist at this moment and accept drops get the filter. A repeated call
        // picks up newer ones, and the contains() test keeps a child from being listed twice.
        if (w == this || !w->acceptDrops() || FFiltrowaneDzieci.contains(w))
            continue;
        w->installEventFilter(this);
        FFiltrowaneDzieci.append(w);
    }
}

// Only ever sets p_Pomin to true; otherwise the caller's value stays as it was.
void TKWNaglowek::DefaultHitTest(const QPoint& p_Punkt, bool& p_Pomin)
{
    if (!FOkno)
        return;
    const QWidget* pod = FOkno->childAt(mapTo(FOkno, p_Punkt));
    if (qobject_cast<const QToolButton*>(pod) != nullptr)
        p_Pomin = true;
}

bool TKWNaglowek::event(QEvent* p_Zdarzenie)
{
    switch (p_Zdarzenie->type()) {
    case QEvent::ParentChange:
        // The old window is released before the new one is hooked. With no new parent the header
        // stays unhooked. FWyrownany separates the first parent, which gives the top alignment,
        // from later ones, where the current alignment is read and applied again.
        ChronWywolanie([&] {
            OdepnijWndProc();
            if (parentWidget() != nullptr) {
                // Top by default; a chosen alignment moves with the header.
                const TAlign wyrownanie = FWyrownany ? DajWyrownanie(this) : TAlign::alTop;
                if (wyrownanie != TAlign::alNone)
                    UstawWyrownanie(this, wyrownanie);
                FWyrownany = true;
                PrzypnijWndProc();
            }
        });
        break;
    case QEvent::Show:
        // The window may have changed without a parent change of our own.
        ChronWywolanie([&] {
            if (FOkno != window())
                PrzypnijWndProc();
        });
        break;
    default:
        break;
    }
    return TKWGradientBazowy::event(p_Zdarzenie);
}

bool TKWNaglowek::eventFilter(QObject* p_Obiekt, QEvent* p_Zdarzenie)
{
    return ChronWywolanie(
        [&] {
            // Drag events come before the window test because the filter also sits on child
            // widgets that accept drops. Everything else from those children passes through
            // untouched.
            switch (p_Zdarzenie->type()) {
            case QEvent::DragEnter:
            case QEvent::DragMove:
            case QEvent::Drop:
                return ZdarzeniePrzeciagania(static_cast<QWidget*>(p_Obiekt), p_Zdarzenie);
            default:
                break;
            }
            if (p_Obiekt != FOkno)
                return false;
            return ZdarzenieOkna(p_Zdarzenie);
        },
        false);
}

bool TKWNaglowek::ZdarzenieOkna(QEvent* p_Zdarzenie)
{
    if (p_Zdarzenie->type() == KomunikatCzyOknoPodpowiedzi()) {
        // A base form answers for itself; any other window through its header.
        if (qobject_cast<TKWFormBazowe*>(FOkno.data()) != nullptr)
            return false;
        const bool modalne = FOkno->windowModality() != Qt::NonModal;
        // A modal window and the main window answer 0. Returning true ends the event here, with
        // the answer left in Wynik.
        static_cast<TKomunikatOkna*>(p_Zdarzenie)->Wynik =
            modalne || GlowneOknoAplikacji() == FOkno ? 0 : OdpowiedzOknaPodpowiedzi;
        return true;
    }
    switch (p_Zdarzenie->type()) {
    case QEvent::WindowActivate:
        // Activation is only observed: returning false lets the window handle the event as usual.
        Aktywacja(true);
        return false;
    case QEvent::WindowDeactivate:
        Aktywacja(false);
        return false;
    case QEvent::MouseButtonPress: {
        // A press on a child that did not take it (a label over the header)
        // reaches the window; the header acts when the point is its own.
        const auto* mysz = static_cast<QMouseEvent*>(p_Zdarzenie);
        const QPoint punkt = mapFrom(FOkno, mysz->position().toPoint());
        // A press the header itself let through is the window's own.
        if (std::exchange(FNacisniecieOddane, false) || !rect().contains(punkt))
            return false;
        return NacisniecieMyszy(punkt, mysz->globalPosition().toPoint(), mysz->button(), mysz->modifiers());
    }
    // Moves and releases are not checked against the header's rectangle, since a drag soon leaves
    // it. Without a drag or crosshair in progress, RuchMyszy and ZwolnienieMyszy return false and
    // the window gets the event.
    case QEvent::MouseMove:
        return RuchMyszy(static_cast<QMouseEvent*>(p_Zdarzenie)->globalPosition().toPoint());
    case QEvent::MouseButtonRelease: {
        const auto* mysz = static_cast<QMouseEvent*>(p_Zdarzenie);
        return ZwolnienieMyszy(mapFrom(FOkno, mysz->position().toPoint()), mysz->globalPosition().toPoint());
    }
    case QEvent::MouseButtonDblClick: {
        const auto* mysz = static_cast<QMouseEvent*>(p_Zdarzenie);
        const QPoint punkt = mapFrom(FOkno, mysz->position().toPoint());
        return mysz->button() == Qt::LeftButton && rect().contains(punkt) &&
               PodwojneKlikniecie(punkt, mysz->modifiers());
    }
    default:
        return false;
    }
}

void TKWNaglowek::Aktywacja(bool p_Aktywne)
{
    if (WyszarzanieDziala())
        update();
    if (p_Aktywne) {
        // Runs at the first activation only. The flag is set before the call, so an activation
        // caused by the handler does not repeat it. It is also set when FBezPluginow suppresses
        // the call, so clearing that option later does not bring the call back.
        if (!FPluginyOk) {
            FPluginyOk = true;
            if (!FBezPluginow && AfterPlugLoad)
                AfterPlugLoad();
        }
        return;
    }
    const auto* forma = qobject_cast<TKWFormBazowe*>(FOkno.data());
    // A base form reports modality through its own CzyModalny; other windows are judged by their
    // Qt modality.
    const bool modalne = forma != nullptr ? forma->CzyModalny() : FOkno->windowModality() != Qt::NonModal;
    // Timers stop only in a modal dialog with a nonzero result, such as 1 for QDialog::Accepted.
    // With a result of 0 they keep running.
    if (auto* dialog = qobject_cast<QDialog*>(FOkno.data());
        dialog != nullptr && modalne && dialog->result() != 0)
        for (QTimer* zegar : dialog->findChildren<QTimer*>())
            zegar->stop();
    // This runs at the first deactivation after the handler was set, not on a close event. To be
    // called again, the handler has to be set again.
    if (OnWindowClose) {
        // Cleared first: the handler runs once even if it deactivates again.
        const TNotify obsluga = std::move(OnWindowClose);
        OnWindowClose = nullptr;
        obsluga();
        PrzywrocOldAppHandle();
    }
}

bool TKWNaglowek::ZdarzeniePrzeciagania(QWidget* p_Odbiorca, QEvent* p_Zdarzenie)
{
    if (!FOnDropFiles || !FOkno)
        return false;
    // Qt's drag enter and drag move events derive from QDropEvent, so one cast serves all three
    // types.
    auto* upuszczenie = static_cast<QDropEvent*>(p_Zdarzenie);
    const QStringList pliki = PlikiLokalne(upuszczenie->mimeData());
    if (pliki.isEmpty())
        return false;
    // Enter and move must be accepted, or Qt would not deliver the drop that follows. The handler
    // is called for the drop alone.
    if (p_Zdarzenie->type() != QEvent::Drop) {
        upuszczenie->acceptProposedAction();
        return true;
    }
    // The position is relative to the widget that received the drop, perhaps an edit deep in the
    // window, so it is mapped to the window.
    MouseDropPos = p_Odbiorca->mapTo(FOkno, upuszczenie->position().toPoint());
    upuszczenie->acceptProposedAction();
    // A copy is called, so the handler may replace OnDropFiles while it runs.
    const TOnDropFiles obsluga = FOnDropFiles;
    obsluga(pliki);
    return true;
}

void TKWNaglowek::ObsluzF1()
{
    // The focused control counts only if it is in this window. Otherwise the window's own
    // remembered focus widget is taken, and failing that the window itself, so the path still
    // names the window.
    QWidget* aktywna = QApplication::focusWidget();
    if (aktywna == nullptr || aktywna->window() != FOkno)
        aktywna = FOkno ? FOkno->focusWidget() : nullptr;
    if (aktywna == nullptr)
        aktywna = FOkno;
    SkoczDoPomocy(SciezkaNazwKontrolki(aktywna));
}

void TKWNaglowek::mousePressEvent(QMouseEvent* p_Zdarzenie)
{
    const bool obsluzone = ChronWywolanie(
        [&] {
            return NacisniecieMyszy(p_Zdarzenie->position().toPoint(),
                                    p_Zdarzenie->globalPosition().toPoint(), p_Zdarzenie->button(),
                                    p_Zdarzenie->modifiers());
        },
        false);
    if (!obsluzone) {
        // An ignored press travels up the parents and can reach the window's event filter. The
        // flag tells ZdarzenieOkna to let it through instead of running the hit test a second
        // time.
        FNacisniecieOddane = true;
        p_Zdarzenie->ignore();
    }
}

void TKWNaglowek::mouseMoveEvent(QMouseEvent* p_Zdarzenie)
{
    if (!ChronWywolanie([&] { return RuchMyszy(p_Zdarzenie->globalPosition().toPoint()); }, false))
        p_Zdarzenie->ignore();
}

void TKWNaglowek::mouseReleaseEvent(QMouseEvent* p_Zdarzenie)
{
    const bool obsluzone = ChronWywolanie(
        [&] {
            return ZwolnienieMyszy(p_Zdarzenie->position().toPoint(),
                                   p_Zdarzenie->globalPosition().toPoint());
        },
        false);
    if (!obsluzone)
        p_Zdarzenie->ignore();
}

void TKWNaglowek::mouseDoubleClickEvent(QMouseEvent* p_Zdarzenie)
{
    const bool obsluzone = ChronWywolanie(
        [&] {
            return p_Zdarzenie->button() == Qt::LeftButton &&
                   PodwojneKlikniecie(p_Zdarzenie->position().toPoint(), p_Zdarzenie->modifiers());
        },
        false);
    if (!obsluzone)
        p_Zdarzenie->ignore();
}

// Shared by the header's own mouse event and the window's filter. True means the press is used up;
// false leaves it to the window. The order of the checks decides who gets the press: crosshair,
// hit test, the window's own dragging, the system move, then the move by hand.
bool TKWNaglowek::NacisniecieMyszy(const QPoint& p_Punkt, const QPoint& p_Globalny,
                                   Qt::MouseButton p_Przycisk, Qt::KeyboardModifiers p_Modyfikatory)
{
    FNacisniecieOddane = false;
    if (p_Przycisk != Qt::LeftButton || !FOkno)
        return false;
    if (CtrlIShift(p_Modyfikatory) && WRogu(p_Punkt)) {
        // With Ctrl+Shift the corner stays client area: the crosshair starts there.
        FCelownik = true;
        FOldCaption = FOkno->windowTitle();
        // The grab brings moves and the release to the header even when the mouse is over other
        // widgets. KoniecCelownika must release it.
        grabMouse(Qt::CrossCursor);
        return true;
    }
    bool pomin = false;
    // A set OnHitTest replaces the default test entirely; a handler that wants both can call
    // DefaultHitTest itself.
    if (OnHitTest)
        OnHitTest(p_Punkt, pomin);
    else
        DefaultHitTest(p_Punkt, pomin);
    if (pomin)
        return false;

    FPunktStartu = p_Globalny;
    FPozycjaOknaStartu = FOkno->pos();
    // Asked before the maximized test below, so a window that moves itself can take the drag in
    // that state too.
    if (auto* samo = dynamic_cast<IPrzesuwanieNaglowkiem*>(FOkno.data());
        samo != nullptr && samo->NaglowekPoczatekPrzesuwania(p_Globalny)) {
        FPrzesuwanie = TPrzesuwanie::PrzezOkno;
        return true;
    }
    // A maximized window stays where it is, as with its caption.
    if (FOkno->isMaximized() || FOkno->isFullScreen())
        return true;
    // There is no native handle until the window has been created, and startSystemMove returns
    // false where the platform cannot do it. Both cases fall back to moving by hand.
    QWindow* natywne = FOkno->windowHandle();
    if (natywne != nullptr && natywne->startSystemMove()) {
        FPrzesuwanie = TPrzesuwanie::Systemowe;
        return true;
    }
    FPrzesuwanie = TPrzesuwanie::Reczne;
    return true;
}

bool TKWNaglowek::RuchMyszy(const QPoint& p_Globalny)
{
    if (FCelownik) {
        RuchCelownika(p_Globalny);
        return true;
    }
    switch (FPrzesuwanie) {
    case TPrzesuwanie::Reczne:
        // Worked out from the start of the drag, so rounding or missed moves do not add up. A
        // window at (100, 50) pressed at (300, 60) goes to (120, 80) when the mouse is at (320,
        // 90).
        FOkno->move(FPozycjaOknaStartu + (p_Globalny - FPunktStartu));
        return true;
    case TPrzesuwanie::PrzezOkno:
        if (auto* samo = dynamic_cast<IPrzesuwanieNaglowkiem*>(FOkno.data()))
            samo->NaglowekPrzesuwanie(p_Globalny);
        return true;
    // The system moves the window itself; the event is only used up here.
    case TPrzesuwanie::Systemowe:
        return true;
    case TPrzesuwanie::Brak:
        break;
    }
    return false;
}

bool TKWNaglowek::ZwolnienieMyszy(const QPoint& p_Punkt, const QPoint& p_Globalny)
{
    if (FCelownik) {
        KoniecCelownika(p_Punkt, p_Globalny);
        return true;
    }
    const TPrzesuwanie bylo = FPrzesuwanie;
    // Cleared before the window is told, so anything it triggers already sees the drag as
    // finished.
    FPrzesuwanie = TPrzesuwanie::Brak;
    if (bylo == TPrzesuwanie::PrzezOkno && FOkno)
        if (auto* samo = dynamic_cast<IPrzesuwanieNaglowkiem*>(FOkno.data()))
            samo->NaglowekKoniecPrzesuwania(p_Globalny);
    return bylo != TPrzesuwanie::Brak;
}

bool TKWNaglowek::PodwojneKlikniecie(const QPoint& p_Punkt, Qt::KeyboardModifiers p_Modyfikatory)
{
    // The corner is client area only while Ctrl+Shift is held.
    if (!FOkno || (WRogu(p_Punkt) && CtrlIShift(p_Modyfikatory)))
        return false;
    // The window is asked first, so it can handle the double click even where MoznaMaksymalizowac
    // would refuse.
    if (auto* samo = dynamic_cast<IPrzesuwanieNaglowkiem*>(FOkno.data());
        samo != nullptr && samo->NaglowekPodwojneKlikniecie())
        return true;
    if (!MoznaMaksymalizowac(FOkno))
        return false;
    if (FOkno->isMaximized())
        FOkno->showNormal();
    else
        FOkno->showMaximized();
    return true;
}

QString TKWNaglowek::SciezkaPodKursorem(const QPoint& p_Globalny) const
{
    // Null when the point is over no widget of this application; the path is then empty.
    QWidget* pod = QApplication::widgetAt(p_Globalny);
    if (pod == nullptr)
        return {};
    QString sciezka = SciezkaNazwKontrolki(pod);
    // The suffix is added only when the cursor is over the top-level window itself, not a child:
    // "Okno fsNormal", for example.
    if (pod->isWindow())
        sciezka += pod->windowFlags().testFlag(Qt::WindowStaysOnTopHint) ? QStringLiteral(" fsStayOnTop")
                                                                         : QStringLiteral(" fsNormal");
    return sciezka;
}

void TKWNaglowek::RuchCelownika(const QPoint& p_Globalny)
{
    if (FOkno)
        FOkno->setWindowTitle(SciezkaPodKursorem(p_Globalny));
}

void TKWNaglowek::KoniecCelownika(const QPoint& p_Punkt, const QPoint& p_Globalny)
{
    FCelownik = false;
    // The grab has to end before the query opens, or the header would keep receiving the mouse
    // meant for it.
    releaseMouse();
    // Restored in both cases, so the title never keeps a control's path.
    if (FOkno)
        FOkno->setWindowTitle(FOldCaption);
    // Releasing in the corner, where the crosshair started, switches the header background instead
    // of naming a control: ttSzklo becomes ttGradient, and any other value becomes ttSzklo.
    if (WRogu(p_Punkt)) {
        UstawTloNaglowka(TloNaglowka() == ttSzklo ? ttGradient : ttSzklo);
        update();
        return;
    }
    // The path is read again at the release point, and the clipboard changes only if the query
    // returns true.
    QString sciezka = SciezkaPodKursorem(p_Globalny);
    if (KWInputQuery(QStringLiteral("Kod komponentu :"), QString(), sciezka))
        QGuiApplication::clipboard()->setText(sciezka);
}

} // namespace kw
