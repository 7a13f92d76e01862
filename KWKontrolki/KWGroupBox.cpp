/*
 * While no caption font is set, painting is left to QGroupBox; once one is set, the style draws
 * the frame without its label and the caption is painted over it here.
 */
#include "KWKontrolki/KWGroupBox.h"

#include "platforma/Vcl/StrazWyjatkow.h"
#include "platforma/Vcl/Tekst.h"

#include <QPainter>
#include <QStyleOptionGroupBox>
#include <QStylePainter>

namespace kw {

TKWGroupBox::TKWGroupBox(QWidget* p_Parent) : QGroupBox(p_Parent) {}

TKWGroupBox::TKWGroupBox(const QString& p_Caption, QWidget* p_Parent) : QGroupBox(p_Caption, p_Parent) {}

KWFont TKWGroupBox::CzcionkaTytulu() const
{
    return FCzcionkaTytulu ? *FCzcionkaTytulu : DajCzcionke(this);
}

void TKWGroupBox::UstawCzcionkeTytulu(const KWFont& p_Czcionka)
{
    FCzcionkaTytulu = p_Czcionka;
    update();
}

void TKWGroupBox::paintEvent(QPaintEvent* p_Zdarzenie)
{
    if (!FCzcionkaTytulu) {
        QGroupBox::paintEvent(p_Zdarzenie);
        return;
    }
    ChronWywolanie([&] {
        QStylePainter Malarz(this);
        QStyleOptionGroupBox Opcje;
        initStyleOption(&Opcje);
        const QString Tytul = BezAkceleratora(title());
        // The caption's place as the caption font needs it.
        const QFontMetrics Miary(FCzcionkaTytulu->Czcionka);
        // Asked for before the text is cleared, since the place depends on it. The style measures
        // with the box's font, so width and height are adjusted to the caption font.
        QRect Miejsce = style()->subControlRect(QStyle::CC_GroupBox, &Opcje, QStyle::SC_GroupBoxLabel, this);
        Miejsce.setWidth(Miary.horizontalAdvance(Tytul) + 2);
        Miejsce.setHeight(std::max(Miejsce.height(), Miary.height()));
        Opcje.text.clear();
        Opcje.subControls &= ~QStyle::SC_GroupBoxLabel;
        Malarz.drawComplexControl(QStyle::CC_GroupBox, Opcje);
        // Wipes the frame line behind the caption, as the style was given no text to leave a gap
        // for.
        Malarz.fillRect(Miejsce, palette().color(QPalette::Window));
        Malarz.setFont(FCzcionkaTytulu->Czcionka);
        const QColor Kolor = KolorQt(FCzcionkaTytulu->Kolor);
        // An invalid colour falls back on the palette.
        Malarz.setPen(Kolor.isValid() ? Kolor : palette().color(QPalette::WindowText));
        Malarz.drawText(Miejsce, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, Tytul);
    });
}

} // namespace kw
