// The data directory: chosen at start-up from the command line, the registry
// or the shared data folder, created, and checked for write access.
#include "KWFunkcje/Srodowisko.h"
#include "KWFunkcje/Srodowisko/StanSrodowiska.h"

#include "platforma/DataCzas.h"
#include "platforma/Producent.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUuid>

#include <cstdio>
#include <cstdlib>

namespace kw {

namespace {

const QString WartoscKatalog = QStringLiteral("Katalog danych");
const QString WartoscDataZapisu = QStringLiteral("Data zapisu");

constexpr int KodBrakKataloguUslugi = 102;
constexpr int KodBrakDostepu = 101;

[[noreturn]] void ZakonczStart(const QString& p_Tekst, int p_Kod)
{
    ReportStartupError(p_Tekst);
    std::fflush(stdout);
    std::fflush(stderr);
    std::exit(p_Kod);
}

QString CzytajRejestr(const QString& p_Nazwa, TKluczGlowny p_Root)
{
    // A missing value reads as empty text, as the callers want it.
    QString wartosc;
    return ReadRegistryString(p_Nazwa, srodowisko::KluczProduktu(), p_Root, wartosc) ? wartosc : QString();
}

// "yymmddhhnn" is past 32 bits since 2022: the stamp is read as 64-bit.
qint64 CzytajStempel(TKluczGlowny p_Root)
{
    bool ok = false;
    const qint64 stempel = CzytajRejestr(WartoscDataZapisu, p_Root).trimmed().toLongLong(&ok);
    return ok ? stempel : 0;
}

// The stored setting, or empty text when neither root holds one.
QString KatalogZRejestru()
{
    QString katalog;
    if (CzytajStempel(TKluczGlowny::HKEY_CURRENT_USER) >= CzytajStempel(TKluczGlowny::HKEY_LOCAL_MACHINE))
        katalog = CzytajRejestr(WartoscKatalog, TKluczGlowny::HKEY_CURRENT_USER);
    if (srodowisko::Pusty(katalog))
        katalog = CzytajRejestr(WartoscKatalog, TKluczGlowny::HKEY_LOCAL_MACHINE);
    if (srodowisko::Pusty(katalog))
        return {};
    return srodowisko::ZUkosnikiem(katalog.trimmed());
}

void ZapiszPrzeniesienie(const QString& p_Katalog)
{
    const QString klucz = srodowisko::KluczProduktu();
    // The relocation is in force either way; a setting that cannot be stored
    // is asked for again at the next start.
    if (WriteRegistryValues({WartoscKatalog + u'=' + p_Katalog}, klucz, TKluczGlowny::HKEY_CURRENT_USER))
        static_cast<void>(WriteRegistryValues(
            {WartoscDataZapisu + u'=' + FormatDateTime(QStringLiteral("yymmddhhnn"), Now())}, klucz,
            TKluczGlowny::HKEY_CURRENT_USER));
}

void UstawKatalog(const QString& p_Katalog)
{
    std::lock_guard blokada(srodowisko::BlokadaSrodowiska());
    srodowisko::Stan().DataDirectory = p_Katalog;
}

// The 64 characters of the lock file name.
constexpr char AlfabetBlokady[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz@#";
const QString TekstTestowy = QStringLiteral("KW Testowy tekst");

QByteArray BajtyTekstuTestowego()
{
    QByteArray bajty;
    for (QChar c : TekstTestowy) {
        bajty.append(static_cast<char>(c.unicode() & 0xFF));
        bajty.append(static_cast<char>(c.unicode() >> 8));
    }
    return bajty;
}

bool ProbaZapisu(const QString& p_Plik)
{
    {
        QFile plik(p_Plik);
        if (!plik.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return false;
    }
    const QByteArray tekst = BajtyTekstuTestowego();
    {
        QFile plik(p_Plik);
        if (!plik.open(QIODevice::WriteOnly | QIODevice::ExistingOnly) || plik.write(tekst) != tekst.size())
            return false;
    }
    QFile plik(p_Plik);
    return plik.open(QIODevice::ReadOnly) && plik.readAll() == tekst;
}

} // namespace

QString NazwaPlikuBlokady(const std::uint8_t (&p_Guid)[16])
{
    QString nazwa;
    unsigned grupa = 0;
    int bitow = 0;
    for (int i = 15; i >= 0; --i)
        for (int bit = 7; bit >= 0; --bit) {
            grupa = (grupa << 1) | ((p_Guid[i] >> bit) & 1u);
            if (++bitow == 6) {
                nazwa += QLatin1Char(AlfabetBlokady[grupa]);
                grupa = 0;
                bitow = 0;
            }
        }
    if (bitow > 0)
        nazwa += QLatin1Char(AlfabetBlokady[grupa]);
    return nazwa + QStringLiteral(".lock");
}

bool TestWriteAccess(const QString& p_Katalog)
{
    try {
        // The GUID's bytes in the original's memory order: three little-endian
        // words, then the last eight bytes.
        const QUuid uuid = QUuid::createUuid();
        std::uint8_t bajty[16];
        const QByteArray rfc = uuid.toRfc4122();
        const int kolejnosc[16] = {3, 2, 1, 0, 5, 4, 7, 6, 8, 9, 10, 11, 12, 13, 14, 15};
        for (int i = 0; i < 16; ++i)
            bajty[i] = static_cast<std::uint8_t>(rfc[kolejnosc[i]]);
        const QString plik = srodowisko::ZUkosnikiem(p_Katalog) + NazwaPlikuBlokady(bajty);

        const bool zapisano = ProbaZapisu(plik);
        // A lock file that cannot be deleted fails the test as well.
        const bool usunieto = !QFileInfo::exists(plik) || QFile::remove(plik);
        return zapisano && usunieto;
    } catch (...) {
        return false;
    }
}

QString GetCommonDataDirectory()
{
    const QString dane = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (dane.isEmpty())
        return ProgramDirectory();
    return srodowisko::ZUkosnikiem(dane) + FolderProducenta() + u'/';
}

namespace srodowisko {

void UstalKatalogDanych()
{
    const bool usluga = Stan().ServiceMode;
    QString katalog;
    QString parametr;
    // Only a directory taken from the stored setting is worth replacing there:
    // one mistyped on the command line or in the parameters file must not
    // overwrite what the user stored.
    bool zUstawienia = false;
    if (GetParameter(QStringLiteral("KatalogDanych"), parametr) && !Pusty(parametr)) {
        katalog = ZUkosnikiem(parametr.trimmed());
    } else if (usluga) {
        ZakonczStart(QStringLiteral("Brak wymaganego parametru KatalogDanych dla trybu usługi."),
                     KodBrakKataloguUslugi);
    } else {
        katalog = KatalogZRejestru();
        zUstawienia = !katalog.isEmpty();
        if (!zUstawienia)
            katalog = GetCommonDataDirectory();
    }

    const bool bladTworzenia = !QDir().mkpath(katalog);
    if (!usluga && (bladTworzenia || !TestWriteAccess(katalog))) {
        QString nowy = GetCommonDataDirectory();
        if (!QDir().mkpath(nowy))
            nowy = Stan().ProgramDirectory;
        const QString powod = QDir(katalog).exists()
                                  ? QStringLiteral("Brak uprawnień do zapisu i modyfikacji "
                                                   "w katalogu danych: %1")
                                  : QStringLiteral("Błąd tworzenia katalogu danych: %1");
        ReportStartupError(powod.arg(katalog) + u'\r' +
                           QStringLiteral("Zmieniono katalog danych na katalog: %1").arg(nowy));
        if (zUstawienia)
            ZapiszPrzeniesienie(nowy);
        katalog = nowy;
    }
    UstawKatalog(katalog);

    if (!TestWriteAccess(katalog))
        ZakonczStart(QStringLiteral("Brak uprawnień do zapisu i modyfikacji w katalogu danych: %1\r"
                                    "Jeśli posiadasz odpowiednie uprawnienia, sprawdź, czy dostęp do folderu "
                                    "nie jest blokowany przez program antywirusowy.\r\r"
                                    "Program zostanie zamknięty.")
                         .arg(katalog),
                     KodBrakDostepu);
}

} // namespace srodowisko

} // namespace kw
