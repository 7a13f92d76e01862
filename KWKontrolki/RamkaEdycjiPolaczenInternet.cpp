/*
 * Builds a form with three mutually exclusive radio buttons and two optional panels, and moves its
 * contents to and from an options object. Checking a button fires its toggled signal, which runs
 * the matching handler; each handler goes through PokazPanele, which clears the other buttons,
 * shows the right panel and emits the change signal. Loading resets the form first and then checks
 * a button, so the panels follow by the same path. Saving writes only the data of the chosen kind
 * and leaves the other kinds' data in the object alone.
 */
#include "KWKontrolki/RamkaEdycjiPolaczenInternet.h"

#include "KWKontrolki/KWComboBox.h"
#include "KWKontrolki/KWEdit.h"
#include "KWKontrolki/KWGroupBox.h"
#include "KWKontrolki/KWRadioButton.h"
#include "KWKontrolki/KWUnicodeCtrls.h"
#include "KWKontrolki/RamkaEdycjiOpcjiProxy.h"
#include "KWKontrolki/TypyOpcjeInternetowe.h"
#include "platforma/Vcl/Czcionka.h"
#include "platforma/Vcl/Geometria.h"
#include "platforma/Vcl/StrazWyjatkow.h"

namespace kw {

namespace {

// Field numbers for MaWartosc and UstawMaWartosc. They count within one object, so the two zeros
// do not clash: one belongs to the main options, the other to the direct-connection options.
constexpr std::int16_t PoleRodzajPolaczenia = 0;
constexpr std::int16_t PoleOpcjeProxy = 1;
constexpr std::int16_t PoleProtokolBezp = 0;

// Values exchanged through RodzajPolaczenia. RozpakujDane and SpakujDane must agree on them, and
// renumbering would change the meaning of options that are already filled in.
constexpr std::uint8_t RodzajSystemowe = 0;
constexpr std::uint8_t RodzajBezposrednie = 1;
constexpr std::uint8_t RodzajProxy = 2;

// Each group stands this far below the one above it.
constexpr int OdstepGrup = 6;

// The parent owns the button. Qt makes radio buttons with the same parent exclusive, so all three
// must be created in the same group box.
TKWRadioButton* UtworzPrzycisk(QWidget* p_Rodzic, const char* p_Nazwa, const QString& p_Tekst, int p_Y)
{
    auto* przycisk = new TKWRadioButton(p_Tekst, p_Rodzic);
    przycisk->setObjectName(QLatin1String(p_Nazwa));
    UstawCzcionke(przycisk, CzcionkaVcl(QStringLiteral("Tahoma"), -11, clBlack, 0));
    // The right edge is at 12 + 331 = 343, which still fits the frame's minimum width of 344.
    przycisk->setGeometry(12, p_Y, 331, 17);
    return przycisk;
}

} // namespace

TFrameEdycjaPolaczenInternet::TFrameEdycjaPolaczenInternet(QWidget* p_Rodzic) : QWidget(p_Rodzic)
{
    setObjectName(QStringLiteral("FrameEdycjaPolaczenInternet"));
    // Tab passes through a frame to its controls.
    setProperty("Ramka", true);
    setFocusPolicy(Qt::NoFocus);
    UstawCzcionke(this, CzcionkaVcl(QStringLiteral("Tahoma"), -11, clWindowText, 0));
    setMinimumSize(344, 344);
    // Must come before the group boxes are sized, since they take their starting width from
    // width().
    resize(351, 413);

    gbPolaczenie = new TKWGroupBox(QStringLiteral(" Opcje połączenia internetowego "), this);
    gbPolaczenie->setObjectName(QStringLiteral("gbPolaczenie"));
    gbPolaczenie->resize(width(), 105);
    rbSystem =
        UtworzPrzycisk(gbPolaczenie, "rbSystem",
                       QStringLiteral("&Zgodnie z ustawieniami systemowymi (w opcjach przeglądarki)"), 24);
    rbBezposrednie =
        UtworzPrzycisk(gbPolaczenie, "rbBezposrednie", QStringLiteral("Połączenie &bezpośrednie"), 50);
    rbProxy = UtworzPrzycisk(gbPolaczenie, "rbProxy", QStringLiteral("Połączenie przez serwer pro&xy"), 76);
    // Runs before the signals are connected, so no handler is called and nothing is emitted during
    // construction; both panels are therefore hidden explicitly.
    rbSystem->setChecked(true);

    gbPolBezp = new TKWGroupBox(QStringLiteral(" Opcje połączenia bezpośredniego "), this);
    gbPolBezp->setObjectName(QStringLiteral("gbPolBezp"));
    gbPolBezp->resize(width(), 57);
    gbPolBezp->hide();
    cbxBezpProtokol = new TKWComboBox(gbPolBezp);
    cbxBezpProtokol->setObjectName(QStringLiteral("cbxBezpProtokol"));
    cbxBezpProtokol->addItems({QStringLiteral("HTTP 1.1"), QStringLiteral("HTTP 1.0")});
    cbxBezpProtokol->setGeometry(102, 22, 90, 21);
    labBezpProtokol = new TKWLabel(QStringLiteral("P&rotokół:"), gbPolBezp);
    labBezpProtokol->setObjectName(QStringLiteral("labBezpProtokol"));
    labBezpProtokol->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    labBezpProtokol->setBuddy(cbxBezpProtokol);
    labBezpProtokol->setGeometry(8, 26, 90, 13);

    FrameEdycjaOpcjiProxy = new TFrameEdycjaOpcjiProxy(this);
    FrameEdycjaOpcjiProxy->setMaximumHeight(244);
    FrameEdycjaOpcjiProxy->hide();

    // These links join controls of two different panels, so they have to wait until the proxy
    // frame and its address edit exist.
    cbxBezpProtokol->UstawDol(FrameEdycjaOpcjiProxy->edProxyAdres);
    cbxBezpProtokol->UstawNastepny(FrameEdycjaOpcjiProxy->edProxyAdres);
    FrameEdycjaOpcjiProxy->edProxyAdres->UstawGora(cbxBezpProtokol);

    UstawWyrownanie(gbPolaczenie, TAlign::alTop);
    UstawWyrownanie(gbPolBezp, TAlign::alTop, QMargins(0, OdstepGrup, 0, 0));
    UstawWyrownanie(FrameEdycjaOpcjiProxy, TAlign::alTop, QMargins(0, OdstepGrup, 0, 0));

    // Switching from system to proxy toggles two buttons, one off and one on. Only the one
    // switched on runs its handler, so the panels are not updated for the button being left.
    const auto przyWyborze = [this](TKWRadioButton* p_Przycisk,
                                    void (TFrameEdycjaPolaczenInternet::*p_Obsluga)()) {
        connect(p_Przycisk, &QRadioButton::toggled, this, [this, p_Obsluga](bool p_Zaznaczony) {
            if (p_Zaznaczony)
                ChronWywolanie([this, p_Obsluga] { (this->*p_Obsluga)(); });
        });
    };
    przyWyborze(rbSystem, &TFrameEdycjaPolaczenInternet::rbSystemClick);
    przyWyborze(rbBezposrednie, &TFrameEdycjaPolaczenInternet::rbBezposrednieClick);
    przyWyborze(rbProxy, &TFrameEdycjaPolaczenInternet::rbProxyClick);
}

// Expects p_Wybrany to be checked already: it clears the other two but does not check this one.
// The signal goes out last, when listeners can already see the new buttons and panels.
void TFrameEdycjaPolaczenInternet::PokazPanele(TKWRadioButton* p_Wybrany, bool p_Bezposrednie, bool p_Proxy)
{
    // Exclusivity is switched off for a moment: Qt will not clear a checked
    // exclusive button by code.
    for (TKWRadioButton* przycisk : {rbSystem, rbBezposrednie, rbProxy}) {
        if (przycisk == p_Wybrany || !przycisk->isChecked())
            continue;
        przycisk->setAutoExclusive(false);
        przycisk->setChecked(false);
        przycisk->setAutoExclusive(true);
    }
    gbPolBezp->setVisible(p_Bezposrednie);
    FrameEdycjaOpcjiProxy->setVisible(p_Proxy);
    emit ZmienionoRodzajPolaczenia();
}

void TFrameEdycjaPolaczenInternet::rbSystemClick()
{
    PokazPanele(rbSystem, false, false);
}

void TFrameEdycjaPolaczenInternet::rbBezposrednieClick()
{
    // An empty selection (index -1) becomes the first item, so the panel opens with a protocol
    // that SpakujDane can store.
    if (cbxBezpProtokol->currentIndex() < 0)
        cbxBezpProtokol->setCurrentIndex(0);
    PokazPanele(rbBezposrednie, true, false);
}

void TFrameEdycjaPolaczenInternet::rbProxyClick()
{
    PokazPanele(rbProxy, false, true);
}

void TFrameEdycjaPolaczenInternet::UstawWartosciDomyslne()
{
    rbSystem->setChecked(true);
    // Called directly because setChecked emits nothing when rbSystem is already checked, and the
    // panels must be hidden in that case too. If another button was checked before, the handler
    // runs twice.
    rbSystemClick();
    cbxBezpProtokol->setCurrentIndex(0);
    FrameEdycjaOpcjiProxy->UstawWartosciDomyslne();
}

bool TFrameEdycjaPolaczenInternet::PoprawneDane()
{
    if (rbSystem->isChecked() || rbBezposrednie->isChecked())
        return true;
    if (rbProxy->isChecked())
        return FrameEdycjaOpcjiProxy->PoprawneDane();
    // Reached only when no button is checked.
    return false;
}

void TFrameEdycjaPolaczenInternet::RozpakujDane(TOpcjeInternetowe* p_OpcjeInternetowe)
{
    if (p_OpcjeInternetowe == nullptr)
        return;
    TOpcjeInternetowe& o = *p_OpcjeInternetowe;
    // The reset comes first so that fields absent from the object show defaults instead of the
    // values of a previously loaded one.
    UstawWartosciDomyslne();
    // The proxy data are loaded whatever the connection kind, so they are already in place if the
    // user switches to the proxy later.
    if (o.MaWartosc(PoleOpcjeProxy))
        FrameEdycjaOpcjiProxy->RozpakujDane(&o.OpcjeProxy());

    TOpcjePolaczBezp& bezp = o.OpcjePolaczBezp();
    if (!bezp.MaWartosc(PoleProtokolBezp))
        cbxBezpProtokol->setCurrentIndex(0);
    else if (bezp.Protokol() <= 1)
        cbxBezpProtokol->setCurrentIndex(bezp.Protokol());

    if (!o.MaWartosc(PoleRodzajPolaczenia))
        return;
    switch (o.RodzajPolaczenia()) {
    case RodzajSystemowe:
        rbSystem->setChecked(true);
        break;
    case RodzajBezposrednie:
        rbBezposrednie->setChecked(true);
        break;
    case RodzajProxy:
        rbProxy->setChecked(true);
        break;
    // An unknown kind, such as 7, keeps the system settings chosen by the reset.
    default:
        break;
    }
}

// With no button checked the object stays unchanged.
void TFrameEdycjaPolaczenInternet::SpakujDane(TOpcjeInternetowe* p_OpcjeInternetowe)
{
    if (p_OpcjeInternetowe == nullptr)
        return;
    TOpcjeInternetowe& o = *p_OpcjeInternetowe;
    if (rbSystem->isChecked()) {
        o.UstawRodzajPolaczenia(RodzajSystemowe);
    } else if (rbBezposrednie->isChecked()) {
        // The list index is the stored value: 0 for HTTP 1.1 and 1 for HTTP 1.0. Reordering the
        // items would break this; with no selection the field is marked as absent.
        const int indeks = cbxBezpProtokol->currentIndex();
        if (indeks < 0)
            o.OpcjePolaczBezp().UstawMaWartosc(PoleProtokolBezp, false);
        else
            o.OpcjePolaczBezp().UstawProtokol(std::uint8_t(indeks));
        o.UstawRodzajPolaczenia(RodzajBezposrednie);
    } else if (rbProxy->isChecked()) {
        // A bad port raises here, before the kind changes.
        FrameEdycjaOpcjiProxy->SpakujDane(&o.OpcjeProxy());
        o.UstawRodzajPolaczenia(RodzajProxy);
    }
}

} // namespace kw
