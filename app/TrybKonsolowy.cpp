/*
 * Runs the download test without a window and turns its outcome into printed text or JSON and an
 * exit code. The parameters are read and checked first, so a bad one ends the run before the
 * connection settings change. Then the client name and options are installed process-wide, a
 * watching thread is started and the test runs on the calling thread. The report reads the
 * process-wide settings back, so they must still stand when the test ends.
 */
#include "app/TrybKonsolowy.h"

#include "KWFunkcje/KWFunGUI.h"
#include "KWFunkcje/Srodowisko.h"
#include "KWFunkcje/UstawOpcjeInternetowe.h"
#include "KWFunkcje/UstawieniaPolaczenia.h"
#include "app/ProceduraTestu.h"
#include "app/RaportTestu.h"
#include "platforma/TekstWyjatku.h"

#include <QJsonDocument>
#include <QStringList>
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace kw {

namespace {

void WypiszJson(const QJsonObject& p_Dokument)
{
    const QByteArray tekst = QJsonDocument(p_Dokument).toJson(QJsonDocument::Indented);
    std::fwrite(tekst.constData(), 1, static_cast<size_t>(tekst.size()), stdout);
    // The time limit ends the process with std::_Exit right after printing, and that call need not
    // flush stdout.
    std::fflush(stdout);
}

const QString NazwaPrzelacznika = QStringLiteral("konsola");

QString BladParametru(const QString& p_Nazwa, const QString& p_Wartosc)
{
    // Both texts go into one arg call, so a percent sign in the user's value is shown as typed.
    return QStringLiteral("Nieprawidłowa wartość parametru %1: %2").arg(p_Nazwa, p_Wartosc);
}

// A named parameter that must be one of p_Dozwolone. Not given (or empty)
// leaves p_Wynik unchanged.
bool CzytajWybor(const QString& p_Nazwa, const QStringList& p_Dozwolone, int& p_Wynik, QString& p_Blad)
{
    QString wartosc;
    if (!GetParameter(p_Nazwa, wartosc) || wartosc.isEmpty())
        return true;
    // The result is the position in the list, so the order of p_Dozwolone carries the meaning:
    // "json" in {"tekst", "json"} gives 1. The comparison minds case, and a value of spaces alone
    // is refused.
    const qsizetype indeks = p_Dozwolone.indexOf(wartosc.trimmed());
    if (indeks < 0) {
        p_Blad = BladParametru(p_Nazwa, wartosc);
        return false;
    }
    p_Wynik = int(indeks);
    return true;
}

// A whole number of seconds in 1..NajdluzszyLimitCzasuTestuS.
bool CzytajLimitCzasu(int& p_Sekundy, QString& p_Blad)
{
    const QString nazwa = QStringLiteral("LimitCzasuTestu");
    QString wartosc;
    // Only a missing parameter keeps the default. An empty one goes on and is refused, because
    // toInt fails on it.
    if (!GetParameter(nazwa, wartosc))
        return true;
    const QString tekst = wartosc.trimmed();
    bool liczba = false;
    const int sekundy = tekst.toInt(&liczba);
    // toInt also accepts a sign, so "+30" would pass without this check, while " 30 " is fine
    // after trimming.
    const bool same_cyfry = std::all_of(tekst.begin(), tekst.end(), [](QChar c) { return c.isDigit(); });
    if (!liczba || !same_cyfry || sekundy < 1 || sekundy > NajdluzszyLimitCzasuTestuS) {
        p_Blad = BladParametru(nazwa, wartosc);
        return false;
    }
    p_Sekundy = sekundy;
    return true;
}

// Ends the process with the failure code when the test outlives its limit: a
// server that drips its body slower than any time-out notices must not hold a
// script for ever. Stopped (without a word) when the test ends in time.
class TLimitCzasuTestu
{
public:
    TLimitCzasuTestu(int p_Sekundy, bool p_Json)
        : FWatek([this, p_Sekundy, p_Json] {
              std::unique_lock blokada(FBlokada);
              // The condition is checked before and after each wake-up, so neither an early end
              // nor a spurious wake-up is misread. When the time runs out, the lock stays held up
              // to the exit, and a destructor called meanwhile waits instead of letting the normal
              // exit code through.
              if (FKoniec.wait_for(blokada, std::chrono::seconds(p_Sekundy), [this] { return FZakonczony; }))
                  return;
              const QString tekst =
                  QStringLiteral("Test przerwany: przekroczony limit czasu testu (%1 s).").arg(p_Sekundy);
              if (p_Json)
                  WypiszJson(QJsonObject{{"wersjaFormatu", WersjaFormatuJson},
                                         {"sukces", false},
                                         {"kodWyjscia", KodWyjsciaBladTestu},
                                         {"komunikat", tekst},
                                         {"przekroczonyLimitCzasu", true}});
              else
                  WypiszNaKonsole(stdout, tekst);
              // The main thread is inside a transfer: nothing can be unwound safely.
              std::_Exit(KodWyjsciaBladTestu);
          })
    {}
    ~TLimitCzasuTestu()
    {
        {
            // Setting the flag under the lock keeps it from falling between the thread's check and
            // its sleep, where the notification would be lost.
            std::lock_guard blokada(FBlokada);
            FZakonczony = true;
        }
        // Sent after the lock is released, so the woken thread does not have to wait for it.
        FKoniec.notify_one();
        // Destroying a std::thread that is still joinable terminates the program.
        FWatek.join();
    }
    // The thread holds this object's address, so it must not be copied; deleting the copy also
    // rules out a move.
    TLimitCzasuTestu(const TLimitCzasuTestu&) = delete;
    TLimitCzasuTestu& operator=(const TLimitCzasuTestu&) = delete;

private:
    std::mutex FBlokada;
    std::condition_variable FKoniec;
    bool FZakonczony = false;
    // Must stay the last member: members are built in the order of declaration, and the thread
    // uses the three above as soon as it starts.
    std::thread FWatek;
};

bool CzytajPort(QString& p_Port, QString& p_Blad)
{
    const QString nazwa = QStringLiteral("Proxy_Port");
    QString wartosc;
    // Unlike the time limit, an empty port counts as not given and leaves p_Port unchanged.
    if (!GetParameter(nazwa, wartosc) || wartosc.isEmpty())
        return true;
    const QString port = wartosc.trimmed();
    bool liczba = false;
    const int numer = port.toInt(&liczba);
    const bool same_cyfry = std::all_of(port.begin(), port.end(), [](QChar c) { return c.isDigit(); });
    if (!liczba || !same_cyfry || numer < 1 || numer > 65535) {
        p_Blad = BladParametru(nazwa, wartosc);
        return false;
    }
    // The port is kept as trimmed text, the form the proxy settings hold; the number served only
    // for the range check.
    p_Port = port;
    return true;
}

} // namespace

// Accepts the switch after "-" or "/" and in any letter case, such as "/KONSOLA". The search
// starts at 1 because argv[0] is the program's name.
bool CzyTrybKonsolowy(int argc, const char* const* argv)
{
    for (int i = 1; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        if ((argument.startsWith(QLatin1Char('-')) || argument.startsWith(QLatin1Char('/'))) &&
            argument.mid(1).compare(NazwaPrzelacznika, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// Returns nothing at the first value it refuses, with p_Blad saying why; nothing process-wide is
// changed here.
std::optional<TParametryKonsoli> CzytajParametryKonsoli(QString& p_Blad)
{
    // A parameters file that was named (or found) and could not be read would
    // make the test run with settings nobody chose.
    if (!BladPlikuParametrow().isEmpty()) {
        p_Blad = BladPlikuParametrow();
        return std::nullopt;
    }
    TParametryKonsoli parametry;
    TUstawieniaProxy& opcje = parametry.Opcje;
    // CzytajWybor writes to an int and these fields are qint16, so the values pass through locals.
    // They start from the defaults, which a missing parameter leaves in place.
    int protokol = opcje.Proxy_Protokol;
    int typSerwera = opcje.Proxy_TypSerwera;
    int formatWyniku = 0;
    // The chain stops at the first refusal, so p_Blad describes that parameter and is not
    // overwritten by a later one.
    const bool poprawne =
        CzytajWybor(QStringLiteral("Wynik"), {"tekst", "json"}, formatWyniku, p_Blad) &&
        CzytajWybor(QStringLiteral("RodzajPolaczenia"), {"0", "1", "2"}, parametry.RodzajPolaczenia,
                    p_Blad) &&
        CzytajPort(opcje.Proxy_Port, p_Blad) &&
        CzytajWybor(QStringLiteral("Proxy_Protokol"), {"0", "1"}, protokol, p_Blad) &&
        CzytajWybor(QStringLiteral("Proxy_TypSerwera"), {"0", "1", "2"}, typSerwera, p_Blad) &&
        CzytajLimitCzasu(parametry.LimitCzasuTestuS, p_Blad);
    if (!poprawne)
        return std::nullopt;
    parametry.WynikJson = formatWyniku == 1;
    const std::optional<QStringList> dodatkowe = DodatkoweAdresy(p_Blad);
    if (!dodatkowe)
        return std::nullopt;
    parametry.DodatkoweAdresy = *dodatkowe;

    opcje.Proxy_Uzywaj = parametry.RodzajPolaczenia == RodzajPolaczeniaProxy;
    opcje.Proxy_Protokol = qint16(protokol);
    opcje.Proxy_TypSerwera = qint16(typSerwera);
    opcje.Proxy_Adres = GetParameter(QStringLiteral("Proxy_Adres"));
    // Without an address the transfer would quietly go direct or through the
    // system's proxy, and the test would answer a question nobody asked.
    if (opcje.Proxy_Uzywaj && opcje.Proxy_Adres.trimmed().isEmpty()) {
        p_Blad = QStringLiteral("Brak wymaganego parametru Proxy_Adres dla RodzajPolaczenia=2.");
        return std::nullopt;
    }
    opcje.Proxy_Autentykacja = IsSwitch(QStringLiteral("Proxy_Autentykacja"));
    opcje.Proxy_NTLM = IsSwitch(QStringLiteral("Proxy_NTLM"));
    opcje.Proxy_Uzytkownik = GetParameter(QStringLiteral("Proxy_Uzytkownik"));
    opcje.Proxy_Haslo = GetParameter(QStringLiteral("Proxy_Haslo"));

    QString klient;
    // Without the parameter the optional stays empty and the current client name is kept; a given
    // name, even an empty one, replaces it.
    if (GetParameter(QStringLiteral("KlientHttp"), klient)) {
        // A line break would add header lines of its own to every request.
        if (std::any_of(klient.begin(), klient.end(),
                        [](QChar c) { return c.unicode() < 32 || c.unicode() == 127; })) {
            p_Blad = BladParametru(QStringLiteral("KlientHttp"), klient);
            return std::nullopt;
        }
        parametry.KlientHttp = klient;
    }
    return parametry;
}

// Proxy_Protokol goes into the options of the direct connection as well as the proxy settings, so
// one parameter governs both.
KWPtr<TOpcjeInternetowe> OpcjeInternetoweKonsoli(const TParametryKonsoli& p_Parametry)
{
    KWPtr<TOpcjeInternetowe> opcje = Utworz<TOpcjeInternetowe>();
    opcje->UstawRodzajPolaczenia(std::uint8_t(p_Parametry.RodzajPolaczenia));
    opcje->OpcjePolaczBezp().UstawProtokol(std::uint8_t(p_Parametry.Opcje.Proxy_Protokol));
    opcje->OpcjeProxy().UstawUstawieniaProxy(p_Parametry.Opcje);
    return opcje;
}

int UruchomTrybKonsolowy()
{
    // Nothing here may open a window: library dialogs answer silently and the
    // transfers take their path without the progress window.
    KWMessageDlgSilent = true;

    QString blad;
    const std::optional<TParametryKonsoli> parametry = CzytajParametryKonsoli(blad);
    if (!parametry) {
        WypiszNaKonsole(stderr, blad);
        return KodWyjsciaBladParametru;
    }
    if (parametry->KlientHttp)
        UstawNazweKlientaHttp(*parametry->KlientHttp);

    try {
        // Inside the try block, so an exception while the options are installed is reported like a
        // failed test.
        UstawOpcjeInternetowe(OpcjeInternetoweKonsoli(*parametry).get());
        // Lives until the return, so the limit also covers building and printing the report. An
        // exception destroys it before the handler runs, so no time-out message can mix with the
        // one printed there.
        const TLimitCzasuTestu limit(parametry->LimitCzasuTestuS, parametry->WynikJson);
        const TPrzebiegTestu przebieg = PrzeprowadzTest(parametry->DodatkoweAdresy);
        // One value serves both the JSON document and the return, so the two cannot differ.
        const int kod = przebieg.Wynik.Sukces() ? KodWyjsciaSukces : KodWyjsciaBladTestu;
        if (parametry->WynikJson)
            WypiszJson(RaportJakoJson(
                UtworzRaport(BiezacyOpisPolaczenia(parametry->RodzajPolaczenia), przebieg), kod));
        else
            WypiszNaKonsole(stdout, przebieg.Wynik.Tresc);
        return kod;
    } catch (...) {
        const QString tekst = TekstBiezacegoWyjatku();
        // The run's result is gone at this point, so the document is a short one without
        // resources. It goes to stdout, where a script expects its answer.
        if (parametry->WynikJson)
            WypiszJson(QJsonObject{{"wersjaFormatu", WersjaFormatuJson},
                                   {"sukces", false},
                                   {"kodWyjscia", KodWyjsciaBladTestu},
                                   {"komunikat", QString(tekst).replace(QChar(13), QChar(10))}});
        else
            WypiszNaKonsole(stdout, tekst);
    }
    return KodWyjsciaBladTestu;
}

} // namespace kw
