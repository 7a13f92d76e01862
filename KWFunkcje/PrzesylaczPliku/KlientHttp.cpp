#include "KWFunkcje/PrzesylaczPliku/KlientHttp.h"

#include "KWFunkcje/PrzesylaczPliku/BledyKlienta.h"
#include "KWFunkcje/PrzesylaczPliku/InformacjeCurl.h"
#include "KWFunkcje/PrzesylaczPliku/TekstyBledow.h"
#include "KWFunkcje/PrzesylaczPliku/TekstyBledowCurl.h"
#include "KWFunkcje/PrzesylaczPliku/TekstyStatusu.h"
#include "KWFunkcje/UstawieniaPolaczenia.h"
#include "platforma/BibliotekaCurl.h"
#include "platforma/KonwersjeLiczb.h"
#include "platforma/PlikZwykly.h"
#include "platforma/Strumienie.h"

#include <QFile>
#include <QUrl>

#include <openssl/x509_vfy.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <exception>

namespace kw {

namespace {

using Zegar = std::chrono::steady_clock;

// The client's own messages of its time-out errors (the worker shows its Polish texts).
constexpr const char* TekstCzasuOdczytu = "Read timed out.";
constexpr const char* TekstCzasuPolaczenia = "Connect timed out.";
// Receive buffer: the size the curl tool reads with.
constexpr long RozmiarBufora = 100 * 1024;
// A body into a file goes out in writes of this size, not one per TLS record.
constexpr qsizetype RozmiarZapisuPliku = 1024 * 1024;
// A body of unknown size into memory grows step by step while it is small;
// past this it gets room up to the ceiling at once (see ZarezerwujDoLimitu).
constexpr qint64 ProgRezerwacjiDoLimitu = 8 * 1024 * 1024;

enum class TRodzajZadania
{
    Get,
    Put,
    Head
};

struct TUsuwaczUchwytu
{
    const TBibliotekaCurl* Curl;
    void operator()(CURL* p_Uchwyt) const { Curl->easy_cleanup(p_Uchwyt); }
};

struct TUsuwaczListy
{
    const TBibliotekaCurl* Curl;
    void operator()(curl_slist* p_Lista) const { Curl->slist_free_all(p_Lista); }
};

const TBibliotekaCurl& ZaladowanyCurl()
{
    QString Blad;
    const TBibliotekaCurl* Curl = BibliotekaCurl(&Blad);
    if (Curl == nullptr)
        throw EBladKlientaHttp(QStringLiteral("Nie można załadować biblioteki %1: %2")
                                   .arg(QString::fromLatin1(PlikBibliotekiCurl), Blad));
    return *Curl;
}

bool PonizejTls12(TWersjaSSL p_Wersja)
{
    return p_Wersja == TWersjaSSL::sslvTLSv1_1 || p_Wersja == TWersjaSSL::sslvTLSv1 ||
           p_Wersja == TWersjaSSL::sslvSSLv2;
}

long WersjaDlaCurl(TWersjaSSL p_Wersja)
{
    if (p_Wersja == TWersjaSSL::sslvTLSv1_2)
        return static_cast<long>(CURL_SSLVERSION_TLSv1_2) | static_cast<long>(CURL_SSLVERSION_MAX_TLSv1_2);
    return CURL_SSLVERSION_TLSv1_2;
}

// A header value as it may go on the wire: a line break in a user-chosen
// client name would start a header line of its own.
QString JakoWartoscNaglowka(QString p_Wartosc)
{
    p_Wartosc.remove(QLatin1Char('\r'));
    p_Wartosc.remove(QLatin1Char('\n'));
    return p_Wartosc;
}

// The address as libcurl wants it: spaces and non-ASCII percent-encoded.
QByteArray AdresDlaCurl(const QString& p_Adres)
{
    bool Proste = true;
    for (const QChar Znak : p_Adres)
        Proste = Proste && Znak.unicode() > 0x20 && Znak.unicode() < 0x7F;
    return Proste ? p_Adres.toLatin1() : QUrl(p_Adres, QUrl::TolerantMode).toEncoded();
}

// A name the server chose, fit for a message: printable, and short.
QString JakoNazwaOdSerwera(const QByteArray& p_Nazwa)
{
    constexpr qsizetype NajdluzszaNazwa = 40;
    QString Nazwa;
    for (const char Znak : p_Nazwa.left(NajdluzszaNazwa))
        Nazwa += Znak > 0x20 && Znak < 0x7F ? QChar::fromLatin1(Znak) : QChar(u'?');
    return p_Nazwa.size() > NajdluzszaNazwa ? Nazwa + QStringLiteral("...") : Nazwa;
}

bool AdresHttps(const QString& p_Adres)
{
    return p_Adres.trimmed().startsWith(QLatin1String("https://"), Qt::CaseInsensitive);
}

// What a failed peer check says about its cause: OpenSSL's verdict on the
// chain, or, when the chain passed, libcurl's own host-name check, which
// fails without recording a verdict (the value stays "unspecified").
TPrzyczynaTLS PrzyczynaWeryfikacji(long p_Wynik)
{
    switch (p_Wynik) {
    case X509_V_OK:
    case X509_V_ERR_UNSPECIFIED:
    case X509_V_ERR_HOSTNAME_MISMATCH:
    case X509_V_ERR_IP_ADDRESS_MISMATCH:
        return TPrzyczynaTLS::InnaNazwaHosta;
    case X509_V_ERR_CERT_HAS_EXPIRED:
    case X509_V_ERR_CERT_NOT_YET_VALID:
        return TPrzyczynaTLS::CertyfikatNiewazny;
    default:
        return TPrzyczynaTLS::NiezaufanyCertyfikat;
    }
}

// A host for CURLOPT_PROXY: an IPv6 literal needs its brackets.
QByteArray HostDlaCurl(const QString& p_Host)
{
    if (p_Host.contains(u':') && !p_Host.startsWith(u'['))
        return '[' + p_Host.toUtf8() + ']';
    return p_Host.toUtf8();
}

int PortProxy(const QString& p_Port)
{
    std::int32_t Port = 0;
    return TryStrToInt(p_Port.trimmed(), Port) && Port >= 1 && Port <= 65535 ? Port : 80;
}

// The origin of an address as "host:port", for messages.
QString SerwerAdresu(const QString& p_Adres)
{
    const QUrl Url(p_Adres.trimmed(), QUrl::TolerantMode);
    QString Host = Url.host();
    if (Host.contains(u':'))
        Host = u'[' + Host + u']';
    const int Domyslny = Url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0 ? 443 : 80;
    return Host + u':' + QString::number(Url.port(Domyslny));
}

// The user name an NTLM proxy gets: "domain\user" loses its domain.
QString UzytkownikNtlm(const QString& p_Uzytkownik)
{
    return p_Uzytkownik.mid(p_Uzytkownik.indexOf(u'\\') + 1);
}

} // namespace

struct TKlientHttp::TDane
{
    TDane(const TBibliotekaCurl& p_Curl, IZdarzeniaKlienta& p_Zdarzenia, const std::atomic<bool>& p_Przerwano)
        : Curl(p_Curl), Zdarzenia(p_Zdarzenia), Przerwano(p_Przerwano),
          Uchwyt(nullptr, TUsuwaczUchwytu{&p_Curl}), Naglowki(nullptr, TUsuwaczListy{&p_Curl})
    {}

    const TBibliotekaCurl& Curl;
    IZdarzeniaKlienta& Zdarzenia;
    const std::atomic<bool>& Przerwano;
    std::unique_ptr<CURL, TUsuwaczUchwytu> Uchwyt;
    std::unique_ptr<curl_slist, TUsuwaczListy> Naglowki;
    char BuforBledu[CURL_ERROR_SIZE] = {};
    TKonfiguracjaKlienta Konfiguracja;

    // State of the running request.
    TRodzajZadania Rodzaj = TRodzajZadania::Get;
    TStream* Strumien = nullptr;
    qint64 PoczatekStrumienia = 0;
    int Kod = 0;
    QString LiniaStatusu;
    bool Przekierowanie = false;
    QByteArray Lokalizacja; // Location of the last answer
    bool Https = false;
    bool ProxyTls = false;
    // The memory stream a body goes to, when it has a ceiling.
    TMemoryStream* Pamiec = nullptr;
    // Its room was taken up to the ceiling for this body.
    bool RezerwaDoLimitu = false;
    qint64 DlugoscTresci = -1;
    // The answer names a content encoding that libcurl decodes: its
    // Content-Length is not the size of the body.
    bool Zakodowana = false;
    // The request went out on a ready connection: from here on silence counts
    // against the read time-out, and a libcurl time-out is a read time-out.
    bool Wyslane = false;
    bool CzasDanychMinal = false;
    Zegar::time_point OstatniaAktywnosc;
    qint64 OstatniLicznik = 0;
    std::exception_ptr BladWywolania;
    // The head of the final answer has arrived: what fails now fails in the body.
    bool NaglowkiOdebrane = false;
    // The proxy as "host:port" (empty: none), and whether it tunnels with CONNECT.
    QString SerwerProxy;
    bool ProxyTunel = false;
    TDiagnostykaPrzesylania Diagnostyka;
    int LiczbaZadan = 0;
    // What the body has brought for a stream that is not in memory, not yet written.
    QByteArray DoZapisu;
    qint64 OstatniaZmiana = -1;

    void Aktywnosc() { OstatniaAktywnosc = Zegar::now(); }

    template <typename T> void Ustaw(CURLoption p_Opcja, T p_Wartosc)
    {
        const CURLcode Wynik = Curl.easy_setopt(Uchwyt.get(), p_Opcja, p_Wartosc);
        if (Wynik != CURLE_OK)
            throw EBladKlientaHttp(QString::fromUtf8(Curl.easy_strerror(Wynik)));
    }
    void UstawTekst(CURLoption p_Opcja, const QString& p_Wartosc)
    {
        const QByteArray Utf8 = p_Wartosc.toUtf8();
        Ustaw(p_Opcja, Utf8.constData()); // libcurl copies option strings
    }

    void UstawProxy();
    void UstawZdarzenia();
    void Wykonaj(TRodzajZadania p_Rodzaj, const QString& p_Adres, TStream* p_Strumien);
    [[noreturn]] void ZglosBlad(CURLcode p_Kod);
    [[noreturn]] void ZglosBladHttp();
    void RozpocznijDiagnostyke(const QString& p_Adres);
    TPrzyczynaTLS PrzyczynaTLS(CURLcode p_Kod) const;
    void SprawdzLimit(qint64 p_Rozmiar) const;
    void SprawdzKodowanie(const QByteArray& p_Wartosc);
    void KoniecNaglowkow();
    void ZrobMiejsce(qint64 p_Dlugosc);
    void Zapisz(const char* p_Bufor, qint64 p_Dlugosc);
    void Oproznij();
    void ZarezerwujDoLimitu();

    // A callback must not let an exception cross libcurl: it is kept here and
    // raised again once curl_easy_perform has returned.
    template <typename F, typename W> W Chron(F p_Funkcja, W p_WartoscBledu) noexcept
    {
        try {
            return p_Funkcja();
        } catch (...) {
            if (!BladWywolania)
                BladWywolania = std::current_exception();
            return p_WartoscBledu;
        }
    }

    static size_t NaglowekCb(char* p_Bufor, size_t p_Rozmiar, size_t p_Liczba, void* p_Dane);
    static size_t ZapisCb(char* p_Bufor, size_t p_Rozmiar, size_t p_Liczba, void* p_Dane);
    static size_t OdczytCb(char* p_Bufor, size_t p_Rozmiar, size_t p_Liczba, void* p_Dane);
    static int PrzewinCb(void* p_Dane, curl_off_t p_Przesuniecie, int p_Skad);
    static int PostepCb(void* p_Dane, curl_off_t p_DlCalosc, curl_off_t p_DlTeraz, curl_off_t p_UlCalosc,
                        curl_off_t p_UlTeraz);
    static int PrzedZadaniemCb(void* p_Dane, char* p_IpSerwera, char* p_IpLokalne, int p_PortSerwera,
                               int p_PortLokalny);
    static int GniazdoCb(void* p_Dane, curl_socket_t p_Gniazdo, curlsocktype p_Cel);
    static curl_socket_t OtworzGniazdoCb(void* p_Dane, curlsocktype p_Cel, curl_sockaddr* p_Adres);
    static int ZamknijGniazdoCb(void* p_Dane, curl_socket_t p_Gniazdo);
};

// --- libcurl callbacks ---------------------------------------------------------

size_t TKlientHttp::TDane::NaglowekCb(char* p_Bufor, size_t p_Rozmiar, size_t p_Liczba, void* p_Dane)
{
    TDane& D = *static_cast<TDane*>(p_Dane);
    const size_t Dlugosc = p_Rozmiar * p_Liczba;
    return D.Chron(
        [&] {
            D.Aktywnosc();
            const QByteArray Linia = QByteArray(p_Bufor, static_cast<qsizetype>(Dlugosc)).trimmed();
            if (Linia.startsWith("HTTP/")) {
                D.LiniaStatusu = QString::fromLatin1(Linia);
                D.Kod = Linia.split(' ').value(1).toInt();
                D.Przekierowanie = false;
                D.Lokalizacja.clear();
                D.DlugoscTresci = -1;
                D.Zakodowana = false;
                D.Diagnostyka.Kodowanie.clear();
                D.Diagnostyka.DlugoscTresci = -1;
            } else if (Linia.isEmpty()) {
                D.KoniecNaglowkow();
            } else {
                const qsizetype Dwukropek = Linia.indexOf(':');
                const QByteArray Nazwa = Linia.left(Dwukropek).trimmed().toLower();
                if (Nazwa == "location") {
                    D.Lokalizacja = Linia.mid(Dwukropek + 1).trimmed();
                    D.Przekierowanie = !D.Lokalizacja.isEmpty();
                } else if (Nazwa == "content-length") {
                    D.DlugoscTresci = Linia.mid(Dwukropek + 1).trimmed().toLongLong();
                    D.Diagnostyka.DlugoscTresci = D.DlugoscTresci;
                } else if (Nazwa == "content-encoding") {
                    D.Diagnostyka.Kodowanie = JakoNazwaOdSerwera(Linia.mid(Dwukropek + 1).trimmed());
                    D.SprawdzKodowanie(Linia.mid(Dwukropek + 1));
                }
            }
            return Dlugosc;
        },
        size_t{0});
}

// libcurl decodes whatever encoding it knows, not only the ones the request
// offered, and a zstd or brotli decoder keeps a window of its own (zstd up to
// 128 MiB, for each of up to five stacked encodings) that the ceiling on the
// decoded body does not count. Only what was offered is taken.
void TKlientHttp::TDane::SprawdzKodowanie(const QByteArray& p_Wartosc)
{
    if (!Konfiguracja.Kompresja)
        return; // nothing is decoded: the body arrives as it was sent
    for (const QByteArray& Element : p_Wartosc.split(',')) {
        const QByteArray Kodowanie = Element.trimmed().toLower();
        if (Kodowanie.isEmpty() || Kodowanie == "identity")
            continue;
        if (Kodowanie != "gzip" && Kodowanie != "x-gzip" && Kodowanie != "deflate") {
            // An error's body is never used: its status says what went wrong.
            if (Kod >= 400)
                ZglosBladHttp();
            throw EOdpowiedzOdrzucona(TekstNieobslugiwaneKodowanie(JakoNazwaOdSerwera(Kodowanie)));
        }
        Zakodowana = true;
    }
}

void TKlientHttp::TDane::KoniecNaglowkow()
{
    const bool Informacyjna = Kod >= 100 && Kod < 200;
    const bool Przekierowana = Kod >= 300 && Kod < 400 && Przekierowanie;
    if (Informacyjna || Przekierowana)
        return;
    NaglowkiOdebrane = true;
    if (Rodzaj != TRodzajZadania::Get)
        return;
    const qint64 Rozmiar = DlugoscTresci > 0 ? DlugoscTresci : 0;
    OstatniLicznik = 0;
    Zdarzenia.PoczatekPracy(Rozmiar);
    if (Pamiec == nullptr || Kod < 200 || Kod >= 300)
        return;
    // A compressed body may still expand past the ceiling: the writes check that.
    SprawdzLimit(Rozmiar);
    if (Rozmiar > 0 && !Zakodowana) {
        // Room for the announced body at once: one allocation, no copy as it grows.
        Pamiec->SetCapacity(Pamiec->Position() + Rozmiar);
    } else if (Pamiec->Capacity() - Pamiec->Position() > ProgRezerwacjiDoLimitu) {
        // A large block left by an earlier body may have been prepared for a
        // known size, and such a block grows only by a copy of itself (see
        // TMemoryStream::TRoom): exchanged now, while it holds none of this body.
        ZarezerwujDoLimitu();
    }
}

void TKlientHttp::TDane::SprawdzLimit(qint64 p_Rozmiar) const
{
    if (Konfiguracja.LimitPamieci > 0 && p_Rozmiar > Konfiguracja.LimitPamieci)
        throw EOdpowiedzOdrzucona(TekstPrzekroczonyLimitPamieci(Konfiguracja.LimitPamieci));
}

// Room for the next p_Dlugosc bytes of a body into memory whose size is not
// known in advance.
void TKlientHttp::TDane::ZrobMiejsce(qint64 p_Dlugosc)
{
    const qint64 Potrzebne = Strumien->Position() + p_Dlugosc;
    if (Potrzebne <= Pamiec->Capacity() || Konfiguracja.LimitPamieci <= 0)
        return;
    if (Potrzebne - PoczatekStrumienia > ProgRezerwacjiDoLimitu)
        ZarezerwujDoLimitu();
}

// libcurl hands a body over one TLS record (16 KiB) at a time. Every write to
// a file costs the file system a fixed amount on top of its bytes (the file's
// times, its journal), so a file gets the body in large writes. A memory
// stream takes every piece as it comes.
void TKlientHttp::TDane::Zapisz(const char* p_Bufor, qint64 p_Dlugosc)
{
    if (Pamiec != nullptr) {
        Strumien->WriteBuffer(p_Bufor, p_Dlugosc);
        return;
    }
    if (DoZapisu.size() + p_Dlugosc > RozmiarZapisuPliku)
        Oproznij();
    if (p_Dlugosc >= RozmiarZapisuPliku) {
        Strumien->WriteBuffer(p_Bufor, p_Dlugosc);
        return;
    }
    if (DoZapisu.capacity() < RozmiarZapisuPliku)
        DoZapisu.reserve(RozmiarZapisuPliku);
    DoZapisu.append(p_Bufor, static_cast<qsizetype>(p_Dlugosc));
}

void TKlientHttp::TDane::Oproznij()
{
    if (DoZapisu.isEmpty())
        return;
    // Emptied also when the write fails: nothing is written twice.
    const struct TOproznienie
    {
        QByteArray& Bufor;
        ~TOproznienie() { Bufor.resize(0); }
    } Oproznienie{DoZapisu};
    Strumien->WriteBuffer(DoZapisu.constData(), DoZapisu.size());
}

// Room up to the ceiling in one block: address space only, its pages become
// resident as they are written, and the block never grows again, so it is
// never copied, whatever the allocator does (a copy would hold the body
// twice). Nothing past the ceiling is reserved. A system that will not
// promise that much address space leaves the stream to grow step by step.
void TKlientHttp::TDane::ZarezerwujDoLimitu()
{
    const qint64 Granica = PoczatekStrumienia + Konfiguracja.LimitPamieci;
    if (Granica <= Pamiec->Capacity())
        return;
    try {
        Pamiec->SetCapacity(Granica, TMemoryStream::TRoom::Reserved);
        RezerwaDoLimitu = true;
    } catch (const std::bad_alloc&) {
    }
}

size_t TKlientHttp::TDane::ZapisCb(char* p_Bufor, size_t p_Rozmiar, size_t p_Liczba, void* p_Dane)
{
    TDane& D = *static_cast<TDane*>(p_Dane);
    const size_t Dlugosc = p_Rozmiar * p_Liczba;
    return D.Chron(
        [&]() -> size_t {
            D.Aktywnosc();
            if (D.Przerwano.load())
                return 0;
            // Only a success's body reaches the target: not an error's, not
            // a redirect's that is not followed, not the answer to a PUT.
            if (D.Kod < 200 || D.Kod >= 300 || D.Rodzaj != TRodzajZadania::Get)
                return Dlugosc;
            if (D.Pamiec != nullptr) {
                D.SprawdzLimit(D.Strumien->Position() - D.PoczatekStrumienia + static_cast<qint64>(Dlugosc));
                D.ZrobMiejsce(static_cast<qint64>(Dlugosc));
            }
            D.Zapisz(p_Bufor, static_cast<qint64>(Dlugosc));
            return Dlugosc;
        },
        size_t{0});
}

size_t TKlientHttp::TDane::OdczytCb(char* p_Bufor, size_t p_Rozmiar, size_t p_Liczba, void* p_Dane)
{
    TDane& D = *static_cast<TDane*>(p_Dane);
    return D.Chron(
        [&]() -> size_t {
            D.Aktywnosc();
            if (D.Przerwano.load())
                return CURL_READFUNC_ABORT;
            return static_cast<size_t>(D.Strumien->Read(p_Bufor, static_cast<qint64>(p_Rozmiar * p_Liczba)));
        },
        size_t{CURL_READFUNC_ABORT});
}

int TKlientHttp::TDane::PrzewinCb(void* p_Dane, curl_off_t p_Przesuniecie, int p_Skad)
{
    TDane& D = *static_cast<TDane*>(p_Dane);
    if (p_Skad != SEEK_SET)
        return CURL_SEEKFUNC_CANTSEEK;
    return D.Chron(
        [&] {
            D.Strumien->SetPosition(D.PoczatekStrumienia + p_Przesuniecie);
            return CURL_SEEKFUNC_OK;
        },
        CURL_SEEKFUNC_FAIL);
}

int TKlientHttp::TDane::PostepCb(void* p_Dane, curl_off_t, curl_off_t p_DlTeraz, curl_off_t,
                                 curl_off_t p_UlTeraz)
{
    TDane& D = *static_cast<TDane*>(p_Dane);
    return D.Chron(
        [&] {
            if (D.Przerwano.load())
                return 1;
            // libcurl also calls here while nothing moves; only a changed count is work.
            const qint64 Licznik = D.Rodzaj == TRodzajZadania::Put ? p_UlTeraz : p_DlTeraz;
            if (Licznik != D.OstatniLicznik) {
                D.OstatniLicznik = Licznik;
                D.Aktywnosc();
                D.Zdarzenia.Praca(Licznik);
            }
            const auto Cisza = Zegar::now() - D.OstatniaAktywnosc;
            if (D.Wyslane && Cisza > std::chrono::milliseconds(D.Konfiguracja.CzasNaDane)) {
                D.CzasDanychMinal = true;
                return 1;
            }
            return 0;
        },
        1);
}

int TKlientHttp::TDane::PrzedZadaniemCb(void* p_Dane, char*, char*, int, int)
{
    TDane& D = *static_cast<TDane*>(p_Dane);
    return D.Chron(
        [&] {
            D.Wyslane = true;
            D.Aktywnosc();
            OdczytajPolaczenieTls(D.Curl, D.Uchwyt.get(), D.Diagnostyka);
            D.Zdarzenia.ZmianaStatusu(hsConnected);
            if (D.Rodzaj == TRodzajZadania::Put) {
                D.OstatniLicznik = 0;
                D.Zdarzenia.PoczatekPracy(D.Strumien->Size() - D.PoczatekStrumienia);
            }
            return CURL_PREREQFUNC_OK;
        },
        CURL_PREREQFUNC_ABORT);
}

int TKlientHttp::TDane::GniazdoCb(void* p_Dane, curl_socket_t, curlsocktype p_Cel)
{
    TDane& D = *static_cast<TDane*>(p_Dane);
    return D.Chron(
        [&] {
            if (p_Cel == CURLSOCKTYPE_IPCXN) {
                D.Wyslane = false;
                D.Zdarzenia.ZmianaStatusu(hsConnecting);
            }
            return CURL_SOCKOPT_OK;
        },
        CURL_SOCKOPT_ERROR);
}

// Every address a connection is tried to, the proxy's or the origin's.
curl_socket_t TKlientHttp::TDane::OtworzGniazdoCb(void* p_Dane, curlsocktype p_Cel, curl_sockaddr* p_Adres)
{
    TDane& D = *static_cast<TDane*>(p_Dane);
    constexpr qsizetype NajwiecejAdresow = 32;
    D.Chron(
        [&] {
            const QString Adres = AdresGniazda(&p_Adres->addr);
            if (p_Cel == CURLSOCKTYPE_IPCXN && !Adres.isEmpty() &&
                D.Diagnostyka.AdresyProbowane.size() < NajwiecejAdresow)
                D.Diagnostyka.AdresyProbowane << Adres;
            return 0;
        },
        0);
    return socket(p_Adres->family, p_Adres->socktype | SOCK_CLOEXEC, p_Adres->protocol);
}

int TKlientHttp::TDane::ZamknijGniazdoCb(void* p_Dane, curl_socket_t p_Gniazdo)
{
    TDane& D = *static_cast<TDane*>(p_Dane);
    // Also called from curl_easy_cleanup, where nothing could take an error
    // further: a failed status report must not keep the socket open.
    D.Chron([&] { return (D.Zdarzenia.ZmianaStatusu(hsDisconnecting), 0); }, 0);
    const int Wynik = close(p_Gniazdo);
    D.Chron([&] { return (D.Zdarzenia.ZmianaStatusu(hsDisconnected), 0); }, 0);
    return Wynik;
}

// --- configuration ---------------------------------------------------------------

void TKlientHttp::TDane::UstawZdarzenia()
{
    Ustaw(CURLOPT_HEADERFUNCTION, &NaglowekCb);
    Ustaw(CURLOPT_HEADERDATA, this);
    Ustaw(CURLOPT_WRITEFUNCTION, &ZapisCb);
    Ustaw(CURLOPT_WRITEDATA, this);
    Ustaw(CURLOPT_READFUNCTION, &OdczytCb);
    Ustaw(CURLOPT_READDATA, this);
    Ustaw(CURLOPT_SEEKFUNCTION, &PrzewinCb);
    Ustaw(CURLOPT_SEEKDATA, this);
    Ustaw(CURLOPT_NOPROGRESS, 0L);
    Ustaw(CURLOPT_XFERINFOFUNCTION, &PostepCb);
    Ustaw(CURLOPT_XFERINFODATA, this);
    Ustaw(CURLOPT_PREREQFUNCTION, &PrzedZadaniemCb);
    Ustaw(CURLOPT_PREREQDATA, this);
    Ustaw(CURLOPT_SOCKOPTFUNCTION, &GniazdoCb);
    Ustaw(CURLOPT_SOCKOPTDATA, this);
    Ustaw(CURLOPT_CLOSESOCKETFUNCTION, &ZamknijGniazdoCb);
    Ustaw(CURLOPT_OPENSOCKETFUNCTION, &OtworzGniazdoCb);
    Ustaw(CURLOPT_OPENSOCKETDATA, this);
    Ustaw(CURLOPT_SSL_CTX_FUNCTION, &OgladajCertyfikatCb);
    Ustaw(CURLOPT_SSL_CTX_DATA, &Diagnostyka.Certyfikat);
    Ustaw(CURLOPT_CLOSESOCKETDATA, this);
}

void TKlientHttp::TDane::UstawProxy()
{
    const TUstawieniaProxy& U = Konfiguracja.Proxy;
    const QString Host = UsunProtokol(U.Proxy_Adres).trimmed();
    ProxyTls = false;
    SerwerProxy.clear();
    if (!U.Proxy_Uzywaj || Host.isEmpty()) {
        // An empty proxy also keeps libcurl from taking one from the environment.
        Ustaw(CURLOPT_PROXY, "");
        return;
    }
    Ustaw(CURLOPT_PROXY, HostDlaCurl(Host).constData());
    Ustaw(CURLOPT_PROXYPORT, static_cast<long>(PortProxy(U.Proxy_Port)));
    // SOCKS 4 resolves the target here; SOCKS 5 hands the proxy the name.
    const bool Socks = U.Proxy_TypSerwera == TypSerweraSocks4 || U.Proxy_TypSerwera == TypSerweraSocks5;
    long Typ = CURLPROXY_HTTP;
    // "https://" marks a TLS proxy: verified as any peer, so its login never
    // travels in clear text.
    ProxyTls = !Socks && AdresHttps(U.Proxy_Adres);
    if (ProxyTls) {
        Typ = CURLPROXY_HTTPS;
        Ustaw(CURLOPT_PROXY_SSL_VERIFYPEER, 1L);
        Ustaw(CURLOPT_PROXY_SSL_VERIFYHOST, 2L);
        Ustaw(CURLOPT_PROXY_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
        if (!Konfiguracja.PlikCA.isEmpty()) {
            Ustaw(CURLOPT_PROXY_CAINFO, QFile::encodeName(Konfiguracja.PlikCA).constData());
            Ustaw(CURLOPT_PROXY_CAPATH, static_cast<const char*>(nullptr));
        }
    } else if (U.Proxy_TypSerwera == TypSerweraSocks4)
        Typ = CURLPROXY_SOCKS4;
    else if (U.Proxy_TypSerwera == TypSerweraSocks5)
        Typ = CURLPROXY_SOCKS5_HOSTNAME;
    Ustaw(CURLOPT_PROXYTYPE, Typ);
    SerwerProxy = QString::fromUtf8(HostDlaCurl(Host)) + u':' + QString::number(PortProxy(U.Proxy_Port));
    const char* Schemat = Typ == CURLPROXY_HTTPS             ? "https"
                          : Typ == CURLPROXY_SOCKS4          ? "socks4"
                          : Typ == CURLPROXY_SOCKS5_HOSTNAME ? "socks5"
                                                             : "http";
    Diagnostyka.Proxy = QString::fromLatin1(Schemat) + QStringLiteral("://") + SerwerProxy;
    if (Konfiguracja.ProxyWlasne)
        Ustaw(CURLOPT_NOPROXY, ""); // a proxy of our own serves every host

    if (U.Proxy_NTLM) {
        // NTLM only: the password never goes out as Basic. A SOCKS proxy gets no login.
        if (!Socks) {
            Ustaw(CURLOPT_PROXYAUTH, static_cast<unsigned long>(CURLAUTH_NTLM));
            UstawTekst(CURLOPT_PROXYUSERNAME, UzytkownikNtlm(U.Proxy_Uzytkownik));
            UstawTekst(CURLOPT_PROXYPASSWORD, U.Proxy_Haslo);
        }
    } else if (U.Proxy_Autentykacja) {
        if (!Socks)
            Ustaw(CURLOPT_PROXYAUTH, static_cast<unsigned long>(CURLAUTH_BASIC));
        UstawTekst(CURLOPT_PROXYUSERNAME, U.Proxy_Uzytkownik);
        UstawTekst(CURLOPT_PROXYPASSWORD, U.Proxy_Haslo);
    }
}

// --- requests ----------------------------------------------------------------------

void TKlientHttp::TDane::Wykonaj(TRodzajZadania p_Rodzaj, const QString& p_Adres, TStream* p_Strumien)
{
    if (Przerwano.load())
        throw EPrzesylaniePrzerwane(TekstPrzerwanoPobieranie());
    if (PonizejTls12(Konfiguracja.WersjaSSL))
        throw ESSLConnectError(QString::fromLatin1(SSLConnectPrzedrostek) +
                               QStringLiteral("\rThe method is below TLS 1.2 and is not offered."));

    Rodzaj = p_Rodzaj;
    Strumien = p_Strumien;
    PoczatekStrumienia = p_Strumien != nullptr ? p_Strumien->Position() : 0;
    Kod = 0;
    LiniaStatusu.clear();
    Przekierowanie = false;
    Lokalizacja.clear();
    DlugoscTresci = -1;
    Zakodowana = false;
    Pamiec = p_Rodzaj == TRodzajZadania::Get ? dynamic_cast<TMemoryStream*>(p_Strumien) : nullptr;
    RezerwaDoLimitu = false;
    Https = AdresHttps(p_Adres);
    Wyslane = false;
    CzasDanychMinal = false;
    OstatniLicznik = 0;
    BladWywolania = nullptr;
    NaglowkiOdebrane = false;
    OstatniaZmiana = -1;
    BuforBledu[0] = '\0';
    RozpocznijDiagnostyke(p_Adres);
    ++LiczbaZadan;
    Aktywnosc();

    Ustaw(CURLOPT_URL, AdresDlaCurl(p_Adres).constData());
    // Once encrypted, never down to plain http.
    Ustaw(CURLOPT_REDIR_PROTOCOLS_STR, Https ? "https" : "http,https");
    switch (p_Rodzaj) {
    case TRodzajZadania::Get:
        Ustaw(CURLOPT_HTTPGET, 1L);
        break;
    case TRodzajZadania::Put:
        Ustaw(CURLOPT_UPLOAD, 1L);
        Ustaw(CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(p_Strumien->Size() - PoczatekStrumienia));
        break;
    case TRodzajZadania::Head:
        Ustaw(CURLOPT_NOBODY, 1L);
        break;
    }

    Zdarzenia.ZmianaStatusu(hsResolving);
    const CURLcode Wynik = Curl.easy_perform(Uchwyt.get());
    ZakonczOgladanieCertyfikatu();
    // The end of the body, whatever the outcome: the target holds what came.
    Chron([this] { return (Oproznij(), 0); }, 0);
    OdczytajInformacje(Curl, Uchwyt.get(), Diagnostyka);
    Diagnostyka.KodHttp = Kod;
    Diagnostyka.LiniaStatusu = LiniaStatusu;
    if (Wynik != CURLE_OK)
        ZglosBlad(Wynik);
    if (BladWywolania) {
        Diagnostyka.Faza = NaglowkiOdebrane ? TFazaPrzesylania::Tresc : TFazaPrzesylania::Http;
        std::rethrow_exception(BladWywolania);
    }
    Diagnostyka.Faza = TFazaPrzesylania::Http;
    if (Kod >= 400)
        ZglosBladHttp();
    // A redirect that was not followed (no usable Location, or a 304 to a
    // plain request) brought no body: that is no success.
    if (Kod >= 300)
        throw EOdpowiedzOdrzucona(TekstPrzekierowanieBezAdresu(Kod));
    Diagnostyka.Faza = TFazaPrzesylania::Koniec;
    Diagnostyka.Wynik = TWynikProby::Sukces;
    curl_off_t Czas = -1;
    if (Curl.easy_getinfo(Uchwyt.get(), CURLINFO_FILETIME_T, &Czas) == CURLE_OK)
        OstatniaZmiana = Czas;
    // What the ceiling reserved and the body left unused goes back.
    if (RezerwaDoLimitu)
        Pamiec->Squeeze();
    if (p_Rodzaj != TRodzajZadania::Head)
        Zdarzenia.KoniecPracy();
}

// The one place where libcurl's codes become our errors.
void TKlientHttp::TDane::ZglosBlad(CURLcode p_Kod)
{
    const QString Opis =
        QString::fromUtf8(BuforBledu[0] != '\0' ? BuforBledu : Curl.easy_strerror(p_Kod)).trimmed();
    Diagnostyka.KodCurl = p_Kod;
    Diagnostyka.NazwaKoduCurl = NazwaKoduCurl(p_Kod);
    Diagnostyka.SzczegolTechniczny = Opis;
    Diagnostyka.NazwaBleduProxy = NazwaKoduProxy(Diagnostyka.BladProxy);
    Diagnostyka.Faza = FazaWedlugPostepu(Diagnostyka, Https, ProxyTunel, Wyslane);
    if (BladWywolania) {
        Diagnostyka.Faza = NaglowkiOdebrane ? TFazaPrzesylania::Tresc : TFazaPrzesylania::Http;
        std::rethrow_exception(BladWywolania);
    }
    if (Przerwano.load()) {
        Diagnostyka.Wynik = TWynikProby::Przerwano;
        throw EPrzesylaniePrzerwane(TekstPrzerwanoPobieranie());
    }
    const TFazaPrzesylania FazaOdczytu = NaglowkiOdebrane ? TFazaPrzesylania::Tresc : TFazaPrzesylania::Http;
    if (CzasDanychMinal) {
        Diagnostyka.Faza = FazaOdczytu;
        throw EReadTimeout(QString::fromLatin1(TekstCzasuOdczytu));
    }
    switch (p_Kod) {
    case CURLE_OPERATION_TIMEDOUT:
        if (Wyslane) {
            Diagnostyka.Faza = FazaOdczytu;
            throw EReadTimeout(QString::fromLatin1(TekstCzasuOdczytu));
        }
        throw EConnectTimeout(QString::fromLatin1(TekstCzasuPolaczenia));
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_INVALIDCERTSTATUS:
        Diagnostyka.Faza = TFazaPrzesylania::Tls;
        throw ESSLConnectError(QString::fromLatin1(SSLConnectPrzedrostek) + u'\r' + Opis,
                               PrzyczynaTLS(p_Kod));
    case CURLE_UNSUPPORTED_PROTOCOL:
        // A redirect libcurl was not allowed to follow.
        if (Kod >= 300 && Kod < 400 && Przekierowanie) {
            Diagnostyka.Faza = TFazaPrzesylania::Http;
            if (Https && Lokalizacja.toLower().startsWith("http:"))
                throw EOdpowiedzOdrzucona(TekstPrzekierowanieNaHttp());
            throw EOdpowiedzOdrzucona(TekstPrzekierowanieBezAdresu(Kod));
        }
        break;
    default:
        break;
    }
    const TOpisBleduCurl Opisany =
        OpiszBladCurl({p_Kod, Diagnostyka.BladSystemu, Diagnostyka.BladProxy, Diagnostyka.KodConnect,
                       SerwerAdresu(Diagnostyka.Adres), SerwerProxy});
    Diagnostyka.Faza = Opisany.Faza;
    throw EBladKlientaHttp(Opisany.Zdanie + u'\r' + TekstSzczegolowTechnicznych(Opis));
}

// The server's refusal in Polish, with its status line as the detail.
void TKlientHttp::TDane::ZglosBladHttp()
{
    Diagnostyka.Faza = TFazaPrzesylania::Http;
    // 404 keeps its own fixed text, chosen from the code.
    if (Kod == 404)
        throw EHttpProtocol(Kod, LiniaStatusu);
    throw EHttpProtocol(Kod, TekstBleduHttp(Kod, SerwerAdresu(Diagnostyka.Adres)) + u'\r' +
                                 TekstSzczegolowTechnicznych(LiniaStatusu));
}

void TKlientHttp::TDane::RozpocznijDiagnostyke(const QString& p_Adres)
{
    const QString Proxy = Diagnostyka.Proxy;
    Diagnostyka = TDiagnostykaPrzesylania();
    Diagnostyka.Adres = p_Adres;
    Diagnostyka.Host = QUrl(p_Adres.trimmed(), QUrl::TolerantMode).host();
    Diagnostyka.Proxy = SerwerProxy.isEmpty() ? QString() : Proxy;
    ProxyTunel = !SerwerProxy.isEmpty() && Https && !Proxy.startsWith(QLatin1String("socks"));
}

TPrzyczynaTLS TKlientHttp::TDane::PrzyczynaTLS(CURLcode p_Kod) const
{
    // Only a failed check of the peer's certificate has a cause to name.
    if (p_Kod != CURLE_PEER_FAILED_VERIFICATION)
        return TPrzyczynaTLS::Nieznana;
    if (ProxyTls) {
        // Until the tunnel stands, a TLS failure is the proxy's.
        long KodTunelu = 0;
        Curl.easy_getinfo(Uchwyt.get(), CURLINFO_HTTP_CONNECTCODE, &KodTunelu);
        if (KodTunelu != 200)
            return TPrzyczynaTLS::CertyfikatProxy;
    }
    long Wynik = X509_V_OK;
    Curl.easy_getinfo(Uchwyt.get(), CURLINFO_SSL_VERIFYRESULT, &Wynik);
    return PrzyczynaWeryfikacji(Wynik);
}

TKlientHttp::TKlientHttp(IZdarzeniaKlienta& p_Zdarzenia, const std::atomic<bool>& p_Przerwano)
    : d(std::make_unique<TDane>(ZaladowanyCurl(), p_Zdarzenia, p_Przerwano))
{
    d->Uchwyt.reset(d->Curl.easy_init());
    if (!d->Uchwyt)
        throw EBladKlientaHttp(QStringLiteral("Nie można utworzyć klienta HTTP (curl_easy_init)."));
    d->Naglowki.reset(d->Curl.slist_append(nullptr, "Pragma: no-cache"));
    if (!d->Naglowki)
        throw std::bad_alloc();
}

TKlientHttp::~TKlientHttp()
{
    // Closing the handle closes its connections, which still reports
    // "disconnected" through the events.
    d->Uchwyt.reset();
}

void TKlientHttp::Przygotuj(const TKonfiguracjaKlienta& p_Konfiguracja)
{
    d->Curl.easy_reset(d->Uchwyt.get());
    d->Konfiguracja = p_Konfiguracja;
    const TKonfiguracjaKlienta& K = d->Konfiguracja;

    d->Ustaw(CURLOPT_NOSIGNAL, 1L);
    d->Ustaw(CURLOPT_BUFFERSIZE, RozmiarBufora);
    d->Ustaw(CURLOPT_ERRORBUFFER, d->BuforBledu);
    d->Ustaw(CURLOPT_PROTOCOLS_STR, "http,https");
    d->Ustaw(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    d->Ustaw(CURLOPT_FOLLOWLOCATION, 1L);
    d->Ustaw(CURLOPT_MAXREDIRS, 15L);
    // Credentials go to the host they were given for, never on to a redirect's.
    d->Ustaw(CURLOPT_UNRESTRICTED_AUTH, 0L);
    d->Ustaw(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(K.CzasNaPolaczenie));
    d->Ustaw(CURLOPT_HTTP_VERSION,
             static_cast<long>(K.Proxy.Proxy_Protokol == ProtokolHttp10 ? CURL_HTTP_VERSION_1_0
                                                                        : CURL_HTTP_VERSION_1_1));
    const QString nazwaKlienta = JakoWartoscNaglowka(K.NazwaKlienta);
    if (!nazwaKlienta.isEmpty())
        d->UstawTekst(CURLOPT_USERAGENT, nazwaKlienta);
    d->Ustaw(CURLOPT_HTTPHEADER, d->Naglowki.get());
    if (K.Kompresja)
        d->Ustaw(CURLOPT_ACCEPT_ENCODING, "deflate, gzip, identity");
    d->Ustaw(CURLOPT_FILETIME, 1L);
    d->Ustaw(CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
    // The peer's certificate for the diagnostic record.
    d->Ustaw(CURLOPT_CERTINFO, 1L);

    d->Ustaw(CURLOPT_SSL_VERIFYPEER, 1L);
    d->Ustaw(CURLOPT_SSL_VERIFYHOST, 2L);
    d->Ustaw(CURLOPT_SSLVERSION, WersjaDlaCurl(K.WersjaSSL));
    if (!K.PlikCA.isEmpty()) {
        // libcurl would wait for ever on a FIFO named here.
        QString Powod;
        if (!CzyCzytelnyZwyklyPlik(K.PlikCA, &Powod))
            throw EBladKlientaHttp(QStringLiteral("nie można użyć pliku certyfikatów %1").arg(K.PlikCA) +
                                   u'\r' + Powod);
        // The named file replaces the system's authorities, not adds to them.
        d->Ustaw(CURLOPT_CAINFO, QFile::encodeName(K.PlikCA).constData());
        d->Ustaw(CURLOPT_CAPATH, static_cast<const char*>(nullptr));
    }
    // A fallback method starts on a fresh connection, not on one the first
    // method negotiated.
    if (K.WersjaSSL != TWersjaSSL::sslvSSLv23)
        d->Ustaw(CURLOPT_FRESH_CONNECT, 1L);

    if (K.LogowanieDoSerwera) {
        d->Ustaw(CURLOPT_HTTPAUTH, static_cast<unsigned long>(CURLAUTH_BASIC));
        d->UstawTekst(CURLOPT_USERNAME, K.Login);
        d->UstawTekst(CURLOPT_PASSWORD, K.Haslo);
    }
    d->UstawProxy();
    d->UstawZdarzenia();
}

void TKlientHttp::Pobierz(const QString& p_Adres, TStream& p_Cel)
{
    d->Wykonaj(TRodzajZadania::Get, p_Adres, &p_Cel);
}

void TKlientHttp::Wyslij(const QString& p_Adres, TStream& p_Zrodlo)
{
    d->Wykonaj(TRodzajZadania::Put, p_Adres, &p_Zrodlo);
}

TOdpowiedzHead TKlientHttp::Sprawdz(const QString& p_Adres)
{
    d->Wykonaj(TRodzajZadania::Head, p_Adres, nullptr);
    return {d->OstatniaZmiana, d->DlugoscTresci};
}

const TDiagnostykaPrzesylania& TKlientHttp::Diagnostyka() const
{
    return d->Diagnostyka;
}

int TKlientHttp::LiczbaZadan() const
{
    return d->LiczbaZadan;
}

int TKlientHttp::KodOdpowiedzi() const
{
    return d->Kod;
}

qint64 TKlientHttp::OstatniaZmiana() const
{
    return d->OstatniaZmiana;
}

} // namespace kw
