/*
 * Tests the message dialog, the input query and the guard against a held key, driving real Qt
 * windows with synthetic events. A modal call blocks its caller, so a test first queues an action
 * with GdyPokazeSie and then opens the dialog. The action runs inside the dialog's event loop,
 * copies what it sees into the test's locals and ends the dialog; the expectations on the result
 * follow the return. The hook, the silent flag and the key state are process-wide, so the fixture
 * resets them around each test. The keyboard tests add a window whose event filter counts the key
 * presses that reach it.
 */
#include "KWFunkcje/KWFunGUI.h"
#include "tests/wspolne/Czekanie.h"

#include "KWFunkcje/KWMessageForm.h"
#include "KWFunkcje/KWStrazKlawiatury.h"
#include "KWFunkcje/Srodowisko.h"
#include "platforma/Wyjatki.h"

#include <QApplication>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <thread>

using namespace kw;

namespace {

constexpr TMsgDlgButtons Brak{};
const TMsgDlgButtons Ok{TMsgDlgBtn::mbOK};
const TMsgDlgButtons TakNie = TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo;

// Restores the unit's process-wide state after each test.
class KWFunGUI : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InicjujKWFunGUI();
        KWMessageDlgHook = nullptr;
        // Must follow InicjujKWFunGUI, which sets this flag from the service mode; cleared
        // earlier, it could be set again.
        KWMessageDlgSilent = false;
    }
    void TearDown() override
    {
        KWMessageDlgHook = nullptr;
        KWMessageDlgSilent = false;
        // Some tests press a key and leave it down; the next test must not see it as held.
        TStanKlawiszy::Usun();
    }
};

// Runs p_Akcja on the first visible top-level widget of class T, once it appears
// (dialogs run their own event loop, so the test acts from a timer).
template <class T> void GdyPokazeSie(std::function<void(T*)> p_Akcja)
{
    // Owned by qApp, as it has to live on after this function returns and the caller enters the
    // dialog's event loop.
    auto* zegar = new QTimer(qApp);
    // The lambda is not mutable and could not change an int it captured by value, so the count
    // sits behind a shared pointer.
    auto proby = std::make_shared<int>(0);
    QObject::connect(zegar, &QTimer::timeout, zegar, [zegar, proby, p_Akcja] {
        for (QWidget* okno : QApplication::topLevelWidgets()) {
            // A window may exist before it is shown, so the type alone is not enough: the action
            // needs a window that can take clicks and keys.
            if (auto* szukane = qobject_cast<T*>(okno); szukane != nullptr && szukane->isVisible()) {
                // Stopped before the action, which may run events itself: another tick would start
                // it a second time. deleteLater keeps the timer, and with it the lambda's
                // captures, alive while the action runs.
                zegar->deleteLater();
                zegar->stop();
                p_Akcja(szukane);
                return;
            }
        }
        // 2000 ticks of 5 ms give the window about 10 seconds before the failure is recorded.
        if (++*proby > 2000) {
            zegar->deleteLater();
            zegar->stop();
            ADD_FAILURE() << "the window never appeared";
        }
    });
    zegar->start(5);
}

// The texts keep their "&" marks and come in the order of the object tree.
// DialogShowsCaptionButtonsAndTextAndReturnsThePressedButton compares the whole list, so the order
// of the buttons counts too.
QStringList TekstyPrzyciskow(const TKWMessageForm* p_Okno)
{
    QStringList teksty;
    const auto przyciski = p_Okno->findChildren<QPushButton*>();
    for (const QPushButton* przycisk : przyciski)
        teksty << przycisk->text();
    return teksty;
}

// Compares the full text with its "&": "&Tak" finds the button, "Tak" does not. Returns null when
// no button matches.
QPushButton* PrzyciskOTekscie(const QWidget* p_Okno, const QString& p_Tekst)
{
    const auto przyciski = p_Okno->findChildren<QPushButton*>();
    for (QPushButton* przycisk : przyciski) {
        if (przycisk->text() == p_Tekst)
            return przycisk;
    }
    return nullptr;
}

bool CzyWidacDialog()
{
    const auto okna = QApplication::topLevelWidgets();
    return std::any_of(okna.begin(), okna.end(), [](const QWidget* w) {
        return qobject_cast<const TKWMessageForm*>(w) && w->isVisible();
    });
}

// Joins before returning, so p_Funkcja may use the caller's locals by reference and its writes are
// visible afterwards. The caller is blocked meanwhile: the function must not wait for the main
// thread's event loop. An exception leaving it would end the process, so one that is expected has
// to be caught inside.
template <class F> auto NaInnymWatku(F p_Funkcja)
{
    std::optional<decltype(p_Funkcja())> wynik;
    std::thread watek([&] { wynik = p_Funkcja(); });
    watek.join();
    return *wynik;
}

// Counts the key presses that reach a widget.
class LicznikKlawiszy : public QObject
{
public:
    int Wcisniecia = 0;

protected:
    bool eventFilter(QObject* p_Obiekt, QEvent* p_Zdarzenie) override
    {
        // Autorepeated presses count as well. The base class returns false, so the event still
        // goes on to the widget.
        if (p_Zdarzenie->type() == QEvent::KeyPress)
            ++Wcisniecia;
        return QObject::eventFilter(p_Obiekt, p_Zdarzenie);
    }
};

void WyslijKlawisz(QWidget* p_Cel, QEvent::Type p_Typ, int p_Key, bool p_Powtorzenie = false)
{
    // Posted, not sent: the event waits in the queue, which owns it, until events are next
    // processed. QTest::keyPress, by contrast, delivers before it returns.
    QCoreApplication::postEvent(p_Cel, new QKeyEvent(p_Typ, p_Key, Qt::NoModifier, QString(), p_Powtorzenie));
}

} // namespace

// --- silent mode and hook -----------------------------------------------------

TEST_F(KWFunGUI, SilentModeAnswersWithoutShowingAnythingOnAnyThread)
{
    struct Przypadek
    {
        const char* Nazwa;
        TMsgDlgButtons Przyciski;
        int Oczekiwany;
    };
    // The order the rows fix: OK if offered, else Yes, else mrCancel. The last holds even when No
    // is the only button, or there is none.
    const Przypadek przypadki[] = {
        {"Yes+No", TakNie, mrYes},
        {"OK+Cancel", TMsgDlgBtn::mbOK | TMsgDlgBtn::mbCancel, mrOk},
        {"Yes+OK: OK wins", TMsgDlgBtn::mbYes | TMsgDlgBtn::mbOK, mrOk},
        {"No only", TMsgDlgButtons{TMsgDlgBtn::mbNo}, mrCancel},
        {"no button", Brak, mrCancel},
    };
    KWMessageDlgSilent = true;
    for (const Przypadek& p : przypadki) {
        EXPECT_EQ(KWMessageDlg("pytanie", TMsgDlgType::mtConfirmation, p.Przyciski), p.Oczekiwany) << p.Nazwa;
        // Off the main thread a call with neither hook nor silent mode fails an assertion, so this
        // also shows that silent mode is looked at first.
        EXPECT_EQ(
            NaInnymWatku([&] { return KWMessageDlg("pytanie", TMsgDlgType::mtConfirmation, p.Przyciski); }),
            p.Oczekiwany)
            << p.Nazwa << " (worker thread)";
    }
    EXPECT_EQ(KWMessageDlg("informacja", TMsgDlgType::mtInformation), mrOk);
    EXPECT_FALSE(CzyWidacDialog());
}

TEST_F(KWFunGUI, SilentModeIsCopiedFromServiceModeWhenTheUnitStarts)
{
    QTemporaryDir dane;
    struct Przypadek
    {
        QStringList Argumenty;
        bool Cichy;
    };
    const Przypadek przypadki[] = {
        {{"program", "-(Service)", "-(KatalogDanych)" + dane.path()}, true},
        {{"program", "-(KatalogDanych)" + dane.path()}, false},
    };
    for (const Przypadek& p : przypadki) {
        // Starts from the opposite value, so an InicjujKWFunGUI that left the flag alone would
        // fail in both cases.
        KWMessageDlgSilent = !p.Cichy;
        // The environment has to be up before the unit starts, because the unit reads the service
        // mode from it. The two are closed in reverse order.
        InicjujSrodowisko(p.Argumenty);
        InicjujKWFunGUI();
        EXPECT_EQ(KWMessageDlgSilent.load(), p.Cichy) << p.Argumenty.join(' ').toStdString();
        FinalizujKWFunGUI();
        FinalizujSrodowisko();
    }
}

namespace {
// The defaults differ from what the first check expects (mtCustom, 77), so a hook that was not
// called shows up.
struct WywolanieHaka
{
    QString Msg;
    TMsgDlgType Typ = TMsgDlgType::mtWarning;
    TMsgDlgButtons Przyciski;
    int HelpCtx = -1;
};
// Written on whichever thread calls KWMessageDlg. The test reads it only after NaInnymWatku has
// joined that thread, so it needs no lock.
WywolanieHaka OstatnieWywolanie;

int HakTestowy(const QString& Msg, TMsgDlgType DlgType, TMsgDlgButtons Buttons, int HelpCtx)
{
    OstatnieWywolanie = {Msg, DlgType, Buttons, HelpCtx};
    // Equal to no TModalResult value, so a 42 can only have come from the hook.
    return 42;
}
} // namespace

TEST_F(KWFunGUI, HookWinsOverSilentModeAndThreadCheckAndGetsArgumentsUnchanged)
{
    KWMessageDlgHook = &HakTestowy;
    for (const bool cichy : {false, true}) {
        KWMessageDlgSilent = cichy;
        // The hook gets the CR as it was passed; turning it into a line feed is left to the
        // dialog.
        EXPECT_EQ(NaInnymWatku([] { return KWMessageDlg("a\rb", TMsgDlgType::mtCustom, TakNie, 77); }), 42);
        EXPECT_EQ(OstatnieWywolanie.Msg, QString("a\rb"));
        EXPECT_EQ(OstatnieWywolanie.Typ, TMsgDlgType::mtCustom);
        // 3 is mbYes and mbNo together. Comparing the number fixes the bit values as well, as the
        // 4 below does for mbOK.
        EXPECT_EQ(OstatnieWywolanie.Przyciski.toInt(), 3);
        EXPECT_EQ(OstatnieWywolanie.HelpCtx, 77);
    }
    EXPECT_EQ(KWMessageDlg("x", TMsgDlgType::mtError), 42);
    EXPECT_EQ(OstatnieWywolanie.Przyciski.toInt(), 4) << "the short form asks for OK only";
    EXPECT_EQ(OstatnieWywolanie.HelpCtx, 0);
    EXPECT_FALSE(CzyWidacDialog());
}

TEST_F(KWFunGUI, HookExceptionPassesToCaller)
{
    // The body only throws, so without "-> int" the lambda would be deduced to return void and
    // would not match the hook's signature.
    KWMessageDlgHook = [](const QString&, TMsgDlgType, TMsgDlgButtons, int) -> int {
        throw KWException("z haka");
    };
    EXPECT_THROW(KWMessageDlg("x", TMsgDlgType::mtError), KWException);
}

TEST_F(KWFunGUI, OffMainThreadWithoutHookOrSilentModeFailsAnAssertion)
{
    // The exception cannot cross the thread's boundary, so its message is carried out as the
    // result. An empty string means that nothing was raised, and fails the check of the prefix.
    const QString komunikat = NaInnymWatku([]() -> QString {
        try {
            KWMessageDlg("x", TMsgDlgType::mtError);
        } catch (const EAssertionFailed& e) {
            return e.Message();
        }
        return QString();
    });
    // The match stops before the line number, so edits to KWFunGUI.cpp do not break it. The file
    // name has no directory because AssertionFailed strips it.
    EXPECT_TRUE(komunikat.startsWith("KWMessageDlg poza głównym wątkiem (KWFunGUI.cpp, line "))
        << komunikat.toStdString();
    EXPECT_TRUE(komunikat.endsWith(")"));
    EXPECT_FALSE(CzyWidacDialog());
}

// --- the dialog -----------------------------------------------------------------

TEST_F(KWFunGUI, DialogShowsCaptionButtonsAndTextAndReturnsThePressedButton)
{
    enum class Akcja
    {
        Klik,
        Escape,
        Zamkniecie
    };
    struct Przypadek
    {
        TMsgDlgType Typ;
        TMsgDlgButtons Przyciski;
        Akcja Co;
        QString Klikany;
        QString Tytul;
        QStringList Teksty;
        int Oczekiwany;
    };
    // The low twelve bits, one for each of the twelve captions listed in the row that checks them
    // all.
    const TMsgDlgButtons wszystkie = TMsgDlgButtons::fromInt(0x0FFF);
    // Three rows end without a click. Esc gives mrNo for Yes+No and mrCancel for OK+Cancel;
    // closing the window of an OK-only dialog gives mrCancel, although it shows no such button.
    const Przypadek przypadki[] = {
        {TMsgDlgType::mtInformation, Ok, Akcja::Klik, "OK", "Informacja", {"OK"}, mrOk},
        {TMsgDlgType::mtWarning, TakNie, Akcja::Klik, "&Tak", "UWAGA!", {"&Tak", "&Nie"}, mrYes},
        {TMsgDlgType::mtError, TakNie, Akcja::Klik, "&Nie", "Błąd", {"&Tak", "&Nie"}, mrNo},
        {TMsgDlgType::mtConfirmation, TakNie, Akcja::Escape, {}, "Potwierdź", {"&Tak", "&Nie"}, mrNo},
        {TMsgDlgType::mtConfirmation,
         TMsgDlgBtn::mbOK | TMsgDlgBtn::mbCancel,
         Akcja::Escape,
         {},
         "Potwierdź",
         {"OK", "Anuluj"},
         mrCancel},
        {TMsgDlgType::mtInformation, Ok, Akcja::Zamkniecie, {}, "Informacja", {"OK"}, mrCancel},
        {TMsgDlgType::mtWarning,
         wszystkie,
         Akcja::Klik,
         "Tak na wszystkie",
         "UWAGA!",
         {"&Tak", "&Nie", "OK", "Anuluj", "Prze&rwij", "Ponów p&róbę", "&Ignoruj", "&Wszystkie",
          "Nie na wszystkie", "Tak na wszystkie", "&Pomoc", "&Zamknij"},
         mrYesToAll},
        {TMsgDlgType::mtWarning, wszystkie, Akcja::Klik, "Prze&rwij", "UWAGA!", {}, mrAbort},
        {TMsgDlgType::mtWarning, wszystkie, Akcja::Klik, "Ponów p&róbę", "UWAGA!", {}, mrRetry},
        {TMsgDlgType::mtWarning, wszystkie, Akcja::Klik, "&Ignoruj", "UWAGA!", {}, mrIgnore},
        {TMsgDlgType::mtWarning, wszystkie, Akcja::Klik, "&Wszystkie", "UWAGA!", {}, mrAll},
        {TMsgDlgType::mtWarning, wszystkie, Akcja::Klik, "Nie na wszystkie", "UWAGA!", {}, mrNoToAll},
        {TMsgDlgType::mtWarning, wszystkie, Akcja::Klik, "&Zamknij", "UWAGA!", {}, mrClose},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.Tytul.toStdString() + " " + p.Klikany.toStdString());
        QString tytul;
        QString tresc;
        QStringList teksty;
        // Capturing by reference is sound because KWMessageDlg returns only after the action has
        // closed the dialog, while these locals still exist.
        GdyPokazeSie<TKWMessageForm>([&](TKWMessageForm* okno) {
            tytul = okno->windowTitle();
            tresc = okno->Tresc();
            teksty = TekstyPrzyciskow(okno);
            switch (p.Co) {
            case Akcja::Klik:
                QTest::mouseClick(PrzyciskOTekscie(okno, p.Klikany), Qt::LeftButton);
                break;
            case Akcja::Escape:
                QTest::keyClick(okno, Qt::Key_Escape);
                break;
            case Akcja::Zamkniecie:
                okno->close();
                break;
            }
        });
        // Mixes CR and CRLF on purpose: each must become a single LF. Replacing CR alone would
        // leave "druga\n\ntrzecia", with an empty line in between.
        EXPECT_EQ(KWMessageDlg("pierwsza\rdruga\r\ntrzecia", p.Typ, p.Przyciski), p.Oczekiwany);
        EXPECT_EQ(tytul, p.Tytul);
        EXPECT_EQ(tresc, QString("pierwsza\ndruga\ntrzecia"));
        // The rows that only check one button's result leave the list empty and skip this
        // comparison.
        if (!p.Teksty.isEmpty()) {
            EXPECT_EQ(teksty, p.Teksty);
        }
    }
}

TEST_F(KWFunGUI, DialogDefaultAndEscapeButtonsFollowThePlatformRules)
{
    struct Przypadek
    {
        TMsgDlgButtons Przyciski;
        QString Domyslny;
        QString Anuluj; // empty: Esc does nothing
    };
    // The default is OK before Yes, and Retry before Abort, whatever the order of the buttons;
    // Abort serves when neither OK, Yes nor Retry is there. Esc takes Cancel, then No.
    const Przypadek przypadki[] = {
        {TakNie, "&Tak", "&Nie"},
        {TMsgDlgBtn::mbYes | TMsgDlgBtn::mbOK | TMsgDlgBtn::mbCancel, "OK", "Anuluj"},
        {TMsgDlgBtn::mbAbort | TMsgDlgBtn::mbRetry | TMsgDlgBtn::mbIgnore, "Ponów p&róbę", ""},
        {TMsgDlgBtn::mbAbort | TMsgDlgBtn::mbIgnore, "Prze&rwij", ""},
    };
    for (const Przypadek& p : przypadki) {
        TKWMessageForm okno("x", TMsgDlgType::mtConfirmation, p.Przyciski);
        // Fatal, since the next lines dereference the pointer.
        ASSERT_NE(okno.PrzyciskDomyslny(), nullptr);
        EXPECT_EQ(okno.PrzyciskDomyslny()->text(), p.Domyslny);
        EXPECT_TRUE(okno.PrzyciskDomyslny()->isDefault());
        // A null button is read as empty text, so "no Esc button" compares equal to the empty
        // string in the table.
        EXPECT_EQ(okno.PrzyciskAnuluj() ? okno.PrzyciskAnuluj()->text() : QString(), p.Anuluj);
    }
}

TEST_F(KWFunGUI, DialogWithoutCancelButtonIgnoresEscapeAndTextIsNeverMarkup)
{
    GdyPokazeSie<TKWMessageForm>([](TKWMessageForm* okno) {
        QTest::keyClick(okno, Qt::Key_Escape);
        EXPECT_TRUE(okno->isVisible()) << "Esc without a Cancel, No or OK button changes nothing";
        EXPECT_EQ(okno->findChild<QLabel*>("Tresc")->textFormat(), Qt::PlainText);
        EXPECT_EQ(okno->Tresc(), QString("<b>HTTP</b>"));
        // Esc has left the dialog open, so the action must press a real button or the KWMessageDlg
        // call below would not return.
        QTest::mouseClick(PrzyciskOTekscie(okno, "&Ignoruj"), Qt::LeftButton);
    });
    EXPECT_EQ(KWMessageDlg("<b>HTTP</b>", TMsgDlgType::mtError, TMsgDlgBtn::mbAbort | TMsgDlgBtn::mbIgnore),
              mrIgnore);
}

TEST_F(KWFunGUI, DialogIsCentredOnTheScreenNotOnItsOwner)
{
    // The owner is the active window, as KWMessageDlg passes it, far from the centre.
    QWidget wlasciciel;
    wlasciciel.setGeometry(0, 0, 100, 80);
    wlasciciel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&wlasciciel));
    const QPoint srodekEkranu = QGuiApplication::primaryScreen()->availableGeometry().center();
    // The cast gives both list elements the type QWidget*; with a bare nullptr the loop's list
    // type could not be deduced.
    for (QWidget* rodzic : {static_cast<QWidget*>(nullptr), &wlasciciel}) {
        TKWMessageForm okno("Pobieranie zakończone sukcesem.", TMsgDlgType::mtInformation, Ok, rodzic);
        okno.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
        // Horizontal and vertical offsets are added: 2 px and 2 px pass, 3 px and 2 px do not.
        // Centring on the owner would land near (50, 40). The printed value is 1 for the case with
        // an owner.
        EXPECT_LE((okno.geometry().center() - srodekEkranu).manhattanLength(), 4) << (rodzic != nullptr);
    }
}

TEST_F(KWFunGUI, LongTextWrapsToTheScreenEvenInsideOneWord)
{
    const QRect ekran = QGuiApplication::primaryScreen()->availableGeometry();
    // 2600 letters without a space offer no word boundary, so wrapping at words alone would make
    // the label far wider than the screen.
    const QString adres =
        QStringLiteral("http://") + QString(2600, QLatin1Char('a')) + QStringLiteral(":8080");
    const struct
    {
        const char* Nazwa;
        QString Tekst;
    } przypadki[] = {
        {"one long word", QStringLiteral("Błąd połączenia z serwerem proxy ") + adres},
        {"many words", QStringLiteral("słowo ").repeated(600)},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.Nazwa);
        TKWMessageForm okno(p.Tekst, TMsgDlgType::mtError, Ok);
        okno.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
        EXPECT_LE(okno.frameGeometry().width(), ekran.width());
        // Checks the frame, so the title bar and borders have to fit on the screen too, and not
        // just the client area.
        EXPECT_TRUE(ekran.contains(okno.frameGeometry())) << okno.frameGeometry().width();
        const QWidget* tresc = okno.findChild<QLabel*>("Tresc");
        EXPECT_LE(tresc->width(), ekran.width() / 2);
        EXPECT_GT(tresc->height(), 3 * tresc->fontMetrics().height()) << "wrapped over several lines";
        // Breaks put in for wrapping must not show in Tresc(), which still gives the text as
        // passed.
        EXPECT_EQ(okno.Tresc(), p.Tekst);
    }
    // A short text keeps to one line, as wide as it needs.
    TKWMessageForm krotkie("Pobieranie zakończone sukcesem.", TMsgDlgType::mtInformation, Ok);
    // This form is never shown: the label must have its final size as soon as the constructor has
    // run.
    const QLabel* tresc = krotkie.findChild<QLabel*>("Tresc");
    EXPECT_EQ(tresc->height(), tresc->fontMetrics().height());
    EXPECT_NEAR(tresc->width(), tresc->fontMetrics().horizontalAdvance("Pobieranie zakończone sukcesem."), 2);
}

// --- keyboard guard -------------------------------------------------------------

class KWFunGUIKlawiatura : public KWFunGUI
{
protected:
    void SetUp() override
    {
        KWFunGUI::SetUp();
        Okno.resize(200, 100);
        Okno.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Okno));
        // Installed once the window is exposed, so the counter sees the keys the tests send and
        // the window still handles them.
        Okno.installEventFilter(&Licznik);
    }

    QWidget Okno;
    // Declared after Okno and so destroyed before it; Qt takes a destroyed filter object off the
    // window by itself.
    LicznikKlawiszy Licznik;
};

TEST_F(KWFunGUIKlawiatura, HeldEnterIsIgnoredByTheDialogUntilItsRelease)
{
    // Pressed without a release, so the key counts as held when the dialog opens.
    QTest::keyPress(&Okno, Qt::Key_Return);
    ASSERT_TRUE(TStanKlawiszy::Instancja().CzyWcisniety(Qt::Key_Return));

    bool widacZWcisnietym = false;
    GdyPokazeSie<TKWMessageForm>([&](TKWMessageForm* okno) {
        // Shown at once, Enter still down.
        widacZWcisnietym = TStanKlawiszy::Instancja().CzyWcisniety(Qt::Key_Return);
        QPushButton* przycisk = okno->PrzyciskDomyslny();
        // The held key's repeats, even one the platform did not mark as a
        // repeat, and a key typed meanwhile do nothing.
        for (bool powtorzenie : {true, false}) {
            QKeyEvent wcisniecie(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), powtorzenie);
            // sendEvent delivers at once, so the visibility check below already sees the effect of
            // both presses.
            QApplication::sendEvent(przycisk, &wcisniecie);
        }
        QTest::keyClick(przycisk, Qt::Key_Space);
        EXPECT_TRUE(okno->isVisible());
        QTest::keyRelease(przycisk, Qt::Key_Return);
        EXPECT_TRUE(okno->isVisible()) << "the release does not press the button either";
        // After the release a fresh Enter presses the default button.
        QTest::keyClick(przycisk, Qt::Key_Enter);
    });
    EXPECT_EQ(KWMessageDlg("x", TMsgDlgType::mtConfirmation, TakNie), mrYes);
    // Proves that the dialog came up while Enter was down, and was not put off until the release.
    EXPECT_TRUE(widacZWcisnietym);
}

TEST_F(KWFunGUIKlawiatura, GuardNeverRunsEventsInside)
{
    QTest::keyPress(&Okno, Qt::Key_Return);
    bool wykonano = false;
    // The timer and the X press are both pending when the guard is called; if it processed events,
    // at least one of them would leave a trace.
    QTimer::singleShot(0, [&] { wykonano = true; });
    QCoreApplication::postEvent(&Okno, new QKeyEvent(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier));
    // The Return press above has already been counted.
    Licznik.Wcisniecia = 0;

    // Has to return at once: the release is posted only further down, so waiting here would use up
    // the whole 60000 ms limit.
    KWWaitForKeyRelease(Qt::Key_Return, 60000);
    EXPECT_FALSE(wykonano) << "a timer ran inside the guard";
    EXPECT_EQ(Licznik.Wcisniecia, 0);
    EXPECT_TRUE(TStanKlawiszy::Instancja().CzyWcisniety(Qt::Key_Return));

    // Later, the held key's repeats and release are dropped; other keys pass.
    WyslijKlawisz(&Okno, QEvent::KeyPress, Qt::Key_Return, true);
    WyslijKlawisz(&Okno, QEvent::KeyRelease, Qt::Key_Return);
    // Delivers X, then the repeat and the release of Return, in the order they were posted.
    QCoreApplication::processEvents();
    EXPECT_TRUE(wykonano);
    EXPECT_EQ(Licznik.Wcisniecia, 1) << "only X";
    EXPECT_FALSE(TStanKlawiszy::Instancja().CzyWcisniety(Qt::Key_Return));
    // The release ends the guard, which is what lets the fresh press below through.
    EXPECT_EQ(TStrazKlawisza::GlobalnaDla(Qt::Key_Return), nullptr);
    // A fresh press after the release reaches the window.
    QTest::keyClick(&Okno, Qt::Key_Return);
    // The count was not reset: one for X and one for the fresh Return.
    EXPECT_EQ(Licznik.Wcisniecia, 2);
}

TEST_F(KWFunGUIKlawiatura, EnterThatClosesTheDialogDoesNotReachTheWindowBehind)
{
    GdyPokazeSie<TKWMessageForm>([this](TKWMessageForm* okno) {
        // An autorepeat Enter must not press the button, a fresh press does.
        QTest::keyPress(okno->PrzyciskDomyslny(), Qt::Key_Return, Qt::NoModifier);
        // The press alone closes the dialog, so at this moment the key is still down and its later
        // events would go to the window behind.
        EXPECT_FALSE(okno->isVisible());
        // The key is still held: its repeats and release must not reach the window.
        WyslijKlawisz(&Okno, QEvent::KeyPress, Qt::Key_Return, true);
        WyslijKlawisz(&Okno, QEvent::KeyRelease, Qt::Key_Return);
    });
    EXPECT_EQ(KWMessageDlg("x", TMsgDlgType::mtConfirmation, TakNie), mrYes);
    QCoreApplication::processEvents();
    EXPECT_EQ(Licznik.Wcisniecia, 0);
    // The key pressed and released was Return, yet Enter is asked about: the key state treats the
    // two as one.
    EXPECT_FALSE(TStanKlawiszy::Instancja().CzyWcisniety(Qt::Key_Enter));
}

TEST_F(KWFunGUIKlawiatura, DialogIgnoresAutorepeatedEnter)
{
    GdyPokazeSie<TKWMessageForm>([](TKWMessageForm* okno) {
        // No ordinary press comes first, so the key is not recorded as held and the repeat flag
        // alone has to be enough for the dialog to refuse it.
        QKeyEvent powtorzenie(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(okno->PrzyciskDomyslny(), &powtorzenie);
        EXPECT_TRUE(okno->isVisible());
        QTest::keyClick(okno->PrzyciskDomyslny(), Qt::Key_Enter);
    });
    EXPECT_EQ(KWMessageDlg("x", TMsgDlgType::mtInformation, Ok), mrOk);
}

TEST_F(KWFunGUIKlawiatura, GuardGivesUpWhenNoReleaseArrives)
{
    // Presses Enter but guards Return, so the guard is set up only if both count as the same key.
    QTest::keyPress(&Okno, Qt::Key_Enter);
    KWWaitForKeyRelease(Qt::Key_Return, 100);
    // Makes sure that a guard exists; otherwise the wait below would succeed without testing
    // anything.
    ASSERT_NE(TStrazKlawisza::GlobalnaDla(Qt::Key_Return), nullptr);
    // The guard's own limit is 100 ms; the 5000 ms only bound how long the test waits for it to
    // go.
    KW_CZEKAJ_AZ_CZAS(TStrazKlawisza::GlobalnaDla(Qt::Key_Return) == nullptr, 5000);
    EXPECT_FALSE(TStanKlawiszy::Instancja().CzyWcisniety(Qt::Key_Return)) << "a lost release is forgotten";
    Licznik.Wcisniecia = 0;
    QTest::keyClick(&Okno, Qt::Key_Return);
    EXPECT_EQ(Licznik.Wcisniecia, 1);
}

TEST_F(KWFunGUIKlawiatura, GuardDoesNothingWhenTheKeyIsUp)
{
    KWWaitForKeyRelease(Qt::Key_Return, 60000);
    EXPECT_EQ(TStrazKlawisza::GlobalnaDla(Qt::Key_Return), nullptr);
    // Return is the very key that was asked about, so a guard left behind would swallow this
    // press.
    WyslijKlawisz(&Okno, QEvent::KeyPress, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(Licznik.Wcisniecia, 1) << "with Enter up, nothing is dropped";
}

// --- input query ------------------------------------------------------------------

TEST_F(KWFunGUI, InputQueryChangesTheValueOnlyWhenConfirmed)
{
    struct Przypadek
    {
        const char* Przycisk;
        QString Wpisany;
        bool Wynik;
        QString Wartosc;
    };
    // Cancel drops even a text already typed. OK with an empty field is a real answer: it returns
    // true and replaces "x" with "".
    const Przypadek przypadki[] = {
        {"Anuluj", "zmieniony", false, "x"},
        {"OK", "", true, ""},
        {"OK", "nowy", true, "nowy"},
    };
    for (const Przypadek& p : przypadki) {
        QString tytul;
        QString etykieta;
        QString poczatkowy;
        GdyPokazeSie<QInputDialog>([&](QInputDialog* okno) {
            tytul = okno->windowTitle();
            etykieta = okno->labelText();
            auto* pole = okno->findChild<QLineEdit*>();
            poczatkowy = pole->text();
            // The field opens filled with the old value; typing without clearing it could give
            // "xnowy".
            pole->clear();
            QTest::keyClicks(pole, p.Wpisany);
            QTest::mouseClick(PrzyciskOTekscie(okno, p.Przycisk), Qt::LeftButton);
        });
        // Set anew for each case, so an "x" after Cancel means the call left the variable alone.
        QString wartosc = "x";
        EXPECT_EQ(KWInputQuery("Kod komponentu", "Podaj kod:", wartosc), p.Wynik) << p.Przycisk;
        EXPECT_EQ(wartosc, p.Wartosc);
        EXPECT_EQ(tytul, QString("Kod komponentu"));
        EXPECT_EQ(etykieta, QString("Podaj kod:"));
        EXPECT_EQ(poczatkowy, QString("x"));
    }
}
