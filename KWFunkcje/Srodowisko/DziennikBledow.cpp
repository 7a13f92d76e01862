// The error log: one line appended per call, the file trimmed when it outgrows
// its limit. Several processes may write one log, so each write holds an
// exclusive file lock around trim and append. The log is written only when it
// is a regular file of this user reached without a symbolic link: anything
// else in its place (a link to a user's file, a FIFO, a device) is skipped,
// never written through and never waited on.
#include "KWFunkcje/Srodowisko.h"
#include "KWFunkcje/Srodowisko/StanSrodowiska.h"

#include "platforma/DataCzas.h"
#include "platforma/KodowanieZnakow.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QTemporaryFile>
#include <QThread>

#include <chrono>
#include <optional>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kw {

namespace {

constexpr qint64 DomyslnyLimit = 2097152;
constexpr qint64 DomyslnyRozmiarPoObcieciu = 524288;
constexpr auto OdstepObcinania = std::chrono::milliseconds(600000);
constexpr int LiczbaProb = 3;
constexpr unsigned long OdstepProbMs = 150;
// An oversized log is read from its end only: no more than this, so a runaway
// file cannot exhaust memory. Far above any limit the callers use.
constexpr qint64 MaksymalnyOdczytPrzyObcinaniu = 64 * 1024 * 1024;
const QByteArray BomUtf8("\xEF\xBB\xBF");

using Zegar = std::chrono::steady_clock;

// Under BlokadaDziennika().
std::optional<Zegar::time_point>& OstatnieObciecie()
{
    static std::optional<Zegar::time_point> chwila;
    return chwila;
}

TObcinanieDziennika& FunkcjaObcinania()
{
    static TObcinanieDziennika funkcja;
    return funkcja;
}

bool MoznaObcinac()
{
    const auto& ostatnie = OstatnieObciecie();
    return !ostatnie || Zegar::now() - *ostatnie >= OdstepObcinania;
}

// Closes the descriptor on every path.
class TUchwyt
{
public:
    explicit TUchwyt(int p_Uchwyt) : FUchwyt(p_Uchwyt) {}
    ~TUchwyt()
    {
        if (FUchwyt >= 0)
            ::close(FUchwyt);
    }
    TUchwyt(const TUchwyt&) = delete;
    TUchwyt& operator=(const TUchwyt&) = delete;
    int Get() const { return FUchwyt; }

private:
    int FUchwyt;
};

bool ZapiszWszystko(int p_Uchwyt, const QByteArray& p_Bajty)
{
    qsizetype zapisano = 0;
    while (zapisano < p_Bajty.size()) {
        const ssize_t n =
            ::write(p_Uchwyt, p_Bajty.constData() + zapisano, static_cast<size_t>(p_Bajty.size() - zapisano));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        zapisano += n;
    }
    return true;
}

QByteArray CzytajKoniec(int p_Uchwyt, qint64 p_Rozmiar, bool& p_Uciety)
{
    const qint64 doCzytania = std::min(p_Rozmiar, MaksymalnyOdczytPrzyObcinaniu);
    p_Uciety = doCzytania < p_Rozmiar;
    QByteArray bajty(static_cast<qsizetype>(doCzytania), Qt::Uninitialized);
    qint64 przeczytano = 0;
    while (przeczytano < doCzytania) {
        const ssize_t n =
            ::pread(p_Uchwyt, bajty.data() + przeczytano, static_cast<size_t>(doCzytania - przeczytano),
                    static_cast<off_t>(p_Rozmiar - doCzytania + przeczytano));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        przeczytano += n;
    }
    bajty.truncate(static_cast<qsizetype>(przeczytano));
    return bajty;
}

// Lines split at CR (an LF after it skipped), each decoded as UTF-8 when valid,
// else as the system's 8-bit code page.
KWStringList LinieDziennika(QByteArray p_Bajty, bool p_PominPierwsza)
{
    if (p_Bajty.startsWith(BomUtf8))
        p_Bajty.remove(0, BomUtf8.size());
    KWStringList linie;
    qsizetype poczatek = 0;
    bool pierwsza = true;
    auto dodaj = [&](qsizetype p_Koniec) {
        if (!(pierwsza && p_PominPierwsza)) {
            const QByteArrayView linia(p_Bajty.constData() + poczatek, p_Koniec - poczatek);
            QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
            QString tekst = utf8.decode(linia);
            linie.Add(utf8.hasError() ? StronaKodowaNaUnicode(linia, SystemowaStronaKodowa()) : tekst);
        }
        pierwsza = false;
    };
    for (qsizetype i = 0; i < p_Bajty.size(); ++i) {
        if (p_Bajty[i] != '\r')
            continue;
        dodaj(i);
        if (i + 1 < p_Bajty.size() && p_Bajty[i + 1] == '\n')
            ++i;
        poczatek = i + 1;
    }
    if (poczatek < p_Bajty.size())
        dodaj(p_Bajty.size());
    return linie;
}

void ObetnijOdGory(KWStringList& p_Linie, qint64 p_RozmiarDocelowy)
{
    qint64 rozmiar = 0;
    for (int i = 0; i < p_Linie.Count(); ++i)
        rozmiar += p_Linie[i].size() + 2;
    int usun = 0;
    while (usun < p_Linie.Count() && rozmiar > p_RozmiarDocelowy) {
        rozmiar -= p_Linie[usun].size() + 2;
        ++usun;
    }
    KWStringList reszta;
    for (int i = usun; i < p_Linie.Count(); ++i)
        reszta.Add(p_Linie[i]);
    p_Linie = std::move(reszta);
}

// Writes the trimmed lines to a new file beside the log and renames it over
// the log's own name: the rename replaces whatever entry is there and never
// writes through a link. A failure keeps the old file.
void ZapiszObok(const QString& p_Plik, const QByteArray& p_Tresc, mode_t p_Tryb)
{
    QTemporaryFile nowy(p_Plik + QStringLiteral(".XXXXXX"));
    if (!nowy.open())
        return;
    ::fchmod(nowy.handle(), p_Tryb & 0777);
    if (nowy.write(p_Tresc) != p_Tresc.size() || !nowy.flush())
        return;
    if (::rename(QFile::encodeName(nowy.fileName()).constData(), QFile::encodeName(p_Plik).constData()) == 0)
        nowy.setAutoRemove(false);
}

// Replaces the file with its trimmed lines; a failure keeps the old file.
void Obetnij(const QString& p_Plik, int p_Uchwyt, qint64 p_Rozmiar, mode_t p_Tryb, qint64 p_RozmiarDocelowy)
{
    OstatnieObciecie() = Zegar::now();
    bool uciety = false;
    KWStringList linie = LinieDziennika(CzytajKoniec(p_Uchwyt, p_Rozmiar, uciety), uciety);
    if (const TObcinanieDziennika& funkcja = FunkcjaObcinania())
        funkcja(linie, p_RozmiarDocelowy);
    else
        ObetnijOdGory(linie, p_RozmiarDocelowy);
    ZapiszObok(p_Plik, BomUtf8 + linie.Text().toUtf8(), p_Tryb);
}

enum class TWynikProby
{
    Zapisano,
    Blad,
    // The file was replaced under us (trimmed by us or another process).
    Ponow,
    // Not a regular file of this user: skipped without further attempts.
    Pomin
};

bool CzyWlasnyZwyklyPlik(const struct stat& p_Info)
{
    return S_ISREG(p_Info.st_mode) && p_Info.st_uid == ::geteuid();
}

TWynikProby Proba(const QString& p_Plik, const QByteArray& p_Linia, qint64 p_Limit, qint64 p_RozmiarDocelowy)
{
    const QByteArray sciezka = QFile::encodeName(p_Plik);
    // Opening a device or a FIFO can already have effects: look before opening.
    struct stat przed;
    if (::lstat(sciezka.constData(), &przed) == 0 && !CzyWlasnyZwyklyPlik(przed))
        return TWynikProby::Pomin;
    // No link is followed and nothing can block: a FIFO put here after the look
    // above opens at once and is refused below.
    TUchwyt uchwyt(::open(sciezka.constData(),
                          O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY,
                          0666));
    if (uchwyt.Get() < 0)
        return errno == ELOOP ? TWynikProby::Pomin : TWynikProby::Blad;
    struct stat otwarty;
    if (::fstat(uchwyt.Get(), &otwarty) != 0)
        return TWynikProby::Blad;
    if (!CzyWlasnyZwyklyPlik(otwarty))
        return TWynikProby::Pomin;
    // Another writer holds the log only for a moment; one that keeps it (a
    // stopped process) must cost this call its attempts, not hang every thread
    // of the process behind the log lock.
    while (::flock(uchwyt.Get(), LOCK_EX | LOCK_NB) != 0)
        if (errno != EINTR)
            return TWynikProby::Blad;

    struct stat naDysku;
    if (::lstat(sciezka.constData(), &naDysku) != 0 || naDysku.st_ino != otwarty.st_ino ||
        naDysku.st_dev != otwarty.st_dev)
        return TWynikProby::Ponow;

    if (otwarty.st_size == 0)
        return ZapiszWszystko(uchwyt.Get(), BomUtf8 + p_Linia) ? TWynikProby::Zapisano : TWynikProby::Blad;
    if (p_Limit > 0 && otwarty.st_size > p_Limit && MoznaObcinac()) {
        Obetnij(p_Plik, uchwyt.Get(), otwarty.st_size, otwarty.st_mode, p_RozmiarDocelowy);
        return TWynikProby::Ponow;
    }
    return ZapiszWszystko(uchwyt.Get(), p_Linia) ? TWynikProby::Zapisano : TWynikProby::Blad;
}

// Before start-up (a log written by a test or an early failure) the settings
// are made on the spot.
TFormatSettings UstawieniaCzasu()
{
    return srodowisko::Stan().Licznik > 0 ? LogFormatSettings() : srodowisko::UstawieniaDziennika();
}

QString PlikDziennika(const QString& p_Plik)
{
    if (p_Plik.isEmpty())
        return ErrorLogPath();
    if (!p_Plik.contains(u'/'))
        return GetDataDirectory().isEmpty() ? QString() : GetDataDirectory() + p_Plik;
    return p_Plik;
}

} // namespace

bool WriteErrorLog(const QString& p_Tekst, const QString& p_Plik, qint64 p_Limit, bool p_ZWersjaSystemu,
                   double p_Czas)
{
    try {
        const QString plik = PlikDziennika(p_Plik);
        if (plik.isEmpty())
            return false;
        const TDateTime czas = p_Czas == 0 ? Now() : p_Czas;
        qint64 limit = p_Limit;
        qint64 docelowy = p_Limit / 2;
        if (p_Limit == 0) {
            limit = DomyslnyLimit;
            docelowy = DomyslnyRozmiarPoObcieciu;
        }
        QString linia = QStringLiteral("-> ") +
                        FormatDateTime(QStringLiteral("yyyy-mm-dd hh:nn:ss"), czas, UstawieniaCzasu());
        if (p_ZWersjaSystemu)
            linia += QStringLiteral("\tV ") + GetOSVer().VersionAll;
        linia += u'\t' + p_Tekst + QStringLiteral("\r\n");
        const QByteArray bajty = linia.toUtf8();

        std::lock_guard blokada(srodowisko::BlokadaDziennika());
        for (int proba = 0; proba < LiczbaProb; ++proba) {
            if (proba > 0)
                QThread::msleep(OdstepProbMs);
            TWynikProby wynik = TWynikProby::Ponow;
            // A replaced file is reopened at once; a trim happens once per call.
            for (int otwarcie = 0; otwarcie < 3 && wynik == TWynikProby::Ponow; ++otwarcie)
                wynik = Proba(plik, bajty, limit, docelowy);
            if (wynik == TWynikProby::Zapisano)
                return true;
            if (wynik == TWynikProby::Pomin)
                return false;
        }
    } catch (...) {
        // The log must never take its caller down.
    }
    return false;
}

void UstawObcinanieDziennika(TObcinanieDziennika p_Funkcja)
{
    std::lock_guard blokada(srodowisko::BlokadaDziennika());
    FunkcjaObcinania() = std::move(p_Funkcja);
}

void ZerujZegarObcinaniaDziennika()
{
    std::lock_guard blokada(srodowisko::BlokadaDziennika());
    OstatnieObciecie().reset();
}

} // namespace kw
