/*
 * Checks the program's environment from start to finish: the command line and parameters file,
 * version texts, the choice of data directory, temporary files, starting other programs and
 * writing to the system log. The fixture starts the environment with a made-up argument list, and
 * its TearDown finishes it and clears the registry settings a test stored. The started state is
 * global and counted, so a test that needs several starts must finish one before the next, or the
 * later arguments are ignored. Starts that should end the program run as death tests in a child
 * process, where the exit codes 101 and 102 can be checked.
 */
#include "KWFunkcje/Srodowisko.h"
#include "KWFunkcje/Srodowisko/StanSrodowiska.h"

#include "KWFunkcje/KWMessageForm.h"
#include "platforma/KWStringList.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/un.h>
#include <syslog.h>
#include <unistd.h>

#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

using namespace kw;

namespace {

class SrodowiskoTest : public ::testing::Test
{
protected:
    void Start(QStringList p_Argumenty)
    {
        // The program's own name comes first in the list, so the arguments under test begin at
        // index 1.
        p_Argumenty.prepend(QStringLiteral("tester-pobierania"));
        InicjujSrodowisko(p_Argumenty);
        FUruchomione = true;
    }
    // Starts with a data directory of its own, so no test depends on another.
    void StartZKatalogiem(QStringList p_Argumenty)
    {
        p_Argumenty.append("-(KatalogDanych)" + FTmp.filePath("dane"));
        Start(p_Argumenty);
    }
    // Returns a path, so it cannot use ASSERT, which needs a void function; after a failed open
    // the path is still returned. The file is closed, and its content written out, when f goes out
    // of scope. A second call in one test replaces the file.
    QString PlikIni(const QByteArray& p_Tresc)
    {
        const QString plik = FTmp.filePath("parametry.ini");
        QFile f(plik);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(p_Tresc);
        return plik;
    }
    void TearDown() override
    {
        if (FUruchomione)
            FinalizujSrodowisko();
        // Stored settings would otherwise take part in the next test's choice of data directory.
        QFile::remove(PlikRejestru(Klucz(), TKluczGlowny::HKEY_CURRENT_USER));
        UstawKatalogRejestruMaszyny({});
    }
    // The key under which start-up looks for the stored data directory; it depends on the product
    // name built into the test program.
    static QString Klucz() { return QStringLiteral("Software\\TorvanSoftware\\") + GetVersionProductName(); }

    QTemporaryDir FTmp;
    // Set by Start and cleared by tests that finish the environment in a loop, so that TearDown
    // does not finish it once too often.
    bool FUruchomione = false;
};

// The "<brak>" text keeps a missing value apart from one stored as empty.
QString OdczytajRejestr(const QString& p_Nazwa, const QString& p_Klucz)
{
    QString wartosc;
    return ReadRegistryString(p_Nazwa, p_Klucz, TKluczGlowny::HKEY_CURRENT_USER, wartosc) ? wartosc
                                                                                          : QString("<brak>");
}

} // namespace

TEST_F(SrodowiskoTest, SwitchesAnyPrefixAndCase)
{
    // A slash or a single dash makes a switch; a bare word or a double dash does not. Case is
    // ignored for diag but matters for burzan, so -DIAG counts and -BURZAN does not. The whole
    // name must match: -diagx is not diag.
    struct Case
    {
        QStringList argumenty;
        bool diag;
        bool burzan;
    } cases[] = {
        {{"/diag"}, true, false},   {{"-DIAG"}, true, false},
        {{"-diag"}, true, false},   {{"diag"}, false, false},
        {{"-burzan"}, false, true}, {{"-BURZAN"}, false, false},
        {{"--diag"}, false, false}, {{"-diagx", "/burzan"}, false, true},
    };
    for (const Case& c : cases) {
        StartZKatalogiem(c.argumenty);
        EXPECT_EQ(DiagnosticMode(), c.diag) << c.argumenty.join(' ').toStdString();
        EXPECT_EQ(UpdateServerFirst(), c.burzan) << c.argumenty.join(' ').toStdString();
        // Without finishing here, the next start would change nothing and the remaining rows would
        // be tested against the first row's switches.
        FinalizujSrodowisko();
        FUruchomione = false;
    }
}

TEST_F(SrodowiskoTest, NamedParameters)
{
    // The list mixes in malformed items: "-(Abc" has no closing bracket and is passed over, and
    // the slash in "/(Xyz)nie" does not introduce a named parameter. A value begins after the
    // first closing bracket, so "-(Nawias)a)b" gives "a)b".
    StartZKatalogiem({"-(Abc", "-(abc)pierwszy", "-(Abc)drugi", "/(Xyz)nie", "-(Puste)", "-(Nawias)a)b",
                      "-(Service)usluga-nie-bo-poza-trybem"});
    struct Case
    {
        const char* nazwa;
        bool wielkosc;
        bool jest;
        const char* wartosc;
    } cases[] = {
        {"Abc", false, true, "pierwszy"}, // the first match wins
        {"Abc", true, true, "drugi"},     {"ABC", true, false, ""},       {"Xyz", false, false, ""},
        {"Puste", false, true, ""},       {"Nawias", false, true, "a)b"}, {"Brak", false, false, ""},
    };
    // With case ignored, Abc finds "-(abc)pierwszy" first; with case respected that item is
    // skipped and "-(Abc)drugi" answers.
    for (const Case& c : cases) {
        // Starts non-empty to show that a missing parameter clears the output instead of leaving
        // the old text in it.
        QString wartosc = "stara";
        EXPECT_EQ(GetParameter(c.nazwa, wartosc, c.wielkosc), c.jest) << c.nazwa;
        EXPECT_EQ(wartosc, QString(c.wartosc)) << c.nazwa;
    }
}

TEST_F(SrodowiskoTest, ServiceParameterWithEmptyValueSetsServiceMode)
{
    // Service mode depends on the parameter being present, not on its value. The data directory
    // has to be given too, because this mode exits without one.
    StartZKatalogiem({"-(Service)"});
    EXPECT_TRUE(ServiceMode());
    EXPECT_EQ(ServiceName(), QString());
}

TEST_F(SrodowiskoTest, ParametersFileIsTheFallback)
{
    // The entries differ in spacing and letter case on purpose. The IniFile entry inside the file
    // must neither redirect to another file nor count as a switch.
    const QString ini = PlikIni("[Params]\r\n"
                                "offline=1\r\n"
                                "Pusty=   \r\n"
                                "ConnectTimeout=5000\r\n"
                                "Nazwa = wartość \r\n"
                                "IniFile=/inny.ini\r\n");
    StartZKatalogiem({"-(IniFile)" + ini, "-(Nazwa)z-linii"});
    EXPECT_EQ(GetIniFilePath(), ini);
    EXPECT_TRUE(IsSwitch("OFFLINE"));
    // The same blank entry is on when asked for as a switch, yet missing when asked for as a
    // parameter below.
    EXPECT_TRUE(IsSwitch("pusty"));
    EXPECT_FALSE(IsSwitch("brak"));
    EXPECT_FALSE(IsSwitch("IniFile"));

    QString wartosc;
    EXPECT_FALSE(GetParameter("Pusty", wartosc)) << "a blank value counts as missing";
    EXPECT_TRUE(GetParameter("connecttimeout", wartosc));
    EXPECT_EQ(wartosc, QString("5000"));
    // The command line hides the file's value here, while ParametrZPlikuParametrow reads the file
    // alone and returns its value with the outer spaces removed.
    EXPECT_EQ(GetParameter("Nazwa"), QString("z-linii"));
    EXPECT_EQ(ParametrZPlikuParametrow("Nazwa"), QString("wartość"));
    EXPECT_EQ(ParametrZPlikuParametrow("offline"), QString("1"));
}

TEST_F(SrodowiskoTest, SwitchInTheParametersFileCanBeTurnedOff)
{
    // The values 0, false, no, nie and off turn a switch off, whatever their letter case and
    // surrounding spaces. They are compared as text and not as numbers, so "00" still means on.
    const QString ini = PlikIni("[Params]\r\n"
                                "offline=0\r\nProxy_Autentykacja=false\r\nProxy_NTLM=NO\r\n"
                                "a=nie\r\nb= Off \r\n"
                                "c=1\r\nd=\r\ne=tak\r\nf=00\r\n");
    StartZKatalogiem({"-(IniFile)" + ini, "-b"});
    struct Przypadek
    {
        const char* Nazwa;
        bool Wlaczony;
    };
    const Przypadek przypadki[] = {
        {"offline", false},
        {"Proxy_Autentykacja", false},
        {"Proxy_NTLM", false},
        {"a", false},
        // The command line wins over the file.
        {"b", true},
        // Any other value, an empty one too, keeps meaning "on".
        {"c", true},
        {"d", true},
        {"e", true},
        {"f", true},
    };
    for (const Przypadek& p : przypadki)
        EXPECT_EQ(IsSwitch(p.Nazwa), p.Wlaczony) << p.Nazwa;
}

TEST_F(SrodowiskoTest, BlankDataDirectoryInTheFileCountsAsMissing)
{
    const QString ini = PlikIni("[Params]\nKatalogDanych=  \n");
    // Uses Start and not StartZKatalogiem, because a directory on the command line would hide the
    // blank one in the file.
    Start({"-(IniFile)" + ini});
    EXPECT_EQ(GetDataDirectory(), GetCommonDataDirectory());
}

TEST(SrodowiskoWersja, VersionTextRules)
{
    struct Case
    {
        int wersja;
        int wydanie;
        const char* tekst;
    } cases[] = {
        {407, 0, "4.07"}, {407, 2, "4.07.2"},   {0, 0, "?.??"},   {0, 5, "?.??"},
        {100, 0, "1.00"}, {1210, 3, "12.10.3"}, {7, 1, "0.07.1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TekstWersji(c.wersja, c.wydanie), QString(c.tekst)) << c.wersja << " " << c.wydanie;
    EXPECT_EQ(FormatVersionNumber(407), QString("4.07"));
    // A file without this version information gives zero and an empty name, not an error.
    EXPECT_EQ(GetVersionNumber("/bin/ls"), 0);
    EXPECT_EQ(GetVersionProductName("/bin/ls"), QString());
}

TEST_F(SrodowiskoTest, StartUpValues)
{
    StartZKatalogiem({});
    EXPECT_EQ(ProductName(), GetVersionProductName());
    EXPECT_FALSE(ProductName().isEmpty());
    EXPECT_EQ(VersionText(), TekstWersji(GetVersionNumber(), GetReleaseNumber()));
    EXPECT_TRUE(ProgramDirectory().endsWith('/'));
    EXPECT_EQ(GetIniFilePath(), ProgramDirectory() + ProductName() + ".ini");
    EXPECT_EQ(ErrorLogPath(), GetDataDirectory() + "Errors.txt");
    EXPECT_GE(ProcessorCount(), 1);
    EXPECT_FALSE(IsWow64());
    EXPECT_FALSE(IsRundll32Host());
    EXPECT_EQ(LogFormatSettings().ShortDateFormat, QString("yyyy-mm-dd"));
    EXPECT_EQ(LogFormatSettings().TimeSeparator, QChar(':'));
    EXPECT_FALSE(GetOSVer().VersionAll.isEmpty());
    EXPECT_GE(GetOSVer().enumVer, 12);

    // Counted: a second start changes nothing, the first finish keeps the values.
    InicjujSrodowisko({"x", "-diag"});
    EXPECT_FALSE(DiagnosticMode());
    // The count goes from two back to one here, so the values must last until TearDown finishes
    // the first start.
    FinalizujSrodowisko();
    EXPECT_FALSE(GetDataDirectory().isEmpty());
}

TEST_F(SrodowiskoTest, DataDirectoryFromParameterIsTrimmedAndCreated)
{
    const QString katalog = FTmp.filePath("a/b");
    // Neither "a" nor "a/b" exists yet, so the missing parent has to be created as well. The
    // spaces around the path must not become part of the name.
    Start({"-(KatalogDanych)  " + katalog + "  "});
    EXPECT_EQ(GetDataDirectory(), katalog + '/');
    EXPECT_TRUE(QFileInfo(katalog).isDir());
}

TEST_F(SrodowiskoTest, RegistryStampsChooseTheDirectory)
{
    QTemporaryDir maszyna;
    // Puts the machine's part of the registry in a temporary folder, so the test neither needs the
    // rights to the real one nor changes it.
    UstawKatalogRejestruMaszyny(maszyna.path());
    const QString uzytkownika = FTmp.filePath("uzytkownika");
    const QString maszyny = FTmp.filePath("maszyny");
    // Both stamps are past 32 bits: a 32-bit read would make them equal.
    ASSERT_TRUE(WriteRegistryValues({"Katalog danych=" + uzytkownika, "Data zapisu=2312010000"}, Klucz(),
                                    TKluczGlowny::HKEY_CURRENT_USER));
    ASSERT_TRUE(WriteRegistryValues({"Katalog danych=" + maszyny, "Data zapisu=2405011302"}, Klucz(),
                                    TKluczGlowny::HKEY_LOCAL_MACHINE));
    // 2405011302 is greater than 2312010000, so the machine's directory wins. Both numbers exceed
    // 2147483647, the largest signed 32-bit value.
    Start({});
    EXPECT_EQ(GetDataDirectory(), maszyny + '/');
    FinalizujSrodowisko();

    // Writes the stamp alone; the directory stored earlier under the same key stays. With equal
    // stamps the user's directory is preferred.
    ASSERT_TRUE(WriteRegistryValues({"Data zapisu=2405011302"}, Klucz(), TKluczGlowny::HKEY_CURRENT_USER));
    Start({});
    EXPECT_EQ(GetDataDirectory(), uzytkownika + '/');
    FinalizujSrodowisko();

    // A blank user value falls back to the machine's.
    ASSERT_TRUE(WriteRegistryValues({"Katalog danych= "}, Klucz(), TKluczGlowny::HKEY_CURRENT_USER));
    // The stamps are still equal, so the user's entry would win if it were not blank.
    Start({});
    EXPECT_EQ(GetDataDirectory(), maszyny + '/');
}

TEST_F(SrodowiskoTest, UnusableDirectoryIsRelocatedAndRememberedOnlyWhenItWasStored)
{
    // A parent that is a regular file cannot hold a directory, even for root.
    QFile plik(FTmp.filePath("plik"));
    ASSERT_TRUE(plik.open(QIODevice::WriteOnly));
    plik.close();
    // Lies below the regular file made above, so creating it fails whoever runs the test.
    const QString zly = FTmp.filePath("plik/dane");
    const QString zapisany = FTmp.filePath("zapisany");
    const QString ini = PlikIni("[Params]\r\nKatalogDanych=" + zly.toUtf8() + "\r\n");

    struct Przypadek
    {
        const char* Zrodlo;
        QStringList Argumenty;
        bool ZapisanyWRejestrze;
    };
    const Przypadek przypadki[] = {
        {"stored setting", {}, true},
        // A mistyped directory must not overwrite the user's stored setting.
        {"command line", {"-(KatalogDanych)" + zly}, false},
        {"parameters file", {"-(IniFile)" + ini}, false},
    };
    for (const Przypadek& p : przypadki) {
        // The registry is written anew for each row, because the first row's start changes it.
        // Only that row stores the bad directory; the others store a usable one that has to
        // survive. The fixed stamp shows whether start-up has rewritten the entry.
        ASSERT_TRUE(WriteRegistryValues(
            {"Katalog danych=" + (p.ZapisanyWRejestrze ? zly : zapisany), "Data zapisu=2401010000"}, Klucz(),
            TKluczGlowny::HKEY_CURRENT_USER));
        // The relocation is reported on stderr, so the capture has to surround the start.
        testing::internal::CaptureStderr();
        Start(p.Argumenty);
        const QString raport = QString::fromStdString(testing::internal::GetCapturedStderr());
        EXPECT_EQ(GetDataDirectory(), GetCommonDataDirectory()) << p.Zrodlo;
        EXPECT_TRUE(raport.contains("Błąd tworzenia katalogu danych: " + zly +
                                    "/\nZmieniono katalog danych na katalog: " + GetCommonDataDirectory()))
            << p.Zrodlo << ": " << raport.toStdString();
        if (p.ZapisanyWRejestrze) {
            EXPECT_EQ(OdczytajRejestr("Katalog danych", Klucz()), GetCommonDataDirectory()) << p.Zrodlo;
            // The new stamp depends on the current time, so only its ten digits are checked.
            EXPECT_TRUE(
                QRegularExpression("^\\d{10}$").match(OdczytajRejestr("Data zapisu", Klucz())).hasMatch());
        } else {
            EXPECT_EQ(OdczytajRejestr("Katalog danych", Klucz()), zapisany) << p.Zrodlo;
            EXPECT_EQ(OdczytajRejestr("Data zapisu", Klucz()), QString("2401010000")) << p.Zrodlo;
        }
        FinalizujSrodowisko();
        FUruchomione = false;
    }
}

TEST_F(SrodowiskoTest, RelocationThatStillFailsExits101)
{
    // In this style the child runs the test program again from the beginning instead of going on
    // from a fork, which matters when the parent may have threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Neither the shared data folder nor the program's folder can be made or
    // written (under /proc, not even by root).
    const auto ustal = [] {
        // Changed inside the lambda, which runs only in the child, so the parent keeps its own
        // XDG_DATA_HOME and state.
        qputenv("XDG_DATA_HOME", "/proc/kw-nie-ma/dane");
        srodowisko::Stan().Argumenty = QStringList{"tester-pobierania", "-(KatalogDanych)/proc/kw-nie-ma/a"};
        srodowisko::Stan().ProgramDirectory = "/proc/kw-nie-ma/program/";
        // Called directly instead of through Start, so that the ProgramDirectory set above is the
        // one it uses.
        srodowisko::UstalKatalogDanych();
    };
    // The first report already names the program's folder as the replacement, so the shared folder
    // was given up without a message of its own. The (.|\n)* parts let other output stand between
    // the expected texts.
    EXPECT_EXIT(ustal(), testing::ExitedWithCode(101),
                "Błąd tworzenia katalogu danych: /proc/kw-nie-ma/a/\nZmieniono katalog danych na katalog: "
                "/proc/kw-nie-ma/program/\n(.|\n)*Brak uprawnień do zapisu i modyfikacji w katalogu danych: "
                "/proc/kw-nie-ma/program/\n(.|\n)*Program zostanie zamknięty.");
}

TEST_F(SrodowiskoTest, WriteAccessTest)
{
    EXPECT_TRUE(TestWriteAccess(FTmp.path()));
    // The probe has to remove the file it creates; Hidden makes a leftover with a leading dot
    // visible too.
    EXPECT_TRUE(QDir(FTmp.path()).entryList(QDir::Files | QDir::Hidden).isEmpty()) << "the lock file stays";
    EXPECT_FALSE(TestWriteAccess("/proc"));
    // A missing directory is reported as not writable.
    EXPECT_FALSE(TestWriteAccess(FTmp.filePath("nie-ma")));
}

TEST(SrodowiskoBlokada, LockFileNameAlphabet)
{
    // 16 bytes are 128 bits. At six bits a character, 21 characters take 126 of them and the last
    // one holds the remaining two, so all ones end in 3 while the full characters are the 63rd
    // sign, "#".
    std::uint8_t zera[16] = {};
    EXPECT_EQ(NazwaPlikuBlokady(zera), QString(21, '0') + "0.lock");
    std::uint8_t jedynki[16];
    std::fill(std::begin(jedynki), std::end(jedynki), 0xFF);
    EXPECT_EQ(NazwaPlikuBlokady(jedynki), QString(21, '#') + "3.lock");
    // Read from the last byte down, most significant bit first.
    std::uint8_t ostatni[16] = {};
    // With 0x80 in the last byte the first six bits are 100000, or 32, which is W when A stands
    // for 10. The 0x01 in byte 0 ends up in the final two bits and gives 1.
    ostatni[15] = 0x80;
    ostatni[0] = 0x01;
    EXPECT_EQ(NazwaPlikuBlokady(ostatni), "W" + QString(20, '0') + "1.lock");
}

TEST_F(SrodowiskoTest, ServiceModeWithoutDataDirectoryExits102)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Service mode does not fall back to a default directory, so a missing parameter ends the
    // program.
    EXPECT_EXIT(Start({"-(Service)KW"}), testing::ExitedWithCode(102),
                "Brak wymaganego parametru KatalogDanych dla trybu");
}

TEST_F(SrodowiskoTest, ServiceModeWithUnwritableDirectoryExits101)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // In service mode an unwritable directory is not exchanged for another one, unlike in the
    // relocation tests: the start ends at once.
    EXPECT_EXIT(Start({"-(Service)", "-(KatalogDanych)/proc"}), testing::ExitedWithCode(101),
                "do zapisu i modyfikacji w katalogu danych: /proc/\nJe.*\n\nProgram zostanie zamkni");
}

TEST_F(SrodowiskoTest, UniqueTempFiles)
{
    StartZKatalogiem({});
    // Covers device names in either letter case, path separators, and characters that Windows does
    // not allow in file names. All are refused with an exception and not replaced.
    for (const char* prefiks : {"CON", "con", "LPT9", "Clock$", "a/b", "a\\b", "x?", "x*", "a:b", "<", "|"}) {
        try {
            CreateUniqueTempFile(prefiks);
            ADD_FAILURE() << prefiks;
        } catch (const KWException& e) {
            EXPECT_EQ(e.Message(), QString("nieprawidłowy prefiks pliku = ") + prefiks);
        }
    }

    const QString katalog = GetProcessTempDirectory();
    QStringList nazwy;
    // Eleven files take the counter past 9, which shows that it is written in base 36: the tenth
    // is "a" and the eleventh "b".
    for (int i = 0; i < 11; ++i)
        nazwy.append(QFileInfo(CreateUniqueTempFile("abc")).fileName());
    EXPECT_EQ(nazwy,
              QStringList({"abc_1.tmp", "abc_2.tmp", "abc_3.tmp", "abc_4.tmp", "abc_5.tmp", "abc_6.tmp",
                           "abc_7.tmp", "abc_8.tmp", "abc_9.tmp", "abc_a.tmp", "abc_b.tmp"}));
    QFile pierwszy(katalog + "abc_1.tmp");
    ASSERT_TRUE(pierwszy.open(QIODevice::ReadOnly));
    // The name is reserved by a real file that holds one empty line, so it is not just a name
    // handed back.
    EXPECT_EQ(pierwszy.readAll(), QByteArray("\r\n"));

    // A name taken by someone else is skipped.
    QFile obcy(katalog + "PopZWatku_1.txt");
    ASSERT_TRUE(obcy.open(QIODevice::WriteOnly));
    obcy.close();
    EXPECT_EQ(CreateUniqueTempFile("PopZWatku", ".txt"), katalog + "PopZWatku_2.txt");
    // With the last argument true the plain name is tried first, and a counter is added only once
    // that name is taken.
    EXPECT_EQ(CreateUniqueTempFile("zwykly", ".txt", true), katalog + "zwykly.txt");
    EXPECT_EQ(CreateUniqueTempFile("zwykly", ".txt", true), katalog + "zwykly_1.txt");
}

TEST_F(SrodowiskoTest, UniqueTempFileWhenTheCountersRunOut)
{
    StartZKatalogiem({});
    const QString katalog = GetProcessTempDirectory();
    // The last counter was used: the next one is the last allowed, and taken.
    {
        // The list of counters is shared, so it is changed under its lock; the braces release the
        // lock before CreateUniqueTempFile is called.
        std::lock_guard blokada(srodowisko::BlokadaNazwTymczasowych());
        KWStringList& liczniki = srodowisko::Stan().TempNameCounters;
        // The counter is kept as a number cast into the object pointer beside the prefix, so there
        // is nothing to free. Setting 99999 makes 100000 the next value.
        liczniki.SetObjects(liczniki.Add("pelny_"), reinterpret_cast<void*>(qintptr(99999)));
    }
    QFile ostatni(katalog + "pelny_" + srodowisko::LicznikBase36(100000) + ".tmp");
    ASSERT_TRUE(ostatni.open(QIODevice::WriteOnly));
    ostatni.close();
    EXPECT_EQ(CreateUniqueTempFile("pelny"), QString()) << "nothing old to clear: no name";

    // An old file of the prefix is cleared and counting starts again.
    QFile stary(katalog + "pelny_1.tmp");
    ASSERT_TRUE(stary.open(QIODevice::WriteOnly));
    stary.write("stary");
    // Written out before the time is set, because data still buffered until close would give the
    // file a fresh modification time.
    stary.flush();
    ASSERT_TRUE(
        stary.setFileTime(QDateTime::currentDateTime().addDays(-3), QFileDevice::FileModificationTime));
    stary.close();
    EXPECT_EQ(CreateUniqueTempFile("pelny"), katalog + "pelny_1.tmp");
    QFile nowy(katalog + "pelny_1.tmp");
    ASSERT_TRUE(nowy.open(QIODevice::ReadOnly));
    // The old text is gone, so the file was created anew and not merely handed out again.
    EXPECT_EQ(nowy.readAll(), QByteArray("\r\n"));
    EXPECT_EQ(CreateUniqueTempFile("pelny"), katalog + "pelny_2.tmp");
}

TEST_F(SrodowiskoTest, ProcessTempDirectoryIsPrivate)
{
    // Runs without a start: the process directory does not depend on the data directory.
    const QString katalog = GetProcessTempDirectory();
    ASSERT_FALSE(katalog.isEmpty());
    EXPECT_TRUE(katalog.startsWith(qEnvironmentVariable("XDG_RUNTIME_DIR") + "/TorvanSoftware/Proc_"));
    struct stat info;
    ASSERT_EQ(::stat(QFile::encodeName(katalog).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
}

TEST_F(SrodowiskoTest, StaleTempFilesAreFoundByTheirBase36Counter)
{
    const QDateTime dawno = QDateTime::currentDateTime().addDays(-3);
    struct Case
    {
        const char* nazwa;
        bool stary;
        bool usuniety;
    } cases[] = {
        {"t_z.tmp", true, true},   {"t_1a.tmp", true, true},   {"t_12.tmp", true, true},
        {"t_5.tmp", false, false}, {"t_x-1.tmp", true, false}, {"inny_1.tmp", true, false},
    };
    for (const Case& c : cases) {
        QFile f(FTmp.filePath(c.nazwa));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        if (c.stary) {
            // The file is still open but nothing has been written to it, so closing it keeps the
            // old time.
            ASSERT_TRUE(f.setFileTime(dawno, QFileDevice::FileModificationTime));
        }
    }
    EXPECT_EQ(srodowisko::UsunStarePlikiTymczasowe(FTmp.path(), "t_", ".tmp"), 3);
    for (const Case& c : cases)
        EXPECT_EQ(QFile::exists(FTmp.filePath(c.nazwa)), !c.usuniety) << c.nazwa;
}

TEST(SrodowiskoSystem, MachineAndSessions)
{
    const QString nazwa = GetMachineName();
    EXPECT_FALSE(nazwa.isEmpty());
    // 15 characters is the longest NetBIOS computer name, and the absence of a dot means that no
    // domain is attached.
    EXPECT_LE(nazwa.size(), 15);
    EXPECT_FALSE(nazwa.contains('.'));
    QString tekst;
    // There are two kinds of refusal: 10 returns false, while 3 raises an exception.
    EXPECT_FALSE(GetTerminalSessionInfo(10, tekst));
    EXPECT_THROW(GetTerminalSessionInfo(3, tekst), KWException);
}

TEST(SrodowiskoUruchamianie, ProgramsWithArgumentListsAndResultCodes)
{
    QTemporaryDir tmp;
    // The space and the semicolon would split the command in a shell, and no file of this exact
    // name would appear.
    const QString znacznik = tmp.filePath("uruchomiono; rm -rf x");
    int wynik = 0;
    // The argument reaches the program as one argument, never through a shell.
    EXPECT_TRUE(RunProgram("/usr/bin/touch", wynik, {znacznik}));
    // Result codes follow the ShellExecute convention: above 32 is success, up to 32 is an error,
    // and 2 means that the file was not found.
    EXPECT_GT(wynik, 32);
    // The file may appear only after RunProgram has returned, so the test polls for up to 100 * 20
    // ms, or two seconds.
    for (int i = 0; i < 100 && !QFile::exists(znacznik); ++i)
        QThread::msleep(20);
    EXPECT_TRUE(QFile::exists(znacznik));

    EXPECT_FALSE(RunProgram(tmp.filePath("nie-ma"), wynik));
    EXPECT_EQ(wynik, 2);
    EXPECT_FALSE(RunProgram("/usr/bin/touch", wynik, {}, 1, "print"));
    EXPECT_LE(wynik, 32);
}

TEST(SrodowiskoRaporty, StartupErrorBoxShowsThePathAsPlainText)
{
    const auto okno = srodowisko::OknoBleduStartu(
        "Błąd tworzenia katalogu danych: /srv/<b>dane</b>/\rZmieniono katalog danych na katalog: /x/");
    EXPECT_EQ(okno->windowTitle(), QString("Błąd"));
    // As rich text the tags would disappear from the label and the user would see a path that does
    // not exist.
    EXPECT_EQ(okno->findChild<QLabel*>("Tresc")->textFormat(), Qt::PlainText);
    EXPECT_EQ(okno->Tresc(), QString("Błąd tworzenia katalogu danych: /srv/<b>dane</b>/\n"
                                     "Zmieniono katalog danych na katalog: /x/"));
    EXPECT_EQ(okno->findChildren<QPushButton*>().size(), 1);
    EXPECT_NE(okno->findChild<QLabel*>("Ikona"), nullptr);
}

TEST(SrodowiskoRaporty, EventLogFromSeveralThreadsAtOnce)
{
    // A log socket of the test's own, so the host's syslog sees nothing.
    QTemporaryDir katalog;
    const QByteArray sciezka = QFile::encodeName(katalog.filePath("log"));
    const int dziennik = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(dziennik, 0);
    sockaddr_un adres{};
    adres.sun_family = AF_UNIX;
    // The structure was zeroed, so the copied path is followed by a null. The path must be shorter
    // than sun_path, which has 108 bytes on Linux.
    std::memcpy(adres.sun_path, sciezka.constData(), static_cast<size_t>(sciezka.size()));
    ASSERT_EQ(::bind(dziennik, reinterpret_cast<const sockaddr*>(&adres), sizeof adres), 0);
    UstawGniazdoDziennikaSystemowego(katalog.filePath("log"));
    // Read while the threads write: the socket queues only a few datagrams.
    constexpr int Watki = 4;
    constexpr int Wiadomosci = 25;
    QStringList wpisy;
    std::thread czytelnik([&] {
        // If a message is lost, recv gives up after ten seconds and the reader ends, so the test
        // fails on the count instead of hanging.
        const timeval limit{10, 0};
        ::setsockopt(dziennik, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
        char dane[4096];
        ssize_t n;
        while (wpisy.size() < Watki * Wiadomosci && (n = ::recv(dziennik, dane, sizeof dane, 0)) > 0)
            wpisy.append(QString::fromUtf8(dane, n));
    });

    // Each thread names its own source: the identity must never be swapped
    // under another thread's message.
    std::vector<std::thread> watki;
    for (int w = 0; w < Watki; ++w)
        watki.emplace_back([w] {
            // The source name changes its length with i, from one to seven x's: i = 9 gives 9 % 7
            // + 1 = 3. Mixed-up names between threads or calls therefore show in the entry.
            for (int i = 0; i < Wiadomosci; ++i)
                EXPECT_TRUE(ReportToEventLog(QString("wątek %1\rwiadomość %2").arg(w).arg(i),
                                             w == 0 ? EVENTLOG_ERROR_TYPE : EVENTLOG_INFORMATION_TYPE,
                                             QString("kw-test-%1-").arg(w) + QString(i % 7 + 1, 'x'), {},
                                             quint16(w + 1), quint32(i)));
        });
    for (std::thread& watek : watki)
        watek.join();
    // The reader fills wpisy without a lock, so the list may be looked at only after this join.
    czytelnik.join();
    ::close(dziennik);
    // Done before the checks, because a failed ASSERT below leaves the test and would keep the
    // closed socket's path set.
    UstawGniazdoDziennikaSystemowego({});

    // The layout is priority, time, source with the process number, then the text with its
    // category and id. The carriage return in the message has to arrive as a newline.
    const QRegularExpression wzor("^<(\\d+)>[A-Z][a-z]{2} [ \\d]\\d \\d\\d:\\d\\d:\\d\\d "
                                  "kw-test-(\\d)-(x+)\\[(\\d+)\\]: wątek (\\d)\\nwiadomość (\\d+) "
                                  "\\[cat=(\\d), id=(\\d+)\\]$");
    for (const QString& wpis : wpisy) {
        const QRegularExpressionMatch m = wzor.match(wpis);
        ASSERT_TRUE(m.hasMatch()) << wpis.toStdString();
        // The thread and message numbers inside the text are the reference for the other fields.
        // For thread 0 the priority is LOG_USER | LOG_ERR, 8 | 3 = 11; for the others it is 8 | 6
        // = 14.
        const int watek = m.captured(5).toInt();
        const int numer = m.captured(6).toInt();
        EXPECT_EQ(m.captured(1).toInt(), LOG_USER | (watek == 0 ? LOG_ERR : LOG_INFO)) << wpis.toStdString();
        EXPECT_EQ(m.captured(2).toInt(), watek) << wpis.toStdString();
        EXPECT_EQ(m.captured(3).size(), numer % 7 + 1) << wpis.toStdString();
        EXPECT_EQ(m.captured(4).toLongLong(), qint64(::getpid()));
        EXPECT_EQ(m.captured(7).toInt(), watek + 1);
        EXPECT_EQ(m.captured(8).toInt(), numer);
    }
    // Comes last, so a malformed entry is reported before a missing one: 4 * 25 = 100 are
    // expected.
    EXPECT_EQ(wpisy.size(), Watki * Wiadomosci);

    // No log listening: the message is refused at once, not waited on.
    UstawGniazdoDziennikaSystemowego(katalog.filePath("nikt"));
    EXPECT_FALSE(ReportToEventLog("x"));
    EXPECT_FALSE(ReportToEventLog("x", EVENTLOG_ERROR_TYPE, {}, "serwer"));
    UstawGniazdoDziennikaSystemowego({});
}
