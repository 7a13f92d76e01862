// Fonts with colour and character set, the numbered font table, the faces the
// library names, and TColor conversion.
#include "platforma/Vcl/Czcionka.h"

#include "platforma/Vcl/Kolory.h"
#include "platforma/Wyjatki.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace kw {
namespace {

// Checks font descriptions that join a QFont with a TColor and a character set, the lookup from a
// numeric ID to such a description and back, and the conversion between TColor and QColor. Entries
// fetched with CzcionkaTabeli feed the other font tests, which change them one property at a time,
// put them on widgets and read them back, or measure their text. A height is negative when it
// counts pixels, so -11 here stands for a QFont of 11 pixels. Measured widths and resolved faces
// depend on the fonts that ZaladujCzcionkiAplikacji loads.
struct TWpisTabeli
{
    int FontID;
    const char* Kroj;
    int Wysokosc;
    TColor Kolor;
    TFontStyles Styl;
};

TEST(Czcionka, TabelaCzcionek)
{
    // Rows 4 and 6 are equal, while row 10 differs from them by the underline alone, so the
    // reverse lookup has to compare the style as well.
    const TWpisTabeli tabela[] = {
        {1, "Tahoma", -11, clNavy, fsBold}, {2, "Courier New", -12, clBlue, 0},
        {3, "Small font", -9, clGreen, 0},  {4, "Tahoma", -11, clBlue, 0},
        {5, "Tahoma", -11, clNavy, 0},      {6, "Tahoma", -11, clBlue, 0},
        {7, "Small font", -9, clBlue, 0},   {8, "Tahoma", -11, clAqua, 0},
        {9, "Small font", -9, clAqua, 0},   {10, "Tahoma", -11, clBlue, fsUnderline},
        {11, "Courier New", -12, clRed, 0}, {12, "Tahoma", -11, clBlack, 0},
    };
    for (const auto& w : tabela) {
        const KWFont& czcionka = CzcionkaTabeli(w.FontID);
        EXPECT_EQ(czcionka.Czcionka.family(), QString::fromLatin1(w.Kroj)) << w.FontID;
        EXPECT_EQ(WysokoscVcl(czcionka.Czcionka), w.Wysokosc) << w.FontID;
        EXPECT_EQ(czcionka.Kolor, w.Kolor) << w.FontID;
        EXPECT_EQ(StylVcl(czcionka.Czcionka), w.Styl) << w.FontID;
        EXPECT_EQ(czcionka.Charset, EASTEUROPE_CHARSET) << w.FontID;
        // Entry 6 repeats entry 4: the first equal entry is the ID.
        EXPECT_EQ(ZnajdzFontID(czcionka), w.FontID == 6 ? 4 : w.FontID);
    }
    // 0 and 13 lie just outside the IDs 1 to 12. ZnajdzFontID returns 0 when nothing matches, so
    // its result must be tested before it is passed back here.
    EXPECT_THROW(CzcionkaTabeli(0), EAssertionFailed);
    EXPECT_THROW(CzcionkaTabeli(13), EAssertionFailed);
}

TEST(Czcionka, IdTylkoGdyWszystkoRowne)
{
    // Works on a copy. Each variation below takes entry 1 afresh, so a failed match is due to the
    // one property just changed.
    KWFont czcionka = CzcionkaTabeli(1);
    EXPECT_EQ(ZnajdzFontID(czcionka), 1);
    czcionka.Charset = DEFAULT_CHARSET;
    EXPECT_EQ(ZnajdzFontID(czcionka), 0);
    czcionka = CzcionkaTabeli(1);
    czcionka.Czcionka.setPixelSize(12);
    EXPECT_EQ(ZnajdzFontID(czcionka), 0);
    czcionka = CzcionkaTabeli(1);
    czcionka.Czcionka.setItalic(true);
    EXPECT_EQ(ZnajdzFontID(czcionka), 0);
    czcionka = CzcionkaTabeli(1);
    // This gives bold blue Tahoma, which differs from entry 4 by the bold alone. The lookup must
    // answer 0 and not settle for the nearest entry.
    czcionka.Kolor = clBlue;
    EXPECT_EQ(ZnajdzFontID(czcionka), 0);
    czcionka = CzcionkaTabeli(1);
    czcionka.Czcionka.setFamily(QStringLiteral("tahoma")); // face names ignore case
    EXPECT_EQ(ZnajdzFontID(czcionka), 1);
}

TEST(Czcionka, WysokoscVcl)
{
    QFont czcionka;
    czcionka.setPixelSize(11);
    EXPECT_EQ(WysokoscVcl(czcionka), -11);
    czcionka.setPointSize(8); // 8 pt at 96 dpi
    // 8 * 96 / 72 = 10.67, which rounds to 11 pixels, so the point size ends at the same height as
    // the pixel size above.
    EXPECT_EQ(WysokoscVcl(czcionka), -11);
    // A positive size passed to CzcionkaVcl is in points, a negative one in pixels: 8 gives the
    // same height as -11.
    EXPECT_EQ(WysokoscVcl(CzcionkaVcl(QStringLiteral("Tahoma"), 8, clBlack, 0).Czcionka), -11);
}

TEST(Czcionka, KolorWRoliKlasyKontrolki)
{
    // Qt deletes children with their parent, so the controls made with new below go away with this
    // window.
    QWidget okno;
    auto* ramka = new QGroupBox(&okno);
    auto* etykieta = new QLabel(ramka);
    auto* edycja = new QLineEdit(&okno);
    auto* przycisk = new QPushButton(&okno);
    auto* pole = new QCheckBox(&okno);
    // Which palette role carries the text colour depends on the widget class, so each class is
    // paired with the role it paints its text from.
    const struct
    {
        QWidget* Kontrolka;
        QPalette::ColorRole Rola;
        int FontID;
    } przypadki[] = {
        {etykieta, QPalette::WindowText, 1},
        {edycja, QPalette::Text, 2},
        {przycisk, QPalette::ButtonText, 10},
        {pole, QPalette::WindowText, 11},
    };
    for (const auto& p : przypadki) {
        UstawCzcionke(p.Kontrolka, CzcionkaTabeli(p.FontID));
        EXPECT_EQ(p.Kontrolka->palette().color(p.Rola), KolorQt(CzcionkaTabeli(p.FontID).Kolor)) << p.FontID;
        EXPECT_TRUE(TeSameCzcionki(DajCzcionke(p.Kontrolka), CzcionkaTabeli(p.FontID))) << p.FontID;
        // The IDs used here have no equal entry before them. Entry 6 would read back as 4 and
        // could not stand in this table.
        EXPECT_EQ(ZnajdzFontID(DajCzcionke(p.Kontrolka)), p.FontID);
    }
    // The character set follows the nearest ancestor that was given one.
    auto* wRamce = new QLineEdit(ramka);
    // The label in the same frame already has a font with a character set, but it is a sibling and
    // not an ancestor, so the default still applies.
    EXPECT_EQ(DajCzcionke(wRamce).Charset, DEFAULT_CHARSET);
    UstawCzcionke(ramka, CzcionkaTabeli(12));
    EXPECT_EQ(DajCzcionke(wRamce).Charset, EASTEUROPE_CHARSET);

    // A system colour reads back as itself while the palette still shows it.
    KWFont systemowa = CzcionkaTabeli(4);
    // Entry 4 is plain blue. With a system constant in its place, reading back must return the
    // constant itself and not the RGB value it resolves to.
    systemowa.Kolor = clWindowText;
    UstawCzcionke(edycja, systemowa);
    EXPECT_EQ(DajCzcionke(edycja).Kolor, clWindowText);
}

TEST(Czcionka, KrojeBibliotekiSaDostepne)
{
    ZaladujCzcionkiAplikacji(); // a second call changes nothing
    // QFont::family() repeats the requested name, so the test asks QFontInfo, which reports the
    // face that was really matched.
    const struct
    {
        const char* Kroj;
        const char* Rzeczywisty;
    } kroje[] = {
        {"Tahoma", "Tahoma"},
        {"Small font", "Small Fonts"},
        {"Courier New", "Liberation Mono"},
        {"Arial", "Liberation Sans"},
    };
    for (const auto& k : kroje) {
        QFont czcionka(QString::fromLatin1(k.Kroj));
        czcionka.setPixelSize(11);
        EXPECT_EQ(QFontInfo(czcionka).family(), QString::fromLatin1(k.Rzeczywisty)) << k.Kroj;
    }
    // Widths the windows' positions were designed for.
    const QFontMetrics tahoma(CzcionkaVcl(QStringLiteral("Tahoma"), -11, clBlack, 0).Czcionka);
    // The width is compared exactly, so a different face, size or hinting shows up here before it
    // shifts texts in the windows.
    EXPECT_EQ(tahoma.horizontalAdvance(
                  QStringLiteral("Zgodnie z ustawieniami systemowymi (w opcjach przeglądarki)")),
              305);
    // Bold is the regular face emboldened (see KWGroupBox_test for how it looks).
    EXPECT_TRUE(QFontInfo(CzcionkaVcl(QStringLiteral("Tahoma"), -11, clNavy, fsBold).Czcionka).bold());
    const QFontMetrics courier(CzcionkaTabeli(2).Czcionka);
    // Ten digits of equal width at about 7 pixels each. The tolerance accepts 67 to 73.
    EXPECT_NEAR(courier.horizontalAdvance(QStringLiteral("0123456789")), 70, 3);
}

TEST(Czcionka, DostepnyKrojZastepujeTylkoBrakujacy)
{
    ZaladujCzcionkiAplikacji();
    // Substitutions live in a table shared by the whole process and this one is not removed, hence
    // a face name that no other test uses.
    QFont::insertSubstitution(QStringLiteral("Krój nieobecny"), QStringLiteral("Tahoma"));
    // Qt keeps substitutes in lower case; faces match regardless of case.
    EXPECT_EQ(DostepnyKroj(QStringLiteral("Krój nieobecny")).toLower(), QStringLiteral("tahoma"));
    EXPECT_EQ(DostepnyKroj(QStringLiteral("Tahoma")), QStringLiteral("Tahoma"));
    // Nothing to go to: the name stays, and the font database decides.
    EXPECT_EQ(DostepnyKroj(QStringLiteral("Bez zastępstwa")), QStringLiteral("Bez zastępstwa"));
}

TEST(Kolory, KonwersjaTColor)
{
    EXPECT_EQ(KolorQt(clNavy), QColor(0, 0, 128));
    EXPECT_EQ(KolorQt(clRed), QColor(255, 0, 0));
    // A TColor keeps red in the lowest byte and blue in the third: 0x123456 means red 0x56, green
    // 0x34, blue 0x12.
    EXPECT_EQ(KolorQt(0x123456), QColor(0x56, 0x34, 0x12));
    EXPECT_EQ(KolorVcl(QColor(0x56, 0x34, 0x12)), 0x123456);
    EXPECT_EQ(KolorVcl(QColor()), clNone);
    EXPECT_FALSE(KolorQt(clNone).isValid());
    // clNone and clDefault both become an invalid QColor, but an invalid QColor turns back into
    // clNone, so clDefault does not survive a round trip.
    EXPECT_FALSE(KolorQt(clDefault).isValid());
    EXPECT_EQ(clBtnFace, static_cast<TColor>(0xFF00000F));
    // The top byte 0xFF makes the signed value negative, which sets system colours apart from
    // plain RGB values.
    EXPECT_LT(clBtnFace, 0);
    // 12500735 is 0xBEBEFF, an RGB value already, so it comes back unchanged.
    EXPECT_EQ(ColorToRGB(12500735), 12500735);

    // System colours are the palette's roles, compared as the RGB a TColor holds.
    const QPalette paleta = QApplication::palette();
    const struct
    {
        TColor Kolor;
        QPalette::ColorGroup Grupa;
        QPalette::ColorRole Rola;
    } systemowe[] = {
        {clBtnFace, QPalette::Active, QPalette::Button},
        {clWindow, QPalette::Active, QPalette::Base},
        {clWindowText, QPalette::Active, QPalette::WindowText},
        {cl3DLight, QPalette::Active, QPalette::Midlight},
        {clGrayText, QPalette::Disabled, QPalette::Text},
        {clHighlight, QPalette::Active, QPalette::Highlight},
    };
    for (const auto& k : systemowe) {
        // clGrayText is looked up in the Disabled group and the rest in Active, so the group has
        // to be part of the mapping along with the role.
        EXPECT_EQ(KolorVcl(KolorQt(k.Kolor)), KolorVcl(paleta.color(k.Grupa, k.Rola))) << k.Kolor;
        EXPECT_EQ(ColorToRGB(k.Kolor), KolorVcl(paleta.color(k.Grupa, k.Rola))) << k.Kolor;
    }
    // clBtnFace itself is negative. A result of zero or more shows that it was resolved to RGB.
    EXPECT_GE(ColorToRGB(clBtnFace), 0);
}

} // namespace
} // namespace kw
