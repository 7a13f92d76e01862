// A failure in each phase of a transfer, against real servers and proxies on
// loopback: the Polish sentence that names the phase and the cause (or the
// fixed text where the transfer unit has one), the phase in the attempt's
// record, and the record's JSON form valid against the schema.
#include "KWFunkcje/DiagnostykaPrzesylania.h"
#include "app/RaportTestu.h"
#include "tests/KWFunkcje/PrzesylaczPlikuTestowe.h"
#include "tests/wspolne/SchematJson.h"

#include <QJsonArray>
#include <gtest/gtest.h>

#include <functional>

namespace kw {
namespace {

const QString ProxyWskazowka = QStringLiteral("\rSprawdź ustawienia serwera proxy.");

TUstawieniaProxy Proxy(quint16 p_Port, qint16 p_Typ, const QString& p_Uzytkownik = {},
                       const QString& p_Haslo = {})
{
    TUstawieniaProxy U;
    U.Proxy_Adres = QStringLiteral("127.0.0.1");
    U.Proxy_Port = QString::number(p_Port);
    U.Proxy_TypSerwera = p_Typ;
    U.Proxy_Autentykacja = !p_Uzytkownik.isEmpty();
    U.Proxy_Uzytkownik = p_Uzytkownik;
    U.Proxy_Haslo = p_Haslo;
    return U;
}

// The attempt records' own schema: the definition the report's resources use.
QJsonObject SchematProby()
{
    const QJsonObject Schemat = WczytajSchemat("wynik-testu.schema.json");
    EXPECT_FALSE(Schemat.isEmpty()) << "docs/wynik-testu.schema.json";
    return {{"$defs", Schemat["$defs"]}, {"$ref", "#/$defs/proba"}};
}

struct TPrzypadek
{
    const char* Nazwa;
    QString Adres;
    std::function<void()> Ustaw; // the connection settings; none: direct
    QString Poczatek;            // the text begins with this ...
    QString Koniec;              // ... and ends with this
    TFazaPrzesylania Faza;
    std::function<void(const TDiagnostykaPrzesylania&)> Sprawdz{};
};

TEST_F(TPrzesylanie, KazdyEtapMaWlasneZdanieIWlasnaFaze)
{
    SerwerHttps Dobry;
    Dobry.Ustaw("/a", Tresc("treść"));
    Dobry.Ustaw("/500", OdpowiedzTestowa{.Status = 500});
    SerwerHttps Samopodpisany(RodzajCertyfikatu::Samopodpisany);
    SerwerHttps Wygasly(RodzajCertyfikatu::Wygasly);
    PortBezOdpowiedzi Gluchy;
    ProxySquid Squid(LogowanieProxy::Basic, "jan", "dobre haslo");
    ProxyMicrosocks Microsocks("ola", "dobre haslo");
    const QString Squid_ = QStringLiteral("127.0.0.1:%1").arg(Squid.Port());
    const QString Socks_ = QStringLiteral("127.0.0.1:%1").arg(Microsocks.Port());
    const auto PrzezProxy = [](const TUstawieniaProxy& p_U) {
        return [p_U] { ZastosujRodzajPolaczenia(RodzajPolaczeniaProxy, p_U); };
    };

    const TPrzypadek Przypadki[] = {
        {"no such host",
         "https://nie-ma-takiego-hosta.invalid/a",
         {},
         "nie można odnaleźć adresu serwera nie-ma-takiego-hosta.invalid: nazwa nie istnieje albo komputer "
         "nie "
         "ma połączenia z siecią\rSzczegóły techniczne: Could not resolve host: nie-ma-takiego-hosta.invalid",
         Ponow,
         TFazaPrzesylania::Nazwa,
         [](const TDiagnostykaPrzesylania& D) {
             EXPECT_EQ(D.NazwaKoduCurl, "CURLE_COULDNT_RESOLVE_HOST");
             EXPECT_TRUE(D.AdresyProbowane.isEmpty());
         }},
        {"connection refused",
         "https://127.0.0.1:1/a",
         {},
         "połączenie odrzucone przez serwer 127.0.0.1:1: pod tym adresem i portem nic nie przyjmuje "
         "połączeń\r"
         "Szczegóły techniczne: Failed to connect to 127.0.0.1 port 1",
         Ponow,
         TFazaPrzesylania::Polaczenie,
         [](const TDiagnostykaPrzesylania& D) { EXPECT_EQ(D.AdresyProbowane, QStringList{"127.0.0.1:1"}); }},
        {"black hole",
         QStringLiteral("https://127.0.0.1:%1/a").arg(Gluchy.Port()),
         {},
         CzasPolaczenia + Ponow,
         {},
         TFazaPrzesylania::Polaczenie},
        {"HTTP proxy refuses the login", Dobry.Adres("/a"),
         PrzezProxy(Proxy(Squid.Port(), TypSerweraHttp, "jan", "zle")),
         "serwer proxy " + Squid_ + " odrzucił login lub hasło (odpowiedź HTTP 407)\rSzczegóły techniczne: ",
         ProxyWskazowka, TFazaPrzesylania::Proxy,
         [](const TDiagnostykaPrzesylania& D) {
             EXPECT_EQ(D.KodConnect, 407);
             EXPECT_TRUE(D.SchematyProxy.contains("Basic")) << D.SchematyProxy.join(',').toStdString();
             EXPECT_TRUE(D.Proxy.startsWith("http://127.0.0.1:")) << D.Proxy.toStdString();
         }},
        {"SOCKS 5 proxy refuses the login", Dobry.Adres("/a"),
         PrzezProxy(Proxy(Microsocks.Port(), TypSerweraSocks5, "ola", "zle")),
         "serwer proxy " + Socks_ +
             " odrzucił login lub hasło\rSzczegóły techniczne: User was rejected by the SOCKS5 server",
         ProxyWskazowka, TFazaPrzesylania::Proxy,
         [](const TDiagnostykaPrzesylania& D) { EXPECT_EQ(D.NazwaBleduProxy, "CURLPX_USER_REJECTED"); }},
        {"proxy port 0 is port 80", Dobry.Adres("/a"), PrzezProxy(Proxy(0, TypSerweraHttp)),
         "połączenie odrzucone przez serwer proxy 127.0.0.1:80: ", ProxyWskazowka,
         TFazaPrzesylania::Polaczenie},
        {"untrusted certificate",
         Samopodpisany.Adres("/a"),
         {},
         BrakSSL + "\rPrzyczyna: certyfikat serwera nie pochodzi od zaufanego urzędu certyfikacji." + Ponow,
         {},
         TFazaPrzesylania::Tls,
         [](const TDiagnostykaPrzesylania& D) {
             EXPECT_GT(D.WynikWeryfikacji, 0);
             EXPECT_FALSE(D.OpisWeryfikacji.isEmpty());
             EXPECT_EQ(D.ProbyTls, 2) << "the two methods that go out";
             // What the peer presented, though it was refused.
             EXPECT_EQ(D.Certyfikat.Podmiot, "CN = localhost");
             EXPECT_EQ(D.Certyfikat.Wystawca, "CN = localhost");
         }},
        {"expired certificate",
         Wygasly.Adres("/a"),
         {},
         BrakSSL + "\rPrzyczyna: certyfikat serwera wygasł lub nie jest jeszcze ważny." + Ponow,
         {},
         TFazaPrzesylania::Tls,
         [](const TDiagnostykaPrzesylania& D) {
             EXPECT_EQ(D.WynikWeryfikacji, 10) << "X509_V_ERR_CERT_HAS_EXPIRED";
             EXPECT_EQ(D.OpisWeryfikacji, "certificate has expired");
             EXPECT_EQ(D.Certyfikat.Podmiot, "CN = wygasly");
             EXPECT_EQ(D.Certyfikat.Wystawca, "CN = Testowe CA");
             EXPECT_FALSE(D.Certyfikat.WazneDo.isEmpty());
         }},
        {"404",
         Dobry.Adres("/brak"),
         {},
         NieZnaleziono + Ponow,
         {},
         TFazaPrzesylania::Http,
         [](const TDiagnostykaPrzesylania& D) { EXPECT_EQ(D.KodHttp, 404); }},
        {"500",
         Dobry.Adres("/500"),
         {},
         BladSerwera(Dobry.Host(), 500, "HTTP/1.1 500 Internal Server Error") + Ponow,
         {},
         TFazaPrzesylania::Http,
         [](const TDiagnostykaPrzesylania& D) {
             EXPECT_EQ(D.KodHttp, 500);
             EXPECT_EQ(D.WersjaTls, "TLSv1.3") << "the connection stood";
         }},
        {"success",
         Dobry.Adres("/a"),
         {},
         {},
         {},
         TFazaPrzesylania::Koniec,
         [&](const TDiagnostykaPrzesylania& D) {
             EXPECT_EQ(D.Wynik, TWynikProby::Sukces);
             EXPECT_EQ(D.AdresPolaczenia, "127.0.0.1");
             EXPECT_EQ(D.PortPolaczenia, Dobry.Port());
             EXPECT_EQ(D.WersjaTls, "TLSv1.3");
             EXPECT_FALSE(D.Szyfr.isEmpty());
             EXPECT_TRUE(D.Certyfikat.Podmiot.contains("serwer")) << D.Certyfikat.Podmiot.toStdString();
             EXPECT_TRUE(D.Certyfikat.Wystawca.contains("Testowe CA")) << D.Certyfikat.Wystawca.toStdString();
             EXPECT_FALSE(D.Certyfikat.WazneDo.isEmpty());
             EXPECT_EQ(D.WynikWeryfikacji, 0);
             EXPECT_EQ(D.KodHttp, 200);
             EXPECT_EQ(D.WersjaHttp, "1.1");
             EXPECT_EQ(D.RozmiarTresci, QByteArray("treść").size());
             EXPECT_GT(D.CzasCalkowity, 0);
             EXPECT_LE(D.CzasPolaczenia, D.CzasTls);
             EXPECT_LE(D.CzasTls, D.CzasCalkowity);
         }},
    };
    const QJsonObject Schemat = SchematProby();
    for (const TPrzypadek& P : Przypadki) {
        SCOPED_TRACE(P.Nazwa);
        if (QString(P.Nazwa) == "proxy port 0 is port 80" && PrzyjmujePolaczenia(80))
            continue; // something of this machine listens there
        ZastosujRodzajPolaczenia(RodzajPolaczeniaBezposrednie, {});
        if (P.Ustaw)
            P.Ustaw();
        TZapisDiagnostyki Zapis;
        TMemoryStream Strumien;
        const QString Wynik = PobierzDoPamieci(P.Adres, Strumien);
        EXPECT_TRUE(Wynik.startsWith(P.Poczatek)) << Wynik.toStdString();
        EXPECT_TRUE(Wynik.endsWith(P.Koniec)) << Wynik.toStdString();
        ASSERT_EQ(Zapis.Proby().size(), 1);
        const TDiagnostykaPrzesylania& D = Zapis.Proby()[0];
        EXPECT_EQ(IdentyfikatorFazy(D.Faza), IdentyfikatorFazy(P.Faza));
        EXPECT_EQ(D.TekstBledu, Wynik);
        EXPECT_EQ(D.Adres, P.Adres);
        if (P.Sprawdz)
            P.Sprawdz(D);
        const QStringList Bledy = SprawdzSchemat(Schemat, ProbaJakoJson(D));
        EXPECT_TRUE(Bledy.isEmpty()) << Bledy.join('\n').toStdString();
        EXPECT_FALSE(ProbaJakoJson(D).contains("haslo"));
    }
}

// The checker itself: it must catch what it claims to check.
TEST(SchematJson, OdrzucaNieznaneSlowaIZlyDokument)
{
    const QJsonObject Schemat{{"type", "object"},
                              {"properties", QJsonObject{{"a", QJsonObject{{"type", "integer"}}}}},
                              {"required", QJsonArray{"a"}},
                              {"additionalProperties", false}};
    EXPECT_TRUE(SprawdzSchemat(Schemat, QJsonObject{{"a", 1}}).isEmpty());
    EXPECT_EQ(SprawdzSchemat(Schemat, QJsonObject{{"a", 1.5}}), QStringList{"/a: number is not integer"});
    EXPECT_EQ(SprawdzSchemat(Schemat, QJsonObject{{"b", 1}}),
              (QStringList{"/: missing a", "/b: not allowed by the schema"}));
    EXPECT_EQ(SprawdzSchemat(QJsonObject{{"pattern", "x"}}, QJsonValue(1)),
              QStringList{"/: the schema uses an unsupported keyword pattern"});
}

} // namespace
} // namespace kw
