/*
 * Keeps a process-wide list of live data modules and answers global name lookups from it.
 * Constructing a module calls the current added-notification; while a manager runs, that
 * notification appends the module to its list, and the one called on destruction takes it out
 * again. A lookup asks the registered routines in turn, one of which searches the manager's list.
 * Modules hold the name-space lock for reading while they notify, so replacing the notifications,
 * which takes it for writing, waits for calls in progress.
 */
#include "KWKontrolki/KWDataModuleManager.h"

#include "platforma/Wyjatki.h"

#include <QReadLocker>
#include <QWriteLocker>

#include <algorithm>

namespace kw {

namespace {

// Process-wide, built on first use and kept to the end of the process (modules
// may be destroyed on any thread, as late as static destruction).
struct TPrzestrzenNazw
{
    // Recursive because a notification may itself create or destroy a module on the same thread,
    // which takes the read lock again; a plain lock could deadlock there once a writer is waiting.
    QReadWriteLock Blokada{QReadWriteLock::Recursive};
    TDataModuleNotify Dodano;
    TDataModuleNotify Usunieto;
    QMutex BlokadaWyszukiwania;
    QList<TFindGlobalComponent> Wyszukiwanie;
};

TPrzestrzenNazw& Przestrzen()
{
    static auto* przestrzen = new TPrzestrzenNazw;
    return *przestrzen;
}

TKWDataModuleManager* GManager = nullptr;

// Read under the name-space lock: the unit's shutdown may run on another
// thread's lookup.
QObject* ZnajdzModul(const QString& p_Name)
{
    QReadLocker blokada(&GlobalNameSpace());
    return GManager != nullptr ? GManager->Znajdz(p_Name) : nullptr;
}

} // namespace

QReadWriteLock& GlobalNameSpace()
{
    return Przestrzen().Blokada;
}

TDataModuleNotify& AddDataModule()
{
    return Przestrzen().Dodano;
}

TDataModuleNotify& RemoveDataModule()
{
    return Przestrzen().Usunieto;
}

TKWDataModule::TKWDataModule(const QString& p_Name, QObject* p_Owner) : QObject(p_Owner)
{
    setObjectName(p_Name);
    // Read under the lock, so a manager cannot be swapped out mid-call.
    QReadLocker blokada(&GlobalNameSpace());
    // Empty when no manager or other code has installed a notification; calling an empty
    // std::function would throw.
    if (AddDataModule())
        AddDataModule()(this);
}

TKWDataModule::~TKWDataModule()
{
    QReadLocker blokada(&GlobalNameSpace());
    if (RemoveDataModule())
        RemoveDataModule()(this);
}

void RegisterFindGlobalComponentProc(TFindGlobalComponent p_Proc)
{
    TPrzestrzenNazw& p = Przestrzen();
    QMutexLocker blokada(&p.BlokadaWyszukiwania);
    // A routine is kept once at most, so the single removeOne in the unregister function is enough
    // to remove it.
    if (p_Proc != nullptr && !p.Wyszukiwanie.contains(p_Proc))
        p.Wyszukiwanie.append(p_Proc);
}

void UnregisterFindGlobalComponentProc(TFindGlobalComponent p_Proc)
{
    TPrzestrzenNazw& p = Przestrzen();
    QMutexLocker blokada(&p.BlokadaWyszukiwania);
    p.Wyszukiwanie.removeOne(p_Proc);
}

QObject* FindGlobalComponent(const QString& p_Name)
{
    QList<TFindGlobalComponent> procedury;
    {
        TPrzestrzenNazw& p = Przestrzen();
        QMutexLocker blokada(&p.BlokadaWyszukiwania);
        // The routines are called from a copy, with the mutex released, so a routine may register
        // or unregister another without deadlock.
        procedury = p.Wyszukiwanie;
    }
    for (auto it = procedury.crbegin(); it != procedury.crend(); ++it)
        if (QObject* wynik = (*it)(p_Name))
            return wynik;
    return nullptr;
}

TKWDataModuleManager::TKWDataModuleManager()
{
    QWriteLocker blokada(&GlobalNameSpace());
    // The saved notifications are not chained to, just put back by the destructor, so nested
    // managers must be destroyed in reverse order of creation.
    FOldAddDataModule = AddDataModule();
    FOldRemoveDataModule = RemoveDataModule();
    AddDataModule() = [this](TKWDataModule* p_Modul) { Dodaj(p_Modul); };
    RemoveDataModule() = [this](TKWDataModule* p_Modul) { Usun(p_Modul); };
}

TKWDataModuleManager::~TKWDataModuleManager()
{
    QWriteLocker blokada(&GlobalNameSpace());
    AddDataModule() = FOldAddDataModule;
    RemoveDataModule() = FOldRemoveDataModule;
}

void TKWDataModuleManager::Dodaj(TKWDataModule* p_Modul)
{
    FListaDM.LockList().append(p_Modul);
    FListaDM.UnlockList();
}

void TKWDataModuleManager::Usun(TKWDataModule* p_Modul)
{
    // Does nothing for a module that is not in the list, such as one created before the manager.
    FListaDM.LockList().removeOne(p_Modul);
    FListaDM.UnlockList();
}

TKWDataModule* TKWDataModuleManager::Znajdz(const QString& p_Name)
{
    // A module being destroyed waits for this lock in Usun, so the names compared here belong to
    // objects that still exist.
    QList<TKWDataModule*>& lista = FListaDM.LockList();
    TKWDataModule* wynik = nullptr;
    for (TKWDataModule* modul : lista) {
        if (QString::compare(modul->objectName(), p_Name, Qt::CaseInsensitive) == 0) {
            wynik = modul;
            break;
        }
    }
    FListaDM.UnlockList();
    return wynik;
}

TKWLockedDataModuleList& KWDataModuleList()
{
    KWAssert(GManager != nullptr, QStringLiteral("KWDataModuleManager nie został uruchomiony"));
    return GManager->Lista();
}

void InicjujKWDataModuleManager()
{
    if (GManager != nullptr)
        return;
    GManager = new TKWDataModuleManager;
    RegisterFindGlobalComponentProc(&ZnajdzModul);
}

void FinalizujKWDataModuleManager()
{
    UnregisterFindGlobalComponentProc(&ZnajdzModul);
    TKWDataModuleManager* manager = nullptr;
    {
        QWriteLocker blokada(&GlobalNameSpace());
        manager = GManager;
        // ZnajdzModul holds the read lock for its whole search, so once the pointer is cleared
        // under the write lock no such search is still using the manager and it can be deleted.
        GManager = nullptr;
    }
    delete manager;
}

} // namespace kw
