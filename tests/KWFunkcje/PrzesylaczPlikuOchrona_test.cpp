// What the transfer layer refuses or keeps safe, against real servers and
// files (issue 7): redirects down to http or to nowhere, credentials on
// another host's redirect, TLS proxies, the memory ceiling, a full disk, the
// mirror retry into a stream, and outcomes decided by type, not by text.
#include "tests/KWFunkcje/PrzesylaczPlikuTestowe.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <sys/mount.h>

namespace kw {
namespace {

const QString ProxyWskazowka = QStringLiteral("\rSprawdź ustawienia serwera proxy.");

// One environment variable for one test, put back afterwards.
class TZmienna
{
public:
    TZmienna(const char* p_Nazwa, const QByteArray& p_Wartosc)
        : FNazwa(p_Nazwa), FStara(qgetenv(p_Nazwa)), FByla(qEnvironmentVariableIsSet(p_Nazwa))
    {
        qputenv(p_Nazwa, p_Wartosc);
    }
    ~TZmienna()
    {
        if (FByla)
            qputenv(FNazwa, FStara);
        else
            qunsetenv(FNazwa);
    }
    TZmienna(const TZmienna&) = delete;
    TZmienna& operator=(const TZmienna&) = delete;

private:
    const char* FNazwa;
    QByteArray FStara;
    bool FByla;
};

OdpowiedzTestowa Przekierowanie(int p_Status, const QByteArray& p_Dokad)
{
    OdpowiedzTestowa O = Tresc("cialo przekierowania");
    O.Status = p_Status;
    O.Przekierowanie = p_Dokad;
    return O;
}

// --- redirects ----------------------------------------------------------------------------

TEST_F(TPrzesylanie, PrzekierowaniaKtoreNicNieDajaSaBledem)
{
    SerwerHttps Https;
    SerwerHttp Http;
    Http.Ustaw("/cel", Tresc("jawne"));
    Https.Ustaw("/cel", Tresc("szyfrowane"));
    Https.Ustaw("/w-dol", Przekierowanie(302, Http.Adres("/cel").toUtf8()));
    Https.Ustaw("/bez-adresu", Przekierowanie(302, {}));
    Https.Ustaw("/do-pliku", Przekierowanie(301, "file:///etc/passwd"));
    OdpowiedzTestowa NieZmieniony;
    NieZmieniony.Status = 304;
    Https.Ustaw("/304", NieZmieniony);
    Http.Ustaw("/w-gore", Przekierowanie(302, Https.Adres("/cel").toUtf8()));

    const QString NaHttp =
        "serwer przekierował połączenie szyfrowane (https) na nieszyfrowane (http); pobieranie przerwano";
    struct TPrzypadek
    {
        const char* Nazwa;
        QString Adres;
        QString Wynik;
        QByteArray Tresc;
    };
    const TPrzypadek Przypadki[] = {
        {"https na http", Https.Adres("/w-dol"), NaHttp + Ponow, ""},
        {"302 bez Location", Https.Adres("/bez-adresu"),
         "serwer nie wskazał, skąd pobrać zasób (odpowiedź HTTP 302)" + Ponow, ""},
        {"Location nie http", Https.Adres("/do-pliku"),
         "serwer nie wskazał, skąd pobrać zasób (odpowiedź HTTP 301)" + Ponow, ""},
        {"304 na zwykle GET", Https.Adres("/304"),
         "serwer nie wskazał, skąd pobrać zasób (odpowiedź HTTP 304)" + Ponow, ""},
        // Up from http to https stays allowed.
        {"http na https", Http.Adres("/w-gore"), "", "szyfrowane"},
    };
    for (const TPrzypadek& P : Przypadki) {
        SCOPED_TRACE(P.Nazwa);
        Http.WyczyscZadania();
        TMemoryStream Strumien;
        EXPECT_EQ(PobierzDoPamieci(P.Adres, Strumien), P.Wynik);
        EXPECT_EQ(Strumien.Bytes(), P.Tresc);
    }
    // The plain-text copy was never asked for.
    for (const ZadanieHttp& Z : Http.Zadania())
        EXPECT_NE(Z.Sciezka, "/cel");
}

TEST_F(TPrzesylanie, LoginNieIdzieZaPrzekierowaniemNaInnyHost)
{
    SerwerHttps Pierwszy;
    SerwerHttps Drugi;
    Drugi.Ustaw("/cel", Tresc("u innego"));
    // localhost is the same machine but another host to the client.
    Pierwszy.Ustaw(
        "/start", Przekierowanie(302, QStringLiteral("https://localhost:%1/cel").arg(Drugi.Port()).toUtf8()));
    TMemoryStream Strumien;
    EXPECT_EQ(PobierzStrumienZSieci(Pierwszy.Adres("/start"), Strumien, {}, true, "jan", "tajne"), "");
    EXPECT_EQ(Strumien.Bytes(), "u innego");
    ASSERT_EQ(Pierwszy.Zadania().size(), 1);
    EXPECT_EQ(Pierwszy.Zadania()[0].Naglowek("Authorization"), "Basic " + QByteArray("jan:tajne").toBase64());
    ASSERT_EQ(Drugi.Zadania().size(), 1);
    EXPECT_EQ(Drugi.Zadania()[0].Naglowek("Authorization"), std::nullopt);
}

// --- TLS proxy --------------------------------------------------------------------------------

TUstawieniaProxy ProxyTls(quint16 p_Port, const QString& p_Haslo)
{
    TUstawieniaProxy U;
    U.Proxy_Adres = QStringLiteral("https://127.0.0.1");
    U.Proxy_Port = QString::number(p_Port);
    U.Proxy_Autentykacja = true;
    U.Proxy_Uzytkownik = QStringLiteral("jan");
    U.Proxy_Haslo = p_Haslo;
    return U;
}

// Issue 7: an https:// proxy used to get plain HTTP, the login in clear text.
TEST_F(TPrzesylanie, ProxyHttpsToProxyTlsSprawdzaneJakSerwer)
{
    const QString Haslo = QStringLiteral("tajne haslo");
    ProxySquid Squid(LogowanieProxy::Basic, "jan", Haslo);
    SerwerHttps Cel;
    Cel.Ustaw("/a", Tresc("przez proxy tls"));

    {
        SCOPED_TRACE("ustawienia programu");
        FrontTls Front(Squid.Port());
        ZastosujRodzajPolaczenia(RodzajPolaczeniaProxy, ProxyTls(Front.Port(), Haslo));
        TMemoryStream Strumien;
        EXPECT_EQ(PobierzDoPamieci(Cel.Adres("/a"), Strumien), "");
        EXPECT_EQ(Strumien.Bytes(), "przez proxy tls");
        EXPECT_EQ(Front.Polaczenia(), QStringList{"tls"});
        const QList<WpisSquid> Dziennik = Squid.Dziennik(1);
        ASSERT_EQ(Dziennik.size(), 1);
        EXPECT_EQ(Dziennik[0].Metoda, "CONNECT");
        EXPECT_EQ(Dziennik[0].Uzytkownik, "jan");
    }
    {
        SCOPED_TRACE("zmienna srodowiska");
        FrontTls Front(Squid.Port());
        const TZmienna Zmienna(
            "https_proxy",
            QStringLiteral("https://jan:tajne%20haslo@127.0.0.1:%1").arg(Front.Port()).toUtf8());
        const TZmienna BezWyjatkow("no_proxy", "");
        const TZmienna BezWyjatkowWielkimi("NO_PROXY", "");
        ZastosujRodzajPolaczenia(RodzajPolaczeniaSystemowe, {});
        TMemoryStream Strumien;
        EXPECT_EQ(PobierzDoPamieci(Cel.Adres("/a"), Strumien), "");
        EXPECT_EQ(Strumien.Bytes(), "przez proxy tls");
        EXPECT_EQ(Front.Polaczenia(), QStringList{"tls"});
        EXPECT_EQ(Squid.Dziennik(2).size(), 2);
    }
    {
        SCOPED_TRACE("niezaufany certyfikat proxy");
        FrontTls Front(Squid.Port(), RodzajCertyfikatu::Samopodpisany);
        ZastosujRodzajPolaczenia(RodzajPolaczeniaProxy, ProxyTls(Front.Port(), Haslo));
        TMemoryStream Strumien;
        EXPECT_EQ(PobierzDoPamieci(Cel.Adres("/a"), Strumien),
                  BrakSSL + "\rPrzyczyna: certyfikat serwera proxy nie przeszedł weryfikacji." +
                      ProxyWskazowka);
        // Every attempt stopped at the handshake: nothing reached squid.
        EXPECT_FALSE(Front.Polaczenia().contains("tls"));
        EXPECT_EQ(Squid.Dziennik().size(), 2);
    }
}

// Failures through proxies with a login: the password shows nowhere.
TEST_F(TPrzesylanie, HasloProxyNigdzieSieNiePokazuje)
{
    const QString Haslo = QStringLiteral("Sekret-7f3a");
    ProxySquid Squid(LogowanieProxy::Basic, "jan", "inne");
    FrontTls Niezaufany(Squid.Port(), RodzajCertyfikatu::Samopodpisany);
    PortBezOdpowiedzi Gluchy;
    SerwerHttps Cel;
    Cel.Ustaw("/a", Tresc("a"));

    TUstawieniaProxy Odrzucone = ProxyTls(Squid.Port(), Haslo);
    Odrzucone.Proxy_Adres = "127.0.0.1";
    TUstawieniaProxy Gluche = Odrzucone;
    Gluche.Proxy_Port = QString::number(Gluchy.Port());
    const std::pair<const char*, TUstawieniaProxy> Przypadki[] = {
        {"zle haslo", Odrzucone},
        {"proxy milczy", Gluche},
        {"niezaufane proxy tls", ProxyTls(Niezaufany.Port(), Haslo)},
    };
    for (const auto& [Nazwa, Ustawienia] : Przypadki) {
        SCOPED_TRACE(Nazwa);
        ZastosujRodzajPolaczenia(RodzajPolaczeniaProxy, Ustawienia);
        TMemoryStream Strumien;
        const QString Wynik = PobierzDoPamieci(Cel.Adres("/a"), Strumien);
        EXPECT_FALSE(Wynik.isEmpty());
        EXPECT_FALSE(Wynik.contains(Haslo)) << Wynik.toStdString();
        const QString WynikPliku = PobierzPlikZSieci(Cel.Adres("/a"), Plik("a.txt"), {}, {}, {}, false, true);
        EXPECT_FALSE(WynikPliku.isEmpty());
        EXPECT_FALSE(WynikPliku.contains(Haslo)) << WynikPliku.toStdString();
    }
    // Nor does any file the library wrote.
    for (const QString& Katalog : {DataDirectory(), FKatalog.path()}) {
        QDirIterator Pliki(Katalog, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (Pliki.hasNext()) {
            const QString Sciezka = Pliki.next();
            EXPECT_FALSE(Czytaj(Sciezka).contains(Haslo.toUtf8())) << Sciezka.toStdString();
        }
    }
}

// --- memory ceiling, full disk ------------------------------------------------------------------

TEST_F(TPrzesylanie, LimitPobieraniaDoPamieci)
{
    UstawLimitPobieraniaDoPamieci(1048576);
    SerwerHttps Serwer;
    OdpowiedzTestowa Duzy;
    Duzy.Rozmiar = 2 * 1048576;
    Serwer.Ustaw("/duzy", Duzy);
    OdpowiedzTestowa Rozpakowany = Duzy;
    Rozpakowany.Gzip = true;
    Serwer.Ustaw("/gzip", Rozpakowany);
    OdpowiedzTestowa Maly;
    Maly.Rozmiar = 1048576;
    Maly.Gzip = true;
    Serwer.Ustaw("/maly", Maly);

    const QString Limit =
        "zasób jest większy niż dopuszczalne 1 MB pobierania do pamięci (parametr LimitPobieraniaDoPamieci)" +
        Ponow;
    const std::pair<const char*, QString> Przypadki[] = {{"/duzy", Limit}, {"/gzip", Limit}, {"/maly", ""}};
    for (const auto& [Sciezka, Wynik] : Przypadki) {
        SCOPED_TRACE(Sciezka);
        TMemoryStream Strumien;
        EXPECT_EQ(PobierzDoPamieci(Serwer.Adres(Sciezka), Strumien), Wynik);
        EXPECT_LE(Strumien.Size(), 1048576);
        EXPECT_LE(Strumien.Capacity(), 2 * 1048576) << "nothing past the ceiling is reserved";
    }
    // A file has no such ceiling.
    EXPECT_EQ(PobierzPlikZSieci(Serwer.Adres("/duzy"), Plik("duzy.bin"), {}, {}, {}, false, true), "");
    EXPECT_EQ(QFileInfo(Plik("duzy.bin")).size(), 2 * 1048576);
    UstawLimitPobieraniaDoPamieci(DomyslnyLimitPobieraniaDoPamieci);
}

// The request offers gzip and deflate; an answer in another encoding would
// be decoded with buffers no ceiling counts.
TEST_F(TPrzesylanie, KodowanieKtoregoNieOferowanoJestOdrzucane)
{
    SerwerHttps Serwer;
    const auto Zakodowana = [](int p_Status, const QByteArray& p_Kodowanie) {
        OdpowiedzTestowa O = Tresc("abc");
        O.Status = p_Status;
        O.Naglowki = {{"Content-Encoding", p_Kodowanie}};
        return O;
    };
    Serwer.Ustaw("/zstd", Zakodowana(200, "zstd"));
    Serwer.Ustaw("/br-500", Zakodowana(500, "gzip, br"));
    struct TPrzypadek
    {
        const char* Sciezka;
        bool Kompresja;
        QString Wynik;
        QByteArray Tresc;
    };
    const TPrzypadek Przypadki[] = {
        {"/zstd", true,
         "serwer przysłał zasób zakodowany w sposób, którego program nie obsługuje (Content-Encoding: zstd)" +
             Ponow,
         ""},
        // An error keeps its own text.
        {"/br-500", true, BladSerwera(Serwer.Host(), 500, "HTTP/1.1 500 Internal Server Error") + Ponow, ""},
        // Nothing is decoded when compression is off: the body comes as sent.
        {"/zstd", false, "", "abc"},
    };
    for (const TPrzypadek& P : Przypadki) {
        SCOPED_TRACE(P.Sciezka);
        TMemoryStream Strumien;
        EXPECT_EQ(PobierzDoPamieci(Serwer.Adres(P.Sciezka), Strumien, P.Kompresja), P.Wynik);
        EXPECT_EQ(Strumien.Bytes(), P.Tresc);
    }
}

// A small tmpfs of its own; unmounted when the object goes.
class TMalyDysk
{
public:
    explicit TMalyDysk(const QString& p_Katalog) : FKatalog(p_Katalog)
    {
        QDir().mkpath(p_Katalog);
        FZamontowany = mount("tmpfs", QFile::encodeName(p_Katalog).constData(), "tmpfs", 0, "size=256k") == 0;
    }
    ~TMalyDysk()
    {
        if (FZamontowany)
            umount2(QFile::encodeName(FKatalog).constData(), MNT_DETACH);
    }
    TMalyDysk(const TMalyDysk&) = delete;
    TMalyDysk& operator=(const TMalyDysk&) = delete;
    bool Zamontowany() const { return FZamontowany; }

private:
    QString FKatalog;
    bool FZamontowany = false;
};

TEST_F(TPrzesylanie, PelnyDyskDajeJasnyTekstIZostawiaStaryPlik)
{
    const TMalyDysk Dysk(Plik("maly"));
    if (!Dysk.Zamontowany())
        GTEST_SKIP() << "mounting a tmpfs needs root";
    SerwerHttps Serwer;
    OdpowiedzTestowa Duzy;
    Duzy.Rozmiar = 1048576;
    Serwer.Ustaw("/duzy", Duzy);
    const QString Cel = Plik("maly/cel.bin");
    Zapisz(Cel, "stara zawartosc");

    EXPECT_EQ(PobierzPlikZSieci(Serwer.Adres("/duzy"), Cel, {}, {}, {}, false, true),
              "brak miejsca na dysku: nie można zapisać pliku " + Cel + Ponow);
    EXPECT_EQ(Czytaj(Cel), "stara zawartosc");
    EXPECT_EQ(QDir(Plik("maly")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"cel.bin"});
}

// The body waits beside the file a link points to and replaces that file:
// the link stays, as writing through it kept it.
TEST_F(TPrzesylanie, CelBedacyDowiazaniemZostajeDowiazaniem)
{
    SerwerHttps Serwer;
    Serwer.Ustaw("/a", Tresc("nowa"));
    ASSERT_TRUE(QDir(FKatalog.path()).mkdir("prawdziwe"));
    const QString Prawdziwy = Plik("prawdziwe/plik.txt");
    Zapisz(Prawdziwy, "stara");
    const QString Dowiazanie = Plik("dowiazanie.txt");
    ASSERT_TRUE(QFile::link(Prawdziwy, Dowiazanie));

    EXPECT_EQ(PobierzPlikZSieci(Serwer.Adres("/a"), Dowiazanie, {}, {}, {}, false, true), "");
    EXPECT_TRUE(QFileInfo(Dowiazanie).isSymLink());
    EXPECT_EQ(Czytaj(Prawdziwy), "nowa");
    EXPECT_EQ(QDir(Plik("prawdziwe")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"plik.txt"});
}

// --- mirror retry into a stream -----------------------------------------------------------------

// Issue 7: the mirror's shorter body used to leave bytes of the first attempt behind it.
TEST_F(TPrzesylanie, LustroDoStrumieniaZaczynaOdPozycjiWywolujacego)
{
    SerwerHttps Www;
    SerwerHttps Aktualizacje;
    OdpowiedzTestowa Zerwane;
    Zerwane.Rozmiar = 100000;
    Zerwane.PoBajtach = 60000;
    Zerwane.Zerwij = true;
    Www.Ustaw("/nbp/plik.txt", Zerwane);
    Aktualizacje.Ustaw("/download/nbp/plik.txt", Tresc("z lustra"));
    UstawSerwerWWW(Www.Host());
    UstawSerwerAktualizacji(Aktualizacje.Host());

    TMemoryStream Strumien;
    Strumien.WriteBuffer(QByteArray("naglowek:"));
    EXPECT_EQ(PobierzDoPamieci(Www.Adres("/nbp/plik.txt"), Strumien), "");
    EXPECT_EQ(Strumien.Bytes(), "naglowek:z lustra");
    EXPECT_EQ(Www.Zadania().size(), 1);
}

// --- outcomes by type -------------------------------------------------------------------------

// Issue 7: a status line that merely reads like a TLS or time-out failure
// used to be taken for one.
TEST_F(TPrzesylanie, WynikZaleznyOdRodzajuBleduNieOdTekstu)
{
    SerwerHttps Serwer;
    OdpowiedzTestowa JakTls;
    JakTls.Status = 500;
    JakTls.Powod = "Error connecting with SSL.";
    Serwer.Ustaw("/tls", JakTls);
    OdpowiedzTestowa JakCzas;
    JakCzas.Status = 503;
    JakCzas.Powod = "Gateway timeout, timed out";
    Serwer.Ustaw("/czas", JakCzas);

    const std::pair<const char*, QString> Przypadki[] = {
        {"/tls", BladSerwera(Serwer.Host(), 500, "HTTP/1.1 500 Error connecting with SSL.") + Ponow},
        {"/czas", BladSerwera(Serwer.Host(), 503, "HTTP/1.1 503 Gateway timeout, timed out") + Ponow},
    };
    for (const auto& [Sciezka, Wynik] : Przypadki) {
        SCOPED_TRACE(Sciezka);
        Serwer.WyczyscZadania();
        TMemoryStream Strumien;
        EXPECT_EQ(PobierzDoPamieci(Serwer.Adres(Sciezka), Strumien), Wynik);
        EXPECT_EQ(Serwer.Zadania().size(), 1) << "no TLS fallback for an answer that came";
    }
}

} // namespace
} // namespace kw
