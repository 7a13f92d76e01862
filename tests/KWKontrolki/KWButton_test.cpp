// The kit's buttons: the menu-button behaviour (one item runs, several open
// the menu at the button's bottom edge) and the bitmap button's picture.
#include "KWKontrolki/KWBitBtn.h"
#include "KWKontrolki/KWButton.h"
#include "KWKontrolki/KWUnicodeCtrls.h"
#include "tests/wspolne/Czekanie.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

using namespace kw;

namespace {

// FOkno is the parent passed to both the button and the menu, so But and Menu are plain pointers,
// valid only while FOkno lives.
class Przycisk : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FOkno = std::make_unique<QWidget>();
        FOkno->resize(300, 200);
        FOkno->move(100, 100);
        But = new TKWButton("Menu", FOkno.get());
        But->setGeometry(50, 40, 80, 25);
        Menu = new TKWPopupMenu(FOkno.get());
        But->UstawPopupMenu(Menu);
        FOkno->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(FOkno.get()));
    }

    // The counter is held by reference, so it must outlive every trigger of the action; several
    // items may share one.
    QAction* Dodaj(const QString& p_Tekst, int& p_Licznik)
    {
        QAction* Akcja = Menu->addAction(p_Tekst);
        QObject::connect(Akcja, &QAction::triggered, [&p_Licznik] { ++p_Licznik; });
        return Akcja;
    }

    std::unique_ptr<QWidget> FOkno;
    TKWButton* But = nullptr;
    TKWPopupMenu* Menu = nullptr;
};

TEST_F(Przycisk, JednaPozycjaDzialaOdRazu)
{
    int A = 0;
    int B = 0;
    Dodaj("A", A);
    // Hidden items do not count: A is the only visible one, so a click runs it and no menu opens.
    Dodaj("B", B)->setVisible(false);
    QTest::mouseClick(But, Qt::LeftButton);
    EXPECT_EQ(A, 1);
    EXPECT_FALSE(Menu->isVisible());
    But->click();
    EXPECT_EQ(A, 2);
    EXPECT_EQ(B, 0);
}

TEST_F(Przycisk, KilkaPozycjiOtwieraMenuPodPrzyciskiem)
{
    int A = 0;
    Dodaj("A", A);
    Dodaj("B", A);
    Dodaj("C", A);
    // A press without a release is enough to open the menu.
    QTest::mousePress(But, Qt::LeftButton);
    KW_CZEKAJ_AZ(Menu->isVisible());
    // The button is 25 high, so the menu's corner is the button's local point (0, 25) in screen
    // coordinates.
    EXPECT_EQ(Menu->pos(), But->mapToGlobal(QPoint(0, But->height())));
    EXPECT_EQ(Menu->PopupComponent(), But);
    Menu->hide();
    EXPECT_EQ(A, 0);

    // By keyboard (a click) the menu opens as well; right alignment ends it at the right edge.
    Menu->UstawAlignment(TPopupAlignment::paRight);
    But->click();
    KW_CZEKAJ_AZ(Menu->isVisible());
    // Right alignment subtracts the menu's width from the button's right edge, local x = 80.
    EXPECT_EQ(Menu->pos().x(), But->mapToGlobal(QPoint(But->width(), 0)).x() - Menu->sizeHint().width());
    Menu->hide();
}

TEST_F(Przycisk, ZObslugaKlikaJakZwykly)
{
    int A = 0;
    int Klik = 0;
    Dodaj("A", A);
    EXPECT_FALSE(But->MaOnClick());
    QObject::connect(But, &QPushButton::clicked, [&] { ++Klik; });
    // Connecting to clicked is what turns MaOnClick true; from then on a click goes to the handler
    // and even a single menu item is not run.
    EXPECT_TRUE(But->MaOnClick());
    QTest::mouseClick(But, Qt::LeftButton);
    EXPECT_EQ(Klik, 1);
    EXPECT_EQ(A, 0);
    But->setEnabled(false);
    // On a disabled button the call returns false and emits nothing, so Klik stays at 1.
    EXPECT_FALSE(But->ClickIfEnabled());
    EXPECT_EQ(Klik, 1);
}

TEST_F(Przycisk, BitBtnZObrazkiem)
{
    TKWBitBtn Bit("Zapisz", FOkno.get());
    QPixmap Obraz(16, 16);
    Obraz.fill(Qt::red);
    EXPECT_FALSE(Bit.MaGlyph());
    Bit.UstawGlyph(Obraz);
    EXPECT_TRUE(Bit.MaGlyph());
    EXPECT_EQ(Bit.iconSize(), QSize(16, 16));
    Bit.UstawLayout(TButtonLayout::blGlyphRight);
    // The glyph gets to the right side by reversing the widget's layout direction.
    EXPECT_EQ(Bit.layoutDirection(), Qt::RightToLeft);
}

} // namespace
