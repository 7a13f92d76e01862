// Description and comment labels: their set-up and the placing rules.
#include "KWKontrolki/KWExtLabel.h"
#include "KWKontrolki/KWMaskEdit.h"
#include "platforma/Vcl/Czcionka.h"

#include <QFontMetrics>
#include <gtest/gtest.h>

#include <memory>

using namespace kw;

namespace {

// An edit that keeps its description label where the rules put it.
class EditZOpisem : public TKWMaskEdit, public IKontrolkaZOpisem
{
public:
    using TKWMaskEdit::TKWMaskEdit;
    // Gives the label its place by the opGora rule, with the edit's own geometry as the reference.
    void UstawPozycjeOpisu() override
    {
        ++Wywolania;
        // The pointer stays null until the test assigns the label, so a call before that is
        // counted but moves nothing.
        if (Opis != nullptr)
            Opis->move(PozycjaOpisu(geometry(), hasFrame(), Opis->size(), TOpisPoz::opGora, 4));
    }
    TOpisLabel* Opis = nullptr;
    int Wywolania = 0;
};

TEST(PozycjaOpisu, WzoryZRamkaIBez)
{
    const QRect Edit(10, 88, 460, 21);
    const QSize Etykieta(100, 13);
    struct Przypadek
    {
        TOpisPoz Pozycja;
        bool ZRamka;
        int Odstep;
        QPoint Wynik;
    };
    // To the left, x is 10 - 100 - 4 = -94, and the missing frame lowers y by 4. Above, y is 88 -
    // 13 - 4 = 71, or 69 with a distance of 6.
    const Przypadek Przypadki[] = {
        {TOpisPoz::opLewo, true, 4, {-94, 91}},  // 88 + (21-13)/2 - 0 - 1
        {TOpisPoz::opLewo, false, 4, {-94, 87}}, // ... - 4 - 1
        {TOpisPoz::opLewo, true, 0, {-90, 91}},  {TOpisPoz::opGora, true, 4, {10, 71}},
        {TOpisPoz::opGora, false, 6, {10, 69}},
    };
    for (const Przypadek& p : Przypadki)
        EXPECT_EQ(PozycjaOpisu(Edit, p.ZRamka, Etykieta, p.Pozycja, p.Odstep), p.Wynik)
            << int(p.Pozycja) << p.ZRamka << p.Odstep;
}

TEST(TOpisLabel, UstawieniaIPonownePolozenie)
{
    ZaladujCzcionkiAplikacji();
    QWidget Okno;
    auto* Edit = new EditZOpisem(&Okno);
    Edit->setGeometry(10, 88, 460, 21);
    auto* Opis = new TOpisLabel(Edit);
    Edit->Opis = Opis;
    EXPECT_EQ(Opis->parentWidget(), &Okno);
    EXPECT_EQ(Opis->objectName(), "Opis");
    EXPECT_EQ(Opis->text(), "Opis:");
    EXPECT_EQ(Opis->buddy(), Edit);
    EXPECT_EQ(Opis->FontID(), 1);
    EXPECT_TRUE(Opis->font().bold());
    // Colour is not part of QFont, so it is read from the font description kept for the label.
    EXPECT_EQ(DajCzcionke(Opis).Kolor, clNavy);

    // Autosize: a new text resizes the label and the edit places it again.
    const int Przed = Edit->Wywolania;
    Opis->UstawTekst("Nazwa klienta http:");
    EXPECT_GT(Edit->Wywolania, Przed);
    EXPECT_GE(Opis->width(), QFontMetrics(Opis->font()).horizontalAdvance("Nazwa klienta http:"));
    // The expected y uses the label's height after the resize, because the gap of 4 is measured
    // from its bottom edge to the edit's top.
    EXPECT_EQ(Opis->pos(), QPoint(10, 88 - Opis->height() - 4));
}

TEST(TKomentarzLabel, JednaLiniaIWiele)
{
    ZaladujCzcionkiAplikacji();
    QWidget Okno;
    TKWMaskEdit Edit(&Okno);
    Edit.setGeometry(10, 50, 100, 21);
    TKomentarzLabel Komentarz(&Edit);
    EXPECT_EQ(Komentarz.objectName(), "Komentarz");
    EXPECT_EQ(Komentarz.size(), QSize(15, 12));
    EXPECT_EQ(Komentarz.FontID(), 3);
    EXPECT_TRUE(Komentarz.wordWrap());
    EXPECT_FALSE(Komentarz.AutoSize());

    // Taken from the label's own font, so the expected values hold whatever font metrics the
    // machine has.
    const int h = QFontMetrics(Komentarz.font()).height();
    Komentarz.resize(200, 12);
    Komentarz.UstawTekst("krótki");
    // The text fits in one line, so it is centred on the edit by text height and not by the
    // label's 12 pixels. The x is 10 + 100 + 4 = 114.
    EXPECT_EQ(PozycjaKomentarza(Edit.geometry(), Komentarz, TKomentarzPoz::kpPrawo, 4, 0),
              QPoint(114, 50 + (21 - h) / 2));
    // The last argument shifts the comment further right: 114 + 42 = 156.
    EXPECT_EQ(PozycjaKomentarza(Edit.geometry(), Komentarz, TKomentarzPoz::kpPrawo, 4, 42),
              QPoint(156, 50 + (21 - h) / 2));
    Komentarz.resize(40, 12);
    Komentarz.UstawTekst("dłuższy komentarz w kilku liniach");
    // At 40 pixels the text wraps, so centring gives way to a fixed start one pixel above the
    // edit's top, 50 - 1 = 49.
    EXPECT_EQ(PozycjaKomentarza(Edit.geometry(), Komentarz, TKomentarzPoz::kpPrawo, 4, 0), QPoint(114, 49));
    // Below the edit, y is 50 + 21 + 4 = 75 and x is the edit's left side.
    EXPECT_EQ(PozycjaKomentarza(Edit.geometry(), Komentarz, TKomentarzPoz::kpDol, 4, 0), QPoint(10, 75));
}

TEST(TExtLabel, FontIDZCzcionki)
{
    ZaladujCzcionkiAplikacji();
    TExtLabel Etykieta;
    EXPECT_EQ(Etykieta.FontID(), 0);
    // The identifier goes from 0 to 10 through the font alone; the label has no separate call for
    // setting it.
    UstawCzcionke(&Etykieta, CzcionkaTabeli(10));
    EXPECT_EQ(Etykieta.FontID(), 10);
    EXPECT_TRUE(Etykieta.font().underline());
}

} // namespace
