/*
 * Turns Enter and Esc on a window into clicks on its buttons. Zainstaluj attaches one filter
 * object to the window; eventFilter then sees the key presses that reach the window, asks
 * PrzyciskEnter or PrzyciskEsc for a target and clicks it. Both look the button up at the moment
 * of the key press, so changes in focus, enabling or the Default and Cancel flags need no
 * notification.
 */
#include "platforma/Vcl/KlawiszeDialogu.h"

#include "platforma/Vcl/Przyciski.h"
#include "platforma/Vcl/StrazWyjatkow.h"

#include <QKeyEvent>
#include <QWidget>

namespace kw {

namespace {

constexpr char NazwaFiltra[] = "kwKlawiszeDialogu";

// The buttons of the window itself, in creation order; buttons of other
// windows parented below it (modeless child windows) do not count.
template <class Warunek> TVclButton* PierwszyPrzycisk(const QWidget* p_Okno, Warunek p_Warunek)
{
    for (TVclButton* przycisk : p_Okno->findChildren<TVclButton*>())
        if (przycisk->window() == p_Okno && przycisk->MoznaKliknac() && p_Warunek(przycisk))
            return przycisk;
    return nullptr;
}

} // namespace

TKlawiszeDialogu::TKlawiszeDialogu(QWidget* p_Okno) : QObject(p_Okno), FOkno(p_Okno)
{
    setObjectName(QString::fromLatin1(NazwaFiltra));
}

TKlawiszeDialogu* TKlawiszeDialogu::Zainstaluj(QWidget* p_Okno)
{
    // The object name marks an earlier installation. Only direct children are searched, so the
    // filter of a child window nested below is not mistaken for this window's own.
    auto* istniejacy =
        p_Okno->findChild<TKlawiszeDialogu*>(QString::fromLatin1(NazwaFiltra), Qt::FindDirectChildrenOnly);
    if (istniejacy != nullptr)
        return istniejacy;
    auto* filtr = new TKlawiszeDialogu(p_Okno);
    p_Okno->installEventFilter(filtr);
    return filtr;
}

bool TKlawiszeDialogu::JestKlawiszemDialogu(const QKeyEvent* p_Zdarzenie)
{
    const int klawisz = p_Zdarzenie->key();
    return klawisz == Qt::Key_Return || klawisz == Qt::Key_Enter || klawisz == Qt::Key_Escape;
}

TVclButton* TKlawiszeDialogu::PrzyciskEnter(const QWidget* p_Okno)
{
    // A focused button that cannot be clicked now, or that belongs to another window, falls
    // through to the Default search.
    if (auto* fokus = qobject_cast<TVclButton*>(p_Okno->focusWidget()))
        if (fokus->window() == p_Okno && fokus->MoznaKliknac())
            return fokus;
    return PierwszyPrzycisk(p_Okno, [](const TVclButton* p) { return p->Default(); });
}

TVclButton* TKlawiszeDialogu::PrzyciskEsc(const QWidget* p_Okno)
{
    return PierwszyPrzycisk(p_Okno, [](const TVclButton* p) { return p->Cancel(); });
}

bool TKlawiszeDialogu::eventFilter(QObject* p_Obiekt, QEvent* p_Zdarzenie)
{
    if (p_Obiekt != FOkno || p_Zdarzenie->type() != QEvent::KeyPress)
        return false;
    return ChronWywolanie(
        [&] {
            const auto* klawisz = static_cast<QKeyEvent*>(p_Zdarzenie);
            // Without the keypad flag, Esc can be compared with NoModifier exactly. Shift+Enter
            // still clicks, Shift+Esc does not.
            const Qt::KeyboardModifiers modyfikatory = klawisz->modifiers() & ~Qt::KeypadModifier;
            TVclButton* przycisk = nullptr;
            if ((klawisz->key() == Qt::Key_Return || klawisz->key() == Qt::Key_Enter) &&
                (modyfikatory & (Qt::AltModifier | Qt::ControlModifier)) == 0)
                przycisk = PrzyciskEnter(FOkno);
            else if (klawisz->key() == Qt::Key_Escape && modyfikatory == Qt::NoModifier)
                przycisk = PrzyciskEsc(FOkno);
            if (przycisk == nullptr)
                return false;
            przycisk->click();
            // Returning true ends the delivery, so the window's own keyPressEvent does not see the
            // key as well.
            return true;
        },
        false);
}

} // namespace kw
