// The download test: both fixed resources are downloaded into memory, one
// after the other, and the outcome is one message text with its dialog type.
//
// Shared by the main window (which shows the message) and console mode (which
// prints it). Runs on the calling thread and blocks until both downloads end;
// transfer errors come back in the text, only exceptions of the transfer
// service itself escape.
#pragma once

#include "KWFunkcje/DiagnostykaPrzesylania.h"
#include "KWFunkcje/KWFunGUI.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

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

// The most addresses DodatkowyAdres may add, and the longest one.
inline constexpr qsizetype NajwiecejDodatkowychAdresow = 10;
inline constexpr qsizetype NajdluzszyDodatkowyAdres = 2048;

// The named parameter DodatkowyAdres: HTTPS addresses separated by spaces
// or line breaks, tested after the two fixed resources. Nothing when one of
// them cannot be used: p_Blad then says which.
std::optional<QStringList> DodatkoweAdresy(QString& p_Blad);

// The error heading of an additional address (begins with CR, as resource 2's).
QString NaglowekBleduDodatkowego(const QString& p_Adres);

// One resource of a test run: its address, the text its download returned
// (empty: success) and what each attempt went through.
struct TWynikZasobu
{
    QString Adres;
    QString Naglowek;
    QString Blad;
    QList<TDiagnostykaPrzesylania> Proby;
};

struct TPrzebiegTestu
{
    QList<TWynikZasobu> Zasoby;
    TWynikTestu Wynik;
};

// The message for the results of all resources, in order.
TWynikTestu ZlozWynikTestu(const QList<TWynikZasobu>& p_Zasoby);

// Downloads both resources and then the additional addresses (all always
// run) and composes the message.
TPrzebiegTestu PrzeprowadzTest(const QStringList& p_DodatkoweAdresy = {});
TWynikTestu WykonajTestPobierania();

} // namespace kw
