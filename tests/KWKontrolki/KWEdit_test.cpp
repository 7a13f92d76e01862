// The kit's edit and mask edit on real widgets: field size, MaxLength, upper
// case, the caret rules of Left and Right in a mask, Ctrl+D with the
// calendar, and the companion's value.
#include "KWKontrolki/KWButton.h"
#include "KWKontrolki/KWEdit.h"
#include "KWKontrolki/KWMaskEdit.h"
#include "KWKontrolki/Kalendarz.h"
#include "platforma/DataCzas.h"
#include "platforma/Vcl/KlawiszeDialogu.h"
#include "tests/wspolne/Czekanie.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>

using namespace kw;

namespace {

class Edycja : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FOkno = std::make_unique<QWidget>();
        FOkno->resize(400, 200);
        Lewy = new TKWEdit(FOkno.get());
        Lewy->setGeometry(10, 10, 100, 22);
        Maska = new TKWMaskEdit(FOkno.get());
        Maska->setGeometry(120, 10, 100, 22);
        Prawy = new TKWEdit(FOkno.get());
        Prawy->setGeometry(230, 10, 100, 22);
        Maska->UstawLewo(Lewy);
        Maska->UstawPrawo(Prawy);
    }

    void Pokaz()
    {
        FOkno->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(FOkno.get()));
        QApplication::setActiveWindow(FOkno.get());
    }

    void Skup(QWidget* p_Kontrolka)
    {
        p_Kontrolka->setFocus();
        KW_CZEKAJ_NA_ROWNE(QApplication::focusWidget(), p_Kontrolka);
    }

    std::unique_ptr<QWidget> FOkno;
    TKWEdit* Lewy = nullptr;
    TKWMaskEdit* Maska = nullptr;
    TKWEdit* Prawy = nullptr;
};

TEST_F(Edycja, RozmiarPola)
{
    Lewy->UstawRozmiarPola(-5);
    EXPECT_EQ(Lewy->MaxLength(), 5);
    EXPECT_EQ(Lewy->width(), 100);
    Lewy->UstawRozmiarPola(10);
    EXPECT_EQ(Lewy->MaxLength(), 10);
    EXPECT_EQ(Lewy->width(), 78);
    Lewy->setText("12345678901234");
    EXPECT_EQ(Lewy->text(), "1234567890");
    // 0 is no limit, not "no text".
    Lewy->UstawMaxLength(0);
    EXPECT_EQ(Lewy->MaxLength(), 0);
    Lewy->setText(QString(300, 'x'));
    EXPECT_EQ(Lewy->text().size(), 300);
}

TEST_F(Edycja, TylkoDuzeLitery)
{
    Pokaz();
    Lewy->setText("abc");
    Lewy->UstawTylkoDuze(true);
    EXPECT_EQ(Lewy->text(), "ABC");
    Skup(Lewy);
    Lewy->setCursorPosition(1);
    QTest::keyClicks(Lewy, "z");
    EXPECT_EQ(Lewy->text(), "AZBC");
    EXPECT_EQ(Lewy->cursorPosition(), 2);
}

TEST_F(Edycja, StrzalkiWMasce)
{
    Maska->UstawEditMask("!90:00:00;1;_");
    Pokaz();
    // A blank mask is still 8 positions: Right moves only from the end.
    Skup(Maska);
    Maska->setCursorPosition(3);
    QTest::keyClick(Maska, Qt::Key_Right);
    EXPECT_EQ(QApplication::focusWidget(), Maska);
    Maska->setCursorPosition(8);
    QTest::keyClick(Maska, Qt::Key_Right);
    KW_CZEKAJ_NA_ROWNE(QApplication::focusWidget(), Prawy);
    Skup(Maska);
    Maska->setCursorPosition(0);
    QTest::keyClick(Maska, Qt::Key_Left);
    KW_CZEKAJ_NA_ROWNE(QApplication::focusWidget(), Lewy);
    // The way back was written by the step.
    EXPECT_EQ(Lewy->Prawo(), Maska);
}

TEST_F(Edycja, WymaganaMaskaJestPustaZeZnakamiPustymi)
{
    Maska->UstawEditMask("!0000-90-90;1;_");
    Maska->UstawWymagalnosc(wWymagane);
    EXPECT_EQ(KolorTla(Maska), KolorWymaganegoPola);
    Maska->UstawText("2021-03-18");
    EXPECT_NE(KolorTla(Maska), KolorWymaganegoPola);
    EXPECT_EQ(VarToStr(Maska->KontrolkaEdycji()->DajWartosc()), "2021-03-18");
}

// Ctrl+D asks the calendar (opened on today) and puts the date at the caret.
TEST_F(Edycja, CtrlDWstawiaDate)
{
    Pokaz();
    Skup(Lewy);
    Lewy->setText("Data: ");
    Lewy->end(false);
    bool Otwarty = false;
    QTimer::singleShot(0, [&] {
        auto* Kalendarz = qobject_cast<TOknoKalendarza*>(QApplication::activeModalWidget());
        Otwarty = Kalendarz != nullptr;
        if (Kalendarz != nullptr)
            Kalendarz->Zatwierdz();
    });
    QTest::keyClick(Lewy, Qt::Key_D, Qt::ControlModifier);
    ASSERT_TRUE(Otwarty);
    EXPECT_EQ(Lewy->text(), "Data: " + QDate::currentDate().toString("yyyy-MM-dd"));

    // A read-only edit takes the key but asks nothing; the letter never appears.
    Lewy->setReadOnly(true);
    Otwarty = false;
    QTimer::singleShot(0, [&] { Otwarty = QApplication::activeModalWidget() != nullptr; });
    QTest::keyClick(Lewy, Qt::Key_D, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_FALSE(Otwarty);
    EXPECT_EQ(Lewy->text(), "Data: " + QDate::currentDate().toString("yyyy-MM-dd"));
}

// Enter goes along Nastepny when there is one; otherwise the window's
// default button takes it.
TEST_F(Edycja, EnterNastepnyAlboPrzyciskDomyslny)
{
    auto* Ok = new TKWButton("OK", FOkno.get());
    Ok->setGeometry(10, 60, 80, 25);
    Ok->UstawDefault(true);
    int Klikniecia = 0;
    QObject::connect(Ok, &QPushButton::clicked, [&] { ++Klikniecia; });
    TKlawiszeDialogu::Zainstaluj(FOkno.get());
    Lewy->UstawNastepny(Prawy);
    Pokaz();
    Skup(Lewy);
    QTest::keyClick(Lewy, Qt::Key_Return);
    KW_CZEKAJ_NA_ROWNE(QApplication::focusWidget(), Prawy);
    EXPECT_EQ(Klikniecia, 0);
    QTest::keyClick(Prawy, Qt::Key_Return);
    EXPECT_EQ(Klikniecia, 1);
    EXPECT_EQ(QApplication::focusWidget(), Prawy);
}

TEST_F(Edycja, CtrlDWMasceDaty)
{
    Maska->UstawEditMask("!0000-90-90;1;_");
    Pokaz();
    Skup(Maska);
    Maska->setCursorPosition(0);
    QTimer::singleShot(0, [&] {
        if (auto* Kalendarz = qobject_cast<TOknoKalendarza*>(QApplication::activeModalWidget()))
            Kalendarz->Zatwierdz();
    });
    QTest::keyClick(Maska, Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(Maska->Text(), QDate::currentDate().toString("yyyy-MM-dd"));
}

} // namespace
