/*
 * Runs the download test: two resources are fetched one after the other into the same memory
 * stream, and the error texts are merged into one message with its dialog type. The downloaded
 * content is not examined; an empty error text counts as success.
 */
#include "app/ProceduraTestu.h"

#include "KWFunkcje/PrzesylaczPliku.h"
#include "KWFunkcje/Srodowisko.h"
#include "KWFunkcje/UstawieniaPolaczenia.h"
#include "platforma/Strumienie.h"

#include <QUrl>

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
    // A missing setting becomes "0", so the query still carries a number.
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
    return QStringLiteral("https://") + SerwerAktualizacji() +
           QStringLiteral("/serwis/aktualizacje.php?nrzabezp=") + numer +
           QStringLiteral("&typzabezp=2&produkt=TELMARQS");
}

QString NaglowekBleduZasobu2()
{
    // The leading CR sets this heading apart from the first resource's error; it is there even
    // when only the second one failed.
    return CR + QStringLiteral("Błąd testu https://") + SerwerAktualizacji() + QStringLiteral(":") + CR;
}

// Either error alone makes the result an error; with both, the first resource's comes first.
TWynikTestu ZlozWynikTestu(const QString& p_BladZasobu1, const QString& p_BladZasobu2)
{
    QString bledy;
    if (!p_BladZasobu1.isEmpty())
        bledy = NaglowekBleduZasobu1() + p_BladZasobu1;
    if (!p_BladZasobu2.isEmpty())
        bledy += NaglowekBleduZasobu2() + p_BladZasobu2;
    if (bledy.isEmpty())
        return {KomunikatSukcesuTestu, TMsgDlgType::mtInformation};
    return {bledy, TMsgDlgType::mtError};
}

TWynikTestu WykonajTestPobierania()
{
    TMemoryStream strumien;
    const QString blad1 = Pobierz(AdresZasobu1(), strumien);
    // Empties the stream so the second download does not follow the first one's bytes. The second
    // runs even if the first failed, so one test reports on both servers.
    strumien.SetSize(0);
    const QString blad2 = Pobierz(AdresZasobu2(), strumien);
    return ZlozWynikTestu(blad1, blad2);
}

} // namespace kw
