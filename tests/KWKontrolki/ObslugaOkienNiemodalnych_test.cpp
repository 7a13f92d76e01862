/*
 * Drives the static registry TObslugaOkienNiemodalnych through a real QMenu and checks that its
 * stores and the menu entries stay in step. A window can be registered on its own, by its class,
 * or as the holder of a frame class, and its entry appears in the menu under the window's title.
 * The fixture gives the registry a new menu before a test and finalizes it afterwards, because
 * static state would otherwise reach the next test. Marking by activation and the freeing of
 * closed windows go through the event loop, so those checks wait.
 */
#include "KWKontrolki/ObslugaOkienNiemodalnych.h"
#include "tests/wspolne/Czekanie.h"

#include "KWKontrolki/KWForm.h"
#include "platforma/Wyjatki.h"

#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

using namespace kw;

namespace {

// A modeless window of its own class that also keeps the class and frame
// stores, leaving them when it closes, as a window of an application would.
class TOknoWgKlasy : public TKWForm
{
    Q_OBJECT

public:
    // The frame's meta-object is its key in the frame store; with null the window leaves just the
    // class store on closing.
    explicit TOknoWgKlasy(const QMetaObject* p_Ramka = nullptr) : FRamka(p_Ramka)
    {
        setWindowTitle("C");
        UstawOknoNiemodalne(true);
        // ZamknijOkna asserts when a window it has closed is still in a store, so both
        // registrations must end here.
        OnClose = [this](TCloseAction&) {
            TObslugaOkienNiemodalnych::WyrejestrujOknoWgKlasy(this);
            if (FRamka != nullptr)
                TObslugaOkienNiemodalnych::WyrejestrujRamke(FRamka);
        };
    }

private:
    const QMetaObject* FRamka;
};

// Stands for a frame class shown in a window.
class TRamkaTestowa : public QWidget
{
    Q_OBJECT
};

// Okna holds guarded pointers because some windows free themselves on closing; such an entry turns
// null, and TearDown then deletes nothing for it.
class OknaNiemodalne : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Menu = std::make_unique<QMenu>("Okna");
        // Hidden at the start, so that a test can see the registry make the menu visible on a
        // registration.
        Menu->menuAction()->setVisible(false);
        TObslugaOkienNiemodalnych::UstawMenuOkien(Menu.get());
    }
    void TearDown() override
    {
        // The windows are deleted outright, not closed, so one that refuses to close goes too. The
        // menu is destroyed last, after Finalizuj, because the registry was handed its raw
        // pointer.
        for (const QPointer<QWidget>& okno : Okna)
            delete okno.data();
        TObslugaOkienNiemodalnych::Finalizuj();
        Menu.reset();
    }

    // A registered modeless window, shown.
    TKWForm* Okno(const QString& p_Tytul)
    {
        auto* okno = new TKWForm;
        okno->setObjectName(p_Tytul);
        // The title has to be set before registration, since the tests expect it as the text of
        // the new entry.
        okno->setWindowTitle(p_Tytul);
        okno->ZarejestrujOknoNiemodalne();
        okno->show();
        Okna.append(okno);
        return okno;
    }

    // Renders the menu as one string per action: "-" for a separator and a trailing "*" for a
    // checked entry, so a marked window A reads "A*".
    QStringList Pozycje() const
    {
        QStringList pozycje;
        for (const QAction* akcja : Menu->actions())
            pozycje.append(akcja->isSeparator() ? QString("-")
                                                : akcja->text() + (akcja->isChecked() ? "*" : ""));
        return pozycje;
    }

    // Compares the bare action text, without the star that Pozycje adds, and gives null when
    // nothing matches.
    QAction* Pozycja(const QString& p_Tekst) const
    {
        for (QAction* akcja : Menu->actions())
            if (akcja->text() == p_Tekst)
                return akcja;
        return nullptr;
    }

    std::unique_ptr<QMenu> Menu;
    QList<QPointer<QWidget>> Okna;
};

} // namespace

TEST_F(OknaNiemodalne, MenuListsTheWindowsAndMarksTheLastOne)
{
    TKWForm* a = Okno("A");
    // One registration brings the two fixed entries and the window's own, which is marked at once.
    EXPECT_EQ(Pozycje(), (QStringList{"Zamknij wszystkie otwarte okna", "-", "A*"}));
    EXPECT_TRUE(Menu->menuAction()->isVisible());
    EXPECT_TRUE(Menu->menuAction()->isEnabled());
    EXPECT_TRUE(TObslugaOkienNiemodalnych::ZarejestrowanoOkno(a));

    TKWForm* b = Okno("B");
    // The mark moves to the newest window; just one entry carries it.
    EXPECT_EQ(Pozycje(), (QStringList{"Zamknij wszystkie otwarte okna", "-", "A", "B*"}));
    TObslugaOkienNiemodalnych::OznaczOkno(a);
    EXPECT_EQ(Pozycje(), (QStringList{"Zamknij wszystkie otwarte okna", "-", "A*", "B"}));
    // The base form marks its entry whenever it is activated.
    b->activateWindow();
    KW_CZEKAJ_NA_ROWNE(Pozycje(), (QStringList{"Zamknij wszystkie otwarte okna", "-", "A", "B*"}));

    // A duplicate registration must throw; reaching the line after the call is itself the failure.
    try {
        TObslugaOkienNiemodalnych::RejestrujOkno(a);
        ADD_FAILURE() << "registered twice";
    } catch (const EAssertionFailed& e) {
        EXPECT_TRUE(
            QString(e.what()).contains("nie można zarejestrować ponownie tego samego okna niemodalnego"))
            << e.what();
    }

    TObslugaOkienNiemodalnych::WyrejestrujOkno(a);
    TObslugaOkienNiemodalnych::WyrejestrujOkno(b);
    // With the last window gone the fixed entries stay and the menu is greyed out, yet it remains
    // visible.
    EXPECT_EQ(Pozycje(), (QStringList{"Zamknij wszystkie otwarte okna", "-"}));
    EXPECT_FALSE(Menu->menuAction()->isEnabled());
    EXPECT_TRUE(Menu->menuAction()->isVisible());
    // Unregistering what is not there does nothing.
    TObslugaOkienNiemodalnych::WyrejestrujOkno(a);
    TObslugaOkienNiemodalnych::WyrejestrujRamke(&TRamkaTestowa::staticMetaObject);

    // A later registration reuses the fixed entries.
    TObslugaOkienNiemodalnych::RejestrujOkno(a);
    // The list is compared whole, so a second copy of the closing entry or of the separator would
    // fail here.
    EXPECT_EQ(Pozycje(), (QStringList{"Zamknij wszystkie otwarte okna", "-", "A*"}));
    EXPECT_TRUE(Menu->menuAction()->isEnabled());
}

TEST_F(OknaNiemodalne, ActivationMarksAWindowRegisteredThroughTheRegistry)
{
    // Registered by the application itself, not through the base form.
    QList<TKWForm*> okna;
    for (const char* tytul : {"A", "B"}) {
        auto* okno = new TKWForm;
        okno->setWindowTitle(tytul);
        Okna.append(okno);
        TObslugaOkienNiemodalnych::RejestrujOkno(okno);
        okno->show();
        // Activation needs a window that is really on screen, so the test stops here if it does
        // not appear.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(okno));
        okna.append(okno);
    }
    okna[1]->activateWindow();
    KW_CZEKAJ_NA_ROWNE(Pozycje(), (QStringList{"Zamknij wszystkie otwarte okna", "-", "A", "B*"}));
    // Going back to the older window moves the mark from B to A, which the order of registration
    // alone could not do.
    okna[0]->activateWindow();
    KW_CZEKAJ_NA_ROWNE(Pozycje(), (QStringList{"Zamknij wszystkie otwarte okna", "-", "A*", "B"}));
}

TEST_F(OknaNiemodalne, ClassAndFrameStoresFindTheirWindow)
{
    auto* c = new TOknoWgKlasy(&TRamkaTestowa::staticMetaObject);
    Okna.append(c);
    QWidget* znalezione = nullptr;
    // A failed lookup reports false and leaves null in the output argument.
    EXPECT_FALSE(
        TObslugaOkienNiemodalnych::ZarejestrowanoOknoWgKlasy(&TOknoWgKlasy::staticMetaObject, znalezione));
    EXPECT_EQ(znalezione, nullptr);

    // The same window enters two stores under two keys: its own class and the frame's class.
    TObslugaOkienNiemodalnych::RejestrujOknoWgKlasy(c);
    TObslugaOkienNiemodalnych::RejestrujRamke(&TRamkaTestowa::staticMetaObject, c);
    EXPECT_TRUE(
        TObslugaOkienNiemodalnych::ZarejestrowanoOknoWgKlasy(&TOknoWgKlasy::staticMetaObject, znalezione));
    EXPECT_EQ(znalezione, c);
    // The exact class counts, not a base.
    EXPECT_FALSE(
        TObslugaOkienNiemodalnych::ZarejestrowanoOknoWgKlasy(&TKWForm::staticMetaObject, znalezione));
    EXPECT_TRUE(TObslugaOkienNiemodalnych::ZarejestrowanoRamke(&TRamkaTestowa::staticMetaObject, znalezione));
    EXPECT_EQ(znalezione, c);
    // The store of single windows is separate and does not know a window registered by class or
    // frame.
    EXPECT_FALSE(TObslugaOkienNiemodalnych::ZarejestrowanoOkno(c));
    // Two registrations give two entries with the same title, and the later one, for the frame, is
    // marked.
    EXPECT_EQ(Pozycje(), (QStringList{"Zamknij wszystkie otwarte okna", "-", "C", "C*"}));

    TObslugaOkienNiemodalnych::WyrejestrujRamke(&TRamkaTestowa::staticMetaObject);
    EXPECT_FALSE(
        TObslugaOkienNiemodalnych::ZarejestrowanoRamke(&TRamkaTestowa::staticMetaObject, znalezione));
    TObslugaOkienNiemodalnych::WyrejestrujOknoWgKlasy(c);
    EXPECT_FALSE(
        TObslugaOkienNiemodalnych::ZarejestrowanoOknoWgKlasy(&TOknoWgKlasy::staticMetaObject, znalezione));
    // The menu is disabled once both registrations have ended, although the window itself still
    // exists.
    EXPECT_FALSE(Menu->menuAction()->isEnabled());

    // A window destroyed without unregistering is dropped quietly.
    TObslugaOkienNiemodalnych::RejestrujOknoWgKlasy(c);
    // Deleting also clears the guarded pointer in Okna, so TearDown does not delete the window a
    // second time.
    delete c;
    EXPECT_FALSE(
        TObslugaOkienNiemodalnych::ZarejestrowanoOknoWgKlasy(&TOknoWgKlasy::staticMetaObject, znalezione));
    EXPECT_EQ(znalezione, nullptr);
}

TEST_F(OknaNiemodalne, CloseAllClosesEveryStoreAndDisablesTheMenu)
{
    // Guarded pointers let the end of the test see that the closed windows were really freed.
    QPointer<TKWForm> a = Okno("A");
    QPointer<TKWForm> b = Okno("B");
    QPointer<TOknoWgKlasy> c = new TOknoWgKlasy(&TRamkaTestowa::staticMetaObject);
    Okna.append(c.data());
    c->show();
    TObslugaOkienNiemodalnych::RejestrujOknoWgKlasy(c);
    TObslugaOkienNiemodalnych::RejestrujRamke(&TRamkaTestowa::staticMetaObject, c);

    // Goes through the menu entry and not ZamknijOkna, so the link between the action and the
    // closing is tested too.
    Pozycja("Zamknij wszystkie otwarte okna")->trigger();
    QWidget* znalezione = nullptr;
    EXPECT_FALSE(TObslugaOkienNiemodalnych::ZarejestrowanoOkno(a));
    EXPECT_FALSE(TObslugaOkienNiemodalnych::ZarejestrowanoOkno(b));
    EXPECT_FALSE(
        TObslugaOkienNiemodalnych::ZarejestrowanoOknoWgKlasy(&TOknoWgKlasy::staticMetaObject, znalezione));
    EXPECT_FALSE(
        TObslugaOkienNiemodalnych::ZarejestrowanoRamke(&TRamkaTestowa::staticMetaObject, znalezione));
    EXPECT_EQ(Pozycje(), (QStringList{"Zamknij wszystkie otwarte okna", "-"}));
    EXPECT_FALSE(Menu->menuAction()->isEnabled());
    // Modeless windows free themselves when closed.
    KW_CZEKAJ_AZ(a.isNull() && b.isNull() && c.isNull());
}

TEST_F(OknaNiemodalne, AWindowThatRefusesStaysRegisteredAndNothingHangs)
{
    TKWForm* a = Okno("A");
    TKWForm* uparte = Okno("Uparte");
    // Clearing the flag vetoes the close. ZamknijOkna must then return with this window still open
    // and registered, not retry it for ever.
    uparte->OnCloseQuery = [](bool& p_MoznaZamknac) { p_MoznaZamknac = false; };
    TObslugaOkienNiemodalnych::ZamknijOkna();
    EXPECT_FALSE(TObslugaOkienNiemodalnych::ZarejestrowanoOkno(a));
    EXPECT_TRUE(TObslugaOkienNiemodalnych::ZarejestrowanoOkno(uparte));
    EXPECT_TRUE(uparte->isVisible());
    EXPECT_EQ(Pozycje(), (QStringList{"Zamknij wszystkie otwarte okna", "-", "Uparte*"}));
}

TEST_F(OknaNiemodalne, AClosedWindowLeftInAStoreFailsTheAssertion)
{
    // Plain widgets do not unregister themselves when they close.
    auto* ramka = new QWidget;
    Okna.append(ramka);
    ramka->show();
    // The frame store takes any widget as the holder, here one with no OnClose to take it out
    // again.
    TObslugaOkienNiemodalnych::RejestrujRamke(&TRamkaTestowa::staticMetaObject, ramka);
    try {
        TObslugaOkienNiemodalnych::ZamknijOkna();
        ADD_FAILURE() << "no assertion";
    } catch (const EAssertionFailed& e) {
        EXPECT_TRUE(
            QString(e.what()).contains(QString::fromUtf8("błąd podczas zamykania ramek niemodalnych")));
    }
    // Without this the leftover frame would raise its own assertion again, and the class store's
    // message below would not be reached.
    TObslugaOkienNiemodalnych::WyrejestrujRamke(&TRamkaTestowa::staticMetaObject);

    auto* okno = new QWidget;
    Okna.append(okno);
    okno->show();
    TObslugaOkienNiemodalnych::RejestrujOknoWgKlasy(okno);
    try {
        TObslugaOkienNiemodalnych::ZamknijOkna();
        ADD_FAILURE() << "no assertion";
    } catch (const EAssertionFailed& e) {
        EXPECT_TRUE(
            QString(e.what()).contains(QString::fromUtf8("błąd podczas zamykania okien niemodalnych")));
    }
}

TEST_F(OknaNiemodalne, ChoosingAnEntryRestoresAndRaisesTheWindow)
{
    TKWForm* a = Okno("A");
    // Opening B takes the mark from A, so the final check proves that choosing the entry moved it
    // back.
    Okno("B");
    ASSERT_TRUE(QTest::qWaitForWindowExposed(a));
    a->showMinimized();
    KW_CZEKAJ_AZ(a->isMinimized());
    Pozycja("A")->trigger();
    KW_CZEKAJ_AZ(!a->isMinimized());
    EXPECT_TRUE(a->isVisible());
    EXPECT_TRUE(Pozycja("A")->isChecked());
}

TEST_F(OknaNiemodalne, WithoutAMenuOnlyTheStoresAreKept)
{
    // Detaches the menu that SetUp installed. Registering, marking and unregistering must all work
    // without one, and the old menu must get no entries, not even the fixed ones.
    TObslugaOkienNiemodalnych::UstawMenuOkien(nullptr);
    TKWForm* a = Okno("A");
    EXPECT_TRUE(TObslugaOkienNiemodalnych::ZarejestrowanoOkno(a));
    EXPECT_TRUE(Menu->actions().isEmpty());
    TObslugaOkienNiemodalnych::OznaczOkno(a);
    TObslugaOkienNiemodalnych::WyrejestrujOkno(a);
    EXPECT_FALSE(TObslugaOkienNiemodalnych::ZarejestrowanoOkno(a));
}

#include "ObslugaOkienNiemodalnych_test.moc"
