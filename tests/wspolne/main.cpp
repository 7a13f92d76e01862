// Test entry: a real QApplication on the offscreen platform, with the user's
// configuration, data and runtime folders moved into a private temporary folder
// so that no test reads or writes the real home directory.
#include "KWFunkcje/KWAplikacja.h"
#include "platforma/Vcl/Czcionka.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    QTemporaryDir home;
    if (!home.isValid())
        return 3;
    // No frame margins, so a window's geometry is what the code set; two
    // screens side by side, so placement across screens can be tested.
    QFile ekrany(home.path() + "/ekrany.json");
    if (!ekrany.open(QIODevice::WriteOnly))
        return 3;
    ekrany.write(R"({"windowFrameMargins": false, "screens": [
        {"name": "A", "x": 0, "y": 0, "width": 1280, "height": 1024, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
        {"name": "B", "x": 1280, "y": 0, "width": 1024, "height": 768, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    ekrany.close();
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + ekrany.fileName()).toLocal8Bit());
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toLocal8Bit());
    qputenv("XDG_DATA_HOME", (home.path() + "/data").toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", (home.path() + "/runtime").toLocal8Bit());
    QDir().mkpath(home.path() + "/runtime");
    QFile::setPermissions(home.path() + "/runtime",
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    // The program's own application object, so event delivery is as in the program.
    kw::TKWAplikacja app(argc, argv);
    // One style and the library's font faces, so geometry and text widths do
    // not depend on the desktop the tests run on.
    QApplication::setStyle("Fusion");
    kw::ZaladujCzcionkiAplikacji();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
