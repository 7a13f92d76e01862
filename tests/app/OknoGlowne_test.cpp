#include "app/OknoGlowne.h"

#include "KWFunkcje/KWFunGUI.h"
#include "KWFunkcje/KWMessageForm.h"
#include "KWFunkcje/Srodowisko.h"
#include "platforma/Wyjatki.h"
#include "tests/app/UstawieniaTestow.h"
#include "tests/wspolne/SerweryTestowe.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

using namespace kw;
using namespace kw::testy;

namespace {

// What the message dialogs were asked to show, answered by the hook.
struct Komunikat
{
    QString Tresc;
    TMsgDlgType Typ;
};
QList<Komunikat> Komunikaty;
// Run by the hook while the dialog would be open, i.e. still inside the handler.
std::function<void()> PodczasKomunikatu;

int Hak(const QString& Msg, TMsgDlgType DlgType, TMsgDlgButtons, int)
{
    Komunikaty.append({Msg, DlgType});
    if (PodczasKomunikatu)
        PodczasKomunikatu();
    return mrOk;
}

class OknoGlowne : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Komunikaty.clear();
        PodczasKomunikatu = nullptr;
        KWMessageDlgHook = &Hak;
        Okno.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Okno));
    }
    void TearDown() override
    {
        KWMessageDlgHook = nullptr;
        PodczasKomunikatu = nullptr;
    }

    TUstawieniaTestu Ustawienia;
    TfrmOknoGlowne Okno;
};

} // namespace

TEST_F(OknoGlowne, LooksAsDesigned)
{
    EXPECT_EQ(Okno.windowTitle(), "Tester pobierania Torvan Software " + VersionText());
    EXPECT_EQ(Okno.size(), QSize(478, 472));
    EXPECT_EQ(Okno.minimumSize(), Okno.maximumSize()) << "not resizable";
    EXPECT_EQ(Okno.font().family(), QString("Tahoma"));
    EXPECT_EQ(Okno.font().pixelSize(), 11);
    const QPoint srodekEkranu = QGuiApplication::primaryScreen()->availableGeometry().center();
    EXPECT_LE((Okno.geometry().center() - srodekEkranu).manhattanLength(), 4);

    EXPECT_EQ(Okno.Naglowek->text(), QString("Tester pobierania"));
    EXPECT_EQ(Okno.Naglowek->y(), 0);
    EXPECT_EQ(Okno.butTest->text(), QString("Test"));
    EXPECT_EQ(Okno.butTest->geometry(), QRect(10, 44, 75, 25));
    EXPECT_EQ(Okno.edKlientHttp->pos(), QPoint(10, 88));
    EXPECT_EQ(Okno.edKlientHttp->width(), 460);
    EXPECT_EQ(Okno.lblKlientHttp->text(), QString("Nazwa klienta http:"));
    EXPECT_EQ(Okno.lblKlientHttp->x(), 10);
    EXPECT_LE(Okno.lblKlientHttp->geometry().bottom(), 88) << "the label sits above its edit";
    EXPECT_EQ(Okno.edKlientHttp->text(), QString("Mozilla/3.0 (compatible; TorvanSoftware Library)"));
}

TEST_F(OknoGlowne, TestSendsTheClientNameAndReportsSuccess)
{
    SerwerHttps www;
    SerwerHttps aktualizacje;
    www.Ustaw("/nbp/datybraktabel.txt", {});
    aktualizacje.Ustaw("/serwis/aktualizacje.php", {});
    UstawSerwerWWW(www.Host());
    UstawSerwerAktualizacji(aktualizacje.Host());
    UstawPlikCA(www.PlikCA());

    // Copied unchanged, surrounding spaces included; empty sends no header at all.
    for (const QString& nazwa : {QString(" Klient testowy/1.0 "), QString()}) {
        www.WyczyscZadania();
        aktualizacje.WyczyscZadania();
        Komunikaty.clear();
        Okno.edKlientHttp->setText(nazwa);
        QTest::mouseClick(Okno.butTest, Qt::LeftButton);

        ASSERT_EQ(Komunikaty.size(), 1);
        EXPECT_EQ(Komunikaty[0].Tresc, QString("Pobieranie zakończone sukcesem."));
        EXPECT_EQ(Komunikaty[0].Typ, TMsgDlgType::mtInformation);
        EXPECT_EQ(NazwaKlientaHttp(), nazwa) << "the name stays in force for later transfers";
        ASSERT_EQ(www.Zadania().size(), 1);
        ASSERT_EQ(aktualizacje.Zadania().size(), 1);
        for (const SerwerHttp* serwer : std::initializer_list<const SerwerHttp*>{&www, &aktualizacje}) {
            const ZadanieHttp zadanie = serwer->Zadania()[0];
            if (nazwa.isEmpty()) {
                EXPECT_FALSE(zadanie.Naglowek("User-Agent").has_value());
            } else {
                EXPECT_TRUE(zadanie.Glowa.contains("\r\nUser-Agent: " + nazwa.toUtf8() + "\r\n"))
                    << zadanie.Glowa.toStdString();
            }
        }
    }
}

TEST_F(OknoGlowne, RefusesToCloseWhileTheTestRuns)
{
    UstawSerwerWWW("w");
    UstawSerwerAktualizacji("a");
    UstawTrybOffline(true);

    bool zamknieto = true;
    bool przyciskAktywny = true;
    PodczasKomunikatu = [&] {
        przyciskAktywny = Okno.butTest->isEnabled();
        zamknieto = Okno.close();
    };
    QTest::mouseClick(Okno.butTest, Qt::LeftButton);

    EXPECT_FALSE(zamknieto);
    EXPECT_FALSE(przyciskAktywny);
    ASSERT_EQ(Komunikaty.size(), 1);
    EXPECT_EQ(Komunikaty[0].Tresc, QString("Błąd testu https://w/nbp:\rwłączony tryb offline\rBłąd testu "
                                           "https://a:\rwłączony tryb offline"));
    EXPECT_EQ(Komunikaty[0].Typ, TMsgDlgType::mtError);

    EXPECT_TRUE(Okno.isVisible());
    EXPECT_TRUE(Okno.butTest->isEnabled());
    EXPECT_FALSE(Okno.CzyTestTrwa());
    EXPECT_TRUE(Okno.close()) << "after the test the window closes";
}

TEST_F(OknoGlowne, ExceptionInTheHandlerIsReportedAsAnError)
{
    UstawTrybOffline(true);
    PodczasKomunikatu = [] {
        if (Komunikaty.size() == 1)
            throw KWException("błąd okna");
    };
    QTest::mouseClick(Okno.butTest, Qt::LeftButton);

    ASSERT_EQ(Komunikaty.size(), 2);
    EXPECT_EQ(Komunikaty[1].Tresc, QString("błąd okna"));
    EXPECT_EQ(Komunikaty[1].Typ, TMsgDlgType::mtError);
    EXPECT_TRUE(Okno.butTest->isEnabled());
}

TEST_F(OknoGlowne, InSilentModeTheTestShowsNoDialog)
{
    KWMessageDlgHook = nullptr;
    KWMessageDlgSilent = true;
    UstawTrybOffline(true);
    QTest::mouseClick(Okno.butTest, Qt::LeftButton);
    KWMessageDlgSilent = false;

    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    for (const QWidget* okno : QApplication::topLevelWidgets())
        EXPECT_EQ(qobject_cast<const TKWMessageForm*>(okno), nullptr);
    EXPECT_TRUE(Okno.butTest->isEnabled());
}
