// Internal to the transfer unit.
//
// Reads what libcurl knows about the last request of a handle into its
// diagnostic record: times, the addresses used, the proxy's answers, the TLS
// connection and the HTTP answer. Only libcurl's information, nothing sent.
#pragma once

#include "KWFunkcje/DiagnostykaPrzesylania.h"
#include "platforma/BibliotekaCurl.h"

struct sockaddr;

namespace kw {

// After curl_easy_perform, whatever its outcome.
void OdczytajInformacje(const TBibliotekaCurl& p_Curl, CURL* p_Uchwyt, TDiagnostykaPrzesylania& p_Wynik);
// While the connection stands (the request is about to go): the TLS version and cipher.
void OdczytajPolaczenieTls(const TBibliotekaCurl& p_Curl, CURL* p_Uchwyt, TDiagnostykaPrzesylania& p_Wynik);

// CURLOPT_SSL_CTX_FUNCTION: on the OpenSSL context of the coming handshake,
// a look at the peer's certificate (p_Certyfikat, a TCertyfikatSerwera)
// while OpenSSL checks the chain; the verdict stays OpenSSL's. So a refused
// certificate is still described. Ends with ZakonczOgladanieCertyfikatu once
// the request is over.
CURLcode OgladajCertyfikatCb(CURL* p_Uchwyt, void* p_Kontekst, void* p_Certyfikat);
void ZakonczOgladanieCertyfikatu();

// "127.0.0.1:443", "[::1]:443"; empty for another family.
QString AdresGniazda(const sockaddr* p_Adres);

// The phase a failure without a code of its own fell in, by how far the
// attempt got (times of the record and whether the request went out).
TFazaPrzesylania FazaWedlugPostepu(const TDiagnostykaPrzesylania& p_Wynik, bool p_Https, bool p_ProxyTunel,
                                   bool p_Wyslane);

} // namespace kw
