// Internal to the transfer unit.
//
// Errors of the HTTP client, as the worker tells them apart.
//
// The worker decides by the type of an error, never by its message: a time-out
// type gives the time-out text, ESSLConnectError moves on to the next TLS
// method, every other error ends the transfer with its own message. A
// failure of libcurl's carries a Polish sentence that names the phase and the
// cause (TekstyBledowCurl), then libcurl's own text as the technical detail;
// the errors this layer raises for its own rules carry their finished Polish
// text.
#pragma once

#include "platforma/Wyjatki.h"

namespace kw {

// Any failure of a request that libcurl reports.
KW_DECLARE_EXCEPTION(EBladKlientaHttp, Exception);
// No data arrived for the read time-out once the request was sent.
KW_DECLARE_EXCEPTION(EReadTimeout, EBladKlientaHttp);
// The connection (TCP, proxy, TLS handshake) was not ready within the connect time-out.
KW_DECLARE_EXCEPTION(EConnectTimeout, EBladKlientaHttp);
// The owner aborted the transfer.
KW_DECLARE_EXCEPTION(EPrzesylaniePrzerwane, EBladKlientaHttp);
// A rule of this layer refused the answer (a redirect down to http, a 3xx
// that leads nowhere, a body past the memory ceiling); the message is Polish.
KW_DECLARE_EXCEPTION(EOdpowiedzOdrzucona, EBladKlientaHttp);
// The local file could not take the body (disk full, write error); Polish.
KW_DECLARE_EXCEPTION(EZapisPliku, EBladKlientaHttp);

inline constexpr const char* SSLConnectPrzedrostek = "Error connecting with SSL.";

// Why a TLS connection failed, as far as the peer's check tells.
enum class TPrzyczynaTLS
{
    Nieznana,
    NiezaufanyCertyfikat, // no trusted authority vouches for it (self-signed, unknown issuer)
    CertyfikatNiewazny,   // expired or not yet valid
    InnaNazwaHosta,       // issued for another host name
    CertyfikatProxy,      // the TLS proxy's own certificate did not pass
};

// The TLS handshake or the peer's verification failed; the message begins
// with SSLConnectPrzedrostek.
class ESSLConnectError : public EBladKlientaHttp
{
public:
    explicit ESSLConnectError(const QString& p_Komunikat, TPrzyczynaTLS p_Przyczyna = TPrzyczynaTLS::Nieznana)
        : EBladKlientaHttp(p_Komunikat), FPrzyczyna(p_Przyczyna)
    {}
    const char* ClassName() const noexcept override { return "ESSLConnectError"; }
    TPrzyczynaTLS Przyczyna() const noexcept { return FPrzyczyna; }

private:
    TPrzyczynaTLS FPrzyczyna;
};

// No TLS method of the list connected; the message is the system's own text, the
// cause of the last real failure is kept for the line after it.
class EBrakWersjiSSL : public EBladKlientaHttp
{
public:
    EBrakWersjiSSL(const QString& p_Komunikat, TPrzyczynaTLS p_Przyczyna)
        : EBladKlientaHttp(p_Komunikat), FPrzyczyna(p_Przyczyna)
    {}
    const char* ClassName() const noexcept override { return "EBrakWersjiSSL"; }
    TPrzyczynaTLS Przyczyna() const noexcept { return FPrzyczyna; }

private:
    TPrzyczynaTLS FPrzyczyna;
};

// The server answered with a status of 400 or more. The message is the
// status line for 404 (whose text the worker chooses by the code), else a
// Polish sentence with the status line as the technical detail.
class EHttpProtocol : public EBladKlientaHttp
{
public:
    EHttpProtocol(int p_Kod, const QString& p_LiniaStatusu) : EBladKlientaHttp(p_LiniaStatusu), FKod(p_Kod) {}
    const char* ClassName() const noexcept override { return "EHttpProtocol"; }
    int Kod() const noexcept { return FKod; }

private:
    int FKod;
};

} // namespace kw
