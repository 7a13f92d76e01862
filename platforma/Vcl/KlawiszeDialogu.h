// The original's dialog keys on a window:
//   Enter (without Alt or Ctrl) clicks the focused TVclButton, else the first
//   enabled, visible Default button of the window;
//   Esc clicks the first enabled, visible Cancel button, else does nothing.
// The key is consumed only when a button was clicked. The filter sees a key
// after the focused control has declined it (Qt propagates unaccepted keys
// to the parents), so a control that handles Enter itself keeps it.
//
// A QDialog reacts to Return and Esc by itself (clicking auto-default buttons,
// rejecting). The window must stop that, or both act: its keyPressEvent
// passes those keys to QWidget instead:
//
//     void keyPressEvent(QKeyEvent* e) override
//     {
//         if (TKlawiszeDialogu::JestKlawiszemDialogu(e))
//             QWidget::keyPressEvent(e);
//         else
//             QDialog::keyPressEvent(e);
//     }
//
// Main thread only.
#pragma once

#include <QObject>

class QKeyEvent;
class QWidget;

namespace kw {

class TVclButton;

class TKlawiszeDialogu : public QObject
{
    Q_OBJECT

public:
    // Installs the emulation on the window (once; later calls do nothing).
    // The filter is a child of the window and dies with it.
    static TKlawiszeDialogu* Zainstaluj(QWidget* p_Okno);

    // Return, Enter or Esc: the keys QDialog must leave alone.
    static bool JestKlawiszemDialogu(const QKeyEvent* p_Zdarzenie);

    // The buttons the keys would click now, or nullptr.
    static TVclButton* PrzyciskEnter(const QWidget* p_Okno);
    static TVclButton* PrzyciskEsc(const QWidget* p_Okno);

protected:
    bool eventFilter(QObject* p_Obiekt, QEvent* p_Zdarzenie) override;

private:
    explicit TKlawiszeDialogu(QWidget* p_Okno);

    QWidget* FOkno;
};

} // namespace kw
