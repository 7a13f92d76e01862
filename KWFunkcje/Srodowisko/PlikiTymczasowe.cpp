// The per-process temporary directory and unique temporary file names.
//
// The directory sits in a folder private to the user ($XDG_RUNTIME_DIR, else a
// per-user folder in the system temp dir), each level made 0700 and checked to
// be a real directory owned by the user, so nobody else can plant or read files.
#include "KWFunkcje/Srodowisko.h"
#include "KWFunkcje/Srodowisko/StanSrodowiska.h"

#include "platforma/Producent.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace kw {

namespace {

// Hands out temporary file names by creating the files, so a returned path is already taken on
// disk. CreateUniqueTempFile checks the prefix, gets the process directory, then counts upward
// from the last number stored for that prefix in TempNameCounters until an exclusive create
// succeeds. When the numbers run out, old files may be deleted to free some. A failure to create
// comes back as empty text, while a bad prefix throws.
constexpr qint64 MaksymalnyLicznik = 100000;
constexpr char CyfryBase36[] = "0123456789abcdefghijklmnopqrstuvwxyz";

// Creates a private directory or accepts an existing one that is safe.
bool KatalogPrywatny(const QString& p_Katalog)
{
    const QByteArray sciezka = QFile::encodeName(p_Katalog);
    if (::mkdir(sciezka.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat info;
    // lstat does not follow a symbolic link, so a link under this name fails S_ISDIR even when it
    // points to a directory.
    if (::lstat(sciezka.constData(), &info) != 0)
        return false;
    // Any group or other permission bit refuses the directory: 0750 & 077 leaves 050, while 0700
    // leaves 0.
    return S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() && (info.st_mode & 077) == 0;
}

QString UtworzKatalogProcesu()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    QString baza;
    if (!runtime.isEmpty() && QFileInfo(runtime).isDir()) {
        baza = runtime + u'/' + FolderProducenta();
    } else {
        baza = QDir::tempPath() + u'/' + FolderProducenta() + u'-' + QString::number(::geteuid());
    }
    const QString katalog = baza + QStringLiteral("/Proc_") + QString::number(::getpid());
    // The base must come first, since mkdir creates a single level.
    if (!KatalogPrywatny(baza) || !KatalogPrywatny(katalog))
        return {};
    return katalog + u'/';
}

bool BlednyPrefiks(const QString& p_Prefiks)
{
    static const QString Zakazane = QStringLiteral("\\/:*?\"<>|");
    if (std::any_of(p_Prefiks.begin(), p_Prefiks.end(), [](QChar c) { return Zakazane.contains(c); }))
        return true;
    static const QStringList Urzadzenia = {"CON",  "PRN",  "AUX",  "CLOCK$", "NUL",  "COM1", "COM2", "COM3",
                                           "COM4", "COM5", "COM6", "COM7",   "COM8", "COM9", "LPT1", "LPT2",
                                           "LPT3", "LPT4", "LPT5", "LPT6",   "LPT7", "LPT8", "LPT9"};
    // The whole prefix is compared: "con" is refused, "con1" passes.
    return Urzadzenia.contains(p_Prefiks, Qt::CaseInsensitive);
}

// Exclusive create: a name is taken only when nobody has it.
bool UtworzPlik(const QString& p_Plik)
{
    QFile plik(p_Plik);
    if (!plik.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return false;
    return plik.write("\r\n", 2) == 2;
}

qint64 OstatniLicznik(const QString& p_Prefiks)
{
    const KWStringList& liczniki = srodowisko::Stan().TempNameCounters;
    const int indeks = liczniki.IndexOf(p_Prefiks);
    // The pointer slot holds the number itself and is not dereferenced; -1 marks a prefix with no
    // entry yet.
    return indeks < 0 ? -1 : reinterpret_cast<qintptr>(liczniki.Objects(indeks));
}

void ZapiszLicznik(const QString& p_Prefiks, qint64 p_Licznik)
{
    KWStringList& liczniki = srodowisko::Stan().TempNameCounters;
    const int indeks = liczniki.Add(p_Prefiks);
    liczniki.SetObjects(indeks, reinterpret_cast<void*>(static_cast<qintptr>(p_Licznik)));
}

} // namespace

namespace srodowisko {

// Digits come out lowest first and are prepended: 71 gives z, then 1, so "1z". The do loop turns 0
// into "0". The argument must not be negative, as its remainder indexes the digit table.
QString LicznikBase36(qint64 p_Licznik)
{
    QString cyfry;
    do {
        cyfry.prepend(QLatin1Char(CyfryBase36[p_Licznik % 36]));
        p_Licznik /= 36;
    } while (p_Licznik > 0);
    return cyfry;
}

int UsunStarePlikiTymczasowe(const QString& p_Katalog, const QString& p_PrefiksZPodkresleniem,
                             const QString& p_Rozszerzenie)
{
    // Holds yesterday's date: on the 10th, files dated the 9th or 10th stay and those of the 8th
    // may go.
    const QDate przedwczoraj = QDate::currentDate().addDays(-1);
    const QFileInfoList pliki = QDir(p_Katalog).entryInfoList(
        {p_PrefiksZPodkresleniem + u'*' + p_Rozszerzenie}, QDir::Files | QDir::Hidden | QDir::System);
    int usunieto = 0;
    for (const QFileInfo& plik : pliki) {
        if (plik.lastModified().date() >= przedwczoraj)
            continue;
        const QString nazwa = plik.fileName();
        // Prefix "abc_" and extension ".tmp" leave "1z" of "abc_1z.tmp". A middle part that is
        // empty or no base 36 number fails the parse below, and the file stays.
        const QString licznik =
            nazwa.mid(p_PrefiksZPodkresleniem.size(),
                      nazwa.size() - p_PrefiksZPodkresleniem.size() - p_Rozszerzenie.size());
        // The counters were written in base 36, so they are read back in it.
        bool liczba = false;
        licznik.toLongLong(&liczba, 36);
        if (liczba && QFile::remove(plik.absoluteFilePath()))
            ++usunieto;
    }
    return usunieto;
}

} // namespace srodowisko

QString GetProcessTempDirectory()
{
    static std::mutex blokada;
    static QString katalog;
    std::lock_guard lock(blokada);
    // A directory removed while the process runs is made again. A failed attempt leaves the text
    // empty, so the next call retries.
    if (katalog.isEmpty() || !QFileInfo(katalog).isDir())
        katalog = UtworzKatalogProcesu();
    return katalog;
}

QString CreateUniqueTempFile(const QString& p_Prefiks, const QString& p_Rozszerzenie,
                             bool p_NajpierwBezLicznika)
{
    if (BlednyPrefiks(p_Prefiks))
        throw KWException(QStringLiteral("nieprawidłowy prefiks pliku = %1").arg(p_Prefiks));
    const QString prefiks = p_Prefiks + u'_';
    const QString rozszerzenie = p_Rozszerzenie.isEmpty() ? QStringLiteral(".tmp") : p_Rozszerzenie;
    const QString katalog = GetProcessTempDirectory();
    if (katalog.isEmpty())
        return {};

    if (p_NajpierwBezLicznika) {
        const QString plik = katalog + p_Prefiks + rozszerzenie;
        if (UtworzPlik(plik))
            return plik;
    }

    std::lock_guard blokada(srodowisko::BlokadaNazwTymczasowych());
    const qint64 zapisany = OstatniLicznik(prefiks);
    // No entry (-1) starts at 1, a stored 7 starts at 8.
    qint64 start = std::max<qint64>(zapisany, 0) + 1;
    for (bool ponowiono = false;; ponowiono = true) {
        for (qint64 licznik = start; licznik <= MaksymalnyLicznik; ++licznik) {
            const QString plik = katalog + prefiks + srodowisko::LicznikBase36(licznik) + rozszerzenie;
            // The exists check only skips names known to be taken; the exclusive create decides,
            // as a name can be taken in between.
            if (!QFileInfo::exists(plik) && UtworzPlik(plik)) {
                ZapiszLicznik(prefiks, licznik);
                return plik;
            }
        }
        // A second pass runs at most once, and only if the prefix had a stored counter and the
        // cleanup deleted something. It restarts at 1 because freed numbers can lie below the
        // stored one.
        if (ponowiono || zapisany < 0 ||
            srodowisko::UsunStarePlikiTymczasowe(katalog, prefiks, rozszerzenie) == 0)
            return {};
        start = 1;
    }
}

} // namespace kw
