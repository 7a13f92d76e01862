// Enter and Esc on a real dialog: the focused or the Default button, the
// first Cancel button, and nothing when there is none.
#include "platforma/Vcl/KlawiszeDialogu.h"

#include "platforma/Vcl/Przyciski.h"

#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>

namespace kw {
namespace {

// A window as the library's forms do it: QDialog's own Return and Esc
// handling switched off, the emulation installed.
class TOknoDialogu : public QDialog
{
public:
    // Installed before any button exists, so buttons created later must still be found when a key
    // arrives.
    TOknoDialogu() { TKlawiszeDialogu::Zainstaluj(this); }

protected:
    // QDialog's own handler would click a default button on Enter and reject the dialog on Esc
    // even without a Cancel button. The dialog keys therefore bypass it, while other keys still
    // get its treatment.
    void keyPressEvent(QKeyEvent* p_Zdarzenie) override
    {
        if (TKlawiszeDialogu::JestKlawiszemDialogu(p_Zdarzenie))
            QWidget::keyPressEvent(p_Zdarzenie);
        else
            QDialog::keyPressEvent(p_Zdarzenie);
    }
};

// Prepares an active dialog with the line edit focused. Each button closes it with a modal result
// of its own, so result() tells which one was clicked.
class KlawiszeDialogu : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FOkno = std::make_unique<TOknoDialogu>();
        FOkno->resize(300, 200);
        FEdit = new QLineEdit(FOkno.get());
        FEdit->setGeometry(8, 8, 200, 21);
        FMemo = new QPlainTextEdit(FOkno.get());
        FMemo->setGeometry(8, 40, 200, 60);
        FPonow = new TVclButton(QStringLiteral("Ponów"), FOkno.get());
        FPonow->setGeometry(8, 160, 75, 25);
        FPonow->UstawModalResult(mrRetry);
        FOk = new TVclButton(QStringLiteral("OK"), FOkno.get());
        FOk->setGeometry(100, 160, 75, 25);
        FOk->UstawDefault(true);
        FOk->UstawModalResult(mrOk);
        FAnuluj = new TVclButton(QStringLiteral("Anuluj"), FOkno.get());
        FAnuluj->setGeometry(200, 160, 75, 25);
        FAnuluj->UstawCancel(true);
        FAnuluj->UstawModalResult(mrCancel);
        FOkno->show();
        FOkno->activateWindow();
        // A widget gets keyboard focus only in an active window, so activation is awaited before
        // the focus is set.
        ASSERT_TRUE(QTest::qWaitForWindowActive(FOkno.get()));
        FEdit->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return FEdit->hasFocus(); }));
    }

    // Sends the key to whatever has the focus now, so that control gets the first chance to take
    // it before the dialog does.
    void Nacisnij(Qt::Key p_Klawisz, Qt::KeyboardModifiers p_Modyfikatory = Qt::NoModifier)
    {
        QTest::keyClick(FOkno->focusWidget(), p_Klawisz, p_Modyfikatory);
    }

    // Owns the window and, through Qt's parent relation, the controls below; their raw pointers
    // are valid as long as it lives.
    std::unique_ptr<TOknoDialogu> FOkno;
    QLineEdit* FEdit = nullptr;
    QPlainTextEdit* FMemo = nullptr;
    TVclButton* FPonow = nullptr;
    TVclButton* FOk = nullptr;
    TVclButton* FAnuluj = nullptr;
};

TEST_F(KlawiszeDialogu, EnterKlikaPrzyciskDomyslny)
{
    Nacisnij(Qt::Key_Return);
    EXPECT_FALSE(FOkno->isVisible());
    EXPECT_EQ(FOkno->result(), mrOk);
}

TEST_F(KlawiszeDialogu, EnterZKlawiaturyNumerycznejTez)
{
    // The keypad's key has its own code and comes with KeypadModifier, which must not block it the
    // way Ctrl and Alt do.
    Nacisnij(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(FOkno->result(), mrOk);
}

TEST_F(KlawiszeDialogu, EnterKlikaPrzyciskZFokusem)
{
    // Focus moves to a button that isn't the default one, so mrRetry instead of mrOk proves that
    // focus outranks Default.
    FPonow->setFocus();
    ASSERT_TRUE(FPonow->hasFocus());
    Nacisnij(Qt::Key_Return);
    EXPECT_FALSE(FOkno->isVisible());
    EXPECT_EQ(FOkno->result(), mrRetry);
}

TEST_F(KlawiszeDialogu, EnterBezDostepnegoDomyslnegoNicNieRobi)
{
    int klikniecia = 0;
    // Counts clicks over all four key presses, which share the checks at the end.
    QObject::connect(FOk, &QAbstractButton::clicked, [&] { ++klikniecia; });
    FOk->setEnabled(false);
    Nacisnij(Qt::Key_Return);
    // Enabled again before it is hidden, and later shown again before the modifiers are tried, so
    // each press meets one obstacle alone.
    FOk->setEnabled(true);
    FOk->hide();
    Nacisnij(Qt::Key_Return);
    FOk->show();
    Nacisnij(Qt::Key_Return, Qt::ControlModifier);
    Nacisnij(Qt::Key_Return, Qt::AltModifier);
    EXPECT_TRUE(FOkno->isVisible());
    EXPECT_EQ(klikniecia, 0);
    EXPECT_EQ(FOkno->result(), 0);
}

TEST_F(KlawiszeDialogu, KontrolkaKtoraBierzeEnterGoZatrzymuje)
{
    FMemo->setFocus();
    // The memo uses Return for a new line, so the key stops there and no button is clicked.
    Nacisnij(Qt::Key_Return);
    EXPECT_TRUE(FOkno->isVisible());
    EXPECT_EQ(FMemo->toPlainText(), QStringLiteral("\n"));
}

TEST_F(KlawiszeDialogu, EscKlikaPierwszyWidocznyPrzyciskAnuluj)
{
    auto* ukryty = new TVclButton(QStringLiteral("Zamknij"), FOkno.get());
    ukryty->UstawCancel(true);
    ukryty->UstawModalResult(mrClose);
    // Comes before drugi in creation order, so once FAnuluj is disabled the search has to pass
    // over this hidden button to reach drugi.
    ukryty->hide();
    // Created after "Anuluj": the first one in creation order wins.
    auto* drugi = new TVclButton(QStringLiteral("Przerwij"), FOkno.get());
    drugi->UstawCancel(true);
    drugi->UstawModalResult(mrAbort);
    drugi->show();
    EXPECT_EQ(TKlawiszeDialogu::PrzyciskEsc(FOkno.get()), FAnuluj);
    FAnuluj->setEnabled(false);
    EXPECT_EQ(TKlawiszeDialogu::PrzyciskEsc(FOkno.get()), drugi);
    Nacisnij(Qt::Key_Escape);
    EXPECT_FALSE(FOkno->isVisible());
    EXPECT_EQ(FOkno->result(), mrAbort);
}

TEST_F(KlawiszeDialogu, EscBezPrzyciskuAnulujNieZamykaOkna)
{
    // The button keeps mrCancel; without the Cancel mark Esc doesn't click it.
    FAnuluj->UstawCancel(false);
    Nacisnij(Qt::Key_Escape);
    EXPECT_TRUE(FOkno->isVisible());
    EXPECT_EQ(FOkno->result(), 0);
}

TEST_F(KlawiszeDialogu, KlikMyszaZwracaModalResult)
{
    // Qt turns autoDefault on for push buttons in a dialog, which lets a focused one act as the
    // default by itself. Here it has to be off.
    EXPECT_FALSE(FOk->autoDefault());
    QTest::mouseClick(FAnuluj, Qt::LeftButton);
    EXPECT_FALSE(FOkno->isVisible());
    EXPECT_EQ(FOkno->result(), mrCancel);
}

TEST_F(KlawiszeDialogu, ExecZwracaKodModalResult)
{
    FOkno->hide();
    // exec() blocks, so the key press is queued beforehand and runs in its event loop. The click
    // on OK ends that loop, and mrOk becomes the return value.
    QTimer::singleShot(0, FOkno.get(), [this] { QTest::keyClick(FOkno->focusWidget(), Qt::Key_Return); });
    EXPECT_EQ(FOkno->exec(), mrOk);
}

} // namespace
} // namespace kw
