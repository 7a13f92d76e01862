/*
 * Converts colours between TColor numbers and QColor. KolorQt sorts a value into no colour, a
 * system index looked up in the application palette, or plain RGB; KolorVcl packs a QColor back,
 * and ColorToRGB chains the two for system colours. The palette is read on each call, so a result
 * kept by a caller does not follow a later palette change.
 */
#include "platforma/Vcl/Kolory.h"

#include <QGuiApplication>
#include <QPalette>

namespace kw {

namespace {

struct TRolaSystemowa
{
    QPalette::ColorGroup Grupa;
    QPalette::ColorRole Rola;
};

// The desktop scheme's entries, as the palette roles that play the same part.
TRolaSystemowa RolaKoloruSystemowego(int p_Indeks)
{
    // Indexes without a case of their own, such as 0, 4 or 30, end in the default, so any low byte
    // gets a role.
    switch (p_Indeks) {
    case 1:  // desktop
    case 12: // application work space
        return {QPalette::Active, QPalette::Dark};
    case 2:  // active caption
    case 13: // selection
    case 27:
    case 29:
        return {QPalette::Active, QPalette::Highlight};
    case 3: // inactive caption
    case 28:
        return {QPalette::Active, QPalette::Midlight};
    case 5:
        return {QPalette::Active, QPalette::Base};
    case 6:
    case 21:
        return {QPalette::Active, QPalette::Shadow};
    case 7:
    case 8:
    case 19:
        return {QPalette::Active, QPalette::WindowText};
    case 9:
    case 14:
        return {QPalette::Active, QPalette::HighlightedText};
    case 16:
        return {QPalette::Active, QPalette::Dark};
    case 17:
        return {QPalette::Disabled, QPalette::Text};
    case 18:
        return {QPalette::Active, QPalette::ButtonText};
    case 20:
        return {QPalette::Active, QPalette::Light};
    case 22:
        return {QPalette::Active, QPalette::Midlight};
    case 23:
        return {QPalette::Active, QPalette::ToolTipText};
    case 24:
        return {QPalette::Active, QPalette::ToolTipBase};
    case 26:
        return {QPalette::Active, QPalette::Link};
    case 15: // button face
        return {QPalette::Active, QPalette::Button};
    default: // scroll bar, menu, borders, menu bar
        return {QPalette::Active, QPalette::Window};
    }
}

} // namespace

QColor KolorQt(TColor p_Kolor)
{
    // Must come before the RGB path, which ignores the top byte and would turn clNone into white
    // and clDefault into black.
    if (p_Kolor == clNone || p_Kolor == clDefault)
        return {};
    if (JestKolorSystemowy(p_Kolor)) {
        // The low byte is the index: clBtnFace is 0xFF00000F, which gives 15 and the Button role.
        const TRolaSystemowa rola = RolaKoloruSystemowego(p_Kolor & 0xFF);
        const QColor kolor = QGuiApplication::palette().color(rola.Grupa, rola.Rola);
        // Rebuilt from three channels, which drops any alpha of the palette entry.
        return QColor(kolor.red(), kolor.green(), kolor.blue());
    }
    // Red sits in the lowest byte: clNavy, 0x800000, gives red 0, green 0, blue 128.
    const auto wartosc = static_cast<std::uint32_t>(p_Kolor);
    return QColor(static_cast<int>(wartosc & 0xFF), static_cast<int>((wartosc >> 8) & 0xFF),
                  static_cast<int>((wartosc >> 16) & 0xFF));
}

TColor KolorVcl(const QColor& p_Kolor)
{
    if (!p_Kolor.isValid())
        return clNone;
    return static_cast<TColor>(static_cast<std::uint32_t>(p_Kolor.red()) |
                               (static_cast<std::uint32_t>(p_Kolor.green()) << 8) |
                               (static_cast<std::uint32_t>(p_Kolor.blue()) << 16));
}

TColor ColorToRGB(TColor p_Kolor)
{
    // clNone and clDefault have the top bytes 0x1F and 0x20, so they pass through unchanged.
    if (JestKolorSystemowy(p_Kolor))
        return KolorVcl(KolorQt(p_Kolor));
    return p_Kolor;
}

} // namespace kw
