/*
 * Holds the connection settings the whole process shares (proxy, time-outs, offline mode, server
 * hosts, CA file, download limit), reads the system's proxy from environment variables and checks
 * that the TLS libraries load. Settings sit in one object that is read through Czytaj and changed
 * through Zapisz under a reader-writer lock, so callers get copies. InicjujUstawieniaPolaczenia
 * fills them from the switches and parameters and overwrites what earlier setter calls stored in
 * those fields. The TLS part keeps its own state and mutex: InicjujSprawdzanieSSL sets the library
 * directory, and later checks load from it and remember only success.
 */
#include "KWFunkcje/UstawieniaPolaczenia.h"

#include "KWFunkcje/KWFunGUI.h"
#include "KWFunkcje/Srodowisko.h"
#include "KWKontrolki/OknoPokazPodpowiedz.h"
#include "KWKontrolki/TypyPodpowiedzi.h"
#include "platforma/BibliotekaCurl.h"
#include "platforma/KonwersjeLiczb.h"
#include "platforma/Wyjatki.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <QUrl>

#include <dlfcn.h>

#include <mutex>
#include <optional>
#include <shared_mutex>

namespace kw {

namespace {

// The maker's hosts; the named parameters SerwerWWW and SerwerAktualizacji
// name others (a test server, a private mirror).
const char* const DomyslnySerwerWWW = "www.torvansoftware.pl";
const char* const DomyslnySerwerAktualizacji = "aktualizacje.torvansoftware.pl";

// The missing-TLS-library notice as a hint.
constexpr int SzerokoscPowiadomieniaSSL = 500;
constexpr int CzasPowiadomieniaSSLWSek = 30;

// The values in force until InicjujUstawieniaPolaczenia runs. That call leaves NazwaKlientaHttp
// and the proxy fields other than Proxy_Uzywaj as they are. Reach the object only through Czytaj
// and Zapisz, which hold the lock.
struct TWartosciProcesu
{
    TUstawieniaProxy UstawieniaProxy;
    QString NazwaKlientaHttp = QString::fromUtf8(DomyslnaNazwaKlientaHttp);
    int CzasNaPolaczenie = DomyslnyCzasOczekiwaniaNaPolaczenie;
    int CzasNaDane = DomyslnyCzasOczekiwaniaNaDane;
    bool TrybOffline = false;
    QString SerwerWWW = QString::fromLatin1(DomyslnySerwerWWW);
    QString SerwerAktualizacji = QString::fromLatin1(DomyslnySerwerAktualizacji);
    QString PlikCA;
    qint64 LimitPamieci = DomyslnyLimitPobieraniaDoPamieci;
};

// A function-local static is built on first use, so code that runs during static initialisation of
// another file can already take the lock.
std::shared_mutex& BlokadaWartosci()
{
    static std::shared_mutex Blokada;
    return Blokada;
}

TWartosciProcesu& Wartosci()
{
    static TWartosciProcesu W;
    return W;
}

// Several readers may run at once. The auto return type drops references, so the caller gets a
// copy made while the lock is held. The lock is not recursive: p_Funkcja must not call a getter or
// setter of this file.
template <typename F> auto Czytaj(F p_Funkcja)
{
    std::shared_lock Blokada(BlokadaWartosci());
    return p_Funkcja(Wartosci());
}

// Waits until all readers have left and keeps new ones out. Do slow work, such as reading
// parameters, before the call and only assign inside p_Funkcja.
template <typename F> void Zapisz(F p_Funkcja)
{
    std::unique_lock Blokada(BlokadaWartosci());
    p_Funkcja(Wartosci());
}

// False while no application object exists, so no window is opened before it is created or after
// it is gone.
bool WatekGlowny()
{
    const QCoreApplication* Aplikacja = QCoreApplication::instance();
    return Aplikacja != nullptr && QThread::currentThread() == Aplikacja->thread();
}

// A time-out from the parameters file: whole milliseconds, at least the minimum.
std::optional<int> CzasZPlikuParametrow(const QString& p_Nazwa)
{
    std::int32_t Wartosc = 0;
    // A value below the minimum is dropped, not raised to it: the caller then falls back to the
    // default, as it does for missing or non-numeric text.
    if (!TryStrToInt(ParametrZPlikuParametrow(p_Nazwa), Wartosc) || Wartosc < MinimalnyCzasOczekiwania)
        return std::nullopt;
    return Wartosc;
}

// A parameter that is present but holds only spaces counts as missing.
QString ParametrLubDomyslny(const QString& p_Nazwa, const QString& p_Domyslny)
{
    const QString Wartosc = GetParameter(p_Nazwa).trimmed();
    return Wartosc.isEmpty() ? p_Domyslny : Wartosc;
}

// --- system proxy from the environment ---------------------------------------

QString ZmiennaSrodowiska(const char* p_Nazwa, const char* p_NazwaWielkimi)
{
    // The lower-case name wins. The upper-case one is asked only when the first is unset or blank,
    // and a null p_NazwaWielkimi turns that second look-up off.
    QString Wartosc = qEnvironmentVariable(p_Nazwa).trimmed();
    if (Wartosc.isEmpty() && p_NazwaWielkimi != nullptr)
        Wartosc = qEnvironmentVariable(p_NazwaWielkimi).trimmed();
    return Wartosc;
}

qint16 TypSerweraZeSchematu(const QString& p_Schemat)
{
    if (p_Schemat == u"socks4" || p_Schemat == u"socks4a")
        return TypSerweraSocks4;
    if (p_Schemat == u"socks5" || p_Schemat == u"socks5h")
        return TypSerweraSocks5;
    return TypSerweraHttp;
}

// curl's proxy ports when an entry names none.
constexpr int DomyslnyPortProxy = 1080;
constexpr int DomyslnyPortProxyTls = 443;

// One proxy variable, read as curl reads it.
struct TWpisProxy
{
    QString Schemat; // lower case; "http" when the entry has none
    QString Host;    // an IPv6 address in brackets
    int Port = 0;
    QString Uzytkownik;
    QString Haslo;

    // "host:port" for the system's proxy list; the login never enters it.
    QString JakoWpisListy() const { return Host.isEmpty() ? QString() : Host + u':' + QString::number(Port); }
};

TWpisProxy CzytajWpisProxy(const QString& p_Wartosc)
{
    TWpisProxy Wpis;
    if (p_Wartosc.isEmpty())
        return Wpis;
    // Without a scheme curl takes http, and "user:pw@host" is a login, not a port.
    const QUrl Url(p_Wartosc.contains(u"://") ? p_Wartosc : QStringLiteral("http://") + p_Wartosc);
    Wpis.Schemat = Url.scheme().toLower();
    const QString Host = Url.host();
    // QUrl returns an IPv6 host without its brackets. They are put back so that "::1" with port
    // 3128 is listed as "[::1]:3128" and RozbierzAdresProxy can find where the host ends.
    Wpis.Host = Host.contains(u':') ? u'[' + Host + u']' : Host;
    Wpis.Port = Url.port(Wpis.Schemat == u"https" ? DomyslnyPortProxyTls : DomyslnyPortProxy);
    // Full decoding turns percent escapes back into characters, so a password written as "a%40b"
    // is stored as "a@b".
    Wpis.Uzytkownik = Url.userName(QUrl::FullyDecoded);
    Wpis.Haslo = Url.password(QUrl::FullyDecoded);
    return Wpis;
}

// --- TLS check ---------------------------------------------------------------

struct TStanBibliotekSSL
{
    // Guards both fields below and is held during loading, so two threads never load at the same
    // time.
    std::mutex Blokada;
    bool Zaladowane = false;
    // Empty means the loader's own search path.
    QString Katalog;
};

TStanBibliotekSSL& StanBibliotekSSL()
{
    static TStanBibliotekSSL Stan;
    return Stan;
}

bool CurlMowiPrzezOpenSSL(const TBibliotekaCurl& p_Curl)
{
    const curl_version_info_data* Wersja = p_Curl.version_info(CURLVERSION_NOW);
    // The version text names the TLS backend first, so a libcurl built on GnuTLS fails here even
    // though it supports TLS. The null tests come before the text is read, because a build without
    // TLS may have none.
    return Wersja != nullptr && (Wersja->features & CURL_VERSION_SSL) != 0 &&
           Wersja->ssl_version != nullptr && QByteArray(Wersja->ssl_version).startsWith("OpenSSL/");
}

QString SciezkaBiblioteki(const QString& p_Katalog, const QString& p_Nazwa)
{
    // A bare name makes dlopen search the system's library path, while a name with a directory is
    // opened from exactly that place.
    return p_Katalog.isEmpty() ? p_Nazwa : QDir(p_Katalog).filePath(p_Nazwa);
}

// dlopen with the loader's message on failure; nullptr then.
void* ZaladujBiblioteke(const QString& p_Sciezka, QString& p_Blad)
{
    // RTLD_NOW resolves every symbol at once, so an incompatible library fails here and not at its
    // first call. RTLD_LOCAL keeps its symbols from serving libraries loaded later.
    void* Uchwyt = dlopen(QFile::encodeName(p_Sciezka).constData(), RTLD_NOW | RTLD_LOCAL);
    if (Uchwyt == nullptr) {
        // dlerror hands out the latest message once and then clears it, so it is read right after
        // the failure and only once. It may be null.
        const char* Komunikat = dlerror();
        p_Blad = Komunikat != nullptr ? QString::fromLocal8Bit(Komunikat) : QString();
    }
    return Uchwyt;
}

// The caller holds p_Stan.Blokada, which is not recursive: nothing called from here may use
// KatalogSSL, UstawKatalogSSL or ZaladujBibliotekiSSL. Each failure is logged with the file it
// concerns.
bool ZaladujBibliotekiPodBlokada(TStanBibliotekSSL& p_Stan)
{
    const QString Crypto = SciezkaBiblioteki(p_Stan.Katalog, QStringLiteral("libcrypto.so.3"));
    const QString Ssl = SciezkaBiblioteki(p_Stan.Katalog, QStringLiteral("libssl.so.3"));
    QString Blad;
    const TBibliotekaCurl* Curl = BibliotekaCurl(&Blad);
    if (Curl == nullptr) {
        ZglosBladLadowania(QString::fromLatin1(PlikBibliotekiCurl), Blad);
        return false;
    }
    if (!CurlMowiPrzezOpenSSL(*Curl)) {
        ZglosBladLadowania(Ssl, QStringLiteral("libcurl bez obsługi TLS przez OpenSSL"));
        return false;
    }
    // libssl depends on libcrypto, so libcrypto goes first: the loader then meets that dependency
    // with the copy from the chosen directory.
    void* UchwytCrypto = ZaladujBiblioteke(Crypto, Blad);
    if (UchwytCrypto == nullptr) {
        ZglosBladLadowania(Crypto, Blad);
        return false;
    }
    if (ZaladujBiblioteke(Ssl, Blad) == nullptr) {
        ZglosBladLadowania(Ssl, Blad);
        // Gives back the reference taken above, so repeated failed attempts do not pile up open
        // handles.
        dlclose(UchwytCrypto);
        return false;
    }
    // Both stay loaded for the rest of the process.
    return true;
}

} // namespace

// --- process-wide values -----------------------------------------------------

TUstawieniaProxy GlobalneUstawieniaProxy()
{
    return Czytaj([](const TWartosciProcesu& W) { return W.UstawieniaProxy; });
}

void UstawGlobalneUstawieniaProxy(const TUstawieniaProxy& p_Ustawienia)
{
    Zapisz([&](TWartosciProcesu& W) { W.UstawieniaProxy = p_Ustawienia; });
}

// The whole change happens under one write lock, so no reader sees a new address with an old flag.
void ZastosujRodzajPolaczenia(int RodzajPolaczenia, const TUstawieniaProxy& Opcje)
{
    Zapisz([&](TWartosciProcesu& W) {
        TUstawieniaProxy& U = W.UstawieniaProxy;
        switch (RodzajPolaczenia) {
        case RodzajPolaczeniaSystemowe:
            // The flag set together with an empty address is how the system's proxy is told from a
            // named one.
            U.Proxy_Uzywaj = true;
            U.Proxy_Adres.clear();
            break;
        case RodzajPolaczeniaBezposrednie:
            // The address and login stay stored; only the flag says they are not in use.
            U.Proxy_Uzywaj = false;
            U.Proxy_Protokol = Opcje.Proxy_Protokol;
            break;
        case RodzajPolaczeniaProxy:
            U = Opcje;
            // Set after the copy, which would otherwise overwrite it with the flag carried by
            // Opcje.
            U.Proxy_Uzywaj = true;
            break;
        default:
            break;
        }
    });
}

QString NazwaKlientaHttp()
{
    return Czytaj([](const TWartosciProcesu& W) { return W.NazwaKlientaHttp; });
}

void UstawNazweKlientaHttp(const QString& p_Nazwa)
{
    Zapisz([&](TWartosciProcesu& W) { W.NazwaKlientaHttp = p_Nazwa; });
}

int CzasOczekiwaniaNaPolaczenie()
{
    return Czytaj([](const TWartosciProcesu& W) { return W.CzasNaPolaczenie; });
}

int CzasOczekiwaniaNaDane()
{
    return Czytaj([](const TWartosciProcesu& W) { return W.CzasNaDane; });
}

void UstawCzasOczekiwaniaNaPolaczenie(int p_Milisekundy)
{
    // Zero and negative values are refused before the lock is taken. MinimalnyCzasOczekiwania is
    // applied only to values from the parameters file, not here.
    KWAssert(p_Milisekundy > 0, QStringLiteral("Czas oczekiwania musi być dodatni"));
    Zapisz([&](TWartosciProcesu& W) { W.CzasNaPolaczenie = p_Milisekundy; });
}

void UstawCzasOczekiwaniaNaDane(int p_Milisekundy)
{
    KWAssert(p_Milisekundy > 0, QStringLiteral("Czas oczekiwania musi być dodatni"));
    Zapisz([&](TWartosciProcesu& W) { W.CzasNaDane = p_Milisekundy; });
}

bool TrybOffline(bool Pokaz)
{
    // The lock is released before the message opens, so code that runs while it is on screen can
    // still read or change the settings. The returned state does not depend on whether the message
    // was shown.
    const bool Wlaczony = Czytaj([](const TWartosciProcesu& W) { return W.TrybOffline; });
    if (Wlaczony && Pokaz && !KWMessageDlgSilent.load() && WatekGlowny())
        KWMessageDlg(QStringLiteral("Funkcja niedostępna w trybie offline."), TMsgDlgType::mtCustom);
    return Wlaczony;
}

void UstawTrybOffline(bool p_Wlaczony)
{
    Zapisz([&](TWartosciProcesu& W) { W.TrybOffline = p_Wlaczony; });
}

QString SerwerWWW()
{
    return Czytaj([](const TWartosciProcesu& W) { return W.SerwerWWW; });
}

QString SerwerAktualizacji()
{
    return Czytaj([](const TWartosciProcesu& W) { return W.SerwerAktualizacji; });
}

void UstawSerwerWWW(const QString& p_Host)
{
    Zapisz([&](TWartosciProcesu& W) { W.SerwerWWW = p_Host; });
}

void UstawSerwerAktualizacji(const QString& p_Host)
{
    Zapisz([&](TWartosciProcesu& W) { W.SerwerAktualizacji = p_Host; });
}

QString PlikCA()
{
    return Czytaj([](const TWartosciProcesu& W) { return W.PlikCA; });
}

void UstawPlikCA(const QString& p_Plik)
{
    Zapisz([&](TWartosciProcesu& W) { W.PlikCA = p_Plik; });
}

qint64 LimitPobieraniaDoPamieci()
{
    return Czytaj([](const TWartosciProcesu& W) { return W.LimitPamieci; });
}

void UstawLimitPobieraniaDoPamieci(qint64 p_Bajty)
{
    KWAssert(p_Bajty > 0, QStringLiteral("Limit pobierania do pamięci musi być dodatni"));
    Zapisz([&](TWartosciProcesu& W) { W.LimitPamieci = p_Bajty; });
}

// --- system proxy ------------------------------------------------------------

bool OdczytajProxySystemowe(TUstawieniaProxy& Ustawienia)
{
    const QString Https = ZmiennaSrodowiska("https_proxy", "HTTPS_PROXY");
    // The upper-case HTTP_PROXY may come from a CGI request header ("httpoxy").
    const bool Cgi = qEnvironmentVariableIsSet("REQUEST_METHOD");
    const QString Http = ZmiennaSrodowiska("http_proxy", Cgi ? nullptr : "HTTP_PROXY");
    const QString Wszystkie = ZmiennaSrodowiska("all_proxy", "ALL_PROXY");

    const TWpisProxy WpisHttps = CzytajWpisProxy(Https);
    const TWpisProxy WpisWszystkie = CzytajWpisProxy(Wszystkie);
    QStringList Lista;
    if (!Https.isEmpty())
        Lista << QStringLiteral("https=") + WpisHttps.JakoWpisListy();
    if (!Http.isEmpty())
        Lista << QStringLiteral("http=") + CzytajWpisProxy(Http).JakoWpisListy();
    if (!Wszystkie.isEmpty())
        Lista << WpisWszystkie.JakoWpisListy();

    // Provisional: a non-empty list may still hold nothing usable for HTTPS, which the address
    // test below settles.
    Ustawienia.Proxy_Uzywaj = !Lista.isEmpty();
    // Asking for "HTTPS" means an "http=" entry is never picked. With only http_proxy set, the
    // address comes back empty and the proxy is switched off; with https_proxy=proxy:3128 the
    // result is host "proxy" and port "3128".
    RozbierzAdresProxy(Lista, QStringLiteral("HTTPS"), Ustawienia.Proxy_Adres, Ustawienia.Proxy_Port);
    if (Ustawienia.Proxy_Adres.trimmed().isEmpty())
        Ustawienia.Proxy_Uzywaj = false;

    // The entry RozbierzAdresProxy chose: the https one, else the bare one.
    const TWpisProxy& Wybrany = !Https.isEmpty() ? WpisHttps : WpisWszystkie;
    // A TLS proxy keeps its scheme, so the client speaks TLS to it.
    if (Ustawienia.Proxy_Uzywaj && Wybrany.Schemat == u"https")
        Ustawienia.Proxy_Adres = QStringLiteral("https://") + Ustawienia.Proxy_Adres;
    // The login comes from the parsed entry because the list does not carry it. When https_proxy
    // is set without a login, the one in all_proxy is not borrowed.
    Ustawienia.Proxy_Uzytkownik = Wybrany.Uzytkownik;
    Ustawienia.Proxy_Haslo = Wybrany.Haslo;
    Ustawienia.Proxy_Autentykacja = !Ustawienia.Proxy_Uzytkownik.isEmpty();
    Ustawienia.Proxy_TypSerwera = TypSerweraZeSchematu(Wybrany.Schemat);
    Ustawienia.Proxy_Protokol = ProtokolHttp11;
    // True even when no proxy was found; Proxy_Uzywaj carries that answer.
    return true;
}

void RozbierzAdresProxy(const QStringList& p_Linie, const QString& p_Nazwa, QString& p_Host, QString& p_Port)
{
    // Separates "no line with this name" from "a line with an empty value". The second counts as
    // found, so "https=" gives an empty host and does not fall back to a bare entry.
    std::optional<QString> Wartosc;
    for (const QString& Linia : p_Linie) {
        const qsizetype Rownosc = Linia.indexOf(u'=');
        if (Rownosc >= 0 && Linia.left(Rownosc).compare(p_Nazwa, Qt::CaseInsensitive) == 0) {
            Wartosc = Linia.mid(Rownosc + 1);
            break;
        }
    }
    if (!Wartosc) {
        Wartosc = QString();
        // Without a break the last bare line wins, whereas among named lines the first match does.
        for (const QString& Linia : p_Linie)
            if (!Linia.contains(u'='))
                Wartosc = Linia;
    }
    const QString Przedrostek = p_Nazwa + QStringLiteral("://");
    if (Wartosc->startsWith(Przedrostek, Qt::CaseInsensitive))
        Wartosc->remove(0, Przedrostek.size());

    // An IPv6 address is full of colons: its brackets end the host.
    const qsizetype Nawias = Wartosc->startsWith(u'[') ? Wartosc->indexOf(u']') : -1;
    // The search starts at the closing bracket when there is one. In "[::1]:3128" the bracket is
    // at 4 and the colon found at 5, giving host "[::1]" and port "3128"; "proxy:8080" is searched
    // from 0 and split at 5.
    const qsizetype Dwukropek = Wartosc->indexOf(u':', Nawias >= 0 ? Nawias : 0);
    if (Dwukropek >= 0) {
        p_Host = Wartosc->left(Dwukropek);
        p_Port = Wartosc->mid(Dwukropek + 1);
    } else {
        p_Host = *Wartosc;
        p_Port.clear();
    }
}

QString UsunProtokol(const QString& p_Adres)
{
    QString Wynik = p_Adres;
    for (const QString& Protokol : {QStringLiteral("http://"), QStringLiteral("https://")}) {
        const qsizetype Pozycja = Wynik.indexOf(Protokol, 0, Qt::CaseInsensitive);
        if (Pozycja >= 0)
            Wynik.remove(Pozycja, Protokol.size());
    }
    return Wynik;
}

// --- TLS libraries -----------------------------------------------------------

QString AdresStronyBibliotekSSL()
{
    return QStringLiteral("https://") + SerwerWWW() + QStringLiteral("/index.php?x=dll_instalator");
}

QString KomunikatBrakuBibliotekSSL()
{
    return QStringLiteral("Do przesyłania plików przez internet wymagane są dodatkowe\r"
                          "komponenty w postaci plików DLL. Aby je pobrać, wejdź na stronę\r"
                          "Torvan Software: ") +
           AdresStronyBibliotekSSL();
}

bool ZaladujBibliotekiSSL()
{
    TStanBibliotekSSL& Stan = StanBibliotekSSL();
    // Held for the whole load: a second thread waits here and then finds the finished result.
    std::lock_guard Blokada(Stan.Blokada);
    if (Stan.Zaladowane)
        return true;
    try {
        // A failure leaves the flag false, so every later call tries again and logs again, while a
        // success is answered from the flag.
        Stan.Zaladowane = ZaladujBibliotekiPodBlokada(Stan);
    } catch (...) {
        // Not remembered: the next call tries again.
        return false;
    }
    return Stan.Zaladowane;
}

// True means the libraries are missing. The first call may do the actual loading, so it can take
// longer than later ones.
bool BrakBibliotekSSL(bool Pokaz)
{
    if (ZaladujBibliotekiSSL())
        return false;
    if (Pokaz && CzyWatekGlowny())
        PokazPodpowiedz(TekstPowiadomieniaBrakuSSL(), SzerokoscPowiadomieniaSSL, {}, {}, fpOstrzezenie,
                        CzasPowiadomieniaSSLWSek);
    return true;
}

QString TekstPowiadomieniaBrakuSSL()
{
    const QString Adres = AdresStronyBibliotekSSL();
    QString Tekst = KomunikatBrakuBibliotekSSL();
    // Wraps the address as "{address|address}" for the hint. The replacement works only while
    // KomunikatBrakuBibliotekSSL contains the address exactly as AdresStronyBibliotekSSL builds
    // it.
    return Tekst.replace(Adres, QStringLiteral("{%1|%1}").arg(Adres));
}

QString ZglosBladLadowania(const QString& p_Sciezka, const QString& p_KomunikatSystemu)
{
    const QString Tekst = QStringLiteral("Błąd loadlibrary ") + p_Sciezka + QStringLiteral(" błąd =") +
                          p_KomunikatSystemu + QStringLiteral(" Plik ") +
                          (QFileInfo::exists(p_Sciezka) ? QString() : QStringLiteral(" nie")) +
                          QStringLiteral(" istnieje");
    WriteErrorLog(Tekst);
    return Tekst;
}

QString KatalogSSL()
{
    TStanBibliotekSSL& Stan = StanBibliotekSSL();
    std::lock_guard Blokada(Stan.Blokada);
    return Stan.Katalog;
}

void UstawKatalogSSL(const QString& p_Katalog)
{
    TStanBibliotekSSL& Stan = StanBibliotekSSL();
    std::lock_guard Blokada(Stan.Blokada);
    Stan.Katalog = p_Katalog;
    // The earlier success was for the old directory, so the next check loads again from the new
    // one. Libraries already loaded are not closed.
    Stan.Zaladowane = false;
}

// --- unit start and end ------------------------------------------------------

void InicjujUstawieniaPolaczenia()
{
    // Everything is read and parsed before Zapisz, so no parameter look-up runs under the write
    // lock.
    const bool Offline = IsSwitch(QStringLiteral("offline"));
    const std::optional<int> NaPolaczenie = CzasZPlikuParametrow(QStringLiteral("ConnectTimeout"));
    const std::optional<int> NaDane = CzasZPlikuParametrow(QStringLiteral("ReadTimeout"));
    const QString Www =
        ParametrLubDomyslny(QStringLiteral("SerwerWWW"), QString::fromLatin1(DomyslnySerwerWWW));
    const QString Aktualizacje = ParametrLubDomyslny(QStringLiteral("SerwerAktualizacji"),
                                                     QString::fromLatin1(DomyslnySerwerAktualizacji));
    const QString Ca = GetParameter(QStringLiteral("PlikCA")).trimmed();
    // Whole MiB; anything else keeps the default.
    std::int32_t LimitMiB = 0;
    const bool LimitPodany =
        TryStrToInt(GetParameter(QStringLiteral("LimitPobieraniaDoPamieci")).trimmed(), LimitMiB) &&
        LimitMiB >= 1;
    Zapisz([&](TWartosciProcesu& W) {
        W.TrybOffline = Offline;
        W.CzasNaPolaczenie = NaPolaczenie.value_or(DomyslnyCzasOczekiwaniaNaPolaczenie);
        W.CzasNaDane = NaDane.value_or(DomyslnyCzasOczekiwaniaNaDane);
        W.SerwerWWW = Www;
        W.SerwerAktualizacji = Aktualizacje;
        W.PlikCA = Ca;
        // Widened to 64 bits before multiplying: 2048 MiB is 2147483648 bytes, one more than a
        // 32-bit int can hold.
        W.LimitPamieci = LimitPodany ? qint64{LimitMiB} * 1024 * 1024 : DomyslnyLimitPobieraniaDoPamieci;
        // Only the flag is set; the address, login and other proxy fields keep their values.
        W.UstawieniaProxy.Proxy_Uzywaj = true;
    });
}

void FinalizujUstawieniaPolaczenia()
{
    // Nothing to unload: the environment stands in for the system's proxy library.
}

void InicjujSprawdzanieSSL()
{
    // Loads nothing itself; the first ZaladujBibliotekiSSL or BrakBibliotekSSL call does. A
    // missing parameter gives an empty directory.
    UstawKatalogSSL(GetParameter(QStringLiteral("KatalogSSL")).trimmed());
}

} // namespace kw
