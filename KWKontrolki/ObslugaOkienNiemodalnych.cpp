/*
 * Keeps track of open modeless windows in three process-wide stores, a plain list, a map by window
 * class and a map by frame class, and mirrors each registration as a checkable entry in one menu.
 * Registering stores the window and then adds its entry; unregistering takes both away and greys
 * the menu out once no entry is left. The stores live in one heap object, made on first use and
 * freed by Finalizuj. Windows, actions and the menu are held through QPointer, so whatever Qt
 * destroys first reads as null here and is swept out by UsunMartwe.
 */
#include "KWKontrolki/ObslugaOkienNiemodalnych.h"

#include "platforma/Vcl/StrazWyjatkow.h"
#include "platforma/Wyjatki.h"

#include <QAction>
#include <QActionGroup>
#include <QList>
#include <QMenu>
#include <QPointer>
#include <QSet>
#include <QWidget>

#include <map>

namespace kw {

namespace {

// Ties one menu entry to its window. Either half can vanish on its own, the window when it is
// destroyed or the action along with its menu; UsunMartwe drops the pair once one of them is null.
struct TPozycjaMenu
{
    QPointer<QWidget> Okno;
    QPointer<QAction> Akcja;
};

using TMapaKlas = std::map<const QMetaObject*, QPointer<QWidget>>;

// Everything the registry remembers. It owns none of the widgets or actions, so deleting this
// object leaves the windows and the menu standing.
struct TStan
{
    QList<QPointer<QWidget>> Okna;
    TMapaKlas WgKlasy;
    TMapaKlas Ramki;
    QPointer<QMenu> Menu;
    // The fixed entries and the radio group, built under the menu on first use.
    QPointer<QAction> ZamknijWszystkie;
    QPointer<QAction> Separator;
    QPointer<QActionGroup> Grupa;
    QList<TPozycjaMenu> Pozycje;
    QPointer<QWidget> Oznaczone;
};

TStan* GStan = nullptr;

// Creates the stores on demand, so a call after Finalizuj starts over with empty ones and no menu.
// OznaczOkno and ZamknijOkna test GStan themselves, as they have nothing to do without stores.
TStan& Stan()
{
    if (GStan == nullptr)
        GStan = new TStan;
    return *GStan;
}

// Entries of windows that were destroyed without unregistering go quietly.
void UsunMartwe(TStan& p_Stan)
{
    p_Stan.Okna.removeIf([](const QPointer<QWidget>& p_Okno) { return p_Okno.isNull(); });
    std::erase_if(p_Stan.WgKlasy, [](const auto& p_Para) { return p_Para.second.isNull(); });
    std::erase_if(p_Stan.Ramki, [](const auto& p_Para) { return p_Para.second.isNull(); });
    // Runs backwards because removeAt shifts the later entries down. Deleting the action also
    // takes it out of the menu; deleting a null one does nothing.
    for (qsizetype i = p_Stan.Pozycje.size() - 1; i >= 0; --i) {
        TPozycjaMenu& pozycja = p_Stan.Pozycje[i];
        if (pozycja.Okno.isNull() || pozycja.Akcja.isNull()) {
            delete pozycja.Akcja.data();
            p_Stan.Pozycje.removeAt(i);
        }
    }
}

void PokazOkno(const QPointer<QWidget>& p_Okno)
{
    if (p_Okno.isNull())
        return;
    // raise() and activateWindow() do not bring a window back from its minimized state, so it is
    // restored first.
    if (p_Okno->isMinimized())
        p_Okno->showNormal();
    p_Okno->raise();
    p_Okno->activateWindow();
}

// True when the fixed entries exist and were made for the current menu. After UstawMenuOkien
// assigns another menu the parent differs, and DodajPozycje builds them anew there.
bool MenuMaStaleDlaMenu(const TStan& p_Stan)
{
    return !p_Stan.ZamknijWszystkie.isNull() && !p_Stan.Separator.isNull() &&
           p_Stan.ZamknijWszystkie->parent() == p_Stan.Menu;
}

void DodajPozycje(QWidget* p_Okno)
{
    TStan& stan = Stan();
    QMenu* menu = stan.Menu;
    if (menu == nullptr)
        return;
    if (!MenuMaStaleDlaMenu(stan)) {
        stan.ZamknijWszystkie = menu->addAction(QStringLiteral("Zamknij wszystkie otwarte okna"));
        QObject::connect(stan.ZamknijWszystkie, &QAction::triggered, menu, [] {
            ChronWywolanie([] {
                TObslugaOkienNiemodalnych::ZamknijOkna();
                if (QMenu* m = TObslugaOkienNiemodalnych::MenuOkien())
                    m->menuAction()->setEnabled(false);
            });
        });
        stan.Separator = menu->addSeparator();
        stan.Grupa = new QActionGroup(menu);
        stan.Grupa->setExclusive(true);
        menu->menuAction()->setVisible(true);
    }
    menu->menuAction()->setEnabled(true);
    QAction* akcja = menu->addAction(p_Okno->windowTitle());
    akcja->setCheckable(true);
    stan.Grupa->addAction(akcja);
    // Checked after joining the exclusive group, so that the group unchecks the previous entry and
    // the newest window is the marked one.
    akcja->setChecked(true);
    // The handler keeps a weak pointer: choosing the entry of a window already destroyed reaches
    // PokazOkno with null and does nothing.
    QPointer<QWidget> okno(p_Okno);
    QObject::connect(akcja, &QAction::triggered, menu, [okno] { ChronWywolanie([&] { PokazOkno(okno); }); });
    stan.Pozycje.append({okno, akcja});
}

// Removes the first entry found for the window. One registered both in the list and by class has
// two entries and loses one with each unregistering.
void UsunPozycje(QWidget* p_Okno)
{
    TStan& stan = Stan();
    for (qsizetype i = 0; i < stan.Pozycje.size(); ++i) {
        if (stan.Pozycje[i].Okno == p_Okno) {
            delete stan.Pozycje[i].Akcja.data();
            stan.Pozycje.removeAt(i);
            break;
        }
    }
    UsunMartwe(stan);
    QMenu* menu = stan.Menu;
    if (menu == nullptr)
        return;
    // Only the close-all command and the separator left.
    if (stan.Pozycje.isEmpty())
        menu->menuAction()->setEnabled(false);
}

// Lists the map's live windows, each once, even if one is registered under two frame classes.
// Being a copy, the list stays valid while closing windows erase themselves from the map.
QList<QPointer<QWidget>> OknaMapy(const TMapaKlas& p_Mapa)
{
    QList<QPointer<QWidget>> okna;
    for (const auto& [klasa, okno] : p_Mapa)
        if (!okno.isNull() && !okna.contains(okno))
            okna.append(okno);
    return okna;
}

// Closes each window once; answers those that accepted.
QSet<QWidget*> Zamknij(const QList<QPointer<QWidget>>& p_Okna)
{
    QSet<QWidget*> zamkniete;
    for (const QPointer<QWidget>& okno : p_Okna) {
        if (okno.isNull())
            continue;
        // Taken before close(), because the QPointer may be null afterwards. The address is only
        // compared later, not dereferenced.
        QWidget* wskaznik = okno.data();
        if (okno->close())
            zamkniete.insert(wskaznik);
    }
    return zamkniete;
}

// Looks for a live window that accepted the close yet still has a map entry. One that refused is
// not in p_Zamkniete and so does not count.
bool ZostalZamkniety(const TMapaKlas& p_Mapa, const QSet<QWidget*>& p_Zamkniete)
{
    for (const auto& [klasa, okno] : p_Mapa)
        if (!okno.isNull() && p_Zamkniete.contains(okno.data()))
            return true;
    return false;
}

} // namespace

QMenu* TObslugaOkienNiemodalnych::MenuOkien()
{
    return Stan().Menu;
}

void TObslugaOkienNiemodalnych::UstawMenuOkien(QMenu* p_Menu)
{
    Stan().Menu = p_Menu;
}

void TObslugaOkienNiemodalnych::RejestrujOkno(QWidget* p_Okno)
{
    KWAssert(p_Okno != nullptr, QStringLiteral("brak okna niemodalnego"));
    TStan& stan = Stan();
    UsunMartwe(stan);
    KWAssert(!stan.Okna.contains(p_Okno),
             QStringLiteral("nie można zarejestrować ponownie tego samego okna niemodalnego"));
    stan.Okna.append(p_Okno);
    DodajPozycje(p_Okno);
}

void TObslugaOkienNiemodalnych::WyrejestrujOkno(QWidget* p_Okno)
{
    TStan& stan = Stan();
    stan.Okna.removeOne(p_Okno);
    UsunPozycje(p_Okno);
}

bool TObslugaOkienNiemodalnych::ZarejestrowanoOkno(const QWidget* p_Okno)
{
    if (p_Okno == nullptr)
        return false;
    for (const QPointer<QWidget>& okno : Stan().Okna)
        if (okno.data() == p_Okno)
            return true;
    return false;
}

void TObslugaOkienNiemodalnych::RejestrujOknoWgKlasy(QWidget* p_Okno)
{
    KWAssert(p_Okno != nullptr, QStringLiteral("brak okna niemodalnego"));
    Stan().WgKlasy[p_Okno->metaObject()] = p_Okno;
    DodajPozycje(p_Okno);
}

void TObslugaOkienNiemodalnych::WyrejestrujOknoWgKlasy(QWidget* p_Okno)
{
    if (p_Okno == nullptr)
        return;
    Stan().WgKlasy.erase(p_Okno->metaObject());
    UsunPozycje(p_Okno);
}

// The match is exact: a window of a derived class is not found under its base. p_Okno is written
// in either case, null when the slot is missing or its window has been destroyed.
bool TObslugaOkienNiemodalnych::ZarejestrowanoOknoWgKlasy(const QMetaObject* p_KlasaOkna, QWidget*& p_Okno)
{
    TStan& stan = Stan();
    const auto it = stan.WgKlasy.find(p_KlasaOkna);
    p_Okno = it != stan.WgKlasy.end() ? it->second.data() : nullptr;
    return p_Okno != nullptr;
}

void TObslugaOkienNiemodalnych::RejestrujRamke(const QMetaObject* p_KlasaRamki, QWidget* p_Okno)
{
    KWAssert(p_Okno != nullptr && p_KlasaRamki != nullptr, QStringLiteral("brak okna niemodalnego"));
    Stan().Ramki[p_KlasaRamki] = p_Okno;
    DodajPozycje(p_Okno);
}

void TObslugaOkienNiemodalnych::WyrejestrujRamke(const QMetaObject* p_KlasaRamki)
{
    TStan& stan = Stan();
    const auto it = stan.Ramki.find(p_KlasaRamki);
    if (it == stan.Ramki.end())
        return;
    // Copied out first: erasing the node destroys it->second, and UsunPozycje still needs the
    // window.
    QPointer<QWidget> okno = it->second;
    stan.Ramki.erase(it);
    UsunPozycje(okno.data());
}

bool TObslugaOkienNiemodalnych::ZarejestrowanoRamke(const QMetaObject* p_KlasaRamki, QWidget*& p_Okno)
{
    TStan& stan = Stan();
    const auto it = stan.Ramki.find(p_KlasaRamki);
    p_Okno = it != stan.Ramki.end() ? it->second.data() : nullptr;
    return p_Okno != nullptr;
}

void TObslugaOkienNiemodalnych::OznaczOkno(const QWidget* p_Okno)
{
    if (GStan == nullptr || p_Okno == nullptr)
        return;
    for (const TPozycjaMenu& pozycja : GStan->Pozycje) {
        if (pozycja.Okno.data() == p_Okno && !pozycja.Akcja.isNull()) {
            // setChecked() does not emit triggered, so marking an entry does not run PokazOkno on
            // the window.
            pozycja.Akcja->setChecked(true);
            GStan->Oznaczone = pozycja.Okno;
            return;
        }
    }
}

void TObslugaOkienNiemodalnych::ZamknijOkna()
{
    if (GStan == nullptr)
        return;
    // Each window is closed once, from a copy of its store: closing unregisters
    // it, and one that refuses must not stop the operation.
    const QSet<QWidget*> ramki = Zamknij(OknaMapy(GStan->Ramki));
    KWAssert(!ZostalZamkniety(GStan->Ramki, ramki),
             QStringLiteral("błąd podczas zamykania ramek niemodalnych"));
    const QSet<QWidget*> klasy = Zamknij(OknaMapy(GStan->WgKlasy));
    KWAssert(!ZostalZamkniety(GStan->WgKlasy, klasy),
             QStringLiteral("błąd podczas zamykania okien niemodalnych"));
    const QList<QPointer<QWidget>> okna = GStan->Okna;
    Zamknij(okna);
    if (GStan != nullptr)
        UsunMartwe(*GStan);
}

void TObslugaOkienNiemodalnych::Finalizuj()
{
    delete GStan;
    GStan = nullptr;
}

} // namespace kw
