/*
 * Carries out one download or upload at a time on a worker thread while the calling thread waits
 * for it and passes progress to a callback. A public method resets the shared state with
 * RozpocznijWywolanie and wraps the attempt in a lambda; downloads hand that to PobierzZLustrem,
 * which may run it again for a second address. Przeprowadz then starts the worker, polls or blocks
 * on FSemafor, joins the thread and has the outcome judged. FStatus carries an abort from the
 * callback through the whole call, across both attempts. The result comes back as text, empty on
 * success, and the free functions at the end add the offline check.
 */
#include "KWFunkcje/PrzesylaczPliku.h"

#include "KWFunkcje/DiagnostykaPrzesylania.h"
#include "KWFunkcje/KWFunGUI.h"
#include "KWFunkcje/PrzesylaczPliku/PobranePliki.h"
#include "KWFunkcje/PrzesylaczPliku/TekstyBledow.h"
#include "KWFunkcje/PrzesylaczPliku/WatekPrzesylacza.h"
#include "KWFunkcje/Srodowisko.h"
#include "KWFunkcje/UstawieniaPolaczenia.h"
#include "KWKontrolki/OknoPostepuPrzesylania.h"
#include "platforma/KWStringList.h"
#include "platforma/Strumienie.h"
#include "platforma/TekstWyjatku.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <cerrno>
#include <cstdio>
#include <memory>
#include <vector>

namespace kw {

namespace {

// The checking interval while the worker runs.
constexpr int OdstepZPostepem = 1000;
// Two special answers of OdstepSprawdzania: 0 makes Przeprowadz leave its loop at once, -1 makes
// it block on the semaphore without a timeout.
constexpr int BezOdstepu = 0;
constexpr int BezLimitu = -1;

// An exception that leaves the service gets the service's prefix; one of
// another family is carried in ours, so the caller sees one kind.
template <typename F> auto ZPrzedrostkiemBledu(F p_Funkcja)
{
    try {
        return p_Funkcja();
    } catch (Exception& Blad) {
        // The exception is caught by reference and changed in place, so the bare throw below
        // passes on the same object with its dynamic type intact.
        Blad.SetMessage(TekstBladPrzesylaniaPliku() + Blad.Message());
        throw;
    } catch (const std::exception& Blad) {
        throw KWException(TekstBladPrzesylaniaPliku() + TekstWyjatku(Blad));
    }
}

// The results of the removals are ignored, so a body that is already gone does not turn into an
// error.
void UsunTymczasowe(const std::vector<TPlikPobrany>& p_Pliki)
{
    for (const TPlikPobrany& Plik : p_Pliki)
        QFile::remove(Plik.Tymczasowy);
}

// Puts every downloaded body in place of its target; empty on success, else
// the text of the first file that could not be replaced (the rest stay as
// they were).
QString ZastapPliki(const std::vector<TPlikPobrany>& p_Pliki)
{
    for (std::size_t Indeks = 0; Indeks < p_Pliki.size(); ++Indeks) {
        const TPlikPobrany& Plik = p_Pliki[Indeks];
        // rename(2) replaces the target in one step: nobody sees half a file.
        if (::rename(QFile::encodeName(Plik.Tymczasowy).constData(),
                     QFile::encodeName(Plik.Docelowy).constData()) != 0) {
            // errno must be read before the removals below, whose own system calls may overwrite
            // it.
            const QString Tekst = TekstNieMoznaZastapicPliku(Plik.Cel, SysErrorMessage(errno));
            // With three files and a failure at index 1, file 0 has already been replaced and
            // keeps its new content, while the bodies of files 1 and 2 are deleted and their
            // targets keep the old one.
            UsunTymczasowe({p_Pliki.begin() + static_cast<std::ptrdiff_t>(Indeks), p_Pliki.end()});
            return Tekst;
        }
        // The key is built after the rename, so it holds the size and time the file has in its
        // final place. QFileInfo gives size 0 for a missing file as well as for an empty one;
        // neither is listed.
        if (Plik.TylkoGdyNowszy) {
            const QFileInfo Pobrany(Plik.Cel);
            if (Pobrany.size() > 0)
                DodajPobranyPlik(
                    KluczPobranegoPliku(Plik.Adres, Plik.Cel, Pobrany.size(), Pobrany.lastModified()));
        }
    }
    return {};
}

} // namespace

TPrzesylaczPlikow::TPrzesylaczPlikow() : UstawieniaProxy(GlobalneUstawieniaProxy())
{
    // The system's proxy is looked up only when a proxy is wanted and no address is set. The
    // result serves both attempts of a call, as Przeprowadz gives UstawieniaProxy to each worker.
    if (UstawieniaProxy.Proxy_Uzywaj && UstawieniaProxy.Proxy_Adres.isEmpty())
        OdczytajProxySystemowe(UstawieniaProxy);
}

TPrzesylaczPlikow::~TPrzesylaczPlikow() = default;

QString TPrzesylaczPlikow::PobierzPlik(const QString& p_Zrodlo, const QString& p_Cel,
                                       const TPostepPrzesylacza& p_PostepPrzesylania, const QString& p_Login,
                                       const QString& p_Haslo, bool p_PobierzTylkoGdyNowszy,
                                       bool p_ObslugaKompresji)
{
    RozpocznijWywolanie(p_PostepPrzesylania);
    // The lambda may capture by reference because PobierzZLustrem calls it before returning. Only
    // the text leaves this method, so a caller can tell an abort from a failure by its wording
    // alone.
    return PobierzZLustrem(p_Zrodlo,
                           [&](const QString& p_Adres) {
                               return WykonajPrzeslanie(p_Adres, p_Cel, TWorkMode::wmRead, p_ObslugaKompresji,
                                                        p_Login, p_Haslo, p_PobierzTylkoGdyNowszy);
                           })
        .Tekst;
}

QString TPrzesylaczPlikow::PobierzPlikDoStrumienia(const QString& p_Zrodlo, TStream& p_Strumien,
                                                   const TPostepPrzesylacza& p_PostepPrzesylania,
                                                   bool p_ObslugaKompresji, const QString& p_Login,
                                                   const QString& p_Haslo)
{
    RozpocznijWywolanie(p_PostepPrzesylania);
    // Read once, before an attempt can move the stream. If it stands at 100 and the first attempt
    // fails after 40 bytes, the second starts at 100 again, not at 140.
    const qint64 Poczatek = p_Strumien.Position();
    return PobierzZLustrem(p_Zrodlo,
                           [&](const QString& p_Adres) {
                               return WykonajPrzeslanieStrumienia(p_Adres, p_Strumien, Poczatek,
                                                                  p_ObslugaKompresji, p_Login, p_Haslo);
                           })
        .Tekst;
}

QString TPrzesylaczPlikow::WyslijPlik(const QString& p_Zrodlo, const QString& p_Cel,
                                      const TPostepPrzesylacza& p_PostepPrzesylania, bool p_ObslugaKompresji,
                                      const QString& p_Login, const QString& p_Haslo)
{
    RozpocznijWywolanie(p_PostepPrzesylania);
    // An upload does not pass through PobierzZLustrem: it gets one attempt, at the address given.
    return WykonajPrzeslanie(p_Zrodlo, p_Cel, TWorkMode::wmWrite, p_ObslugaKompresji, p_Login, p_Haslo, false)
        .Tekst;
}

// Each call starts clean, so an object used again after an abort does not
// report that abort a second time.
void TPrzesylaczPlikow::RozpocznijWywolanie(const TPostepPrzesylacza& p_PostepPrzesylania)
{
    FPostepPrzesylania = p_PostepPrzesylania;
    FStatus = TStatusPrzesylacza::swInicjowany;
    // An aborted attempt leaves the loop in Przeprowadz without taking a permit, so one may
    // remain. Left here, it would end the next call's loop early, and that call would sit in
    // wait() with no more progress reports and no chance to abort.
    while (FSemafor.tryAcquire())
        ;
}

// Makes at most two attempts. For an address on the WWW server the order is mirror, then original,
// when UpdateServerFirst() is on, and original, then mirror, when it is off. Any other address
// gets a single attempt.
TPrzesylaczPlikow::TWynik
TPrzesylaczPlikow::PobierzZLustrem(const QString& p_Zrodlo,
                                   const std::function<TWynik(const QString&)>& p_Przeslij)
{
    QString Adres = p_Zrodlo;
    bool LustroNajpierw = false;
    if (UpdateServerFirst() && CzyAdresSerweraWWW(Adres)) {
        Adres = ZamienNaSerwerLustrzany(Adres);
        LustroNajpierw = true;
    }
    const TWynik Wynik = p_Przeslij(Adres);
    // Only Blad earns a second attempt. An abort is the user's decision, and a missing SSL library
    // does not depend on the address.
    if (Wynik.Rodzaj != TRodzajWyniku::Blad)
        return Wynik;
    // The second result is returned whatever it is, so the text of the first failure survives only
    // in the diagnostic record of that attempt.
    if (LustroNajpierw)
        return p_Przeslij(p_Zrodlo);
    if (!UpdateServerFirst() && CzyAdresSerweraWWW(Adres))
        return p_Przeslij(ZamienNaSerwerLustrzany(Adres));
    return Wynik;
}

TPrzesylaczPlikow::TWynik TPrzesylaczPlikow::WykonajPrzeslanie(const QString& p_Zrodlo, const QString& p_Cel,
                                                               TWorkMode p_Kierunek, bool p_ObslugaKompresji,
                                                               const QString& p_Login, const QString& p_Haslo,
                                                               bool p_PobierzTylkoGdyNowszy)
{
    return ZPrzedrostkiemBledu([&] {
        // Przeprowadz, which records the other attempts, is not reached on this path, so the
        // record is written here with just the address and the outcome.
        if (BrakBibliotekSSL(true)) {
            const TWynik Brak{TRodzajWyniku::BrakBibliotekSSL, KomunikatBrakuBibliotekSSL()};
            TDiagnostykaPrzesylania Proba;
            Proba.Adres = p_Zrodlo;
            ZapiszProbe(Proba, Brak);
            return Brak;
        }
        const auto Uruchom = [&](TWatekPrzesylacza& p_Watek) {
            p_Watek.PrzeslijPlik(p_Zrodlo, p_Cel, p_Kierunek, p_ObslugaKompresji, p_Login, p_Haslo,
                                 p_PobierzTylkoGdyNowszy);
        };
        const auto Ocen = [&](TWatekPrzesylacza& p_Watek) {
            // The bodies of a list download wait beside their targets: they
            // replace them only now, and only when everything succeeded.
            const std::vector<TPlikPobrany> Pobrane = p_Watek.ZabierzPlikiPobrane();
            // An abort can show on either side: FStatus is set by the progress callback, the other
            // status by the worker. If the callback asks to stop just after the worker has
            // succeeded, the call still counts as aborted and the finished bodies are deleted.
            const bool Przerwany = FStatus == TStatusPrzesylacza::swPrzerwany ||
                                   p_Watek.DaneStatusu().StatusPrzesylacza == TStatusPrzesylacza::swPrzerwany;
            if (!Przerwany && p_Watek.DaneStatusu().StatusPrzesylacza == TStatusPrzesylacza::swKoniecSukces) {
                const QString Blad = ZastapPliki(Pobrane);
                if (Blad.isEmpty())
                    return TWynik{};
                return TWynik{TRodzajWyniku::Blad, DodajWskazowke(Blad, GlobalneUstawieniaProxy())};
            }
            UsunTymczasowe(Pobrane);
            if (Przerwany)
                return TWynik{TRodzajWyniku::Przerwano, TekstPrzerwanoPobieranie()};
            return TWynik{TRodzajWyniku::Blad, p_Watek.TrescWyjatku()};
        };
        return Przeprowadz(Uruchom, Ocen);
    });
}

TPrzesylaczPlikow::TWynik
TPrzesylaczPlikow::WykonajPrzeslanieStrumienia(const QString& p_Zrodlo, TStream& p_Strumien,
                                               qint64 p_Poczatek, bool p_ObslugaKompresji,
                                               const QString& p_Login, const QString& p_Haslo)
{
    // Follows the same steps as WykonajPrzeslanie, but a stream leaves no temporary files, so the
    // judging step has nothing to rename or delete.
    return ZPrzedrostkiemBledu([&] {
        if (BrakBibliotekSSL(true)) {
            const TWynik Brak{TRodzajWyniku::BrakBibliotekSSL, KomunikatBrakuBibliotekSSL()};
            TDiagnostykaPrzesylania Proba;
            Proba.Adres = p_Zrodlo;
            ZapiszProbe(Proba, Brak);
            return Brak;
        }
        const auto Uruchom = [&](TWatekPrzesylacza& p_Watek) {
            // A mirror attempt starts where the caller's stream stood.
            p_Strumien.SetPosition(p_Poczatek);
            p_Watek.PrzeslijStrumien(p_Zrodlo, p_Strumien, TWorkMode::wmRead, p_ObslugaKompresji, p_Login,
                                     p_Haslo);
        };
        const auto Ocen = [&](TWatekPrzesylacza& p_Watek) {
            const TStatusPrzesylacza Koniec = p_Watek.DaneStatusu().StatusPrzesylacza;
            if (FStatus == TStatusPrzesylacza::swPrzerwany || Koniec == TStatusPrzesylacza::swPrzerwany)
                return TWynik{TRodzajWyniku::Przerwano, TekstPrzerwanoPobieranie()};
            if (Koniec == TStatusPrzesylacza::swKoniecSukces)
                return TWynik{};
            return TWynik{TRodzajWyniku::Blad, p_Watek.TrescWyjatku()};
        };
        return Przeprowadz(Uruchom, Ocen);
    });
}

TPrzesylaczPlikow::TWynik TPrzesylaczPlikow::Przeprowadz(const TUruchomienie& p_Uruchom, const TOcena& p_Ocen)
{
    TWatekPrzesylacza Watek(UstawieniaProxy, FSemafor);
    FWatekPrzesylacza = &Watek;
    // Clears FWatekPrzesylacza on every way out, exceptions included. It is declared after Watek
    // and therefore destroyed before it, so the member does not point at a dead worker.
    struct TOdlaczenie
    {
        TWatekPrzesylacza*& Watek;
        ~TOdlaczenie() { Watek = nullptr; }
    } Odlacz{FWatekPrzesylacza};

    // Tells the handler below whether there is a thread to wait for: the first report can throw
    // before p_Uruchom has run.
    bool Uruchomiony = false;
    try {
        ZglosPostep();
        // An abort asked for during the first attempt of this call (its last
        // report) holds for the mirror attempt too: no request, no blind wait.
        if (FStatus == TStatusPrzesylacza::swPrzerwany)
            Watek.PrzerwijPrzesylanie();
        p_Uruchom(Watek);
        Uruchomiony = true;
        // With a callback, a transfer of 2.5 seconds is reported at about 0, 1 and 2 seconds; the
        // permit then ends the third wait early. The interval is asked for anew each round because
        // the report just made may have requested an abort.
        for (;;) {
            ZglosPostep();
            const int Odstep = OdstepSprawdzania();
            if (Odstep == BezOdstepu)
                break;
            if (Odstep == BezLimitu) {
                FSemafor.acquire();
                break;
            }
            if (FSemafor.tryAcquire(1, Odstep))
                break;
        }
    } catch (...) {
        // The callback failed: the worker must not outlive this call, and
        // its bodies go with it (the worker's end removes what is left).
        Watek.PrzerwijPrzesylanie();
        if (Uruchomiony)
            Watek.wait();
        throw;
    }
    // After an abort the loop ends while the thread may still be running. It has to be joined
    // before p_Ocen reads its status, error text and files.
    Watek.wait();
    const TWynik Wynik = p_Ocen(Watek);
    ZapiszProbe(Watek.Diagnostyka(), Wynik);
    // Shows the callback the final state. The outcome is already settled, so an abort requested
    // here no longer changes Wynik.
    ZglosPostep();
    return Wynik;
}

// The record of an attempt, with the outcome its caller sees.
void TPrzesylaczPlikow::ZapiszProbe(TDiagnostykaPrzesylania p_Proba, const TWynik& p_Wynik)
{
    p_Proba.TekstBledu = p_Wynik.Tekst;
    switch (p_Wynik.Rodzaj) {
    case TRodzajWyniku::Sukces:
        p_Proba.Wynik = TWynikProby::Sukces;
        p_Proba.Faza = TFazaPrzesylania::Koniec;
        break;
    case TRodzajWyniku::Przerwano:
        // The phase is left alone, so the record shows how far the transfer had come when it was
        // stopped.
        p_Proba.Wynik = TWynikProby::Przerwano;
        break;
    case TRodzajWyniku::BrakBibliotekSSL:
    case TRodzajWyniku::Blad:
        p_Proba.Wynik = TWynikProby::Blad;
        // A failure must not be recorded under the finished phase. This matters when the worker
        // itself succeeded but ZastapPliki could not replace a target.
        if (p_Proba.Faza == TFazaPrzesylania::Koniec)
            p_Proba.Faza = TFazaPrzesylania::Przygotowanie;
        break;
    }
    ZapiszDiagnostyke(p_Proba);
}

// Runs the callback on the thread that called Przeprowadz, not on the worker's. Without a callback
// nothing is reported, and so nothing can be aborted from here.
void TPrzesylaczPlikow::ZglosPostep()
{
    if (!FPostepPrzesylania || FWatekPrzesylacza == nullptr)
        return;
    bool Przerwij = false;
    FPostepPrzesylania(FWatekPrzesylacza->DaneStatusu(), Przerwij);
    if (Przerwij) {
        FStatus = TStatusPrzesylacza::swPrzerwany;
        FWatekPrzesylacza->PrzerwijPrzesylanie();
    }
}

int TPrzesylaczPlikow::OdstepSprawdzania() const
{
    // Tested first, so that an abort ends the waiting even though a callback is set.
    if (FStatus == TStatusPrzesylacza::swPrzerwany)
        return BezOdstepu;
    return FPostepPrzesylania ? OdstepZPostepem : BezLimitu;
}

// --- module-level functions --------------------------------------------------------

bool CzyPokazywacPostep()
{
    // The window needs the widgets' application object and its thread.
    return !KWMessageDlgSilent && qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr &&
           QThread::currentThread() == QCoreApplication::instance()->thread();
}

QString PobierzPlikZSieci(const QString& p_Zrodlo, const QString& p_Cel,
                          const TPostepPrzesylacza& p_PostepPrzesylania, const QString& p_Login,
                          const QString& p_Haslo, bool p_PobierzTylkoGdyNowszy, bool p_ObslugaKompresji)
{
    // Offline mode is answered with a text instead of an exception, before any transfer object
    // exists.
    if (TrybOffline(false))
        return TekstTrybOffline();
    TPrzesylaczPlikow Przesylacz;
    return Przesylacz.PobierzPlik(p_Zrodlo, p_Cel, p_PostepPrzesylania, p_Login, p_Haslo,
                                  p_PobierzTylkoGdyNowszy, p_ObslugaKompresji);
}

QString PobierzStrumienZSieci(const QString& p_Zrodlo, TStream& p_Strumien,
                              const TPostepPrzesylacza& p_PostepPrzesylania, bool p_ObslugaKompresji,
                              const QString& p_Login, const QString& p_Haslo)
{
    if (TrybOffline(false))
        return TekstTrybOffline();
    TPrzesylaczPlikow Przesylacz;
    return Przesylacz.PobierzPlikDoStrumienia(p_Zrodlo, p_Strumien, p_PostepPrzesylania, p_ObslugaKompresji,
                                              p_Login, p_Haslo);
}

QString WyslijPlikDoSieci(const QString& p_Zrodlo, const QString& p_Cel,
                          const TPostepPrzesylacza& p_PostepPrzesylania, bool p_ObslugaKompresji,
                          const QString& p_Login, const QString& p_Haslo)
{
    if (TrybOffline(false))
        return TekstTrybOffline();
    TPrzesylaczPlikow Przesylacz;
    return Przesylacz.WyslijPlik(p_Zrodlo, p_Cel, p_PostepPrzesylania, p_ObslugaKompresji, p_Login, p_Haslo);
}

QString PobierzDoStrumienia(const QString& Adres, TStream& Strumien, const QString& Login,
                            const QString& Haslo, const QString& Naglowek, bool ObslugaKompresji,
                            int CzasDoPokazania)
{
    if (TrybOffline(false))
        return TekstTrybOffline();
    // The heading and the delay before showing matter only to the variant with a window; the
    // silent one runs without a callback and blocks until the end.
    const QString Wynik = CzyPokazywacPostep() ? PobierzZPostepem(Adres, &Strumien, true, ObslugaKompresji,
                                                                  Login, Haslo, Naglowek, CzasDoPokazania)
                                               : PobierzStrumienZSieci(Adres, Strumien, TPostepPrzesylacza(),
                                                                       ObslugaKompresji, Login, Haslo);
    // Rewinds after a failure reported as text too. The caller then reads from the very start of
    // the stream, including whatever stood before the position where the download began.
    Strumien.SetPosition(0);
    return Wynik;
}

void UsunPliki(const QString& p_Pliki)
{
    // Takes one path per line; blank lines are skipped and a file that cannot be removed is passed
    // over.
    for (const QString& Plik : PodzielNaLinie(p_Pliki))
        if (!Plik.isEmpty())
            QFile::remove(Plik);
}

bool CzyAdresSerweraWWW(const QString& p_Adres)
{
    const QString Host = SerwerWWW().toLower();
    // The emptiness test is needed because every string contains the empty one: without it, an
    // unset server name would match all addresses.
    return !Host.isEmpty() && p_Adres.toLower().contains(Host);
}

QString ZamienNaSerwerLustrzany(const QString& p_Adres)
{
    const QString Host = SerwerWWW();
    if (Host.isEmpty())
        return p_Adres;
    return QString(p_Adres).replace(Host, SerwerAktualizacji() + QStringLiteral("/download"),
                                    Qt::CaseInsensitive);
}

} // namespace kw
