// Internal to the transfer unit.
//
// The Polish texts of the transfer unit, each defined once, and the rule that
// turns a failed transfer into one of them.
#pragma once

#include "KWFunkcje/PrzesylaczPliku/BledyKlienta.h"
#include "KWKontrolki/TypyOpcjeInternetowe.h"

#include <QString>

namespace kw {

QString TekstTrybOffline();           // "włączony tryb offline"
QString TekstPrzerwanoPobieranie();   // "przerwano pobieranie"
QString TekstBladPrzesylaniaPliku();  // "błąd przesyłania pliku:" + CR
QString TekstNiezgodnaLiczbaPlikow(); // "Niezgodna liczba adresów i plików"
QString TekstBrakWersjiSSL();         // no TLS method of the list connected
QString TekstDoStrumienia();          // Cel of a stream download
QString TekstZeStrumienia();          // Zrodlo of a stream upload
QString TekstNieMoznaUruchomicWatku();

// Refused answers.
QString TekstPrzekierowanieNaHttp();
QString TekstPrzekierowanieBezAdresu(int p_KodHttp);
QString TekstPrzekroczonyLimitPamieci(qint64 p_Limit);
QString TekstNieobslugiwaneKodowanie(const QString& p_Kodowanie);
// The local file could not be written or put in place.
QString TekstBrakMiejscaNaDysku(const QString& p_Plik);
QString TekstBladZapisuPliku(const QString& p_Plik, const QString& p_KomunikatSystemu);
QString TekstNieMoznaZastapicPliku(const QString& p_Plik, const QString& p_KomunikatSystemu);

// The line that says why TLS failed; empty when the cause is not known.
QString TekstPrzyczynyTLS(TPrzyczynaTLS p_Przyczyna);

// The text of a failed transfer, without its hint: a read time-out, a connect
// time-out, a 404 answer (p_KodHttp: the status of the failed request, 0 when
// none), else the error's own message (for a failure of libcurl's or an
// HTTP error status, the Polish sentence with its detail), with the TLS cause on its own line
// when no method connected; an empty message becomes
// "nieznany błąd pobierania".
QString TekstBleduPrzesylania(const Exception& p_Blad, int p_KodHttp);

// p_Tekst + CR + the hint: "Sprawdź ustawienia serwera proxy." when the
// settings name a proxy of their own, else "Spróbuj ponownie za kilka minut.".
QString DodajWskazowke(const QString& p_Tekst, const TUstawieniaProxy& p_Ustawienia);

} // namespace kw
