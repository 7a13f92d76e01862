// The process environment: start-up values, switches and named parameters,
// program and data directories, the error log, temporary files and the report
// of a fatal start-up problem.
//
// InicjujSrodowisko() runs once, on the main thread, from kw::Inicjuj() after
// the Qt application object exists; until then the values are empty. The
// process-wide values are written only during start-up (the data directory
// under the environment lock). GetDataDirectory, the parameters file, the error
// log and the temporary names may be used from any thread.
#pragma once

#include "platforma/FormatSettings.h"
#include "platforma/Rejestr.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <cstdio>
#include <functional>

namespace kw {

class KWStringList;

// --- start-up values ---------------------------------------------------------

bool ServiceMode();
QString ServiceName();
QString ModuleProductName();
QString ProductName();
int VersionNumber();
int ReleaseNumber();
QString VersionText();
// Directory of the executable, with a trailing "/".
QString ProgramDirectory();
// "Errors.txt" in the data directory.
QString ErrorLogPath();
bool IsRundll32Host();
int ProcessorCount();
bool IsWow64();
// Switch "diag", any case.
bool DiagnosticMode();
// Switch "burzan", exact case: the update server is tried before the web server.
bool UpdateServerFirst();
// The upper-cased product name contains "AKCYZA".
bool ProductIsExcise();
// The settings of the error log's dates: "yyyy-mm-dd", "hh:nn:ss".
const TFormatSettings& LogFormatSettings();

// --- switches and named parameters -------------------------------------------

// True when an argument is "-name" or "/name"; else, unless the name is
// "IniFile", whether section "Params" of the parameters file has that key.
bool IsSwitch(const QString& p_Nazwa, bool p_CaseSensitive = false);
// True when an argument "-(name)value" is given; else, unless the name is
// "IniFile", the value of that key in section "Params", true when not blank.
bool GetParameter(const QString& p_Nazwa, QString& p_Wartosc, bool p_CaseSensitive = false);
// The value alone (empty when not given).
QString GetParameter(const QString& p_Nazwa, bool p_CaseSensitive = false);
// One value of section "Params" of the parameters file, never the command line
// (empty when the file or the key is missing).
QString ParametrZPlikuParametrow(const QString& p_Nazwa);
// The named parameter "IniFile", else ProgramDirectory + ProductName + ".ini".
QString GetIniFilePath();
// Why the parameters file could not be read at start-up ("Nie można odczytać
// pliku parametrów <path>:" CR <reason>), or empty text when it was read or
// when the default file does not exist. A file named by "IniFile" must exist,
// and a FIFO, device or directory in its place is refused without waiting.
QString BladPlikuParametrow();

// --- version -------------------------------------------------------------------

// Empty text / 0 for any file but the running program, which has its version
// compiled in.
QString GetVersionProductName(const QString& p_Plik = {});
int GetVersionNumber(const QString& p_Plik = {});
int GetReleaseNumber(const QString& p_Plik = {});
// 407 -> "4.07".
QString FormatVersionNumber(int p_Numer);
// The version text rules: "?.??" for 0; the release appended when both numbers
// are above 0.
QString TekstWersji(int p_NumerWersji, int p_NumerWydania);

// --- directories ---------------------------------------------------------------

// The data directory, with a trailing "/".
QString GetDataDirectory();
inline QString DataDirectory()
{
    return GetDataDirectory();
}
// The shared data folder + "TorvanSoftware/" (ProgramDirectory when unknown).
QString GetCommonDataDirectory();
// Creates, writes, reads back and deletes a uniquely named lock file.
[[nodiscard]] bool TestWriteAccess(const QString& p_Katalog);
// The lock file name TestWriteAccess uses for a GUID's 16 bytes: 22 characters
// of a 64-character alphabet + ".lock".
QString NazwaPlikuBlokady(const std::uint8_t (&p_Guid)[16]);

// The per-process temporary directory, private to the user (mode 0700), with a
// trailing "/"; created on first use. Empty when it cannot be made safely.
QString GetProcessTempDirectory();
// Creates a new empty-line file "prefix_<counter base 36><extension>" in the
// process temporary directory and returns its path, or empty text when no name
// is free. Raises KWException "nieprawidłowy prefiks pliku = %s" for a prefix
// with path or wildcard characters or a reserved device name.
QString CreateUniqueTempFile(const QString& p_Prefiks, const QString& p_Rozszerzenie = {},
                             bool p_NajpierwBezLicznika = false);

// --- error log -----------------------------------------------------------------

// Appends "-> <date time>[\tV <os>]\t<text>" + CRLF. A file name without a
// directory is placed in the data directory; a limit of 0 means 2 MiB (trimmed
// to 512 KiB), -1 no limit, another value itself (trimmed to half). A time of 0
// means now. Never raises; false after three failed attempts.
bool WriteErrorLog(const QString& p_Tekst, const QString& p_Plik = {}, qint64 p_Limit = 0,
                   bool p_ZWersjaSystemu = false, double p_Czas = 0);
// Decides which lines of an oversized log remain (empty function: the default
// rule, lines removed from the top).
using TObcinanieDziennika = std::function<void(KWStringList& p_Linie, qint64 p_RozmiarDocelowy)>;
void UstawObcinanieDziennika(TObcinanieDziennika p_Funkcja);
// For tests: lets the next oversized write trim again at once.
void ZerujZegarObcinaniaDziennika();

// --- reports -------------------------------------------------------------------

// Service mode: syslog. Console program (no QGuiApplication): standard output.
// GUI: a message box "Błąd" on the main thread (standard error on the
// offscreen and minimal platforms, where nobody could close it).
void ReportStartupError(const QString& p_Tekst);
// Writes the text and a line end to a console stream, CR line breaks as LF, and
// flushes it.
void WypiszNaKonsole(std::FILE* p_Strumien, const QString& p_Tekst);

enum TTypWpisuDziennika : quint16
{
    EVENTLOG_ERROR_TYPE = 0x0001,
    EVENTLOG_WARNING_TYPE = 0x0002,
    EVENTLOG_INFORMATION_TYPE = 0x0004,
    EVENTLOG_AUDIT_SUCCESS = 0x0008,
    EVENTLOG_AUDIT_FAILURE = 0x0010,
};
// To syslog, as "<source>[pid]: text"; false when a remote server is named
// (not supported) or the log socket does not take the message. Waits for a
// busy log at most a moment.
[[nodiscard]] bool ReportToEventLog(const QString& p_Tekst, quint16 p_Typ = EVENTLOG_ERROR_TYPE,
                                    const QString& p_Zrodlo = {}, const QString& p_Serwer = {},
                                    quint16 p_Kategoria = 0, quint32 p_IdZdarzenia = 0);
// The log's socket (empty: the system's, /dev/log); for tests.
void UstawGniazdoDziennikaSystemowego(const QString& p_Sciezka);

// --- documents and programs ------------------------------------------------------

// Starts a program (with its arguments, never through a shell) or opens a
// document with the desktop's handler. p_Wynik follows the original's codes:
// above 32 on success, 2 when the file does not exist, 31 otherwise. Operations
// other than "open" and "explore" fail.
[[nodiscard]] bool RunProgram(const QString& p_Plik, int& p_Wynik, const QStringList& p_Argumenty = {},
                              int p_Pokaz = 1, const QString& p_Operacja = QStringLiteral("open"));
[[nodiscard]] bool OpenDocument(const QString& p_Plik, int& p_Wynik, const QStringList& p_Argumenty = {},
                                int p_Pokaz = 1);
// "http://" is put in front of an address that does not start with "http".
[[nodiscard]] bool OpenWebAddress(const QString& p_Adres);

// --- the machine ------------------------------------------------------------------

// The host name (before the first "."), trimmed, at most 15 characters.
QString GetMachineName();
// There are no terminal sessions here: false for the classes the original
// answers, KWException "TSGetInformation" for any other.
bool GetTerminalSessionInfo(int p_Klasa, QString& p_Tekst);

struct TOSVer
{
    quint32 major = 0;
    quint32 minor = 0;
    quint32 build = 0;
    QString spStr;
    bool win9x = false;
    int win9xEnum = 0;
    bool winNt = false;
    int winNtEnum = 0;
    // The highest known ordinal, so every "newer system" branch is taken.
    int enumVer = 0;
    bool x64 = false;
    QString FullOsName;
    QString VersionAll;
    QString OsName;
};
// The running system, read once.
const TOSVer& GetOSVer();

// --- start-up and shutdown ----------------------------------------------------------

// The start-up routine on QCoreApplication::arguments(); counted. May end the
// process with exit code 101 or 102 after reporting why.
void InicjujSrodowisko();
// The same on a given argument list (argument 0 is the program).
void InicjujSrodowisko(const QStringList& p_Argumenty);
void FinalizujSrodowisko();

} // namespace kw
