// The header on real windows of the offscreen platform: its painting read back
// from grab() images, and its work with the window (drag, crosshair, F1,
// dropped files, activation) driven with QTest input.
#include "KWKontrolki/KWNaglowek.h"
#include "tests/wspolne/Czekanie.h"

#include "KWKontrolki/KWForm.h"
#include "KWKontrolki/KWFormBazowe.h"
#include "platforma/Vcl/StrazWyjatkow.h"
#include "platforma/Vcl/ZrzutDrzewa.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QInputDialog>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <stdexcept>

using namespace kw;

// Failures name the colour, not its bytes.
void PrintTo(const QColor& p_Kolor, std::ostream* p_Strumien)
{
    *p_Strumien << "rgb(" << p_Kolor.red() << "," << p_Kolor.green() << "," << p_Kolor.blue() << ")";
}

namespace {

QColor Rgb(int p_R, int p_G, int p_B)
{
    return {p_R, p_G, p_B};
}

// A TColor keeps red in its low byte, then green, then blue. For example, 4259584 is 0x40FF00,
// which gives rgb(0,255,64).
QColor DoQColor(TColor p_Kolor)
{
    return {p_Kolor & 0xFF, (p_Kolor >> 8) & 0xFF, (p_Kolor >> 16) & 0xFF};
}

// A window like the main window: 478 wide, a header, a group box with an edit.
struct TOkno
{
    // Okno comes first because the pointers below are built with it as parent or ancestor. The
    // children are plain pointers: their Qt parent deletes them, so they die with Okno and must
    // not be deleted here.
    std::unique_ptr<QWidget> Okno = std::make_unique<QWidget>();
    TKWNaglowek* Naglowek = new TKWNaglowek(Okno.get());
    QGroupBox* Ramka = new QGroupBox(Okno.get());
    QLineEdit* Edycja = new QLineEdit(Ramka);

    TOkno()
    {
        // The tests look for these object names: the crosshair and F1 join them with dots into a
        // path, the tree dump with slashes.
        Okno->setObjectName(QStringLiteral("frmOknoGlowne"));
        Naglowek->setObjectName(QStringLiteral("Naglowek"));
        Ramka->setObjectName(QStringLiteral("gbxOpcjeProxy"));
        Edycja->setObjectName(QStringLiteral("edProxyPort"));
        // The window title is separate from the header's caption below. The crosshair borrows it
        // to show a path and must put "Tester" back.
        Okno->setWindowTitle(QStringLiteral("Tester"));
        Okno->setGeometry(100, 100, 478, 300);
        Ramka->setGeometry(20, 80, 300, 100);
        Edycja->setGeometry(20, 30, 100, 24);
        Naglowek->UstawCaption(QStringLiteral("Tester pobierania"));
    }

    // Returns void because a failed ASSERT leaves the function with a plain return. Such a failure
    // ends Pokaz but not the test that called it. Activation matters to the pixel tests, since the
    // header of an inactive window is painted in greyed colours.
    void Pokaz()
    {
        Okno->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Okno.get()));
        Okno->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Okno.get()));
    }

    // grab() paints the header anew on each call, so the effect of a setter shows without waiting
    // for a paint event.
    QImage Obraz() const { return Naglowek->grab().toImage(); }
    // The title's right end: x + text width + 15.
    int KoniecTytulu() const
    {
        // Measures the title as it is shown, shortened or not, in the header's own font. The left
        // edge of 10 holds while no component code is set. A visible text 60 pixels wide ends at
        // 10 + 60 + 15 = 85.
        return 10 + QFontMetrics(Naglowek->Czcionka()).horizontalAdvance(Naglowek->WidocznyTytul(10)) + 15;
    }
    QPoint SrodekEdycji() const
    {
        // The edit's centre, (50,12) in the edit, is (70,42) in the group box and (90,122) in the
        // window. That lies below the 38 pixel high header, so it stands for a mouse that has left
        // the header with the button down.
        return Naglowek->mapFrom(Okno.get(), Edycja->mapTo(Okno.get(), QPoint(50, 12)));
    }
};

// The header settings, the help handler and the exception handler are set through free functions
// and outlast a window, so they are put back after each test. Handlers here capture locals of a
// test body by reference and must not be called in a later test.
class KWNaglowek : public ::testing::Test
{
protected:
    void SetUp() override { UstawUstawieniaNaglowkow(false, 0); }
    void TearDown() override
    {
        UstawUstawieniaNaglowkow(false, 0);
        UstawObslugePomocy({});
        UstawZglaszanieWyjatkow({});
    }
};

// Answers the input box once it is up: stores its title and text, then
// accepts or rejects it.
struct TOdpowiedzNaPytanie
{
    QString Tytul;
    QString Tekst;
    bool Bylo = false;

    // The input box blocks the call that opens it, so the answer has to come from a timer that
    // fires inside the box's own event loop. Create this object before the input that opens the
    // box. If no box comes, Bylo stays false and the timer dies with the object.
    QTimer Zegar;

    explicit TOdpowiedzNaPytanie(bool p_Potwierdz)
    {
        Zegar.setInterval(10);
        // The lambda keeps a pointer to this object, which therefore must stay where it was built.
        // Zegar as the context ends the connection together with the timer.
        QObject::connect(&Zegar, &QTimer::timeout, &Zegar, [this, p_Potwierdz] {
            auto* okno = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            // No input box is up yet, or another modal window is in front: look again in 10 ms.
            if (okno == nullptr)
                return;
            Bylo = true;
            Tytul = okno->windowTitle();
            Tekst = okno->textValue();
            // Stopped before the box closes, so one object answers one box.
            Zegar.stop();
            p_Potwierdz ? okno->accept() : okno->reject();
        });
        Zegar.start();
    }
};

} // namespace

// Some values are read through property(), which checks the names registered with Qt's meta-object
// system along with the defaults. The window is never shown, so size and position must already be
// right after construction.
TEST_F(KWNaglowek, DomyslneWlasnosciIWysokosc)
{
    QWidget okno;
    okno.resize(478, 300);
    auto* naglowek = new TKWNaglowek(&okno);
    EXPECT_EQ(naglowek->property("Caption").toString(), QStringLiteral("Nagłówek"));
    EXPECT_EQ(naglowek->property("TloNaglowka").value<TTloNaglowka>(), TKWGradientBazowy::ttDomyslne);
    EXPECT_EQ(naglowek->property("Opcje").value<TOpcjeNaglowka>(), TOpcjeNaglowka());
    EXPECT_EQ(naglowek->Color(), 8388608);
    // In hex this is 0xD08410, that is rgb(16,132,208). The gradient tests find this colour in the
    // header's bottom right corner.
    EXPECT_EQ(naglowek->EndColor(), 13665296);
    EXPECT_EQ(naglowek->Color1(), 4259584);
    EXPECT_EQ(naglowek->Color2(), 6406657);
    EXPECT_EQ(naglowek->Color3(), 6652416);
    EXPECT_EQ(naglowek->DaneColor(), clWhite);
    EXPECT_TRUE(naglowek->BialeLogo());
    EXPECT_TRUE(naglowek->Przypiety());
    // Top-aligned, full width; 38 high with the substitute title font.
    EXPECT_EQ(naglowek->geometry(), QRect(0, 0, 478, 38));

    naglowek->UstawOpcje(TKWNaglowek::LogoFirmy | TKWNaglowek::DaneFirmy);
    EXPECT_EQ(naglowek->height(), 38);
    EXPECT_EQ(naglowek->property("Opcje").value<TOpcjeNaglowka>(),
              TKWNaglowek::LogoFirmy | TKWNaglowek::DaneFirmy);

    // A small title font: the height follows it, raised to 38 only with logo or data.
    QFont maly(QStringLiteral("Liberation Sans"));
    maly.setPixelSize(12);
    // Logo and data are still switched on here, so the height stays 38. Without them it is the
    // font's height plus 5: a font 14 high, for instance, gives 19.
    naglowek->UstawCzcionke(maly, clWhite);
    EXPECT_EQ(naglowek->height(), 38);
    naglowek->UstawOpcje(TKWNaglowek::Prostokaty);
    EXPECT_EQ(naglowek->height(), QFontMetrics(maly).height() + 5);
}

TEST_F(KWNaglowek, ZastepczyKrojTytuluMaSzerokosc11)
{
    TKWNaglowek naglowek;
    ASSERT_TRUE(naglowek.FontZastepczy());
    // The stand-in face keeps the designed width: characters average 11 pixels.
    EXPECT_NEAR(QFontMetrics(naglowek.Czcionka()).averageCharWidth(), 11, 1);
    naglowek.UstawCaption(QStringLiteral("Wybierz godzinę: "));
    EXPECT_LT(naglowek.SzerNapisu(), 170);
}

TEST_F(KWNaglowek, LogoTylkoGdyTytulKonczySiePrzedNim)
{
    TOkno o;
    o.Naglowek->UstawOpcje(TKWNaglowek::LogoFirmy);
    o.Naglowek->UstawTloNaglowka(TKWGradientBazowy::ttGradient);
    o.Naglowek->UstawCaption(QStringLiteral("Test"));
    o.Pokaz();
    const QPixmap logo = o.Naglowek->Logo();
    ASSERT_FALSE(logo.isNull());
    QImage obraz = o.Obraz();
    // The logo stands 6 pixels from the right edge and 2 from the top. A logo 100 wide, for
    // example, would start at 478 - 100 - 6 = 372.
    const QRect miejsce(478 - logo.width() - 6, 2, logo.width(), logo.height());
    EXPECT_EQ(o.Naglowek->ProstokatLogo(), miejsce);
    // The white logo's opaque pixels are on the band.
    const QImage wzor = logo.toImage();
    // Fully opaque pixels are compared exactly; half-transparent ones mix with the gradient and
    // are left out. More than 50 must be found, so that the equality cannot pass as 0 == 0.
    int zgodne = 0;
    int nieprzezroczyste = 0;
    for (int y = 0; y < wzor.height(); ++y)
        for (int x = 0; x < wzor.width(); ++x)
            if (wzor.pixelColor(x, y).alpha() == 255) {
                ++nieprzezroczyste;
                zgodne += obraz.pixelColor(miejsce.x() + x, miejsce.y() + y) == Qt::white ? 1 : 0;
            }
    EXPECT_GT(nieprzezroczyste, 50);
    EXPECT_EQ(zgodne, nieprzezroczyste);

    // A title that reaches into the logo's room: no logo, the title ends in " ...".
    o.Naglowek->UstawCaption(
        QStringLiteral("Bardzo długi tytuł okna testowego, który się nie mieści w nagłówku ani w połowie"));
    obraz = o.Obraz();
    EXPECT_TRUE(o.Naglowek->ProstokatLogo().isNull());
    EXPECT_TRUE(o.Naglowek->WidocznyTytul(10).endsWith(QStringLiteral(" ...")));
    EXPECT_LE(o.KoniecTytulu(), 478);

    // A title ending exactly at the limit: still no logo; one pixel less room is needed.
    const int limit = 478 - logo.width() - 6;
    QString tytul;
    // Grows a row of i's and keeps the last one that still ends at or before the limit. The narrow
    // letter brings the end close to it, and one letter more would pass it.
    for (QString dluzszy = QStringLiteral("i");
         10 + QFontMetrics(o.Naglowek->Czcionka()).horizontalAdvance(dluzszy) + 15 <= limit;
         dluzszy += QLatin1Char('i'))
        tytul = dluzszy;
    o.Naglowek->UstawCaption(tytul);
    // The image is not needed, but the header is painted with the new caption before its logo
    // rectangle is asked for.
    o.Obraz();
    ASSERT_LT(o.KoniecTytulu(), limit + 1);
    // Checked both ways, because the letter's width decides whether the end hits the limit
    // exactly. An end equal to limit means no logo, while limit - 1 means that the logo is drawn.
    EXPECT_EQ(o.Naglowek->ProstokatLogo().isNull(), o.KoniecTytulu() >= limit);

    // The black variant is used when asked for.
    o.Naglowek->UstawCaption(QStringLiteral("Test"));
    o.Naglowek->UstawBialeLogo(false);
    obraz = o.Obraz();
    // The caption is short again, which gives the logo its room. The probed point, 15 right and 9
    // down, has to fall on an opaque part of the logo.
    EXPECT_EQ(obraz.pixelColor(miejsce.x() + 15, miejsce.y() + 9), Qt::black);
}

TEST_F(KWNaglowek, DaneFirmyPrzesuwajaLogoILimit)
{
    TOkno o;
    o.Okno->resize(700, 300);
    o.Naglowek->UstawOpcje(TKWNaglowek::LogoFirmy | TKWNaglowek::DaneFirmy);
    o.Naglowek->UstawCaption(QStringLiteral("Test"));
    o.Naglowek->UstawTloNaglowka(TKWGradientBazowy::ttGradient);
    // Yellow tells the data apart from the white logo and the bluish gradient when pixels are
    // counted.
    o.Naglowek->UstawDaneColor(clYellow);
    o.Pokaz();
    const QImage obraz = o.Obraz();
    // The data take the last 204 pixels, so b is 496, and the logo moves left to end 6 pixels
    // before it.
    const int b = 700 - 204;
    EXPECT_EQ(o.Naglowek->ProstokatLogo().x(), b - o.Naglowek->Logo().width() - 6);
    // Company data in DaneColor right of b, none left of it (below the logo's row);
    // the text is antialiased, so its edges are only nearly yellow.
    const auto zolty = [](const QColor& p_Kolor) {
        // Low blue is what separates yellow from white: (230,230,60) counts, (255,255,255) does
        // not.
        return p_Kolor.red() > 200 && p_Kolor.green() > 200 && p_Kolor.blue() < 100;
    };
    int zolte = 0;
    for (int y = 0; y < 38; ++y)
        for (int x = b; x < 700; ++x)
            zolte += zolty(obraz.pixelColor(x, y)) ? 1 : 0;
    EXPECT_GT(zolte, 30);

    // The title crosses b: no data, and the logo's limit is the full width again.
    o.Naglowek->UstawCaption(
        QStringLiteral("Tytuł na całą szerokość nagłówka okna, dłuższy niż miejsce przed danymi"));
    const QImage bez = o.Obraz();
    zolte = 0;
    for (int y = 0; y < 38; ++y)
        for (int x = b; x < 700; ++x)
            zolte += zolty(bez.pixelColor(x, y)) ? 1 : 0;
    EXPECT_EQ(zolte, 0);
    const int limit = 700 - o.Naglowek->Logo().width() - 6;
    // Makes sure that the long title really reaches b. If it ended earlier, the missing data would
    // have some other cause.
    ASSERT_GE(o.KoniecTytulu(), b);
    // Whether the logo still fits depends on the measured width of the title, so both outcomes
    // pass as long as they agree with the limit. If there is a logo, it must stand at the right
    // edge as it does without data.
    EXPECT_EQ(o.Naglowek->ProstokatLogo().isNull(), o.KoniecTytulu() >= limit);
    if (!o.Naglowek->ProstokatLogo().isNull()) {
        EXPECT_EQ(o.Naglowek->ProstokatLogo().x(), limit);
    }
}

TEST_F(KWNaglowek, ProstokatyZaTytulemIWyszarzone)
{
    TOkno o;
    o.Naglowek->UstawOpcje(TKWNaglowek::Prostokaty);
    o.Naglowek->UstawTloNaglowka(TKWGradientBazowy::ttGradient);
    o.Naglowek->UstawCaption(QStringLiteral("Test"));
    o.Pokaz();
    const int e = o.KoniecTytulu();
    QImage obraz = o.Obraz();
    // The three rectangles are probed in steps of 18 from the title's end. The probes also pin the
    // edges: the third rectangle has its colour at x = e + 50 and no longer at e + 51, and row 30
    // is inside while row 31 is outside.
    EXPECT_EQ(obraz.pixelColor(e + 7, 20), DoQColor(4259584));
    EXPECT_EQ(obraz.pixelColor(e + 18 + 7, 7), DoQColor(6406657));
    EXPECT_EQ(obraz.pixelColor(e + 36 + 14, 38 - 8), DoQColor(6652416));
    EXPECT_NE(obraz.pixelColor(e + 36 + 15, 20), DoQColor(6652416));
    EXPECT_NE(obraz.pixelColor(e + 7, 38 - 7), DoQColor(4259584));

    // A second window takes the activation away, while the first stays open and paints its header
    // as inactive.
    QWidget inne;
    inne.setGeometry(800, 600, 50, 50);
    inne.show();
    inne.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&inne));
    obraz = o.Obraz();
    // 15658734 is 0xEEEEEE, a light grey with 238 in each channel. Mixed half and half with
    // rgb(0,255,64) it gives about (119,246,151).
    EXPECT_EQ(obraz.pixelColor(e + 7, 20), DoQColor(MieszajKolory(4259584, 15658734, 50)));
}

TEST_F(KWNaglowek, KodKomponentuPrzesuwaTytul)
{
    TOkno o;
    // The text written into p_Kod becomes the code. With a code present the title starts at 22
    // instead of 10, hence the 12 pixels more.
    o.Naglowek->OnKodNaglowka = [](TKWNaglowek*, QString& p_Kod) { p_Kod = QStringLiteral("KW01"); };
    EXPECT_EQ(o.Naglowek->SzerNapisuZKodem(), o.Naglowek->SzerNapisu() + 12);
    o.Naglowek->UstawTloNaglowka(TKWGradientBazowy::ttGradient);
    // With both ends black the gradient is flat black, so another colour found in the image
    // belongs to the code, its line or the title.
    o.Naglowek->UstawColor(clBlack);
    o.Naglowek->UstawEndColor(clBlack);
    o.Pokaz();
    // The code's colour is 20% header colour and 80% white: (204,204,204) on
    // black, the code itself left of its full-height line.
    const QImage obraz = o.Obraz();
    int linia = -1;
    // Looks for the first column whose 38 rows all have exactly the code's colour. Letters do not
    // fill the full height, so that column is the line. The search ends before 22, where the title
    // begins.
    for (int x = 0; x < 22 && linia < 0; ++x) {
        int wKolumnie = 0;
        for (int y = 0; y < 38; ++y)
            wKolumnie += obraz.pixelColor(x, y) == Rgb(204, 204, 204) ? 1 : 0;
        if (wKolumnie == 38)
            linia = x;
    }
    // Leaves at least six columns, 0 to 5, for the code itself.
    ASSERT_GT(linia, 5);
    int kodu = 0;
    for (int y = 0; y < 38; ++y)
        for (int x = 0; x < linia; ++x)
            kodu += obraz.pixelColor(x, y) != Qt::black ? 1 : 0;
    EXPECT_GT(kodu, 20);
    // The title starts at 22: nothing white left of the line.
    for (int y = 0; y < 38; ++y)
        for (int x = 0; x <= linia; ++x)
            ASSERT_NE(obraz.pixelColor(x, y), Qt::white) << x << "," << y;
    o.Naglowek->OnKodNaglowka = nullptr;
    EXPECT_EQ(o.Naglowek->SzerNapisuZKodem(), o.Naglowek->SzerNapisu());
}

TEST_F(KWNaglowek, PrzeciaganieNaglowkaPrzesuwaOkno)
{
    TOkno o;
    o.Pokaz();
    const QPoint start = o.Okno->pos();
    QTest::mousePress(o.Naglowek, Qt::LeftButton, {}, QPoint(250, 20));
    QTest::mouseMove(o.Naglowek, QPoint(280, 30));
    QTest::mouseRelease(o.Naglowek, Qt::LeftButton, {}, QPoint(280, 30));
    // The drag goes 280 - 250 = 30 right and 30 - 20 = 10 down. The position is waited for,
    // because the window may follow after the mouse calls have returned.
    KW_CZEKAJ_NA_ROWNE(o.Okno->pos(), start + QPoint(30, 10));

    // OnHitTest may keep a point as client area: nothing moves.
    o.Naglowek->OnHitTest = [](const QPoint& p_Punkt, bool& p_Pomin) { p_Pomin = p_Punkt.x() > 200; };
    const QPoint teraz = o.Okno->pos();
    QTest::mousePress(o.Naglowek, Qt::LeftButton, {}, QPoint(250, 20));
    QTest::mouseMove(o.Naglowek, QPoint(290, 30));
    QTest::mouseRelease(o.Naglowek, Qt::LeftButton, {}, QPoint(290, 30));
    // A position that must not change cannot be waited for, so pending events are run first to let
    // a late move show itself.
    QCoreApplication::processEvents();
    EXPECT_EQ(o.Okno->pos(), teraz);
}

TEST_F(KWNaglowek, PrzyciskNarzedziowyNaNaglowkuNieCiagnieOkna)
{
    TOkno o;
    auto* przycisk = new QToolButton(o.Okno.get());
    // The button covers x from 400 to 423 and y from 5 to 28, so (410,10) is on it and (300,10) is
    // on the bare header. It is a child of the window, not of the header, but both use the same
    // origin.
    przycisk->setGeometry(400, 5, 24, 24);
    o.Pokaz();
    bool pomin = false;
    o.Naglowek->DefaultHitTest(QPoint(410, 10), pomin);
    EXPECT_TRUE(pomin);
    // Reset, so that the second answer is not left over from the first.
    pomin = false;
    o.Naglowek->DefaultHitTest(QPoint(300, 10), pomin);
    EXPECT_FALSE(pomin);
}

TEST_F(KWNaglowek, CelownikPokazujeSciezkeIKopiujeJa)
{
    TOkno o;
    o.Pokaz();
    // Emptied, so that the path found later must have been copied during this test.
    QApplication::clipboard()->clear();
    // Ctrl+Shift and a press in the top left corner start the crosshair. While it is on, the
    // window title shows the path of the control under the mouse.
    QTest::mousePress(o.Naglowek, Qt::LeftButton, Qt::ControlModifier | Qt::ShiftModifier, QPoint(3, 3));
    EXPECT_TRUE(o.Naglowek->Celownik());
    QTest::mouseMove(o.Naglowek, o.SrodekEdycji());
    KW_CZEKAJ_NA_ROWNE(o.Okno->windowTitle(), QStringLiteral("frmOknoGlowne.gbxOpcjeProxy.edProxyPort"));

    TOdpowiedzNaPytanie odpowiedz(true);
    // The keys are no longer held: the mode was chosen at the press. This call returns after the
    // input box has been answered, which is why odpowiedz is set up before it.
    QTest::mouseRelease(o.Naglowek, Qt::LeftButton, {}, o.SrodekEdycji());
    EXPECT_TRUE(odpowiedz.Bylo);
    EXPECT_EQ(odpowiedz.Tytul, QStringLiteral("Kod komponentu :"));
    EXPECT_EQ(odpowiedz.Tekst, QStringLiteral("frmOknoGlowne.gbxOpcjeProxy.edProxyPort"));
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("frmOknoGlowne.gbxOpcjeProxy.edProxyPort"));
    EXPECT_EQ(o.Okno->windowTitle(), QStringLiteral("Tester"));
    EXPECT_FALSE(o.Naglowek->Celownik());

    // Cancelled: nothing is copied.
    QApplication::clipboard()->setText(QStringLiteral("bez zmian"));
    QTest::mousePress(o.Naglowek, Qt::LeftButton, Qt::ControlModifier | Qt::ShiftModifier, QPoint(3, 3));
    TOdpowiedzNaPytanie anuluj(false);
    // There is no mouse move this time; the release point is enough to open the box.
    QTest::mouseRelease(o.Naglowek, Qt::LeftButton, {}, o.SrodekEdycji());
    EXPECT_TRUE(anuluj.Bylo);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("bez zmian"));
}

TEST_F(KWNaglowek, CelownikWRoguPrzelaczaSzkloIGradient)
{
    TOkno o;
    o.Pokaz();
    EXPECT_EQ(o.Obraz().pixelColor(477, 37), Rgb(0, 76, 153));
    // Released inside the corner, the crosshair asks for no path and switches the background
    // instead: from the default to ttSzklo, then from ttSzklo to ttGradient.
    const auto wRogu = [&] {
        QTest::mousePress(o.Naglowek, Qt::LeftButton, Qt::ControlModifier | Qt::ShiftModifier, QPoint(3, 3));
        QTest::mouseRelease(o.Naglowek, Qt::LeftButton, Qt::ControlModifier | Qt::ShiftModifier,
                            QPoint(4, 4));
    };
    wRogu();
    EXPECT_EQ(o.Naglowek->TloNaglowka(), TKWGradientBazowy::ttSzklo);
    wRogu();
    EXPECT_EQ(o.Naglowek->TloNaglowka(), TKWGradientBazowy::ttGradient);
    // The gradient ends in the header's end colour, 13665296 or rgb(16,132,208), so its last pixel
    // shows which background is painted.
    EXPECT_EQ(o.Obraz().pixelColor(477, 37), Rgb(16, 132, 208));
    EXPECT_EQ(o.Okno->windowTitle(), QStringLiteral("Tester"));

    // Ctrl+Shift outside the corner drags like any press.
    const QPoint start = o.Okno->pos();
    QTest::mousePress(o.Naglowek, Qt::LeftButton, Qt::ControlModifier | Qt::ShiftModifier, QPoint(100, 20));
    EXPECT_FALSE(o.Naglowek->Celownik());
    QTest::mouseMove(o.Naglowek, QPoint(110, 25));
    QTest::mouseRelease(o.Naglowek, Qt::LeftButton, {}, QPoint(110, 25));
    KW_CZEKAJ_NA_ROWNE(o.Okno->pos(), start + QPoint(10, 5));
}

TEST_F(KWNaglowek, F1PytaPomocOSciezkeAktywnejKontrolki)
{
    TOkno o;
    QStringList sciezki;
    UstawObslugePomocy([&](const QString& p_Sciezka) { sciezki << p_Sciezka; });
    o.Pokaz();
    o.Edycja->setFocus();
    // The path is that of the focused control, so the focus must have arrived before the key is
    // sent.
    KW_CZEKAJ_AZ(o.Edycja->hasFocus());
    QTest::keyClick(o.Edycja, Qt::Key_F1);
    EXPECT_EQ(sciezki, QStringList{QStringLiteral("frmOknoGlowne.gbxOpcjeProxy.edProxyPort")});

    // A handler that raises is reported, never passed to Qt; none set: nothing.
    int zgloszone = 0;
    UstawZglaszanieWyjatkow([&](std::exception_ptr) { ++zgloszone; });
    // The throw happens during the handling of a Qt event, and Qt does not support exceptions that
    // cross its event loop. It has to end in the reporting function set above.
    UstawObslugePomocy([](const QString&) { throw std::runtime_error("brak pomocy"); });
    QTest::keyClick(o.Edycja, Qt::Key_F1);
    EXPECT_EQ(zgloszone, 1);
    UstawObslugePomocy({});
    QTest::keyClick(o.Edycja, Qt::Key_F1);
    EXPECT_EQ(zgloszone, 1);
}

TEST_F(KWNaglowek, UpuszczonePlikiTrafiajaDoOnDropFiles)
{
    TOkno o;
    QStringList dostane;
    int wywolania = 0;
    o.Naglowek->UstawOnDropFiles([&](const QStringList& p_Pliki) {
        dostane = p_Pliki;
        ++wywolania;
    });
    o.Pokaz();
    // Setting the handler on the header makes the window itself accept drops.
    EXPECT_TRUE(o.Okno->acceptDrops());

    // Builds the two events of a drop by hand and sends them straight to the target, the enter
    // event first as in a real drag. The mime data live on the stack and must outlast both events.
    // The result tells whether the drop was accepted.
    const auto upusc = [](QWidget* p_Cel, QPoint p_Punkt, const QList<QUrl>& p_Adresy) {
        QMimeData dane;
        dane.setUrls(p_Adresy);
        QDragEnterEvent wejscie(p_Punkt, Qt::CopyAction, &dane, Qt::LeftButton, {});
        QCoreApplication::sendEvent(p_Cel, &wejscie);
        QDropEvent upuszczenie(QPointF(p_Punkt), Qt::CopyAction, &dane, Qt::LeftButton, {});
        QCoreApplication::sendEvent(p_Cel, &upuszczenie);
        return upuszczenie.isAccepted();
    };
    const QList<QUrl> pliki{QUrl::fromLocalFile(QStringLiteral("/dane/a.txt")),
                            QUrl::fromLocalFile(QStringLiteral("/dane/b c.txt"))};
    EXPECT_TRUE(upusc(o.Okno.get(), QPoint(12, 13), pliki));
    EXPECT_EQ(dostane, (QStringList{QStringLiteral("/dane/a.txt"), QStringLiteral("/dane/b c.txt")}));
    EXPECT_EQ(o.Naglowek->MouseDropPos, QPoint(12, 13));

    // On an edit (which takes text drops itself) the files still go to the handler.
    EXPECT_TRUE(upusc(o.Edycja, QPoint(5, 6), pliki));
    EXPECT_EQ(wywolania, 2);
    // The position is given in window coordinates even when a child was hit: (5,6) in the edit is
    // (45,116) in the window.
    EXPECT_EQ(o.Naglowek->MouseDropPos, o.Edycja->mapTo(o.Okno.get(), QPoint(5, 6)));

    // No local file: nothing happens.
    upusc(o.Okno.get(), QPoint(1, 1), {QUrl(QStringLiteral("https://example.invalid/x"))});
    upusc(o.Okno.get(), QPoint(1, 1), {});
    // The call count is the check here; whether these two drops were accepted is left open.
    EXPECT_EQ(wywolania, 2);

    // A handler that raises is reported and the drop is over.
    int zgloszone = 0;
    UstawZglaszanieWyjatkow([&](std::exception_ptr) { ++zgloszone; });
    o.Naglowek->UstawOnDropFiles([](const QStringList&) { throw std::runtime_error("zly plik"); });
    upusc(o.Okno.get(), QPoint(12, 13), pliki);
    EXPECT_EQ(zgloszone, 1);
}

// AfterPlugLoad is expected on the first activation. OnWindowClose is expected when the window
// loses activation, and the header empties it after that call.
TEST_F(KWNaglowek, AktywacjaIPierwszeUruchomienie)
{
    TOkno o;
    int poPluginach = 0;
    int zamkniecia = 0;
    o.Naglowek->AfterPlugLoad = [&] { ++poPluginach; };
    o.Naglowek->OnWindowClose = [&] { ++zamkniecia; };
    o.Pokaz();
    EXPECT_EQ(poPluginach, 1);
    {
        // The inner scope destroys this window before the first one is activated again.
        QWidget inne;
        inne.setGeometry(800, 600, 50, 50);
        inne.show();
        inne.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&inne));
    }
    EXPECT_EQ(zamkniecia, 1);
    EXPECT_FALSE(o.Naglowek->OnWindowClose);
    o.Okno->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(o.Okno.get()));
    EXPECT_EQ(poPluginach, 1);

    TOkno bez;
    // Set before the window is shown, because the first activation is the moment when the callback
    // would run.
    bez.Naglowek->UstawBezPluginow(true);
    int bezPluginow = 0;
    bez.Naglowek->AfterPlugLoad = [&] { ++bezPluginow; };
    bez.Pokaz();
    EXPECT_EQ(bezPluginow, 0);
}

TEST_F(KWNaglowek, NaglowekBezRodzicaIPrzeniesiony)
{
    QWidget okno;
    okno.resize(300, 200);
    // Declared after okno and so destroyed before it. A widget that dies takes itself out of its
    // parent's children, so okno would not delete it a second time.
    auto samotny = std::make_unique<TKWNaglowek>();
    EXPECT_FALSE(samotny->Przypiety());
    samotny->setParent(&okno);
    EXPECT_TRUE(samotny->Przypiety());
    // The header docks on the change of parent: it takes the full width of 300 and its height of
    // 38 without being shown.
    EXPECT_EQ(samotny->geometry(), QRect(0, 0, 300, 38));
    samotny->setParent(nullptr);
    EXPECT_FALSE(samotny->Przypiety());
}

TEST_F(KWNaglowek, ZwykleOknoOdpowiadaNaPytanieOPodpowiedz)
{
    TOkno o;
    EXPECT_EQ(ZapytajCzyOknoPodpowiedzi(o.Okno.get()), OdpowiedzOknaPodpowiedzi);
    UstawGlowneOknoAplikacji(o.Okno.get());
    EXPECT_EQ(ZapytajCzyOknoPodpowiedzi(o.Okno.get()), 0);
    // The main window is a setting outside this test and must not keep pointing to a window that
    // ends with it. Clearing it here also leaves the modality as the reason for the 0 below.
    UstawGlowneOknoAplikacji(nullptr);
    o.Okno->setWindowModality(Qt::ApplicationModal);
    EXPECT_EQ(ZapytajCzyOknoPodpowiedzi(o.Okno.get()), 0);
}

TEST_F(KWNaglowek, NaFormieBibliotekiCiagnieOknoIWyszarza)
{
    TKWForm forma;
    forma.setObjectName(QStringLiteral("frmForma"));
    forma.resize(400, 200);
    auto* naglowek = new TKWNaglowek(&forma);
    naglowek->UstawTloNaglowka(TKWGradientBazowy::ttGradient);
    forma.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&forma));
    forma.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&forma));
    // The test merely creates the header as a child; the form finds it without being told.
    EXPECT_EQ(forma.Naglowek(), naglowek);
    EXPECT_TRUE(naglowek->Przypiety());
    EXPECT_EQ(naglowek->grab().toImage().pixelColor(399, 37), Rgb(16, 132, 208));

    const QPoint start = forma.pos();
    QTest::mousePress(naglowek, Qt::LeftButton, {}, QPoint(250, 20));
    QTest::mouseMove(naglowek, QPoint(230, 35));
    QTest::mouseRelease(naglowek, Qt::LeftButton, {}, QPoint(230, 35));
    // This drag goes left and down: 230 - 250 = -20 and 35 - 20 = 15.
    KW_CZEKAJ_NA_ROWNE(forma.pos(), start + QPoint(-20, 15));

    auto* edycja = new QLineEdit(&forma);
    edycja->setObjectName(QStringLiteral("edNazwa"));
    edycja->setGeometry(10, 60, 100, 24);
    // A child added to a visible form stays hidden until it is shown, and a hidden edit cannot
    // take the focus.
    edycja->show();
    edycja->setFocus();
    KW_CZEKAJ_AZ(edycja->hasFocus());
    QStringList sciezki;
    UstawObslugePomocy([&](const QString& p_Sciezka) { sciezki << p_Sciezka; });
    QTest::keyClick(edycja, Qt::Key_F1);
    EXPECT_EQ(sciezki, QStringList{QStringLiteral("frmForma.edNazwa")});

    QWidget inne;
    inne.setGeometry(900, 700, 50, 50);
    inne.show();
    inne.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&inne));
    // The end colour rgb(16,132,208) is mixed half and half with the 238 grey: (16 + 238) / 2 =
    // 127, (132 + 238) / 2 = 185 and (208 + 238) / 2 = 223.
    EXPECT_EQ(naglowek->grab().toImage().pixelColor(399, 37), Rgb(127, 185, 223));
}

TEST_F(KWNaglowek, ZrzutDrzewaPodajeWlasnosciNaglowka)
{
    TOkno o;
    o.Naglowek->UstawOpcje(TKWNaglowek::LogoFirmy | TKWNaglowek::DaneFirmy);
    o.Naglowek->UstawTloNaglowka(TKWGradientBazowy::ttSzklo);
    const QByteArray zrzut = KWDumpWidgetTree(o.Okno.get());
    QByteArray wiersz;
    // The header's line in the dump is found by its path. If none matches, wiersz stays empty and
    // the check below prints the whole dump.
    for (const QByteArray& w : zrzut.split('\n'))
        if (w.contains("\"path\":\"frmOknoGlowne/Naglowek\""))
            wiersz = w;
    ASSERT_FALSE(wiersz.isEmpty()) << zrzut.constData();
    EXPECT_TRUE(wiersz.contains("\"Caption\":\"Tester pobierania\"")) << wiersz.constData();
    EXPECT_TRUE(wiersz.contains("LogoFirmy|DaneFirmy")) << wiersz.constData();
    EXPECT_TRUE(wiersz.contains("ttSzklo")) << wiersz.constData();
    // The title font is the widget's font, so the dump shows it.
    EXPECT_TRUE(wiersz.contains("\"italic\":true")) << wiersz.constData();
    EXPECT_TRUE(wiersz.contains("\"pixelSize\":29")) << wiersz.constData();
}

TEST_F(KWNaglowek, PodwojneKlikniecieMaksymalizujeIPrzywraca)
{
    TOkno o;
    o.Pokaz();
    // Kept to check that the second double click brings back position and size, not just the
    // state.
    const QRect normalne = o.Okno->geometry();
    QTest::mouseDClick(o.Naglowek, Qt::LeftButton, {}, QPoint(250, 20));
    KW_CZEKAJ_AZ(o.Okno->isMaximized());
    // A maximized window is not dragged.
    const QPoint pozycja = o.Okno->pos();
    QTest::mousePress(o.Naglowek, Qt::LeftButton, {}, QPoint(250, 20));
    QTest::mouseMove(o.Naglowek, QPoint(280, 30));
    QTest::mouseRelease(o.Naglowek, Qt::LeftButton, {}, QPoint(280, 30));
    EXPECT_EQ(o.Okno->pos(), pozycja);
    QTest::mouseDClick(o.Naglowek, Qt::LeftButton, {}, QPoint(250, 20));
    KW_CZEKAJ_AZ(!o.Okno->isMaximized());
    KW_CZEKAJ_NA_ROWNE(o.Okno->geometry(), normalne);

    // The top-left corner is the caption's too, unless Ctrl+Shift is held.
    QTest::mouseDClick(o.Naglowek, Qt::LeftButton, Qt::ControlModifier | Qt::ShiftModifier, QPoint(3, 3));
    QCoreApplication::processEvents();
    EXPECT_FALSE(o.Okno->isMaximized());
    QTest::mouseDClick(o.Naglowek, Qt::LeftButton, {}, QPoint(3, 3));
    KW_CZEKAJ_AZ(o.Okno->isMaximized());
    QTest::mouseDClick(o.Naglowek, Qt::LeftButton, {}, QPoint(3, 3));
    KW_CZEKAJ_AZ(!o.Okno->isMaximized());

    // A window of fixed size does not maximize.
    o.Okno->setFixedSize(o.Okno->size());
    QTest::mouseDClick(o.Naglowek, Qt::LeftButton, {}, QPoint(250, 20));
    QCoreApplication::processEvents();
    EXPECT_FALSE(o.Okno->isMaximized());
}
