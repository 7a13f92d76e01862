// The download test: both fixed resources are downloaded into memory, one
// after the other, and the outcome is one message text with its dialog type.
//
// Shared by the main window (which shows the message) and console mode (which
// prints it). Runs on the calling thread and blocks until both downloads end;
// transfer errors come back in the text, only exceptions of the transfer
// service itself escape.
#pragma once

#include "KWFunkcje/KWFunGUI.h"

#include <QString>

namespace kw {

inline const QString KomunikatSukcesuTestu = QStringLiteral("Pobieranie zakończone sukcesem.");

struct TWynikTestu
{
    QString Tresc;
    TMsgDlgType Typ = TMsgDlgType::mtInformation;

    bool Sukces() const { return Typ == TMsgDlgType::mtInformation && Tresc == KomunikatSukcesuTestu; }
};

// The protection number sent to the update service: the named parameter
// NrZabezpieczenia, "0" when not given.
QString NrZabezpieczenia();

// Resource 1, a text file on the web server, and its error heading.
QString AdresZasobu1();
QString NaglowekBleduZasobu1();
// Resource 2, a query to the update service, and its error heading (which
// begins with CR).
QString AdresZasobu2();
QString NaglowekBleduZasobu2();

// The message for the two results of PobierzDoStrumienia (empty: success).
TWynikTestu ZlozWynikTestu(const QString& p_BladZasobu1, const QString& p_BladZasobu2);

// Downloads both resources (both always run) and composes the message.
TWynikTestu WykonajTestPobierania();

} // namespace kw
