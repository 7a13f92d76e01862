#include "app/OknoGlowne.h"

#include "KWFunkcje/KWFunAutoFree.h"
#include "KWFunkcje/KWFunGUI.h"
#include "KWFunkcje/Srodowisko.h"
#include "KWFunkcje/UstawOpcjeInternetowe.h"
#include "KWFunkcje/UstawieniaPolaczenia.h"
#include "KWKontrolki/KWButton.h"
#include "KWKontrolki/KWComboBox.h"
#include "KWKontrolki/KWEdit.h"
#include "KWKontrolki/KWExtEdit.h"
#include "KWKontrolki/KWGroupBox.h"
#include "KWKontrolki/KWNaglowek.h"
#include "KWKontrolki/RamkaEdycjiOpcjiProxy.h"
#include "KWKontrolki/RamkaEdycjiPolaczenInternet.h"
#include "KWKontrolki/TypyOpcjeInternetowe.h"
#include "app/ProceduraTestu.h"
#include "app/RaportTestu.h"
#include "platforma/Vcl/Kolory.h"
#include "platforma/Vcl/StrazWyjatkow.h"

#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMenu>
#include <QSaveFile>

namespace kw {

namespace {

constexpr int SzerokoscObszaruKlienta = 478;
constexpr int WysokoscObszaruKlienta = 472;
constexpr int FontIDKlientaHttp = 4;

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

TfrmOknoGlowne::TfrmOknoGlowne(QWidget* p_Owner) : TKWForm(p_Owner)
{
    setObjectName(QStringLiteral("frmOknoGlowne"));
    UstawCaption(QStringLiteral("Pobieranie danych z Internetu"));
    UstawBorderStyle(TFormBorderStyle::bsDialog);
    UstawBorderIcons(TBorderIcon::biSystemMenu);
    UstawPosition(TPosition::poScreenCenter);
    UstawKeyPreview(true);
    setAutoFillBackground(true);
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, KolorQt(clBtnFace));
    setPalette(paleta);
    // Tahoma 8 pt: height -11, i.e. 11 pixels.
    QFont czcionka(QStringLiteral("Tahoma"));
    czcionka.setPixelSize(11);
    setFont(czcionka);
    setFixedSize(SzerokoscObszaruKlienta, WysokoscObszaruKlienta);
    UtworzKontrolki();
    KWFormCreate(this);
}

TfrmOknoGlowne::~TfrmOknoGlowne() = default;

void TfrmOknoGlowne::UtworzKontrolki()
{
    Naglowek = new TKWNaglowek(this);
    Naglowek->setObjectName(QStringLiteral("Naglowek"));
    Naglowek->UstawCaption(QStringLiteral("Tester pobierania"));
    Naglowek->UstawOpcje(TKWNaglowek::LogoFirmy | TKWNaglowek::DaneFirmy);

    // Created in the design's order, which is also the Tab order.
    butTest = new TKWButton(QStringLiteral("Test"), this);
    butTest->setObjectName(QStringLiteral("butTest"));
    butTest->setGeometry(10, 44, 75, 25);
    connect(butTest, &QPushButton::clicked, this, [this] { butTestClick(butTest); });
    UtworzPrzyciskRaportu();

    fraEdycjaPolaczenInternet = new TFrameEdycjaPolaczenInternet(this);
    fraEdycjaPolaczenInternet->setObjectName(QStringLiteral("fraEdycjaPolaczenInternet"));
    fraEdycjaPolaczenInternet->setGeometry(10, 115, 351, 413);
    // The window's own links: from the direct connection's box down to the
    // proxy address and back up, and a narrower login box.
    TFrameEdycjaOpcjiProxy* ramkaProxy = fraEdycjaPolaczenInternet->FrameEdycjaOpcjiProxy;
    ramkaProxy->edProxyAdres->UstawGora(fraEdycjaPolaczenInternet->cbxBezpProtokol);
    fraEdycjaPolaczenInternet->cbxBezpProtokol->UstawDol(ramkaProxy->edProxyAdres);
    fraEdycjaPolaczenInternet->cbxBezpProtokol->UstawNastepny(ramkaProxy->edProxyAdres);
    ramkaProxy->gbxLogujDoProxy->resize(329, ramkaProxy->gbxLogujDoProxy->height());

    edKlientHttp = new TKWExtEdit(this);
    edKlientHttp->setObjectName(QStringLiteral("edKlientHttp"));
    edKlientHttp->UstawAutoWidth(false);
    edKlientHttp->UstawFontID(FontIDKlientaHttp);
    // The label exists once the option is on: set it before its text.
    edKlientHttp->UstawOpcje(opOpis);
    edKlientHttp->UstawOpisPozycja(TOpisPoz::opGora);
    edKlientHttp->UstawOpisTekst(QStringLiteral("Nazwa klienta http:"));
    edKlientHttp->move(10, 88);
    // The height of a one-line edit in the window's 8 pt font, as the frame's edits.
    edKlientHttp->resize(460, 21);
    edKlientHttp->setText(QString());
}

// Beside "Test", usable once a test has run.
void TfrmOknoGlowne::UtworzPrzyciskRaportu()
{
    butRaport = new TKWButton(QStringLiteral("Raport…"), this);
    butRaport->setObjectName(QStringLiteral("butRaport"));
    butRaport->setGeometry(91, 44, 75, 25);
    butRaport->setEnabled(false);
    auto* menu = new QMenu(butRaport);
    menu->setObjectName(QStringLiteral("menuRaport"));
    connect(menu->addAction(QStringLiteral("Zapisz do pliku…")), &QAction::triggered, this,
            [this] { ChronWywolanie([this] { ZapiszRaportJako(); }); });
    connect(menu->addAction(QStringLiteral("Kopiuj do schowka")), &QAction::triggered, this,
            [this] { ChronWywolanie([this] { KopiujRaport(); }); });
    butRaport->setMenu(menu);
}

QString TfrmOknoGlowne::TekstRaportu() const
{
    return FRaport ? RaportJakoTekst(*FRaport) : QString();
}

void TfrmOknoGlowne::ZapiszRaportJako()
{
    const QString plik = QFileDialog::getSaveFileName(this, QStringLiteral("Zapisz raport testu"),
                                                      QStringLiteral("raport-testu-pobierania.txt"),
                                                      QStringLiteral("Pliki tekstowe (*.txt)"));
    if (!plik.isEmpty())
        ZapiszRaport(plik);
}

bool TfrmOknoGlowne::ZapiszRaport(const QString& p_Plik)
{
    // Written beside the file and put in its place whole: a failed save
    // leaves what was there.
    QSaveFile plik(p_Plik);
    const QByteArray tresc = TekstRaportu().toUtf8();
    if (plik.open(QIODevice::WriteOnly) && plik.write(tresc) == tresc.size() && plik.commit())
        return true;
    KWMessageDlg(QStringLiteral("Nie można zapisać raportu do pliku %1:\r%2").arg(p_Plik, plik.errorString()),
                 TMsgDlgType::mtError);
    return false;
}

void TfrmOknoGlowne::KopiujRaport()
{
    QGuiApplication::clipboard()->setText(TekstRaportu());
}

void TfrmOknoGlowne::KWFormCreate(QObject* Sender)
{
    Q_UNUSED(Sender);
    ChronWywolanie([this] {
        edKlientHttp->setText(NazwaKlientaHttp());
        UstawCaption(QStringLiteral("Tester pobierania Torvan Software ") + VersionText());
    });
}

void TfrmOknoGlowne::butTestClick(QObject* Sender)
{
    Q_UNUSED(Sender);
    if (FTestTrwa)
        return;
    const TBlokadaTestu blokada(FTestTrwa, butTest);
    ChronWywolanie([this] {
        // Copied as it stands: an empty name sends no User-Agent at all.
        UstawNazweKlientaHttp(edKlientHttp->text());
        // Nothing unchecked reaches the transfer: the frame shows what is wrong.
        if (!fraEdycjaPolaczenInternet->PoprawneDane())
            return;
        QString blad;
        const std::optional<QStringList> dodatkowe = DodatkoweAdresy(blad);
        if (!dodatkowe) {
            KWMessageDlg(blad, TMsgDlgType::mtError);
            return;
        }
        const KWPtr<TOpcjeInternetowe> opcje = Utworz<TOpcjeInternetowe>();
        fraEdycjaPolaczenInternet->SpakujDane(opcje.get());
        UstawOpcjeInternetowe(opcje.get());
        const TPrzebiegTestu przebieg = PrzeprowadzTest(*dodatkowe);
        FRaport = std::make_unique<TRaportTestu>(
            UtworzRaport(BiezacyOpisPolaczenia(opcje->RodzajPolaczenia()), przebieg));
        butRaport->setEnabled(true);
        KWMessageDlg(przebieg.Wynik.Tresc, przebieg.Wynik.Typ);
    });
}

bool TfrmOknoGlowne::CloseQuery()
{
    // Closing now would destroy the window under the running test's handler.
    if (FTestTrwa)
        return false;
    return TKWForm::CloseQuery();
}

} // namespace kw
