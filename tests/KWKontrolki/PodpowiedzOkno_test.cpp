// Hint windows on the offscreen platform: the requests from the main thread
// and from workers, duplicates, "Nie pokazuj więcej", time limits, links,
// copying and the placement of bottom-right hints.
#include "KWFunkcje/KWFunGUI.h"
#include "KWFunkcje/KWMessageForm.h"
#include "KWFunkcje/Srodowisko.h"
#include "KWKontrolki/KWKursory.h"
#include "KWKontrolki/OknoPokazPodpowiedz.h"
#include "KWKontrolki/OknoPokazPodpowiedz/KontrolerPodpowiedzi.h"
#include "KWKontrolki/OknoPokazPodpowiedz/LinkiPodpowiedzi.h"
#include "KWKontrolki/OknoPokazPodpowiedz/OknoPodpowiedzi.h"
#include "platforma/KodowanieZnakow.h"
#include "platforma/TekstWyjatku.h"
#include "platforma/Vcl/StrazWyjatkow.h"
#include "platforma/Wyjatki.h"
#include "tests/wspolne/Czekanie.h"
#include "tests/wspolne/OknaModalne.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

#include <cstdlib>
#include <mutex>

namespace kw {
namespace {

// Shared by all tests here: gathers message box texts and the texts of reported exceptions, so an
// empty list means that nothing was reported. SetUp clears it.
QStringList& Dialogi()
{
    static QStringList dialogi;
    return dialogi;
}

// Takes the place of the message box: notes the text and answers mrOk at once, so no test is left
// waiting for a person. The lock is there because the hook may be called from a worker thread.
int ZapiszDialog(const QString& p_Tekst, TMsgDlgType, TMsgDlgButtons, int)
{
    static std::mutex blokada;
    std::lock_guard lock(blokada);
    Dialogi().append(p_Tekst);
    return mrOk;
}

QList<TOknoPodpowiedzi*> Okna()
{
    return TOknoPodpowiedzi::Okna();
}

// Gives nullptr for no window and also for several, so a non-null result proves that there is
// exactly one.
TOknoPodpowiedzi* JedyneOkno()
{
    const QList<TOknoPodpowiedzi*> okna = Okna();
    return okna.size() == 1 ? okna.front() : nullptr;
}

// Runs p_Cialo on a worker thread and waits for it.
template <class F> void NaWatku(F p_Cialo)
{
    // Waiting here blocks the main thread without running its event loop. Anything the worker
    // posts to the main thread therefore stays queued until the test processes events, which the
    // worker tests rely on.
    QThread* watek = QThread::create(std::move(p_Cialo));
    watek->start();
    watek->wait();
    delete watek;
}

// Finds the middle of a link's first piece in window coordinates, ready for a mouse click. Links
// count from 1, and the layout's text origin is added because the display list is relative to it.
// An unknown number fails the test and gives the point 0,0.
QPoint SrodekLinku(const TOknoPodpowiedzi& p_Okno, int p_NrLinku)
{
    for (const TElemDispListy& elem : p_Okno.DispLista())
        if (elem.NrLinku == p_NrLinku)
            return p_Okno.Uklad().Tekst + QPoint((elem.XPocz + elem.XKon) / 2, (elem.YPocz + elem.YKon) / 2);
    ADD_FAILURE() << "no link " << p_NrLinku;
    return {};
}

class Podpowiedz : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Ticks of "Nie pokazuj więcej" are remembered per identifier beyond a window's life, so
        // one test could otherwise silence another's hint.
        podpowiedzi::ZapomnijWybory();
        // Without layered windows a hint is fully visible as soon as it is shown, so the tests
        // need not wait for a fade. The fading test turns them on for itself.
        TOknoPodpowiedzi::UstawOknaWarstwowe(false);
        Dialogi().clear();
        KWMessageDlgHook = &ZapiszDialog;
        UstawZglaszanieWyjatkow(
            [](std::exception_ptr p_Wyjatek) { Dialogi().append(TekstWyjatku(p_Wyjatek)); });
    }

    void TearDown() override
    {
        // Okna returns a copy of the list, so closing windows inside the loop does not disturb it.
        for (TOknoPodpowiedzi* okno : Okna())
            okno->Zamknij();
        KW_CZEKAJ_AZ(Okna().isEmpty());
        // This count includes requests still waiting to be shown, so both it and the window list
        // have to run empty before the next test.
        KW_CZEKAJ_NA_ROWNE(podpowiedzi::LiczbaOkien(), 0);
        podpowiedzi::UstawPrzeszkodeUkladu({});
        UstawZglaszanieWyjatkow({});
        KWMessageDlgHook = nullptr;
        KWMessageDlgSilent = false;
        // Puts back the default composer, as one test points this setting at a script in a
        // temporary directory that is gone afterwards.
        UstawProgramPoczty(QStringLiteral("xdg-email"));
    }
};

TEST_F(Podpowiedz, TheSameHintTwiceShowsOneWindowAndRestartsItsLimit)
{
    PokazPodpowiedz("Ala", -1, "X", {}, -1, 2);
    TOknoPodpowiedzi* okno = JedyneOkno();
    ASSERT_NE(okno, nullptr);
    EXPECT_TRUE(okno->isVisible());
    EXPECT_EQ(okno->StanOknaPodp(), TStanOknaPodp::sopWidoczne);
    auto* zegar = okno->findChild<QTimer*>("Zegar");
    ASSERT_NE(zegar, nullptr);
    // Lets the 2-second limit run below 1700 ms first. Only then does a value above 1800 ms after
    // the second request prove that the timer started again.
    KW_CZEKAJ_AZ(zegar->remainingTime() < 1700);
    PokazPodpowiedz("Ala", -1, "X", {}, -1, 2);
    EXPECT_EQ(JedyneOkno(), okno);
    EXPECT_GT(zegar->remainingTime(), 1800);
    EXPECT_EQ(podpowiedzi::LiczbaOkien(), 1);

    // Another text under the same identifier is another hint.
    PokazPodpowiedz("Ola", -1, "X", {}, -1, 2);
    EXPECT_EQ(Okna().size(), 2);
}

TEST_F(Podpowiedz, TheTimeLimitClosesTheWindow)
{
    // A limit of one second, with up to three allowed below so that a slow machine does not fail
    // the test.
    PokazPodpowiedz("Krótko", -1, "", {}, fpBezPojawiania, 1);
    ASSERT_EQ(Okna().size(), 1);
    KW_CZEKAJ_AZ_CZAS(Okna().isEmpty(), 3000);
    EXPECT_EQ(podpowiedzi::LiczbaOkien(), 0);
}

TEST_F(Podpowiedz, NotShownAgainAfterTheUserTickedIt)
{
    PokazPodpowiedz("Raz", -1, "ID-1");
    TOknoPodpowiedzi* okno = JedyneOkno();
    ASSERT_NE(okno, nullptr);
    auto* pole = okno->findChild<QCheckBox*>("chbNiePokazujWiecej");
    auto* etykieta = okno->findChild<QLabel*>("labNiePokazujWiecej");
    ASSERT_TRUE(pole && etykieta);
    EXPECT_TRUE(pole->isVisible());
    EXPECT_TRUE(etykieta->text().startsWith("Nie pokazuj więcej "));
    // The label toggles the box.
    QTest::mouseClick(etykieta, Qt::LeftButton);
    EXPECT_TRUE(pole->isChecked());
    // The tick takes effect when the hint is closed with OK.
    QTest::mouseClick(okno->findChild<QPushButton*>("butOk"), Qt::LeftButton);
    KW_CZEKAJ_AZ(Okna().isEmpty());

    PokazPodpowiedz("Raz", -1, "ID-1");
    // The choice belongs to the identifier, so a different text under ID-1 stays hidden as well.
    PokazPodpowiedz("Inny tekst", -1, "ID-1");
    EXPECT_TRUE(Okna().isEmpty());

    // Closed without the tick: shown again, and remembered as shown.
    PokazPodpowiedz("Dwa", -1, "ID-2");
    ASSERT_NE(JedyneOkno(), nullptr);
    QTest::mouseClick(JedyneOkno()->findChild<QPushButton*>("butOk"), Qt::LeftButton);
    KW_CZEKAJ_AZ(Okna().isEmpty());
    // Having been shown and being switched off are separate facts: ID-2 is remembered here and
    // still opens again.
    EXPECT_TRUE(podpowiedzi::BylPokazany("ID-2"));
    PokazPodpowiedz("Dwa", -1, "ID-2");
    EXPECT_EQ(Okna().size(), 1);
}

TEST_F(Podpowiedz, RequestsThatShowNothing)
{
    // fpNiePokazuj wins even over fpBlad, which normally makes a hint more important.
    PokazPodpowiedz("Nic", -1, "", {}, fpNiePokazuj | fpBlad);
    EXPECT_TRUE(Okna().isEmpty());
    KWMessageDlgSilent = true;
    PokazPodpowiedz("Usługa", -1, "", {}, fpBlad);
    // The main thread is blocked while the worker runs, so a modal request that waited for a
    // window would hang here. In silent mode it must simply return.
    NaWatku([] { PokazPodpowiedz("Usługa z wątku", -1, "", {}, fpBlad | fpModalna); });
    // Gives a wrongly queued request its chance to open before the list is checked.
    QCoreApplication::processEvents();
    EXPECT_TRUE(Okna().isEmpty());
    EXPECT_EQ(podpowiedzi::LiczbaOkien(), 0);
}

TEST_F(Podpowiedz, FlagsShapeTheWindow)
{
    PokazPodpowiedz("Bez przycisku", -1, "ID", {}, fpBezKlawiszaOk | fpBezNiePokazuj | fpOstrzezenie);
    TOknoPodpowiedzi* okno = JedyneOkno();
    ASSERT_NE(okno, nullptr);
    EXPECT_FALSE(okno->findChild<QPushButton*>("butOk")->isVisible());
    EXPECT_FALSE(okno->findChild<QCheckBox*>("chbNiePokazujWiecej")->isVisible());
    EXPECT_EQ(okno->KolorOkna(), QColor(249, 253, 96));
    okno->Zamknij();
    // The window is removed through the event loop, and JedyneOkno would give nullptr if the old
    // one were still listed next to the new one.
    KW_CZEKAJ_AZ(Okna().isEmpty());

    PokazPodpowiedz("Błąd", 200, "ID", {}, fpBlad);
    okno = JedyneOkno();
    ASSERT_NE(okno, nullptr);
    EXPECT_EQ(okno->KolorOkna(), QColor(216, 0, 0));
    EXPECT_TRUE(okno->findChild<QPushButton*>("butOk")->isVisible());
    // The requested width is an upper bound, so a short text may make the window narrower.
    EXPECT_LE(okno->width(), 200);
}

TEST_F(Podpowiedz, WorkerThreadRequestsAreShownByTheEventLoop)
{
    NaWatku([] { PokazPodpowiedz("Z wątku", -1, "W"); });
    // The worker has finished, but no events have been processed yet: the request is counted and
    // has no window.
    EXPECT_TRUE(Okna().isEmpty());
    EXPECT_EQ(podpowiedzi::LiczbaOkien(), 1);
    KW_CZEKAJ_NA_ROWNE(Okna().size(), 1);
    EXPECT_EQ(JedyneOkno()->Tresc(), "Z wątku");
    EXPECT_EQ(podpowiedzi::LiczbaOkien(), 1);

    NaWatku([] { UkryjPodpowiedz("W"); });
    KW_CZEKAJ_AZ(Okna().isEmpty());

    // A hide request cancels the show still waiting in the queue.
    NaWatku([] {
        PokazPodpowiedz("Chwilowa", -1, "C");
        UkryjPodpowiedz("C", "Chwilowa");
        PokazPodpowiedz("Zostaje", -1, "D");
    });
    KW_CZEKAJ_NA_ROWNE(Okna().size(), 1);
    // Had the cancelled hint C been shown too, there would be two windows and JedyneOkno would
    // give nullptr.
    EXPECT_EQ(JedyneOkno()->KodGUID(), "D");
    EXPECT_EQ(podpowiedzi::LiczbaOkien(), 1);
}

TEST_F(Podpowiedz, UkryjPodpowiedzMatchesIdentifierAndText)
{
    PokazPodpowiedz("a", -1, "A");
    PokazPodpowiedz("b", -1, "A");
    PokazPodpowiedz("Uwaga!\rc", -1, "B");
    ASSERT_EQ(Okna().size(), 3);
    // Both values are given, so only the hint matching both goes, and the other one under A stays.
    UkryjPodpowiedz("A", "b");
    KW_CZEKAJ_NA_ROWNE(Okna().size(), 2);
    // An empty identifier matches any hint, and the text is compared in its raw form, line break
    // included.
    UkryjPodpowiedz("", "Uwaga!\rc");
    KW_CZEKAJ_NA_ROWNE(Okna().size(), 1);
    // With no arguments at all it closes whatever is left.
    UkryjPodpowiedz();
    KW_CZEKAJ_AZ(Okna().isEmpty());
}

TEST_F(Podpowiedz, OkWithCtrlShiftClosesEveryHint)
{
    PokazPodpowiedz("a", -1, "A");
    PokazPodpowiedz("b", -1, "B");
    ASSERT_EQ(Okna().size(), 2);
    // Only the first hint is clicked; the held keys extend its OK to the other one.
    QTest::mouseClick(Okna().front()->findChild<QPushButton*>("butOk"), Qt::LeftButton,
                      Qt::ControlModifier | Qt::ShiftModifier);
    KW_CZEKAJ_AZ(Okna().isEmpty());
}

TEST_F(Podpowiedz, AHintOverAModalBoxTakesClicksAndKeepsOffItsText)
{
    // As the notice of missing TLS libraries: centred, then the result box,
    // centred as well, opens under it.
    PokazPodpowiedz(QStringLiteral("Uwaga!\rDo przesyłania plików przez internet wymagane są dodatkowe "
                                   "komponenty w postaci plików DLL."),
                    500, "SSL", {}, fpOstrzezenie, 30, -3, -3);
    // A QPointer, because the window may be deleted while the handler below still looks at it; it
    // then turns null, which is also how success is recognised.
    QPointer<TOknoPodpowiedzi> okno = JedyneOkno();
    ASSERT_NE(okno, nullptr);
    bool zamknieta = false;
    QRect podpowiedz, dialog;
    // Has to be arranged before KWMessageDlg, which does not return until the box is closed.
    GdyOtwarteOknoModalne<TKWMessageForm>([&](TKWMessageForm* p_Dialog) {
        KW_CZEKAJ_AZ(QGuiApplication::modalWindow() == p_Dialog->windowHandle());
        QCoreApplication::processEvents();
        // Both frames are copied while the windows exist, as the comparison at the end runs after
        // they are gone.
        dialog = p_Dialog->frameGeometry();
        if (okno)
            podpowiedz = okno->frameGeometry();
        // What a person does: the mouse on the hint's button, through the
        // window system, where Qt's modal blocking applies.
        if (okno) {
            const QWidget* ok = okno->findChild<QPushButton*>("butOk");
            QTest::mouseClick(okno->windowHandle(), Qt::LeftButton, {}, ok->mapTo(okno, ok->rect().center()));
        }
        // Waits inside the modal box, since the click counts only if the hint closes while the box
        // is still open.
        zamknieta = QTest::qWaitFor([&] { return okno.isNull(); }, 2000);
        // Done whether or not the hint closed, because otherwise KWMessageDlg would not return and
        // the test would hang.
        p_Dialog->done(mrOk);
    });
    // The hook set by SetUp would answer without opening anything, and this test needs the real
    // box. The long text makes that box large enough to compete for the centre.
    KWMessageDlgHook = nullptr;
    KWMessageDlg(QStringLiteral("Błąd testu: ") + QString(300, QLatin1Char('x')), TMsgDlgType::mtError);
    EXPECT_TRUE(zamknieta) << "the hint's OK did nothing under the modal box";
    EXPECT_FALSE(podpowiedz.intersects(dialog)) << "hint " << podpowiedz.y() << "-" << podpowiedz.bottom()
                                                << ", box " << dialog.y() << "-" << dialog.bottom();
}

// Adds a program environment with chosen command-line arguments and a temporary data directory. A
// test calls Inicjuj before its first hint.
class PodpowiedzSrodowisko : public Podpowiedz
{
protected:
    void Inicjuj(QStringList p_Argumenty)
    {
        ASSERT_TRUE(FTmp.isValid());
        // Prepending twice puts the program name first and the data directory second, with the
        // test's own switches behind them.
        p_Argumenty.prepend("-(KatalogDanych)" + FTmp.filePath("dane"));
        p_Argumenty.prepend("tester-pobierania");
        InicjujSrodowisko(p_Argumenty);
        FZainicjowane = true;
    }
    void TearDown() override
    {
        // The windows are closed first, while the environment they may use still exists; it is
        // finalised only if Inicjuj got as far as creating it.
        Podpowiedz::TearDown();
        if (FZainicjowane)
            FinalizujSrodowisko();
    }

    QTemporaryDir FTmp;
    bool FZainicjowane = false;
};

TEST_F(PodpowiedzSrodowisko, ALayoutErrorGoesToTheErrorLogAndShowsNothing)
{
    Inicjuj({});
    // This callback is consulted while the hint is being placed, so its exception strikes in the
    // middle of the layout.
    podpowiedzi::UstawPrzeszkodeUkladu([] { throw KWException(QStringLiteral("X")); });
    PokazPodpowiedz("abc", 400, "", {}, 0, 10, -3, -3);
    EXPECT_TRUE(Okna().isEmpty());
    EXPECT_EQ(podpowiedzi::LiczbaOkien(), 0);
    // The error goes to the log alone, with the call's arguments written out: neither a message
    // box nor a half-made window may appear.
    EXPECT_TRUE(Dialogi().isEmpty());
    QFile dziennik(ErrorLogPath());
    ASSERT_TRUE(dziennik.open(QIODevice::ReadOnly));
    EXPECT_TRUE(dziennik.readAll().contains("\tPokazPodpowiedz ('abc',400,'',-3,-3,10,0) -> X"));
}

TEST_F(PodpowiedzSrodowisko, SwitchPShowsOnlyErrors)
{
    Inicjuj({"-p"});
    PokazPodpowiedz("Ostrzeżenie", -1, "", {}, fpOstrzezenie);
    // With default flags a hint is no error either, so -p hides it just like the warning.
    PokazPodpowiedz("Zwykła");
    EXPECT_TRUE(Okna().isEmpty());
    PokazPodpowiedz("Błąd", -1, "", {}, fpBlad);
    EXPECT_EQ(Okna().size(), 1);
}

TEST_F(PodpowiedzSrodowisko, AModalHintFromAWorkerBecomesAnErrorWithANotice)
{
    Inicjuj({"-(AdresPomocy)pomoc@example.invalid"});
    QString tekst;
    int flagi = 0;
    bool modalny = false;
    QTimer zamykacz;
    zamykacz.setInterval(20);
    // Plays the user: every 20 ms it looks for the visible hint, notes its properties and clicks
    // OK. The modal window runs an event loop of its own, so the test code after the call could
    // not do this.
    QObject::connect(&zamykacz, &QTimer::timeout, [&] {
        TOknoPodpowiedzi* okno = JedyneOkno();
        if (okno == nullptr || !okno->isVisible())
            return;
        // Read before the click, since the click closes the window.
        tekst = okno->TrescBezFormatowania();
        flagi = okno->FlagiOkna();
        modalny = okno->isModal();
        zamykacz.stop();
        okno->findChild<QPushButton*>("butOk")->click();
    });
    zamykacz.start();
    // Returns although the hint is modal: the worker hands the request over and does not wait, and
    // the window opens in the event loop of the wait below.
    NaWatku([] { PokazPodpowiedz("Uwaga!\rProblem źródła", -1, "", {}, fpModalna | fpOstrzezenie, 5); });
    KW_CZEKAJ_AZ(!tekst.isEmpty());
    EXPECT_TRUE(modalny);
    // The mask picks out the kind of window: the request asked for a warning and an error was
    // shown.
    EXPECT_EQ(flagi & fpRodzajOkna, fpBlad);
    // Lines wrap within the window; read them as one.
    const QString jednaLinia = QString(tekst).replace(u'\n', u' ');
    EXPECT_TRUE(
        jednaLinia.startsWith("Uwaga! Wykryto nieoczekiwane działanie programu (patrz komunikat poniżej). "
                              "Proszę powiadom Torvan Software klikając tutaj."))
        << tekst.toStdString();
    EXPECT_TRUE(tekst.endsWith("Problem źródła"));
    KW_CZEKAJ_AZ(Okna().isEmpty());

    // Sorted newest first, so the front entry is the file written just now even if others are in
    // the directory.
    const QStringList pliki =
        QDir(GetProcessTempDirectory()).entryList({"PopZWatku*.txt"}, QDir::Files, QDir::Time);
    ASSERT_FALSE(pliki.isEmpty());
    QFile plik(QDir(GetProcessTempDirectory()).filePath(pliki.front()));
    ASSERT_TRUE(plik.open(QIODevice::ReadOnly));
    // The file keeps the original text, without the added notice, in the Polish ANSI code page.
    EXPECT_EQ(plik.readAll(), PolskiAnsi(u"Uwaga!\rProblem źródła"));
}

TEST_F(Podpowiedz, AModalHintOnTheMainThreadReturnsWhenItsLimitEnds)
{
    bool widoczny = false;
    // Fires inside the event loop of the modal hint. The call below blocks until the one-second
    // limit ends, so the reference to widoczny stays valid.
    QTimer::singleShot(0, [&] {
        TOknoPodpowiedzi* okno = JedyneOkno();
        widoczny = okno != nullptr && okno->isVisible() && okno->isModal();
    });
    PokazPodpowiedz("Czekam", -1, "", {}, fpModalna, 1);
    EXPECT_TRUE(widoczny);
    KW_CZEKAJ_AZ(Okna().isEmpty());
    EXPECT_EQ(podpowiedzi::LiczbaOkien(), 0);
}

TEST_F(Podpowiedz, ProcLinksCallTheRequestsCallback)
{
    QString otrzymane;
    PokazPodpowiedz("Kliknij {tutaj|proc:abc} albo {tam|PROC:}", -1, "",
                    [&](const QString& p) { otrzymane = p; });
    TOknoPodpowiedzi* okno = JedyneOkno();
    ASSERT_NE(okno, nullptr);
    // Clicks are aimed at link positions in the laid-out text, so the window has to be on the
    // screen first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(okno));
    QTest::mouseClick(okno, Qt::LeftButton, {}, SrodekLinku(*okno, 1));
    EXPECT_EQ(otrzymane, "abc");
    EXPECT_EQ(okno->cursor().shape(), KursorQt(crPalec).shape());
    QTest::mouseClick(okno, Qt::LeftButton, {}, SrodekLinku(*okno, 2));
    // PROC: in capitals is accepted too, and it passes an empty text, which replaces the earlier
    // abc and so shows that the callback ran again.
    EXPECT_EQ(otrzymane, "");
    EXPECT_TRUE(Dialogi().isEmpty());
}

TEST_F(Podpowiedz, AProcLinkWithoutCallbackReportsBrakProcedury)
{
    // The request has no callback. A brace pair without | is a link with an empty target, and a
    // doubled opening brace stands for a plain one.
    PokazPodpowiedz("Kliknij {tutaj|proc:abc}, {pusty} lub {{nie}");
    TOknoPodpowiedzi* okno = JedyneOkno();
    ASSERT_NE(okno, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(okno));
    EXPECT_EQ(okno->TrescBezFormatowania(), "Kliknij tutaj, pusty lub {nie}");
    EXPECT_EQ(okno->TresciLinkow(), (QStringList{"proc:abc", ""}));
    QTest::mouseClick(okno, Qt::LeftButton, {}, SrodekLinku(*okno, 1));
    EXPECT_EQ(Dialogi(), QStringList{"brak procedury"});
    // An empty target opens nothing.
    QTest::mouseClick(okno, Qt::LeftButton, {}, SrodekLinku(*okno, 2));
    EXPECT_EQ(Dialogi().size(), 1);
    EXPECT_EQ(Okna().size(), 1);
}

TEST_F(Podpowiedz, MailtoStartsTheComposerWithArgumentsAndReportsItsFailure)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString skrypt = tmp.filePath("poczta.sh");
    {
        // The inner block closes the file before the script is run: the contents are then written
        // out, and Linux refuses to execute a file that is still open for writing.
        QFile plik(skrypt);
        ASSERT_TRUE(plik.open(QIODevice::WriteOnly));
        // Stands in for the mail composer: writes its arguments one per line to a file beside
        // itself and ends with code 2.
        plik.write("#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.args\"\nexit 2\n");
    }
    QFile::setPermissions(skrypt, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    UstawProgramPoczty(skrypt);

    // After mailto: the parts separated by | are address, subject, body and, further down, an
    // attachment. The subject holds characters that a shell would act on.
    PokazPodpowiedz("Napisz {do nas|mailto:a@b.pl|Temat; $(x)|Treść}", -1, "", {}, -1, 60);
    TOknoPodpowiedzi* okno = JedyneOkno();
    ASSERT_NE(okno, nullptr);
    okno->OtworzLink(1);
    EXPECT_TRUE(okno->TrwaWysMaila());
    // The hint's time limit pauses while the composer runs and resumes once it has ended, so the
    // window cannot vanish in between.
    EXPECT_FALSE(okno->findChild<QTimer*>("Zegar")->isActive());
    KW_CZEKAJ_AZ(!okno->TrwaWysMaila());
    // The text for exit code 2, which xdg-email uses when a file given on its command line does
    // not exist.
    EXPECT_EQ(Dialogi(), QStringList{"The specified attachment was not found.\rNo message was sent."});
    EXPECT_TRUE(okno->findChild<QTimer*>("Zegar")->isActive());
    QFile argumenty(skrypt + ".args");
    ASSERT_TRUE(argumenty.open(QIODevice::ReadOnly));
    // The subject arrives unchanged as a single argument, so no shell has interpreted the ; or the
    // $(x).
    EXPECT_EQ(QString::fromUtf8(argumenty.readAll()),
              "--utf8\n--subject\nTemat; $(x)\n--body\nTreść\na@b.pl\n");

    // A missing attachment stops before the composer starts.
    Dialogi().clear();
    QFile::remove(skrypt + ".args");
    PokazPodpowiedz("{x|mailto:a@b.pl|T|B|" + tmp.filePath("brak.txt") + "}");
    ASSERT_EQ(Okna().size(), 2);
    // The first hint is still open, so the new one is the last in the list.
    Okna().back()->OtworzLink(1);
    EXPECT_EQ(Dialogi(), QStringList{"The specified attachment was not found.\rNo message was sent."});
    // The old argument file was removed beforehand, so its absence now proves that the composer
    // was not started.
    EXPECT_FALSE(QFile::exists(skrypt + ".args"));
}

TEST_F(Podpowiedz, CopiesTheTextOrAPicture)
{
    PokazPodpowiedz("[fsBold]Ala[] ma {kota|http://example.invalid}\rdrugi");
    TOknoPodpowiedzi* okno = JedyneOkno();
    ASSERT_NE(okno, nullptr);
    auto* jakoTekst = okno->findChild<QAction*>("miKopiujTekst");
    ASSERT_NE(jakoTekst, nullptr);
    EXPECT_EQ(jakoTekst->text(), "kopiuj do schowka jako tekst");
    jakoTekst->trigger();
    // Formatting marks and link targets are dropped, and the \r that separates lines in a hint
    // becomes \n in the clipboard.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "Ala ma kota\ndrugi");
    // With true the marks and targets are kept, but the line break is still converted.
    okno->KopiujJakoTekst(true);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "[fsBold]Ala[] ma {kota|http://example.invalid}\ndrugi");
    okno->findChild<QAction*>("miKopiujObrazek")->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(), okno->size());
}

TEST_F(Podpowiedz, BottomRightHintsStackUpwards)
{
    const QRect obszar = QGuiApplication::primaryScreen()->availableGeometry();
    // No time limit, so that all three hints are still open when their places are compared.
    for (int i = 0; i < 3; ++i)
        PokazPodpowiedz(QStringLiteral("Podpowiedź %1\rdruga linia").arg(i), -1, "", {}, -1, BezLimituCzasu,
                        pozDoKonca, pozDoKonca);
    const QList<TOknoPodpowiedzi*> okna = Okna();
    ASSERT_EQ(okna.size(), 3);
    // The margin is 12 pixels on both sides; right() and bottom() are inclusive in both
    // rectangles, so no correction by one is needed.
    EXPECT_EQ(okna[0]->geometry().right(), obszar.right() - 12);
    EXPECT_EQ(okna[0]->geometry().bottom(), obszar.bottom() - 12);
    for (int i = 1; i < 3; ++i) {
        // A later hint has to end above the top of the one before it.
        EXPECT_LT(okna[i]->geometry().bottom(), okna[i - 1]->geometry().top());
        for (int j = 0; j < i; ++j)
            EXPECT_FALSE(okna[i]->geometry().intersects(okna[j]->geometry()));
    }
}

TEST_F(Podpowiedz, FadesWhereWindowsHaveAlpha)
{
    TOknoPodpowiedzi::UstawOknaWarstwowe(true);
    PokazPodpowiedz("Pojawia się", -1, "", {}, -1, 1);
    TOknoPodpowiedzi* okno = JedyneOkno();
    ASSERT_NE(okno, nullptr);
    // With alpha the window starts in the fade-in state, where the other tests find it visible at
    // once.
    EXPECT_EQ(okno->StanOknaPodp(), TStanOknaPodp::sopAktywacja);
    KW_CZEKAJ_NA_ROWNE(okno->StanOknaPodp(), TStanOknaPodp::sopWidoczne);
    EXPECT_DOUBLE_EQ(okno->windowOpacity(), 1.0);
    // The time limit asks to close; the window fades out first.
    KW_CZEKAJ_NA_ROWNE_CZAS(okno->StanOknaPodp(), TStanOknaPodp::sopDeaktywacja, 3000);
    // While fading out the hint still counts as an open window.
    EXPECT_EQ(Okna().size(), 1);
    KW_CZEKAJ_AZ_CZAS(Okna().isEmpty(), 4000);

    // OK closes at once.
    PokazPodpowiedz("Zamknij", -1, "", {}, fpBezPojawiania);
    ASSERT_NE(JedyneOkno(), nullptr);
    QTest::mouseClick(JedyneOkno()->findChild<QPushButton*>("butOk"), Qt::LeftButton);
    KW_CZEKAJ_AZ(Okna().isEmpty());
}

// Handlers run from the latest registered to the earliest, so the starting order is c, b, a.
// Activate moves its object to the front, but only for later dispatches.
TEST(ZdarzeniaEkranu, LastRegisteredFirstWithCancelAndDeferredActivate)
{
    QStringList wywolania;
    TKWScreenEvents a;
    TKWScreenEvents b;
    TKWScreenEvents c;
    a.UstawOnActiveFormChange([&](QObject*) { wywolania << "a"; });
    b.UstawOnActiveFormChange([&](QObject*) {
        wywolania << "b";
        // Takes effect after this dispatch.
        a.Activate();
    });
    c.UstawOnActiveControlChange([&](QObject*) {
        wywolania << "c";
        c.CancelDispatch();
    });
    a.UstawOnActiveControlChange([&](QObject*) { wywolania << "a"; });

    TKWScreenMultiCaster::Instancja().ActiveFormChange();
    // b asked for a to come first while this round was running, so a still comes second here and
    // leads from the next round on.
    EXPECT_EQ(wywolania, (QStringList{"b", "a"}));
    wywolania.clear();
    TKWScreenMultiCaster::Instancja().ActiveFormChange();
    EXPECT_EQ(wywolania, (QStringList{"a", "b"}));
    wywolania.clear();
    // a is first now, c after it stops the rest.
    TKWScreenMultiCaster::Instancja().ActiveControlChange();
    // The order is now a, c, b, and c ends the round. In the starting order c would have stopped
    // it before a.
    EXPECT_EQ(wywolania, (QStringList{"a", "c"}));
    wywolania.clear();
    // An empty handler takes c out of this event, so nothing cancels the round any more.
    c.UstawOnActiveControlChange({});
    TKWScreenMultiCaster::Instancja().ActiveControlChange();
    EXPECT_EQ(wywolania, (QStringList{"a"}));
}

// Pictures of a few hints for a person to look at: KW_ZRZUTY_PODPOWIEDZI=<folder>.
TEST_F(Podpowiedz, Zrzuty)
{
    // Unset and empty look the same here, and in both cases the test is skipped, so ordinary runs
    // write no pictures.
    const QByteArray folder = qgetenv("KW_ZRZUTY_PODPOWIEDZI");
    if (folder.isEmpty())
        GTEST_SKIP() << "KW_ZRZUTY_PODPOWIEDZI not set";
    const struct
    {
        const char* Nazwa;
        QString Tresc;
        int Flagi;
        QString Kod;
        int Szer;
    } hinty[] = {
        {"zwykla", "Zapisano plik konfiguracji.", -1, "", -1},
        {"ostrzezenie", "Brak bibliotek TLS.\rPobierz je ze strony {producenta|https://example.invalid}.",
         fpOstrzezenie, "TLS", 500},
        {"blad", "Uwaga!\rNiepoprawne dane serwera [fsbold]proxy[]: port musi być liczbą.", fpBlad, "P", 400},
        {"informacja", "[Size=12,clNavy]Czy wiesz, że...[]\rMożna [fsItalic]przeciągnąć[] okno myszą.",
         fpInformacja | fpMaleMarginesy, "", -1},
    };
    for (const auto& h : hinty) {
        PokazPodpowiedz(h.Tresc, h.Szer, h.Kod, {}, h.Flagi);
        TOknoPodpowiedzi* okno = JedyneOkno();
        ASSERT_NE(okno, nullptr);
        okno->grab().save(QString::fromLocal8Bit(folder) + "/" + h.Nazwa + ".png");
        okno->Zamknij();
        // The next round needs this window gone, because JedyneOkno accepts only a single one.
        KW_CZEKAJ_AZ(Okna().isEmpty());
    }
}

} // namespace
} // namespace kw
