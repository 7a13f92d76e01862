/*
 * Runs a Qt combo box whose list can narrow while the user types. Once the filter is switched on,
 * FWszystkie holds the complete list and the rows inside QComboBox are a view rebuilt from it.
 * TKWComboBoxStrings reads and changes whichever of the two is in force. A typed character passes
 * FiltrujZnak, which may reject it, then reaches the line edit, whose textEdited signal leads
 * through ZastosujFiltr to OdbudujWidoczne. FFiltrowanie and a signal blocker keep such rebuilds
 * from counting as a change of value. Real changes go to the companion object, the requiredness
 * colours and ZmienionoItemIndex.
 */
#include "KWKontrolki/KWComboBox.h"

#include "KWFunkcje/KWFunGUIKontrolki.h"
#include "KWKontrolki/Kalendarz.h"
#include "platforma/Vcl/StrazWyjatkow.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QScreen>
#include <QStyledItemDelegate>

#include <algorithm>

namespace kw {

// --- the search filter's rules -----------------------------------------------------------------

QList<qsizetype> ZnajdzPasujace(const QStringList& p_Elementy, const QString& p_Tekst, bool p_WTekscie)
{
    // The result holds positions in p_Elementy in ascending order, so the caller can fetch objects
    // as well as texts. For "Alfa", "Beta", "Gamma" and the text "a", the prefix rule gives {0}
    // and the in-text rule gives {0, 1, 2}.
    QList<qsizetype> wynik;
    const QString szukany = p_Tekst.toLower();
    for (qsizetype i = 0; i < p_Elementy.size(); ++i) {
        const bool pasuje =
            p_Tekst.isEmpty() || (p_WTekscie ? p_Elementy[i].toLower().contains(szukany)
                                             : p_Elementy[i].startsWith(p_Tekst, Qt::CaseInsensitive));
        if (pasuje)
            wynik.append(i);
    }
    return wynik;
}

bool ZablokujZnak(const QStringList& p_Elementy, const QString& p_NowyTekst, QChar p_Znak,
                  bool p_CalyZaznaczony, bool p_WTekscie)
{
    // With "Alfa" and "Beta" and the prefix rule, a new text "Be" lets the character in, while
    // "Bx" matches nothing and is rejected. An empty list has nothing to match, so any non-empty
    // new text is rejected.
    if (!ZnajdzPasujace(p_Elementy, p_NowyTekst, p_WTekscie).isEmpty())
        return false;
    if (p_CalyZaznaczony)
        for (const QString& element : p_Elementy)
            if (element.startsWith(p_Znak, Qt::CaseInsensitive))
                return false;
    return true;
}

namespace {

// Objects are kept as quintptr under their own role, which leaves Qt::UserRole, the default of
// itemData and addItem, free. Code that writes or reads this role must convert through quintptr on
// both sides.
constexpr int RolaObiektu = Qt::UserRole + 1;

// Owner drawing: the item colours of the combo box and the bold special item.
class TRysowanieElementow : public QStyledItemDelegate
{
public:
    explicit TRysowanieElementow(TKWComboBox* p_Combo) : QStyledItemDelegate(p_Combo), FCombo(p_Combo) {}

    void paint(QPainter* p_Malarz, const QStyleOptionViewItem& p_Opcje,
               const QModelIndex& p_Indeks) const override
    {
        QStyleOptionViewItem opcje = p_Opcje;
        initStyleOption(&opcje, p_Indeks);
        const int wiersz = p_Indeks.row();
        const bool zaznaczony = opcje.state.testFlag(QStyle::State_Selected);
        // The first match wins: the highlighted row, then the row that was current when the list
        // opened, then the special item, then the rest. ElementPrzyOtwarciu is -1 while the list
        // is closed, so no row matches it then.
        TColor kolor = clDefault;
        if (zaznaczony)
            kolor = clHighlightText;
        else if (wiersz == FCombo->ElementPrzyOtwarciu())
            kolor = FCombo->ActualItemClr();
        else if (FCombo->CzySpecjalny(wiersz))
            kolor = FCombo->SpecialItemClr();
        else
            kolor = FCombo->OtherItemsClr();
        // clDefault means no colour of its own, so the row keeps the text colour from the palette.
        if (kolor != clDefault)
            opcje.palette.setColor(QPalette::Text, KolorQt(kolor));
        if (FCombo->CzySpecjalny(wiersz) && FCombo->SpecialItemClr() != clDefault)
            opcje.font.setBold(true);
        opcje.rect.adjust(2, 0, 0, 0);
        // The base class runs initStyleOption again on its own copy. The colour and bold set above
        // survive because that call replaces them only for items that carry a font or foreground
        // role.
        QStyledItemDelegate::paint(p_Malarz, opcje, p_Indeks);
    }

private:
    TKWComboBox* FCombo;
};

} // namespace

// --- item list ---------------------------------------------------------------------------------

int TKWComboBoxStrings::Count() const
{
    // While the filter is active, indexes in this class are positions in the full list, not rows
    // on the screen. With 10 items narrowed to 2, Count is still 10.
    return FCombo.FiltrAktywny() ? static_cast<int>(FCombo.FWszystkie.size()) : FCombo.count();
}

QString TKWComboBoxStrings::Strings(int p_Index) const
{
    return FCombo.FiltrAktywny() ? FCombo.FWszystkie.value(p_Index).Tekst : FCombo.itemText(p_Index);
}

void* TKWComboBoxStrings::Objects(int p_Index) const
{
    // value() answers a default element for an index out of range, so the result is then a null
    // object, just as Strings gives an empty text.
    if (FCombo.FiltrAktywny())
        return FCombo.FWszystkie.value(p_Index).Obiekt;
    return reinterpret_cast<void*>(FCombo.itemData(p_Index, RolaObiektu).value<quintptr>());
}

int TKWComboBoxStrings::Add(const QString& p_Tekst, void* p_Obiekt)
{
    Insert(Count(), p_Tekst, p_Obiekt);
    return Count() - 1;
}

void TKWComboBoxStrings::Insert(int p_Index, const QString& p_Tekst, void* p_Obiekt)
{
    if (FCombo.FiltrAktywny()) {
        FCombo.FWszystkie.insert(std::clamp<qsizetype>(p_Index, 0, FCombo.FWszystkie.size()),
                                 {p_Tekst, p_Obiekt});
        // The full list is shown again after the insertion, even if it was narrowed before. The
        // next edit by the user narrows it anew.
        FCombo.OdbudujWidoczne(FCombo.FWszystkie);
        return;
    }
    // QComboBox may select the first item added to an empty list, so the earlier choice is put
    // back with signals blocked. With item 2 current, inserting at 1 moves the choice to 3 and
    // inserting at 3 leaves it at 2, so the same item stays chosen. With nothing chosen it remains
    // -1.
    const int indeks = FCombo.currentIndex();
    const QSignalBlocker blokada(&FCombo);
    FCombo.insertItem(p_Index, p_Tekst);
    FCombo.setItemData(p_Index, QVariant::fromValue(reinterpret_cast<quintptr>(p_Obiekt)), RolaObiektu);
    // Adding items never selects one by itself.
    FCombo.setCurrentIndex(indeks < 0 ? -1 : (p_Index <= indeks ? indeks + 1 : indeks));
}

void TKWComboBoxStrings::Delete(int p_Index)
{
    if (FCombo.FiltrAktywny()) {
        if (p_Index >= 0 && p_Index < FCombo.FWszystkie.size())
            FCombo.FWszystkie.removeAt(p_Index);
        FCombo.OdbudujWidoczne(FCombo.FWszystkie);
        return;
    }
    // Signals are not blocked here, unlike in Insert: removing the current item can run the
    // handlers connected in the constructor.
    FCombo.removeItem(p_Index);
}

void TKWComboBoxStrings::Clear()
{
    // The copy is emptied first, so a handler that runs during clear() and asks for Count with the
    // filter active already gets 0.
    FCombo.FWszystkie.clear();
    FCombo.clear();
}

int TKWComboBoxStrings::IndexOf(const QString& p_Tekst) const
{
    for (int i = 0; i < Count(); ++i)
        if (Strings(i).compare(p_Tekst, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

int TKWComboBoxStrings::IndexOfObject(const void* p_Obiekt) const
{
    // The first match is returned, so looking for a null pointer finds the first item that has no
    // object.
    for (int i = 0; i < Count(); ++i)
        if (Objects(i) == p_Obiekt)
            return i;
    return -1;
}

QStringList TKWComboBoxStrings::Teksty() const
{
    QStringList wynik;
    for (int i = 0; i < Count(); ++i)
        wynik.append(Strings(i));
    return wynik;
}

void TKWComboBoxStrings::UstawTeksty(const QStringList& p_Teksty)
{
    // The old objects go with the old items, and the new items get null ones. With the filter
    // active, each Add rebuilds the shown rows.
    Clear();
    for (const QString& tekst : p_Teksty)
        Add(tekst);
}

// --- the combo box -----------------------------------------------------------------------------

TKWComboBox::TKWComboBox(QWidget* p_Rodzic)
    : QComboBox(p_Rodzic), TLinkiKWKontrolki(this, ksNastepny), TWymagalnoscKWKontrolki(this), FItems(*this)
{
    setItemDelegate(new TRysowanieElementow(this));
    // An open list gets the key presses itself, so eventFilter has to watch the view to pass
    // typing on to the edit part.
    view()->installEventFilter(this);
    connect(this, &QComboBox::currentIndexChanged, this, [this](int p_Indeks) {
        ChronWywolanie([this, p_Indeks] {
            // A rebuild of the shown rows is not a change of value. For a real change the
            // companion is told first and the colours are set next, so receivers of
            // ZmienionoItemIndex find both up to date.
            if (FFiltrowanie)
                return;
            if (FKontrolkaEdycji)
                FKontrolkaEdycji->ZmienionoWartosc();
            KolorujWgWymagalnosci();
            emit ZmienionoItemIndex(p_Indeks);
        });
    });
    connect(this, &QComboBox::editTextChanged, this, [this] {
        ChronWywolanie([this] {
            if (FFiltrowanie)
                return;
            KolorujWgWymagalnosci();
            // Typing changes the value as much as choosing does.
            if (FKontrolkaEdycji && isEditable())
                FKontrolkaEdycji->ZmienionoWartosc();
        });
    });
    PodlaczEdycje();
    KopiujPaleteEdycji();
}

TKWComboBox::~TKWComboBox() = default;

IKWKontrolkaEdycji* TKWComboBox::KontrolkaEdycji()
{
    // The combo box owns the companion and keeps the same one until it is destroyed, so callers
    // must not delete it. Until someone asks for it, the change handlers have nobody to notify and
    // skip that step.
    if (!FKontrolkaEdycji)
        FKontrolkaEdycji = std::make_unique<TKWKontrolkaEdycjiComboBox>(this);
    return FKontrolkaEdycji.get();
}

void TKWComboBox::Wczytano()
{
    ZapamietajDomyslneKolory();
    KolorujWgWymagalnosci();
}

void TKWComboBox::changeEvent(QEvent* p_Zdarzenie)
{
    QComboBox::changeEvent(p_Zdarzenie);
    // setPalette in KopiujPaleteEdycji causes another PaletteChange. The flag keeps that one from
    // being handled as a change made from outside.
    if (p_Zdarzenie->type() == QEvent::PaletteChange && !FKopiowaniePalety)
        ChronWywolanie([this] {
            ZmienionoPalete();
            KopiujPaleteEdycji();
        });
}

// A list-only combo box is drawn with the button roles: it gets the edit's
// background and text colours, so requiredness and item colours show on it
// as on an editable one.
void TKWComboBox::KopiujPaleteEdycji()
{
    if (isEditable())
        return;
    QPalette paleta = palette();
    // When both pairs of colours already agree there is nothing to copy, and a needless setPalette
    // with its change event is avoided.
    if (paleta.color(QPalette::Button) == paleta.color(QPalette::Base) &&
        paleta.color(QPalette::ButtonText) == paleta.color(QPalette::Text))
        return;
    paleta.setColor(QPalette::Button, paleta.color(QPalette::Base));
    paleta.setColor(QPalette::ButtonText, paleta.color(QPalette::Text));
    FKopiowaniePalety = true;
    setPalette(paleta);
    FKopiowaniePalety = false;
}

// The search filter follows what the user types in the edit part.
void TKWComboBox::PodlaczEdycje()
{
    if (QLineEdit* edycja = lineEdit()) {
        // textEdited is not emitted for setText, so when OdbudujWidoczne puts the text back it
        // does not start the filter again.
        connect(edycja, &QLineEdit::textEdited, this, [this](const QString& p_Tekst) {
            ChronWywolanie([this, p_Tekst] {
                if (FiltrAktywny())
                    ZastosujFiltr(p_Tekst);
            });
        });
    }
}

void TKWComboBox::UstawItemIndex(int p_ItemIndex)
{
    setCurrentIndex(p_ItemIndex);
}

void TKWComboBox::UstawItemIndex(int p_ItemIndex, int p_Default)
{
    // p_Default is passed on unchecked, so -1 may be given to choose nothing. With 3 items, an
    // index of 5 and a default of 0 select item 0.
    UstawItemIndex(p_ItemIndex >= 0 && p_ItemIndex < count() ? p_ItemIndex : p_Default);
}

void TKWComboBox::UstawItemIndex(const QString& p_TrescElem)
{
    // MatchFixedString ignores case and compares the whole text. When nothing is found, findText
    // gives -1, which clears the choice.
    UstawItemIndex(findText(p_TrescElem, Qt::MatchFixedString));
}

void TKWComboBox::UstawDropDownWidth(int p_Szerokosc)
{
    FDropDownWidth = p_Szerokosc;
    view()->setMinimumWidth(p_Szerokosc);
}

void TKWComboBox::UstawSpecialIndex(int p_Indeks)
{
    FSpecialIndex = p_Indeks;
    update();
}

void TKWComboBox::UstawSpecialObject(const void* p_Obiekt)
{
    FSpecialObject = p_Obiekt;
    update();
}

bool TKWComboBox::CzySpecjalny(int p_Indeks) const
{
    if (p_Indeks < 0)
        return false;
    if (p_Indeks == FSpecialIndex)
        return true;
    // Without the null test, having no special object set would mark each item that carries no
    // object. The object moves with its item, so this match holds after the rows are filtered.
    return FSpecialObject != nullptr &&
           reinterpret_cast<const void*>(itemData(p_Indeks, RolaObiektu).value<quintptr>()) == FSpecialObject;
}

void TKWComboBox::UstawActualItemClr(TColor p_Kolor)
{
    FActualItemClr = p_Kolor;
    UstawKolory();
}

void TKWComboBox::UstawSpecialItemClr(TColor p_Kolor)
{
    FSpecialItemClr = p_Kolor;
    UstawKolory();
}

void TKWComboBox::UstawOtherItemsClr(TColor p_Kolor)
{
    FOtherItemsClr = p_Kolor;
    UstawKolory();
}

// The edit part shows ActualItemClr (a required or forbidden field keeps the
// colours of its requiredness).
void TKWComboBox::UstawKolory()
{
    if (Wymagalnosc() != wZabronione && FActualItemClr != clDefault)
        UstawKolorCzcionki(this, FActualItemClr);
    update();
}

void TKWComboBox::UstawShowOnlyFoundOptions(TKWShowOnlyFoundOptions p_Opcje)
{
    const bool bylAktywny = FiltrAktywny();
    // The rows may be narrowed at this moment, so the full list must return to the widget before
    // FWszystkie is cleared at the end.
    if (bylAktywny && !p_Opcje.testFlag(sofActive))
        OdbudujWidoczne(FWszystkie);
    FShowOnlyFoundOptions = p_Opcje;
    if (!bylAktywny && FiltrAktywny()) {
        // The copy is taken only when the filter goes from off to on. Changing other options while
        // it is active must not do this, or the narrowed rows would become the full list.
        FWszystkie = ElementyWidoczne();
        if (!isEditable())
            setEditable(true);
        // Inline completion would select the rest of the text as one types.
        setCompleter(nullptr);
        PodlaczEdycje();
    }
    if (!FiltrAktywny())
        FWszystkie.clear();
}

QStringList TKWComboBox::WszystkieElementy() const
{
    return FItems.Teksty();
}

QList<TKWComboBox::TElement> TKWComboBox::ElementyWidoczne() const
{
    QList<TElement> wynik;
    for (int i = 0; i < count(); ++i)
        wynik.append({itemText(i), reinterpret_cast<void*>(itemData(i, RolaObiektu).value<quintptr>())});
    return wynik;
}

// Replaces the shown items, keeping the edit part's text, caret and selection.
void TKWComboBox::OdbudujWidoczne(const QList<TElement>& p_Elementy)
{
    // clear() and setCurrentIndex(-1) also change the text of the edit part, so its state is read
    // before them and restored at the end. Here -1 in poczatek stands for no selection.
    QLineEdit* edycja = lineEdit();
    const QString tekst = edycja ? edycja->text() : QString();
    const int kursor = edycja ? edycja->cursorPosition() : 0;
    const int poczatek = edycja && edycja->hasSelectedText() ? edycja->selectionStart() : -1;
    const int dlugosc = edycja ? static_cast<int>(edycja->selectedText().size()) : 0;
    FFiltrowanie = true;
    {
        const QSignalBlocker blokada(this);
        clear();
        for (const TElement& element : p_Elementy) {
            addItem(element.Tekst);
            setItemData(count() - 1, QVariant::fromValue(reinterpret_cast<quintptr>(element.Obiekt)),
                        RolaObiektu);
        }
        // No row is current after a rebuild, even if the text equals one of the items, so
        // ItemIndex is -1 until an item is chosen again.
        setCurrentIndex(-1);
        if (edycja) {
            edycja->setText(tekst);
            if (poczatek >= 0)
                edycja->setSelection(poczatek, dlugosc);
            else
                edycja->setCursorPosition(kursor);
        }
    }
    FFiltrowanie = false;
}

void TKWComboBox::ZastosujFiltr(const QString& p_Tekst)
{
    QStringList teksty;
    // The search starts from the full list, not from the shown rows, so erasing a character brings
    // items back. With "Alfa", "Beta", "Gamma" and the in-text rule, "am" leaves only "Gamma", and
    // going back to "a" shows all three.
    for (const TElement& element : FWszystkie)
        teksty.append(element.Tekst);
    QList<TElement> widoczne;
    for (qsizetype i : ZnajdzPasujace(teksty, p_Tekst, FShowOnlyFoundOptions.testFlag(sofFindInText)))
        widoczne.append(FWszystkie[i]);
    OdbudujWidoczne(widoczne);
    // An empty text matches everything: the rows are complete again and the list closes, as there
    // is nothing left to narrow.
    if (p_Tekst.isEmpty()) {
        hidePopup();
        return;
    }
    QLineEdit* edycja = lineEdit();
    // The caret is read before the list opens and set again afterwards, so typing goes on at the
    // same place. The rebuild has just reset the current index, so a list opened here has no row
    // marked as current at opening.
    const int kursor = edycja ? edycja->cursorPosition() : 0;
    if (!view()->isVisible())
        showPopup();
    if (edycja)
        edycja->setCursorPosition(kursor);
}

// sofBlockIfNotFound: answers true when the typed character is rejected.
bool TKWComboBox::FiltrujZnak(QKeyEvent* p_Zdarzenie)
{
    QLineEdit* edycja = lineEdit();
    const QString znak = p_Zdarzenie->text();
    // A character typed with Ctrl or Alt held is typed all the same: it is
    // filtered like any other.
    if (edycja == nullptr || !FShowOnlyFoundOptions.testFlag(sofBlockIfNotFound) || znak.size() != 1 ||
        znak[0] < u' ')
        return false;
    // The text is worked out as it would be after the key, without touching the line edit. In
    // "Beta" with "et" selected, typing "x" gives "Bxa"; with no selection the character goes in
    // at the caret.
    QString nowy = edycja->text();
    const bool calyZaznaczony = edycja->hasSelectedText() && edycja->selectedText() == nowy;
    if (edycja->hasSelectedText())
        nowy.replace(edycja->selectionStart(), edycja->selectedText().size(), znak);
    else
        nowy.insert(edycja->cursorPosition(), znak);
    QStringList teksty;
    // The test uses the full list, because the shown rows are already narrowed to the previous
    // text and may lack items that match the new one.
    for (const TElement& element : FWszystkie)
        teksty.append(element.Tekst);
    return ZablokujZnak(teksty, nowy, znak[0], calyZaznaczony, FShowOnlyFoundOptions.testFlag(sofFindInText));
}

// Ctrl+D: a date from the calendar in place of the selection.
void TKWComboBox::WstawDate()
{
    QLineEdit* edycja = lineEdit();
    if (edycja == nullptr)
        return;
    // The place is remembered before the calendar opens, as the selection may be gone when it
    // closes. Without a selection the length is 0, and setSelection then only moves the caret. If
    // no date is chosen, the text stays as it was.
    const int poczatek = edycja->hasSelectedText() ? edycja->selectionStart() : edycja->cursorPosition();
    const int dlugosc = static_cast<int>(edycja->selectedText().size());
    QString data;
    if (!WybierzDateTekstu(data))
        return;
    edycja->setSelection(poczatek, dlugosc);
    edycja->insert(data);
}

void TKWComboBox::keyPressEvent(QKeyEvent* p_Zdarzenie)
{
    bool obsluzony = false;
    ChronWywolanie([&] {
        // The return statements below leave only the lambda, so obsluzony carries the outcome out
        // to the end of the method. The user's handler comes first and can stop all the built-in
        // handling.
        if (WywolajOnKeyDown(OnKeyDown, this, p_Zdarzenie)) {
            obsluzony = true;
            return;
        }
        // Arrows on the numeric keypad carry KeypadModifier. Without removing it they would not
        // count as pressed with no modifier.
        const Qt::KeyboardModifiers mod = p_Zdarzenie->modifiers() & ~Qt::KeypadModifier;
        const bool rozwiniety = view()->isVisible();
        QLineEdit* edycja = lineEdit();
        switch (p_Zdarzenie->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // With the list open, Enter must reach QComboBox. Only a closed box uses it to move to
            // the next control.
            if (!rozwiniety) {
                KWIdzDo(this, ksNastepny);
                obsluzony = true; // Enter's character is consumed
            }
            return;
        case Qt::Key_Up:
        case Qt::Key_Down:
            if (!rozwiniety && mod == Qt::NoModifier) {
                KWIdzDo(this, p_Zdarzenie->key() == Qt::Key_Up ? ksGora : ksDol);
                obsluzony = true;
            }
            return;
        case Qt::Key_Left:
        case Qt::Key_Right: {
            const bool wLewo = p_Zdarzenie->key() == Qt::Key_Left;
            bool idz = edycja == nullptr;
            if (edycja != nullptr)
                idz = TylkoCtrl(mod) || (mod == Qt::NoModifier && !edycja->hasSelectedText() &&
                                         edycja->cursorPosition() == (wLewo ? 0 : edycja->text().size()));
            if (idz) {
                KWIdzDo(this, wLewo ? ksLewo : ksPrawo);
                obsluzony = true;
            }
            return;
        }
        case Qt::Key_Delete:
            // A list-only box has no text to erase, so Delete drops the choice instead. The change
            // is then reported through currentIndexChanged like any other.
            if (edycja == nullptr) {
                hidePopup();
                setCurrentIndex(-1);
                obsluzony = true;
            } else if (Wymagalnosc() == wWymagane) {
                QComboBox::keyPressEvent(p_Zdarzenie);
                setCurrentIndex(-1);
                obsluzony = true;
            }
            return;
        case Qt::Key_D:
            if (TylkoCtrl(mod) && edycja != nullptr) {
                WstawDate();
                obsluzony = true;
            }
            return;
        default:
            break;
        }
        if (FiltrAktywny() && FiltrujZnak(p_Zdarzenie))
            obsluzony = true;
    });
    if (obsluzony) {
        p_Zdarzenie->accept();
        return;
    }
    QComboBox::keyPressEvent(p_Zdarzenie);
}

// While the filtered list is open, typing goes on in the edit part.
bool TKWComboBox::eventFilter(QObject* p_Obiekt, QEvent* p_Zdarzenie)
{
    if (p_Obiekt == view() && p_Zdarzenie->type() == QEvent::KeyPress && FiltrAktywny()) {
        auto* klawisz = static_cast<QKeyEvent*>(p_Zdarzenie);
        const bool znak = !klawisz->text().isEmpty() && klawisz->text()[0] >= u' ';
        if (znak || klawisz->key() == Qt::Key_Backspace || klawisz->key() == Qt::Key_Left ||
            klawisz->key() == Qt::Key_Right || klawisz->key() == Qt::Key_Home ||
            klawisz->key() == Qt::Key_End) {
            // The copy goes straight to the line edit, past keyPressEvent, so FiltrujZnak has to
            // be asked here. A rejected character is still swallowed by the return below, or the
            // list would use it for its own keyboard search. Up, Down and Enter are not taken
            // over, so they still work in the list.
            if (lineEdit() != nullptr && !(znak && FiltrujZnak(klawisz))) {
                QKeyEvent kopia(klawisz->type(), klawisz->key(), klawisz->modifiers(), klawisz->text());
                QApplication::sendEvent(lineEdit(), &kopia);
            }
            return true;
        }
    }
    return QComboBox::eventFilter(p_Obiekt, p_Zdarzenie);
}

void TKWComboBox::showPopup()
{
    // The index is stored before the list opens because the delegate reads it when painting rows,
    // and it must not follow the highlight as that moves.
    FElementPrzyOtwarciu = currentIndex();
    if (FDropDownWidth > 0)
        view()->setMinimumWidth(FDropDownWidth);
    QComboBox::showPopup();
}

void TKWComboBox::hidePopup()
{
    QComboBox::hidePopup();
    FElementPrzyOtwarciu = -1;
}

// --- sizes -------------------------------------------------------------------------------------

int TKWComboBox::DajTextWidth(const QString& p_Tekst, bool p_Bold) const
{
    QFont czcionka = font();
    czcionka.setBold(p_Bold);
    return QFontMetrics(czcionka).horizontalAdvance(p_Tekst);
}

int TKWComboBox::DajMaxTextWidth(bool p_UwzglednijBold) const
{
    int wynik = 0;
    // Only the rows now in the widget are measured, so a narrowed list can give a smaller width.
    // An empty list gives 8.
    for (int i = 0; i < count(); ++i)
        wynik = std::max(wynik, DajTextWidth(itemText(i), p_UwzglednijBold && CzySpecjalny(i)));
    return wynik + 8;
}

void TKWComboBox::DopasujRozmiar()
{
    resize(DajMaxTextWidth(), height());
}

int TKWComboBox::DefDropDownCount() const
{
    const QScreen* ekran = screen();
    if (ekran == nullptr)
        return maxVisibleItems();
    const QRect obszar = ekran->availableGeometry();
    const QPoint gora = mapToGlobal(QPoint(0, 0));
    const int ponizej = obszar.bottom() - (gora.y() + height());
    const int powyzej = gora.y() - obszar.top();
    // An empty list has no row height, so the font height stands in, and the lower limit of 1
    // prevents a division by zero.
    const int wysokoscElementu =
        std::max(1, view()->sizeHintForRow(0) > 0 ? view()->sizeHintForRow(0) : fontMetrics().height());
    // With a screen from 0 to 1079 and a control 24 high at 400, there are 655 pixels below and
    // 400 above, so rows of 18 give (655 - 20) / 18 = 35. At least 1 is returned even when the
    // space is under 20 pixels.
    return std::max(1, (std::max(ponizej, powyzej) - 20) / wysokoscElementu);
}

QString TKWComboBox::Tekst() const
{
    // For an editable box the typed text counts even when no item is current, which is the usual
    // state while filtering. CzyPusto, and through it CzyPustaWartosc, relies on this.
    return isEditable() ? currentText() : (currentIndex() >= 0 ? currentText() : QString());
}

bool TKWComboBox::CzyPusto() const
{
    return Tekst().isEmpty();
}

} // namespace kw
