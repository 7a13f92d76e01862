/*
 * Checks the error log that WriteErrorLog appends to: its encoding and line layout, its trimming
 * by size, and its refusal of files that are locked, linked, special or owned by someone else. The
 * fixture starts the environment with a data directory below a temporary folder, so ErrorLogPath
 * leads there. A typical test puts a file on disk by itself, calls WriteErrorLog and compares the
 * raw bytes read back. The trimming clock and the trimming callback are set through free functions
 * and outlive a test, so the fixture clears the clock before a test and the callback after it.
 */
#include "KWFunkcje/Srodowisko.h"

#include "platforma/DataCzas.h"
#include "platforma/KWStringList.h"
#include "platforma/KodowanieZnakow.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <future>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace kw;

namespace {

class DziennikTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The first item takes the place of the program name, as in argv; the parameters come
        // after it.
        InicjujSrodowisko({"tester-pobierania", "-(KatalogDanych)" + FTmp.filePath("dane")});
        // A trim in an earlier test may be less than ten minutes old, and would keep this test's
        // log from being trimmed.
        ZerujZegarObcinaniaDziennika();
    }
    void TearDown() override
    {
        // A callback installed by a test captures that test's locals by reference, so it must not
        // remain for a later write.
        UstawObcinanieDziennika({});
        FinalizujSrodowisko();
    }
    // Reads without text translation, so the BOM and CRLF stay visible. A file that cannot be
    // opened gives the same empty array as an empty one.
    static QByteArray Tresc(const QString& p_Plik)
    {
        QFile f(p_Plik);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // A log of p_Rozmiar bytes of numbered 100-byte lines.
    void Wypelnij(const QString& p_Plik, qint64 p_Rozmiar)
    {
        QFile f(p_Plik);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Rounds up to whole lines: for 3145728 bytes i runs from 0 to 31457, which gives 31458
        // lines or 3145800 bytes. The filler has neither a BOM nor a "-> " mark.
        for (qint64 i = 0; i * 100 < p_Rozmiar; ++i)
            f.write(QByteArray::number(i).leftJustified(98, '.') + "\r\n");
    }

    QTemporaryDir FTmp;
};

} // namespace

TEST_F(DziennikTest, NewLogIsUtf8WithBomAndCrlfLines)
{
    ASSERT_TRUE(
        WriteErrorLog("pierwszy błąd", {}, 0, false, EncodeDate(2024, 5, 1) + EncodeTime(13, 2, 7, 0)));
    // A lone carriage return must stay inside the message, because only CRLF ends an entry. This
    // call passes true where the first passed false, and only this entry has the V field.
    ASSERT_TRUE(WriteErrorLog("drugi\rwiersz", {}, 0, true));
    const QByteArray tresc = Tresc(ErrorLogPath());
    EXPECT_TRUE(tresc.startsWith("\xEF\xBB\xBF-> 2024-05-01 13:02:07\tpierwszy błąd\r\n"))
        << tresc.toStdString();
    // Adding 2 steps over the CRLF of the first entry. No time was passed for the second one, so
    // only the shape of its stamp can be checked.
    const QString drugi = QString::fromUtf8(tresc.mid(tresc.indexOf("\r\n") + 2));
    EXPECT_TRUE(
        QRegularExpression("^-> \\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\tV [^\t]+\tdrugi\rwiersz\r\n$")
            .match(drugi)
            .hasMatch())
        << drugi.toStdString();
    // The BOM opens a new file; appending must not repeat it.
    EXPECT_EQ(tresc.count("\xEF\xBB\xBF"), 1);
}

TEST_F(DziennikTest, NameWithoutDirectoryGoesToTheDataDirectory)
{
    ASSERT_TRUE(WriteErrorLog("x", "UpdateActions.txt", 102400));
    EXPECT_TRUE(QFile::exists(GetDataDirectory() + "UpdateActions.txt"));
}

TEST_F(DziennikTest, ThreeMegabyteLogIsTrimmedOnceInTenMinutes)
{
    const QString plik = ErrorLogPath();
    Wypelnij(plik, 3 * 1024 * 1024);
    ASSERT_TRUE(WriteErrorLog("po obcięciu"));
    const QByteArray tresc = Tresc(plik);
    // Filler lines hold no "-> ", so its last occurrence is the start of the new entry.
    const QByteArray nowa = tresc.mid(tresc.lastIndexOf("-> "));
    EXPECT_TRUE(nowa.endsWith("\tpo obcięciu\r\n"));
    // The 3 bytes are the BOM. Whole 100-byte lines that fit in 524288 come to 5242, or 524200
    // bytes, which lies between both bounds; cutting two lines too many would fail the lower one.
    EXPECT_LE(tresc.size() - nowa.size(), 524288 + 3);
    EXPECT_GT(tresc.size() - nowa.size(), 524288 - 200) << "only the oldest lines go";
    EXPECT_TRUE(tresc.startsWith("\xEF\xBB\xBF"));
    // Whole lines were removed from the top: the kept part starts on a line.
    EXPECT_TRUE(QRegularExpression("^\\d+\\.+\r\n").match(QString::fromUtf8(tresc.mid(3, 200))).hasMatch());
    // 3145728 / 100 is 31457, the number of the last filler line, so the newest old line must
    // survive.
    EXPECT_TRUE(tresc.contains(QByteArray::number(3 * 1024 * 1024 / 100).leftJustified(98, '.')));

    // Oversized again within ten minutes: appended, not trimmed.
    Wypelnij(plik, 3 * 1024 * 1024);
    ASSERT_TRUE(WriteErrorLog("bez obcinania"));
    EXPECT_GT(Tresc(plik).size(), 3 * 1024 * 1024);

    // Clearing the clock stands in for ten minutes going by.
    ZerujZegarObcinaniaDziennika();
    ASSERT_TRUE(WriteErrorLog("znowu"));
    EXPECT_LE(Tresc(plik).size(), 524288 + 200);
}

TEST_F(DziennikTest, TrimDecodesEachLineAndHonoursLimits)
{
    const QString plik = FTmp.filePath("maly.txt");
    QFile f(plik);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // One line in code page 1250, one in UTF-8, then filler past a 1000-byte limit.
    f.write("stara linia\r\nza\xBF\xF3\xB3\xE6 1250\r\nzażółć utf8\r\n");
    // The filler has no line end, yet it has to count as the fourth line.
    f.write(QByteArray(1200, 'x'));
    f.close();

    KWStringList widziane;
    // The callback takes over the choice of lines to drop. Its target is half the limit passed to
    // WriteErrorLog, 1000 / 2 = 500.
    UstawObcinanieDziennika([&](KWStringList& p_Linie, qint64 p_Docelowy) {
        EXPECT_EQ(p_Docelowy, 500);
        // Copied before the deletions, so the count below is that of the lines as they were read.
        widziane = p_Linie;
        p_Linie.Delete(p_Linie.Count() - 1);
        p_Linie.Delete(0);
    });
    ASSERT_TRUE(WriteErrorLog("nowa", plik, 1000));
    EXPECT_EQ(widziane.Count(), 4);
    const QByteArray tresc = Tresc(plik);
    // Only the two middle lines remain, and the 1250 bytes BF F3 B3 E6 have become "żółć" in
    // UTF-8, while the line that already was UTF-8 is not converted twice.
    EXPECT_TRUE(tresc.startsWith(QByteArray("\xEF\xBB\xBFzażółć 1250\r\nzażółć utf8\r\n-> ")))
        << tresc.toStdString();

    // -1 never trims.
    const QString bezLimitu = FTmp.filePath("bez-limitu.txt");
    Wypelnij(bezLimitu, 3 * 1024 * 1024);
    // The trim above started the ten minutes; without this the file would stay long because of the
    // clock and not because of -1.
    ZerujZegarObcinaniaDziennika();
    ASSERT_TRUE(WriteErrorLog("x", bezLimitu, -1));
    EXPECT_GT(Tresc(bezLimitu).size(), 3 * 1024 * 1024);
}

TEST_F(DziennikTest, LinesThatAreNotUtf8AreReadInTheSystemCodePage)
{
    // The destructor restores the Polish code page even when an ASSERT leaves the test early, so
    // later tests do not decode in Cyrillic.
    struct TStrona
    {
        explicit TStrona(int p_Strona) { UstawSystemowaStronaKodowa(p_Strona); }
        ~TStrona() { UstawSystemowaStronaKodowa(cpPolskiAnsi); }
    } strona(cpCyrylica);
    const QString plik = FTmp.filePath("cyrylica.txt");
    QFile f(plik);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // These six bytes are "Привет" in code page 1251 and are not valid UTF-8, so a fixed fallback
    // to 1250 would give other letters.
    f.write("\xCF\xF0\xE8\xE2\xE5\xF2\r\n" + QByteArray(1200, 'x'));
    f.close();

    KWStringList widziane;
    UstawObcinanieDziennika([&](KWStringList& p_Linie, qint64) { widziane = p_Linie; });
    ASSERT_TRUE(WriteErrorLog("nowa", plik, 1000));
    ASSERT_EQ(widziane.Count(), 2);
    EXPECT_EQ(widziane[0], QString("Привет"));
}

TEST_F(DziennikTest, LogHeldByAnotherWriterCostsTheAttemptsInsteadOfHanging)
{
    const QString plik = ErrorLogPath();
    ASSERT_TRUE(WriteErrorLog("przed"));
    // A flock belongs to the open file description, so a descriptor opened separately conflicts
    // with the writer's even within one process.
    const int obcy = ::open(QFile::encodeName(plik).constData(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(obcy, 0);
    ASSERT_EQ(::flock(obcy, LOCK_EX), 0);

    auto zapis = std::async(std::launch::async, [] { return WriteErrorLog("w czasie blokady"); });
    const bool zakonczony = zapis.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
    // Released in any case, so a waiting writer cannot hang the test.
    ::flock(obcy, LOCK_UN);
    ::close(obcy);
    EXPECT_TRUE(zakonczony) << "the writer waited for the lock";
    EXPECT_FALSE(zapis.get());

    // The refused entry is dropped, not queued: once the lock is gone only the new one appears.
    ASSERT_TRUE(WriteErrorLog("po zwolnieniu"));
    const QByteArray tresc = Tresc(plik);
    EXPECT_FALSE(tresc.contains("w czasie blokady"));
    EXPECT_TRUE(tresc.contains("\tpo zwolnieniu\r\n"));
}

TEST_F(DziennikTest, UnwritableLogFailsAfterThreeAttempts)
{
    QElapsedTimer czas;
    czas.start();
    EXPECT_FALSE(WriteErrorLog("x", FTmp.filePath("brak/katalogu/log.txt")));
    // Three attempts have two pauses of 150 ms between them, so a failure takes at least 300 ms.
    EXPECT_GE(czas.elapsed(), 2 * 150);
}

TEST_F(DziennikTest, LinkInPlaceOfTheLogIsNeverWrittenThrough)
{
    // The user's own file, larger than the log's limit, behind a link named as the log.
    const QString cudzy = FTmp.filePath("dokument.txt");
    Wypelnij(cudzy, 3 * 1024 * 1024);
    const QByteArray przed = Tresc(cudzy);
    // Nothing has been logged in this test yet, so the name is still free for the link.
    ASSERT_TRUE(QFile::link(cudzy, ErrorLogPath()));

    EXPECT_FALSE(WriteErrorLog("dopisany"));
    EXPECT_EQ(Tresc(cudzy), przed) << "neither appended to nor trimmed";
    EXPECT_TRUE(QFileInfo(ErrorLogPath()).isSymLink()) << "the link stays a link";

    // A dangling link is not followed to create its target either.
    const QString cel = FTmp.filePath("nowy-cel.txt");
    const QString dziennik = FTmp.filePath("dane/Inny.txt");
    ASSERT_TRUE(QFile::link(cel, dziennik));
    EXPECT_FALSE(WriteErrorLog("x", "Inny.txt"));
    EXPECT_FALSE(QFile::exists(cel));
}

TEST_F(DziennikTest, TrimmingReplacesOnlyTheLogItself)
{
    // Trimming writes a new file beside the log and renames it into place.
    const QString plik = ErrorLogPath();
    Wypelnij(plik, 3 * 1024 * 1024);
    // The replacement is a new file, so the mode has to be carried over to it explicitly.
    ASSERT_EQ(::chmod(QFile::encodeName(plik).constData(), 0640), 0);
    ASSERT_TRUE(WriteErrorLog("po obcieciu"));
    EXPECT_LE(QFileInfo(plik).size(), 524288 + 200);
    EXPECT_FALSE(QFileInfo(plik).isSymLink());
    struct stat info;
    ASSERT_EQ(::stat(QFile::encodeName(plik).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u) << "the trimmed log keeps its mode";
    // Hidden is included so that a leftover whose name begins with a dot is seen too.
    EXPECT_EQ(QDir(FTmp.filePath("dane")).entryList(QDir::Files | QDir::Hidden), QStringList{"Errors.txt"})
        << "no temporary file is left beside it";
}

TEST_F(DziennikTest, FifoOrDirectoryInPlaceOfTheLogIsSkippedAtOnce)
{
    const QString fifo = FTmp.filePath("dane/fifo.txt");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    ASSERT_TRUE(QDir().mkpath(FTmp.filePath("dane/katalog.txt")));

    for (const char* nazwa : {"fifo.txt", "katalog.txt"}) {
        // Run apart, so a writer that blocks fails the test instead of hanging it.
        auto zapis = std::async(std::launch::async, [nazwa] { return WriteErrorLog("x", nazwa); });
        ASSERT_EQ(zapis.wait_for(std::chrono::seconds(10)), std::future_status::ready) << nazwa;
        EXPECT_FALSE(zapis.get()) << nazwa;
    }
    // Nothing went into the FIFO.
    const int czytelnik = ::open(QFile::encodeName(fifo).constData(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(czytelnik, 0);
    char bajt;
    // An empty FIFO reads 0 when no writer holds it and -1 when one does; a written byte would
    // give 1.
    EXPECT_LE(::read(czytelnik, &bajt, 1), 0);
    ::close(czytelnik);

    QElapsedTimer czas;
    czas.start();
    EXPECT_FALSE(WriteErrorLog("x", "fifo.txt"));
    // One pause between attempts lasts 150 ms, so a shorter time proves that there was none.
    EXPECT_LT(czas.elapsed(), 150) << "a permanent refusal costs no attempts";
}

TEST_F(DziennikTest, LogOfAnotherUserIsSkipped)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "giving a file to another user needs root";
    const QString plik = ErrorLogPath();
    ASSERT_TRUE(WriteErrorLog("pierwszy"));
    ASSERT_EQ(::chown(QFile::encodeName(plik).constData(), 65534, 65534), 0);
    const QByteArray przed = Tresc(plik);
    // Root could write to this file all the same, so the refusal has to come from comparing owners
    // and not from file permissions.
    EXPECT_FALSE(WriteErrorLog("drugi"));
    EXPECT_EQ(Tresc(plik), przed);
}
