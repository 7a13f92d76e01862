// Message dialogs and small GUI helpers of the library.
//
// Every message box of the system goes through KWMessageDlg. An embedding
// program (or a test) can take over all dialogs with KWMessageDlgHook; in
// silent mode (a copy of the service mode, taken when the unit starts) no
// dialog is shown and a fixed answer comes back. Without either of them,
// dialogs may be shown on the main thread only.
//
// Texts use CR (13) as the line break; only the dialog turns it into a visual
// line break. Texts are always shown as plain text.
#pragma once

#include "platforma/Vcl/Przyciski.h"

#include <QFlags>
#include <QString>
#include <atomic>
#include <cstdint>

class QScreen;
class QWidget;

namespace kw {

enum class TMsgDlgType : std::uint8_t
{
    mtWarning = 0,
    mtError = 1,
    mtInformation = 2,
    mtConfirmation = 3,
    mtCustom = 4,
};

// One bit per button; the set holding only OK is 4, Yes with No is 3.
enum class TMsgDlgBtn : std::uint16_t
{
    mbYes = 1 << 0,
    mbNo = 1 << 1,
    mbOK = 1 << 2,
    mbCancel = 1 << 3,
    mbAbort = 1 << 4,
    mbRetry = 1 << 5,
    mbIgnore = 1 << 6,
    mbAll = 1 << 7,
    mbNoToAll = 1 << 8,
    mbYesToAll = 1 << 9,
    mbHelp = 1 << 10,
    mbClose = 1 << 11,
};
Q_DECLARE_FLAGS(TMsgDlgButtons, TMsgDlgBtn)

// Modal results (mrOk, mrYes, ...): the code of the button that closed the
// dialog; one definition for the whole library, in the buttons unit.

using TKWMessageDlgHook = int (*)(const QString& Msg, TMsgDlgType DlgType, TMsgDlgButtons Buttons,
                                  int HelpCtx);

// When set, every KWMessageDlg call is handed to the hook (on any thread, also
// in silent mode) and its result is returned.
extern std::atomic<TKWMessageDlgHook> KWMessageDlgHook;

// When true (and no hook is set) no dialog is shown: the answer is OK when the
// buttons hold OK, else Yes when they hold Yes, else Cancel.
extern std::atomic<bool> KWMessageDlgSilent;

// Shows a modal message box centred on the screen and returns the modal result
// of the pressed button. Raises EAssertionFailed when called off the main
// thread without a hook and outside silent mode.
int KWMessageDlg(const QString& Msg, TMsgDlgType DlgType);
int KWMessageDlg(const QString& Msg, TMsgDlgType DlgType, TMsgDlgButtons Buttons);
int KWMessageDlg(const QString& Msg, TMsgDlgType DlgType, TMsgDlgButtons Buttons, int HelpCtx);

// One-line input box pre-filled with p_Value. Returns true when the user
// confirmed; only then is p_Value replaced by the edited text. Main thread only.
bool KWInputQuery(const QString& p_Caption, const QString& p_Prompt, QString& p_Value);

// Keyboard guard: when the key is held down (as seen by the application's key
// events), its auto-repeats and its release are dropped wherever they go until
// it is released, so a key that closed one window never acts in the next.
// Returns at once: nothing waits and no events run inside. Gives up after
// p_MaxWaitMs when no release arrives. Main thread only; elsewhere it does
// nothing. Message dialogs also guard themselves against a key held when they
// open (TKWMessageForm).
inline constexpr int KWDomyslnyLimitCzekaniaNaKlawisz = 2000;
void KWWaitForKeyRelease(int p_Key, int p_MaxWaitMs = KWDomyslnyLimitCzekaniaNaKlawisz);

// True on the thread that runs the application's event loop (false when no
// application object exists).
bool CzyWatekGlowny();

// Moves a top-level window, at its present size, to the middle of the screen's
// available area (the primary screen when none is given).
void WysrodkujNaEkranie(QWidget& p_Okno, const QScreen* p_Ekran = nullptr);

// Unit start-up and shutdown (called by kw::Inicjuj / kw::Finalizuj): silent
// mode is copied from the service mode, and the key tracker is installed.
void InicjujKWFunGUI();
void FinalizujKWFunGUI();

} // namespace kw

Q_DECLARE_OPERATORS_FOR_FLAGS(kw::TMsgDlgButtons)
