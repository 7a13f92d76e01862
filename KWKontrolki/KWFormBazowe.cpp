/*
 * Carries the question whether a window is hint-like from the asker to the window and back. The
 * asker sends an event whose type is registered under a name; the window's event() writes the
 * answer into that event, but only once its hook is installed. The hook is installed by
 * AfterConstruction, which PoKonstrukcji runs at most once.
 */
#include "KWKontrolki/KWFormBazowe.h"

#include <QCoreApplication>
#include <QHash>
#include <QMutex>
#include <QPointer>

namespace kw {

namespace {

QMutex& BlokadaKomunikatow()
{
    static QMutex blokada;
    return blokada;
}

QHash<QString, int>& Komunikaty()
{
    static QHash<QString, int> komunikaty;
    return komunikaty;
}

QPointer<QWidget>& GlowneOkno()
{
    // The pointer turns null by itself when the window is destroyed.
    static QPointer<QWidget> okno;
    return okno;
}

} // namespace

QEvent::Type ZarejestrujKomunikat(const QString& p_Nazwa)
{
    // Held over both lookup and insert, so two threads asking for one name cannot register two
    // types.
    QMutexLocker blokada(&BlokadaKomunikatow());
    auto& komunikaty = Komunikaty();
    auto it = komunikaty.constFind(p_Nazwa);
    if (it != komunikaty.constEnd())
        return static_cast<QEvent::Type>(*it);
    const int typ = QEvent::registerEventType();
    komunikaty.insert(p_Nazwa, typ);
    return static_cast<QEvent::Type>(typ);
}

QEvent::Type KomunikatCzyOknoPodpowiedzi()
{
    static const QEvent::Type typ = ZarejestrujKomunikat(QStringLiteral("CzyOknoPodpowiedzi"));
    return typ;
}

qintptr ZapytajCzyOknoPodpowiedzi(QWidget* p_Okno)
{
    if (!p_Okno)
        return 0;
    TKomunikatOkna zapytanie(KomunikatCzyOknoPodpowiedzi());
    // Delivery finishes before sendEvent returns, so the event can live on the stack and its
    // answer be read at once.
    QCoreApplication::sendEvent(p_Okno, &zapytanie);
    return zapytanie.Wynik;
}

QWidget* GlowneOknoAplikacji()
{
    return GlowneOkno();
}

void UstawGlowneOknoAplikacji(QWidget* p_Okno)
{
    GlowneOkno() = p_Okno;
}

TKWFormBazowe::TKWFormBazowe(QWidget* p_Owner) : QDialog(p_Owner) {}

TKWFormBazowe::~TKWFormBazowe() = default;

void TKWFormBazowe::PoKonstrukcji()
{
    if (FPoKonstrukcji)
        return;
    // Set before the call, so a nested call from AfterConstruction does not run it again.
    FPoKonstrukcji = true;
    AfterConstruction();
}

int TKWFormBazowe::exec()
{
    // The modal flag must drop even when the loop is left by an exception.
    struct TPoziom
    {
        // A counter, not a flag, so nested loops are counted correctly.
        int& Poziom;
        explicit TPoziom(int& p_Poziom) : Poziom(p_Poziom) { ++Poziom; }
        ~TPoziom() { --Poziom; }
    } poziom(FPoziomModalny);
    return QDialog::exec();
}

qintptr TKWFormBazowe::OdpowiedzCzyOknoPodpowiedzi() const
{
    if (CzyModalny() || GlowneOknoAplikacji() == this)
        return 0;
    return OdpowiedzOknaPodpowiedzi;
}

void TKWFormBazowe::AfterConstruction()
{
    ZainstalujWndProc();
}

void TKWFormBazowe::ZainstalujWndProc()
{
    FHakZainstalowany = true;
}

void TKWFormBazowe::OdinstalujWndProc() {}

bool TKWFormBazowe::event(QEvent* p_Zdarzenie)
{
    if (FHakZainstalowany && p_Zdarzenie->type() == KomunikatCzyOknoPodpowiedzi()) {
        // The cast relies on the type number alone: events of this type must be TKomunikatOkna
        // objects.
        static_cast<TKomunikatOkna*>(p_Zdarzenie)->Wynik = OdpowiedzCzyOknoPodpowiedzi();
        return true;
    }
    return QDialog::event(p_Zdarzenie);
}

} // namespace kw
