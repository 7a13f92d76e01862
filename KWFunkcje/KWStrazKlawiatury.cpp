#include "KWFunkcje/KWStrazKlawiatury.h"

#include <QCoreApplication>
#include <QKeyEvent>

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

TPolykaczWejscia::TPolykaczWejscia(TStanKlawiszy& p_Stan) : FStan(p_Stan)
{
    // Installed last, so it runs before every other application filter.
    QCoreApplication::instance()->installEventFilter(this);
}

TPolykaczWejscia::~TPolykaczWejscia()
{
    if (QCoreApplication::instance() != nullptr)
        QCoreApplication::instance()->removeEventFilter(this);
}

bool TPolykaczWejscia::eventFilter(QObject* p_Obiekt, QEvent* p_Zdarzenie)
{
    switch (p_Zdarzenie->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        FStan.Zarejestruj(p_Zdarzenie);
        return true;
    case QEvent::ShortcutOverride:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
        return true;
    default:
        return QObject::eventFilter(p_Obiekt, p_Zdarzenie);
    }
}

} // namespace kw
