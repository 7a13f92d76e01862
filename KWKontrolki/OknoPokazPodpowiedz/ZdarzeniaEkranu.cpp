/*
 * Passes Qt's focus-widget and focus-window changes on to one process-wide list of components. A
 * component joins the list in its constructor and leaves it in its destructor, and the list is
 * read from the back, so position decides who is called first. Both signals end in Rozeslij, which
 * walks a snapshot of the list; the shared FPrzerwij flag stops the walk, and reordering asked for
 * meanwhile waits in FDoAktywacji until no dispatch runs.
 */
#include "KWKontrolki/OknoPokazPodpowiedz/ZdarzeniaEkranu.h"

#include "platforma/Vcl/StrazWyjatkow.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace kw {

TKWCustomScreenEvents::TKWCustomScreenEvents(QObject* p_Owner) : QObject(p_Owner)
{
    TKWScreenMultiCaster::Instancja().Zarejestruj(this);
}

TKWCustomScreenEvents::~TKWCustomScreenEvents()
{
    TKWScreenMultiCaster::Instancja().Wyrejestruj(this);
}

void TKWCustomScreenEvents::Activate()
{
    TKWScreenMultiCaster::Instancja().Aktywuj(this);
}

void TKWCustomScreenEvents::CancelDispatch()
{
    TKWScreenMultiCaster::Instancja().FPrzerwij = true;
}

TKWScreenMultiCaster::TKWScreenMultiCaster()
{
    // qApp must already exist here, so the first component has to be created after the application
    // object.
    connect(qApp, &QApplication::focusChanged, this, [this] { ActiveControlChange(); });
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this] { ActiveFormChange(); });
}

TKWScreenMultiCaster& TKWScreenMultiCaster::Instancja()
{
    // Lives as long as the application object: its signals feed it.
    static TKWScreenMultiCaster* instancja = [] {
        auto* multicaster = new TKWScreenMultiCaster();
        multicaster->setParent(qApp);
        return multicaster;
    }();
    return *instancja;
}

void TKWScreenMultiCaster::Zarejestruj(TKWCustomScreenEvents* p_Komponent)
{
    FKomponenty.push_back(p_Komponent);
}

void TKWScreenMultiCaster::Wyrejestruj(TKWCustomScreenEvents* p_Komponent)
{
    std::erase(FKomponenty, p_Komponent);
    std::erase(FDoAktywacji, p_Komponent);
}

void TKWScreenMultiCaster::Aktywuj(TKWCustomScreenEvents* p_Komponent)
{
    if (FPoziomRozsylania > 0) {
        FDoAktywacji.push_back(p_Komponent);
        return;
    }
    if (std::find(FKomponenty.begin(), FKomponenty.end(), p_Komponent) == FKomponenty.end())
        return;
    std::erase(FKomponenty, p_Komponent);
    FKomponenty.push_back(p_Komponent);
}

void TKWScreenMultiCaster::ActiveControlChange()
{
    Rozeslij(&TKWCustomScreenEvents::FOnActiveControlChange);
}

void TKWScreenMultiCaster::ActiveFormChange()
{
    Rozeslij(&TKWCustomScreenEvents::FOnActiveFormChange);
}

void TKWScreenMultiCaster::Rozeslij(TNotifyEvent TKWCustomScreenEvents::*p_Zdarzenie)
{
    // Handlers may create or destroy components, which would invalidate iterators into
    // FKomponenty; one created now is not called in this walk.
    const std::vector<TKWCustomScreenEvents*> kolejnosc = FKomponenty;
    ++FPoziomRozsylania;
    // A handler that moves the focus starts a nested dispatch with its own cleared flag, so a
    // cancel inside it leaves the outer walk running.
    const bool przerwijWczesniej = FPrzerwij;
    FPrzerwij = false;
    for (auto it = kolejnosc.rbegin(); it != kolejnosc.rend() && !FPrzerwij; ++it) {
        // A handler may free another component.
        if (std::find(FKomponenty.begin(), FKomponenty.end(), *it) == FKomponenty.end())
            continue;
        // The copy keeps the function alive if the handler destroys its own component or replaces
        // itself while running.
        const TNotifyEvent zdarzenie = (*it)->*p_Zdarzenie;
        if (zdarzenie)
            ChronWywolanie([&] { zdarzenie(this); });
    }
    FPrzerwij = przerwijWczesniej;
    if (--FPoziomRozsylania > 0)
        return;
    // Replayed in the order asked: A then B leaves B last in the list, so B is called first.
    const std::vector<TKWCustomScreenEvents*> doAktywacji = std::move(FDoAktywacji);
    FDoAktywacji.clear();
    for (TKWCustomScreenEvents* komponent : doAktywacji)
        Aktywuj(komponent);
}

} // namespace kw
