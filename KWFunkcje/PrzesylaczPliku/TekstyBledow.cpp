/*
 * Supplies the Polish texts a user sees when a transfer fails or is refused, and decides which one
 * fits a given failure. Most functions return a fixed sentence, some with a file name, number or
 * system message filled in. TekstBleduPrzesylania turns a caught exception and an HTTP status into
 * one text, asking TekstPrzyczynyTLS for a second line when no TLS method connected. The worker
 * thread then passes that text to DodajWskazowke, which appends the hint as the last line. Nothing
 * here keeps state.
 */
#include "KWFunkcje/PrzesylaczPliku/TekstyBledow.h"

namespace kw {

QString TekstTrybOffline()
{
    return QStringLiteral("włączony tryb offline");
}

QString TekstPrzerwanoPobieranie()
{
    return QStringLiteral("przerwano pobieranie");
}

QString TekstBladPrzesylaniaPliku()
{
    return QStringLiteral("błąd przesyłania pliku:\r");
}

QString TekstNiezgodnaLiczbaPlikow()
{
    return QStringLiteral("Niezgodna liczba adresów i plików");
}

QString TekstBrakWersjiSSL()
{
    return QStringLiteral(
        "Nie udało się zainicjować połączenia wspieranymi przez aplikację wersjami protokołu SSL.");
}

QString TekstDoStrumienia()
{
    return QStringLiteral("do strumienia");
}

QString TekstZeStrumienia()
{
    return QStringLiteral("ze strumienia");
}

QString TekstNieMoznaUruchomicWatku()
{
    return QStringLiteral("Nie można uruchomić wątku przesyłania pliku.");
}

QString TekstPrzekierowanieNaHttp()
{
    return QStringLiteral("serwer przekierował połączenie szyfrowane (https) na nieszyfrowane (http); "
                          "pobieranie przerwano");
}

QString TekstPrzekierowanieBezAdresu(int p_KodHttp)
{
    return QStringLiteral("serwer nie wskazał, skąd pobrać zasób (odpowiedź HTTP %1)").arg(p_KodHttp);
}

QString TekstPrzekroczonyLimitPamieci(qint64 p_Limit)
{
    // The limit comes in bytes and the integer division rounds down: 67108864 gives 64, while
    // 1572864 (one and a half) gives 1.
    return QStringLiteral("zasób jest większy niż dopuszczalne %1 MB pobierania do pamięci "
                          "(parametr LimitPobieraniaDoPamieci)")
        .arg(p_Limit / (1024 * 1024));
}

QString TekstNieobslugiwaneKodowanie(const QString& p_Kodowanie)
{
    return QStringLiteral("serwer przysłał zasób zakodowany w sposób, którego program nie obsługuje "
                          "(Content-Encoding: %1)")
        .arg(p_Kodowanie);
}

QString TekstBrakMiejscaNaDysku(const QString& p_Plik)
{
    return QStringLiteral("brak miejsca na dysku: nie można zapisać pliku %1").arg(p_Plik);
}

QString TekstBladZapisuPliku(const QString& p_Plik, const QString& p_KomunikatSystemu)
{
    // Both values go into one arg call, so a file name that itself contains "%2" is not filled in
    // with the system message.
    return QStringLiteral("błąd zapisu pliku %1: %2").arg(p_Plik, p_KomunikatSystemu);
}

QString TekstNieMoznaZastapicPliku(const QString& p_Plik, const QString& p_KomunikatSystemu)
{
    return QStringLiteral("nie można zastąpić pliku %1 pobranym: %2").arg(p_Plik, p_KomunikatSystemu);
}

QString TekstPrzyczynyTLS(TPrzyczynaTLS p_Przyczyna)
{
    // An unknown cause leaves the switch and yields an empty string, which TekstBleduPrzesylania
    // takes as "no second line".
    switch (p_Przyczyna) {
    case TPrzyczynaTLS::NiezaufanyCertyfikat:
        return QStringLiteral("Przyczyna: certyfikat serwera nie pochodzi od zaufanego urzędu certyfikacji.");
    case TPrzyczynaTLS::CertyfikatNiewazny:
        return QStringLiteral("Przyczyna: certyfikat serwera wygasł lub nie jest jeszcze ważny.");
    case TPrzyczynaTLS::InnaNazwaHosta:
        return QStringLiteral("Przyczyna: certyfikat serwera wystawiono dla innej nazwy niż adres serwera.");
    case TPrzyczynaTLS::CertyfikatProxy:
        return QStringLiteral("Przyczyna: certyfikat serwera proxy nie przeszedł weryfikacji.");
    case TPrzyczynaTLS::Nieznana:
        break;
    }
    return {};
}

QString TekstBleduPrzesylania(const Exception& p_Blad, int p_KodHttp)
{
    // The exception's type is tested before the status, so a time-out is reported as one whatever
    // p_KodHttp holds.
    if (dynamic_cast<const EReadTimeout*>(&p_Blad) != nullptr)
        return QStringLiteral("przekroczony czas oczekiwania na przesyłanie");
    if (dynamic_cast<const EConnectTimeout*>(&p_Blad) != nullptr)
        return QStringLiteral("przekroczony czas oczekiwania na połączenie");
    if (p_KodHttp == 404)
        return QStringLiteral("nie znaleziono żądanego zasobu na serwerze (błąd HTTP 404)");
    if (const auto* Tls = dynamic_cast<const EBrakWersjiSSL*>(&p_Blad)) {
        const QString Przyczyna = TekstPrzyczynyTLS(Tls->Przyczyna());
        return Przyczyna.isEmpty() ? Tls->Message() : Tls->Message() + u'\r' + Przyczyna;
    }
    if (p_Blad.Message().isEmpty())
        return QStringLiteral("nieznany błąd pobierania");
    return p_Blad.Message();
}

QString DodajWskazowke(const QString& p_Tekst, const TUstawieniaProxy& p_Ustawienia)
{
    // The same test as in PrzygotujKlienta: a proxy switched on with an empty address means the
    // system's proxy, whose settings are not the user's to correct here, so the retry hint is
    // chosen.
    const bool ProxyWlasne = p_Ustawienia.Proxy_Uzywaj && !p_Ustawienia.Proxy_Adres.isEmpty();
    return p_Tekst + u'\r' +
           (ProxyWlasne ? QStringLiteral("Sprawdź ustawienia serwera proxy.")
                        : QStringLiteral("Spróbuj ponownie za kilka minut."));
}

} // namespace kw
