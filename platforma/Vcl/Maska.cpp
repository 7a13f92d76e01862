/*
 * Implements edit masks and a line edit that obeys them. TMaskaEdycji parses the mask into a list
 * of positions and works on strings of exactly that length, with a blank character in the unfilled
 * places. TVclMaskEdit sends typing, pasting, dropping and deleting through it: each builds a
 * changed copy of the text, and ZmienTekst puts the copy into the control. Text set by other
 * routes is reshaped in PoZmianieTekstu, which the flag FWZmianie silences during the class's own
 * changes. Without a mask, events go to the plain QLineEdit handlers.
 */
#include "platforma/Vcl/Maska.h"

#include "platforma/FormatSettings.h"
#include "platforma/Vcl/StrazWyjatkow.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>

namespace kw {

namespace {

// What a line edit takes as "no limit": setMaxLength(0) would forbid all text.
constexpr int BezLimitu = 32767;

// Accepts ASCII digits only; QChar::isDigit would also let through the digits of other scripts.
bool JestCyfra(QChar p_Znak)
{
    return p_Znak >= QLatin1Char('0') && p_Znak <= QLatin1Char('9');
}

} // namespace

// Walks the mask once, adding one entry per text position; case switches and '!' add none. The
// current case mode is copied into each entry, so it applies from its switch onwards: in ">LL<ll"
// the first two letters become upper case, the last two lower.
TMaskaEdycji::TMaskaEdycji(const QString& p_EditMask) : FEditMask(p_EditMask)
{
    TWielkosc wielkosc = TWielkosc::Bez;
    qsizetype i = 0;
    const qsizetype n = p_EditMask.size();
    for (; i < n; ++i) {
        const QChar z = p_EditMask[i];
        TPozycja poz;
        poz.Wielkosc = wielkosc;
        switch (z.unicode()) {
        // This break leaves only the switch; the one after it ends the loop with i still on the
        // ';', where the tail is parsed. Every other case uses continue.
        case ';':
            break;
        case '\\':
            // The escaped character becomes a literal whatever it is, even ';'. A backslash at the
            // very end adds nothing.
            if (i + 1 < n) {
                ++i;
                poz.Literal = p_EditMask[i];
                FPozycje.append(poz);
            }
            continue;
        case '!':
            continue;
        case '>':
            // "><" and "<>" both switch case conversion off, and the second character is consumed
            // here so that it does not start a new mode.
            if (i + 1 < n && p_EditMask[i + 1] == QLatin1Char('<')) {
                wielkosc = TWielkosc::Bez;
                ++i;
            } else {
                wielkosc = TWielkosc::Duze;
            }
            continue;
        case '<':
            if (i + 1 < n && p_EditMask[i + 1] == QLatin1Char('>')) {
                wielkosc = TWielkosc::Bez;
                ++i;
            } else {
                wielkosc = TWielkosc::Male;
            }
            continue;
        case '0':
        case '9':
            poz.Rodzaj = TRodzaj::Cyfra;
            // The same pattern holds for the letter codes below: the first form must be filled,
            // the second may stay blank.
            poz.Wymagana = z == QLatin1Char('0');
            FPozycje.append(poz);
            continue;
        case '#':
            poz.Rodzaj = TRodzaj::CyfraZnak;
            FPozycje.append(poz);
            continue;
        case 'L':
        case 'l':
            poz.Rodzaj = TRodzaj::Litera;
            poz.Wymagana = z == QLatin1Char('L');
            FPozycje.append(poz);
            continue;
        case 'A':
        case 'a':
            poz.Rodzaj = TRodzaj::LiteraCyfra;
            poz.Wymagana = z == QLatin1Char('A');
            FPozycje.append(poz);
            continue;
        case 'C':
        case 'c':
            poz.Rodzaj = TRodzaj::Dowolny;
            poz.Wymagana = z == QLatin1Char('C');
            FPozycje.append(poz);
            continue;
        case ':':
            // The separator is read when the mask is built, so a later change of the format
            // settings does not reach an existing mask.
            poz.Literal = FormatSettings().TimeSeparator;
            FPozycje.append(poz);
            continue;
        case '/':
            poz.Literal = FormatSettings().DateSeparator;
            FPozycje.append(poz);
            continue;
        case '_':
            poz.Literal = QLatin1Char(' ');
            FPozycje.append(poz);
            continue;
        default:
            poz.Literal = z;
            FPozycje.append(poz);
            continue;
        }
        break; // the first unescaped ';' ends the positions
    }
    // No ';' was met, so the literal and blank settings keep their defaults.
    if (i >= n)
        return;
    // ";<keep literals>;<blank character>"
    const QString reszta = p_EditMask.mid(i + 1);
    // For "00:00;0;_" the rest is "0;_": the part before the ';' turns off storing literals, and
    // the character after it becomes the blank. A missing or empty last part leaves the default
    // blank.
    const qsizetype srednik = reszta.indexOf(QLatin1Char(';'));
    const QString zapis = srednik < 0 ? reszta : reszta.left(srednik);
    if (zapis.startsWith(QLatin1Char('0')))
        FZapisujLiteraly = false;
    if (srednik >= 0 && srednik + 1 < reszta.size())
        FZnakPusty = reszta[srednik + 1];
}

bool TMaskaEdycji::JestLiteral(int p_Poz) const
{
    return p_Poz >= 0 && p_Poz < FPozycje.size() && FPozycje[p_Poz].Rodzaj == TRodzaj::Literal;
}

bool TMaskaEdycji::Wymagana(int p_Poz) const
{
    return p_Poz >= 0 && p_Poz < FPozycje.size() && FPozycje[p_Poz].Wymagana;
}

QChar TMaskaEdycji::Przeksztalc(int p_Poz, QChar p_Znak) const
{
    if (p_Poz < 0 || p_Poz >= FPozycje.size())
        return p_Znak;
    switch (FPozycje[p_Poz].Wielkosc) {
    case TWielkosc::Duze:
        return p_Znak.toUpper();
    case TWielkosc::Male:
        return p_Znak.toLower();
    case TWielkosc::Bez:
        break;
    }
    return p_Znak;
}

// The blank character is refused everywhere, since it marks an unfilled position. The test runs on
// the converted character, the one that would be stored.
bool TMaskaEdycji::ZnakPasuje(int p_Poz, QChar p_Znak) const
{
    if (p_Poz < 0 || p_Poz >= FPozycje.size() || p_Znak == FZnakPusty || !p_Znak.isPrint())
        return false;
    const QChar z = Przeksztalc(p_Poz, p_Znak);
    switch (FPozycje[p_Poz].Rodzaj) {
    case TRodzaj::Literal:
        return false;
    case TRodzaj::Cyfra:
        return JestCyfra(z);
    case TRodzaj::CyfraZnak:
        return JestCyfra(z) || z == QLatin1Char('+') || z == QLatin1Char('-');
    case TRodzaj::Litera:
        return z.isLetter();
    case TRodzaj::LiteraCyfra:
        return z.isLetter() || JestCyfra(z);
    case TRodzaj::Dowolny:
        return true;
    }
    return false;
}

// With '_' as the blank, the mask "00:00" gives "__:__".
QString TMaskaEdycji::TekstPusty() const
{
    QString wynik(FPozycje.size(), FZnakPusty);
    for (int i = 0; i < FPozycje.size(); ++i)
        if (FPozycje[i].Rodzaj == TRodzaj::Literal)
            wynik[i] = FPozycje[i].Literal;
    return wynik;
}

// Spreads program text over the mask. With stored literals a matching one in the input is stepped
// over, so for "00:00" both "12:34" and "1234" give "12:34". A character that does not fit is
// still used up and leaves its position blank: "1x:34" becomes "1_:34". Surplus input is dropped.
QString TMaskaEdycji::Sformatuj(const QString& p_Tekst) const
{
    QString wynik = TekstPusty();
    qsizetype j = 0;
    for (int i = 0; i < FPozycje.size(); ++i) {
        if (FPozycje[i].Rodzaj == TRodzaj::Literal) {
            if (FZapisujLiteraly && j < p_Tekst.size() && p_Tekst[j] == FPozycje[i].Literal)
                ++j;
            continue;
        }
        if (j >= p_Tekst.size())
            break;
        const QChar z = p_Tekst[j++];
        if (ZnakPasuje(i, z))
            wynik[i] = Przeksztalc(i, z);
    }
    return wynik;
}

// The reverse of Sformatuj. For the mask "00:00" the text "1_:__" gives "1 :  " when literals are
// stored, and "1" with three spaces when they are not.
QString TMaskaEdycji::TekstVcl(const QString& p_EditText) const
{
    if (Pusta())
        return p_EditText;
    // The blank is what the user sees; the program reads a space there, so an
    // untouched edit reads as the default values and the checks expect.
    QString wynik;
    wynik.reserve(p_EditText.size());
    for (int i = 0; i < p_EditText.size(); ++i) {
        // The size test comes first to keep the index in range; characters beyond the mask count
        // as literals.
        const bool literal = i >= FPozycje.size() || FPozycje[i].Rodzaj == TRodzaj::Literal;
        if (literal && !FZapisujLiteraly)
            continue;
        wynik += !literal && p_EditText[i] == FZnakPusty ? QChar(QLatin1Char(' ')) : p_EditText[i];
    }
    return wynik;
}

// Tells whether the text could have been produced by this mask. Blanks are allowed even in
// required positions, which Kompletny checks, but a lower-case letter under '>' fails because its
// conversion was not applied.
bool TMaskaEdycji::MaKsztalt(const QString& p_EditText) const
{
    if (p_EditText.size() != FPozycje.size())
        return false;
    for (int i = 0; i < FPozycje.size(); ++i) {
        const QChar z = p_EditText[i];
        if (FPozycje[i].Rodzaj == TRodzaj::Literal) {
            if (z != FPozycje[i].Literal)
                return false;
        } else if (z != FZnakPusty && (!ZnakPasuje(i, z) || Przeksztalc(i, z) != z)) {
            return false;
        }
    }
    return true;
}

bool TMaskaEdycji::Kompletny(const QString& p_EditText) const
{
    if (!MaKsztalt(p_EditText))
        return false;
    for (int i = 0; i < FPozycje.size(); ++i)
        if (FPozycje[i].Wymagana && p_EditText[i] == FZnakPusty)
            return false;
    return true;
}

// Literals are ignored, so "__:__" counts as empty.
bool TMaskaEdycji::PustyTekst(const QString& p_EditText) const
{
    for (int i = 0; i < FPozycje.size() && i < p_EditText.size(); ++i)
        if (FPozycje[i].Rodzaj != TRodzaj::Literal && p_EditText[i] != FZnakPusty)
            return false;
    return true;
}

// Overwrites positions from p_Od on and works on a copy: on failure neither p_EditText nor
// p_Koniec is touched. "1234" put into "__:__" at 0 fills 0 and 1, jumps the ':' at 2, fills 3 and
// 4 and ends at 5. A fifth digit would find no position and refuse the whole insertion.
bool TMaskaEdycji::Wstaw(QString& p_EditText, int p_Od, const QString& p_Wstawiany, int* p_Koniec) const
{
    if (p_EditText.size() != FPozycje.size() || p_Od < 0)
        return false;
    QString tekst = p_EditText;
    int poz = p_Od;
    for (const QChar z : p_Wstawiany) {
        if (JestLiteral(poz)) {
            // A literal typed where the mask has it just moves past it.
            if (z == FPozycje[poz].Literal) {
                ++poz;
                continue;
            }
            while (JestLiteral(poz))
                ++poz;
        }
        if (poz >= FPozycje.size())
            return false;
        // A space or blank clears an optional position. At a required one ZnakPasuje decides, so a
        // digit position marked '0' refuses both.
        if ((z == QLatin1Char(' ') || z == FZnakPusty) && !FPozycje[poz].Wymagana) {
            tekst[poz++] = FZnakPusty;
            continue;
        }
        if (!ZnakPasuje(poz, z))
            return false;
        tekst[poz] = Przeksztalc(poz, z);
        ++poz;
    }
    p_EditText = tekst;
    if (p_Koniec != nullptr)
        *p_Koniec = poz;
    return true;
}

TVclMaskEdit::TVclMaskEdit(QWidget* p_Rodzic) : QLineEdit(p_Rodzic)
{
    setMaxLength(BezLimitu);
    // Text set by any other route (setText, insert) is put into the mask's shape.
    connect(this, &QLineEdit::textChanged, this, [this] { ChronWywolanie([this] { PoZmianieTekstu(); }); });
}

void TVclMaskEdit::UstawEditMask(const QString& p_EditMask)
{
    if (p_EditMask == FMaska.EditMask())
        return;
    // Read while the old mask is still in place, because Text() uses it to turn blanks into spaces
    // and to drop literals that are not stored.
    const QString stary = Text();
    FMaska = TMaskaEdycji(p_EditMask);
    FWZmianie = true;
    if (JestMaska()) {
        // The limit is set before the text, or a longer text would be cut to the old limit. Both
        // calls can emit textChanged, hence the flag around them.
        setMaxLength(FMaska.Dlugosc());
        setText(FMaska.Sformatuj(stary));
    } else {
        setMaxLength(FMaxLength > 0 ? FMaxLength : BezLimitu);
        setText(stary);
    }
    FWZmianie = false;
}

QString TVclMaskEdit::Text() const
{
    return JestMaska() ? FMaska.TekstVcl(text()) : text();
}

void TVclMaskEdit::UstawText(const QString& p_Tekst)
{
    setText(JestMaska() ? FMaska.Sformatuj(p_Tekst) : p_Tekst);
}

bool TVclMaskEdit::MaskaKompletna() const
{
    // Checks the raw text with its blanks and literals; the result of Text() may be shorter than
    // the mask.
    return !JestMaska() || FMaska.Kompletny(text());
}

// Zero or less means no limit. Under a mask the value is only remembered, and UstawEditMask
// applies it when the mask is removed.
void TVclMaskEdit::UstawMaxLength(int p_MaxLength)
{
    FMaxLength = p_MaxLength < 0 ? 0 : p_MaxLength;
    if (!JestMaska())
        setMaxLength(FMaxLength > 0 ? FMaxLength : BezLimitu);
}

// Text already in the mask's shape is left alone, so the setText calls of this class pass without
// a second formatting.
void TVclMaskEdit::PoZmianieTekstu()
{
    if (FWZmianie || !JestMaska() || FMaska.MaKsztalt(text()))
        return;
    FWZmianie = true;
    // Saved because setText moves the caret to the end.
    const int kursor = cursorPosition();
    setText(FMaska.Sformatuj(text()));
    setCursorPosition(qMin(kursor, FMaska.Dlugosc()));
    FWZmianie = false;
}

// The one place where user edits reach the control. An unchanged text only moves the caret,
// without a signal or the modified flag.
void TVclMaskEdit::ZmienTekst(const QString& p_EditText, int p_Kursor)
{
    // The caret rests on an editable position, as the original's does.
    while (p_Kursor < FMaska.Dlugosc() && FMaska.JestLiteral(p_Kursor))
        ++p_Kursor;
    const bool zmiana = p_EditText != text();
    FWZmianie = true;
    if (zmiana)
        setText(p_EditText);
    FWZmianie = false;
    // Has to follow setText, which would move the caret to the end.
    setCursorPosition(p_Kursor);
    if (zmiana) {
        // setText clears the modified flag and does not emit textEdited, so an edit made by the
        // user has to do both itself.
        setModified(true);
        emit textEdited(p_EditText);
    }
}

// The selection is blanked in a copy, so a refused character leaves both text and selection as
// they were.
bool TVclMaskEdit::WpiszZnak(QChar p_Znak)
{
    QString tekst = text();
    int poz = cursorPosition();
    if (hasSelectedText()) {
        poz = selectionStart();
        for (int i = poz; i < poz + selectedText().size() && i < tekst.size(); ++i)
            if (!FMaska.JestLiteral(i))
                tekst[i] = FMaska.ZnakPusty();
    }
    // Into an empty mask the first character goes to the first position,
    // wherever the click left the caret.
    if (FMaska.PustyTekst(tekst))
        poz = 0;
    int koniec = poz;
    if (!FMaska.Wstaw(tekst, poz, QString(p_Znak), &koniec)) {
        QApplication::beep();
        return false;
    }
    ZmienTekst(tekst, koniec);
    return true;
}

// Clearing puts blanks in place and never shifts the characters that follow. Returns whether the
// text changed; with no editable position in the chosen direction nothing happens.
bool TVclMaskEdit::Wyczysc(bool p_Wstecz)
{
    QString tekst = text();
    int kursor = cursorPosition();
    if (hasSelectedText()) {
        kursor = selectionStart();
        for (int i = kursor; i < kursor + selectedText().size() && i < tekst.size(); ++i)
            if (!FMaska.JestLiteral(i))
                tekst[i] = FMaska.ZnakPusty();
    } else if (p_Wstecz) {
        // Backspace looks left past literals: in "12:3_" with the caret at 3 it skips the ':' and
        // clears the 2, giving "1_:3_" with the caret at 1.
        int poz = kursor - 1;
        while (poz >= 0 && FMaska.JestLiteral(poz))
            --poz;
        if (poz < 0)
            return false;
        tekst[poz] = FMaska.ZnakPusty();
        kursor = poz;
    } else {
        // Delete looks right instead: in "12:34" with the caret at 2 it clears the 3, and
        // ZmienTekst then moves the caret past the ':' to 3.
        int poz = kursor;
        while (poz < tekst.size() && FMaska.JestLiteral(poz))
            ++poz;
        if (poz >= tekst.size())
            return false;
        tekst[poz] = FMaska.ZnakPusty();
    }
    const bool zmiana = tekst != text();
    ZmienTekst(tekst, kursor);
    if (p_Wstecz)
        setCursorPosition(kursor); // Backspace stays left of the literal it crossed
    return zmiana;
}

bool TVclMaskEdit::WklejTekst(const QString& p_Tekst)
{
    QString wklejany = p_Tekst;
    // Line ends are not printable and fit no position, so a trailing one would get the whole text
    // refused.
    while (wklejany.endsWith(QLatin1Char('\n')) || wklejany.endsWith(QLatin1Char('\r')))
        wklejany.chop(1);
    QString tekst = text();
    int poz = cursorPosition();
    if (hasSelectedText()) {
        poz = selectionStart();
        for (int i = poz; i < poz + selectedText().size() && i < tekst.size(); ++i)
            if (!FMaska.JestLiteral(i))
                tekst[i] = FMaska.ZnakPusty();
    }
    int koniec = poz;
    // A text that breaks the mask is refused whole: the edit stays as it was.
    if (!FMaska.Wstaw(tekst, poz, wklejany, &koniec)) {
        QApplication::beep();
        return false;
    }
    ZmienTekst(tekst, koniec);
    return true;
}

// With a hidden echo mode nothing is copied, so nothing is cleared either.
void TVclMaskEdit::Wytnij()
{
    if (!hasSelectedText() || echoMode() != QLineEdit::Normal)
        return;
    copy();
    Wyczysc(false);
}

void TVclMaskEdit::keyPressEvent(QKeyEvent* p_Zdarzenie)
{
    if (!JestMaska()) {
        QLineEdit::keyPressEvent(p_Zdarzenie);
        return;
    }
    ChronWywolanie([&] {
        const bool edycja = !isReadOnly();
        if (p_Zdarzenie->matches(QKeySequence::Paste)) {
            if (edycja)
                WklejTekst(QGuiApplication::clipboard()->text());
            p_Zdarzenie->accept();
            return;
        }
        // Comes before the Delete key below, because Shift+Delete is a cut shortcut on some
        // platforms and would otherwise clear without copying.
        if (p_Zdarzenie->matches(QKeySequence::Cut)) {
            if (edycja)
                Wytnij();
            else
                copy();
            p_Zdarzenie->accept();
            return;
        }
        // Qt's undo would restore texts outside the mask's control.
        if (p_Zdarzenie->matches(QKeySequence::Undo) || p_Zdarzenie->matches(QKeySequence::Redo)) {
            p_Zdarzenie->accept();
            return;
        }
        const Qt::KeyboardModifiers modyfikatory =
            p_Zdarzenie->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
        // The modifiers are not looked at, so Ctrl+Backspace also clears a single position.
        if (p_Zdarzenie->key() == Qt::Key_Backspace || p_Zdarzenie->key() == Qt::Key_Delete) {
            if (edycja)
                Wyczysc(p_Zdarzenie->key() == Qt::Key_Backspace);
            p_Zdarzenie->accept();
            return;
        }
        const QString znaki = p_Zdarzenie->text();
        // Keys without printable text, such as arrows, Enter or Ctrl shortcuts, go on to
        // QLineEdit, which moves the caret or copies without changing the masked text.
        if (!znaki.isEmpty() && znaki[0].isPrint() &&
            (modyfikatory & (Qt::ControlModifier | Qt::AltModifier)) == 0) {
            if (edycja)
                for (const QChar z : znaki)
                    if (!WpiszZnak(z))
                        break;
            // Accepted even when read-only or refused, so the character does not travel on to the
            // parent widgets.
            p_Zdarzenie->accept();
            return;
        }
        QLineEdit::keyPressEvent(p_Zdarzenie);
    });
}

void TVclMaskEdit::inputMethodEvent(QInputMethodEvent* p_Zdarzenie)
{
    if (!JestMaska()) {
        QLineEdit::inputMethodEvent(p_Zdarzenie);
        return;
    }
    ChronWywolanie([&] {
        // Only committed text is taken, one character at a time as if typed, up to the first
        // refusal.
        if (!isReadOnly())
            for (const QChar z : p_Zdarzenie->commitString())
                if (!WpiszZnak(z))
                    break;
        p_Zdarzenie->accept();
    });
}

void TVclMaskEdit::contextMenuEvent(QContextMenuEvent* p_Zdarzenie)
{
    if (!JestMaska()) {
        QLineEdit::contextMenuEvent(p_Zdarzenie);
        return;
    }
    // Qt's own menu would edit the text past the mask: ours goes through it.
    QMenu menu(this);
    DostosujMenu(&menu);
    menu.exec(p_Zdarzenie->globalPos());
}

void TVclMaskEdit::DostosujMenu(QMenu* p_Menu)
{
    const bool edycja = !isReadOnly();
    // Copying needs visible text, while the delete item below asks only for a selection.
    const bool zaznaczenie = hasSelectedText() && echoMode() == QLineEdit::Normal;
    QAction* wytnij =
        p_Menu->addAction(QStringLiteral("Wytnij"), this, [this] { ChronWywolanie([this] { Wytnij(); }); });
    wytnij->setEnabled(edycja && zaznaczenie);
    QAction* kopiuj = p_Menu->addAction(QStringLiteral("Kopiuj"), this, &QLineEdit::copy);
    kopiuj->setEnabled(zaznaczenie);
    QAction* wklej = p_Menu->addAction(QStringLiteral("Wklej"), this, [this] {
        ChronWywolanie([this] { WklejTekst(QGuiApplication::clipboard()->text()); });
    });
    wklej->setEnabled(edycja && !QGuiApplication::clipboard()->text().isEmpty());
    QAction* usun = p_Menu->addAction(QStringLiteral("Usuń"), this,
                                      [this] { ChronWywolanie([this] { Wyczysc(false); }); });
    usun->setEnabled(edycja && hasSelectedText());
    p_Menu->addSeparator();
    p_Menu->addAction(QStringLiteral("Zaznacz wszystko"), this, &QLineEdit::selectAll);
}

void TVclMaskEdit::dropEvent(QDropEvent* p_Zdarzenie)
{
    if (!JestMaska()) {
        QLineEdit::dropEvent(p_Zdarzenie);
        return;
    }
    ChronWywolanie([&] {
        if (isReadOnly() || !p_Zdarzenie->mimeData()->hasText()) {
            p_Zdarzenie->ignore();
            return;
        }
        // WklejTekst would start at a selection and blank it, so the selection goes first and the
        // caret moves to the drop point.
        deselect();
        setCursorPosition(cursorPositionAt(p_Zdarzenie->position().toPoint()));
        if (WklejTekst(p_Zdarzenie->mimeData()->text()))
            p_Zdarzenie->acceptProposedAction();
        else
            p_Zdarzenie->ignore();
    });
}

} // namespace kw
