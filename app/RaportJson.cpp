// The JSON form of a test report; its layout is docs/wynik-testu.schema.json.
#include "app/RaportTestu.h"

#include "KWFunkcje/Srodowisko.h"
#include "KWFunkcje/UstawieniaPolaczenia.h"

#include <QJsonArray>

namespace kw {

namespace {

// An empty text becomes JSON null, so a script can tell a missing value by its type instead of
// comparing strings.
QJsonValue TekstLubNull(const QString& p_Tekst)
{
    return p_Tekst.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(p_Tekst);
}

// Messages keep CR line breaks inside the program; a script reads LF.
QJsonValue Komunikat(const QString& p_Tekst)
{
    // The replacement works on a copy, because replace changes its string in place and the report
    // must keep its own CR breaks.
    return TekstLubNull(QString(p_Tekst).replace(QChar(13), QChar(10)));
}

QJsonValue CzasLubNull(double p_Ms)
{
    // A negative time stands for no measurement and becomes null, while 0 stays a number. Others
    // are rounded to three decimals: 12.34567 becomes 12345.67, then 12346, then 12.346.
    return p_Ms < 0 ? QJsonValue(QJsonValue::Null) : QJsonValue(qRound64(p_Ms * 1000) / 1000.0);
}

// Scripts compare these texts, so they are part of the layout and not free wording. The switch has
// no default, which lets the compiler warn when the enumeration grows; the final return serves
// Blad and a value outside the enumeration.
QString IdentyfikatorWyniku(TWynikProby p_Wynik)
{
    switch (p_Wynik) {
    case TWynikProby::Sukces:
        return QStringLiteral("sukces");
    case TWynikProby::Przerwano:
        return QStringLiteral("przerwano");
    case TWynikProby::Blad:
        break;
    }
    return QStringLiteral("blad");
}

// Zero and an unknown number both end as the system's settings.
QString IdentyfikatorRodzaju(int p_Rodzaj)
{
    switch (p_Rodzaj) {
    case RodzajPolaczeniaBezposrednie:
        return QStringLiteral("bezposrednie");
    case RodzajPolaczeniaProxy:
        return QStringLiteral("proxy");
    default:
        return QStringLiteral("systemowe");
    }
}

// The default branch covers HTTP together with a number that is neither of the SOCKS types.
QString IdentyfikatorTypuProxy(qint16 p_Typ)
{
    switch (p_Typ) {
    case TypSerweraSocks4:
        return QStringLiteral("socks4");
    case TypSerweraSocks5:
        return QStringLiteral("socks5");
    default:
        return QStringLiteral("http");
    }
}

// An empty list gives an empty array and not null, so a script can loop over it without a check.
QJsonArray Tablica(const QStringList& p_Teksty)
{
    QJsonArray tablica;
    for (const QString& tekst : p_Teksty)
        tablica.append(tekst);
    return tablica;
}

// The password field is not read here. Proxy address, port and user are written as they stand, so
// an empty one stays an empty string and does not turn into null.
QJsonObject PolaczenieJakoJson(const TOpisPolaczenia& p_Opis)
{
    const TUstawieniaProxy& u = p_Opis.Ustawienia;
    // A protocol number other than ProtokolHttp10 is reported as 1.1. The proxy entry starts as
    // null and is replaced below only when a proxy was chosen.
    QJsonObject polaczenie{{"rodzaj", IdentyfikatorRodzaju(p_Opis.RodzajPolaczenia)},
                           {"protokolHttp", u.Proxy_Protokol == ProtokolHttp10 ? "1.0" : "1.1"},
                           {"klientHttp", p_Opis.KlientHttp},
                           {"proxy", QJsonValue::Null}};
    // Proxy settings may be filled in while another connection kind is chosen; they had no part in
    // the test then and stay out. NTLM alone already counts as logging in.
    if (p_Opis.RodzajPolaczenia == RodzajPolaczeniaProxy)
        polaczenie["proxy"] = QJsonObject{{"typ", IdentyfikatorTypuProxy(u.Proxy_TypSerwera)},
                                          {"adres", u.Proxy_Adres},
                                          {"port", u.Proxy_Port},
                                          {"logowanie", u.Proxy_Autentykacja || u.Proxy_NTLM},
                                          {"ntlm", u.Proxy_NTLM},
                                          {"uzytkownik", u.Proxy_Uzytkownik}};
    return polaczenie;
}

// The last attempt decides, since an earlier one may have failed before a later one succeeded.
QString WynikZasobu(const TWynikZasobu& p_Zasob)
{
    if (!p_Zasob.Proby.isEmpty())
        return IdentyfikatorWyniku(p_Zasob.Proby.last().Wynik);
    // With no attempt recorded only the error text is left to judge by. A non-empty one is then
    // split into offline and plain failure, and the offline state is read while the report is
    // built.
    if (p_Zasob.Blad.isEmpty())
        return QStringLiteral("sukces");
    return TrybOffline(false) ? QStringLiteral("offline") : QStringLiteral("blad");
}

// Sums up a resource from its last attempt and lists all attempts, in order, under "proby".
QJsonObject ZasobJakoJson(const TWynikZasobu& p_Zasob)
{
    QJsonArray proby;
    for (const TDiagnostykaPrzesylania& proba : p_Zasob.Proby)
        proby.append(ProbaJakoJson(proba));
    // Calling last() on an empty list is not allowed, so a resource without attempts counts as
    // stopped during preparation.
    const TFazaPrzesylania faza =
        p_Zasob.Proby.isEmpty() ? TFazaPrzesylania::Przygotowanie : p_Zasob.Proby.last().Faza;
    // An empty error text reports the phase as Koniec, whatever phase the last attempt recorded.
    const bool sukces = p_Zasob.Blad.isEmpty();
    return {{"adres", p_Zasob.Adres},
            {"wynik", WynikZasobu(p_Zasob)},
            {"faza", IdentyfikatorFazy(sukces ? TFazaPrzesylania::Koniec : faza)},
            {"nazwaFazy", NazwaFazy(sukces ? TFazaPrzesylania::Koniec : faza)},
            {"tekstBledu", Komunikat(p_Zasob.Blad)},
            {"szczegolTechniczny",
             TekstLubNull(p_Zasob.Proby.isEmpty() ? QString() : p_Zasob.Proby.last().SzczegolTechniczny)},
            {"proby", proby}};
}

} // namespace

// Empty texts and negative times become null, but numbers such as the curl code, the port or the
// verification result are written raw, so a reader has to know their "none" values.
QJsonObject ProbaJakoJson(const TDiagnostykaPrzesylania& p)
{
    const TCertyfikatSerwera& c = p.Certyfikat;
    // The certificate is either a whole object or null. Once it is known, its four texts are
    // passed on unchanged, even if one of them is empty.
    const QJsonValue certyfikat = c.Znany() ? QJsonValue(QJsonObject{{"podmiot", c.Podmiot},
                                                                     {"wystawca", c.Wystawca},
                                                                     {"wazneOd", c.WazneOd},
                                                                     {"wazneDo", c.WazneDo}})
                                            : QJsonValue(QJsonValue::Null);
    // The name "proxy" occurs twice: inside "polaczenie" it is the text of the proxy used, at the
    // top level it is an object with the proxy's answer and errors.
    return {
        {"adres", p.Adres},
        {"wynik", IdentyfikatorWyniku(p.Wynik)},
        {"faza", IdentyfikatorFazy(p.Faza)},
        {"nazwaFazy", NazwaFazy(p.Faza)},
        {"tekstBledu", Komunikat(p.TekstBledu)},
        {"szczegolTechniczny", TekstLubNull(p.SzczegolTechniczny)},
        {"kodCurl", p.KodCurl},
        {"nazwaKoduCurl", TekstLubNull(p.NazwaKoduCurl)},
        {"nazwa", QJsonObject{{"host", p.Host}, {"adresyProbowane", Tablica(p.AdresyProbowane)}}},
        {"polaczenie", QJsonObject{{"adres", TekstLubNull(p.AdresPolaczenia)},
                                   {"port", p.PortPolaczenia},
                                   {"bladSystemu", p.BladSystemu},
                                   {"proxy", TekstLubNull(p.Proxy)}}},
        {"proxy", QJsonObject{{"kodConnect", p.KodConnect},
                              {"schematyLogowania", Tablica(p.SchematyProxy)},
                              {"kodBledu", p.BladProxy},
                              {"nazwaBledu", TekstLubNull(p.NazwaBleduProxy)}}},
        {"tls", QJsonObject{{"wersja", TekstLubNull(p.WersjaTls)},
                            {"szyfr", TekstLubNull(p.Szyfr)},
                            {"probyTls", p.ProbyTls},
                            {"wynikWeryfikacji", static_cast<qint64>(p.WynikWeryfikacji)},
                            {"opisWeryfikacji", TekstLubNull(p.OpisWeryfikacji)},
                            {"certyfikat", certyfikat}}},
        {"http", QJsonObject{{"wersja", TekstLubNull(p.WersjaHttp)},
                             {"kod", p.KodHttp},
                             {"liniaStatusu", TekstLubNull(p.LiniaStatusu)},
                             {"rozmiarNaglowkow", p.RozmiarNaglowkow},
                             {"rozmiarTresci", p.RozmiarTresci},
                             {"dlugoscTresci", p.DlugoscTresci},
                             {"kodowanie", TekstLubNull(p.Kodowanie)},
                             {"przekierowania", p.Przekierowania}}},
        {"czasyMs", QJsonObject{{"nazwa", CzasLubNull(p.CzasNazwy)},
                                {"polaczenie", CzasLubNull(p.CzasPolaczenia)},
                                {"tls", CzasLubNull(p.CzasTls)},
                                {"przedWyslaniem", CzasLubNull(p.CzasPrzedWyslaniem)},
                                {"pierwszyBajt", CzasLubNull(p.CzasPierwszegoBajtu)},
                                {"calkowity", CzasLubNull(p.CzasCalkowity)}}},
    };
}

// The exit code comes from the caller, so the document and the process report the same number.
QJsonObject RaportJakoJson(const TRaportTestu& p_Raport, int p_KodWyjscia)
{
    QJsonArray zasoby;
    for (const TWynikZasobu& zasob : p_Raport.Przebieg.Zasoby)
        zasoby.append(ZasobJakoJson(zasob));
    // QJsonObject keeps its keys sorted, so the order of these lines does not show in the output.
    // A changed key or identifier also concerns the schema and WersjaFormatuJson, which scripts
    // check.
    return {{"wersjaFormatu", WersjaFormatuJson},
            {"wersjaProgramu", VersionText()},
            {"czas", p_Raport.Czas},
            {"sukces", p_Raport.Przebieg.Wynik.Sukces()},
            {"kodWyjscia", p_KodWyjscia},
            {"komunikat", Komunikat(p_Raport.Przebieg.Wynik.Tresc)},
            {"polaczenie", PolaczenieJakoJson(p_Raport.Polaczenie)},
            {"zasoby", zasoby}};
}

} // namespace kw
