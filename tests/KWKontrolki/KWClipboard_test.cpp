// The clipboard object: text in both forms, copied files, and the retries of
// an opening that fails.
#include "KWKontrolki/KWClipboard.h"
#include "platforma/KodowanieZnakow.h"
#include "platforma/Vcl/KursorEkranu.h"
#include "platforma/Wyjatki.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMimeData>
#include <QUrl>
#include <gtest/gtest.h>

using namespace kw;

namespace {

TEST(TKWClipBoard, TekstWObuFormach)
{
    TKWClipBoard Schowek;
    Schowek.UstawAsWideText("Zażółć gęślą jaźń");
    EXPECT_EQ(Schowek.AsWideText(), "Zażółć gęślą jaźń");
    // Writing the text must also store an 8-bit copy in code page 1250, next to the Unicode form
    // read above.
    const QMimeData* Dane = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(Dane, nullptr);
    EXPECT_EQ(Dane->data(CF_TEXT1250), UnicodeNaStroneKodowa(u"Zażółć gęślą jaźń", 1250));

    // Only the 8-bit form: it is read as code page 1250.
    auto* Tylko1250 = new QMimeData;
    // The two bytes are "ą" and "ć" in code page 1250. The clipboard takes ownership of the object
    // in setMimeData, so it is not deleted here.
    Tylko1250->setData(CF_TEXT1250, QByteArray("\xB9\xE6", 2));
    QGuiApplication::clipboard()->setMimeData(Tylko1250);
    EXPECT_EQ(Schowek.AsWideText(), "ąć");
}

// The web address is skipped because only local files are listed. A callback that returns false
// stops the listing and makes EnumFiles return false: here after the second of three files.
TEST(TKWClipBoard, PlikiDoPierwszegoNie)
{
    auto* Dane = new QMimeData;
    Dane->setUrls({QUrl::fromLocalFile("/tmp/a.txt"), QUrl("https://example.com/x"),
                   QUrl::fromLocalFile("/tmp/b.txt"), QUrl::fromLocalFile("/tmp/c.txt")});
    QGuiApplication::clipboard()->setMimeData(Dane);
    TKWClipBoard Schowek;
    QStringList Pliki;
    EXPECT_TRUE(Schowek.EnumFiles([&](const QString& p_Plik) {
        Pliki << p_Plik;
        return true;
    }));
    EXPECT_EQ(Pliki, QStringList({"/tmp/a.txt", "/tmp/b.txt", "/tmp/c.txt"}));
    Pliki.clear();
    EXPECT_FALSE(Schowek.EnumFiles([&](const QString& p_Plik) {
        Pliki << p_Plik;
        return Pliki.size() < 2;
    }));
    EXPECT_EQ(Pliki.size(), 2);
}

TEST(TKWClipBoard, ZajetySchowekPoPieciuProbach)
{
    TKWClipBoard Schowek;
    QList<TCursor> Kursory;
    // The opener replaces the real opening and notes the cursor at each try, which gives both the
    // number of tries and the moment the cursor changes.
    Schowek.UstawOtwieracz([&] {
        Kursory << KursorEkranu();
        return false;
    });
    QElapsedTimer Czas;
    Czas.start();
    try {
        Schowek.Open();
        FAIL() << "brak wyjątku";
    } catch (const KWException& w) {
        EXPECT_EQ(w.Message(), "Schowek Windows jest niedostępny!");
    }
    // Five tries have four waits between them, together at least 2200 ms. The first try runs under
    // the normal cursor, the other four under the hourglass, and the cursor must be restored
    // although Open() ends with an exception.
    EXPECT_GE(Czas.elapsed(), 2200);
    EXPECT_EQ(Kursory, QList<TCursor>({crDefault, crHourGlass, crHourGlass, crHourGlass, crHourGlass}));
    EXPECT_EQ(KursorEkranu(), crDefault);
    EXPECT_FALSE(Schowek.Otwarty());

    // The third try succeeds: opened, cursor restored.
    int Proby = 0;
    Schowek.UstawOtwieracz([&] { return ++Proby == 3; });
    Schowek.Open();
    EXPECT_TRUE(Schowek.Otwarty());
    EXPECT_EQ(KursorEkranu(), crDefault);
    Schowek.Close();

    // With OnOpenError it is called instead of raising.
    Proby = 0;
    bool Blad = false;
    Schowek.OnOpenError = [&] { Blad = true; };
    Schowek.UstawOtwieracz([&] {
        ++Proby;
        return false;
    });
    EXPECT_NO_THROW(Schowek.Open());
    EXPECT_TRUE(Blad);
    // The handler is called only after all five tries have failed.
    EXPECT_EQ(Proby, 5);
}

} // namespace
