// Internal to the process environment: its process-wide state and locks.
// Only the files of KWFunkcje/Srodowisko/ and their tests include this.
#pragma once

#include "platforma/FormatSettings.h"
#include "platforma/KWStringList.h"
#include "platforma/PlikIni.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <mutex>
#include <optional>

namespace kw {
class TKWMessageForm;
}

namespace kw::srodowisko {

struct TStan
{
    int Licznik = 0;
    QStringList Argumenty;

    bool ServiceMode = false;
    QString ServiceName;
    QString ModuleProductName;
    QString ProductName;
    int VersionNumber = 0;
    int ReleaseNumber = 0;
    QString VersionText;
    QString ProgramDirectory;
    QString ErrorLogPath;
    QString BladPlikuParametrow;
    bool IsRundll32Host = false;
    int ProcessorCount = 1;
    bool IsWow64 = false;
    bool DiagnosticMode = false;
    bool UpdateServerFirst = false;
    bool ProductIsExcise = false;
    TFormatSettings LogFormatSettings;

    // Under BlokadaSrodowiska().
    QString DataDirectory;
    std::optional<TPlikIni> ParamsIni;

    // Under BlokadaNazwTymczasowych(): per prefix the last counter (object column).
    KWStringList TempNameCounters;
};

TStan& Stan();

// Guards DataDirectory and the parameters file.
std::recursive_mutex& BlokadaSrodowiska();
// Serialises every error-log write of the process.
std::mutex& BlokadaDziennika();
// Guards TempNameCounters.
std::mutex& BlokadaNazwTymczasowych();

// Start-up steps kept in their own files.
void UstalKatalogDanych();
// The process settings with the log's date and time pictures.
TFormatSettings UstawieniaDziennika();
// Bits set in the affinity mask (the online processors when unknown).
int LiczbaProcesorow();
// "Software\TorvanSoftware\<ProductName>".
QString KluczProduktu();
// Empty text or only characters with codes up to 32.
bool Pusty(const QString& p_Tekst);
// The path with a trailing "/".
QString ZUkosnikiem(const QString& p_Sciezka);

// Deletes files "<prefix_><counter base 36><extension>" in a directory whose
// date is before yesterday; returns how many were deleted.
int UsunStarePlikiTymczasowe(const QString& p_Katalog, const QString& p_PrefiksZPodkresleniem,
                             const QString& p_Rozszerzenie);
// The counter in base 36 with digits 0-9a-z.
QString LicznikBase36(qint64 p_Licznik);

// The box ReportStartupError shows in a GUI program: caption "Błąd", the error
// icon, OK, the text as plain text.
std::unique_ptr<TKWMessageForm> OknoBleduStartu(const QString& p_Tekst);

} // namespace kw::srodowisko
