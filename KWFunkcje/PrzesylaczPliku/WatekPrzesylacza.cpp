#include "KWFunkcje/PrzesylaczPliku/WatekPrzesylacza.h"

#include "KWFunkcje/PrzesylaczPliku/BledyKlienta.h"
#include "KWFunkcje/PrzesylaczPliku/PobranePliki.h"
#include "KWFunkcje/PrzesylaczPliku/TekstyBledow.h"
#include "KWFunkcje/PrzesylaczPliku/TekstyStatusu.h"
#include "KWFunkcje/Srodowisko.h"
#include "KWFunkcje/UstawieniaPolaczenia.h"
#include "platforma/BibliotekaCurl.h"
#include "platforma/KWStringList.h"
#include "platforma/Strumienie.h"
#include "platforma/TekstWyjatku.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>

#include <chrono>
#include <utility>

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

// The file a download replaces: a link to an existing file keeps pointing
// there and the file behind it is replaced, as writing through the link did.
QString PlikDocelowy(const QString& p_Cel)
{
    const QFileInfo Cel(p_Cel);
    const QString Wskazany = Cel.isSymLink() ? Cel.canonicalFilePath() : QString();
    return Wskazany.isEmpty() ? p_Cel : Wskazany;
}

// A new file beside p_Cel for its body: same directory (so putting it in
// place is one rename), a name nobody else uses, created exclusively without
// following a link. Errors name the target, which is what the user chose.
std::unique_ptr<TFileStream> UtworzPlikTymczasowy(const QString& p_Cel, QString& p_Tymczasowy)
{
    const QFileInfo Cel(p_Cel);
    // A directory in the target's place would only fail when the list is put in place.
    if (Cel.isDir())
        throw EFCreateError(
            QStringLiteral("Cannot create file \"%1\". %2").arg(p_Cel, SysErrorMessage(EISDIR)));
    constexpr int LiczbaProb = 100;
    for (int Proba = 0;; ++Proba) {
        p_Tymczasowy =
            Cel.dir().filePath(QStringLiteral(".%1.%2.pobierany")
                                   .arg(Cel.fileName())
                                   .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0')));
        try {
            return std::make_unique<TFileStream>(p_Tymczasowy, TFileStream::fmCreateNew);
        } catch (EFCreateError& Blad) {
            // A name already taken (by a file or a link) is tried again with another.
            const QFileInfo Zajety(p_Tymczasowy);
            if ((Zajety.exists() || Zajety.isSymLink()) && Proba < LiczbaProb)
                continue;
            Blad.SetMessage(QString(Blad.Message()).replace(p_Tymczasowy, p_Cel));
            throw;
        }
    }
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
    UsunPlikiTymczasowe();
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
        throw KWException(TekstNieMoznaUruchomicWatku());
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

std::vector<TPlikPobrany> TWatekPrzesylacza::ZabierzPlikiPobrane()
{
    return std::exchange(FPlikiPobrane, {});
}

void TWatekPrzesylacza::UsunPlikiTymczasowe()
{
    for (const TPlikPobrany& Plik : std::exchange(FPlikiPobrane, {}))
        QFile::remove(Plik.Tymczasowy);
}

void TWatekPrzesylacza::run()
{
    try {
        try {
            Wykonaj();
            UstawStan(TStatusPrzesylacza::swKoniecSukces);
        } catch (const Exception& Blad) {
            ObsluzBlad(Blad);
        } catch (...) {
            ObsluzBlad(KWException(TekstBiezacegoWyjatku()));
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
    ZwolnijStanWatkuOpenSSL();
    FSemafor.release();
}

void TWatekPrzesylacza::Wykonaj()
{
    if (BrakBibliotekSSL(false))
        throw KWException(KomunikatBrakuBibliotekSSL());
    FPlikiPobrane.clear();
    FKompresja = FObslugaKompresji && KompresjaWlaczona();
    FDHTTP = std::make_unique<TKlientHttp>(static_cast<IZdarzeniaKlienta&>(*this), FPrzerwano);
    if (FStrumien != nullptr)
        PrzeslijStrumienCaly();
    else
        PrzeslijListe();
}

void TWatekPrzesylacza::PrzeslijStrumienCaly()
{
    // A download goes where the owner put the stream; an upload sends it whole.
    if (!Pobieranie())
        FStrumien->SetPosition(0);
    {
        std::lock_guard Blokada(FSekcja);
        if (Pobieranie()) {
            FDaneStatusu.Cel = TekstDoStrumienia();
            FDaneStatusu.Zrodlo = FZrodlo;
        } else {
            FDaneStatusu.Cel = FCel;
            FDaneStatusu.Zrodlo = TekstZeStrumienia();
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
        if (Pobieranie()) {
            PobierzPozycje(Adres, Lokalny, TylkoNowsze);
        } else {
            TFileStream Plik(Lokalny, TFileStream::fmOpenRead | TFileStream::fmShareDenyWrite);
            UstawStan(TStatusPrzesylacza::swInicjowany);
            PrzeslijZWersjamiSSL(Adres, Plik);
        }
    }
}

void TWatekPrzesylacza::PobierzPozycje(const QString& p_Adres, const QString& p_Cel, bool p_TylkoNowsze)
{
    TPlikPobrany Pozycja{p_Adres, p_Cel, PlikDocelowy(p_Cel), QString(), p_TylkoNowsze};
    {
        std::unique_ptr<TFileStream> Plik = UtworzPlikTymczasowy(Pozycja.Docelowy, Pozycja.Tymczasowy);
        // Listed at once, so a failure from here on removes it.
        FPlikiPobrane.push_back(Pozycja);
        UstawStan(TStatusPrzesylacza::swInicjowany);
        try {
            PrzeslijZWersjamiSSL(p_Adres, *Plik);
        } catch (const EWriteError&) {
            const int Blad = Plik->LastError();
            if (Blad == ENOSPC || Blad == EDQUOT)
                throw EZapisPliku(TekstBrakMiejscaNaDysku(p_Cel));
            throw EZapisPliku(TekstBladZapisuPliku(p_Cel, SysErrorMessage(Blad)));
        }
    }
    if (p_TylkoNowsze && FDHTTP->OstatniaZmiana() > 0)
        UstawCzasModyfikacji(Pozycja.Tymczasowy, FDHTTP->OstatniaZmiana());
}

void TWatekPrzesylacza::PrzeslijZWersjamiSSL(const QString& p_Adres, TStream& p_Strumien)
{
    const qint64 Poczatek = p_Strumien.Position();
    TPrzyczynaTLS Przyczyna = TPrzyczynaTLS::Nieznana;
    const int ZadaniaPrzed = FDHTTP->LiczbaZadan();
    // The record of the last attempt that went out, with the count of those.
    const auto Zapamietaj = [&] {
        if (FDHTTP->LiczbaZadan() > ZadaniaPrzed) {
            FDiagnostyka = FDHTTP->Diagnostyka();
            FDiagnostyka.ProbyTls = FDHTTP->LiczbaZadan() - ZadaniaPrzed;
        }
    };
    for (std::size_t Indeks = FIndeksWersjiSSL; Indeks < WersjeSSL.size(); ++Indeks) {
        // Nothing of an earlier attempt stays past a shorter body. Only when
        // there is something to cut: ext4 takes a file cut to length 0 as
        // replaced by truncation, and its close then allocates the blocks and
        // starts writing the whole body out before it returns (a quarter of
        // a second for 256 MiB).
        if (Pobieranie() && p_Strumien.Size() > Poczatek)
            p_Strumien.SetSize(Poczatek);
        p_Strumien.SetPosition(Poczatek);
        PrzygotujKlienta(WersjeSSL[Indeks]);
        try {
            WykonajZadanie(p_Adres, p_Strumien);
            Zapamietaj();
            FIndeksWersjiSSL = Indeks;
            return;
        } catch (const ESSLConnectError& Blad) {
            Zapamietaj();
            // The first real refusal says why; the methods after it only repeat it.
            if (Przyczyna == TPrzyczynaTLS::Nieznana)
                Przyczyna = Blad.Przyczyna();
        } catch (...) {
            Zapamietaj();
            throw;
        }
    }
    throw EBrakWersjiSSL(TekstBrakWersjiSSL(), Przyczyna);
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
    Konfiguracja.LimitPamieci = LimitPobieraniaDoPamieci();
    FDHTTP->Przygotuj(Konfiguracja);
}

void TWatekPrzesylacza::WykonajZadanie(const QString& p_Adres, TStream& p_Strumien)
{
    SprawdzPrzerwanie();
    if (Pobieranie())
        FDHTTP->Pobierz(p_Adres, p_Strumien);
    else
        FDHTTP->Wyslij(p_Adres, p_Strumien);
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
    // The targets were never touched: only the bodies of this call go.
    UsunPlikiTymczasowe();
    const QString Pelny = DodajWskazowke(Tekst, GlobalneUstawieniaProxy());
    if (dynamic_cast<const EPrzesylaniePrzerwane*>(&p_Blad) != nullptr)
        FDiagnostyka.Wynik = TWynikProby::Przerwano;
    else
        FDiagnostyka.Wynik = TWynikProby::Blad;
    if (dynamic_cast<const EZapisPliku*>(&p_Blad) != nullptr)
        FDiagnostyka.Faza = TFazaPrzesylania::Tresc;
    FDiagnostyka.TekstBledu = Pelny;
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
