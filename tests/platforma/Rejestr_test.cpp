/*
 * Checks registry-style settings that are kept in INI files, one file per product key, below a
 * user folder or a machine folder. Values are written as name=value texts and read back by name,
 * key path and root. Failures are reported as false. The machine folder can be redirected, and the
 * tests that do so set it back before they end.
 */
#include "platforma/Rejestr.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace kw;

namespace {
const QString Klucz = QStringLiteral("Software\\TorvanSoftware\\ProduktTestowy");
}

TEST(Rejestr, UserKeyLivesInTheConfigFolder)
{
    ASSERT_TRUE(WriteRegistryValues({"Katalog danych=/srv/dane/", "Data zapisu=2405011302"}, Klucz,
                                    TKluczGlowny::HKEY_CURRENT_USER));
    // Goes to a subkey of the same product. The reads below need the values of the first write to
    // survive this second one.
    ASSERT_TRUE(WriteRegistryValues({"Okno=1"}, Klucz + "\\Okna\\Glowne", TKluczGlowny::HKEY_CURRENT_USER));
    // The two path parts after Software become the folder and the file name, so the user key ends
    // up as one file in the configuration folder.
    const QString plik = PlikRejestru(Klucz, TKluczGlowny::HKEY_CURRENT_USER);
    EXPECT_EQ(plik, QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                        "/TorvanSoftware/ProduktTestowy.ini");

    QString wartosc;
    EXPECT_TRUE(ReadRegistryString("katalog danych", Klucz, TKluczGlowny::HKEY_CURRENT_USER, wartosc));
    EXPECT_EQ(wartosc, QString("/srv/dane/"));
    EXPECT_TRUE(
        ReadRegistryString("Okno", Klucz + "\\Okna\\Glowne", TKluczGlowny::HKEY_CURRENT_USER, wartosc));
    EXPECT_EQ(wartosc, QString("1"));
    // A subkey has its own names: Okno was written below Okna\Glowne and must not show up in the
    // parent key.
    EXPECT_FALSE(ReadRegistryString("Okno", Klucz, TKluczGlowny::HKEY_CURRENT_USER, wartosc));
}

TEST(Rejestr, MachineKeyAndUnkeptPaths)
{
    QTemporaryDir maszyna;
    // Redirects machine keys to a temporary folder, so the test needs no rights to a system path.
    // No file exists there yet, and the first read returns false.
    UstawKatalogRejestruMaszyny(maszyna.path());
    QString wartosc;
    EXPECT_FALSE(ReadRegistryString("Katalog danych", Klucz, TKluczGlowny::HKEY_LOCAL_MACHINE, wartosc));
    ASSERT_TRUE(WriteRegistryValues({"Katalog danych=/opt/x/"}, Klucz, TKluczGlowny::HKEY_LOCAL_MACHINE));
    EXPECT_TRUE(QFile::exists(maszyna.filePath("TorvanSoftware/ProduktTestowy.ini")));
    EXPECT_TRUE(ReadRegistryString("Katalog danych", Klucz, TKluczGlowny::HKEY_LOCAL_MACHINE, wartosc));
    EXPECT_EQ(wartosc, QString("/opt/x/"));
    // The redirection outlives this test, but the temporary folder does not, so it has to be
    // undone here.
    UstawKatalogRejestruMaszyny({});

    // Refused are a key of another vendor, a key with no product part, and "..", which as a path
    // part would lead out of the folder.
    for (const char* klucz :
         {"Software\\Inna\\Produkt", "Software\\TorvanSoftware", "Software\\TorvanSoftware\\.."})
        EXPECT_FALSE(WriteRegistryValues({"a=1"}, klucz, TKluczGlowny::HKEY_CURRENT_USER)) << klucz;
    // A value with a line break would become two INI lines.
    EXPECT_FALSE(WriteRegistryValues({"a=1\nb=2"}, Klucz, TKluczGlowny::HKEY_CURRENT_USER));
    // Without an equals sign there is no way to tell the name from the value.
    EXPECT_FALSE(WriteRegistryValues({"bez wartości"}, Klucz, TKluczGlowny::HKEY_CURRENT_USER));
}

// Keeps the bytes of the user file, makes a machine write fail, and compares the user file again.
TEST(Rejestr, FailedWriteKeepsTheFile)
{
    ASSERT_TRUE(WriteRegistryValues({"A=1"}, Klucz, TKluczGlowny::HKEY_CURRENT_USER));
    const QString plik = PlikRejestru(Klucz, TKluczGlowny::HKEY_CURRENT_USER);
    QFile before(plik);
    ASSERT_TRUE(before.open(QIODevice::ReadOnly));
    const QByteArray content = before.readAll();
    before.close();

    // The folder of the file replaced by a regular file: the write must fail cleanly.
    QTemporaryDir maszyna;
    // A regular file now holds the name that the folder needs, so the folder cannot be created,
    // whatever rights the test runs with.
    QFile blocker(maszyna.filePath("TorvanSoftware"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    UstawKatalogRejestruMaszyny(maszyna.path());
    EXPECT_FALSE(WriteRegistryValues({"A=2"}, Klucz, TKluczGlowny::HKEY_LOCAL_MACHINE));
    UstawKatalogRejestruMaszyny({});

    QFile after(plik);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), content);
}
