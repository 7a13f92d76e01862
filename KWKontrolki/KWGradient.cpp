/*
 * Paints a header band and its title, and holds the colour arithmetic behind them. The setters
 * store a value and ask for a repaint. paintEvent then determines the window's activity and the
 * glass choice once and passes both to RysujTloITytul, which derives the two end colours, paints
 * the glass or gradient bands, tiles the background text and draws the title on top. Height
 * follows a separate path: a font change sets FZmianaWys, and PrzeliczWysokosc turns that mark
 * into a resize. The process-wide header settings are shared by all instances and filled on first
 * use.
 */
#include "KWKontrolki/KWGradient.h"

#include "KWFunkcje/Srodowisko.h"
#include "platforma/Vcl/Czcionka.h"
#include "platforma/Vcl/StrazWyjatkow.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace kw {

namespace {

struct TSkladowe
{
    int R;
    int G;
    int B;
};

// Red is the lowest byte: 13665296 is 0xD08410 and splits into R 16, G 132, B 208. A system colour
// has to pass through ColorToRGB first, because its low byte is an index and not a red component.
TSkladowe Skladowe(TColor p_Kolor)
{
    const TColor k = ColorToRGB(p_Kolor);
    return {k & 0xFF, (k >> 8) & 0xFF, (k >> 16) & 0xFF};
}

// The components are not masked, so each must already lie in 0..255; a larger or negative one
// would spill into its neighbours' bits. The callers clamp, cap or blend before they come here.
// Just the top byte of p_Gorny is used.
TColor ZeSkladowych(int p_R, int p_G, int p_B, TColor p_Gorny = 0)
{
    return static_cast<TColor>((p_Gorny & static_cast<TColor>(0xFF000000)) | (p_B << 16) | (p_G << 8) | p_R);
}

int Ogranicz(int p_Wartosc)
{
    return std::clamp(p_Wartosc, 0, 255);
}

QColor DoQColor(TColor p_Kolor)
{
    const TSkladowe s = Skladowe(p_Kolor);
    return {s.R, s.G, s.B};
}

struct TUstawienia
{
    bool NigdyNieWyszarzaj = false;
    int DomyslneTlo = 0;
};

// An empty optional means that nobody has read or set the settings yet. If
// UstawUstawieniaNaglowkow fills it first, DajUstawienia finds a value and the switch is not
// consulted.
std::optional<TUstawienia>& Ustawienia()
{
    static std::optional<TUstawienia> ustawienia;
    return ustawienia;
}

const TUstawienia& DajUstawienia()
{
    auto& u = Ustawienia();
    if (!u) {
        // Read once: the switch cannot change while the process runs.
        const bool v = IsSwitch(QStringLiteral("v"));
        u = TUstawienia{v, v ? 1 : 0};
    }
    return *u;
}

const QString Wielokropek = QStringLiteral(" ...");

// Paints the band rule: N bands, N the largest component difference, band k
// (1..N) in S + k * (T - S) / N ending at k * length / N.
void RysujPasma(QPainter& p_Painter, const QRect& p_Obszar, TColor p_S, TColor p_T, bool p_Poziomo)
{
    const TSkladowe s = Skladowe(p_S);
    const TSkladowe t = Skladowe(p_T);
    // One band per step of the fastest changing component, so no component jumps by more than 1
    // between neighbouring bands. The result is at most 255 bands.
    const int n = std::max({std::abs(t.R - s.R), std::abs(t.G - s.G), std::abs(t.B - s.B)});
    const int dlugosc = p_Poziomo ? p_Obszar.width() : p_Obszar.height();
    if (n == 0 || dlugosc <= 0) {
        p_Painter.fillRect(p_Obszar, DoQColor(p_S));
        return;
    }
    int poczatek = 0;
    for (int k = 1; k <= n; ++k) {
        // Computing each end from k, not by adding a fixed step, spreads the rounding and makes
        // the last band end exactly at the edge. With n = 4 and length 10 the ends are 2, 5, 7 and
        // 10.
        const int koniec = k * dlugosc / n;
        // With more bands than pixels several ends coincide, and those empty bands are skipped.
        // The last band has exactly the colour p_T, while the first is already one step away from
        // p_S.
        if (koniec > poczatek) {
            const QColor kolor(s.R + k * (t.R - s.R) / n, s.G + k * (t.G - s.G) / n,
                               s.B + k * (t.B - s.B) / n);
            if (p_Poziomo)
                p_Painter.fillRect(p_Obszar.left() + poczatek, p_Obszar.top(), koniec - poczatek,
                                   p_Obszar.height(), kolor);
            else
                p_Painter.fillRect(p_Obszar.left(), p_Obszar.top() + poczatek, p_Obszar.width(),
                                   koniec - poczatek, kolor);
        }
        poczatek = koniec;
    }
}

// The substitute title face's average character width.
constexpr int SredniaSzerokoscZastepczej = 11;

// Made once: every paint of a background text uses it.
const QFont& CzcionkaNapisuTla()
{
    static const QFont czcionka = [] {
        QFont f(DostepnyKroj(QStringLiteral("Arial Black")));
        f.setPixelSize(12);
        f.setBold(true);
        f.setItalic(true);
        f.setUnderline(false);
        f.setStrikeOut(false);
        return f;
    }();
    return czcionka;
}

} // namespace

TColor RozjasnijKolor(TColor p_Kolor, int p_Ile)
{
    const TSkladowe s = Skladowe(p_Kolor);
    return ZeSkladowych(Ogranicz(s.R + p_Ile), Ogranicz(s.G + p_Ile), Ogranicz(s.B + p_Ile));
}

// Only the upper end is capped, so p_Procent must not be negative. At 60 a component of 208
// becomes 124.
TColor SkalujKolor(TColor p_Kolor, int p_Procent)
{
    const TSkladowe s = Skladowe(p_Kolor);
    return ZeSkladowych(std::min(s.R * p_Procent / 100, 255), std::min(s.G * p_Procent / 100, 255),
                        std::min(s.B * p_Procent / 100, 255));
}

// For p_Procent in 0..100 each result stays between the two inputs, which is why nothing is
// clamped here. Greying navy (0, 0, 128) with light grey (238, 238, 238) at 50 gives (119, 119,
// 183).
TColor MieszajKolory(TColor p_Kolor1, TColor p_Kolor2, int p_Procent)
{
    const TSkladowe a = Skladowe(p_Kolor1);
    const TSkladowe b = Skladowe(p_Kolor2);
    return ZeSkladowych(b.R + (a.R - b.R) * p_Procent / 100, b.G + (a.G - b.G) * p_Procent / 100,
                        b.B + (a.B - b.B) * p_Procent / 100, ColorToRGB(p_Kolor2));
}

bool NaglowkiNigdyNieWyszarzaj()
{
    return DajUstawienia().NigdyNieWyszarzaj;
}

int DomyslneTloNaglowkow()
{
    return DajUstawienia().DomyslneTlo;
}

// Nothing is repainted here: headers already on screen take the new values at their next paint.
void UstawUstawieniaNaglowkow(bool p_NigdyNieWyszarzaj, int p_DomyslneTlo)
{
    Ustawienia() = TUstawienia{p_NigdyNieWyszarzaj, p_DomyslneTlo};
}

TKWGradientBazowy::TKWGradientBazowy(QWidget* p_Rodzic) : QWidget(p_Rodzic)
{
    // Qt does not erase the background of such a widget, so every paint has to cover the whole
    // rectangle. Both RysujSzklo and RysujGradient therefore begin by filling it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    if (QFontDatabase::hasFamily(QStringLiteral("Impact"))) {
        FCzcionka = QFont(QStringLiteral("Impact"));
        FCzcionka.setPixelSize(27);
        FCzcionka.setItalic(true);
    } else {
        // Shared by all headers, as the original kept one substitute font.
        static const QFont zastepcza = [] {
            QFont f(DostepnyKroj(QStringLiteral("Arial Black")));
            f.setPixelSize(29);
            f.setItalic(true);
            f.setWeight(QFont::Normal);
            f.setStyleHint(QFont::SansSerif,
                           QFont::StyleStrategy(QFont::PreferOutline | QFont::PreferQuality));
            // Width 11: the characters average 11 pixels, however wide the
            // stand-in face is; Qt narrows a face by its stretch.
            const int naturalna = QFontMetrics(f).averageCharWidth();
            // The stretch is a percentage, rounded to nearest: a natural average of 16 gives (1100
            // + 8) / 16 = 69, and 69% of 16 is about 11. The test avoids a division by zero, and
            // the clamp keeps to the range Qt accepts.
            if (naturalna > 0)
                f.setStretch(
                    std::clamp((SredniaSzerokoscZastepczej * 100 + naturalna / 2) / naturalna, 1, 4000));
            return f;
        }();
        FCzcionka = zastepcza;
        FFontZastepczy = true;
    }
    PokazCzcionke();
    // FZmianaWys starts as true, so this sets the first height. Inside a constructor the virtual
    // DajWysokosc resolves to this class's version; a descendant with its own height must mark the
    // change again in its own constructor.
    PrzeliczWysokosc();
}

TKWGradientBazowy::~TKWGradientBazowy() = default;

void TKWGradientBazowy::UstawCaption(const QString& p_Caption)
{
    if (p_Caption == FCaption)
        return;
    const QString stary = FCaption;
    FCaption = p_Caption;
    PoZmianieCaption(stary);
}

// The base ignores the old caption and just repaints. An override has to call this or update()
// itself, since UstawCaption does not ask for a repaint.
void TKWGradientBazowy::PoZmianieCaption(const QString&)
{
    update();
}

void TKWGradientBazowy::UstawColor(TColor p_Kolor)
{
    if (p_Kolor == FColor)
        return;
    FColor = p_Kolor;
    update();
}

void TKWGradientBazowy::UstawEndColor(TColor p_Kolor)
{
    if (p_Kolor == FEndColor)
        return;
    FEndColor = p_Kolor;
    update();
}

void TKWGradientBazowy::UstawNieWyszarzaj(bool p_Wartosc)
{
    if (p_Wartosc == FNieWyszarzaj)
        return;
    FNieWyszarzaj = p_Wartosc;
    update();
}

void TKWGradientBazowy::UstawTloNaglowka(TTloNaglowka p_Tlo)
{
    if (p_Tlo == FTloNaglowka)
        return;
    FTloNaglowka = p_Tlo;
    update();
}

void TKWGradientBazowy::UstawNapisTla(const QString& p_Napis)
{
    if (p_Napis == FNapisTla)
        return;
    FNapisTla = p_Napis;
    update();
}

void TKWGradientBazowy::UstawCzcionke(const QFont& p_Czcionka, TColor p_Kolor)
{
    FCzcionka = p_Czcionka;
    FKolorCzcionki = p_Kolor;
    // Must be cleared before the height is recomputed, or DajWysokosc would still answer the
    // substitute font's fixed 38.
    FFontZastepczy = false;
    PokazCzcionke();
    OznaczZmianeWysokosci();
}

void TKWGradientBazowy::PokazCzcionke()
{
    // The widget's own font and text colour are the title's, for whoever
    // reads the widget (the tree dump, accessibility).
    setFont(FCzcionka);
    QPalette paleta = palette();
    paleta.setColor(QPalette::WindowText, DoQColor(FKolorCzcionki));
    setPalette(paleta);
}

int TKWGradientBazowy::SzerNapisu() const
{
    return QFontMetrics(FCzcionka).horizontalAdvance(FCaption);
}

// A background text rules out glass whatever the setting. Next an explicit choice wins, and
// ttDomyslne falls through to the process-wide default, where any value other than 0 and 2 means
// gradient.
bool TKWGradientBazowy::CzyRysowacSzklo(bool p_OknoAktywne) const
{
    if (!FNapisTla.isEmpty())
        return false;
    if (FTloNaglowka == ttSzklo)
        return true;
    if (FTloNaglowka != ttDomyslne)
        return false;
    const int domyslne = DomyslneTloNaglowkow();
    return domyslne == 2 || (domyslne == 0 && p_OknoAktywne);
}

int TKWGradientBazowy::DajWysokosc() const
{
    if (FFontZastepczy)
        return 38;
    // A font set in pixels has no point size (Qt gives -1), so it is converted at 96 dots per
    // inch. The constructor's 27 pixels give (27 * 72 + 48) / 96 = 20, which leads to the fixed
    // height 38 below.
    const int punkty =
        FCzcionka.pointSize() > 0 ? FCzcionka.pointSize() : (FCzcionka.pixelSize() * 72 + 48) / 96;
    if (FCzcionka.family() == QStringLiteral("Impact") && punkty == 20)
        return 38;
    return QFontMetrics(FCzcionka).height() + 5;
}

int TKWGradientBazowy::DajKierunekGradientu() const
{
    return 0;
}

bool TKWGradientBazowy::OknoAktywne() const
{
    if (NaglowkiNigdyNieWyszarzaj())
        return true;
    const QWidget* okno = window();
    return okno != nullptr && okno->isActiveWindow();
}

TColor TKWGradientBazowy::KolorPoczatkowy(bool p_OknoAktywne, bool p_Szklo) const
{
    TColor s = FColor;
    // Glass colours replace the pair only while both colours are at their defaults; changing
    // either one keeps the caller's own pair. KolorKoncowy repeats the same test so that start and
    // end switch together.
    if (p_Szklo && FColor == DomyslnyColor && FEndColor == DomyslnyEndColor)
        s = SzkloColor;
    if (!p_OknoAktywne && !FNieWyszarzaj && !NaglowkiNigdyNieWyszarzaj())
        s = MieszajKolory(s, KolorWyszarzenia, 50);
    // Resolved here so that the callers can compare the result directly with other resolved
    // colours.
    return ColorToRGB(s);
}

TColor TKWGradientBazowy::KolorKoncowy(bool p_OknoAktywne, bool p_Szklo) const
{
    TColor t = FEndColor;
    if (p_Szklo && FColor == DomyslnyColor && FEndColor == DomyslnyEndColor)
        t = SzkloEndColor;
    if (!p_OknoAktywne && !FNieWyszarzaj && !NaglowkiNigdyNieWyszarzaj())
        t = MieszajKolory(t, KolorWyszarzenia, 50);
    return ColorToRGB(t);
}

QString TKWGradientBazowy::WidocznyTytul(int p_X) const
{
    const QFontMetrics fm(FCzcionka);
    if (p_X + fm.horizontalAdvance(FCaption) + 15 <= width())
        return FCaption;
    // Halving finds the longest prefix that still fits with " ..." after it.
    int dobre = 0;
    int zle = static_cast<int>(FCaption.size());
    while (zle - dobre > 1) {
        const int srodek = (dobre + zle) / 2;
        if (p_X + fm.horizontalAdvance(FCaption.left(srodek) + Wielokropek) + 15 <= width())
            dobre = srodek;
        else
            zle = srodek;
    }
    return FCaption.left(dobre) + Wielokropek;
}

QSize TKWGradientBazowy::sizeHint() const
{
    return {QWidget::sizeHint().width(), DajWysokosc()};
}

void TKWGradientBazowy::OznaczZmianeWysokosci()
{
    FZmianaWys = true;
    PrzeliczWysokosc();
    update();
}

void TKWGradientBazowy::PrzeliczWysokosc()
{
    if (!FZmianaWys)
        return;
    // Cleared before resize(), which can deliver a resize event at once; a nested call then
    // returns immediately.
    FZmianaWys = false;
    const int wysokosc = DajWysokosc();
    if (wysokosc != height())
        resize(width(), wysokosc);
}

void TKWGradientBazowy::resizeEvent(QResizeEvent* p_Zdarzenie)
{
    QWidget::resizeEvent(p_Zdarzenie);
    update();
}

void TKWGradientBazowy::paintEvent(QPaintEvent*)
{
    ChronWywolanie([&] {
        QPainter p(this);
        const bool aktywne = OknoAktywne();
        RysujTloITytul(p, 10, aktywne, CzyRysowacSzklo(aktywne));
    });
}

int TKWGradientBazowy::RysujTloITytul(QPainter& p_Painter, int p_X, bool p_OknoAktywne, bool p_Szklo)
{
    // Has to come first: the bands and the title's vertical position below depend on the final
    // height.
    PrzeliczWysokosc();
    const TColor s = KolorPoczatkowy(p_OknoAktywne, p_Szklo);
    const TColor t = KolorKoncowy(p_OknoAktywne, p_Szklo);
    if (p_Szklo)
        RysujSzklo(p_Painter, s, t);
    else
        RysujGradient(p_Painter, s, t);
    if (!FNapisTla.isEmpty())
        RysujNapisTla(p_Painter, p_X, t);

    const QFontMetrics fm(FCzcionka);
    const QString tytul = WidocznyTytul(p_X);
    int y = (height() - fm.height()) / 2;
    if (FFontZastepczy)
        y -= 2;
    p_Painter.setFont(FCzcionka);
    const auto rysuj = [&](int p_Dx, int p_Dy) {
        // The class library places a text by its cell's top-left, not the baseline.
        p_Painter.drawText(QRect(p_X + p_Dx, y + p_Dy, 32767, fm.height()),
                           Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, tytul);
    };
    // The title gets a copy in the band's start colour behind it: one shifted down and right on
    // glass, four diagonal ones forming an outline over a background text. If the title has that
    // same colour, the copies are left out.
    if ((p_Szklo || !FNapisTla.isEmpty()) && ColorToRGB(FKolorCzcionki) != s) {
        p_Painter.setPen(DoQColor(s));
        rysuj(1, 1);
        if (!FNapisTla.isEmpty()) {
            rysuj(-1, -1);
            rysuj(-1, 1);
            rysuj(1, -1);
        }
    }
    p_Painter.setPen(DoQColor(FKolorCzcionki));
    rysuj(0, 0);
    // Measured on the visible, possibly shortened text, so whatever is placed after the title
    // follows what was actually drawn.
    return p_X + fm.horizontalAdvance(tytul) + 15;
}

void TKWGradientBazowy::RysujSzklo(QPainter& p_Painter, TColor p_S, TColor p_T)
{
    const QRect r = rect();
    p_Painter.fillRect(r, DoQColor(SkalujKolor(p_S, 60)));
    // Bottom is exclusive, as in the class library's rectangles.
    const int gora = r.top();
    const int dol = r.top() + r.height();
    // Splits the band at roughly 10/28 of its height. At height 38 this is 37 * 10 / 28 + 1 = 14:
    // the light part takes rows 0..14, the main part rows 15..36, and row 37 is the dark closing
    // line.
    const int podzial = (dol - gora - 1) * 10 / 28 + gora + 1;
    const bool poziomo = false;
    RysujPasma(p_Painter, QRect(r.left(), gora, r.width(), podzial - gora + 1), RozjasnijKolor(p_S, 77),
               RozjasnijKolor(p_S, 42), poziomo);
    RysujPasma(p_Painter, QRect(r.left(), podzial + 1, r.width(), dol - 2 - podzial), p_S, p_T, poziomo);
    p_Painter.fillRect(QRect(r.left(), dol - 1, r.width(), 1), DoQColor(SkalujKolor(p_T, 60)));
}

void TKWGradientBazowy::RysujGradient(QPainter& p_Painter, TColor p_S, TColor p_T)
{
    p_Painter.fillRect(rect(), DoQColor(p_S));
    // Equal colours are already done by the fill above.
    if (p_S != p_T)
        RysujPasma(p_Painter, rect(), p_S, p_T, DajKierunekGradientu() == 0);
}

void TKWGradientBazowy::RysujNapisTla(QPainter& p_Painter, int p_X, TColor p_T)
{
    const QFont& czcionka = CzcionkaNapisuTla();
    const QFontMetrics fm(czcionka);
    const QString napis = FNapisTla + QStringLiteral("  ");
    const int w = fm.horizontalAdvance(napis);
    const int h = fm.height() - 5;
    // Both values are loop steps below; a zero or negative one would keep the loops from ending.
    if (w <= 0 || h <= 0)
        return;
    p_Painter.setFont(czcionka);
    p_Painter.setPen(DoQColor(p_T));
    // Rows are set 5 pixels closer than the font's height, and each starts further right by its
    // own y, so the tiling slants. Starting one tile width before p_X also fills the space left of
    // the title. The text has the band's end colour, so on a horizontal gradient it fades out
    // toward the right.
    for (int y = -2; y < height() - 2; y += h)
        for (int x = p_X + y - w; x < width(); x += w)
            p_Painter.drawText(QRect(x, y, w + 1, fm.height()),
                               Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, napis);
}

} // namespace kw
