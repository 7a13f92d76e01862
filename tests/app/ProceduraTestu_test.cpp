/*
 * Checks the two-resource download test: how addresses and error headings follow from the host
 * settings, how two error texts become one message, and how whole runs end against test HTTPS
 * servers. The fixture's member first puts a direct connection in place; a test then names its
 * hosts, calls WykonajTestPobierania and reads both the message and the requests the servers
 * recorded. Hosts, CA file and offline mode are process-wide settings, so they must be in place
 * before that call.
 */
#include "app/ProceduraTestu.h"

#include "tests/app/UstawieniaTestow.h"
#include "tests/wspolne/SerweryTestowe.h"

#include <gtest/gtest.h>

using namespace kw;
using namespace kw::testy;

namespace {

// Two origins standing in for the web server and the update service, trusted
// through the test CA, reached directly.
class ProceduraTestu : public ::testing::Test
{
protected:
    // One CA file vouches for both servers, so it is taken from the first alone. Script the
    // answers with Ustaw first or not at all; an unscripted path gets 404.
    void UzyjSerwerow(const SerwerHttps& p_WWW, const SerwerHttps& p_Aktualizacje)
    {
        UstawSerwerWWW(p_WWW.Host());
        UstawSerwerAktualizacji(p_Aktualizacje.Host());
        UstawPlikCA(p_WWW.PlikCA());
    }

    // Keeps the order of arrival and the query string, so comparing the list also proves the
    // number of requests.
    static QStringList Sciezki(const SerwerHttp& p_Serwer)
    {
        QStringList sciezki;
        for (const ZadanieHttp& zadanie : p_Serwer.Zadania())
            sciezki << QString::fromLatin1(zadanie.Sciezka);
        return sciezki;
    }

    // Built anew for each test and destroyed after it, which restores the hosts, CA file and proxy
    // and turns offline mode off, even when an assertion ends the test early.
    TUstawieniaTestu Ustawienia;
};

const QString Zasob1 = QStringLiteral("/nbp/datybraktabel.txt");
const QString Zasob2 = QStringLiteral("/serwis/aktualizacje.php?nrzabezp=0&typzabezp=2&produkt=TELMARQS");

} // namespace

TEST_F(ProceduraTestu, AddressesAndHeadingsAreBuiltFromTheHostSettings)
{
    UstawSerwerWWW("www.example.test");
    UstawSerwerAktualizacji("aktualizacje.example.test:8443");
    EXPECT_EQ(AdresZasobu1(), QString("https://www.example.test/nbp/datybraktabel.txt"));
    EXPECT_EQ(AdresZasobu2(), "https://aktualizacje.example.test:8443" + Zasob2);
    // Heading 1 stops at the folder, without the file name, while heading 2 names just the host.
    // The CR that opens heading 2 separates it from the text of error 1.
    EXPECT_EQ(NaglowekBleduZasobu1(), QString("Błąd testu https://www.example.test/nbp:\r"));
    EXPECT_EQ(NaglowekBleduZasobu2(), QString("\rBłąd testu https://aktualizacje.example.test:8443:\r"));
}

TEST_F(ProceduraTestu, MessageCollectsTheErrorsOfTheFailedDownloads)
{
    UstawSerwerWWW("w");
    UstawSerwerAktualizacji("a");
    struct Przypadek
    {
        const char* Nazwa;
        QString Blad1;
        QString Blad2;
        QString Tresc;
        TMsgDlgType Typ;
    };
    // An empty error text means that download succeeded. With "B1" and "B2" the parts are heading
    // 1, B1, heading 2, B2, and no separator is added because heading 2 brings its own CR.
    const Przypadek przypadki[] = {
        {"both succeed", "", "", "Pobieranie zakończone sukcesem.", TMsgDlgType::mtInformation},
        {"only 2 fails: starts with CR", "", "B2", "\rBłąd testu https://a:\rB2", TMsgDlgType::mtError},
        {"only 1 fails", "B1", "", "Błąd testu https://w/nbp:\rB1", TMsgDlgType::mtError},
        {"both fail", "B1", "B2\rSpróbuj ponownie za kilka minut.",
         "Błąd testu https://w/nbp:\rB1\rBłąd testu https://a:\rB2\rSpróbuj ponownie za kilka minut.",
         TMsgDlgType::mtError},
    };
    for (const Przypadek& p : przypadki) {
        const TWynikTestu wynik = ZlozWynikTestu(p.Blad1, p.Blad2);
        EXPECT_EQ(wynik.Tresc, p.Tresc) << p.Nazwa;
        EXPECT_EQ(wynik.Typ, p.Typ) << p.Nazwa;
        EXPECT_EQ(wynik.Sukces(), p.Typ == TMsgDlgType::mtInformation) << p.Nazwa;
    }
}

TEST_F(ProceduraTestu, OfflineModeReportsBothResourcesWithoutNetwork)
{
    UstawSerwerWWW("w");
    UstawSerwerAktualizacji("a");
    // The fixture's member switches this off again after the test.
    UstawTrybOffline(true);
    const TWynikTestu wynik = WykonajTestPobierania();
    EXPECT_EQ(wynik.Tresc, QString("Błąd testu https://w/nbp:\rwłączony tryb offline"
                                   "\rBłąd testu https://a:\rwłączony tryb offline"));
    EXPECT_EQ(wynik.Typ, TMsgDlgType::mtError);
}

TEST_F(ProceduraTestu, BothDownloadsSucceed)
{
    SerwerHttps www;
    SerwerHttps aktualizacje;
    www.Ustaw(Zasob1, {.Tresc = QByteArray("2024-01-01\r\n")});
    aktualizacje.Ustaw("/serwis/aktualizacje.php", {.Tresc = QByteArray("OK")});
    UzyjSerwerow(www, aktualizacje);

    const TWynikTestu wynik = WykonajTestPobierania();
    EXPECT_EQ(wynik.Tresc, QString("Pobieranie zakończone sukcesem."));
    EXPECT_EQ(wynik.Typ, TMsgDlgType::mtInformation);
    // Exactly one request per server: a success leads to no retry on the mirror.
    EXPECT_EQ(Sciezki(www), QStringList{Zasob1});
    EXPECT_EQ(Sciezki(aktualizacje), QStringList{Zasob2});
}

TEST_F(ProceduraTestu, OnlyTheSecondFails)
{
    SerwerHttps www;
    SerwerHttps aktualizacje;
    www.Ustaw(Zasob1, {});
    aktualizacje.Ustaw("/serwis/aktualizacje.php", {.Status = 404});
    UzyjSerwerow(www, aktualizacje);

    const TWynikTestu wynik = WykonajTestPobierania();
    EXPECT_EQ(wynik.Typ, TMsgDlgType::mtError);
    EXPECT_TRUE(wynik.Tresc.startsWith(NaglowekBleduZasobu2())) << wynik.Tresc.toStdString();
    // Some error text must follow the heading; its wording is left open here.
    EXPECT_GT(wynik.Tresc.size(), NaglowekBleduZasobu2().size());
    EXPECT_FALSE(wynik.Tresc.contains(NaglowekBleduZasobu1()));
}

TEST_F(ProceduraTestu, BothFailAndBothAreStillTried)
{
    SerwerHttps www;
    SerwerHttps aktualizacje;
    UzyjSerwerow(www, aktualizacje); // nothing scripted: every request gets 404

    const TWynikTestu wynik = WykonajTestPobierania();
    EXPECT_EQ(wynik.Typ, TMsgDlgType::mtError);
    EXPECT_TRUE(wynik.Tresc.startsWith(NaglowekBleduZasobu1())) << wynik.Tresc.toStdString();
    const qsizetype naglowek2 = wynik.Tresc.indexOf(NaglowekBleduZasobu2());
    // indexOf gives -1 when heading 2 is absent, which fails here too. A position equal to the
    // length of heading 1 would mean an empty first error.
    ASSERT_GT(naglowek2, NaglowekBleduZasobu1().size()) << "resource 1's own error text comes first";
    EXPECT_GT(wynik.Tresc.size(), naglowek2 + NaglowekBleduZasobu2().size());
    EXPECT_EQ(Sciezki(www), QStringList{Zasob1});
    // Resource 1 is retried once on the mirror before resource 2 runs.
    EXPECT_EQ(Sciezki(aktualizacje), (QStringList{"/download" + Zasob1, Zasob2}));
}

// Issue 7: a resource past the memory ceiling ends its download with the
// ceiling's text instead of filling the memory; the other still runs.
TEST_F(ProceduraTestu, AResourcePastTheMemoryCeilingFailsWithItsText)
{
    SerwerHttps www;
    SerwerHttps aktualizacje;
    // 3 * 1048576 bytes is three times the ceiling set below. The mirror's copy is just as large,
    // so the retry cannot turn the failure into a success.
    www.Ustaw(Zasob1, {.Rozmiar = 3 * 1048576});
    aktualizacje.Ustaw("/download" + Zasob1, {.Rozmiar = 3 * 1048576}); // the mirror's copy
    aktualizacje.Ustaw("/serwis/aktualizacje.php", {.Tresc = QByteArray("OK")});
    UzyjSerwerow(www, aktualizacje);
    UstawLimitPobieraniaDoPamieci(1048576);

    const TWynikTestu wynik = WykonajTestPobierania();
    // The fixture's member does not restore this process-wide limit, so it is put back here,
    // before the checks.
    UstawLimitPobieraniaDoPamieci(DomyslnyLimitPobieraniaDoPamieci);
    EXPECT_EQ(wynik.Typ, TMsgDlgType::mtError);
    EXPECT_TRUE(wynik.Tresc.startsWith(NaglowekBleduZasobu1() +
                                       "zasób jest większy niż dopuszczalne 1 MB pobierania do pamięci"))
        << wynik.Tresc.toStdString();
    EXPECT_FALSE(wynik.Tresc.contains(NaglowekBleduZasobu2()));
}
