// The choice button of the extended edit: an up half and a down half.
#include "KWKontrolki/KWExtEdit.h"

#include "platforma/Vcl/StrazWyjatkow.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace kw {

TExtSpinButton::TExtSpinButton(QWidget* p_Rodzic) : QWidget(p_Rodzic)
{
    // Without a focus policy a click on the button leaves the keyboard focus, and so the caret, in
    // the edit.
    setFocusPolicy(Qt::NoFocus);
    resize(Szerokosc, Wysokosc);
}

void TExtSpinButton::paintEvent(QPaintEvent*)
{
    QPainter malarz(this);
    const int polowa = height() / 2;
    // The lower half takes the odd pixel, so no gap is left: a height of 21 gives halves of 10 and
    // 11.
    const QRect polowy[] = {QRect(0, 0, width(), polowa), QRect(0, polowa, width(), height() - polowa)};
    const QStyle::PrimitiveElement strzalki[] = {QStyle::PE_IndicatorArrowUp, QStyle::PE_IndicatorArrowDown};
    for (int i = 0; i < 2; ++i) {
        QStyleOptionButton przycisk;
        przycisk.initFrom(this);
        przycisk.rect = polowy[i];
        // FWcisniety is 1 for the upper half, -1 for the lower and 0 when neither is pressed;
        // index 0 here is the upper half.
        if (FWcisniety == (i == 0 ? 1 : -1))
            przycisk.state |= QStyle::State_Sunken;
        else
            przycisk.state |= QStyle::State_Raised;
        style()->drawPrimitive(QStyle::PE_PanelButtonBevel, &przycisk, &malarz, this);
        QStyleOption strzalka;
        strzalka.initFrom(this);
        strzalka.rect = polowy[i].adjusted(3, 2, -3, -2);
        style()->drawPrimitive(strzalki[i], &strzalka, &malarz, this);
    }
}

void TExtSpinButton::mousePressEvent(QMouseEvent* p_Zdarzenie)
{
    if (p_Zdarzenie->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(p_Zdarzenie);
        return;
    }
    // The split is the same as in paintEvent. The state is set before the signal because the
    // handler tests it to choose between WGore and WDol.
    FWcisniety = p_Zdarzenie->position().y() < height() / 2 ? 1 : -1;
    update();
    ChronWywolanie([this] {
        if (FWcisniety > 0)
            emit WGore();
        else
            emit WDol();
    });
}

void TExtSpinButton::mouseReleaseEvent(QMouseEvent* p_Zdarzenie)
{
    // The step was already made on the press, so a release of whichever button merely raises both
    // halves.
    FWcisniety = 0;
    update();
    QWidget::mouseReleaseEvent(p_Zdarzenie);
}

} // namespace kw
