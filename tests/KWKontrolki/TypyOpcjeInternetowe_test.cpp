/*
 * Checks the objects that hold proxy and connection options, and the step that copies them into
 * the process-wide proxy settings. Some proxy values can be reached under two field numbers, so
 * the tests write through one and read through the other. Values also travel as a whole record, in
 * which the port is text and must be a number or empty. The last test follows the options through
 * to the global settings and puts the earlier settings back.
 */
#include "KWFunkcje/UstawOpcjeInternetowe.h"
#include "KWFunkcje/UstawieniaPolaczenia.h"
#include "KWKontrolki/TypyOpcjeInternetowe.h"
#include "platforma/Wyjatki.h"

#include <gtest/gtest.h>

namespace kw {
namespace {

// Mirror numbers lie nine above the field they repeat: the port is 2 and 11, the user name 5 and
// 14.
constexpr std::int16_t ProxyPort = 11;
constexpr std::int16_t ProxyUzytkownik = 14;

TEST(OpcjeProxy, PortAndItsMirrorReadTheSameOnBothSides)
{
    auto proxy = Utworz<TOpcjeProxy>();
    proxy->UstawPort(8080);
    EXPECT_EQ(proxy->Tekstowo(ProxyPort), "8080");
    EXPECT_TRUE(proxy->MaWartosc(2));
    EXPECT_TRUE(proxy->MaWartosc(ProxyPort));
    proxy->UstawTekstowo(ProxyPort, "3128");
    EXPECT_EQ(proxy->Port(), 3128);

    proxy->UstawUzytkownik("jan");
    EXPECT_EQ(proxy->Tekstowo(ProxyUzytkownik), "jan");
    // Writing empty text to field 5 removes the value, and its mirror 14 then reports no value as
    // well.
    proxy->UstawTekstowo(5, "");
    EXPECT_FALSE(proxy->MaWartosc(ProxyUzytkownik));
    EXPECT_EQ(proxy->Tekstowo(ProxyUzytkownik), "");
}

TEST(OpcjeProxy, APortThatIsNotANumberChangesNothing)
{
    auto proxy = Utworz<TOpcjeProxy>();
    proxy->UstawPort(8080);
    EXPECT_THROW(proxy->UstawTekstowo(2, "abc"), EConvertError);
    EXPECT_THROW(proxy->UstawTekstowo(ProxyPort, "abc"), EConvertError);
    EXPECT_EQ(proxy->Port(), 8080);
    EXPECT_EQ(proxy->Tekstowo(ProxyPort), "8080");

    // The bad port comes after the address in the record, yet the address must stay empty: the
    // port is checked before anything is stored.
    TUstawieniaProxy zly;
    zly.Proxy_Adres = "inny";
    zly.Proxy_Port = "80x";
    EXPECT_THROW(proxy->UstawUstawieniaProxy(zly), EConvertError);
    EXPECT_EQ(proxy->Adres(), "") << "refused before the first field";

    // On a fresh object a refused write must not leave either port field marked as having a value.
    auto pusty = Utworz<TOpcjeProxy>();
    EXPECT_THROW(pusty->UstawTekstowo(ProxyPort, "abc"), EConvertError);
    EXPECT_FALSE(pusty->MaWartosc(ProxyPort));
    EXPECT_FALSE(pusty->MaWartosc(2));
}

TEST(OpcjeProxy, TheRecordWritesAndReadsTheMirrors)
{
    // The empty port text means "no port", so both port fields end up without a value instead of
    // holding 0.
    const TUstawieniaProxy rekord{true, "h", "", true, false, "u", "p", 1, 2};
    auto proxy = Utworz<TOpcjeProxy>();
    proxy->UstawUstawieniaProxy(rekord);
    EXPECT_EQ(proxy->UstawieniaProxy(), rekord);
    EXPECT_TRUE(proxy->Uzywaj());
    EXPECT_EQ(proxy->Adres(), "h");
    EXPECT_EQ(proxy->Haslo(), "p");
    EXPECT_EQ(proxy->Protokol(), 1);
    EXPECT_EQ(proxy->TypSerwera(), 2);
    EXPECT_FALSE(proxy->MaWartosc(2));
    EXPECT_FALSE(proxy->MaWartosc(ProxyPort));

    // Fields 9 to 17, the mirrors, are not saved; 0 to 8, 18 and 19 are.
    for (std::int16_t n = 0; n <= 19; ++n)
        EXPECT_EQ(TOpcjeProxy::KlasaStatyczna().PoleZapisywane(n), n < 9 || n > 17) << n;
}

TEST(OpcjeInternetowe, FreshOptionsAndTheirSubObjects)
{
    auto opcje = Utworz<TOpcjeInternetowe>();
    // An unset field reads as 0, so only MaWartosc tells it from a stored 0.
    EXPECT_EQ(opcje->RodzajPolaczenia(), 0);
    EXPECT_FALSE(opcje->MaWartosc(0));
    TOpcjeProxy& proxy = opcje->OpcjeProxy();
    EXPECT_EQ(&opcje->OpcjeProxy(), &proxy);
    EXPECT_EQ(proxy.Rodzic(), opcje.get());
    EXPECT_EQ(TOpcjeInternetowe::KlasaStatyczna().RozmPolaNr(-1), 3);
    EXPECT_EQ(TOpcjeProxy::KlasaStatyczna().RozmPolaNr(-1), 19);
    EXPECT_EQ(TOpcjeProxy::KlasaStatyczna().NazwaPolaNr(-1), "OpcjeProxy");
    EXPECT_EQ(TOpcjePolaczBezp::KlasaStatyczna().NazwaPolaNr(0), "Protokol");

    opcje->UstawRodzajPolaczenia(2);
    proxy.UstawAdres("proxy");
    proxy.UstawPort(3128);
    proxy.UstawHaslo("tajne");
    // The clone has its own proxy sub-object: changing the port there alone makes the comparison
    // non-zero, which also shows that Porownaj looks into sub-objects.
    KWPtr<TObiektBazowy> kopia = opcje->KlonujObiekt(false);
    EXPECT_EQ(opcje->Porownaj(kopia.get(), nullptr), 0);
    auto& kopiaProxy = static_cast<TOpcjeInternetowe&>(*kopia).OpcjeProxy();
    EXPECT_EQ(kopiaProxy.UstawieniaProxy(), proxy.UstawieniaProxy());
    kopiaProxy.UstawPort(1);
    EXPECT_NE(opcje->Porownaj(kopia.get(), nullptr), 0);
}

TEST(UstawOpcjeInternetowe, EachConnectionKindSetsTheProcessSettings)
{
    // Kept because the settings belong to the whole process and are put back after the loop.
    const TUstawieniaProxy poprzednie = GlobalneUstawieniaProxy();
    const TUstawieniaProxy start{false, "stary", "1", true, true, "u0", "h0", 0, 1};
    struct TPrzypadek
    {
        std::uint8_t Rodzaj;
        TUstawieniaProxy Oczekiwane;
    };
    // Kind 0 turns the proxy on with an empty address. Kind 1 turns it off and takes only the
    // protocol from the direct options, so "stary" stays. Kind 2 takes the proxy options, with
    // port 8080 becoming the text "8080". The unknown kind 7 changes nothing.
    const TPrzypadek przypadki[] = {
        {0, {true, "", "1", true, true, "u0", "h0", 0, 1}},
        {1, {false, "stary", "1", true, true, "u0", "h0", 1, 1}},
        {2, {true, "proxy", "8080", false, true, "jan", "tajne", 1, 2}},
        {7, start},
    };
    for (const TPrzypadek& p : przypadki) {
        // Every row starts from the same record, so values that a kind leaves alone can be told
        // from those it writes.
        UstawGlobalneUstawieniaProxy(start);
        auto opcje = Utworz<TOpcjeInternetowe>();
        opcje->UstawRodzajPolaczenia(p.Rodzaj);
        opcje->OpcjePolaczBezp().UstawProtokol(std::uint8_t(ProtokolHttp10));
        TOpcjeProxy& proxy = opcje->OpcjeProxy();
        proxy.UstawAdres("proxy");
        proxy.UstawPort(8080);
        proxy.UstawNTLM(true);
        proxy.UstawUzytkownik("jan");
        proxy.UstawHaslo("tajne");
        proxy.UstawProtokol(std::int16_t(1));
        proxy.UstawTypSerwera(std::int16_t(2));
        UstawOpcjeInternetowe(opcje.get());
        EXPECT_EQ(GlobalneUstawieniaProxy(), p.Oczekiwane) << int(p.Rodzaj);
    }
    UstawGlobalneUstawieniaProxy(poprzednie);

    // Caught by hand because the message is checked too; FAIL covers the case where nothing is
    // thrown.
    try {
        UstawOpcjeInternetowe(nullptr);
        FAIL();
    } catch (const KWException& e) {
        EXPECT_EQ(e.Message(), "PrzesylaczPliku: Niezainicjowany obiekt opcji internetowych.");
    }
}

} // namespace
} // namespace kw
