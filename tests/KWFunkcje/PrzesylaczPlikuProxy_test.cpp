// Transfers through real proxies on loopback: squid with Basic and NTLM login,
// dante for SOCKS 4 and 5, microsocks for SOCKS 5 with login, and the system's
// proxy taken from the environment.
#include "tests/KWFunkcje/PrzesylaczPlikuTestowe.h"

#include <gtest/gtest.h>

namespace kw {
namespace {

const QString ProxyWskazowka = QStringLiteral("\rSprawdź ustawienia serwera proxy.");

TUstawieniaProxy Proxy(quint16 p_Port, qint16 p_Typ = TypSerweraHttp)
{
    TUstawieniaProxy U;
    U.Proxy_Adres = QStringLiteral("127.0.0.1");
    U.Proxy_Port = QString::number(p_Port);
    U.Proxy_TypSerwera = p_Typ;
    return U;
}

TUstawieniaProxy ZLogowaniem(TUstawieniaProxy p_Ustawienia, const QString& p_Uzytkownik,
                             const QString& p_Haslo, bool p_Ntlm = false)
{
    p_Ustawienia.Proxy_Autentykacja = true;
    p_Ustawienia.Proxy_NTLM = p_Ntlm;
    p_Ustawienia.Proxy_Uzytkownik = p_Uzytkownik;
    p_Ustawienia.Proxy_Haslo = p_Haslo;
    return p_Ustawienia;
}

// Proxy variables of one test, put back afterwards.
class TZmienna
{
public:
    TZmienna(const char* p_Nazwa, const QByteArray& p_Wartosc) : FNazwa(p_Nazwa), FStara(qgetenv(p_Nazwa))
    {
        FByla = qEnvironmentVariableIsSet(p_Nazwa);
        qputenv(p_Nazwa, p_Wartosc);
    }
    ~TZmienna()
    {
        if (FByla)
            qputenv(FNazwa, FStara);
        else
            qunsetenv(FNazwa);
    }

private:
    const char* FNazwa;
    QByteArray FStara;
    bool FByla = false;
};

TEST_F(TPrzesylanie, SquidZLogowaniemBasic)
{
    ProxySquid Squid(LogowanieProxy::Basic, "jan", "tajne haslo");
    SerwerHttps Https;
    Https.Ustaw("/a", Tresc("przez tunel"));
    SerwerHttp Http;
    Http.Ustaw("/a", Tresc("przez proxy"));

    ZastosujRodzajPolaczenia(RodzajPolaczeniaProxy, ZLogowaniem(Proxy(Squid.Port()), "jan", "tajne haslo"));
    TMemoryStream Tunel;
    EXPECT_EQ(PobierzDoPamieci(Https.Adres("/a"), Tunel), "");
    EXPECT_EQ(Tunel.Bytes(), "przez tunel");
    TMemoryStream Posrednio;
    EXPECT_EQ(PobierzDoPamieci(Http.Adres("/a"), Posrednio), "");
    EXPECT_EQ(Posrednio.Bytes(), "przez proxy");

    const QList<WpisSquid> Dziennik = Squid.Dziennik(2);
    ASSERT_EQ(Dziennik.size(), 2);
    EXPECT_EQ(Dziennik[0].Metoda, "CONNECT");
    EXPECT_EQ(Dziennik[0].Uzytkownik, "jan");
    EXPECT_EQ(Dziennik[1].Metoda, "GET");
    EXPECT_EQ(Dziennik[1].Uzytkownik, "jan");

    ZastosujRodzajPolaczenia(RodzajPolaczeniaProxy, ZLogowaniem(Proxy(Squid.Port()), "jan", "zle"));
    TMemoryStream Odrzucony;
    const QString Wynik = PobierzDoPamieci(Https.Adres("/a"), Odrzucony);
    EXPECT_TRUE(Wynik.endsWith(ProxyWskazowka)) << Wynik.toStdString();
    EXPECT_GT(Wynik.size(), ProxyWskazowka.size());
    EXPECT_EQ(Odrzucony.Size(), 0);
}

TEST_F(TPrzesylanie, SquidZNtlmBezDomenyINigdyBasic)
{
    ProxySquid Squid(LogowanieProxy::Ntlm, "jan", "haslo");
    SerwerHttps Https;
    Https.Ustaw("/a", Tresc("ntlm"));
    ZastosujRodzajPolaczenia(RodzajPolaczeniaProxy,
                             ZLogowaniem(Proxy(Squid.Port()), "DOM\\jan", "haslo", true));

    TMemoryStream Strumien;
    EXPECT_EQ(PobierzDoPamieci(Https.Adres("/a"), Strumien), "");
    EXPECT_EQ(Strumien.Bytes(), "ntlm");

    // The Type-1 message gets 407, the Type-3 message the tunnel.
    const QList<WpisSquid> Dziennik = Squid.Dziennik(2);
    ASSERT_GE(Dziennik.size(), 2);
    bool Typ3 = false;
    for (const WpisSquid& Wpis : Dziennik) {
        EXPECT_FALSE(Wpis.ProxyAuthorization.startsWith("Basic")) << "the password never goes out as Basic";
        if (!Wpis.UzytkownikNtlm().isEmpty()) {
            EXPECT_EQ(Wpis.UzytkownikNtlm(), "jan");
            Typ3 = true;
        }
    }
    EXPECT_TRUE(Typ3);
}

TEST_F(TPrzesylanie, NtlmNieSchodziDoBasicGdyProxyZnaTylkoBasic)
{
    ProxySquid Squid(LogowanieProxy::Basic, "jan", "haslo");
    SerwerHttps Https;
    Https.Ustaw("/a", Tresc("a"));
    ZastosujRodzajPolaczenia(RodzajPolaczeniaProxy, ZLogowaniem(Proxy(Squid.Port()), "jan", "haslo", true));
    TMemoryStream Strumien;
    const QString Wynik = PobierzDoPamieci(Https.Adres("/a"), Strumien);
    EXPECT_TRUE(Wynik.endsWith(ProxyWskazowka)) << Wynik.toStdString();
    for (const WpisSquid& Wpis : Squid.Dziennik(1))
        EXPECT_FALSE(Wpis.ProxyAuthorization.startsWith("Basic"));
    EXPECT_TRUE(Https.Zadania().isEmpty());
}

TEST_F(TPrzesylanie, DanteSocks4ISocks5)
{
    ProxyDante Dante;
    SerwerHttps Https;
    Https.Ustaw("/a", Tresc("socks"));
    for (const qint16 Typ : {TypSerweraSocks4, TypSerweraSocks5}) {
        SCOPED_TRACE(Typ);
        ZastosujRodzajPolaczenia(RodzajPolaczeniaProxy, Proxy(Dante.Port(), Typ));
        TMemoryStream Strumien;
        EXPECT_EQ(PobierzDoPamieci(QStringLiteral("https://localhost:%1/a").arg(Https.Port()), Strumien), "");
        EXPECT_EQ(Strumien.Bytes(), "socks");
    }
    EXPECT_EQ(Dante.Dziennik().count(QStringLiteral("pass")), 2) << Dante.Dziennik().toStdString();
    EXPECT_EQ(Https.Zadania().size(), 2);
}

TEST_F(TPrzesylanie, MicrosocksSocks5ZLogowaniemPrzekazujeNazweHosta)
{
    ProxyMicrosocks Microsocks("ola", "sekret");
    SerwerHttps Https;
    Https.Ustaw("/a", Tresc("socks5"));
    const QString Adres = QStringLiteral("https://localhost:%1/a").arg(Https.Port());

    ZastosujRodzajPolaczenia(RodzajPolaczeniaProxy,
                             ZLogowaniem(Proxy(Microsocks.Port(), TypSerweraSocks5), "ola", "sekret"));
    TMemoryStream Strumien;
    EXPECT_EQ(PobierzDoPamieci(Adres, Strumien), "");
    EXPECT_EQ(Strumien.Bytes(), "socks5");
    EXPECT_TRUE(Microsocks.Dziennik().contains(QStringLiteral("localhost:%1").arg(Https.Port())))
        << Microsocks.Dziennik().toStdString();

    ZastosujRodzajPolaczenia(RodzajPolaczeniaProxy,
                             ZLogowaniem(Proxy(Microsocks.Port(), TypSerweraSocks5), "ola", "zle"));
    TMemoryStream Odrzucony;
    const QString Wynik = PobierzDoPamieci(Adres, Odrzucony);
    EXPECT_TRUE(Wynik.endsWith(ProxyWskazowka)) << Wynik.toStdString();
    EXPECT_EQ(Https.Zadania().size(), 1);
}

TEST_F(TPrzesylanie, ProxySystemoweZeZmiennychSrodowiska)
{
    ProxySquid Squid(LogowanieProxy::Basic, "jan", "p@ss");
    SerwerHttps Https;
    Https.Ustaw("/a", Tresc("systemowe"));
    const TZmienna HttpsProxy("https_proxy",
                              QStringLiteral("http://jan:p%40ss@127.0.0.1:%1").arg(Squid.Port()).toUtf8());
    const TZmienna BezProxy("no_proxy", "");

    // The system's settings: the environment's proxy, with its login.
    ZastosujRodzajPolaczenia(RodzajPolaczeniaSystemowe, {});
    TMemoryStream Strumien;
    EXPECT_EQ(PobierzDoPamieci(Https.Adres("/a"), Strumien), "");
    EXPECT_EQ(Strumien.Bytes(), "systemowe");
    ASSERT_EQ(Squid.Dziennik(1).size(), 1);
    EXPECT_EQ(Squid.Dziennik(1)[0].Uzytkownik, "jan");

    // Direct: the environment's proxy is not used.
    ZastosujRodzajPolaczenia(RodzajPolaczeniaBezposrednie, {});
    TMemoryStream Bezposrednio;
    EXPECT_EQ(PobierzDoPamieci(Https.Adres("/a"), Bezposrednio), "");
    EXPECT_EQ(Https.Zadania().size(), 2);
    EXPECT_EQ(Squid.Dziennik().size(), 1);
}

TEST_F(TPrzesylanie, WlasneProxyObslugujeTakzeHostyZNoProxy)
{
    ProxySquid Squid(LogowanieProxy::Basic, "jan", "h");
    SerwerHttps Https;
    Https.Ustaw("/a", Tresc("a"));
    const TZmienna BezProxy("no_proxy", "127.0.0.1,localhost");
    ZastosujRodzajPolaczenia(RodzajPolaczeniaProxy, ZLogowaniem(Proxy(Squid.Port()), "jan", "h"));
    TMemoryStream Strumien;
    EXPECT_EQ(PobierzDoPamieci(Https.Adres("/a"), Strumien), "");
    EXPECT_EQ(Squid.Dziennik(1).size(), 1);
}

} // namespace
} // namespace kw
