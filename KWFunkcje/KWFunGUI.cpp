/*
 * Routes message boxes to one of three answers and offers the window and keyboard helpers around
 * them. The shorter KWMessageDlg overloads end in the four-argument one, which tries the hook,
 * then silent mode, and only then opens a TKWMessageForm on the main thread. After a shown box,
 * KWWaitForKeyRelease guards against the Enter that closed it. InicjujKWFunGUI sets silent mode
 * and the key tracker those calls use; FinalizujKWFunGUI removes the tracker.
 */
#include "KWFunkcje/KWFunGUI.h"

#include "KWFunkcje/KWMessageForm.h"
#include "KWFunkcje/KWStrazKlawiatury.h"
#include "KWFunkcje/Srodowisko.h"
#include "platforma/Wyjatki.h"

#include <QApplication>
#include <QInputDialog>
#include <QPointer>
#include <QScreen>
#include <QThread>
#include <QTimer>

namespace kw {

std::atomic<TKWMessageDlgHook> KWMessageDlgHook{nullptr};
std::atomic<bool> KWMessageDlgSilent{false};

namespace {

int OdpowiedzCicha(TMsgDlgButtons p_Przyciski)
{
    // Yes with No (3) lacks the OK bit (4), so it answers mrYes; Retry with Cancel answers
    // mrCancel.
    if (p_Przyciski.testFlag(TMsgDlgBtn::mbOK))
        return mrOk;
    if (p_Przyciski.testFlag(TMsgDlgBtn::mbYes))
        return mrYes;
    return mrCancel;
}

bool CzyAplikacjaOkienkowa()
{
    return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
}

int PokazDialog(const QString& p_Tresc, TMsgDlgType p_Typ, TMsgDlgButtons p_Przyciski)
{
    // On the heap and watched: the parent may go away while the box is open.
    QPointer<TKWMessageForm> okno =
        new TKWMessageForm(p_Tresc, p_Typ, p_Przyciski, QApplication::activeWindow());
    const int wynik = okno->exec();
    // The box may have been destroyed with its parent while exec ran; its result is then dropped
    // and counts as Cancel.
    if (okno.isNull())
        return mrCancel;
    delete okno.data();
    return wynik;
}

} // namespace

bool CzyWatekGlowny()
{
    const QCoreApplication* aplikacja = QCoreApplication::instance();
    return aplikacja != nullptr && QThread::currentThread() == aplikacja->thread();
}

void WysrodkujNaEkranie(QWidget& p_Okno, const QScreen* p_Ekran)
{
    const QScreen* ekran = p_Ekran != nullptr ? p_Ekran : QGuiApplication::primaryScreen();
    if (ekran == nullptr)
        return;
    // Moving the centre of a rectangle at the origin gives the corner wanted: a 400 x 200 window
    // in an area 1920 x 1040 at (0, 0) lands at (760, 420).
    QRect obszar = p_Okno.rect();
    obszar.moveCenter(ekran->availableGeometry().center());
    p_Okno.move(obszar.topLeft());
}

void KWWaitForKeyRelease(int p_Key, int p_MaxWaitMs)
{
    if (!CzyWatekGlowny())
        return;
    TStanKlawiszy& stan = TStanKlawiszy::Instancja();
    // A key that is up needs no guard, and one that already has a global guard gets no second one.
    if (!stan.CzyWcisniety(p_Key) || TStrazKlawisza::GlobalnaDla(p_Key) != nullptr)
        return;
    // Owned by the application; it deletes itself once the key is released.
    new TStrazKlawisza(stan, p_Key, nullptr, p_MaxWaitMs);
}

int KWMessageDlg(const QString& Msg, TMsgDlgType DlgType)
{
    return KWMessageDlg(Msg, DlgType, TMsgDlgBtn::mbOK, 0);
}

int KWMessageDlg(const QString& Msg, TMsgDlgType DlgType, TMsgDlgButtons Buttons)
{
    return KWMessageDlg(Msg, DlgType, Buttons, 0);
}

int KWMessageDlg(const QString& Msg, TMsgDlgType DlgType, TMsgDlgButtons Buttons, int HelpCtx)
{
    // Loaded once into a local, so the pointer tested is the one called even if another thread
    // changes the hook meanwhile.
    if (const TKWMessageDlgHook hook = KWMessageDlgHook.load())
        return hook(Msg, DlgType, Buttons, HelpCtx);
    if (KWMessageDlgSilent.load())
        return OdpowiedzCicha(Buttons);
    KWAssert(CzyWatekGlowny(), QStringLiteral("KWMessageDlg poza głównym wątkiem"));
    // A console program has no windows: showing one would abort the process.
    KWAssert(CzyAplikacjaOkienkowa(), QStringLiteral("KWMessageDlg bez aplikacji okienkowej"));

    // The dialog guards itself against an Enter held when it opens; the Enter
    // that closes it must not act again in the window behind.
    int wynik = mrNone;
    try {
        wynik = PokazDialog(Msg, DlgType, Buttons);
    } catch (...) {
        KWWaitForKeyRelease(Qt::Key_Return);
        throw;
    }
    KWWaitForKeyRelease(Qt::Key_Return);
    return wynik;
}

bool KWInputQuery(const QString& p_Caption, const QString& p_Prompt, QString& p_Value)
{
    KWAssert(CzyWatekGlowny() && CzyAplikacjaOkienkowa(),
             QStringLiteral("KWInputQuery poza głównym wątkiem"));
    QPointer<QInputDialog> okno = new QInputDialog(QApplication::activeWindow());
    okno->setInputMode(QInputDialog::TextInput);
    okno->setWindowTitle(p_Caption);
    okno->setLabelText(p_Prompt);
    okno->setTextValue(p_Value);
    okno->setOkButtonText(QStringLiteral("OK"));
    okno->setCancelButtonText(QStringLiteral("Anuluj"));
    // exec runs first, so isNull sees whether the box survived it; a box that was destroyed counts
    // as not confirmed and its text is not read.
    const bool potwierdzono = okno->exec() == QDialog::Accepted && !okno.isNull();
    if (potwierdzono)
        p_Value = okno->textValue();
    delete okno.data();
    return potwierdzono;
}

void InicjujKWFunGUI()
{
    KWMessageDlgSilent = ServiceMode();
    if (CzyWatekGlowny())
        TStanKlawiszy::Instancja();
}

void FinalizujKWFunGUI()
{
    if (CzyWatekGlowny())
        TStanKlawiszy::Usun();
}

} // namespace kw
