/*
 * Fills cursor numbers 1 to 7: five take stock Qt shapes, two get pictures painted at run time.
 * Painting on a QPixmap needs a living application object, so the registration can't run from a
 * static initialiser before that object exists.
 */
#include "KWKontrolki/KWKursory.h"

#include <QPainter>
#include <QPixmap>

namespace kw {

// The magnifier and the eraser have no stock shape: small pictures drawn
// here, hot spot where the cursor acts.
static QCursor Lupka()
{
    QPixmap Obraz(32, 32);
    Obraz.fill(Qt::transparent);
    QPainter Malarz(&Obraz);
    Malarz.setRenderHint(QPainter::Antialiasing);
    // The wide white stroke goes under the narrower black one and leaves a rim, so the shape shows
    // on dark and light backgrounds alike.
    Malarz.setPen(QPen(Qt::white, 4));
    Malarz.drawEllipse(QRectF(3, 3, 16, 16));
    Malarz.drawLine(QPointF(17, 17), QPointF(28, 28));
    Malarz.setPen(QPen(Qt::black, 2));
    Malarz.drawEllipse(QRectF(3, 3, 16, 16));
    Malarz.drawLine(QPointF(17, 17), QPointF(28, 28));
    Malarz.end();
    // The hot spot is the centre of the lens: 3 + 16 / 2 = 11.
    return QCursor(Obraz, 11, 11);
}

static QCursor Usun()
{
    QPixmap Obraz(32, 32);
    Obraz.fill(Qt::transparent);
    QPainter Malarz(&Obraz);
    Malarz.setRenderHint(QPainter::Antialiasing);
    Malarz.setPen(QPen(Qt::white, 5));
    Malarz.drawLine(QPointF(6, 6), QPointF(20, 20));
    Malarz.drawLine(QPointF(20, 6), QPointF(6, 20));
    Malarz.setPen(QPen(Qt::red, 3));
    Malarz.drawLine(QPointF(6, 6), QPointF(20, 20));
    Malarz.drawLine(QPointF(20, 6), QPointF(6, 20));
    Malarz.end();
    // The strokes cross at (6 + 20) / 2 = 13 on both axes.
    return QCursor(Obraz, 13, 13);
}

void ZarejestrujKursoryKW()
{
    ZarejestrujKursor(crRaczka, QCursor(Qt::OpenHandCursor));
    ZarejestrujKursor(crChwyt, QCursor(Qt::ClosedHandCursor));
    ZarejestrujKursor(crLupka, Lupka());
    ZarejestrujKursor(crPalec, QCursor(Qt::PointingHandCursor));
    ZarejestrujKursor(crZakres, QCursor(Qt::SizeHorCursor));
    ZarejestrujKursor(crZakaz, QCursor(Qt::ForbiddenCursor));
    ZarejestrujKursor(crUsun, Usun());
}

} // namespace kw
