/*
 * Downloads two built-in resources and any additional addresses, then turns the outcome into one
 * message. DodatkoweAdresy reads and checks the additional addresses; PrzeprowadzTest takes its
 * list as given, so the check has to come first. Each resource keeps its own heading, error text
 * and recorded attempts, and ZlozWynikTestu joins the errors into the final text. An empty error
 * text means success throughout.
 */
#include "app/ProceduraTestu.h"

#include "KWFunkcje/PrzesylaczPliku.h"
#include "KWFunkcje/Srodowisko.h"
#include "KWFunkcje/UstawieniaPolaczenia.h"
#include "platforma/Strumienie.h"

#include <QRegularExpression>
#include <QUrl>

#include <algorithm>

namespace kw {

namespace {

constexpr QChar CR = QChar(13);
constexpr int OpoznieniePokazaniaPostepu = 2000;

QString Pobierz(const QString& p_Adres, TStream& p_Strumien)
{
    return PobierzDoStrumienia(p_Adres, p_Strumien, QString(), QString(), QString(), true,
                               OpoznieniePokazaniaPostepu);
}

} // namespace

QString NrZabezpieczenia()
{
    QString numer;
    if (!GetParameter(QStringLiteral("NrZabezpieczenia"), numer))
        numer = QStringLiteral("0");
    return numer;
}

QString AdresZasobu1()
{
    return QStringLiteral("https://") + SerwerWWW() + QStringLiteral("/nbp/datybraktabel.txt");
}

QString NaglowekBleduZasobu1()
{
    return QStringLiteral("Błąd testu https://") + SerwerWWW() + QStringLiteral("/nbp:") + CR;
}

QString AdresZasobu2()
{
    // The number is a setting: encoded so it cannot add or change query fields.
    const QString numer = QString::fromLatin1(QUrl::toPercentEncoding(NrZabezpieczenia()));
    // A number of 12&a=b goes out as 12%26a%3Db and stays one value.
    return QStringLiteral("https://") + SerwerAktualizacji() +
           QStringLiteral("/serwis/aktualizacje.php?nrzabezp=") + numer +
           QStringLiteral("&typzabezp=2&produkt=TELMARQS");
}

QString NaglowekBleduZasobu2()
{
    // Starts with a line break, unlike the first resource's heading, to separate it from the error
    // text before it. When the first resource succeeded, the message begins with that break.
    return CR + QStringLiteral("Błąd testu https://") + SerwerAktualizacji() + QStringLiteral(":") + CR;
}

QString NaglowekBleduDodatkowego(const QString& p_Adres)
{
    return CR + QStringLiteral("Błąd testu ") + p_Adres + QStringLiteral(":") + CR;
}

// Tells two empty outcomes apart: a missing parameter gives an empty list, a wrong value gives no
// list and sets p_Blad.
std::optional<QStringList> DodatkoweAdresy(QString& p_Blad)
{
    const QString nazwa = QStringLiteral("DodatkowyAdres");
    QString wartosc;
    if (!GetParameter(nazwa, wartosc))
        return QStringList();
    // Any run of whitespace separates addresses, so a value of spaces alone gives an empty list.
    const QStringList adresy = wartosc.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    const auto blad = [&](const QString& p_Wartosc) {
        p_Blad = QStringLiteral("Nieprawidłowa wartość parametru %1: %2").arg(nazwa, p_Wartosc);
        return std::nullopt;
    };
    if (adresy.size() > NajwiecejDodatkowychAdresow)
        return blad(QStringLiteral("więcej niż %1 adresów").arg(NajwiecejDodatkowychAdresow));
    for (const QString& adres : adresy) {
        // Strict parsing rejects a malformed address instead of repairing it into a different one.
        const QUrl url(adres, QUrl::StrictMode);
        const bool znakiSterujace = std::any_of(
            adres.begin(), adres.end(), [](QChar c) { return c.unicode() < 32 || c.unicode() == 127; });
        // Only what the test is for: an HTTPS resource of some host.
        if (adres.size() > NajdluzszyDodatkowyAdres || znakiSterujace || !url.isValid() ||
            url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0 || url.host().isEmpty() ||
            !url.userInfo().isEmpty())
            // A login in the address is not repeated: it may hold a password.
            return blad(url.userInfo().isEmpty() ? adres.left(NajdluzszyDodatkowyAdres)
                                                 : url.toString(QUrl::RemoveUserInfo));
    }
    return adresy;
}

TWynikTestu ZlozWynikTestu(const QList<TWynikZasobu>& p_Zasoby)
{
    QString bledy;
    for (const TWynikZasobu& zasob : p_Zasoby)
        if (!zasob.Blad.isEmpty())
            bledy += zasob.Naglowek + zasob.Blad;
    // Also the result for an empty list: success is the absence of error text.
    if (bledy.isEmpty())
        return {KomunikatSukcesuTestu, TMsgDlgType::mtInformation};
    return {bledy, TMsgDlgType::mtError};
}

TWynikTestu ZlozWynikTestu(const QString& p_BladZasobu1, const QString& p_BladZasobu2)
{
    // For errors already known: nothing is downloaded and the attempts stay empty.
    return ZlozWynikTestu(QList<TWynikZasobu>{{AdresZasobu1(), NaglowekBleduZasobu1(), p_BladZasobu1, {}},
                                              {AdresZasobu2(), NaglowekBleduZasobu2(), p_BladZasobu2, {}}});
}

TPrzebiegTestu PrzeprowadzTest(const QStringList& p_DodatkoweAdresy)
{
    TPrzebiegTestu przebieg;
    przebieg.Zasoby = {{AdresZasobu1(), NaglowekBleduZasobu1(), {}, {}},
                       {AdresZasobu2(), NaglowekBleduZasobu2(), {}, {}}};
    for (const QString& adres : p_DodatkoweAdresy)
        przebieg.Zasoby.append({adres, NaglowekBleduDodatkowego(adres), {}, {}});
    TMemoryStream strumien;
    // By reference, as the results are written into the list itself. A failed download does not
    // stop the ones after it.
    for (TWynikZasobu& zasob : przebieg.Zasoby) {
        // One stream serves all downloads; emptying it keeps a shorter resource from being
        // followed by the tail of a longer one.
        strumien.SetSize(0);
        // Created before the download and anew for each resource, so the attempts taken afterwards
        // belong to this address alone.
        TZapisDiagnostyki zapis;
        zasob.Blad = Pobierz(zasob.Adres, strumien);
        zasob.Proby = zapis.Zabierz();
    }
    przebieg.Wynik = ZlozWynikTestu(przebieg.Zasoby);
    return przebieg;
}

TWynikTestu WykonajTestPobierania()
{
    return PrzeprowadzTest().Wynik;
}

} // namespace kw
