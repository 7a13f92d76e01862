/*
 * Copies the process-wide connection settings and joins such a copy with a finished run and the
 * local time into one report.
 */
#include "app/RaportTestu.h"

#include "KWFunkcje/Srodowisko.h"
#include "KWFunkcje/UstawieniaPolaczenia.h"

#include <QDateTime>

namespace kw {

TOpisPolaczenia BiezacyOpisPolaczenia(int p_RodzajPolaczenia)
{
    TOpisPolaczenia opis;
    opis.RodzajPolaczenia = p_RodzajPolaczenia;
    opis.Ustawienia = GlobalneUstawieniaProxy();
    // Never kept, not even its length.
    opis.Ustawienia.Proxy_Haslo.clear();
    opis.KlientHttp = NazwaKlientaHttp();
    return opis;
}

TRaportTestu UtworzRaport(const TOpisPolaczenia& p_Polaczenie, const TPrzebiegTestu& p_Przebieg)
{
    TRaportTestu raport{p_Polaczenie, p_Przebieg,
                        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"))};
    // The description may come from elsewhere than BiezacyOpisPolaczenia, so the report's own copy
    // is cleared again.
    raport.Polaczenie.Ustawienia.Proxy_Haslo.clear();
    return raport;
}

} // namespace kw
