// The environment's process-wide values and its start-up routine. The other
// concerns live in KWFunkcje/Srodowisko/.
#include "KWFunkcje/Srodowisko.h"

#include "KWFunkcje/Srodowisko/StanSrodowiska.h"
#include "WersjaProduktu.h"
#include "platforma/Producent.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>

namespace kw {

namespace srodowisko {

TStan& Stan()
{
    static TStan stan;
    return stan;
}

std::recursive_mutex& BlokadaSrodowiska()
{
    static std::recursive_mutex blokada;
    return blokada;
}

std::mutex& BlokadaDziennika()
{
    static std::mutex blokada;
    return blokada;
}

std::mutex& BlokadaNazwTymczasowych()
{
    static std::mutex blokada;
    return blokada;
}

bool Pusty(const QString& p_Tekst)
{
    return std::all_of(p_Tekst.begin(), p_Tekst.end(), [](QChar c) { return c.unicode() <= 32; });
}

QString ZUkosnikiem(const QString& p_Sciezka)
{
    return p_Sciezka.endsWith(u'/') ? p_Sciezka : p_Sciezka + u'/';
}

QString KluczProduktu()
{
    return QStringLiteral("Software\\") + FolderProducenta() + u'\\' + Stan().ProductName;
}

TFormatSettings UstawieniaDziennika()
{
    TFormatSettings ustawienia = FormatSettings();
    ustawienia.ShortDateFormat = QStringLiteral("yyyy-mm-dd");
    ustawienia.ShortTimeFormat = QStringLiteral("hh:nn:ss");
    ustawienia.DateSeparator = u'-';
    ustawienia.TimeSeparator = u':';
    return ustawienia;
}

namespace {

void WczytajPlikParametrow()
{
    const QString plik = GetIniFilePath();
    QString nazwa;
    // The default file is optional; one named on the command line is not.
    const bool wskazany = GetParameter(QStringLiteral("IniFile"), nazwa);
    if (!wskazany && !QFileInfo::exists(plik))
        return;
    try {
        TPlikIni ini = TPlikIni::Wczytaj(plik);
        std::lock_guard blokada(BlokadaSrodowiska());
        Stan().ParamsIni = std::move(ini);
    } catch (const Exception& e) {
        // No reason to stop here: the program decides (console mode refuses to
        // run, the window reports it and runs on its command line).
        Stan().BladPlikuParametrow =
            QStringLiteral("Nie można odczytać pliku parametrów %1:\r%2").arg(plik, e.Message());
    }
}

} // namespace

} // namespace srodowisko

using srodowisko::Stan;

bool ServiceMode()
{
    return Stan().ServiceMode;
}
QString ServiceName()
{
    return Stan().ServiceName;
}
QString ModuleProductName()
{
    return Stan().ModuleProductName;
}
QString ProductName()
{
    return Stan().ProductName;
}
int VersionNumber()
{
    return Stan().VersionNumber;
}
int ReleaseNumber()
{
    return Stan().ReleaseNumber;
}
QString VersionText()
{
    return Stan().VersionText;
}
QString ProgramDirectory()
{
    return Stan().ProgramDirectory;
}
QString ErrorLogPath()
{
    return Stan().ErrorLogPath;
}
bool IsRundll32Host()
{
    return Stan().IsRundll32Host;
}
int ProcessorCount()
{
    return Stan().ProcessorCount;
}
bool IsWow64()
{
    return Stan().IsWow64;
}
bool DiagnosticMode()
{
    return Stan().DiagnosticMode;
}
bool UpdateServerFirst()
{
    return Stan().UpdateServerFirst;
}
bool ProductIsExcise()
{
    return Stan().ProductIsExcise;
}
const TFormatSettings& LogFormatSettings()
{
    return Stan().LogFormatSettings;
}

QString BladPlikuParametrow()
{
    return Stan().BladPlikuParametrow;
}

QString GetDataDirectory()
{
    std::lock_guard blokada(srodowisko::BlokadaSrodowiska());
    return Stan().DataDirectory;
}

void InicjujSrodowisko()
{
    InicjujSrodowisko(QCoreApplication::arguments());
}

namespace {

void UruchomSrodowisko(const QStringList& p_Argumenty)
{
    srodowisko::TStan& stan = Stan();
    stan.Argumenty = p_Argumenty;

    stan.ServiceMode = GetParameter(QStringLiteral("Service"), stan.ServiceName, false);
    stan.ModuleProductName = GetVersionProductName();
    stan.VersionNumber = GetVersionNumber();
    stan.ReleaseNumber = GetReleaseNumber();
    stan.VersionText = TekstWersji(stan.VersionNumber, stan.ReleaseNumber);
    // The executable's real folder when Qt knows it (argument 0 may be a bare
    // name found on PATH).
    const QString program = p_Argumenty.isEmpty() ? QString() : p_Argumenty.first();
    stan.ProgramDirectory = srodowisko::ZUkosnikiem(QCoreApplication::instance() != nullptr
                                                        ? QCoreApplication::applicationDirPath()
                                                        : QFileInfo(program).absolutePath());
    // The library is always linked into the executable: no host product to ask.
    stan.ProductName = stan.ModuleProductName;
    srodowisko::WczytajPlikParametrow();
    stan.IsRundll32Host = false;
    srodowisko::UstalKatalogDanych();
    stan.TempNameCounters.Clear();
    stan.TempNameCounters.SetSorted(true);
    stan.TempNameCounters.SetDuplicates(TDuplicates::dupIgnore);
    stan.TempNameCounters.SetCaseSensitive(false);
    GetOSVer();
    stan.ProcessorCount = srodowisko::LiczbaProcesorow();
    stan.IsWow64 = false;
    stan.ProductIsExcise = stan.ProductName.toUpper().contains(QStringLiteral("AKCYZA"));
    stan.UpdateServerFirst = IsSwitch(QStringLiteral("burzan"), true);
    stan.DiagnosticMode = IsSwitch(QStringLiteral("diag"), false);
    stan.ErrorLogPath = GetDataDirectory() + QStringLiteral("Errors.txt");
    stan.LogFormatSettings = srodowisko::UstawieniaDziennika();
}

} // namespace

void InicjujSrodowisko(const QStringList& p_Argumenty)
{
    if (Stan().Licznik++ > 0)
        return;
    try {
        UruchomSrodowisko(p_Argumenty);
    } catch (...) {
        // A failed start leaves the environment as before, so it can be retried.
        Stan() = srodowisko::TStan();
        throw;
    }
}

void FinalizujSrodowisko()
{
    srodowisko::TStan& stan = Stan();
    if (stan.Licznik == 0 || --stan.Licznik > 0)
        return;
    // Other threads must have ended by now; the locks only order the memory.
    std::lock_guard blokadaSrodowiska(srodowisko::BlokadaSrodowiska());
    std::lock_guard blokadaNazw(srodowisko::BlokadaNazwTymczasowych());
    stan = srodowisko::TStan();
}

} // namespace kw
