// The hint text format and its layout.
//
// Text is ordinary characters; CR ends a line, other control characters are
// ignored. "[...]" sets a style (a comma-separated list: fsBold, fsItalic,
// fsUnderline, fsStrikeOut, fsOutline, fsShadow, Name=face, Size=points, one
// colour as "clXxx", a number or "$00BBGGRR"); "[]" goes back to the first
// style; "[[" is a literal "[". "{text|target}" is a link (numbered from 1;
// "{text}" has an empty target); "{{" is a literal "{".
//
// The layout is pure: every measurement goes through TMiaraTekstu, so tests
// can lay out with fixed-width metrics. Thread rule: none (no shared state).
#pragma once

#include <QColor>
#include <QFont>
#include <QSize>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace kw {

// Font styles of TDaneStylu::Styl.
enum TStylCzcionki : std::uint8_t
{
    scBold = 1,
    scItalic = 2,
    scUnderline = 4,
    scStrikeOut = 8
};
// TFontStylesEx of TDaneStylu::StylEx.
enum TFontStyleEx : std::uint8_t
{
    fsOutline = 1,
    fsShadow = 2
};

struct TDaneStylu
{
    // A colour of the class library (0x00BBGGRR, system colours 0xFF0000nn).
    std::int32_t Kolor = 0;
    std::uint8_t Styl = 0;
    std::uint8_t StylEx = 0;
    QString Kroj;
    int Rozm = 8;

    bool operator==(const TDaneStylu&) const = default;
};

// One laid-out piece of text in one style; coordinates relative to the text's
// top-left corner, (XKon, YKon) exclusive.
struct TElemDispListy
{
    QString Tekst;
    int XPocz = 0;
    int YPocz = 0;
    int XKon = 0;
    int YKon = 0;
    int AscTekstu = 0;
    // 0: not a link.
    int NrLinku = 0;
    int NrStylu = 0;
};

class TMiaraTekstu
{
public:
    virtual ~TMiaraTekstu() = default;
    // Advance width of the text in the style (outline's extra pixel per
    // character included).
    virtual int Szerokosc(const TDaneStylu& p_Styl, const QString& p_Tekst) const = 0;
    // Text height of "Mg" and the ascent.
    virtual int WysokoscMg(const TDaneStylu& p_Styl) const = 0;
    virtual int Ascent(const TDaneStylu& p_Styl) const = 0;
    // The size of plain text word-wrapped within p_Szer (LF breaks lines).
    virtual QSize ZwyklyTekst(const TDaneStylu& p_Styl, const QString& p_Tekst, int p_Szer) const = 0;
};

// Measures with the fonts the window paints with.
class TMiaraQt final : public TMiaraTekstu
{
public:
    int Szerokosc(const TDaneStylu& p_Styl, const QString& p_Tekst) const override;
    int WysokoscMg(const TDaneStylu& p_Styl) const override;
    int Ascent(const TDaneStylu& p_Styl) const override;
    QSize ZwyklyTekst(const TDaneStylu& p_Styl, const QString& p_Tekst, int p_Szer) const override;
};

// The font of a style: the face, points at 96 dpi, the styles, and one pixel
// between characters with outline.
QFont CzcionkaStylu(const TDaneStylu& p_Styl);

struct TUkladTresci
{
    std::vector<TDaneStylu> ListaStylow;
    std::vector<TElemDispListy> DispLista;
    // Target of link n at index n - 1.
    QStringList TresciLinkow;
    // No markup and it fits: drawn as plain word-wrapped text, no items.
    bool Zwykly = false;
    // The plain text to draw (LF line breaks), when Zwykly.
    QString TekstZwykly;
    int Szer = 0;
    int Wys = 0;
};

// Lays the text out within p_MaxSzer pixels; p_PierwszyStyl is the first style.
TUkladTresci RozlozTresc(const QString& p_Tresc, const TDaneStylu& p_PierwszyStyl, int p_MaxSzer,
                         const TMiaraTekstu& p_Miara);

// The line height of a style: "Mg", plus 1 with outline, 2 with outline and shadow.
int WysokoscLiniiStylu(const TDaneStylu& p_Styl, const TMiaraTekstu& p_Miara);

// A style list (the text between the brackets) applied to the first style;
// unknown items are ignored.
TDaneStylu ParsujStyl(const QString& p_OpisStylu, const TDaneStylu& p_PierwszyStyl);

// The first style of a window font: "%s,Name=%s,Size=%d" (colour name, face,
// points) read as a style list.
TDaneStylu PierwszyStylCzcionki(std::int32_t p_Kolor, const QString& p_Kroj, int p_Punkty);

// The class library's colour notation: a "clXxx" name (letter case ignored),
// a decimal number or "$" and hex digits. False when it is none of these.
bool KolorZTekstu(const QString& p_Tekst, std::int32_t& p_Kolor);
// A colour's name, or "$00BBGGRR" for one without a name.
QString TekstKoloru(std::int32_t p_Kolor);
// The screen colour: system colours through the application palette.
QColor KolorEkranowy(std::int32_t p_Kolor);

// The text as the user reads it: items joined, a line break (LF) wherever an
// item starts left of the previous one's end; the plain text for a plain layout.
QString TekstUkladu(const TUkladTresci& p_Uklad);

} // namespace kw
