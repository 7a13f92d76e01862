#include "KWFunkcje/PrzesylaczPliku/WatekPrzesylacza.h"

#include "KWFunkcje/PrzesylaczPliku/BledyKlienta.h"
#include "KWFunkcje/PrzesylaczPliku/PobranePliki.h"
#include "KWFunkcje/PrzesylaczPliku/TekstyBledow.h"
#include "KWFunkcje/PrzesylaczPliku/TekstyStatusu.h"
#include "KWFunkcje/Srodowisko.h"
#include "KWFunkcje/UstawieniaPolaczenia.h"
#include "platforma/KWStringList.h"
#include "platforma/Strumienie.h"

#include <QFile>
#include <QFileInfo>

#include <openssl/crypto.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <chrono>

namespace kw {

namespace {

// Now as a date-time value in days, at millisecond resolution, from a clock
// that never jumps: only differences of it are used.
TDateTime Teraz()
{
    using namespace std::chrono;
    const auto Ms = duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    return static_cast<double>(Ms) / 86400000.0;
}

// "HttpCompression" in the parameters file: when given, only "1" allows compression.
bool KompresjaWlaczona()
{
    const QString Wartosc = ParametrZPlikuParametrow(QStringLiteral("HttpCompression"));
    return Wartosc.trimmed().isEmpty() || Wartosc == u"1";
}

// Empty or only control characters and spaces.
bool Pusty(const QString& p_Tekst)
{
    for (const QChar Znak : p_Tekst)
        if (Znak.unicode() > 0x20)
            return false;
    return true;
}

void UstawCzasModyfikacji(const QString& p_Plik, qint64 p_SekundyUtc)
{
    const timespec Czasy[2] = {{0, UTIME_OMIT}, {static_cast<time_t>(p_SekundyUtc), 0}};
    utimensat(AT_FDCWD, QFile::encodeName(p_Plik).constData(), Czasy, 0);
}

QString MinutaLokalna(const QDateTime& p_Czas)
{
    return p_Czas.toLocalTime().toString(QStringLiteral("yyyyMMddHHmm"));
}

} // namespace

TWatekPrzesylacza::TWatekPrzesylacza(const TUstawieniaProxy& UstawieniaProxy, QSemaphore& Semafor)
    : FUstawieniaProxy(UstawieniaProxy), FSemafor(Semafor)
{}

TWatekPrzesylacza::~TWatekPrzesylacza()
{
    // The owner waits for the end; this only guards against freeing a running thread.
    PrzerwijPrzesylanie();
    wait();
}

void TWatekPrzesylacza::PrzeslijPlik(const QString& p_Zrodlo, const QString& p_Cel, TWorkMode p_WorkMode,
                                     bool p_ObslugaKompresji, const QString& p_Login, const QString& p_Haslo,
                                     bool p_PobierzTylkoGdyNowszy)
{
    FZrodlo = p_Zrodlo;
    FCel = p_Cel;
    FStrumien = nullptr;
    FPobierzTylkoGdyNowszy = p_PobierzTylkoGdyNowszy;
    Rozpocznij(p_WorkMode, p_ObslugaKompresji, p_Login, p_Haslo);
}

void TWatekPrzesylacza::PrzeslijStrumien(const QString& p_Zrodlo, TStream& p_Strumien, TWorkMode p_WorkMode,
                                         bool p_ObslugaKompresji, const QString& p_Login,
                                         const QString& p_Haslo)
{
    FZrodlo = p_Zrodlo;
    // An upload sends the stream to this one address.
    FCel = p_WorkMode == TWorkMode::wmWrite ? p_Zrodlo : QString();
    FStrumien = &p_Strumien;
    FPobierzTylkoGdyNowszy = false;
    Rozpocznij(p_WorkMode, p_ObslugaKompresji, p_Login, p_Haslo);
}

void TWatekPrzesylacza::Rozpocznij(TWorkMode p_WorkMode, bool p_ObslugaKompresji, const QString& p_Login,
                                   const QString& p_Haslo)
{
    FWorkMode = p_WorkMode;
    FObslugaKompresji = p_ObslugaKompresji;
    FLogin = p_Login;
    FHaslo = p_Haslo;
    {
        std::lock_guard Blokada(FSekcja);
        FDaneStatusu.WorkMode = p_WorkMode;
    }
    start();
    // A thread that could not be created never releases the semaphore: the
    // owner would wait for ever.
    if (!isRunning() && !isFinished())
        throw KWException(QStringLiteral("Nie można uruchomić wątku przesyłania pliku."));
}

void TWatekPrzesylacza::PrzerwijPrzesylanie()
{
    FPrzerwano.store(true);
}

TDaneStatusu TWatekPrzesylacza::DaneStatusu() const
{
    std::lock_guard Blokada(FSekcja);
    return FDaneStatusu;
}

QString TWatekPrzesylacza::TrescWyjatku() const
{
    std::lock_guard Blokada(FSekcja);
    return FTrescWyjatku;
}

void TWatekPrzesylacza::run()
{
    try {
        try {
            Wykonaj();
            UstawStan(TStatusPrzesylacza::swKoniecSukces);
        } catch (const Exception& Blad) {
            ObsluzBlad(Blad);
        } catch (const std::exception& Blad) {
            ObsluzBlad(KWException(QString::fromLocal8Bit(Blad.what())));
        } catch (...) {
            ObsluzBlad(KWException(QString()));
        }
        // Outside the lock: closing the connections still reports through the events.
        FDHTTP.reset();
    } catch (...) {
        // Even the error could not be recorded (no memory): the owner must
        // still see a failure, and must not wait for ever.
        std::lock_guard Blokada(FSekcja);
        FDaneStatusu.StatusPrzesylacza = TStatusPrzesylacza::swBlad;
    }
    // OpenSSL would free this thread's random generators and error state from
    // a thread-exit handler, which may run after the owner has gone on (at
    // process end: never). Free them while the owner still waits.
    OPENSSL_thread_stop();
    FSemafor.release();
}

void TWatekPrzesylacza::Wykonaj()
{
    if (BrakBibliotekSSL(false))
        throw KWException(KomunikatBrakuBibliotekSSL());
    FKompresja = FObslugaKompresji && KompresjaWlaczona();
    FDHTTP = std::make_unique<TKlientHttp>(static_cast<IZdarzeniaKlienta&>(*this), FPrzerwano);
    if (FStrumien != nullptr)
        PrzeslijStrumienCaly();
    else
        PrzeslijListe();
}

void TWatekPrzesylacza::PrzeslijStrumienCaly()
{
    FStrumien->SetPosition(0);
    {
        std::lock_guard Blokada(FSekcja);
        if (Pobieranie()) {
            FDaneStatusu.Cel = QStringLiteral("do strumienia");
            FDaneStatusu.Zrodlo = FZrodlo;
        } else {
            FDaneStatusu.Cel = FCel;
            FDaneStatusu.Zrodlo = QStringLiteral("ze strumienia");
        }
        FDaneStatusu.StatusPrzesylacza = TStatusPrzesylacza::swInicjowany;
    }
    PrzeslijZWersjamiSSL(Pobieranie() ? FZrodlo : FCel, *FStrumien);
}

void TWatekPrzesylacza::PrzeslijListe()
{
    const QStringList Adresy = PodzielNaLinie(Pobieranie() ? FZrodlo : FCel);
    const QStringList Lokalne = PodzielNaLinie(Pobieranie() ? FCel : FZrodlo);
    if (Adresy.size() != Lokalne.size())
        throw KWException(TekstNiezgodnaLiczbaPlikow());

    const bool TylkoNowsze = Pobieranie() && FPobierzTylkoGdyNowszy;
    for (qsizetype Indeks = 0; Indeks < Adresy.size(); ++Indeks) {
        const QString& Adres = Adresy[Indeks];
        const QString& Lokalny = Lokalne[Indeks];
        if (Pusty(Adres) || Pusty(Lokalny))
            continue;
        SprawdzPrzerwanie();
        {
            std::lock_guard Blokada(FSekcja);
            FDaneStatusu.Cel = Pobieranie() ? Lokalny : Adres;
            FDaneStatusu.Zrodlo = Pobieranie() ? Adres : Lokalny;
        }
        if (TylkoNowsze) {
            const QFileInfo Plik(Lokalny);
            if (Plik.exists() && Plik.size() > 0) {
                const QString Klucz = KluczPobranegoPliku(Adres, Lokalny, Plik.size(), Plik.lastModified());
                if (CzyPlikPobrany(Klucz) || !PlikNaSerwerzeNowszy(Adres, Plik.size(), Plik.lastModified()))
                    continue;
            }
        }
        {
            TFileStream Plik(Lokalny, Pobieranie() ? TFileStream::fmCreate
                                                   : TFileStream::fmOpenRead | TFileStream::fmShareDenyWrite);
            UstawStan(TStatusPrzesylacza::swInicjowany);
            PrzeslijZWersjamiSSL(Adres, Plik);
        }
        if (TylkoNowsze) {
            if (FDHTTP->OstatniaZmiana() > 0)
                UstawCzasModyfikacji(Lokalny, FDHTTP->OstatniaZmiana());
            const QFileInfo Pobrany(Lokalny);
            if (Pobrany.exists() && Pobrany.size() > 0)
                DodajPobranyPlik(KluczPobranegoPliku(Adres, Lokalny, Pobrany.size(), Pobrany.lastModified()));
        }
    }
}

void TWatekPrzesylacza::PrzeslijZWersjamiSSL(const QString& p_Adres, TStream& p_Strumien)
{
    const qint64 Poczatek = p_Strumien.Position();
    for (std::size_t Indeks = FIndeksWersjiSSL; Indeks < WersjeSSL.size(); ++Indeks) {
        p_Strumien.SetPosition(Poczatek);
        PrzygotujKlienta(WersjeSSL[Indeks]);
        if (WykonajZadanie(p_Adres, p_Strumien)) {
            FIndeksWersjiSSL = Indeks;
            return;
        }
    }
    throw KWException(TekstBrakWersjiSSL());
}

void TWatekPrzesylacza::PrzygotujKlienta(TWersjaSSL p_WersjaSSL)
{
    // Every attempt reads the settings afresh: a change applies to attempts
    // that start later.
    TUstawieniaProxy Ustawienia = GlobalneUstawieniaProxy();
    const bool ProxyWlasne = Ustawienia.Proxy_Uzywaj && !Ustawienia.Proxy_Adres.isEmpty();
    if (Ustawienia.Proxy_Uzywaj && Ustawienia.Proxy_Adres.isEmpty())
        OdczytajProxySystemowe(Ustawienia);

    TKonfiguracjaKlienta Konfiguracja;
    Konfiguracja.WersjaSSL = p_WersjaSSL;
    Konfiguracja.Kompresja = FKompresja;
    Konfiguracja.Login = FLogin;
    Konfiguracja.Haslo = FHaslo;
    Konfiguracja.LogowanieDoSerwera = !FLogin.isEmpty() && (Ustawienia.Proxy_Uzywaj || !FHaslo.isEmpty());
    Konfiguracja.Proxy = Ustawienia;
    Konfiguracja.ProxyWlasne = ProxyWlasne;
    Konfiguracja.NazwaKlienta = NazwaKlientaHttp();
    Konfiguracja.CzasNaPolaczenie = CzasOczekiwaniaNaPolaczenie();
    Konfiguracja.CzasNaDane = CzasOczekiwaniaNaDane();
    Konfiguracja.PlikCA = PlikCA();
    FDHTTP->Przygotuj(Konfiguracja);
}

bool TWatekPrzesylacza::WykonajZadanie(const QString& p_Adres, TStream& p_Strumien)
{
    SprawdzPrzerwanie();
    try {
        if (Pobieranie())
            FDHTTP->Pobierz(p_Adres, p_Strumien);
        else
            FDHTTP->Wyslij(p_Adres, p_Strumien);
        return true;
    } catch (const Exception& Blad) {
        if (Blad.Message().startsWith(QLatin1String(SSLConnectPrzedrostek)))
            return false;
        throw;
    }
}

bool TWatekPrzesylacza::PlikNaSerwerzeNowszy(const QString& p_Adres, qint64 p_Rozmiar,
                                             const QDateTime& p_CzasModyfikacji)
{
    try {
        // Configured first, so that an HTTPS address and the proxy work for HEAD too.
        PrzygotujKlienta(WersjeSSL[FIndeksWersjiSSL]);
        const TOdpowiedzHead Odpowiedz = FDHTTP->Sprawdz(p_Adres);
        const bool ZnanyCzas = Odpowiedz.OstatniaZmiana > 0;
        const QString NaSerwerze =
            ZnanyCzas ? MinutaLokalna(QDateTime::fromSecsSinceEpoch(Odpowiedz.OstatniaZmiana)) : QString();
        const QString Lokalnie = MinutaLokalna(p_CzasModyfikacji);
        if (ZnanyCzas && NaSerwerze > Lokalnie)
            return true;
        if (!ZnanyCzas || NaSerwerze == Lokalnie)
            return Odpowiedz.Rozmiar != p_Rozmiar;
        return false;
    } catch (const std::exception&) {
        return true;
    }
}

void TWatekPrzesylacza::ObsluzBlad(const Exception& p_Blad)
{
    const auto* Protokol = dynamic_cast<const EHttpProtocol*>(&p_Blad);
    const int KodHttp = Protokol != nullptr ? Protokol->Kod() : FDHTTP ? FDHTTP->KodOdpowiedzi() : 0;
    const QString Tekst = TekstBleduPrzesylania(p_Blad, KodHttp);

    if (FStrumien == nullptr && Pobieranie() && !Tekst.toLower().contains(u"cannot create file")) {
        const QString Cel = DaneStatusu().Cel;
        if (!Cel.isEmpty())
            QFile::remove(Cel);
    }
    const QString Pelny = DodajWskazowke(Tekst, GlobalneUstawieniaProxy());
    std::lock_guard Blokada(FSekcja);
    FTrescWyjatku = Pelny;
    FDaneStatusu.StatusPrzesylacza = TStatusPrzesylacza::swBlad;
}

void TWatekPrzesylacza::SprawdzPrzerwanie() const
{
    if (FPrzerwano.load())
        throw EPrzesylaniePrzerwane(TekstPrzerwanoPobieranie());
}

void TWatekPrzesylacza::UstawStan(TStatusPrzesylacza p_Stan)
{
    std::lock_guard Blokada(FSekcja);
    FDaneStatusu.StatusPrzesylacza = p_Stan;
}

void TWatekPrzesylacza::ZmianaStatusu(quint8 p_Status)
{
    std::lock_guard Blokada(FSekcja);
    FDaneStatusu.Status = p_Status;
    if (const auto Tekst = TekstStatusu(p_Status, FDaneStatusu.WorkMode == TWorkMode::wmWrite))
        FDaneStatusu.StatusText = *Tekst;
}

void TWatekPrzesylacza::PoczatekPracy(qint64 p_Rozmiar)
{
    std::lock_guard Blokada(FSekcja);
    FCzasStart = FOstatniCzas = Teraz();
    FDaneStatusu.WorkCount = 0;
    FDaneStatusu.WorkCountMax = p_Rozmiar;
    FDaneStatusu.StatusPrzesylacza = TStatusPrzesylacza::swPrzesyla;
}

void TWatekPrzesylacza::Praca(qint64 p_Licznik)
{
    std::lock_guard Blokada(FSekcja);
    const TDateTime Chwila = Teraz();
    const TDateTime Delta = Chwila - FOstatniCzas;
    FOstatniCzas = Chwila;
    if (Delta > 0)
        FDaneStatusu.Transfer =
            static_cast<double>(p_Licznik - FDaneStatusu.WorkCount) / 1024.0 / (Delta * 86400.0);
    if (p_Licznik > 0)
        FDaneStatusu.CzasDoKonca = static_cast<double>(FDaneStatusu.WorkCountMax - p_Licznik) *
                                   (FOstatniCzas - FCzasStart) / static_cast<double>(p_Licznik);
    FDaneStatusu.WorkCount = p_Licznik;
}

void TWatekPrzesylacza::KoniecPracy()
{
    std::lock_guard Blokada(FSekcja);
    FDaneStatusu.WorkCount = FDaneStatusu.WorkCountMax;
}

} // namespace kw
