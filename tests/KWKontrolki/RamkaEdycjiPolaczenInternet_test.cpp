/*
 * Exercises the internet connection frame and the proxy frame nested in it through real Qt
 * widgets. The fixture gives a test a shown window with the frame inside and diverts message
 * dialogs into a global list, so the test can act on controls and then compare texts, colours,
 * geometry and messages. Data moves both ways: SpakujDane copies the chosen connection kind into
 * an options object, RozpakujDane fills the controls from one, and PoprawneDane is the check that
 * belongs before packing. The dialog hook and the silent flag are global and outlive the window,
 * so teardown has to reset them.
 */
#include "KWKontrolki/RamkaEdycjiPolaczenInternet.h"

#include "KWFunkcje/KWFunGUI.h"
#include "KWKontrolki/KWCheckBox.h"
#include "KWKontrolki/KWComboBox.h"
#include "KWKontrolki/KWEdit.h"
#include "KWKontrolki/KWGroupBox.h"
#include "KWKontrolki/KWRadioButton.h"
#include "KWKontrolki/KWUnicodeCtrls.h"
#include "KWKontrolki/OknoPokazPodpowiedz/OknoPodpowiedzi.h"
#include "KWKontrolki/RamkaEdycjiOpcjiProxy.h"
#include "KWKontrolki/TypyOpcjeInternetowe.h"
#include "platforma/Vcl/Czcionka.h"
#include "platforma/Wyjatki.h"
#include "tests/wspolne/Czekanie.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>

using namespace kw;

namespace {

const QString BladPortu = QStringLiteral("Błędna wartość numeru portu w opcjach serwera proxy!");

// The dialog hook is a plain function pointer and cannot carry a fixture object, so the collected
// messages live in a global that SetUp empties.
QStringList GKomunikaty;
int ZapiszKomunikat(const QString& p_Tekst, TMsgDlgType p_Typ, TMsgDlgButtons p_Przyciski, int)
{
    // Joining text, dialog type and buttons lets one string comparison cover all three. The port
    // warning, shown with type 0 and an OK button, becomes BladPortu, then "|0|", then the number
    // of mbOK.
    GKomunikaty << QStringLiteral("%1|%2|%3").arg(p_Tekst).arg(int(p_Typ)).arg(p_Przyciski.toInt());
    return 1;
}

class Ramka : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ZaladujCzcionkiAplikacji();
        GKomunikaty.clear();
        // The hook is in place before the frame is built, so a message raised as early as
        // construction would also be recorded instead of opening a dialog.
        KWMessageDlgHook = &ZapiszKomunikat;
        FOkno = std::make_unique<QWidget>();
        F = new TFrameEdycjaPolaczenInternet(FOkno.get());
        P = F->FrameEdycjaOpcjiProxy;
        // The window takes the frame's own size before it is shown, so the geometry checks see the
        // frame at the size it was built with.
        FOkno->resize(F->size());
        FOkno->show();
        // A fatal failure in SetUp makes googletest skip the test body, so no test clicks on a
        // window that never appeared.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(FOkno.get()));
    }

    void TearDown() override
    {
        // The hook and the flag are reset after every test here, because the one that turns silent
        // mode on would otherwise change the behaviour of those that follow.
        KWMessageDlgHook = nullptr;
        KWMessageDlgSilent = false;
        FOkno.reset();
    }

    // Runs PoprawneDane; the raw text of a hint it showed (closed at once) goes to p_Podpowiedz.
    bool Sprawdz(QString& p_Podpowiedz, int& p_SzerPodpowiedzi)
    {
        p_Podpowiedz.clear();
        p_SzerPodpowiedzi = 0;
        // A modal hint blocks PoprawneDane in its own event loop, so the closing action has to be
        // queued before the call. The timer then fires inside that loop, reads the hint and lets
        // PoprawneDane return.
        QTimer::singleShot(0, [&] {
            const QList<TOknoPodpowiedzi*> okna = TOknoPodpowiedzi::Okna();
            // When no hint is open the outputs keep the empty text and the width 0 set above,
            // which is how a caller recognises that nothing was shown.
            if (okna.size() != 1)
                return;
            // Text and width are read first, because closing the hint ends its modal loop.
            p_Podpowiedz = okna.front()->Tresc();
            p_SzerPodpowiedzi = okna.front()->width();
            EXPECT_TRUE(okna.front()->isModal());
            okna.front()->close();
        });
        const bool wynik = F->PoprawneDane();
        // If no hint ran an event loop, the timer is still pending here. It must fire before this
        // method returns, since its lambda holds references to variables of this call and of the
        // caller.
        QTest::qWait(0);
        return wynik;
    }

    // Owns the whole widget tree: the frame is created with this window as its parent, so F and P
    // are borrowed pointers that are dead once the window is reset.
    std::unique_ptr<QWidget> FOkno;
    TFrameEdycjaPolaczenInternet* F = nullptr;
    TFrameEdycjaOpcjiProxy* P = nullptr;
};

// A click on the box or circle: Qt buttons take clicks on their text only.
void Kliknij(QWidget* p_Przycisk)
{
    // The point is 7 pixels from the left edge at half the height, so a button 17 pixels high is
    // clicked at (7, 8).
    QTest::mouseClick(p_Przycisk, Qt::LeftButton, {}, QPoint(7, p_Przycisk->height() / 2));
}

// Asks whether the control would be visible if its window were, so a hidden panel between the two
// gives false while the state of the window itself does not matter.
bool Widoczny(QWidget* p_Kontrolka)
{
    return p_Kontrolka->isVisibleTo(p_Kontrolka->window());
}

// Pins the state before any user action: the system choice is active, both detail panels are
// hidden, the login controls are disabled and the fields are empty. Later tests rely on this as
// their starting point.
TEST_F(Ramka, StartsInTheDesignState)
{
    EXPECT_TRUE(F->property("Ramka").toBool());
    EXPECT_TRUE(P->property("Ramka").toBool());
    EXPECT_EQ(F->size(), QSize(351, 413));
    EXPECT_EQ(F->minimumSize(), QSize(344, 344));
    EXPECT_TRUE(F->rbSystem->isChecked());
    EXPECT_FALSE(Widoczny(F->gbPolBezp));
    EXPECT_FALSE(Widoczny(P));
    // The casts give edits and labels one common pointer type, which a braced list in a
    // range-based for needs; the list of edits below needs none.
    for (QWidget* w : {static_cast<QWidget*>(P->edProxyLogin), static_cast<QWidget*>(P->edProxyHaslo),
                       static_cast<QWidget*>(P->labProxyLogin), static_cast<QWidget*>(P->labProxyHaslo)})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    for (TKWEdit* e : {P->edProxyAdres, P->edProxyPort, P->edProxyLogin, P->edProxyHaslo})
        EXPECT_TRUE(e->text().isEmpty());
    EXPECT_EQ(P->edProxyHaslo->echoMode(), QLineEdit::Password);
    EXPECT_EQ(P->edProxyPort->maxLength(), 5);
    // Blue marks an acceptable port, and an empty field counts as acceptable, so blue is the
    // starting colour.
    EXPECT_EQ(DajCzcionke(P->edProxyPort).Kolor, clBlue);
    EXPECT_EQ(DajCzcionke(P->edProxyPort).Czcionka.pixelSize(), 12);
    EXPECT_EQ(P->labProxyAdres->buddy(), P->edProxyAdres);
    EXPECT_EQ(P->cbxTypSerwera->currentText(), "HTTP");
    // These links cross the frame boundary: cbxBezpProtokol belongs to the outer frame and
    // edProxyAdres to the nested one, so both ends have to be connected after both frames exist.
    EXPECT_EQ(P->edProxyAdres->Gora(), F->cbxBezpProtokol);
    EXPECT_EQ(F->cbxBezpProtokol->Nastepny(), P->edProxyAdres);
    EXPECT_EQ(P->edProxyHaslo->Lewo(), P->edProxyLogin);
}

TEST_F(Ramka, EachRadioButtonShowsItsPanelSixPixelsBelowTheChoice)
{
    // The proxy button appears twice, the second time after the system choice has hidden both
    // panels, to prove that a hidden panel comes back in the right place.
    const struct
    {
        TKWRadioButton* Przycisk;
        bool Bezposrednie;
        bool Proxy;
    } przypadki[] = {
        {F->rbBezposrednie, true, false},
        {F->rbProxy, false, true},
        {F->rbSystem, false, false},
        {F->rbProxy, false, true},
    };
    int zmiany = 0;
    // Each click changes two radio buttons, one going off and one going on, yet the four clicks
    // must give exactly four signals, not eight.
    QObject::connect(F, &TFrameEdycjaPolaczenInternet::ZmienionoRodzajPolaczenia, [&] { ++zmiany; });
    for (const auto& p : przypadki) {
        Kliknij(p.Przycisk);
        const std::string nazwa = p.Przycisk->objectName().toStdString();
        EXPECT_TRUE(p.Przycisk->isChecked()) << nazwa;
        EXPECT_EQ(Widoczny(F->gbPolBezp), p.Bezposrednie) << nazwa;
        EXPECT_EQ(Widoczny(P), p.Proxy) << nazwa;
        if (p.Bezposrednie) {
            // The rectangle starts at y = 111 and is 57 high, so it covers rows 111 to 167 across
            // the full frame width of 351.
            EXPECT_EQ(F->gbPolBezp->geometry(), QRect(0, 111, 351, 57));
            EXPECT_EQ(F->cbxBezpProtokol->currentText(), "HTTP 1.1");
        }
        if (p.Proxy) {
            // The position is converted from the nested frame to the outer one, so both panels are
            // held to the same top edge of 111 whatever offset the nested frame itself has.
            EXPECT_EQ(P->mapTo(F, P->gbxOpcjeProxy->pos()), QPoint(0, 111));
        }
    }
    EXPECT_EQ(zmiany, 4);

    // The last case left the proxy choice active with its panel open, so returning to the defaults
    // has something to undo here.
    F->UstawWartosciDomyslne();
    EXPECT_TRUE(F->rbSystem->isChecked());
    EXPECT_FALSE(F->rbProxy->isChecked());
    EXPECT_FALSE(Widoczny(P));
}

// Builds its own window instead of using the fixture, because the login box has to get its width
// before the first show. The box must keep 329 while the frame around it is laid out at 351.
TEST(RamkaUklad, AnOwnersWidthOfTheLoginBoxOutlivesResizes)
{
    QWidget okno;
    auto* ramka = new TFrameEdycjaPolaczenInternet(&okno);
    TFrameEdycjaOpcjiProxy* p = ramka->FrameEdycjaOpcjiProxy;
    ramka->setGeometry(10, 115, 351, 413);
    p->gbxLogujDoProxy->resize(329, p->gbxLogujDoProxy->height());
    okno.resize(400, 600);
    okno.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
    ramka->rbProxy->setChecked(true);
    // Layout may settle only after events are processed, so the width is awaited rather than read
    // once; the checks below depend on it.
    KW_CZEKAJ_NA_ROWNE(p->width(), 351);
    EXPECT_EQ(p->gbxLogujDoProxy->width(), 329);
    // QRect::right() is the last column inside the rectangle, hence the extra 1: a margin of 10 in
    // a width of 351 puts the edge at 340.
    EXPECT_EQ(p->edProxyAdres->geometry().right(), 351 - 10 - 1);
    EXPECT_LE(p->edProxyHaslo->geometry().right(), 329);

    // The stand-alone frame stretches the box with itself.
    TFrameEdycjaOpcjiProxy sam;
    sam.resize(400, 234);
    sam.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&sam));
    // The box leaves 16 of the 400 pixels free and so is 384 wide. The password field ends 6
    // pixels before the box does, at column 400 - 16 - 6 - 1 = 377.
    EXPECT_EQ(sam.gbxLogujDoProxy->width(), 400 - 16);
    EXPECT_EQ(sam.edProxyHaslo->geometry().right(), 400 - 16 - 6 - 1);
}

TEST_F(Ramka, ThePortTakesDigitsOnlyAndPastedTextTurnsRed)
{
    F->rbProxy->setChecked(true);
    P->edProxyPort->setFocus();
    // Refused keys are dropped one by one without ending the input, so "8a0-8x0" leaves 8, 0, 8,
    // 0.
    QTest::keyClicks(P->edProxyPort, "8a0-8x0");
    EXPECT_EQ(P->edProxyPort->text(), "8080");
    QTest::keyClick(P->edProxyPort, Qt::Key_Backspace);
    EXPECT_EQ(P->edProxyPort->text(), "808");

    P->edProxyPort->clear();
    QGuiApplication::clipboard()->setText("80x");
    // Pasting goes round the per-key filter, so bad text can enter the field; the colour is what
    // reports it, and clearing the field turns it blue again.
    QTest::keyClick(P->edProxyPort, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(P->edProxyPort->text(), "80x");
    EXPECT_EQ(DajCzcionke(P->edProxyPort).Kolor, clRed);
    P->edProxyPort->clear();
    EXPECT_EQ(DajCzcionke(P->edProxyPort).Kolor, clBlue);
}

TEST(RamkaPort, BlueOnlyForWhatPacksAsAPort)
{
    // The limit is on the value, not on the length: "00080" passes as 80, while "65536" has the
    // same five characters and is one too large.
    const struct
    {
        const char* Tekst;
        bool Poprawny;
    } przypadki[] = {
        {"", true},       {"0", true},      {"80", true},  {"65535", true}, {"00080", true},
        {"65536", false}, {"99999", false}, {"-1", false}, {"80x", false},  {"x", false},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(TFrameEdycjaOpcjiProxy::PoprawnyPort(p.Tekst), p.Poprawny) << p.Tekst;

    // Besides digits, the control characters for copy (3), backspace (8), Enter (13), paste (22)
    // and cut (24) must get through, or those keys would stop working in the field.
    for (int kod : {3, 8, 13, 22, 24, int('0'), int('9')})
        EXPECT_TRUE(TFrameEdycjaOpcjiProxy::edProxyPortKeyPress(QChar(kod))) << kod;
    // 0x0660 is the Arabic-Indic digit zero: a digit to Unicode, but refused here because only '0'
    // to '9' count.
    for (int kod : {1, 26, int(' '), int('-'), int('+'), int('a'), 0x0660})
        EXPECT_FALSE(TFrameEdycjaOpcjiProxy::edProxyPortKeyPress(QChar(kod))) << kod;
}

TEST_F(Ramka, ClearingTheLoginBoxEmptiesAndDisablesTheLogin)
{
    F->rbProxy->setChecked(true);
    Kliknij(P->chbLogujDoProxy);
    // Fatal on purpose: if the field were still disabled, the typing below would leave it empty
    // and the later emptiness checks would pass without proving anything.
    ASSERT_TRUE(P->edProxyLogin->isEnabled());
    QTest::keyClicks(P->edProxyLogin, "u");
    QTest::keyClicks(P->edProxyHaslo, "p");
    P->chbUzywajLoginu->setChecked(true);
    Kliknij(P->chbLogujDoProxy);
    EXPECT_TRUE(P->edProxyLogin->text().isEmpty());
    EXPECT_TRUE(P->edProxyHaslo->text().isEmpty());
    EXPECT_FALSE(P->chbUzywajLoginu->isChecked());
    for (QWidget* w : {static_cast<QWidget*>(P->edProxyLogin), static_cast<QWidget*>(P->edProxyHaslo),
                       static_cast<QWidget*>(P->labProxyLogin), static_cast<QWidget*>(P->labProxyHaslo),
                       static_cast<QWidget*>(P->chbUzywajLoginu)})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
}

TEST_F(Ramka, TheCheckReportsTheFirstProblemWithItsMessage)
{
    const QString CR(QChar(13));
    // The expected text holds the raw markup and bare CR line breaks, as the hint stores them. The
    // comparison is exact, so even the differing case of "fsbold" and "fsBold" matters.
    const QString hintNTLM = "Autoryzacja [fsbold]NTLM[] wymaga wpisania użytkownika i hasła." + CR +
                             "Użytkownik może podany być w formacie:" + CR + CR +
                             "Użytkownik: [fsBold]DOMENA\\USERNAME[]" + CR + CR + "lub" + CR + CR +
                             "Użytkownik: [fsBold]USERNAME[]";
    const QString ostrzezenie = BladPortu + "|0|" + QString::number(int(TMsgDlgBtn::mbOK));
    // The cases fix the order of the checks: "70000" with NTLM and no user breaks two rules, but
    // only the port warning appears; the hint needs an acceptable port first.
    const struct
    {
        // A pointer to a data member, applied to the fixture's frame with ->* in the loop.
        TKWRadioButton* TFrameEdycjaPolaczenInternet::*Przycisk;
        const char* Port;
        bool NTLM;
        const char* Uzytkownik;
        bool Wynik;
        QString Komunikat;
        QString Podpowiedz;
    } przypadki[] = {
        {&TFrameEdycjaPolaczenInternet::rbProxy, "8080", false, "", true, {}, {}},
        {&TFrameEdycjaPolaczenInternet::rbProxy, "80x", false, "", false, ostrzezenie, {}},
        {&TFrameEdycjaPolaczenInternet::rbProxy, "70000", true, "", false, ostrzezenie, {}},
        {&TFrameEdycjaPolaczenInternet::rbProxy, "", true, "", false, {}, hintNTLM},
        {&TFrameEdycjaPolaczenInternet::rbProxy, "", true, "DOM\\u", true, {}, {}},
        // Only the proxy choice looks at the proxy data.
        {&TFrameEdycjaPolaczenInternet::rbSystem, "80x", true, "", true, {}, {}},
        {&TFrameEdycjaPolaczenInternet::rbBezposrednie, "80x", true, "", true, {}, {}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(std::string(p.Port) + "/" + p.Uzytkownik + "/" + std::to_string(p.NTLM));
        GKomunikaty.clear();
        (F->*p.Przycisk)->setChecked(true);
        // setText is not a key press, so values such as "80x" reach the field past the digit
        // filter, as pasted text would.
        P->edProxyPort->setText(p.Port);
        P->chbLogujDoProxy->setChecked(true);
        P->edProxyLogin->setText(p.Uzytkownik);
        P->chbNTLM->setChecked(p.NTLM);
        QString podpowiedz;
        int szerokosc = 0;
        EXPECT_EQ(Sprawdz(podpowiedz, szerokosc), p.Wynik);
        EXPECT_EQ(GKomunikaty, p.Komunikat.isEmpty() ? QStringList() : QStringList{p.Komunikat});
        EXPECT_EQ(podpowiedz, p.Podpowiedz);
        if (!p.Podpowiedz.isEmpty()) {
            EXPECT_LE(szerokosc, 400);
        }
    }
}

TEST_F(Ramka, SilentModeShowsNoHintAndStillRefuses)
{
    // The state is one that would show the NTLM hint: empty port, NTLM on, no user. Silent mode
    // must drop the hint but keep the refusal.
    KWMessageDlgSilent = true;
    F->rbProxy->setChecked(true);
    P->chbNTLM->setChecked(true);
    QString podpowiedz;
    int szerokosc = 0;
    EXPECT_FALSE(Sprawdz(podpowiedz, szerokosc));
    EXPECT_TRUE(podpowiedz.isEmpty());
}

TEST_F(Ramka, NoChoiceIsNotValidAndPacksNothing)
{
    // Qt does not let the checked button of an exclusive group be unchecked, so exclusivity is
    // lifted for a moment to reach a state with no choice at all.
    F->rbSystem->setAutoExclusive(false);
    F->rbSystem->setChecked(false);
    F->rbSystem->setAutoExclusive(true);
    EXPECT_FALSE(F->PoprawneDane());
    auto opcje = Utworz<TOpcjeInternetowe>();
    F->SpakujDane(opcje.get());
    // Value 0 of the options is the connection kind; it must stay unset rather than be written as
    // some default.
    EXPECT_FALSE(opcje->MaWartosc(0));
    // Both directions accept a null object and do nothing with it.
    F->SpakujDane(nullptr);
    F->RozpakujDane(nullptr);
}

TEST_F(Ramka, PackingWritesOnlyTheChosenKind)
{
    Kliknij(F->rbProxy);
    // Surrounding spaces and tabs are trimmed on packing. The port is left empty, and an empty
    // port stays unset (value 2 of the proxy options) instead of becoming 0.
    P->edProxyAdres->setText("\t proxy.local  ");
    P->cbxProtokol->setCurrentIndex(1);
    P->cbxTypSerwera->setCurrentIndex(2);
    P->chbLogujDoProxy->setChecked(true);
    P->edProxyLogin->setText("u");
    P->edProxyHaslo->setText("p");
    auto opcje = Utworz<TOpcjeInternetowe>();
    F->SpakujDane(opcje.get());
    TOpcjeProxy& proxy = opcje->OpcjeProxy();
    EXPECT_EQ(opcje->RodzajPolaczenia(), 2);
    EXPECT_EQ(proxy.Adres(), "proxy.local");
    EXPECT_FALSE(proxy.MaWartosc(2));
    EXPECT_EQ(proxy.Protokol(), 1);
    EXPECT_EQ(proxy.TypSerwera(), 2);
    EXPECT_TRUE(proxy.Autentykacja());
    EXPECT_EQ(proxy.Uzytkownik(), "u");
    EXPECT_EQ(proxy.Haslo(), "p");
    EXPECT_FALSE(proxy.MaWartosc(0)) << "Uzywaj untouched";
    EXPECT_FALSE(opcje->OpcjePolaczBezp().MaWartosc(0));

    auto system = Utworz<TOpcjeInternetowe>();
    Kliknij(F->rbSystem);
    F->SpakujDane(system.get());
    // The system choice is stored as 0, so only MaWartosc can tell a written 0 from a value never
    // set.
    EXPECT_TRUE(system->MaWartosc(0));
    EXPECT_EQ(system->RodzajPolaczenia(), 0);
    EXPECT_FALSE(system->OpcjeProxy().MaWartosc(1));
    EXPECT_FALSE(system->OpcjePolaczBezp().MaWartosc(0));

    auto bezp = Utworz<TOpcjeInternetowe>();
    Kliknij(F->rbBezposrednie);
    F->cbxBezpProtokol->setCurrentIndex(1);
    F->SpakujDane(bezp.get());
    EXPECT_EQ(bezp->RodzajPolaczenia(), 1);
    EXPECT_EQ(bezp->OpcjePolaczBezp().Protokol(), 1);
    EXPECT_FALSE(bezp->OpcjeProxy().MaWartosc(1));
}

TEST_F(Ramka, APastedBadPortFailsPackingAndChangesNothing)
{
    Kliknij(F->rbProxy);
    P->edProxyAdres->setText("nowy");
    P->edProxyPort->setText("8x");
    auto opcje = Utworz<TOpcjeInternetowe>();
    // The old values make a partial write visible: had packing stored the kind or the address
    // before converting the port, they would differ after the exception.
    opcje->UstawRodzajPolaczenia(0);
    opcje->OpcjeProxy().UstawAdres("stary");
    EXPECT_THROW(F->SpakujDane(opcje.get()), EConvertError);
    EXPECT_EQ(opcje->RodzajPolaczenia(), 0);
    EXPECT_EQ(opcje->OpcjeProxy().Adres(), "stary");
}

TEST_F(Ramka, UnpackingChoosesAndFillsAsStored)
{
    auto opcje = Utworz<TOpcjeInternetowe>();
    opcje->UstawRodzajPolaczenia(2);
    TOpcjeProxy& proxy = opcje->OpcjeProxy();
    proxy.UstawAdres("10.0.0.1");
    proxy.UstawPort(3128);
    // Server type 5 and protocol -1 match no entry of their lists, and both boxes fall back to the
    // first one instead of staying empty.
    proxy.UstawTypSerwera(5);
    proxy.UstawProtokol(-1);
    proxy.UstawAutentykacja(true);
    proxy.UstawAutoryzLoginemProg(true);
    proxy.UstawUzytkownik("jan");
    proxy.UstawHaslo("tajne");
    proxy.UstawNTLM(true);
    F->RozpakujDane(opcje.get());
    EXPECT_TRUE(F->rbProxy->isChecked());
    EXPECT_TRUE(Widoczny(P));
    EXPECT_EQ(P->cbxTypSerwera->currentText(), "HTTP");
    EXPECT_EQ(P->cbxProtokol->currentText(), "HTTP 1.1");
    EXPECT_EQ(P->edProxyAdres->text(), "10.0.0.1");
    EXPECT_EQ(P->edProxyPort->text(), "3128");
    EXPECT_EQ(P->edProxyLogin->text(), "jan");
    EXPECT_EQ(P->edProxyHaslo->text(), "tajne");
    EXPECT_TRUE(P->chbUzywajLoginu->isChecked());
    EXPECT_TRUE(P->chbUzywajLoginu->isEnabled());
    EXPECT_TRUE(P->edProxyLogin->isEnabled());
    EXPECT_TRUE(P->chbNTLM->isChecked());

    // Packing what was unpacked gives the same proxy data back.
    auto kopia = Utworz<TOpcjeInternetowe>();
    F->SpakujDane(kopia.get());
    EXPECT_EQ(kopia->OpcjeProxy().Adres(), "10.0.0.1");
    EXPECT_EQ(kopia->OpcjeProxy().Port(), 3128);
    // The fallback is permanent: the stored 5 was shown as the first entry, so packing returns 0.
    EXPECT_EQ(kopia->OpcjeProxy().TypSerwera(), 0);
    EXPECT_TRUE(kopia->OpcjeProxy().AutoryzLoginemProg());

    // Without a login the "program's login" box stays off and disabled.
    auto bezLoginu = Utworz<TOpcjeInternetowe>();
    // The frame still holds the data of the first object, so this also proves that unpacking
    // clears what the new object does not supply, such as the login.
    bezLoginu->UstawRodzajPolaczenia(1);
    bezLoginu->OpcjeProxy().UstawAutoryzLoginemProg(true);
    bezLoginu->OpcjePolaczBezp().UstawProtokol(1);
    F->RozpakujDane(bezLoginu.get());
    EXPECT_TRUE(F->rbBezposrednie->isChecked());
    EXPECT_TRUE(Widoczny(F->gbPolBezp));
    EXPECT_FALSE(Widoczny(P));
    EXPECT_EQ(F->cbxBezpProtokol->currentIndex(), 1);
    EXPECT_FALSE(P->chbUzywajLoginu->isChecked());
    EXPECT_FALSE(P->chbUzywajLoginu->isEnabled());
    EXPECT_TRUE(P->edProxyLogin->text().isEmpty());

    // An unknown kind leaves the defaults.
    auto nieznany = Utworz<TOpcjeInternetowe>();
    nieznany->UstawRodzajPolaczenia(7);
    F->RozpakujDane(nieznany.get());
    EXPECT_TRUE(F->rbSystem->isChecked());
    // The previous object had set this index to 1, so 0 shows that the defaults are restored even
    // when the kind is unknown.
    EXPECT_EQ(F->cbxBezpProtokol->currentIndex(), 0);
}

// Whatever is pasted: either the check refuses it, or it packs without error.
TEST_F(Ramka, PastedPortsThatPassTheCheckAlwaysPack)
{
    Kliknij(F->rbProxy);
    // Near misses of a decimal number: signs, blanks, hex and exponent forms, digits of other
    // scripts, an embedded NUL. The test does not fix which of them pass, only that colour, check
    // and packing agree on each.
    const QString wklejane[] = {
        QStringLiteral("80"),    QStringLiteral(" 80"), QStringLiteral("80 "),    QStringLiteral("+80"),
        QStringLiteral("0x50"),  QStringLiteral("1e3"), QStringLiteral("٣٣"),     QStringLiteral("８０"),
        QString(QChar(0)) + "8", QStringLiteral("\t"),  QStringLiteral("65535"),  QStringLiteral("123456789"),
        QStringLiteral("-0"),    QStringLiteral("$50"), QStringLiteral("\r\n80"),
    };
    P->edProxyPort->setFocus();
    for (const QString& tekst : wklejane) {
        SCOPED_TRACE(tekst.toStdString());
        GKomunikaty.clear();
        P->edProxyPort->clear();
        QGuiApplication::clipboard()->setText(tekst);
        QTest::keyClick(P->edProxyPort, Qt::Key_V, Qt::ControlModifier);
        const bool niebieski = DajCzcionke(P->edProxyPort).Kolor == clBlue;
        const bool poprawny = F->PoprawneDane();
        EXPECT_EQ(niebieski, poprawny);
        EXPECT_EQ(GKomunikaty.size(), poprawny ? 0 : 1);
        auto opcje = Utworz<TOpcjeInternetowe>();
        if (poprawny) {
            EXPECT_NO_THROW(F->SpakujDane(opcje.get()));
            const TOpcjeProxy& proxy = opcje->OpcjeProxy();
            // A port may be absent even after a successful pack, because an empty field passes the
            // check and writes nothing.
            if (proxy.MaWartosc(2)) {
                EXPECT_GE(proxy.Port(), 0);
                EXPECT_LE(proxy.Port(), 65535);
            }
        }
    }
}

} // namespace
