// The gradient base of window headers: a painted band with a title in a large
// italic font over a horizontal colour gradient or a "glass" look, greyed
// while its window is inactive, optionally tiled with a background text.
//
// Colours are class-library colours (0x00BBGGRR, system colours resolved
// before any arithmetic). The colour operations below work on 8-bit
// components with integer division truncating toward zero.
//
// Main thread only, like every widget.
#pragma once

#include "platforma/Vcl/Kolory.h"

#include <QFont>
#include <QString>
#include <QWidget>

class QPainter;

namespace kw {

// Lighten by n: n added to each of red, green and blue, clamped to 0..255.
TColor RozjasnijKolor(TColor p_Kolor, int p_Ile);
// Scale to p%: each component times p / 100, capped at 255.
TColor SkalujKolor(TColor p_Kolor, int p_Procent);
// Blend c1 with c2 at p%: c2 + (c1 - c2) * p / 100 per component, keeping
// c2's top byte.
TColor MieszajKolory(TColor p_Kolor1, TColor p_Kolor2, int p_Procent);

// Process-wide header settings taken from the switch "v" at first use: never
// grey out, and the default background (1 = gradient; 0 without the switch:
// glass when active, gradient when not; 2 = always glass).
bool NaglowkiNigdyNieWyszarzaj();
int DomyslneTloNaglowkow();
// For tests and embedding programs: overrides the switch's values.
void UstawUstawieniaNaglowkow(bool p_NigdyNieWyszarzaj, int p_DomyslneTlo);

class TKWGradientBazowy : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE UstawCaption)
    Q_PROPERTY(int Color READ Color WRITE UstawColor)
    Q_PROPERTY(int EndColor READ EndColor WRITE UstawEndColor)
    Q_PROPERTY(bool NieWyszarzaj READ NieWyszarzaj WRITE UstawNieWyszarzaj)
    Q_PROPERTY(TTloNaglowka TloNaglowka READ TloNaglowka WRITE UstawTloNaglowka)

public:
    enum TTloNaglowka
    {
        ttDomyslne,
        ttGradient,
        ttSzklo,
    };
    Q_ENUM(TTloNaglowka)

    static constexpr TColor DomyslnyColor = 8388608;     // navy
    static constexpr TColor DomyslnyEndColor = 13665296; // R 16, G 132, B 208
    static constexpr TColor SzkloColor = 6295552;        // glass start for the defaults
    static constexpr TColor SzkloEndColor = 16744448;    // glass end for the defaults
    static constexpr TColor KolorWyszarzenia = 15658734; // light grey

    explicit TKWGradientBazowy(QWidget* p_Rodzic = nullptr);
    ~TKWGradientBazowy() override;

    QString Caption() const { return FCaption; }
    void UstawCaption(const QString& p_Caption);
    TColor Color() const { return FColor; }
    void UstawColor(TColor p_Kolor);
    TColor EndColor() const { return FEndColor; }
    void UstawEndColor(TColor p_Kolor);
    bool NieWyszarzaj() const { return FNieWyszarzaj; }
    void UstawNieWyszarzaj(bool p_Wartosc);
    TTloNaglowka TloNaglowka() const { return FTloNaglowka; }
    void UstawTloNaglowka(TTloNaglowka p_Tlo);

    // The title font and its colour (white by default). Setting it marks the
    // height for recomputation.
    QFont Czcionka() const { return FCzcionka; }
    TColor KolorCzcionki() const { return FKolorCzcionki; }
    void UstawCzcionke(const QFont& p_Czcionka, TColor p_Kolor);
    // True when the title uses the shared substitute font ("Arial Black").
    bool FontZastepczy() const { return FFontZastepczy; }

    // The title's text width in the title font.
    int SzerNapisu() const;

    // Whether the glass look is painted for the given window state.
    virtual bool CzyRysowacSzklo(bool p_OknoAktywne) const;
    // Preferred height.
    virtual int DajWysokosc() const;
    // 0 = horizontal bands (the base and the header), otherwise vertical.
    virtual int DajKierunekGradientu() const;

    // The background text (tiled over the band); empty = none.
    QString NapisTla() const { return FNapisTla; }
    void UstawNapisTla(const QString& p_Napis);

    // The window counts as active (not greyed) for painting.
    bool OknoAktywne() const;
    // The colours the band is painted with in the present state: start and end
    // after the glass substitution and greying.
    TColor KolorPoczatkowy(bool p_OknoAktywne, bool p_Szklo) const;
    TColor KolorKoncowy(bool p_OknoAktywne, bool p_Szklo) const;
    // The visible title text at the given left x: cut to the longest prefix
    // that fits with " ..." appended when the whole title does not fit.
    QString WidocznyTytul(int p_X) const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* p_Zdarzenie) override;
    void resizeEvent(QResizeEvent* p_Zdarzenie) override;

    // Paints the background and the title at p_X; answers the title's right
    // end (x + text width + 15).
    int RysujTloITytul(QPainter& p_Painter, int p_X, bool p_OknoAktywne, bool p_Szklo);
    // Recomputes the height now when it was marked.
    void PrzeliczWysokosc();
    void OznaczZmianeWysokosci();
    // Called after the caption changed, before the repaint.
    virtual void PoZmianieCaption(const QString& p_Stary);

    bool FFontZastepczy = false;
    bool FZmianaWys = true;
    int FOldSzer = 135;

private:
    void PokazCzcionke();
    void RysujSzklo(QPainter& p_Painter, TColor p_S, TColor p_T);
    void RysujGradient(QPainter& p_Painter, TColor p_S, TColor p_T);
    void RysujNapisTla(QPainter& p_Painter, int p_X, TColor p_T);

    QString FCaption;
    TColor FColor = DomyslnyColor;
    TColor FEndColor = DomyslnyEndColor;
    bool FNieWyszarzaj = false;
    TTloNaglowka FTloNaglowka = ttDomyslne;
    QFont FCzcionka;
    TColor FKolorCzcionki = clWhite;
    QString FNapisTla;
};

using TTloNaglowka = TKWGradientBazowy::TTloNaglowka;

} // namespace kw
