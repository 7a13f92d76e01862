/*
 * Drives the main window with mouse and key events against local test servers and proxies, then
 * checks its layout, messages, sent requests and saved report. A click on butTest runs the whole
 * download test before it returns, so the lines after the click can check the outcome at once. The
 * fixture puts a hook in place of the message dialogs; it stores what was asked in a shared list
 * and can call a function while the handler is still on the stack. Hosts, the CA file and offline
 * mode must be set before the click. The last but one test instead starts the built program as a
 * separate process.
 */
#include "app/OknoGlowne.h"

#include "KWFunkcje/KWFunGUI.h"
#include "KWFunkcje/KWMessageForm.h"
#include "KWFunkcje/Srodowisko.h"
#include "KWFunkcje/UstawieniaPolaczenia.h"
#include "KWKontrolki/KWButton.h"
#include "KWKontrolki/KWCheckBox.h"
#include "KWKontrolki/KWComboBox.h"
#include "KWKontrolki/KWEdit.h"
#include "KWKontrolki/KWExtEdit.h"
#include "KWKontrolki/KWExtLabel.h"
#include "KWKontrolki/KWNaglowek.h"
#include "KWKontrolki/KWRadioButton.h"
#include "KWKontrolki/OknoPokazPodpowiedz.h"
#include "KWKontrolki/OknoPostepuPrzesylania.h"
#include "KWKontrolki/RamkaEdycjiOpcjiProxy.h"
#include "KWKontrolki/RamkaEdycjiPolaczenInternet.h"
#include "platforma/Vcl/ZrzutDrzewa.h"
#include "platforma/Wyjatki.h"
#include "tests/app/UstawieniaTestow.h"
#include "tests/wspolne/Czekanie.h"
#include "tests/wspolne/PomocGui.h"
#include "tests/wspolne/SerweryTestowe.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace kw;
using namespace kw::testy;
using kw::test::SprawdzZrzut;

namespace {

// What the message dialogs were asked to show, answered by the hook.
struct Komunikat
{
    QString Tresc;
    TMsgDlgType Typ;
};
// Shared by the hook and the tests. SetUp empties it, but a test that clicks more than once has to
// clear it before each click if it counts messages.
QList<Komunikat> Komunikaty;
// Run by the hook while the dialog would be open, i.e. still inside the handler.
std::function<void()> PodczasKomunikatu;

// Stands in for the dialog: it records the request, runs the callback if one is set and answers OK
// without opening a window. An exception from the callback passes through here into the code that
// asked for the message.
int Hak(const QString& Msg, TMsgDlgType DlgType, TMsgDlgButtons, int)
{
    // Recorded before the callback runs, so the callback already sees the current message in the
    // list: during the first one the size is 1.
    Komunikaty.append({Msg, DlgType});
    if (PodczasKomunikatu)
        PodczasKomunikatu();
    return mrOk;
}

// Members are built in the order declared and destroyed in reverse, so the settings object exists
// before the window is created and outlives it.
class OknoGlowne : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The list and the callback are globals that outlast a test, so what the previous test
        // left must go before the window is shown.
        Komunikaty.clear();
        PodczasKomunikatu = nullptr;
        KWMessageDlgHook = &Hak;
        Okno.show();
        // The tests click on the window and measure it, which needs it to be really on screen. A
        // failure here makes gtest skip the test body.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Okno));
    }
    void TearDown() override
    {
        KWMessageDlgHook = nullptr;
        // The callbacks capture local variables of the test body by reference. Those are gone by
        // now, so the function must not stay callable.
        PodczasKomunikatu = nullptr;
    }

    TUstawieniaTestu Ustawienia;
    TfrmOknoGlowne Okno;
};

} // namespace

TEST_F(OknoGlowne, LooksAsDesigned)
{
    EXPECT_EQ(Okno.windowTitle(), "Tester pobierania Torvan Software " + VersionText());
    EXPECT_EQ(Okno.size(), QSize(478, 472));
    EXPECT_EQ(Okno.minimumSize(), Okno.maximumSize()) << "not resizable";
    const QPoint srodekEkranu = QGuiApplication::primaryScreen()->availableGeometry().center();
    // The distance is |dx| + |dy|, which leaves room for rounding and frame offsets: a centre off
    // by (2, 2) passes, one off by (3, 2) does not.
    EXPECT_LE((Okno.geometry().center() - srodekEkranu).manhattanLength(), 4);
    EXPECT_EQ(GlowneOknoAplikacji(), nullptr) << "only the program entry makes it the main window";
    EXPECT_TRUE(Okno.KeyPreview());

    const QByteArray zrzut = KWDumpWidgetTree(&Okno);
    SprawdzZrzut(zrzut, "frmOknoGlowne", {{"font", QJsonObject{{"family", "Tahoma"}, {"pixelSize", 11}}}});
    SprawdzZrzut(
        zrzut, "frmOknoGlowne/Naglowek",
        {{"class", "TKWNaglowek"}, {"x", 0}, {"y", 0}, {"w", 478}, {"Caption", "Tester pobierania"}});
    SprawdzZrzut(zrzut, "frmOknoGlowne/butTest",
                 {{"text", "Test"}, {"x", 10}, {"y", 44}, {"w", 75}, {"h", 25}, {"enabled", true}});
    SprawdzZrzut(zrzut, "frmOknoGlowne/edKlientHttp",
                 {{"class", "TKWExtEdit"},
                  {"x", 10},
                  {"y", 88},
                  {"w", 460},
                  {"FontID", 4},
                  {"text", "Mozilla/3.0 (compatible; TorvanSoftware Library)"}});
    EXPECT_FALSE(Okno.edKlientHttp->AutoWidth());
    ASSERT_NE(Okno.edKlientHttp->Opis(), nullptr);
    EXPECT_EQ(Okno.edKlientHttp->OpisTekst(), QString("Nazwa klienta http:"));
    EXPECT_TRUE(Okno.edKlientHttp->Opis()->isVisible());
    EXPECT_EQ(Okno.edKlientHttp->Opis()->x(), 10);
    // bottom() of a QRect is y + height - 1. With the button ending at 44 + 25 = 69, a label at y
    // 69 may be up to 20 pixels high.
    EXPECT_LE(Okno.edKlientHttp->Opis()->geometry().bottom(), 88) << "the label sits above its edit";
    EXPECT_GE(Okno.edKlientHttp->Opis()->y(), 44 + 25) << "and below the button";
}

TEST_F(OknoGlowne, EnterAndEscNeitherRunTheTestNorCloseTheWindow)
{
    // If a key did start the test, offline mode would make it end with an error message without
    // any network, and the list would no longer be empty.
    UstawTrybOffline(true);
    Okno.activateWindow();
    Okno.edKlientHttp->setFocus();
    QTest::keyClick(Okno.edKlientHttp, Qt::Key_Return);
    QTest::keyClick(Okno.edKlientHttp, Qt::Key_Escape);
    // Lets anything the two keys queued take effect before the checks, which could otherwise pass
    // too early.
    QCoreApplication::processEvents();

    EXPECT_TRUE(Komunikaty.isEmpty()) << "no default button";
    EXPECT_TRUE(Okno.isVisible()) << "no cancel button";
}

// Each of the two servers holds one of the two resources the test downloads. The loop sends one
// name with spaces around it and one null name, and looks at what each server received.
TEST_F(OknoGlowne, TestSendsTheClientNameAndReportsSuccess)
{
    SerwerHttps www;
    SerwerHttps aktualizacje;
    www.Ustaw("/nbp/datybraktabel.txt", {});
    aktualizacje.Ustaw("/serwis/aktualizacje.php", {});
    UstawSerwerWWW(www.Host());
    UstawSerwerAktualizacji(aktualizacje.Host());
    UstawPlikCA(www.PlikCA());

    // Copied unchanged, surrounding spaces included; empty sends no header at all.
    for (const QString& nazwa : {QString(" Klient testowy/1.0 "), QString()}) {
        // Requests and messages pile up across clicks. Without these resets the second pass would
        // find two of each and the size checks would fail.
        www.WyczyscZadania();
        aktualizacje.WyczyscZadania();
        Komunikaty.clear();
        Okno.edKlientHttp->setText(nazwa);
        QTest::mouseClick(Okno.butTest, Qt::LeftButton);

        ASSERT_EQ(Komunikaty.size(), 1);
        EXPECT_EQ(Komunikaty[0].Tresc, QString("Pobieranie zakończone sukcesem."));
        EXPECT_EQ(Komunikaty[0].Typ, TMsgDlgType::mtInformation);
        EXPECT_EQ(NazwaKlientaHttp(), nazwa) << "the name stays in force for later transfers";
        ASSERT_EQ(www.Zadania().size(), 1);
        ASSERT_EQ(aktualizacje.Zadania().size(), 1);
        for (const SerwerHttp* serwer : std::initializer_list<const SerwerHttp*>{&www, &aktualizacje}) {
            const ZadanieHttp zadanie = serwer->Zadania()[0];
            if (nazwa.isEmpty()) {
                // The header must be missing altogether; a User-Agent line with a blank value
                // would fail here.
                EXPECT_FALSE(zadanie.Naglowek("User-Agent").has_value());
            } else {
                // Looks in the raw head, line ends included, so that the outer spaces count. The
                // first name must give two spaces after the colon and one before the line end.
                EXPECT_TRUE(zadanie.Glowa.contains("\r\nUser-Agent: " + nazwa.toUtf8() + "\r\n"))
                    << zadanie.Glowa.toStdString();
            }
        }
    }
}

// Offline mode makes both resources fail without a server, so the short host names serve just to
// be found in the message. The close is tried from inside the hook, when the click handler has not
// yet returned.
TEST_F(OknoGlowne, RefusesToCloseWhileTheTestRuns)
{
    UstawSerwerWWW("w");
    UstawSerwerAktualizacji("a");
    UstawTrybOffline(true);

    // Both flags start with the value that fails the test, so a callback that did not run cannot
    // pass unnoticed.
    bool zamknieto = true;
    bool przyciskAktywny = true;
    PodczasKomunikatu = [&] {
        przyciskAktywny = Okno.butTest->isEnabled();
        // close() returns false when the window ignores the close event, and that is the refusal
        // checked below.
        zamknieto = Okno.close();
    };
    QTest::mouseClick(Okno.butTest, Qt::LeftButton);

    EXPECT_FALSE(zamknieto);
    EXPECT_FALSE(przyciskAktywny);
    ASSERT_EQ(Komunikaty.size(), 1);
    // Both failures come in one message, resource 1 first, with \r between the lines.
    EXPECT_EQ(Komunikaty[0].Tresc, QString("Błąd testu https://w/nbp:\rwłączony tryb offline\rBłąd testu "
                                           "https://a:\rwłączony tryb offline"));
    EXPECT_EQ(Komunikaty[0].Typ, TMsgDlgType::mtError);

    EXPECT_TRUE(Okno.isVisible());
    EXPECT_TRUE(Okno.butTest->isEnabled());
    EXPECT_FALSE(Okno.CzyTestTrwa());
    EXPECT_TRUE(Okno.close()) << "after the test the window closes";
}

// The callback throws out of the first message, so the exception travels through the click
// handler. Its text must then come back as a second message of the error type.
TEST_F(OknoGlowne, ExceptionInTheHandlerIsReportedAsAnError)
{
    UstawTrybOffline(true);
    PodczasKomunikatu = [] {
        // The report of the exception goes through the same hook. Without this condition the
        // callback would throw again while the error is being shown.
        if (Komunikaty.size() == 1)
            throw KWException("błąd okna");
    };
    QTest::mouseClick(Okno.butTest, Qt::LeftButton);

    ASSERT_EQ(Komunikaty.size(), 2);
    EXPECT_EQ(Komunikaty[1].Tresc, QString("błąd okna"));
    EXPECT_EQ(Komunikaty[1].Typ, TMsgDlgType::mtError);
    // The button has to be enabled again even when the handler is left by an exception.
    EXPECT_TRUE(Okno.butTest->isEnabled());
}

TEST_F(OknoGlowne, InSilentModeTheTestShowsNoDialog)
{
    KWMessageDlgHook = nullptr;
    KWMessageDlgSilent = true;
    UstawTrybOffline(true);
    QTest::mouseClick(Okno.butTest, Qt::LeftButton);
    // The flag is global, so it is put back right after the click and before any check, or it
    // would carry over into later tests.
    KWMessageDlgSilent = false;

    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // activeModalWidget() finds modal windows only. This loop goes through all top-level widgets,
    // hidden ones included, so a message form that is merely hidden also fails.
    for (const QWidget* okno : QApplication::topLevelWidgets())
        EXPECT_EQ(qobject_cast<const TKWMessageForm*>(okno), nullptr);
    EXPECT_TRUE(Okno.butTest->isEnabled());
}

namespace {

// The frame filled by hand, as a user would.
struct RodzajTestu
{
    // Shown in the trace of a failure, and also compared in the loop to choose the expected HTTP
    // version, so renaming "direct HTTP 1.0" means changing that comparison too.
    const char* Nazwa;
    // Sets the controls for one connection kind before the click. It is a std::function because
    // the two proxy entries capture the proxy frame and a running proxy's port.
    std::function<void(TFrameEdycjaPolaczenInternet&)> Wybierz;
};

// Clicks 6 pixels from the left edge, at half height. The default would be the middle of the
// widget, which in a wide radio button can lie past its text, where a click does nothing.
void ZaznaczRadio(TKWRadioButton* p_Przycisk)
{
    QTest::mouseClick(p_Przycisk, Qt::LeftButton, {}, QPoint(6, p_Przycisk->height() / 2));
    // A failed ASSERT leaves just this helper. The calling test is marked as failed but runs on.
    ASSERT_TRUE(p_Przycisk->isChecked());
}

} // namespace

// Runs the same download four times, once for each way of connecting. The servers show that the
// requests arrived, and the proxies' logs show which way they went.
TEST_F(OknoGlowne, TestGoesThroughEachConnectionKindChosenInTheFrame)
{
    SerwerHttps www;
    SerwerHttps aktualizacje;
    www.Ustaw("/nbp/datybraktabel.txt", {.Rozmiar = 1000});
    aktualizacje.Ustaw("/serwis/aktualizacje.php", {.Rozmiar = 10});
    UstawSerwerWWW(www.Host());
    UstawSerwerAktualizacji(aktualizacje.Host());
    UstawPlikCA(www.PlikCA());
    ProxySquid squid(LogowanieProxy::Basic, "serwisant", "tajne");
    ProxyDante dante;
    TFrameEdycjaPolaczenInternet& ramka = *Okno.fraEdycjaPolaczenInternet;
    TFrameEdycjaOpcjiProxy& proxy = *ramka.FrameEdycjaOpcjiProxy;

    // A system proxy that would fail: the direct and proxy kinds must not use it.
    UstawGlobalneUstawieniaProxy({});
    // The entries work on one frame in this order, and what one sets stays for the next. That is
    // why the SOCKS entry unticks the login that the HTTP proxy entry ticked.
    const RodzajTestu rodzaje[] = {
        {"system", [](TFrameEdycjaPolaczenInternet& r) { ZaznaczRadio(r.rbSystem); }},
        {"direct HTTP 1.0",
         [](TFrameEdycjaPolaczenInternet& r) {
             ZaznaczRadio(r.rbBezposrednie);
             r.cbxBezpProtokol->setCurrentIndex(1);
         }},
        {"HTTP proxy with login",
         [&](TFrameEdycjaPolaczenInternet& r) {
             ZaznaczRadio(r.rbProxy);
             proxy.edProxyAdres->setText("127.0.0.1");
             proxy.edProxyPort->setText(QString::number(squid.Port()));
             proxy.cbxTypSerwera->setCurrentIndex(0);
             proxy.chbLogujDoProxy->setChecked(true);
             proxy.edProxyLogin->setText("serwisant");
             proxy.edProxyHaslo->setText("tajne");
         }},
        {"SOCKS 5 proxy",
         [&](TFrameEdycjaPolaczenInternet& r) {
             ZaznaczRadio(r.rbProxy);
             proxy.edProxyAdres->setText("127.0.0.1");
             proxy.edProxyPort->setText(QString::number(dante.Port()));
             proxy.cbxTypSerwera->setCurrentIndex(2);
             proxy.chbLogujDoProxy->setChecked(false);
         }},
    };
    for (const RodzajTestu& rodzaj : rodzaje) {
        SCOPED_TRACE(rodzaj.Nazwa);
        www.WyczyscZadania();
        aktualizacje.WyczyscZadania();
        Komunikaty.clear();
        rodzaj.Wybierz(ramka);
        QTest::mouseClick(Okno.butTest, Qt::LeftButton);

        ASSERT_EQ(Komunikaty.size(), 1);
        EXPECT_EQ(Komunikaty[0].Tresc, QString("Pobieranie zakończone sukcesem."));
        ASSERT_EQ(www.Zadania().size(), 1);
        ASSERT_EQ(aktualizacje.Zadania().size(), 1);
        EXPECT_EQ(www.Zadania()[0].Sciezka, QByteArray("/nbp/datybraktabel.txt"));
        // Only the beginning is compared; the value after nrzabezp= is left open.
        EXPECT_TRUE(aktualizacje.Zadania()[0].Sciezka.startsWith("/serwis/aktualizacje.php?nrzabezp="));
        // The protocol list keeps index 1 after the second pass, yet both proxy passes must still
        // send HTTP/1.1. The choice may therefore affect the direct connection only.
        EXPECT_EQ(www.Zadania()[0].Wersja,
                  QByteArray(QString(rodzaj.Nazwa) == "direct HTTP 1.0" ? "HTTP/1.0" : "HTTP/1.1"));
    }
    // Each proxy saw the tunnels to both hosts.
    QList<QByteArray> tunele;
    for (const WpisSquid& wpis : squid.Dziennik(2)) {
        // Counts opened tunnels only. A CONNECT that was answered with 407 before the login was
        // sent is passed over, and so is its user name.
        if (wpis.Metoda == "CONNECT" && wpis.Status == 200) {
            tunele.append(wpis.Adres);
            EXPECT_EQ(wpis.Uzytkownik, QByteArray("serwisant"));
        }
    }
    EXPECT_TRUE(tunele.contains(www.Host().toUtf8()));
    EXPECT_TRUE(tunele.contains(aktualizacje.Host().toUtf8()));
    // The word is counted in the log text: one passed connection for each of the two hosts makes
    // 2.
    EXPECT_EQ(dante.Dziennik().count("pass"), 2) << dante.Dziennik().toStdString();
}

// At 100000 bytes a second the 2000000 bytes would take 20 s, so the progress window is up long
// before the download could end by itself. Aborting it must fail resource 1 and leave resource 2
// to run.
TEST_F(OknoGlowne, AbortDuringResource1StillRunsResource2)
{
    KWMessageDlgHook = &Hak;
    SerwerHttps www;
    SerwerHttps aktualizacje;
    // Slow enough that the progress window opens (after 2 s) and is aborted.
    www.Ustaw("/nbp/datybraktabel.txt", {.Rozmiar = 2000000, .BajtowNaSekunde = 100000});
    aktualizacje.Ustaw("/serwis/aktualizacje.php", {});
    UstawSerwerWWW(www.Host());
    UstawSerwerAktualizacji(aktualizacje.Host());
    UstawPlikCA(www.PlikCA());

    // As in the earlier closing test, the flags start with the failing values, in case the
    // progress window does not appear.
    bool oknoWylaczone = false;
    bool zamknieto = true;
    QTimer przerwanie;
    przerwanie.setInterval(100);
    // The click below blocks until the test is over, so the abort has to come from a timer that
    // fires in the event loop running during the download. It looks for the progress window every
    // 100 ms.
    QObject::connect(&przerwanie, &QTimer::timeout, [&] {
        for (QWidget* okno : QApplication::topLevelWidgets()) {
            auto* postep = qobject_cast<TfrmPostepPrzesylania*>(okno);
            if (postep && postep->isVisible()) {
                oknoWylaczone = !Okno.isEnabled() || !Okno.butTest->isEnabled();
                // Closing now would pull the window from under the running download.
                zamknieto = Okno.close();
                // Stopped before the press, so that a later tick cannot press the button again or
                // abort resource 2 as well.
                przerwanie.stop();
                QTest::mouseClick(postep->findChild<QPushButton*>("butPrzerwij"), Qt::LeftButton);
            }
        }
    });
    przerwanie.start();
    QTest::mouseClick(Okno.butTest, Qt::LeftButton);
    przerwanie.stop();

    EXPECT_TRUE(oknoWylaczone) << "the test cannot be started twice";
    EXPECT_FALSE(zamknieto);
    EXPECT_TRUE(Okno.isVisible());
    ASSERT_EQ(Komunikaty.size(), 1);
    // Only resource 1 is named, which means that resource 2 ended without an error.
    EXPECT_EQ(Komunikaty[0].Tresc, "Błąd testu https://" + www.Host() + "/nbp:\rprzerwano pobieranie");
    EXPECT_EQ(Komunikaty[0].Typ, TMsgDlgType::mtError);
    EXPECT_EQ(aktualizacje.Zadania().size(), 1) << "resource 2 still ran";
    EXPECT_TRUE(Okno.butTest->isEnabled());
}

// An empty folder is given as the place of the TLS libraries, so none can be loaded. The notice
// must appear in the message and also as a separate hint window.
TEST_F(OknoGlowne, MissingTlsLibrariesShowTheNoticeAsAHint)
{
    QTemporaryDir pusty;
    UstawSerwerWWW("127.0.0.1:9");
    UstawSerwerAktualizacji("127.0.0.1:9");
    UstawKatalogSSL(pusty.path());
    QTest::mouseClick(Okno.butTest, Qt::LeftButton);
    // Restored before the first ASSERT, which could leave the test early with the empty folder
    // still set.
    UstawKatalogSSL(QString());

    ASSERT_EQ(Komunikaty.size(), 1);
    EXPECT_TRUE(Komunikaty[0].Tresc.contains(KomunikatBrakuBibliotekSSL()));
    // Each occurrence of the address A in the message becomes {A|A} in the hint, and the rest of
    // the text stays the same.
    EXPECT_EQ(TekstPowiadomieniaBrakuSSL(),
              KomunikatBrakuBibliotekSSL().replace(AdresStronyBibliotekSSL(),
                                                   "{" + AdresStronyBibliotekSSL() + "|" +
                                                       AdresStronyBibliotekSSL() + "}"));
    // The hint comes up on the main thread's next turns.
    QWidget* podpowiedz = nullptr;
    // The lambda is called within the condition, so each evaluation searches the windows anew. It
    // also stores the window it finds, for the checks below.
    KW_CZEKAJ_AZ(([&] {
        for (QWidget* okno : QApplication::topLevelWidgets())
            if (okno != &Okno && okno->isVisible() && okno->inherits("kw::TOknoPodpowiedzi"))
                podpowiedz = okno;
        return podpowiedz != nullptr;
    }()));
    ASSERT_NE(podpowiedz, nullptr);
    EXPECT_LE(podpowiedz->width(), 500);
    // The hint is a top-level window of its own, so it is hidden here rather than left on screen
    // for the next test.
    UkryjPodpowiedz();
}

// Uses no fixture, because the window under test lives in the child process. The child writes its
// widget tree to a file, and the checks read that file after it has ended.
TEST(OknoGlowneProgram, UiDumpAfterTheFirstShowThenQuits)
{
    const QString program = QCoreApplication::applicationDirPath() + "/tester-pobierania";
    if (!QFileInfo::exists(program))
        GTEST_SKIP() << "the program is not built";
    QTemporaryDir katalog;
    const QString plik = katalog.filePath("ui.json");
    QProcess proces;
    // Starts from the full environment so that the child still finds its libraries and settings.
    // The offscreen platform lets it run without a display.
    QProcessEnvironment srodowisko = QProcessEnvironment::systemEnvironment();
    srodowisko.insert("QT_QPA_PLATFORM", "offscreen");
    srodowisko.insert("KW_UI_DUMP", plik);
    srodowisko.insert("KW_UI_DUMP_QUIT", "1");
    proces.setProcessEnvironment(srodowisko);
    proces.start(program, {});
    // Also false when the program could not be started at all, not just when the 60 s run out.
    ASSERT_TRUE(proces.waitForFinished(60000));
    EXPECT_EQ(proces.exitCode(), 0) << proces.readAllStandardError().toStdString();
    QFile zrzut(plik);
    ASSERT_TRUE(zrzut.open(QIODevice::ReadOnly));
    const QByteArray tresc = zrzut.readAll();
    SprawdzZrzut(tresc, "frmOknoGlowne", {{"w", 478}, {"h", 472}, {"visible", true}});
    SprawdzZrzut(tresc, "frmOknoGlowne/fraEdycjaPolaczenInternet",
                 {{"x", 10}, {"y", 115}, {"w", 351}, {"h", 413}});
    SprawdzZrzut(tresc, "frmOknoGlowne/fraEdycjaPolaczenInternet/gbPolaczenie/rbSystem", {{"checked", true}});
    SprawdzZrzut(
        tresc, "frmOknoGlowne/fraEdycjaPolaczenInternet/FrameEdycjaOpcjiProxy/gbxOpcjeProxy/gbxLogujDoProxy",
        {{"w", 329}});
    // This check and the next form a pair. Gora of the edit leads to the combo box, and Dol and
    // Nastepny of the combo box lead back to the edit, which lies in a nested frame.
    SprawdzZrzut(
        tresc, "frmOknoGlowne/fraEdycjaPolaczenInternet/FrameEdycjaOpcjiProxy/gbxOpcjeProxy/edProxyAdres",
        {{"links",
          QJsonObject{{"Gora", "frmOknoGlowne/fraEdycjaPolaczenInternet/gbPolBezp/cbxBezpProtokol"}}}});
    SprawdzZrzut(
        tresc, "frmOknoGlowne/fraEdycjaPolaczenInternet/gbPolBezp/cbxBezpProtokol",
        {{"links",
          QJsonObject{{"Dol", "frmOknoGlowne/fraEdycjaPolaczenInternet/FrameEdycjaOpcjiProxy/gbxOpcjeProxy/"
                              "edProxyAdres"},
                      {"Nastepny", "frmOknoGlowne/fraEdycjaPolaczenInternet/FrameEdycjaOpcjiProxy/"
                                   "gbxOpcjeProxy/edProxyAdres"}}}});
}

// One resource succeeds and the other gets a 500, so a single report shows both outcomes. The
// login goes through a proxy because that is how the password comes into the program.
TEST_F(OknoGlowne, ReportOfTheLastTestIsSavedAndCopiedWithoutThePassword)
{
    const QString haslo = QStringLiteral("Bardzo-Tajne-9");
    SerwerHttps www;
    SerwerHttps aktualizacje;
    www.Ustaw("/nbp/datybraktabel.txt", {.Tresc = QByteArray("dane")});
    aktualizacje.Ustaw("/serwis/aktualizacje.php", {.Status = 500});
    UstawSerwerWWW(www.Host());
    UstawSerwerAktualizacji(aktualizacje.Host());
    UstawPlikCA(www.PlikCA());
    ProxySquid squid(LogowanieProxy::Basic, "serwisant", haslo);
    EXPECT_FALSE(Okno.butRaport->isEnabled()) << "nothing to report before a test";

    TFrameEdycjaPolaczenInternet& ramka = *Okno.fraEdycjaPolaczenInternet;
    TFrameEdycjaOpcjiProxy& proxy = *ramka.FrameEdycjaOpcjiProxy;
    QTest::mouseClick(ramka.rbProxy, Qt::LeftButton, {}, QPoint(6, ramka.rbProxy->height() / 2));
    proxy.edProxyAdres->setText("127.0.0.1");
    proxy.edProxyPort->setText(QString::number(squid.Port()));
    proxy.chbLogujDoProxy->setChecked(true);
    proxy.edProxyLogin->setText("serwisant");
    proxy.edProxyHaslo->setText(haslo);
    QTest::mouseClick(Okno.butTest, Qt::LeftButton);
    ASSERT_EQ(Komunikaty.size(), 1);
    EXPECT_TRUE(Okno.butRaport->isEnabled());
    // Sits in line with the Test button: that one ends at 10 + 75 = 85, and a gap of 6 gives 91.
    EXPECT_EQ(Okno.butRaport->geometry(), QRect(91, 44, 75, 25));

    QTemporaryDir katalog;
    const QString plik = katalog.filePath("raport.txt");
    // Called with a path of its own, so the test needs no choice of file from the user.
    ASSERT_TRUE(Okno.ZapiszRaport(plik));
    QFile zapisany(plik);
    ASSERT_TRUE(zapisany.open(QIODevice::ReadOnly));
    const QString raport = QString::fromUtf8(zapisany.readAll());
    Okno.KopiujRaport();
    const QString schowek = QGuiApplication::clipboard()->text();
    EXPECT_EQ(schowek, raport);
    // Both texts are searched although they should be equal, because a failed EXPECT above does
    // not stop the test and the password must be in neither.
    for (const QString& tekst : {raport, schowek}) {
        EXPECT_FALSE(tekst.contains(haslo));
        EXPECT_TRUE(tekst.contains("Rodzaj połączenia: serwer proxy")) << tekst.toStdString();
        EXPECT_TRUE(tekst.contains("użytkownik serwisant"));
        EXPECT_TRUE(
            tekst.contains("Zasób 1: https://" + www.Host() + "/nbp/datybraktabel.txt\n  Wynik: pobrano"));
        // Belongs to resource 2. Its connection worked and the server answered, so the failure has
        // to be placed at the HTTP stage and name the host.
        EXPECT_TRUE(tekst.contains("Wynik: błąd na etapie: żądanie i odpowiedź HTTP"));
        EXPECT_TRUE(tekst.contains("błąd po stronie serwera " + aktualizacje.Host() + " (błąd HTTP 500)"));
        EXPECT_TRUE(tekst.contains("TLS: TLSv1.3"));
        EXPECT_TRUE(tekst.contains("odpowiedź na CONNECT 200"));
    }

    // A save that cannot be made says so and leaves nothing half-written.
    Komunikaty.clear();
    // The folder brak does not exist in the temporary directory, so the file cannot be created
    // there.
    EXPECT_FALSE(Okno.ZapiszRaport(katalog.filePath("brak/raport.txt")));
    ASSERT_EQ(Komunikaty.size(), 1);
    // Only the start is compared, as the temporary folder has a different path on each run.
    EXPECT_TRUE(Komunikaty[0].Tresc.startsWith("Nie można zapisać raportu do pliku "))
        << Komunikaty[0].Tresc.toStdString();
    EXPECT_EQ(Komunikaty[0].Typ, TMsgDlgType::mtError);
}
