#include "KWFunkcje/Srodowisko.h"

#include "platforma/DataCzas.h"
#include "platforma/KWStringList.h"
#include "platforma/KodowanieZnakow.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <future>
#include <sys/file.h>
#include <unistd.h>

using namespace kw;

namespace {

class DziennikTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InicjujSrodowisko({"tester-pobierania", "-(KatalogDanych)" + FTmp.filePath("dane")});
        ZerujZegarObcinaniaDziennika();
    }
    void TearDown() override
    {
        UstawObcinanieDziennika({});
        FinalizujSrodowisko();
    }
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
    ASSERT_TRUE(WriteErrorLog("drugi\rwiersz", {}, 0, true));
    const QByteArray tresc = Tresc(ErrorLogPath());
    EXPECT_TRUE(tresc.startsWith("\xEF\xBB\xBF-> 2024-05-01 13:02:07\tpierwszy błąd\r\n"))
        << tresc.toStdString();
    const QString drugi = QString::fromUtf8(tresc.mid(tresc.indexOf("\r\n") + 2));
    EXPECT_TRUE(
        QRegularExpression("^-> \\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\tV [^\t]+\tdrugi\rwiersz\r\n$")
            .match(drugi)
            .hasMatch())
        << drugi.toStdString();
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
    const QByteArray nowa = tresc.mid(tresc.lastIndexOf("-> "));
    EXPECT_TRUE(nowa.endsWith("\tpo obcięciu\r\n"));
    EXPECT_LE(tresc.size() - nowa.size(), 524288 + 3);
    EXPECT_GT(tresc.size() - nowa.size(), 524288 - 200) << "only the oldest lines go";
    EXPECT_TRUE(tresc.startsWith("\xEF\xBB\xBF"));
    // Whole lines were removed from the top: the kept part starts on a line.
    EXPECT_TRUE(QRegularExpression("^\\d+\\.+\r\n").match(QString::fromUtf8(tresc.mid(3, 200))).hasMatch());
    EXPECT_TRUE(tresc.contains(QByteArray::number(3 * 1024 * 1024 / 100).leftJustified(98, '.')));

    // Oversized again within ten minutes: appended, not trimmed.
    Wypelnij(plik, 3 * 1024 * 1024);
    ASSERT_TRUE(WriteErrorLog("bez obcinania"));
    EXPECT_GT(Tresc(plik).size(), 3 * 1024 * 1024);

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
    f.write(QByteArray(1200, 'x'));
    f.close();

    KWStringList widziane;
    UstawObcinanieDziennika([&](KWStringList& p_Linie, qint64 p_Docelowy) {
        EXPECT_EQ(p_Docelowy, 500);
        widziane = p_Linie;
        p_Linie.Delete(p_Linie.Count() - 1);
        p_Linie.Delete(0);
    });
    ASSERT_TRUE(WriteErrorLog("nowa", plik, 1000));
    EXPECT_EQ(widziane.Count(), 4);
    const QByteArray tresc = Tresc(plik);
    EXPECT_TRUE(tresc.startsWith(QByteArray("\xEF\xBB\xBFzażółć 1250\r\nzażółć utf8\r\n-> ")))
        << tresc.toStdString();

    // -1 never trims.
    const QString bezLimitu = FTmp.filePath("bez-limitu.txt");
    Wypelnij(bezLimitu, 3 * 1024 * 1024);
    ZerujZegarObcinaniaDziennika();
    ASSERT_TRUE(WriteErrorLog("x", bezLimitu, -1));
    EXPECT_GT(Tresc(bezLimitu).size(), 3 * 1024 * 1024);
}

TEST_F(DziennikTest, LinesThatAreNotUtf8AreReadInTheSystemCodePage)
{
    struct TStrona
    {
        explicit TStrona(int p_Strona) { UstawSystemowaStronaKodowa(p_Strona); }
        ~TStrona() { UstawSystemowaStronaKodowa(cpPolskiAnsi); }
    } strona(cpCyrylica);
    const QString plik = FTmp.filePath("cyrylica.txt");
    QFile f(plik);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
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
    EXPECT_GE(czas.elapsed(), 2 * 150);
}
