// The Polish texts a transfer ends with, and the rules that choose them.
#pragma once

#include "KWKontrolki/TypyOpcjeInternetowe.h"

#include <QString>

namespace kw {

class Exception;

QString TekstTrybOffline();           // "włączony tryb offline"
QString TekstPrzerwanoPobieranie();   // "przerwano pobieranie"
QString TekstBladPrzesylaniaPliku();  // "błąd przesyłania pliku:" + CR
QString TekstNiezgodnaLiczbaPlikow(); // "Niezgodna liczba adresów i plików"
QString TekstBrakWersjiSSL();         // no TLS method of the list connected

// The text of a failed transfer, without its hint: a read time-out, a connect
// time-out, a 404 answer (p_KodHttp: the status of the failed request, 0 when
// none), else the error's own message; an empty message becomes
// "nieznany błąd pobierania".
QString TekstBleduPrzesylania(const Exception& p_Blad, int p_KodHttp);

// p_Tekst + CR + the hint: "Sprawdź ustawienia serwera proxy." when the
// settings name a proxy of their own, else "Spróbuj ponownie za kilka minut.".
QString DodajWskazowke(const QString& p_Tekst, const TUstawieniaProxy& p_Ustawienia);

} // namespace kw
