// The hint window's links: what a click on each kind of target does.
#include "KWFunkcje/KWFunGUI.h"
#include "KWFunkcje/Srodowisko.h"
#include "KWKontrolki/OknoPokazPodpowiedz/LinkiPodpowiedzi.h"
#include "KWKontrolki/OknoPokazPodpowiedz/OknoPodpowiedzi.h"
#include "platforma/Vcl/StrazWyjatkow.h"
#include "platforma/Wyjatki.h"

#include <QApplication>
#include <QDesktopServices>
#include <QProcess>
#include <QTimer>
#include <QUrl>

namespace kw {

// Sends a clicked link to the handler for its kind, which RodzajLinku decides from the target text
// alone.
void TOknoPodpowiedzi::OtworzLink(int p_NrLinku)
{
    // Link numbers start at 1 and the list at 0, so link 1 reads entry 0. A number outside the
    // list gives an empty string.
    const QString cel = FUklad.Tresc.TresciLinkow.value(p_NrLinku - 1);
    switch (RodzajLinku(cel)) {
    case TRodzajLinku::rlWww:
        if (!OpenWebAddress(cel.trimmed()))
            qWarning("Nie można otworzyć adresu: %s", qUtf8Printable(cel));
        break;
    case TRodzajLinku::rlFtp:
        // The web-address routine would put "http://" in front of it.
        QDesktopServices::openUrl(QUrl(cel.trimmed()));
        break;
    case TRodzajLinku::rlPoczta:
        WyslijMail(cel);
        break;
    case TRodzajLinku::rlCentrumWiadomosci:
        // No message centre is installed in this system.
        QApplication::beep();
        break;
    case TRodzajLinku::rlProcedura:
        if (!FProcLinkOnClick)
            throw KWException(QStringLiteral("brak procedury"));
        FProcLinkOnClick(ResztaLinku(cel));
        break;
    case TRodzajLinku::rlInny:
        if (!cel.trimmed().isEmpty()) {
            int wynik = 0;
            if (!RunProgram(cel.trimmed(), wynik))
                qWarning("Nie można otworzyć: %s (%d)", qUtf8Printable(cel), wynik);
        }
        break;
    }
}

// Starts the mail program and returns without waiting; the outcome arrives later in KoniecMaila. A
// non-null FPoczta means one is still running, and a further click is then ignored.
void TOknoPodpowiedzi::WyslijMail(const QString& p_Cel)
{
    if (FPoczta != nullptr)
        return;
    const TDanePoczty dane = RozbierzMailto(p_Cel);
    const int zalaczniki = SprawdzZalaczniki(dane.Zalaczniki);
    // Set before the attachment check, because KoniecMaila returns at once when this flag is false
    // and the error would go unreported.
    FTrwaWysMaila = true;
    Zegar->stop();
    UstawNaWierzchu(false);
    if (zalaczniki != MapiSukces) {
        KoniecMaila(zalaczniki);
        return;
    }
    FPoczta = new QProcess(this);
    connect(FPoczta, &QProcess::finished, this, [this](int p_Kod, QProcess::ExitStatus p_Stan) {
        // The exit code has a meaning only after a normal exit; a crash counts as MapiBlad.
        ChronWywolanie([&] { KoniecMaila(p_Stan == QProcess::NormalExit ? WynikPoczty(p_Kod) : MapiBlad); });
    });
    // A program that fails to start never emits finished, so it has to be ended here. A crash does
    // emit finished and is left to that handler.
    connect(FPoczta, &QProcess::errorOccurred, this, [this](QProcess::ProcessError p_Blad) {
        if (p_Blad == QProcess::FailedToStart)
            ChronWywolanie([&] { KoniecMaila(MapiBlad); });
    });
    FPoczta->start(ProgramPoczty(), ArgumentyPoczty(dane));
}

void TOknoPodpowiedzi::KoniecMaila(int p_Wynik)
{
    if (!FTrwaWysMaila)
        return;
    if (FPoczta != nullptr) {
        // Deleted later because this can run inside a signal of the same process object.
        FPoczta->deleteLater();
        FPoczta = nullptr;
    }
    try {
        if (p_Wynik != MapiSukces)
            KWMessageDlg(TekstBleduMAPI(p_Wynik), TMsgDlgType::mtWarning);
    } catch (...) {
        FTrwaWysMaila = false;
        throw;
    }
    FTrwaWysMaila = false;
    if (FStanOknaPodp == TStanOknaPodp::sopZamkniete) {
        // Closed while the composer ran: finish the close now.
        close();
        return;
    }
    // Undoes what WyslijMail suspended: the window's stacking order and its time limit.
    UstawKolejnosc(QGuiApplication::applicationState() == Qt::ApplicationActive);
    RestartujLimit();
}

} // namespace kw
