// Fonts as the original library sees them: face, height, style, colour and
// character set form one value (KWFont). In Qt the colour lives in the
// widget's palette, and the character set does not exist; it is kept on the
// widget only as data, for comparing fonts with the numbered font table.
//
// Main thread only.
#pragma once

#include "platforma/Vcl/Kolory.h"

#include <QFont>
#include <QString>

#include <cstdint>

class QWidget;

namespace kw {

enum class TFontStyle : std::uint8_t
{
    fsBold = 1,
    fsItalic = 2,
    fsUnderline = 4,
    fsStrikeOut = 8
};
// A set of TFontStyle bits.
using TFontStyles = std::uint8_t;
inline constexpr TFontStyles fsBold = 1;
inline constexpr TFontStyles fsItalic = 2;
inline constexpr TFontStyles fsUnderline = 4;
inline constexpr TFontStyles fsStrikeOut = 8;

inline constexpr std::uint8_t DEFAULT_CHARSET = 1;
inline constexpr std::uint8_t EASTEUROPE_CHARSET = 238;

struct KWFont
{
    QFont Czcionka;
    TColor Kolor = clWindowText;
    std::uint8_t Charset = DEFAULT_CHARSET;
};

// A font from the original's terms: p_Height is the VCL Height (negative =
// pixel size of the characters, positive = points at 96 dpi).
KWFont CzcionkaVcl(const QString& p_Kroj, int p_Height, TColor p_Kolor, TFontStyles p_Styl,
                   std::uint8_t p_Charset = EASTEUROPE_CHARSET);

// The VCL Height of a font (negative pixel size).
int WysokoscVcl(const QFont& p_Czcionka);
TFontStyles StylVcl(const QFont& p_Czcionka);
void UstawStylVcl(QFont& p_Czcionka, TFontStyles p_Styl);

// Font and text colour of a widget, the colour from the palette role its
// class draws text with; the character set is the one UstawCzcionke gave the
// widget or its nearest ancestor, else DEFAULT_CHARSET.
KWFont DajCzcionke(const QWidget* p_Kontrolka);
// Sets the font and the text colour role: Text for edits, combo boxes and
// lists, ButtonText for push and tool buttons, WindowText for everything else
// (labels, group boxes, check boxes, radio buttons). clDefault leaves the
// colour to the palette.
void UstawCzcionke(QWidget* p_Kontrolka, const KWFont& p_Czcionka);
// The palette role UstawCzcionke and DajCzcionke use for the widget's class.
int RolaKoloruTekstu(const QWidget* p_Kontrolka);

// Colour, height, style, character set and face all equal.
bool TeSameCzcionki(const KWFont& p_A, const KWFont& p_B);

// Entry 1..12 of the numbered font table behind FontID; any other number is
// an assertion failure.
const KWFont& CzcionkaTabeli(int p_FontID);
inline constexpr int LiczbaCzcionekTabeli = 12;
// The first table entry equal to the font (TeSameCzcionki), else 0.
int ZnajdzFontID(const KWFont& p_Czcionka);

// The face itself when the font database has it, else its first (lower-case)
// substitute: a face that is not there would cost a search of the system's
// fallback faces at every first use.
QString DostepnyKroj(const QString& p_Kroj);

// Makes the faces the library names available: Tahoma and "Small font" from
// the fonts of the Windows compatibility package, Courier New and Arial as
// their metric twins. Idempotent; call after the application object exists.
void ZaladujCzcionkiAplikacji();

} // namespace kw
