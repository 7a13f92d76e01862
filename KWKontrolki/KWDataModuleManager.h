// The registry of data modules: a process-wide, thread-safe list of the data
// modules that exist, and the global lookup of a module by name that resolves
// references to components of other modules.
//
// The first half stands in for the class library's part: the data-module
// class, its added/removed notifications (swapped only under the global
// name-space lock), and the global component lookup routines. The second half
// is the manager that keeps the list.
#pragma once

#include <QList>
#include <QMutex>
#include <QObject>
#include <QReadWriteLock>
#include <QString>

#include <functional>

namespace kw {

class TKWDataModule;

// --- The class library's side ---

using TDataModuleNotify = std::function<void(TKWDataModule*)>;

// Guards the two notifications below (taken for writing to replace them).
QReadWriteLock& GlobalNameSpace();
// The current notifications; read and replaced under GlobalNameSpace.
TDataModuleNotify& AddDataModule();
TDataModuleNotify& RemoveDataModule();

// A non-visual container of components; its Name is the object name. Tells
// the notifications when it is created and when it is destroyed, on any
// thread.
class TKWDataModule : public QObject
{
    Q_OBJECT

public:
    explicit TKWDataModule(const QString& p_Name, QObject* p_Owner = nullptr);
    ~TKWDataModule() override;

    QString Name() const { return objectName(); }
};

// Global component lookup: the routines registered are asked, the most
// recent first, and the first answer that is not null wins.
using TFindGlobalComponent = QObject* (*)(const QString& p_Name);
void RegisterFindGlobalComponentProc(TFindGlobalComponent p_Proc);
void UnregisterFindGlobalComponentProc(TFindGlobalComponent p_Proc);
QObject* FindGlobalComponent(const QString& p_Name);

// --- The manager ---

// A list with its own lock; a reader locks it while it reads. The lock is
// re-entrant: a reader holding it may look a module up, or create or free
// one, on the same thread.
class TKWLockedDataModuleList
{
public:
    QList<TKWDataModule*>& LockList()
    {
        FBlokada.lock();
        return FLista;
    }
    void UnlockList() { FBlokada.unlock(); }

private:
    QRecursiveMutex FBlokada;
    QList<TKWDataModule*> FLista;
};

class TKWDataModuleManager
{
public:
    // Installs the manager's notifications, saving those in place.
    TKWDataModuleManager();
    // Puts the saved notifications back.
    ~TKWDataModuleManager();
    TKWDataModuleManager(const TKWDataModuleManager&) = delete;
    TKWDataModuleManager& operator=(const TKWDataModuleManager&) = delete;

    TKWLockedDataModuleList& Lista() { return FListaDM; }
    // The first module, in the order they were added, whose name equals
    // p_Name without regard to case; null when none. The pointer is safe to
    // use only while the module is known to live (main-thread modules).
    TKWDataModule* Znajdz(const QString& p_Name);

private:
    void Dodaj(TKWDataModule* p_Modul);
    void Usun(TKWDataModule* p_Modul);

    TDataModuleNotify FOldAddDataModule;
    TDataModuleNotify FOldRemoveDataModule;
    TKWLockedDataModuleList FListaDM;
};

// The process-wide list (the unit's manager must be started).
TKWLockedDataModuleList& KWDataModuleList();

// Unit start-up and shutdown: the manager, then the lookup routine; shutdown
// in the reverse order.
void InicjujKWDataModuleManager();
void FinalizujKWDataModuleManager();

} // namespace kw
