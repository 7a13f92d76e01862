// The shared behaviour of the kit's edit controls, on real widgets: links and
// key navigation, requiredness and validity colours, the font table, the
// companion's hint, features and observers, the read-only looks, and the
// edit-like accessors.
#include "KWFunkcje/KWFunGUIKontrolki.h"
#include "KWKontrolki/KWButton.h"
#include "KWKontrolki/KWCheckBox.h"
#include "KWKontrolki/KWEdit.h"
#include "KWKontrolki/KWGradient.h"
#include "KWKontrolki/KWKontrolkaEdycji.h"
#include "KWKontrolki/KWMaskEdit.h"
#include "KWKontrolki/KWRadioButton.h"
#include "platforma/Vcl/Czcionka.h"
#include "platforma/Vcl/StrazWyjatkow.h"
#include "platforma/Vcl/ZrzutDrzewa.h"
#include "platforma/Wyjatki.h"
#include "tests/wspolne/Czekanie.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <QMap>

#include <memory>

using namespace kw;

namespace {

// A window with four edits in a column (e1..e4), a check box and a button.
class Okno : public ::testing::Test
{
protected:
    // Runs before each test, so links, colours and observers set by one test don't reach the next.
    // ZaladujCzcionkiAplikacji comes before the controls are created, because several tests
    // compare font families and pixel sizes.
    void SetUp() override
    {
        ZaladujCzcionkiAplikacji();
        FOkno = std::make_unique<QWidget>();
        FOkno->setObjectName("Okno");
        FOkno->resize(300, 300);
        // The object names count from 1 while the array counts from 0: e[0] is "e1" and e[3] is
        // "e4", at y = 10, 40, 70 and 100. The dump test finds the controls by these names, as in
        // "Okno/e1", so a rename here breaks its golden lines.
        for (int i = 0; i < 4; ++i) {
            e[i] = new TKWEdit(FOkno.get());
            e[i]->setObjectName(QStringLiteral("e%1").arg(i + 1));
            e[i]->setGeometry(10, 10 + i * 30, 120, 22);
        }
        chb = new TKWCheckBox("Pole", FOkno.get());
        chb->setObjectName("chb");
        chb->setGeometry(150, 10, 100, 22);
        but = new TKWButton("OK", FOkno.get());
        but->setObjectName("but");
        but->setGeometry(150, 40, 80, 25);
    }

    // Needed before Skup and before checks of isVisible, since Qt gives the keyboard focus only
    // within a shown, active window. A failed ASSERT leaves only this helper, not the test that
    // called it.
    void Pokaz()
    {
        FOkno->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(FOkno.get()));
        FOkno->activateWindow();
        QApplication::setActiveWindow(FOkno.get());
    }

    // Call Pokaz first. The wait makes sure that the keys sent next start from p_Kontrolka and not
    // from the control that held the focus before.
    void Skup(QWidget* p_Kontrolka)
    {
        p_Kontrolka->setFocus();
        KW_CZEKAJ_NA_ROWNE(QApplication::focusWidget(), p_Kontrolka);
    }

    // Owns the window and, through Qt's parent link, the controls below. Widgets that a test puts
    // on the stack with this window as parent are destroyed first and leave its child list, so
    // nothing is deleted twice.
    std::unique_ptr<QWidget> FOkno;
    // Plain pointers to children of FOkno. A test that deletes one should also null its entry, as
    // ZwolnionySasiadZnikaZLinkow does.
    TKWEdit* e[4] = {};
    TKWCheckBox* chb = nullptr;
    TKWButton* but = nullptr;
};

TEST_F(Okno, LinkJestLustrzanyTylkoGdyDrugaStronaPusta)
{
    // e[1] has no Gora yet, so setting Dol on e[0] also fills in the way back.
    e[0]->UstawDol(e[1]);
    EXPECT_EQ(e[1]->Gora(), e[0]);

    // B's own link stays until the focus really comes from A.
    e[2]->UstawGora(e[3]);
    // e[2] already points up to e[3], so this call changes only e[0]. The Down key below then
    // makes the real move e[0] to e[2], and that move rewrites Gora of e[2] to e[0], so that Up
    // would lead back to where the user came from.
    e[0]->UstawDol(e[2]);
    EXPECT_EQ(e[2]->Gora(), e[3]);
    Pokaz();
    Skup(e[0]);
    QTest::keyClick(e[0], Qt::Key_Down);
    KW_CZEKAJ_NA_ROWNE(QApplication::focusWidget(), e[2]);
    EXPECT_EQ(e[2]->Gora(), e[0]);

    // Nastepny is never mirrored, and a link to itself is ignored.
    e[1]->UstawNastepny(e[3]);
    // Walks the link kinds by number, which relies on ksGora to ksNastepny being consecutive. It
    // asks for "not e[1]" instead of null because e[3] may hold a mirrored link from the UstawGora
    // call above.
    for (int i = ksGora; i <= ksNastepny; ++i)
        EXPECT_NE(e[3]->DajKontrolke(i), e[1]) << i;
    e[1]->UstawPrawo(e[1]);
    EXPECT_EQ(e[1]->Prawo(), nullptr);
    // Buttons have no Nastepny.
    but->UstawKontrolke(ksNastepny, e[0]);
    EXPECT_EQ(but->DajKontrolke(ksNastepny), nullptr);
}

TEST_F(Okno, WczytywanieNieOdbijaLinkow)
{
    // Between these two calls a link is stored on one side only, and ending the loading doesn't
    // add the missing half afterwards: Dol of e[0] is set while Gora of e[1] stays null.
    e[0]->RozpocznijWczytywanie();
    e[0]->UstawDol(e[1]);
    e[0]->ZakonczWczytywanie();
    EXPECT_EQ(e[0]->Dol(), e[1]);
    EXPECT_EQ(e[1]->Gora(), nullptr);
}

TEST_F(Okno, ZwolnionySasiadZnikaZLinkow)
{
    e[0]->UstawDol(e[1]);
    // Deleting the target must clear the link held by e[0]; otherwise the Down key below would
    // follow a dangling pointer. With the link gone the key has nowhere to go and the focus stays.
    delete e[1];
    e[1] = nullptr;
    EXPECT_EQ(e[0]->Dol(), nullptr);
    Pokaz();
    Skup(e[0]);
    QTest::keyClick(e[0], Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), e[0]);
}

TEST_F(Okno, WylaczoneKontrolkiSaPomijane)
{
    // Builds the chain e[0], e[1], e[2] downwards, with the way back mirrored at each step. With
    // e[1] disabled, one Down has to follow its Dol link on to e[2].
    e[0]->UstawDol(e[1]);
    e[1]->UstawDol(e[2]);
    e[1]->setEnabled(false);
    Pokaz();
    Skup(e[0]);
    QTest::keyClick(e[0], Qt::Key_Down);
    KW_CZEKAJ_NA_ROWNE(QApplication::focusWidget(), e[2]);
    // Two steps: the target's Gora is left as it was (e[1]).
    EXPECT_EQ(e[2]->Gora(), e[1]);

    // A cycle of disabled controls leaves the focus where it is.
    e[2]->setEnabled(false);
    // Closes the ring e[1] to e[2] to e[1] with both disabled. The search from e[0] enters the
    // ring and finds no enabled control, so KWIdzDo has to notice this, stop and return false
    // instead of circling forever.
    e[2]->UstawDol(e[1]);
    // e[2] held the focus when it was disabled, so the focus is put back on e[0] before the move
    // is tried.
    Skup(e[0]);
    EXPECT_FALSE(KWIdzDo(e[0], ksDol));
    EXPECT_EQ(QApplication::focusWidget(), e[0]);
}

TEST_F(Okno, KlawiszeEdycji)
{
    // Gives e[1] a different neighbour for each direction, so the control that ends up with the
    // focus tells which link was followed.
    e[1]->UstawLewo(e[0]);
    e[1]->UstawPrawo(e[2]);
    e[1]->UstawNastepny(e[3]);
    e[1]->UstawGora(chb);
    e[1]->setText("ab");
    Pokaz();

    struct Przypadek
    {
        const char* Nazwa;
        Qt::Key Klawisz;
        Qt::KeyboardModifiers Mod;
        // Caret position before the key is sent; in the text "ab" 0 is the start and 2 the end.
        // Not used when Zaznacz is set.
        int Kursor;
        bool Zaznacz;
        // The control expected to hold the focus afterwards; e[1] itself means that the key stayed
        // in the edit.
        QWidget* Cel;
    };
    // Plain Left and Right leave the edit only from the matching end of the text and with nothing
    // selected, while with Ctrl they leave from anywhere. Shift+Left stays even at the start,
    // since it serves selecting, but Shift doesn't hold back Up. Both Enter keys follow Nastepny.
    const Przypadek Przypadki[] = {
        {"Lewo na poczatku", Qt::Key_Left, Qt::NoModifier, 0, false, e[0]},
        {"Lewo w srodku", Qt::Key_Left, Qt::NoModifier, 1, false, e[1]},
        {"Lewo z zaznaczeniem", Qt::Key_Left, Qt::NoModifier, 0, true, e[1]},
        {"Ctrl+Lewo w srodku", Qt::Key_Left, Qt::ControlModifier, 1, false, e[0]},
        {"Shift+Lewo na poczatku", Qt::Key_Left, Qt::ShiftModifier, 0, false, e[1]},
        {"Prawo na koncu", Qt::Key_Right, Qt::NoModifier, 2, false, e[2]},
        {"Prawo w srodku", Qt::Key_Right, Qt::NoModifier, 1, false, e[1]},
        {"Ctrl+Prawo", Qt::Key_Right, Qt::ControlModifier, 0, false, e[2]},
        {"Gora z Shift", Qt::Key_Up, Qt::ShiftModifier, 1, false, chb},
        {"Enter", Qt::Key_Return, Qt::NoModifier, 1, false, e[3]},
        {"Enter z klawiatury numerycznej", Qt::Key_Enter, Qt::KeypadModifier, 1, false, e[3]},
    };
    for (const Przypadek& p : Przypadki) {
        SCOPED_TRACE(p.Nazwa);
        // An earlier case may have moved the focus away, so each one starts again from e[1].
        Skup(e[1]);
        // The selection runs backwards from 2 to 0, so the caret stands at the start, where plain
        // Left would otherwise leave. Only the selected text keeps the focus here.
        if (p.Zaznacz)
            e[1]->setSelection(2, -2);
        else
            e[1]->setCursorPosition(p.Kursor);
        QTest::keyClick(e[1], p.Klawisz, p.Mod);
        KW_CZEKAJ_NA_ROWNE(QApplication::focusWidget(), p.Cel);
    }
}

TEST_F(Okno, UzytkownikDostajeKlawiszPierwszy)
{
    e[0]->UstawDol(e[1]);
    int Wywolania = 0;
    // p_Key comes by reference and the handler runs before the link navigation: setting it to 0
    // swallows the key. Down is therefore counted but doesn't move the focus, while A passes
    // through unchanged and is typed, which makes two calls.
    e[0]->OnKeyDown = [&](QWidget* p_Sender, int& p_Key, Qt::KeyboardModifiers) {
        EXPECT_EQ(p_Sender, e[0]);
        ++Wywolania;
        if (p_Key == Qt::Key_Down)
            p_Key = 0;
    };
    Pokaz();
    Skup(e[0]);
    QTest::keyClick(e[0], Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), e[0]);
    QTest::keyClick(e[0], Qt::Key_A);
    EXPECT_EQ(Wywolania, 2);
    EXPECT_EQ(e[0]->text(), "a");
}

TEST_F(Okno, PrzelacznikIPrzyciskIdaLinkami)
{
    // Only chb to but through Nastepny and but to chb through Gora are needed for the round trip:
    // Enter goes on to the button, Up comes back, then Left leaves for e[0].
    chb->UstawNastepny(but);
    chb->UstawLewo(e[0]);
    but->UstawGora(chb);
    Pokaz();
    Skup(chb);
    QTest::keyClick(chb, Qt::Key_Return);
    KW_CZEKAJ_NA_ROWNE(QApplication::focusWidget(), but);
    QTest::keyClick(but, Qt::Key_Up);
    KW_CZEKAJ_NA_ROWNE(QApplication::focusWidget(), chb);
    QTest::keyClick(chb, Qt::Key_Left);
    KW_CZEKAJ_NA_ROWNE(QApplication::focusWidget(), e[0]);
}

TEST_F(Okno, InsertKlikaDolaczonyPrzycisk)
{
    int Klikniecia = 0;
    e[0]->UstawPrzycisk(but);
    Pokaz();
    Skup(e[0]);
    // No handler: nothing to click.
    QTest::keyClick(e[0], Qt::Key_Insert);
    // Connected only after the first Insert, so that press can't be counted. Of the later three,
    // the one with Shift and the one sent while the button is disabled must not click, which
    // leaves a count of 1.
    QObject::connect(but, &QPushButton::clicked, [&] { ++Klikniecia; });
    QTest::keyClick(e[0], Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(Klikniecia, 0);
    QTest::keyClick(e[0], Qt::Key_Insert);
    EXPECT_EQ(Klikniecia, 1);
    but->setEnabled(false);
    QTest::keyClick(e[0], Qt::Key_Insert);
    EXPECT_EQ(Klikniecia, 1);
}

TEST_F(Okno, KoloryWymagalnosci)
{
    Pokaz();
    const TColor Domyslne = ColorToRGB(clWindow);
    // The required colour shows only while the field is empty: typing "x" brings back the default
    // background and Backspace, which empties the field again, brings back the colour.
    e[0]->UstawWymagalnosc(wWymagane);
    EXPECT_EQ(KolorTla(e[0]), KolorWymaganegoPola);
    Skup(e[0]);
    QTest::keyClicks(e[0], "x");
    EXPECT_EQ(KolorTla(e[0]), Domyslne);
    QTest::keyClick(e[0], Qt::Key_Backspace);
    EXPECT_EQ(KolorTla(e[0]), KolorWymaganegoPola);

    // wZabronione changes both the background and the font colour, so going back to wBrak has to
    // restore both.
    e[1]->UstawWymagalnosc(wZabronione);
    EXPECT_EQ(KolorTla(e[1]), ColorToRGB(cl3DLight));
    EXPECT_EQ(KolorCzcionki(e[1]), clGray);
    e[1]->UstawWymagalnosc(wBrak);
    EXPECT_EQ(KolorTla(e[1]), Domyslne);
    EXPECT_EQ(KolorCzcionki(e[1]), ColorToRGB(clWindowText));

    // A read-only control is left alone unless required.
    e[2]->setReadOnly(true);
    // On a read-only control the forbidden state leaves the background as it was, while wWymagane
    // on the same control still colours it.
    e[2]->UstawWymagalnosc(wZabronione);
    EXPECT_EQ(KolorTla(e[2]), Domyslne);
    e[2]->UstawWymagalnosc(wWymagane);
    EXPECT_EQ(KolorTla(e[2]), KolorWymaganegoPola);

    // A colour set while wBrak becomes the default the colouring restores.
    UstawKolorCzcionki(e[3], clMaroon);
    e[3]->UstawWymagalnosc(wZabronione);
    e[3]->UstawWymagalnosc(wBrak);
    EXPECT_EQ(KolorCzcionki(e[3]), clMaroon);

    // The dump sees the property and the colours.
    const QByteArray Zrzut = KWDumpWidgetTree(FOkno.get());
    // e[0] and e[2] are both empty and required at this point. The same number stands in the
    // golden line for e2 in ZrzutDrzewaPoWpisaniu, so the two have to change together.
    EXPECT_TRUE(Zrzut.contains("\"baseColor\":12500735")) << Zrzut.constData();
}

TEST_F(Okno, KolorWartosci)
{
    // The colour asked for isn't always the one set: on a read-only edit blue becomes green, while
    // red stays red. The check box takes blue as it is.
    KWUstawKolorWartosci(e[0], clBlue);
    EXPECT_EQ(KolorCzcionki(e[0]), clBlue);
    e[0]->setReadOnly(true);
    KWUstawKolorWartosci(e[0], clBlue);
    EXPECT_EQ(KolorCzcionki(e[0]), clGreen);
    KWUstawKolorWartosci(e[0], clRed);
    EXPECT_EQ(KolorCzcionki(e[0]), clRed);
    KWUstawKolorWartosci(chb, clBlue);
    EXPECT_EQ(KolorCzcionki(chb), clBlue);
}

TEST_F(Okno, TabelaCzcionek)
{
    // Setting an entry applies the whole font, colour included: family, pixel size, bold and navy.
    e[0]->UstawFontID(1);
    EXPECT_EQ(e[0]->FontID(), 1);
    EXPECT_EQ(e[0]->font().family(), "Tahoma");
    EXPECT_EQ(e[0]->font().pixelSize(), 11);
    EXPECT_TRUE(e[0]->font().bold());
    EXPECT_EQ(KolorCzcionki(e[0]), clNavy);

    // Another value stores 0 and keeps the font.
    e[0]->UstawFontID(13);
    EXPECT_EQ(e[0]->FontID(), 0);
    EXPECT_TRUE(e[0]->font().bold());

    // A font set by other means finds its entry: the first equal one (4 and 6 are the same).
    UstawCzcionke(e[1], CzcionkaVcl("Tahoma", -11, clBlue, 0));
    // The lookup works backwards from the font to its number, and the colour is part of the match:
    // the same Tahoma turned red has no entry, so FontID falls to 0.
    EXPECT_EQ(e[1]->FontID(), 4);
    UstawKolorCzcionki(e[1], clRed);
    EXPECT_EQ(e[1]->FontID(), 0);
    UstawCzcionke(e[1], CzcionkaVcl("Courier New", -12, clRed, 0));
    EXPECT_EQ(e[1]->FontID(), 11);
    // The same number has to be readable by name through Qt's property system.
    EXPECT_EQ(e[1]->property("FontID").toInt(), 11);
}

// A companion's observer that counts and remembers the last value.
class Obserwator : public IObserwatorKWKontrolkiEdycji
{
public:
    void ZmienionaWartosc(IKWKontrolkaEdycji& p_Kontrolka) override
    {
        // Reads the value from the control during the call, so Ostatnia also shows that the
        // control already held the new value when it notified.
        ++Licznik;
        Ostatnia = VarToStr(p_Kontrolka.DajWartosc());
    }
    int Licznik = 0;
    QString Ostatnia;
};

TEST_F(Okno, PodpowiedzZCech)
{
    e[0]->setToolTip("  Podpowiedz  ");
    IKWKontrolkaEdycji* K = e[0]->KontrolkaEdycji();
    const TCechaPola Opis(TTypCechyPola::tcpOpis, Variant("Opis pola"));
    const TCechaPola Wymagane(TTypCechyPola::tcpWymagalnosc,
                              QList<Variant>{Variant(int(wWymagane)), Variant("brak danych")});
    // The hint is put together from up to three parts separated by blank lines: the original one
    // with its outer spaces trimmed, the description, and the requirement marked with "* ". The
    // second item of the tcpWymagalnosc list supplies the words after "ponieważ".
    K->UstawCechy({&Opis, &Wymagane});
    EXPECT_EQ(e[0]->Wymagalnosc(), wWymagane);
    EXPECT_EQ(e[0]->toolTip(),
              "Podpowiedz\r\n\r\nOpis pola\r\n\r\n* pole jest wymagane, ponieważ brak danych");

    Pokaz();
    Skup(e[0]);
    // One typed letter meets the requirement, so its part leaves the hint while the other two
    // stay.
    QTest::keyClicks(e[0], "x");
    EXPECT_EQ(e[0]->toolTip(), "Podpowiedz\r\n\r\nOpis pola");

    // Without an original hint the description comes first, with no prefix.
    IKWKontrolkaEdycji* K2 = e[1]->KontrolkaEdycji();
    const TCechaPola Krytyczne(TTypCechyPola::tcpPoleKrytyczne, Variant(true));
    K2->UstawCechy({&Krytyczne, &Wymagane});
    EXPECT_EQ(e[1]->toolTip(), "pole jest bezwzględnie wymagane, ponieważ brak danych");
    // UstawCechy starts by clearing the critical flag.
    const TCechaPola Zabronione(TTypCechyPola::tcpWymagalnosc, QList<Variant>{Variant(int(wZabronione))});
    // No reason is given this time, so the text ends without "ponieważ".
    K2->UstawCechy({&Zabronione});
    EXPECT_EQ(e[1]->toolTip(), "pole jest zabronione");
    // A validity error replaces the reason.
    static_cast<TKWKontrolkaEdycjiBazowa*>(K2)->UstawBladGdySprawdzPoprawnosc("zła wartość");
    EXPECT_EQ(e[1]->toolTip(), "zła wartość");
}

TEST_F(Okno, NieobslugiwanaCecha)
{
    const TCechaPola Nazwa(TTypCechyPola::tcpNazwa, Variant("Pole"));
    try {
        // A feature can end in three ways: handled, ignored as tcpFormat is, or refused with an
        // exception that names it. The answer depends on the control: tcpRozmiar is refused by the
        // check box here but accepted by the edit in CechyEdycji.
        e[0]->KontrolkaEdycji()->UstawCeche(Nazwa);
        FAIL() << "brak wyjątku";
    } catch (const KWException& w) {
        EXPECT_EQ(w.Message(), "nieobsługiwana cecha tcpNazwa");
    }
    const TCechaPola Rozmiar(TTypCechyPola::tcpRozmiar, Variant(5));
    EXPECT_THROW(chb->KontrolkaEdycji()->UstawCeche(Rozmiar), KWException);
    // Ignored kinds do nothing.
    const TCechaPola Format(TTypCechyPola::tcpFormat, Variant("x"));
    EXPECT_NO_THROW(e[0]->KontrolkaEdycji()->UstawCeche(Format));
}

TEST_F(Okno, CechyEdycji)
{
    IKWKontrolkaEdycji* K = e[0]->KontrolkaEdycji();
    const TCechaPola Rozmiar(TTypCechyPola::tcpRozmiar, Variant(4));
    const TCechaPola Duze(TTypCechyPola::tcpTylkoDuze, Variant(true));
    const TCechaPola TylkoDoOdczytu(TTypCechyPola::tcpTylkoDoOdczytu, Variant(true));
    const TCechaPola Niewidoczne(TTypCechyPola::tcpNiewidoczne, Variant(true));
    e[0]->setText("abcdef");
    // The features act on text that is already there: "abcdef" is cut to four characters and put
    // in capitals, giving "ABCD", even though the edit is made read-only in the same call.
    K->UstawCechy({&TylkoDoOdczytu, &Rozmiar, &Duze});
    EXPECT_EQ(e[0]->MaxLength(), 4);
    EXPECT_EQ(e[0]->text(), "ABCD");
    EXPECT_TRUE(e[0]->isReadOnly());
    EXPECT_EQ(KolorCzcionki(e[0]), clGreen);
    const TCechaPola Edytowalne(TTypCechyPola::tcpTylkoDoOdczytu, Variant(false));
    K->UstawCeche(Edytowalne);
    EXPECT_FALSE(e[0]->isReadOnly());
    EXPECT_EQ(KolorCzcionki(e[0]), clBlue);
    // A child of a window that was never shown reports isVisible as false anyway, so the window
    // must be up for the check below to mean something.
    Pokaz();
    K->UstawCeche(Niewidoczne);
    EXPECT_FALSE(e[0]->isVisible());
}

TEST_F(Okno, ObserwatorzyIWartosci)
{
    Obserwator O;
    IKWKontrolkaEdycji* K = e[0]->KontrolkaEdycji();
    K->DodajObserwatora(&O);
    // Adding the same observer twice registers it once: the one change below raises the count to
    // 1, not 2.
    K->DodajObserwatora(&O);
    EXPECT_FALSE(K->MaWartosc());
    EXPECT_TRUE(VarIsNull(K->DajWartosc()));
    K->UstawWartosc(Variant("abc"));
    EXPECT_EQ(O.Licznik, 1);
    EXPECT_EQ(O.Ostatnia, "abc");
    K->UsunObserwatora(&O);
    // Null empties the edit, and the count stays at 1 because the observer has been removed.
    K->UstawWartosc(Variant::Null());
    EXPECT_EQ(O.Licznik, 1);
    EXPECT_EQ(e[0]->text(), "");

    Obserwator OChb;
    IKWKontrolkaEdycji* KChb = chb->KontrolkaEdycji();
    KChb->DodajObserwatora(&OChb);
    KChb->UstawWartosc(Variant(true));
    EXPECT_TRUE(chb->isChecked());
    EXPECT_EQ(OChb.Licznik, 1);
    KChb->UstawWartosc(Variant::Null());
    EXPECT_FALSE(chb->isChecked());
    EXPECT_EQ(OChb.Licznik, 2);
    // The observer is a local of this test while the check box lives until the fixture is
    // destroyed, so it has to be taken off before it goes out of scope.
    KChb->UsunObserwatora(&OChb);

    TKWRadioButton Radio("R");
    Obserwator ORadio;
    Radio.KontrolkaEdycji()->DodajObserwatora(&ORadio);
    // Changes the button directly and not through UstawWartosc; observers must hear of that as
    // well.
    Radio.setChecked(true);
    EXPECT_EQ(ORadio.Licznik, 1);
    EXPECT_EQ(ORadio.Ostatnia, "True");
    Radio.KontrolkaEdycji()->UsunObserwatora(&ORadio);
}

TEST_F(Okno, MaskaBezZnakowNieJestWartoscia)
{
    TKWMaskEdit Edit(FOkno.get());
    // The 1 in the second field of the mask keeps the literal colons in the text, so an unfilled
    // edit doesn't hold an empty string. CzyPusto and MaWartosc must still report it as empty.
    Edit.UstawEditMask("!90:00:00;1;_");
    EXPECT_TRUE(Edit.CzyPusto());
    EXPECT_FALSE(Edit.KontrolkaEdycji()->MaWartosc());
    Edit.UstawText("12:30:00");
    EXPECT_FALSE(Edit.CzyPusto());
    EXPECT_EQ(VarToStr(Edit.KontrolkaEdycji()->DajWartosc()), "12:30:00");
    Edit.UstawText("");
    EXPECT_EQ(GodzinaBezMaski(&Edit), "");
}

TEST_F(Okno, WygladTylkoDoOdczytu)
{
    QGroupBox Grupa("Grupa", FOkno.get());
    auto* Etykieta = new QLabel("L", &Grupa);
    auto* EtykietaNavy = new QLabel("N", &Grupa);
    auto* Edit = new TKWEdit(&Grupa);
    auto* Check = new TKWCheckBox("C", &Grupa);
    auto* Combo = new QComboBox(&Grupa);
    auto* Gradient = new TKWGradientBazowy(&Grupa);
    // Blue and navy are set before the switch, so that the change to black can be seen on the
    // gradient and on the second label.
    Gradient->UstawColor(clBlue);
    UstawKolorCzcionki(EtykietaNavy, clNavy);
    // Reaches the children of the group by kind: labels, the gradient and the edit change colour,
    // the edit also becomes read-only, and the check box is disabled.
    UstawWygladTylkoDoOdczytu(&Grupa, true);
    EXPECT_EQ(KolorCzcionki(Etykieta), clGray);
    EXPECT_EQ(KolorCzcionki(EtykietaNavy), clBlack);
    EXPECT_TRUE(Edit->isReadOnly());
    EXPECT_EQ(KolorCzcionki(Edit), clGreen);
    EXPECT_FALSE(Check->isEnabled());
    EXPECT_EQ(KolorCzcionki(Combo), clGreen);
    EXPECT_EQ(Gradient->Color(), clBlack);
    // The two labels keep different colours while read-only, gray and black, and return to black
    // and navy. The edit comes back blue, whatever colour it had before the first call.
    UstawWygladTylkoDoOdczytu(&Grupa, false);
    EXPECT_EQ(KolorCzcionki(Etykieta), clBlack);
    EXPECT_EQ(KolorCzcionki(EtykietaNavy), clNavy);
    EXPECT_FALSE(Edit->isReadOnly());
    EXPECT_EQ(KolorCzcionki(Edit), clBlue);
    EXPECT_TRUE(Check->isEnabled());
    EXPECT_TRUE(Combo->isEnabled());
}

TEST_F(Okno, DostepJakDoEdycji)
{
    e[0]->setText("abcd");
    // Selects two characters from position 1 of "abcd", that is "bc"; replacing them with "X"
    // leaves "aXd".
    e[0]->setSelection(1, 2);
    EXPECT_EQ(KWSelStart(e[0]), 1);
    EXPECT_EQ(KWSelText(e[0]), "bc");
    KWSetSelText(e[0], "X");
    EXPECT_EQ(KWText(e[0]), "aXd");
    EXPECT_EQ(KWText(chb), "Pole");
    EXPECT_FALSE(KWReadOnly(e[0]));
    KWSetReadOnly(e[0], true);
    EXPECT_TRUE(e[0]->isReadOnly());

    // This combo box isn't editable. KWReadOnly and KWSelStart still answer for it, while
    // KWSelText below refuses it, so the accepted classes differ from accessor to accessor.
    QComboBox Combo;
    EXPECT_FALSE(KWReadOnly(&Combo));
    EXPECT_EQ(KWSelStart(&Combo), 0);

    struct Blad
    {
        std::function<void()> Wywolanie;
        const char* Tekst;
    };
    const Blad Bledy[] = {
        {[&] { KWSelStart(chb); }, "KWGetSelStart: błędna klasa TKWCheckBox"},
        {[&] { KWSetSelStart(but, 1); }, "KWSetSelStart: błędna klasa TKWButton"},
        {[&] { KWSelText(&Combo); }, "KWGetSelText: błędna klasa QComboBox"},
        {[&] { KWSetSelText(chb, "x"); }, "KWSetSelText: błędna klasa TKWCheckBox"},
        {[&] { KWReadOnly(chb); }, "KWGetReadonly: błędna klasa TKWCheckBox"},
        {[&] { KWSetReadOnly(but, true); }, "KWGetReadonly: błędna klasa TKWButton"},
    };
    for (const Blad& b : Bledy) {
        try {
            b.Wywolanie();
            // ADD_FAILURE lets the loop go on to the remaining accessors, where FAIL would leave
            // the test at the first missing exception.
            ADD_FAILURE() << "brak wyjątku: " << b.Tekst;
        } catch (const KWException& w) {
            EXPECT_EQ(w.Message(), QString::fromUtf8(b.Tekst));
        }
    }

    EXPECT_EQ(KWWymagalnosc(chb), wBrak);
    KWSetWymagalnosc(e[1], wWymagane);
    EXPECT_EQ(KWWymagalnosc(e[1]), wWymagane);
}

TEST_F(Okno, GodzinaBezMaskiITekst)
{
    // Text made only of colons and placeholders, underscores or spaces, counts as no time and
    // gives "". A single digit is enough for the text to come back unchanged, so "12:__" keeps its
    // underscores.
    const std::pair<const char*, const char*> Przypadki[] = {
        {"__:__", ""}, {"__:__:__", ""}, {"  :  :  ", ""}, {"12:__", "12:__"}, {"", ""}, {"7", "7"}};
    for (const auto& [Tekst, Wynik] : Przypadki) {
        e[0]->setText(Tekst);
        EXPECT_EQ(GodzinaBezMaski(e[0]), Wynik) << Tekst;
    }
}

TEST_F(Okno, PrzeniesienieDoInnegoRodzica)
{
    auto* Panel = new QWidget(FOkno.get());
    Panel->setGeometry(50, 100, 200, 150);
    e[3]->setGeometry(60, 130, 90, 22);
    Pokaz();
    KWSetParent(e[3], Panel);
    EXPECT_EQ(KWParent(e[3]), Panel);
    // The control keeps its place in the window: (60, 130) less the panel's corner (50, 100) gives
    // (10, 30). Qt hides a widget when its parent changes, so KWSetParent also has to show it
    // again.
    EXPECT_EQ(e[3]->geometry(), QRect(10, 30, 90, 22));
    EXPECT_TRUE(e[3]->isVisible());
    QWidget Luzna;
    // Both ends are required: a control without a current parent is refused, and so is a null new
    // parent.
    EXPECT_THROW(KWSetParent(&Luzna, Panel), EAssertionFailed);
    EXPECT_THROW(KWSetParent(e[0], nullptr), EAssertionFailed);
}

// An observer that raises while the user types: the error is reported, the
// typing goes on.
class ObserwatorZBledem : public IObserwatorKWKontrolkiEdycji
{
public:
    void ZmienionaWartosc(IKWKontrolkaEdycji&) override { throw KWException("błąd obserwatora"); }
};

TEST_F(Okno, BladWObsludzeJestZgloszony)
{
    QStringList Zgloszone;
    // Replaces the handler for the whole program and captures the local list by reference, so it
    // must be reset before the test ends. Rethrowing is the way to get at the message inside an
    // exception_ptr.
    UstawZglaszanieWyjatkow([&](std::exception_ptr p_Wyjatek) {
        try {
            std::rethrow_exception(p_Wyjatek);
        } catch (const Exception& w) {
            Zgloszone << w.Message();
        }
    });
    ObserwatorZBledem O;
    e[0]->KontrolkaEdycji()->DodajObserwatora(&O);
    Pokaz();
    Skup(e[0]);
    QTest::keyClicks(e[0], "ab");
    UstawZglaszanieWyjatkow({});
    e[0]->KontrolkaEdycji()->UsunObserwatora(&O);
    EXPECT_EQ(e[0]->text(), "ab");
    // One report for each typed letter, and both letters are in the text: the exception from the
    // observer stops neither the change nor the next key.
    EXPECT_EQ(Zgloszone, QStringList({"błąd obserwatora", "błąd obserwatora"}));
}

// Every key of each golden line must be in the dump's line of that path.
void PorownajZeWzorem(const QByteArray& p_Zrzut, const QList<QByteArray>& p_Wzor)
{
    // The dump holds one JSON object per line, indexed here by its path. If two controls shared a
    // path, the later line would replace the earlier one.
    QMap<QString, QJsonObject> Linie;
    for (const QByteArray& Linia : p_Zrzut.split('\n'))
        if (!Linia.isEmpty()) {
            const QJsonObject Obiekt = QJsonDocument::fromJson(Linia).object();
            Linie.insert(Obiekt.value("path").toString(), Obiekt);
        }
    for (const QByteArray& Wzor : p_Wzor) {
        const QJsonObject Oczekiwany = QJsonDocument::fromJson(Wzor).object();
        const QString Sciezka = Oczekiwany.value("path").toString();
        // Ends the comparison at the first path that isn't in the dump, so the golden lines after
        // it aren't checked in that run.
        ASSERT_TRUE(Linie.contains(Sciezka)) << Sciezka.toStdString();
        const QJsonObject Jest = Linie.value(Sciezka);
        // The check goes one way: keys that the dump has and the golden line lacks are ignored.
        // Nested objects such as "links" and "font" are compared whole, so an extra link there
        // does fail.
        for (auto It = Oczekiwany.begin(); It != Oczekiwany.end(); ++It)
            EXPECT_EQ(Jest.value(It.key()), It.value())
                << Sciezka.toStdString() << " " << It.key().toStdString() << ": "
                << QJsonDocument(Jest).toJson(QJsonDocument::Compact).toStdString();
    }
}

// After scripted input the window's dump holds the designed positions, colours and links.
TEST_F(Okno, ZrzutDrzewaPoWpisaniu)
{
    // Dol is set on one side only here and for chb below; the Gora links expected for e2 and but
    // come from the mirroring.
    e[0]->UstawDol(e[1]);
    e[0]->UstawNastepny(chb);
    e[1]->UstawWymagalnosc(wWymagane);
    e[2]->UstawWymagalnosc(wZabronione);
    e[3]->UstawFontID(2);
    chb->UstawDol(but);
    Pokaz();
    Skup(e[0]);
    QTest::keyClicks(e[0], "abc");
    QTest::keyClick(e[0], Qt::Key_Down);
    // Wait for the move before the dump is taken, so that it shows the window after the key has
    // been handled.
    KW_CZEKAJ_NA_ROWNE(QApplication::focusWidget(), e[1]);
    // With KW_ZRZUTY_TESTOW set, the picture is kept for a person to look at.
    if (const QString Katalog = qEnvironmentVariable("KW_ZRZUTY_TESTOW"); !Katalog.isEmpty())
        FOkno->grab().save(QDir(Katalog).filePath("KWKontrolkaEdycji.png"));
    // A golden entry may run over two source lines, since each is parsed as a whole and only the
    // dump is split at line ends.
    PorownajZeWzorem(
        KWDumpWidgetTree(FOkno.get()),
        {
            R"({"path":"Okno/e1","x":10,"y":10,"w":120,"h":22,"text":"abc",
                             "links":{"Dol":"Okno/e2","Nastepny":"Okno/chb"},"Wymagalnosc":"wBrak","FontID":0})",
            R"({"path":"Okno/e2","baseColor":12500735,"links":{"Gora":"Okno/e1"},"Wymagalnosc":"wWymagane"})",
            R"({"path":"Okno/e3","color":8421504,"Wymagalnosc":"wZabronione"})",
            R"({"path":"Okno/e4","FontID":2,"color":16711680,
                             "font":{"family":"Courier New","pixelSize":12,"bold":false,"italic":false,"underline":false}})",
            R"({"path":"Okno/but","links":{"Gora":"Okno/chb"}})",
        });
}

} // namespace
