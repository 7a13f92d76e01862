#include "KWFunkcje/PrzesylaczPliku/InformacjeCurl.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <ctime>

namespace kw {

namespace {

// The longest text taken from a certificate or a library for the record.
constexpr qsizetype NajdluzszyTekst = 512;

QString Ogranicz(const QString& p_Tekst)
{
    return p_Tekst.size() > NajdluzszyTekst ? p_Tekst.left(NajdluzszyTekst) + QStringLiteral("...") : p_Tekst;
}

// libcurl's microseconds as milliseconds; -1 for a moment never reached.
double Czas(const TBibliotekaCurl& p_Curl, CURL* p_Uchwyt, CURLINFO p_Info)
{
    curl_off_t Us = 0;
    if (p_Curl.easy_getinfo(p_Uchwyt, p_Info, &Us) != CURLE_OK || Us <= 0)
        return -1;
    return static_cast<double>(Us) / 1000.0;
}

long Liczba(const TBibliotekaCurl& p_Curl, CURL* p_Uchwyt, CURLINFO p_Info)
{
    long Wartosc = 0;
    return p_Curl.easy_getinfo(p_Uchwyt, p_Info, &Wartosc) == CURLE_OK ? Wartosc : 0;
}

qint64 Rozmiar(const TBibliotekaCurl& p_Curl, CURL* p_Uchwyt, CURLINFO p_Info)
{
    curl_off_t Wartosc = 0;
    return p_Curl.easy_getinfo(p_Uchwyt, p_Info, &Wartosc) == CURLE_OK ? static_cast<qint64>(Wartosc) : 0;
}

QString Tekst(const TBibliotekaCurl& p_Curl, CURL* p_Uchwyt, CURLINFO p_Info)
{
    const char* Wartosc = nullptr;
    if (p_Curl.easy_getinfo(p_Uchwyt, p_Info, &Wartosc) != CURLE_OK || Wartosc == nullptr)
        return {};
    return Ogranicz(QString::fromUtf8(Wartosc));
}

QStringList SchematyLogowania(long p_Maska)
{
    QStringList Schematy;
    const struct
    {
        unsigned long Bit;
        const char* Nazwa;
    } Znane[] = {{CURLAUTH_BASIC, "Basic"},
                 {CURLAUTH_DIGEST, "Digest"},
                 {CURLAUTH_NTLM, "NTLM"},
                 {CURLAUTH_NEGOTIATE, "Negotiate"}};
    for (const auto& Schemat : Znane)
        if ((static_cast<unsigned long>(p_Maska) & Schemat.Bit) != 0)
            Schematy << QString::fromLatin1(Schemat.Nazwa);
    return Schematy;
}

QString WersjaHttp(long p_Wersja)
{
    switch (p_Wersja) {
    case CURL_HTTP_VERSION_1_0:
        return QStringLiteral("1.0");
    case CURL_HTTP_VERSION_1_1:
        return QStringLiteral("1.1");
    case CURL_HTTP_VERSION_2_0:
        return QStringLiteral("2");
    case CURL_HTTP_VERSION_3:
        return QStringLiteral("3");
    default:
        return {};
    }
}

// The peer's certificate, as libcurl describes the chain's first element.
void OdczytajCertyfikat(const TBibliotekaCurl& p_Curl, CURL* p_Uchwyt, TCertyfikatSerwera& p_Certyfikat)
{
    curl_certinfo* Lancuch = nullptr;
    if (p_Curl.easy_getinfo(p_Uchwyt, CURLINFO_CERTINFO, &Lancuch) != CURLE_OK || Lancuch == nullptr ||
        Lancuch->num_of_certs < 1)
        return;
    for (const curl_slist* Pole = Lancuch->certinfo[0]; Pole != nullptr; Pole = Pole->next) {
        const QString Linia = QString::fromUtf8(Pole->data);
        const qsizetype Dwukropek = Linia.indexOf(u':');
        if (Dwukropek < 0)
            continue;
        const QString Nazwa = Linia.left(Dwukropek);
        const QString Wartosc = Ogranicz(Linia.mid(Dwukropek + 1).trimmed());
        if (Nazwa == u"Subject")
            p_Certyfikat.Podmiot = Wartosc;
        else if (Nazwa == u"Issuer")
            p_Certyfikat.Wystawca = Wartosc;
        else if (Nazwa == u"Start date")
            p_Certyfikat.WazneOd = Wartosc;
        else if (Nazwa == u"Expire date")
            p_Certyfikat.WazneDo = Wartosc;
    }
}

// The certificate being looked at by this thread's handshake; OpenSSL's
// check callback carries no pointer of ours.
thread_local TCertyfikatSerwera* GOgladany = nullptr;

// "/CN=serwer/O=Firma" as libcurl writes names: "CN = serwer, O = Firma".
QString Nazwa(const TFunkcjeOpenSSL& p_OpenSSL, const void* p_Nazwa)
{
    char Bufor[NajdluzszyTekst] = {};
    if (p_Nazwa == nullptr || p_OpenSSL.X509_NAME_oneline(p_Nazwa, Bufor, sizeof Bufor) == nullptr)
        return {};
    QStringList Czesci;
    for (const QString& Czesc : QString::fromUtf8(Bufor).split(u'/', Qt::SkipEmptyParts))
        Czesci << QString(Czesc).replace(QLatin1String("="), QLatin1String(" = "));
    return Czesci.join(QStringLiteral(", "));
}

// As libcurl writes certificate dates: "Jan  2 20:14:20 2027 GMT".
QString Data(const TFunkcjeOpenSSL& p_OpenSSL, const void* p_Czas)
{
    std::tm Czas{};
    if (p_Czas == nullptr || p_OpenSSL.ASN1_TIME_to_tm(p_Czas, &Czas) != 1)
        return {};
    static const char* const Miesiace[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                           "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    return QStringLiteral("%1 %2 %3:%4:%5 %6 GMT")
        .arg(QString::fromLatin1(Miesiace[Czas.tm_mon % 12]))
        .arg(Czas.tm_mday, 2)
        .arg(Czas.tm_hour, 2, 10, QLatin1Char('0'))
        .arg(Czas.tm_min, 2, 10, QLatin1Char('0'))
        .arg(Czas.tm_sec, 2, 10, QLatin1Char('0'))
        .arg(Czas.tm_year + 1900);
}

int OgladajCertyfikatWeryfikacji(int p_Wynik, void* p_Sprawdzanie)
{
    const TFunkcjeOpenSSL& OpenSSL = FunkcjeOpenSSL();
    // The peer's own certificate is at depth 0; the verdict is left as it is.
    if (GOgladany != nullptr && OpenSSL.X509_STORE_CTX_get_error_depth(p_Sprawdzanie) == 0) {
        const void* Certyfikat = OpenSSL.X509_STORE_CTX_get_current_cert(p_Sprawdzanie);
        if (Certyfikat != nullptr) {
            GOgladany->Podmiot = Nazwa(OpenSSL, OpenSSL.X509_get_subject_name(Certyfikat));
            GOgladany->Wystawca = Nazwa(OpenSSL, OpenSSL.X509_get_issuer_name(Certyfikat));
            GOgladany->WazneOd = Data(OpenSSL, OpenSSL.X509_get0_notBefore(Certyfikat));
            GOgladany->WazneDo = Data(OpenSSL, OpenSSL.X509_get0_notAfter(Certyfikat));
        }
    }
    return p_Wynik;
}

} // namespace

void OdczytajInformacje(const TBibliotekaCurl& p_Curl, CURL* p_Uchwyt, TDiagnostykaPrzesylania& p_Wynik)
{
    p_Wynik.CzasNazwy = Czas(p_Curl, p_Uchwyt, CURLINFO_NAMELOOKUP_TIME_T);
    p_Wynik.CzasPolaczenia = Czas(p_Curl, p_Uchwyt, CURLINFO_CONNECT_TIME_T);
    p_Wynik.CzasTls = Czas(p_Curl, p_Uchwyt, CURLINFO_APPCONNECT_TIME_T);
    p_Wynik.CzasPrzedWyslaniem = Czas(p_Curl, p_Uchwyt, CURLINFO_PRETRANSFER_TIME_T);
    p_Wynik.CzasPierwszegoBajtu = Czas(p_Curl, p_Uchwyt, CURLINFO_STARTTRANSFER_TIME_T);
    p_Wynik.CzasCalkowity = Czas(p_Curl, p_Uchwyt, CURLINFO_TOTAL_TIME_T);

    const QString Ip = Tekst(p_Curl, p_Uchwyt, CURLINFO_PRIMARY_IP);
    if (!Ip.isEmpty()) {
        p_Wynik.AdresPolaczenia = Ip;
        p_Wynik.PortPolaczenia = static_cast<int>(Liczba(p_Curl, p_Uchwyt, CURLINFO_PRIMARY_PORT));
    }
    p_Wynik.BladSystemu = static_cast<int>(Liczba(p_Curl, p_Uchwyt, CURLINFO_OS_ERRNO));
    p_Wynik.KodConnect = static_cast<int>(Liczba(p_Curl, p_Uchwyt, CURLINFO_HTTP_CONNECTCODE));
    p_Wynik.SchematyProxy = SchematyLogowania(Liczba(p_Curl, p_Uchwyt, CURLINFO_PROXYAUTH_AVAIL));
    p_Wynik.BladProxy = static_cast<int>(Liczba(p_Curl, p_Uchwyt, CURLINFO_PROXY_ERROR));

    const long Weryfikacja = Liczba(p_Curl, p_Uchwyt, CURLINFO_SSL_VERIFYRESULT);
    if (p_Wynik.CzasTls > 0 || Weryfikacja != 0) {
        p_Wynik.WynikWeryfikacji = Weryfikacja;
        const TFunkcjeOpenSSL& OpenSSL = FunkcjeOpenSSL();
        if (OpenSSL.X509_verify_cert_error_string != nullptr)
            p_Wynik.OpisWeryfikacji =
                Ogranicz(QString::fromUtf8(OpenSSL.X509_verify_cert_error_string(Weryfikacja)));
    }
    // libcurl describes the certificate of a handshake that succeeded; a
    // refused one was seen while it was checked.
    TCertyfikatSerwera Opisany;
    OdczytajCertyfikat(p_Curl, p_Uchwyt, Opisany);
    if (Opisany.Znany())
        p_Wynik.Certyfikat = Opisany;

    p_Wynik.WersjaHttp = WersjaHttp(Liczba(p_Curl, p_Uchwyt, CURLINFO_HTTP_VERSION));
    p_Wynik.RozmiarNaglowkow = Liczba(p_Curl, p_Uchwyt, CURLINFO_HEADER_SIZE);
    p_Wynik.RozmiarTresci = Rozmiar(p_Curl, p_Uchwyt, CURLINFO_SIZE_DOWNLOAD_T);
    p_Wynik.Przekierowania = static_cast<int>(Liczba(p_Curl, p_Uchwyt, CURLINFO_REDIRECT_COUNT));
}

void OdczytajPolaczenieTls(const TBibliotekaCurl& p_Curl, CURL* p_Uchwyt, TDiagnostykaPrzesylania& p_Wynik)
{
    curl_tlssessioninfo* Sesja = nullptr;
    if (p_Curl.easy_getinfo(p_Uchwyt, CURLINFO_TLS_SSL_PTR, &Sesja) != CURLE_OK || Sesja == nullptr ||
        Sesja->backend != CURLSSLBACKEND_OPENSSL || Sesja->internals == nullptr)
        return;
    const TFunkcjeOpenSSL& OpenSSL = FunkcjeOpenSSL();
    if (OpenSSL.SSL_get_version != nullptr)
        p_Wynik.WersjaTls = Ogranicz(QString::fromLatin1(OpenSSL.SSL_get_version(Sesja->internals)));
    if (OpenSSL.SSL_get_current_cipher != nullptr && OpenSSL.SSL_CIPHER_get_name != nullptr) {
        const void* Szyfr = OpenSSL.SSL_get_current_cipher(Sesja->internals);
        if (Szyfr != nullptr)
            p_Wynik.Szyfr = Ogranicz(QString::fromLatin1(OpenSSL.SSL_CIPHER_get_name(Szyfr)));
    }
}

CURLcode OgladajCertyfikatCb(CURL*, void* p_Kontekst, void* p_Certyfikat)
{
    const TFunkcjeOpenSSL& OpenSSL = FunkcjeOpenSSL();
    if (!OpenSSL.MozeOgladacCertyfikat())
        return CURLE_OK;
    GOgladany = static_cast<TCertyfikatSerwera*>(p_Certyfikat);
    OpenSSL.SSL_CTX_set_verify(p_Kontekst, OpenSSL.SSL_CTX_get_verify_mode(p_Kontekst),
                               &OgladajCertyfikatWeryfikacji);
    return CURLE_OK;
}

void ZakonczOgladanieCertyfikatu()
{
    GOgladany = nullptr;
}

QString AdresGniazda(const sockaddr* p_Adres)
{
    char Bufor[INET6_ADDRSTRLEN] = {};
    if (p_Adres->sa_family == AF_INET) {
        const auto* V4 = reinterpret_cast<const sockaddr_in*>(p_Adres);
        if (inet_ntop(AF_INET, &V4->sin_addr, Bufor, sizeof Bufor) != nullptr)
            return QStringLiteral("%1:%2").arg(QString::fromLatin1(Bufor)).arg(ntohs(V4->sin_port));
    } else if (p_Adres->sa_family == AF_INET6) {
        const auto* V6 = reinterpret_cast<const sockaddr_in6*>(p_Adres);
        if (inet_ntop(AF_INET6, &V6->sin6_addr, Bufor, sizeof Bufor) != nullptr)
            return QStringLiteral("[%1]:%2").arg(QString::fromLatin1(Bufor)).arg(ntohs(V6->sin6_port));
    }
    return {};
}

TFazaPrzesylania FazaWedlugPostepu(const TDiagnostykaPrzesylania& p_Wynik, bool p_Https, bool p_ProxyTunel,
                                   bool p_Wyslane)
{
    if (p_Wynik.AdresyProbowane.isEmpty())
        return TFazaPrzesylania::Nazwa;
    if (p_Wynik.CzasPolaczenia < 0)
        return TFazaPrzesylania::Polaczenie;
    if (p_ProxyTunel && p_Wynik.KodConnect != 200)
        return TFazaPrzesylania::Proxy;
    if (p_Https && p_Wynik.CzasTls < 0)
        return TFazaPrzesylania::Tls;
    if (!p_Wyslane || p_Wynik.CzasPierwszegoBajtu < 0)
        return TFazaPrzesylania::Http;
    return TFazaPrzesylania::Tresc;
}

} // namespace kw
