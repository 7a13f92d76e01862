// Validation driving a real line edit on the offscreen platform: typed keys,
// pasted texts, write-backs, colours and the folder browser.
#include "KWKontrolki/KWWalidacja.h"
#include "tests/wspolne/Czekanie.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace kw;

namespace {

// The edit the way the extended edit uses the validation: the key filter in
// the key press, the check on every change.
class TEdycjaTestowa : public QLineEdit
{
public:
    TEdycjaTestowa()
    {
        // textChanged comes for typed, pasted and setText changes alike, so FPoprawne holds the
        // verdict on the latest change. The length limit is read anew at each check, because tests
        // alter it.
        connect(this, &QLineEdit::textChanged, this, [this] {
            FPoprawne = FWalidacja.DefSprawdzPoprawnosc(FWymagalnosc, FKontrolka.MaxLength());
        });
    }

    // FWalidacja keeps a pointer to FKontrolka, so FKontrolka must stay declared before it.
    TKontrolkaLineEdit FKontrolka{*this};
    TWalidacja FWalidacja{&FKontrolka};
    int FWymagalnosc = WymagalnoscBrak;
    bool FPoprawne = true;

protected:
    // Keys that yield no character go straight to the edit. For the rest the filter decides: a
    // character set to null is swallowed, an unchanged one goes on as the original event, and a
    // changed one is sent in a new event.
    void keyPressEvent(QKeyEvent* p_Zdarzenie) override
    {
        const QChar znak = ZnakKlawisza(*p_Zdarzenie);
        if (znak.isNull()) {
            QLineEdit::keyPressEvent(p_Zdarzenie);
            return;
        }
        QChar klawisz = znak;
        FWalidacja.FiltrujKlawisz(klawisz);
        if (klawisz.isNull()) {
            p_Zdarzenie->accept();
            return;
        }
        if (klawisz == znak) {
            QLineEdit::keyPressEvent(p_Zdarzenie);
            return;
        }
        // The text of a key event is what QLineEdit inserts, so a replaced character needs its own
        // event. A typed dot, for example, arrives here as a comma while the key code stays that
        // of the dot.
        QKeyEvent zmienione(p_Zdarzenie->type(), p_Zdarzenie->key(), p_Zdarzenie->modifiers(),
                            QString(klawisz));
        QLineEdit::keyPressEvent(&zmienione);
    }
};

QColor KolorTekstu(const QLineEdit& p_Edit)
{
    return p_Edit.palette().color(QPalette::Text);
}

// Blue marks a valid text, red an invalid one, and green a valid one in a read-only edit.
const QColor Niebieski(0, 0, 255);
const QColor Czerwony(255, 0, 0);
const QColor Zielony(0, 128, 0);

class KWWalidacjaKontrolka : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FEdit.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&FEdit));
        FEdit.activateWindow();
        FEdit.setFocus();
        KW_CZEKAJ_AZ(FEdit.hasFocus());
    }

    // Pasting goes through the real shortcut and brings in the whole text at once, so its
    // characters are not filtered one by one and the check on change has to clean them.
    void Wklej(const QString& p_Tekst)
    {
        QApplication::clipboard()->setText(p_Tekst);
        QTest::keyClick(&FEdit, Qt::Key_V, Qt::ControlModifier);
    }

    static TFormatSettings Ustawienia()
    {
        // Works on a copy of the current settings, so the tests expect a comma whatever the
        // system's locale uses.
        TFormatSettings u = FormatSettings();
        u.DecimalSeparator = u',';
        return u;
    }

    // Declared before FEdit, so the settings are in force when the edit is built and are destroyed
    // after it.
    TTymczasoweFormatSettings FUstawienia{Ustawienia()};
    TEdycjaTestowa FEdit;
};

} // namespace

TEST_F(KWWalidacjaKontrolka, IntegerFieldRejectsWhatMoreTypingCannotRepair)
{
    FEdit.FWalidacja.UstawTypDanych(tdInt);
    FEdit.FWalidacja.WpiszOpcjeWalidacji(10, 99, false, 0, -1);
    // The upper bound of 99 has two digits, which sets the length limit to 2.
    EXPECT_EQ(FEdit.maxLength(), 2);
    QTest::keyClicks(&FEdit, "5");
    EXPECT_EQ(FEdit.text(), "5");
    // 5 is below 10 but may still become 50, so the key is let in and the text is marked invalid.
    // A leading 0 cannot lead to a valid number and is refused below.
    EXPECT_FALSE(FEdit.FPoprawne);
    EXPECT_EQ(KolorTekstu(FEdit), Czerwony);
    QTest::keyClick(&FEdit, Qt::Key_Home);
    QTest::keyClick(&FEdit, Qt::Key_0);
    EXPECT_EQ(FEdit.text(), "5");
    FEdit.clear();
    // Raised so that the length limit cannot be what stops the third digit: 100 is refused because
    // it exceeds 99.
    FEdit.setMaxLength(10);
    QTest::keyClicks(&FEdit, "100");
    EXPECT_EQ(FEdit.text(), "10");
    EXPECT_TRUE(FEdit.FPoprawne);
    EXPECT_EQ(KolorTekstu(FEdit), Niebieski);
}

TEST_F(KWWalidacjaKontrolka, SignOnlyOnceAndOnlyInFront)
{
    FEdit.FWalidacja.UstawTypDanych(tdInt);
    FEdit.FWalidacja.UstawUjemneTez(true);
    QTest::keyClicks(&FEdit, "--5");
    EXPECT_EQ(FEdit.text(), "-5");
    QTest::keyClick(&FEdit, Qt::Key_Home);
    // With the cursor before the minus, 7 would give "7-5" and a second minus "--5"; both keys are
    // refused.
    QTest::keyClicks(&FEdit, "7-");
    EXPECT_EQ(FEdit.text(), "-5");
    EXPECT_TRUE(FEdit.FPoprawne);
}

TEST_F(KWWalidacjaKontrolka, PastedDotBecomesTheDecimalSeparator)
{
    FEdit.FWalidacja.UstawTypDanych(tdFloat);
    FEdit.FWalidacja.UstawPrecyzja(2);
    Wklej("1.5");
    EXPECT_EQ(FEdit.text(), "1,5");
    EXPECT_TRUE(FEdit.FPoprawne);
    EXPECT_EQ(KolorTekstu(FEdit), Niebieski);
    // Typed: a dot becomes the separator, a second one is refused.
    FEdit.clear();
    QTest::keyClicks(&FEdit, "1..25");
    EXPECT_EQ(FEdit.text(), "1,25");
}

TEST_F(KWWalidacjaKontrolka, CleanedIdentifierIsWrittenBackWithoutAChangeEvent)
{
    FEdit.FWalidacja.UstawTypDanych(tdNIP);
    QSignalSpy zmiany(&FEdit, &QLineEdit::textChanged);
    Wklej("526 025 02 74");
    EXPECT_EQ(FEdit.text(), "5260250274");
    // One signal comes from the paste itself. The write-back of the cleaned text adds none, so the
    // check does not start itself again.
    EXPECT_EQ(zmiany.count(), 1);
    EXPECT_TRUE(FEdit.FPoprawne);
    EXPECT_EQ(KolorTekstu(FEdit), Niebieski);

    FEdit.FWalidacja.UstawTypDanych(tdPESEL);
    FEdit.setText("4405140135X");
    // The X is dropped, which leaves ten digits where a PESEL number needs eleven.
    EXPECT_EQ(FEdit.text(), "4405140135");
    EXPECT_FALSE(FEdit.FPoprawne);
    EXPECT_EQ(KolorTekstu(FEdit), Czerwony);
}

TEST_F(KWWalidacjaKontrolka, PastedGarbageIsCleanedNotCrashed)
{
    FEdit.FWalidacja.UstawTypDanych(tdFirma);
    // Quotes, the percent sign, the tab and the control character must vanish, while the letters,
    // Polish ones included, are kept and turned into capitals.
    Wklej(QString::fromUtf16(u"a\"b%c'\td\x01żółw"));
    EXPECT_EQ(FEdit.text(), QString::fromUtf16(u"ABCDŻÓŁW"));
    EXPECT_TRUE(FEdit.FPoprawne);
    FEdit.FWalidacja.UstawTypDanych(tdInt64);
    Wklej("99999999999999999999999");
    EXPECT_FALSE(FEdit.FPoprawne);
    EXPECT_EQ(KolorTekstu(FEdit), Czerwony);
}

TEST_F(KWWalidacjaKontrolka, ReadOnlyValidIsGreenInvalidRed)
{
    FEdit.FWalidacja.UstawTypDanych(tdInt);
    FEdit.setReadOnly(true);
    FEdit.setText("12");
    EXPECT_EQ(KolorTekstu(FEdit), Zielony);
    FEdit.setText("x");
    EXPECT_EQ(KolorTekstu(FEdit), Czerwony);
}

TEST_F(KWWalidacjaKontrolka, RequiredBlankIsRedUntilFilled)
{
    FEdit.FWalidacja.UstawTypDanych(tdInt);
    FEdit.FWymagalnosc = WymagalnoscWymagane;
    // The edit starts empty, and clearing an empty edit emits no textChanged. The blank provides a
    // change, so that the check runs.
    FEdit.setText(" ");
    FEdit.clear();
    EXPECT_FALSE(FEdit.FPoprawne);
    EXPECT_EQ(KolorTekstu(FEdit), Czerwony);
    QTest::keyClicks(&FEdit, "7");
    EXPECT_TRUE(FEdit.FPoprawne);
}

TEST_F(KWWalidacjaKontrolka, OneCharacterDictionaryFieldTakesTheKeyAsItsValue)
{
    FEdit.FWalidacja.UstawTypDanych(tdSlownik);
    FEdit.setMaxLength(1);
    QTest::keyClicks(&FEdit, "b");
    EXPECT_EQ(FEdit.text(), "B");
    // The field is already full, yet c replaces B, because a key is taken as the whole value. The
    // exclamation mark is refused and leaves C in place.
    QTest::keyClicks(&FEdit, "c!");
    EXPECT_EQ(FEdit.text(), "C");
}

TEST_F(KWWalidacjaKontrolka, PortFieldFilterOnAPlainEdit)
{
    // A plain edit filtered from outside, the way the proxy frame filters its port.
    QLineEdit port;
    TKontrolkaLineEdit kontrolka(port);
    const TOpcjeWalidacji opcje{.TypDanych = tdInt};
    struct TFiltrPortu : QObject
    {
        TKontrolkaLineEdit* Kontrolka;
        const TOpcjeWalidacji* Opcje;
        // Returning true swallows the key. A null result from the filter is the sole thing acted
        // on here: a replaced character would not reach the edit, which still gets the original
        // event.
        bool eventFilter(QObject*, QEvent* p_Zdarzenie) override
        {
            if (p_Zdarzenie->type() != QEvent::KeyPress)
                return false;
            QChar znak = ZnakKlawisza(*static_cast<QKeyEvent*>(p_Zdarzenie));
            if (znak.isNull())
                return false;
            KWFiltrujKlawisz(*Kontrolka, *Opcje, znak);
            return znak.isNull();
        }
    } filtr;
    filtr.Kontrolka = &kontrolka;
    filtr.Opcje = &opcje;
    port.installEventFilter(&filtr);
    port.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&port));
    QTest::keyClicks(&port, "8a0-80");
    EXPECT_EQ(port.text(), "8080");
    EXPECT_TRUE(KWSprawdzPoprawnosc(kontrolka, opcje, false));
    // setText passes no key events, so the filter never sees the x and the check has to find it.
    port.setText("80x");
    EXPECT_FALSE(KWSprawdzPoprawnosc(kontrolka, opcje, false));
    EXPECT_EQ(KolorTekstu(port), Czerwony);
}

namespace {

// Answers the next folder browser with p_Wybor (accept) or cancels it when
// p_Wybor is empty; records its title and start folder.
struct TOdpowiedzKatalogu
{
    QString Tytul;
    QString Start;
};

// Call this before opening the browser, which blocks its caller. The timer lives on the heap
// because it must outlast this function, and it deletes itself after one answer. p_Zapis is held
// by reference and must live until then.
void OdpowiedzNaKatalog(TOdpowiedzKatalogu& p_Zapis, const QString& p_Wybor)
{
    auto* zegar = new QTimer;
    QObject::connect(zegar, &QTimer::timeout, [zegar, &p_Zapis, p_Wybor] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr)
            return;
        zegar->stop();
        // Deleted later, because the timer is still inside its own signal here.
        zegar->deleteLater();
        p_Zapis.Tytul = dialog->windowTitle();
        p_Zapis.Start = dialog->directory().absolutePath();
        if (p_Wybor.isEmpty()) {
            dialog->reject();
        } else {
            // selectFile leaves the name edit alone while it has the focus,
            // which depends on when the window got activated: type the
            // choice there, as a person would.
            auto* nazwa = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(nazwa, nullptr);
            nazwa->setText(p_Wybor);
            // QFileDialog makes accept() protected, so it is called through QDialog, where it is
            // public. Being virtual, it still runs the file dialog's own version.
            static_cast<QDialog*>(dialog)->accept();
        }
    });
    zegar->start(10);
}

} // namespace

TEST_F(KWWalidacjaKontrolka, FolderBrowserStartsAtTheTextAndWritesTheChoice)
{
    QTemporaryDir katalog;
    ASSERT_TRUE(katalog.isValid());
    ASSERT_TRUE(QDir(katalog.path()).mkdir("wybrany"));
    const QString wybrany = QDir(katalog.path()).absoluteFilePath("wybrany");
    FEdit.FWalidacja.UstawTypDanych(tdKatalog);
    FEdit.setText(katalog.path());
    ASSERT_TRUE(FEdit.FPoprawne);

    TOdpowiedzKatalogu zapis;
    OdpowiedzNaKatalog(zapis, QString());
    // A cancelled browser gives false and leaves the text as it was.
    EXPECT_FALSE(FEdit.FWalidacja.PobierzKatalog());
    EXPECT_EQ(zapis.Tytul, "Wybierz katalog:");
    EXPECT_EQ(zapis.Start, QDir(katalog.path()).absolutePath());
    EXPECT_EQ(FEdit.text(), katalog.path());

    // Set up again, because each call answers one dialog.
    OdpowiedzNaKatalog(zapis, wybrany);
    EXPECT_TRUE(FEdit.FWalidacja.PobierzKatalog());
    EXPECT_EQ(FEdit.text(), wybrany);
    EXPECT_TRUE(FEdit.FPoprawne);
}
