// TKWBitBtn: a button with a picture (enabled and disabled state), left or
// right of the caption; otherwise as TKWButton.
#pragma once

#include "KWKontrolki/KWButton.h"

#include <QIcon>

namespace kw {

enum class TButtonLayout
{
    blGlyphLeft,
    blGlyphRight
};

class TKWBitBtn : public TKWButton
{
    Q_OBJECT

public:
    explicit TKWBitBtn(QWidget* p_Parent = nullptr);
    explicit TKWBitBtn(const QString& p_Caption, QWidget* p_Parent = nullptr);

    // The picture; a second one (optional) is shown while disabled.
    void UstawGlyph(const QPixmap& p_Obraz, const QPixmap& p_ObrazWylaczony = QPixmap());
    bool MaGlyph() const { return !icon().isNull(); }

    TButtonLayout Layout() const { return FLayout; }
    void UstawLayout(TButtonLayout p_Layout);

private:
    TButtonLayout FLayout = TButtonLayout::blGlyphLeft;
};

} // namespace kw
