// Facts about the running system: host name, processor count, version.
#include "KWFunkcje/Srodowisko.h"
#include "KWFunkcje/Srodowisko/StanSrodowiska.h"

#include "platforma/Wyjatki.h"

#include <QSysInfo>

#include <sched.h>
#include <sys/utsname.h>
#include <unistd.h>

namespace kw {

namespace {

// Above every ordinal the callers compare with.
constexpr int NajwyzszaZnanaWersja = 20;

// The numbers come from the kernel's release text and the names from QSysInfo. When uname fails,
// major, minor and build are left as TOSVer sets them up.
TOSVer CzytajWersjeSystemu()
{
    TOSVer wersja;
    struct utsname nazwa;
    if (::uname(&nazwa) == 0) {
        const QStringList czesci = QString::fromLocal8Bit(nazwa.release).split(u'.');
        // Cuts a part at its first "-" and gives 0 for a missing or non-numeric one:
        // "6.8.0-45-generic" yields 6, 8 and 0, while "6.8-rc1" yields 6, 8 and, with no third
        // part, 0.
        auto liczba = [&](int p_Indeks) {
            return p_Indeks < czesci.size() ? czesci[p_Indeks].section(u'-', 0, 0).toUInt() : 0u;
        };
        wersja.major = liczba(0);
        wersja.minor = liczba(1);
        wersja.build = liczba(2);
    }
    wersja.enumVer = NajwyzszaZnanaWersja;
    wersja.x64 = QSysInfo::currentCpuArchitecture() == QLatin1String("x86_64");
    wersja.OsName = QSysInfo::productType();
    wersja.FullOsName = QSysInfo::prettyProductName();
    wersja.VersionAll = wersja.FullOsName + QStringLiteral(" (") + QSysInfo::kernelType() + u' ' +
                        QSysInfo::kernelVersion() + u')';
    return wersja;
}

} // namespace

namespace srodowisko {

int LiczbaProcesorow()
{
    cpu_set_t maska;
    CPU_ZERO(&maska);
    // Counts the processors this process may run on, so one pinned to 2 of 16 gets 2. The call
    // fails if the kernel's mask is larger than cpu_set_t, and then the online count serves.
    if (::sched_getaffinity(0, sizeof maska, &maska) == 0 && CPU_COUNT(&maska) > 0)
        return CPU_COUNT(&maska);
    const long online = ::sysconf(_SC_NPROCESSORS_ONLN);
    return online > 0 ? static_cast<int>(online) : 1;
}

} // namespace srodowisko

const TOSVer& GetOSVer()
{
    // Read at the first call; C++ makes later and concurrent callers share that one result.
    static const TOSVer wersja = CzytajWersjeSystemu();
    return wersja;
}

QString GetMachineName()
{
    return QSysInfo::machineHostName().section(u'.', 0, 0).trimmed().left(15);
}

bool GetTerminalSessionInfo(int p_Klasa, QString& p_Tekst)
{
    // Cleared before the class is checked, so the text is empty even when an unknown class throws.
    p_Tekst.clear();
    static const int Znane[] = {0, 1, 2, 4, 5, 6, 7, 9, 10, 11, 12, 13, 16};
    if (std::find(std::begin(Znane), std::end(Znane), p_Klasa) == std::end(Znane))
        throw KWException(QStringLiteral("TSGetInformation"));
    // No terminal sessions on this system.
    return false;
}

} // namespace kw
