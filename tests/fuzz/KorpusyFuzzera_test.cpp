// The fuzz targets' seed corpora (fuzz/korpus/<target>/) and every kept
// finding (fuzz/znaleziska/<target>/) run through the targets' own bodies, so
// any build that runs the tests replays them, not only clang's fuzz build.
#include "fuzz/CeleFuzzera.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <gtest/gtest.h>

#include <ostream>

using namespace kw::fuzz;

namespace kw::fuzz {
// ctest lists a case by its target's name.
void PrintTo(const TCelFuzzera& p_Cel, std::ostream* p_Strumien)
{
    *p_Strumien << p_Cel.Nazwa;
}
} // namespace kw::fuzz

namespace {

// The path is a string literal supplied by the build, so the tests find the inputs from any
// working directory.
const QString KatalogFuzz = QStringLiteral(KW_KATALOG_FUZZ);

// Hidden files count as inputs too, and sorting by name keeps the order stable. A folder that does
// not exist adds nothing, so a target without findings needs no empty folder.
QFileInfoList Wejscia(const QString& p_Cel)
{
    QFileInfoList wejscia;
    for (const char* zbior : {"korpus", "znaleziska"})
        wejscia += QDir(KatalogFuzz + u'/' + QLatin1String(zbior) + u'/' + p_Cel)
                       .entryInfoList(QDir::Files | QDir::Hidden, QDir::Name);
    return wejscia;
}

class KorpusyFuzzera : public ::testing::TestWithParam<TCelFuzzera>
{
};

} // namespace

TEST_P(KorpusyFuzzera, EveryKeptInputPasses)
{
    const TCelFuzzera cel = GetParam();
    const QFileInfoList wejscia = Wejscia(QLatin1String(cel.Nazwa));
    // Without this check, a misspelt folder or a wrong path would pass with nothing replayed.
    EXPECT_FALSE(wejscia.isEmpty()) << "no seed corpus for " << cel.Nazwa;
    for (const QFileInfo& wejscie : wejscia) {
        QFile plik(wejscie.absoluteFilePath());
        ASSERT_TRUE(plik.open(QIODevice::ReadOnly)) << wejscie.filePath().toStdString();
        const QByteArray bajty = plik.readAll();
        // An exception is recorded with the name of its input and the loop goes on, so one run
        // lists every input that throws this way.
        try {
            cel.Cialo(bajty);
        } catch (const std::exception& e) {
            ADD_FAILURE() << wejscie.filePath().toStdString() << ": " << e.what();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cele, KorpusyFuzzera, ::testing::ValuesIn(CeleFuzzera),
                         [](const ::testing::TestParamInfo<TCelFuzzera>& p_Info) {
                             // GoogleTest accepts only letters, digits and underscores in this
                             // name, and it must be unique, so both rules bind the names of the
                             // targets.
                             return std::string(p_Info.param.Nazwa);
                         });

TEST(KorpusyFuzzeraLista, EveryTargetAndEveryKeptFolderIsReplayed)
{
    QSet<QString> znane;
    for (const TCelFuzzera& cel : CeleFuzzera)
        znane.insert(QLatin1String(cel.Nazwa));
    // A source "x_fuzz.cpp" needs a target named "x_fuzz", suffix included; forgetting to list a
    // new target fails here.
    for (const QString& zrodlo : QDir(KatalogFuzz).entryList({"*_fuzz.cpp"}, QDir::Files))
        EXPECT_TRUE(znane.contains(QFileInfo(zrodlo).completeBaseName())) << zrodlo.toStdString();
    // The replay starts from the list of targets, so a folder with any other name would be passed
    // over silently.
    for (const char* zbior : {"korpus", "znaleziska"})
        for (const QString& folder :
             QDir(KatalogFuzz + u'/' + QLatin1String(zbior)).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            EXPECT_TRUE(znane.contains(folder)) << zbior << "/" << folder.toStdString();
}
