// What the extended edit draws over the normal painting: the text hint of an
// empty field, the rest of a suggestion, and the stroke through zeros.
#include "KWKontrolki/KWExtEdit.h"

#include "platforma/Vcl/Kolory.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

namespace kw {

namespace {

// QLineEdit's own gap between the contents rectangle and the text.
constexpr int MarginesTekstu = 2;

} // namespace

// The base painting runs first, so the hint, the suggestion and the zero strokes land on top of
// it.
void TKWExtEdit::paintEvent(QPaintEvent* p_Zdarzenie)
{
    TKWMaskEdit::paintEvent(p_Zdarzenie);
    QPainter malarz(this);
    const QString tekst = text();
    const bool pusty = CzyPusto() || tekst.trimmed().isEmpty();
    // Blanks count as empty both in the text and in the suggestion. This branch returns even when
    // no hint is drawn, so a blank field without a suggestion gets no zero strokes either.
    if (pusty && FSugestia.trimmed().isEmpty()) {
        if (!FTextHint.trimmed().isEmpty() && Wymagalnosc() != wZabronione) {
            QFont czcionka(QStringLiteral("Arial"));
            czcionka.setPixelSize(11);
            czcionka.setItalic(true);
            malarz.setFont(czcionka);
            malarz.setPen(KolorQt(Wymagalnosc() == wWymagane ? 13816575 : clSilver));
            malarz.drawText(QRect(2, 1, width() - 4, height() - 2), Qt::AlignLeft | Qt::AlignTop, FTextHint);
        }
        return;
    }
    QStyleOptionFrame opcje;
    initStyleOption(&opcje);
    const QRect obszar =
        style()->subElementRect(QStyle::SE_LineEditContents, &opcje, this).marginsRemoved(textMargins());
    const QFontMetrics miary(font());
    const int x0 = obszar.x() + MarginesTekstu;
    // Centres the line of text, with an odd remainder rounded up: an area 20 high and a font 15
    // high give (20 - 15 + 1) / 2 = 3 pixels above the text.
    const int gora = obszar.y() + (obszar.height() - miary.height() + 1) / 2;
    // When CzyPusto() holds, the typed part counts as empty whatever text() returns, so the whole
    // suggestion is drawn from x0.
    const QString doSugestii = CzyPusto() ? QString() : tekst;
    // Case is ignored and only the tail is drawn: after "wa" the suggestion "Warszawa" adds
    // "rszawa". A suggestion no longer than the text adds nothing.
    if (!FSugestia.isEmpty() && doSugestii.size() < FSugestia.size() &&
        FSugestia.startsWith(doSugestii, Qt::CaseInsensitive)) {
        malarz.setFont(font());
        malarz.setPen(KolorQt(clSilver));
        malarz.drawText(QPoint(x0 + miary.horizontalAdvance(doSugestii), gora + miary.ascent()),
                        FSugestia.mid(doSugestii.size()));
    }
    if (FKreslZera) {
        malarz.setPen(palette().color(QPalette::Text));
        for (qsizetype i = 0; i < tekst.size(); ++i) {
            if (tekst[i] != u'0')
                continue;
            // The width of the text before the zero gives its left edge. In "105" with digits 8
            // wide, the stroke runs from x0 + 15 at the top to x0 + 9 at the baseline.
            const int lewo = x0 + miary.horizontalAdvance(tekst.left(i));
            const int szer = miary.horizontalAdvance(u'0');
            malarz.drawLine(lewo + szer - 1, gora + miary.ascent() / 4, lewo + 1, gora + miary.ascent());
        }
    }
}

} // namespace kw
