/*
 * Writes one dump of a window's widget tree, switched on by environment variables.
 * ZaplanujZrzutInterfejsu leaves a filter object on the window; the filter sees the first paint
 * event, queues the dump for a later pass of the event loop and then deletes itself. The event
 * loop must therefore run after the call, or nothing is written.
 */
#include "app/ZrzutInterfejsu.h"

#include "KWFunkcje/Srodowisko.h"
#include "platforma/Vcl/StrazWyjatkow.h"
#include "platforma/Vcl/ZrzutDrzewa.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace kw {

namespace {

// Waits for the window's first paint, then dumps once (after the paint has
// finished, so the layout is the one the user sees) and removes itself.
class TZrzutPoPierwszymMalowaniu : public QObject
{
public:
    TZrzutPoPierwszymMalowaniu(QWidget& p_Okno, QString p_Plik, bool p_Zakoncz)
        : QObject(&p_Okno), FOkno(&p_Okno), FPlik(std::move(p_Plik)), FZakoncz(p_Zakoncz)
    {
        p_Okno.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* p_Obiekt, QEvent* p_Zdarzenie) override
    {
        if (p_Obiekt == FOkno && p_Zdarzenie->type() == QEvent::Paint && !FZaplanowany) {
            // Set before the timer fires, so a second paint in between queues no second dump.
            FZaplanowany = true;
            QTimer::singleShot(0, this, [this] { Zrzuc(); });
        }
        // False passes the event on, so the window still paints.
        return false;
    }

private:
    void Zrzuc()
    {
        ChronWywolanie([this] {
            if (FOkno && !KWDumpWidgetTree(FOkno, FPlik))
                WriteErrorLog(QStringLiteral("Nie można zapisać zrzutu okna do pliku ") + FPlik);
            if (FZakoncz)
                QCoreApplication::exit(0);
        });
        deleteLater();
    }

    QPointer<QWidget> FOkno;
    QString FPlik;
    bool FZakoncz;
    bool FZaplanowany = false;
};

} // namespace

bool ZaplanujZrzutInterfejsu(QWidget& p_Okno)
{
    const QString plik = qEnvironmentVariable("KW_UI_DUMP");
    if (plik.isEmpty())
        return false;
    const bool zakoncz = qEnvironmentVariable("KW_UI_DUMP_QUIT") == QStringLiteral("1");
    // The window is the filter's QObject parent and frees it if no paint ever comes.
    new TZrzutPoPierwszymMalowaniu(p_Okno, plik, zakoncz);
    return true;
}

} // namespace kw
