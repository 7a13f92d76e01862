/*
 * Turns what is known about a libcurl failure into a transfer phase and a Polish sentence, and
 * error codes into their symbolic names. OpiszBladCurl tries the most specific source first: the
 * errno of a failed connect, then the proxy's answer to CONNECT, then the SOCKS proxy code, and
 * last the general table of libcurl codes. Two constant tables hold the sentences, and both the
 * descriptions and the name functions look rows up in them. TekstBleduHttp stands apart: it words
 * HTTP error statuses and uses no table.
 */
#include "KWFunkcje/PrzesylaczPliku/TekstyBledowCurl.h"

#include <curl/curl.h>

#include <cerrno>

namespace kw {

namespace {

using F = TFazaPrzesylania;

// %1 is the peer that failed ("host:port"): the origin, or in the proxy
// column the proxy (%2 is then the origin). A row without a proxy sentence
// uses the origin's sentence with the origin also behind a proxy.
struct TWierszKodu
{
    int Kod;
    const char* Nazwa;
    TFazaPrzesylania Faza;
    // Null when the code has no sentence about the origin; OpiszBladCurl then uses ZdanieProxy or
    // its closing general sentence.
    const char* Zdanie;
    // Null when the failure reads the same with and without a proxy.
    const char* ZdanieProxy;
};

// clang-format off
constexpr TWierszKodu TablicaKodow[] = {
    {CURLE_UNSUPPORTED_PROTOCOL, "CURLE_UNSUPPORTED_PROTOCOL", F::Przygotowanie,
     "adres używa protokołu, którego program nie obsługuje (dozwolone są http i https)", nullptr},
    {CURLE_FAILED_INIT, "CURLE_FAILED_INIT", F::Przygotowanie,
     "nie można przygotować połączenia (wewnętrzny błąd biblioteki libcurl)", nullptr},
    {CURLE_URL_MALFORMAT, "CURLE_URL_MALFORMAT", F::Przygotowanie,
     "nieprawidłowy adres zasobu", nullptr},
    {CURLE_NOT_BUILT_IN, "CURLE_NOT_BUILT_IN", F::Przygotowanie,
     "biblioteka libcurl tego komputera nie obsługuje wybranego sposobu połączenia", nullptr},
    {CURLE_COULDNT_RESOLVE_PROXY, "CURLE_COULDNT_RESOLVE_PROXY", F::Nazwa,
     nullptr,
     "nie można odnaleźć adresu serwera proxy %1: nazwa nie istnieje albo komputer nie ma połączenia "
     "z siecią"},
    {CURLE_COULDNT_RESOLVE_HOST, "CURLE_COULDNT_RESOLVE_HOST", F::Nazwa,
     "nie można odnaleźć adresu serwera %1: nazwa nie istnieje albo komputer nie ma połączenia z siecią",
     nullptr},
    {CURLE_COULDNT_CONNECT, "CURLE_COULDNT_CONNECT", F::Polaczenie,
     "nie można nawiązać połączenia z serwerem %1",
     "nie można nawiązać połączenia z serwerem proxy %1"},
    {CURLE_WEIRD_SERVER_REPLY, "CURLE_WEIRD_SERVER_REPLY", F::Http,
     "serwer %1 odpowiedział niezgodnie z protokołem HTTP", nullptr},
    {CURLE_HTTP2, "CURLE_HTTP2", F::Http,
     "błąd protokołu HTTP/2 w połączeniu z serwerem %1", nullptr},
    {CURLE_PARTIAL_FILE, "CURLE_PARTIAL_FILE", F::Tresc,
     "serwer %1 zakończył przesyłanie przed końcem zasobu: odebrano mniej danych, niż zapowiedział",
     nullptr},
    {CURLE_WRITE_ERROR, "CURLE_WRITE_ERROR", F::Tresc,
     "nie można zapisać pobieranych danych", nullptr},
    {CURLE_READ_ERROR, "CURLE_READ_ERROR", F::Http,
     "nie można odczytać wysyłanych danych", nullptr},
    {CURLE_OUT_OF_MEMORY, "CURLE_OUT_OF_MEMORY", F::Przygotowanie,
     "brak pamięci", nullptr},
    {CURLE_TOO_MANY_REDIRECTS, "CURLE_TOO_MANY_REDIRECTS", F::Http,
     "serwer %1 przekierowuje zbyt wiele razy (ponad 15 przekierowań)", nullptr},
    {CURLE_GOT_NOTHING, "CURLE_GOT_NOTHING", F::Http,
     "serwer %1 zamknął połączenie, nie wysyłając żadnej odpowiedzi", nullptr},
    {CURLE_SEND_ERROR, "CURLE_SEND_ERROR", F::Http,
     "połączenie z serwerem %1 zostało zerwane podczas wysyłania żądania", nullptr},
    {CURLE_RECV_ERROR, "CURLE_RECV_ERROR", F::Tresc,
     "połączenie z serwerem %1 zostało zerwane podczas odbierania danych", nullptr},
    {CURLE_SSL_CERTPROBLEM, "CURLE_SSL_CERTPROBLEM", F::Tls,
     "nie można użyć certyfikatu klienta", nullptr},
    {CURLE_SSL_CIPHER, "CURLE_SSL_CIPHER", F::Tls,
     "nie można użyć wybranych szyfrów TLS", nullptr},
    {CURLE_BAD_CONTENT_ENCODING, "CURLE_BAD_CONTENT_ENCODING", F::Tresc,
     "nie można rozpakować skompresowanej odpowiedzi serwera %1", nullptr},
    {CURLE_SSL_CACERT_BADFILE, "CURLE_SSL_CACERT_BADFILE", F::Tls,
     "nie można wczytać pliku zaufanych urzędów certyfikacji (parametr PlikCA)", nullptr},
    {CURLE_SSL_SHUTDOWN_FAILED, "CURLE_SSL_SHUTDOWN_FAILED", F::Tls,
     "błąd przy zamykaniu połączenia szyfrowanego z serwerem %1", nullptr},
    {CURLE_AUTH_ERROR, "CURLE_AUTH_ERROR", F::Http,
     "logowanie na serwerze %1 nie powiodło się", "logowanie na serwerze proxy %1 nie powiodło się"},
    {CURLE_PROXY, "CURLE_PROXY", F::Proxy,
     nullptr, "błąd uzgadniania połączenia z serwerem proxy %1"},
    {CURLE_SSL_CLIENTCERT, "CURLE_SSL_CLIENTCERT", F::Tls,
     "serwer %1 wymaga certyfikatu klienta", nullptr},
    // Named for the record only: these keep the fixed texts of the transfer unit.
    {CURLE_OPERATION_TIMEDOUT, "CURLE_OPERATION_TIMEDOUT", F::Polaczenie, nullptr, nullptr},
    {CURLE_SSL_CONNECT_ERROR, "CURLE_SSL_CONNECT_ERROR", F::Tls, nullptr, nullptr},
    {CURLE_PEER_FAILED_VERIFICATION, "CURLE_PEER_FAILED_VERIFICATION", F::Tls, nullptr, nullptr},
    {CURLE_SSL_ISSUER_ERROR, "CURLE_SSL_ISSUER_ERROR", F::Tls, nullptr, nullptr},
    {CURLE_SSL_INVALIDCERTSTATUS, "CURLE_SSL_INVALIDCERTSTATUS", F::Tls, nullptr, nullptr},
    {CURLE_ABORTED_BY_CALLBACK, "CURLE_ABORTED_BY_CALLBACK", F::Przygotowanie, nullptr, nullptr},
};

// The SOCKS proxy's refusals (CURLE_PROXY): %1 the proxy, %2 the origin.
struct TWierszProxy
{
    int Kod;
    const char* Nazwa;
    // Set in each row, unlike the sentences of TWierszKodu, so OpiszBladCurl uses it without a
    // null test.
    const char* Zdanie;
};

// A sentence may leave out %1, %2 or both; Zdanie() fills only the markers it finds.
// NazwaKoduProxy takes its names from here too, so a new row serves both. CURLPX_OK has no row
// because it is not a failure.
constexpr TWierszProxy TablicaProxy[] = {
    {CURLPX_USER_REJECTED, "CURLPX_USER_REJECTED", "serwer proxy %1 odrzucił login lub hasło"},
    {CURLPX_NO_AUTH, "CURLPX_NO_AUTH",
     "serwer proxy %1 nie przyjął żadnego z oferowanych sposobów logowania"},
    {CURLPX_REQUEST_FAILED, "CURLPX_REQUEST_FAILED",
     "serwer proxy %1 odrzucił żądanie połączenia z serwerem %2"},
    {CURLPX_REPLY_CONNECTION_REFUSED, "CURLPX_REPLY_CONNECTION_REFUSED",
     "połączenie odrzucone przez serwer %2 (serwer proxy %1 nie mógł się z nim połączyć)"},
    {CURLPX_REPLY_HOST_UNREACHABLE, "CURLPX_REPLY_HOST_UNREACHABLE",
     "serwer proxy %1 nie może dotrzeć do serwera %2"},
    {CURLPX_REPLY_NETWORK_UNREACHABLE, "CURLPX_REPLY_NETWORK_UNREACHABLE",
     "serwer proxy %1 nie ma drogi do sieci serwera %2"},
    {CURLPX_REPLY_NOT_ALLOWED, "CURLPX_REPLY_NOT_ALLOWED",
     "serwer proxy %1 nie zezwala na połączenie z serwerem %2"},
    {CURLPX_REPLY_GENERAL_SERVER_FAILURE, "CURLPX_REPLY_GENERAL_SERVER_FAILURE",
     "serwer proxy %1 zgłosił błąd przy łączeniu z serwerem %2"},
    {CURLPX_REPLY_TTL_EXPIRED, "CURLPX_REPLY_TTL_EXPIRED",
     "serwer proxy %1 nie zdążył połączyć się z serwerem %2"},
    {CURLPX_REPLY_COMMAND_NOT_SUPPORTED, "CURLPX_REPLY_COMMAND_NOT_SUPPORTED",
     "serwer proxy %1 nie obsługuje tego rodzaju połączenia"},
    {CURLPX_REPLY_ADDRESS_TYPE_NOT_SUPPORTED, "CURLPX_REPLY_ADDRESS_TYPE_NOT_SUPPORTED",
     "serwer proxy %1 nie obsługuje tego rodzaju adresu serwera %2"},
    {CURLPX_RESOLVE_HOST, "CURLPX_RESOLVE_HOST",
     "nie można odnaleźć adresu serwera %2 (dla serwera proxy SOCKS 4 szuka go ten komputer)"},
    {CURLPX_BAD_VERSION, "CURLPX_BAD_VERSION",
     "serwer pod adresem %1 nie odpowiada jak serwer proxy SOCKS"},
    {CURLPX_LONG_USER, "CURLPX_LONG_USER", "login jest za długi dla serwera proxy SOCKS (najwyżej 255 znaków)"},
    {CURLPX_LONG_PASSWD, "CURLPX_LONG_PASSWD", "hasło jest za długie dla serwera proxy SOCKS (najwyżej 255 znaków)"},
    {CURLPX_LONG_HOSTNAME, "CURLPX_LONG_HOSTNAME", "nazwa serwera %2 jest za długa dla serwera proxy SOCKS"},
    {CURLPX_CLOSED, "CURLPX_CLOSED", "serwer proxy %1 zamknął połączenie w trakcie uzgadniania"},
    {CURLPX_RECV_AUTH, "CURLPX_RECV_AUTH", "serwer proxy %1 przerwał uzgadnianie logowania"},
    {CURLPX_RECV_CONNECT, "CURLPX_RECV_CONNECT", "serwer proxy %1 przerwał uzgadnianie połączenia"},
    {CURLPX_RECV_REQACK, "CURLPX_RECV_REQACK", "serwer proxy %1 przerwał uzgadnianie połączenia"},
    {CURLPX_RECV_ADDRESS, "CURLPX_RECV_ADDRESS", "serwer proxy %1 przerwał uzgadnianie połączenia"},
    {CURLPX_SEND_AUTH, "CURLPX_SEND_AUTH", "nie można wysłać loginu do serwera proxy %1"},
    {CURLPX_SEND_CONNECT, "CURLPX_SEND_CONNECT", "nie można wysłać żądania do serwera proxy %1"},
    {CURLPX_SEND_REQUEST, "CURLPX_SEND_REQUEST", "nie można wysłać żądania do serwera proxy %1"},
    {CURLPX_BAD_ADDRESS_TYPE, "CURLPX_BAD_ADDRESS_TYPE", "serwer proxy %1 podał adres nieznanego rodzaju"},
    {CURLPX_REPLY_UNASSIGNED, "CURLPX_REPLY_UNASSIGNED", "serwer proxy %1 odpowiedział nieznanym kodem"},
    {CURLPX_UNKNOWN_FAIL, "CURLPX_UNKNOWN_FAIL", "nieznany błąd serwera proxy %1"},
    {CURLPX_UNKNOWN_MODE, "CURLPX_UNKNOWN_MODE", "nieznany rodzaj serwera proxy %1"},
};
// clang-format on

const TWierszKodu* WierszKodu(int p_Kod)
{
    // The result points into a constant table with static lifetime, so callers may keep it. Null
    // means the code has no row.
    for (const TWierszKodu& Wiersz : TablicaKodow)
        if (Wiersz.Kod == p_Kod)
            return &Wiersz;
    return nullptr;
}

const TWierszProxy* WierszProxy(int p_Kod)
{
    for (const TWierszProxy& Wiersz : TablicaProxy)
        if (Wiersz.Kod == p_Kod)
            return &Wiersz;
    return nullptr;
}

// Fills a table sentence by marker name and not with QString::arg, which gives its first value to
// the lowest marker present. The CURLPX_RESOLVE_HOST sentence has only %2, so arg would put the
// proxy where the origin belongs.
QString Zdanie(const char* p_Wzor, const QString& p_1, const QString& p_2 = {})
{
    // The table sentences hold Polish letters as UTF-8 bytes; reading them as Latin-1 would garble
    // them.
    QString Tekst = QString::fromUtf8(p_Wzor);
    Tekst.replace(QLatin1String("%1"), p_1);
    Tekst.replace(QLatin1String("%2"), p_2);
    return Tekst;
}

// A refused or unreachable connection says more than "could not connect".
TOpisBleduCurl BladPolaczenia(const TFaktyBleduCurl& p_Fakty)
{
    const bool Proxy = !p_Fakty.SerwerProxy.isEmpty();
    // This form fits after "przez"; the sentence with "do" needs "serwera", which is why that
    // branch builds its own wording instead of using Kto.
    const QString Kto = Proxy ? QStringLiteral("serwer proxy ") + p_Fakty.SerwerProxy
                              : QStringLiteral("serwer ") + p_Fakty.Serwer;
    // The errno tells a closed port from a missing route. Other values, including 0 when none was
    // recorded, leave the switch for the general sentence of the table.
    switch (p_Fakty.BladSystemu) {
    case ECONNREFUSED:
        return {F::Polaczenie,
                QStringLiteral("połączenie odrzucone przez %1: pod tym adresem i portem nic nie przyjmuje "
                               "połączeń")
                    .arg(Kto)};
    case ENETUNREACH:
    case EHOSTUNREACH:
        return {F::Polaczenie, QStringLiteral("brak drogi do %1: sieć lub komputer jest nieosiągalny")
                                   .arg(Proxy ? QStringLiteral("serwera proxy ") + p_Fakty.SerwerProxy
                                              : QStringLiteral("serwera ") + p_Fakty.Serwer)};
    default:
        break;
    }
    // Dereferenced without a null test because the table has this row, with both sentences filled
    // in. Removing the row or either sentence would break this function.
    const TWierszKodu& Wiersz = *WierszKodu(CURLE_COULDNT_CONNECT);
    return {F::Polaczenie,
            Proxy ? Zdanie(Wiersz.ZdanieProxy, p_Fakty.SerwerProxy) : Zdanie(Wiersz.Zdanie, p_Fakty.Serwer)};
}

// A CONNECT the HTTP proxy refused ends the tunnel as a receive error.
TOpisBleduCurl BladTunelu(const TFaktyBleduCurl& p_Fakty)
{
    // 407 is the proxy asking for credentials, so the sentence points at the login and password
    // instead of the origin.
    if (p_Fakty.KodConnect == 407)
        return {F::Proxy, QStringLiteral("serwer proxy %1 odrzucił login lub hasło (odpowiedź HTTP 407)")
                              .arg(p_Fakty.SerwerProxy)};
    // The two names are filled in together and the number afterwards: proxy "p:3128", origin
    // "s:443" and 503 give "serwer proxy p:3128 nie zestawił połączenia z serwerem s:443
    // (odpowiedź HTTP 503)".
    return {F::Proxy,
            QStringLiteral("serwer proxy %1 nie zestawił połączenia z serwerem %2 (odpowiedź HTTP %3)")
                .arg(p_Fakty.SerwerProxy, p_Fakty.Serwer)
                .arg(p_Fakty.KodConnect)};
}

} // namespace

// The order of the tests decides the wording, since several facts can be set at once; the first
// that matches wins. Some answer is returned for every code, even one the tables do not know.
TOpisBleduCurl OpiszBladCurl(const TFaktyBleduCurl& p_Fakty)
{
    const bool Proxy = !p_Fakty.SerwerProxy.isEmpty();
    if (p_Fakty.Kod == CURLE_COULDNT_CONNECT)
        return BladPolaczenia(p_Fakty);
    // Checked before the table, because the libcurl code of a refused tunnel would otherwise read
    // as a connection to the origin broken while receiving. 0 (no CONNECT answer) and 2xx (tunnel
    // open) pass on, as a later failure is then not the tunnel's refusal.
    if (Proxy && p_Fakty.KodConnect >= 300)
        return BladTunelu(p_Fakty);
    // A proxy code without a row falls through to the CURLE_PROXY row below, whose sentence names
    // only the proxy.
    if (p_Fakty.Kod == CURLE_PROXY) {
        if (const TWierszProxy* Wiersz = WierszProxy(p_Fakty.BladProxy))
            return {F::Proxy, Zdanie(Wiersz->Zdanie, p_Fakty.SerwerProxy, p_Fakty.Serwer)};
    }
    // Null for a code the table lacks. The two name lookups below use it untested, relying on
    // their rows being present; the later branches test it. BezPortu cuts at the last colon, so
    // "example.com:443" becomes "example.com" and "[::1]:443" keeps the colons of its address.
    const TWierszKodu* Wiersz = WierszKodu(p_Fakty.Kod);
    // A name that was not found has no port.
    const auto BezPortu = [](const QString& p_Serwer) { return p_Serwer.left(p_Serwer.lastIndexOf(u':')); };
    if (p_Fakty.Kod == CURLE_COULDNT_RESOLVE_HOST)
        return {Wiersz->Faza, Zdanie(Wiersz->Zdanie, BezPortu(p_Fakty.Serwer))};
    // Handled ahead of the general proxy branch, which would leave the port in the name.
    if (p_Fakty.Kod == CURLE_COULDNT_RESOLVE_PROXY)
        return {Wiersz->Faza, Zdanie(Wiersz->ZdanieProxy, BezPortu(p_Fakty.SerwerProxy))};
    // Of the rows with a proxy sentence, only CURLE_AUTH_ERROR and CURLE_PROXY get this far; the
    // others were answered above.
    if (Wiersz != nullptr && Proxy && Wiersz->ZdanieProxy != nullptr)
        return {Wiersz->Faza, Zdanie(Wiersz->ZdanieProxy, p_Fakty.SerwerProxy, p_Fakty.Serwer)};
    // Also taken behind a proxy when the row has no proxy sentence: CURLE_GOT_NOTHING then still
    // names the origin.
    if (Wiersz != nullptr && Wiersz->Zdanie != nullptr)
        return {Wiersz->Faza, Zdanie(Wiersz->Zdanie, p_Fakty.Serwer)};
    // Reached by codes without a row, which count as the HTTP phase, by rows with neither
    // sentence, which keep their own phase, and by CURLE_PROXY when no proxy address is known.
    return {Wiersz != nullptr ? Wiersz->Faza : F::Http,
            QStringLiteral("błąd połączenia z serwerem %1").arg(p_Fakty.Serwer)};
}

// Rows without sentences matter here: CURLE_OPERATION_TIMEDOUT gets its name from the table
// although its text comes from elsewhere.
QString NazwaKoduCurl(int p_Kod)
{
    if (const TWierszKodu* Wiersz = WierszKodu(p_Kod))
        return QString::fromLatin1(Wiersz->Nazwa);
    return QStringLiteral("CURLE_%1").arg(p_Kod);
}

QString NazwaKoduProxy(int p_Kod)
{
    // Without this test 0 would come out as "CURLPX_0", since the table has no row for it.
    if (p_Kod == CURLPX_OK)
        return {};
    if (const TWierszProxy* Wiersz = WierszProxy(p_Kod))
        return QString::fromLatin1(Wiersz->Nazwa);
    return QStringLiteral("CURLPX_%1").arg(p_Kod);
}

QString TekstSzczegolowTechnicznych(const QString& p_Opis)
{
    return QStringLiteral("Szczegóły techniczne: ") + p_Opis;
}

// The exact statuses come first and the 5xx range after them; what is left shares the last
// sentence. With 503 and "s:443" the result is "błąd po stronie serwera s:443 (błąd HTTP 503)",
// while 429 gives "serwer s:443 odrzucił żądanie (błąd HTTP 429)".
QString TekstBleduHttp(int p_Kod, const QString& p_Serwer)
{
    if (p_Kod == 401)
        return QStringLiteral("serwer %1 wymaga logowania albo odrzucił login i hasło (błąd HTTP 401)")
            .arg(p_Serwer);
    if (p_Kod == 403)
        return QStringLiteral("serwer %1 odmówił dostępu do zasobu (błąd HTTP 403)").arg(p_Serwer);
    // p_Serwer is the origin, not the proxy that refused, so this sentence leaves it out.
    if (p_Kod == 407)
        return QStringLiteral("serwer proxy odrzucił login lub hasło (błąd HTTP 407)");
    if (p_Kod >= 500)
        return QStringLiteral("błąd po stronie serwera %1 (błąd HTTP %2)").arg(p_Serwer).arg(p_Kod);
    return QStringLiteral("serwer %1 odrzucił żądanie (błąd HTTP %2)").arg(p_Serwer).arg(p_Kod);
}

} // namespace kw
