// Connection settings shared by every transfer of the process.
//
// The process-wide values (proxy settings, HTTP client name, time-outs, offline
// flag, host settings, CA file) are written on the main thread and read by
// transfer workers at the start of every attempt; they sit behind one lock and
// are handed out as copies, so any thread may call any getter. Nothing here is
// saved: the values live in memory from unit start to the end of the process.
//
// Also here: reading the system's proxy (on Linux: the proxy environment
// variables), the offline switch, and the check that the TLS libraries load.
#pragma once

#include "KWKontrolki/TypyOpcjeInternetowe.h"

#include <QString>
#include <QStringList>

namespace kw {

// RodzajPolaczenia of the internet options.
inline constexpr int RodzajPolaczeniaSystemowe = 0;
inline constexpr int RodzajPolaczeniaBezposrednie = 1;
inline constexpr int RodzajPolaczeniaProxy = 2;

inline constexpr const char* DomyslnaNazwaKlientaHttp = "Mozilla/3.0 (compatible; TorvanSoftware Library)";
inline constexpr int DomyslnyCzasOczekiwaniaNaPolaczenie = 10000;
inline constexpr int DomyslnyCzasOczekiwaniaNaDane = 20000;
// Smallest time-out the parameters file may set.
inline constexpr int MinimalnyCzasOczekiwania = 1000;
// The ceiling of a download into memory unless the named parameter
// LimitPobieraniaDoPamieci (whole MiB, at least 1) sets another.
inline constexpr qint64 DomyslnyLimitPobieraniaDoPamieci = qint64{1024} * 1024 * 1024;

// --- process-wide values ---------------------------------------------------

TUstawieniaProxy GlobalneUstawieniaProxy();
void UstawGlobalneUstawieniaProxy(const TUstawieniaProxy& p_Ustawienia);

// Applies a connection kind to GlobalneUstawieniaProxy as the internet options
// do: 0 system (use a proxy, address empty, the rest kept), 1 direct (no proxy,
// HTTP version from Opcje, the rest kept), 2 proxy (every field from Opcje);
// any other kind changes nothing.
void ZastosujRodzajPolaczenia(int RodzajPolaczenia, const TUstawieniaProxy& Opcje);

// The User-Agent sent with every request; empty sends none.
QString NazwaKlientaHttp();
void UstawNazweKlientaHttp(const QString& p_Nazwa);

// Milliseconds. The read time-out is the longest silence allowed while a
// request waits for data, not a limit on the whole transfer. The setters take
// any positive value (tests use short ones); the parameters file is held to
// MinimalnyCzasOczekiwania at unit start.
int CzasOczekiwaniaNaPolaczenie();
int CzasOczekiwaniaNaDane();
void UstawCzasOczekiwaniaNaPolaczenie(int p_Milisekundy);
void UstawCzasOczekiwaniaNaDane(int p_Milisekundy);

// True in offline mode. With Pokaz, on the main thread and outside silent
// mode, first shows "Funkcja niedostępna w trybie offline.".
bool TrybOffline(bool Pokaz);
void UstawTrybOffline(bool p_Wlaczony);

// The maker's web-server and update-service hosts ("host" or "host:port"),
// from the named parameters SerwerWWW and SerwerAktualizacji at unit start.
QString SerwerWWW();
QString SerwerAktualizacji();
void UstawSerwerWWW(const QString& p_Host);
void UstawSerwerAktualizacji(const QString& p_Host);

// The most bytes one download into memory may bring (a compressed body counted
// as it expands); a larger body or announced length ends the transfer.
qint64 LimitPobieraniaDoPamieci();
void UstawLimitPobieraniaDoPamieci(qint64 p_Bajty);

// PEM file of the certificates trusted for HTTPS (named parameter PlikCA);
// empty: the system's bundle.
QString PlikCA();
void UstawPlikCA(const QString& p_Plik);

// --- system proxy ----------------------------------------------------------

// Fills the record from the proxy environment: https_proxy (or HTTPS_PROXY),
// else all_proxy (or ALL_PROXY); http_proxy alone names no proxy for us, as
// the system's list is read under the name "HTTPS". Each entry is read as
// curl reads it: the scheme is optional (http), an IPv6 address stands in
// brackets, the port defaults to 1080 (443 for https), user and password are
// percent-decoded. An https:// entry is a TLS proxy: its address keeps the
// "https://" in Proxy_Adres. Proxy_NTLM is left alone. Answers true: the
// environment can always be read.
bool OdczytajProxySystemowe(TUstawieniaProxy& Ustawienia);

// Picks the entry p_Nazwa ("name=value", name in any case) from a system proxy
// list, else the last entry without "=", drops a leading "<name>://" and splits
// the value at its first ":" into host and port; an IPv6 address in brackets
// stays whole ("[::1]:3128" gives "[::1]" and "3128").
void RozbierzAdresProxy(const QStringList& p_Linie, const QString& p_Nazwa, QString& p_Host, QString& p_Port);

// Removes the first "http://" and then the first "https://", in any case.
QString UsunProtokol(const QString& p_Adres);

// --- TLS libraries ---------------------------------------------------------

// The result of a transfer when the TLS libraries cannot be loaded (CR breaks).
QString KomunikatBrakuBibliotekSSL();
// "https://" + SerwerWWW() + "/index.php?x=dll_instalator".
QString AdresStronyBibliotekSSL();

// Checks once per process, under its own lock, that libcurl speaks TLS through
// OpenSSL and that libcrypto.so.3 and libssl.so.3 load (from KatalogSSL when
// set). A success is remembered; a failure is tried again at the next call.
bool ZaladujBibliotekiSSL();
// True when ZaladujBibliotekiSSL fails. With Pokaz, on the main thread, the
// notice then also comes up as a warning hint: at most 500 pixels wide, for at
// most 30 seconds, the download page as a link (console mode shows no hint).
bool BrakBibliotekSSL(bool Pokaz);
// The notice in the hint text format: the page address in its link form.
QString TekstPowiadomieniaBrakuSSL();
// Writes "Błąd loadlibrary <path> błąd =<message> Plik [ nie] istnieje" to the
// error log and returns it.
QString ZglosBladLadowania(const QString& p_Sciezka, const QString& p_KomunikatSystemu);

// The folder the TLS check loads the libraries from (named parameter
// KatalogSSL); empty: the system's search path. Setting it forgets an earlier
// success, so the next check runs again.
QString KatalogSSL();
void UstawKatalogSSL(const QString& p_Katalog);

// --- unit start and end ----------------------------------------------------

// Offline switch, time-outs from the parameters file, host and CA settings,
// and Proxy_Uzywaj := true (the system's proxy).
void InicjujUstawieniaPolaczenia();
void FinalizujUstawieniaPolaczenia();
// The TLS check's own settings (KatalogSSL).
void InicjujSprawdzanieSSL();

} // namespace kw
