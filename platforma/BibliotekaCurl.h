// libcurl, loaded on the first transfer instead of at start-up.
//
// The program links neither libcurl nor OpenSSL: with their dependencies
// (GnuTLS, Kerberos, LDAP, ...) they would cost a window that has not
// transferred anything yet some 8 MiB. The first call to BibliotekaCurl loads
// the library (one attempt per process) and runs curl_global_init; any thread
// may call. The library then stays loaded to the end of the process.
//
//     const TBibliotekaCurl* Curl = BibliotekaCurl();
//     if (Curl != nullptr)
//         Curl->easy_perform(Uchwyt);
#pragma once

#include <QString>

#include <curl/curl.h>

struct tm;

namespace kw {

// libcurl's functions that the library calls, under their own names.
struct TBibliotekaCurl
{
    decltype(&curl_global_cleanup) global_cleanup = nullptr;
    decltype(&curl_version_info) version_info = nullptr;
    decltype(&curl_easy_init) easy_init = nullptr;
    decltype(&curl_easy_cleanup) easy_cleanup = nullptr;
    decltype(&curl_easy_reset) easy_reset = nullptr;
    decltype(&curl_easy_setopt) easy_setopt = nullptr;
    decltype(&curl_easy_getinfo) easy_getinfo = nullptr;
    decltype(&curl_easy_perform) easy_perform = nullptr;
    decltype(&curl_easy_strerror) easy_strerror = nullptr;
    decltype(&curl_slist_append) slist_append = nullptr;
    decltype(&curl_slist_free_all) slist_free_all = nullptr;
};

// OpenSSL's functions that describe a TLS connection, found among libcurl's
// dependencies; each nullptr when libcurl speaks TLS through another library.
struct TFunkcjeOpenSSL
{
    const char* (*SSL_get_version)(const void* p_Ssl) = nullptr;
    const void* (*SSL_get_current_cipher)(const void* p_Ssl) = nullptr;
    const char* (*SSL_CIPHER_get_name)(const void* p_Szyfr) = nullptr;
    const char* (*X509_verify_cert_error_string)(long p_Kod) = nullptr;
    // For a look at the peer's certificate while the chain is checked.
    int (*SSL_CTX_get_verify_mode)(const void* p_Kontekst) = nullptr;
    void (*SSL_CTX_set_verify)(void* p_Kontekst, int p_Tryb, int (*p_Sprawdz)(int, void*)) = nullptr;
    void* (*X509_STORE_CTX_get_current_cert)(void* p_Sprawdzanie) = nullptr;
    int (*X509_STORE_CTX_get_error_depth)(void* p_Sprawdzanie) = nullptr;
    void* (*X509_get_subject_name)(const void* p_Certyfikat) = nullptr;
    void* (*X509_get_issuer_name)(const void* p_Certyfikat) = nullptr;
    char* (*X509_NAME_oneline)(const void* p_Nazwa, char* p_Bufor, int p_Rozmiar) = nullptr;
    const void* (*X509_get0_notBefore)(const void* p_Certyfikat) = nullptr;
    const void* (*X509_get0_notAfter)(const void* p_Certyfikat) = nullptr;
    int (*ASN1_TIME_to_tm)(const void* p_Czas, struct tm* p_Wynik) = nullptr;

    bool MozeOgladacCertyfikat() const
    {
        return SSL_CTX_get_verify_mode && SSL_CTX_set_verify && X509_STORE_CTX_get_current_cert &&
               X509_STORE_CTX_get_error_depth && X509_get_subject_name && X509_get_issuer_name &&
               X509_NAME_oneline && X509_get0_notBefore && X509_get0_notAfter && ASN1_TIME_to_tm;
    }
};

// The file name the library is loaded by.
inline constexpr const char* PlikBibliotekiCurl = "libcurl.so.4";

// The loaded and initialised library; nullptr when it cannot be loaded or
// initialised, with the reason in *p_Blad (the loader's own words).
const TBibliotekaCurl* BibliotekaCurl(QString* p_Blad = nullptr);

// OpenSSL's descriptive functions, once BibliotekaCurl has loaded libcurl
// (all nullptr before).
const TFunkcjeOpenSSL& FunkcjeOpenSSL();

// Whether an earlier call has loaded and initialised it (asking does not load it).
bool BibliotekaCurlZaladowana();

// curl_global_cleanup, when the library was initialised; the next
// BibliotekaCurl initialises it again. The library itself stays loaded.
void ZwolnijBibliotekeCurl();

// OpenSSL's OPENSSL_thread_stop for the calling thread, when libcurl is
// loaded and speaks TLS through OpenSSL; loads nothing.
void ZwolnijStanWatkuOpenSSL();

} // namespace kw
