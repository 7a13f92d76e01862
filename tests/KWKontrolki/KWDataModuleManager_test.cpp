/*
 * Exercises a process-wide registry of data modules: constructing a module enters it in a list,
 * destroying it takes it out, and FindGlobalComponent searches that list by name. Registration
 * goes through two replaceable notification functions, which the tests call under a read lock on
 * GlobalNameSpace and replace under a write lock. Direct access to the list is bracketed by
 * LockList and UnlockList. The later tests add threads, both competing for the list and
 * re-entering it while it is held.
 */
#include "KWKontrolki/KWDataModuleManager.h"

#include <QReadLocker>
#include <QWriteLocker>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

using namespace kw;

namespace {

// The unit as the program starts it, for each test.
class DataModuly : public ::testing::Test
{
protected:
    void SetUp() override { InicjujKWDataModuleManager(); }
    void TearDown() override { FinalizujKWDataModuleManager(); }
};

} // namespace

TEST_F(DataModuly, LookupByNameIgnoresCaseAndTakesTheFirst)
{
    EXPECT_EQ(FindGlobalComponent("dmX"), nullptr);
    {
        TKWDataModule dane("dmDane");
        EXPECT_EQ(FindGlobalComponent("DMDANE"), &dane);
        EXPECT_EQ(FindGlobalComponent("dmdane"), &dane);
        EXPECT_EQ(FindGlobalComponent("dmDan"), nullptr);
        EXPECT_EQ(FindGlobalComponent(""), nullptr);

        // "a" and "A" are the same name to the lookup, so the module registered first wins; once
        // it is freed, the second is found.
        auto pierwszy = std::make_unique<TKWDataModule>("a");
        TKWDataModule drugi("A");
        EXPECT_EQ(FindGlobalComponent("a"), pierwszy.get());
        pierwszy.reset();
        EXPECT_EQ(FindGlobalComponent("a"), &drugi);

        // The reference is to the live list, so it is read only between LockList and UnlockList;
        // the order is that of registration.
        QList<TKWDataModule*>& lista = KWDataModuleList().LockList();
        EXPECT_EQ(lista, (QList<TKWDataModule*>{&dane, &drugi}));
        KWDataModuleList().UnlockList();
    }
    EXPECT_EQ(FindGlobalComponent("dmDane"), nullptr);
}

TEST_F(DataModuly, AModuleAddedTwiceAndRemovedOnceIsStillFound)
{
    TKWDataModule modul("dmPodwojny");
    {
        QReadLocker blokada(&GlobalNameSpace());
        // The constructor has already registered the module, so this makes a second entry, and one
        // removal leaves it findable.
        AddDataModule()(&modul);
        RemoveDataModule()(&modul);
    }
    EXPECT_EQ(FindGlobalComponent("DMPODWOJNY"), &modul);
    {
        QReadLocker blokada(&GlobalNameSpace());
        RemoveDataModule()(&modul);
    }
    EXPECT_EQ(FindGlobalComponent("dmPodwojny"), nullptr);
}

TEST_F(DataModuly, TheManagerPutsTheEarlierNotificationsBack)
{
    int dodane = 0;
    TDataModuleNotify poprzednie;
    {
        QWriteLocker blokada(&GlobalNameSpace());
        poprzednie = AddDataModule();
        // The lambda refers to a local, so the earlier notification has to be restored before this
        // test returns.
        AddDataModule() = [&dodane](TKWDataModule*) { ++dodane; };
    }
    {
        TKWDataModuleManager manager;
        // Declared after the manager, the module is destroyed first, while the manager's
        // notifications are still in place.
        TKWDataModule modul("dmWewnatrz");
        // The saved notification is not called while the manager is installed.
        EXPECT_EQ(dodane, 0);
        EXPECT_EQ(manager.Znajdz("DMWEWNATRZ"), &modul);
        EXPECT_EQ(manager.Znajdz("inny"), nullptr);
    }
    TKWDataModule po("dmPo");
    // Only this module reached the counter: the manager's destructor had put the lambda back.
    EXPECT_EQ(dodane, 1);
    {
        QWriteLocker blokada(&GlobalNameSpace());
        AddDataModule() = poprzednie;
    }
}

TEST_F(DataModuly, ModulesComeAndGoOnOtherThreadsWhileTheMainThreadLooksUp)
{
    std::atomic<bool> koniec{false};
    std::vector<std::thread> watki;
    for (int w = 0; w < 2; ++w) {
        watki.emplace_back([w, &koniec] {
            for (int i = 0; i < 2000 && !koniec; ++i) {
                // Names repeat every seven rounds, so the main thread's "DM0_3" can meet a live
                // "dm0_3"; both modules are freed at the end of each round.
                TKWDataModule modul(QString("dm%1_%2").arg(w).arg(i % 7));
                TKWDataModule staly(QString("staly%1").arg(w));
            }
        });
    }
    // Only the answers' presence is racy; the lookups themselves must be safe.
    for (int i = 0; i < 2000; ++i)
        (void)FindGlobalComponent(QString("DM0_%1").arg(i % 7));
    // The flag cuts the loops short; only after the joins is the list final, and it must be empty
    // because every module has been freed.
    koniec = true;
    for (std::thread& watek : watki)
        watek.join();
    QList<TKWDataModule*>& lista = KWDataModuleList().LockList();
    EXPECT_TRUE(lista.isEmpty());
    KWDataModuleList().UnlockList();
}

TEST_F(DataModuly, AReaderHoldingTheListMayLookUpCreateAndFreeOnItsThread)
{
    // Run apart, so a lock that is not re-entrant fails the test instead of
    // hanging the run.
    std::atomic<bool> gotowe{false};
    bool znaleziony = false;
    bool nowyZnaleziony = false;
    qsizetype poZwolnieniu = -1;
    std::thread czytelnik([&] {
        TKWDataModule staly(QStringLiteral("dmStaly"));
        // The list stays locked by this thread through the lookups, the creation and the freeing
        // below.
        QList<TKWDataModule*>& lista = KWDataModuleList().LockList();
        znaleziony = FindGlobalComponent(QStringLiteral("DMSTALY")) == &staly;
        {
            TKWDataModule nowy(QStringLiteral("dmNowy"));
            nowyZnaleziony = FindGlobalComponent(QStringLiteral("dmNowy")) == &nowy;
        }
        // Only staly is left: nowy took itself out although the list was held.
        poZwolnieniu = lista.size();
        KWDataModuleList().UnlockList();
        gotowe = true;
    });
    // Waits up to about 5 seconds, 500 rounds of 10 ms.
    for (int i = 0; i < 500 && !gotowe; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (!gotowe) {
        czytelnik.detach();
        FAIL() << "the lookup under a held list never returned";
    }
    // The results are plain variables, so they are read only after the join.
    czytelnik.join();
    EXPECT_TRUE(znaleziony);
    EXPECT_TRUE(nowyZnaleziony);
    EXPECT_EQ(poZwolnieniu, 1);
}
