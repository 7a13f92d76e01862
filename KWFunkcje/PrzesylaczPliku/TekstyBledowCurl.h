// Internal to the transfer unit.
//
// The one table from libcurl's error codes (and its SOCKS proxy codes) to
// a Polish sentence that names the phase and the cause. The client puts
// libcurl's own text after it as the technical detail. Time-outs, TLS
// failures and aborts never come here: they keep their fixed texts.
#pragma once

#include "KWFunkcje/DiagnostykaPrzesylania.h"

#include <QString>

namespace kw {

// What was known when libcurl failed.
struct TFaktyBleduCurl
{
    int Kod = 0;         // CURLcode
    int BladSystemu = 0; // errno of the failed connect (CURLINFO_OS_ERRNO)
    int BladProxy = 0;   // CURLproxycode (CURLINFO_PROXY_ERROR)
    long KodConnect = 0; // the proxy's answer to CONNECT
    QString Serwer;      // the origin as "host:port"
    QString SerwerProxy; // the proxy as "host:port"; empty: none
};

struct TOpisBleduCurl
{
    TFazaPrzesylania Faza = TFazaPrzesylania::Przygotowanie;
    QString Zdanie;
};

TOpisBleduCurl OpiszBladCurl(const TFaktyBleduCurl& p_Fakty);

// "CURLE_COULDNT_CONNECT"; "CURLE_<n>" for a code the table does not know.
QString NazwaKoduCurl(int p_Kod);
// "CURLPX_USER_REJECTED"; empty for 0.
QString NazwaKoduProxy(int p_Kod);

// The line before libcurl's own text.
QString TekstSzczegolowTechnicznych(const QString& p_Opis);

// The sentence for an HTTP error status other than 404 (which has its own
// fixed text); the status line follows as the technical detail.
QString TekstBleduHttp(int p_Kod, const QString& p_Serwer);

} // namespace kw
