// The window header: the gradient band at the top of every window, with the
// title, an optional component code, three coloured squares, the company logo
// and the company's contact data.
//
// The header cooperates with its window through an event filter on window(),
// installed when the header gets its parent (any parent) or by
// PrzypnijWndProc: activation greys and ungreys it, a left press on the
// header drags the window (the system move where the platform offers it, by
// hand otherwise), F1 asks the help handler for the focused control's name
// path, dropped files go to OnDropFiles, and Ctrl+Shift with the mouse in the
// top-left corner starts the crosshair that names the control under the
// cursor.
//
// Main thread only. Every handler set here runs inside ChronWywolanie: an
// exception it raises is reported, never passed to Qt.
#pragma once

#include "KWKontrolki/KWGradient.h"

#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QStringList>

#include <cstdint>
#include <functional>

class QShortcut;

namespace kw {

// A window that moves itself when dragged by its header (a limited-maximized
// form moves as a group). The header looks for it with dynamic_cast on
// window(); points are global.
class IPrzesuwanieNaglowkiem
{
public:
    virtual ~IPrzesuwanieNaglowkiem() = default;
    // True when the window takes over this drag; the header then forwards the
    // moves and the release instead of moving the window itself.
    virtual bool NaglowekPoczatekPrzesuwania(const QPoint& p_Punkt) = 0;
    virtual void NaglowekPrzesuwanie(const QPoint& p_Punkt) = 0;
    virtual void NaglowekKoniecPrzesuwania(const QPoint& p_Punkt) = 0;
    // A double click on the header (the caption's double click); true when
    // handled, else the header toggles maximize for a maximizable window.
    virtual bool NaglowekPodwojneKlikniecie() { return false; }
};

// The application's help: asked with the name path of a control (outermost
// name first, joined by "."). No handler = F1 does nothing.
using TObslugaPomocy = std::function<void(const QString& p_Sciezka)>;
void UstawObslugePomocy(TObslugaPomocy p_Obsluga);
// Passes the path to the handler when one is set (never raises).
void SkoczDoPomocy(const QString& p_Sciezka);

// Names of the control and its parents up to the top-level window, outermost
// first, joined by "."; empty names and Qt's own "qt_" names are skipped.
QString SciezkaNazwKontrolki(const QWidget* p_Kontrolka);

// The company's contact data drawn with DaneFirmy; settings of the program.
struct TDaneFirmy
{
    QString Nazwa;
    QString Ulica;
    QString KodIMiasto;
    QString Www;
    QString Telefon1;
    QString Telefon2;
};
const TDaneFirmy& DajDaneFirmy();
void UstawDaneFirmy(const TDaneFirmy& p_Dane);

class TKWNaglowek : public TKWGradientBazowy
{
    Q_OBJECT
    Q_PROPERTY(TOpcjeNaglowka Opcje READ Opcje WRITE UstawOpcje)
    Q_PROPERTY(QString NapisTla READ NapisTla WRITE UstawNapisTla)
    Q_PROPERTY(int Color1 READ Color1 WRITE UstawColor1)
    Q_PROPERTY(int Color2 READ Color2 WRITE UstawColor2)
    Q_PROPERTY(int Color3 READ Color3 WRITE UstawColor3)
    Q_PROPERTY(int DaneColor READ DaneColor WRITE UstawDaneColor)
    Q_PROPERTY(bool BialeLogo READ BialeLogo WRITE UstawBialeLogo)
    Q_PROPERTY(bool BezPluginow READ BezPluginow WRITE UstawBezPluginow)

public:
    enum TOpcjaNaglowkaSAD
    {
        Prostokaty = 1,
        LogoFirmy = 2,
        DaneFirmy = 4,
    };
    Q_DECLARE_FLAGS(TOpcjeNaglowka, TOpcjaNaglowkaSAD)
    Q_FLAG(TOpcjeNaglowka)

    static constexpr TColor DomyslnyColor1 = 4259584;
    static constexpr TColor DomyslnyColor2 = 6406657;
    static constexpr TColor DomyslnyColor3 = 6652416;

    using TOnHitTest = std::function<void(const QPoint& p_Punkt, bool& p_Pomin)>;
    using TOnDropFiles = std::function<void(const QStringList& p_Pliki)>;
    using TOnAutoClose = std::function<void(bool& p_OnCanClose)>;
    using TOnKodNaglowka = std::function<void(TKWNaglowek* p_Naglowek, QString& p_Kod)>;
    using TNotify = std::function<void()>;

    explicit TKWNaglowek(QWidget* p_Rodzic = nullptr);
    ~TKWNaglowek() override;

    TOpcjeNaglowka Opcje() const { return FOpcje; }
    void UstawOpcje(TOpcjeNaglowka p_Opcje);
    TColor Color1() const { return FColor1; }
    void UstawColor1(TColor p_Kolor);
    TColor Color2() const { return FColor2; }
    void UstawColor2(TColor p_Kolor);
    TColor Color3() const { return FColor3; }
    void UstawColor3(TColor p_Kolor);
    TColor DaneColor() const { return FDaneColor; }
    void UstawDaneColor(TColor p_Kolor);
    bool BialeLogo() const { return FBialeLogo; }
    void UstawBialeLogo(bool p_Biale);
    bool BezPluginow() const { return FBezPluginow; }
    void UstawBezPluginow(bool p_Wartosc);

    // Handlers (std::function; empty = not set).
    TOnHitTest OnHitTest;
    TOnAutoClose OnAutoClose;
    TOnKodNaglowka OnKodNaglowka;
    TNotify AfterPlugLoad;
    TNotify OnWindowClose;
    // Setting it registers the window for dropped files.
    const TOnDropFiles& OnDropFiles() const { return FOnDropFiles; }
    void UstawOnDropFiles(TOnDropFiles p_Obsluga);

    // Saved application window (the library never runs inside another
    // program here, so it stays 0).
    quintptr OldAppHandle = 0;
    // Where files were last dropped, in the window's coordinates.
    QPoint MouseDropPos;

    // Hooks and unhooks the window (an event filter on window()); both are
    // idempotent. The header hooks itself whenever it gets a parent.
    void PrzypnijWndProc();
    void OdepnijWndProc();
    bool Przypiety() const { return FOkno != nullptr; }

    // The component code: empty, then OnKodNaglowka may set it.
    void DajKodNaglowka(QString& p_Kod);
    int SzerNapisuZKodem();
    // Sets p_Pomin when the control of the window under the point (header
    // coordinates) is a speed button (a QToolButton here).
    void DefaultHitTest(const QPoint& p_Punkt, bool& p_Pomin);
    void PrzywrocOldAppHandle();

    // The logo the header would draw now, and where it was last drawn
    // (empty when it was not).
    QPixmap Logo() const;
    QRect ProstokatLogo() const { return FProstokatLogo; }
    // Crosshair mode in progress.
    bool Celownik() const { return FCelownik; }

    int DajWysokosc() const override;

protected:
    bool eventFilter(QObject* p_Obiekt, QEvent* p_Zdarzenie) override;
    bool event(QEvent* p_Zdarzenie) override;
    void paintEvent(QPaintEvent* p_Zdarzenie) override;
    void mousePressEvent(QMouseEvent* p_Zdarzenie) override;
    void mouseMoveEvent(QMouseEvent* p_Zdarzenie) override;
    void mouseReleaseEvent(QMouseEvent* p_Zdarzenie) override;
    void mouseDoubleClickEvent(QMouseEvent* p_Zdarzenie) override;
    void PoZmianieCaption(const QString& p_Stary) override;

private:
    bool WyszarzanieDziala() const;
    void RysujKod(QPainter& p_Painter, const QString& p_Kod);
    int RysujDaneFirmy(QPainter& p_Painter, int p_E);
    int RysujLogo(QPainter& p_Painter, int p_E, int p_R);
    void RysujProstokaty(QPainter& p_Painter, int p_E, int p_R, bool p_Aktywne, bool p_Szklo);

    // Window cooperation; p_Punkt in header coordinates, p_Globalny global.
    bool NacisniecieMyszy(const QPoint& p_Punkt, const QPoint& p_Globalny, Qt::MouseButton p_Przycisk,
                          Qt::KeyboardModifiers p_Modyfikatory);
    bool RuchMyszy(const QPoint& p_Globalny);
    bool ZwolnienieMyszy(const QPoint& p_Punkt, const QPoint& p_Globalny);
    bool PodwojneKlikniecie(const QPoint& p_Punkt, Qt::KeyboardModifiers p_Modyfikatory);
    bool ZdarzenieOkna(QEvent* p_Zdarzenie);
    bool ZdarzeniePrzeciagania(QWidget* p_Odbiorca, QEvent* p_Zdarzenie);
    void Aktywacja(bool p_Aktywne);
    void RejestrujUpuszczanie();
    void ObsluzF1();
    void RuchCelownika(const QPoint& p_Globalny);
    void KoniecCelownika(const QPoint& p_Punkt, const QPoint& p_Globalny);
    QString SciezkaPodKursorem(const QPoint& p_Globalny) const;

    TOpcjeNaglowka FOpcje;
    TColor FColor1 = DomyslnyColor1;
    TColor FColor2 = DomyslnyColor2;
    TColor FColor3 = DomyslnyColor3;
    TColor FDaneColor = clWhite;
    bool FBialeLogo = true;
    bool FBezPluginow = false;
    TOnDropFiles FOnDropFiles;

    QPointer<QWidget> FOkno;
    QPointer<QShortcut> FSkrotF1;
    QList<QPointer<QWidget>> FFiltrowaneDzieci;
    bool FPluginyOk = false;
    bool FCelownik = false;
    bool FWyrownany = false;
    bool FNacisniecieOddane = false;
    QString FOldCaption;
    QRect FProstokatLogo;

    // Dragging the window by the header.
    enum class TPrzesuwanie : std::uint8_t
    {
        Brak,
        Systemowe,
        Reczne,
        PrzezOkno,
    };
    TPrzesuwanie FPrzesuwanie = TPrzesuwanie::Brak;
    QPoint FPunktStartu;
    QPoint FPozycjaOknaStartu;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(TKWNaglowek::TOpcjeNaglowka)

using TOpcjaNaglowkaSAD = TKWNaglowek::TOpcjaNaglowkaSAD;
using TOpcjeNaglowka = TKWNaglowek::TOpcjeNaglowka;

} // namespace kw
