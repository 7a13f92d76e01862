// Console mode: the switch "konsola" runs the download test without a window,
// for scripts and remote support.
//
// The connection settings come from named parameters that mirror
// TUstawieniaProxy (RodzajPolaczenia, Proxy_Adres, Proxy_Port,
// Proxy_Autentykacja, Proxy_NTLM, Proxy_Uzytkownik, Proxy_Haslo,
// Proxy_Protokol, Proxy_TypSerwera) and KlientHttp, the user agent;
// LimitCzasuTestu bounds the whole test in seconds; DodatkowyAdres adds
// resources. The result message is printed with every CR written as LF, or,
// with -(Wynik)json, one JSON document (docs/wynik-testu.schema.json) says
// what every resource went through. No widget is created and no dialog is
// shown: dialogs answer as in silent mode.
#pragma once

#include "KWKontrolki/TypyOpcjeInternetowe.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace kw {

inline constexpr int KodWyjsciaSukces = 0;
inline constexpr int KodWyjsciaBladTestu = 1;
inline constexpr int KodWyjsciaBladParametru = 2;

// The whole test's limit, in seconds: far above two downloads that each end by
// their own connect and read time-outs, mirror retry and TLS fallback included.
inline constexpr int DomyslnyLimitCzasuTestuS = 600;
inline constexpr int NajdluzszyLimitCzasuTestuS = 86400;

// Whether the raw command line holds "-konsola" or "/konsola" (any case). Read
// before the application object exists, to choose which one to create.
bool CzyTrybKonsolowy(int argc, const char* const* argv);

// The connection settings of console mode as read from the named parameters.
struct TParametryKonsoli
{
    int RodzajPolaczenia = 0;
    TUstawieniaProxy Opcje;
    // Empty optional: keep the library's default user agent.
    std::optional<QString> KlientHttp;
    int LimitCzasuTestuS = DomyslnyLimitCzasuTestuS;
    // -(Wynik)json: one JSON document instead of the message.
    bool WynikJson = false;
    QStringList DodatkoweAdresy;
};

// Reads and checks the parameters. On a value that cannot be used, returns
// nothing and puts "Nieprawidłowa wartość parametru <name>: <value>" into
// p_Blad (the password's value is never repeated); likewise for a proxy
// connection without Proxy_Adres and for a parameters file that could not be
// read.
std::optional<TParametryKonsoli> CzytajParametryKonsoli(QString& p_Blad);

// The parameters as the internet options a window would pack: console mode
// applies them through UstawOpcjeInternetowe, the path the window takes.
KWPtr<TOpcjeInternetowe> OpcjeInternetoweKonsoli(const TParametryKonsoli& p_Parametry);

// Applies the parameters, runs the test and prints the outcome. Returns the
// process exit code: 0 for the success message, 1 for any other outcome, 2 for
// a parameter that cannot be used. When the limit runs out, the process ends
// at once with code 1 after saying so.
int UruchomTrybKonsolowy();

} // namespace kw
