// The validation routines on a control: key mapping, the filter applied to a
// control, and the adapter of a plain line edit.
#include "KWKontrolki/KWWalidacja/Wspolne.h"

#include "KWFunkcje/KWFunGUIKontrolki.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QSignalBlocker>

namespace kw {

using namespace Walidacja;

QChar ZnakKlawisza(const QKeyEvent& p_Zdarzenie)
{
    if (p_Zdarzenie.matches(QKeySequence::Copy))
        return QChar(ZnakCtrlC);
    if (p_Zdarzenie.matches(QKeySequence::Paste))
        return QChar(ZnakCtrlV);
    if (p_Zdarzenie.matches(QKeySequence::Cut))
        return QChar(ZnakCtrlX);
    if (p_Zdarzenie.key() == Qt::Key_Backspace)
        return QChar(ZnakBackspace);
    if (p_Zdarzenie.key() == Qt::Key_Return || p_Zdarzenie.key() == Qt::Key_Enter)
        return QChar(ZnakEnter);
    const QString tekst = p_Zdarzenie.text();
    if (tekst.isEmpty())
        return {};
    // Other control characters (Ctrl+A, Ctrl+Z, Tab, Esc, Delete) are editing
    // commands here, not typed characters: they pass the filters untouched.
    const QChar znak = tekst.at(0);
    if (znak.unicode() < 32 || znak.unicode() == 127)
        return {};
    return znak;
}

void KWFiltrujKlawisz(IKontrolkaZWalidacja& p_Kontrolka, const TOpcjeWalidacji& p_Opcje, QChar& p_Key)
{
    const TStanEdycji stan{p_Kontrolka.Tekst(), p_Kontrolka.SelStart(), p_Kontrolka.SelLength(),
                           p_Kontrolka.MaMaxLength() ? p_Kontrolka.MaxLength() : 0, p_Kontrolka.ReadOnly()};
    const TWynikFiltra wynik = FiltrujZnak(p_Opcje, stan, p_Key);
    if (wynik.ZastapTekst)
        p_Kontrolka.UstawTekst(wynik.NowyTekst);
    p_Key = wynik.Znak;
}

QString TKontrolkaLineEdit::Tekst() const
{
    return FEdit.text();
}

void TKontrolkaLineEdit::UstawTekstBezZdarzen(const QString& p_Tekst)
{
    const int kursor = FEdit.cursorPosition();
    const QSignalBlocker blokada(FEdit);
    FEdit.setText(p_Tekst);
    FEdit.setCursorPosition(qMin(kursor, static_cast<int>(p_Tekst.size())));
}

void TKontrolkaLineEdit::UstawTekst(const QString& p_Tekst)
{
    FEdit.setText(p_Tekst);
}

int TKontrolkaLineEdit::SelStart() const
{
    return FEdit.hasSelectedText() ? FEdit.selectionStart() : FEdit.cursorPosition();
}

int TKontrolkaLineEdit::SelLength() const
{
    return FEdit.hasSelectedText() ? FEdit.selectionLength() : 0;
}

bool TKontrolkaLineEdit::ReadOnly() const
{
    return FEdit.isReadOnly();
}

// The line edit's own "no limit" is 32767; 0 allows nothing there.
int TKontrolkaLineEdit::MaxLength() const
{
    return FEdit.maxLength() >= 32767 ? 0 : FEdit.maxLength();
}

void TKontrolkaLineEdit::UstawMaxLength(int p_MaxLength)
{
    FEdit.setMaxLength(p_MaxLength <= 0 ? 32767 : p_MaxLength);
}

void TKontrolkaLineEdit::UstawKolorWartosci(TColor p_Kolor)
{
    KWUstawKolorWartosci(&FEdit, p_Kolor);
}

QWidget* TKontrolkaLineEdit::WidgetKontrolki()
{
    return &FEdit;
}

} // namespace kw
