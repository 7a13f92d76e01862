/*
 * Takes requests to show or hide hints from any thread and carries them out on the main thread. A
 * main-thread call acts at once, while a call from another thread becomes a record in a locked
 * queue, which the controller empties in one pass when the event loop runs. Both routes end in the
 * same show and hide functions, so duplicate checks and suppressed identifiers work alike for
 * both. The queue, the window count, the identifier lists and the controller pointer form one
 * shared state behind one lock. That lock is held only for short reads and updates, not while
 * windows are handled.
 */
#include "KWKontrolki/OknoPokazPodpowiedz/KontrolerPodpowiedzi.h"

#include "KWFunkcje/KWFunGUI.h"
#include "KWFunkcje/Srodowisko.h"
#include "KWKontrolki/OknoPokazPodpowiedz.h"
#include "KWKontrolki/OknoPokazPodpowiedz/OknoPodpowiedzi.h"
#include "platforma/KodowanieZnakow.h"
#include "platforma/TekstWyjatku.h"
#include "platforma/Vcl/StrazWyjatkow.h"

#include <QApplication>
#include <QFile>
#include <QMutex>
#include <QThread>
#include <QWindow>

#include <deque>
#include <set>

namespace kw {

namespace {

const QString SlowoUwaga = QStringLiteral("Uwaga!");

// Blokada covers every other field here, the controller pointer included. The mutex is not
// recursive, so code holding it must not call Kontroler, LiczbaOkien, NiePokazywac or another
// function that takes it again.
struct TStanPodpowiedzi
{
    QMutex Blokada;
    std::deque<KWPtr<TDanePodpowiedzi>> Kolejka;
    // A queued record counts as one, hide requests included, until the pass that took it ends; a
    // window being shown adds its own one.
    int LiczbaOkien = 0;
    std::set<QString> NiePokazuj;
    std::set<QString> Pokazane;
    TOknoPodpowCtrl* Kontroler = nullptr;
};

TStanPodpowiedzi& Stan()
{
    static TStanPodpowiedzi stan;
    return stan;
}

std::function<void()>& Przeszkoda()
{
    static std::function<void()> przeszkoda;
    return przeszkoda;
}

// Dereferences the application object, so callers check SaOkna first.
bool NaWatkuGlownym()
{
    return QThread::currentThread() == QCoreApplication::instance()->thread();
}

// A console program (or one without its application object yet) has no
// windows to show hints in.
bool SaOkna()
{
    return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
}

// Appends a record for the main thread; the first one into an empty queue asks
// the controller to take it when the event loop next runs.
void DoKolejki(KWPtr<TDanePodpowiedzi> p_Dane)
{
    // Fetched before the lock below is taken, because Kontroler locks the same mutex and would
    // deadlock inside that block.
    TOknoPodpowCtrl& kontroler = TOknoPodpowCtrl::Kontroler();
    bool pierwszy = false;
    {
        QMutexLocker blokada(&Stan().Blokada);
        ++Stan().LiczbaOkien;
        // Only the push that finds the queue empty posts a call. Later records are taken by that
        // same pass, and one added after the pass has swapped the queue out finds it empty again
        // and posts a new call.
        pierwszy = Stan().Kolejka.empty();
        Stan().Kolejka.push_back(std::move(p_Dane));
    }
    if (pierwszy)
        QMetaObject::invokeMethod(
            &kontroler, [&kontroler] { kontroler.PrzetworzKolejke(); }, Qt::QueuedConnection);
}

bool PasujeTekst(const QString& p_Wzor, const QString& p_Tresc)
{
    // Windows hold the decorated text, so a caller's plain "Uwaga!..." text is also compared in
    // its decorated form.
    return p_Wzor.isEmpty() || p_Wzor == p_Tresc || podpowiedzi::UdekorujTytul(p_Wzor) == p_Tresc;
}

// The unit's error report: no dialog, the error log.
void ZglosBladPodpowiedzi(const QString& p_Tekst)
{
    WriteErrorLog(p_Tekst);
}

// Writes a modal worker request's original text where the notice points.
QString ZapiszTrescZWatku(const QString& p_Tresc)
{
    QString plik;
    try {
        plik = CreateUniqueTempFile(QStringLiteral("PopZWatku"), QStringLiteral(".txt"));
    } catch (const std::exception&) {
        return {};
    }
    if (plik.isEmpty())
        return {};
    QFile wyjscie(plik);
    if (wyjscie.open(QIODevice::WriteOnly | QIODevice::Truncate))
        wyjscie.write(PolskiAnsi(p_Tresc));
    return plik;
}

} // namespace

TOknoPodpowCtrl::TOknoPodpowCtrl()
{
    connect(qApp, &QGuiApplication::applicationStateChanged, this, &TOknoPodpowCtrl::ZmianaStanuAplikacji);
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &TOknoPodpowCtrl::ZmianaOknaAktywnego);
}

TOknoPodpowCtrl& TOknoPodpowCtrl::Kontroler()
{
    QMutexLocker blokada(&Stan().Blokada);
    if (Stan().Kontroler == nullptr) {
        // Created under the lock, so two threads asking at once get the same object. It has no
        // parent, which moveToThread requires, and the constructor must not touch the locked
        // state.
        auto* kontroler = new TOknoPodpowCtrl();
        // Made wherever first asked for; it works where the windows live.
        if (QThread::currentThread() != QCoreApplication::instance()->thread())
            kontroler->moveToThread(QCoreApplication::instance()->thread());
        Stan().Kontroler = kontroler;
    }
    return *Stan().Kontroler;
}

void TOknoPodpowCtrl::PrzetworzKolejke()
{
    std::deque<KWPtr<TDanePodpowiedzi>> rekordy;
    {
        QMutexLocker blokada(&Stan().Blokada);
        // Swapping empties the shared queue in one step and frees the lock before any window work.
        // A pass started while this one is still running therefore cannot see these records again.
        rekordy.swap(Stan().Kolejka);
    }
    const int ile = int(rekordy.size());
    std::vector<bool> pominiete(rekordy.size(), false);
    for (std::size_t i = 0; i < rekordy.size(); ++i) {
        if (!rekordy[i]->Ukryj())
            continue;
        // A hide request is paired with the earliest matching show before it that is not yet
        // cancelled, and both are dropped, so the window never flashes up. For example, show A,
        // show B, hide A leaves only show B. The match is exact here; a hide with an empty
        // argument is normally left to run in its turn, where empty matches anything.
        for (std::size_t j = 0; j < i; ++j)
            if (!pominiete[j] && !rekordy[j]->Ukryj() &&
                rekordy[j]->KodGUIDPodp() == rekordy[i]->KodGUIDPodp() &&
                rekordy[j]->Podpowiedz() == rekordy[i]->Podpowiedz()) {
                pominiete[i] = pominiete[j] = true;
                break;
            }
    }
    for (std::size_t i = 0; i < rekordy.size(); ++i) {
        if (pominiete[i])
            continue;
        ChronWywolanie([&] {
            if (rekordy[i]->Ukryj())
                podpowiedzi::UkryjNaWatkuGlownym(rekordy[i]->KodGUIDPodp(), rekordy[i]->Podpowiedz());
            else
                podpowiedzi::PokazNaWatkuGlownym(*rekordy[i]);
        });
    }
    rekordy.clear();
    // The records are uncounted only after their windows have counted themselves, so the total
    // does not dip to zero in between. Two queued shows give 2, then up to 4 during the pass, then
    // 2 again if both windows stay open.
    podpowiedzi::ZmienLiczbeOkien(-ile);
}

void TOknoPodpowCtrl::ZmianaStanuAplikacji(Qt::ApplicationState p_Stan)
{
    const bool aktywna = p_Stan == Qt::ApplicationActive;
    for (TOknoPodpowiedzi* okno : TOknoPodpowiedzi::Okna()) {
        // Windows flagged to stay on top keep their place whether or not the application is
        // active.
        if (okno->FlagiOkna() & fpZawszeNaWierzchu)
            continue;
        okno->UstawKolejnosc(aktywna);
    }
}

void TOknoPodpowCtrl::ZmianaOknaAktywnego()
{
    QWindow* okno = QGuiApplication::focusWindow();
    // No focused window means focus has left the application's windows; the change of application
    // state is handled separately.
    if (okno == nullptr)
        return;
    // Focus moving to a hint itself must not restack the hints, so only the application's other
    // windows get past this loop.
    for (TOknoPodpowiedzi* podpowiedz : TOknoPodpowiedzi::Okna())
        if (podpowiedz->windowHandle() == okno)
            return;
    const bool aktywna = QGuiApplication::applicationState() == Qt::ApplicationActive;
    for (TOknoPodpowiedzi* podpowiedz : TOknoPodpowiedzi::Okna()) {
        podpowiedz->setEnabled(true);
        podpowiedz->UstawKolejnosc(aktywna);
        podpowiedz->UstawPrzyOknieModalnym();
    }
}

namespace podpowiedzi {

int LiczbaOkien()
{
    QMutexLocker blokada(&Stan().Blokada);
    return Stan().LiczbaOkien;
}

void ZmienLiczbeOkien(int p_Zmiana)
{
    QMutexLocker blokada(&Stan().Blokada);
    Stan().LiczbaOkien += p_Zmiana;
}

bool NiePokazywac(const QString& p_KodGUID)
{
    QMutexLocker blokada(&Stan().Blokada);
    return Stan().NiePokazuj.count(p_KodGUID) != 0;
}

// The two lists differ in effect: NiePokazuj suppresses later hints with the identifier, while
// Pokazane only answers BylPokazany.
void ZapamietajZamkniete(const QString& p_KodGUID, bool p_NiePokazujWiecej)
{
    QMutexLocker blokada(&Stan().Blokada);
    if (p_NiePokazujWiecej)
        Stan().NiePokazuj.insert(p_KodGUID);
    else
        Stan().Pokazane.insert(p_KodGUID);
}

bool BylPokazany(const QString& p_KodGUID)
{
    QMutexLocker blokada(&Stan().Blokada);
    return Stan().Pokazane.count(p_KodGUID) != 0;
}

void ZapomnijWybory()
{
    QMutexLocker blokada(&Stan().Blokada);
    Stan().NiePokazuj.clear();
    Stan().Pokazane.clear();
}

// Restyles a leading "Uwaga!" and replaces the one CR after it with a CR in size 4. "Uwaga!\rBrak
// pliku" becomes the style list, "Uwaga!", "[][Size=4]\r[]" and "Brak pliku". Text already
// decorated starts with "[", so a second call returns it unchanged.
QString UdekorujTytul(const QString& p_Tresc)
{
    if (!p_Tresc.startsWith(SlowoUwaga))
        return p_Tresc;
    QString reszta = p_Tresc.mid(SlowoUwaga.size());
    if (reszta.startsWith(u'\r'))
        reszta.remove(0, 1);
    QString wynik = QStringLiteral("[Size=16,fsBold,clWhite,fsOutline,fsItalic,fsShadow]") + SlowoUwaga +
                    QStringLiteral("[][Size=4]\r[]") + reszta;
    while (!wynik.isEmpty() && wynik.back().isSpace())
        wynik.chop(1);
    return wynik;
}

QString TrescZWatku(const QString& p_Tresc, const QString& p_Plik)
{
    // The old title and one line break after it (CR LF, CR or LF) are removed, because the result
    // starts with its own "Uwaga!" and the notice; otherwise the title would appear twice.
    QString stara = p_Tresc;
    if (stara.startsWith(SlowoUwaga)) {
        stara.remove(0, SlowoUwaga.size());
        if (stara.startsWith(QLatin1String("\r\n")))
            stara.remove(0, 2);
        else if (stara.startsWith(u'\r') || stara.startsWith(u'\n'))
            stara.remove(0, 1);
    }
    const QString informacja =
        QStringLiteral("Wykryto nieoczekiwane działanie programu (patrz komunikat poniżej).\r"
                       "Proszę powiadom Torvan Software {klikając tutaj|mailto:") +
        AdresPomocyTechnicznej() + QStringLiteral("|Podpowiedź modalna z wątku|Patrz zał.|") + p_Plik +
        QStringLiteral("}.");
    return SlowoUwaga + u'\r' + informacja + QStringLiteral("\r\r") + stara;
}

// The stored function is not covered by the lock, so it must not be replaced while a layout may be
// running. An empty function turns the hook off.
void UstawPrzeszkodeUkladu(std::function<void()> p_Przeszkoda)
{
    Przeszkoda() = std::move(p_Przeszkoda);
}

void SprawdzPrzeszkodeUkladu()
{
    if (Przeszkoda())
        Przeszkoda()();
}

void PokazNaWatkuGlownym(const TDanePodpowiedzi& p_Dane)
{
    const QString kod = p_Dane.KodGUIDPodp();
    // Checked at display time, so a choice the user made while the request was waiting in the
    // queue still counts. Hints without an identifier cannot be suppressed.
    if (!kod.isEmpty() && NiePokazywac(kod))
        return;
    // Decorated before the comparison below, since open windows keep the decorated text.
    const QString tresc = UdekorujTytul(p_Dane.Podpowiedz());
    for (TOknoPodpowiedzi* okno : TOknoPodpowiedzi::Okna()) {
        const TStanOknaPodp stan = okno->StanOknaPodp();
        if (okno->KodGUID() == kod && okno->Tresc() == tresc && stan != TStanOknaPodp::sopDeaktywacja &&
            stan != TStanOknaPodp::sopZamkniete) {
            // A repeated hint restarts the time limit of the window already open instead of adding
            // a second one. Windows that are closing or closed do not count as duplicates.
            okno->RestartujLimit();
            return;
        }
    }
    KWPtr<TDanePodpowiedzi> dane = Utworz<TDanePodpowiedzi>();
    dane->WpiszDane(tresc, p_Dane.MaxSzerOkna(), kod, p_Dane.PozX(), p_Dane.PozY(), p_Dane.MaxCzasWSek(),
                    p_Dane.Flagi(), p_Dane.ProcLinkOnClick());
    ZmienLiczbeOkien(1);
    auto* okno = new TOknoPodpowiedzi(*dane);
    try {
        okno->RozpakujDane();
    } catch (...) {
        // Takes back the count added above, as this window will never be shown. The failure goes
        // to the error log, and the caller gets no exception from the layout.
        ZmienLiczbeOkien(-1);
        delete okno;
        ZglosBladPodpowiedzi(QStringLiteral("PokazPodpowiedz ('%1',%2,'%3',%4,%5,%6,%7) -> %8")
                                 .arg(p_Dane.Podpowiedz())
                                 .arg(p_Dane.MaxSzerOkna())
                                 .arg(kod)
                                 .arg(p_Dane.PozX())
                                 .arg(p_Dane.PozY())
                                 .arg(p_Dane.MaxCzasWSek())
                                 .arg(p_Dane.Flagi())
                                 .arg(TekstWyjatku(std::current_exception())));
        return;
    }
    // The value -1 has all bits set, so without the first test a hint with default flags would be
    // taken as modal.
    if (p_Dane.Flagi() != -1 && (p_Dane.Flagi() & fpModalna)) {
        okno->PokazModalnie();
        delete okno;
        return;
    }
    // A non-modal window outlives this call, so it is not deleted here.
    okno->PokazNiemodalnie();
}

void UkryjNaWatkuGlownym(const QString& p_KodGUIDPodp, const QString& p_Podpowiedz)
{
    for (TOknoPodpowiedzi* okno : TOknoPodpowiedzi::Okna())
        if ((p_KodGUIDPodp.isEmpty() || okno->KodGUID() == p_KodGUIDPodp) &&
            PasujeTekst(p_Podpowiedz, okno->Tresc()))
            okno->Zamknij();
}

} // namespace podpowiedzi

QString AdresPomocyTechnicznej()
{
    return GetParameter(QStringLiteral("AdresPomocy"));
}

void PokazPodpowiedz(const QString& p_Podpowiedz, int p_MaxSzerOkna, const QString& p_KodGUIDPodp,
                     TProcLinkOnClick p_ProcLinkOnClick, int p_Flagi, int p_MaxCzasWSek, int p_PozY,
                     int p_PozX)
{
    // For bit tests -1 must read as no flags; the record of an ordinary hint still carries the
    // caller's original value.
    const int flagi = p_Flagi == -1 ? 0 : p_Flagi;
    if ((flagi & fpNiePokazuj) || KWMessageDlgSilent.load() || !SaOkna())
        return;
    if ((flagi & fpRodzajOkna) != fpBlad && IsSwitch(QStringLiteral("p")))
        return;
    const bool glowny = NaWatkuGlownym();
    if (flagi & fpSygnal) {
        if (glowny)
            QApplication::beep();
        else
            QMetaObject::invokeMethod(
                qApp, [] { QApplication::beep(); }, Qt::QueuedConnection);
    }
    int czas = std::max(p_MaxCzasWSek, 0);
    KWPtr<TDanePodpowiedzi> dane = Utworz<TDanePodpowiedzi>();
    if (glowny) {
        dane->WpiszDane(p_Podpowiedz, p_MaxSzerOkna, p_KodGUIDPodp, p_PozX, p_PozY, czas, p_Flagi,
                        std::move(p_ProcLinkOnClick));
        podpowiedzi::PokazNaWatkuGlownym(*dane);
        return;
    }
    QString tresc = p_Podpowiedz;
    int flagiRekordu = p_Flagi;
    if (flagi & fpModalna) {
        // The file is written on the calling thread and receives the original text, without the
        // notice. If no file could be created, the notice is still shown with an empty file name.
        tresc = podpowiedzi::TrescZWatku(p_Podpowiedz, ZapiszTrescZWatku(p_Podpowiedz));
        // The window kind is replaced by the error kind and the other flags stay. The "p" switch
        // was tested earlier against the caller's own kind, so this change does not get a hint
        // past it.
        flagiRekordu = (flagi & ~fpRodzajOkna) | fpBlad;
        // A modal hint from a worker stays at least a minute if it has a limit: 10 becomes 60, 90
        // stays 90, and 0 stays 0.
        if (czas >= 1 && czas <= 59)
            czas = 60;
    }
    dane->WpiszDane(tresc, p_MaxSzerOkna, p_KodGUIDPodp, p_PozX, p_PozY, czas, flagiRekordu,
                    std::move(p_ProcLinkOnClick));
    // The worker does not wait for the window, not even for a modal hint; the call returns once
    // the record is queued.
    DoKolejki(std::move(dane));
}

void UkryjPodpowiedz(const QString& p_KodGUIDPodp, const QString& p_Podpowiedz)
{
    if (!SaOkna())
        return;
    if (NaWatkuGlownym()) {
        podpowiedzi::UkryjNaWatkuGlownym(p_KodGUIDPodp, p_Podpowiedz);
        return;
    }
    KWPtr<TDanePodpowiedzi> dane = Utworz<TDanePodpowiedzi>();
    dane->WpiszUkrywana(p_Podpowiedz, p_KodGUIDPodp);
    // Hide requests use the same queue as shows, so a worker's show followed by its hide keeps
    // that order.
    DoKolejki(std::move(dane));
}

} // namespace kw
