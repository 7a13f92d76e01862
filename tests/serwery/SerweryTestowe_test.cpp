// Each test server and proxy starts, answers through a plain libcurl handle,
// logs what the transfer tests read back, and is gone once its object is.
#include "tests/wspolne/SerweryTestowe.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <curl/curl.h>

#include <algorithm>
#include <functional>
#include <memory>

using namespace kw::testy;

namespace {

// Starts local servers and proxies and checks, with a bare libcurl client, that they behave and
// log as scripted. Pobierz makes one request with a fresh handle and returns the outcome as a
// Wynik; an optional callback changes curl options just before the transfer, and PrzezProxy builds
// such a callback. Tests then compare the client's view with the log kept by the server or proxy.
// Log entries are read by index, so the order of the Pobierz calls in a test is part of what it
// checks.
struct Wynik
{
    CURLcode Kod = CURLE_OK;
    long Status = 0;
    QByteArray Tresc;
    // -1 is also libcurl's value for an unknown file time, so a missing date cannot be mistaken
    // for 1970.
    curl_off_t CzasPliku = -1;
};

using Ustawienia = std::function<void(CURL*)>;

// Must report the full byte count, because libcurl takes any other number as a failed write and
// aborts. It also serves as the header callback, which has the same signature.
size_t DoBufora(char* Dane, size_t Rozmiar, size_t Ile, void* Bufor)
{
    static_cast<QByteArray*>(Bufor)->append(Dane, static_cast<qsizetype>(Rozmiar * Ile));
    return Rozmiar * Ile;
}

// Returns whatever arrived even when the transfer fails, as tests look at the partial body beside
// the error code.
Wynik Pobierz(const QString& Adres, const QString& PlikCA, const Ustawienia& Dodatkowe = {})
{
    // A handle for each call means no connection is reused, so every HTTPS request does its own
    // handshake. The handshake counts in the tests below rely on that.
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> Uchwyt(curl_easy_init(), curl_easy_cleanup);
    CURL* const c = Uchwyt.get();
    Wynik Wynik;
    const QByteArray Url = Adres.toUtf8();
    const QByteArray CA = PlikCA.toUtf8();
    curl_easy_setopt(c, CURLOPT_URL, Url.constData());
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    // An empty string turns proxies off, even those named in environment variables. PrzezProxy
    // sets its own later.
    curl_easy_setopt(c, CURLOPT_PROXY, "");
    curl_easy_setopt(c, CURLOPT_HTTP_VERSION, CURL_HTTP_VERSION_1_1);
    // Tests over plain HTTP pass no CA file, and libcurl then keeps its default.
    if (!PlikCA.isEmpty())
        curl_easy_setopt(c, CURLOPT_CAINFO, CA.constData());
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, 5000L);
    // Together with the next option: less than one byte per second over ten seconds ends the
    // transfer, so a silent server cannot hang the test run.
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, 10L);
    // Without this libcurl does not pick up the document's date and CzasPliku would stay -1.
    curl_easy_setopt(c, CURLOPT_FILETIME, 1L);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, DoBufora);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &Wynik.Tresc);
    // Applied last so that a caller can override any option above, as tests do with the proxy, the
    // idle time and the write callback.
    if (Dodatkowe)
        Dodatkowe(c);
    Wynik.Kod = curl_easy_perform(c);
    // Stays 0 when no response came, for example after a failed handshake.
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &Wynik.Status);
    curl_easy_getinfo(c, CURLINFO_FILETIME_T, &Wynik.CzasPliku);
    return Wynik;
}

// The returned callback captures copies of all arguments, so it can be kept longer than the
// strings passed in.
Ustawienia PrzezProxy(const QString& Proxy, const QString& Uzytkownik = {}, const QString& Haslo = {},
                      long Metody = CURLAUTH_BASIC)
{
    return [=](CURL* c) {
        // curl copies string options, so the temporaries may go.
        curl_easy_setopt(c, CURLOPT_PROXY, Proxy.toUtf8().constData());
        curl_easy_setopt(c, CURLOPT_NOPROXY, "");
        // Without a user no login options are set at all, which lets a test see how a proxy treats
        // an anonymous client.
        if (!Uzytkownik.isEmpty()) {
            curl_easy_setopt(c, CURLOPT_PROXYAUTH, Metody);
            curl_easy_setopt(c, CURLOPT_PROXYUSERNAME, Uzytkownik.toUtf8().constData());
            curl_easy_setopt(c, CURLOPT_PROXYPASSWORD, Haslo.toUtf8().constData());
        }
    };
}

} // namespace

TEST(SerwerHttps, ScriptedRepliesReachTheClientAndTheRequestHeadIsLogged)
{
    SerwerHttps Serwer;
    const QByteArray Cialo = "abc\r\n";
    Serwer.Ustaw("/plik", {.Tresc = Cialo, .OstatniaZmiana = 1700000000});
    Serwer.Ustaw("/brak", {.Status = 404});
    // A reply given just a size has the WzorTresci pattern of that length as its body, so the
    // client can check every byte.
    Serwer.Ustaw("/duzy", {.Rozmiar = 300000});

    const Wynik Plik = Pobierz(Serwer.Adres("/plik"), Serwer.PlikCA(),
                               [](CURL* c) { curl_easy_setopt(c, CURLOPT_USERAGENT, "Agent testowy"); });
    EXPECT_EQ(Plik.Kod, CURLE_OK);
    EXPECT_EQ(Plik.Tresc, Cialo);
    EXPECT_EQ(Plik.CzasPliku, 1700000000);

    const Wynik Brak = Pobierz(Serwer.Adres("/brak"), Serwer.PlikCA());
    EXPECT_EQ(Brak.Status, 404);
    // A path nobody has set answers 404, the same as the scripted one.
    EXPECT_EQ(Pobierz(Serwer.Adres("/nieustawiona"), Serwer.PlikCA()).Status, 404);
    EXPECT_EQ(Pobierz(Serwer.Adres("/duzy"), Serwer.PlikCA()).Tresc, WzorTresci(300000));

    const Wynik Echo = Pobierz(Serwer.Adres("/echo?a=1"), Serwer.PlikCA());
    // Read after all five requests. The indexes follow the calls: 0 /plik, 1 /brak, 2
    // /nieustawiona, 3 /duzy, 4 /echo.
    const QList<ZadanieHttp> Zadania = Serwer.Zadania();
    ASSERT_EQ(Zadania.size(), 5);
    EXPECT_EQ(Zadania[0].Metoda, "GET");
    EXPECT_EQ(Zadania[0].Sciezka, "/plik");
    EXPECT_EQ(Zadania[0].Wersja, "HTTP/1.1");
    EXPECT_TRUE(Zadania[0].Tls);
    // Asked for in lower case although libcurl sends "User-Agent", so the lookup has to ignore
    // case.
    EXPECT_EQ(Zadania[0].Naglowek("user-agent"), "Agent testowy");
    EXPECT_FALSE(Zadania[1].Naglowek("User-Agent").has_value()) << "libcurl sends none unless told";
    EXPECT_FALSE(Zadania[0].Naglowek("Pragma").has_value());
    // /echo answers with the request head as received, so the client's copy and the log must agree
    // byte for byte.
    EXPECT_EQ(Echo.Tresc, Zadania[4].Glowa);
    EXPECT_TRUE(
        Zadania[4].Glowa.startsWith("GET /echo?a=1 HTTP/1.1\r\nHost: " + Serwer.Host().toLatin1() + "\r\n"));
    EXPECT_TRUE(Zadania[4].Glowa.endsWith("\r\n\r\n"));

    Serwer.WyczyscZadania();
    EXPECT_TRUE(Serwer.Zadania().isEmpty());
}

TEST(SerwerHttp, ServesPlainHttpAndStoresPutBodies)
{
    SerwerHttp Serwer;
    EXPECT_TRUE(Serwer.Adres("/x").startsWith("http://127.0.0.1:"));
    const QByteArray Wysylane = WzorTresci(5000);
    // The read callback eats this copy from the front, and Wysylane stays whole for the comparison
    // at the end.
    QByteArray Zrodlo = Wysylane;
    const Wynik Put = Pobierz(Serwer.Adres("/cel.bin"), {}, [&](CURL* c) {
        curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
        // A known size makes libcurl announce Content-Length. Without it an HTTP/1.1 upload would
        // go in chunks and DlugoscTresci would have no such header to come from.
        curl_easy_setopt(c, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(Zrodlo.size()));
        curl_easy_setopt(c, CURLOPT_READDATA, &Zrodlo);
        // curl_easy_setopt is variadic and would be handed the lambda object itself. The unary
        // plus turns it into a plain function pointer, which also means it cannot capture
        // anything.
        curl_easy_setopt(
            c, CURLOPT_READFUNCTION, +[](char* Bufor, size_t Rozmiar, size_t Ile, void* Dane) {
                auto* Reszta = static_cast<QByteArray*>(Dane);
                const qsizetype Porcja =
                    std::min<qsizetype>(Reszta->size(), static_cast<qsizetype>(Rozmiar * Ile));
                std::copy_n(Reszta->constData(), Porcja, Bufor);
                Reszta->remove(0, Porcja);
                // Once the buffer is empty this returns 0, which tells libcurl that the upload has
                // ended.
                return static_cast<size_t>(Porcja);
            });
    });
    EXPECT_EQ(Put.Kod, CURLE_OK);
    EXPECT_EQ(Put.Status, 200);
    const QList<ZadanieHttp> Zadania = Serwer.Zadania();
    ASSERT_EQ(Zadania.size(), 1);
    EXPECT_EQ(Zadania[0].Metoda, "PUT");
    EXPECT_FALSE(Zadania[0].Tls);
    EXPECT_EQ(Zadania[0].DlugoscTresci, Wysylane.size());
    EXPECT_EQ(Zadania[0].Tresc, Wysylane);
}

// The faults the transfer tests rely on, each as the client sees it.
TEST(SerwerHttps, ScriptedFaults)
{
    SerwerHttps Serwer;
    Serwer.Ustaw("/zerwane", {.Rozmiar = 100000, .PoBajtach = 40000, .Zerwij = true});
    Serwer.Ustaw("/cisza-w-tresci", {.Rozmiar = 100, .PoBajtach = 10, .ZwlokaWTresciMs = 3000});
    Serwer.Ustaw("/cisza-przed", {.ZwlokaPrzedNaglowkamiMs = 3000});
    Serwer.Ustaw("/gzip", {.Rozmiar = 50000, .Gzip = true});
    Serwer.Ustaw("/do-pliku", {.Status = 302, .Przekierowanie = "file:///etc/passwd"});
    // Shortens the idle limit from 10 seconds to 1, below the server's delay of 3000 ms.
    auto Cierpliwosc1s = [](CURL* c) { curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, 1L); };

    const Wynik Zerwane = Pobierz(Serwer.Adres("/zerwane"), Serwer.PlikCA());
    // Which of the two codes appears depends on how the cut reaches the client, as a reset or as
    // an early end of the body.
    EXPECT_TRUE(Zerwane.Kod == CURLE_RECV_ERROR || Zerwane.Kod == CURLE_PARTIAL_FILE) << Zerwane.Kod;
    EXPECT_LT(Zerwane.Tresc.size(), 100000);

    // Ten bytes, then silence: an idle timer sees it, an average speed would not.
    struct Bezczynnosc
    {
        curl_off_t Odebrane = 0;
        QElapsedTimer Od;
    } Cisza;
    // The timer has to run before the first callback, since hasExpired needs a started timer.
    Cisza.Od.start();
    const Wynik WTresci = Pobierz(Serwer.Adres("/cisza-w-tresci"), Serwer.PlikCA(), [&](CURL* c) {
        // libcurl skips the progress callback unless progress is switched on.
        curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(c, CURLOPT_XFERINFODATA, &Cisza);
        curl_easy_setopt(
            c, CURLOPT_XFERINFOFUNCTION,
            +[](void* Dane, curl_off_t, curl_off_t Odebrane, curl_off_t, curl_off_t) {
                auto* Stan = static_cast<Bezczynnosc*>(Dane);
                // The callback also runs when nothing has arrived, so the timer restarts just when
                // the byte count has changed.
                if (Odebrane != Stan->Odebrane) {
                    Stan->Odebrane = Odebrane;
                    Stan->Od.restart();
                }
                // Any value but 0 aborts the transfer. Waiting for the first byte does not count
                // as silence, so a slow start is left to the other timeouts.
                return Stan->Odebrane > 0 && Stan->Od.hasExpired(1000) ? 1 : 0;
            });
    });
    EXPECT_EQ(WTresci.Kod, CURLE_ABORTED_BY_CALLBACK);
    // The ten bytes received before the silence are kept although the transfer was aborted.
    EXPECT_EQ(WTresci.Tresc, WzorTresci(10));
    EXPECT_EQ(Pobierz(Serwer.Adres("/cisza-przed"), Serwer.PlikCA(), Cierpliwosc1s).Kod,
              CURLE_OPERATION_TIMEDOUT);

    const Wynik Gzip = Pobierz(Serwer.Adres("/gzip"), Serwer.PlikCA(), [](CURL* c) {
        curl_easy_setopt(c, CURLOPT_ACCEPT_ENCODING, "deflate, gzip, identity");
    });
    EXPECT_EQ(Gzip.Tresc, WzorTresci(50000));
    const Wynik BezGzip = Pobierz(Serwer.Adres("/gzip"), Serwer.PlikCA());
    // libcurl does not unpack a body unless told to, so equal content here means the server sent
    // it plain to a client that offered no gzip.
    EXPECT_EQ(BezGzip.Tresc, WzorTresci(50000));

    const Wynik Przekierowanie = Pobierz(Serwer.Adres("/do-pliku"), Serwer.PlikCA(), [](CURL* c) {
        curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
        // Redirects may go to http and https alone, so the file: target must fail and not be read.
        curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    });
    EXPECT_EQ(Przekierowanie.Kod, CURLE_UNSUPPORTED_PROTOCOL);
}

TEST(SerwerHttps, BodiesWithoutLengthAndGzipBombs)
{
    SerwerHttps Serwer;
    Serwer.Ustaw("/porcjami", {.Rozmiar = 100000, .Porcjami = true});
    Serwer.Ustaw("/bez-konca", {.BezKonca = true});
    Serwer.Ustaw("/bomba", {.BombaGzipMiB = 3});
    const auto Gzip = [](CURL* c) { curl_easy_setopt(c, CURLOPT_ACCEPT_ENCODING, "gzip"); };

    EXPECT_EQ(Pobierz(Serwer.Adres("/porcjami"), Serwer.PlikCA()).Tresc, WzorTresci(100000));
    // The whole bomb, trailer checked by the decoder.
    const Wynik Bomba = Pobierz(Serwer.Adres("/bomba"), Serwer.PlikCA(), Gzip);
    EXPECT_EQ(Bomba.Kod, CURLE_OK);
    // 3 MiB of zero bytes after unpacking, the size given to BombaGzipMiB.
    EXPECT_EQ(Bomba.Tresc, QByteArray(3 * 1024 * 1024, '\0'));
    // Unlike /gzip, this path sends compressed data even to a client that did not ask for it, and
    // libcurl hands it over as it is.
    EXPECT_LT(Pobierz(Serwer.Adres("/bomba"), Serwer.PlikCA()).Tresc.size(), 10000)
        << "compressed on the wire";

    // The client stops the endless body after 4 MiB.
    const Wynik BezKonca = Pobierz(Serwer.Adres("/bez-konca"), Serwer.PlikCA(), [](CURL* c) {
        curl_easy_setopt(
            c, CURLOPT_WRITEFUNCTION, +[](char* Dane, size_t Rozmiar, size_t Ile, void* Bufor) {
                auto* Tresc = static_cast<QByteArray*>(Bufor);
                Tresc->append(Dane, static_cast<qsizetype>(Rozmiar * Ile));
                // Returning 0 for a block that holds data makes libcurl stop with a write error.
                // The block is appended first, so the received part stays complete.
                return Tresc->size() < 4 * 1024 * 1024 ? Rozmiar * Ile : 0;
            });
    });
    EXPECT_EQ(BezKonca.Kod, CURLE_WRITE_ERROR);
    EXPECT_EQ(BezKonca.Tresc.left(100000), WzorTresci(100000));
}

TEST(SerwerHttps, StatusLineAndHeadersAreVerbatim)
{
    SerwerHttps Serwer;
    Serwer.Ustaw("/x", {.Status = 500, .Powod = "Internal Server Error", .Naglowki = {{"X-Test", "1"}}});
    QByteArray Naglowki;
    Pobierz(Serwer.Adres("/x"), Serwer.PlikCA(), [&](CURL* c) {
        // libcurl passes the status line and each header line unchanged, so the buffer ends up
        // with the whole response head.
        curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, DoBufora);
        curl_easy_setopt(c, CURLOPT_HEADERDATA, &Naglowki);
    });
    EXPECT_TRUE(Naglowki.startsWith("HTTP/1.1 500 Internal Server Error\r\n")) << Naglowki.constData();
    EXPECT_TRUE(Naglowki.contains("\r\nX-Test: 1\r\n"));
    EXPECT_TRUE(Naglowki.contains("\r\nContent-Length: 15\r\n"));
}

TEST(SerwerHttps, PeersThatMustBeRefused)
{
    for (const RodzajCertyfikatu Rodzaj :
         {RodzajCertyfikatu::ZlaNazwaHosta, RodzajCertyfikatu::Samopodpisany}) {
        SerwerHttps Serwer(Rodzaj);
        EXPECT_EQ(Pobierz(Serwer.Adres("/echo"), Serwer.PlikCA()).Kod, CURLE_PEER_FAILED_VERIFICATION);
        // The same server with both checks switched off. Success here shows that the refusal above
        // came from the certificate and not from a broken server.
        const Wynik BezSprawdzania = Pobierz(Serwer.Adres("/echo"), Serwer.PlikCA(), [](CURL* c) {
            curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 0L);
            curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 0L);
        });
        EXPECT_EQ(BezSprawdzania.Kod, CURLE_OK) << "the server itself works";
    }
}

TEST(SerwerHttps, ResetsTheFirstHandshakesAndLogsOfferedVersions)
{
    // The second argument is how many handshakes are cut off before the server starts to answer,
    // so the first request fails and the next one gets through.
    SerwerHttps Serwer(RodzajCertyfikatu::Poprawny, 1);
    EXPECT_NE(Pobierz(Serwer.Adres("/echo"), Serwer.PlikCA()).Kod, CURLE_OK);
    const Wynik Drugie = Pobierz(Serwer.Adres("/echo"), Serwer.PlikCA(), [](CURL* c) {
        // The first constant sets the lowest version and the second the highest, so TLS 1.2 is the
        // one version offered.
        curl_easy_setopt(c, CURLOPT_SSLVERSION,
                         long{CURL_SSLVERSION_TLSv1_2} | long{CURL_SSLVERSION_MAX_TLSv1_2});
    });
    EXPECT_EQ(Drugie.Kod, CURLE_OK);
    const QList<UzgadnianieTls> Uzgadnianie = Serwer.Uzgadnianie();
    ASSERT_EQ(Uzgadnianie.size(), 2);
    EXPECT_TRUE(Uzgadnianie[0].Zerwane);
    // 0x0304 is the code of TLS 1.3 on the wire and 0x0303 that of TLS 1.2. The first client had
    // no limit set and offers 1.3 too.
    EXPECT_TRUE(Uzgadnianie[0].Wersje.contains(0x0304));
    EXPECT_FALSE(Uzgadnianie[1].Zerwane);
    EXPECT_EQ(Uzgadnianie[1].Wersje, QList<int>{0x0303});
}

TEST(ProxySquid, BasicLoginTunnelsToTheOrigin)
{
    SerwerHttps Serwer;
    ProxySquid Proxy(LogowanieProxy::Basic, "jan", "tajne haslo");
    const QString Adres = QStringLiteral("http://127.0.0.1:%1").arg(Proxy.Port());

    EXPECT_EQ(Pobierz(Serwer.Adres("/echo"), Serwer.PlikCA(), PrzezProxy(Adres, "jan", "tajne haslo")).Kod,
              CURLE_OK);
    // With a wrong password the proxy answers CONNECT with 407 and opens no tunnel, which is why
    // the origin's log at the end holds one request.
    const Wynik Zle = Pobierz(Serwer.Adres("/echo"), Serwer.PlikCA(), PrzezProxy(Adres, "jan", "zle"));
    EXPECT_NE(Zle.Kod, CURLE_OK);

    const QList<WpisSquid> Dziennik = Proxy.Dziennik(2);
    ASSERT_EQ(Dziennik.size(), 2);
    EXPECT_EQ(Dziennik[0].Metoda, "CONNECT");
    EXPECT_EQ(Dziennik[0].Adres, Serwer.Host().toLatin1());
    EXPECT_EQ(Dziennik[0].Status, 200);
    EXPECT_EQ(Dziennik[0].Uzytkownik, "jan");
    // Basic login is the Base64 form of "user:password", so the log must keep the header exactly
    // as the client sent it.
    EXPECT_EQ(Dziennik[0].ProxyAuthorization, "Basic " + QByteArray("jan:tajne haslo").toBase64());
    EXPECT_EQ(Dziennik[1].Status, 407);
    EXPECT_EQ(Serwer.Zadania().size(), 1);
}

TEST(ProxySquid, NtlmLoginShowsTheUserOfTheType3Message)
{
    SerwerHttp Serwer;
    ProxySquid Proxy(LogowanieProxy::Ntlm, "jan", "tajne");
    // Offering both NTLM and Basic makes libcurl first send a request without a password, to learn
    // which methods the proxy takes. That adds one entry to the log.
    const Wynik Przez = Pobierz(Serwer.Adres("/echo"), {},
                                PrzezProxy(QStringLiteral("http://127.0.0.1:%1").arg(Proxy.Port()),
                                           "DOM\\jan", "tajne", CURLAUTH_NTLM | CURLAUTH_BASIC));
    EXPECT_EQ(Przez.Kod, CURLE_OK);
    EXPECT_EQ(Przez.Status, 200);

    // The probe without login, the Type-1 message, the Type-3 message.
    const QList<WpisSquid> Dziennik = Proxy.Dziennik(3);
    ASSERT_EQ(Dziennik.size(), 3);
    EXPECT_FALSE(Dziennik[0].ProxyAuthorization.startsWith("Basic")) << "no password before the challenge";
    EXPECT_EQ(Dziennik.last().Status, 200);
    // The user name is carried in the last NTLM message, together with the domain that was put
    // before the backslash.
    EXPECT_EQ(Dziennik.last().UzytkownikNtlm(), "DOM\\jan");
    EXPECT_TRUE(Dziennik[1].ProxyAuthorization.startsWith("NTLM "));
    EXPECT_EQ(Dziennik[1].UzytkownikNtlm(), "") << "a Type-1 message names nobody";
}

TEST(ProxyDante, Socks4AndSocks5WithoutLogin)
{
    SerwerHttps Serwer;
    ProxyDante Proxy;
    // With socks4 the client resolves the host name itself, and with socks5h it leaves that to the
    // proxy.
    for (const char* Schemat : {"socks4", "socks5h"}) {
        const QString Adres = QStringLiteral("%1://127.0.0.1:%2").arg(Schemat).arg(Proxy.Port());
        EXPECT_EQ(Pobierz(Serwer.Adres("/echo"), Serwer.PlikCA(), PrzezProxy(Adres)).Kod, CURLE_OK)
            << Schemat;
    }
    EXPECT_EQ(Serwer.Zadania().size(), 2);
    // One "pass(" for each of the two connections shows that both really went through the proxy.
    EXPECT_EQ(Proxy.Dziennik().count("pass("), 2) << Proxy.Dziennik().toStdString();
}

TEST(ProxyMicrosocks, Socks5NeedsTheLoginAndLogsTheHostAsSent)
{
    SerwerHttps Serwer;
    ProxyMicrosocks Proxy("jan", "tajne");
    const QString Adres = QStringLiteral("socks5h://127.0.0.1:%1").arg(Proxy.Port());
    // Names the host instead of its address, so that the log can show whether the name reached the
    // proxy. The certificate check stays on, so the certificate has to cover localhost.
    const QString PrzezNazwe = QStringLiteral("https://localhost:%1/echo").arg(Serwer.Port());

    EXPECT_EQ(Pobierz(PrzezNazwe, Serwer.PlikCA(), PrzezProxy(Adres, "jan", "tajne")).Kod, CURLE_OK);
    EXPECT_NE(Pobierz(PrzezNazwe, Serwer.PlikCA(), PrzezProxy(Adres, "jan", "zle")).Kod, CURLE_OK);
    EXPECT_NE(Pobierz(PrzezNazwe, Serwer.PlikCA(), PrzezProxy(Adres)).Kod, CURLE_OK);
    // The wrong password and the missing login must both be stopped at the proxy, so the origin
    // sees the first request alone.
    EXPECT_EQ(Serwer.Zadania().size(), 1);
    EXPECT_TRUE(Proxy.Dziennik().contains(QStringLiteral("connected to localhost:%1").arg(Serwer.Port())))
        << Proxy.Dziennik().toStdString();
}

TEST(ProcesSerwera, EveryServerIsGoneWithItsObject)
{
    // Declared outside the inner block, because the ports are tried again after the servers have
    // been destroyed.
    quint16 Porty[4] = {};
    {
        SerwerHttps Serwer;
        ProxySquid Squid(LogowanieProxy::Basic, "jan", "tajne");
        ProxyDante Dante;
        ProxyMicrosocks Microsocks("jan", "tajne");
        Porty[0] = Serwer.Port();
        Porty[1] = Squid.Port();
        Porty[2] = Dante.Port();
        Porty[3] = Microsocks.Port();
        // Shows that all four ports are open while the objects live. Otherwise the refusals after
        // the block would prove nothing.
        for (const quint16 Port : Porty)
            EXPECT_TRUE(PrzyjmujePolaczenia(Port)) << Port;
    }
    // Tried straight after the destructors, so each of them has to return with its port already
    // closed and not just ask the process to stop.
    for (const quint16 Port : Porty)
        EXPECT_FALSE(PrzyjmujePolaczenia(Port)) << Port;
}

TEST(PortBezOdpowiedzi, ConnectTimesOut)
{
    PortBezOdpowiedzi Port;
    // The connect limit drops from 5000 to 500 ms to keep the test short. A port that is merely
    // closed would refuse at once with another code, so a timeout shows that this one stays
    // silent.
    const Wynik Proba = Pobierz(QStringLiteral("http://127.0.0.1:%1/").arg(Port.Port()), {},
                                [](CURL* c) { curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, 500L); });
    EXPECT_EQ(Proba.Kod, CURLE_OPERATION_TIMEDOUT);
}
