/*
 * Shows a TOpcjeProxy in a frame for editing and writes the edited values back. RozpakujDane fills
 * the controls, PoprawneDane checks them and tells the user what is wrong, and SpakujDane stores
 * them; it does not run the check itself, so PoprawneDane should come first. The port is filtered
 * as it is typed, coloured on each change and checked again in PoprawneDane, the last two through
 * PoprawnyPort. The login box drives its group of controls through chbLogujDoProxyClick, and
 * layout flows from Uloz to UlozLogowanie.
 */
#include "KWKontrolki/RamkaEdycjiOpcjiProxy.h"

#include "KWFunkcje/KWFunGUI.h"
#include "KWKontrolki/KWCheckBox.h"
#include "KWKontrolki/KWComboBox.h"
#include "KWKontrolki/KWEdit.h"
#include "KWKontrolki/KWGroupBox.h"
#include "KWKontrolki/KWUnicodeCtrls.h"
#include "KWKontrolki/OknoPokazPodpowiedz.h"
#include "KWKontrolki/TypyOpcjeInternetowe.h"
#include "KWKontrolki/TypyPodpowiedzi.h"
#include "platforma/Vcl/Czcionka.h"
#include "platforma/Vcl/StrazWyjatkow.h"

#include <QInputMethodEvent>
#include <QKeyEvent>

#include <algorithm>

namespace kw {

namespace {

// Fields of TOpcjeProxy written through their text forms.
constexpr std::int16_t PoleAdres = 1;
constexpr std::int16_t PolePort = 2;
constexpr std::int16_t PoleUzytkownik = 5;
constexpr std::int16_t PoleHaslo = 6;
constexpr std::int16_t PoleProtokol = 7;
constexpr std::int16_t PoleTypSerwera = 8;

constexpr int NajwiekszyPort = 65535;

const QChar CR(13);

QString TekstPodpowiedziNTLM()
{
    return QStringLiteral("Autoryzacja [fsbold]NTLM[] wymaga wpisania użytkownika i hasła.") + CR +
           QStringLiteral("Użytkownik może podany być w formacie:") + CR + CR +
           QStringLiteral("Użytkownik: [fsBold]DOMENA\\USERNAME[]") + CR + CR + QStringLiteral("lub") + CR +
           CR + QStringLiteral("Użytkownik: [fsBold]USERNAME[]");
}

// Trim as the original has it: every character up to code 32 goes.
QString PrzytnijDoSpacji(const QString& p_Tekst)
{
    // Two scans close in on the text: for a space, a tab, "proxy" and a space, poczatek stops at 2
    // and koniec at 7, leaving "proxy". A blank text ends with both equal and gives an empty
    // result. Unlike QString::trimmed this removes control characters of all kinds up to 32 but
    // keeps a no-break space.
    qsizetype poczatek = 0;
    qsizetype koniec = p_Tekst.size();
    while (poczatek < koniec && p_Tekst.at(poczatek).unicode() <= 32)
        ++poczatek;
    while (koniec > poczatek && p_Tekst.at(koniec - 1).unicode() <= 32)
        --koniec;
    return p_Tekst.mid(poczatek, koniec - poczatek);
}

KWFont CzcionkaRamki()
{
    return CzcionkaVcl(QStringLiteral("Tahoma"), -11, clWindowText, 0);
}

TKWLabel* UtworzEtykiete(QWidget* p_Rodzic, const char* p_Nazwa, const QString& p_Tekst, QWidget* p_Kontrolka)
{
    auto* etykieta = new TKWLabel(p_Tekst, p_Rodzic);
    etykieta->setObjectName(QLatin1String(p_Nazwa));
    etykieta->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Without a buddy QLabel would show the accelerator's "&" as it stands.
    etykieta->setBuddy(p_Kontrolka);
    return etykieta;
}

// Works for control types that can be constructed from the parent alone; the parent then owns the
// control.
template <class T> T* UtworzKontrolke(QWidget* p_Rodzic, const char* p_Nazwa)
{
    auto* kontrolka = new T(p_Rodzic);
    kontrolka->setObjectName(QLatin1String(p_Nazwa));
    return kontrolka;
}

TKWCheckBox* UtworzPole(QWidget* p_Rodzic, const char* p_Nazwa, const QString& p_Tekst)
{
    auto* pole = new TKWCheckBox(p_Tekst, p_Rodzic);
    pole->setObjectName(QLatin1String(p_Nazwa));
    return pole;
}

void UstawKolorTekstu(QWidget* p_Kontrolka, TColor p_Kolor)
{
    KWFont czcionka = DajCzcionke(p_Kontrolka);
    // This runs on every change of the port text, so the font is set again only when the colour
    // really differs.
    if (czcionka.Kolor == p_Kolor)
        return;
    czcionka.Kolor = p_Kolor;
    UstawCzcionke(p_Kontrolka, czcionka);
}

// Selects the item whose index equals the stored number. A field without a value, or one outside 0
// to p_Najwiekszy, falls back to the first item: a stored server type of 3 with a limit of 2 shows
// item 0. Any p_Pole other than PoleProtokol is read as the server type.
void UstawIndeks(TKWComboBox* p_Lista, const TOpcjeProxy& p_Opcje, std::int16_t p_Pole, int p_Najwiekszy)
{
    int indeks = 0;
    if (p_Opcje.MaWartosc(p_Pole)) {
        const int wartosc = p_Pole == PoleProtokol ? p_Opcje.Protokol() : p_Opcje.TypSerwera();
        if (wartosc >= 0 && wartosc <= p_Najwiekszy)
            indeks = wartosc;
    }
    p_Lista->setCurrentIndex(indeks);
}

// The reverse of UstawIndeks. An index of -1, meaning no selection, removes the value from the
// object instead of storing a number.
void ZapiszIndeks(TOpcjeProxy& p_Opcje, std::int16_t p_Pole, int p_Indeks)
{
    if (p_Indeks < 0)
        p_Opcje.UstawMaWartosc(p_Pole, false);
    else if (p_Pole == PoleProtokol)
        p_Opcje.UstawProtokol(qint16(p_Indeks));
    else
        p_Opcje.UstawTypSerwera(qint16(p_Indeks));
}

} // namespace

TFrameEdycjaOpcjiProxy::TFrameEdycjaOpcjiProxy(QWidget* p_Rodzic) : QWidget(p_Rodzic)
{
    setObjectName(QStringLiteral("FrameEdycjaOpcjiProxy"));
    // Tab passes through a frame to its controls.
    setProperty("Ramka", true);
    setFocusPolicy(Qt::NoFocus);
    UstawCzcionke(this, CzcionkaRamki());

    gbxOpcjeProxy = new TKWGroupBox(QStringLiteral(" Opcje serwera proxy: "), this);
    gbxOpcjeProxy->setObjectName(QStringLiteral("gbxOpcjeProxy"));
    gbxOpcjeProxy->UstawCzcionkeTytulu(CzcionkaVcl(QStringLiteral("Tahoma"), -11, clNavy, fsBold));

    QWidget* g = gbxOpcjeProxy;
    edProxyAdres = UtworzKontrolke<TKWEdit>(g, "edProxyAdres");
    UstawCzcionke(edProxyAdres, CzcionkaVcl(QStringLiteral("Tahoma"), -11, clBlue, 0));
    labProxyAdres = UtworzEtykiete(g, "labProxyAdres", QStringLiteral("&Adres serwera:"), edProxyAdres);

    edProxyPort = UtworzKontrolke<TKWEdit>(g, "edProxyPort");
    // Five characters are enough for 65535 but also admit 99999, so the range still has to be
    // checked in PoprawnyPort.
    edProxyPort->UstawMaxLength(5);
    UstawCzcionke(edProxyPort, CzcionkaVcl(QStringLiteral("Courier New"), -12, clBlue, 0));
    labProxyPort = UtworzEtykiete(g, "labProxyPort", QStringLiteral("&Port serwera:"), edProxyPort);

    cbxProtokol = UtworzKontrolke<TKWComboBox>(g, "cbxProtokol");
    // The index of an item is the number stored in the options, here and in cbxTypSerwera.
    // Reordering items would change the meaning of options already stored, and an added item needs
    // a higher limit in RozpakujDane.
    cbxProtokol->addItems({QStringLiteral("HTTP 1.1"), QStringLiteral("HTTP 1.0")});
    labProtokol = UtworzEtykiete(g, "labProtokol", QStringLiteral("P&rotokół:"), cbxProtokol);

    cbxTypSerwera = UtworzKontrolke<TKWComboBox>(g, "cbxTypSerwera");
    cbxTypSerwera->addItems({QStringLiteral("HTTP"), QStringLiteral("SOCKS 4"), QStringLiteral("SOCKS 5")});
    labTypSerwera = UtworzEtykiete(g, "labTypSerwera", QStringLiteral("&Typ serwera:"), cbxTypSerwera);

    chbNTLM = UtworzPole(g, "chbNTLM", QStringLiteral("Autentykacja &NTLM (np. Microsoft ISA)"));
    chbLogujDoProxy = UtworzPole(g, "chbLogujDoProxy", QStringLiteral("Serwer proxy z &logowaniem:"));

    gbxLogujDoProxy = new TKWGroupBox(g);
    gbxLogujDoProxy->setObjectName(QStringLiteral("gbxLogujDoProxy"));
    QWidget* l = gbxLogujDoProxy;
    chbUzywajLoginu = UtworzPole(l, "chbUzywajLoginu", QStringLiteral("Używaj loginu i hasła programu"));
    edProxyLogin = UtworzKontrolke<TKWEdit>(l, "edProxyLogin");
    labProxyLogin = UtworzEtykiete(l, "labProxyLogin", QStringLiteral("&Użytkownik:"), edProxyLogin);
    edProxyHaslo = UtworzKontrolke<TKWEdit>(l, "edProxyHaslo");
    edProxyHaslo->setEchoMode(QLineEdit::Password);
    // The style sheet property takes a character code; 42 is the asterisk.
    edProxyHaslo->setStyleSheet(QStringLiteral("lineedit-password-character: 42"));
    labProxyHaslo = UtworzEtykiete(l, "labProxyHaslo", QStringLiteral("&Hasło:"), edProxyHaslo);

    // Each link takes a pointer to another control, so this block has to follow the creation of
    // all of them. The Dol and Gora links mirror each other from edProxyAdres down to
    // edProxyLogin, so a control inserted in between needs both neighbours changed.
    edProxyAdres->UstawDol(edProxyPort);
    edProxyAdres->UstawNastepny(edProxyPort);
    edProxyPort->UstawGora(edProxyAdres);
    edProxyPort->UstawDol(cbxProtokol);
    edProxyPort->UstawNastepny(cbxProtokol);
    cbxProtokol->UstawGora(edProxyPort);
    cbxProtokol->UstawDol(cbxTypSerwera);
    cbxProtokol->UstawNastepny(cbxTypSerwera);
    cbxTypSerwera->UstawGora(cbxProtokol);
    cbxTypSerwera->UstawDol(chbNTLM);
    cbxTypSerwera->UstawNastepny(chbNTLM);
    chbNTLM->UstawGora(cbxTypSerwera);
    chbNTLM->UstawDol(chbLogujDoProxy);
    chbLogujDoProxy->UstawGora(chbNTLM);
    chbLogujDoProxy->UstawDol(chbUzywajLoginu);
    chbUzywajLoginu->UstawGora(chbLogujDoProxy);
    chbUzywajLoginu->UstawDol(edProxyLogin);
    edProxyLogin->UstawGora(chbUzywajLoginu);
    edProxyLogin->UstawNastepny(edProxyHaslo);
    edProxyLogin->UstawPrawo(edProxyHaslo);
    edProxyHaslo->UstawGora(chbUzywajLoginu);
    edProxyHaslo->UstawLewo(edProxyLogin);

    // The port is watched for typed characters, the login group for size changes that do not come
    // from Uloz.
    edProxyPort->installEventFilter(this);
    gbxLogujDoProxy->installEventFilter(this);
    connect(edProxyPort, &QLineEdit::textChanged, this,
            [this] { ChronWywolanie([this] { edProxyPortChange(); }); });
    connect(chbLogujDoProxy, &QCheckBox::toggled, this,
            [this] { ChronWywolanie([this] { chbLogujDoProxyClick(); }); });

    setMinimumWidth(265);
    // Equal limits fix the height, which is why the layout adapts to the width alone.
    setMinimumHeight(234);
    setMaximumHeight(234);
    resize(277, 234);
    Uloz();
    UstawWartosciDomyslne();
    // The box is already unchecked, so no toggled signal comes; the direct call is what disables
    // the login controls at the start.
    chbLogujDoProxyClick();
}

void TFrameEdycjaOpcjiProxy::Uloz()
{
    const int w = width();
    gbxOpcjeProxy->setGeometry(0, 0, w, height());
    // Labels end 4 pixels left of their controls, which start at 102.
    labProxyAdres->setGeometry(8, 22, 90, 13);
    // The field starts at 102 and stops 10 pixels from the right edge: 277 - 112 = 165 at the
    // initial width. The lower bound keeps the width from reaching zero or below in a very narrow
    // frame.
    edProxyAdres->setGeometry(102, 18, std::max(w - 112, 40), 21);
    labProxyPort->setGeometry(8, 49, 90, 13);
    edProxyPort->setGeometry(102, 45, 5 * 7 + 8, 21);
    labProtokol->setGeometry(8, 76, 90, 13);
    cbxProtokol->setGeometry(102, 72, 90, 21);
    labTypSerwera->setGeometry(8, 103, 90, 13);
    cbxTypSerwera->setGeometry(102, 99, 90, 21);
    chbNTLM->setGeometry(12, 125, std::max(w - 20, 40), 17);
    chbLogujDoProxy->setGeometry(12, 145, std::max(w - 20, 40), 17);

    // FSzerLogowaniaUlozona is the width this method gave the group last time. If the group now
    // has another one, somebody else resized it, and that width is kept from then on. With a frame
    // of 277 the group gets 261; set to 240 from outside, it stays at 240 however wide the frame
    // becomes.
    if (FSzerLogowaniaUlozona > 0 && gbxLogujDoProxy->width() != FSzerLogowaniaUlozona)
        FSzerLogowaniaWlasciciela = gbxLogujDoProxy->width();
    const int szerLogowania = FSzerLogowaniaWlasciciela > 0 ? FSzerLogowaniaWlasciciela : w - 16;
    gbxLogujDoProxy->setGeometry(8, 164, std::max(szerLogowania, 200), 64);
    // Read back after setGeometry, so that the lower bound of 200 is not mistaken for an outside
    // resize next time.
    FSzerLogowaniaUlozona = gbxLogujDoProxy->width();
    // Called directly because a hidden group gets no resize event yet for the filter to react to.
    UlozLogowanie();
}

void TFrameEdycjaOpcjiProxy::UlozLogowanie()
{
    const int wl = gbxLogujDoProxy->width();
    chbUzywajLoginu->setGeometry(8, 10, wl - 16, 17);
    // The two fields share what the labels and margins leave. For a width of 261 this is (261 -
    // 124) / 2 = 68: the login takes 70 to 138, the password starts at 186 and is 69 wide. The
    // password gets the remainder, so an odd pixel does not disturb the 6-pixel right margin.
    const int szerEdycji = (wl - 70 - 48 - 6) / 2;
    labProxyLogin->setGeometry(2, 36, 64, 13);
    edProxyLogin->setGeometry(70, 32, szerEdycji, 21);
    labProxyHaslo->setGeometry(70 + szerEdycji + 2, 36, 42, 13);
    edProxyHaslo->setGeometry(70 + szerEdycji + 48, 32, wl - (70 + szerEdycji + 48) - 6, 21);
}

void TFrameEdycjaOpcjiProxy::resizeEvent(QResizeEvent* p_Zdarzenie)
{
    QWidget::resizeEvent(p_Zdarzenie);
    ChronWywolanie([this] { Uloz(); });
}

bool TFrameEdycjaOpcjiProxy::eventFilter(QObject* p_Obiekt, QEvent* p_Zdarzenie)
{
    // The group already has its new width when the filter sees the event. Returning false lets the
    // group handle the resize as well.
    if (p_Obiekt == gbxLogujDoProxy && p_Zdarzenie->type() == QEvent::Resize) {
        ChronWywolanie([this] { UlozLogowanie(); });
        return false;
    }
    if (p_Obiekt != edProxyPort)
        return QWidget::eventFilter(p_Obiekt, p_Zdarzenie);
    if (p_Zdarzenie->type() == QEvent::KeyPress) {
        auto* klawisz = static_cast<QKeyEvent*>(p_Zdarzenie);
        // The text of keys such as Escape or Delete may be a control character, which the digit
        // test below would swallow; these keys go straight to the field.
        switch (klawisz->key()) {
        // Keys that never reach the original's character filter.
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Escape:
        case Qt::Key_Delete:
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Backspace:
            return false;
        default:
            break;
        }
        // Copy, cut and paste are codes 3, 24 and 22 in the original; Qt's
        // text for them varies by platform, so they are recognised by key.
        if (klawisz->matches(QKeySequence::Copy) || klawisz->matches(QKeySequence::Cut) ||
            klawisz->matches(QKeySequence::Paste))
            return false;
        // Arrow and function keys have no text and pass. A single character that is refused is
        // consumed here, before the field sees it.
        const QString tekst = klawisz->text();
        if (tekst.size() == 1 && !edProxyPortKeyPress(tekst.at(0)))
            return true;
        return false;
    }
    // Composed text reaches the field without a key press. It is accepted or refused as a whole:
    // "12a" is dropped entirely, including its digits.
    if (p_Zdarzenie->type() == QEvent::InputMethod) {
        auto* metoda = static_cast<QInputMethodEvent*>(p_Zdarzenie);
        for (QChar znak : metoda->commitString())
            if (!edProxyPortKeyPress(znak))
                return true;
    }
    return false;
}

// Returns true for a character the field may receive. The comparison admits the digits 0 to 9
// alone, whereas QChar::isDigit would also accept digits of other scripts.
bool TFrameEdycjaOpcjiProxy::edProxyPortKeyPress(QChar p_Key)
{
    switch (p_Key.unicode()) {
    case 3:  // copy
    case 8:  // backspace
    case 13: // Enter
    case 22: // paste
    case 24: // cut
        return true;
    default:
        return p_Key >= QLatin1Char('0') && p_Key <= QLatin1Char('9');
    }
}

bool TFrameEdycjaOpcjiProxy::PoprawnyPort(const QString& p_Tekst)
{
    // No port is a valid choice, so an empty field is neither shown in red nor refused.
    if (p_Tekst.isEmpty())
        return true;
    // The field's own conversion decides, so that a blue port always packs.
    try {
        // A scratch object takes the conversion, so checking leaves the edited options untouched.
        // A text that the conversion rejects with an exception is invalid, and 70000 fails here at
        // the latest by the range test. Pasted text, which the key filter lets through, is caught
        // in the same way.
        auto proba = Utworz<TOpcjeProxy>();
        proba->UstawTekstowo(PolePort, p_Tekst);
        if (!proba->MaWartosc(PolePort))
            return true;
        return proba->Port() >= 0 && proba->Port() <= NajwiekszyPort;
    } catch (const std::exception&) {
        return false;
    }
}

void TFrameEdycjaOpcjiProxy::edProxyPortChange()
{
    // Runs for text set by RozpakujDane too, so a stored port that is out of range turns red as
    // soon as it is loaded.
    UstawKolorTekstu(edProxyPort, PoprawnyPort(edProxyPort->text()) ? clBlue : clRed);
}

void TFrameEdycjaOpcjiProxy::chbLogujDoProxyClick()
{
    const bool loguj = chbLogujDoProxy->isChecked();
    // SpakujDane writes these fields whatever the box says, so switching login off empties them to
    // keep the old name and password from being stored.
    if (!loguj) {
        edProxyLogin->clear();
        edProxyHaslo->clear();
        chbUzywajLoginu->setChecked(false);
    }
    // The casts give the braced list one element type; without them the loop would not compile.
    for (QWidget* kontrolka : {static_cast<QWidget*>(edProxyLogin), static_cast<QWidget*>(edProxyHaslo),
                               static_cast<QWidget*>(labProxyLogin), static_cast<QWidget*>(labProxyHaslo),
                               static_cast<QWidget*>(chbUzywajLoginu)})
        kontrolka->setEnabled(loguj);
}

void TFrameEdycjaOpcjiProxy::UstawWartosciDomyslne()
{
    edProxyAdres->clear();
    edProxyPort->clear();
    edProxyLogin->clear();
    edProxyHaslo->clear();
    chbNTLM->setChecked(false);
    chbLogujDoProxy->setChecked(false);
    chbUzywajLoginu->setChecked(false);
    // Index 0 is also what UstawIndeks selects for a field without a value, so a fresh frame and
    // unset options look alike in both lists.
    cbxProtokol->setCurrentIndex(0);
    cbxTypSerwera->setCurrentIndex(0);
}

// Stops at the first problem and reports it to the user, so a false result needs no further
// message from the caller.
bool TFrameEdycjaOpcjiProxy::PoprawneDane()
{
    if (!PoprawnyPort(edProxyPort->text())) {
        KWMessageDlg(QStringLiteral("Błędna wartość numeru portu w opcjach serwera proxy!"),
                     TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
        return false;
    }
    // Unchecking chbLogujDoProxy empties the login, so doing that while NTLM stays on makes this
    // check fail.
    if (chbNTLM->isChecked() && edProxyLogin->text().isEmpty()) {
        PokazPodpowiedz(TekstPodpowiedziNTLM(), 400, {}, {}, fpModalna, BezLimituCzasu, pozSrodek, pozSrodek);
        return false;
    }
    return true;
}

// A null pointer leaves the controls as they are; nothing is reset to defaults.
void TFrameEdycjaOpcjiProxy::RozpakujDane(TOpcjeProxy* p_OpcjeProxy)
{
    if (p_OpcjeProxy == nullptr)
        return;
    TOpcjeProxy& o = *p_OpcjeProxy;
    edProxyAdres->setText(o.Tekstowo(PoleAdres));
    edProxyPort->setText(o.Tekstowo(PolePort));
    edProxyLogin->setText(o.Tekstowo(PoleUzytkownik));
    edProxyHaslo->setText(o.Tekstowo(PoleHaslo));
    // A change of state runs chbLogujDoProxyClick through toggled.
    chbLogujDoProxy->setChecked(o.Autentykacja());
    // The stored flag is shown only together with authentication, since its box belongs to the
    // login group.
    chbUzywajLoginu->setChecked(o.Autentykacja() && o.AutoryzLoginemProg());
    // Set explicitly because toggled does not fire when the state of chbLogujDoProxy stays the
    // same.
    chbUzywajLoginu->setEnabled(o.Autentykacja());
    chbNTLM->setChecked(o.NTLM());
    // The limits are the last item indexes: 1 for the two protocols and 2 for the three server
    // types.
    UstawIndeks(cbxProtokol, o, PoleProtokol, 1);
    UstawIndeks(cbxTypSerwera, o, PoleTypSerwera, 2);
}

void TFrameEdycjaOpcjiProxy::SpakujDane(TOpcjeProxy* p_OpcjeProxy)
{
    if (p_OpcjeProxy == nullptr)
        return;
    TOpcjeProxy& o = *p_OpcjeProxy;
    // The port first: its conversion error then leaves the object as it was.
    o.UstawTekstowo(PolePort, edProxyPort->text());
    // The address alone is trimmed; in a name or password leading and trailing spaces may be
    // significant, so both are stored as typed.
    o.UstawTekstowo(PoleAdres, PrzytnijDoSpacji(edProxyAdres->text()));
    o.UstawTekstowo(PoleUzytkownik, edProxyLogin->text());
    o.UstawTekstowo(PoleHaslo, edProxyHaslo->text());
    o.UstawAutentykacja(chbLogujDoProxy->isChecked());
    o.UstawAutoryzLoginemProg(chbUzywajLoginu->isChecked());
    o.UstawNTLM(chbNTLM->isChecked());
    // Stored as list indexes; a list with no selection clears its field, which RozpakujDane later
    // shows as the first item.
    ZapiszIndeks(o, PoleProtokol, cbxProtokol->currentIndex());
    ZapiszIndeks(o, PoleTypSerwera, cbxTypSerwera->currentIndex());
}

} // namespace kw
