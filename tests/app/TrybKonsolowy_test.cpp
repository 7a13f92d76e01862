#include "app/TrybKonsolowy.h"

#include "KWFunkcje/UstawOpcjeInternetowe.h"
#include "KWFunkcje/UstawieniaPolaczenia.h"

#include "tests/wspolne/SchematJson.h"
#include "tests/wspolne/SerweryTestowe.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace kw;
using namespace kw::testy;

namespace {

struct WynikProgramu
{
    // Stays -1 when the program did not start, timed out or crashed, so it matches none of the
    // expected codes 0, 1 and 2.
    int Kod = -1;
    QString Wyjscie;
    QString Bledy;
};

// Runs the real program as a child process without a display, so console mode
// shows that it needs none.
WynikProgramu UruchomProgram(const QStringList& p_Argumenty)
{
    // The program is looked up beside the test binary, so both must be built into the same folder.
    const QString program = QCoreApplication::applicationDirPath() + "/tester-pobierania";
    QProcessEnvironment srodowisko = QProcessEnvironment::systemEnvironment();
    // The proxy variables go as well, so that a proxy configured on the developer's machine cannot
    // carry the child's downloads and change the result.
    for (const char* zmienna : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "https_proxy", "HTTPS_PROXY",
                                "all_proxy", "ALL_PROXY"})
        srodowisko.remove(zmienna);
    QProcess proces;
    proces.setProcessEnvironment(srodowisko);
    proces.start(program, p_Argumenty);
    WynikProgramu wynik;
    // The run may take 120 s, which turns a hang into a failed test instead of a stuck one.
    if (!proces.waitForStarted() || !proces.waitForFinished(120000)) {
        ADD_FAILURE() << "cannot run " << program.toStdString() << ": " << proces.errorString().toStdString();
        proces.kill();
        // Waits for the killed child to end, so that the QProcess is not destroyed while its
        // process still runs.
        proces.waitForFinished();
        return wynik;
    }
    // exitCode() means something only after a normal exit, so a crash is reported as -1.
    wynik.Kod = proces.exitStatus() == QProcess::NormalExit ? proces.exitCode() : -1;
    wynik.Wyjscie = QString::fromUtf8(proces.readAllStandardOutput());
    wynik.Bledy = QString::fromUtf8(proces.readAllStandardError());
    return wynik;
}

// Opening for writing truncates the file, so a later case in the same folder replaces the earlier
// one. The QFile closes on return, which flushes the text before a child process reads it.
QString ZapiszIni(const QTemporaryDir& p_Katalog, const QByteArray& p_Params)
{
    const QString plik = p_Katalog.filePath("parametry.ini");
    QFile ini(plik);
    if (!ini.open(QIODevice::WriteOnly))
        ADD_FAILURE() << "cannot write " << plik.toStdString();
    ini.write("[Params]\r\n" + p_Params);
    return plik;
}

// Arguments take the form -(Name)value, so the host "w.test" becomes "-(SerwerWWW)w.test".
QStringList Hosty(const QString& p_WWW, const QString& p_Aktualizacje)
{
    return {"-(SerwerWWW)" + p_WWW, "-(SerwerAktualizacji)" + p_Aktualizacje};
}

} // namespace

TEST(TrybKonsolowy, SwitchIsReadFromTheRawCommandLine)
{
    struct Przypadek
    {
        std::vector<const char*> Argumenty;
        bool Konsola;
    };
    // The switch counts at any position after argument 0, with either "-" or "/" and in any letter
    // case, but the whole word must match.
    const Przypadek przypadki[] = {
        {{"program", "-konsola"}, true},
        {{"program", "/KONSOLA"}, true},
        {{"program", "-offline", "-Konsola"}, true},
        {{"program"}, false},
        {{"program", "konsola"}, false},
        {{"program", "--konsola"}, false},
        {{"program", "-konsolaX"}, false},
        {{"program", "-(konsola)1"}, false},
        {{"-konsola"}, false}, // argument 0 is the program itself
    };
    for (const Przypadek& p : przypadki)
        EXPECT_EQ(CzyTrybKonsolowy(int(p.Argumenty.size()), p.Argumenty.data()), p.Konsola)
            << p.Argumenty.back();
}

TEST(TrybKonsolowy, WithoutTheSwitchTheProgramRunsItsWindow)
{
    QProcess proces;
    QProcessEnvironment srodowisko = QProcessEnvironment::systemEnvironment();
    // The offscreen platform lets the window open on a machine without a display.
    srodowisko.insert("QT_QPA_PLATFORM", "offscreen");
    proces.setProcessEnvironment(srodowisko);
    proces.start(QCoreApplication::applicationDirPath() + "/tester-pobierania", {"-offline"});
    ASSERT_TRUE(proces.waitForStarted());
    // A false result is the wanted one: after 1.5 s the program is still running. Had it taken
    // this for console mode, offline mode would have ended it quickly.
    EXPECT_FALSE(proces.waitForFinished(1500))
        << "the window's event loop keeps running: " << proces.readAllStandardError().toStdString();
    proces.kill();
    proces.waitForFinished();
}

TEST(TrybKonsolowy, OfflinePrintsTheErrorsWithLineFeedsAndExitsOne)
{
    const WynikProgramu wynik =
        UruchomProgram(QStringList{"-konsola", "-offline"} + Hosty("w.test", "a.test"));
    EXPECT_EQ(wynik.Kod, 1) << wynik.Bledy.toStdString();
    // Console output turns the CRs of the message into line feeds and adds one at the end, so the
    // CR that opens heading 2 ends the line before it.
    EXPECT_EQ(wynik.Wyjscie, QString("Błąd testu https://w.test/nbp:\nwłączony tryb offline\n"
                                     "Błąd testu https://a.test:\nwłączony tryb offline\n"));
}

TEST(TrybKonsolowy, ParameterThatCannotBeUsedExitsTwoNamingIt)
{
    struct Przypadek
    {
        QString Argument;
        QString Komunikat;
    };
    // 70000 is refused because a port ends at 65535. The KlientHttp case carries a line break,
    // which would start another header line in a request; the message prints that CR LF as a
    // single line feed.
    const Przypadek przypadki[] = {
        {"-(Proxy_Port)abc", "Nieprawidłowa wartość parametru Proxy_Port: abc"},
        {"-(Proxy_Port)70000", "Nieprawidłowa wartość parametru Proxy_Port: 70000"},
        {"-(Proxy_Port)-8", "Nieprawidłowa wartość parametru Proxy_Port: -8"},
        {"-(RodzajPolaczenia)3", "Nieprawidłowa wartość parametru RodzajPolaczenia: 3"},
        {"-(Proxy_Protokol)2", "Nieprawidłowa wartość parametru Proxy_Protokol: 2"},
        {"-(Proxy_TypSerwera)socks", "Nieprawidłowa wartość parametru Proxy_TypSerwera: socks"},
        {"-(KlientHttp)a\r\nX-Dodatkowy: 1", "Nieprawidłowa wartość parametru KlientHttp: a\nX-Dodatkowy: 1"},
        {"-(LimitCzasuTestu)0", "Nieprawidłowa wartość parametru LimitCzasuTestu: 0"},
        {"-(LimitCzasuTestu)5m", "Nieprawidłowa wartość parametru LimitCzasuTestu: 5m"},
        // A proxy connection without its address would quietly test something else.
        {"-(RodzajPolaczenia)2", "Brak wymaganego parametru Proxy_Adres dla RodzajPolaczenia=2."},
    };
    for (const Przypadek& p : przypadki) {
        // With -offline, a value accepted by mistake would end in code 1 and print the offline
        // errors, without touching the network. Code 2 with empty output therefore proves the
        // refusal came first.
        const WynikProgramu wynik = UruchomProgram({"/konsola", "-offline", p.Argument});
        EXPECT_EQ(wynik.Kod, 2) << p.Argument.toStdString();
        EXPECT_EQ(wynik.Bledy, p.Komunikat + "\n");
        EXPECT_TRUE(wynik.Wyjscie.isEmpty()) << "no test runs";
    }
}

TEST(TrybKonsolowy, SuccessfulTestExitsZeroAndSendsTheParameters)
{
    SerwerHttps www;
    SerwerHttps aktualizacje;
    www.Ustaw("/nbp/datybraktabel.txt", {});
    aktualizacje.Ustaw("/serwis/aktualizacje.php", {});

    const WynikProgramu wynik =
        UruchomProgram(QStringList{"-konsola", "-(RodzajPolaczenia)1", "-(PlikCA)" + www.PlikCA(),
                                   "-(KlientHttp)Skrypt serwisowy/2.0", "-(NrZabezpieczenia)12345"} +
                       Hosty(www.Host(), aktualizacje.Host()));
    EXPECT_EQ(wynik.Kod, 0) << wynik.Wyjscie.toStdString() << wynik.Bledy.toStdString();
    EXPECT_EQ(wynik.Wyjscie, QString("Pobieranie zakończone sukcesem.\n"));
    // Stops the test when no request arrived, since the next line reads element 0.
    ASSERT_EQ(aktualizacje.Zadania().size(), 1);
    const ZadanieHttp zadanie = aktualizacje.Zadania()[0];
    // The number given as NrZabezpieczenia replaces the 0 that is sent when none is set.
    EXPECT_EQ(zadanie.Sciezka,
              QByteArray("/serwis/aktualizacje.php?nrzabezp=12345&typzabezp=2&produkt=TELMARQS"));
    // The fallback text makes a missing header show up as a readable mismatch.
    EXPECT_EQ(zadanie.Naglowek("User-Agent").value_or("<none>"), QByteArray("Skrypt serwisowy/2.0"));
}

TEST(TrybKonsolowy, ProxyWithLoginFromTheParametersFileAndPasswordNeverPrinted)
{
    const QString haslo = QStringLiteral("Tajne-Haslo-7");
    SerwerHttps www;
    SerwerHttps aktualizacje;
    www.Ustaw("/nbp/datybraktabel.txt", {});
    aktualizacje.Ustaw("/serwis/aktualizacje.php", {});
    ProxySquid proxy(LogowanieProxy::Basic, "serwisant", haslo);

    struct Przypadek
    {
        QString Haslo;
        int Kod;
    };
    // The same proxy serves both runs: the right password must give 0, and the one with "x"
    // appended must give 1, which shows that the proxy really checks it.
    for (const Przypadek& p : {Przypadek{haslo, 0}, Przypadek{haslo + "x", 1}}) {
        // The password belongs in the parameters file, not on a command line.
        QTemporaryDir katalog;
        const QString plikIni = katalog.filePath("parametry.ini");
        QFile ini(plikIni);
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(("[Params]\r\nProxy_Haslo=" + p.Haslo + "\r\n").toUtf8());
        // Closing flushes the password to disk before the child reads the file.
        ini.close();

        const WynikProgramu wynik = UruchomProgram(
            QStringList{"-konsola", "-(IniFile)" + plikIni, "-(RodzajPolaczenia)2", "-(Proxy_Adres)127.0.0.1",
                        "-(Proxy_Port)" + QString::number(proxy.Port()), "-Proxy_Autentykacja",
                        "-(Proxy_Uzytkownik)serwisant", "-(PlikCA)" + www.PlikCA()} +
            Hosty(www.Host(), aktualizacje.Host()));
        EXPECT_EQ(wynik.Kod, p.Kod) << wynik.Wyjscie.toStdString() << wynik.Bledy.toStdString();
        // Checked for the refused password too, as an error message is a likely place for it to
        // leak.
        EXPECT_FALSE(wynik.Wyjscie.contains(p.Haslo));
        EXPECT_FALSE(wynik.Bledy.contains(p.Haslo));
    }
    bool zalogowany = false;
    // HTTPS passes a proxy through a CONNECT tunnel, so an entry with that method and this user
    // proves the login was used. Without this check, downloads that bypassed the proxy could still
    // return 0.
    for (const WpisSquid& wpis : proxy.Dziennik())
        zalogowany = zalogowany || (wpis.Metoda == "CONNECT" && wpis.Uzytkownik == "serwisant");
    EXPECT_TRUE(zalogowany) << "the downloads went through the proxy with the login";
}

TEST(TrybKonsolowy, ParametersFileIsReadAndMustBeReadable)
{
    QTemporaryDir katalog;
    const QString fifo = katalog.filePath("fifo.ini");
    // Opening a FIFO for reading normally blocks until a writer appears, and none ever does here.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString brak = katalog.filePath("brak.ini");
    struct Przypadek
    {
        QString Plik;
        QString Powod;
    };
    // A FIFO must be refused, not waited on (the run is bounded by UruchomProgram).
    for (const Przypadek& p :
         {Przypadek{brak, "No such file or directory"}, Przypadek{katalog.path(), "Is a directory"},
          Przypadek{fifo, "Not a regular file"}}) {
        const WynikProgramu wynik = UruchomProgram({"-konsola", "-offline", "-(IniFile)" + p.Plik});
        EXPECT_EQ(wynik.Kod, 2) << p.Plik.toStdString();
        // The first line names the file and the reason follows, so a user can tell a wrong path
        // from a wrong kind of file.
        EXPECT_TRUE(wynik.Bledy.startsWith("Nie można odczytać pliku parametrów " + p.Plik + ":\n"))
            << wynik.Bledy.toStdString();
        EXPECT_TRUE(wynik.Bledy.contains(p.Powod)) << wynik.Bledy.toStdString();
        EXPECT_TRUE(wynik.Wyjscie.isEmpty()) << "no test runs";
    }
}

TEST(TrybKonsolowy, SwitchesAndParametersFromTheParametersFile)
{
    QTemporaryDir katalog;
    struct Przypadek
    {
        QByteArray Params;
        int Kod;
        QString Wyjscie;
        QString Bledy;
    };
    const QString offline = "Błąd testu https://w.test/nbp:\nwłączony tryb offline\n"
                            "Błąd testu https://a.test:\nwłączony tryb offline\n";
    // Code 1 with an empty Wyjscie marks a case whose exact text is not fixed; the loop then
    // checks just its beginning. The other cases are compared in full.
    const Przypadek przypadki[] = {
        {"offline=1\r\n", 1, offline, ""},
        // "0" turns the switch off: the test then really connects, to a proxy
        // that is missing, so it fails differently.
        {"offline=0\r\nRodzajPolaczenia=2\r\nProxy_Adres=127.0.0.1\r\nProxy_Port=1\r\n", 1, "", ""},
        // A port that is not a number, read from the file, stops the run.
        {"offline=1\r\nRodzajPolaczenia=2\r\nProxy_Adres=127.0.0.1\r\nProxy_Port=http\r\n", 2, "",
         "Nieprawidłowa wartość parametru Proxy_Port: http\n"},
        {"offline=1\r\nRodzajPolaczenia=2\r\n", 2, "",
         "Brak wymaganego parametru Proxy_Adres dla RodzajPolaczenia=2.\n"},
    };
    for (const Przypadek& p : przypadki) {
        const QString ini = ZapiszIni(katalog, p.Params);
        const WynikProgramu wynik =
            UruchomProgram(QStringList{"-konsola", "-(IniFile)" + ini} + Hosty("w.test", "a.test"));
        EXPECT_EQ(wynik.Kod, p.Kod) << p.Params.toStdString() << wynik.Bledy.toStdString();
        if (p.Kod == 1 && p.Wyjscie.isEmpty()) {
            EXPECT_TRUE(wynik.Wyjscie.startsWith("Błąd testu https://w.test/nbp:\n"))
                << wynik.Wyjscie.toStdString();
            // Offline text here would mean that "offline=0" was taken as switched on merely
            // because the name is present.
            EXPECT_FALSE(wynik.Wyjscie.contains("tryb offline")) << wynik.Wyjscie.toStdString();
        } else {
            EXPECT_EQ(wynik.Wyjscie, p.Wyjscie) << p.Params.toStdString();
        }
        EXPECT_EQ(wynik.Bledy, p.Bledy) << p.Params.toStdString();
    }
}

TEST(TrybKonsolowy, DeadlineEndsATestThatADrippingServerWouldHoldForEver)
{
    SerwerHttps www;
    // One byte a second never trips the read time-out.
    www.Ustaw("/nbp/datybraktabel.txt", {.Rozmiar = 100000, .BajtowNaSekunde = 1});
    QElapsedTimer czas;
    czas.start();
    const WynikProgramu wynik = UruchomProgram(
        QStringList{"-konsola", "-(RodzajPolaczenia)1", "-(PlikCA)" + www.PlikCA(), "-(LimitCzasuTestu)3"} +
        Hosty(www.Host(), www.Host()));
    EXPECT_EQ(wynik.Kod, 1) << wynik.Bledy.toStdString();
    // The deadline's message stands alone, without the heading of either resource.
    EXPECT_EQ(wynik.Wyjscie, QString("Test przerwany: przekroczony limit czasu testu (3 s).\n"));
    // The bound is wide enough for a slow start of the program, yet well below the 120 s after
    // which UruchomProgram gives up.
    EXPECT_LT(czas.elapsed(), 30000);
}

TEST(TrybKonsolowy, OptionsObjectSetsWhatTheParametersSay)
{
    // The proxy settings belong to the whole process and this test has no fixture to restore them,
    // so they are saved here and put back at the end.
    const TUstawieniaProxy poprzednie = GlobalneUstawieniaProxy();
    const TUstawieniaProxy start{false, "stary", "1", false, false, "", "", 0, 0};
    TParametryKonsoli parametry;
    parametry.Opcje = {true, "proxy.example", "3128", true, true, "DOM\\jan", "tajne", 1, 2};
    const struct
    {
        int Rodzaj;
        TUstawieniaProxy Oczekiwane;
    } przypadki[] = {
        {RodzajPolaczeniaSystemowe, {true, "", "1", false, false, "", "", 0, 0}},
        {RodzajPolaczeniaBezposrednie, {false, "stary", "1", false, false, "", "", 1, 0}},
        {RodzajPolaczeniaProxy, parametry.Opcje},
    };
    for (const auto& p : przypadki) {
        parametry.RodzajPolaczenia = p.Rodzaj;
        const KWPtr<TOpcjeInternetowe> opcje = OpcjeInternetoweKonsoli(parametry);
        EXPECT_EQ(opcje->RodzajPolaczenia(), p.Rodzaj);
        // The port is text in the parameters and a number here, and it is filled in whatever the
        // connection type.
        EXPECT_EQ(opcje->OpcjeProxy().Port(), 3128);
        // Each case starts from the same settings, so nothing set by the case before can make it
        // pass.
        UstawGlobalneUstawieniaProxy(start);
        UstawOpcjeInternetowe(opcje.get());
        EXPECT_EQ(GlobalneUstawieniaProxy(), p.Oczekiwane) << p.Rodzaj;
    }
    UstawGlobalneUstawieniaProxy(poprzednie);
}

namespace {

QJsonObject JakoJson(const WynikProgramu& p_Wynik)
{
    QJsonParseError blad;
    const QJsonDocument dokument = QJsonDocument::fromJson(p_Wynik.Wyjscie.toUtf8(), &blad);
    EXPECT_EQ(blad.error, QJsonParseError::NoError) << p_Wynik.Wyjscie.toStdString();
    return dokument.object();
}

void SprawdzZeSchematem(const QJsonObject& p_Dokument)
{
    const QStringList bledy = SprawdzSchemat(WczytajSchemat("wynik-testu.schema.json"), p_Dokument);
    EXPECT_TRUE(bledy.isEmpty()) << bledy.join('\n').toStdString();
}

} // namespace

TEST(TrybKonsolowy, JsonResultNamesEachResourcesPhaseAndTheSettingsButNeverThePassword)
{
    const QString haslo = QStringLiteral("Tajne-Haslo-7");
    SerwerHttps www;
    SerwerHttps aktualizacje;
    www.Ustaw("/nbp/datybraktabel.txt", {.Tresc = QByteArray("dane")});
    // The mirror of resource 1 is on the update host: not there either.
    aktualizacje.Ustaw("/serwis/aktualizacje.php", {.Status = 500});
    SerwerHttps dodatkowy;
    dodatkowy.Ustaw("/inny", {});
    ProxySquid proxy(LogowanieProxy::Basic, "serwisant", haslo);
    QTemporaryDir katalog;
    const QString ini = ZapiszIni(katalog, ("Proxy_Haslo=" + haslo + "\r\n").toUtf8());

    const WynikProgramu wynik = UruchomProgram(
        QStringList{"-konsola", "-(Wynik)json", "-(IniFile)" + ini, "-(RodzajPolaczenia)2",
                    "-(Proxy_Adres)127.0.0.1", "-(Proxy_Port)" + QString::number(proxy.Port()),
                    "-Proxy_Autentykacja", "-(Proxy_Uzytkownik)serwisant", "-(PlikCA)" + www.PlikCA(),
                    "-(DodatkowyAdres)" + dodatkowy.Adres("/inny") + " https://127.0.0.1:1/x"} +
        Hosty(www.Host(), aktualizacje.Host()));
    EXPECT_EQ(wynik.Kod, 1) << "the exit code stays as it is" << wynik.Bledy.toStdString();
    EXPECT_FALSE(wynik.Wyjscie.contains(haslo));
    const QJsonObject json = JakoJson(wynik);
    SprawdzZeSchematem(json);
    EXPECT_EQ(json["kodWyjscia"].toInt(), 1);
    EXPECT_FALSE(json["sukces"].toBool());
    const QJsonObject polaczenie = json["polaczenie"].toObject();
    EXPECT_EQ(polaczenie["rodzaj"].toString(), "proxy");
    EXPECT_EQ(polaczenie["proxy"].toObject()["uzytkownik"].toString(), "serwisant");

    const QJsonArray zasoby = json["zasoby"].toArray();
    ASSERT_EQ(zasoby.size(), 4) << "the two fixed resources, then the additional ones";
    const struct
    {
        QString Adres;
        const char* Wynik;
        const char* Faza;
    } oczekiwane[] = {
        {"https://" + www.Host() + "/nbp/datybraktabel.txt", "sukces", "koniec"},
        {"https://" + aktualizacje.Host() + "/serwis/aktualizacje.php", "blad", "http"},
        {dodatkowy.Adres("/inny"), "sukces", "koniec"},
        {"https://127.0.0.1:1/x", "blad", "proxy"},
    };
    for (qsizetype i = 0; i < zasoby.size(); ++i) {
        const QJsonObject zasob = zasoby[i].toObject();
        SCOPED_TRACE(oczekiwane[i].Adres.toStdString());
        EXPECT_TRUE(zasob["adres"].toString().startsWith(oczekiwane[i].Adres))
            << zasob["adres"].toString().toStdString();
        EXPECT_EQ(zasob["wynik"].toString(), oczekiwane[i].Wynik);
        EXPECT_EQ(zasob["faza"].toString(), oczekiwane[i].Faza);
        ASSERT_FALSE(zasob["proby"].toArray().isEmpty());
        const QJsonObject proba = zasob["proby"].toArray().last().toObject();
        EXPECT_TRUE(proba["polaczenie"].toObject()["proxy"].toString().startsWith("http://127.0.0.1:"));
    }
    const QJsonObject tls = zasoby[0].toObject()["proby"].toArray()[0].toObject()["tls"].toObject();
    EXPECT_EQ(tls["wersja"].toString(), "TLSv1.3");
    EXPECT_TRUE(tls["certyfikat"].toObject()["wystawca"].toString().contains("Testowe CA"));
    EXPECT_EQ(zasoby[1].toObject()["proby"].toArray()[0].toObject()["http"].toObject()["kod"].toInt(), 500);
    // The proxy could not reach port 1: its answer to CONNECT says so.
    EXPECT_TRUE(zasoby[3].toObject()["tekstBledu"].toString().startsWith("serwer proxy 127.0.0.1:"))
        << zasoby[3].toObject()["tekstBledu"].toString().toStdString();
}

TEST(TrybKonsolowy, JsonResultOfOfflineAndSuccessfulRunsValidates)
{
    SerwerHttps www;
    www.Ustaw("/nbp/datybraktabel.txt", {});
    www.Ustaw("/serwis/aktualizacje.php", {});
    const struct
    {
        QStringList Argumenty;
        int Kod;
        const char* Wynik;
    } przypadki[] = {
        {{"-offline"}, 1, "offline"},
        {{"-(RodzajPolaczenia)1", "-(PlikCA)" + www.PlikCA()}, 0, "sukces"},
    };
    for (const auto& p : przypadki) {
        const WynikProgramu wynik = UruchomProgram(QStringList{"-konsola", "-(Wynik)json"} + p.Argumenty +
                                                   Hosty(www.Host(), www.Host()));
        EXPECT_EQ(wynik.Kod, p.Kod) << wynik.Wyjscie.toStdString();
        const QJsonObject json = JakoJson(wynik);
        SprawdzZeSchematem(json);
        EXPECT_EQ(json["zasoby"].toArray().size(), 2);
        for (const QJsonValue& zasob : json["zasoby"].toArray())
            EXPECT_EQ(zasob.toObject()["wynik"].toString(), p.Wynik);
    }
}

TEST(TrybKonsolowy, ResultFormatAndAdditionalAddressesAreChecked)
{
    const struct
    {
        QString Argument;
        QString Komunikat;
    } przypadki[] = {
        {"-(Wynik)xml", "Nieprawidłowa wartość parametru Wynik: xml"},
        {"-(DodatkowyAdres)http://example.test/",
         "Nieprawidłowa wartość parametru DodatkowyAdres: http://example.test/"},
        {"-(DodatkowyAdres)https://jan:haslo@example.test/",
         "Nieprawidłowa wartość parametru DodatkowyAdres: https://example.test/"},
        {"-(DodatkowyAdres)https://", "Nieprawidłowa wartość parametru DodatkowyAdres: https://"},
        {"-(DodatkowyAdres)" + QString("https://a.test/ ").repeated(11),
         "Nieprawidłowa wartość parametru DodatkowyAdres: więcej niż 10 adresów"},
    };
    for (const auto& p : przypadki) {
        const WynikProgramu wynik = UruchomProgram({"-konsola", "-offline", p.Argument});
        EXPECT_EQ(wynik.Kod, 2) << p.Argument.toStdString();
        EXPECT_EQ(wynik.Bledy, p.Komunikat + "\n");
        EXPECT_TRUE(wynik.Wyjscie.isEmpty());
    }
}

TEST(TrybKonsolowy, AdditionalAddressesFromTheParametersFileAreTestedAfterTheFixedOnes)
{
    QTemporaryDir katalog;
    const QString ini =
        ZapiszIni(katalog, "offline=1\r\nDodatkowyAdres=https://inny.test/a https://trzeci.test/b\r\n");
    const WynikProgramu wynik =
        UruchomProgram(QStringList{"-konsola", "-(IniFile)" + ini} + Hosty("w.test", "a.test"));
    EXPECT_EQ(wynik.Kod, 1);
    EXPECT_EQ(wynik.Wyjscie, QString("Błąd testu https://w.test/nbp:\nwłączony tryb offline\n"
                                     "Błąd testu https://a.test:\nwłączony tryb offline\n"
                                     "Błąd testu https://inny.test/a:\nwłączony tryb offline\n"
                                     "Błąd testu https://trzeci.test/b:\nwłączony tryb offline\n"));
}
