/*
 * Builds a form's frame and size limits, shows and hides it, takes it through closing, and reacts
 * to activation, moves and state changes. Close requests from done(), a modal result or the window
 * manager meet in SciezkaZamykania, which asks CloseQuery, then lets DoClose settle the action;
 * the caller carries that action out. FTrwaZamykanie marks a close in progress and refuses a
 * nested one. setVisible ties the rest together: it places the form, applies the constraints,
 * holds the size and updates the shared window order, and on hiding releases the hold.
 */
#include "KWKontrolki/KWForm.h"

#include "KWKontrolki/KWForm/Wewnetrzne.h"
#include "KWKontrolki/ObslugaOkienNiemodalnych.h"
#include "platforma/Vcl/KlawiszeDialogu.h"
#include "platforma/Vcl/Przyciski.h"
#include "platforma/Vcl/StrazWyjatkow.h"

#include <QAbstractItemView>
#include <QCloseEvent>
#include <QKeyEvent>

namespace kw {

// Front to back: the form shown or activated last comes first. The entries do not own their forms;
// one whose form is destroyed reads as null.
QList<QPointer<TKWForm>>& KolejnoscOkien()
{
    static QList<QPointer<TKWForm>> okna;
    return okna;
}

// Sweeps out null entries on the same pass, so the list does not grow with dead forms.
void UsunZKolejnosci(TKWForm* p_Okno)
{
    auto& okna = KolejnoscOkien();
    okna.removeIf([p_Okno](const QPointer<TKWForm>& p_Wpis) { return p_Wpis.isNull() || p_Wpis == p_Okno; });
}

// Removing first keeps a single entry per form, however often it is activated.
void NaWierzch(TKWForm* p_Okno)
{
    UsunZKolejnosci(p_Okno);
    KolejnoscOkien().prepend(p_Okno);
}

// FOwner is kept apart from the Qt parent because ZastosujFlagiOkna may detach the window and
// later need the owner again.
TKWForm::TKWForm(QWidget* p_Owner) : TKWFormBazowe(p_Owner), FOwner(p_Owner)
{
    Inicjuj();
}

TKWForm::TKWForm(QWidget* p_Owner, IKWDostep* p_UchwytDostep)
    : TKWFormBazowe(p_Owner), FUchwytDostep(p_UchwytDostep), FOwner(p_Owner)
{
    Inicjuj();
}

TKWForm::TKWForm(QWidget* p_Owner, TObiektBazowy* p_ObiektBazowy) : TKWFormBazowe(p_Owner), FOwner(p_Owner)
{
    // With a null object, or a parent of another type, the host handle stays null.
    if (p_ObiektBazowy)
        if (auto* nakladka = dynamic_cast<TNakladkaObiekt*>(p_ObiektBazowy->Rodzic()))
            FUchwytDostep = nakladka->UchwytDostep();
    Inicjuj();
}

Qt::WindowFlags FlagiRamki(TFormBorderStyle p_Styl, TBorderIcons p_Ikony, bool p_NaWierzchu)
{
    Qt::WindowFlags flagi = Qt::Dialog;
    if (p_NaWierzchu)
        flagi |= Qt::WindowStaysOnTopHint;
    // Without a border the icons are ignored altogether.
    if (p_Styl == TFormBorderStyle::bsNone)
        return flagi | Qt::FramelessWindowHint;
    // Customized, so the platform adds no buttons of its own.
    flagi |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    // No system menu means no buttons at all: biMinimize and biMaximize have no effect without
    // biSystemMenu.
    if (!p_Ikony.testFlag(TBorderIcon::biSystemMenu))
        return flagi;
    flagi |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    // The other styles get only the close button. For example, bsDialog with the default three
    // icons shows neither minimize nor maximize.
    if (p_Styl == TFormBorderStyle::bsSingle || p_Styl == TFormBorderStyle::bsSizeable) {
        if (p_Ikony.testFlag(TBorderIcon::biMinimize))
            flagi |= Qt::WindowMinimizeButtonHint;
        if (p_Ikony.testFlag(TBorderIcon::biMaximize))
            flagi |= Qt::WindowMaximizeButtonHint;
    }
    return flagi;
}

void TKWForm::Inicjuj()
{
    FKWFormOptions = TKWFormOption::kwfAutoConfig;
    ZastosujStylRamki();
    TKlawiszeDialogu::Zainstaluj(this);
    ZainstalujPodgladKlawiszy();
}

TKWForm::~TKWForm()
{
    // The child controls still exist in this body, so the header can be unhooked. Calls made here
    // resolve to this class's versions, not to a descendant's overrides.
    ChronWywolanie([this] {
        Wyrejestruj();
        OdinstalujWndProc();
    });
    UsunZKolejnosci(this);
    FNakladkaObiekt.reset();
}

void TKWForm::Wyrejestruj()
{
    // The registry is asked too, because the application may have registered the window itself
    // without setting the flag. A form already unregistered by DoClose passes through here again
    // without effect.
    if (FZarejestrowanoOknoNiemodalne || TObslugaOkienNiemodalnych::ZarejestrowanoOkno(this)) {
        FZarejestrowanoOknoNiemodalne = false;
        TObslugaOkienNiemodalnych::WyrejestrujOkno(this);
    }
}

void TKWForm::ZarejestrujOknoNiemodalne()
{
    FOknoNiemodalne = true;
    if (!FZarejestrowanoOknoNiemodalne) {
        TObslugaOkienNiemodalnych::RejestrujOkno(this);
        // Set only after the registration returned, so a call that raised can be repeated.
        FZarejestrowanoOknoNiemodalne = true;
    }
}

// --- construction phases ---------------------------------------------------------

void TKWForm::AfterConstruction()
{
    TKWFormBazowe::AfterConstruction();
    Loaded();
}

void TKWForm::ZainstalujWndProc()
{
    // A header takes over the window's messages; the form's own hook is then
    // not needed (the form still answers the hint query itself, see event()).
    FNaglowek = findChild<TKWNaglowek*>();
    if (FNaglowek)
        FNaglowek->PrzypnijWndProc();
    else
        TKWFormBazowe::ZainstalujWndProc();
}

void TKWForm::OdinstalujWndProc()
{
    // FNaglowek becomes null by itself if the header was destroyed before the form.
    if (FNaglowek) {
        FNaglowek->OdepnijWndProc();
        FNaglowek->PrzywrocOldAppHandle();
    }
}

void TKWForm::Loaded()
{
    // Overrides whatever KeyPreview was set to before loading.
    FKeyPreview = true;
    // A missing component arrives as null, fails the cast and is skipped. A tooltip the form
    // already has is kept.
    auto podpowiedz = [](QObject* p_Obiekt, const QString& p_Tekst) {
        if (auto* przycisk = qobject_cast<QWidget*>(p_Obiekt)) {
            if (przycisk->toolTip().isEmpty())
                przycisk->setToolTip(p_Tekst);
        }
    };
    QObject* ok = FindComponent(QStringLiteral("butOk"));
    if (!ok)
        ok = FindComponent(QStringLiteral("butZamknij"));
    podpowiedz(ok, QStringLiteral("Shift+Enter"));
    podpowiedz(FindComponent(QStringLiteral("butAnuluj")), QStringLiteral("Esc"));
}

// --- properties ----------------------------------------------------------------------

bool TKWForm::Sizeable() const
{
    return FBorderStyle == TFormBorderStyle::bsSizeable || FBorderStyle == TFormBorderStyle::bsSizeToolWin;
}

// Subtracts the frame from each window limit. With a frame of 8 pixels left and right, MinWidth
// 200 gives a client minimum of 184, and MaxWidth 0 gives QWIDGETSIZE_MAX. A limit smaller than
// the frame gives 0, never a negative size.
std::pair<QSize, QSize> OgraniczeniaKlienta(const TSizeConstraints& p_Ograniczenia, const QMargins& p_Ramka)
{
    const int poziomo = p_Ramka.left() + p_Ramka.right();
    const int pionowo = p_Ramka.top() + p_Ramka.bottom();
    const auto najmniej = [](int p_Granica, int p_Ramka) {
        return p_Granica > 0 ? std::max(0, p_Granica - p_Ramka) : 0;
    };
    const auto najwiecej = [](int p_Granica, int p_Ramka) {
        return p_Granica > 0 ? std::max(0, p_Granica - p_Ramka) : QWIDGETSIZE_MAX;
    };
    return {QSize(najmniej(p_Ograniczenia.MinWidth, poziomo), najmniej(p_Ograniczenia.MinHeight, pionowo)),
            QSize(najwiecej(p_Ograniczenia.MaxWidth, poziomo), najwiecej(p_Ograniczenia.MaxHeight, pionowo))};
}

void TKWForm::UstawConstraints(const TSizeConstraints& p_Ograniczenia)
{
    FConstraints = p_Ograniczenia;
    // Forgetting the last frame forces the new limits through; otherwise ZastosujConstraints would
    // return early because the frame has not changed.
    FRamkaOgraniczen.reset();
    ZastosujConstraints();
}

QSize TKWForm::MinimalnyRozmiarKlienta() const
{
    return OgraniczeniaKlienta(FConstraints, MarginesyRamki()).first;
}

void TKWForm::ZastosujConstraints()
{
    const TSizeConstraints& c = FConstraints;
    if (c.MinWidth <= 0 && c.MinHeight <= 0 && c.MaxWidth <= 0 && c.MaxHeight <= 0)
        return;
    const QMargins ramka = MarginesyRamki();
    // moveEvent calls this on every move, so limits already fitted to this frame are not set again
    // and PoZmianieOgraniczen is not repeated.
    if (FRamkaOgraniczen == ramka)
        return;
    FRamkaOgraniczen = ramka;
    const auto [najmniejszy, najwiekszy] = OgraniczeniaKlienta(c, ramka);
    // Only the limits that are set; the others stay the form's own. While
    // the size is held they take effect when it is released.
    QSize min = FOgraniczeniaPrzedBlokada ? FOgraniczeniaPrzedBlokada->first : minimumSize();
    QSize max = FOgraniczeniaPrzedBlokada ? FOgraniczeniaPrzedBlokada->second : maximumSize();
    if (c.MinWidth > 0)
        min.setWidth(najmniejszy.width());
    if (c.MinHeight > 0)
        min.setHeight(najmniejszy.height());
    if (c.MaxWidth > 0)
        max.setWidth(najwiekszy.width());
    if (c.MaxHeight > 0)
        max.setHeight(najwiekszy.height());
    // Writing to the form here would break the fixed size, so only the saved pair changes.
    if (FOgraniczeniaPrzedBlokada) {
        *FOgraniczeniaPrzedBlokada = {min, max};
    } else {
        setMinimumSize(min);
        setMaximumSize(max);
    }
    PoZmianieOgraniczen();
}

void TKWForm::UstawBorderStyle(TFormBorderStyle p_Styl)
{
    FBorderStyle = p_Styl;
    ZastosujStylRamki();
}

void TKWForm::UstawBorderIcons(TBorderIcons p_Ikony)
{
    FBorderIcons = p_Ikony;
    ZastosujStylRamki();
}

void TKWForm::UstawNaWierzchu(bool p_Wartosc)
{
    FNaWierzchu = p_Wartosc;
    ZastosujStylRamki();
}

void TKWForm::ZastosujStylRamki()
{
    const Qt::WindowFlags flagi = FlagiRamki(FBorderStyle, FBorderIcons, FNaWierzchu);
    // Skipping equal flags spares a visible window from being hidden and shown again.
    if (windowFlags() == flagi)
        return;
    // New flags hide a shown window.
    const bool widoczne = isVisible();
    // The show() that follows goes through setVisible, so the placement is read and OnShow fires
    // once more.
    setWindowFlags(flagi);
    if (widoczne)
        show();
}

void TKWForm::ZablokujRozmiar()
{
    // A second hold would save the fixed size as the form's own limits and lose the real ones.
    if (Sizeable() || FOgraniczeniaPrzedBlokada)
        return;
    FOgraniczeniaPrzedBlokada.emplace(minimumSize(), maximumSize());
    setFixedSize(size());
}

void TKWForm::OdblokujRozmiar()
{
    if (!FOgraniczeniaPrzedBlokada)
        return;
    const auto [najmniejszy, najwiekszy] = *FOgraniczeniaPrzedBlokada;
    // Once the saved pair is gone, ZastosujConstraints writes to the form directly again.
    FOgraniczeniaPrzedBlokada.reset();
    setMinimumSize(najmniejszy);
    setMaximumSize(najwiekszy);
}

void TKWForm::UstawShowOnTaskbar(bool p_Wartosc)
{
    if (FShowOnTaskbar == p_Wartosc)
        return;
    FShowOnTaskbar = p_Wartosc;
    ZastosujFlagiOkna();
}

void TKWForm::UstawRodzicOknaPulpit(bool p_Wartosc)
{
    if (FRodzicOknaPulpit == p_Wartosc)
        return;
    FRodzicOknaPulpit = p_Wartosc;
    ZastosujFlagiOkna();
}

void TKWForm::ZastosujFlagiOkna()
{
    // A window with a parent is its transient: no taskbar button, owned by
    // the parent. Both properties make the window stand on its own.
    QWidget* rodzic = (FShowOnTaskbar || FRodzicOknaPulpit) ? nullptr : FOwner.data();
    if (parentWidget() == rodzic)
        return;
    const bool widoczne = isVisible();
    // The flags are passed along because setParent with a parent alone would reset them and lose
    // the frame style.
    setParent(rodzic, windowFlags());
    // Without a Qt parent the owner no longer deletes the form, so its destruction is wired up
    // here. UniqueConnection keeps repeated switching from adding duplicates.
    if (!rodzic && FOwner)
        connect(FOwner, &QObject::destroyed, this, &QObject::deleteLater, Qt::UniqueConnection);
    if (widoczne)
        show();
}

void TKWForm::UstawModalResult(int p_Wynik)
{
    FModalResult = p_Wynik;
    // Outside a modal loop the result is only stored. Inside one, done() may reset it to mrNone if
    // the close is refused.
    if (p_Wynik != mrNone && CzyModalny())
        done(p_Wynik);
}

// --- showing and closing -------------------------------------------------------------

void TKWForm::setVisible(bool p_Widoczny)
{
    // Only a real change from hidden to shown runs DoShow; showing a visible form again does not
    // fire OnShow.
    if (p_Widoczny && !isVisible()) {
        ChronWywolanie([this] {
            PoKonstrukcji();
            if (!FTrwaZamykanie)
                DoShow();
        });
    } else if (!p_Widoczny && isVisible()) {
        // DoClose leaves the flag set for caHide and caFree. Clearing it here lets a hidden form
        // be shown and closed again.
        FTrwaZamykanie = false;
    }
    if (p_Widoczny) {
        // The order matters: the constraints must reach the form's own limits before the hold
        // saves them, and both follow the placement made in DoShow, whose size is the one to be
        // held.
        ZastosujConstraints();
        ZablokujRozmiar();
    }
    TKWFormBazowe::setVisible(p_Widoczny);
    if (!p_Widoczny)
        OdblokujRozmiar();
    if (p_Widoczny && isVisible())
        NaWierzch(this);
    else if (!p_Widoczny)
        UsunZKolejnosci(this);
}

void TKWForm::DoShow()
{
    // Placed first, so an OnShow handler sees the final position and may still change it.
    WczytajPozycje();
    if (OnShow)
        OnShow();
}

bool TKWForm::CloseQuery()
{
    if (FTrwaZamykanie)
        return false;
    // Closing is allowed unless a handler says otherwise.
    bool moznaZamknac = true;
    if (OnCloseQuery)
        OnCloseQuery(moznaZamknac);
    return moznaZamknac;
}

void TKWForm::DoClose(TCloseAction& p_Akcja)
{
    if (FTrwaZamykanie)
        return;
    // Set before any handler runs, so a close requested from within OnClose is refused.
    FTrwaZamykanie = true;
    if (FOknoNiemodalne) {
        p_Akcja = TCloseAction::caFree;
        Wyrejestruj();
    }
    // Judged by the action before OnClose may change it. A bsDialog form at poScreenCenter is not
    // saved, while one at poDesigned is.
    if (FKWFormOptions.testFlag(TKWFormOption::kwfAutoConfig) &&
        (p_Akcja == TCloseAction::caHide || p_Akcja == TCloseAction::caFree) &&
        (FPosition == TPosition::poDesigned || Sizeable()))
        ZapiszPozycje();
    if (OnClose)
        OnClose(p_Akcja);
    // The window stays in use, so it must accept the next close request. For the other actions
    // setVisible clears the flag on hiding.
    if (p_Akcja == TCloseAction::caNone || p_Akcja == TCloseAction::caMinimize)
        FTrwaZamykanie = false;
}

TCloseAction TKWForm::SciezkaZamykania()
{
    if (FTrwaZamykanie)
        return TCloseAction::caNone;
    TCloseAction akcja = TCloseAction::caNone;
    const bool ok = ChronWywolanie(
        [&] {
            if (!CloseQuery())
                return false;
            // The default action, which DoClose and OnClose may replace.
            akcja = TCloseAction::caHide;
            DoClose(akcja);
            return true;
        },
        false);
    if (!ok) {
        // Refused, or raised inside DoClose: the window stays as it was.
        if (akcja != TCloseAction::caNone)
            FTrwaZamykanie = false;
        return TCloseAction::caNone;
    }
    return akcja;
}

void TKWForm::done(int p_Wynik)
{
    // The loop's end without a button means Cancel, as closing the window does.
    if (p_Wynik == mrNone)
        p_Wynik = mrCancel;
    // Returning before the assignment keeps a nested call from overwriting the result of the close
    // already running.
    if (FTrwaZamykanie)
        return;
    // Set ahead of the close path so that OnCloseQuery and OnClose can read it. If a handler
    // refuses mrOk, the result returns to mrNone and the modal loop goes on.
    FModalResult = p_Wynik;
    switch (SciezkaZamykania()) {
    case TCloseAction::caNone:
        FModalResult = mrNone;
        return;
    case TCloseAction::caMinimize:
        FModalResult = mrNone;
        showMinimized();
        return;
    case TCloseAction::caHide:
        TKWFormBazowe::done(p_Wynik);
        return;
    case TCloseAction::caFree:
        TKWFormBazowe::done(p_Wynik);
        // Deletion waits for the event loop, so calls still running on this form can return first.
        deleteLater();
        return;
    }
}

void TKWForm::accept()
{
    done(mrOk);
}

void TKWForm::reject()
{
    done(mrCancel);
}

void TKWForm::closeEvent(QCloseEvent* p_Zdarzenie)
{
    // Ignored from the start, so each return without accept() leaves the window open as far as Qt
    // is concerned.
    p_Zdarzenie->ignore();
    // done() hides the window itself, so the event stays ignored here.
    if (CzyModalny()) {
        done(mrCancel);
        return;
    }
    switch (SciezkaZamykania()) {
    case TCloseAction::caNone:
        return;
    case TCloseAction::caMinimize:
        showMinimized();
        return;
    case TCloseAction::caHide:
        p_Zdarzenie->accept();
        return;
    case TCloseAction::caFree:
        p_Zdarzenie->accept();
        deleteLater();
        return;
    }
}

// --- events --------------------------------------------------------------------------

bool TKWForm::event(QEvent* p_Zdarzenie)
{
    const QEvent::Type typ = p_Zdarzenie->type();
    if (typ == KomunikatCzyOknoPodpowiedzi()) {
        static_cast<TKomunikatOkna*>(p_Zdarzenie)->Wynik = OdpowiedzCzyOknoPodpowiedzi();
        return true;
    }
    // Deactivation is handled before the base class and activation after it, so focus is restored
    // only once Qt has done its own activation work.
    if (typ == QEvent::WindowDeactivate)
        ChronWywolanie([this] { Aktywacja(false); });
    const bool wynik = TKWFormBazowe::event(p_Zdarzenie);
    if (typ == QEvent::WindowActivate)
        ChronWywolanie([this] { Aktywacja(true); });
    return wynik;
}

void TKWForm::Aktywacja(bool p_Aktywne)
{
    if (!p_Aktywne) {
        QWidget* fokus = focusWidget();
        // Only item views are noted and lose focus; other controls are left to Qt.
        if (qobject_cast<QAbstractItemView*>(fokus)) {
            FOldGridCtrl = fokus;
            fokus->clearFocus();
        }
        return;
    }
    NaWierzch(this);
    // Null when no view was noted or when it has been destroyed since. Focus returns before
    // OnEveryActivate, so a handler can still move it elsewhere.
    if (FOldGridCtrl) {
        FOldGridCtrl->setFocus(Qt::ActiveWindowFocusReason);
        FOldGridCtrl = nullptr;
    }
    if (OnEveryActivate)
        OnEveryActivate();
    // Also a window the application registered itself; one without an entry
    // is left alone by the registry.
    TObslugaOkienNiemodalnych::OznaczOkno(this);
}

void TKWForm::keyPressEvent(QKeyEvent* p_Zdarzenie)
{
    // Enter and Esc belong to the dialog keys; QDialog must not act on them too.
    if (TKlawiszeDialogu::JestKlawiszemDialogu(p_Zdarzenie))
        QWidget::keyPressEvent(p_Zdarzenie);
    else
        TKWFormBazowe::keyPressEvent(p_Zdarzenie);
}

void TKWForm::moveEvent(QMoveEvent* p_Zdarzenie)
{
    TKWFormBazowe::moveEvent(p_Zdarzenie);
    // The window manager's frame is known once the window is placed.
    ZastosujConstraints();
    if (OnFormMove)
        ChronWywolanie([this] { OnFormMove(); });
}

void TKWForm::changeEvent(QEvent* p_Zdarzenie)
{
    TKWFormBazowe::changeEvent(p_Zdarzenie);
    // Changes that arrive while FWlasnaZmianaStanu is set stop here, so they do not clear the
    // limited-maximize flags below.
    if (p_Zdarzenie->type() != QEvent::WindowStateChange || FWlasnaZmianaStanu)
        return;
    ChronWywolanie([this] {
        // A maximize from the window manager is the system command: it
        // maximizes to the screen.
        if (windowState() & Qt::WindowMaximized) {
            // Cleared before PoZmianieStanuOkna, which therefore already sees a full-screen
            // maximize.
            FLimitedMax = false;
            FPseudoMax = false;
        }
        PoZmianieStanuOkna();
    });
}

} // namespace kw
