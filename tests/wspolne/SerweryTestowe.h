// Real servers and proxies on loopback for the transfer tests.
//
// Each object starts one server process on a free port of 127.0.0.1 in its
// constructor, waits (bounded) until it accepts connections, and stops it by
// process id in its destructor, so a failing test never leaves one behind.
// A server that cannot start (binary missing, bad configuration, no port)
// throws std::runtime_error saying why, with what the server printed.
// The programs live in tests/serwery (KW_TEST_SERVERS_DIR); their configuration,
// logs and certificates go to a temporary folder per object.
// Use from the thread that created the object; not copyable.
#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QtGlobal>

#include <memory>
#include <optional>

class QProcess;

namespace kw::testy {

// True when something accepts TCP connections on 127.0.0.1:Port.
bool PrzyjmujePolaczenia(quint16 Port);

// Bytes 0..Rozmiar-1 of the body the origin sends for OdpowiedzTestowa::Rozmiar.
QByteArray WzorTresci(qint64 Rozmiar);

enum class RodzajCertyfikatu
{
    Poprawny,      // 127.0.0.1 and localhost, signed by the test CA
    ZlaNazwaHosta, // signed by the test CA for another host name
    Samopodpisany, // 127.0.0.1 and localhost, signed by nobody
    Wygasly,       // 127.0.0.1 and localhost, signed by the test CA, expired
};

// The test CA and server certificates, made once per test process.
class CertyfikatyTestowe
{
public:
    static const CertyfikatyTestowe& Wspolne();

    QString PlikCA() const; // PEM certificate of the test CA
    QString Certyfikat(RodzajCertyfikatu Rodzaj) const;
    QString Klucz(RodzajCertyfikatu Rodzaj) const;

private:
    CertyfikatyTestowe();
    QTemporaryDir FKatalog;
};

// One scripted reply of the origin for one path. Defaults: 200 with an empty body.
// Every member has an initialiser, so designated initialisers may name any few.
struct OdpowiedzTestowa
{
    int Status = 200;
    QByteArray Powod{};                              // reason phrase; empty: the standard one
    std::optional<QByteArray> Tresc{};               // body
    qint64 Rozmiar = -1;                             // else a body of WzorTresci(Rozmiar)
    QList<QPair<QByteArray, QByteArray>> Naglowki{}; // extra header lines
    qint64 OstatniaZmiana = -1;                      // Last-Modified, seconds since the epoch
    bool Gzip = false;                               // gzip the body when the request offers gzip
    int ZwlokaPrzedNaglowkamiMs = 0;                 // silence before the status line
    qint64 PoBajtach = -1;                           // after this many body bytes ...
    int ZwlokaWTresciMs = 0;                         // ... stay silent this long, or
    bool Zerwij = false;                             // ... reset the connection
    qint64 BajtowNaSekunde = 0;                      // pace the body (0: full speed)
    QByteArray Przekierowanie{};                     // Location header
    bool Porcjami = false;                           // chunked, without Content-Length
    bool BezKonca = false;                           // a pattern body that never ends (chunked)
    qint64 BombaGzipMiB = 0;                         // a gzip body of this many MiB of zeros, always sent
};

// One request as the origin received it.
struct ZadanieHttp
{
    QByteArray Metoda;
    QByteArray Sciezka; // request target as sent
    QByteArray Wersja;  // "HTTP/1.1"
    QByteArray Glowa;   // exact bytes, request line to the blank line included
    QByteArray Tresc;   // body (PUT), when at most 1 MiB
    qint64 DlugoscTresci = 0;
    bool Tls = false;

    // Values of the header lines with this name (any case), in order.
    QList<QByteArray> Naglowki(const QByteArray& Nazwa) const;
    // The value of the first header line with this name; nothing when absent.
    std::optional<QByteArray> Naglowek(const QByteArray& Nazwa) const;
};

// One TLS ClientHello the origin saw.
struct UzgadnianieTls
{
    QList<int> Wersje;    // offered versions: 0x0304 TLS 1.3, 0x0303 TLS 1.2, ...
    bool Zerwane = false; // the origin reset this handshake on purpose
};

// A port on 127.0.0.1 whose listener never accepts and whose queue is full:
// a TCP connect to it neither succeeds nor fails, it times out. No process.
class PortBezOdpowiedzi
{
public:
    PortBezOdpowiedzi();
    ~PortBezOdpowiedzi();
    PortBezOdpowiedzi(const PortBezOdpowiedzi&) = delete;
    PortBezOdpowiedzi& operator=(const PortBezOdpowiedzi&) = delete;

    quint16 Port() const { return FPort; }

private:
    QList<int> FGniazda; // the listener and the connections that fill its queue
    quint16 FPort = 0;
};

// A running child process with its own temporary folder; the base of every server.
class ProcesSerwera
{
public:
    ProcesSerwera(const ProcesSerwera&) = delete;
    ProcesSerwera& operator=(const ProcesSerwera&) = delete;
    virtual ~ProcesSerwera();

    quint16 Port() const { return FPort; }
    QString Katalog() const { return FKatalog.path(); }

protected:
    ProcesSerwera();
    // Starts Program; Nazwa names the server in errors.
    void Uruchom(const QString& Nazwa, const QString& Program, const QStringList& Argumenty);
    // Waits until Port accepts connections (or the process ends: then throws).
    void CzekajNaPort(quint16 Port);
    // Waits for a "PORT <n>" line on the child's standard output.
    quint16 CzekajNaWypisanyPort();
    QString Wyjscie() const; // what the child printed so far, for errors
    QString FNazwa;
    quint16 FPort = 0;

private:
    void Zatrzymaj();
    QTemporaryDir FKatalog;
    std::unique_ptr<QProcess> FProces;
};

// The scripted origin over plain HTTP.
class SerwerHttp : public ProcesSerwera
{
public:
    SerwerHttp();

    QString Host() const;                        // "127.0.0.1:<port>"
    QString Adres(const QString& Sciezka) const; // "http://127.0.0.1:<port>" + Sciezka
    // Scripts the reply for a request target ("/a?b=1") or a path ("/a").
    // Unscripted targets get 404 (a PUT: 200); "/echo" answers with the
    // request head. Takes effect from the next request on.
    void Ustaw(const QString& Sciezka, const OdpowiedzTestowa& Odpowiedz);
    void UsunOdpowiedzi();
    // Every request received so far, in order of arrival.
    QList<ZadanieHttp> Zadania() const;
    void WyczyscZadania();

protected:
    struct Tls
    {
        RodzajCertyfikatu Rodzaj;
        int ZerwijUzgadnianie;
    };
    explicit SerwerHttp(const std::optional<Tls>& p_Tls);

private:
    QJsonObject FOdpowiedzi;
    bool FTls = false;
};

// The scripted origin over TLS. With ZerwijUzgadnianie > 0 it resets that many
// handshakes first (each seen in Uzgadnianie()); -1 resets every handshake.
class SerwerHttps : public SerwerHttp
{
public:
    explicit SerwerHttps(RodzajCertyfikatu Rodzaj = RodzajCertyfikatu::Poprawny, int ZerwijUzgadnianie = 0);

    QString PlikCA() const; // trust this to accept the certificate (unless Samopodpisany)
    QList<UzgadnianieTls> Uzgadnianie() const;
};

enum class LogowanieProxy
{
    Basic,
    Ntlm
};

// One request as squid logged it.
struct WpisSquid
{
    QByteArray Metoda;             // "CONNECT", "GET", ...
    QByteArray Adres;              // "127.0.0.1:443", "http://..."
    int Status = 0;                // what squid answered the client
    QByteArray Uzytkownik;         // authenticated user, empty when none
    QByteArray ProxyAuthorization; // the client's header as received, empty when none

    // The user of an NTLM Type-3 message in ProxyAuthorization, as
    // DOMAIN\user or user; empty when the header holds none.
    QByteArray UzytkownikNtlm() const;
};

// squid as an HTTP proxy that demands a login: Basic with this user and
// password, or NTLM (a fake authenticator: any password, user as sent).
class ProxySquid : public ProcesSerwera
{
public:
    ProxySquid(LogowanieProxy Logowanie, const QString& Uzytkownik, const QString& Haslo);

    // squid logs a request when its transaction ends, which may be just after
    // the client has its answer: this waits (up to a few seconds) until at
    // least Najmniej entries are there.
    QList<WpisSquid> Dziennik(qsizetype Najmniej = 0) const;

private:
    QList<WpisSquid> CzytajDziennik() const;
};

// A TLS front for a plain server on 127.0.0.1:PortCelu (squid: a TLS proxy).
// Only connections whose TLS handshake succeeded reach the target.
class FrontTls : public ProcesSerwera
{
public:
    explicit FrontTls(quint16 PortCelu, RodzajCertyfikatu Rodzaj = RodzajCertyfikatu::Poprawny);
    // One line per connection: "tls", or "odrzucone ..." for a failed handshake.
    QStringList Polaczenia() const;
};

// dante as a SOCKS 4 and SOCKS 5 proxy without login.
class ProxyDante : public ProcesSerwera
{
public:
    ProxyDante();
    QString Dziennik() const; // dante's log: one "pass" line per connection
};

// microsocks as a SOCKS 5 proxy with user and password.
class ProxyMicrosocks : public ProcesSerwera
{
public:
    ProxyMicrosocks(const QString& Uzytkownik, const QString& Haslo);
    // microsocks's output: one "connected to <host>:<port>" line per
    // connection, with the host as the client sent it (name or address).
    QString Dziennik() const;
};

} // namespace kw::testy
