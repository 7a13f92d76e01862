/*
 * Ties a masked line edit to the kit's colouring, font numbering and value companion. Each text
 * change, typed or set by code, arrives through textChanged in ZmienionyTekst, which recolours the
 * field and then tells the companion. Font and palette changes arrive in changeEvent, which keeps
 * FFontID and the default colours in step.
 */
#include "KWKontrolki/KWMaskEdit.h"

#include "platforma/Vcl/StrazWyjatkow.h"

#include <QEvent>
#include <QKeyEvent>

namespace kw {

TKWMaskEdit::TKWMaskEdit(QWidget* p_Parent)
    : TVclMaskEdit(p_Parent), TLinkiKWKontrolki(this, ksNastepny), TWymagalnoscKWKontrolki(this)
{
    connect(this, &QLineEdit::textChanged, this, [this] { ChronWywolanie([this] { ZmienionyTekst(); }); });
    // textEdited comes from the user's edits only, so the setText below doesn't call this handler
    // again. The caret is put back because setText moves it to the end.
    connect(this, &QLineEdit::textEdited, this, [this] {
        ChronWywolanie([this] {
            if (FTylkoDuze && text() != text().toUpper()) {
                const int Kursor = cursorPosition();
                setText(text().toUpper());
                setCursorPosition(Kursor);
            }
        });
    });
}

TKWMaskEdit::~TKWMaskEdit() = default;

void TKWMaskEdit::UstawFontID(int p_FontID)
{
    // While the flag is up, changeEvent leaves FFontID alone, so the number comes from
    // ZastosujFontID and not from a search of the table.
    FUstawianieFontu = true;
    FFontID = ZastosujFontID(this, p_FontID);
    FUstawianieFontu = false;
}

void TKWMaskEdit::UstawTylkoDuze(bool p_TylkoDuze)
{
    FTylkoDuze = p_TylkoDuze;
    if (FTylkoDuze && text() != text().toUpper())
        setText(text().toUpper());
}

bool TKWMaskEdit::CzyPusto() const
{
    return JestMaska() ? Maska().PustyTekst(text()) : text().isEmpty();
}

IKWKontrolkaEdycji* TKWMaskEdit::KontrolkaEdycji()
{
    // Creation waits for the first request because a virtual call from the constructor would not
    // reach a derived class's UtworzKontrolkeEdycji.
    if (!FKontrolkaEdycji)
        FKontrolkaEdycji = UtworzKontrolkeEdycji();
    return FKontrolkaEdycji.get();
}

std::unique_ptr<TKWKontrolkaEdycjiEdit> TKWMaskEdit::UtworzKontrolkeEdycji()
{
    return std::make_unique<TKWKontrolkaEdycjiEdit>(this);
}

void TKWMaskEdit::keyPressEvent(QKeyEvent* p_Zdarzenie)
{
    ChronWywolanie([&] {
        if (WywolajOnKeyDown(OnKeyDown, this, p_Zdarzenie))
            return;
        if (KlawiszKontrolkiEdycji(this, p_Zdarzenie, FPrzycisk)) {
            p_Zdarzenie->accept();
            return;
        }
        TVclMaskEdit::keyPressEvent(p_Zdarzenie);
    });
}

void TKWMaskEdit::changeEvent(QEvent* p_Zdarzenie)
{
    TVclMaskEdit::changeEvent(p_Zdarzenie);
    ChronWywolanie([&] {
        const QEvent::Type Typ = p_Zdarzenie->type();
        if (Typ != QEvent::FontChange && Typ != QEvent::PaletteChange)
            return;
        // A palette change counts too, since the colour is part of a font table entry.
        if (!FUstawianieFontu)
            FFontID = WyliczFontID(this);
        ZmienionoPalete();
    });
}

void TKWMaskEdit::Wczytano()
{
    // The defaults are taken before colouring, and only without a requirement; otherwise a
    // requirement's colour could be stored as the default.
    if (Wymagalnosc() == wBrak)
        ZapamietajDomyslneKolory();
    KolorujWgWymagalnosci();
}

void TKWMaskEdit::ZmienionyTekst()
{
    if (!Wczytywanie())
        KolorujWgWymagalnosci();
    // Observers hear of changes during loading too; only the colouring waits for Wczytano.
    if (FKontrolkaEdycji)
        FKontrolkaEdycji->ZmienionoWartosc();
}

} // namespace kw
