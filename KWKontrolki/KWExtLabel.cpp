/*
 * Labels that keep their size and place in step with their text and font. Changes of caption, font
 * or autosizing made through the class's own setters pass through DopasujRozmiar, which fits the
 * label and then calls ZmienionyRozmiar; the description label uses that hook to have its edit
 * place it again. The two functions at the end only compute a top left corner from the edit's
 * rectangle.
 */
#include "KWKontrolki/KWExtLabel.h"

#include "platforma/Vcl/StrazWyjatkow.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace kw {

TExtLabel::TExtLabel(QWidget* p_Parent) : QLabel(p_Parent)
{
    // Plain text keeps a caption that looks like markup from being rendered as rich text.
    setTextFormat(Qt::PlainText);
}

void TExtLabel::UstawFontID(int p_FontID)
{
    FFontID.Ustaw(this, p_FontID);
    DopasujRozmiar();
}

void TExtLabel::UstawTekst(const QString& p_Tekst)
{
    setText(p_Tekst);
    DopasujRozmiar();
}

void TExtLabel::UstawAutoSize(bool p_AutoSize)
{
    FAutoSize = p_AutoSize;
    DopasujRozmiar();
}

void TExtLabel::DopasujRozmiar()
{
    // The flag stops a second fitting from starting inside adjustSize.
    if (!FAutoSize || FDopasowywanie)
        return;
    FDopasowywanie = true;
    adjustSize();
    FDopasowywanie = false;
    ZmienionyRozmiar();
}

void TExtLabel::changeEvent(QEvent* p_Zdarzenie)
{
    QLabel::changeEvent(p_Zdarzenie);
    ChronWywolanie([&] {
        // PoZmianie stands first so that FFontID sees every change event, not just font changes.
        if (FFontID.PoZmianie(this, p_Zdarzenie) && p_Zdarzenie->type() == QEvent::FontChange)
            DopasujRozmiar();
    });
}

TOpisLabel::TOpisLabel(QWidget* p_Edit) : TExtLabel(p_Edit->parentWidget()), FEdit(p_Edit)
{
    setObjectName(QStringLiteral("Opis"));
    setBuddy(p_Edit);
    setText(QStringLiteral("Opis:"));
    // This already fits the label and calls the edit's UstawPozycjeOpisu, before the edit has
    // received the finished label.
    UstawFontID(1);
}

void TOpisLabel::ZmienionyRozmiar()
{
    // FEdit turns null when the edit is destroyed, and the cast then gives null too.
    if (auto* Edit = dynamic_cast<IKontrolkaZOpisem*>(FEdit.data()))
        Edit->UstawPozycjeOpisu();
}

TKomentarzLabel::TKomentarzLabel(QWidget* p_Edit) : TExtLabel(p_Edit->parentWidget()), FEdit(p_Edit)
{
    setObjectName(QStringLiteral("Komentarz"));
    // Switched off before the font is set, so that no fitting runs.
    UstawAutoSize(false);
    setWordWrap(true);
    UstawFontID(3);
    resize(15, 12);
}

void TKomentarzLabel::UstawRamka(bool p_Ramka)
{
    FRamka = p_Ramka;
    update();
}

int TKomentarzLabel::WysokoscTekstu() const
{
    if (AutoSize())
        return height();
    return fontMetrics()
        .boundingRect(QRect(0, 0, std::max(1, width()), 100000), Qt::TextWordWrap, text())
        .height();
}

void TKomentarzLabel::paintEvent(QPaintEvent* p_Zdarzenie)
{
    if (!FRamka) {
        QLabel::paintEvent(p_Zdarzenie);
        return;
    }
    ChronWywolanie([&] {
        QPainter Malarz(this);
        Malarz.setFont(font());
        const bool Pusty = text().isEmpty();
        Malarz.setPen(Pusty ? QColor(Qt::gray) : palette().color(QPalette::WindowText));
        Malarz.drawText(rect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                        Pusty ? objectName() : text());
        Malarz.setPen(QPen(Qt::gray, 1, Qt::DotLine));
        // One pixel less, as drawRect would otherwise put the right and bottom lines outside the
        // label.
        Malarz.drawRect(rect().adjusted(0, 0, -1, -1));
    });
}

QPoint PozycjaOpisu(const QRect& p_Edit, bool p_ZRamka, QSize p_Opis, TOpisPoz p_Pozycja, int p_Odstep)
{
    if (p_Pozycja == TOpisPoz::opGora)
        return {p_Edit.left(), p_Edit.top() - p_Opis.height() - p_Odstep};
    // With the edit's top at 50, heights 21 and 13, the label's top is 50 + 4 - 1 = 53 with a
    // border and 49 without.
    const int b = p_ZRamka ? 0 : 4;
    return {p_Edit.left() - p_Opis.width() - p_Odstep,
            p_Edit.top() + (p_Edit.height() - p_Opis.height()) / 2 - b - 1};
}

QPoint PozycjaKomentarza(const QRect& p_Edit, const TKomentarzLabel& p_Komentarz, TKomentarzPoz p_Pozycja,
                         int p_Odstep, int p_SzerokoscPrzyciskow)
{
    if (p_Pozycja == TKomentarzPoz::kpDol)
        return {p_Edit.left(), p_Edit.top() + p_Edit.height() + p_Odstep};
    const int Lewo = p_Edit.left() + p_Edit.width() + p_Odstep + p_SzerokoscPrzyciskow;
    const int h = std::max(1, QFontMetrics(p_Komentarz.font()).height());
    const int H = p_Komentarz.WysokoscTekstu();
    // Rounds the text height to whole lines: with h = 13, H = 13 gives 1 and is centred, H = 26
    // gives 2 and starts at the edit's top.
    if ((H + h / 2) / h < 2)
        return {Lewo, p_Edit.top() + (p_Edit.height() - h) / 2};
    return {Lewo, p_Edit.top() - 1};
}

} // namespace kw
