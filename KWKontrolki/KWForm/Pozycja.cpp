// Placement of TKWForm: the work window, centring and remembered offsets,
// fitting into a screen's work area, limited maximize and the group move.
#include "KWKontrolki/KWForm.h"

#include "KWKontrolki/KWForm/Wewnetrzne.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>

namespace kw {

namespace {

// The screen the rectangle lies on most, else the nearest one.
QScreen* EkranNajblizszy(const QRect& p_Prostokat)
{
    // Overlap and distance are gathered in one pass. Both comparisons are strict, so of two
    // equally good screens the earlier in Qt's list wins.
    QScreen* najlepszy = nullptr;
    qint64 najwiekszePole = 0;
    qint64 najmniejszaOdleglosc = -1;
    QScreen* najblizszy = nullptr;
    for (QScreen* ekran : QGuiApplication::screens()) {
        const QRect g = ekran->geometry();
        const QRect czesc = g.intersected(p_Prostokat);
        const qint64 pole = czesc.isEmpty() ? 0 : qint64(czesc.width()) * czesc.height();
        if (pole > najwiekszePole) {
            najwiekszePole = pole;
            najlepszy = ekran;
        }
        // The gap is 0 on an axis where the ranges overlap. With a screen spanning 0 to 1919 and a
        // rectangle starting at 2000, dx is 81. The squared distance is enough for comparing, so
        // no root is taken.
        const qint64 dx = std::max({0, g.left() - p_Prostokat.right(), p_Prostokat.left() - g.right()});
        const qint64 dy = std::max({0, g.top() - p_Prostokat.bottom(), p_Prostokat.top() - g.bottom()});
        const qint64 odleglosc = dx * dx + dy * dy;
        if (najmniejszaOdleglosc < 0 || odleglosc < najmniejszaOdleglosc) {
            najmniejszaOdleglosc = odleglosc;
            najblizszy = ekran;
        }
    }
    if (najlepszy)
        return najlepszy;
    // Reached when the rectangle touches no screen, for instance after a monitor was unplugged.
    // The primary screen is the answer if the list was empty, and may itself be null, which
    // callers turn into an empty rectangle.
    return najblizszy ? najblizszy : QGuiApplication::primaryScreen();
}

QRect ObszarEkranu(const QRect& p_Prostokat)
{
    QScreen* ekran = EkranNajblizszy(p_Prostokat);
    return ekran ? ekran->availableGeometry() : QRect();
}

QRect ObszarGlownegoEkranu()
{
    QScreen* ekran = QGuiApplication::primaryScreen();
    return ekran ? ekran->availableGeometry() : QRect();
}

// One axis of the fit: start S and length L of the work area.
void DopasujOs(int& p_Start, int& p_Dlugosc, int p_S, int p_L)
{
    // The length is cut before the position is considered, because a window longer than the area
    // has no start that fits. For an area of 0 to 1080, start 900 and length 300 give start 780;
    // length 1200 becomes 1080 at start 0.
    if (p_Dlugosc > p_L) {
        p_Dlugosc = p_L;
        p_Start = p_S;
    } else if (p_Start < p_S) {
        p_Start = p_S;
    } else if (p_Start + p_Dlugosc > p_S + p_L) {
        p_Start = p_S + p_L - p_Dlugosc;
    }
}

QRect Dopasuj(const QRect& p_Prostokat)
{
    const QRect obszar = ObszarEkranu(p_Prostokat);
    // Without a known work area the rectangle passes through unchanged rather than collapsing to
    // nothing.
    if (obszar.isEmpty())
        return p_Prostokat;
    int x = p_Prostokat.left(), y = p_Prostokat.top();
    int w = p_Prostokat.width(), h = p_Prostokat.height();
    DopasujOs(x, w, obszar.left(), obszar.width());
    DopasujOs(y, h, obszar.top(), obszar.height());
    return QRect(x, y, w, h);
}

// The centring formula; C++ division truncates toward zero, as div does.
QPoint Srodek(const QRect& p_R, int p_W, int p_H)
{
    // When the window is larger than the work window the offset is negative: width 800 and window
    // width 1001 give -201 / 2 = -100. ZapiszPozycje repeats this expression with the same
    // rounding, so change both together.
    return QPoint(p_R.left() + (p_R.width() - p_W) / 2, p_R.top() + (p_R.height() - p_H) / 2);
}

// These numbers are the values of the "State" parameter, compared as literals in WczytajPozycje
// and written as literals in ZapiszPozycje; all three places must agree.
int KodStanu(TWindowState p_Stan)
{
    return p_Stan == TWindowState::wsMaximized ? 2 : p_Stan == TWindowState::wsMinimized ? 1 : 0;
}

} // namespace

// --- bounds --------------------------------------------------------------------------

namespace {

// Shared by all forms of the process, and zero until a visible form has reported a frame.
QMargins& OstatnieMarginesy()
{
    static QMargins marginesy;
    return marginesy;
}

} // namespace

QMargins TKWForm::MarginesyRamki() const
{
    // The window manager tells the frame only once a window is mapped; until
    // then the last frame seen stands in, so that remembered frame sizes do
    // not grow by the frame on every opening.
    if (!isVisible())
        return OstatnieMarginesy();
    const QRect klient = geometry();
    const QRect ramka = frameGeometry();
    const QMargins marginesy(klient.left() - ramka.left(), klient.top() - ramka.top(),
                             ramka.right() - klient.right(), ramka.bottom() - klient.bottom());
    // Zero margins are not remembered, since a window just shown may not have its frame yet;
    // storing them would discard the usable value from an earlier window.
    if (!marginesy.isNull())
        OstatnieMarginesy() = marginesy;
    return marginesy;
}

QRect TKWForm::BoundsRect() const
{
    // The result of MarginesyRamki is ignored on purpose: the call is made for its side effect of
    // refreshing the remembered margins while the real frame can be measured.
    if (isVisible()) {
        (void)MarginesyRamki();
        return frameGeometry();
    }
    // A hidden window's position is its frame's (move() places the frame).
    return QRect(pos(), size().grownBy(MarginesyRamki()));
}

void TKWForm::UstawBounds(const QRect& p_Prostokat)
{
    // The rectangle given is that of the frame, while resize() takes the client size, so the
    // margins come off first. The size is clamped at 0 below, as a tiny rectangle minus the frame
    // could turn negative.
    const QSize klient = p_Prostokat.size().shrunkBy(MarginesyRamki());
    // Under Wayland a client cannot place its windows; the compositor does.
    static const bool wayland = QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
    if (!wayland)
        move(p_Prostokat.topLeft());
    const QSize rozmiar(std::max(0, klient.width()), std::max(0, klient.height()));
    // A locked size moves with the bounds the program sets.
    if (FOgraniczeniaPrzedBlokada)
        setFixedSize(rozmiar);
    else
        resize(rozmiar);
}

// --- the work window -----------------------------------------------------------------

QWidget* TKWForm::WybierzOknoRobocze() const
{
    // The form itself, windows that are not TKWForm and the two named classes with their
    // descendants cannot serve as a work window. The active window is tried first, then the
    // visible forms from the most recently used.
    auto pasuje = [this](const QWidget* p_Okno) {
        return p_Okno && p_Okno != this && IsKWForm(p_Okno) &&
               !InheritsFrom(p_Okno, QStringLiteral("TOknoPodglPodp")) &&
               !InheritsFrom(p_Okno, QStringLiteral("TOknoListyPodp"));
    };
    QWidget* aktywne = QApplication::activeWindow();
    if (aktywne && aktywne != this && pasuje(aktywne))
        return aktywne;
    for (const QPointer<TKWForm>& okno : KolejnoscOkien()) {
        if (okno && okno->isVisible() && pasuje(okno))
            return okno;
    }
    return nullptr;
}

QRect TKWForm::ProstokatOknaRoboczego() const
{
    if (FOknoRobocze)
        return FOknoRobocze->frameGeometry();
    return ObszarGlownegoEkranu();
}

void TKWForm::DajPozycjeSrodka(int& p_X, int& p_Y, int p_Height, int p_Width) const
{
    const QPoint p = Srodek(ProstokatOknaRoboczego(), p_Width, p_Height);
    p_X = p.x();
    p_Y = p.y();
}

QString TKWForm::DajKluczPozycji() const
{
    // The object name is the key, so forms with the same name share one placement entry.
    return objectName();
}

// The result is a frame rectangle in each branch. normalGeometry() excludes the frame, hence the
// added margins; in the pseudo-maximized state Qt knows nothing of the normal rectangle, so the
// one kept by Maksymalizuj is used.
QRect TKWForm::DajNormalnePolozenie() const
{
    if (FPseudoMax)
        return FNormalPosition;
    if (windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen))
        return normalGeometry().marginsAdded(MarginesyRamki());
    return BoundsRect();
}

// --- reading and writing the placement -------------------------------------------------

void TKWForm::WczytajPozycje()
{
    // The work window is chosen here and kept in the field, because ZapiszPozycje computes the
    // offsets relative to it and Maksymalizuj takes its rectangle.
    FOknoRobocze = WybierzOknoRobocze();
    const QRect r = ProstokatOknaRoboczego();
    const QRect biezace = DajNormalnePolozenie();
    int w = biezace.width();
    int h = biezace.height();
    const bool autoConfig = FKWFormOptions.testFlag(TKWFormOption::kwfAutoConfig);
    int stan = 0;
    if (autoConfig) {
        const TParametryPozycji parametry =
            TParametryPozycji::ZTekstu(MagazynPozycji::Daj(DajKluczPozycji()));
        stan = parametry.Calkowita(QStringLiteral("State"), KodStanu(FDefWindowState));
        if (Sizeable()) {
            w = parametry.Calkowita(QStringLiteral("Width"), w);
            h = parametry.Calkowita(QStringLiteral("Height"), h);
        }
        QPoint lewyGorny;
        // Both offsets must be valid integers, otherwise the form is centred. A form designed with
        // another position is centred as well, and becomes poDesigned, so a later reading can use
        // the saved offsets.
        if (FPosition == TPosition::poDesigned && parametry.CzyCalkowita(QStringLiteral("OffsetX")) &&
            parametry.CzyCalkowita(QStringLiteral("OffsetY"))) {
            // Offsets count from the centred position, not from the screen: with a work window at
            // left 100, width 800, and a form 400 wide, the centre puts it at 300, and OffsetX 20
            // makes that 320. The placement thus follows the work window.
            lewyGorny = Srodek(r, w, h) + QPoint(parametry.Calkowita(QStringLiteral("OffsetX"), 0),
                                                 parametry.Calkowita(QStringLiteral("OffsetY"), 0));
        } else {
            FPosition = TPosition::poDesigned;
            lewyGorny = Srodek(r, w, h);
        }
        // Leaving the pseudo-maximized state sets the bounds to FNormalPosition, so it has to come
        // before UstawBounds or it would overwrite the placement just read.
        if (FPseudoMax)
            PrzywrocNormalny();
        UstawBounds(Dopasuj(QRect(lewyGorny, QSize(w, h))));
        // Assigned after PrzywrocNormalny, whose PoZmianieStanuOkna resets this flag. A modeless
        // form gets no limited maximize, whatever was saved.
        FLimitedMax = !FOknoNiemodalne && parametry.Logiczna(QStringLiteral("Limited"), true);
        WczytajUstawieniaKontrolek(parametry);
        if (stan == 0)
            UstawWindowState(TWindowState::wsNormal);
    } else {
        FLimitedMax = !FOknoNiemodalne;
        FPosition = TPosition::poDesigned;
        if (FPseudoMax)
            PrzywrocNormalny();
        UstawBounds(Dopasuj(QRect(Srodek(r, w, h), QSize(w, h))));
    }
    // Maximizing comes last so that Maksymalizuj takes the bounds just restored as the normal
    // rectangle to return to. A saved 2 is ignored when the form has no maximize icon or a fixed
    // size.
    if (autoConfig && stan == 2 && FBorderIcons.testFlag(TBorderIcon::biMaximize) && Sizeable())
        UstawWindowState(TWindowState::wsMaximized);
}

void TKWForm::ZapiszPozycje()
{
    const QRect r = ProstokatOknaRoboczego();
    // The existing entry is the starting point, so parameters not set below keep their values.
    TParametryPozycji parametry = TParametryPozycji::ZTekstu(MagazynPozycji::Daj(DajKluczPozycji()));
    const QRect b = DajNormalnePolozenie();
    const TWindowState stan = WindowState();
    // A normal window lying exactly on its work window's rectangle is saved as maximized. Offsets
    // and sizes are then left as they were, keeping the last distinct normal placement. A
    // minimized window is saved with state 0.
    if (stan != TWindowState::wsNormal || b != r) {
        parametry.UstawCalkowita(QStringLiteral("State"), stan == TWindowState::wsMaximized ? 2 : 0);
        // The exact inverse of the centring, so that a window wider or higher
        // than its work window by an odd amount does not creep by a pixel.
        parametry.UstawCalkowita(QStringLiteral("OffsetX"),
                                 b.left() - r.left() - (r.width() - b.width()) / 2);
        parametry.UstawCalkowita(QStringLiteral("OffsetY"),
                                 b.top() - r.top() - (r.height() - b.height()) / 2);
        parametry.UstawCalkowita(QStringLiteral("Width"), b.width());
        parametry.UstawCalkowita(QStringLiteral("Height"), b.height());
        parametry.UstawLogiczna(QStringLiteral("Limited"), FLimitedMax);
    } else {
        parametry.UstawCalkowita(QStringLiteral("State"), 2);
    }
    ZapiszUstawieniaKontrolek(parametry);
    MagazynPozycji::Ustaw(DajKluczPozycji(), parametry.Tekst());
}

namespace {

// Controls with their own settings are given the list; they keep their
// children's settings themselves.
template <class F> void PrzejdzKontrolki(QWidget* p_Rodzic, F&& p_Dzialanie)
{
    // The search descends through ordinary controls but not into child windows. A control named
    // "lista" gets the prefix "lista.", so two configurable controls of one form need different
    // names to keep their keys apart.
    for (QObject* dziecko : p_Rodzic->children()) {
        auto* kontrolka = qobject_cast<QWidget*>(dziecko);
        if (!kontrolka || kontrolka->isWindow())
            continue;
        if (auto* konfig = dynamic_cast<IKonfigKontrolki*>(kontrolka))
            p_Dzialanie(*konfig, kontrolka->objectName() + QLatin1Char('.'));
        else
            PrzejdzKontrolki(kontrolka, p_Dzialanie);
    }
}

} // namespace

void TKWForm::WczytajUstawieniaKontrolek(const TParametryPozycji& p_Parametry)
{
    PrzejdzKontrolki(this, [&](IKonfigKontrolki& p_Konfig, const QString& p_Prefiks) {
        p_Konfig.WczytajUstawienia(p_Parametry, p_Prefiks);
    });
}

void TKWForm::ZapiszUstawieniaKontrolek(TParametryPozycji& p_Parametry)
{
    PrzejdzKontrolki(this, [&](IKonfigKontrolki& p_Konfig, const QString& p_Prefiks) {
        p_Konfig.ZapiszUstawienia(p_Parametry, p_Prefiks);
    });
}

// --- window state and limited maximize ----------------------------------------------------

TWindowState TKWForm::WindowState() const
{
    // Minimized is tested first, because Qt keeps the maximized flag on a minimized window.
    // FPseudoMax counts as maximized even though the platform sees a normal window.
    const Qt::WindowStates stan = windowState();
    if (stan & Qt::WindowMinimized)
        return TWindowState::wsMinimized;
    if (FPseudoMax || (stan & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        return TWindowState::wsMaximized;
    return TWindowState::wsNormal;
}

void TKWForm::UstawWindowState(TWindowState p_Stan)
{
    switch (p_Stan) {
    case TWindowState::wsNormal:
        if (FPseudoMax) {
            PrzywrocNormalny();
        } else if (windowState() & (Qt::WindowMaximized | Qt::WindowMinimized)) {
            // The flag marks the state change as the form's own while setWindowState runs;
            // PoZmianieStanuOkna is then called explicitly.
            FWlasnaZmianaStanu = true;
            setWindowState(windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized));
            FWlasnaZmianaStanu = false;
            PoZmianieStanuOkna();
        }
        return;
    case TWindowState::wsMinimized:
        FWlasnaZmianaStanu = true;
        setWindowState(windowState() | Qt::WindowMinimized);
        FWlasnaZmianaStanu = false;
        PoZmianieStanuOkna();
        return;
    case TWindowState::wsMaximized:
        Maksymalizuj();
        return;
    }
}

void TKWForm::Maksymalizuj()
{
    // Read before anything changes, since afterwards the bounds would already be those of the
    // maximized window.
    const QRect normalne = DajNormalnePolozenie();
    if (FLimitedMax && FOknoRobocze) {
        const QRect robocze = FOknoRobocze->frameGeometry();
        // The limit applies only if the work window is at least as large as the normal form in
        // both directions. A form of 900 x 700 over a work window of 1000 x 600 is maximized in
        // the ordinary way, as maximizing must not shrink it.
        if (robocze.height() >= normalne.height() && robocze.width() >= normalne.width()) {
            // Qt cannot bound a window manager's maximize, so the window stays
            // normal for the platform and only takes the work window's rectangle.
            FWlasnaZmianaStanu = true;
            if (windowState() & (Qt::WindowMaximized | Qt::WindowMinimized))
                setWindowState(windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized));
            FNormalPosition = normalne;
            FPseudoMax = true;
            UstawBounds(robocze);
            FWlasnaZmianaStanu = false;
            PoZmianieStanuOkna();
            return;
        }
    }
    // The normal bounds are put back before the platform maximizes, so that Qt remembers them, and
    // not the work window's rectangle, as the geometry to restore.
    if (FPseudoMax)
        PrzywrocNormalny();
    FWlasnaZmianaStanu = true;
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
    FWlasnaZmianaStanu = false;
    PoZmianieStanuOkna();
}

void TKWForm::PrzywrocNormalny()
{
    if (!FPseudoMax)
        return;
    // Cleared before the final call, because WindowState() reports maximized while it is set and
    // PoZmianieStanuOkna would then do nothing.
    FPseudoMax = false;
    FMaxMove = false;
    UstawBounds(FNormalPosition);
    PoZmianieStanuOkna();
}

// Each return to normal renews the limited maximize for a form that is not modeless. A full
// maximize chosen by double click therefore lasts until the form is next restored.
void TKWForm::PoZmianieStanuOkna()
{
    if (WindowState() == TWindowState::wsNormal)
        FLimitedMax = !FOknoNiemodalne;
}

bool TKWForm::CzyOgraniczonaMaksymalizacja() const
{
    if (!FOknoRobocze || WindowState() != TWindowState::wsMaximized || !FLimitedMax)
        return false;
    const QRect okno = frameGeometry();
    const QRect obszar = ObszarEkranu(okno);
    // maximumHeight() and maximumWidth() concern the client area, so the frame is added before
    // comparing with frame sizes. A window stopped by its own maximum size counts as reaching that
    // edge.
    const int ramkaPion = okno.height() - geometry().height();
    const int ramkaPoziom = okno.width() - geometry().width();
    const bool dol = okno.bottom() == obszar.bottom() ||
                     (maximumHeight() < QWIDGETSIZE_MAX && okno.height() == maximumHeight() + ramkaPion);
    const bool prawo = okno.right() == obszar.right() ||
                       (maximumWidth() < QWIDGETSIZE_MAX && okno.width() == maximumWidth() + ramkaPoziom);
    const bool pokrywa = okno.top() == obszar.top() && okno.left() == obszar.left() && dol && prawo;
    // A limited maximize that fills the whole work area looks like a full one and gives false, so
    // dragging by it does not start a group move.
    return !pokrywa;
}

// --- group move ------------------------------------------------------------------------

void TKWForm::PoczatekRuchuGrupowego()
{
    // The work window is asked first and may pass the request on to its own work window, so a
    // chain of windows maximized into one another starts moving together.
    if (auto* robocze = qobject_cast<TKWForm*>(FOknoRobocze.data()))
        robocze->KWStartMaxMove();
    FMaxMove = true;
}

void TKWForm::PrzesunGrupowo(int p_Dx, int p_Dy)
{
    if (auto* robocze = qobject_cast<TKWForm*>(FOknoRobocze.data()))
        robocze->KWMaxMove(p_Dx, p_Dy);
    // The remembered normal rectangle travels along, so restoring after the drag puts the form in
    // the same place relative to its work window.
    FNormalPosition.translate(p_Dx, p_Dy);
    move(pos() + QPoint(p_Dx, p_Dy));
}

void TKWForm::KoniecRuchuGrupowego()
{
    FMaxMove = false;
    if (auto* robocze = qobject_cast<TKWForm*>(FOknoRobocze.data()))
        robocze->KWEndMaxMove();
}

void TKWForm::KWStartMaxMove()
{
    // The FMaxMove test makes a repeated start harmless. A work window that is not itself limited
    // stays out of the group state and is simply moved by KWMaxMove.
    if (!FMaxMove && CzyOgraniczonaMaksymalizacja())
        PoczatekRuchuGrupowego();
}

void TKWForm::KWMaxMove(int p_Dx, int p_Dy)
{
    if (FMaxMove)
        PrzesunGrupowo(p_Dx, p_Dy);
    else
        move(pos() + QPoint(p_Dx, p_Dy));
}

void TKWForm::KWEndMaxMove()
{
    if (FMaxMove)
        KoniecRuchuGrupowego();
}

bool TKWForm::NaglowekPoczatekPrzesuwania(const QPoint& p_Punkt)
{
    // Maximized into its work window the form keeps its place: dragged, it
    // moves only with the work windows, as a group.
    if (!FPseudoMax && !CzyOgraniczonaMaksymalizacja())
        return false;
    FLastPosition = p_Punkt;
    return true;
}

void TKWForm::NaglowekPrzesuwanie(const QPoint& p_Punkt)
{
    if (p_Punkt == FLastPosition || !(FMaxMove || CzyOgraniczonaMaksymalizacja()))
        return;
    const QPoint krok = p_Punkt - FLastPosition;
    FLastPosition = p_Punkt;
    // The group move starts with the first real displacement, so a mere click on the caption does
    // not begin one. From (10, 10) to (13, 8) the step passed on is (3, -2).
    if (!FMaxMove)
        PoczatekRuchuGrupowego();
    PrzesunGrupowo(krok.x(), krok.y());
}

void TKWForm::NaglowekKoniecPrzesuwania(const QPoint& /*p_Punkt*/)
{
    if (FMaxMove)
        KoniecRuchuGrupowego();
}

bool TKWForm::NaglowekPodwojneKlikniecie()
{
    if (CzyOgraniczonaMaksymalizacja()) {
        // The order matters: returning to normal sets FLimitedMax again, so it is cleared after
        // that and before maximizing. This turns the limited maximize into a full one.
        UstawWindowState(TWindowState::wsNormal);
        FLimitedMax = false;
        UstawWindowState(TWindowState::wsMaximized);
        return true;
    }
    // Maximized into a work window that covers the screen (or is gone): the
    // caption's double click restores it, as for any maximized window.
    if (FPseudoMax) {
        UstawWindowState(TWindowState::wsNormal);
        return true;
    }
    return false;
}

} // namespace kw
