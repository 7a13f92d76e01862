/*
 * Checks a combo box whose list narrows as the user types, first through the two pure functions
 * that match items and refuse characters, then on a real widget in a shown window. The widget
 * tests share a fixture with the combo and a line edit that receives the focus on Enter. Keys are
 * sent only after the combo is seen to have the focus, and list opening and closing is waited for,
 * since neither has to be immediate. Other tests cover item selection, the required-field colour,
 * special items, widths, the calendar on Ctrl+D and change notifications.
 */
#include "KWKontrolki/KWComboBox.h"

#include "KWKontrolki/Kalendarz.h"

#include "platforma/Vcl/ZrzutDrzewa.h"
#include "tests/wspolne/PomocGui.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>

using namespace kw;

TEST(KWComboBoxFiltr, PrefixOrSubstringIgnoringCase)
{
    const QStringList elementy{"Alfa", "Beta", "Alfabet", "Gamma"};
    // The result holds indexes into the full list in list order, and an empty pattern matches
    // every item.
    EXPECT_EQ(ZnajdzPasujace(elementy, "", false), (QList<qsizetype>{0, 1, 2, 3}));
    EXPECT_EQ(ZnajdzPasujace(elementy, "al", false), (QList<qsizetype>{0, 2}));
    // The last argument switches from prefix to substring: "ET" starts no item, but is found
    // inside "Beta" and "Alfabet".
    EXPECT_EQ(ZnajdzPasujace(elementy, "ET", false), (QList<qsizetype>{}));
    EXPECT_EQ(ZnajdzPasujace(elementy, "ET", true), (QList<qsizetype>{1, 2}));
    EXPECT_EQ(ZnajdzPasujace(elementy, "mm", true), (QList<qsizetype>{3}));

    // The text passed in already contains the typed character: "alx" starts no item, so x is
    // refused, while "alf" still fits "Alfa".
    EXPECT_TRUE(ZablokujZnak(elementy, "alx", u'x', false, false));
    EXPECT_FALSE(ZablokujZnak(elementy, "alf", u'f', false, false));
    // A fully selected text is replaced: a character some item starts with passes.
    EXPECT_FALSE(ZablokujZnak(elementy, "b", u'b', true, false));
    EXPECT_TRUE(ZablokujZnak(elementy, "z", u'z', true, false));
}

namespace {

class KWComboBoxOkno : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FOkno = std::make_unique<QWidget>();
        FOkno->setObjectName("Okno");
        FOkno->resize(400, 300);
        FCombo = new TKWComboBox(FOkno.get());
        FCombo->setObjectName("cbxLista");
        FCombo->setGeometry(10, 10, 150, 22);
        FNastepny = new QLineEdit(FOkno.get());
        FNastepny->setObjectName("edNastepny");
        FNastepny->setGeometry(10, 60, 150, 22);
        FOkno->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(FOkno.get()));
    }

    std::unique_ptr<QWidget> FOkno;
    TKWComboBox* FCombo = nullptr;
    QLineEdit* FNastepny = nullptr;
};

} // namespace

TEST_F(KWComboBoxOkno, SearchFilterNarrowsTheListAndBlocksUnknownKeys)
{
    FCombo->setEditable(true);
    for (const char* tekst : {"Alfa", "Beta", "Alfabet"})
        FCombo->Items().Add(tekst);
    FCombo->UstawShowOnlyFoundOptions(sofActive | sofBlockIfNotFound);
    FCombo->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return FCombo->hasFocus(); }));

    QTest::keyClicks(FCombo, "al");
    // "al" leaves "Alfa" and "Alfabet"; count() follows the filter, and the typed text must
    // survive the list being rebuilt, caret included.
    EXPECT_EQ(FCombo->count(), 2);
    EXPECT_EQ(FCombo->lineEdit()->text(), QString("al"));
    EXPECT_EQ(FCombo->lineEdit()->cursorPosition(), 2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return FCombo->view()->isVisible(); }));

    // "alx" would match nothing, so the key is dropped and both text and list stay as they were.
    QTest::keyClick(FCombo, Qt::Key_X);
    EXPECT_EQ(FCombo->lineEdit()->text(), QString("al"));
    EXPECT_EQ(FCombo->count(), 2);

    // Keys that reach the open list go on into the edit part, filter included.
    QTest::keyClick(FCombo->view(), Qt::Key_F);
    // F is accepted because "alf" still starts both items; Q is refused because "alfq" starts
    // none.
    QTest::keyClick(FCombo->view(), Qt::Key_Q);
    EXPECT_EQ(FCombo->lineEdit()->text(), QString("alf"));
    EXPECT_EQ(FCombo->count(), 2);
    QTest::keyClick(FCombo->view(), Qt::Key_Backspace);

    // The Backspace sent to the list took "alf" back to "al"; these two empty the text, which
    // brings "Beta" back and closes the list.
    QTest::keyClick(FCombo, Qt::Key_Backspace);
    QTest::keyClick(FCombo, Qt::Key_Backspace);
    EXPECT_EQ(FCombo->count(), 3);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !FCombo->view()->isVisible(); }));
    EXPECT_EQ(FCombo->Items().Count(), 3);
}

TEST_F(KWComboBoxOkno, FindInTextMatchesInsideItems)
{
    FCombo->setEditable(true);
    FCombo->Items().UstawTeksty({"Alfa", "Beta", "Alfabet"});
    FCombo->UstawShowOnlyFoundOptions(sofActive | sofFindInText);
    FCombo->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return FCombo->hasFocus(); }));
    // The upper-case pattern matches inside the items regardless of case, and the matches keep
    // their list order.
    QTest::keyClicks(FCombo, "ET");
    ASSERT_EQ(FCombo->count(), 2);
    EXPECT_EQ(FCombo->itemText(0), QString("Beta"));
    EXPECT_EQ(FCombo->itemText(1), QString("Alfabet"));
}

TEST_F(KWComboBoxOkno, EnterGoesToNextAndItemIndexFallsBack)
{
    FCombo->Items().UstawTeksty({"jeden", "dwa", "trzy"});
    EXPECT_EQ(FCombo->ItemIndex(), -1); // adding items selects nothing
    // Index 7 is outside the three items, so the second argument, 1, is selected instead.
    FCombo->UstawItemIndex(7, 1);
    EXPECT_EQ(FCombo->ItemIndex(), 1);
    // Selecting by text ignores case: "TRZY" finds "trzy" at index 2.
    FCombo->UstawItemIndex(QString("TRZY"));
    EXPECT_EQ(FCombo->ItemIndex(), 2);

    FCombo->UstawNastepny(FNastepny);
    FCombo->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return FCombo->hasFocus(); }));
    QTest::keyClick(FCombo, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return FNastepny->hasFocus(); }));
    // Leaving by Enter must not disturb the selection.
    EXPECT_EQ(FCombo->ItemIndex(), 2);
}

TEST_F(KWComboBoxOkno, RequiredEmptyComboIsPinkUntilSelected)
{
    FCombo->Items().UstawTeksty({"jeden", "dwa"});
    FCombo->UstawWymagalnosc(wWymagane);
    // The dump is a snapshot, so it has to be taken again after the selection changes.
    QByteArray zrzut = KWDumpWidgetTree(FOkno.get());
    // A combo with items but no selection, index -1, still counts as empty for a required field.
    test::SprawdzZrzut(zrzut, "Okno/cbxLista", {{"baseColor", 12500735}, {"currentIndex", -1}});
    FCombo->UstawItemIndex(0);
    zrzut = KWDumpWidgetTree(FOkno.get());
    EXPECT_NE(test::WpisZrzutu(zrzut, "Okno/cbxLista").value("baseColor").toInt(), 12500735);
}

TEST_F(KWComboBoxOkno, SpecialItemAndSizes)
{
    static int specjalny = 0;
    FCombo->Items().Add("krótki");
    // The static's address serves only as an identity to compare with; its value is never read.
    FCombo->Items().Add("najdłuższy element", &specjalny);
    EXPECT_FALSE(FCombo->CzySpecjalny(1));
    FCombo->UstawSpecialObject(&specjalny);
    // Item 1 becomes special because its attached object is the one just set; item 0 below is
    // marked by index instead.
    EXPECT_TRUE(FCombo->CzySpecjalny(1));
    FCombo->UstawSpecialIndex(0);
    EXPECT_TRUE(FCombo->CzySpecjalny(0));

    const int zwykla = FCombo->DajMaxTextWidth(false);
    // The width is that of the longest text plus 8 pixels; passing true gives a larger one, and
    // DopasujRozmiar applies the smaller.
    EXPECT_EQ(zwykla, FCombo->DajTextWidth("najdłuższy element") + 8);
    EXPECT_GT(FCombo->DajMaxTextWidth(true), zwykla);
    FCombo->DopasujRozmiar();
    EXPECT_EQ(FCombo->width(), zwykla);
    EXPECT_GT(FCombo->DefDropDownCount(), 10);
}

TEST_F(KWComboBoxOkno, CtrlDPutsTheChosenDateInPlaceOfTheSelection)
{
    FCombo->setEditable(true);
    FCombo->lineEdit()->setText("od XXX do");
    FCombo->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return FCombo->hasFocus(); }));
    // "od " takes three characters, so start 3 and length 3 select exactly "XXX".
    FCombo->lineEdit()->setSelection(3, 3);
    // The calendar is modal and keyClick does not return until it closes, so the code that answers
    // it must be queued before the key is sent. It then runs inside the calendar's own event loop.
    QTimer::singleShot(0, [] {
        auto* okno = qobject_cast<TOknoKalendarza*>(QApplication::activeModalWidget());
        ASSERT_NE(okno, nullptr);
        okno->UstawDateKalendarza(QDate(2021, 3, 18));
        okno->Zatwierdz();
    });
    QTest::keyClick(FCombo, Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(FCombo->lineEdit()->text(), QString("od 2021-03-18 do"));
}

TEST_F(KWComboBoxOkno, ACharacterTypedWithAltIsFilteredToo)
{
    FCombo->setEditable(true);
    FCombo->Items().UstawTeksty({"Alfa", "Beta"});
    FCombo->UstawShowOnlyFoundOptions(sofActive | sofBlockIfNotFound);
    FCombo->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return FCombo->hasFocus(); }));
    QTest::keyClicks(FCombo, "al");
    // With Alt held, X still goes through the filter: "alx" matches nothing and the text stays
    // "al".
    QTest::keyClick(FCombo, Qt::Key_X, Qt::AltModifier);
    EXPECT_EQ(FCombo->lineEdit()->text(), QString("al"));
}

namespace {

// Counts notifications only, whatever control sent them.
class TLicznikZmian : public IObserwatorKWKontrolkiEdycji
{
public:
    void ZmienionaWartosc(IKWKontrolkaEdycji&) override { ++Zmiany; }
    int Zmiany = 0;
};

} // namespace

TEST_F(KWComboBoxOkno, TypingIntoAnEditableComboTellsTheObservers)
{
    FCombo->setEditable(true);
    FCombo->Items().UstawTeksty({"Alfa", "Beta"});
    TLicznikZmian licznik;
    FCombo->KontrolkaEdycji()->DodajObserwatora(&licznik);
    FCombo->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return FCombo->hasFocus(); }));
    QTest::keyClicks(FCombo, "xy");
    // No filter is set, so both letters go in although no item matches; at least one notification
    // per letter is required, and more are allowed.
    EXPECT_GE(licznik.Zmiany, 2);
    // The observer is a local while the combo lives until the fixture is destroyed, so it must be
    // unregistered before the test ends.
    FCombo->KontrolkaEdycji()->UsunObserwatora(&licznik);
}
