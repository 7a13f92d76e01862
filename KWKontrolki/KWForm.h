// TKWForm: the base of every ordinary window of the library.
//
// - Placement: each window opens centred over the window that was active when
//   it opened (its work window), or where it was last left relative to it;
//   placements are remembered per window name for the life of the process
//   (MagazynPozycji), together with the settings of IKonfigKontrolki controls.
//   Rectangles are frame rectangles; a rectangle is fitted into the work area
//   of the screen nearest to it.
// - Limited maximize: a window maximized by the program fills its work window
//   instead of the screen; dragging it by its header moves the chain of work
//   windows with it. A maximize from the window manager maximizes to the screen.
// - Keyboard: Shift+Enter presses "butOk" (else a visible "butWybierz", else
//   "butZamknij"); Enter and Esc act as the class library's dialog keys; Tab
//   never rests on a frame.
// - Closing: done() (ShowModal's end) and close() both run CloseQuery and
//   DoClose (OnClose); a close requested while one runs is refused.
// - Host services: DajInterfejs asks the host handle, the owner, then the
//   class registry.
//
// Modal use: ShowModal() gives the modal result (mrOk 1, mrCancel 2, ...);
// modeless use: show(). Main thread only. No exception leaves an event
// handler: they are reported through the application's exception report.
#pragma once

#include "KWKontrolki/KWForm/Dostep.h"
#include "KWKontrolki/KWForm/MagazynPozycji.h"
#include "KWKontrolki/KWForm/NakladkaObiekt.h"
#include "KWKontrolki/KWFormBazowe.h"
#include "KWKontrolki/KWNaglowek.h"

#include <QFlags>
#include <QPoint>
#include <QPointer>
#include <QRect>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace kw {

enum class TKWFormOption : std::uint8_t
{
    kwfAutoConfig = 1,
};
Q_DECLARE_FLAGS(TKWFormOptions, TKWFormOption)

enum class TWindowState : std::uint8_t
{
    wsNormal,
    wsMinimized,
    wsMaximized,
};

enum class TPosition : std::uint8_t
{
    poDesigned,
    poDefault,
    poDefaultPosOnly,
    poDefaultSizeOnly,
    poScreenCenter,
    poDesktopCenter,
    poMainFormCenter,
    poOwnerFormCenter,
};

enum class TFormBorderStyle : std::uint8_t
{
    bsNone,
    bsSingle,
    bsSizeable,
    bsDialog,
    bsToolWindow,
    bsSizeToolWin,
};

enum class TBorderIcon : std::uint8_t
{
    biSystemMenu = 1,
    biMinimize = 2,
    biMaximize = 4,
    biHelp = 8,
};
Q_DECLARE_FLAGS(TBorderIcons, TBorderIcon)

// The class library's Constraints: limits of the window with its frame, in
// pixels; 0 is no limit.
struct TSizeConstraints
{
    int MinWidth = 0;
    int MinHeight = 0;
    int MaxWidth = 0;
    int MaxHeight = 0;
};

// The client area's minimum and maximum for window limits and the frame
// around the client area.
std::pair<QSize, QSize> OgraniczeniaKlienta(const TSizeConstraints& p_Ograniczenia, const QMargins& p_Ramka);

enum class TCloseAction : std::uint8_t
{
    caNone,
    caHide,
    caFree,
    caMinimize,
};

class TKWForm : public TKWFormBazowe, public IKWDostep, public IPrzesuwanieNaglowkiem
{
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE UstawCaption)
    Q_PROPERTY(bool ShowOnTaskbar READ ShowOnTaskbar WRITE UstawShowOnTaskbar)
    Q_PROPERTY(bool RodzicOknaPulpit READ RodzicOknaPulpit WRITE UstawRodzicOknaPulpit)
    Q_PROPERTY(bool DoubleBuffered READ DoubleBuffered WRITE UstawDoubleBuffered)
    Q_PROPERTY(bool KeyPreview READ KeyPreview WRITE UstawKeyPreview)

public:
    using TNotifyEvent = std::function<void()>;
    using TCloseEvent = std::function<void(TCloseAction& p_Akcja)>;
    using TCloseQueryEvent = std::function<void(bool& p_MoznaZamknac)>;

    explicit TKWForm(QWidget* p_Owner = nullptr);
    // p_UchwytDostep: the host's services (not owned; must outlive the form).
    TKWForm(QWidget* p_Owner, IKWDostep* p_UchwytDostep);
    // The host handle of the object's parent when that parent is a TNakladkaObiekt.
    TKWForm(QWidget* p_Owner, TObiektBazowy* p_ObiektBazowy);
    ~TKWForm() override;

    // --- the class library's form properties -------------------------------------
    QString Caption() const { return windowTitle(); }
    void UstawCaption(const QString& p_Caption) { setWindowTitle(p_Caption); }
    // Designed by default, so remembered offsets take effect.
    TPosition Position() const { return FPosition; }
    void UstawPosition(TPosition p_Position) { FPosition = p_Position; }
    // The border and its icons reach the window manager: the title bar's
    // buttons, and a frame that resizes only when Sizeable.
    TFormBorderStyle BorderStyle() const { return FBorderStyle; }
    void UstawBorderStyle(TFormBorderStyle p_Styl);
    TBorderIcons BorderIcons() const { return FBorderIcons; }
    void UstawBorderIcons(TBorderIcons p_Ikony);
    // fsStayOnTop of the class library's form style.
    bool NaWierzchu() const { return FNaWierzchu; }
    void UstawNaWierzchu(bool p_Wartosc);
    bool Sizeable() const;
    // Maximized covers the limited maximize (the window fills its work window).
    TWindowState WindowState() const;
    void UstawWindowState(TWindowState p_Stan);
    TWindowState DefWindowState() const { return FDefWindowState; }
    void UstawDefWindowState(TWindowState p_Stan) { FDefWindowState = p_Stan; }
    TKWFormOptions KWFormOptions() const { return FKWFormOptions; }
    void UstawKWFormOptions(TKWFormOptions p_Opcje) { FKWFormOptions = p_Opcje; }
    bool ShowOnTaskbar() const { return FShowOnTaskbar; }
    void UstawShowOnTaskbar(bool p_Wartosc);
    bool RodzicOknaPulpit() const { return FRodzicOknaPulpit; }
    void UstawRodzicOknaPulpit(bool p_Wartosc);
    // Qt always paints double-buffered: kept as data only.
    bool DoubleBuffered() const { return FDoubleBuffered; }
    void UstawDoubleBuffered(bool p_Wartosc) { FDoubleBuffered = p_Wartosc; }
    // Keys reach KeyDown before the focused control (forced on when loaded).
    bool KeyPreview() const { return FKeyPreview; }
    void UstawKeyPreview(bool p_Wartosc) { FKeyPreview = p_Wartosc; }

    // Setting a non-zero result in the modal loop ends it (through done()).
    int ModalResult() const { return FModalResult; }
    void UstawModalResult(int p_Wynik);

    // Limits of the window, frame included; they follow the frame the
    // window manager gives.
    const TSizeConstraints& Constraints() const { return FConstraints; }
    void UstawConstraints(const TSizeConstraints& p_Ograniczenia);
    // The client area's minimum that the constraints give with the current frame.
    QSize MinimalnyRozmiarKlienta() const;

    // Frame rectangle (the class library's bounds).
    QRect BoundsRect() const;
    void UstawBounds(const QRect& p_Prostokat);
    // The window manager's frame around the client area (the last one seen
    // while the window is not shown).
    QMargins MarginesyRamki() const;

    // --- modeless windows -------------------------------------------------------------
    bool OknoNiemodalne() const { return FOknoNiemodalne; }
    void UstawOknoNiemodalne(bool p_Wartosc) { FOknoNiemodalne = p_Wartosc; }
    // Marks the form modeless and registers it; it unregisters on close or destruction.
    void ZarejestrujOknoNiemodalne();
    bool ZarejestrowanoOknoNiemodalne() const { return FZarejestrowanoOknoNiemodalne; }

    // --- placement --------------------------------------------------------------------
    // The window this form was placed over when it was last shown (none: the
    // primary screen's work area).
    QWidget* OknoRobocze() const { return FOknoRobocze; }
    QRect ProstokatOknaRoboczego() const;
    bool LimitedMax() const { return FLimitedMax; }
    // Maximized into its work window rather than over the screen.
    bool CzyOgraniczonaMaksymalizacja() const;
    bool TrwaRuchGrupowy() const { return FMaxMove; }
    // The top-left corner that centres a p_Width x p_Height rectangle over the
    // current work window.
    void DajPozycjeSrodka(int& p_X, int& p_Y, int p_Height, int p_Width) const;

    // --- host services ------------------------------------------------------------------
    bool DajInterfejs(void*& p_Obj, const QUuid& p_IID, const QString& p_Ident = QString()) override;
    // True at once when p_Obj is already set.
    bool DajInterfejsGdyBrak(void*& p_Obj, const QUuid& p_IID, const QString& p_Ident = QString());
    // Raises KWException: p_MaskaBledu (" %s" appended when it has none) with
    // the IID in braces, upper case; without a mask the standard message.
    void DajInterfejsLubBlad(void*& p_Obj, const QUuid& p_IID, const QString& p_Ident = QString(),
                             const QString& p_MaskaBledu = QString());
    bool JestInterfejs(const QUuid& p_IID, const QString& p_Ident = QString());
    template <class I> I* DajInterfejs(const QString& p_Ident = QString())
    {
        void* obiekt = nullptr;
        return DajInterfejs(obiekt, I::IID, p_Ident) ? static_cast<I*>(obiekt) : nullptr;
    }
    TObiektBazowy* DajKonfigProg() override;
    TObiektBazowy* DajKonfigUzyt() override;
    // From the host's time server; without one the missing-interface exception
    // when p_BladGdyBrakSerwera, else the local clock.
    TDateTime DajBiezacyCzas(bool p_BladGdyBrakSerwera);
    TDateTime DajBiezacaDate(bool p_BladGdyBrakSerwera);
    IKWDostep* UchwytDostep() const { return FUchwytDostep; }
    IKWDostepEx* KWPlatforma() const { return FKWPlatforma; }
    void UstawKWPlatforma(IKWDostepEx* p_Platforma) { FKWPlatforma = p_Platforma; }
    // An object of p_KlasaObiektu whose parent is the form's TNakladkaObiekt.
    KWPtr<TObiektBazowy> KWCreateObject(const TKlasaObiektu& p_KlasaObiektu);
    TNakladkaObiekt* NakladkaObiekt();

    // IKWInterfejs: a window is not reference-counted.
    std::int32_t _AddRef() override { return -1; }
    std::int32_t _Release() override { return -1; }
    void* QueryInterface(const QUuid& p_IID) override;
    QString NazwaKlasyImplementacji() const override;

    // --- the cross-window query -------------------------------------------------------
    // Whether the window is a TKWForm whose class or an ancestor is named
    // p_Name (letter case ignored); false for any other window.
    static bool InheritsFrom(const QWidget* p_Okno, const QString& p_Name);
    static bool InheritsFrom(const QWidget* p_Okno, const QMetaObject* p_Class);
    static bool IsKWForm(const QWidget* p_Okno);
    // The class name without the namespace ("TKWForm").
    static QString NazwaKlasy(const QMetaObject* p_Klasa);
    // A frame: a class named "TFrame" or derived from one, or a widget with
    // the dynamic property "Ramka" set. Tab never rests on one.
    static bool JestRamka(const QWidget* p_Kontrolka);
    // The form's component of that name (letter case ignored), not looking
    // inside frames, which own their own components.
    QObject* FindComponent(const QString& p_Nazwa) const;

    // --- group move (the messages a work window receives) -----------------------------
    virtual void KWStartMaxMove();
    virtual void KWMaxMove(int p_Dx, int p_Dy);
    virtual void KWEndMaxMove();

    // --- the header's drag (IPrzesuwanieNaglowkiem) -----------------------------------
    bool NaglowekPoczatekPrzesuwania(const QPoint& p_Punkt) override;
    void NaglowekPrzesuwanie(const QPoint& p_Punkt) override;
    void NaglowekKoniecPrzesuwania(const QPoint& p_Punkt) override;
    bool NaglowekPodwojneKlikniecie() override;
    TKWNaglowek* Naglowek() const { return FNaglowek; }

    // --- events ------------------------------------------------------------------------
    TNotifyEvent OnEveryActivate;
    TNotifyEvent OnFormMove;
    TNotifyEvent OnShow;
    TCloseEvent OnClose;
    TCloseQueryEvent OnCloseQuery;
    // A public slot for a caller's data (not owned).
    QObject* DaneOknaEdycji = nullptr;

    // --- idle processing ------------------------------------------------------------
    // On every idle turn for each visible form. With the diagnostics switch
    // "diag" it logs the forms that vanished since the last turn.
    virtual void UpdateActions();

    // --- QDialog ---------------------------------------------------------------------
    void setVisible(bool p_Widoczny) override;
    // The class library's close path; a refused close leaves the loop running.
    // done(0) counts as mrCancel, as closing the window does.
    void done(int p_Wynik) override;
    void accept() override;
    void reject() override;

protected:
    virtual void PoZmianieStanuOkna();
    // After the constraints reached the client area (they were set, or the
    // frame changed): for forms that size themselves.
    virtual void PoZmianieOgraniczen() {}
    virtual QString DajKluczPozycji() const;
    // The restore rectangle when not normal, else the bounds.
    virtual QRect DajNormalnePolozenie() const;
    virtual void WczytajPozycje();
    virtual void ZapiszPozycje();
    virtual void WczytajUstawieniaKontrolek(const TParametryPozycji& p_Parametry);
    virtual void ZapiszUstawieniaKontrolek(TParametryPozycji& p_Parametry);
    // For descendants: unpack DaneOknaEdycji.
    virtual void RozpakujDaneEdycji() {}

    // Called once after construction, before the first show: keyboard set-up.
    virtual void Loaded();
    void AfterConstruction() override;
    void ZainstalujWndProc() override;
    void OdinstalujWndProc() override;

    virtual bool CloseQuery();
    virtual void DoClose(TCloseAction& p_Akcja);
    virtual void DoShow();
    // True when the key was handled (it then goes no further).
    virtual bool KeyDown(int p_Key, Qt::KeyboardModifiers p_Modyfikatory);

    bool event(QEvent* p_Zdarzenie) override;
    void closeEvent(QCloseEvent* p_Zdarzenie) override;
    void keyPressEvent(QKeyEvent* p_Zdarzenie) override;
    void moveEvent(QMoveEvent* p_Zdarzenie) override;
    void changeEvent(QEvent* p_Zdarzenie) override;

private:
    friend class TPodgladKlawiszy;

    void Inicjuj();
    // CloseQuery, then DoClose: the final action, caNone when refused or
    // when a handler raised (reported).
    TCloseAction SciezkaZamykania();
    QWidget* WybierzOknoRobocze() const;
    void Maksymalizuj();
    void PrzywrocNormalny();
    void PoczatekRuchuGrupowego();
    void PrzesunGrupowo(int p_Dx, int p_Dy);
    void KoniecRuchuGrupowego();
    bool ShiftEnter();
    bool Tabulator(bool p_Wstecz);
    void Aktywacja(bool p_Aktywne);
    void Wyrejestruj();
    void ZastosujFlagiOkna();
    void ZastosujStylRamki();
    // A frame that does not resize keeps its size while shown.
    void ZablokujRozmiar();
    void OdblokujRozmiar();
    void ZastosujConstraints();

    // Host services.
    // References to the registry's interfaces this window handed out.
    std::vector<TRefInterfejsu<>> FInterfejsyZRejestru;
    IKWDostep* FUchwytDostep = nullptr;
    IKWDostepEx* FKWPlatforma = nullptr;
    KWPtr<TNakladkaObiekt> FNakladkaObiekt;

    bool FOknoNiemodalne = false;
    bool FZarejestrowanoOknoNiemodalne = false;

    // Placement and limited maximize.
    QPointer<QWidget> FOknoRobocze;
    bool FMaOknoRobocze = false;
    QRect FProstokatRoboczy;
    QPoint FLastPosition;
    bool FLimitedMax = false;
    // The restore rectangle while maximized into the work window.
    QRect FNormalPosition;
    bool FPseudoMax = false;
    bool FMaxMove = false;
    bool FWlasnaZmianaStanu = false;

    TKWFormOptions FKWFormOptions = TKWFormOption::kwfAutoConfig;
    TWindowState FDefWindowState = TWindowState::wsNormal;
    TPosition FPosition = TPosition::poDesigned;
    TFormBorderStyle FBorderStyle = TFormBorderStyle::bsSizeable;
    TBorderIcons FBorderIcons =
        TBorderIcons(TBorderIcon::biSystemMenu) | TBorderIcon::biMinimize | TBorderIcon::biMaximize;
    bool FNaWierzchu = false;
    TSizeConstraints FConstraints;
    // The frame the constraints were last applied with.
    std::optional<QMargins> FRamkaOgraniczen;
    // The size limits the form had before its size was locked.
    std::optional<std::pair<QSize, QSize>> FOgraniczeniaPrzedBlokada;
    bool FShowOnTaskbar = false;
    bool FRodzicOknaPulpit = false;
    bool FDoubleBuffered = false;
    bool FKeyPreview = false;
    int FModalResult = 0;

    QPointer<QWidget> FOldGridCtrl;
    bool FTrwaZamykanie = false;
    QPointer<TKWNaglowek> FNaglowek;
    QPointer<QWidget> FOwner;
};

// The window flags of a border style and its icons, as a window manager
// shows them: a title with the system menu's close button, minimize and
// maximize only on a single or sizeable border; no frame with bsNone.
Qt::WindowFlags FlagiRamki(TFormBorderStyle p_Styl, TBorderIcons p_Ikony, bool p_NaWierzchu = false);

// Unit start-up and shutdown (kw::Inicjuj / kw::Finalizuj): the diagnostics
// switch and its log file are read, the idle driver of UpdateActions is
// installed when it is given; shutdown forgets every remembered placement.
void InicjujKWForm();
void FinalizujKWForm();
// For tests and embedding programs: turns the vanished-forms log on or off
// (p_Plik empty: DataDirectory + product name + "UpdateActions.txt").
void UstawDiagnostykeOkien(bool p_Wlaczona, const QString& p_Plik = QString());

Q_DECLARE_OPERATORS_FOR_FLAGS(TKWFormOptions)
Q_DECLARE_OPERATORS_FOR_FLAGS(TBorderIcons)

} // namespace kw
