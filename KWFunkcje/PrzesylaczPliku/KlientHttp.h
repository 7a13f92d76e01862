// Internal to the transfer unit.
//
// TKlientHttp: one libcurl easy handle, configured anew for every attempt.
//
// A worker owns one client for its whole transfer; resetting the handle keeps
// live connections and the DNS and TLS session caches, so the items of a list
// share a connection. The client reports the connection status and the
// progress of each body through IZdarzeniaKlienta, on the worker's thread.
// Failures are raised as the errors of BledyKlienta.h. An https request never
// follows a redirect to plain http, and a 3xx answer that is not followed (no
// usable Location, 304) is a failure. A proxy address written with "https://"
// is a TLS proxy, verified as the server is. With compression on, an answer
// in a content encoding other than gzip or deflate is refused: libcurl would
// decode it, with buffers that nothing bounds. Not thread safe: only the
// abort flag it is given may be set from another thread.
#pragma once

#include "KWFunkcje/DiagnostykaPrzesylania.h"
#include "KWKontrolki/TypyOpcjeInternetowe.h"

#include <QString>
#include <QtGlobal>

#include <array>
#include <atomic>
#include <memory>

namespace kw {

class TStream;

// The TLS methods a transfer tries, in this order.
enum class TWersjaSSL
{
    sslvSSLv23,  // the highest common version (TLS 1.2 or 1.3)
    sslvTLSv1_2, // exactly TLS 1.2
    sslvTLSv1_1, // the three below are refused without touching the network:
    sslvTLSv1,   // nothing under TLS 1.2 is offered
    sslvSSLv2,
};
inline constexpr std::array<TWersjaSSL, 5> WersjeSSL = {TWersjaSSL::sslvSSLv23, TWersjaSSL::sslvTLSv1_2,
                                                        TWersjaSSL::sslvTLSv1_1, TWersjaSSL::sslvTLSv1,
                                                        TWersjaSSL::sslvSSLv2};

class IZdarzeniaKlienta
{
public:
    virtual void ZmianaStatusu(quint8 p_Status) = 0;  // resolving ... disconnected
    virtual void PoczatekPracy(qint64 p_Rozmiar) = 0; // a body begins; 0: size unknown
    virtual void Praca(qint64 p_Licznik) = 0;         // bytes of the body so far
    virtual void KoniecPracy() = 0;                   // the request succeeded

protected:
    ~IZdarzeniaKlienta() = default;
};

// Everything one attempt is configured from.
struct TKonfiguracjaKlienta
{
    TWersjaSSL WersjaSSL = TWersjaSSL::sslvSSLv23;
    // Accept and decode a compressed body.
    bool Kompresja = false;
    // Server credentials, sent with Basic when Login is set.
    QString Login;
    QString Haslo;
    bool LogowanieDoSerwera = false;
    // The proxy to use, the system's already filled in; ProxyWlasne marks one
    // the settings name themselves (the environment's no_proxy then stops
    // counting).
    TUstawieniaProxy Proxy;
    bool ProxyWlasne = false;
    QString NazwaKlienta;
    int CzasNaPolaczenie = 10000;
    int CzasNaDane = 20000;
    QString PlikCA; // empty: the system's bundle (for a TLS proxy too)
    // The most a body into a memory stream may hold, counted as written (a
    // compressed body as it expands); 0: no ceiling. The stream never gets
    // more room than that for the body.
    qint64 LimitPamieci = 0;
};

struct TOdpowiedzHead
{
    qint64 OstatniaZmiana = -1; // Last-Modified, seconds since the epoch (UTC); -1: none
    qint64 Rozmiar = -1;        // Content-Length; -1: none
};

class TKlientHttp
{
public:
    TKlientHttp(IZdarzeniaKlienta& p_Zdarzenia, const std::atomic<bool>& p_Przerwano);
    ~TKlientHttp();
    TKlientHttp(const TKlientHttp&) = delete;
    TKlientHttp& operator=(const TKlientHttp&) = delete;

    // Configures the handle for the next request.
    void Przygotuj(const TKonfiguracjaKlienta& p_Konfiguracja);

    // GET into p_Cel from its current position. An error body is not written.
    void Pobierz(const QString& p_Adres, TStream& p_Cel);
    // PUT of p_Zrodlo from its current position; the answer's body is dropped.
    void Wyslij(const QString& p_Adres, TStream& p_Zrodlo);
    TOdpowiedzHead Sprawdz(const QString& p_Adres);

    // What the last request that went out went through.
    const TDiagnostykaPrzesylania& Diagnostyka() const;
    // Requests that went out (or tried to) so far.
    int LiczbaZadan() const;

    // The HTTP status of the last request (0 when none arrived).
    int KodOdpowiedzi() const;
    // Last-Modified of the last answer, seconds since the epoch; -1: none.
    qint64 OstatniaZmiana() const;

private:
    struct TDane;
    std::unique_ptr<TDane> d;
};

} // namespace kw
