// What a test run found, for a support person: as a JSON document for
// scripts (console mode's -(Wynik)json, described by
// docs/wynik-testu.schema.json) and as a plain Polish text report for a
// ticket (the window's "Raport..."). Both carry the same facts: the
// connection settings used, and per resource its outcome and what each
// attempt went through. Neither ever holds a password.
#pragma once

#include "KWKontrolki/TypyOpcjeInternetowe.h"
#include "app/ProceduraTestu.h"

#include <QJsonObject>
#include <QString>

namespace kw {

// The connection settings a test ran with; built without the password.
struct TOpisPolaczenia
{
    int RodzajPolaczenia = 0;    // 0 the system's settings, 1 direct, 2 proxy
    TUstawieniaProxy Ustawienia; // Proxy_Haslo always empty
    QString KlientHttp;
};

// The process-wide settings as they stand now, for the given connection kind.
TOpisPolaczenia BiezacyOpisPolaczenia(int p_RodzajPolaczenia);

struct TRaportTestu
{
    TOpisPolaczenia Polaczenie;
    TPrzebiegTestu Przebieg;
    QString Czas; // "yyyy-MM-dd hh:mm:ss" of the test's end, local time
};

TRaportTestu UtworzRaport(const TOpisPolaczenia& p_Polaczenie, const TPrzebiegTestu& p_Przebieg);

// The version of the JSON document's layout; a script checks it.
inline constexpr int WersjaFormatuJson = 1;

QJsonObject RaportJakoJson(const TRaportTestu& p_Raport, int p_KodWyjscia);
QJsonObject ProbaJakoJson(const TDiagnostykaPrzesylania& p_Proba);

// The report as plain text with LF line breaks.
QString RaportJakoTekst(const TRaportTestu& p_Raport);

} // namespace kw
