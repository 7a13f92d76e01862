// Alignment of children to their parent's edges, kept on resize, and the
// screen a rectangle belongs to (two offscreen screens side by side: A at
// 0,0 1280x1024 and B at 1280,0 1024x768).
#include "platforma/Vcl/Geometria.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <gtest/gtest.h>

namespace kw {
namespace {

QWidget* Dziecko(QWidget* p_Rodzic, int p_Szer, int p_Wys)
{
    auto* w = new QWidget(p_Rodzic);
    w->resize(p_Szer, p_Wys);
    return w;
}

TEST(Geometria, WyrownanieDoKrawedzi)
{
    QWidget okno;
    okno.resize(400, 300);
    QWidget* gora1 = Dziecko(&okno, 10, 30);
    QWidget* dol = Dziecko(&okno, 10, 20);
    QWidget* gora2 = Dziecko(&okno, 10, 40);
    QWidget* lewo = Dziecko(&okno, 50, 10);
    QWidget* prawo = Dziecko(&okno, 60, 10);
    QWidget* reszta = Dziecko(&okno, 10, 10);
    UstawWyrownanie(gora1, TAlign::alTop);
    UstawWyrownanie(dol, TAlign::alBottom);
    UstawWyrownanie(gora2, TAlign::alTop, QMargins(3, 4, 5, 6));
    UstawWyrownanie(lewo, TAlign::alLeft);
    UstawWyrownanie(prawo, TAlign::alRight);
    UstawWyrownanie(reszta, TAlign::alClient);
    okno.show();
    EXPECT_EQ(DajWyrownanie(gora2), TAlign::alTop);

    EXPECT_EQ(gora1->geometry(), QRect(0, 0, 400, 30));
    EXPECT_EQ(gora2->geometry(), QRect(3, 34, 392, 40)); // stacked below, inside its margins
    EXPECT_EQ(dol->geometry(), QRect(0, 280, 400, 20));
    EXPECT_EQ(lewo->geometry(), QRect(0, 80, 50, 200));
    EXPECT_EQ(prawo->geometry(), QRect(340, 80, 60, 200));
    EXPECT_EQ(reszta->geometry(), QRect(50, 80, 290, 200));

    // Kept on the parent's resize.
    okno.resize(500, 400);
    EXPECT_EQ(gora1->geometry(), QRect(0, 0, 500, 30));
    EXPECT_EQ(dol->geometry(), QRect(0, 380, 500, 20));
    EXPECT_EQ(reszta->geometry(), QRect(50, 80, 390, 300));

    // A hidden control takes no space; shown again, it takes it back.
    gora1->hide();
    EXPECT_EQ(gora2->geometry(), QRect(3, 4, 492, 40));
    EXPECT_EQ(reszta->geometry(), QRect(50, 50, 390, 330));
    gora1->show();
    EXPECT_EQ(gora2->geometry(), QRect(3, 34, 492, 40));

    // A top control that grows pushes the rest down.
    gora1->resize(500, 50);
    EXPECT_EQ(gora2->geometry(), QRect(3, 54, 492, 40));

    // alNone leaves the control where it stands.
    UstawWyrownanie(reszta, TAlign::alNone);
    okno.resize(300, 300);
    EXPECT_EQ(reszta->geometry(), QRect(50, 100, 390, 280));
}

TEST(Geometria, EkranProstokata)
{
    const QList<QScreen*> ekrany = QGuiApplication::screens();
    ASSERT_EQ(ekrany.size(), 2);
    QScreen* a = ekrany[0];
    QScreen* b = ekrany[1];
    EXPECT_EQ(EkranDlaProstokata(QRect(100, 100, 200, 200)), a);
    EXPECT_EQ(EkranDlaProstokata(QRect(1300, 10, 200, 200)), b);
    EXPECT_EQ(EkranDlaProstokata(QRect(1200, 10, 200, 200)), b); // more of it on B
    EXPECT_EQ(EkranDlaProstokata(QRect(1000, 10, 400, 200)), a);
    EXPECT_EQ(EkranDlaProstokata(QRect(1500, 900, 100, 100)), b); // below B, nearest to it
    EXPECT_EQ(EkranDlaProstokata(QRect(-500, -500, 100, 100)), a);
    EXPECT_EQ(ObszarRoboczy(QRect(1300, 10, 200, 200)), QRect(1280, 0, 1024, 768));
}

} // namespace
} // namespace kw
