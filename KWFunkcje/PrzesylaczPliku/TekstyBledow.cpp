#include "KWFunkcje/PrzesylaczPliku/TekstyBledow.h"

#include "KWFunkcje/PrzesylaczPliku/BledyKlienta.h"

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

QString TekstBleduPrzesylania(const Exception& p_Blad, int p_KodHttp)
{
    const QString& Komunikat = p_Blad.Message();
    // The substring rules are case-sensitive on purpose: they match the
    // client's English messages, not Polish ones.
    if (dynamic_cast<const EReadTimeout*>(&p_Blad) != nullptr || Komunikat.contains(u"timeout"))
        return QStringLiteral("przekroczony czas oczekiwania na przesyłanie");
    if (dynamic_cast<const EConnectTimeout*>(&p_Blad) != nullptr || Komunikat.contains(u"timed out"))
        return QStringLiteral("przekroczony czas oczekiwania na połączenie");
    if (p_KodHttp == 404)
        return QStringLiteral("nie znaleziono żądanego zasobu na serwerze (błąd HTTP 404)");
    if (Komunikat.isEmpty())
        return QStringLiteral("nieznany błąd pobierania");
    return Komunikat;
}

QString DodajWskazowke(const QString& p_Tekst, const TUstawieniaProxy& p_Ustawienia)
{
    const bool ProxyWlasne = p_Ustawienia.Proxy_Uzywaj && !p_Ustawienia.Proxy_Adres.isEmpty();
    return p_Tekst + u'\r' +
           (ProxyWlasne ? QStringLiteral("Sprawdź ustawienia serwera proxy.")
                        : QStringLiteral("Spróbuj ponownie za kilka minut."));
}

} // namespace kw
