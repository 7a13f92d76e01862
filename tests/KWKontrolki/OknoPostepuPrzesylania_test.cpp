// The transfer progress window: its texts for synthetic status records, and
// real downloads from loopback origins through the download tester's entry:
// when the window shows, the other windows disabled and re-enabled, the
// cursor, abort with "Przerwij" and the guard against a nested transfer.
#include "KWFunkcje/KWFunGUI.h"
#include "KWKontrolki/KWNaglowek.h"
#include "KWKontrolki/OknoPostepuPrzesylania.h"
#include "platforma/FormatSettings.h"
#include "platforma/Vcl/KursorEkranu.h"
#include "tests/KWFunkcje/PrzesylaczPlikuTestowe.h"
#include "tests/wspolne/Czekanie.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <stdexcept>

namespace kw {
namespace {

using namespace kw::testy;

// Durations are fractions of a day, so one second is 1/86400 and 61 * Sekunda stands for one
// minute and one second.
constexpr double Sekunda = 1.0 / 86400;

// "," in the expected text stands for the decimal separator of the settings.
QString ZSeparatorem(QString p_Tekst)
{
    // Works on its own copy of the text and replaces each comma, so an expected text cannot hold a
    // comma of its own. With "." as separator, "1,3 KB" becomes "1.3 KB".
    return p_Tekst.replace(QLatin1Char(','), FormatSettings().DecimalSeparator);
}

QString Tekst(const QWidget* p_Okno, const char* p_Nazwa)
{
    const auto* Etykieta = p_Okno->findChild<QLabel*>(QLatin1String(p_Nazwa));
    // A missing label yields "<brak>" and not an empty text, because an empty label is a valid
    // state that the tests also expect. A renamed label then fails the comparison and does not
    // crash the test.
    return Etykieta != nullptr ? Etykieta->text() : QStringLiteral("<brak>");
}

// Searches the top-level widgets by type and also finds a hidden window, so callers that mean "on
// the screen" must check isVisible as well. A null result means that no such window object exists,
// which is how the tests prove that a finished transfer has destroyed it.
TfrmPostepPrzesylania* OknoPostepu()
{
    for (QWidget* Okno : QApplication::topLevelWidgets())
        if (auto* Postep = qobject_cast<TfrmPostepPrzesylania*>(Okno))
            return Postep;
    return nullptr;
}

TEST(OknoPostepuPrzesylania, FormatujRozmiar)
{
    // The unit changes exactly at 1024, 0x100000 and 0x40000000 bytes. One byte below a boundary
    // keeps the smaller unit even when rounding fills it: 0xFFFFF / 1024 is 1023.999, shown as "1
    // 024,0 KB". 1280 / 1024 is 1.25, which gives "1,3 KB".
    const struct
    {
        quint64 Bajty;
        const char* Tekst;
    } Przypadki[] = {
        {0, "0"},
        {1023, "1 023"},
        {1024, "1,0 KB"},
        {1280, "1,3 KB"}, // half away from zero
        {0xFFFFF, "1 024,0 KB"},
        {0x100000, "1,0 MB"},
        {5242880, "5,0 MB"},
        {0x3FFFFFFF, "1 024,0 MB"},
        {1073741824, "1,0 GB"},
        {5ULL << 30, "5,0 GB"}, // beyond 32 bits
    };
    for (const auto& P : Przypadki)
        EXPECT_EQ(FormatujRozmiar(P.Bajty), ZSeparatorem(QString::fromUtf8(P.Tekst))) << P.Bajty;
}

TEST(OknoPostepuPrzesylania, TekstCzasuDoKonca)
{
    // Minutes appear from 60 s and hours from 3600 s, and once a larger part appears the smaller
    // ones are shown even when zero. The hour part depends on the whole value: a day and 5 s still
    // prints "0 godz. 0 min." although the day itself is dropped. Every text ends with a space.
    const struct
    {
        double Czas;
        const char* Tekst;
    } Przypadki[] = {
        {0, "0 sek. "},
        {59 * Sekunda, "59 sek. "},
        {60 * Sekunda, "1 min. 0 sek. "},
        {61 * Sekunda, "1 min. 1 sek. "},
        {3600 * Sekunda, "1 godz. 0 min. 0 sek. "},
        {(3 * 3600 + 2 * 60 + 5) * Sekunda, "3 godz. 2 min. 5 sek. "},
        {1 + 5 * Sekunda, "0 godz. 0 min. 5 sek. "}, // whole days are not shown
        {-90 * Sekunda, "0 sek. "},                  // an unknown size: no estimate
    };
    for (const auto& P : Przypadki)
        EXPECT_EQ(TekstCzasuDoKonca(P.Czas), QString::fromUtf8(P.Tekst)) << P.Czas * 86400;
}

TEST(OknoPostepuPrzesylania, TekstyZRekorduStatusu)
{
    TfrmPostepPrzesylania Okno;
    EXPECT_EQ(Okno.windowTitle(), "Przesyłanie pliku");
    // The download heading fits the designed width.
    EXPECT_EQ(Okno.width(), 360);
    EXPECT_EQ(Tekst(&Okno, "Label1"), "Przesyłanie pliku:");
    EXPECT_EQ(Tekst(&Okno, "labOnWork"), "?");
    auto* Pasek = Okno.findChild<QProgressBar*>(QStringLiteral("gaPasek"));
    ASSERT_NE(Pasek, nullptr);
    // Starts as true so that the first call has to write false; a call that left the flag alone
    // would be noticed.
    bool Przerwij = true;

    // The status is left at its default here, which the window takes as the start of a new item.
    // The progress label goes from "?" to empty, and the file label shows the target's name
    // without its directory.
    TDaneStatusu Dane;
    Dane.StatusText = QStringLiteral("Łączę...");
    Dane.Cel = QStringLiteral("katalog/plik.txt");
    Okno.PostepPrzesylania(Dane, Przerwij);
    EXPECT_FALSE(Przerwij);
    EXPECT_EQ(Okno.findChild<QStatusBar*>()->currentMessage(), "Łączę...");
    EXPECT_EQ(Tekst(&Okno, "labPliki"), "plik.txt");
    EXPECT_EQ(Tekst(&Okno, "labOnWork"), "");

    // The direction picks the file name: reading shows that of Cel, writing that of Zrodlo. The
    // bar is a percentage, so 1000 of 2000 gives 50. A maximum of 0 must give 0 without dividing,
    // and 250 of 100 must stop at 100. Transfer is already in KB/s and is only rounded, 1234.56 to
    // "1 234,6".
    const struct
    {
        const char* Nazwa;
        TWorkMode Kierunek;
        qint64 Max, Licznik;
        double Transfer;
        double Czas;
        int Pasek;
        const char* Plik;
        const char* OnWork;
        const char* Predkosc;
        const char* Pozostalo;
    } Przypadki[] = {
        {"rozmiar nieznany", TWorkMode::wmRead, 0, 12288, 0.5, -3 * Sekunda, 0, "plik.txt",
         "Pobrano: 12,0 KB z 0", "Prędkość transferu: 0,5 KB/s", "Szacowany czas do końca: 0 sek. "},
        {"w połowie", TWorkMode::wmRead, 2000, 1000, 1234.56, 61 * Sekunda, 50, "plik.txt",
         "Pobrano: 1 000 z 2,0 KB", "Prędkość transferu: 1 234,6 KB/s",
         "Szacowany czas do końca: 1 min. 1 sek. "},
        {"wysyłanie", TWorkMode::wmWrite, 5242880, 5242880, 10, 0, 100, "zrodlo.bin",
         "Wysłano: 5,0 MB z 5,0 MB", "Prędkość transferu: 10,0 KB/s", "Szacowany czas do końca: 0 sek. "},
        {"licznik ponad rozmiar", TWorkMode::wmRead, 100, 250, 1, 0, 100, "plik.txt", "Pobrano: 250 z 100",
         "Prędkość transferu: 1,0 KB/s", "Szacowany czas do końca: 0 sek. "},
    };
    for (const auto& P : Przypadki) {
        SCOPED_TRACE(P.Nazwa);
        TDaneStatusu D;
        D.StatusPrzesylacza = TStatusPrzesylacza::swPrzesyla;
        D.WorkMode = P.Kierunek;
        D.WorkCountMax = P.Max;
        D.WorkCount = P.Licznik;
        D.Transfer = P.Transfer;
        D.CzasDoKonca = P.Czas;
        D.Zrodlo = QStringLiteral("/tmp/x/zrodlo.bin");
        D.Cel = QStringLiteral("katalog/plik.txt");
        D.StatusText = QStringLiteral("Pobieram...");
        // The same window serves all rows, and the last two both expect 100, so the bar is cleared
        // first to prove that this call sets it.
        Pasek->setValue(0);
        Okno.PostepPrzesylania(D, Przerwij);
        EXPECT_EQ(Pasek->value(), P.Pasek);
        EXPECT_EQ(Tekst(&Okno, "labPliki"), QString::fromUtf8(P.Plik));
        EXPECT_EQ(Tekst(&Okno, "labOnWork"), ZSeparatorem(QString::fromUtf8(P.OnWork)));
        EXPECT_EQ(Tekst(&Okno, "labTransfer"), ZSeparatorem(QString::fromUtf8(P.Predkosc)));
        EXPECT_EQ(Tekst(&Okno, "labCzas"), QString::fromUtf8(P.Pozostalo));
    }

    // "Przerwij", Esc and a close from the window manager only raise the flag.
    Okno.show();
    // A dialog border without buttons: the frame does not resize.
    EXPECT_FALSE(Okno.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(Okno.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // Equal minimum and maximum sizes fix the window's size.
    EXPECT_EQ(Okno.minimumSize(), Okno.maximumSize());
    // The click is remembered inside the window until a status record is passed in. Dane still has
    // its default status here, so the next call begins a new item and drops the click.
    Okno.findChild<QPushButton*>(QStringLiteral("butPrzerwij"))->click();
    Okno.PostepPrzesylania(Dane, Przerwij);
    EXPECT_FALSE(Przerwij) << "a new item starts unaborted";
    // The close is refused, so the window stays visible, but it counts as an abort. The request is
    // handed over by the next call whose status is swPrzesyla.
    Okno.close();
    EXPECT_TRUE(Okno.isVisible());
    Dane.StatusPrzesylacza = TStatusPrzesylacza::swPrzesyla;
    Okno.PostepPrzesylania(Dane, Przerwij);
    EXPECT_TRUE(Przerwij);
    // The end status is what hides the window; the abort request alone did not.
    Dane.StatusPrzesylacza = TStatusPrzesylacza::swKoniecSukces;
    Okno.PostepPrzesylania(Dane, Przerwij);
    EXPECT_FALSE(Okno.isVisible());
}

TEST(OknoPostepuPrzesylania, OknoJestMalowaneGdySiePokazuje)
{
    TfrmPostepPrzesylania Okno;
    // Counts paint events sent to the window itself, not to its children. Returning false lets
    // each event go on to the window, so counting does not stop the painting.
    struct TLicznikMalowania : QObject
    {
        int Malowania = 0;
        bool eventFilter(QObject*, QEvent* p_Zdarzenie) override
        {
            if (p_Zdarzenie->type() == QEvent::Paint)
                ++Malowania;
            return false;
        }
    } Licznik;
    Okno.installEventFilter(&Licznik);
    TDaneStatusu Dane;
    Dane.Cel = QStringLiteral("plik.txt");
    bool Przerwij = false;
    Okno.PostepPrzesylania(Dane, Przerwij);
    // The timer fires inside a callback's event processing; the next one is
    // a second away, so the window is on the screen and painted at once.
    const TCursor Kursor = KursorEkranu();
    // Called directly in place of waiting for the timer. The checks below run with no event
    // processing of their own in between, so the call itself has to get the window exposed and
    // painted.
    Okno.TimerTimer();
    // Puts back the cursor read before the call, so that a change made while showing the window
    // does not carry over to later tests.
    UstawKursorEkranu(Kursor);
    ASSERT_TRUE(Okno.isVisible());
    // The native window is dereferenced next, hence an assertion that ends the test.
    ASSERT_NE(Okno.windowHandle(), nullptr);
    EXPECT_TRUE(Okno.windowHandle()->isExposed());
    EXPECT_GT(Licznik.Malowania, 0);
}

// What the test saw while the transfer ran, sampled from inside the
// callback's event processing.
struct TObserwacja
{
    // The flags are set by samples and not cleared by them, so a state seen once stays recorded
    // until the whole record is reset.
    bool OknoWidoczne = false;
    // Two separate flags, not one: a window that was enabled for a moment in mid-transfer leaves
    // both true, which a single last value would hide.
    bool InneWylaczone = false;
    bool InneWlaczone = false;
    bool KursorOczekiwania = false;
    QString Tytul;
    QString Naglowek;
};

// Adds to the transfer fixture a visible window that plays the rest of the application, and a
// timer that observes it. The transfer call blocks the test, so whatever happens during it can be
// seen only from timer callbacks that fire while the transfer processes events.
class TOknoPostepu : public TPrzesylanie
{
protected:
    void SetUp() override
    {
        TPrzesylanie::SetUp();
        // A global switch: silent mode suppresses the progress window, so each test starts with it
        // off.
        KWMessageDlgSilent = false;
        FInne.setObjectName(QStringLiteral("Inne"));
        FInne.resize(200, 100);
        FInne.show();
        FInne.activateWindow();
    }
    void TearDown() override
    {
        // Stopped before the base class cleans up, so that no sample runs against a
        // half-dismantled fixture.
        FProbkowanie.stop();
        TPrzesylanie::TearDown();
    }

    // Samples every 50 ms; p_Dodatkowo runs with each sample.
    void Probkuj(std::function<void()> p_Dodatkowo = {})
    {
        FProbkowanie.setInterval(50);
        // Call this once per test, since each call adds another connection. References captured by
        // p_Dodatkowo must outlive the transfer, as samples run inside it.
        QObject::connect(&FProbkowanie, &QTimer::timeout, [this, p_Dodatkowo] {
            if (TfrmPostepPrzesylania* Okno = OknoPostepu(); Okno != nullptr && Okno->isVisible()) {
                FObs.OknoWidoczne = true;
                FObs.Tytul = Okno->windowTitle();
                FObs.Naglowek = Okno->findChild<TKWNaglowek*>()->Caption();
            }
            (FInne.isEnabled() ? FObs.InneWlaczone : FObs.InneWylaczone) = true;
            if (QGuiApplication::overrideCursor() != nullptr &&
                QGuiApplication::overrideCursor()->shape() == Qt::WaitCursor)
                FObs.KursorOczekiwania = true;
            if (p_Dodatkowo)
                p_Dodatkowo();
        });
        FProbkowanie.start();
    }

    QWidget FInne;
    QTimer FProbkowanie;
    TObserwacja FObs;
};

TEST_F(TOknoPostepu, KrotkiTransferBezOkna)
{
    SerwerHttps Serwer;
    OdpowiedzTestowa Wolna;
    Wolna.Rozmiar = 3000;
    // 3000 bytes at 2000 a second end after about 1.5 s, before the 3000 ms passed as the last
    // argument of the download, so the window never becomes due.
    Wolna.BajtowNaSekunde = 2000; // about 1.5 s
    Serwer.Ustaw("/krotka", Wolna);
    UstawCzasOczekiwaniaNaDane(5000);
    Probkuj();
    TMemoryStream Strumien;
    EXPECT_EQ(PobierzDoStrumienia(Serwer.Adres("/krotka"), Strumien, {}, {}, {}, true, 3000), "");
    EXPECT_EQ(Strumien.Bytes(), WzorTresci(3000));
    // The stream is handed back at its start, so the caller can read it without seeking.
    EXPECT_EQ(Strumien.Position(), 0);
    EXPECT_FALSE(FObs.OknoWidoczne);
    // The other windows are disabled and the wait cursor is set even though no progress window
    // appears. No sample may find the other window enabled, not even the first.
    EXPECT_TRUE(FObs.InneWylaczone);
    EXPECT_FALSE(FObs.InneWlaczone);
    EXPECT_TRUE(FObs.KursorOczekiwania);
    EXPECT_TRUE(FInne.isEnabled());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(OknoPostepu(), nullptr);
}

TEST_F(TOknoPostepu, PrzerwijZatrzymujeSaczacySieTransfer)
{
    SerwerHttps Serwer;
    OdpowiedzTestowa Saczaca;
    Saczaca.Rozmiar = 1000000;
    Saczaca.BajtowNaSekunde = 500; // over half an hour
    Serwer.Ustaw("/saczaca", Saczaca);
    UstawCzasOczekiwaniaNaDane(5000);
    QElapsedTimer Zegar;
    // -1 means not clicked yet; it also keeps later samples from clicking again.
    qint64 Klikniecie = -1;
    Probkuj([&] {
        TfrmPostepPrzesylania* Okno = OknoPostepu();
        // Zegar is started just before the transfer, and samples run only within it, so the clock
        // is valid here. At 1500 ms the window, due after 300 ms, has been up for a while.
        if (Klikniecie < 0 && Okno != nullptr && Okno->isVisible() && Zegar.elapsed() > 1500) {
            // What a person does: the mouse on the button.
            QTest::mouseClick(Okno->findChild<QPushButton*>(QStringLiteral("butPrzerwij")), Qt::LeftButton);
            Klikniecie = Zegar.elapsed();
        }
    });
    TMemoryStream Strumien;
    Zegar.start();
    EXPECT_EQ(PobierzDoStrumienia(Serwer.Adres("/saczaca"), Strumien, {}, {}, {}, true, 300),
              "przerwano pobieranie");
    // Without a click the difference below would be computed from -1 and mean nothing.
    ASSERT_GE(Klikniecie, 0);
    EXPECT_LT(Zegar.elapsed() - Klikniecie, 3000) << "the abort is read within a second";
    EXPECT_TRUE(FObs.OknoWidoczne);
    EXPECT_EQ(FObs.Tytul, "Przesyłanie pliku");
    EXPECT_EQ(FObs.Naglowek, "Pobieranie pliku z Internetu");
    EXPECT_TRUE(FObs.InneWylaczone);
    EXPECT_FALSE(FObs.InneWlaczone);
    EXPECT_TRUE(FInne.isEnabled());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(OknoPostepu(), nullptr);
}

TEST_F(TOknoPostepu, CzarnaDziuraNieZamrazaOkna)
{
    // An origin silent before its headers, as a black-holed network: the
    // window still takes clicks and the abort ends the wait.
    SerwerHttps Serwer;
    OdpowiedzTestowa Cisza;
    Cisza.Tresc = "x";
    Cisza.ZwlokaPrzedNaglowkamiMs = 60000;
    Serwer.Ustaw("/cisza", Cisza);
    // Equal to the origin's silence of 60000 ms, so that the click at about the fourth sample
    // comes long before this limit and the result can be put down to the abort.
    UstawCzasOczekiwaniaNaDane(60000);
    int Probki = 0; // one a second: timers fire in the callback's event processing
    bool Klik = false;
    Probkuj([&] {
        ++Probki;
        TfrmPostepPrzesylania* Okno = OknoPostepu();
        if (!Klik && Probki > 3 && Okno != nullptr && Okno->isVisible()) {
            Okno->findChild<QPushButton*>(QStringLiteral("butPrzerwij"))->click();
            Klik = true;
        }
    });
    TMemoryStream Strumien;
    // A heading passed by the caller replaces the default one for the direction.
    EXPECT_EQ(PobierzDoStrumienia(Serwer.Adres("/cisza"), Strumien, {}, {}, QStringLiteral("Mój nagłówek"),
                                  true, 0),
              "przerwano pobieranie");
    EXPECT_TRUE(Klik);
    EXPECT_EQ(FObs.Naglowek, "Mój nagłówek");
}

TEST_F(TOknoPostepu, ZagniezdzonyTransferOdrzucony)
{
    SerwerHttps Serwer;
    OdpowiedzTestowa Wolna;
    Wolna.Rozmiar = 8000;
    Wolna.BajtowNaSekunde = 4000; // about 2 s
    Serwer.Ustaw("/wolna", Wolna);
    Serwer.Ustaw("/inna", Tresc("abc"));
    UstawCzasOczekiwaniaNaDane(5000);
    // The leading "<" marks that the nested call has not returned yet. Any result replaces the
    // text, and later samples then skip the call.
    QString Zagniezdzony = QStringLiteral("<nie uruchomiony>");
    Probkuj([&] {
        if (Zagniezdzony.startsWith(QLatin1Char('<'))) {
            TMemoryStream Inny;
            // Runs from a timer while the outer transfer is still on the stack, which is the
            // nesting that must be refused. The outer one has to finish normally afterwards.
            Zagniezdzony = PobierzDoStrumienia(Serwer.Adres("/inna"), Inny, {}, {}, {}, true, 0);
        }
    });
    TMemoryStream Strumien;
    EXPECT_EQ(PobierzDoStrumienia(Serwer.Adres("/wolna"), Strumien, {}, {}, {}, true, 0), "");
    EXPECT_EQ(Zagniezdzony, "błąd pobierania");
    // The nested call gets an error text, and the origin's log shows that it was refused before
    // any request went out, although "/inna" would have been served.
    for (const ZadanieHttp& Z : Serwer.Zadania())
        EXPECT_NE(Z.Sciezka, "/inna");
}

TEST_F(TOknoPostepu, PlikiIWysylanie)
{
    // The window's other modes: a file download and an upload, each with its
    // direction's heading.
    SerwerHttps Serwer;
    // Both answer late, so the window is sampled while it runs.
    OdpowiedzTestowa Pobierana = Tresc("pobrany");
    Pobierana.ZwlokaPrzedNaglowkamiMs = 1200;
    Serwer.Ustaw("/a", Pobierana);
    OdpowiedzTestowa Wyslana = Tresc("");
    Wyslana.ZwlokaPrzedNaglowkamiMs = 1200;
    Serwer.Ustaw("/u", Wyslana);
    UstawCzasOczekiwaniaNaDane(5000);
    Probkuj();
    // The source comes first and the target last; the third argument is true for a download and
    // false for an upload, where the two addresses change places.
    EXPECT_EQ(PobierzZPostepem(Serwer.Adres("/a"), nullptr, true, true, {}, {}, {}, 0, Plik("a.txt")), "");
    EXPECT_EQ(Czytaj(Plik("a.txt")), "pobrany");
    EXPECT_EQ(FObs.Naglowek, "Pobieranie pliku z Internetu");
    Zapisz(Plik("u.bin"), "wysylany");
    // Cleared between the transfers, otherwise the heading seen during the download could be taken
    // for that of the upload.
    FObs = {};
    EXPECT_EQ(PobierzZPostepem(Plik("u.bin"), nullptr, false, true, {}, {}, {}, 0, Serwer.Adres("/u")), "");
    EXPECT_EQ(FObs.Naglowek, "Wysyłanie pliku do Internetu");
    const QList<ZadanieHttp> Zadania = Serwer.Zadania();
    ASSERT_EQ(Zadania.size(), 2);
    EXPECT_EQ(Zadania[1].Metoda, "PUT");
    EXPECT_EQ(Zadania[1].Tresc, "wysylany");
    EXPECT_TRUE(FInne.isEnabled());
}

TEST_F(TOknoPostepu, TrybCichyBezOkna)
{
    SerwerHttps Serwer;
    Serwer.Ustaw("/a", Tresc("abc"));
    KWMessageDlgSilent = true;
    Probkuj();
    TMemoryStream Strumien;
    EXPECT_FALSE(CzyPokazywacPostep());
    EXPECT_EQ(PobierzDoStrumienia(Serwer.Adres("/a"), Strumien, {}, {}, {}, true, 0), "");
    // Switched back before the next check, so CzyPokazywacPostep is seen following the switch in
    // both directions.
    KWMessageDlgSilent = false;
    EXPECT_TRUE(CzyPokazywacPostep());
    EXPECT_FALSE(FObs.InneWylaczone);
    EXPECT_EQ(Strumien.Bytes(), "abc");
}

// A caller's stream that fails outside the library's exception family.
class TStrumienZBledem : public TMemoryStream
{
public:
    // The transfer asks the target stream for its position, so this override makes it fail in the
    // middle of its own work.
    qint64 Position() const override { throw std::runtime_error("strumień niedostępny"); }
};

TEST_F(TOknoPostepu, BladSpozaRodzinyWyjatkowPrzechodziDalejPoSprzataniu)
{
    SerwerHttps Serwer;
    Serwer.Ustaw("/a", Tresc("abc"));
    TStrumienZBledem Strumien;
    // Other failures come back as a text, but this exception must reach the caller with its type
    // intact. The checks after it show that the windows, the cursor and the progress window are
    // put right on this way out too.
    EXPECT_THROW(PobierzDoStrumienia(Serwer.Adres("/a"), Strumien, {}, {}, {}, true, 0), std::runtime_error);
    EXPECT_TRUE(FInne.isEnabled());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(OknoPostepu(), nullptr);
}

} // namespace
} // namespace kw
