/*
 * Runs one hint window from request to disposal. The constructor copies the request and builds the
 * controls, RozpakujDane lays the text out and sizes the window, and PokazNiemodalnie or
 * PokazModalnie then shows it, so they must be called in that order. FStanOknaPodp carries the
 * window through fade-in, visible, fade-out and closed, and one animation timer serves both fades.
 * A modeless window finishes in closeEvent, which may first refuse the close in order to fade, and
 * then frees itself; a modal one finishes through done(). Both end in PrzyZamknieciu, which does
 * its work once.
 */
#include "KWKontrolki/OknoPokazPodpowiedz/OknoPodpowiedzi.h"

#include "KWKontrolki/KWKursory.h"
#include "KWKontrolki/OknoPokazPodpowiedz/KontrolerPodpowiedzi.h"
#include "platforma/Vcl/StrazWyjatkow.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <atomic>
#include <limits>

namespace kw {

namespace {

// Modal results of the window.
constexpr int WynikBrak = 0;
constexpr int WynikOk = 1;
constexpr int WynikIgnoruj = 5;

// Colours keep red in the lowest byte and blue in the third, as clBlue and clMaroon below show, so
// KolorBledu = 216 is a red of 216 with no green or blue. KolorEkranowy must turn them into a
// QColor before Qt can use them.
constexpr std::int32_t KolorProjektowy = 12975869;
constexpr std::int32_t KolorOstrzezenia = 6356473;
constexpr std::int32_t KolorBledu = 216;
constexpr std::int32_t KolorInformacji = 10419964;
constexpr std::int32_t KolorRamki = 32420;
// A system colour index, not an RGB value: the top byte marks it as such. The cast is there
// because the constant exceeds the positive range of a 32-bit signed integer.
constexpr std::int32_t clWindowText = std::int32_t(0xFF000008);
constexpr std::int32_t clWhite = 0xFFFFFF;
constexpr std::int32_t clYellow = 0x00FFFF;
constexpr std::int32_t clBlue = 0xFF0000;
constexpr std::int32_t clMaroon = 0x000080;
constexpr std::int32_t clGreen = 0x008000;
const QString KrojOkna = QStringLiteral("Arial");
// "Arial" -11 is 8 points at 96 dpi.
constexpr int PikseleOkna = 11;
constexpr int PunktyOkna = 8;
constexpr int PikseleEtykiet = 9;
constexpr int PrzyciemnienieCienia = 48;

const QString TekstEtykiety = QStringLiteral("Nie pokazuj więcej ");
const QString TekstTegoKomunikatu = QStringLiteral("tego komunikatu");

// The list is built at first use and has no lock, so it relies on windows being created and
// destroyed on one thread. It does not own the windows.
QList<TOknoPodpowiedzi*>& Rejestr()
{
    static QList<TOknoPodpowiedzi*> okna;
    return okna;
}

// Holds -1, 0 or 1. The two set values come from UstawOknaWarstwowe and override the platform test
// in OknaWarstwowe.
std::atomic<int>& Warstwowe()
{
    // -1: decided by the platform.
    static std::atomic<int> warstwowe{-1};
    return warstwowe;
}

// A size in pixels keeps the text the same height whatever the screen's dpi, which matters beside
// controls with fixed pixel sizes.
QFont CzcionkaPikselowa(int p_Piksele)
{
    QFont czcionka(KrojOkna);
    czcionka.setPixelSize(p_Piksele);
    return czcionka;
}

void UstawKolorTekstu(QWidget* p_Kontrolka, std::int32_t p_Kolor)
{
    QPalette paleta = p_Kontrolka->palette();
    paleta.setColor(QPalette::WindowText, KolorEkranowy(p_Kolor));
    p_Kontrolka->setPalette(paleta);
}

} // namespace

TOknoPodpowiedzi::TOknoPodpowiedzi(const TDanePodpowiedzi& p_Dane)
{
    FTresc = p_Dane.Podpowiedz();
    FOrygTresc = FTresc;
    FKodGUID = p_Dane.KodGUIDPodp();
    FMaxSzerOkna = p_Dane.MaxSzerOkna();
    // A request with flags of -1 means none were given. Taken as a bit mask, -1 would switch every
    // flag on, including fpModalna.
    FFlagiOkna = p_Dane.Flagi() == -1 ? 0 : p_Dane.Flagi();
    FPozX = p_Dane.PozX();
    FPozY = p_Dane.PozY();
    // FMaxCzas stays 0, meaning no limit, for BezLimituCzasu, zero and negative values. The
    // product is computed in 64 bits and capped to what a QTimer interval holds: 3000000 s would
    // be 3000000000 ms and becomes 2147483647.
    const std::int32_t sekundy = p_Dane.MaxCzasWSek();
    if (sekundy != BezLimituCzasu && sekundy > 0)
        FMaxCzas = int(std::min<qint64>(qint64(sekundy) * 1000, std::numeric_limits<int>::max()));
    FProcLinkOnClick = p_Dane.ProcLinkOnClick();
    // Must be known before the window flags below are chosen, and does not change afterwards;
    // showing and closing both branch on it.
    FModalna = (FFlagiOkna & fpModalna) != 0;

    setObjectName(QStringLiteral("OknoPodpowiedzi"));
    Qt::WindowFlags flagi = Qt::FramelessWindowHint | (FModalna ? Qt::Dialog : Qt::Tool);
    if (!FModalna) {
        // A hint never takes activation from the window the user works in.
        flagi |= Qt::WindowDoesNotAcceptFocus;
        setAttribute(Qt::WA_ShowWithoutActivating);
    }
    setWindowFlags(flagi);
    setFont(CzcionkaPikselowa(PikseleOkna));
    // Without tracking, mouseMoveEvent would come only while a button is held, and links could not
    // light up under the pointer.
    setMouseTracking(true);
    ZarejestrujKursoryKW();
    setCursor(KursorQt(crRaczka));
    UtworzKontrolki();
    // Registered last: if anything above throws, the destructor does not run, and an earlier entry
    // would be left pointing at a destroyed window.
    Rejestr().append(this);
}

TOknoPodpowiedzi::~TOknoPodpowiedzi()
{
    Rejestr().removeAll(this);
}

// Returns a copy, so a caller can close windows while walking the list.
QList<TOknoPodpowiedzi*> TOknoPodpowiedzi::Okna()
{
    return Rejestr();
}

bool TOknoPodpowiedzi::OknaWarstwowe()
{
    const int ustawione = Warstwowe().load();
    if (ustawione >= 0)
        return ustawione != 0;
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

void TOknoPodpowiedzi::UstawOknaWarstwowe(bool p_Dostepne)
{
    Warstwowe().store(p_Dostepne ? 1 : 0);
}

void TOknoPodpowiedzi::UtworzKontrolki()
{
    butOk = new QPushButton(QStringLiteral("&Ok"), this);
    butOk->setObjectName(QStringLiteral("butOk"));
    // Enter is handled in keyPressEvent, so the button must not become the dialog's default by
    // itself.
    butOk->setAutoDefault(false);
    butOk->resize(60, 20);
    // Child controls would otherwise inherit the window's hand cursor, which stands for dragging.
    butOk->setCursor(Qt::ArrowCursor);
    connect(butOk, &QPushButton::clicked, this, [this] { ChronWywolanie([&] { KliknietoOk(); }); });

    chbNiePokazujWiecej = new QCheckBox(this);
    chbNiePokazujWiecej->setObjectName(QStringLiteral("chbNiePokazujWiecej"));
    chbNiePokazujWiecej->resize(15, 15);
    chbNiePokazujWiecej->setCursor(Qt::ArrowCursor);
    // Using the check box shows that the user is still reading, so the limit starts over unless
    // fpBezRestartuLimitu is set.
    connect(chbNiePokazujWiecej, &QCheckBox::toggled, this, [this] {
        if (!(FFlagiOkna & fpBezRestartuLimitu))
            RestartujLimit();
    });

    const QFont czcionkaEtykiet = CzcionkaPikselowa(PikseleEtykiet);
    labNiePokazujWiecej = new QLabel(TekstEtykiety, this);
    labNiePokazujWiecej->setObjectName(QStringLiteral("labNiePokazujWiecej"));
    labTegoKomunikatu = new QLabel(TekstTegoKomunikatu, this);
    labTegoKomunikatu->setObjectName(QStringLiteral("labTegoKomunikatu"));
    for (QLabel* etykieta : {labNiePokazujWiecej, labTegoKomunikatu}) {
        etykieta->setTextFormat(Qt::PlainText);
        etykieta->setFont(czcionkaEtykiet);
        UstawKolorTekstu(etykieta, clBlue);
        etykieta->setCursor(Qt::ArrowCursor);
        // The labels are plain QLabels; eventFilter is what makes a click on them toggle the check
        // box.
        etykieta->installEventFilter(this);
    }

    Zegar = new QTimer(this);
    Zegar->setObjectName(QStringLiteral("Zegar"));
    // One shot per start: RestartujLimit calls start() again on the running timer, which drops the
    // time already counted.
    Zegar->setSingleShot(true);
    connect(Zegar, &QTimer::timeout, this, [this] { ChronWywolanie([&] { KoniecLimitu(); }); });
    FZegarAnimacji = new QTimer(this);
    FZegarAnimacji->setInterval(TaktAnimacji);
    connect(FZegarAnimacji, &QTimer::timeout, this, [this] { ChronWywolanie([&] { TaktAnimacjiOkna(); }); });

    pmMenu = new QMenu(this);
    pmMenu->setObjectName(QStringLiteral("pmMenu"));
    QAction* jakoTekst = pmMenu->addAction(QStringLiteral("kopiuj do schowka jako tekst"));
    jakoTekst->setObjectName(QStringLiteral("miKopiujTekst"));
    // Holding Ctrl and Shift while choosing the item copies the raw text with its codes; otherwise
    // the formatted text is copied as it reads.
    connect(jakoTekst, &QAction::triggered, this, [this] {
        const Qt::KeyboardModifiers klawisze = QGuiApplication::keyboardModifiers();
        KopiujJakoTekst((klawisze & Qt::ControlModifier) && (klawisze & Qt::ShiftModifier));
    });
    QAction* jakoObrazek = pmMenu->addAction(QStringLiteral("kopiuj do schowka jako obrazek"));
    jakoObrazek->setObjectName(QStringLiteral("miKopiujObrazek"));
    connect(jakoObrazek, &QAction::triggered, this, [this] { KopiujJakoObrazek(); });
}

QColor TOknoPodpowiedzi::KolorOkna() const
{
    return palette().color(QPalette::Window);
}

// Colours and icon come first because the first text style takes the text colour and the layout
// needs to know whether there is an icon. UlozOkno then returns all positions in FUklad, which the
// controls, the painting and the link hit test share.
void TOknoPodpowiedzi::RozpakujDane()
{
    podpowiedzi::SprawdzPrzeszkodeUkladu();
    FRodzajOkna = FFlagiOkna & fpRodzajOkna;
    std::int32_t kolorOkna = KolorProjektowy;
    std::int32_t kolorTekstu = clWindowText;
    std::int32_t kolorEtykiet = clBlue;
    // SP_CustomBase stands for "no icon" here; kinds that keep it get a null pixmap, and MaIkone
    // is then false.
    QStyle::StandardPixmap ikona = QStyle::SP_CustomBase;
    switch (FRodzajOkna) {
    case fpOstrzezenie:
        kolorOkna = KolorOstrzezenia;
        ikona = QStyle::SP_MessageBoxWarning;
        break;
    case fpBlad:
        kolorOkna = KolorBledu;
        kolorTekstu = clWhite;
        kolorEtykiet = clYellow;
        ikona = QStyle::SP_MessageBoxCritical;
        break;
    case fpInformacja:
        kolorOkna = KolorInformacji;
        ikona = QStyle::SP_MessageBoxInformation;
        break;
    default:
        break;
    }
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, KolorEkranowy(kolorOkna));
    paleta.setColor(QPalette::WindowText, KolorEkranowy(kolorTekstu));
    setPalette(paleta);
    setAutoFillBackground(true);
    UstawKolorTekstu(labNiePokazujWiecej, kolorEtykiet);
    UstawKolorTekstu(labTegoKomunikatu, kolorEtykiet);
    FObrazek = ikona == QStyle::SP_CustomBase ? QPixmap() : style()->standardIcon(ikona).pixmap(32, 32);
    FPierwszyStyl = PierwszyStylCzcionki(kolorTekstu, KrojOkna, PunktyOkna);

    TWejscieUkladu wejscie;
    wejscie.MaxSzerOkna = FMaxSzerOkna;
    wejscie.Flagi = FFlagiOkna;
    wejscie.MaIdentyfikator = !FKodGUID.isEmpty();
    wejscie.MaIkone = !FObrazek.isNull();
    wejscie.Przycisk = butOk->size();
    wejscie.PoleWyboru = chbNiePokazujWiecej->size();
    const QFontMetrics miaraEtykiet(labNiePokazujWiecej->font());
    wejscie.SzerEtykiety = miaraEtykiet.horizontalAdvance(TekstEtykiety);
    wejscie.SzerTegoKomunikatu = miaraEtykiet.horizontalAdvance(TekstTegoKomunikatu);
    wejscie.WysEtykiety = miaraEtykiet.height();
    // The active window decides the screen and is passed on for placement. Another hint does not
    // count as one, so the primary screen is used then, and a 1024 x 768 area if there is no
    // screen at all.
    QWidget* forma = QApplication::activeWindow();
    if (qobject_cast<TOknoPodpowiedzi*>(forma) != nullptr)
        forma = nullptr;
    QScreen* ekran = forma != nullptr ? forma->screen() : QGuiApplication::primaryScreen();
    wejscie.ObszarRoboczy = ekran != nullptr ? ekran->availableGeometry() : QRect(0, 0, 1024, 768);
    if (forma != nullptr)
        wejscie.AktywnaForma = forma->frameGeometry();
    wejscie.PozX = FPozX;
    wejscie.PozY = FPozY;
    for (TOknoPodpowiedzi* okno : Rejestr())
        if (okno != this && okno->isVisible())
            wejscie.InneOkna.push_back(okno->frameGeometry());

    const TMiaraQt miara;
    // The layout is given a function instead of a finished text, so it can have the text broken
    // again for whatever width it tries. Errors thrown from here reach the caller of RozpakujDane.
    FUklad = UlozOkno(wejscie, [&](int p_Szer) { return RozlozTresc(FTresc, FPierwszyStyl, p_Szer, miara); });
    FKlawiszOk = FUklad.KlawiszOk;

    setGeometry(FUklad.Okno);
    butOk->move(FUklad.Przycisk.topLeft());
    butOk->setHidden(!FKlawiszOk);
    chbNiePokazujWiecej->setGeometry(FUklad.PoleWyboru);
    chbNiePokazujWiecej->setHidden(!FUklad.PoleNiePokazuj);
    // When both parts fit on one line, the first label shows the whole sentence and the second is
    // hidden; otherwise each label shows its own part.
    labNiePokazujWiecej->setText(FUklad.TegoWLinii ? TekstEtykiety + TekstTegoKomunikatu : TekstEtykiety);
    labNiePokazujWiecej->adjustSize();
    labNiePokazujWiecej->move(FUklad.Etykieta);
    labNiePokazujWiecej->setHidden(!FUklad.PoleNiePokazuj);
    labTegoKomunikatu->adjustSize();
    labTegoKomunikatu->move(FUklad.TegoKomunikatu);
    labTegoKomunikatu->setHidden(!FUklad.PoleNiePokazuj || FUklad.TegoWLinii);

    // Maluj fills the full rectangle, so it is this mask that cuts the corners. Its curve has to
    // stay close to the radius of 10 used for the border there.
    QPainterPath zarys;
    zarys.addRoundedRect(QRectF(0, 0, FUklad.Okno.width() + 1, FUklad.Okno.height() + 1), 9.5, 9.5);
    setMask(QRegion(zarys.toFillPolygon().toPolygon()));

    // Starts fully transparent so that the window does not flash before the fade-in. The condition
    // must stay the exact opposite of the one in showEvent: that path skips the animation without
    // touching the opacity, so a mismatch would leave the window invisible.
    if (OknaWarstwowe() && CzasPojawiania != 0 && !(FFlagiOkna & fpBezPojawiania) && !FModalna)
        setWindowOpacity(0.0);
}

// Once a native window exists the flag is changed on it directly, because QWidget::setWindowFlag
// hides a shown widget. Before that, the flag is stored in the widget for the window still to be
// created.
void TOknoPodpowiedzi::UstawNaWierzchu(bool p_NaWierzchu)
{
    if (QWindow* okno = windowHandle())
        okno->setFlag(Qt::WindowStaysOnTopHint, p_NaWierzchu);
    else
        setWindowFlag(Qt::WindowStaysOnTopHint, p_NaWierzchu);
}

void TOknoPodpowiedzi::UstawKolejnosc(bool p_AplikacjaAktywna)
{
    const bool naWierzchu = p_AplikacjaAktywna || (FFlagiOkna & fpZawszeNaWierzchu);
    UstawNaWierzchu(naWierzchu);
    // Without a window manager the flag alone keeps nothing on top.
    if (naWierzchu && isVisible())
        raise();
}

// Needs a native window, so it does nothing before the first show. The transient parent is set
// before the overlap test, because a hint that covers nothing must stay usable too.
void TOknoPodpowiedzi::UstawPrzyOknieModalnym()
{
    QWindow* okno = windowHandle();
    QWindow* modalne = QGuiApplication::modalWindow();
    if (FModalna || okno == nullptr || modalne == nullptr || modalne == okno)
        return;
    // Qt lets through only the modal window and its transients.
    if (okno->transientParent() != modalne)
        okno->setTransientParent(modalne);
    const QRect zajete = modalne->frameGeometry();
    QRect miejsce = frameGeometry();
    if (!miejsce.intersects(zajete))
        return;
    const QScreen* ekran = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
    const QRect obszar = ekran != nullptr ? ekran->availableGeometry() : zajete.united(miejsce);
    constexpr int Odstep = 8;
    // Above the modal window when there is room, else below it.
    const int nad = zajete.top() - Odstep - miejsce.height();
    // QRect::bottom() is top + height - 1, hence the + 1. A modal window with top 50 and height
    // 300 has bottom 349, so the hint goes to 358. A 100 high hint would need top -58 to fit above
    // it, which fails when the work area starts at 0. If neither side has room, the hint stays
    // where it is.
    const int pod = zajete.bottom() + 1 + Odstep;
    if (nad >= obszar.top())
        miejsce.moveTop(nad);
    else if (pod + miejsce.height() <= obszar.bottom() + 1)
        miejsce.moveTop(pod);
    else
        return;
    move(miejsce.topLeft());
}

bool TOknoPodpowiedzi::event(QEvent* p_Zdarzenie)
{
    const bool wynik = TBazaOknaPodpowiedzi::event(p_Zdarzenie);
    // A modal window opened: Qt has just blocked this one.
    if (p_Zdarzenie->type() == QEvent::WindowBlocked)
        ChronWywolanie([this] { UstawPrzyOknieModalnym(); });
    return wynik;
}

// The z-order flag is set before show(), while changing it cannot hide anything; the modal window
// is dealt with after it, when the native window exists.
void TOknoPodpowiedzi::PokazNiemodalnie()
{
    UstawKolejnosc(QGuiApplication::applicationState() == Qt::ApplicationActive);
    show();
    UstawPrzyOknieModalnym();
    update();
}

// exec() returns once done() is called. closeEvent does not reach the final steps for a modal
// hint, so PrzyZamknieciu is called here.
int TOknoPodpowiedzi::PokazModalnie()
{
    setWindowModality(Qt::ApplicationModal);
    const int wynik = exec();
    PrzyZamknieciu();
    return wynik;
}

void TOknoPodpowiedzi::showEvent(QShowEvent* p_Zdarzenie)
{
    TBazaOknaPodpowiedzi::showEvent(p_Zdarzenie);
    // Only the first show starts the life cycle; showing the window again later must not restart
    // the fade or the limit.
    if (FStanOknaPodp != TStanOknaPodp::sopNieustalony)
        return;
    if (!OknaWarstwowe() || CzasPojawiania == 0 || (FFlagiOkna & fpBezPojawiania) || FModalna) {
        PrzejdzDoWidocznego();
        return;
    }
    FStanOknaPodp = TStanOknaPodp::sopAktywacja;
    FPoczAnimacji.start();
    FCzasAnimacji = CzasPojawiania;
    FZegarAnimacji->start();
}

// The limit starts here, so the time spent fading in does not shorten the reading time.
void TOknoPodpowiedzi::PrzejdzDoWidocznego()
{
    FStanOknaPodp = TStanOknaPodp::sopWidoczne;
    RestartujLimit();
}

// Does nothing during fades, after closing, without a limit, or while a mail is being sent.
// Callers can therefore call it freely on any user action.
void TOknoPodpowiedzi::RestartujLimit()
{
    if (FStanOknaPodp != TStanOknaPodp::sopWidoczne || FTrwaWysMaila || FMaxCzas <= 0)
        return;
    Zegar->start(FMaxCzas);
}

// Opacity follows elapsed time, not the number of ticks, so late ticks do not lengthen a fade. It
// moves in steps of 1/255: at 250 of 500 ms the fade-in gives 250 * 255 / 500 = 127, an opacity of
// about 0.5. The fade-out uses the remaining time in the same way.
void TOknoPodpowiedzi::TaktAnimacjiOkna()
{
    const qint64 uplynelo = FPoczAnimacji.elapsed();
    const double czas = std::max(FCzasAnimacji, 1);
    if (FStanOknaPodp == TStanOknaPodp::sopAktywacja) {
        if (uplynelo >= FCzasAnimacji) {
            FZegarAnimacji->stop();
            setWindowOpacity(1.0);
            PrzejdzDoWidocznego();
        } else {
            setWindowOpacity(double(uplynelo * 255 / FCzasAnimacji) / 255.0);
        }
    } else if (FStanOknaPodp == TStanOknaPodp::sopDeaktywacja) {
        if (uplynelo >= FCzasAnimacji) {
            FZegarAnimacji->stop();
            // Zamknij marks the window closed first, so closeEvent does not begin another fade.
            Zamknij();
        } else {
            setWindowOpacity(double(qint64(czas - double(uplynelo)) * 255 / FCzasAnimacji) / 255.0);
        }
    } else {
        FZegarAnimacji->stop();
    }
}

void TOknoPodpowiedzi::KoniecLimitu()
{
    // Any result other than WynikOk lets closeEvent fade a modeless window out.
    FModalResult = WynikIgnoruj;
    if (FModalna) {
        FStanOknaPodp = TStanOknaPodp::sopZamkniete;
        done(WynikIgnoruj);
    } else {
        close();
    }
}

void TOknoPodpowiedzi::KliknietoOk()
{
    const Qt::KeyboardModifiers klawisze = QGuiApplication::keyboardModifiers();
    // Ctrl+Shift with OK closes all hints at once. It is tested before the fade-out check, so it
    // also cuts short a window that is already fading.
    if ((klawisze & Qt::ControlModifier) && (klawisze & Qt::ShiftModifier)) {
        for (TOknoPodpowiedzi* okno : Okna())
            if (okno != this)
                okno->Zamknij();
        Zamknij();
        return;
    }
    if (FStanOknaPodp == TStanOknaPodp::sopDeaktywacja)
        return;
    // Set before close(), because closeEvent reads it and skips the fade after OK.
    FModalResult = WynikOk;
    if (FModalna) {
        FStanOknaPodp = TStanOknaPodp::sopZamkniete;
        done(WynikOk);
    } else {
        close();
    }
}

void TOknoPodpowiedzi::Zamknij()
{
    if (FZamknieto)
        return;
    // Must precede close(): this state is what makes closeEvent bypass the fade. For a modal
    // window, a result already set is kept and WynikIgnoruj is used only when there is none.
    FStanOknaPodp = TStanOknaPodp::sopZamkniete;
    if (FModalna) {
        if (isVisible())
            done(FModalResult != WynikBrak ? FModalResult : WynikIgnoruj);
        return;
    }
    hide();
    close();
}

void TOknoPodpowiedzi::closeEvent(QCloseEvent* p_Zdarzenie)
{
    if (FModalna) {
        // A modal hint ends through done(); the caller frees it.
        p_Zdarzenie->ignore();
        KliknietoOk();
        return;
    }
    if (FZamknieto) {
        p_Zdarzenie->accept();
        return;
    }
    // The close is refused and the fade started; the last animation tick closes the window for
    // real. Further close requests during the fade are refused without restarting it. A fade-in
    // still under way is cut off by jumping to full opacity.
    if (OknaWarstwowe() && CzasZnikania != 0 && FModalResult != WynikOk &&
        FStanOknaPodp != TStanOknaPodp::sopZamkniete) {
        p_Zdarzenie->ignore();
        if (FStanOknaPodp != TStanOknaPodp::sopDeaktywacja) {
            FStanOknaPodp = TStanOknaPodp::sopDeaktywacja;
            Zegar->stop();
            setWindowOpacity(1.0);
            update();
            FPoczAnimacji.start();
            FCzasAnimacji = CzasZnikania;
            FZegarAnimacji->start();
        }
        return;
    }
    FStanOknaPodp = TStanOknaPodp::sopZamkniete;
    // FZamknieto stays false here, so a later close() can still run the final steps once the
    // sending flags are cleared.
    if (FTrwaWysMaila || FTrwaWysKom) {
        // The mail composer still reports to this window: hide until it ends.
        p_Zdarzenie->ignore();
        hide();
        return;
    }
    p_Zdarzenie->accept();
    PrzyZamknieciu();
    // Deletion waits for the event loop, since this handler and its callers are still using the
    // object.
    deleteLater();
}

void TOknoPodpowiedzi::PrzyZamknieciu()
{
    if (FZamknieto)
        return;
    // Set before anything else, so a repeated call cannot lower the window count or emit Zamkniete
    // twice.
    FZamknieto = true;
    FStanOknaPodp = TStanOknaPodp::sopZamkniete;
    Zegar->stop();
    FZegarAnimacji->stop();
    // The window may already be hidden, and isVisible() would then be false for its children.
    // isVisibleTo(this) tells whether the box was offered at all, so a box the layout left out
    // never counts as ticked.
    if (!FKodGUID.isEmpty())
        podpowiedzi::ZapamietajZamkniete(FKodGUID, chbNiePokazujWiecej->isVisibleTo(this) &&
                                                       chbNiePokazujWiecej->isChecked());
    podpowiedzi::ZmienLiczbeOkien(-1);
    emit Zamkniete();
}

// Moves made by the program count as well as dragging. Those before the window is fully visible
// have no effect, because RestartujLimit checks the state.
void TOknoPodpowiedzi::moveEvent(QMoveEvent* p_Zdarzenie)
{
    TBazaOknaPodpowiedzi::moveEvent(p_Zdarzenie);
    if (!(FFlagiOkna & fpBezRestartuLimitu))
        RestartujLimit();
}

void TOknoPodpowiedzi::keyPressEvent(QKeyEvent* p_Zdarzenie)
{
    ChronWywolanie([&] {
        // The OK button is the cancel button: Esc presses it; Enter too.
        const int klawisz = p_Zdarzenie->key();
        if (klawisz == Qt::Key_Escape || klawisz == Qt::Key_Return || klawisz == Qt::Key_Enter) {
            // Enter works only when the OK button is shown, while Esc closes the hint in either
            // case. Both keys stop here and do not reach the base class.
            if (FKlawiszOk || klawisz == Qt::Key_Escape)
                KliknietoOk();
            return;
        }
        TBazaOknaPodpowiedzi::keyPressEvent(p_Zdarzenie);
    });
}

bool TOknoPodpowiedzi::eventFilter(QObject* p_Obiekt, QEvent* p_Zdarzenie)
{
    if ((p_Obiekt == labNiePokazujWiecej || p_Obiekt == labTegoKomunikatu) &&
        p_Zdarzenie->type() == QEvent::MouseButtonRelease) {
        const auto* mysz = static_cast<QMouseEvent*>(p_Zdarzenie);
        if (mysz->button() == Qt::LeftButton) {
            chbNiePokazujWiecej->toggle();
            return true;
        }
    }
    return TBazaOknaPodpowiedzi::eventFilter(p_Obiekt, p_Zdarzenie);
}

// Elements are stored relative to the text origin, so the point is shifted first. Right and bottom
// edges are exclusive: a box from 10 to 40 is hit at 10 to 39, and neighbours never share a pixel.
int TOknoPodpowiedzi::LinkWPunkcie(const QPoint& p_Punkt) const
{
    const QPoint punkt = p_Punkt - FUklad.Tekst;
    for (const TElemDispListy& elem : FUklad.Tresc.DispLista)
        if (elem.NrLinku != 0 && punkt.x() >= elem.XPocz && punkt.x() < elem.XKon &&
            punkt.y() >= elem.YPocz && punkt.y() < elem.YKon)
            return elem.NrLinku;
    return 0;
}

void TOknoPodpowiedzi::mouseMoveEvent(QMouseEvent* p_Zdarzenie)
{
    ChronWywolanie([&] {
        if (FPrzeciaganie) {
            move(p_Zdarzenie->globalPosition().toPoint() - FPunktChwytu);
            return;
        }
        const int link = LinkWPunkcie(p_Zdarzenie->position().toPoint());
        // Repaints only when the highlighted link changes, not on every pointer move.
        if (link != FAktywnyLink) {
            FAktywnyLink = link;
            update();
        }
        setCursor(KursorQt(link != 0 ? crPalec : crRaczka));
    });
}

void TOknoPodpowiedzi::mousePressEvent(QMouseEvent* p_Zdarzenie)
{
    ChronWywolanie([&] {
        if (p_Zdarzenie->button() != Qt::LeftButton) {
            TBazaOknaPodpowiedzi::mousePressEvent(p_Zdarzenie);
            return;
        }
        // A press on a link is remembered for the release and does not start a drag.
        FKliknietyLink = LinkWPunkcie(p_Zdarzenie->position().toPoint());
        if (FKliknietyLink != 0)
            return;
        setCursor(KursorQt(crChwyt));
        QWindow* okno = windowHandle();
        // The window system moves the window if it can; otherwise mouseMoveEvent does, keeping the
        // grip offset. Pressing at (510, 320) on a window at (500, 300) stores (10, 20), and
        // moving the pointer to (560, 350) puts the window at (550, 330).
        if (okno == nullptr || !okno->startSystemMove()) {
            FPrzeciaganie = true;
            FPunktChwytu = p_Zdarzenie->globalPosition().toPoint() - pos();
        }
    });
}

void TOknoPodpowiedzi::mouseReleaseEvent(QMouseEvent* p_Zdarzenie)
{
    ChronWywolanie([&] {
        if (p_Zdarzenie->button() != Qt::LeftButton) {
            TBazaOknaPodpowiedzi::mouseReleaseEvent(p_Zdarzenie);
            return;
        }
        FPrzeciaganie = false;
        const int link = LinkWPunkcie(p_Zdarzenie->position().toPoint());
        setCursor(KursorQt(link != 0 ? crPalec : crRaczka));
        // The link opens only if press and release hit the same one, so sliding off cancels the
        // click. The stored number is cleared before OtworzLink runs.
        const int klikniety = FKliknietyLink;
        FKliknietyLink = 0;
        if (link != 0 && link == klikniety)
            OtworzLink(link);
    });
}

void TOknoPodpowiedzi::contextMenuEvent(QContextMenuEvent* p_Zdarzenie)
{
    pmMenu->popup(p_Zdarzenie->globalPos());
}

void TOknoPodpowiedzi::paintEvent(QPaintEvent* p_Zdarzenie)
{
    Q_UNUSED(p_Zdarzenie);
    QPainter malarz(this);
    // Qt does not support exceptions leaving an event handler, so a failure while painting is
    // written into the window instead.
    try {
        Maluj(malarz);
    } catch (const std::exception& e) {
        malarz.setPen(Qt::black);
        malarz.drawText(10, 10, QStringLiteral("Error: ") + QString::fromUtf8(e.what()));
    }
}

void TOknoPodpowiedzi::Maluj(QPainter& p_Malarz)
{
    p_Malarz.fillRect(rect(), KolorOkna());
    p_Malarz.setRenderHint(QPainter::Antialiasing, true);
    p_Malarz.setPen(KolorEkranowy(FRodzajOkna == fpBlad ? clMaroon : KolorRamki));
    p_Malarz.setBrush(Qt::NoBrush);
    // The half-pixel inset centres the one-pixel pen on the edge pixels; without it antialiasing
    // would smear the line over two.
    p_Malarz.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
    p_Malarz.setRenderHint(QPainter::Antialiasing, false);
    if (!FObrazek.isNull())
        p_Malarz.drawPixmap(FUklad.Ikona, FObrazek);
    const TUkladTresci& tresc = FUklad.Tresc;
    // With no display elements the plain text is drawn, wrapped to the layout's width, in the
    // first style.
    if (tresc.DispLista.empty()) {
        p_Malarz.setFont(CzcionkaStylu(FPierwszyStyl));
        p_Malarz.setPen(KolorEkranowy(FPierwszyStyl.Kolor));
        p_Malarz.drawText(QRect(FUklad.Tekst, QSize(FUklad.SzerTekstu, tresc.Wys)), Qt::TextWordWrap,
                          tresc.TekstZwykly);
        return;
    }
    for (const TElemDispListy& elem : tresc.DispLista)
        MalujElement(p_Malarz, elem);
}

void TOknoPodpowiedzi::MalujElement(QPainter& p_Malarz, const TElemDispListy& p_Elem)
{
    // at() throws for a style number outside the list, and paintEvent then shows the error.
    const TDaneStylu& styl = FUklad.Tresc.ListaStylow.at(std::size_t(p_Elem.NrStylu));
    QFont czcionka = CzcionkaStylu(styl);
    QColor kolor = KolorEkranowy(styl.Kolor);
    // drawText at a point takes the baseline, not the top, hence the ascent: YPocz 20 with
    // AscTekstu 11 puts the baseline 31 below the text origin.
    const QPoint linia = FUklad.Tekst + QPoint(p_Elem.XPocz, p_Elem.YPocz + p_Elem.AscTekstu);
    if (p_Elem.NrLinku != 0) {
        czcionka.setUnderline(true);
        const bool blad = FRodzajOkna == fpBlad;
        const bool aktywny = p_Elem.NrLinku == FAktywnyLink;
        // Links ignore the colour of their style. The error window has its own pair, since blue
        // and green would read poorly on its red.
        kolor = KolorEkranowy(aktywny ? (blad ? clYellow : clBlue) : (blad ? clWhite : clGreen));
        p_Malarz.fillRect(QRect(FUklad.Tekst + QPoint(p_Elem.XPocz, p_Elem.YPocz),
                                QSize(p_Elem.XKon - p_Elem.XPocz, p_Elem.YKon - p_Elem.YPocz)),
                          KolorOkna());
    }
    p_Malarz.setFont(czcionka);
    const bool obrys = styl.StylEx & fsOutline;
    // The outline is four copies of the text shifted diagonally by one pixel. It must be drawn
    // before the text itself, which covers their middle.
    const auto rysujZObrysem = [&](QPoint p_Punkt, const QColor& p_Obrys) {
        if (obrys) {
            p_Malarz.setPen(p_Obrys);
            for (const QPoint przes : {QPoint(-1, -1), QPoint(1, -1), QPoint(-1, 1), QPoint(1, 1)})
                p_Malarz.drawText(p_Punkt + przes, p_Elem.Tekst);
        }
    };
    if (styl.StylEx & fsShadow) {
        const QColor okno = KolorOkna();
        // The shadow is the window colour darkened by 48 per channel and held at 0: 216 becomes
        // 168, while 30 becomes 0. It is drawn first so that the text lies over it.
        const QColor cien(std::max(0, okno.red() - PrzyciemnienieCienia),
                          std::max(0, okno.green() - PrzyciemnienieCienia),
                          std::max(0, okno.blue() - PrzyciemnienieCienia));
        const QPoint punktCienia = linia + QPoint(2, 2);
        rysujZObrysem(punktCienia, cien);
        p_Malarz.setPen(cien);
        p_Malarz.drawText(punktCienia, p_Elem.Tekst);
    }
    rysujZObrysem(linia, Qt::black);
    p_Malarz.setPen(kolor);
    p_Malarz.drawText(linia, p_Elem.Tekst);
}

} // namespace kw
