// The keyboard of TKWForm: the key preview that lets the form see keys before
// its focused control, Shift+Enter and Tab.
#include "KWKontrolki/KWForm.h"

#include "KWFunkcje/KWFunGUIKontrolki.h"
#include "KWKontrolki/KWForm/Wewnetrzne.h"
#include "platforma/Vcl/Przyciski.h"
#include "platforma/Vcl/StrazWyjatkow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>

namespace kw {

// Hands key presses (and the shortcut override before them, so that no
// shortcut steals the key) to the form of the control that receives them.
class TPodgladKlawiszy : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* p_Obiekt, QEvent* p_Zdarzenie) override
    {
        const QEvent::Type typ = p_Zdarzenie->type();
        if ((typ != QEvent::KeyPress && typ != QEvent::ShortcutOverride) || !p_Obiekt->isWidgetType())
            return false;
        auto* kontrolka = static_cast<QWidget*>(p_Obiekt);
        // An unaccepted key travels on to the parents as the same event; the
        // form has seen it already at the first receiver.
        if (p_Zdarzenie == FOstatnie && FOdbiorca && FOdbiorca->parentWidget() == kontrolka) {
            FOdbiorca = kontrolka;
            return false;
        }
        FOstatnie = p_Zdarzenie;
        FOdbiorca = kontrolka;

        auto* form = qobject_cast<TKWForm*>(kontrolka->window());
        if (!form || !form->KeyPreview())
            return false;
        auto* klawisz = static_cast<QKeyEvent*>(p_Zdarzenie);
        if (typ == QEvent::ShortcutOverride) {
            if (!Przechwytywany(klawisz))
                return false;
            // Accepted, the key comes as a key press instead of a shortcut.
            klawisz->accept();
            return true;
        }
        QPointer<TKWForm> straz(form);
        const bool obsluzony =
            ChronWywolanie([&] { return form->KeyDown(klawisz->key(), klawisz->modifiers()); }, true);
        if (obsluzony)
            klawisz->accept();
        return obsluzony;
    }

private:
    static bool Przechwytywany(const QKeyEvent* p_Klawisz)
    {
        const Qt::KeyboardModifiers m = p_Klawisz->modifiers() & ~Qt::KeypadModifier;
        switch (p_Klawisz->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return m == Qt::ShiftModifier;
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return !(m & (Qt::AltModifier | Qt::ControlModifier));
        default:
            return false;
        }
    }

    const QEvent* FOstatnie = nullptr;
    QPointer<QWidget> FOdbiorca;
};

void ZainstalujPodgladKlawiszy()
{
    static QPointer<TPodgladKlawiszy> podglad;
    if (podglad || !qApp)
        return;
    podglad = new TPodgladKlawiszy(qApp);
    qApp->installEventFilter(podglad);
}

bool TKWForm::KeyDown(int p_Key, Qt::KeyboardModifiers p_Modyfikatory)
{
    const Qt::KeyboardModifiers m = p_Modyfikatory & ~Qt::KeypadModifier;
    if ((p_Key == Qt::Key_Return || p_Key == Qt::Key_Enter) && m == Qt::ShiftModifier)
        return ShiftEnter();
    if ((p_Key == Qt::Key_Tab || p_Key == Qt::Key_Backtab) && !(m & (Qt::AltModifier | Qt::ControlModifier)))
        return Tabulator(p_Key == Qt::Key_Backtab || (m & Qt::ShiftModifier));
    return false;
}

bool TKWForm::ShiftEnter()
{
    QObject* cel = FindComponent(QStringLiteral("butOk"));
    if (!cel) {
        auto* wybierz = qobject_cast<QAbstractButton*>(FindComponent(QStringLiteral("butWybierz")));
        if (wybierz && wybierz->isVisibleTo(this))
            cel = wybierz;
    }
    if (!cel)
        cel = FindComponent(QStringLiteral("butZamknij"));
    if (!cel)
        return false;
    if (auto* przycisk = qobject_cast<QAbstractButton*>(cel)) {
        // A disabled target still takes the key: it must not reach the control.
        if (przycisk->isEnabled()) {
            KWIdzDo(przycisk, 0);
            przycisk->click();
        }
    } else {
        UstawModalResult(mrOk);
    }
    return true;
}

bool TKWForm::Tabulator(bool p_Wstecz)
{
    // Bounded: a chain of frames with nothing focusable must not loop forever.
    for (int krok = 0; krok < 1000; ++krok) {
        QWidget* przed = focusWidget();
        focusNextPrevChild(!p_Wstecz);
        QWidget* po = focusWidget();
        if (po == przed || !JestRamka(po))
            break;
    }
    return true;
}

bool TKWForm::JestRamka(const QWidget* p_Kontrolka)
{
    if (!p_Kontrolka)
        return false;
    if (p_Kontrolka->property("Ramka").toBool())
        return true;
    for (const QMetaObject* klasa = p_Kontrolka->metaObject(); klasa; klasa = klasa->superClass()) {
        if (NazwaKlasy(klasa) == QLatin1String("TFrame"))
            return true;
    }
    return false;
}

QObject* TKWForm::FindComponent(const QString& p_Nazwa) const
{
    if (p_Nazwa.isEmpty())
        return nullptr;
    // Breadth first, as the form's own components come before those deeper down.
    QList<const QObject*> kolejka{this};
    while (!kolejka.isEmpty()) {
        const QObject* rodzic = kolejka.takeFirst();
        for (QObject* dziecko : rodzic->children()) {
            if (dziecko->objectName().compare(p_Nazwa, Qt::CaseInsensitive) == 0)
                return dziecko;
            auto* widget = qobject_cast<QWidget*>(dziecko);
            if (widget && (widget->isWindow() || JestRamka(widget)))
                continue;
            kolejka.append(dziecko);
        }
    }
    return nullptr;
}

} // namespace kw
