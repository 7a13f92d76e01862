// Connection settings: the system proxy from the environment, the proxy-list
// rules, connection kinds, unit start from the parameters file, the offline
// notice and the TLS library check.
#include "KWFunkcje/KWFunGUI.h"
#include "KWFunkcje/Srodowisko.h"
#include "KWFunkcje/UstawieniaPolaczenia.h"
#include "tests/KWFunkcje/PrzesylaczPlikuTestowe.h"

#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <map>
#include <optional>

namespace kw {
namespace {

// Sets the proxy variables of one case and puts the old values back.
class TZmienneProxy
{
public:
    // All nine variables are cleared before the case's own are set, so a proxy configured on the
    // machine that runs the tests cannot leak into a case. A case should use only names from this
    // list: any other name would stay set after the destructor has run.
    explicit TZmienneProxy(const std::map<QByteArray, QByteArray>& p_Wartosci)
    {
        for (const char* Nazwa : {"https_proxy", "HTTPS_PROXY", "http_proxy", "HTTP_PROXY", "all_proxy",
                                  "ALL_PROXY", "no_proxy", "NO_PROXY", "REQUEST_METHOD"}) {
            // Only variables that are set get an entry in FStare. One that was missing is
            // therefore left missing at the end, not put back as an empty value.
            if (qEnvironmentVariableIsSet(Nazwa))
                FStare[Nazwa] = qgetenv(Nazwa);
            qunsetenv(Nazwa);
        }
        for (const auto& [Nazwa, Wartosc] : p_Wartosci)
            qputenv(Nazwa.constData(), Wartosc);
    }
    ~TZmienneProxy()
    {
        // Clearing comes first because a variable the case set, but which did not exist before,
        // has no entry in FStare; only this loop removes it.
        for (const char* Nazwa : {"https_proxy", "HTTPS_PROXY", "http_proxy", "HTTP_PROXY", "all_proxy",
                                  "ALL_PROXY", "no_proxy", "NO_PROXY", "REQUEST_METHOD"})
            qunsetenv(Nazwa);
        for (const auto& [Nazwa, Wartosc] : FStare)
            qputenv(Nazwa.constData(), Wartosc);
    }

private:
    std::map<QByteArray, QByteArray> FStare;
};

// An "https=" entry wins wherever it stands and in any letter case; without one the last entry
// that has no scheme name counts. For "e:1 http=x:9 f:2 ftp=y:8" the http and ftp entries are
// skipped and f:2 replaces e:1. The split is at the first colon, so "h:1:2" gives port "1:2",
// except that colons inside brackets belong to the host.
TEST(RozbierzAdresProxy, WybieraWpisHttpsAlboOstatniGoly)
{
    struct TPrzypadek
    {
        QStringList Linie;
        QString Host;
        QString Port;
    };
    const TPrzypadek Przypadki[] = {
        {{"http=a:80", "https=b:8443"}, "b", "8443"},
        {{"c:3128"}, "c", "3128"},
        {{"https=https://d:3129"}, "d", "3129"},
        {{"HTTPS=HTTPS://d:3129"}, "d", "3129"},
        {{"e:1", "f:2"}, "f", "2"},
        {{"e:1", "http=x:9", "f:2", "ftp=y:8"}, "f", "2"},
        {{"HtTpS=g"}, "g", ""},
        {{"https=h:1:2"}, "h", "1:2"},
        {{"http=a:80"}, "", ""},
        {{}, "", ""},
        // Issue 7: an IPv6 address keeps its colons.
        {{"https=[::1]:3128"}, "[::1]", "3128"},
        {{"[fe80::1]"}, "[fe80::1]", ""},
    };
    for (const TPrzypadek& P : Przypadki) {
        // Both outputs start with an old value, so the cases that expect empty strings show that
        // the function clears them when no entry fits, and does not just leave them alone.
        QString Host = "stary";
        QString Port = "stary";
        RozbierzAdresProxy(P.Linie, "HTTPS", Host, Port);
        EXPECT_EQ(Host, P.Host) << P.Linie.join(' ').toStdString();
        EXPECT_EQ(Port, P.Port) << P.Linie.join(' ').toStdString();
    }
}

TEST(UsunProtokol, UsuwaPierwszeWystapieniaObuSchematow)
{
    const std::pair<QString, QString> Przypadki[] = {
        {"http://proxy", "proxy"},         {"HTTPS://proxy", "proxy"},          {"proxy", "proxy"},
        {"http://https://proxy", "proxy"}, {"http://a/http://b", "a/http://b"}, {"xhttp://y", "xy"},
    };
    for (const auto& [Wejscie, Wynik] : Przypadki)
        EXPECT_EQ(UsunProtokol(Wejscie), Wynik) << Wejscie.toStdString();
}

TEST(OdczytajProxySystemowe, CzytaZmienneSrodowiska)
{
    struct TPrzypadek
    {
        std::map<QByteArray, QByteArray> Zmienne;
        bool Uzywaj;
        QString Adres;
        QString Port;
        QString Uzytkownik;
        QString Haslo;
        // The table expects 0 for HTTP and HTTPS proxies, 1 for socks4 and 2 for socks5h.
        qint16 Typ;
    };
    const TPrzypadek Przypadki[] = {
        {{{"http_proxy", "http://a:80"}, {"https_proxy", "http://b:8443"}}, true, "b", "8443", "", "", 0},
        {{{"all_proxy", "c:3128"}}, true, "c", "3128", "", "", 0},
        // An https:// entry is a TLS proxy: the scheme stays for the client.
        {{{"HTTPS_PROXY", "https://d:3129"}}, true, "https://d", "3129", "", "", 0},
        {{{"https_proxy", "https://u:%C5%BC%20x@g"}}, true, "https://g", "443", "u", "ż x", 0},
        {{{"https_proxy", "http://jan:p%40ss@e:8080/"}}, true, "e", "8080", "jan", "p@ss", 0},
        {{{"ALL_PROXY", "socks5h://s:1081"}}, true, "s", "1081", "", "", 2},
        {{{"all_proxy", "socks4://t"}}, true, "t", "1080", "", "", 1},
        // Issue 7: read as curl reads them: no scheme needed, a login is no
        // port, IPv6 in brackets, curl's default port.
        {{{"all_proxy", "jan:p%40ss@f:3128"}}, true, "f", "3128", "jan", "p@ss", 0},
        {{{"https_proxy", "http://[::1]:3128"}}, true, "[::1]", "3128", "", "", 0},
        {{{"all_proxy", "[::1]:3129"}}, true, "[::1]", "3129", "", "", 0},
        {{{"https_proxy", "h"}}, true, "h", "1080", "", "", 0},
        // http_proxy alone names no proxy for HTTPS, as the system's list does.
        {{{"http_proxy", "http://a:80"}}, false, "", "", "", "", 0},
        {{{"HTTP_PROXY", "http://a:80"}, {"REQUEST_METHOD", "GET"}}, false, "", "", "", "", 0},
        {{}, false, "", "", "", "", 0},
    };
    for (const TPrzypadek& P : Przypadki) {
        // This has to exist before the read below. It lives to the end of the loop body, so the
        // old environment is back before the next case saves it again.
        const TZmienneProxy Zmienne(P.Zmienne);
        TUstawieniaProxy U;
        // The starting values differ from the results expected below. The stale user name and the
        // HTTP 1.0 protocol must be overwritten, the use flag must drop when no proxy is found,
        // and only Proxy_NTLM has to survive the call.
        U.Proxy_Uzywaj = true;
        U.Proxy_NTLM = true;
        U.Proxy_Uzytkownik = "poprzedni";
        U.Proxy_Protokol = ProtokolHttp10;
        // The call returns true even when the environment names no proxy; that outcome shows only
        // in Proxy_Uzywaj.
        ASSERT_TRUE(OdczytajProxySystemowe(U));
        // The label is the value of the first variable in map order. The check for an empty map is
        // needed because begin() of an empty map must not be dereferenced.
        const std::string Opis = P.Zmienne.empty() ? "brak" : P.Zmienne.begin()->second.toStdString();
        EXPECT_EQ(U.Proxy_Uzywaj, P.Uzywaj) << Opis;
        EXPECT_EQ(U.Proxy_Adres, P.Adres) << Opis;
        EXPECT_EQ(U.Proxy_Port, P.Port) << Opis;
        EXPECT_EQ(U.Proxy_Uzytkownik, P.Uzytkownik) << Opis;
        EXPECT_EQ(U.Proxy_Haslo, P.Haslo) << Opis;
        EXPECT_EQ(U.Proxy_Autentykacja, !P.Uzytkownik.isEmpty()) << Opis;
        EXPECT_EQ(U.Proxy_TypSerwera, P.Typ) << Opis;
        EXPECT_EQ(U.Proxy_Protokol, ProtokolHttp11) << Opis;
        EXPECT_TRUE(U.Proxy_NTLM) << Opis;
    }
}

TEST(ZastosujRodzajPolaczenia, ZmieniaTylkoPolaDanegoRodzaju)
{
    TUstawieniaProxy Poprzednie;
    Poprzednie.Proxy_Uzywaj = true;
    Poprzednie.Proxy_Adres = "stary";
    Poprzednie.Proxy_Port = "81";
    Poprzednie.Proxy_NTLM = true;
    Poprzednie.Proxy_Uzytkownik = "DOM\\jan";
    Poprzednie.Proxy_Haslo = "h";
    Poprzednie.Proxy_TypSerwera = TypSerweraSocks5;

    TUstawieniaProxy Opcje;
    Opcje.Proxy_Adres = "nowy";
    Opcje.Proxy_Port = "3128";
    Opcje.Proxy_Autentykacja = true;
    Opcje.Proxy_Uzytkownik = "ola";
    Opcje.Proxy_Protokol = ProtokolHttp10;

    // The system kind clears just the address here; the port, login and server type of the
    // previous settings stay.
    TUstawieniaProxy Systemowe = Poprzednie;
    Systemowe.Proxy_Adres.clear();
    // A direct connection switches the proxy off and takes the protocol from the options, but
    // keeps the old address and login.
    TUstawieniaProxy Bezposrednie = Poprzednie;
    Bezposrednie.Proxy_Uzywaj = false;
    Bezposrednie.Proxy_Protokol = ProtokolHttp10;
    // The proxy kind takes over the options as a whole, with use switched on. Nothing of the
    // previous settings remains, not even the SOCKS type or the NTLM flag.
    TUstawieniaProxy ZProxy = Opcje;
    ZProxy.Proxy_Uzywaj = true;

    // The last two kinds, 3 and -1, match no connection kind and must leave the global settings as
    // they were.
    const std::pair<int, TUstawieniaProxy> Przypadki[] = {
        {RodzajPolaczeniaSystemowe, Systemowe},
        {RodzajPolaczeniaBezposrednie, Bezposrednie},
        {RodzajPolaczeniaProxy, ZProxy},
        {3, Poprzednie},
        {-1, Poprzednie},
    };
    for (const auto& [Rodzaj, Oczekiwane] : Przypadki) {
        // The call under test changes the global settings, so each case has to start by setting
        // them again.
        UstawGlobalneUstawieniaProxy(Poprzednie);
        ZastosujRodzajPolaczenia(Rodzaj, Opcje);
        EXPECT_TRUE(GlobalneUstawieniaProxy() == Oczekiwane) << "rodzaj " << Rodzaj;
    }
}

// A time-out counts only if it is a whole number of at least 1000. So 500, "abc", "2.5" and -3000
// fall back to the defaults of 10000 and 20000, while exactly 1000 is accepted.
TEST(StartJednostki, CzasyTylkoZPlikuParametrowIOdOdTysiaca)
{
    struct TPrzypadek
    {
        QStringList Argumenty;
        QByteArray Parametry;
        int NaPolaczenie;
        int NaDane;
    };
    const TPrzypadek Przypadki[] = {
        {{}, "ConnectTimeout=500\r\nReadTimeout=abc\r\n", 10000, 20000},
        {{}, "ConnectTimeout=1500\r\nReadTimeout=1000\r\n", 1500, 1000},
        {{}, "ConnectTimeout=2.5\r\nReadTimeout=-3000\r\n", 10000, 20000},
        // The command line does not count for the time-outs.
        {{"-(ConnectTimeout)3000", "-(ReadTimeout)4000"}, "", 10000, 20000},
    };
    for (const TPrzypadek& P : Przypadki) {
        const TSrodowiskoTestowe Srodowisko(P.Argumenty, P.Parametry);
        EXPECT_EQ(CzasOczekiwaniaNaPolaczenie(), P.NaPolaczenie) << P.Parametry.toStdString();
        EXPECT_EQ(CzasOczekiwaniaNaDane(), P.NaDane) << P.Parametry.toStdString();
        EXPECT_TRUE(GlobalneUstawieniaProxy().Proxy_Uzywaj);
    }
}

// The switch needs a leading slash or dash; the bare word "offline" does not turn the mode on.
TEST(StartJednostki, PrzelacznikOfflineWDowolnejWielkosciLiter)
{
    const std::pair<QStringList, bool> Przypadki[] = {
        {{"/OFFLINE"}, true}, {{"-offline"}, true}, {{"-Offline"}, true}, {{"offline"}, false}, {{}, false}};
    for (const auto& [Argumenty, Offline] : Przypadki) {
        const TSrodowiskoTestowe Srodowisko(Argumenty);
        EXPECT_EQ(TrybOffline(false), Offline) << Argumenty.join(' ').toStdString();
    }
}

TEST(StartJednostki, HostyICertyfikatyZParametrow)
{
    {
        // One host comes from the command line in the "-(Name)value" form and the other from the
        // parameters file, so both sources are covered, unlike the time-outs, which ignore the
        // command line.
        const TSrodowiskoTestowe Srodowisko({"-(SerwerWWW)127.0.0.1:18443"},
                                            "SerwerAktualizacji=127.0.0.1:18444\r\nPlikCA=/ca.pem\r\n");
        EXPECT_EQ(SerwerWWW(), "127.0.0.1:18443");
        EXPECT_EQ(SerwerAktualizacji(), "127.0.0.1:18444");
        EXPECT_EQ(PlikCA(), "/ca.pem");
        // The page address is built from SerwerWWW(), so the overridden host and port appear here
        // and again in the message below.
        EXPECT_EQ(AdresStronyBibliotekSSL(), "https://127.0.0.1:18443/index.php?x=dll_instalator");
        EXPECT_EQ(KomunikatBrakuBibliotekSSL(),
                  "Do przesyłania plików przez internet wymagane są dodatkowe\r"
                  "komponenty w postaci plików DLL. Aby je pobrać, wejdź na stronę\r"
                  "Torvan Software: https://127.0.0.1:18443/index.php?x=dll_instalator");
    }
    // The block above ends the first environment before this one starts, so none of its overrides
    // can reach the checks of the defaults.
    const TSrodowiskoTestowe Domyslne({});
    EXPECT_FALSE(SerwerWWW().isEmpty());
    EXPECT_FALSE(SerwerAktualizacji().isEmpty());
    EXPECT_TRUE(PlikCA().isEmpty());
}

// The value is in MiB, so 5 gives 5242880 bytes. Zero and the fraction "1,5" fall back to the
// default. 4096 MiB is 4294967296 bytes, which does not fit in 32 bits, hence the qint64 factor.
TEST(StartJednostki, LimitPobieraniaDoPamieciWMiB)
{
    const std::pair<QByteArray, qint64> Przypadki[] = {
        {"", DomyslnyLimitPobieraniaDoPamieci},
        {"LimitPobieraniaDoPamieci=5\r\n", 5 * 1048576},
        {"LimitPobieraniaDoPamieci=0\r\n", DomyslnyLimitPobieraniaDoPamieci},
        {"LimitPobieraniaDoPamieci=1,5\r\n", DomyslnyLimitPobieraniaDoPamieci},
        {"LimitPobieraniaDoPamieci=4096\r\n", qint64{4096} * 1048576},
    };
    for (const auto& [Parametry, Limit] : Przypadki) {
        const TSrodowiskoTestowe Srodowisko({}, Parametry);
        EXPECT_EQ(LimitPobieraniaDoPamieci(), Limit) << Parametry.toStdString();
    }
    EXPECT_EQ(DomyslnyLimitPobieraniaDoPamieci, qint64{1} << 30);
}

struct TWywolanieOkna
{
    QString Tekst;
    TMsgDlgType Typ;
};
// The hook is a plain function pointer and cannot carry state, so the recorded calls are kept at
// namespace level. A test has to clear them before it counts.
std::vector<TWywolanieOkna> WywolaniaOkna;

// Takes the place of the message window: it notes the text and kind, and returns mrOk at once, so
// the code under test does not wait for a user.
int ZapiszWywolanie(const QString& p_Tekst, TMsgDlgType p_Typ, TMsgDlgButtons, int)
{
    WywolaniaOkna.push_back({p_Tekst, p_Typ});
    return mrOk;
}

// The argument asks for the notice, while the return value reports the mode either way. The steps
// rule out one condition at a time: no notice asked for, a worker thread, silent mode, and at last
// the main thread, where the message must appear.
TEST(TrybOffline, KomunikatTylkoNaWatkuGlownymPozaTrybemCichym)
{
    UstawTrybOffline(true);
    KWMessageDlgHook.store(&ZapiszWywolanie);
    WywolaniaOkna.clear();

    EXPECT_TRUE(TrybOffline(false));
    EXPECT_TRUE(WywolaniaOkna.empty());

    bool ZWatku = false;
    std::unique_ptr<QThread> Watek(QThread::create([&] { ZWatku = TrybOffline(true); }));
    Watek->start();
    // The wait must come before ZWatku is read: the thread writes it through a reference to this
    // stack frame.
    Watek->wait();
    EXPECT_TRUE(ZWatku);
    EXPECT_TRUE(WywolaniaOkna.empty());

    KWMessageDlgSilent.store(true);
    EXPECT_TRUE(TrybOffline(true));
    EXPECT_TRUE(WywolaniaOkna.empty());
    KWMessageDlgSilent.store(false);

    EXPECT_TRUE(TrybOffline(true));
    ASSERT_EQ(WywolaniaOkna.size(), 1u);
    EXPECT_EQ(WywolaniaOkna[0].Tekst, "Funkcja niedostępna w trybie offline.");
    EXPECT_EQ(WywolaniaOkna[0].Typ, TMsgDlgType::mtCustom);

    // With the mode off, asking for the notice adds no second call. This and the reset of the hook
    // also restore the global state for later tests.
    UstawTrybOffline(false);
    EXPECT_FALSE(TrybOffline(true));
    EXPECT_EQ(WywolaniaOkna.size(), 1u);
    KWMessageDlgHook.store(nullptr);
}

TEST(BibliotekiSSL, BrakBibliotekZglaszaSciezkeIZapamietujeTylkoSukces)
{
    const TSrodowiskoTestowe Srodowisko({});
    QTemporaryDir Pusty;
    // The log is removed first, so the entries read below can only come from the attempts made in
    // this test.
    QFile::remove(ErrorLogPath());

    // An empty directory makes the load fail at libcrypto, the first of the two libraries.
    UstawKatalogSSL(Pusty.path());
    EXPECT_FALSE(ZaladujBibliotekiSSL());
    EXPECT_TRUE(BrakBibliotekSSL(true));

    QFile Dziennik(ErrorLogPath());
    ASSERT_TRUE(Dziennik.open(QIODevice::ReadOnly));
    const QString Wpisy = QString::fromUtf8(Dziennik.readAll());
    const QString Sciezka = Pusty.path() + "/libcrypto.so.3";
    EXPECT_TRUE(Wpisy.contains("Błąd loadlibrary " + Sciezka + " błąd =")) << Wpisy.toStdString();
    EXPECT_TRUE(Wpisy.contains(" Plik  nie istnieje")) << Wpisy.toStdString();
    EXPECT_FALSE(Wpisy.contains("libssl.so.3")) << "the second library is not tried after the first failed";

    // A file that exists but is no library: " Plik  istnieje".
    QFile Atrapa(Pusty.filePath("libcrypto.so.3"));
    ASSERT_TRUE(Atrapa.open(QIODevice::WriteOnly));
    Atrapa.write("to nie jest biblioteka");
    Atrapa.close();
    EXPECT_FALSE(ZaladujBibliotekiSSL());
    EXPECT_TRUE(ZglosBladLadowania(Atrapa.fileName(), "x").endsWith(" Plik  istnieje"));

    // Two loads have failed by now, yet this one must succeed, which shows that a failure is not
    // remembered. It needs OpenSSL 3 libraries on the machine.
    UstawKatalogSSL(QString());
    EXPECT_TRUE(ZaladujBibliotekiSSL());
    EXPECT_FALSE(BrakBibliotekSSL(true));
}

} // namespace
} // namespace kw
