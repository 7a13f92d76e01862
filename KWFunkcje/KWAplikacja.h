// The program's application object and the report of an exception that reached
// the event loop.
//
// Qt cannot let an exception pass through its event loop. Every event handler
// and slot of the library catches at its boundary and hands the exception to
// ZglosWyjatekAplikacji; TKWAplikacja does the same for any handler that did
// not, so the user sees the message and the program goes on, as with the
// original application object.
#pragma once

#include <QApplication>

#include <exception>

namespace kw {

// Shows the exception's message in one error dialog (KWMessageDlg). Never
// raises: when even the dialog fails, the message goes to the error log.
void ZglosWyjatekAplikacji(std::exception_ptr p_Wyjatek) noexcept;

class TKWAplikacja final : public QApplication
{
public:
    // Installs the report of exceptions that reach a slot's guard, the
    // library's font faces and the control kit's cursors.
    TKWAplikacja(int& p_Argc, char** p_Argv);
    ~TKWAplikacja() override;

    // Delivers the event; an exception from its handler is reported and the
    // event counts as not handled.
    bool notify(QObject* p_Odbiorca, QEvent* p_Zdarzenie) override;
};

} // namespace kw
