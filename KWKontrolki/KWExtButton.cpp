/*
 * Draws the button's glyphs in code instead of loading images, and shows the one chosen. Choosing
 * an icon paints a fresh 16 by 16 pixmap with the matching routine and hands it to the base
 * button. The mouse handlers let the base class react first and then emit their signals.
 */
#include "KWKontrolki/KWExtButton.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace kw {

namespace {

constexpr int RozmiarObrazu = 16;

void RysujKalendarz(QPainter& p_Malarz)
{
    p_Malarz.setPen(QColor(0, 0, 128));
    p_Malarz.setBrush(Qt::white);
    p_Malarz.drawRect(1, 2, 13, 12);
    // The red bar covers x 2 to 13 and y 3 to 5, inside the frame whose sides lie at x 1 and 14.
    p_Malarz.fillRect(2, 3, 12, 3, QColor(192, 0, 0));
    p_Malarz.setPen(QColor(64, 64, 64));
    // Three rows (y 8, 10, 12) of four dots (x 3, 6, 9, 12).
    for (int y = 8; y <= 12; y += 2)
        for (int x = 3; x <= 12; x += 3)
            p_Malarz.drawPoint(x, y);
}

void RysujZegar(QPainter& p_Malarz)
{
    p_Malarz.setPen(QPen(QColor(0, 0, 128), 1.2));
    p_Malarz.setBrush(Qt::white);
    p_Malarz.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    // Both hands start at (8, 8), the centre of the circle: 1.5 + 13 / 2 = 8.
    p_Malarz.drawLine(QPointF(8, 8), QPointF(8, 4));
    p_Malarz.drawLine(QPointF(8, 8), QPointF(11, 9));
}

void RysujKatalog(QPainter& p_Malarz)
{
    p_Malarz.setPen(QColor(128, 96, 0));
    p_Malarz.setBrush(QColor(240, 200, 80));
    QPainterPath teczka;
    teczka.moveTo(1, 4);
    teczka.lineTo(6, 4);
    teczka.lineTo(7, 5);
    teczka.lineTo(14, 5);
    teczka.lineTo(14, 13);
    teczka.lineTo(1, 13);
    teczka.closeSubpath();
    p_Malarz.drawPath(teczka);
}

void RysujKsiazke(QPainter& p_Malarz)
{
    p_Malarz.setPen(QColor(0, 0, 96));
    p_Malarz.setBrush(QColor(40, 80, 180));
    p_Malarz.drawRect(3, 1, 10, 13);
    p_Malarz.fillRect(4, 12, 9, 2, Qt::white);
    p_Malarz.setPen(Qt::white);
    p_Malarz.drawLine(6, 4, 11, 4);
}

void RysujLupke(QPainter& p_Malarz)
{
    p_Malarz.setPen(QPen(QColor(64, 64, 64), 1.5));
    p_Malarz.setBrush(QColor(200, 230, 255));
    p_Malarz.drawEllipse(QRectF(1.5, 1.5, 9, 9));
    p_Malarz.setPen(QPen(QColor(64, 64, 64), 2.5));
    p_Malarz.drawLine(QPointF(9.5, 9.5), QPointF(14, 14));
}

void RysujGumke(QPainter& p_Malarz)
{
    p_Malarz.setPen(QColor(96, 0, 0));
    QPolygonF gumka;
    gumka << QPointF(2, 10) << QPointF(9, 3) << QPointF(14, 8) << QPointF(7, 15);
    p_Malarz.setBrush(QColor(240, 120, 140));
    p_Malarz.drawPolygon(gumka);
    p_Malarz.setBrush(Qt::white);
    // The white part shares the corners (2, 10) and (7, 15) with the pink shape, and its other two
    // corners lie on the pink shape's long sides, so it covers one end exactly.
    QPolygonF czubek;
    czubek << QPointF(2, 10) << QPointF(5, 7) << QPointF(10, 12) << QPointF(7, 15);
    p_Malarz.drawPolygon(czubek);
}

} // namespace

QPixmap ObrazIkonki(TIkonka p_Ikonka)
{
    if (p_Ikonka == ikBrak)
        return {};
    QPixmap obraz(RozmiarObrazu, RozmiarObrazu);
    // A new pixmap's contents are undefined; clearing it first lets the button show through around
    // the drawing.
    obraz.fill(Qt::transparent);
    QPainter malarz(&obraz);
    malarz.setRenderHint(QPainter::Antialiasing);
    switch (p_Ikonka) {
    case ikKalendarz:
        RysujKalendarz(malarz);
        break;
    case ikZegar:
        RysujZegar(malarz);
        break;
    case ikKatalog:
        RysujKatalog(malarz);
        break;
    case ikKsiazka:
        RysujKsiazke(malarz);
        break;
    case ikLupka:
        RysujLupke(malarz);
        break;
    case ikGumka:
        RysujGumke(malarz);
        break;
    // Named to keep the switch complete, though the early return has dealt with it. A number
    // outside the enumeration matches no case and yields a blank transparent image.
    case ikBrak:
        break;
    }
    return obraz;
}

TExtButton::TExtButton(QWidget* p_Rodzic) : TKWBitBtn(p_Rodzic)
{
    setFocusPolicy(Qt::StrongFocus);
    setFixedSize(Rozmiar, Rozmiar);
    setIconSize(QSize(RozmiarObrazu, RozmiarObrazu));
}

void TExtButton::UstawIkonka(TIkonka p_Ikonka)
{
    // The same icon is drawn again if its glyph has gone in the meantime, so the early return also
    // asks MaGlyph.
    if (FIkonka == p_Ikonka && (p_Ikonka == ikBrak || MaGlyph()))
        return;
    FIkonka = p_Ikonka;
    if (p_Ikonka == ikBrak)
        setIcon(QIcon());
    else
        UstawGlyph(ObrazIkonki(p_Ikonka));
}

void TExtButton::enterEvent(QEnterEvent* p_Zdarzenie)
{
    TKWBitBtn::enterEvent(p_Zdarzenie);
    emit MyszWeszla();
}

void TExtButton::leaveEvent(QEvent* p_Zdarzenie)
{
    TKWBitBtn::leaveEvent(p_Zdarzenie);
    emit MyszWyszla();
}

} // namespace kw
