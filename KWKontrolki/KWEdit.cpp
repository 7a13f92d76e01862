/*
 * Ties a Qt line edit's signals and events to the kit's requiredness colours, navigation keys,
 * font numbers and companion object. A text change recolours the field unless it is still loading,
 * then tells the companion if one has been created. A key goes to the user's handler first, then
 * to the kit's keys, and reaches Qt when neither took it.
 */
#include "KWKontrolki/KWEdit.h"

#include "platforma/Vcl/StrazWyjatkow.h"

#include <QEvent>
#include <QKeyEvent>

#include <cstdlib>

namespace kw {

// Qt's own "no limit": setMaxLength(0) would forbid all text.
static constexpr int BezLimitu = 32767;

TKWEdit::TKWEdit(QWidget* p_Parent)
    : QLineEdit(p_Parent), TLinkiKWKontrolki(this, ksNastepny), TWymagalnoscKWKontrolki(this)
{
    setMaxLength(BezLimitu);
    connect(this, &QLineEdit::textChanged, this, [this] { ChronWywolanie([this] { ZmienionyTekst(); }); });
    // textEdited comes from the user's edits and not from setText, so the correction below does
    // not call this handler again.
    connect(this, &QLineEdit::textEdited, this, [this] {
        ChronWywolanie([this] {
            if (FTylkoDuze && text() != text().toUpper()) {
                // setText moves the cursor to the end. Typing b between A and C gives "AbC" with
                // the cursor at 2; after the change to "ABC" it is put back at 2.
                const int Kursor = cursorPosition();
                setText(text().toUpper());
                setCursorPosition(Kursor);
            }
        });
    });
}

TKWEdit::~TKWEdit() = default;

int TKWEdit::MaxLength() const
{
    return maxLength() >= BezLimitu ? 0 : maxLength();
}

void TKWEdit::UstawMaxLength(int p_MaxLength)
{
    setMaxLength(p_MaxLength <= 0 ? BezLimitu : p_MaxLength);
}

void TKWEdit::UstawRozmiarPola(int p_IleZnakow)
{
    // For example, 10 gives a limit of 10 and a width of 78, -10 the same limit with the width
    // untouched, and 0 no limit.
    UstawMaxLength(std::abs(p_IleZnakow));
    if (p_IleZnakow > 0)
        resize(p_IleZnakow * 7 + 8, height());
}

void TKWEdit::UstawFontID(int p_FontID)
{
    // Applying the font can raise a FontChange event; the flag keeps changeEvent from working out
    // a number of its own meanwhile.
    FUstawianieFontu = true;
    FFontID = ZastosujFontID(this, p_FontID);
    FUstawianieFontu = false;
}

void TKWEdit::UstawTylkoDuze(bool p_TylkoDuze)
{
    FTylkoDuze = p_TylkoDuze;
    if (FTylkoDuze && text() != text().toUpper())
        setText(text().toUpper());
}

IKWKontrolkaEdycji* TKWEdit::KontrolkaEdycji()
{
    if (!FKontrolkaEdycji)
        FKontrolkaEdycji = std::make_unique<TKWKontrolkaEdycjiEdit>(this);
    return FKontrolkaEdycji.get();
}

void TKWEdit::keyPressEvent(QKeyEvent* p_Zdarzenie)
{
    ChronWywolanie([&] {
        if (WywolajOnKeyDown(OnKeyDown, this, p_Zdarzenie))
            return;
        if (KlawiszKontrolkiEdycji(this, p_Zdarzenie, FPrzycisk)) {
            p_Zdarzenie->accept();
            return;
        }
        QLineEdit::keyPressEvent(p_Zdarzenie);
    });
}

void TKWEdit::changeEvent(QEvent* p_Zdarzenie)
{
    QLineEdit::changeEvent(p_Zdarzenie);
    ChronWywolanie([&] {
        const QEvent::Type Typ = p_Zdarzenie->type();
        if (Typ != QEvent::FontChange && Typ != QEvent::PaletteChange)
            return;
        if (!FUstawianieFontu)
            FFontID = WyliczFontID(this);
        ZmienionoPalete();
    });
}

void TKWEdit::Wczytano()
{
    if (Wymagalnosc() == wBrak)
        ZapamietajDomyslneKolory();
    KolorujWgWymagalnosci();
}

void TKWEdit::ZmienionyTekst()
{
    if (!Wczytywanie())
        KolorujWgWymagalnosci();
    if (FKontrolkaEdycji)
        FKontrolkaEdycji->ZmienionoWartosc();
}

} // namespace kw
