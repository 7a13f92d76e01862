// The extended edit's paste: a text with tabs asks whether to align its
// columns; a masked edit takes the text through its mask or refuses it whole.
#include "KWKontrolki/KWExtEdit.h"

#include "KWFunkcje/KWFunGUI.h"
#include "KWKontrolki/KWExtEdit/WklejanieKolumn.h"
#include "platforma/Vcl/StrazWyjatkow.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>

namespace kw {

namespace {

// Qt's menu marks its paste action by name in newer versions, else by the
// shortcut written after its text; the mask edit's menu by its text.
bool AkcjaWklejania(const QAction& p_Akcja)
{
    static const QString skrot = u'\t' + QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
    return p_Akcja.objectName() == QStringLiteral("edit-paste") ||
           p_Akcja.text() == QStringLiteral("Wklej") || p_Akcja.text().endsWith(skrot);
}

} // namespace

// --- paste -------------------------------------------------------------------------------------

void TKWExtEdit::WklejTekst(const QString& p_Tekst)
{
    QString tekst = p_Tekst;
    if (TekstZTabulatorami(tekst)) {
        const int odpowiedz =
            KWMessageDlg(QStringLiteral("Tekst zawiera znaki tabulacji, które dzielą go na kolumny.\r"
                                        "Czy chcesz wyrównać kolumny tekstu przed wstawieniem?"),
                         TMsgDlgType::mtInformation, TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo);
        tekst = odpowiedz == mrYes ? WyrownajKolumny(tekst, maxLength()) : TabulatoryNaSpacje(tekst);
    }
    if (!JestMaska()) {
        insert(tekst);
        return;
    }
    // Through the mask: the selection is blanked, then the text is placed
    // from its start; a text that does not fit is refused whole.
    QString editText = EditText();
    const int od = hasSelectedText() ? selectionStart() : cursorPosition();
    if (hasSelectedText()) {
        const int koniec = od + static_cast<int>(selectedText().size());
        for (int i = od; i < koniec && i < editText.size(); ++i)
            if (!Maska().JestLiteral(i))
                editText[i] = Maska().ZnakPusty();
    }
    int kursor = od;
    if (!Maska().Wstaw(editText, od, tekst, &kursor)) {
        QApplication::beep();
        return;
    }
    UstawText(Maska().TekstVcl(editText));
    setCursorPosition(kursor);
}

void TKWExtEdit::WklejZeSchowka(int p_Tryb)
{
    const QString tekst = QGuiApplication::clipboard()->text(static_cast<QClipboard::Mode>(p_Tryb));
    if (!tekst.isEmpty())
        WklejTekst(tekst);
}

void TKWExtEdit::mouseReleaseEvent(QMouseEvent* p_Zdarzenie)
{
    if (p_Zdarzenie->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection() &&
        !isReadOnly()) {
        ChronWywolanie([this] { WklejZeSchowka(QClipboard::Selection); });
        p_Zdarzenie->accept();
        return;
    }
    TKWMaskEdit::mouseReleaseEvent(p_Zdarzenie);
}

// The menu stays the base class's own; only its paste action is taken over,
// so that a text with tabs gets the question there too. The menu shows
// itself inside the base call, so the watch lasts just that long.
void TKWExtEdit::contextMenuEvent(QContextMenuEvent* p_Zdarzenie)
{
    FMenuKontekstowe = true;
    qApp->installEventFilter(this);
    TKWMaskEdit::contextMenuEvent(p_Zdarzenie);
    qApp->removeEventFilter(this);
    FMenuKontekstowe = false;
}

bool TKWExtEdit::eventFilter(QObject* p_Obiekt, QEvent* p_Zdarzenie)
{
    if (FMenuKontekstowe && p_Zdarzenie->type() == QEvent::Show && p_Obiekt->parent() == this)
        if (auto* menu = qobject_cast<QMenu*>(p_Obiekt)) {
            FMenuKontekstowe = false;
            for (QAction* akcja : menu->actions()) {
                if (!AkcjaWklejania(*akcja))
                    continue;
                disconnect(akcja, &QAction::triggered, nullptr, nullptr);
                connect(akcja, &QAction::triggered, this,
                        [this] { ChronWywolanie([this] { WklejZeSchowka(QClipboard::Clipboard); }); });
            }
        }
    return TKWMaskEdit::eventFilter(p_Obiekt, p_Zdarzenie);
}

} // namespace kw
