/*
 * Tests the extended edit from the outside: a small window is shown, the edit is driven by
 * setters, synthetic keys, clicks and the clipboard, and its text, validity, side parts and dumped
 * widget tree are read back. The fixture owns the window and the window owns both edits. Message
 * dialogs are answered by a hook that returns a preset global answer and counts its calls. Modal
 * windows and menus are answered by a zero timer, which has to be queued before the action that
 * opens them. Focus arrives through the event loop, so tests wait for it before going on.
 */
#include "KWKontrolki/KWExtEdit.h"

#include "KWFunkcje/KWFunGUI.h"
#include "KWKontrolki/KWExtButton.h"
#include "KWKontrolki/Kalendarz.h"
#include "KWKontrolki/OknoEdycjiGodzMin.h"
#include "platforma/DataCzas.h"
#include "platforma/Vcl/Czcionka.h"
#include "platforma/Vcl/ZrzutDrzewa.h"
#include "tests/wspolne/PomocGui.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialog>
#include <QImage>
#include <QJsonObject>
#include <QMenu>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>

using namespace kw;

namespace {

// A window with one named extended edit and a second edit to move the focus to.
class KWExtEditOkno : public ::testing::Test
{
protected:
    // The edits get fixed positions because the geometry tests calculate from them: the first one
    // spans x 120 to 220 and y 40 to 61.
    void SetUp() override
    {
        ZaladujCzcionkiAplikacji();
        FOkno = std::make_unique<QWidget>();
        FOkno->setObjectName("Okno");
        FOkno->resize(500, 200);
        FEdit = new TKWExtEdit(FOkno.get());
        FEdit->setObjectName("edPole");
        FEdit->setGeometry(120, 40, 100, 21);
        FDrugi = new TKWExtEdit(FOkno.get());
        FDrugi->setObjectName("edDrugi");
        FDrugi->setGeometry(120, 120, 100, 21);
        FOkno->show();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test sends events to
        // a window that never appeared. TearDown still runs.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(FOkno.get()));
    }

    void TearDown() override
    {
        // The hook is a global that outlives the fixture. Left set, it would answer the dialogs of
        // later tests and disturb their counts.
        KWMessageDlgHook = nullptr;
        // Destroying the window destroys both edits as its children, so FEdit and FDrugi must not
        // be used after this.
        FOkno.reset();
    }

    // The edit as a date edit: the companion exists, so the type brings its
    // mask and side parts.
    void UstawTyp(TTypDanych p_Typ)
    {
        // Called for its effect, not its result: asking for the companion makes it exist. With no
        // companion the type changes just the length, as DataTypeBringsMaskLengthAndParts shows.
        FEdit->KontrolkaEdycji();
        FEdit->OpcjeWalidacji().UstawTypDanych(p_Typ);
    }

    // The only owning pointer here. The two edits below are plain pointers to its children and
    // must not be deleted by hand.
    std::unique_ptr<QWidget> FOkno;
    TKWExtEdit* FEdit = nullptr;
    TKWExtEdit* FDrugi = nullptr;
};

// Expected geometry in the form of a dumped node, ready to be compared with the entry under a
// widget's path.
QJsonObject Prostokat(int x, int y, int w, int h)
{
    return {{"x", x}, {"y", y}, {"w", w}, {"h", h}};
}

// Answers of the message-dialog hook, with what it was asked.
QString ZapytanieDialogu;
// Runs on across calls, so a test that checks it sets it to 0 first and then compares running
// totals.
int LiczbaZapytan = 0;
int OdpowiedzDialogu = mrYes;

// Installed as KWMessageDlgHook. The checks are EXPECT, not ASSERT, because a fatal assertion can
// only return from a void function and this one has to give the caller an answer.
int OdpowiedzTestowa(const QString& p_Tekst, TMsgDlgType p_Typ, TMsgDlgButtons p_Przyciski, int)
{
    ZapytanieDialogu = p_Tekst;
    ++LiczbaZapytan;
    EXPECT_EQ(p_Typ, TMsgDlgType::mtInformation);
    EXPECT_EQ(p_Przyciski, TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo);
    return OdpowiedzDialogu;
}

} // namespace

TEST_F(KWExtEditOkno, SidePartsArePlacedAroundTheEdit)
{
    // All four options together read back as 15 in the dump below, so each one is a separate bit.
    FEdit->UstawOpcje(opPrzyciskWyboru | opPrzyciskAkcji | opOpis | opKomentarz);
    FEdit->UstawOpisTekst("&Data:");
    FEdit->UstawKomentarzTekst("uwaga");
    ASSERT_NE(FEdit->Opis(), nullptr);
    const QByteArray zrzut = KWDumpWidgetTree(FOkno.get());
    // Right of the edit (120 + 100): the gap 4, the choice button 15, the gap 4, the action button 23.
    test::SprawdzZrzut(zrzut, "Okno/edPole_PrzyciskWyboru", Prostokat(224, 39, 15, 23));
    test::SprawdzZrzut(zrzut, "Okno/edPole_PrzyciskAkcji", Prostokat(243, 39, 23, 23));
    // The description: navy bold, its right edge the gap left of the edit, its buddy the edit.
    test::SprawdzZrzut(zrzut, "Okno/Opis",
                       {{"text", "&Data:"},
                        {"color", 8388608},
                        {"font", QJsonObject{{"bold", true}}},
                        {"buddy", "Okno/edPole"}});
    test::SprawdzZrzut(zrzut, "Okno/edPole", {{"Opcje", 15}, {"FontID", 2}});
    const QRect opis = FEdit->Opis()->geometry();
    // QRect::right() is the last pixel inside the rectangle, hence the + 1. The label ends at 116
    // and the gap of 4 brings it to the edit at 120.
    EXPECT_EQ(opis.right() + 1 + 4, 120);
    // The comment follows both buttons: 19 is the choice button with its gap (15 + 4), 27 the
    // action button with its gap (23 + 4), so x is 270.
    EXPECT_EQ(FEdit->Komentarz()->x(), 120 + 100 + 4 + 19 + 27);
    // The caption is returned as plain text: the accelerator mark "&" and the closing colon are
    // dropped.
    EXPECT_EQ(FEdit->DajTrescEtykiety(), QString("Data"));
    EXPECT_EQ(FEdit->ExtLeft(), opis.x());
    // The extended width covers the edit with its parts, from the left edge of the description to
    // the right edge of the comment.
    EXPECT_EQ(FEdit->ExtSzerokosc(), FEdit->Komentarz()->geometry().right() + 1 - opis.x());

    // Moving the edit moves its parts; hiding it hides them; removing an option frees its part.
    FEdit->move(130, 50);
    // The part keeps its distance from the edit: 130 + 100 + 4 = 234, and one pixel above the
    // edit's top, 50 - 1 = 49.
    EXPECT_EQ(FEdit->PrzyciskWyboru()->pos(), QPoint(234, 49));
    EXPECT_EQ(FEdit->Opis()->geometry().right() + 1 + 4, 130);
    FEdit->hide();
    // isHidden() tells whether the part itself was hidden, whatever the state of its parent
    // window.
    EXPECT_TRUE(FEdit->PrzyciskAkcji()->isHidden());
    FEdit->show();
    EXPECT_FALSE(FEdit->PrzyciskAkcji()->isHidden());
    // The setter replaces the set of options instead of adding to it, so the three options not
    // named here lose their parts.
    FEdit->UstawOpcje(opPrzyciskAkcji);
    EXPECT_EQ(FEdit->PrzyciskWyboru(), nullptr);
    EXPECT_EQ(FEdit->Opis(), nullptr);
    EXPECT_EQ(FEdit->PrzyciskAkcji()->pos(), QPoint(234 + 0, 49)); // no choice button: right after the gap
    EXPECT_EQ(FEdit->PrzyciskAkcji()->focusPolicy(), Qt::StrongFocus);
}

TEST_F(KWExtEditOkno, DataTypeBringsMaskLengthAndParts)
{
    // Without the companion object only the length follows the type.
    FEdit->OpcjeWalidacji().UstawTypDanych(tdData);
    // Ten characters is the length of a date such as 2021-02-28.
    EXPECT_EQ(FEdit->MaxLength(), 10);
    EXPECT_EQ(FEdit->EditMask(), QString());
    EXPECT_EQ(FEdit->PrzyciskWyboru(), nullptr);

    // From here on the companion exists, so each change of type below also changes the mask and
    // the parts.
    UstawTyp(tdDataCzas);
    EXPECT_EQ(FEdit->EditMask(), QString("!0000-90-90 90:00:00;1;"));
    EXPECT_EQ(FEdit->Opcje(), opPrzyciskWyboru | opPrzyciskAkcji | opOpis);
    EXPECT_EQ(FEdit->PrzyciskAkcji()->toolTip(),
              QString("wciśnij przycisk z klawiszem Shift, aby ustawić bieżący czas"));
    EXPECT_EQ(FEdit->PrzyciskAkcji()->Ikonka(), ikKalendarz);
    // The fixed-pitch font gives the width of the mask.
    EXPECT_EQ(FEdit->FontID(), 2);
    // A date-time has 19 characters, such as 2021-03-18 01:02:03. At 7 pixels each plus 8 for the
    // edit itself this gives 141.
    EXPECT_EQ(FEdit->width(), 19 * 7 + 8);

    UstawTyp(tdNIP);
    EXPECT_EQ(FEdit->MaxLength(), 13);
    EXPECT_EQ(FEdit->PrzyciskWyboru(), nullptr);
    EXPECT_EQ(FEdit->PrzyciskAkcji(), nullptr);
    EXPECT_NE(FEdit->Opis(), nullptr); // the description stays

    // The length comes from the longer of the two bounds as written: "-100" has four characters,
    // the sign included, and "99" has two.
    FEdit->OpcjeWalidacji().UstawMinWartosc(-100);
    FEdit->OpcjeWalidacji().UstawMaxWartosc(99);
    UstawTyp(tdInt);
    EXPECT_EQ(FEdit->MaxLength(), 4);
}

TEST_F(KWExtEditOkno, AltArrowsStepTheHourPartUnderTheCaret)
{
    UstawTyp(tdGodzina);
    FEdit->UstawText("23:59:00");
    FEdit->setFocus();
    // setFocus() takes effect only in an active window, and activation arrives through the event
    // loop, so the test waits instead of checking at once.
    ASSERT_TRUE(QTest::qWaitFor([&] { return FEdit->hasFocus(); }));
    // The steps form a chain, each starting from the text the previous one left. A part wraps
    // within its own range and carries nothing over: 23 goes up to 00, minute 59 goes up to 00
    // with the hour unchanged, second 00 goes down to 59, and hour 00 goes down to 23.
    struct
    {
        int Kursor;
        Qt::Key Klawisz;
        const char* Wynik;
    } kroki[] = {
        {1, Qt::Key_Up, "00:59:00"},
        {4, Qt::Key_Up, "00:00:00"},
        {7, Qt::Key_Down, "00:00:59"},
        {0, Qt::Key_Down, "23:00:59"},
    };
    for (const auto& k : kroki) {
        FEdit->setCursorPosition(k.Kursor);
        QTest::keyClick(FEdit, k.Klawisz, Qt::AltModifier);
        EXPECT_EQ(FEdit->Text(), QString(k.Wynik));
        // The caret has to stay in its part, or a repeated key press would step a different one.
        EXPECT_EQ(FEdit->cursorPosition(), k.Kursor);
    }
}

TEST_F(KWExtEditOkno, ChoiceButtonStepsTheDayWhenTheEditHasNoFocus)
{
    UstawTyp(tdData);
    FEdit->UstawText("2021-02-28");
    // The focus is moved away on purpose: with no caret in the edit to choose a part, the button
    // steps the day.
    FDrugi->setFocus();
    EXPECT_EQ(FOkno->focusWidget(), FDrugi);
    TExtSpinButton* wybor = FEdit->PrzyciskWyboru();
    ASSERT_NE(wybor, nullptr);
    // The button is 23 pixels high, so y 4 falls in its upper half and y 19, used below, in its
    // lower half.
    QTest::mouseClick(wybor, Qt::LeftButton, {}, QPoint(7, 4));
    // The day wraps inside the month: February 2021 has 28 days, so one step up from the 28th
    // gives the 1st, not the 1st of March.
    EXPECT_EQ(FEdit->Text(), QString("2021-02-01"));
    QTest::mouseClick(wybor, Qt::LeftButton, {}, QPoint(7, 19));
    EXPECT_EQ(FEdit->Text(), QString("2021-02-28"));
    EXPECT_TRUE(FDrugi->hasFocus()); // the choice button never takes the focus
}

TEST_F(KWExtEditOkno, IntegerStepsAndKeyFilter)
{
    FEdit->OpcjeWalidacji().UstawMinWartosc(10);
    FEdit->OpcjeWalidacji().UstawMaxWartosc(99);
    UstawTyp(tdInt);
    FEdit->UstawOpcje(opPrzyciskWyboru);
    // A step up from an empty edit lands on the minimum.
    FEdit->PrzyciskWyboruWGore();
    EXPECT_EQ(FEdit->Text(), QString("10"));
    // 10 + 95 would be 105, so the result stops at the maximum of 99.
    FEdit->IntUp(95);
    EXPECT_EQ(FEdit->Text(), QString("99"));
    FEdit->IntDown(1);
    EXPECT_EQ(FEdit->Text(), QString("98"));

    FEdit->UstawText("");
    FEdit->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return FEdit->hasFocus(); }));
    // The filter drops the letter and lets the digits through. The range is not applied while
    // typing, since "5" has to be accepted on the way to "50".
    QTest::keyClicks(FEdit, "5x0");
    EXPECT_EQ(FEdit->Text(), QString("50"));
    EXPECT_TRUE(FEdit->PoprawneDane());
    QTest::keyClick(FEdit, Qt::Key_Backspace);
    EXPECT_EQ(FEdit->Text(), QString("5"));
    EXPECT_FALSE(FEdit->PoprawneDane()); // below the minimum
}

TEST_F(KWExtEditOkno, CtrlShiftDWritesTodayAndShiftClickWritesNow)
{
    UstawTyp(tdData);
    FEdit->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return FEdit->hasFocus(); }));
    QTest::keyClick(FEdit, Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
    // The slash in the format stands for the date separator, so the expected text comes out in the
    // same form as the edit's own, with hyphens.
    EXPECT_EQ(FEdit->Text(), FormatDateTime("yyyy/mm/dd", Date()));

    UstawTyp(tdDataCzas);
    FEdit->UstawText("");
    // The argument plays the part of the Shift key. An empty edit gets both the date and the time,
    // 19 characters in all.
    FEdit->PrzyciskAKClick(true);
    EXPECT_TRUE(FEdit->Text().startsWith(FormatDateTime("yyyy/mm/dd ", Date())));
    EXPECT_EQ(FEdit->Text().size(), 19);
    FEdit->UstawText("2021-03-18 01:02:03");
    FEdit->PrzyciskAKClick(true);
    // With a date already entered, the date stays and the time part alone is replaced.
    EXPECT_TRUE(FEdit->Text().startsWith("2021-03-18 "));
    EXPECT_NE(FEdit->Text(), QString("2021-03-18 01:02:03"));
}

TEST_F(KWExtEditOkno, WritingTimesFollowsTheMaskSeconds)
{
    UstawTyp(tdGodzina);
    FEdit->WpiszCzas(EncodeTime(7, 30, 5, 0));
    EXPECT_EQ(FEdit->Text(), QString("07:30:05"));
    // This mask replaces the one the type brought. It has no place for seconds, so the same time
    // is now written as 07:30.
    FEdit->UstawEditMask("!90:00;1;");
    FEdit->WpiszCzas(EncodeTime(7, 30, 5, 0));
    EXPECT_EQ(FEdit->Text(), QString("07:30"));
}

TEST_F(KWExtEditOkno, PasteWithTabsAsksAndAlignsColumns)
{
    KWMessageDlgHook = OdpowiedzTestowa;
    LiczbaZapytan = 0;
    FEdit->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return FEdit->hasFocus(); }));
    // The first column is as wide as "ccc", three characters. Aligned, "a" is padded to that width
    // and followed by one space, which gives "a   bb" and "ccc d".
    QGuiApplication::clipboard()->setText("a\tbb\r\nccc\td");

    OdpowiedzDialogu = mrYes;
    QTest::keyClick(FEdit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(LiczbaZapytan, 1);
    EXPECT_EQ(ZapytanieDialogu, QString("Tekst zawiera znaki tabulacji, które dzielą go na kolumny.\r"
                                        "Czy chcesz wyrównać kolumny tekstu przed wstawieniem?"));
    const QString wyrownany = FEdit->Text();
    EXPECT_TRUE(wyrownany.startsWith("a   bb")) << wyrownany.toStdString();
    EXPECT_TRUE(wyrownany.endsWith("ccc d")) << wyrownany.toStdString();

    FEdit->UstawText("");
    OdpowiedzDialogu = mrNo;
    // Shift+Insert is the other keyboard paste and has to ask the same question. Answered with No,
    // each tab becomes a single space and nothing is padded.
    QTest::keyClick(FEdit, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(LiczbaZapytan, 2);
    EXPECT_TRUE(FEdit->Text().startsWith("a bb")) << FEdit->Text().toStdString();

    // No tab: no question.
    FEdit->UstawText("");
    QGuiApplication::clipboard()->setText("xyz");
    QTest::keyClick(FEdit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(LiczbaZapytan, 2);
    EXPECT_EQ(FEdit->Text(), QString("xyz"));
}

TEST_F(KWExtEditOkno, ContextMenuPasteAsksToo)
{
    KWMessageDlgHook = OdpowiedzTestowa;
    LiczbaZapytan = 0;
    OdpowiedzDialogu = mrYes;
    QGuiApplication::clipboard()->setText("a\tb");
    // Plain and masked edits have different menus; both lose their own paste.
    for (const bool zMaska : {false, true}) {
        // The mask takes up to three characters of any kind, and the aligned text "a b" fills it
        // exactly. One text can therefore serve both passes.
        FEdit->UstawEditMask(zMaska ? "!ccc;1; " : "");
        FEdit->UstawText("");
        FEdit->setCursorPosition(0);
        // Queued before the event is sent, because the menu may run its own event loop and not
        // return until it is closed.
        QTimer::singleShot(0, [] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr);
            for (QAction* akcja : menu->actions())
                if (akcja->text() == "Wklej" || akcja->text().endsWith("\tCtrl+V"))
                    akcja->trigger();
            // Triggering an action from code does not close the menu, so it is closed here.
            menu->close();
        });
        QContextMenuEvent zdarzenie(QContextMenuEvent::Mouse, QPoint(5, 5), FEdit->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(FEdit, &zdarzenie);
        ASSERT_TRUE(QTest::qWaitFor([&] { return FEdit->Text() == QString("a b"); }))
            << FEdit->Text().toStdString();
    }
    // One question for each of the two menus. A second paste action left in a menu would be
    // triggered as well and show up in the text or in this count.
    EXPECT_EQ(LiczbaZapytan, 2);
}

TEST_F(KWExtEditOkno, PasteThatBreaksTheMaskIsRefused)
{
    UstawTyp(tdData);
    FEdit->WpiszData(EncodeDate(2021, 3, 18));
    FEdit->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return FEdit->hasFocus(); }));
    // With everything selected, a paste that went wrong halfway would already have removed the old
    // date. The unchanged text shows that a refused paste leaves the selection alone.
    FEdit->selectAll();
    QGuiApplication::clipboard()->setText("ab\tcd");
    KWMessageDlgHook = OdpowiedzTestowa;
    OdpowiedzDialogu = mrYes;
    QTest::keyClick(FEdit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(FEdit->Text(), QString("2021-03-18"));

    FEdit->selectAll();
    QGuiApplication::clipboard()->setText("2020-01-02");
    QTest::keyClick(FEdit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(FEdit->Text(), QString("2020-01-02"));

    // A number edit takes the text but marks it invalid in red.
    FDrugi->OpcjeWalidacji().UstawTypDanych(tdInt);
    FDrugi->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return FDrugi->hasFocus(); }));
    // Typed letters are dropped one by one, but a paste is taken as a piece, so "12a" arrives
    // complete and fails the validity check instead.
    QGuiApplication::clipboard()->setText("12a");
    QTest::keyClick(FDrugi, Qt::Key_V, Qt::ControlModifier);
    EXPECT_FALSE(FDrugi->PoprawneDane());
    // Colours are numbers with red in the lowest byte, so 255 is pure red and the navy of the
    // description, 8388608, is 0x800000.
    test::SprawdzZrzut(KWDumpWidgetTree(FOkno.get()), "Okno/edDrugi", {{"color", 255}});
}

TEST_F(KWExtEditOkno, RequiredEmptyFieldDrawsItsHintInPink)
{
    FEdit->UstawWymagalnosc(wWymagane);
    FEdit->UstawTextHint("wpisz nazwę");
    // Counts the pixels of exactly the given colour. The image is converted to RGB32 first, so
    // that a pixel has full alpha and can equal a qRgb() value.
    const auto liczPiksele = [this](QRgb p_Kolor) {
        const QImage obraz = FEdit->grab().toImage().convertToFormat(QImage::Format_RGB32);
        int ile = 0;
        for (int y = 0; y < obraz.height(); ++y)
            for (int x = 0; x < obraz.width(); ++x)
                ile += obraz.pixel(x, y) == p_Kolor;
        return ile;
    };
    const QRgb rozowy = qRgb(255, 210, 210);
    EXPECT_GT(liczPiksele(rozowy), 0);
    // The colour of the hint follows the requirement: pink while the field is required, grey (192)
    // once it is not. Any text hides the hint.
    FEdit->UstawWymagalnosc(wBrak);
    EXPECT_EQ(liczPiksele(rozowy), 0);
    EXPECT_GT(liczPiksele(qRgb(192, 192, 192)), 0);
    FEdit->UstawText("x");
    EXPECT_EQ(liczPiksele(qRgb(192, 192, 192)), 0);
}

namespace {

// Answers the next modal window of the kit from inside its event loop.
template <class TOkno> void OdpowiedzOknu(std::function<void(TOkno&)> p_Odpowiedz)
{
    // The answer is captured by value, because this function has returned by the time the timer
    // fires inside the modal loop.
    QTimer::singleShot(0, [p_Odpowiedz] {
        auto* okno = qobject_cast<TOkno*>(QApplication::activeModalWidget());
        ASSERT_NE(okno, nullptr);
        p_Odpowiedz(*okno);
    });
}

} // namespace

TEST_F(KWExtEditOkno, ActionButtonOpensTheCalendarAndMovesOn)
{
    UstawTyp(tdData);
    FEdit->UstawNastepny(FDrugi);
    FEdit->UstawText("2021-03-18");
    FEdit->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return FEdit->hasFocus(); }));
    bool otwarte = false;
    // Has to come before the click: the click returns only when the calendar is closed, so nothing
    // written after it could answer the window.
    OdpowiedzOknu<TOknoKalendarza>([&otwarte](TOknoKalendarza& p_Okno) {
        otwarte = true;
        EXPECT_EQ(p_Okno.DataKalendarza(), QDate(2021, 3, 18));
        p_Okno.UstawDateKalendarza(QDate(2022, 4, 5));
        p_Okno.Zatwierdz();
    });
    QTest::mouseClick(FEdit->PrzyciskAkcji(), Qt::LeftButton);
    // Without this check the test could pass with no calendar opened, as the expectations inside
    // the answer would never run.
    EXPECT_TRUE(otwarte);
    EXPECT_EQ(FEdit->Text(), QString("2022-04-05"));
    // Accepting the calendar passes the focus to the control set by UstawNastepny.
    EXPECT_EQ(FOkno->focusWidget(), FDrugi);

    // Cancelled: the text stays and the focus too.
    FOkno->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(FOkno.get()));
    FEdit->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return FEdit->hasFocus(); }));
    OdpowiedzOknu<TOknoKalendarza>([](TOknoKalendarza& p_Okno) { p_Okno.reject(); });
    FEdit->PrzyciskAKClick(false);
    EXPECT_EQ(FEdit->Text(), QString("2022-04-05"));
    EXPECT_EQ(FOkno->focusWidget(), FEdit);

    // With Shift: today, no window.
    QTest::mouseClick(FEdit->PrzyciskAkcji(), Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(FEdit->Text(), FormatDateTime("yyyy/mm/dd", Date()));
}

TEST_F(KWExtEditOkno, ActionButtonOfAnHourEdit)
{
    UstawTyp(tdGodzina);
    // The current time is not known to the test, so only the shape of the text is checked.
    FEdit->PrzyciskAKClick(false); // empty: the current time, no window
    EXPECT_TRUE(QRegularExpression("^\\d\\d:\\d\\d:\\d\\d$").match(FEdit->Text()).hasMatch())
        << FEdit->Text().toStdString();

    FEdit->UstawText("07:30:00");
    // The window is fetched as a plain QDialog and narrowed with dynamic_cast, which works without
    // the Qt meta-object that qobject_cast relies on.
    OdpowiedzOknu<QDialog>([](QDialog& p_Okno) {
        auto* edytor = dynamic_cast<TfrmEdycjaGodzMin*>(&p_Okno);
        ASSERT_NE(edytor, nullptr);
        TDateTime czas = 0;
        bool maWartosc = false;
        // Both variables start at zero and false, so a true flag shows that the editor received
        // the 07:30 from the edit.
        edytor->SpakujDane(czas, maWartosc);
        EXPECT_TRUE(maWartosc);
        edytor->RozpakujDane(EncodeTime(9, 15, 0, 0), true);
        edytor->done(mrOk);
    });
    FEdit->PrzyciskAKClick(false);
    EXPECT_EQ(FEdit->Text(), QString("09:15:00"));
}

// A character typed with Ctrl or Alt held is still typed: the filter sees it.
TEST_F(KWExtEditOkno, ModifiedKeysThatCarryTextAreFiltered)
{
    struct
    {
        TTypDanych Typ;
        const char* Poczatek;
        Qt::Key Klawisz;
        Qt::KeyboardModifiers Modyfikatory;
        const char* Znak;
    } przypadki[] = {
        {tdInt, "12", Qt::Key_A, Qt::AltModifier, "a"},
        {tdInt, "12", Qt::Key_Minus, Qt::ControlModifier | Qt::AltModifier, "-"},
        {tdFloat, "1", Qt::Key_X, Qt::AltModifier, "x"},
    };
    FEdit->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return FEdit->hasFocus(); }));
    for (const auto& p : przypadki) {
        UstawTyp(p.Typ);
        FEdit->UstawText(p.Poczatek);
        // Puts the caret at the end with nothing selected, so a character that slipped through the
        // filter would be appended and change the text.
        FEdit->end(false);
        QTest::keyClick(FEdit, p.Klawisz, p.Modyfikatory);
        EXPECT_EQ(FEdit->Text(), QString(p.Poczatek)) << p.Znak;
    }
}

// The user's handler runs first, for every key the edit itself would take.
TEST_F(KWExtEditOkno, TheUsersKeyHandlerSeesEveryKeyFirst)
{
    UstawTyp(tdInt);
    std::vector<int> widziane;
    // The key is passed by reference, so a handler can change it. This one only records the order.
    FEdit->OnKeyDown = [&](QWidget*, int& p_Key, Qt::KeyboardModifiers) { widziane.push_back(p_Key); };
    FEdit->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return FEdit->hasFocus(); }));
    QGuiApplication::clipboard()->setText("7");
    QTest::keyClick(FEdit, Qt::Key_5);
    QTest::keyClick(FEdit, Qt::Key_A);
    QTest::keyClick(FEdit, Qt::Key_V, Qt::ControlModifier);
    // QTest presses Ctrl as a key of its own before V, hence Key_Control in the list. The letter A
    // is reported although the filter then drops it, which leaves "5" typed and "7" pasted.
    EXPECT_EQ(widziane, (std::vector<int>{Qt::Key_5, Qt::Key_A, Qt::Key_Control, Qt::Key_V}));
    EXPECT_EQ(FEdit->Text(), QString("57"));

    // A handler that takes the key (sets it to 0) stops it.
    FEdit->OnKeyDown = [](QWidget*, int& p_Key, Qt::KeyboardModifiers) { p_Key = 0; };
    QTest::keyClick(FEdit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(FEdit->Text(), QString("57"));
}

// The user sees "_" where nothing is typed; the program reads a space there,
// so an untouched time or date-time edit reads as its default value.
TEST_F(KWExtEditOkno, AnUntouchedMaskedEditReadsAsItsDefaultValue)
{
    FEdit->UstawWymagalnosc(wWymagane);
    for (TTypDanych typ : {tdGodzina, tdDataCzas}) {
        UstawTyp(typ);
        FEdit->UstawText("");
        // Text() is what the program reads and EditText() what the user sees, so the same empty
        // edit gives the default value here and underscores below.
        EXPECT_EQ(FEdit->Text(), DajDomyslnaWartosc(typ)) << int(typ);
        EXPECT_TRUE(FEdit->EditText().contains(u'_')) << int(typ);
    }
    // The loop ended with the date-time type, so the hour type is set again before the validity
    // check.
    UstawTyp(tdGodzina);
    FEdit->UstawText("");
    EXPECT_TRUE(FEdit->SprawdzPoprawnosc()) << "an untouched required hour is valid";
}

TEST_F(KWExtEditOkno, ReadOnlyLookDisablesTheSideButtons)
{
    UstawTyp(tdData);
    ASSERT_NE(FEdit->PrzyciskAkcji(), nullptr);
    ASSERT_NE(FEdit->PrzyciskWyboru(), nullptr);
    int klikniecia = 0;
    QObject::connect(FEdit, &TKWExtEdit::PrzyciskAkcjiKlikniety, [&] { ++klikniecia; });
    UstawWygladTylkoDoOdczytu(FEdit, true);
    EXPECT_FALSE(FEdit->PrzyciskAkcji()->isEnabled());
    EXPECT_FALSE(FEdit->PrzyciskWyboru()->isEnabled());
    // A direct call, not a click: the disabled state has to stop the action itself and not just
    // the mouse.
    FEdit->PrzyciskAKClick();
    EXPECT_EQ(klikniecia, 0);
    UstawWygladTylkoDoOdczytu(FEdit, false);
    EXPECT_TRUE(FEdit->PrzyciskAkcji()->isEnabled());
    EXPECT_TRUE(FEdit->PrzyciskWyboru()->isEnabled());
}

TEST_F(KWExtEditOkno, UpperCaseOnlyKeepsTheLength)
{
    FEdit->UstawMaxLength(3);
    FEdit->OpcjeWalidacji().UstawTylkoDuze(true);
    FEdit->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return FEdit->hasFocus(); }));
    // The full upper case of "ß" is "SS", which would turn these three characters into five and
    // pass the limit of 3. The letter is therefore kept as it is.
    QTest::keyClicks(FEdit, QString::fromUtf8("aßß"));
    EXPECT_EQ(FEdit->Text(), QString::fromUtf8("Aßß"));
}

// One setter per property: a call through the mask edit reaches the extended
// edit's own rules (a date edit in its fixed-pitch font is as wide as its text).
TEST_F(KWExtEditOkno, SettersThroughABaseReachTheExtendedEdit)
{
    UstawTyp(tdData);
    ASSERT_EQ(FEdit->width(), FEdit->MaxLength() * 7 + 8);
    // The call goes through a pointer to the base class, so a setter that merely hid the base one
    // would not be reached and the width would stay at 10 * 7 + 8 = 78 instead of 92.
    TVclMaskEdit* maskowany = FEdit;
    maskowany->UstawMaxLength(12);
    EXPECT_EQ(FEdit->width(), 12 * 7 + 8);
    TKWMaskEdit* bazowy = FEdit;
    bazowy->UstawTylkoDuze(true);
    EXPECT_TRUE(FEdit->TylkoDuze());
}

// The companion may come before or after the data type: the parts are the same.
TEST_F(KWExtEditOkno, TheDataTypeBringsItsPartsWhicheverComesFirst)
{
    // The second edit gets its type first and its companion later. The first one goes through
    // UstawTyp, which does it the other way round.
    FDrugi->OpcjeWalidacji().UstawTypDanych(tdGodzina);
    FDrugi->KontrolkaEdycji();
    UstawTyp(tdGodzina);
    EXPECT_EQ(FDrugi->EditMask(), FEdit->EditMask());
    EXPECT_EQ(FDrugi->Opcje(), FEdit->Opcje());
    EXPECT_NE(FDrugi->PrzyciskWyboru(), nullptr);
}

TEST_F(KWExtEditOkno, AValidationFunctionFeatureBecomesTheCheck)
{
    FEdit->KontrolkaEdycji();
    int wywolania = 0;
    // The feature wraps a function from text to validity. Setting it on the companion installs it
    // as the edit's check, so the type needs no rule of its own here.
    const TCechaFunkcjiWalidacji cecha([&](const QString& p_Tekst, bool) {
        ++wywolania;
        return p_Tekst == "ok";
    });
    FEdit->KontrolkaEdycji()->UstawCechy({&cecha});
    ASSERT_TRUE(bool(FEdit->GdySprawdzPoprawnosc()));
    FEdit->UstawText("zle");
    EXPECT_FALSE(FEdit->PoprawneDane());
    FEdit->UstawText("ok");
    EXPECT_TRUE(FEdit->PoprawneDane());
    // A lower bound, because the edit may also run the check at moments other than the two
    // PoprawneDane() calls.
    EXPECT_GE(wywolania, 2);
}
