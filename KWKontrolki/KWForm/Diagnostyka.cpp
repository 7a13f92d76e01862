// The diagnostics of vanished forms ("diag"): every idle turn notes the forms
// that exist; when their number changes, the forms noted before and gone now
// are written to a log, so a window that disappeared unexpectedly shows up.
#include "KWKontrolki/KWForm.h"

#include "KWFunkcje/Srodowisko.h"
#include "platforma/Vcl/StrazWyjatkow.h"

#include <QAbstractEventDispatcher>
#include <QApplication>

namespace kw {

namespace {

constexpr qint64 LimitDziennika = 102400;

// One instance holds the state shared by UstawDiagnostykeOkien, the idle handler and
// UpdateActions. CosZanotowano tells "nothing noted yet" from "noted an empty list"; without it
// the first check after switching on would compare against a list nobody filled.
struct TDiagnostyka
{
    bool Wlaczona = false;
    QString Plik;
    QStringList Zanotowane;
    bool CosZanotowano = false;
    bool WTrakcie = false;
    QMetaObject::Connection Bezczynnosc;
};

TDiagnostyka& Diagnostyka()
{
    static TDiagnostyka diagnostyka;
    return diagnostyka;
}

// Hidden forms are listed too, so hiding a form does not count as its disappearance. An entry
// looks like "name:Class", with the namespace already cut off by NazwaKlasy.
QStringList IstniejaceFormy()
{
    QStringList formy;
    for (QWidget* okno : QApplication::topLevelWidgets()) {
        if (auto* form = qobject_cast<TKWForm*>(okno))
            formy.append(form->objectName() + QLatin1Char(':') + TKWForm::NazwaKlasy(form->metaObject()));
    }
    return formy;
}

// WTrakcie stops re-entry: if an UpdateActions call runs a nested event loop, that loop's idle
// signal arrives here again and returns at once.
void PrzyBezczynnosci()
{
    TDiagnostyka& diagnostyka = Diagnostyka();
    if (diagnostyka.WTrakcie)
        return;
    diagnostyka.WTrakcie = true;
    ChronWywolanie([] {
        const QList<QWidget*> okna = QApplication::topLevelWidgets();
        for (QWidget* okno : okna) {
            auto* form = qobject_cast<TKWForm*>(okno);
            if (form && form->isVisible())
                form->UpdateActions();
        }
    });
    diagnostyka.WTrakcie = false;
}

// The old connection is dropped first, so repeated switching on leaves one handler per idle turn.
// Without an event dispatcher nothing is connected and Bezczynnosc stays empty.
void PodlaczBezczynnosc(bool p_Podlacz)
{
    TDiagnostyka& diagnostyka = Diagnostyka();
    QObject::disconnect(diagnostyka.Bezczynnosc);
    diagnostyka.Bezczynnosc = {};
    auto* dyspozytor = QAbstractEventDispatcher::instance(
        QCoreApplication::instance() ? QCoreApplication::instance()->thread() : nullptr);
    if (p_Podlacz && dyspozytor)
        diagnostyka.Bezczynnosc =
            QObject::connect(dyspozytor, &QAbstractEventDispatcher::aboutToBlock, &PrzyBezczynnosci);
}

} // namespace

void UstawDiagnostykeOkien(bool p_Wlaczona, const QString& p_Plik)
{
    TDiagnostyka& diagnostyka = Diagnostyka();
    diagnostyka.Wlaczona = p_Wlaczona;
    diagnostyka.Plik = p_Plik.isEmpty()
                           ? DataDirectory() + GetVersionProductName() + QStringLiteral("UpdateActions.txt")
                           : p_Plik;
    // Forgetting the old notes makes the first UpdateActions after switching on merely record the
    // forms, instead of reporting differences from an earlier session.
    diagnostyka.Zanotowane.clear();
    diagnostyka.CosZanotowano = false;
    PodlaczBezczynnosc(p_Wlaczona);
}

void InicjujKWForm()
{
    UstawDiagnostykeOkien(IsSwitch(QStringLiteral("diag")));
}

void FinalizujKWForm()
{
    UstawDiagnostykeOkien(false);
    MagazynPozycji::Wyczysc();
}

void TKWForm::UpdateActions()
{
    TDiagnostyka& diagnostyka = Diagnostyka();
    if (!diagnostyka.Wlaczona)
        return;
    const QStringList teraz = IstniejaceFormy();
    // Counts are compared, not contents: going from 3 forms to 2 writes a line, while one form
    // replaced by another between two idle turns does not.
    if (diagnostyka.CosZanotowano && teraz.size() != diagnostyka.Zanotowane.size()) {
        QStringList brak;
        for (const QString& form : diagnostyka.Zanotowane) {
            if (!teraz.contains(form))
                brak.append(form);
        }
        WriteErrorLog(objectName() + QLatin1Char(':') + NazwaKlasy(metaObject()) +
                          QStringLiteral(" - brak ") + brak.join(QLatin1Char(',')),
                      diagnostyka.Plik, LimitDziennika, true);
    }
    // The idle handler calls this for each visible form in turn. Storing the list here lets the
    // first form report a change and the following ones find equal counts, so one change gives one
    // log line.
    diagnostyka.Zanotowane = teraz;
    diagnostyka.CosZanotowano = true;
}

} // namespace kw
