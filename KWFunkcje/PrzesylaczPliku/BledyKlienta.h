// Errors of the HTTP client, as the worker tells them apart.
//
// Messages of the client's own errors are English, as the transfer layer's
// rules look for substrings in them ("timeout", "timed out", "Error connecting
// with SSL."); the worker turns every one of them into a Polish text.
#pragma once

#include "platforma/Wyjatki.h"

namespace kw {

// Any failure of a request that libcurl reports; the message is its own.
KW_DECLARE_EXCEPTION(EBladKlientaHttp, Exception);
// No data arrived for the read time-out once the request was sent.
KW_DECLARE_EXCEPTION(EReadTimeout, EBladKlientaHttp);
// The connection (TCP, proxy, TLS handshake) was not ready within the connect time-out.
KW_DECLARE_EXCEPTION(EConnectTimeout, EBladKlientaHttp);
// The TLS handshake or the peer's verification failed; the message begins
// with SSLConnectPrzedrostek.
KW_DECLARE_EXCEPTION(ESSLConnectError, EBladKlientaHttp);
// The owner aborted the transfer.
KW_DECLARE_EXCEPTION(EPrzesylaniePrzerwane, EBladKlientaHttp);

inline constexpr const char* SSLConnectPrzedrostek = "Error connecting with SSL.";

// The server answered with a status of 400 or more; the message is the status line.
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
