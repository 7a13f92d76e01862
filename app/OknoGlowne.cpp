#include "app/OknoGlowne.h"

#include "KWFunkcje/KWAplikacja.h"
#include "KWFunkcje/KWFunGUI.h"
#include "KWFunkcje/Srodowisko.h"
#include "KWFunkcje/UstawieniaPolaczenia.h"
#include "app/ProceduraTestu.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <exception>

namespace kw {

namespace {

constexpr int SzerokoscObszaruKlienta = 478;
constexpr int WysokoscObszaruKlienta = 472;
constexpr int WysokoscNaglowka = 38;
constexpr int OdstepEtykiety = 2;

// Restores the window's idle state when the handler ends, on every path.
class TBlokadaTestu
{
public:
    TBlokadaTestu(bool& p_TestTrwa, QWidget* p_Przycisk) : FTestTrwa(p_TestTrwa), FPrzycisk(p_Przycisk)
    {
        FTestTrwa = true;
        FPrzycisk->setEnabled(false);
    }
    ~TBlokadaTestu()
    {
        FTestTrwa = false;
        FPrzycisk->setEnabled(true);
    }
    TBlokadaTestu(const TBlokadaTestu&) = delete;
    TBlokadaTestu& operator=(const TBlokadaTestu&) = delete;

private:
    bool& FTestTrwa;
    QWidget* FPrzycisk;
};

} // namespace

TfrmOknoGlowne::TfrmOknoGlowne(QWidget* p_Rodzic)
    : QWidget(p_Rodzic, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmOknoGlowne"));
    setWindowTitle(QStringLiteral("Pobieranie danych z Internetu"));
    // Tahoma 8 pt: height -11, i.e. 11 pixels.
    QFont czcionka(QStringLiteral("Tahoma"));
    czcionka.setPixelSize(11);
    setFont(czcionka);
    // A dialog border: the client area cannot be resized.
    setFixedSize(SzerokoscObszaruKlienta, WysokoscObszaruKlienta);
    UtworzKontrolki();
    KWFormCreate();
    WysrodkujNaEkranie(*this);
}

void TfrmOknoGlowne::UtworzKontrolki()
{
    Naglowek = new QLabel(QStringLiteral("Tester pobierania"), this);
    Naglowek->setObjectName(QStringLiteral("Naglowek"));
    Naglowek->setTextFormat(Qt::PlainText);
    Naglowek->setGeometry(0, 0, SzerokoscObszaruKlienta, WysokoscNaglowka);
    Naglowek->setIndent(10);
    QFont pogrubiona = Naglowek->font();
    pogrubiona.setBold(true);
    Naglowek->setFont(pogrubiona);

    butTest = new QPushButton(QStringLiteral("Test"), this);
    butTest->setObjectName(QStringLiteral("butTest"));
    butTest->setGeometry(10, 44, 75, 25);
    connect(butTest, &QPushButton::clicked, this, &TfrmOknoGlowne::butTestClick);

    edKlientHttp = new QLineEdit(this);
    edKlientHttp->setObjectName(QStringLiteral("edKlientHttp"));
    edKlientHttp->setGeometry(10, 88, 460, edKlientHttp->sizeHint().height());

    // The description label sits above its edit.
    lblKlientHttp = new QLabel(QStringLiteral("Nazwa klienta http:"), this);
    lblKlientHttp->setObjectName(QStringLiteral("lblKlientHttp"));
    lblKlientHttp->setTextFormat(Qt::PlainText);
    lblKlientHttp->setBuddy(edKlientHttp);
    lblKlientHttp->adjustSize();
    lblKlientHttp->move(10, 88 - OdstepEtykiety - lblKlientHttp->height());

    setTabOrder(butTest, edKlientHttp);
}

void TfrmOknoGlowne::KWFormCreate()
{
    edKlientHttp->setText(NazwaKlientaHttp());
    setWindowTitle(QStringLiteral("Tester pobierania Torvan Software ") + VersionText());
}

void TfrmOknoGlowne::butTestClick()
{
    if (FTestTrwa)
        return;
    const TBlokadaTestu blokada(FTestTrwa, butTest);
    try {
        // Copied as it stands: an empty name sends no User-Agent at all.
        UstawNazweKlientaHttp(edKlientHttp->text());
        // The connection frame is not part of the window yet: the process-wide
        // connection settings stay as the library set them up.
        const TWynikTestu wynik = WykonajTestPobierania();
        KWMessageDlg(wynik.Tresc, wynik.Typ);
    } catch (...) {
        ZglosWyjatekAplikacji(std::current_exception());
    }
}

void TfrmOknoGlowne::closeEvent(QCloseEvent* p_Zdarzenie)
{
    if (FTestTrwa) {
        p_Zdarzenie->ignore();
        return;
    }
    QWidget::closeEvent(p_Zdarzenie);
}

} // namespace kw
