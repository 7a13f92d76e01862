/*
 * Finds libcurl's functions by name at run time and keeps them, with the load and initialisation
 * state, in one process-wide record behind a mutex. BibliotekaCurl drives two steps: loading,
 * tried once, and initialisation, which can run again after ZwolnijBibliotekeCurl. The other
 * public functions only read that record or undo the initialisation.
 */
#include "platforma/BibliotekaCurl.h"

#include <dlfcn.h>

#include <mutex>

namespace kw {

namespace {

struct TStanBiblioteki
{
    // Held by the public functions around every access to the fields. Zaladuj and Zainicjuj rely
    // on the caller holding it and must not lock it again, as std::mutex is not recursive.
    std::mutex Blokada;
    void* Uchwyt = nullptr;
    bool ProbaLadowania = false;
    decltype(&curl_global_init) GlobalInit = nullptr;
    bool Zainicjowana = false;
    TBibliotekaCurl Funkcje;
    // OpenSSL's, found among libcurl's dependencies; nullptr when libcurl
    // speaks TLS through another library.
    void (*ZatrzymajWatekOpenSSL)() = nullptr;
    TFunkcjeOpenSSL OpenSSL;
    // Kept after a failed load, so later calls can report the same reason without a new attempt.
    QString Blad;
};

TStanBiblioteki& Stan()
{
    static TStanBiblioteki Wartosc;
    return Wartosc;
}

QString BladLadowania()
{
    // dlerror clears the message it returns, so this must run right after the failing call, and
    // only once.
    const char* Komunikat = dlerror();
    return Komunikat != nullptr ? QString::fromLocal8Bit(Komunikat) : QString();
}

template <typename T> bool Znajdz(void* p_Uchwyt, const char* p_Nazwa, T& p_Funkcja, QString& p_Blad)
{
    p_Funkcja = reinterpret_cast<T>(dlsym(p_Uchwyt, p_Nazwa));
    if (p_Funkcja == nullptr)
        p_Blad = BladLadowania();
    return p_Funkcja != nullptr;
}

template <typename T> void ZnajdzOpcjonalna(void* p_Uchwyt, const char* p_Nazwa, T& p_Funkcja)
{
    p_Funkcja = reinterpret_cast<T>(dlsym(p_Uchwyt, p_Nazwa));
}

bool ZnajdzFunkcje(void* p_Uchwyt, TBibliotekaCurl& F, QString& p_Blad)
{
    // The chain stops at the first missing name, so p_Blad describes that one. F may then be
    // partly filled, which is why Zaladuj passes a local table.
    return Znajdz(p_Uchwyt, "curl_global_cleanup", F.global_cleanup, p_Blad) &&
           Znajdz(p_Uchwyt, "curl_version_info", F.version_info, p_Blad) &&
           Znajdz(p_Uchwyt, "curl_easy_init", F.easy_init, p_Blad) &&
           Znajdz(p_Uchwyt, "curl_easy_cleanup", F.easy_cleanup, p_Blad) &&
           Znajdz(p_Uchwyt, "curl_easy_reset", F.easy_reset, p_Blad) &&
           Znajdz(p_Uchwyt, "curl_easy_setopt", F.easy_setopt, p_Blad) &&
           Znajdz(p_Uchwyt, "curl_easy_getinfo", F.easy_getinfo, p_Blad) &&
           Znajdz(p_Uchwyt, "curl_easy_perform", F.easy_perform, p_Blad) &&
           Znajdz(p_Uchwyt, "curl_easy_strerror", F.easy_strerror, p_Blad) &&
           Znajdz(p_Uchwyt, "curl_slist_append", F.slist_append, p_Blad) &&
           Znajdz(p_Uchwyt, "curl_slist_free_all", F.slist_free_all, p_Blad);
}

// One attempt per process: a library that is not there will not appear.
void Zaladuj(TStanBiblioteki& S)
{
    // Set before anything can fail, so the early returns below also use up the attempt.
    S.ProbaLadowania = true;
    // RTLD_NOW makes unresolved symbols fail here, not in the middle of a transfer; RTLD_LOCAL
    // keeps libcurl's symbols out of the global scope, so they are looked up through the handle.
    void* Uchwyt = dlopen(PlikBibliotekiCurl, RTLD_NOW | RTLD_LOCAL);
    if (Uchwyt == nullptr) {
        S.Blad = BladLadowania();
        return;
    }
    TBibliotekaCurl F;
    if (!Znajdz(Uchwyt, "curl_global_init", S.GlobalInit, S.Blad) || !ZnajdzFunkcje(Uchwyt, F, S.Blad)) {
        // S.GlobalInit may already point into the closed library; it is not called, because
        // S.Uchwyt stays null.
        dlclose(Uchwyt);
        return;
    }
    // dlsym on the handle searches libcurl's dependencies too.
    S.ZatrzymajWatekOpenSSL = reinterpret_cast<void (*)()>(dlsym(Uchwyt, "OPENSSL_thread_stop"));
    ZnajdzOpcjonalna(Uchwyt, "SSL_get_version", S.OpenSSL.SSL_get_version);
    ZnajdzOpcjonalna(Uchwyt, "SSL_get_current_cipher", S.OpenSSL.SSL_get_current_cipher);
    ZnajdzOpcjonalna(Uchwyt, "SSL_CIPHER_get_name", S.OpenSSL.SSL_CIPHER_get_name);
    ZnajdzOpcjonalna(Uchwyt, "X509_verify_cert_error_string", S.OpenSSL.X509_verify_cert_error_string);
    ZnajdzOpcjonalna(Uchwyt, "SSL_CTX_get_verify_mode", S.OpenSSL.SSL_CTX_get_verify_mode);
    ZnajdzOpcjonalna(Uchwyt, "SSL_CTX_set_verify", S.OpenSSL.SSL_CTX_set_verify);
    ZnajdzOpcjonalna(Uchwyt, "X509_STORE_CTX_get_current_cert", S.OpenSSL.X509_STORE_CTX_get_current_cert);
    ZnajdzOpcjonalna(Uchwyt, "X509_STORE_CTX_get_error_depth", S.OpenSSL.X509_STORE_CTX_get_error_depth);
    ZnajdzOpcjonalna(Uchwyt, "X509_get_subject_name", S.OpenSSL.X509_get_subject_name);
    ZnajdzOpcjonalna(Uchwyt, "X509_get_issuer_name", S.OpenSSL.X509_get_issuer_name);
    ZnajdzOpcjonalna(Uchwyt, "X509_NAME_oneline", S.OpenSSL.X509_NAME_oneline);
    ZnajdzOpcjonalna(Uchwyt, "X509_get0_notBefore", S.OpenSSL.X509_get0_notBefore);
    ZnajdzOpcjonalna(Uchwyt, "X509_get0_notAfter", S.OpenSSL.X509_get0_notAfter);
    ZnajdzOpcjonalna(Uchwyt, "ASN1_TIME_to_tm", S.OpenSSL.ASN1_TIME_to_tm);
    S.Funkcje = F;
    // A non-null handle therefore means that every required function was found.
    S.Uchwyt = Uchwyt;
}

// Failure leaves Zainicjowana false with the handle set, so unlike loading, initialisation is
// tried again at the next BibliotekaCurl.
void Zainicjuj(TStanBiblioteki& S)
{
    const CURLcode Wynik = S.GlobalInit(CURL_GLOBAL_DEFAULT);
    if (Wynik == CURLE_OK)
        S.Zainicjowana = true;
    else
        S.Blad = QStringLiteral("curl_global_init: ") + QString::fromUtf8(S.Funkcje.easy_strerror(Wynik));
}

} // namespace

const TBibliotekaCurl* BibliotekaCurl(QString* p_Blad)
{
    TStanBiblioteki& S = Stan();
    std::lock_guard Blokada(S.Blokada);
    if (!S.ProbaLadowania)
        Zaladuj(S);
    if (S.Uchwyt != nullptr && !S.Zainicjowana)
        Zainicjuj(S);
    if (S.Zainicjowana)
        return &S.Funkcje;
    // Reached with the reason from either step, the failed load or the failed initialisation.
    if (p_Blad != nullptr)
        *p_Blad = S.Blad;
    return nullptr;
}

const TFunkcjeOpenSSL& FunkcjeOpenSSL()
{
    TStanBiblioteki& S = Stan();
    std::lock_guard Blokada(S.Blokada);
    return S.OpenSSL;
}

bool BibliotekaCurlZaladowana()
{
    TStanBiblioteki& S = Stan();
    std::lock_guard Blokada(S.Blokada);
    return S.Zainicjowana;
}

void ZwolnijBibliotekeCurl()
{
    TStanBiblioteki& S = Stan();
    std::lock_guard Blokada(S.Blokada);
    // Pairs each cleanup with one successful initialisation, so a second call in a row does
    // nothing.
    if (S.Zainicjowana) {
        S.Funkcje.global_cleanup();
        S.Zainicjowana = false;
    }
}

void ZwolnijStanWatkuOpenSSL()
{
    TStanBiblioteki& S = Stan();
    void (*Zatrzymaj)() = nullptr;
    {
        std::lock_guard Blokada(S.Blokada);
        // Only the pointer is copied under the lock; the call runs after it is released, so other
        // threads need not wait for OpenSSL. The pointer stays valid because a successfully loaded
        // library is not closed.
        Zatrzymaj = S.ZatrzymajWatekOpenSSL;
    }
    if (Zatrzymaj != nullptr)
        Zatrzymaj();
}

} // namespace kw
