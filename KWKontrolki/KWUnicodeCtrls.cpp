/*
 * Shows captions as literal text and moves a pop-up menu sideways to suit its alignment.
 */
#include "KWKontrolki/KWUnicodeCtrls.h"

#include "platforma/Vcl/Tekst.h"

namespace kw {

TKWLabel::TKWLabel(QWidget* p_Parent) : QLabel(p_Parent)
{
    // Without this, QLabel's default format would render a caption that looks like HTML as rich
    // text.
    setTextFormat(Qt::PlainText);
}

TKWLabel::TKWLabel(const QString& p_Caption, QWidget* p_Parent) : TKWLabel(p_Parent)
{
    UstawCaption(p_Caption);
}

void TKWLabel::UstawCaption(const QString& p_Caption)
{
    // The unconverted caption is kept because the displayed text may differ from it, so text() is
    // no substitute for Caption().
    FCaption = p_Caption;
    setText(TekstDoWyswietlenia(p_Caption));
}

TKWPopupMenu::TKWPopupMenu(QWidget* p_Parent) : QMenu(p_Parent) {}

QList<QAction*> TKWPopupMenu::WidocznePozycje() const
{
    QList<QAction*> Wynik;
    for (QAction* Pozycja : actions())
        if (Pozycja->isVisible() && !Pozycja->isSeparator())
            Wynik.append(Pozycja);
    return Wynik;
}

QPoint TKWPopupMenu::PunktOtwarcia(const QPoint& p_Punkt) const
{
    // With a width of 120 and an anchor at x = 300, paRight opens at 180 and paCenter at 240.
    const int Szerokosc = sizeHint().width();
    switch (FAlignment) {
    case TPopupAlignment::paRight:
        return {p_Punkt.x() - Szerokosc, p_Punkt.y()};
    case TPopupAlignment::paCenter:
        return {p_Punkt.x() - Szerokosc / 2, p_Punkt.y()};
    case TPopupAlignment::paLeft:
        break;
    }
    return p_Punkt;
}

void TKWPopupMenu::Popup(const QPoint& p_Punkt)
{
    popup(PunktOtwarcia(p_Punkt));
}

} // namespace kw
