// Colours as the original library stores them: TColor is 0x00BBGGRR, and a
// value with the top byte 0xFF names a system colour (an index into the
// desktop's colour scheme), which we resolve through the application palette.
#pragma once

#include <QColor>

#include <cstdint>

namespace kw {

using TColor = std::int32_t;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clMaroon = 0x000080;
inline constexpr TColor clGreen = 0x008000;
inline constexpr TColor clOlive = 0x008080;
inline constexpr TColor clNavy = 0x800000;
inline constexpr TColor clPurple = 0x800080;
inline constexpr TColor clTeal = 0x808000;
inline constexpr TColor clGray = 0x808080;
inline constexpr TColor clSilver = 0xC0C0C0;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clLime = 0x00FF00;
inline constexpr TColor clYellow = 0x00FFFF;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clFuchsia = 0xFF00FF;
inline constexpr TColor clAqua = 0xFFFF00;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clNone = 0x1FFFFFFF;
inline constexpr TColor clDefault = 0x20000000;

// System colour with the given index of the desktop's colour scheme.
constexpr TColor KolorSystemowy(std::uint8_t p_Indeks)
{
    return static_cast<TColor>(0xFF000000u | p_Indeks);
}
constexpr bool JestKolorSystemowy(TColor p_Kolor)
{
    return (static_cast<std::uint32_t>(p_Kolor) & 0xFF000000u) == 0xFF000000u;
}

inline constexpr TColor clScrollBar = KolorSystemowy(0);
inline constexpr TColor clBackground = KolorSystemowy(1);
inline constexpr TColor clActiveCaption = KolorSystemowy(2);
inline constexpr TColor clInactiveCaption = KolorSystemowy(3);
inline constexpr TColor clMenu = KolorSystemowy(4);
inline constexpr TColor clWindow = KolorSystemowy(5);
inline constexpr TColor clWindowFrame = KolorSystemowy(6);
inline constexpr TColor clMenuText = KolorSystemowy(7);
inline constexpr TColor clWindowText = KolorSystemowy(8);
inline constexpr TColor clCaptionText = KolorSystemowy(9);
inline constexpr TColor clActiveBorder = KolorSystemowy(10);
inline constexpr TColor clInactiveBorder = KolorSystemowy(11);
inline constexpr TColor clAppWorkSpace = KolorSystemowy(12);
inline constexpr TColor clHighlight = KolorSystemowy(13);
inline constexpr TColor clHighlightText = KolorSystemowy(14);
inline constexpr TColor clBtnFace = KolorSystemowy(15);
inline constexpr TColor clBtnShadow = KolorSystemowy(16);
inline constexpr TColor clGrayText = KolorSystemowy(17);
inline constexpr TColor clBtnText = KolorSystemowy(18);
inline constexpr TColor clInactiveCaptionText = KolorSystemowy(19);
inline constexpr TColor clBtnHighlight = KolorSystemowy(20);
inline constexpr TColor cl3DDkShadow = KolorSystemowy(21);
inline constexpr TColor cl3DLight = KolorSystemowy(22);
inline constexpr TColor clInfoText = KolorSystemowy(23);
inline constexpr TColor clInfoBk = KolorSystemowy(24);
inline constexpr TColor clHotLight = KolorSystemowy(26);
inline constexpr TColor clGradientActiveCaption = KolorSystemowy(27);
inline constexpr TColor clGradientInactiveCaption = KolorSystemowy(28);
inline constexpr TColor clMenuHighlight = KolorSystemowy(29);
inline constexpr TColor clMenuBar = KolorSystemowy(30);

// RGB of the colour; system colours come from the application palette.
// clNone and clDefault give an invalid QColor (meaning "no colour" and
// "the palette's own").
QColor KolorQt(TColor p_Kolor);
// Plain RGB, top byte 0; an invalid colour gives clNone.
TColor KolorVcl(const QColor& p_Kolor);
// Resolves system colours to RGB, keeps every other value as it is.
TColor ColorToRGB(TColor p_Kolor);

} // namespace kw
