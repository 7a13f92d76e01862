/*
 * Gives callers one way to work with controls of different classes, choosing the behaviour at run
 * time by casts. Qt classes are told apart with qobject_cast, while the kit's neighbour links and
 * requiredness are reached with dynamic_cast to IKWKontrolka and TWymagalnoscKWKontrolki. Text
 * access answers empty or does nothing for a control it does not know, whereas selection and
 * read-only access throw through BlednaKlasa, naming the class found. Focus movement walks the
 * links until CanFocus accepts a control.
 */
#include "KWFunkcje/KWFunGUIKontrolki.h"

#include "KWKontrolki/KWKontrolkaEdycji.h"
#include "platforma/Vcl/Maska.h"
#include "platforma/Wyjatki.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSet>
#include <QWidget>

namespace kw {

bool CanFocus(const QWidget* p_Kontrolka)
{
    // isVisibleTo the window, not isVisible, lets a control of a window not yet shown pass.
    return p_Kontrolka != nullptr && p_Kontrolka->isEnabled() &&
           p_Kontrolka->isVisibleTo(p_Kontrolka->window()) && p_Kontrolka->focusPolicy() != Qt::NoFocus;
}

bool KWIdzDo(QWidget* p_Kontrolka, int p_Indeks)
{
    if (p_Kontrolka == nullptr || p_Indeks < ksSam || p_Indeks > ksNastepny)
        return false;
    QWidget* Cel = p_Kontrolka;
    if (p_Indeks != ksSam) {
        // The visited set ends the walk on a ring of controls that cannot take the focus; without
        // it the loop would never finish.
        QSet<QWidget*> Odwiedzone{p_Kontrolka};
        int Kroki = 0;
        for (;;) {
            auto* Biezaca = dynamic_cast<IKWKontrolka*>(Cel);
            if (Biezaca == nullptr)
                break;
            QWidget* Sasiad = Biezaca->DajKontrolke(p_Indeks);
            if (Sasiad == nullptr || Odwiedzone.contains(Sasiad))
                break;
            Odwiedzone.insert(Sasiad);
            Cel = Sasiad;
            ++Kroki;
            if (CanFocus(Sasiad))
                break;
        }
        // The opposite key leads back to where the focus came from.
        if (Kroki == 1 && Cel != p_Kontrolka) {
            // Only a direct neighbour is linked back: if A leads past a disabled B to C, Kroki is
            // 2 and C keeps its own links.
            auto* Docelowa = dynamic_cast<IKWKontrolka*>(Cel);
            const int Przeciwny = IndeksPrzeciwny(p_Indeks);
            if (Docelowa != nullptr && Przeciwny != 0)
                Docelowa->UstawKontrolke(Przeciwny, p_Kontrolka);
        }
    }
    if (!CanFocus(Cel))
        return false;
    // In a window not shown yet this makes the control the window's focus
    // widget, so it gets the focus on showing.
    Cel->setFocus(Qt::OtherFocusReason);
    return true;
}

void KWUstawKolorWartosci(QWidget* p_Kontrolka, TColor p_Kolor)
{
    if (p_Kontrolka == nullptr)
        return;
    auto* Edit = qobject_cast<QLineEdit*>(p_Kontrolka);
    // The comparison uses the converted value, so a p_Kolor that ColorToRGB turns into clRed also
    // escapes the change to green.
    if (Edit != nullptr && Edit->isReadOnly() && ColorToRGB(p_Kolor) != clRed)
        p_Kolor = clGreen;
    UstawKolorCzcionki(p_Kontrolka, p_Kolor);
}

QString NazwaKlasyKontrolki(const QWidget* p_Kontrolka)
{
    if (p_Kontrolka == nullptr)
        return QStringLiteral("nil");
    QString Nazwa = QString::fromLatin1(p_Kontrolka->metaObject()->className());
    // Drops the four characters of the namespace prefix, so kw::TKWEdit is reported as TKWEdit.
    if (Nazwa.startsWith(QLatin1String("kw::")))
        Nazwa.remove(0, 4);
    return Nazwa;
}

static KWException BlednaKlasa(const char* p_Operacja, const QWidget* p_Kontrolka)
{
    return KWException(QString::fromLatin1(p_Operacja) + QStringLiteral(": błędna klasa ") +
                       NazwaKlasyKontrolki(p_Kontrolka));
}

QString KWText(const QWidget* p_Kontrolka)
{
    if (p_Kontrolka == nullptr)
        return {};
    // Checked before QLineEdit so that a mask edit is read through its own Text().
    if (auto* Maskowany = qobject_cast<const TVclMaskEdit*>(p_Kontrolka))
        return Maskowany->Text();
    if (auto* Edit = qobject_cast<const QLineEdit*>(p_Kontrolka))
        return Edit->text();
    if (auto* Combo = qobject_cast<const QComboBox*>(p_Kontrolka))
        return Combo->currentText();
    if (auto* Przycisk = qobject_cast<const QAbstractButton*>(p_Kontrolka))
        return Przycisk->text();
    if (auto* Etykieta = qobject_cast<const QLabel*>(p_Kontrolka))
        return Etykieta->text();
    if (auto* Grupa = qobject_cast<const QGroupBox*>(p_Kontrolka))
        return Grupa->title();
    if (p_Kontrolka->isWindow())
        return p_Kontrolka->windowTitle();
    return {};
}

void KWSetText(QWidget* p_Kontrolka, const QString& p_Tekst)
{
    if (p_Kontrolka == nullptr)
        return;
    if (auto* Maskowany = qobject_cast<TVclMaskEdit*>(p_Kontrolka))
        Maskowany->UstawText(p_Tekst);
    else if (auto* Edit = qobject_cast<QLineEdit*>(p_Kontrolka))
        Edit->setText(p_Tekst);
    else if (auto* Combo = qobject_cast<QComboBox*>(p_Kontrolka)) {
        // A fixed list can only select an entry it holds: findText answers -1 for an unknown text,
        // and setCurrentIndex(-1) leaves nothing selected.
        if (Combo->isEditable())
            Combo->setEditText(p_Tekst);
        else
            Combo->setCurrentIndex(Combo->findText(p_Tekst));
    } else if (auto* Przycisk = qobject_cast<QAbstractButton*>(p_Kontrolka))
        Przycisk->setText(p_Tekst);
    else if (auto* Etykieta = qobject_cast<QLabel*>(p_Kontrolka))
        Etykieta->setText(p_Tekst);
    else if (auto* Grupa = qobject_cast<QGroupBox*>(p_Kontrolka))
        Grupa->setTitle(p_Tekst);
    else if (p_Kontrolka->isWindow())
        p_Kontrolka->setWindowTitle(p_Tekst);
}

static const QLineEdit* EditKontrolki(const QWidget* p_Kontrolka)
{
    if (auto* Edit = qobject_cast<const QLineEdit*>(p_Kontrolka))
        return Edit;
    // lineEdit() is null for a combo box that is not editable; callers must allow for that.
    if (auto* Combo = qobject_cast<const QComboBox*>(p_Kontrolka))
        return Combo->lineEdit();
    return nullptr;
}

int KWSelStart(const QWidget* p_Kontrolka)
{
    // The class is checked first because a null from EditKontrolki alone could mean either a wrong
    // class or a combo box without an edit.
    if (qobject_cast<const QLineEdit*>(p_Kontrolka) == nullptr &&
        qobject_cast<const QComboBox*>(p_Kontrolka) == nullptr)
        throw BlednaKlasa("KWGetSelStart", p_Kontrolka);
    const QLineEdit* Edit = EditKontrolki(p_Kontrolka);
    if (Edit == nullptr)
        return 0;
    // selectionStart() is -1 without a selection, so the cursor position stands in for it.
    return Edit->hasSelectedText() ? Edit->selectionStart() : Edit->cursorPosition();
}

void KWSetSelStart(QWidget* p_Kontrolka, int p_SelStart)
{
    if (qobject_cast<QLineEdit*>(p_Kontrolka) == nullptr && qobject_cast<QComboBox*>(p_Kontrolka) == nullptr)
        throw BlednaKlasa("KWSetSelStart", p_Kontrolka);
    // setCursorPosition also drops any selection. The const_cast only undoes the const added by
    // EditKontrolki, as p_Kontrolka itself came in writable.
    if (auto* Edit = const_cast<QLineEdit*>(EditKontrolki(p_Kontrolka)))
        Edit->setCursorPosition(p_SelStart);
}

QString KWSelText(const QWidget* p_Kontrolka)
{
    auto* Edit = qobject_cast<const QLineEdit*>(p_Kontrolka);
    if (Edit == nullptr)
        throw BlednaKlasa("KWGetSelText", p_Kontrolka);
    return Edit->selectedText();
}

void KWSetSelText(QWidget* p_Kontrolka, const QString& p_Tekst)
{
    auto* Edit = qobject_cast<QLineEdit*>(p_Kontrolka);
    if (Edit == nullptr)
        throw BlednaKlasa("KWSetSelText", p_Kontrolka);
    // insert replaces the selected text, or adds at the cursor when nothing is selected.
    Edit->insert(p_Tekst);
}

bool KWReadOnly(const QWidget* p_Kontrolka)
{
    if (auto* Edit = qobject_cast<const QLineEdit*>(p_Kontrolka))
        return Edit->isReadOnly();
    if (qobject_cast<const QComboBox*>(p_Kontrolka) != nullptr)
        return false;
    throw BlednaKlasa("KWGetReadonly", p_Kontrolka);
}

void KWSetReadOnly(QWidget* p_Kontrolka, bool p_ReadOnly)
{
    if (auto* Edit = qobject_cast<QLineEdit*>(p_Kontrolka)) {
        Edit->setReadOnly(p_ReadOnly);
        // Runs after setReadOnly, so KolorujWgWymagalnosci works on a control already in its new
        // state.
        if (auto* Wymagalnosc = dynamic_cast<TWymagalnoscKWKontrolki*>(p_Kontrolka))
            Wymagalnosc->KolorujWgWymagalnosci();
        return;
    }
    if (qobject_cast<QComboBox*>(p_Kontrolka) != nullptr)
        return;
    throw BlednaKlasa("KWGetReadonly", p_Kontrolka);
}

int KWWymagalnosc(const QWidget* p_Kontrolka)
{
    auto* Wymagalnosc = dynamic_cast<const TWymagalnoscKWKontrolki*>(p_Kontrolka);
    return Wymagalnosc != nullptr ? Wymagalnosc->Wymagalnosc() : wBrak;
}

void KWSetWymagalnosc(QWidget* p_Kontrolka, int p_Wymagalnosc)
{
    if (auto* Wymagalnosc = dynamic_cast<TWymagalnoscKWKontrolki*>(p_Kontrolka))
        Wymagalnosc->UstawWymagalnosc(static_cast<TOpcjaWymagalnosci>(p_Wymagalnosc));
}

QWidget* KWParent(const QWidget* p_Kontrolka)
{
    return p_Kontrolka != nullptr ? p_Kontrolka->parentWidget() : nullptr;
}

void KWSetParent(QWidget* p_Kontrolka, QWidget* p_Rodzic)
{
    KWAssert(p_Kontrolka != nullptr && p_Rodzic != nullptr, QStringLiteral("KWParent: brak nowego rodzica"));
    KWAssert(p_Kontrolka->parentWidget() != nullptr && !p_Kontrolka->isWindow(),
             QStringLiteral("KWParent: kontrolka nie leży na formularzu"));
    // Taken before setParent, after which the old place in the window can no longer be read from
    // the control.
    const QPoint WOknie = p_Kontrolka->mapTo(p_Kontrolka->window(), QPoint(0, 0));
    // isHidden rather than isVisible: a control in a window not shown yet is not hidden itself and
    // must be shown again after the move.
    const bool Widoczna = !p_Kontrolka->isHidden();
    // setParent hides the widget; the size stays.
    p_Kontrolka->setParent(p_Rodzic);
    const QWidget* NoweOkno = p_Rodzic->window();
    // The place is kept as an offset within the window: WOknie (30, 40) and a parent at (10, 15)
    // give (20, 25). When p_Rodzic is the window itself, no conversion is needed.
    p_Kontrolka->move(NoweOkno == p_Rodzic ? WOknie : p_Rodzic->mapFrom(NoweOkno, WOknie));
    if (Widoczna)
        p_Kontrolka->show();
}

KWFont KWGetFont(const QWidget* p_Kontrolka)
{
    return DajCzcionke(p_Kontrolka);
}

QString GodzinaBezMaski(const QWidget* p_Kontrolka)
{
    const QString Tekst = KWText(p_Kontrolka);
    // One character outside the mask is enough to return the whole text unchanged: "1_:__" stays
    // as it is, while "__:__" and an empty text give empty.
    for (QChar Znak : Tekst)
        if (Znak != QLatin1Char('_') && Znak != QLatin1Char(' ') && Znak != QLatin1Char(':'))
            return Tekst;
    return {};
}

} // namespace kw
