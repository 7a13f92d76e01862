// The masked edit: the mask notation as the original's (not Qt's), typing,
// deleting and pasting through the mask.
#include "platforma/Vcl/Maska.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace kw {
namespace {

// Tests the mask rules on TMaskaEdycji alone, then TVclMaskEdit driven by key presses, selections
// and the clipboard. A mask has three fields parted by semicolons: the pattern, whether literals
// stay in the text the program reads, and the blank character, which is an underscore when left
// out. The edit holds its text at the full length of the mask; EditText shows blanks as that
// character, while Text turns them into spaces. Loops reuse one edit, so each case sets mask, text
// and caret again, in that order.
const QString MaskaDaty = QStringLiteral("!0000-90-90;1;");
const QString MaskaCzasu = QStringLiteral("!90:00:00;1;");
const QString MaskaDatyCzasu = QStringLiteral("!0000-90-90 90:00:00;1;");

// --- The mask itself -------------------------------------------------------

struct TPrzypadekKsztaltu
{
    const char* Maska;
    const char* Pusty;
    bool ZapisujLiteraly;
};

TEST(MaskaEdycji, KsztaltPustegoTekstu)
{
    // The C++ literal with doubled backslashes is the mask \A\0-00: three fixed characters and two
    // digits, five positions in all. In ">LL<ll>< C" the marks drop out and leave four letters, a
    // space and one more character, so six. A leading "!" takes no position either.
    const TPrzypadekKsztaltu przypadki[] = {
        {"!0000-90-90;1;", "____-__-__", true},
        {"!90:00:00;1;", "__:__:__", true},
        {"!0000-90-90 90:00:00;1;", "____-__-__ __:__:__", true},
        {"!0000-90-90;0;_", "____-__-__", false},
        {"00:00;1;*", "**:**", true},
        {"\\A\\0-00", "A0-__", true},   // escaped mask characters are literals
        {">LL<ll>< C", "____ _", true}, // case marks take no position
        {"0000-90-90", "____-__-__", true},
    };
    for (const auto& p : przypadki) {
        const TMaskaEdycji maska(QString::fromLatin1(p.Maska));
        EXPECT_EQ(maska.TekstPusty(), QString::fromLatin1(p.Pusty)) << p.Maska;
        // qstrlen counts bytes, which equals the number of positions here because the expected
        // texts are plain ASCII.
        EXPECT_EQ(maska.Dlugosc(), int(qstrlen(p.Pusty))) << p.Maska;
        EXPECT_EQ(maska.ZapisujLiteraly(), p.ZapisujLiteraly) << p.Maska;
    }
    EXPECT_TRUE(TMaskaEdycji().Pusta());
    // The pattern field alone decides whether a mask is empty. The other two fields do not make it
    // a mask.
    EXPECT_TRUE(TMaskaEdycji(QStringLiteral(";1;_")).Pusta());
}

TEST(MaskaEdycji, ZeroToCyfraWymaganaADziewiecOpcjonalna)
{
    const TMaskaEdycji maska(MaskaDaty);
    // Indexes count literals but not the leading "!": 0 to 3 are the year, 4 is a dash, 5 is the
    // "9" and 6 the "0" of the month.
    EXPECT_TRUE(maska.Wymagana(0));
    EXPECT_FALSE(maska.Wymagana(5)); // "9"
    EXPECT_TRUE(maska.Wymagana(6));  // "0"
    EXPECT_TRUE(maska.JestLiteral(4));
    EXPECT_TRUE(maska.ZnakPasuje(5, QLatin1Char('7')));
    EXPECT_FALSE(maska.ZnakPasuje(5, QLatin1Char('x')));
    // A literal's position takes no typed character, not even the literal itself, so callers have
    // to ask JestLiteral first.
    EXPECT_FALSE(maska.ZnakPasuje(4, QLatin1Char('-')));
    EXPECT_FALSE(maska.ZnakPasuje(0, QLatin1Char('_')));

    // Positions after the case marks drop out: 0 is L in upper case, 1 is l in lower case, 2 is #,
    // 3 is A and 4 is a.
    const TMaskaEdycji litery(QStringLiteral(">L<l#Aa;1;_"));
    EXPECT_TRUE(litery.ZnakPasuje(0, QChar(0x0105))); // "ą" is a letter
    EXPECT_EQ(litery.Przeksztalc(0, QLatin1Char('a')), QLatin1Char('A'));
    EXPECT_EQ(litery.Przeksztalc(1, QLatin1Char('B')), QLatin1Char('b'));
    // "#" takes a sign as well as digits, but no letters.
    EXPECT_TRUE(litery.ZnakPasuje(2, QLatin1Char('-')));
    EXPECT_FALSE(litery.ZnakPasuje(2, QLatin1Char('a')));
    EXPECT_TRUE(litery.ZnakPasuje(3, QLatin1Char('5')));
    EXPECT_FALSE(litery.ZnakPasuje(4, QLatin1Char('.')));
}

// One text followed through the mask: Tekst goes in, EditText is what the edit shows, and TekstVcl
// is what the program reads back.
struct TPrzypadekFormatu
{
    const char* Maska;
    const char* Tekst;
    const char* EditText;
    const char* TekstVcl;
    bool Kompletny;
};

TEST(MaskaEdycji, FormatowanieTekstu)
{
    // "2024-5" fills the year and the first month digit, and the rest stays blank: "2024-5_-__".
    // In "20x4-05-17" the bad "x" still uses up its position, so the later digits keep their
    // places, but a required digit is missing and the text is incomplete. In " 9:05:00" the blank
    // falls on an optional position, so that text is complete.
    const TPrzypadekFormatu przypadki[] = {
        {"!0000-90-90;1;", "2024-05-17", "2024-05-17", "2024-05-17", true},
        {"!0000-90-90;1;", "20240517", "2024-05-17", "2024-05-17", true}, // missing literals tolerated
        {"!0000-90-90;1;", "2024-5", "2024-5_-__", "2024-5 -  ", false},
        {"!0000-90-90;1;", "", "____-__-__", "    -  -  ", false},
        {"!0000-90-90;1;", "20x4-05-17", "20_4-05-17", "20 4-05-17", false},
        {"!0000-90-90;1;", "2024-05-17 surplus", "2024-05-17", "2024-05-17", true},
        {"!0000-90-90;0;_", "20240517", "2024-05-17", "20240517", true},
        {"!90:00:00;1;", " 9:05:00", "_9:05:00", " 9:05:00", true}, // optional hour digit blank
        {"!90:00:00;1;", "12:3", "12:3_:__", "12:3 :  ", false},
        {"!90:00:00;1;", "", "__:__:__", "  :  :  ", false}, // what the default value of a time is
        {"!0000-90-90 90:00:00;1;", "", "____-__-__ __:__:__", "    -  -     :  :  ", false},
        {"!0000-90-90 90:00:00;1;", "2024-05-17 12:34:56", "2024-05-17 12:34:56", "2024-05-17 12:34:56",
         true},
        {">LL", "ab", "AB", "AB", true},
    };
    for (const auto& p : przypadki) {
        const TMaskaEdycji maska(QString::fromLatin1(p.Maska));
        // Everything below takes this full-length form and not the raw input, so Sformatuj has to
        // come first.
        const QString edit = maska.Sformatuj(QString::fromLatin1(p.Tekst));
        EXPECT_EQ(edit, QString::fromLatin1(p.EditText)) << p.Maska << " <- " << p.Tekst;
        EXPECT_EQ(maska.TekstVcl(edit), QString::fromLatin1(p.TekstVcl)) << p.Maska << " <- " << p.Tekst;
        EXPECT_EQ(maska.Kompletny(edit), p.Kompletny) << p.Maska << " <- " << p.Tekst;
        EXPECT_TRUE(maska.MaKsztalt(edit)) << p.Maska << " <- " << p.Tekst;
    }
}

TEST(MaskaEdycji, KsztaltOdrzucaObcyTekst)
{
    const TMaskaEdycji maska(MaskaDaty);
    // Blanks are allowed on required positions as well. Having the right shape says nothing about
    // being complete.
    EXPECT_TRUE(maska.MaKsztalt(QStringLiteral("____-__-__")));
    // The refusals in turn: one character short, a wrong literal, a letter on a digit's position.
    EXPECT_FALSE(maska.MaKsztalt(QStringLiteral("2024-05-1")));
    EXPECT_FALSE(maska.MaKsztalt(QStringLiteral("2024/05/17")));
    EXPECT_FALSE(maska.MaKsztalt(QStringLiteral("2024-0a-17")));
    EXPECT_TRUE(maska.PustyTekst(QStringLiteral("____-__-__")));
    // One filled position is enough for the text to stop counting as empty.
    EXPECT_FALSE(maska.PustyTekst(QStringLiteral("____-_1-__")));
}

// --- The edit --------------------------------------------------------------

class MaskEdit : public ::testing::Test
{
protected:
    // Sets the mask before the text, because the text is laid out by the mask, and the caret last,
    // because setting text can move it. With no keys given it serves as plain set-up.
    void Wpisz(const QString& p_Maska, const QString& p_Poczatek, int p_Kursor, const QString& p_Klawisze)
    {
        FEdit.UstawEditMask(p_Maska);
        FEdit.UstawText(p_Poczatek);
        FEdit.setCursorPosition(p_Kursor);
        QTest::keyClicks(&FEdit, p_Klawisze);
    }

    // Googletest builds a new fixture for each test, so mask, text and MaxLength do not carry over
    // from one test to the next, though they do between the steps of a loop.
    TVclMaskEdit FEdit;
};

struct TPrzypadekPisania
{
    const char* Nazwa;
    // A reference member. The case that passes a QStringLiteral works because brace initialisation
    // of an aggregate keeps the temporary alive as long as the array; giving the struct a
    // constructor would end that and leave the reference dangling.
    const QString& Maska;
    const char* Poczatek;
    int Kursor;
    const char* Klawisze;
    const char* Wynik;
    int KursorPo;
};

TEST_F(MaskEdit, PisanieNadpisujeIOmijaLiteraly)
{
    // A key pressed on a literal goes to the next free position: in "12:34:56" with the caret at
    // 2, "0" lands on 3 and the caret moves to 4. The time mask starts with an optional and a
    // required digit, so a space clears position 0 but is refused at 1, where the caret also stays
    // put. Typing "2024-05-" ends at 8, the same place as "2024-05" without the last dash.
    const TPrzypadekPisania przypadki[] = {
        {"data", MaskaDaty, "", 0, "20240517", "2024-05-17", 10},
        {"czas", MaskaCzasu, "", 0, "123456", "12:34:56", 8},
        {"data i czas", MaskaDatyCzasu, "", 0, "20240517123456", "2024-05-17 12:34:56", 19},
        {"literał wpisany tam, gdzie stoi", MaskaDaty, "", 0, "2024-05-", "2024-05-__", 8},
        {"znak niepasujący odrzucony", MaskaDaty, "", 0, "2a0b", "20__-__-__", 2},
        {"nadpisywanie", MaskaDaty, "2024-05-17", 0, "19", "1924-05-17", 2},
        {"w środku, za literałem", MaskaCzasu, "12:34:56", 2, "0", "12:04:56", 4},
        {"na końcu nic", MaskaCzasu, "12:34:56", 8, "9", "12:34:56", 8},
        {"spacja czyści cyfrę opcjonalną", MaskaCzasu, "12:34:56", 0, " ", "_2:34:56", 1},
        {"spacja nie czyści cyfry wymaganej", MaskaCzasu, "12:34:56", 1, " ", "12:34:56", 1},
        {"wielkie litery", QStringLiteral(">LL-00"), "", 0, "ab12", "AB-12", 5},
    };
    for (const auto& p : przypadki) {
        Wpisz(p.Maska, QString::fromUtf8(p.Poczatek), p.Kursor, QString::fromUtf8(p.Klawisze));
        EXPECT_EQ(FEdit.EditText(), QString::fromUtf8(p.Wynik)) << p.Nazwa;
        EXPECT_EQ(FEdit.cursorPosition(), p.KursorPo) << p.Nazwa;
    }
}

TEST_F(MaskEdit, ZaznaczenieJestCzyszczonePrzedPisaniem)
{
    Wpisz(MaskaDaty, QStringLiteral("2024-05-17"), 0, QString());
    FEdit.selectAll();
    // The whole selection is blanked first and the digit then goes to its start. Plain overwriting
    // would have changed just the first digit.
    QTest::keyClicks(&FEdit, QStringLiteral("1"));
    EXPECT_EQ(FEdit.EditText(), QStringLiteral("1___-__-__"));
    EXPECT_EQ(FEdit.Text(), QStringLiteral("1   -  -  ")) << "the program reads spaces for the blanks";

    // A refused character leaves the selection and the text alone.
    FEdit.UstawText(QStringLiteral("2024-05-17"));
    FEdit.setSelection(5, 2);
    // The key has to be checked against the mask before the selection is cleared, or a refused key
    // would wipe the selected "05".
    QTest::keyClicks(&FEdit, QStringLiteral("x"));
    EXPECT_EQ(FEdit.Text(), QStringLiteral("2024-05-17"));
    EXPECT_EQ(FEdit.selectedText(), QStringLiteral("05"));
}

TEST_F(MaskEdit, BackspaceIDeleteCzyszczaPozycje)
{
    Wpisz(MaskaDaty, QString(), 0, QStringLiteral("2024-05"));
    // Seven keys were typed, but the caret has already stepped over the dash at 7.
    EXPECT_EQ(FEdit.cursorPosition(), 8);
    // The steps build on each other, so their order matters. The first Backspace starts at 8,
    // passes the dash at 7 and blanks position 6. The third starts at 5, passes the dash at 4 and
    // blanks 3. Delete blanks the position at the caret and leaves the caret there.
    const struct
    {
        Qt::Key Klawisz;
        const char* Wynik;
        int Kursor;
    } kroki[] = {
        {Qt::Key_Backspace, "2024-0_-__", 6}, {Qt::Key_Backspace, "2024-__-__", 5},
        {Qt::Key_Backspace, "202_-__-__", 3}, // crosses the literal
        {Qt::Key_Home, "202_-__-__", 0},      {Qt::Key_Delete, "_02_-__-__", 0},
        {Qt::Key_Backspace, "_02_-__-__", 0}, // nothing before the caret
    };
    for (const auto& k : kroki) {
        QTest::keyClick(&FEdit, k.Klawisz);
        EXPECT_EQ(FEdit.EditText(), QString::fromLatin1(k.Wynik)) << k.Wynik;
        EXPECT_EQ(FEdit.cursorPosition(), k.Kursor) << k.Wynik;
    }
    // Positions 1 to 5 include the dash at 4, which must survive while the digits around it are
    // blanked.
    FEdit.setSelection(1, 5);
    QTest::keyClick(&FEdit, Qt::Key_Delete);
    EXPECT_EQ(FEdit.EditText(), QStringLiteral("____-__-__"));
}

struct TPrzypadekWklejania
{
    const char* Nazwa;
    // Bound by reference to the mask constants at the top of the file, which outlive the table.
    const QString& Maska;
    const char* Poczatek;
    int Kursor;
    const char* Schowek;
    const char* Wynik;
};

TEST_F(MaskEdit, WklejanieIdziePrzezMaske)
{
    // Pasting takes the whole text or nothing, unlike Sformatuj, which blanks bad characters and
    // cuts off a surplus. "2024-05-170" has one digit more than the mask, and "123" pasted at 6
    // meets just two free positions, so in both cases the old text stays. A line break at the end
    // is ignored.
    const TPrzypadekWklejania przypadki[] = {
        {"pełna data", MaskaDaty, "", 0, "2024-05-17", "2024-05-17"},
        {"data bez literałów", MaskaDaty, "", 0, "20240517", "2024-05-17"},
        {"z końcem wiersza", MaskaDaty, "", 0, "2024-05-17\r\n", "2024-05-17"},
        {"minuty w środku", MaskaCzasu, "12:00:00", 3, "34", "12:34:00"},
        {"litery w dacie", MaskaDaty, "1999-12-31", 0, "2024-xx-17", "1999-12-31"},
        {"za długi", MaskaDaty, "1999-12-31", 0, "2024-05-170", "1999-12-31"},
        {"za długi od środka", MaskaCzasu, "12:00:00", 6, "123", "12:00:00"},
        {"inny separator", MaskaDaty, "", 0, "2024/05/17", "____-__-__"},
    };
    for (const auto& p : przypadki) {
        FEdit.UstawEditMask(p.Maska);
        FEdit.UstawText(QString::fromUtf8(p.Poczatek));
        FEdit.setCursorPosition(p.Kursor);
        QGuiApplication::clipboard()->setText(QString::fromUtf8(p.Schowek));
        QTest::keyClick(&FEdit, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(FEdit.EditText(), QString::fromUtf8(p.Wynik)) << p.Nazwa;
    }
}

TEST_F(MaskEdit, WycinanieKopiujeICzysci)
{
    Wpisz(MaskaCzasu, QStringLiteral("12:34:56"), 0, QString());
    FEdit.setSelection(3, 2);
    QTest::keyClick(&FEdit, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("34"));
    // Cutting blanks the positions and does not close the gap, so the seconds keep their place.
    EXPECT_EQ(FEdit.EditText(), QStringLiteral("12:__:56"));
}

TEST_F(MaskEdit, TekstUstawianyZZewnatrzDostajeKsztaltMaski)
{
    FEdit.UstawEditMask(MaskaDaty);
    EXPECT_EQ(FEdit.EditText(), QStringLiteral("____-__-__"));
    EXPECT_FALSE(FEdit.MaskaKompletna());
    // The name from QLineEdit must lead to the same mask shape as UstawText, since code that
    // handles a plain QLineEdit sets text this way.
    FEdit.setText(QStringLiteral("2024-05-17"));
    EXPECT_EQ(FEdit.Text(), QStringLiteral("2024-05-17"));
    EXPECT_TRUE(FEdit.MaskaKompletna());
    FEdit.setText(QString()); // e.g. clearing a control
    EXPECT_EQ(FEdit.EditText(), QStringLiteral("____-__-__"));
    // insert is filtered by the mask too. Letters fit no position of a date, so nothing changes.
    FEdit.insert(QStringLiteral("abc"));
    EXPECT_EQ(FEdit.EditText(), QStringLiteral("____-__-__"));

    // Literals left out of Text when the mask says so.
    FEdit.UstawEditMask(QStringLiteral("!0000-90-90;0;_"));
    // With 0 in the second field the digits come without dashes in both directions, while the edit
    // still shows them.
    FEdit.UstawText(QStringLiteral("20240517"));
    EXPECT_EQ(FEdit.EditText(), QStringLiteral("2024-05-17"));
    EXPECT_EQ(FEdit.Text(), QStringLiteral("20240517"));
}

TEST_F(MaskEdit, ZmianaMaskiZachowujeTekst)
{
    FEdit.UstawEditMask(MaskaCzasu);
    FEdit.UstawText(QStringLiteral("12:34:56"));
    // The old text is laid out again by the shorter mask: "12:34:56" fills its five positions and
    // the seconds are dropped.
    FEdit.UstawEditMask(QStringLiteral("!90:00;1;"));
    EXPECT_EQ(FEdit.Text(), QStringLiteral("12:34"));
    FEdit.UstawEditMask(QString());
    EXPECT_EQ(FEdit.Text(), QStringLiteral("12:34"));
    QTest::keyClicks(&FEdit, QStringLiteral("x"));
    EXPECT_EQ(FEdit.Text(), QStringLiteral("12:34x")); // plain edit again
}

TEST_F(MaskEdit, MaxLengthZeroToBezLimitu)
{
    // Two methods that differ by the case of one letter: MaxLength is the program's setting, where
    // 0 means no limit, and maxLength is the limit QLineEdit enforces.
    EXPECT_EQ(FEdit.MaxLength(), 0);
    QTest::keyClicks(&FEdit, QString(300, QLatin1Char('a')));
    EXPECT_EQ(FEdit.Text().size(), 300);

    FEdit.clear();
    FEdit.UstawMaxLength(5);
    QTest::keyClicks(&FEdit, QStringLiteral("1234567"));
    EXPECT_EQ(FEdit.Text(), QStringLiteral("12345"));

    // With a mask its length rules; without it again MaxLength.
    FEdit.UstawEditMask(MaskaDaty);
    // The mask's ten positions replace the limit of 5 in QLineEdit, while the setting is kept so
    // that removing the mask can bring it back.
    EXPECT_EQ(FEdit.maxLength(), 10);
    EXPECT_EQ(FEdit.MaxLength(), 5);
    FEdit.UstawEditMask(QString());
    EXPECT_EQ(FEdit.maxLength(), 5);
    FEdit.UstawMaxLength(0);
    // 32767 is QLineEdit's own default, used here for no limit.
    EXPECT_EQ(FEdit.maxLength(), 32767);
}

TEST_F(MaskEdit, TylkoDoOdczytuNieZmieniaTekstu)
{
    Wpisz(MaskaDaty, QStringLiteral("2024-05-17"), 0, QString());
    FEdit.setReadOnly(true);
    QTest::keyClicks(&FEdit, QStringLiteral("1999"));
    QTest::keyClick(&FEdit, Qt::Key_Delete);
    // The clipboard holds a date that would fit the mask, so read-only is the one reason for the
    // paste to be refused.
    QGuiApplication::clipboard()->setText(QStringLiteral("1999-01-01"));
    QTest::keyClick(&FEdit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(FEdit.Text(), QStringLiteral("2024-05-17"));
}

TEST_F(MaskEdit, EdycjaUzytkownikaZglaszaZmiane)
{
    FEdit.UstawEditMask(MaskaCzasu);
    // Cleared after the mask is set, so that a true value below can come from the typing alone.
    FEdit.setModified(false);
    // textEdited is the signal QLineEdit keeps for changes by the user, and the spy has to be
    // connected before the first key.
    QSignalSpy edytowano(&FEdit, &QLineEdit::textEdited);
    QTest::keyClicks(&FEdit, QStringLiteral("1x"));
    EXPECT_EQ(edytowano.count(), 1); // the refused "x" changes nothing
    EXPECT_TRUE(FEdit.isModified());
    // The caret was at the end: typing into an empty mask starts at its start.
    EXPECT_EQ(FEdit.EditText(), QStringLiteral("1_:__:__"));
}

TEST_F(MaskEdit, DowolneKlawiszeZostawiajaKsztaltMaski)
{
    // Whatever the user does, the text keeps the mask's shape.
    const Qt::Key klawisze[] = {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Left, Qt::Key_Right,
                                Qt::Key_Home,      Qt::Key_End,    Qt::Key_K};
    const QString znaki = QStringLiteral("0123456789-: _aZ\u0105");
    // The fixed seed gives the same sequence on each run, so the step number printed on failure
    // can be reached again.
    QRandomGenerator los(20240517);
    for (const QString& maska : {MaskaDaty, MaskaCzasu, MaskaDatyCzasu}) {
        // The text left by the previous mask is not cleared, so each change of mask also lays out
        // a text of another shape.
        FEdit.UstawEditMask(maska);
        for (int i = 0; i < 600; ++i) {
            // Out of ten draws five type a character, three press an editing or movement key, one
            // pastes and one cuts.
            const quint32 rzut = los.bounded(10u);
            if (rzut < 5) {
                // Sent by hand: QTest knows no key for letters outside ASCII.
                QKeyEvent znak(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier,
                               QString(znaki[los.bounded(int(znaki.size()))]));
                QApplication::sendEvent(&FEdit, &znak);
            } else if (rzut < 8) {
                const Qt::Key klawisz = klawisze[los.bounded(int(std::size(klawisze)))];
                // Shift with a movement key builds the selections that later typing, cutting and
                // pasting act on. Control gives the word-wise moves and deletions.
                QTest::keyClick(&FEdit, klawisz, los.bounded(2u) ? Qt::ShiftModifier : Qt::ControlModifier);
            } else if (rzut < 9) {
                // A prefix of 0 to 19 characters, from an empty clipboard to the full date and
                // time, so some pastes fit the mask and others do not.
                QGuiApplication::clipboard()->setText(
                    QStringLiteral("2024-05-17 12:34:56").left(los.bounded(20)));
                QTest::keyClick(&FEdit, Qt::Key_V, Qt::ControlModifier);
            } else {
                QTest::keyClick(&FEdit, Qt::Key_X, Qt::ControlModifier);
            }
            // Stops at the first broken shape, since the steps after it would start from a text
            // that is already wrong.
            ASSERT_TRUE(FEdit.Maska().MaKsztalt(FEdit.EditText()))
                << maska.toStdString() << " krok " << i << ": " << FEdit.EditText().toStdString();
        }
    }
}

} // namespace
} // namespace kw
