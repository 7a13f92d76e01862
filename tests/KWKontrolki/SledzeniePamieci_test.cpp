/*
 * Exercises the memory tracer in two ways: as a tracer object driven directly or installed for a
 * scope, and as the process-wide one switched on through an ini file. The active tracer is shared
 * state that UstawSledzeniePamieci sets, and it is told of objects made by Utworz only while it is
 * installed. Each test that installs one also takes it out again, so that later tests do not
 * record into an object that is gone. Reports, ini files and links are written into a
 * QTemporaryDir and vanish with the test.
 */
#include "KWKontrolki/TypyPolBazowe.h"
#include "KWKontrolki/TypyPolBazowe/JadroKlas.h"
#include "tests/KWKontrolki/PomocTestowPol.h"
#include "tests/KWKontrolki/SledzenieTestowe.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace kw;

namespace {

// WriteOnly truncates, so a second call for the same path replaces the old content, which the loop
// over the ini texts relies on. A failed ASSERT_TRUE leaves only this helper; the calling test
// goes on.
void ZapiszPlik(const QString& p_Plik, const QByteArray& p_Tresc)
{
    QFile plik(p_Plik);
    ASSERT_TRUE(plik.open(QIODevice::WriteOnly));
    plik.write(p_Tresc);
}

// A file that cannot be opened reads as an empty text, so a caller cannot tell it from an empty
// file.
QString Tresc(const QString& p_Plik)
{
    QFile plik(p_Plik);
    // Opened without QIODevice::Text, so the \r\n of a report stays as written and can be matched.
    return plik.open(QIODevice::ReadOnly) ? QString::fromUtf8(plik.readAll()) : QString();
}

// A class nothing else describes, so describing it makes a new description.
class TOpisywanyTylkoTu : public TObiekt
{
    KW_KLASA(TOpisywanyTylkoTu, TObiekt)
    KW_POLA(Wl::Integer("X"))

protected:
    // No object is ever made: the test needs only the class data that KlasaStatyczna() gives.
    TOpisywanyTylkoTu() = default;
};
KW_KLASA_IMPL(TOpisywanyTylkoTu, "SledzeniePamieci_test")

} // namespace

// --- the tracer --------------------------------------------------------------------------

TEST(SledzeniePamieci, RecordsLiveObjectsAndThePeak)
{
    // Declared before the handles, so it is destroyed after them even when an ASSERT leaves the
    // test early.
    TSledzenieTestu sledzenie;
    KWPtr<TObiekt> a = Utworz<TObiekt>();
    KWPtr<TObiekt> b = Utworz<TObiekt>(a.get());
    EXPECT_EQ(sledzenie.Sledzenie.IleObiektow(), 2);
    EXPECT_TRUE(sledzenie.Sledzenie.Zyje(b.get()));
    const std::vector<TKWOKMemTracer::TKorzen> korzenie = sledzenie.Sledzenie.DajKorzenie();
    ASSERT_EQ(korzenie.size(), 1u) << "only the object without a parent is a root";
    EXPECT_EQ(korzenie[0].Obiekt, a.get());
    EXPECT_FALSE(korzenie[0].Uszkodzony);
    b.reset();
    a.reset();
    EXPECT_EQ(sledzenie.Sledzenie.IleObiektow(), 0);
    // The peak keeps the value 2 reached while a and b lived together, although both are gone by
    // now.
    EXPECT_EQ(sledzenie.Sledzenie.MaksObiektow(), 2);
    EXPECT_TRUE(sledzenie.Sledzenie.Bledy().isEmpty());
}

TEST(SledzeniePamieci, ObjectsCreatedTwiceOrFreedUnrecordedAreErrors)
{
    // Made before the tracer exists, and the tracer is never installed, so it knows the object
    // only through the explicit calls below.
    const KWPtr<TObiekt> obiekt = Utworz<TObiekt>();
    TKWOKMemTracer sledzenie;
    // Freeing an unrecorded object gives the first error, the next call records it, and the one
    // after that gives the second error while the count of objects stays at 1.
    sledzenie.Zwolniono(obiekt.get());
    sledzenie.Utworzono(obiekt.get());
    sledzenie.Utworzono(obiekt.get());
    EXPECT_EQ(sledzenie.Bledy(), QStringList({"Obiekt TObiekt nie istnieje", "Obiekt TObiekt już istnieje"}));
    EXPECT_EQ(sledzenie.IleObiektow(), 1);
    // The list of texts has a ceiling; further errors are counted.
    for (qsizetype i = 0; i < TKWOKChecker::MaksBledow; ++i)
        sledzenie.Utworzono(obiekt.get());
    EXPECT_EQ(sledzenie.Bledy().size(), TKWOKChecker::MaksBledow);
    // Two errors came before the loop and the loop adds MaksBledow more. The list stops at
    // MaksBledow texts, so the last two errors show only in the count.
    EXPECT_EQ(sledzenie.IleBledow(), TKWOKChecker::MaksBledow + 2);
}

// --- switched by the parameters file ------------------------------------------------------------

TEST(SledzeniePamieci, TheParametersFileIsTheNamedOneOrBesideTheProgram)
{
    // The switch is matched without regard to case, the first one given wins, and it takes
    // precedence over the name made from the program.
    EXPECT_EQ(PlikParametrowSledzenia({"/opt/p/prog.exe", "-x", "-(inifile)/etc/a.ini", "-(IniFile)/b.ini"}),
              "/etc/a.ini");
    EXPECT_EQ(PlikParametrowSledzenia({"/opt/p/prog.exe"}), "/opt/p/prog.ini");
    // The dot in the directory name must not be taken for the start of an extension.
    EXPECT_EQ(PlikParametrowSledzenia({"/opt/p.d/prog"}), "/opt/p.d/prog.ini");
}

TEST(SledzeniePamieci, TheSwitchReadsTheBooleanRule)
{
    QTemporaryDir katalog;
    ASSERT_TRUE(katalog.isValid());
    const QString ini = katalog.filePath("param.ini");
    const QStringList argumenty{katalog.filePath("prog"), "-(IniFile)" + ini};
    const struct
    {
        QByteArray Tresc;
        bool Wlaczone;
    } przypadki[] = {
        {"[Params]\r\nSledzeniePamieci=tak\r\n", true},
        {"[Params]\r\nSledzeniePamieci=1\r\n", true},
        {"[params]\r\nsledzeniepamieci=True\r\n", true},
        {"[Params]\r\nSledzeniePamieci=nie\r\n", false},
        {"[Params]\r\nInny=1\r\n", false},
        {"[Inna]\r\nSledzeniePamieci=1\r\n", false},
        {"[Params]\r\nSledzeniePamieci=abc\r\n", false},
    };
    // Every pass overwrites the same file, so the switch has to be read from disk at each call.
    for (const auto& przypadek : przypadki) {
        ZapiszPlik(ini, przypadek.Tresc);
        EXPECT_EQ(SledzenieWlaczone(argumenty), przypadek.Wlaczone) << przypadek.Tresc.toStdString();
    }
    // A named file that does not exist means off. The file beside the program is created only
    // afterwards, so it cannot affect this result.
    EXPECT_FALSE(SledzenieWlaczone({katalog.filePath("prog"), "-(IniFile)" + katalog.filePath("brak.ini")}));
    ZapiszPlik(katalog.filePath("prog.ini"), "[Params]\nSledzeniePamieci=yes\n");
    EXPECT_TRUE(SledzenieWlaczone({katalog.filePath("prog")}));
}

TEST(SledzeniePamieci, OnThroughTheFileItReportsWhatIsLeftAtTheEnd)
{
    QTemporaryDir katalog;
    ASSERT_TRUE(katalog.isValid());
    const QString ini = katalog.filePath("param.ini");
    ZapiszPlik(ini, "[Params]\r\nSledzeniePamieci=tak\r\n");
    InicjujSledzeniePamieci({"prog", "-(IniFile)" + ini});
    ASSERT_NE(SledzenieProcesu(), nullptr);
    EXPECT_EQ(SledzeniePamieci(), SledzenieProcesu());

    KWPtr<TObiekt> zostaje = Utworz<TObiekt>();
    // release() gives up the handle, so Zwolnij() is the only free. The child is made and freed
    // under tracing and must therefore be missing from the report.
    Utworz<TObiekt>(zostaje.get()).release()->Zwolnij();
    // Makes a TOpisKlasy while tracing is on; it is still alive at the end, yet the report has to
    // leave it out.
    JadroKlas().OpisKlasy(TOpisywanyTylkoTu::KlasaStatyczna());
    // Ending writes the report and also takes the tracer out, so both accessors give null
    // afterwards.
    const QString raport = ZakonczSledzeniePamieci(katalog.path());
    EXPECT_EQ(SledzeniePamieci(), nullptr);
    EXPECT_EQ(SledzenieProcesu(), nullptr);
    ASSERT_EQ(raport, katalog.filePath("RaportPamieci.txt"));

    const QString tresc = Tresc(raport);
    EXPECT_TRUE(tresc.contains("Niezwolnionych zostało 1 obiektów w korzeniach :\r\n  TObiekt 0x")) << tresc;
    EXPECT_FALSE(tresc.contains("TOpisKlasy 0x"))
        << "the registry's descriptions live as long as the process";
    EXPECT_TRUE(tresc.contains("najwięcej naraz: ")) << tresc;
    // Had to live past the report, as it is the one root the report names.
    zostaje.reset();
}

TEST(SledzeniePamieci, OffThroughTheFileNothingIsTraced)
{
    QTemporaryDir katalog;
    ASSERT_TRUE(katalog.isValid());
    const QString ini = katalog.filePath("param.ini");
    ZapiszPlik(ini, "[Params]\r\nSledzeniePamieci=false\r\n");
    InicjujSledzeniePamieci({"prog", "-(IniFile)" + ini});
    EXPECT_EQ(SledzenieProcesu(), nullptr);
    EXPECT_EQ(SledzeniePamieci(), nullptr);
    // With no tracer started, ending is a valid call that returns an empty path.
    EXPECT_EQ(ZakonczSledzeniePamieci(katalog.path()), "");
}

TEST(SledzeniePamieci, NothingLeftMeansNoReport)
{
    QTemporaryDir katalog;
    ASSERT_TRUE(katalog.isValid());
    TKWOKMemTracer sledzenie;
    UstawSledzeniePamieci(&sledzenie);
    // Created and freed in one statement, so the tracer has seen an object but holds none at the
    // end.
    Utworz<TObiekt>().reset();
    UstawSledzeniePamieci(nullptr);
    EXPECT_EQ(ZapiszRaportPamieci(sledzenie, katalog.path()), "");
    EXPECT_FALSE(QFile::exists(katalog.filePath("RaportPamieci.txt")));
}

// A link put in the report's place must not send the report elsewhere.
TEST(SledzeniePamieci, TheReportReplacesALinkInItsPlace)
{
    QTemporaryDir katalog;
    ASSERT_TRUE(katalog.isValid());
    const QString cel = katalog.filePath("cel.txt");
    // The old content is the probe: a report written through the link would replace it.
    ZapiszPlik(cel, "stare");
    ASSERT_TRUE(QFile::link(cel, katalog.filePath("RaportPamieci.txt")));
    TKWOKMemTracer sledzenie;
    UstawSledzeniePamieci(&sledzenie);
    KWPtr<TObiekt> zostaje = Utworz<TObiekt>();
    // Taken out while the object still lives, so the tracer keeps it as one unfreed root.
    UstawSledzeniePamieci(nullptr);

    const QString raport = ZapiszRaportPamieci(sledzenie, katalog.path());
    ASSERT_EQ(raport, katalog.filePath("RaportPamieci.txt"));
    EXPECT_FALSE(QFileInfo(raport).isSymLink());
    EXPECT_EQ(Tresc(cel), "stare");
    // The two files are cel.txt and the report itself.
    EXPECT_EQ(QDir(katalog.path()).entryList(QDir::Files).size(), 2) << "no temporary file is left";

    const QString komunikat = KomunikatRaportuPamieci(sledzenie, raport);
    // The message separates its lines with a lone \r and names the class without an address,
    // unlike the report file with its \r\n and "0x" addresses.
    EXPECT_EQ(komunikat,
              "Niezwolnionych zostało 1 obiektów w korzeniach :\rTObiekt\rPełny raport zapisano w pliku\r" +
                  raport + "\rPrzekaż go programistom!");
    zostaje.reset();
}
