// What one transfer attempt went through, phase by phase, for a support
// person: the addresses tried, the connection, the proxy's answer, the TLS
// peer, the HTTP answer and the time of each phase, all from libcurl's own
// information.
//
// The transfer service hands the record of every attempt (the mirror's too)
// to the collector of the calling thread, when one is alive there:
//
//     TZapisDiagnostyki Zapis;
//     PobierzDoStrumienia(...);
//     for (const TDiagnostykaPrzesylania& Proba : Zapis.Proby()) ...
//
// No record ever holds a password: neither the server's nor the proxy's.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace kw {

// The phase an attempt reached: where it failed, or Koniec.
enum class TFazaPrzesylania : quint8
{
    Przygotowanie, // before the network: settings, files, libraries
    Nazwa,         // name resolution
    Polaczenie,    // TCP connection, to the proxy or the origin
    Proxy,         // the proxy's handshake: CONNECT, its login, SOCKS
    Tls,           // the TLS handshake and the peer's certificate
    Http,          // the request and the answer's head
    Tresc,         // the body
    Koniec,        // the attempt succeeded
};

// A stable name for scripts ("nazwa", "polaczenie", ...).
QString IdentyfikatorFazy(TFazaPrzesylania p_Faza);
// The phase in Polish words, for people ("wyszukiwanie adresu serwera", ...).
QString NazwaFazy(TFazaPrzesylania p_Faza);

enum class TWynikProby : quint8
{
    Sukces,
    Blad,
    Przerwano,
};

struct TCertyfikatSerwera
{
    QString Podmiot;  // subject, as OpenSSL writes it
    QString Wystawca; // issuer
    QString WazneOd;  // "2027-01-01 10:00:00 GMT"
    QString WazneDo;
    bool Znany() const { return !Podmiot.isEmpty() || !Wystawca.isEmpty(); }
};

// One attempt. Times are milliseconds from its start, as libcurl counts
// them (cumulative, like curl -w); -1 for a moment never reached.
struct TDiagnostykaPrzesylania
{
    QString Adres;
    TWynikProby Wynik = TWynikProby::Blad;
    TFazaPrzesylania Faza = TFazaPrzesylania::Przygotowanie;
    // The text the transfer returned (with its hint), and libcurl's own
    // message when it had one.
    QString TekstBledu;
    QString SzczegolTechniczny;
    int KodCurl = 0; // CURLcode; 0 when libcurl did not fail
    QString NazwaKoduCurl;

    // Name resolution and connection.
    QString Host;                // the origin's host from the address
    QStringList AdresyProbowane; // every address a connection was tried to, in order
    QString AdresPolaczenia;     // the address the connection stood on
    int PortPolaczenia = 0;
    int BladSystemu = 0; // errno of the last failed connect; 0: none
    // Proxy.
    QString Proxy;             // "http://host:port", "socks5://host:port"; empty: none
    int KodConnect = 0;        // the proxy's answer to CONNECT; 0: no tunnel asked
    QStringList SchematyProxy; // the login schemes the proxy offered
    int BladProxy = 0;         // CURLproxycode; 0: none
    QString NazwaBleduProxy;
    // TLS.
    QString WersjaTls;
    QString Szyfr;
    TCertyfikatSerwera Certyfikat;
    long WynikWeryfikacji = -1; // OpenSSL's X509_V_*; -1: no check ran
    QString OpisWeryfikacji;
    int ProbyTls = 0; // TLS methods tried over the network
    // HTTP.
    QString WersjaHttp; // "1.1", "1.0", "2"
    int KodHttp = 0;
    QString LiniaStatusu;
    qint64 RozmiarNaglowkow = 0;
    qint64 RozmiarTresci = 0;  // bytes on the wire
    qint64 DlugoscTresci = -1; // Content-Length; -1: none
    QString Kodowanie;         // Content-Encoding
    int Przekierowania = 0;

    double CzasNazwy = -1;
    double CzasPolaczenia = -1;
    double CzasTls = -1;
    double CzasPrzedWyslaniem = -1;
    double CzasPierwszegoBajtu = -1;
    double CzasCalkowity = -1;
};

// Collects the records of the transfers that the calling thread runs while
// it is alive. Collectors nest: the innermost one gets the records. Not for
// use from another thread.
class TZapisDiagnostyki
{
public:
    TZapisDiagnostyki();
    ~TZapisDiagnostyki();
    TZapisDiagnostyki(const TZapisDiagnostyki&) = delete;
    TZapisDiagnostyki& operator=(const TZapisDiagnostyki&) = delete;

    const QList<TDiagnostykaPrzesylania>& Proby() const { return FProby; }
    // Hands the records over and starts an empty list.
    QList<TDiagnostykaPrzesylania> Zabierz();

private:
    friend void ZapiszDiagnostyke(const TDiagnostykaPrzesylania& p_Proba);
    QList<TDiagnostykaPrzesylania> FProby;
    TZapisDiagnostyki* FPoprzedni = nullptr;
};

// Gives the record to this thread's collector; nothing when there is none.
void ZapiszDiagnostyke(const TDiagnostykaPrzesylania& p_Proba);

} // namespace kw
