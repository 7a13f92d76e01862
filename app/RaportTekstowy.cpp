// The plain Polish text of a test report, for a support ticket.
#include "app/RaportTestu.h"

#include "KWFunkcje/Srodowisko.h"
#include "KWFunkcje/UstawieniaPolaczenia.h"

namespace kw {

namespace {

QString Ms(double p_Ms)
{
    return p_Ms < 0 ? QStringLiteral("-") : QString::number(p_Ms, 'f', 1).replace(u'.', u',') + " ms";
}

QString TakNie(bool p_Wartosc)
{
    return p_Wartosc ? QStringLiteral("tak") : QStringLiteral("nie");
}

// A message's later lines start under its first one.
QString Wciecie(const QString& p_Tekst, const QString& p_Wciecie)
{
    QString tekst = p_Tekst;
    // CR is turned into LF first, so the next line has a single kind of break to indent.
    tekst.replace(QChar(13), QChar(10));
    // The inserted text contains LF itself, but replace does not search what it has just inserted.
    // With three spaces, "A", CR, "B" becomes "A", LF, three spaces, "B".
    return tekst.replace(QChar(10), QChar(10) + p_Wciecie);
}

// An unknown number reads as the system's settings, the same choice the JSON form makes.
QString RodzajPolaczenia(int p_Rodzaj)
{
    switch (p_Rodzaj) {
    case RodzajPolaczeniaBezposrednie:
        return QStringLiteral("połączenie bezpośrednie");
    case RodzajPolaczeniaProxy:
        return QStringLiteral("serwer proxy");
    default:
        return QStringLiteral("ustawienia systemowe");
    }
}

// HTTP is the fallback here as in the JSON form, so both reports name the same proxy type.
QString TypProxy(qint16 p_Typ)
{
    switch (p_Typ) {
    case TypSerweraSocks4:
        return QStringLiteral("SOCKS 4");
    case TypSerweraSocks5:
        return QStringLiteral("SOCKS 5");
    default:
        return QStringLiteral("HTTP");
    }
}

// Wording for people; unlike the JSON identifiers it may change without breaking a script.
QString WynikSlownie(TWynikProby p_Wynik)
{
    switch (p_Wynik) {
    case TWynikProby::Sukces:
        return QStringLiteral("sukces");
    case TWynikProby::Przerwano:
        return QStringLiteral("przerwano");
    case TWynikProby::Blad:
        break;
    }
    return QStringLiteral("błąd");
}

// Appends its section to the caller's list of lines and leaves out the password.
void Ustawienia(QStringList& p_Linie, const TOpisPolaczenia& p_Opis)
{
    const TUstawieniaProxy& u = p_Opis.Ustawienia;
    p_Linie << QStringLiteral("Ustawienia połączenia")
            << QStringLiteral("  Rodzaj połączenia: ") + RodzajPolaczenia(p_Opis.RodzajPolaczenia)
            << QStringLiteral("  Protokół HTTP: ") + (u.Proxy_Protokol == ProtokolHttp10 ? "1.0" : "1.1");
    // Proxy details are printed only when a proxy was chosen, since stored ones had no effect on
    // another connection kind.
    if (p_Opis.RodzajPolaczenia == RodzajPolaczeniaProxy) {
        // An empty port prints as 80, where the JSON form carries the empty text. The three values
        // go into one arg call, which fills all places in a single pass, so a percent sign in the
        // address is not taken for a placeholder. The user name is added whenever it is set, even
        // if logging in is "nie".
        p_Linie << QStringLiteral("  Serwer proxy: %1 %2:%3")
                       .arg(TypProxy(u.Proxy_TypSerwera), u.Proxy_Adres,
                            u.Proxy_Port.isEmpty() ? "80" : u.Proxy_Port)
                << QStringLiteral("  Logowanie do proxy: ") + TakNie(u.Proxy_Autentykacja || u.Proxy_NTLM) +
                       (u.Proxy_NTLM ? QStringLiteral(" (NTLM)") : QString()) +
                       (u.Proxy_Uzytkownik.isEmpty() ? QString()
                                                     : QStringLiteral(", użytkownik ") + u.Proxy_Uzytkownik);
    }
    // The placeholder word keeps an empty name from looking like a line cut short.
    p_Linie << QStringLiteral("  Nazwa klienta http: ") +
                   (p_Opis.KlientHttp.isEmpty() ? QStringLiteral("(brak)") : p_Opis.KlientHttp);
}

// The heading, address lookup, connection and times are printed for every attempt, with a dash or
// a word where data is missing. The other lines appear only when their step left something to
// show.
void Proba(QStringList& p_Linie, int p_Numer, const TDiagnostykaPrzesylania& p)
{
    const QString w = QStringLiteral("      ");
    // The number goes in first, as digits cannot form a placeholder. One arg call then fills the
    // other three places, so an address holding something like %20 stays as it is.
    p_Linie << QStringLiteral("    Próba %1: %2 (%3, etap: %4)")
                   .arg(p_Numer)
                   .arg(p.Adres, WynikSlownie(p.Wynik), NazwaFazy(p.Faza));
    // Code 0 is libcurl's success, so there is no error to name.
    if (p.KodCurl != 0)
        p_Linie << w + QStringLiteral("Kod błędu libcurl: %1 (%2)").arg(p.KodCurl).arg(p.NazwaKoduCurl);
    if (!p.SzczegolTechniczny.isEmpty())
        p_Linie << w + QStringLiteral("Opis libcurl: ") + p.SzczegolTechniczny;
    p_Linie << w + QStringLiteral("Wyszukiwanie adresu: serwer %1, próbowane adresy: %2 (%3)")
                       .arg(p.Host,
                            p.AdresyProbowane.isEmpty() ? QStringLiteral("brak")
                                                        : p.AdresyProbowane.join(QStringLiteral(", ")),
                            Ms(p.CzasNazwy));
    // The address and port are put together first and then placed as one text. Without a
    // connection, a proxy or a measured time the line reads "Połączenie: nie nawiązano (-)".
    p_Linie << w + QStringLiteral("Połączenie: %1%2 (%3)")
                       .arg(p.AdresPolaczenia.isEmpty()
                                ? QStringLiteral("nie nawiązano")
                                : QStringLiteral("%1 port %2").arg(p.AdresPolaczenia).arg(p.PortPolaczenia),
                            p.Proxy.isEmpty() ? QString() : QStringLiteral(", przez serwer proxy ") + p.Proxy,
                            Ms(p.CzasPolaczenia));
    // A CONNECT code of 0 means no answer was recorded and prints as a dash.
    if (!p.Proxy.isEmpty())
        p_Linie << w + QStringLiteral("Serwer proxy: odpowiedź na CONNECT %1, oferowane logowanie: %2%3")
                           .arg(p.KodConnect == 0 ? QStringLiteral("-") : QString::number(p.KodConnect),
                                p.SchematyProxy.isEmpty() ? QStringLiteral("-")
                                                          : p.SchematyProxy.join(QStringLiteral(", ")),
                                p.NazwaBleduProxy.isEmpty()
                                    ? QString()
                                    : QStringLiteral(", błąd SOCKS: ") + p.NazwaBleduProxy);
    // A handshake can fail before a version is agreed. The count of tries or a verification result
    // then still brings this line out, with "nie uzgodniono" as the version.
    if (!p.WersjaTls.isEmpty() || p.WynikWeryfikacji >= 0 || p.ProbyTls > 0)
        p_Linie << w + QStringLiteral("TLS: %1, szyfr %2, prób: %3 (%4)")
                           .arg(p.WersjaTls.isEmpty() ? QStringLiteral("nie uzgodniono") : p.WersjaTls,
                                p.Szyfr.isEmpty() ? QStringLiteral("-") : p.Szyfr)
                           .arg(p.ProbyTls)
                           .arg(Ms(p.CzasTls));
    if (p.Certyfikat.Znany())
        p_Linie << w + QStringLiteral("Certyfikat serwera: podmiot %1; wystawca %2; ważny od %3 do %4")
                           .arg(p.Certyfikat.Podmiot, p.Certyfikat.Wystawca, p.Certyfikat.WazneOd,
                                p.Certyfikat.WazneDo);
    // Zero is a result too and must be printed; only a negative number means that there was no
    // verification.
    if (p.WynikWeryfikacji >= 0)
        p_Linie << w + QStringLiteral("Weryfikacja certyfikatu: %1 (%2)")
                           .arg(p.WynikWeryfikacji)
                           .arg(p.OpisWeryfikacji.isEmpty() ? QStringLiteral("-") : p.OpisWeryfikacji);
    // Without a status code there was no response to describe. The last two places bring their own
    // leading comma and vanish when empty: no encoding and two redirects end the line with "B,
    // przekierowań: 2".
    if (p.KodHttp != 0)
        p_Linie << w + QStringLiteral("HTTP: %1, wersja %2, nagłówki %3 B, treść %4 B%5%6")
                           .arg(p.LiniaStatusu, p.WersjaHttp)
                           .arg(p.RozmiarNaglowkow)
                           .arg(p.RozmiarTresci)
                           .arg(p.Kodowanie.isEmpty() ? QString()
                                                      : QStringLiteral(", kodowanie ") + p.Kodowanie,
                                p.Przekierowania == 0
                                    ? QString()
                                    : QStringLiteral(", przekierowań: %1").arg(p.Przekierowania));
    // The times run from the start of the attempt and are not lengths of steps: name 20 and
    // connection 50 mean that connecting took 30 ms.
    p_Linie << w + QStringLiteral("Czasy od początku próby: nazwa %1, połączenie %2, TLS %3, wysłanie %4, "
                                  "pierwszy bajt %5, całość %6")
                       .arg(Ms(p.CzasNazwy), Ms(p.CzasPolaczenia), Ms(p.CzasTls), Ms(p.CzasPrzedWyslaniem),
                            Ms(p.CzasPierwszegoBajtu), Ms(p.CzasCalkowity));
}

} // namespace

// Gathers the lines in a list and joins them at the end, so an empty string in the list shows as a
// blank line.
QString RaportJakoTekst(const TRaportTestu& p_Raport)
{
    QStringList linie;
    const TPrzebiegTestu& przebieg = p_Raport.Przebieg;
    qsizetype nieudane = 0;
    // A resource counts as failed by its error text alone, not by its attempts; one that succeeded
    // after a retry is not counted.
    for (const TWynikZasobu& zasob : przebieg.Zasoby)
        nieudane += zasob.Blad.isEmpty() ? 0 : 1;
    linie << QStringLiteral("Raport testu pobierania")
          << QStringLiteral("Program: Tester pobierania Torvan Software ") + VersionText()
          << QStringLiteral("Czas testu: ") + p_Raport.Czas
          << QStringLiteral("Wynik: ") + (nieudane == 0
                                              ? QStringLiteral("wszystkie zasoby pobrano")
                                              : QStringLiteral("nie udało się pobrać %1 z %2 zasobów")
                                                    .arg(nieudane)
                                                    .arg(przebieg.Zasoby.size()))
          << QString();
    Ustawienia(linie, p_Raport.Polaczenie);
    int numer = 0;
    for (const TWynikZasobu& zasob : przebieg.Zasoby) {
        // The number is filled in before the address, so nothing in the address can be mistaken
        // for a place still to fill.
        linie << QString() << QStringLiteral("Zasób %1: %2").arg(++numer).arg(zasob.Adres);
        if (zasob.Blad.isEmpty()) {
            linie << QStringLiteral("  Wynik: pobrano");
        } else {
            // The same fallback as in the JSON form: without attempts the resource stopped during
            // preparation.
            const TFazaPrzesylania faza =
                zasob.Proby.isEmpty() ? TFazaPrzesylania::Przygotowanie : zasob.Proby.last().Faza;
            // The run of spaces is as wide as the label before the message; a changed label needs
            // a changed indent.
            linie << QStringLiteral("  Wynik: błąd na etapie: ") + NazwaFazy(faza)
                  << QStringLiteral("  Komunikat: ") + Wciecie(zasob.Blad, QStringLiteral("             "));
        }
        // Attempts are numbered from 1 again for each resource.
        int proba = 0;
        for (const TDiagnostykaPrzesylania& p : zasob.Proby)
            Proba(linie, ++proba, p);
    }
    // join puts LF only between lines, so the last line gets its own here.
    return linie.join(QChar(10)) + QChar(10);
}

} // namespace kw
