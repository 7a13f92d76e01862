/*
 * Runs one transfer on the main thread and keeps the program alive through the transfer's own
 * callback. PobierzZPostepem fills in a local window, blocks the other windows, lets Wykonaj make
 * the transfer call and then unblocks them. During that call PostepPrzesylania updates the
 * controls, processes events and returns the abort flag. Those events also drive the timer that
 * shows the window, so nothing appears before the first callback. FPokaz says whether the timer
 * may show the window, and FPrzerwij carries an abort from the button, Esc or a close request to
 * the next return of the callback.
 */
#include "KWKontrolki/OknoPostepuPrzesylania.h"

#include "KWKontrolki/KWButton.h"
#include "KWKontrolki/KWNaglowek.h"
#include "KWKontrolki/KWUnicodeCtrls.h"
#include "platforma/FormatFloat.h"
#include "platforma/Vcl/Czcionka.h"
#include "platforma/Vcl/Geometria.h"
#include "platforma/Vcl/Kolory.h"
#include "platforma/Vcl/StrazWyjatkow.h"
#include "platforma/Wyjatki.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDrag>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QProgressBar>
#include <QStatusBar>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace kw {

namespace {

// Client area as designed; the controls anchored to the bottom or the right
// keep their distance from those edges.
constexpr int SzerokoscProjektu = 360;
constexpr int WysokoscProjektu = 225;
// How long a shown window waits for the window system to put it on the screen.
constexpr qint64 LimitOdslonieciaMs = 1000;

// Set for the whole of PobierzZPostepem, and what refuses a nested call. It is a plain bool
// without a lock, which is enough only on one thread.
bool GTrwaPrzesylanie = false;

QString TekstBladPobierania()
{
    return QStringLiteral("błąd pobierania");
}

KWFont CzcionkaTahoma8()
{
    return CzcionkaVcl(QStringLiteral("Tahoma"), -11, clWindowText, 0);
}

TKWLabel* UtworzEtykiete(QWidget* p_Rodzic, const char* p_Nazwa, const QString& p_Tekst,
                         const QRect& p_Miejsce)
{
    auto* Etykieta = new TKWLabel(p_Tekst, p_Rodzic);
    Etykieta->setObjectName(QLatin1String(p_Nazwa));
    Etykieta->setTextFormat(Qt::PlainText);
    Etykieta->setGeometry(p_Miejsce);
    return Etykieta;
}

// "# ##0.0" puts its literal space even where no digit precedes it.
QString Liczba(const QString& p_Format, Extended p_Wartosc)
{
    return FormatFloat(p_Format, p_Wartosc).trimmed();
}

// The events eventFilter drops for other windows. Painting, timers and the rest are not listed, so
// those windows still redraw during a transfer.
bool ZdarzenieWejscia(QEvent::Type p_Typ)
{
    switch (p_Typ) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::ContextMenu:
        return true;
    default:
        return false;
    }
}

} // namespace

// The unit is chosen from the byte count before rounding, so the top of a range can read as 1024:
// 1048575 bytes give 1024.0 with KB, and one byte more gives 1.0 with MB. GB is tested before the
// final return, which leaves MB for what lies between.
QString FormatujRozmiar(quint64 p_Rozmiar)
{
    const auto n = static_cast<Extended>(p_Rozmiar);
    if (p_Rozmiar < 1024)
        return Liczba(QStringLiteral("# ##0"), n);
    if (p_Rozmiar <= 0xFFFFF)
        return Liczba(QStringLiteral("# ##0.0"), n / 1024) + QStringLiteral(" KB");
    if (p_Rozmiar > 0x3FFFFFFF)
        return Liczba(QStringLiteral("# ##0.0"), n / 1073741824) + QStringLiteral(" GB");
    return Liczba(QStringLiteral("# ##0.0"), n / 1048576) + QStringLiteral(" MB");
}

// TDateTime counts in days, so 0.5 becomes 43200000 ms and gives "12 godz. 0 min. 0 sek. ". Which
// parts appear depends on the full time, their values on the time within the day: 1.5 days gives
// the same text, and exactly one day gives "0 godz. 0 min. 0 sek. ".
QString TekstCzasuDoKonca(TDateTime p_CzasDoKonca)
{
    constexpr qint64 MsMinuty = 60 * 1000;
    constexpr qint64 MsGodziny = 60 * MsMinuty;
    constexpr qint64 MsDoby = 24 * MsGodziny;
    // An unknown size gives a negative estimate, which is no remaining time.
    qint64 Ms = 0;
    // The cap of 1e9 days keeps the product at 8.64e16, well inside qint64; NaN and infinity stay
    // at 0.
    if (std::isfinite(p_CzasDoKonca) && p_CzasDoKonca > 0)
        Ms = std::llround(std::min<double>(p_CzasDoKonca, 1e9) * MsDoby);
    const qint64 Zegar = Ms % MsDoby;
    const auto Czesc = [](qint64 p_Liczba, const char* p_Jednostka) {
        return QString::number(p_Liczba) + QLatin1Char(' ') + QString::fromUtf8(p_Jednostka) +
               QLatin1Char(' ');
    };
    QString Tekst;
    if (Ms >= MsGodziny)
        Tekst += Czesc(Zegar / MsGodziny, "godz.");
    if (Ms >= MsMinuty)
        Tekst += Czesc(Zegar / MsMinuty % 60, "min.");
    return Tekst + Czesc(Zegar / 1000 % 60, "sek.");
}

bool TrwaPrzesylanieZPostepem()
{
    return GTrwaPrzesylanie;
}

QString PobierzZPostepem(const QString& p_Adres, TStream* p_Strumien, bool p_Pobieranie,
                         bool p_ObslugaKompresji, const QString& p_Login, const QString& p_Haslo,
                         const QString& p_Naglowek, int p_CzasDoPokazania, const QString& p_GdzieZapisac,
                         bool p_PobierzTylkoGdyNowszy)
{
    // The callback's event processing may start another download (a timer, a
    // queued call); it would run nested in this one's stack.
    if (GTrwaPrzesylanie)
        return TekstBladPobierania();
    GTrwaPrzesylanie = true;
    // Clears the flag on every way out, exceptions included. Being declared before Okno it is
    // destroyed after it, so the flag still holds while the window is torn down.
    struct TKoniec
    {
        ~TKoniec() { GTrwaPrzesylanie = false; }
    } Koniec;

    TfrmPostepPrzesylania Okno;
    Okno.FAdresPliku = p_Adres;
    Okno.FStrumien = p_Strumien;
    Okno.FGdzieZapisac = p_GdzieZapisac;
    Okno.FPobierzTylkoGdyNowszy = p_PobierzTylkoGdyNowszy;
    Okno.FLogin = p_Login;
    Okno.FHaslo = p_Haslo;
    Okno.FObslugaKompresji = p_ObslugaKompresji;
    Okno.FPobieranie = p_Pobieranie;
    // Must follow the assignment of FPobieranie, which picks the default text when the heading is
    // empty.
    Okno.UstawNaglowek(p_Naglowek);
    Okno.UstawTrybModalny(false);
    try {
        Okno.Timer->setInterval(std::max(p_CzasDoPokazania, 0));
        Okno.Wykonaj();
    } catch (...) {
        // Wykonaj turns only Exception into a result. For anything else the other windows must be
        // enabled again here, or they would stay blocked after the throw.
        Okno.UstawTrybModalny(true);
        throw;
    }
    Okno.UstawTrybModalny(true);
    return Okno.FWynikPobierania;
}

TfrmPostepPrzesylania::TfrmPostepPrzesylania() : TKWForm(nullptr)
{
    setObjectName(QStringLiteral("frmPostepPrzesylania"));
    UtworzKontrolki();
    UstawNaglowek(QString());
}

// Covers a window destroyed while the application filter is still installed, when
// UstawTrybModalny(true) has not run.
TfrmPostepPrzesylania::~TfrmPostepPrzesylania()
{
    if (FFiltrInstalowany)
        qApp->removeEventFilter(this);
}

void TfrmPostepPrzesylania::UtworzKontrolki()
{
    setWindowTitle(QStringLiteral("Przesyłanie pliku"));
    UstawBorderStyle(TFormBorderStyle::bsDialog);
    UstawBorderIcons(TBorderIcons());
    UstawPosition(TPosition::poScreenCenter);
    UstawKeyPreview(true);
    UstawNaWierzchu(true);
    UstawCzcionke(this, CzcionkaTahoma8());
    // Qt sizes the client area: these are the designed frame limits less the frame.
    setMinimumSize(SzerokoscProjektu, WysokoscProjektu);
    resize(SzerokoscProjektu, WysokoscProjektu);

    Naglowek = new TKWNaglowek(this);
    Naglowek->setObjectName(QStringLiteral("Naglowek"));
    UstawWyrownanie(Naglowek, TAlign::alTop);

    Label1 = UtworzEtykiete(this, "Label1", QStringLiteral("Przesyłanie pliku:"), QRect(10, 45, 340, 13));
    labPliki = UtworzEtykiete(this, "labPliki", QString(), QRect(10, 61, 343, 28));
    labPliki->setWordWrap(true);
    labPliki->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    gaPasek = new QProgressBar(this);
    gaPasek->setObjectName(QStringLiteral("gaPasek"));
    // PostepPrzesylania sets whole percentages, so the range must stay 0 to 100.
    gaPasek->setRange(0, 100);
    gaPasek->setValue(0);
    gaPasek->setTextVisible(false);
    QPalette Paleta = gaPasek->palette();
    Paleta.setColor(QPalette::Highlight, KolorQt(clNavy));
    gaPasek->setPalette(Paleta);

    labOnWork = UtworzEtykiete(this, "labOnWork", QStringLiteral("?"), QRect(10, 119, 340, 13));
    labCzas =
        UtworzEtykiete(this, "labCzas", QStringLiteral("Szacowany czas do końca:"), QRect(10, 135, 340, 13));
    labTransfer =
        UtworzEtykiete(this, "labTransfer", QStringLiteral("Prędkość transferu:"), QRect(10, 151, 340, 13));

    butPrzerwij = new TKWButton(QStringLiteral("Przerwij"), this);
    butPrzerwij->setObjectName(QStringLiteral("butPrzerwij"));
    connect(butPrzerwij, &QPushButton::clicked, this,
            [this] { ChronWywolanie([this] { butPrzerwijClick(); }); });
    butPrzerwij->setFocus();

    StatusBar = new QStatusBar(this);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    StatusBar->setSizeGripEnabled(false);
    StatusBar->setFixedHeight(19);
    UstawWyrownanie(StatusBar, TAlign::alBottom);

    Timer = new QTimer(this);
    Timer->setObjectName(QStringLiteral("Timer"));
    // Only a default; PobierzZPostepem replaces it with the caller's delay.
    Timer->setInterval(2000);
    connect(Timer, &QTimer::timeout, this, [this] { ChronWywolanie([this] { TimerTimer(); }); });
    Rozmiesc();
}

// Shifts the anchored controls by the difference from the designed size. At 400 x 225 DoPrawej is
// 40, so the bar is 380 wide and the button starts at 315.
void TfrmPostepPrzesylania::Rozmiesc()
{
    const int DoPrawej = width() - SzerokoscProjektu;
    const int DoDolu = height() - WysokoscProjektu;
    gaPasek->setGeometry(10, 90 + DoDolu, 340 + DoPrawej, 20);
    labOnWork->move(10, 119 + DoDolu);
    butPrzerwij->setGeometry(275 + DoPrawej, 175 + DoDolu, 75, 25);
}

void TfrmPostepPrzesylania::resizeEvent(QResizeEvent* p_Zdarzenie)
{
    TKWForm::resizeEvent(p_Zdarzenie);
    ChronWywolanie([this] { Rozmiesc(); });
}

void TfrmPostepPrzesylania::UstawNaglowek(const QString& p_Naglowek)
{
    QString Tekst = p_Naglowek;
    if (Tekst.isEmpty())
        Tekst = FPobieranie ? QStringLiteral("Pobieranie pliku z Internetu")
                            : QStringLiteral("Wysyłanie pliku do Internetu");
    Naglowek->UstawCaption(Tekst);
    // Widens the window for a long heading but never goes below the minimum: a caption of 400
    // gives 440, one of 200 stays at 360. Qt delivers the resize event of a hidden window when it
    // is shown, and Rozmiesc runs then.
    resize(std::max(Naglowek->SzerNapisu() + 40, minimumWidth()), height());
}

// Called with false before the transfer and with true after it. The first call saves the cursor,
// the active window and the windows it disables; the second restores them.
void TfrmPostepPrzesylania::UstawTrybModalny(bool p_Koniec)
{
    if (!p_Koniec) {
        // Clicks and keys pending from before the start are not for the
        // other windows; Qt cannot purge them, so they are dropped on arrival.
        qApp->installEventFilter(this);
        FFiltrInstalowany = true;
        FKursor = KursorEkranu();
        // An open drag, grab or popup would keep hold of the mouse or keyboard during the
        // transfer, so each is ended first.
        QDrag::cancel();
        if (QWidget* Mysz = QWidget::mouseGrabber())
            Mysz->releaseMouse();
        if (QWidget* Klawiatura = QWidget::keyboardGrabber())
            Klawiatura->releaseKeyboard();
        if (QWidget* Popup = QApplication::activePopupWidget())
            Popup->close();
        FWindowList.clear();
        for (QWidget* Okno : QApplication::topLevelWidgets())
            if (Okno != this && Okno->isVisible() && Okno->isEnabled()) {
                // Only windows that were visible and enabled are listed, so one that was already
                // disabled is not enabled by mistake afterwards. The list holds QPointer because a
                // window may be destroyed while events run.
                Okno->setEnabled(false);
                FWindowList.append(Okno);
            }
        FActiveWindow = QApplication::activeWindow();
        UstawKursorEkranu(crHourGlass);
        return;
    }
    for (const QPointer<QWidget>& Okno : std::as_const(FWindowList))
        if (Okno)
            Okno->setEnabled(true);
    FWindowList.clear();
    if (FFiltrInstalowany) {
        qApp->removeEventFilter(this);
        FFiltrInstalowany = false;
    }
    UstawKursorEkranu(FKursor);
    // Comes after the windows are enabled, since a disabled window cannot take the focus.
    if (FActiveWindow) {
        FActiveWindow->raise();
        FActiveWindow->activateWindow();
    }
}

// Blocks until the transfer ends. The timer starts first, so the delay includes the time spent
// before the first callback.
void TfrmPostepPrzesylania::Wykonaj()
{
    FWynikPobierania = TekstBladPobierania();
    Timer->start();
    const TPostepPrzesylacza Postep = [this](const TDaneStatusu& p_Dane, bool& p_Przerwij) {
        PostepPrzesylania(p_Dane, p_Przerwij);
    };
    try {
        // A stream counts only for a download; an upload ignores it and uses the two path fields.
        if (FPobieranie && FStrumien != nullptr)
            FWynikPobierania =
                PobierzStrumienZSieci(FAdresPliku, *FStrumien, Postep, FObslugaKompresji, FLogin, FHaslo);
        else if (FPobieranie)
            FWynikPobierania = PobierzPlikZSieci(FAdresPliku, FGdzieZapisac, Postep, FLogin, FHaslo,
                                                 FPobierzTylkoGdyNowszy, FObslugaKompresji);
        else
            FWynikPobierania =
                WyslijPlikDoSieci(FAdresPliku, FGdzieZapisac, Postep, FObslugaKompresji, FLogin, FHaslo);
    } catch (const Exception& Blad) {
        // Only the library's own family becomes the result; other errors
        // pass on to the caller once the window is cleaned up.
        FWynikPobierania = Blad.Message();
    }
    Timer->stop();
    hide();
    // repaint draws at once, without waiting for the caller to return to the event loop, so no
    // trace of the hidden window remains.
    for (QWidget* Okno : QApplication::topLevelWidgets())
        if (Okno->isVisible())
            Okno->repaint();
}

void TfrmPostepPrzesylania::PostepPrzesylania(const TDaneStatusu& DaneStatusu, bool& Przerwij)
{
    StatusBar->showMessage(DaneStatusu.StatusText);
    // Direction comes from the reported status, not from FPobieranie. A download is named after
    // its destination file, an upload after its source.
    const bool Pobieranie = DaneStatusu.WorkMode == TWorkMode::wmRead;
    const QString Plik = QFileInfo(Pobieranie ? DaneStatusu.Cel : DaneStatusu.Zrodlo).fileName();
    switch (DaneStatusu.StatusPrzesylacza) {
    case TStatusPrzesylacza::swInicjowany:
        FPokaz = true;
        // The timer is stopped once the window has been shown, so a later start within the same
        // call needs it running again to bring the window back.
        if (!Timer->isActive())
            Timer->start();
        FPrzerwij = false;
        labPliki->setText(Plik);
        gaPasek->setValue(0);
        labOnWork->clear();
        break;
    case TStatusPrzesylacza::swPrzesyla: {
        const QString Przedrostek =
            (Pobieranie ? QStringLiteral("Pobrano") : QStringLiteral("Wysłano")) + QStringLiteral(": ");
        labPliki->setText(Plik);
        // With an unknown total the bar keeps its value. Otherwise 512 of 2048 gives 25, and a
        // count beyond the announced total is held at 100.
        if (DaneStatusu.WorkCountMax > 0)
            gaPasek->setValue(static_cast<int>(
                std::clamp<qint64>(DaneStatusu.WorkCount * 100 / DaneStatusu.WorkCountMax, 0, 100)));
        // Negative counts become 0 before the cast, which would otherwise turn -1 into a huge
        // unsigned size.
        const auto Bajty = [](qint64 p_Liczba) {
            return FormatujRozmiar(static_cast<quint64>(std::max<qint64>(p_Liczba, 0)));
        };
        labOnWork->setText(Przedrostek + Bajty(DaneStatusu.WorkCount) + QStringLiteral(" z ") +
                           Bajty(DaneStatusu.WorkCountMax));
        labTransfer->setText(QStringLiteral("Prędkość transferu: ") +
                             Liczba(QStringLiteral("# ##0.0"), DaneStatusu.Transfer) +
                             QStringLiteral(" KB/s"));
        labCzas->setText(QStringLiteral("Szacowany czas do końca: ") +
                         TekstCzasuDoKonca(DaneStatusu.CzasDoKonca));
        break;
    }
    case TStatusPrzesylacza::swPrzerwany:
    case TStatusPrzesylacza::swBlad:
    case TStatusPrzesylacza::swKoniecSukces:
        // Cleared before the events below are processed, so a pending timeout cannot show the
        // window again.
        FPokaz = false;
        hide();
        break;
    }
    // Must run before the flag is read: a click on the button handled here then aborts in this
    // same callback.
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    Przerwij = FPrzerwij;
}

void TfrmPostepPrzesylania::butPrzerwijClick()
{
    FPrzerwij = true;
}

// Until the transfer reports its start, timeouts are ignored and the timer keeps repeating, so the
// window appears at the first timeout after that. It is stopped before show() because
// PomalujPoPokazaniu runs an event loop in which it could fire again.
void TfrmPostepPrzesylania::TimerTimer()
{
    if (!FPokaz)
        return;
    Timer->stop();
    show();
    UstawKursorEkranu(crArrow);
    PomalujPoPokazaniu();
}

void TfrmPostepPrzesylania::PomalujPoPokazaniu()
{
    // Shown inside the callback's event processing, the window would get its
    // first paint only at the next callback, a second later; it waits here
    // (with events running) until the window system has it on the screen.
    QElapsedTimer Zegar;
    Zegar.start();
    const auto Odsloniete = [this] { return windowHandle() != nullptr && windowHandle()->isExposed(); };
    QEventLoop Petla;
    QTimer Sprawdzanie;
    Sprawdzanie.setInterval(5);
    // Checked every 5 ms. The wait ends when the window is exposed, when a callback or event hides
    // it, or after one second, so a window system that never exposes it cannot hang the transfer.
    connect(&Sprawdzanie, &QTimer::timeout, &Petla, [&] {
        if (!isVisible() || Odsloniete() || Zegar.elapsed() >= LimitOdslonieciaMs)
            Petla.quit();
    });
    if (isVisible() && !Odsloniete()) {
        Sprawdzanie.start();
        Petla.exec();
    }
    // Checked again because the loop may have ended through the window being hidden.
    if (isVisible())
        repaint();
}

// Sees the events of the whole application while installed. Returning true drops an event, false
// lets it through.
bool TfrmPostepPrzesylania::eventFilter(QObject* p_Obiekt, QEvent* p_Zdarzenie)
{
    if (!p_Obiekt->isWidgetType())
        return false;
    auto* Kontrolka = static_cast<QWidget*>(p_Obiekt);
    // window() gives the top-level window, so this also lets through input for the controls inside
    // the progress window, such as the abort button.
    if (Kontrolka->window() == this)
        return false;
    // Other windows are disabled, but the window manager may still ask them
    // to close, which would destroy a window under the caller's stack.
    if (p_Zdarzenie->type() == QEvent::Close && Kontrolka->isWindow()) {
        p_Zdarzenie->ignore();
        return true;
    }
    return ZdarzenieWejscia(p_Zdarzenie->type());
}

void TfrmPostepPrzesylania::closeEvent(QCloseEvent* p_Zdarzenie)
{
    // The window has no close button; a close from the window manager is an abort.
    p_Zdarzenie->ignore();
    // Only requests the abort; the window stays until the transfer reports its end or Wykonaj
    // hides it.
    FPrzerwij = true;
}

void TfrmPostepPrzesylania::reject()
{
    // Esc must not hide the window while the transfer runs; it aborts.
    FPrzerwij = true;
}

} // namespace kw
