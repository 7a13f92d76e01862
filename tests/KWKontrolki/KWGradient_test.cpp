// The gradient band against the colours its arithmetic gives, read back from
// grab() images of real widgets on the offscreen platform.
#include "KWKontrolki/KWGradient.h"
#include "tests/wspolne/Czekanie.h"

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>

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

// A window 478 wide with the band at its top, as in the main window.
struct TOknoZPaskiem
{
    std::unique_ptr<QWidget> Okno = std::make_unique<QWidget>();
    TKWGradientBazowy* Pasek = new TKWGradientBazowy(Okno.get());

    explicit TOknoZPaskiem(int p_Szerokosc = 478)
    {
        Okno->resize(p_Szerokosc, 200);
        Pasek->setGeometry(0, 0, p_Szerokosc, Pasek->DajWysokosc());
        Pasek->UstawCaption(QStringLiteral("Tester pobierania"));
    }

    void Pokaz(bool p_Aktywne)
    {
        Okno->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Okno.get()));
        if (p_Aktywne) {
            Okno->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(Okno.get()));
        }
    }

    QColor Piksel(int p_X, int p_Y) const { return Pasek->grab().toImage().pixelColor(p_X, p_Y); }
};

// Another top-level window made active, so the band's window is not.
struct TInneAktywne
{
    QWidget Okno;
    TInneAktywne()
    {
        Okno.setGeometry(600, 600, 100, 100);
        Okno.show();
        Okno.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&Okno));
    }
};

class KWGradient : public ::testing::Test
{
protected:
    void SetUp() override { UstawUstawieniaNaglowkow(false, 0); }
    void TearDown() override { UstawUstawieniaNaglowkow(false, 0); }
};

} // namespace

TEST(KWGradientKolory, ArytmetykaSkladowych)
{
    struct TPrzypadek
    {
        const char* Nazwa;
        TColor Wynik;
        TColor Oczekiwany;
    };
    const TPrzypadek przypadki[] = {
        {"rozjasnij obcina do 255", RozjasnijKolor(0x10F0FA, 32), 0x30FFFF},
        {"rozjasnij ujemnie obcina do 0", RozjasnijKolor(0x051020, -16), 0x000010},
        {"skaluj 60% obcina w dol", SkalujKolor(16744448, 60), 0x994C00},
        {"skaluj ponad 100% do 255", SkalujKolor(0x808080, 250), 0xFFFFFF},
        {"szare z granatem", MieszajKolory(clNavy, 15658734, 50), 0xB77777},
        {"szare z koncem", MieszajKolory(13665296, 15658734, 50), 0xDFB97F},
        {"kod: 20% naglowka, 80% bieli", MieszajKolory(clNavy, clWhite, 20), 0xE6CCCC},
        {"kolor systemowy rozwiazany", SkalujKolor(clBtnFace, 100), ColorToRGB(clBtnFace)},
    };
    for (const TPrzypadek& p : przypadki)
        EXPECT_EQ(p.Wynik, p.Oczekiwany) << p.Nazwa;
}

TEST_F(KWGradient, AktywneOknoMaSzkloZKoloramiZastepczymi)
{
    TOknoZPaskiem o;
    o.Pokaz(true);
    EXPECT_EQ(o.Pasek->height(), 38);
    // The last row is T (the glass end 16744448) scaled to 60%.
    EXPECT_EQ(o.Piksel(477, 37), Rgb(0, 76, 153));
    EXPECT_EQ(o.Piksel(0, 37), Rgb(0, 76, 153));
    // Row 15 is the first of the S-to-T part (the split of a 38-px band is 14).
    const QColor s = o.Piksel(1, 15);
    EXPECT_EQ(s.red(), 0);
    EXPECT_GE(s.blue(), 96);
    EXPECT_LE(s.blue(), 110);
    // The upper part runs from S lightened by 77 to S lightened by 42.
    EXPECT_EQ(o.Piksel(470, 14), Rgb(42, 58, 138));
    EXPECT_EQ(o.Piksel(470, 36), Rgb(0, 128, 255));
}

TEST_F(KWGradient, NieaktywneOknoJestWyszarzoneIBezSzkla)
{
    TOknoZPaskiem o;
    o.Pokaz(true);
    TInneAktywne inne;
    KW_CZEKAJ_AZ(!o.Okno->isActiveWindow());
    // Greyed ends (119,119,183) and (127,185,223); 66 bands, the first one step on.
    EXPECT_EQ(o.Piksel(477, 37), Rgb(127, 185, 223));
    EXPECT_EQ(o.Piksel(0, 37), Rgb(119, 120, 183));
    EXPECT_EQ(o.Piksel(477, 0), Rgb(127, 185, 223));
}

TEST_F(KWGradient, NieWyszarzajZachowujeKoloryAktywne)
{
    TOknoZPaskiem o;
    o.Pasek->UstawNieWyszarzaj(true);
    o.Pokaz(true);
    TInneAktywne inne;
    KW_CZEKAJ_AZ(!o.Okno->isActiveWindow());
    EXPECT_EQ(o.Piksel(477, 37), Rgb(16, 132, 208));
    EXPECT_EQ(o.Piksel(0, 37), Rgb(0, 1, 128));
}

TEST_F(KWGradient, PrzelacznikVNigdyNieWyszarzaIRysujeGradient)
{
    UstawUstawieniaNaglowkow(true, 1);
    TOknoZPaskiem o;
    o.Pokaz(true);
    EXPECT_EQ(o.Piksel(477, 37), Rgb(16, 132, 208));
    TInneAktywne inne;
    KW_CZEKAJ_AZ(!o.Okno->isActiveWindow());
    EXPECT_EQ(o.Piksel(477, 37), Rgb(16, 132, 208));
}

TEST_F(KWGradient, WyborSzkla)
{
    TOknoZPaskiem o;
    struct TPrzypadek
    {
        TTloNaglowka Tlo;
        int Domyslne;
        bool Aktywne;
        bool Szklo;
    };
    const TPrzypadek przypadki[] = {
        {TKWGradientBazowy::ttSzklo, 1, false, true},    {TKWGradientBazowy::ttGradient, 2, true, false},
        {TKWGradientBazowy::ttDomyslne, 0, true, true},  {TKWGradientBazowy::ttDomyslne, 0, false, false},
        {TKWGradientBazowy::ttDomyslne, 1, true, false}, {TKWGradientBazowy::ttDomyslne, 2, false, true},
    };
    for (const TPrzypadek& p : przypadki) {
        UstawUstawieniaNaglowkow(false, p.Domyslne);
        o.Pasek->UstawTloNaglowka(p.Tlo);
        EXPECT_EQ(o.Pasek->CzyRysowacSzklo(p.Aktywne), p.Szklo)
            << p.Tlo << " " << p.Domyslne << " " << p.Aktywne;
    }
    // A background text never goes with glass.
    o.Pasek->UstawTloNaglowka(TKWGradientBazowy::ttSzklo);
    o.Pasek->UstawNapisTla(QStringLiteral("KW"));
    EXPECT_FALSE(o.Pasek->CzyRysowacSzklo(true));
}

TEST_F(KWGradient, NapisTlaWKolorzeKoncowymNaGradiencie)
{
    TOknoZPaskiem o;
    o.Pasek->UstawTloNaglowka(TKWGradientBazowy::ttGradient);
    o.Pasek->UstawEndColor(clRed);
    o.Pasek->UstawColor(clRed);
    o.Pasek->UstawCaption(QString());
    o.Pokaz(true);
    EXPECT_EQ(o.Piksel(300, 20), Rgb(255, 0, 0));
    o.Pasek->UstawColor(clBlack);
    o.Pasek->UstawEndColor(clBlack);
    o.Pasek->UstawNapisTla(QStringLiteral("WWW"));
    o.Pasek->UstawEndColor(clYellow);
    o.Pasek->UstawColor(clYellow);
    // Same start and end: one colour, text in T is invisible on it.
    EXPECT_EQ(o.Piksel(300, 20), Rgb(255, 255, 0));
    o.Pasek->UstawColor(clBlack);
    // Now the tiled text (colour T) shows on a black-to-yellow gradient; count
    // yellow pixels in the left part, where the band itself is near black.
    const QImage obraz = o.Pasek->grab().toImage();
    int zolte = 0;
    for (int y = 0; y < 38; ++y)
        for (int x = 0; x < 60; ++x)
            zolte += obraz.pixelColor(x, y) == Rgb(255, 255, 0) ? 1 : 0;
    EXPECT_GT(zolte, 20);
}

TEST_F(KWGradient, TytulZaDlugiKonczySieWielokropkiem)
{
    TOknoZPaskiem o(150);
    o.Pasek->UstawCaption(QStringLiteral("Bardzo długi tytuł okna testowego"));
    const QString widoczny = o.Pasek->WidocznyTytul(10);
    ASSERT_TRUE(widoczny.endsWith(QStringLiteral(" ...")));
    const QFontMetrics fm(o.Pasek->Czcionka());
    EXPECT_LE(10 + fm.horizontalAdvance(widoczny), 150 - 15);
    // One more character would no longer fit.
    const QString dluzszy = o.Pasek->Caption().left(widoczny.size() - 3) + QStringLiteral(" ...");
    EXPECT_GT(10 + fm.horizontalAdvance(dluzszy) + 15, 150);
    // Nothing fits: the ellipsis alone; a title that fits stays whole.
    EXPECT_EQ(o.Pasek->WidocznyTytul(140), QStringLiteral(" ..."));
    o.Pasek->UstawCaption(QStringLiteral("Ok"));
    EXPECT_EQ(o.Pasek->WidocznyTytul(10), QStringLiteral("Ok"));
}

TEST_F(KWGradient, TytulBialyZCieniemNaSzkle)
{
    TOknoZPaskiem o;
    o.Pasek->UstawCaption(QStringLiteral("MMMM"));
    o.Pokaz(true);
    const QImage obraz = o.Pasek->grab().toImage();
    int biale = 0;
    int cien = 0;
    const int prawy = 10 + o.Pasek->SzerNapisu();
    for (int y = 0; y < 38; ++y)
        for (int x = 0; x < prawy + 2; ++x) {
            biale += obraz.pixelColor(x, y) == Qt::white ? 1 : 0;
            cien += obraz.pixelColor(x, y) == Rgb(0, 16, 96) ? 1 : 0;
        }
    EXPECT_GT(biale, 50);
    EXPECT_GT(cien, 10);
    // Right of the title the band is untouched.
    EXPECT_EQ(obraz.pixelColor(prawy + 20, 37), Rgb(0, 76, 153));
}
