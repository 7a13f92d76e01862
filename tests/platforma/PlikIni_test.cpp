/*
 * Checks an INI reader and writer: line parsing, text encodings, refusal of unsuitable files, and
 * saving. Text is parsed either directly from a string or from a file, and lookups then go by
 * section and key without regard to case. Refusals are raised as exceptions, with EFOpenError for
 * what cannot be opened as a regular file.
 */
#include "platforma/PlikIni.h"
#include "platforma/Strumienie.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <memory>
#include <sys/stat.h>
#include <thread>

using namespace kw;

TEST(TPlikIni, ReadsWithTheRuntimeRules)
{
    // One text mixes the three line endings \r\n, \n and a lone \r, blanks around names and
    // values, a comment, a repeated key, a repeated section, and a line before the first section.
    const TPlikIni ini = TPlikIni::ZTekstu(QStringLiteral("przed=sekcją\r\n"
                                                          "  [Params]  \r\n"
                                                          "; Offline=1\r\n"
                                                          "  ConnectTimeout =  5000 \n"
                                                          "Lista=a,b,%41\\n\r"
                                                          "connecttimeout=9\n"
                                                          "bez znaku równości\n"
                                                          "Pusty=\n"
                                                          "[params]\n"
                                                          "Drugi=1\n"
                                                          "[Inna]\n"
                                                          "Klucz=x=y\n"));
    // Names and values are trimmed, and the first of two equal keys wins, so the later
    // connecttimeout=9 is not seen.
    EXPECT_EQ(ini.ReadString("PARAMS", "connecttimeout"), QString("5000"));
    // Values are taken literally: the commas make no list, %41 does not become A, and the
    // backslash followed by n stays two characters.
    EXPECT_EQ(ini.ReadString("Params", "Lista"), QString("a,b,%41\\n"));
    // The line is split at the first equals sign; later ones belong to the value.
    EXPECT_EQ(ini.ReadString("Inna", "Klucz"), QString("x=y"));
    // An empty value still counts as present, whereas a line with no equals sign defines no key.
    EXPECT_TRUE(ini.ValueExists("Params", "Pusty"));
    EXPECT_FALSE(ini.ValueExists("Params", "Offline"));
    EXPECT_FALSE(ini.ValueExists("Params", "bez znaku równości"));
    EXPECT_FALSE(ini.ValueExists("Params", "przed"));
    // The first of two equal sections is the one that is read.
    EXPECT_FALSE(ini.ValueExists("Params", "Drugi"));
    EXPECT_EQ(ini.ReadString("Brak", "x", "domyślna"), QString("domyślna"));
}

// The same word is stored in four encodings and must read back alike. The 1250 bytes cannot be
// taken for UTF-8, because 0xBF is a continuation byte with no lead byte before it. The UTF-16 row
// copies 13 code units, hence 26 bytes, in the little-endian order that its FF FE mark announces.
TEST(TPlikIni, DecodesBomUtf8And1250)
{
    QTemporaryDir dir;
    struct Case
    {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"bom.ini", QByteArray("\xEF\xBB\xBF[S]\r\nK=zażółć\r\n")},
        {"utf8.ini", QByteArray("[S]\nK=zażółć\n")},
        {"cp1250.ini", QByteArray("[S]\nK=za\xBF\xF3\xB3\xE6\n")},
        {"utf16.ini",
         QByteArray("\xFF\xFE") + QByteArray(reinterpret_cast<const char*>(u"[S]\nK=zażółć\n"), 26)},
    };
    for (const Case& c : cases) {
        QFile f(dir.filePath(c.name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.bytes);
        // Closing flushes the buffered bytes; otherwise the reader could find the file still
        // empty.
        f.close();
        EXPECT_EQ(TPlikIni::Wczytaj(f.fileName()).ReadString("s", "k"), QString("zażółć")) << c.name;
    }
}

TEST(TPlikIni, RefusesOversizedAndMissingFiles)
{
    QTemporaryDir dir;
    QFile f(dir.filePath("duzy.ini"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // One byte over the limit, the smallest size that must be refused. resize sets the length
    // without the test having to write the content.
    f.resize(TPlikIni::MaksymalnyRozmiar + 1);
    f.close();
    EXPECT_THROW(TPlikIni::Wczytaj(f.fileName()), KWException);
    EXPECT_THROW(TPlikIni::Wczytaj(dir.filePath("brak.ini")), EFOpenError);
}

TEST(TPlikIni, RefusesAFifoOrDirectoryWithoutWaiting)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath("fifo.ini");
    // Opening a FIFO for reading normally blocks until a writer appears, and none ever does here.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // Run on a thread of its own that the test never waits for, so a reader
    // that waits for a writer fails the test instead of hanging it.
    for (const QString& plik : {fifo, dir.path()}) {
        // The detached thread can outlive this loop pass, so it shares ownership of the promise. A
        // future from std::async would not do, as its destructor waits for the task.
        auto obietnica = std::make_shared<std::promise<QString>>();
        std::future<QString> odczyt = obietnica->get_future();
        std::thread([plik, obietnica] {
            try {
                TPlikIni::Wczytaj(plik);
                // This marker cannot match the expected message, so a read that succeeds also
                // fails the test.
                obietnica->set_value("<read>");
            } catch (const EFOpenError& e) {
                obietnica->set_value(e.Message());
            }
        }).detach();
        ASSERT_EQ(odczyt.wait_for(std::chrono::seconds(10)), std::future_status::ready) << plik.toStdString();
        // Just the start of the message is compared; the reason after the file name is left open.
        EXPECT_TRUE(odczyt.get().startsWith("Cannot open file \"" + plik + "\".")) << plik.toStdString();
    }
}

// Writing under another spelling replaces the value but keeps the names as first written, so one
// section and one key remain. Sections come back in the order they were created.
TEST(TPlikIni, WritesAndReadsBack)
{
    QTemporaryDir dir;
    TPlikIni ini;
    ini.WriteString("General", "Katalog danych", "/srv/dane/");
    ini.WriteString("general", "KATALOG DANYCH", "/srv/inne/");
    ini.WriteString("Opcje", "A", "1");
    ini.Zapisz(dir.filePath("r.ini"));
    const TPlikIni back = TPlikIni::Wczytaj(dir.filePath("r.ini"));
    EXPECT_EQ(back.ReadSections(), QStringList({"General", "Opcje"}));
    EXPECT_EQ(back.ReadSection("General"), QStringList({"Katalog danych"}));
    EXPECT_EQ(back.ReadString("General", "Katalog danych"), QString("/srv/inne/"));
}
