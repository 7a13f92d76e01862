// The process-wide memory tracer: switched on by the parameters file, and its
// report at the end of the process.
//
// The tracer looks for a parameters file of its own: the text after the first
// argument beginning with "-(IniFile)" (any case), otherwise the program's
// path with its extension changed to ".ini". When section "Params" there has
// "SledzeniePamieci" true by the Boolean text rule, the tracer is installed at
// start-up. At shutdown, when objects are left unfreed (other than the class
// registry and its descriptions, which live as long as the process) or errors
// were recorded, the full report goes to "RaportPamieci.txt" in the data
// directory and a summary to the error log.
//
// Start-up and shutdown run on the main thread while no other thread uses the
// model (kw::Inicjuj, kw::Finalizuj).
#pragma once

#include "KWKontrolki/TypyPolBazowe/SledzeniePamieci.h"

#include <QString>
#include <QStringList>

namespace kw {

inline constexpr char NazwaRaportuPamieci[] = "RaportPamieci.txt";

// The tracer's parameters file for an argument list (argument 0: the program).
QString PlikParametrowSledzenia(const QStringList& p_Argumenty);
// Whether that file turns the tracer on. A file that cannot be read, or a
// value the Boolean rule does not read, leaves it off (and says so in the
// error log).
bool SledzenieWlaczone(const QStringList& p_Argumenty);

// Installs the process-wide tracer when the parameters file asks for it.
void InicjujSledzeniePamieci();
void InicjujSledzeniePamieci(const QStringList& p_Argumenty);
// The installed process-wide tracer, or null.
TKWOKMemTracer* SledzenieProcesu();
// Removes the tracer and reports into the data directory.
void FinalizujSledzeniePamieci();
// The same, reporting into p_Katalog; gives the report's path, or "" when
// there was nothing to report or no tracer.
QString ZakonczSledzeniePamieci(const QString& p_Katalog);

// The roots left unfreed that are leaks (the registry's own objects are not).
std::vector<TKWOKMemTracer::TKorzen> NiezwolnioneKorzenie(const TKWOKMemTracer& p_Sledzenie);
// The full report.
QString TrescRaportuPamieci(const TKWOKMemTracer& p_Sledzenie);
// The message naming what is left and where the full report is.
QString KomunikatRaportuPamieci(const TKWOKMemTracer& p_Sledzenie, const QString& p_Plik);
// Writes the report into p_Katalog when there is something to report and
// gives its path ("" otherwise, or when it cannot be written). The file is
// replaced as a whole and no link in its place is followed.
QString ZapiszRaportPamieci(const TKWOKMemTracer& p_Sledzenie, const QString& p_Katalog);

} // namespace kw
