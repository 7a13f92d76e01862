#include "KWFunkcje/KWStrazKlawiatury.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QList>
#include <QTimer>
#include <QWidget>

namespace kw {

QPointer<TStanKlawiszy> TStanKlawiszy::FInstancja;

TStanKlawiszy::TStanKlawiszy(QObject* p_Rodzic) : QObject(p_Rodzic)
{
    QCoreApplication::instance()->installEventFilter(this);
}

TStanKlawiszy& TStanKlawiszy::Instancja()
{
    // Owned by the application object, so it never outlives it.
    if (FInstancja.isNull())
        FInstancja = new TStanKlawiszy(QCoreApplication::instance());
    return *FInstancja;
}

void TStanKlawiszy::Usun()
{
    delete FInstancja.data();
}

int TStanKlawiszy::Normalizuj(int p_Key)
{
    return p_Key == Qt::Key_Enter ? Qt::Key_Return : p_Key;
}

bool TStanKlawiszy::CzyWcisniety(int p_Key) const
{
    return FWcisniete.contains(Normalizuj(p_Key));
}

void TStanKlawiszy::Zapomnij(int p_Key)
{
    FWcisniete.remove(Normalizuj(p_Key));
}

void TStanKlawiszy::Zarejestruj(const QEvent* p_Zdarzenie)
{
    const QEvent::Type typ = p_Zdarzenie->type();
    if (typ != QEvent::KeyPress && typ != QEvent::KeyRelease)
        return;
    const auto* klawisz = static_cast<const QKeyEvent*>(p_Zdarzenie);
    // Autorepeat comes as release/press pairs on some platforms: the key stays down.
    if (klawisz->isAutoRepeat())
        return;
    const int kod = Normalizuj(klawisz->key());
    if (typ == QEvent::KeyPress) {
        FWcisniete.insert(kod);
    } else if (FWcisniete.remove(kod)) {
        emit Zwolniony(kod);
    }
}

bool TStanKlawiszy::eventFilter(QObject* p_Obiekt, QEvent* p_Zdarzenie)
{
    Zarejestruj(p_Zdarzenie);
    return QObject::eventFilter(p_Obiekt, p_Zdarzenie);
}

namespace {

// The armed application-wide guards, at most one per key.
QList<QPointer<TStrazKlawisza>>& GuardyGlobalne()
{
    static QList<QPointer<TStrazKlawisza>> guardy;
    return guardy;
}

bool CzyKlawiatura(QEvent::Type p_Typ)
{
    return p_Typ == QEvent::KeyPress || p_Typ == QEvent::KeyRelease || p_Typ == QEvent::ShortcutOverride;
}

} // namespace

TStrazKlawisza::TStrazKlawisza(TStanKlawiszy& p_Stan, int p_Key, QWidget* p_Okno, int p_MaxWaitMs)
    : QObject(p_Okno != nullptr ? static_cast<QObject*>(p_Okno) : QCoreApplication::instance()),
      FStan(&p_Stan), FKey(TStanKlawiszy::Normalizuj(p_Key)), FOkno(p_Okno), FZOknem(p_Okno != nullptr)
{
    if (!p_Stan.CzyWcisniety(FKey))
        return;
    FUzbrojona = true;
    // Installed after the tracker, so it sees events first and must show the
    // tracker those it drops.
    QCoreApplication::instance()->installEventFilter(this);
    if (!FZOknem)
        GuardyGlobalne().append(this);
    // The release may have gone to another program: do not guard for ever.
    QTimer::singleShot(p_MaxWaitMs, this, [this] {
        if (FUzbrojona && !FStan.isNull())
            FStan->Zapomnij(FKey);
        Rozbroj();
    });
}

TStrazKlawisza::~TStrazKlawisza()
{
    GuardyGlobalne().removeAll(this);
    if (FUzbrojona && QCoreApplication::instance() != nullptr)
        QCoreApplication::instance()->removeEventFilter(this);
}

TStrazKlawisza* TStrazKlawisza::GlobalnaDla(int p_Key)
{
    const int kod = TStanKlawiszy::Normalizuj(p_Key);
    for (const QPointer<TStrazKlawisza>& straz : GuardyGlobalne())
        if (!straz.isNull() && straz->FKey == kod && straz->FUzbrojona)
            return straz.data();
    return nullptr;
}

void TStrazKlawisza::Rozbroj()
{
    if (!FUzbrojona)
        return;
    FUzbrojona = false;
    QCoreApplication::instance()->removeEventFilter(this);
    GuardyGlobalne().removeAll(this);
    if (!FZOknem)
        deleteLater();
}

bool TStrazKlawisza::CzyWZakresie(const QObject* p_Obiekt) const
{
    if (!FZOknem)
        return true;
    const auto* widzet = qobject_cast<const QWidget*>(p_Obiekt);
    return widzet != nullptr && !FOkno.isNull() && widzet->window() == FOkno.data();
}

bool TStrazKlawisza::eventFilter(QObject* p_Obiekt, QEvent* p_Zdarzenie)
{
    const QEvent::Type typ = p_Zdarzenie->type();
    if (!FUzbrojona || !CzyKlawiatura(typ) || !CzyWZakresie(p_Obiekt))
        return QObject::eventFilter(p_Obiekt, p_Zdarzenie);
    const auto* klawisz = static_cast<const QKeyEvent*>(p_Zdarzenie);
    const bool tenKlawisz = TStanKlawiszy::Normalizuj(klawisz->key()) == FKey;
    // Other keys go on unless a window is guarded: there they were typed
    // while the key was held, ahead of what the window shows.
    if (!tenKlawisz && !FZOknem)
        return QObject::eventFilter(p_Obiekt, p_Zdarzenie);
    if (!FStan.isNull())
        FStan->Zarejestruj(p_Zdarzenie);
    // Accepted, so no shortcut of the key fires in place of the dropped press.
    if (typ == QEvent::ShortcutOverride)
        p_Zdarzenie->accept();
    if (tenKlawisz && typ == QEvent::KeyRelease && !klawisz->isAutoRepeat())
        Rozbroj();
    return true;
}

} // namespace kw
