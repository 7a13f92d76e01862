// The simple controls: the group box's own caption font (its children keep
// theirs), the label's CR line breaks, and the kit's cursors.
#include "KWKontrolki/KWEdit.h"
#include "KWKontrolki/KWExtLabel.h"
#include "KWKontrolki/KWGroupBox.h"
#include "KWKontrolki/KWKursory.h"
#include "KWKontrolki/KWUnicodeCtrls.h"
#include "platforma/Vcl/Czcionka.h"

#include <QDir>
#include <QImage>
#include <QTest>
#include <gtest/gtest.h>

using namespace kw;

namespace {

// Pixels within the rectangle whose strongest channel is the given one by a
// clear margin (text is antialiased, so exact colours are rare).
int IlePikseli(const QImage& p_Obraz, const QRect& p_Obszar, int p_Kanal)
{
    int Ile = 0;
    for (int y = p_Obszar.top(); y <= p_Obszar.bottom(); ++y)
        for (int x = p_Obszar.left(); x <= p_Obszar.right(); ++x) {
            const QColor Kolor = p_Obraz.pixelColor(x, y);
            const int Kanaly[] = {Kolor.red(), Kolor.green(), Kolor.blue()};
            bool Przewaga = true;
            for (int k = 0; k < 3; ++k)
                if (k != p_Kanal && Kanaly[p_Kanal] < Kanaly[k] + 60)
                    Przewaga = false;
            if (Przewaga)
                ++Ile;
        }
    return Ile;
}

constexpr int Czerwony = 0;
constexpr int Niebieski = 2;

// With KW_ZRZUTY_TESTOW set, the pictures are kept for a person to look at.
void Zachowaj(const QImage& p_Obraz, const QString& p_Nazwa)
{
    const QString Katalog = qEnvironmentVariable("KW_ZRZUTY_TESTOW");
    if (!Katalog.isEmpty())
        p_Obraz.save(QDir(Katalog).filePath(p_Nazwa + ".png"));
}

TEST(TKWGroupBox, CzcionkaTytuluNieSchodziDoDzieci)
{
    ZaladujCzcionkiAplikacji();
    QWidget Okno;
    Okno.resize(300, 160);
    TKWGroupBox Grupa("&Ustawienia połączenia", &Okno);
    Grupa.setGeometry(10, 10, 280, 140);
    TKWEdit Edit(&Grupa);
    Edit.setGeometry(10, 40, 200, 21);
    Edit.setText("edycja");
    TOpisLabel Opis(&Edit);
    Opis.move(10, 70);
    const QFont Przed = Edit.font();
    EXPECT_FALSE(Grupa.MaWlasnaCzcionke());
    Grupa.UstawCzcionkeTytulu(CzcionkaVcl("Tahoma", -11, clRed, fsBold));
    EXPECT_TRUE(Grupa.MaWlasnaCzcionke());
    EXPECT_EQ(Edit.font(), Przed);
    EXPECT_EQ(Grupa.CzcionkaTytulu().Kolor, clRed);

    Okno.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Okno));
    const QImage Obraz = Okno.grab().toImage();
    Zachowaj(Obraz, "TKWGroupBox");
    // The caption is drawn red at the top of the box; the edit's text is not.
    EXPECT_GT(IlePikseli(Obraz, QRect(10, 10, 200, 16), Czerwony), 20);
    EXPECT_EQ(IlePikseli(Obraz, QRect(20, 50, 200, 21), Czerwony), 0);
    // The description label in navy bold.
    EXPECT_GT(IlePikseli(Obraz, Opis.geometry().translated(10, 10), Niebieski), 10);
}

TEST(TKWGroupBox, PogrubionyTytulJestRysowanyPogrubiony)
{
    ZaladujCzcionkiAplikacji();
    // The same caption in the regular and in the bold face: the bold one
    // covers clearly more pixels.
    const auto piksele = [](TFontStyles p_Styl) {
        QWidget Okno;
        Okno.resize(300, 60);
        TKWGroupBox Grupa(" Opcje serwera proxy: ", &Okno);
        Grupa.setGeometry(0, 0, 300, 60);
        Grupa.UstawCzcionkeTytulu(CzcionkaVcl("Tahoma", -11, clRed, p_Styl));
        Okno.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&Okno));
        const QImage Obraz = Okno.grab().toImage();
        Zachowaj(Obraz, p_Styl == fsBold ? "TKWGroupBox-pogrubiony" : "TKWGroupBox-zwykly");
        return IlePikseli(Obraz, QRect(0, 0, 200, 16), Czerwony);
    };
    const int zwykly = piksele(0);
    const int pogrubiony = piksele(fsBold);
    EXPECT_GT(zwykly, 20);
    EXPECT_GT(pogrubiony, zwykly * 5 / 4) << zwykly;
}

TEST(TKWLabel, PodzialyLiniiCR)
{
    TKWLabel Etykieta("Pierwsza\rDruga");
    EXPECT_EQ(Etykieta.Caption(), "Pierwsza\rDruga");
    EXPECT_EQ(Etykieta.text(), "Pierwsza\nDruga");
    EXPECT_EQ(Etykieta.textFormat(), Qt::PlainText);
    Etykieta.UstawCaption("<b>x</b>");
    EXPECT_EQ(Etykieta.text(), "<b>x</b>");
}

TEST(KWKursory, SiedemKursorowZestawu)
{
    ZarejestrujKursoryKW();
    EXPECT_EQ(KursorQt(crRaczka).shape(), Qt::OpenHandCursor);
    EXPECT_EQ(KursorQt(crChwyt).shape(), Qt::ClosedHandCursor);
    EXPECT_EQ(KursorQt(crLupka).shape(), Qt::BitmapCursor);
    EXPECT_EQ(KursorQt(crLupka).hotSpot(), QPoint(11, 11));
    EXPECT_EQ(KursorQt(crPalec).shape(), Qt::PointingHandCursor);
    EXPECT_EQ(KursorQt(crZakaz).shape(), Qt::ForbiddenCursor);
    EXPECT_EQ(KursorQt(crUsun).shape(), Qt::BitmapCursor);
    UstawKursorEkranu(crPalec);
    EXPECT_EQ(KursorEkranu(), crPalec);
    UstawKursorEkranu(crDefault);
}

} // namespace
