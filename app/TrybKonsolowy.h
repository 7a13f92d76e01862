// Console mode: the switch "konsola" runs the download test without a window,
// for scripts and remote support.
//
// The connection settings come from named parameters that mirror
// TUstawieniaProxy (RodzajPolaczenia, Proxy_Adres, Proxy_Port,
// Proxy_Autentykacja, Proxy_NTLM, Proxy_Uzytkownik, Proxy_Haslo,
// Proxy_Protokol, Proxy_TypSerwera) and KlientHttp, the user agent. The result
// message is printed with every CR written as LF. No widget is created and no
// dialog is shown: dialogs answer as in silent mode.
#pragma once

#include "KWKontrolki/TypyOpcjeInternetowe.h"

#include <QString>
#include <optional>

namespace kw {

inline constexpr int KodWyjsciaSukces = 0;
inline constexpr int KodWyjsciaBladTestu = 1;
inline constexpr int KodWyjsciaBladParametru = 2;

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
};

// Reads and checks the parameters. On a value that cannot be used, returns
// nothing and puts "Nieprawidłowa wartość parametru <name>: <value>" into
// p_Blad (the password's value is never repeated).
std::optional<TParametryKonsoli> CzytajParametryKonsoli(QString& p_Blad);

// Applies the parameters, runs the test and prints the outcome. Returns the
// process exit code: 0 for the success message, 1 for any other outcome, 2 for
// a parameter that cannot be used.
int UruchomTrybKonsolowy();

} // namespace kw
