// The base form on the offscreen platform: two screens, "A" 1280x1024 at
// (0,0) (primary) and "B" 1024x768 at (1280,0), no frame margins.
#include "KWKontrolki/KWForm.h"

#include "KWKontrolki/ObslugaOkienNiemodalnych.h"

#include "platforma/Vcl/Przyciski.h"
#include "platforma/Vcl/StrazWyjatkow.h"
#include "platforma/Wyjatki.h"

#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace kw::testy {

// A form with a chosen name and size. The object name matters most: positions are stored under it,
// so two windows with the same name share one entry. The class name is also checked, by the
// inheritance queries and in the diagnostic log.
class TOknoTestowe : public TKWForm
{
    Q_OBJECT

public:
    explicit TOknoTestowe(const QString& p_Nazwa, QSize p_Rozmiar = {400, 300}, QWidget* p_Owner = nullptr)
        : TKWForm(p_Owner)
    {
        setObjectName(p_Nazwa);
        // The size given here is what the form opens with when nothing is remembered, and what the
        // centring sums in the tests start from.
        resize(p_Rozmiar);
    }
};

// A window class the work-window choice must pass over.
class TOknoPodglPodp : public TKWForm
{
    Q_OBJECT

public:
    TOknoPodglPodp() { setObjectName(QStringLiteral("frmPodglad")); }
};

// A control that keeps one setting of its own in its window's entry.
class TKontrolkaZUstawieniami : public QWidget, public IKonfigKontrolki
{
public:
    using QWidget::QWidget;
    // The prefix keeps controls of one window apart in its single entry. For a control named
    // lstLista the key becomes "lstLista.Szer". A missing value reads as -1.
    void WczytajUstawienia(const TParametryPozycji& p_Parametry, const QString& p_Prefiks) override
    {
        Szerokosc = p_Parametry.Calkowita(p_Prefiks + QStringLiteral("Szer"), -1);
    }
    void ZapiszUstawienia(TParametryPozycji& p_Parametry, const QString& p_Prefiks) override
    {
        p_Parametry.UstawCalkowita(p_Prefiks + QStringLiteral("Szer"), Szerokosc);
    }
    int Szerokosc = -1;
};

// Owns the windows the tests create and keeps the global state (stored positions, the
// application's main window, the exception reporter) from passing between tests.
class KWFormTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Several tests use the same window names, such as frmMax. A position left by one of them
        // would move the window of the next.
        MagazynPozycji::Wyczysc();
        UstawGlowneOknoAplikacji(nullptr);
    }

    // Also called from inside a test to clear the screen between two cases. A second run finds an
    // empty list and does no harm.
    void TearDown() override
    {
        UstawZglaszanieWyjatkow({});
        // Some windows are already gone by now, freed by their own closing, deleted by the test or
        // destroyed with their owner. Their QPointer is null then, and deleting null does nothing.
        for (QPointer<QWidget>& okno : FOkna)
            delete okno.data();
        FOkna.clear();
        // Objects released with deleteLater() wait for a deferred-delete event, which
        // processEvents() alone does not deliver, so it is sent explicitly first.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

    // Creates a window of any class with any constructor arguments and records it for TearDown.
    // The caller gets a plain pointer and need not delete it, though it may.
    template <class T = TOknoTestowe, class... A> T* Nowe(A&&... p_Argumenty)
    {
        auto* okno = new T(std::forward<A>(p_Argumenty)...);
        FOkna.append(okno);
        return okno;
    }

    // Shows and activates the window, as a user's click would.
    static void Pokaz(QWidget* p_Okno)
    {
        p_Okno->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(p_Okno));
        // Activation matters as much as showing: the next form to open takes the active window as
        // its work window and places itself by it.
        p_Okno->activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([p_Okno] { return QApplication::activeWindow() == p_Okno; }, 2000));
    }

    // A window standing where the test puts it, as the work window of the next.
    TOknoTestowe* OknoRobocze(const QRect& p_Prostokat, const QString& p_Nazwa = QStringLiteral("frmRobocze"))
    {
        auto* okno = Nowe(p_Nazwa, p_Prostokat.size());
        Pokaz(okno);
        // Set after showing, because the first show places the form by its own rules and would
        // override an earlier position.
        okno->UstawBounds(p_Prostokat);
        EXPECT_EQ(okno->frameGeometry(), p_Prostokat);
        return okno;
    }

    // Runs the window modally; p_Akcja runs once the loop is going. A stuck
    // loop is ended by hiding the window, so no test hangs.
    static int Modalnie(TKWForm* p_Okno, std::function<void()> p_Akcja)
    {
        // The window is the timer's context object, so the timer is dropped if the window is
        // destroyed. The action is copied into it, since it runs later from the event loop.
        QTimer::singleShot(0, p_Okno, [p_Okno, p_Akcja] {
            if (QTest::qWaitForWindowExposed(p_Okno))
                p_Akcja();
        });
        // The pointer turns null by itself if the window is freed while the watchdog is waiting.
        QPointer<TKWForm> straz(p_Okno);
        QTimer::singleShot(5000, p_Okno, [straz] {
            if (straz && straz->isVisible())
                straz->hide();
        });
        return p_Okno->ShowModal();
    }

    // Weak pointers, so a window deleted elsewhere does not leave a dangling entry behind.
    QList<QPointer<QWidget>> FOkna;
};

// --- placement ---------------------------------------------------------------------

TEST_F(KWFormTest, PierwszeOknoJestWysrodkowaneNaObszarzeGlownegoEkranu)
{
    auto* okno = Nowe(QStringLiteral("frmGlowne"), QSize(478, 472));
    Pokaz(okno);
    // Centred on screen A: (1280 - 478) / 2 = 401 and (1024 - 472) / 2 = 276.
    EXPECT_EQ(okno->frameGeometry(), QRect(401, 276, 478, 472));
    EXPECT_EQ(okno->OknoRobocze(), nullptr);
    // After showing, the form reports a designed position, as it has placed itself.
    EXPECT_EQ(okno->Position(), TPosition::poDesigned);
}

TEST_F(KWFormTest, OknoStajeNadAktywnymOknemIPamietaPrzesuniecieWzgledemNiego)
{
    auto* glowne = OknoRobocze(QRect(401, 276, 478, 472));
    auto* kalendarz = Nowe(QStringLiteral("frmKalendarz"), QSize(213, 182));
    Pokaz(kalendarz);
    EXPECT_EQ(kalendarz->OknoRobocze(), glowne);
    // Centred over the work window: (478 - 213) / 2 = 132 after rounding down, and (472 - 182) / 2
    // = 145.
    EXPECT_EQ(kalendarz->pos(), QPoint(401 + 132, 276 + 145));

    // The centred place was (533, 421), so this is a shift of 30 and 20. These offsets are stored,
    // not the screen position.
    kalendarz->move(563, 441);
    EXPECT_TRUE(kalendarz->close());
    EXPECT_EQ(MagazynPozycji::Daj(QStringLiteral("frmKalendarz")),
              QStringLiteral("State=0|OffsetX=30|OffsetY=20|Width=213|Height=182|Limited=true"));

    // A new window of that name opens where the last one was left, relative to
    // the work window wherever that is now.
    glowne->activateWindow();
    // The new window takes whichever form is active as its work window, so the main one has to be
    // active again before the next show.
    ASSERT_TRUE(QTest::qWaitFor([glowne] { return QApplication::activeWindow() == glowne; }, 2000));
    glowne->move(300, 200);
    auto* drugi = Nowe(QStringLiteral("frmKalendarz"), QSize(213, 182));
    Pokaz(drugi);
    // The work window is now at (300, 200). Adding the centring and the stored offset gives (462,
    // 365).
    EXPECT_EQ(drugi->pos(), QPoint(300 + 132 + 30, 200 + 145 + 20));
}

TEST_F(KWFormTest, OknaPodpowiedziNieSaOknamiRoboczymi)
{
    auto* glowne = OknoRobocze(QRect(100, 100, 600, 500));
    auto* podglad = Nowe<TOknoPodglPodp>();
    Pokaz(podglad);
    auto* okno = Nowe(QStringLiteral("frmOkno"), QSize(200, 100));
    Pokaz(okno);
    // The preview window was active when this form opened, yet the form went past it to the window
    // activated before.
    EXPECT_EQ(okno->OknoRobocze(), glowne);
    // Centred over the 600 by 500 window: (600 - 200) / 2 and (500 - 100) / 2 are both 200.
    EXPECT_EQ(okno->pos(), QPoint(100 + 200, 100 + 200));
}

TEST_F(KWFormTest, ZaDuzeOknoKurczySieDoObszaruEkranuNajblizszegoOknaRoboczego)
{
    // A null work rectangle means that no work window is opened, so the primary screen decides.
    // The second rectangle starts at x 1400, which lies on screen B.
    struct TPrzypadek
    {
        const char* Nazwa;
        QRect Robocze;
        QRect Oczekiwane;
    } przypadki[] = {
        {"brak okna roboczego: ekran A", QRect(), QRect(0, 0, 1280, 1024)},
        {"okno robocze na ekranie B", QRect(1400, 100, 600, 400), QRect(1280, 0, 1024, 768)},
    };
    for (const TPrzypadek& przypadek : przypadki) {
        SCOPED_TRACE(przypadek.Nazwa);
        if (!przypadek.Robocze.isNull())
            OknoRobocze(przypadek.Robocze);
        auto* okno = Nowe(QStringLiteral("frmDuze"), QSize(2000, 1500));
        Pokaz(okno);
        EXPECT_EQ(okno->frameGeometry(), przypadek.Oczekiwane);
        // Removes the windows of this case by hand, or the next case would find one of them active
        // and take it as the work window.
        TearDown();
    }
}

TEST_F(KWFormTest, OknoNaKrawedziEkranuJestWsuwaneDoSrodka)
{
    OknoRobocze(QRect(1100, 600, 300, 300));
    auto* okno = Nowe(QStringLiteral("frmOkno"), QSize(500, 500));
    Pokaz(okno);
    // Centred it would reach x 1500; it lies mostly on screen A.
    EXPECT_EQ(okno->frameGeometry(), QRect(780, 500, 500, 500));
}

TEST_F(KWFormTest, OknoSzerszeOdRoboczegoONieparzystaLiczbeNiePelznie)
{
    // The differences are odd and negative (401 - 404 = -3, 301 - 306 = -5), so the centre falls
    // on half a pixel. Saving and restoring have to round it the same way, or the window would
    // shift a little at each opening.
    auto* robocze = OknoRobocze(QRect(200, 200, 401, 301));
    for (int i = 0; i < 3; ++i) {
        auto* okno = Nowe(QStringLiteral("frmSzerokie"), QSize(404, 306));
        Pokaz(okno);
        // Only the first window is moved. The later ones must reach the same place from the stored
        // offset alone.
        if (i == 0)
            okno->move(150, 170);
        EXPECT_EQ(okno->pos(), QPoint(150, 170)) << "otwarcie " << i;
        ASSERT_TRUE(okno->close());
        delete okno;
        robocze->activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([robocze] { return QApplication::activeWindow() == robocze; }, 2000));
    }
}

TEST_F(KWFormTest, OknoOStalejRamceBezPozycjiProjektowejTezJestPamietane)
{
    auto* okno = Nowe(QStringLiteral("frmDialog"), QSize(300, 200));
    okno->UstawBorderStyle(TFormBorderStyle::bsDialog);
    okno->UstawPosition(TPosition::poScreenCenter);
    Pokaz(okno);
    // Showing the form turns even a screen-centred position into a designed one, which lets a
    // later opening use the remembered place.
    EXPECT_EQ(okno->Position(), TPosition::poDesigned);
    // The centred place of a 300 by 200 window is (490, 412), so moving to (10, 20) stores -480
    // and -392.
    okno->move(10, 20);
    ASSERT_TRUE(okno->close());
    // A fixed border keeps the current size, not the remembered one; the
    // remembered offset still applies (-480, -392 from the screen's centre).
    okno->resize(320, 220);
    Pokaz(okno);
    EXPECT_EQ(okno->frameGeometry(), QRect(0, 10, 320, 220));
}

TEST_F(KWFormTest, ZapamietanyStanOknaRoboczegoIZminimalizowanego)
{
    auto* robocze = OknoRobocze(QRect(100, 100, 800, 600));

    // Closed while covering its work window exactly: reopens maximized into it.
    auto* okno = Nowe(QStringLiteral("frmPokrywa"));
    Pokaz(okno);
    okno->UstawBounds(robocze->frameGeometry());
    ASSERT_TRUE(okno->close());
    // Just the state is stored: the place and size follow from the work window at the next
    // opening.
    EXPECT_EQ(MagazynPozycji::Daj(QStringLiteral("frmPokrywa")), QStringLiteral("State=2"));
    delete okno;
    // Shown again to make it the active window, so the reopened form finds it as its work window.
    Pokaz(robocze);
    okno = Nowe(QStringLiteral("frmPokrywa"));
    Pokaz(okno);
    EXPECT_EQ(okno->WindowState(), TWindowState::wsMaximized);
    EXPECT_EQ(okno->frameGeometry(), robocze->frameGeometry());
    EXPECT_TRUE(okno->CzyOgraniczonaMaksymalizacja());

    // Minimized at close: remembered as State 0, at its normal place.
    auto* minimalne = Nowe(QStringLiteral("frmMinimalne"));
    Pokaz(minimalne);
    minimalne->move(150, 160);
    // Minimizing changes the geometry, so what is stored has to be the normal rectangle from
    // before it.
    minimalne->UstawWindowState(TWindowState::wsMinimized);
    ASSERT_TRUE(minimalne->close());
    const TParametryPozycji zapis =
        TParametryPozycji::ZTekstu(MagazynPozycji::Daj(QStringLiteral("frmMinimalne")));
    // The fallback of -1 tells a missing field from a stored 0.
    EXPECT_EQ(zapis.Calkowita(QStringLiteral("State"), -1), 0);
    EXPECT_EQ(zapis.Calkowita(QStringLiteral("Width"), -1), 400);
}

TEST_F(KWFormTest, BrakujaceLubZleWartosciDajaWartosciDomyslne)
{
    // Each field is read separately, so one bad value does not spoil the entry: the height of 250
    // is used although the fields around it are unreadable.
    MagazynPozycji::Ustaw(QStringLiteral("frmZle"),
                          QStringLiteral("State=x|OffsetX=10|OffsetY=abc|Width=|Height=250|Limited=TAK"));
    auto* okno = Nowe(QStringLiteral("frmZle"));
    Pokaz(okno);
    // No usable offsets: centred; the height read, the width the current one.
    EXPECT_EQ(okno->frameGeometry(), QRect((1280 - 400) / 2, (1024 - 250) / 2, 400, 250));
    EXPECT_EQ(okno->WindowState(), TWindowState::wsNormal);
    EXPECT_TRUE(okno->LimitedMax());
}

TEST_F(KWFormTest, UstawieniaKontrolekSaZapisywaneZPrefiksemNazwy)
{
    auto* okno = Nowe(QStringLiteral("frmUstawienia"));
    // A plain container without settings of its own. The search goes through it to the controls
    // inside, and its name does not appear in the key.
    auto* panel = new QWidget(okno);
    panel->setObjectName(QStringLiteral("pnlGorny"));
    auto* kontrolka = new TKontrolkaZUstawieniami(panel);
    kontrolka->setObjectName(QStringLiteral("lstLista"));
    // Its children are its own business: never asked.
    auto* wewnetrzna = new TKontrolkaZUstawieniami(kontrolka);
    wewnetrzna->setObjectName(QStringLiteral("wewnetrzna"));
    Pokaz(okno);
    kontrolka->Szerokosc = 77;
    wewnetrzna->Szerokosc = 5;
    ASSERT_TRUE(okno->close());
    const QString zapis = MagazynPozycji::Daj(QStringLiteral("frmUstawienia"));
    // The control's fields follow the form's own in the same entry, under the control's name, a
    // dot and its key.
    EXPECT_TRUE(zapis.endsWith(QStringLiteral("|lstLista.Szer=77"))) << zapis.toStdString();
    EXPECT_FALSE(zapis.contains(QStringLiteral("wewnetrzna")));

    // A different value is set so that the 77 read after showing can only come from the store.
    kontrolka->Szerokosc = 0;
    Pokaz(okno);
    EXPECT_EQ(kontrolka->Szerokosc, 77);
}

TEST_F(KWFormTest, BezAutoKonfiguracjiNicNieJestZapamietywane)
{
    auto* okno = Nowe(QStringLiteral("frmBezKonfiguracji"));
    // An empty set of options switches off both saving and restoring.
    okno->UstawKWFormOptions({});
    Pokaz(okno);
    okno->move(10, 10);
    ASSERT_TRUE(okno->close());
    EXPECT_TRUE(MagazynPozycji::Daj(QStringLiteral("frmBezKonfiguracji")).isEmpty());
    Pokaz(okno);
    // Centred again at (1280 - 400) / 2 = 440 and (1024 - 300) / 2 = 362, and not at the (10, 10)
    // where it was closed.
    EXPECT_EQ(okno->pos(), QPoint(440, 362));
}

// --- limited maximize and the group move ------------------------------------------------

TEST_F(KWFormTest, MaksymalizacjaWypelniaOknoRoboczeAPrzywrocenieWracaNaMiejsce)
{
    auto* robocze = OknoRobocze(QRect(100, 100, 800, 600));
    auto* okno = Nowe(QStringLiteral("frmMax"));
    Pokaz(okno);
    // Kept for later: leaving the maximized state has to bring back exactly this rectangle.
    const QRect normalne = okno->frameGeometry();
    okno->UstawWindowState(TWindowState::wsMaximized);
    // The work window of 800 by 600 has room for the 400 by 300 form, so maximizing fills that
    // window and not the screen.
    EXPECT_EQ(okno->frameGeometry(), robocze->frameGeometry());
    EXPECT_TRUE(okno->CzyOgraniczonaMaksymalizacja());
    okno->UstawWindowState(TWindowState::wsNormal);
    EXPECT_EQ(okno->frameGeometry(), normalne);
    EXPECT_EQ(okno->WindowState(), TWindowState::wsNormal);
}

TEST_F(KWFormTest, MaksymalizacjaNaEkranGdyOknoRoboczeMniejszeLubZMenedzeraOkien)
{
    // This work window is smaller than the form. Maximizing into it would shrink the form, so the
    // screen is used instead.
    OknoRobocze(QRect(100, 100, 300, 200));
    auto* okno = Nowe(QStringLiteral("frmMax"));
    Pokaz(okno);
    okno->UstawWindowState(TWindowState::wsMaximized);
    EXPECT_TRUE(okno->windowState() & Qt::WindowMaximized);
    // The platform applies a real maximize through the event loop, so the geometry is waited for.
    EXPECT_TRUE(QTest::qWaitFor([okno] { return okno->frameGeometry() == QRect(0, 0, 1280, 1024); }, 2000));
    EXPECT_FALSE(okno->CzyOgraniczonaMaksymalizacja());
    okno->UstawWindowState(TWindowState::wsNormal);
    ASSERT_TRUE(QTest::qWaitFor([okno] { return !(okno->windowState() & Qt::WindowMaximized); }, 2000));
    // The fallback to the screen was for that one time. The form still prefers its work window at
    // the next maximize.
    EXPECT_TRUE(okno->LimitedMax());

    // The window manager's maximize is the system command: to the screen.
    okno->showMaximized();
    // Unlike the fallback above, a maximize that does not come through the form's own setter
    // switches the preference off.
    EXPECT_FALSE(okno->LimitedMax());
    EXPECT_EQ(okno->WindowState(), TWindowState::wsMaximized);
}

TEST_F(KWFormTest, PrzeciaganieOgraniczonegoOknaPrzesuwaCalyLancuchOkienRoboczych)
{
    // Builds a chain: B is maximized into A, and C into B. All three then share A's rectangle, and
    // a drag of C has to carry the two below it.
    auto* a = OknoRobocze(QRect(100, 100, 800, 600), QStringLiteral("frmA"));
    auto* b = Nowe(QStringLiteral("frmB"), QSize(400, 300));
    Pokaz(b);
    // B's normal rectangle is (300, 250, 400, 300). It is hidden behind the maximized state but
    // has to travel with the group too.
    const QRect normalneB = b->frameGeometry();
    b->UstawWindowState(TWindowState::wsMaximized);
    auto* c = Nowe(QStringLiteral("frmC"), QSize(200, 150));
    Pokaz(c);
    ASSERT_EQ(c->OknoRobocze(), b);
    c->UstawWindowState(TWindowState::wsMaximized);
    ASSERT_TRUE(c->CzyOgraniczonaMaksymalizacja());

    // A window that is not limited-maximized leaves the drag to the header.
    EXPECT_FALSE(a->NaglowekPoczatekPrzesuwania(QPoint(150, 110)));

    ASSERT_TRUE(c->NaglowekPoczatekPrzesuwania(QPoint(500, 110)));
    // Both moves are measured from the point of the press: first 10 and 5, then 30 and 20. The
    // final place is therefore (130, 120), not the sum of the two.
    c->NaglowekPrzesuwanie(QPoint(510, 115));
    c->NaglowekPrzesuwanie(QPoint(530, 130));
    EXPECT_TRUE(c->TrwaRuchGrupowy());
    EXPECT_TRUE(b->TrwaRuchGrupowy());
    c->NaglowekKoniecPrzesuwania(QPoint(530, 130));
    EXPECT_FALSE(c->TrwaRuchGrupowy());
    EXPECT_FALSE(b->TrwaRuchGrupowy());

    const QRect przesuniety(130, 120, 800, 600);
    EXPECT_EQ(a->frameGeometry(), przesuniety);
    EXPECT_EQ(b->frameGeometry(), przesuniety);
    EXPECT_EQ(c->frameGeometry(), przesuniety);
    // Still maximized into the work window, which moved along.
    EXPECT_TRUE(c->CzyOgraniczonaMaksymalizacja());
    b->UstawWindowState(TWindowState::wsNormal);
    // Restored after the drag, B appears at (330, 270): its remembered rectangle was moved by the
    // same 30 and 20.
    EXPECT_EQ(b->frameGeometry(), normalneB.translated(30, 20));
}

TEST_F(KWFormTest, PrzeciagniecieNaglowkaOgraniczonegoOknaPrzesuwaOknoRobocze)
{
    auto* robocze = OknoRobocze(QRect(100, 100, 800, 600));
    auto* okno = Nowe(QStringLiteral("frmZNaglowkiem"));
    auto* naglowek = new TKWNaglowek(okno);
    naglowek->setObjectName(QStringLiteral("Naglowek"));
    naglowek->setGeometry(0, 0, 400, 40);
    Pokaz(okno);
    // The form finds its header among its children, with no call to connect the two.
    EXPECT_EQ(okno->Naglowek(), naglowek);
    okno->UstawWindowState(TWindowState::wsMaximized);
    // The header is not in a layout, so it is widened by hand to follow the maximized form.
    naglowek->resize(okno->width(), 40);
    ASSERT_TRUE(okno->CzyOgraniczonaMaksymalizacja());

    // The same group move, now through real mouse events on the header. From (300, 20) to (340,
    // 45) is 40 right and 25 down, which takes the work window from (100, 100) to (140, 125).
    QTest::mousePress(naglowek, Qt::LeftButton, {}, QPoint(300, 20));
    QTest::mouseMove(naglowek, QPoint(340, 45));
    QTest::mouseRelease(naglowek, Qt::LeftButton, {}, QPoint(340, 45));
    EXPECT_EQ(robocze->frameGeometry(), QRect(140, 125, 800, 600));
    EXPECT_EQ(okno->frameGeometry(), robocze->frameGeometry());
    EXPECT_FALSE(okno->TrwaRuchGrupowy());
}

TEST_F(KWFormTest, PodwojneKlikniecieNaglowkaMaksymalizujeNaEkran)
{
    OknoRobocze(QRect(100, 100, 800, 600));
    auto* okno = Nowe(QStringLiteral("frmMax"));
    Pokaz(okno);
    // A form in its normal state does not handle the double click and returns false.
    EXPECT_FALSE(okno->NaglowekPodwojneKlikniecie());
    okno->UstawWindowState(TWindowState::wsMaximized);
    EXPECT_TRUE(okno->NaglowekPodwojneKlikniecie());
    EXPECT_TRUE(okno->windowState() & Qt::WindowMaximized);
    // Going from the work window to the full screen also switches the limited maximize off.
    EXPECT_FALSE(okno->LimitedMax());
}

TEST_F(KWFormTest, OknoZmaksymalizowaneWOknieRoboczymStoiINaPodwojneKlikniecieWraca)
{
    // A work window that covers the screen: maximized into it, the form is
    // not limited-maximized, yet it is maximized.
    OknoRobocze(QRect(0, 0, 1280, 1024));
    auto* okno = Nowe(QStringLiteral("frmMax"));
    auto* naglowek = new TKWNaglowek(okno);
    naglowek->setObjectName(QStringLiteral("Naglowek"));
    Pokaz(okno);
    const QRect normalne = okno->frameGeometry();
    okno->UstawWindowState(TWindowState::wsMaximized);
    ASSERT_EQ(okno->frameGeometry(), QRect(0, 0, 1280, 1024));
    // The form fills its work window, but as that is the entire screen the state does not count as
    // limited. The tests below make sure it is still treated as maximized.
    ASSERT_FALSE(okno->CzyOgraniczonaMaksymalizacja());
    naglowek->resize(okno->width(), naglowek->height());

    // The same drag as in the previous header test, but here nothing may move.
    QTest::mousePress(naglowek, Qt::LeftButton, {}, QPoint(300, 20));
    QTest::mouseMove(naglowek, QPoint(340, 45));
    QTest::mouseRelease(naglowek, Qt::LeftButton, {}, QPoint(340, 45));
    EXPECT_EQ(okno->frameGeometry(), QRect(0, 0, 1280, 1024)) << "a maximized window is not dragged";
    okno->close();
    // The first three fields are enough here. Unlike the form that only covered its work window,
    // this one stores the offset of its normal rectangle beside State=2. It had opened centred, at
    // (440, 362), so both offsets come out as 0.
    EXPECT_EQ(MagazynPozycji::Daj(QStringLiteral("frmMax")).section(QLatin1Char('|'), 0, 2),
              QStringLiteral("State=2|OffsetX=%1|OffsetY=%2")
                  .arg(normalne.left() - (1280 - normalne.width()) / 2)
                  .arg(normalne.top() - (1024 - normalne.height()) / 2));

    Pokaz(okno);
    // The reopened form starts maximized but has to know its normal rectangle as well, or the
    // double click below would have nothing to return to.
    ASSERT_EQ(okno->WindowState(), TWindowState::wsMaximized);
    naglowek->resize(okno->width(), naglowek->height());
    // Also in the corner, without Ctrl+Shift.
    QTest::mouseDClick(naglowek, Qt::LeftButton, {}, QPoint(3, 3));
    // Not limited, so the double click restores the form instead of sending it on to the full
    // screen.
    EXPECT_EQ(okno->WindowState(), TWindowState::wsNormal);
    EXPECT_EQ(okno->frameGeometry(), normalne);
}

// --- border ------------------------------------------------------------------------------

TEST(KWFormRamka, StylIIkonyDajaPrzyciskiMenedzeraOkien)
{
    using S = TFormBorderStyle;
    // The full set of icons, used with each style to show what the style itself takes away.
    const TBorderIcons wszystkie =
        TBorderIcons(TBorderIcon::biSystemMenu) | TBorderIcon::biMinimize | TBorderIcon::biMaximize;
    // The buttons need the style and the icons to agree. The system menu is the condition for all
    // of them: with biMaximize alone not even the maximize button appears.
    const struct
    {
        const char* Nazwa;
        TFormBorderStyle Styl;
        TBorderIcons Ikony;
        bool Zamknij, Minimalizuj, Maksymalizuj, BezRamki;
    } przypadki[] = {
        {"sizeable, all icons", S::bsSizeable, wszystkie, true, true, true, false},
        {"single, all icons", S::bsSingle, wszystkie, true, true, true, false},
        {"dialog ignores minimize and maximize", S::bsDialog, wszystkie, true, false, false, false},
        {"tool window has close only", S::bsSizeToolWin, wszystkie, true, false, false, false},
        {"no system menu: no buttons", S::bsSizeable, TBorderIcon::biMaximize, false, false, false, false},
        {"dialog without icons", S::bsDialog, {}, false, false, false, false},
        {"no border", S::bsNone, wszystkie, false, false, false, true},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.Nazwa);
        const Qt::WindowFlags flagi = FlagiRamki(p.Styl, p.Ikony);
        EXPECT_EQ(flagi.testFlag(Qt::WindowCloseButtonHint), p.Zamknij);
        EXPECT_EQ(flagi.testFlag(Qt::WindowMinimizeButtonHint), p.Minimalizuj);
        EXPECT_EQ(flagi.testFlag(Qt::WindowMaximizeButtonHint), p.Maksymalizuj);
        EXPECT_EQ(flagi.testFlag(Qt::FramelessWindowHint), p.BezRamki);
        // A title is expected whenever there is a border, even when no button is.
        EXPECT_EQ(flagi.testFlag(Qt::WindowTitleHint), !p.BezRamki);
        EXPECT_FALSE(flagi.testFlag(Qt::WindowStaysOnTopHint));
    }
    // The third argument is off by default, as the loop has checked. It adds the stay-on-top flag
    // independently of style and icons.
    EXPECT_TRUE(FlagiRamki(S::bsDialog, {}, true).testFlag(Qt::WindowStaysOnTopHint));
}

TEST_F(KWFormTest, RamkaDochodziDoOknaARozmiarStalyNieSieZmienia)
{
    auto* okno = Nowe(QStringLiteral("frmDialog"), QSize(300, 200));
    okno->UstawBorderStyle(TFormBorderStyle::bsDialog);
    okno->UstawBorderIcons(TBorderIcon::biSystemMenu);
    EXPECT_EQ(okno->windowFlags(), FlagiRamki(TFormBorderStyle::bsDialog, TBorderIcon::biSystemMenu));
    // A limit of the form's own, set before showing, to see whether it survives the time the size
    // is held.
    okno->setMinimumSize(100, 100);
    Pokaz(okno);
    // A dialog border does not resize: the size is held while it is shown.
    EXPECT_EQ(okno->minimumSize(), QSize(300, 200));
    EXPECT_EQ(okno->maximumSize(), QSize(300, 200));
    // The fixed border stops the user, not the program: the form can still be resized from code,
    // and the held size moves with it.
    okno->UstawBounds(QRect(50, 60, 320, 210));
    EXPECT_EQ(okno->frameGeometry(), QRect(50, 60, 320, 210));
    EXPECT_EQ(okno->maximumSize(), QSize(320, 210));
    okno->hide();
    // Hiding gives back the limits from before the show: the minimum set above and no maximum.
    EXPECT_EQ(okno->minimumSize(), QSize(100, 100));
    EXPECT_EQ(okno->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));

    // A change while shown keeps the window shown.
    auto* drugie = Nowe(QStringLiteral("frmZmienne"));
    Pokaz(drugie);
    EXPECT_TRUE(drugie->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    // The default border is sizeable, so here the two limits stay apart.
    EXPECT_NE(drugie->minimumSize(), drugie->maximumSize());
    // In Qt a change of window flags hides a shown widget, so the form has to show itself again.
    drugie->UstawNaWierzchu(true);
    EXPECT_TRUE(drugie->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(drugie->isVisible());
}

// --- keyboard -------------------------------------------------------------------------------

struct TOknoZPrzyciskami
{
    // Plain pointers: the controls are children of the window, which the fixture owns.
    TOknoTestowe* Okno;
    QLineEdit* Edycja;
    TVclButton* Ok;
    TVclButton* Anuluj;
};

// Fills a form with an edit and two buttons. The object names are part of the setup, because the
// form looks up the target of Shift+Enter by name.
TOknoZPrzyciskami ZbudujOknoZPrzyciskami(TOknoTestowe* p_Okno)
{
    TOknoZPrzyciskami wynik{p_Okno, new QLineEdit(p_Okno), new TVclButton(QStringLiteral("OK"), p_Okno),
                            new TVclButton(QStringLiteral("Anuluj"), p_Okno)};
    wynik.Edycja->setObjectName(QStringLiteral("edTekst"));
    wynik.Edycja->setGeometry(10, 10, 200, 24);
    wynik.Ok->setObjectName(QStringLiteral("butOk"));
    // A click on the button ends a modal window with this result, which is how the tests tell
    // which button was pressed.
    wynik.Ok->UstawModalResult(mrOk);
    wynik.Ok->setGeometry(10, 50, 80, 25);
    wynik.Anuluj->setObjectName(QStringLiteral("butAnuluj"));
    wynik.Anuluj->UstawModalResult(mrCancel);
    // Marks this button as the one that Esc clicks.
    wynik.Anuluj->UstawCancel(true);
    wynik.Anuluj->setGeometry(100, 50, 80, 25);
    return wynik;
}

TEST_F(KWFormTest, PodpowiedziPrzyciskowIPodgladKlawiszy)
{
    auto o = ZbudujOknoZPrzyciskami(Nowe(QStringLiteral("frmKlawisze")));
    auto* zamknij = new QPushButton(o.Okno);
    zamknij->setObjectName(QStringLiteral("butZamknij"));
    // Set before the form is shown, to check that the form fills in only empty hints and leaves an
    // existing one alone.
    zamknij->setToolTip(QStringLiteral("Własna"));
    Pokaz(o.Okno);
    EXPECT_TRUE(o.Okno->KeyPreview());
    EXPECT_EQ(o.Ok->toolTip(), QStringLiteral("Shift+Enter"));
    EXPECT_EQ(o.Anuluj->toolTip(), QStringLiteral("Esc"));
    EXPECT_EQ(zamknij->toolTip(), QStringLiteral("Własna"));
}

TEST_F(KWFormTest, ShiftEnterWybieraPrzyciskOkILubZastepczy)
{
    auto o = ZbudujOknoZPrzyciskami(Nowe(QStringLiteral("frmShiftEnter")));
    // The focus is in the edit, not on the button, so the key has to be caught by the form on its
    // way.
    o.Edycja->setFocus();
    const int wynik = Modalnie(o.Okno, [&] { QTest::keyClick(o.Edycja, Qt::Key_Return, Qt::ShiftModifier); });
    EXPECT_EQ(wynik, mrOk);
    EXPECT_EQ(o.Okno->ModalResult(), mrOk);

    // Without butOk: a visible butWybierz, else butZamknij.
    struct TPrzypadek
    {
        const char* Nazwa;
        bool WybierzWidoczny;
        const char* Oczekiwany;
    } przypadki[] = {
        {"widoczny butWybierz", true, "butWybierz"},
        {"ukryty butWybierz", false, "butZamknij"},
    };
    for (const TPrzypadek& przypadek : przypadki) {
        SCOPED_TRACE(przypadek.Nazwa);
        auto* okno = Nowe(QStringLiteral("frmZastepczy"));
        auto* wybierz = new QPushButton(okno);
        wybierz->setObjectName(QStringLiteral("butWybierz"));
        // Hidden explicitly before the window is shown, the button stays hidden when its parent
        // appears.
        wybierz->setVisible(przypadek.WybierzWidoczny);
        auto* zamknij = new QPushButton(okno);
        zamknij->setObjectName(QStringLiteral("butZamknij"));
        auto* edycja = new QLineEdit(okno);
        Pokaz(okno);
        edycja->setFocus();
        QString klikniety;
        QObject::connect(wybierz, &QPushButton::clicked, [&] { klikniety = wybierz->objectName(); });
        QObject::connect(zamknij, &QPushButton::clicked, [&] { klikniety = zamknij->objectName(); });
        // The Enter key of the numeric keypad is a different key code from Return and has to work
        // as well.
        QTest::keyClick(edycja, Qt::Key_Enter, Qt::ShiftModifier | Qt::KeypadModifier);
        EXPECT_EQ(klikniety, QString::fromLatin1(przypadek.Oczekiwany));
    }
}

TEST_F(KWFormTest, ShiftEnterZWylaczonymOkNicNieRobiINieDochodziDoKontrolki)
{
    auto o = ZbudujOknoZPrzyciskami(Nowe(QStringLiteral("frmWylaczony")));
    o.Ok->setEnabled(false);
    // A default button would react to a plain Enter. It stands here to reveal a key press that was
    // passed on instead of being used up.
    auto* domyslny = new TVclButton(QStringLiteral("Dalej"), o.Okno);
    domyslny->UstawDefault(true);
    Pokaz(o.Okno);
    o.Edycja->setFocus();
    // The two spies watch both places where the key could end up: the edit that has the focus and
    // the default button.
    QSignalSpy enter(o.Edycja, &QLineEdit::returnPressed);
    QSignalSpy klikDomyslny(domyslny, &QPushButton::clicked);
    QTest::keyClick(o.Edycja, Qt::Key_Return, Qt::ShiftModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(enter.count(), 0);
    EXPECT_EQ(klikDomyslny.count(), 0);
    EXPECT_TRUE(o.Okno->isVisible());
}

TEST_F(KWFormTest, ShiftEnterNaCeluNieBedacymPrzyciskiemKonczyZWynikiemOk)
{
    auto* okno = Nowe(QStringLiteral("frmEtykieta"));
    auto* etykieta = new QLabel(QStringLiteral("OK"), okno);
    // The name matches but the widget is a label, which cannot be clicked. The form then ends with
    // mrOk itself.
    etykieta->setObjectName(QStringLiteral("butOk"));
    auto* edycja = new QLineEdit(okno);
    edycja->setFocus();
    EXPECT_EQ(Modalnie(okno, [&] { QTest::keyClick(edycja, Qt::Key_Return, Qt::ShiftModifier); }), mrOk);
}

TEST_F(KWFormTest, EscKliknieAnulujABezNiegoNieZamykaOkna)
{
    auto o = ZbudujOknoZPrzyciskami(Nowe(QStringLiteral("frmEsc")));
    o.Edycja->setFocus();
    EXPECT_EQ(Modalnie(o.Okno, [&] { QTest::keyClick(o.Edycja, Qt::Key_Escape); }), mrCancel);

    auto* okno = Nowe(QStringLiteral("frmBezAnuluj"));
    auto* edycja = new QLineEdit(okno);
    Pokaz(okno);
    edycja->setFocus();
    // A plain QDialog would close on Esc. This form needs a cancel button for that and otherwise
    // stays open.
    QTest::keyClick(edycja, Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_TRUE(okno->isVisible());
}

TEST_F(KWFormTest, TabNigdyNieZatrzymujeSieNaRamce)
{
    auto* okno = Nowe(QStringLiteral("frmTab"));
    auto* pierwsza = new QLineEdit(okno);
    auto* ramka = new QWidget(okno);
    // The dynamic property is what marks a widget as a frame. Its focus policy would otherwise
    // make it a normal stop for Tab.
    ramka->setProperty("Ramka", true);
    ramka->setFocusPolicy(Qt::StrongFocus);
    auto* wRamce = new QLineEdit(ramka);
    auto* ostatnia = new QLineEdit(okno);
    // The order is set explicitly, with the frame right before the edit inside it, so Tab meets
    // the frame in both directions.
    QWidget::setTabOrder(pierwsza, ramka);
    QWidget::setTabOrder(ramka, wRamce);
    QWidget::setTabOrder(wRamce, ostatnia);
    Pokaz(okno);
    pierwsza->setFocus();
    QTest::keyClick(pierwsza, Qt::Key_Tab);
    EXPECT_EQ(okno->focusWidget(), wRamce);
    QTest::keyClick(wRamce, Qt::Key_Tab);
    EXPECT_EQ(okno->focusWidget(), ostatnia);
    // Backwards the frame comes after its inner edit and has to be skipped again, on the way to
    // the first field.
    QTest::keyClick(ostatnia, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(okno->focusWidget(), wRamce);
    QTest::keyClick(wRamce, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(okno->focusWidget(), pierwsza);
}

// --- closing -----------------------------------------------------------------------------

TEST_F(KWFormTest, ZamkniecieWTrakcieZamykaniaJestOdrzucane)
{
    auto* okno = Nowe(QStringLiteral("frmZamykanie"));
    int wywolania = 0;
    // The handler closes the form again from inside the closing. Without a guard this would call
    // the handler over and over, so a count of 1 shows that the inner call was turned away.
    okno->OnClose = [&](TCloseAction&) {
        ++wywolania;
        okno->close();
    };
    Pokaz(okno);
    EXPECT_TRUE(okno->close());
    EXPECT_EQ(wywolania, 1);
    EXPECT_FALSE(okno->isVisible());

    // caNone keeps the window open, and the next close works.
    okno->OnClose = [&](TCloseAction& p_Akcja) {
        if (++wywolania == 2)
            p_Akcja = TCloseAction::caNone;
    };
    Pokaz(okno);
    EXPECT_FALSE(okno->close());
    EXPECT_TRUE(okno->isVisible());
    EXPECT_TRUE(okno->close());
    EXPECT_FALSE(okno->isVisible());
}

TEST_F(KWFormTest, ModalneZamkniecieWlasnymHandleremDajePierwszyWynik)
{
    auto o = ZbudujOknoZPrzyciskami(Nowe(QStringLiteral("frmModalne")));
    // Starts as true, so that false at the end can only come from the refused inner close.
    bool zagniezdzone = true;
    // The handler tries to change the result while the form is closing. The first result, mrOk
    // from the button, has to win.
    o.Okno->OnClose = [&](TCloseAction&) {
        o.Okno->done(mrAbort);
        zagniezdzone = o.Okno->close();
    };
    EXPECT_EQ(Modalnie(o.Okno, [&] { o.Ok->click(); }), mrOk);
    EXPECT_FALSE(zagniezdzone);

    // Refused by OnCloseQuery: the loop goes on, with no modal result.
    bool pozwol = false;
    // The earlier handler is removed, because its done(mrAbort) would interfere with the second
    // modal run.
    o.Okno->OnClose = nullptr;
    o.Okno->OnCloseQuery = [&](bool& p_Mozna) { p_Mozna = pozwol; };
    EXPECT_EQ(Modalnie(o.Okno,
                       [&] {
                           // Refused, since pozwol is still false. The result must return to
                           // mrNone, or the modal loop would take it as finished.
                           o.Okno->done(mrOk);
                           EXPECT_TRUE(o.Okno->isVisible());
                           EXPECT_EQ(o.Okno->ModalResult(), mrNone);
                           pozwol = true;
                           o.Anuluj->click();
                       }),
              mrCancel);
}

TEST_F(KWFormTest, WyjatekWOnCloseJestZglaszanyAOknoZostaje)
{
    std::vector<QString> zgloszone;
    // The reporter gets the exception as a pointer, so it is thrown again here to reach its
    // message. The setting is global and TearDown clears it.
    UstawZglaszanieWyjatkow([&](std::exception_ptr p_Wyjatek) {
        try {
            std::rethrow_exception(p_Wyjatek);
        } catch (const Exception& e) {
            zgloszone.push_back(e.Message());
        }
    });
    auto* okno = Nowe(QStringLiteral("frmWyjatek"));
    bool rzuc = true;
    // An exception must not travel through Qt's event handling, so the form catches it, passes it
    // to the reporter and treats the closing as refused.
    okno->OnClose = [&](TCloseAction&) {
        if (rzuc)
            throw KWException(QStringLiteral("Błąd zamykania"));
    };
    Pokaz(okno);
    EXPECT_FALSE(okno->close());
    EXPECT_TRUE(okno->isVisible());
    ASSERT_EQ(zgloszone.size(), 1u);
    EXPECT_EQ(zgloszone[0], QStringLiteral("Błąd zamykania"));
    // After the failure the form must not be stuck in its closing state, so the next close has to
    // succeed.
    rzuc = false;
    EXPECT_TRUE(okno->close());
}

TEST_F(KWFormTest, OknoZwalnianePrzyZamknieciuZnikaBezpiecznie)
{
    // A weak pointer, which shows the moment of destruction by turning null.
    QPointer<TOknoTestowe> okno = Nowe(QStringLiteral("frmZwalniane"));
    auto* przycisk = new QPushButton(okno);
    // Closed from its own button's handler, with the handler still running.
    QObject::connect(przycisk, &QPushButton::clicked, okno, [&] {
        // The form has to be alive for the next statement too, so closing may only schedule the
        // deletion and not carry it out at once.
        okno->close();
        okno->setWindowTitle(QStringLiteral("po zamknięciu"));
    });
    okno->OnClose = [](TCloseAction& p_Akcja) { p_Akcja = TCloseAction::caFree; };
    Pokaz(okno);
    QTest::mouseClick(przycisk, Qt::LeftButton);
    // The deletion happens in the event loop, after the click handler has returned.
    EXPECT_TRUE(QTest::qWaitFor([&] { return okno.isNull(); }, 2000));
}

TEST_F(KWFormTest, DiagnostykaZapisujeZnikniecieFormyPrzyBezczynnosci)
{
    QTemporaryDir katalog;
    ASSERT_TRUE(katalog.isValid());
    const QString plik = katalog.filePath(QStringLiteral("UpdateActions.txt"));
    // Switched on before the forms are made, with a file in a temporary directory that is removed
    // at the end of the test.
    UstawDiagnostykeOkien(true, plik);
    auto* glowne = Nowe(QStringLiteral("frmGlowne"));
    auto* znikajace = Nowe(QStringLiteral("frmZnikajace"));
    Pokaz(glowne);
    // Runs an event loop for 20 ms, which gives the diagnostics an idle moment to compare the list
    // of forms.
    auto bezczynnosc = [] {
        QEventLoop petla;
        QTimer::singleShot(20, &petla, &QEventLoop::quit);
        petla.exec();
    };
    // The first idle moment notes which forms exist. Only against that list can the second one
    // find a form missing.
    bezczynnosc();
    delete znikajace;
    bezczynnosc();
    // Switched off before the log is read, so nothing more is added to it and later tests do not
    // write there.
    UstawDiagnostykeOkien(false);
    QFile dziennik(plik);
    ASSERT_TRUE(dziennik.open(QIODevice::ReadOnly));
    const QString tekst = QString::fromUtf8(dziennik.readAll());
    EXPECT_TRUE(tekst.startsWith(QStringLiteral("-> "))) << tekst.toStdString();
    // The entry names the form that is left and the one that vanished, each as object name and
    // class. The vanished form had never been shown.
    EXPECT_TRUE(
        tekst.contains(QStringLiteral("\tfrmGlowne:TOknoTestowe - brak frmZnikajace:TOknoTestowe\r\n")))
        << tekst.toStdString();
    // Exactly one entry: the first idle moment, when nothing was missing, wrote none.
    EXPECT_EQ(tekst.count(QStringLiteral("->")), 1);
}

// A host that gives a time server and its configuration objects.
class TGospodarz : public IKWDostep, public IKWSerwerCzasu
{
public:
    // The counters return -1 and change nothing, because the object lives on the test's stack and
    // must not be freed by the last release.
    std::int32_t _AddRef() override { return -1; }
    std::int32_t _Release() override { return -1; }
    void* QueryInterface(const QUuid& p_IID) override
    {
        // With two interface bases the addresses inside the object differ, so the pointer is cast
        // to the requested one before it becomes void*.
        if (p_IID == IKWSerwerCzasu::IID)
            return static_cast<IKWSerwerCzasu*>(this);
        if (p_IID == IKWDostep::IID)
            return static_cast<IKWDostep*>(this);
        return nullptr;
    }
    bool DajInterfejs(void*& p_Obj, const QUuid& p_IID, const QString&) override
    {
        p_Obj = QueryInterface(p_IID);
        return p_Obj != nullptr;
    }
    TObiektBazowy* DajKonfigProg() override { return nullptr; }
    TObiektBazowy* DajKonfigUzyt() override { return nullptr; }
    // A fixed moment: the whole part is the day and .75 is three quarters of it, 18:00. The
    // fraction lets a test see whether the date drops the time.
    TDateTime DajBiezacyCzas() override { return 45000.75; }
};

TEST_F(KWFormTest, OknoNiemodalneJestZwalnianeIWyrejestrowywanePrzyZamknieciu)
{
    QPointer<TOknoTestowe> okno = Nowe(QStringLiteral("frmNiemodalne"));
    okno->ZarejestrujOknoNiemodalne();
    EXPECT_TRUE(TObslugaOkienNiemodalnych::ZarejestrowanoOkno(okno));
    // Large enough for the form to be maximized into it, so the refusal below is due to the form
    // being modeless and not to a lack of room.
    OknoRobocze(QRect(100, 100, 800, 600));
    Pokaz(okno);
    // A modeless window never maximizes into its work window.
    EXPECT_FALSE(okno->LimitedMax());
    EXPECT_TRUE(okno->close());
    // The registration ends with the close itself, while the object is destroyed a little later in
    // the event loop.
    EXPECT_FALSE(TObslugaOkienNiemodalnych::ZarejestrowanoOkno(okno));
    EXPECT_TRUE(QTest::qWaitFor([&] { return okno.isNull(); }, 2000));
}

TEST_F(KWFormTest, AktywacjaWolaOnEveryActivateIOddajeFokusSiatce)
{
    auto* pierwsze = Nowe(QStringLiteral("frmPierwsze"));
    auto* siatka = new QListWidget(pierwsze);
    // A second control that could take the focus, so getting it back on the list is not a matter
    // of having no other choice.
    new QLineEdit(pierwsze);
    auto* drugie = Nowe(QStringLiteral("frmDrugie"));
    int aktywacje = 0;
    pierwsze->OnEveryActivate = [&] { ++aktywacje; };
    Pokaz(pierwsze);
    siatka->setFocus();
    Pokaz(drugie);
    // While another window is active the form gives up the list's focus. It has to remember the
    // list to restore it on return.
    EXPECT_EQ(pierwsze->focusWidget(), nullptr);
    Pokaz(pierwsze);
    // Counts the first activation and the return, so the event is not limited to the first
    // showing.
    EXPECT_EQ(aktywacje, 2);
    EXPECT_EQ(pierwsze->focusWidget(), siatka);
}

TEST_F(KWFormTest, RodzicOknaPulpitOdlaczaOknoOdWlascicielaAleNieOdJegoUslug)
{
    TGospodarz gospodarz;
    auto* wlasciciel = Nowe<TKWForm>(nullptr, static_cast<IKWDostep*>(&gospodarz));
    auto* okno = Nowe(QStringLiteral("frmPulpit"), QSize(300, 200), wlasciciel);
    EXPECT_EQ(okno->parentWidget(), wlasciciel);
    okno->UstawRodzicOknaPulpit(true);
    EXPECT_EQ(okno->parentWidget(), nullptr);
    // With no parent widget left, the host can only be reached through the owner, which the form
    // must remember separately.
    EXPECT_TRUE(okno->JestInterfejs(IKWSerwerCzasu::IID));
    // Two settings keep the form detached, and the owner becomes the parent again only when both
    // are off. Clearing the first while the second is on changes nothing.
    okno->UstawShowOnTaskbar(true);
    okno->UstawRodzicOknaPulpit(false);
    EXPECT_EQ(okno->parentWidget(), nullptr);
    okno->UstawShowOnTaskbar(false);
    EXPECT_EQ(okno->parentWidget(), wlasciciel);
}

// --- queries ------------------------------------------------------------------------------

TEST_F(KWFormTest, ZapytanieCzyOknoPodpowiedzi)
{
    auto* glowne = Nowe(QStringLiteral("frmGlowne"));
    // The main window is known to the query by this setting, not by being opened first.
    UstawGlowneOknoAplikacji(glowne);
    auto* niemodalne = Nowe(QStringLiteral("frmNiemodalne"));
    auto* modalne = Nowe(QStringLiteral("frmModalne"));
    QWidget zwykle;
    Pokaz(glowne);
    Pokaz(niemodalne);
    EXPECT_EQ(ZapytajCzyOknoPodpowiedzi(glowne), 0);
    // The fixed number is the answer of a form that is neither the main window nor running
    // modally. A plain widget and a null pointer give 0.
    EXPECT_EQ(ZapytajCzyOknoPodpowiedzi(niemodalne), 1122334455);
    EXPECT_EQ(ZapytajCzyOknoPodpowiedzi(&zwykle), 0);
    EXPECT_EQ(ZapytajCzyOknoPodpowiedzi(nullptr), 0);
    // Starts at -1, so the 0 found later shows that the query did run inside the modal loop.
    qintptr wModalnym = -1;
    Modalnie(modalne, [&] {
        wModalnym = ZapytajCzyOknoPodpowiedzi(modalne);
        modalne->done(mrOk);
    });
    EXPECT_EQ(wModalnym, 0);
    // The same form after its modal run: the answer follows the current state, not how the form
    // was once shown.
    EXPECT_EQ(ZapytajCzyOknoPodpowiedzi(modalne), 1122334455);
}

TEST_F(KWFormTest, ZapytanieODziedziczenieMiedzyOknami)
{
    auto* okno = Nowe(QStringLiteral("frmOkno"));
    QWidget zwykle;
    EXPECT_TRUE(TKWForm::IsKWForm(okno));
    // Class names are compared without regard to case, and the base classes count as well as the
    // form's own.
    EXPECT_TRUE(TKWForm::InheritsFrom(okno, QStringLiteral("tkwform")));
    EXPECT_TRUE(TKWForm::InheritsFrom(okno, QStringLiteral("TOknoTestowe")));
    EXPECT_TRUE(TKWForm::InheritsFrom(okno, QStringLiteral("TKWFormBazowe")));
    EXPECT_FALSE(TKWForm::InheritsFrom(okno, QStringLiteral("TOknoPodglPodp")));
    EXPECT_TRUE(TKWForm::InheritsFrom(okno, &TKWForm::staticMetaObject));
    EXPECT_FALSE(TKWForm::IsKWForm(&zwykle));
    // A widget that is not a form gives false even for its true class name.
    EXPECT_FALSE(TKWForm::InheritsFrom(&zwykle, QStringLiteral("QWidget")));
    EXPECT_FALSE(TKWForm::IsKWForm(nullptr));
}

TEST_F(KWFormTest, UslugiGospodarzaPrzezInterfejsy)
{
    TGospodarz gospodarz;
    auto* zGospodarzem = Nowe<TKWForm>(nullptr, static_cast<IKWDostep*>(&gospodarz));
    EXPECT_EQ(zGospodarzem->DajInterfejs<IKWSerwerCzasu>(), static_cast<IKWSerwerCzasu*>(&gospodarz));
    // With true the time has to come from the host's server, so the exact value can be compared.
    EXPECT_EQ(zGospodarzem->DajBiezacyCzas(true), 45000.75);
    EXPECT_EQ(zGospodarzem->DajBiezacaDate(true), 45000.0);

    // A form owned by a form reaches the host through its owner.
    auto* dziecko = Nowe<TKWForm>(zGospodarzem);
    EXPECT_TRUE(dziecko->JestInterfejs(IKWSerwerCzasu::IID));
    // The nearest provider answers first: the child gets the owning form as its access interface
    // and not the host behind it.
    EXPECT_EQ(dziecko->DajInterfejs<IKWDostep>(), static_cast<IKWDostep*>(zGospodarzem));

    // Objects the form creates reach the form's services through their parent.
    KWPtr<TObiektBazowy> obiekt = zGospodarzem->KWCreateObject(TObiekt::KlasaStatyczna());
    // The created object is not tied to the form directly. Its parent is a wrapper that holds the
    // form's access interface.
    auto* nakladka = dynamic_cast<TNakladkaObiekt*>(obiekt->Rodzic());
    ASSERT_NE(nakladka, nullptr);
    EXPECT_EQ(nakladka->KWDostep(), static_cast<IKWDostep*>(zGospodarzem));
    // The way back: a form made from such an object finds the original form through the object's
    // parent.
    auto* zObiektu = Nowe<TKWForm>(nullptr, obiekt.get());
    EXPECT_EQ(zObiektu->UchwytDostep(), static_cast<IKWDostep*>(zGospodarzem));

    // A wrapper with no access interface set throws instead of returning null.
    KWPtr<TNakladkaObiekt> pusta = Utworz<TNakladkaObiekt>();
    EXPECT_THROW(pusta->KWDostep(), EAssertionFailed);
}

TEST_F(KWFormTest, BrakInterfejsuDajeKomunikatZGuidem)
{
    auto* okno = Nowe<TKWForm>();
    const QUuid iid = IKWSerwerCzasu::IID;
    // Messages show the identifier in braces and upper case, while QUuid writes it in lower case.
    const QString guid = iid.toString(QUuid::WithBraces).toUpper();
    // The three forms of the message: an empty mask gives the standard text, a mask without %s
    // gets the identifier added after a space, and a mask with %s has it inserted in that place.
    struct TPrzypadek
    {
        QString Maska;
        QString Oczekiwany;
    } przypadki[] = {
        {QString(), QStringLiteral("Brak interfejsu ") + guid},
        {QStringLiteral("Brak serwera czasu"), QStringLiteral("Brak serwera czasu ") + guid},
        {QStringLiteral("Interfejs %s niedostępny"),
         QStringLiteral("Interfejs ") + guid + QStringLiteral(" niedostępny")},
    };
    for (const TPrzypadek& przypadek : przypadki) {
        void* obiekt = nullptr;
        try {
            okno->DajInterfejsLubBlad(obiekt, iid, QString(), przypadek.Maska);
            ADD_FAILURE() << "bez wyjątku: " << przypadek.Maska.toStdString();
        } catch (const KWException& e) {
            EXPECT_EQ(e.Message(), przypadek.Oczekiwany);
        }
    }
    // The argument decides what happens without a server: true makes it an error, false falls back
    // to the local clock.
    EXPECT_THROW(okno->DajBiezacyCzas(true), KWException);
    const TDateTime teraz = okno->DajBiezacyCzas(false);
    // The times are in days, so 1.0 / 24 allows a difference of one hour.
    EXPECT_NEAR(teraz, Now(), 1.0 / 24);
    // The variable already holds a pointer, so the call succeeds without a search, although this
    // form cannot supply the interface.
    void* ustawiony = okno;
    EXPECT_TRUE(okno->DajInterfejsGdyBrak(ustawiony, iid));
}

} // namespace kw::testy

#include "KWForm_test.moc"
