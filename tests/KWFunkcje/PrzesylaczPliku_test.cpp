// The transfer service and its worker against real HTTP(S) origins on
// loopback: what goes on the wire, the error texts, TLS refusals and the
// method fallback, only-if-newer, uploads, the mirror rule, offline mode, the
// progress callback and abort.
#include "tests/KWFunkcje/PrzesylaczPlikuTestowe.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>
#include <memory>

#include <pthread.h>

namespace kw {
namespace {

using namespace kw::testy;

// --- what goes on the wire ------------------------------------------------------------

TEST_F(TPrzesylanie, NaglowkiZadania)
{
    SerwerHttps Serwer;
    Serwer.Ustaw("/plik", Tresc("abc"));
    struct TPrzypadek
    {
        const char* Nazwa;
        bool Kompresja;
        QByteArray HttpCompression;
        QString Klient;
        qint16 Protokol;
        std::optional<QByteArray> AcceptEncoding;
        QByteArray Wersja;
    };
    const TPrzypadek Przypadki[] = {
        {"domyslnie", true, "", DomyslnaNazwaKlientaHttp, ProtokolHttp11, "deflate, gzip, identity",
         "HTTP/1.1"},
        {"bez kompresji", false, "", "Klient/1.0", ProtokolHttp11, std::nullopt, "HTTP/1.1"},
        {"HttpCompression=1", true, "HttpCompression=1\r\n", "K", ProtokolHttp11, "deflate, gzip, identity",
         "HTTP/1.1"},
        {"HttpCompression=0", true, "HttpCompression=0\r\n", "K", ProtokolHttp11, std::nullopt, "HTTP/1.1"},
        {"HTTP/1.0", true, "", "K", ProtokolHttp10, "deflate, gzip, identity", "HTTP/1.0"},
        {"pusty klient", true, "", "", ProtokolHttp11, "deflate, gzip, identity", "HTTP/1.1"},
    };
    for (const TPrzypadek& P : Przypadki) {
        SCOPED_TRACE(P.Nazwa);
        UruchomSrodowisko({}, P.HttpCompression);
        UstawNazweKlientaHttp(P.Klient);
        TUstawieniaProxy Opcje;
        Opcje.Proxy_Protokol = P.Protokol;
        ZastosujRodzajPolaczenia(RodzajPolaczeniaBezposrednie, Opcje);
        Serwer.WyczyscZadania();

        TMemoryStream Strumien;
        EXPECT_EQ(PobierzDoPamieci(Serwer.Adres("/plik"), Strumien, P.Kompresja), "");
        EXPECT_EQ(Strumien.Bytes(), "abc");
        const QList<ZadanieHttp> Zadania = Serwer.Zadania();
        ASSERT_EQ(Zadania.size(), 1);
        const ZadanieHttp& Z = Zadania[0];
        EXPECT_EQ(Z.Metoda, "GET");
        EXPECT_EQ(Z.Sciezka, "/plik");
        EXPECT_EQ(Z.Wersja, P.Wersja);
        EXPECT_EQ(Z.Naglowek("Pragma"), QByteArray("no-cache"));
        EXPECT_EQ(Z.Naglowek("Accept-Encoding"), P.AcceptEncoding);
        if (P.Klient.isEmpty())
            EXPECT_EQ(Z.Naglowek("User-Agent"), std::nullopt);
        else
            EXPECT_EQ(Z.Naglowek("User-Agent"), P.Klient.toUtf8());
        EXPECT_EQ(Z.Naglowek("Authorization"), std::nullopt);
    }
    UstawNazweKlientaHttp(DomyslnaNazwaKlientaHttp);
}

TEST_F(TPrzesylanie, NazwaKlientaZeZlamaniemWierszaNieDodajeNaglowka)
{
    SerwerHttps Serwer;
    Serwer.Ustaw("/plik", Tresc("abc"));
    UruchomSrodowisko({});
    UstawNazweKlientaHttp("Klient\r\nX-Wstrzykniety: 1");

    TMemoryStream Strumien;
    EXPECT_EQ(PobierzDoPamieci(Serwer.Adres("/plik"), Strumien, true), "");
    const QList<ZadanieHttp> Zadania = Serwer.Zadania();
    ASSERT_EQ(Zadania.size(), 1);
    EXPECT_EQ(Zadania[0].Naglowek("User-Agent"), QByteArray("KlientX-Wstrzykniety: 1"));
    EXPECT_EQ(Zadania[0].Naglowek("X-Wstrzykniety"), std::nullopt);
    UstawNazweKlientaHttp(DomyslnaNazwaKlientaHttp);
}

TEST_F(TPrzesylanie, LogowanieDoSerweraBasic)
{
    SerwerHttps Serwer;
    Serwer.Ustaw("/tajne", Tresc("ok"));
    TMemoryStream Strumien;
    EXPECT_EQ(PobierzStrumienZSieci(Serwer.Adres("/tajne"), Strumien, {}, true, "jan", "żółw:1"), "");
    // Without a password and without a proxy no credentials are sent.
    EXPECT_EQ(PobierzStrumienZSieci(Serwer.Adres("/tajne"), Strumien, {}, true, "jan", ""), "");
    const QList<ZadanieHttp> Zadania = Serwer.Zadania();
    ASSERT_EQ(Zadania.size(), 2);
    EXPECT_EQ(Zadania[0].Naglowek("Authorization"), "Basic " + QByteArray("jan:żółw:1").toBase64());
    EXPECT_EQ(Zadania[1].Naglowek("Authorization"), std::nullopt);
}

TEST_F(TPrzesylanie, GzipRozpakowanyLicznikWBajtachZSieci)
{
    SerwerHttps Serwer;
    OdpowiedzTestowa O;
    O.Rozmiar = 200000;
    O.Gzip = true;
    Serwer.Ustaw("/gz", O);
    TMemoryStream Strumien;
    TDaneStatusu Ostatnie;
    EXPECT_EQ(PobierzDoPamieci(Serwer.Adres("/gz"), Strumien, true,
                               [&](const TDaneStatusu& p_Dane, bool&) { Ostatnie = p_Dane; }),
              "");
    EXPECT_EQ(Strumien.Bytes(), WzorTresci(200000));
    EXPECT_EQ(Strumien.Position(), Strumien.Size());
    // The gauge counts the compressed body the server announced.
    EXPECT_GT(Ostatnie.WorkCountMax, 0);
    EXPECT_LT(Ostatnie.WorkCountMax, 200000);
    EXPECT_EQ(Ostatnie.WorkCount, Ostatnie.WorkCountMax);
    EXPECT_EQ(Ostatnie.StatusPrzesylacza, TStatusPrzesylacza::swKoniecSukces);
}

TEST_F(TPrzesylanie, PrzekierowanieTylkoNaHttpIHttps)
{
    SerwerHttps Serwer;
    OdpowiedzTestowa DoPliku;
    DoPliku.Status = 302;
    DoPliku.Przekierowanie = "file:///etc/passwd";
    Serwer.Ustaw("/do-pliku", DoPliku);
    OdpowiedzTestowa Dalej;
    Dalej.Status = 301;
    Dalej.Przekierowanie = Serwer.Adres("/cel").toUtf8();
    Serwer.Ustaw("/dalej", Dalej);
    Serwer.Ustaw("/cel", Tresc("cel"));

    TMemoryStream Strumien;
    EXPECT_EQ(PobierzDoPamieci(Serwer.Adres("/dalej"), Strumien), "");
    EXPECT_EQ(Strumien.Bytes(), "cel");

    TMemoryStream Odrzucony;
    const QString Wynik = PobierzDoPamieci(Serwer.Adres("/do-pliku"), Odrzucony);
    EXPECT_FALSE(Wynik.isEmpty());
    EXPECT_FALSE(Odrzucony.Bytes().contains("root"));
}

// --- failures --------------------------------------------------------------------------

TEST_F(TPrzesylanie, PlikCABedacyKolejkaNieWstrzymujePobierania)
{
    SerwerHttps Serwer;
    Serwer.Ustaw("/plik", Tresc("tresc"));
    QTemporaryDir Katalog;
    const QString Kolejka = Katalog.filePath("ca.pem");
    ASSERT_EQ(mkfifo(QFile::encodeName(Kolejka).constData(), 0600), 0);
    UstawPlikCA(Kolejka);
    TMemoryStream Strumien;
    const QString Wynik = PobierzDoPamieci(Serwer.Adres("/plik"), Strumien);
    EXPECT_TRUE(Wynik.contains("nie można użyć pliku certyfikatów " + Kolejka)) << Wynik.toStdString();
    UstawPlikCA(CertyfikatyTestowe::Wspolne().PlikCA());
}

TEST_F(TPrzesylanie, BledyDajaJedenTekstZeWskazowkaIZostawiajaPlik)
{
    SerwerHttps Serwer;
    OdpowiedzTestowa Blad500;
    Blad500.Status = 500;
    Serwer.Ustaw("/500", Blad500);
    OdpowiedzTestowa CiszaPrzedNaglowkami;
    CiszaPrzedNaglowkami.ZwlokaPrzedNaglowkamiMs = 3000;
    Serwer.Ustaw("/cisza-naglowki", CiszaPrzedNaglowkami);
    OdpowiedzTestowa CiszaWTresci;
    CiszaWTresci.Rozmiar = 100000;
    CiszaWTresci.PoBajtach = 50000;
    CiszaWTresci.ZwlokaWTresciMs = 3000;
    Serwer.Ustaw("/cisza-tresc", CiszaWTresci);
    OdpowiedzTestowa Zerwane;
    Zerwane.Rozmiar = 100000;
    Zerwane.PoBajtach = 50000;
    Zerwane.Zerwij = true;
    Serwer.Ustaw("/zerwane", Zerwane);
    PortBezOdpowiedzi Gluchy;

    struct TPrzypadek
    {
        const char* Nazwa;
        QString Adres;
        QString Tekst; // empty: any text but the fixed ones
    };
    const TPrzypadek Przypadki[] = {
        {"404", Serwer.Adres("/brak"), NieZnaleziono + Ponow},
        {"500", Serwer.Adres("/500"),
         BladSerwera(Serwer.Host(), 500, "HTTP/1.1 500 Internal Server Error") + Ponow},
        {"cisza przed naglowkami", Serwer.Adres("/cisza-naglowki"), CzasPrzesylania + Ponow},
        {"cisza w tresci", Serwer.Adres("/cisza-tresc"), CzasPrzesylania + Ponow},
        {"polaczenie nie dochodzi", QStringLiteral("http://127.0.0.1:%1/").arg(Gluchy.Port()),
         CzasPolaczenia + Ponow},
        {"zerwane w tresci", Serwer.Adres("/zerwane"), {}},
        {"inny schemat", QStringLiteral("file:///etc/passwd"), {}},
    };
    for (const TPrzypadek& P : Przypadki) {
        SCOPED_TRACE(P.Nazwa);
        const QString Cel = Plik("cel.bin");
        Zapisz(Cel, "poprzednia zawartosc");
        const QString Wynik = PobierzPlikZSieci(P.Adres, Cel, {}, {}, {}, false, true);
        if (!P.Tekst.isEmpty()) {
            EXPECT_EQ(Wynik, P.Tekst);
        } else {
            EXPECT_TRUE(Wynik.endsWith(Ponow)) << Wynik.toStdString();
            EXPECT_GT(Wynik.size(), Ponow.size()) << Wynik.toStdString();
            EXPECT_FALSE(Wynik.startsWith(CzasPrzesylania) || Wynik.startsWith(CzasPolaczenia));
        }
        EXPECT_EQ(Czytaj(Cel), "poprzednia zawartosc") << "a failed download keeps the file that was there";
        EXPECT_EQ(QDir(FKatalog.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList{"cel.bin"})
            << "and leaves no body behind";

        TMemoryStream Strumien;
        const QString WynikStrumienia = PobierzDoPamieci(P.Adres, Strumien);
        EXPECT_EQ(WynikStrumienia, P.Tekst.isEmpty() ? Wynik : P.Tekst);
        EXPECT_FALSE(Strumien.Bytes().contains("error body")) << "an error body never reaches the target";
    }
}

TEST_F(TPrzesylanie, WskazowkaOProxyGdyUstawieniaJeWskazuja)
{
    PortBezOdpowiedzi Gluchy;
    TUstawieniaProxy Proxy;
    Proxy.Proxy_Adres = "http://127.0.0.1";
    Proxy.Proxy_Port = QString::number(Gluchy.Port());
    ZastosujRodzajPolaczenia(RodzajPolaczeniaProxy, Proxy);
    TMemoryStream Strumien;
    EXPECT_EQ(PobierzDoPamieci("https://127.0.0.1:9/", Strumien),
              CzasPolaczenia + "\rSprawdź ustawienia serwera proxy.");
}

TEST_F(TPrzesylanie, ListyRoznejDlugosciIBlednyPlikDocelowy)
{
    SerwerHttps Serwer;
    Serwer.Ustaw("/a", Tresc("a"));
    const QString Zrodla = Serwer.Adres("/a") + "\r\n" + Serwer.Adres("/a");
    const QString Cele = Plik("1") + "\n" + Plik("2") + "\n" + Plik("3") + "\n";
    EXPECT_EQ(PobierzPlikZSieci(Zrodla, Cele, {}, {}, {}, false, true),
              "Niezgodna liczba adresów i plików" + Ponow);
    EXPECT_TRUE(Serwer.Zadania().isEmpty());

    const QString Niemozliwy = Plik("brak-katalogu/plik");
    const QString Wynik = PobierzPlikZSieci(Serwer.Adres("/a"), Niemozliwy, {}, {}, {}, false, true);
    EXPECT_TRUE(Wynik.startsWith("Cannot create file \"" + Niemozliwy + "\".")) << Wynik.toStdString();
    EXPECT_TRUE(Wynik.endsWith(Ponow));

    // A directory in the target's place fails before any request.
    Serwer.WyczyscZadania();
    ASSERT_TRUE(QDir(FKatalog.path()).mkdir("katalog"));
    const QString Katalog = Plik("katalog");
    const QString WynikKatalogu = PobierzPlikZSieci(Serwer.Adres("/a"), Katalog, {}, {}, {}, false, true);
    EXPECT_TRUE(WynikKatalogu.startsWith("Cannot create file \"" + Katalog + "\"."))
        << WynikKatalogu.toStdString();
    EXPECT_TRUE(QFileInfo(Katalog).isDir());
    EXPECT_TRUE(Serwer.Zadania().isEmpty());
}

// Issue 7: a failed list used to delete every listed file, good old copies
// included. Now the targets change only when the whole list succeeded.
TEST_F(TPrzesylanie, NieudanaListaZostawiaPlikiJakByly)
{
    SerwerHttps Serwer;
    Serwer.Ustaw("/1", Tresc("jeden"));
    OdpowiedzTestowa Aktualny = Tresc("aktualny");
    Aktualny.OstatniaZmiana = 1700000000;
    Serwer.Ustaw("/aktualny", Aktualny);
    const QString Pierwszy = Plik("1.txt");
    const QString Drugi = Plik("2.txt");
    const QString Trzeci = Plik("3.txt");
    Zapisz(Pierwszy, "stary 1");
    Zapisz(Drugi, "stary 2");
    Zapisz(Trzeci, "aktualny");
    const QDateTime Czas = QDateTime::fromSecsSinceEpoch(1700000000);
    {
        QFile Plik(Trzeci);
        ASSERT_TRUE(Plik.open(QIODevice::ReadWrite));
        ASSERT_TRUE(Plik.setFileTime(Czas, QFileDevice::FileModificationTime));
    }
    // Item 1 arrives, item 2 (only-if-newer) is current and skipped, item 3 fails.
    EXPECT_EQ(
        PobierzPlikZSieci(Serwer.Adres("/1") + "\n" + Serwer.Adres("/aktualny") + "\n" + Serwer.Adres("/2"),
                          Pierwszy + "\n" + Trzeci + "\n" + Drugi, {}, {}, {}, true, true),
        NieZnaleziono + Ponow);
    EXPECT_EQ(Czytaj(Pierwszy), "stary 1");
    EXPECT_EQ(Czytaj(Drugi), "stary 2");
    EXPECT_EQ(Czytaj(Trzeci), "aktualny");
    EXPECT_EQ(QFileInfo(Trzeci).lastModified(), Czas);
    EXPECT_EQ(QDir(FKatalog.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{"1.txt", "2.txt", "3.txt"}))
        << "no temporary file stays behind";

    // An abort from the callback after the first body keeps them too.
    OdpowiedzTestowa Wolny;
    Wolny.Rozmiar = 400000;
    Wolny.BajtowNaSekunde = 100000;
    Serwer.Ustaw("/wolny", Wolny);
    int Wywolania = 0;
    EXPECT_EQ(PobierzPlikZSieci(
                  Serwer.Adres("/1") + "\n" + Serwer.Adres("/wolny"), Pierwszy + "\n" + Drugi,
                  [&](const TDaneStatusu&, bool& p_Przerwij) { p_Przerwij = ++Wywolania >= 3; }, {}, {},
                  false, true),
              "przerwano pobieranie");
    EXPECT_EQ(Czytaj(Pierwszy), "stary 1");
    EXPECT_EQ(Czytaj(Drugi), "stary 2");
    EXPECT_EQ(QDir(FKatalog.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(),
              3);

    // Blank lines are skipped; both files of a good list arrive.
    Serwer.Ustaw("/2", Tresc("dwa"));
    EXPECT_EQ(PobierzPlikZSieci(Serwer.Adres("/1") + "\n \n" + Serwer.Adres("/2"), Pierwszy + "\n\n" + Drugi,
                                {}, {}, {}, false, true),
              "");
    EXPECT_EQ(Czytaj(Pierwszy), "jeden");
    EXPECT_EQ(Czytaj(Drugi), "dwa");
    EXPECT_EQ(QDir(FKatalog.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(),
              3);
}

// --- TLS -------------------------------------------------------------------------------

// Issue 7: the method list's text now says on its next line why TLS failed.
TEST_F(TPrzesylanie, OdrzucaZlyCertyfikatIPodajePrzyczyne)
{
    const std::pair<RodzajCertyfikatu, QString> Przypadki[] = {
        {RodzajCertyfikatu::Samopodpisany,
         "Przyczyna: certyfikat serwera nie pochodzi od zaufanego urzędu certyfikacji."},
        {RodzajCertyfikatu::ZlaNazwaHosta,
         "Przyczyna: certyfikat serwera wystawiono dla innej nazwy niż adres serwera."},
        {RodzajCertyfikatu::Wygasly, "Przyczyna: certyfikat serwera wygasł lub nie jest jeszcze ważny."},
    };
    for (const auto& [Rodzaj, Przyczyna] : Przypadki) {
        SCOPED_TRACE(Przyczyna.toStdString());
        SerwerHttps Serwer(Rodzaj);
        Serwer.Ustaw("/plik", Tresc("tajne"));
        TMemoryStream Strumien;
        EXPECT_EQ(PobierzDoPamieci(Serwer.Adres("/plik"), Strumien), BrakSSL + "\r" + Przyczyna + Ponow);
        EXPECT_TRUE(Serwer.Zadania().isEmpty());
        EXPECT_EQ(Strumien.Size(), 0);
    }
}

TEST_F(TPrzesylanie, DrugaMetodaTlsPoZerwanymUzgadnianiu)
{
    SerwerHttps Serwer(RodzajCertyfikatu::Poprawny, 1);
    Serwer.Ustaw("/plik", Tresc("po drugiej probie"));
    TMemoryStream Strumien;
    EXPECT_EQ(PobierzDoPamieci(Serwer.Adres("/plik"), Strumien), "");
    EXPECT_EQ(Strumien.Bytes(), "po drugiej probie");
    const QList<UzgadnianieTls> Proby = Serwer.Uzgadnianie();
    ASSERT_EQ(Proby.size(), 2);
    EXPECT_TRUE(Proby[0].Wersje.contains(0x0304));
    EXPECT_FALSE(Proby[1].Wersje.contains(0x0304)) << "the second method is TLS 1.2 alone";
    EXPECT_TRUE(Proby[1].Wersje.contains(0x0303));
}

TEST_F(TPrzesylanie, MetodyPonizejTls12NieSiegajaSieci)
{
    SerwerHttps Serwer(RodzajCertyfikatu::Poprawny, -1);
    TMemoryStream Strumien;
    EXPECT_EQ(PobierzDoPamieci(Serwer.Adres("/plik"), Strumien), BrakSSL + Ponow);
    EXPECT_EQ(Serwer.Uzgadnianie().size(), 2);
}

TEST_F(TPrzesylanie, BrakBibliotekTlsDajeKomunikatBezPolaczenia)
{
    SerwerHttps Serwer;
    UstawSerwerWWW(Serwer.Host());
    QTemporaryDir Pusty;
    UstawKatalogSSL(Pusty.path());
    TMemoryStream Strumien;
    EXPECT_EQ(PobierzDoPamieci(Serwer.Adres("/plik"), Strumien), KomunikatBrakuBibliotekSSL());
    UstawKatalogSSL(QString());
    EXPECT_TRUE(Serwer.Zadania().isEmpty());
    EXPECT_TRUE(Serwer.Uzgadnianie().isEmpty());
}

// --- only if newer ----------------------------------------------------------------------

TEST_F(TPrzesylanie, TylkoGdyNowszy)
{
    SerwerHttps Serwer;
    const qint64 Zmiana = QDateTime::currentSecsSinceEpoch() - 3600;
    OdpowiedzTestowa O;
    O.Tresc = "wersja 1";
    O.OstatniaZmiana = Zmiana;
    Serwer.Ustaw("/plik", O);
    const QString Adres = Serwer.Adres("/plik");
    const QString Cel = Plik("plik.txt");
    const auto Metody = [&] {
        QList<QByteArray> M;
        for (const ZadanieHttp& Z : Serwer.Zadania())
            M << Z.Metoda;
        Serwer.WyczyscZadania();
        return M;
    };
    const auto Pobierz = [&] { return PobierzPlikZSieci(Adres, Cel, {}, {}, {}, true, true); };

    EXPECT_EQ(Pobierz(), "");
    EXPECT_EQ(Metody(), QList<QByteArray>{"GET"});
    EXPECT_EQ(QFileInfo(Cel).lastModified().toSecsSinceEpoch(), Zmiana);

    // Listed as downloaded in this process: not even a HEAD.
    EXPECT_EQ(Pobierz(), "");
    EXPECT_EQ(Metody(), QList<QByteArray>{});

    // Same minute, same size (another second, so the list does not know it): HEAD only.
    QFile Lokalny(Cel);
    ASSERT_TRUE(Lokalny.open(QIODevice::ReadWrite));
    const QDateTime TaSamaMinuta =
        QDateTime::fromSecsSinceEpoch(Zmiana - Zmiana % 60 + (Zmiana % 60 == 0 ? 1 : 0));
    ASSERT_TRUE(Lokalny.setFileTime(TaSamaMinuta, QFileDevice::FileModificationTime));
    Lokalny.close();
    EXPECT_EQ(Pobierz(), "");
    EXPECT_EQ(Metody(), QList<QByteArray>{"HEAD"});

    // Same minute, other size on the server: HEAD, then GET.
    O.Tresc = "wersja 2, dluzsza";
    Serwer.Ustaw("/plik", O);
    ASSERT_TRUE(Lokalny.open(QIODevice::ReadWrite));
    ASSERT_TRUE(Lokalny.setFileTime(TaSamaMinuta, QFileDevice::FileModificationTime));
    Lokalny.close();
    EXPECT_EQ(Pobierz(), "");
    EXPECT_EQ(Metody(), (QList<QByteArray>{"HEAD", "GET"}));
    EXPECT_EQ(Czytaj(Cel), "wersja 2, dluzsza");

    // The local copy is newer than the server's: HEAD only.
    ASSERT_TRUE(Lokalny.open(QIODevice::ReadWrite));
    ASSERT_TRUE(Lokalny.setFileTime(QDateTime::currentDateTime(), QFileDevice::FileModificationTime));
    Lokalny.close();
    EXPECT_EQ(Pobierz(), "");
    EXPECT_EQ(Metody(), QList<QByteArray>{"HEAD"});

    // An empty local file is always fetched again.
    Zapisz(Cel, "");
    EXPECT_EQ(Pobierz(), "");
    EXPECT_EQ(Metody(), QList<QByteArray>{"GET"});
}

// --- uploads ------------------------------------------------------------------------------

TEST_F(TPrzesylanie, WysylaPlikiPrzezPut)
{
    SerwerHttps Serwer;
    const QString Pierwszy = Plik("u1.bin");
    const QString Drugi = Plik("u2.bin");
    Zapisz(Pierwszy, "pierwszy plik");
    Zapisz(Drugi, WzorTresci(300000));
    TDaneStatusu Ostatnie;
    EXPECT_EQ(WyslijPlikDoSieci(
                  Pierwszy + "\n" + Drugi, Serwer.Adres("/u1") + "\n" + Serwer.Adres("/u2"),
                  [&](const TDaneStatusu& p_Dane, bool&) { Ostatnie = p_Dane; }, true),
              "");
    EXPECT_EQ(Ostatnie.StatusPrzesylacza, TStatusPrzesylacza::swKoniecSukces);
    EXPECT_EQ(Ostatnie.WorkMode, TWorkMode::wmWrite);
    EXPECT_EQ(Ostatnie.Zrodlo, Drugi);
    EXPECT_EQ(Ostatnie.Cel, Serwer.Adres("/u2"));
    EXPECT_EQ(Ostatnie.WorkCountMax, 300000);
    EXPECT_EQ(Ostatnie.WorkCount, 300000);
    const QList<ZadanieHttp> Zadania = Serwer.Zadania();
    ASSERT_EQ(Zadania.size(), 2);
    EXPECT_EQ(Zadania[0].Metoda, "PUT");
    EXPECT_EQ(Zadania[0].Sciezka, "/u1");
    EXPECT_EQ(Zadania[0].Tresc, "pierwszy plik");
    EXPECT_EQ(Zadania[1].Sciezka, "/u2");
    EXPECT_EQ(Zadania[1].Tresc, WzorTresci(300000));

    OdpowiedzTestowa Odmowa;
    Odmowa.Status = 403;
    Serwer.Ustaw("/zabronione", Odmowa);
    EXPECT_EQ(WyslijPlikDoSieci(Pierwszy, Serwer.Adres("/zabronione"), {}, true),
              "serwer " + Serwer.Host() +
                  " odmówił dostępu do zasobu (błąd HTTP 403)\rSzczegóły techniczne: HTTP/1.1 403 Forbidden" +
                  Ponow);
    EXPECT_TRUE(QFileInfo::exists(Pierwszy)) << "an upload never deletes its source";

    const QString Brak = Plik("nie-ma.bin");
    const QString Wynik = WyslijPlikDoSieci(Brak, Serwer.Adres("/u3"), {}, true);
    EXPECT_TRUE(Wynik.startsWith("Cannot open file \"" + Brak + "\".")) << Wynik.toStdString();
}

// --- mirror rule -----------------------------------------------------------------------------

TEST_F(TPrzesylanie, LustroPoZwyklymBledzieWObuKolejnosciach)
{
    SerwerHttps Www;
    SerwerHttps Aktualizacje;
    OdpowiedzTestowa Cisza;
    Cisza.ZwlokaPrzedNaglowkamiMs = 3000;
    Www.Ustaw("/nbp/plik.txt", Cisza);
    Aktualizacje.Ustaw("/download/nbp/plik.txt", Tresc("z lustra"));

    struct TPrzypadek
    {
        const char* Nazwa;
        QStringList Argumenty;
        QString Wynik;
        int ZadaniaWww;
        int ZadaniaLustra;
    };
    const TPrzypadek Przypadki[] = {
        // The web server times out; the mirror answers.
        {"bez przelacznika", {}, "", 1, 1},
        // The mirror first: it answers, the web server is never asked.
        {"burzan", {"-burzan"}, "", 0, 1},
        // The switch is exact in case.
        {"BURZAN", {"-BURZAN"}, "", 1, 1},
    };
    for (const TPrzypadek& P : Przypadki) {
        SCOPED_TRACE(P.Nazwa);
        UruchomSrodowisko(P.Argumenty);
        UstawSerwerWWW(Www.Host());
        UstawSerwerAktualizacji(Aktualizacje.Host());
        Www.WyczyscZadania();
        Aktualizacje.WyczyscZadania();
        TMemoryStream Strumien;
        EXPECT_EQ(PobierzDoPamieci(Www.Adres("/nbp/plik.txt"), Strumien), P.Wynik);
        EXPECT_EQ(Www.Zadania().size(), P.ZadaniaWww);
        EXPECT_EQ(Aktualizacje.Zadania().size(), P.ZadaniaLustra);
    }

    // With the switch, a failing mirror is followed by the unchanged address,
    // and the caller gets the last result.
    UruchomSrodowisko({"-burzan"});
    UstawSerwerWWW(Www.Host());
    UstawSerwerAktualizacji(Aktualizacje.Host());
    Aktualizacje.UsunOdpowiedzi();
    Www.WyczyscZadania();
    Aktualizacje.WyczyscZadania();
    const QString Cel = Plik("lustro.txt");
    EXPECT_EQ(PobierzPlikZSieci(Www.Adres("/nbp/plik.txt"), Cel, {}, {}, {}, false, true),
              CzasPrzesylania + Ponow);
    ASSERT_EQ(Aktualizacje.Zadania().size(), 1);
    EXPECT_EQ(Aktualizacje.Zadania()[0].Sciezka, "/download/nbp/plik.txt");
    EXPECT_EQ(Www.Zadania().size(), 1);

    // An abort asked for at the last report of the first attempt also stops
    // the mirror attempt, before its request.
    UruchomSrodowisko({});
    UstawSerwerWWW(Www.Host());
    UstawSerwerAktualizacji(Aktualizacje.Host());
    Www.UsunOdpowiedzi();
    Aktualizacje.Ustaw("/download/nbp/plik.txt", Tresc("z lustra"));
    Www.WyczyscZadania();
    Aktualizacje.WyczyscZadania();
    TMemoryStream Przerwany;
    EXPECT_EQ(PobierzDoPamieci(Www.Adres("/nbp/plik.txt"), Przerwany, true,
                               [](const TDaneStatusu& p_Dane, bool& p_Przerwij) {
                                   p_Przerwij = p_Dane.StatusPrzesylacza == TStatusPrzesylacza::swBlad;
                               }),
              "przerwano pobieranie");
    EXPECT_EQ(Www.Zadania().size(), 1);
    EXPECT_TRUE(Aktualizacje.Zadania().isEmpty());

    // An address on another host is never mirrored.
    Aktualizacje.WyczyscZadania();
    TMemoryStream Strumien;
    EXPECT_EQ(PobierzDoPamieci(Aktualizacje.Adres("/brak"), Strumien), NieZnaleziono + Ponow);
    EXPECT_EQ(Aktualizacje.Zadania().size(), 1);
}

TEST_F(TPrzesylanie, ZamianaNaLustroIgnorujeWielkoscLiter)
{
    UstawSerwerWWW("www.przyklad.pl");
    UstawSerwerAktualizacji("upd.przyklad.pl:8443");
    EXPECT_TRUE(CzyAdresSerweraWWW("https://WWW.Przyklad.PL/a"));
    EXPECT_FALSE(CzyAdresSerweraWWW("https://upd.przyklad.pl/a"));
    EXPECT_EQ(ZamienNaSerwerLustrzany("https://WWW.przyklad.pl/a?h=www.przyklad.pl"),
              "https://upd.przyklad.pl:8443/download/a?h=upd.przyklad.pl:8443/download");
}

// --- offline, callback, abort ------------------------------------------------------------------

TEST_F(TPrzesylanie, TrybOfflineBezDostepuDoSieci)
{
    SerwerHttps Serwer;
    Serwer.Ustaw("/a", Tresc("a"));
    UstawTrybOffline(true);
    TMemoryStream Strumien;
    Strumien.WriteBuffer(QByteArray("12345"));
    const QString Offline = QStringLiteral("włączony tryb offline");
    EXPECT_EQ(PobierzDoStrumienia(Serwer.Adres("/a"), Strumien, {}, {}, {}, true, 0), Offline);
    EXPECT_EQ(Strumien.Position(), 5);
    EXPECT_EQ(PobierzStrumienZSieci(Serwer.Adres("/a"), Strumien, {}, true), Offline);
    EXPECT_EQ(PobierzPlikZSieci(Serwer.Adres("/a"), Plik("a"), {}, {}, {}, false, true), Offline);
    EXPECT_EQ(WyslijPlikDoSieci(Plik("a"), Serwer.Adres("/a"), {}, true), Offline);
    EXPECT_TRUE(Serwer.Zadania().isEmpty());
    UstawTrybOffline(false);

    // Online the body goes where the caller put the stream, cut back to
    // there (issue 7), and the stream is left at 0, after success and after
    // failure alike.
    EXPECT_EQ(PobierzDoStrumienia(Serwer.Adres("/a"), Strumien, {}, {}, {}, true, 0), "");
    EXPECT_EQ(Strumien.Position(), 0);
    EXPECT_EQ(Strumien.Bytes(), "12345a");
    Strumien.SetPosition(3);
    EXPECT_EQ(PobierzDoStrumienia(Serwer.Adres("/brak"), Strumien, {}, {}, {}, true, 0),
              NieZnaleziono + Ponow);
    EXPECT_EQ(Strumien.Position(), 0);
    EXPECT_EQ(Strumien.Bytes(), "123");
}

TEST_F(TPrzesylanie, PostepCoSekundeOdInicjacjiDoSukcesu)
{
    SerwerHttps Serwer;
    OdpowiedzTestowa Wolna;
    Wolna.Rozmiar = 60000;
    Wolna.BajtowNaSekunde = 24000;
    Serwer.Ustaw("/wolna", Wolna);
    // The paced origin pauses between its blocks; those pauses are no time-out.
    UstawCzasOczekiwaniaNaDane(5000);
    QList<TDaneStatusu> Wywolania;
    TMemoryStream Strumien;
    EXPECT_EQ(PobierzDoPamieci(Serwer.Adres("/wolna"), Strumien, true,
                               [&](const TDaneStatusu& p_Dane, bool& p_Przerwij) {
                                   EXPECT_FALSE(p_Przerwij);
                                   Wywolania << p_Dane;
                               }),
              "");
    EXPECT_EQ(Strumien.Bytes(), WzorTresci(60000));
    ASSERT_GE(Wywolania.size(), 4);
    EXPECT_EQ(Wywolania.first().StatusPrzesylacza, TStatusPrzesylacza::swInicjowany);
    const TDaneStatusu& Koniec = Wywolania.last();
    EXPECT_EQ(Koniec.StatusPrzesylacza, TStatusPrzesylacza::swKoniecSukces);
    EXPECT_EQ(Koniec.WorkCountMax, 60000);
    EXPECT_EQ(Koniec.WorkCount, 60000);
    EXPECT_EQ(Koniec.StatusText, "Rozłączony");
    EXPECT_EQ(Koniec.Zrodlo, Serwer.Adres("/wolna"));
    EXPECT_EQ(Koniec.Cel, "do strumienia");
    const bool WTrakcie = std::any_of(Wywolania.begin(), Wywolania.end(), [](const TDaneStatusu& D) {
        return D.StatusPrzesylacza == TStatusPrzesylacza::swPrzesyla && D.StatusText == "Pobieram..." &&
               D.WorkCount > 0 && D.WorkCount < D.WorkCountMax && D.Transfer > 0 && D.CzasDoKonca > 0;
    });
    EXPECT_TRUE(WTrakcie);
}

TEST_F(TPrzesylanie, PrzerwanieZWywolaniaZwrotnego)
{
    SerwerHttps Serwer;
    OdpowiedzTestowa Wolna;
    Wolna.Rozmiar = 10000000;
    Wolna.BajtowNaSekunde = 20000;
    Serwer.Ustaw("/wolna", Wolna);
    UstawCzasOczekiwaniaNaDane(5000);
    const QString Cel = Plik("przerwany.bin");

    // Aborted at the first call: no request at all, the destination stays.
    Zapisz(Cel, "stary");
    EXPECT_EQ(PobierzPlikZSieci(
                  Serwer.Adres("/wolna"), Cel,
                  [](const TDaneStatusu&, bool& p_Przerwij) { p_Przerwij = true; }, {}, {}, false, true),
              "przerwano pobieranie");
    EXPECT_TRUE(Serwer.Zadania().isEmpty());
    EXPECT_EQ(Czytaj(Cel), "stary");

    // Aborted while the body flows (the whole body would take minutes); an
    // address on the web-server host is not retried on the mirror.
    UstawSerwerWWW(Serwer.Host());
    int Wywolania = 0;
    TMemoryStream Strumien;
    TPrzesylaczPlikow Przesylacz;
    EXPECT_EQ(Przesylacz.PobierzPlikDoStrumienia(
                  Serwer.Adres("/wolna"), Strumien,
                  [&](const TDaneStatusu& p_Dane, bool& p_Przerwij) {
                      ++Wywolania;
                      p_Przerwij = p_Dane.WorkCount > 0;
                  },
                  true),
              "przerwano pobieranie");
    EXPECT_GE(Wywolania, 2);
    EXPECT_EQ(Serwer.Zadania().size(), 1);
    EXPECT_LT(Strumien.Size(), 10000000);

    // The same object serves a further call normally.
    Serwer.Ustaw("/a", Tresc("a"));
    TMemoryStream Nowy;
    EXPECT_EQ(Przesylacz.PobierzPlikDoStrumienia(Serwer.Adres("/a"), Nowy, {}, true), "");
    EXPECT_EQ(Nowy.Bytes(), "a");
}

// Sets the default stack of new threads to more than the address space holds,
// so that no thread can be created; puts the old default back.
class TBezNowychWatkow
{
public:
    TBezNowychWatkow()
    {
        pthread_getattr_default_np(&FStare);
        pthread_attr_t Atrybuty;
        pthread_getattr_default_np(&Atrybuty);
        pthread_attr_setstacksize(&Atrybuty, std::size_t{1} << 50);
        FUstawione = pthread_setattr_default_np(&Atrybuty) == 0;
        pthread_attr_destroy(&Atrybuty);
    }
    ~TBezNowychWatkow()
    {
        pthread_setattr_default_np(&FStare);
        pthread_attr_destroy(&FStare);
    }
    bool Ustawione() const { return FUstawione; }

private:
    pthread_attr_t FStare;
    bool FUstawione = false;
};

TEST_F(TPrzesylanie, WyjatkiPozaWatkiemZPrzedrostkiem)
{
    SerwerHttps Serwer;
    Serwer.Ustaw("/a", Tresc("a"));
    OdpowiedzTestowa Wolna;
    Wolna.Rozmiar = 10000000;
    Wolna.BajtowNaSekunde = 20000;
    Serwer.Ustaw("/wolna", Wolna);
    UstawCzasOczekiwaniaNaDane(5000);
    const auto Komunikat = [](const std::function<void()>& p_Wywolanie) {
        try {
            p_Wywolanie();
        } catch (const KWException& Blad) {
            return Blad.Message();
        }
        return QStringLiteral("(bez wyjątku)");
    };

    TMemoryStream Strumien;
    EXPECT_EQ(Komunikat([&] {
                  PobierzDoPamieci(Serwer.Adres("/a"), Strumien, true,
                                   [](const TDaneStatusu&, bool&) { throw KWException("awaria okna"); });
              }),
              "błąd przesyłania pliku:\rawaria okna");

    // The callback fails while the second file of a list flows: neither
    // file appears, not even the first, already complete.
    const QString Pierwszy = Plik("1.bin");
    const QString Drugi = Plik("2.bin");
    const QString Wolny = Serwer.Adres("/wolna");
    EXPECT_EQ(Komunikat([&] {
                  (void)PobierzPlikZSieci(
                      Serwer.Adres("/a") + "\n" + Wolny, Pierwszy + "\n" + Drugi,
                      [&](const TDaneStatusu& p_Dane, bool&) {
                          if (p_Dane.Zrodlo == Wolny)
                              throw KWException("awaria okna");
                      },
                      {}, {}, false, true);
              }),
              "błąd przesyłania pliku:\rawaria okna");
    EXPECT_FALSE(QFileInfo::exists(Pierwszy));
    EXPECT_FALSE(QFileInfo::exists(Drugi));

    // No worker thread can be created: an error, not a wait for ever.
    Serwer.WyczyscZadania();
    QString BezWatku;
    {
        const TBezNowychWatkow Blokada;
        ASSERT_TRUE(Blokada.Ustawione());
        BezWatku = Komunikat([&] { PobierzDoPamieci(Serwer.Adres("/a"), Strumien); });
    }
    EXPECT_EQ(BezWatku, "błąd przesyłania pliku:\rNie można uruchomić wątku przesyłania pliku.");
    EXPECT_TRUE(Serwer.Zadania().isEmpty());
}

TEST_F(TPrzesylanie, RownoleglePrzesylaniaZRoznychWatkow)
{
    SerwerHttps Serwer;
    constexpr int Liczba = 4;
    for (int I = 0; I < Liczba; ++I) {
        OdpowiedzTestowa O;
        O.Rozmiar = 100000 + I;
        Serwer.Ustaw(QStringLiteral("/r%1").arg(I), O);
    }
    QString Wyniki[Liczba];
    QByteArray Tresci[Liczba];
    std::vector<std::unique_ptr<QThread>> Watki;
    for (int I = 0; I < Liczba; ++I) {
        Watki.emplace_back(QThread::create([&, I] {
            TMemoryStream Strumien;
            Wyniki[I] = PobierzDoPamieci(Serwer.Adres(QStringLiteral("/r%1").arg(I)), Strumien);
            Tresci[I] = Strumien.Bytes();
        }));
        Watki.back()->start();
    }
    for (const auto& Watek : Watki)
        Watek->wait();
    for (int I = 0; I < Liczba; ++I) {
        EXPECT_EQ(Wyniki[I], "") << I;
        EXPECT_EQ(Tresci[I], WzorTresci(100000 + I)) << I;
    }
}

} // namespace
} // namespace kw
