/*
 * Builds the button's icon from one or two pictures and sets which side of the caption it stands
 * on.
 */
#include "KWKontrolki/KWBitBtn.h"

namespace kw {

TKWBitBtn::TKWBitBtn(QWidget* p_Parent) : TKWButton(p_Parent) {}

TKWBitBtn::TKWBitBtn(const QString& p_Caption, QWidget* p_Parent) : TKWButton(p_Caption, p_Parent) {}

void TKWBitBtn::UstawGlyph(const QPixmap& p_Obraz, const QPixmap& p_ObrazWylaczony)
{
    QIcon Ikona;
    // A null p_Obraz leaves the icon empty, which removes the old picture and makes MaGlyph()
    // false; the icon size stays as it was.
    if (!p_Obraz.isNull()) {
        Ikona.addPixmap(p_Obraz, QIcon::Normal);
        if (!p_ObrazWylaczony.isNull())
            Ikona.addPixmap(p_ObrazWylaczony, QIcon::Disabled);
        setIconSize(p_Obraz.size());
    }
    setIcon(Ikona);
}

void TKWBitBtn::UstawLayout(TButtonLayout p_Layout)
{
    FLayout = p_Layout;
    // A right-to-left button puts its icon after the text.
    setLayoutDirection(p_Layout == TButtonLayout::blGlyphRight ? Qt::RightToLeft : Qt::LeftToRight);
}

} // namespace kw
