// Absolute geometry as the original's forms use it: alignment of a child to an
// edge of its parent, kept on every resize of the parent, and the screen a
// rectangle belongs to.
//
// Main thread only.
#pragma once

#include <QMargins>
#include <QRect>

#include <cstdint>

class QScreen;
class QWidget;

namespace kw {

enum class TAlign : std::uint8_t
{
    alNone,
    alTop,
    alBottom,
    alLeft,
    alRight,
    alClient
};

// Aligns the widget to its parent (which it must have). The placement is
// re-applied whenever the parent resizes or an aligned sibling is shown,
// hidden or resized: alTop widgets stack downwards in creation order,
// alBottom upwards, then alLeft and alRight in the remaining height, and
// alClient fills what is left. Hidden widgets take no space. The margins are
// kept around the widget (AlignWithMargins). alNone releases the widget
// where it stands.
void UstawWyrownanie(QWidget* p_Kontrolka, TAlign p_Wyrownanie, QMargins p_Marginesy = {});
TAlign DajWyrownanie(const QWidget* p_Kontrolka);
// Places the aligned children of the widget now.
void Wyrownaj(QWidget* p_Rodzic);

// The screen the rectangle lies on most (largest intersection), else the
// nearest one, else the primary screen.
QScreen* EkranDlaProstokata(const QRect& p_Prostokat);
// The work area (available geometry) of that screen.
QRect ObszarRoboczy(const QRect& p_Prostokat);

} // namespace kw
