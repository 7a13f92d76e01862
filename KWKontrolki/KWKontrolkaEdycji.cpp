/*
 * Moves the focus between linked edit controls, colours them by requiredness and read-only state,
 * and provides companions that carry a field's properties and value. The key handlers turn a key
 * into a link index and follow that link if it exists. A companion takes a field's properties
 * through UstawCechy, which fixes their order, and keeps the hint parts from which the tool tip is
 * rebuilt. Value changes arrive at ZmienionoWartosc, which tells the observers and then refreshes
 * the hint; the subclasses read and write the value of their own widget kind.
 */
#include "KWKontrolki/KWKontrolkaEdycji.h"

#include "KWFunkcje/KWFunGUIKontrolki.h"
#include "KWKontrolki/KWButton.h"
#include "KWKontrolki/KWEdit.h"
#include "KWKontrolki/KWGradient.h"
#include "KWKontrolki/KWMaskEdit.h"
#include "KWKontrolki/Kalendarz.h"
#include "platforma/Vcl/Czcionka.h"
#include "platforma/Wyjatki.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <algorithm>
#include <cstring>

namespace kw {

// Opposite directions add up to 5 (1 with 4, 2 with 3), so the direction constants must keep that
// numbering. Other indices give 0, which UstawKontrolke takes as having no way back.
int IndeksPrzeciwny(int p_Indeks)
{
    return p_Indeks >= ksGora && p_Indeks <= ksDol ? 5 - p_Indeks : 0;
}

// ---------------------------------------------------------------------------
// Links

TLinkiKWKontrolki::TLinkiKWKontrolki(QWidget* p_Kontrolka, int p_MaxIndeks)
    : FKontrolkaLinkow(p_Kontrolka), FMaxIndeks(p_MaxIndeks)
{}

QWidget* TLinkiKWKontrolki::DajKontrolke(int p_Indeks) const
{
    if (p_Indeks == ksSam)
        return FKontrolkaLinkow;
    if (p_Indeks < 1 || p_Indeks > FMaxIndeks)
        return nullptr;
    return FLinki[static_cast<std::size_t>(p_Indeks)];
}

void TLinkiKWKontrolki::UstawKontrolke(int p_Indeks, QWidget* p_Kontrolka)
{
    // Bad indices and a link to the control itself are dropped without a word, and the old link
    // stays.
    if (p_Indeks < 1 || p_Indeks > FMaxIndeks || p_Kontrolka == FKontrolkaLinkow)
        return;
    FLinki[static_cast<std::size_t>(p_Indeks)] = p_Kontrolka;
    // While loading, and when a link is cleared, only this side changes; clearing leaves the
    // neighbour's link back in place.
    if (FWczytywanie || p_Kontrolka == nullptr)
        return;
    // A link made one way leads back unless the other side has its own.
    const int Przeciwny = IndeksPrzeciwny(p_Indeks);
    auto* Sasiad = dynamic_cast<IKWKontrolka*>(p_Kontrolka);
    // The nested call finds this side's slot already filled and goes no further, which is why the
    // slot is written before this point.
    if (Przeciwny != 0 && Sasiad != nullptr && Sasiad->DajKontrolke(Przeciwny) == nullptr)
        Sasiad->UstawKontrolke(Przeciwny, FKontrolkaLinkow);
}

void TLinkiKWKontrolki::ZakonczWczytywanie()
{
    // Cleared before Wczytano(), so links set from there get their way back too.
    FWczytywanie = false;
    Wczytano();
}

// ---------------------------------------------------------------------------
// Keys

bool TylkoCtrl(Qt::KeyboardModifiers p_Modyfikatory)
{
    // The keypad bit is ignored, so Ctrl with a keypad key counts, but Ctrl+Shift does not.
    return (p_Modyfikatory & ~Qt::KeypadModifier) == Qt::ControlModifier;
}

static Qt::KeyboardModifiers BezKlawiatury(Qt::KeyboardModifiers p_Modyfikatory)
{
    return p_Modyfikatory & ~Qt::KeypadModifier;
}

bool WywolajOnKeyDown(const TKWOnKeyDown& p_Obsluga, QWidget* p_Sender, QKeyEvent* p_Zdarzenie)
{
    if (!p_Obsluga)
        return false;
    int Klawisz = p_Zdarzenie->key();
    p_Obsluga(p_Sender, Klawisz, p_Zdarzenie->modifiers());
    // A handler that has used the key sets it to 0; the event is then accepted and true tells the
    // caller to stop. Any other value, even a changed one, lets the original event go on.
    if (Klawisz != 0)
        return false;
    p_Zdarzenie->accept();
    return true;
}

// Goes along the link when there is one; a missing link leaves the key to
// the base class (and to the window's dialog keys).
static bool IdzLinkiem(QWidget* p_Kontrolka, int p_Indeks)
{
    auto* Kontrolka = dynamic_cast<IKWKontrolka*>(p_Kontrolka);
    if (Kontrolka == nullptr || Kontrolka->DajKontrolke(p_Indeks) == nullptr)
        return false;
    KWIdzDo(p_Kontrolka, p_Indeks);
    return true;
}

static bool MaObslugeKlikniecia(QAbstractButton* p_Przycisk);

// Ctrl+D: today's date (or the one picked) at the caret.
static void WstawDate(QLineEdit* p_Edit)
{
    QString Data;
    if (!WybierzDateTekstu(Data) || Data.isEmpty())
        return;
    auto* Maskowany = qobject_cast<TVclMaskEdit*>(p_Edit);
    if (Maskowany != nullptr && Maskowany->JestMaska()) {
        QString Tekst = p_Edit->text();
        int Koniec = 0;
        const int Od = p_Edit->hasSelectedText() ? p_Edit->selectionStart() : p_Edit->cursorPosition();
        // Wstaw works on the copy, so a failed insertion leaves the edit unchanged. The caret is
        // set after setText(), which moves it to the end.
        if (Maskowany->Maska().Wstaw(Tekst, Od, Data, &Koniec)) {
            p_Edit->setText(Tekst);
            p_Edit->setCursorPosition(Koniec);
        }
        return;
    }
    p_Edit->insert(Data);
}

bool KlawiszKontrolkiEdycji(QLineEdit* p_Edit, QKeyEvent* p_Zdarzenie, QAbstractButton* p_Przycisk)
{
    // Keypad arrows carry the keypad bit, and without stripping it the comparisons with NoModifier
    // below would fail for them.
    const Qt::KeyboardModifiers Mod = BezKlawiatury(p_Zdarzenie->modifiers());
    switch (p_Zdarzenie->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return IdzLinkiem(p_Edit, ksNastepny);
    case Qt::Key_Left:
        // A plain Left leaves the field only from its very start with nothing selected, otherwise
        // it moves the caret; Ctrl+Left leaves from anywhere.
        if (TylkoCtrl(Mod) ||
            (Mod == Qt::NoModifier && p_Edit->cursorPosition() == 0 && !p_Edit->hasSelectedText()))
            return IdzLinkiem(p_Edit, ksLewo);
        return false;
    case Qt::Key_Right:
        if (TylkoCtrl(Mod) || (Mod == Qt::NoModifier && p_Edit->cursorPosition() >= p_Edit->text().length()))
            return IdzLinkiem(p_Edit, ksPrawo);
        return false;
    case Qt::Key_Up:
        return IdzLinkiem(p_Edit, ksGora);
    case Qt::Key_Down:
        return IdzLinkiem(p_Edit, ksDol);
    case Qt::Key_Insert:
        if (Mod == Qt::NoModifier && p_Przycisk != nullptr && CanFocus(p_Przycisk) &&
            MaObslugeKlikniecia(p_Przycisk)) {
            p_Przycisk->click();
            return true;
        }
        return false;
    case Qt::Key_D:
        if (!TylkoCtrl(Mod))
            return false;
        if (!p_Edit->isReadOnly())
            WstawDate(p_Edit);
        return true;
    default:
        return false;
    }
}

// There is no caret to move, so arrows follow links whatever the modifiers. Enter does so only if
// the caller asks, and is otherwise reported as unhandled.
bool KlawiszKontrolkiPrzelacznika(QWidget* p_Kontrolka, QKeyEvent* p_Zdarzenie, bool p_ZEnterem)
{
    switch (p_Zdarzenie->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return p_ZEnterem && IdzLinkiem(p_Kontrolka, ksNastepny);
    case Qt::Key_Left:
        return IdzLinkiem(p_Kontrolka, ksLewo);
    case Qt::Key_Up:
        return IdzLinkiem(p_Kontrolka, ksGora);
    case Qt::Key_Right:
        return IdzLinkiem(p_Kontrolka, ksPrawo);
    case Qt::Key_Down:
        return IdzLinkiem(p_Kontrolka, ksDol);
    default:
        return false;
    }
}

// ---------------------------------------------------------------------------
// Colours

TColor KolorTla(const QWidget* p_Kontrolka)
{
    return KolorVcl(p_Kontrolka->palette().color(QPalette::Base));
}

void UstawKolorTla(QWidget* p_Kontrolka, TColor p_Kolor)
{
    QPalette Paleta = p_Kontrolka->palette();
    Paleta.setColor(QPalette::Base, KolorQt(p_Kolor));
    p_Kontrolka->setPalette(Paleta);
}

TColor KolorCzcionki(const QWidget* p_Kontrolka)
{
    return DajCzcionke(p_Kontrolka).Kolor;
}

void UstawKolorCzcionki(QWidget* p_Kontrolka, TColor p_Kolor)
{
    // The palette alone: setting the whole font would pin it on the widget.
    QPalette Paleta = p_Kontrolka->palette();
    Paleta.setColor(static_cast<QPalette::ColorRole>(RolaKoloruTekstu(p_Kontrolka)), KolorQt(p_Kolor));
    p_Kontrolka->setPalette(Paleta);
}

// ---------------------------------------------------------------------------
// Requiredness

TWymagalnoscKWKontrolki::TWymagalnoscKWKontrolki(QWidget* p_Kontrolka) : FKontrolkaWymagalnosci(p_Kontrolka)
{}

void TWymagalnoscKWKontrolki::UstawWymagalnosc(TOpcjaWymagalnosci p_Wymagalnosc)
{
    // UstawCeche casts any integer to this type, so values outside the range are taken as wBrak.
    if (p_Wymagalnosc < wBrak || p_Wymagalnosc > wZabronione)
        p_Wymagalnosc = wBrak;
    if (FWymagalnosc == p_Wymagalnosc)
        return;
    FWymagalnosc = p_Wymagalnosc;
    KolorujWgWymagalnosci();
}

// Call it while the control shows its ordinary colours: these are what KolorujWgWymagalnosci goes
// back to, and taken later they could be the colours of a marked state.
void TWymagalnoscKWKontrolki::ZapamietajDomyslneKolory()
{
    FDomyslnyKolor = KolorTla(FKontrolkaWymagalnosci);
    FDomyslnyKolorCzcionki = KolorCzcionki(FKontrolkaWymagalnosci);
}

void TWymagalnoscKWKontrolki::KolorujWgWymagalnosci()
{
    // A read-only control keeps its read-only colours unless the field is required.
    if (CzyTylkoDoOdczytu() && FWymagalnosc != wWymagane)
        return;
    // Keeps ZmienionoPalete from taking these changes for new defaults. Without it, going from
    // wZabronione to wBrak could change the background first, store the still grey text colour as
    // the default and then restore grey.
    FKolorowanie = true;
    switch (FWymagalnosc) {
    case wBrak:
        UstawKolorTla(FKontrolkaWymagalnosci, FDomyslnyKolor);
        UstawKolorCzcionki(FKontrolkaWymagalnosci, FDomyslnyKolorCzcionki);
        break;
    case wWymagane:
        UstawKolorTla(FKontrolkaWymagalnosci, CzyPustaWartosc() ? KolorWymaganegoPola : FDomyslnyKolor);
        UstawKolorCzcionki(FKontrolkaWymagalnosci, FDomyslnyKolorCzcionki);
        break;
    case wZabronione:
        UstawKolorTla(FKontrolkaWymagalnosci, cl3DLight);
        UstawKolorCzcionki(FKontrolkaWymagalnosci, clGray);
        break;
    }
    FKolorowanie = false;
    FKontrolkaWymagalnosci->update();
}

void TWymagalnoscKWKontrolki::ZmienionoPalete()
{
    // In the other states the palette shows the mark, not the defaults, so only changes made under
    // wBrak are learned.
    if (FKolorowanie || FWymagalnosc != wBrak)
        return;
    FDomyslnyKolor = KolorTla(FKontrolkaWymagalnosci);
    FDomyslnyKolorCzcionki = KolorCzcionki(FKontrolkaWymagalnosci);
}

// ---------------------------------------------------------------------------
// Font table

int ZastosujFontID(QWidget* p_Kontrolka, int p_FontID)
{
    if (p_FontID < 1 || p_FontID > LiczbaCzcionekTabeli)
        return 0;
    UstawCzcionke(p_Kontrolka, CzcionkaTabeli(p_FontID));
    return p_FontID;
}

int WyliczFontID(const QWidget* p_Kontrolka)
{
    return ZnajdzFontID(DajCzcionke(p_Kontrolka));
}

// ---------------------------------------------------------------------------
// Looks

static void KolorEtykiety(QWidget* p_Kontrolka, bool p_TylkoDoOdczytu)
{
    const TColor Kolor = ColorToRGB(KolorCzcionki(p_Kontrolka));
    TColor Nowy;
    // Navy goes to black and back to navy, black to grey and back to black. Each call steps
    // further: two read-only calls in a row take navy to black and then to grey, so call it only
    // when the state changes, as UstawCeche does.
    if (p_TylkoDoOdczytu)
        Nowy = Kolor == clNavy || Kolor == clMaroon ? clBlack : clGray;
    else
        Nowy = Kolor == clGray ? clBlack : clNavy;
    UstawKolorCzcionki(p_Kontrolka, Nowy);
}

void UstawWygladTylkoDoOdczytu(QWidget* p_Kontrolka, bool p_TylkoDoOdczytu)
{
    // UstawTylkoDoOdczytu passes its pointer unchecked and relies on this.
    if (p_Kontrolka == nullptr)
        return;
    if (auto* Edit = qobject_cast<QLineEdit*>(p_Kontrolka)) {
        Edit->setReadOnly(p_TylkoDoOdczytu);
        UstawKolorCzcionki(Edit, p_TylkoDoOdczytu ? clGreen : clBlue);
        return;
    }
    if (auto* Combo = qobject_cast<QComboBox*>(p_Kontrolka)) {
        UstawKolorCzcionki(Combo, p_TylkoDoOdczytu ? clGreen : clBlue);
        if (!p_TylkoDoOdczytu)
            Combo->setEnabled(true);
        return;
    }
    if (qobject_cast<QCheckBox*>(p_Kontrolka) != nullptr ||
        qobject_cast<QRadioButton*>(p_Kontrolka) != nullptr ||
        qobject_cast<QAbstractSpinBox*>(p_Kontrolka) != nullptr) {
        p_Kontrolka->setEnabled(!p_TylkoDoOdczytu);
        return;
    }
    if (qobject_cast<QLabel*>(p_Kontrolka) != nullptr) {
        KolorEtykiety(p_Kontrolka, p_TylkoDoOdczytu);
        return;
    }
    if (auto* Gradient = qobject_cast<TKWGradientBazowy*>(p_Kontrolka)) {
        if (p_TylkoDoOdczytu)
            Gradient->UstawColor(clBlack);
        return;
    }
    const QList<QWidget*> Dzieci = p_Kontrolka->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    // The exact class name is compared because qobject_cast would also accept other classes
    // derived from QFrame.
    const bool Panel = std::strcmp(p_Kontrolka->metaObject()->className(), "QFrame") == 0;
    if (qobject_cast<QGroupBox*>(p_Kontrolka) != nullptr || (Panel && Dzieci.isEmpty()))
        KolorEtykiety(p_Kontrolka, p_TylkoDoOdczytu);
    // The kinds handled above have already returned, so the edit inside a combo box, for example,
    // is not visited. Children that are windows of their own are left alone.
    for (QWidget* Dziecko : Dzieci)
        if (!Dziecko->isWindow())
            UstawWygladTylkoDoOdczytu(Dziecko, p_TylkoDoOdczytu);
}

// ---------------------------------------------------------------------------
// Companion

TKWKontrolkaEdycjiBazowa::TKWKontrolkaEdycjiBazowa(QWidget* p_Kontrolka)
    : FRttiType(p_Kontrolka->metaObject()), FOryginalnyHint(p_Kontrolka->toolTip().trimmed()),
      FJestWymagalnosc(dynamic_cast<TWymagalnoscKWKontrolki*>(p_Kontrolka) != nullptr),
      FKWKontrolkaBazowa(p_Kontrolka)
{}

TKWKontrolkaEdycjiBazowa::~TKWKontrolkaEdycjiBazowa() = default;

void TKWKontrolkaEdycjiBazowa::UstawCeche(const ICechaPola& p_CechaPola)
{
    QWidget* Kontrolka = FKWKontrolkaBazowa;
    KWAssert(Kontrolka != nullptr, "TKWKontrolkaEdycji: brak kontrolki");
    switch (p_CechaPola.Typ()) {
    case TTypCechyPola::tcpOpis:
        FOpis = VarToStr(p_CechaPola.Wartosc());
        OdswiezPodpowiedz();
        return;
    case TTypCechyPola::tcpTylkoDoOdczytu: {
        const bool Wartosc = VarToBool(p_CechaPola.Wartosc());
        // Only a real change is passed on, because the label colours step further with each call.
        if (Wartosc != FTylkoDoOdczytu) {
            FTylkoDoOdczytu = Wartosc;
            UstawTylkoDoOdczytu(Wartosc);
        }
        return;
    }
    case TTypCechyPola::tcpNiewidoczne:
        Kontrolka->setVisible(!VarToBool(p_CechaPola.Wartosc()));
        return;
    case TTypCechyPola::tcpPoleKrytyczne:
        // The text built under tcpWymagalnosc reads this flag at once, so this property must come
        // before that one in the list to change the wording.
        FPoleKrytyczne = VarToBool(p_CechaPola.Wartosc());
        return;
    case TTypCechyPola::tcpWymagalnosc: {
        auto* Wymagalnosc = dynamic_cast<TWymagalnoscKWKontrolki*>(Kontrolka);
        if (Wymagalnosc == nullptr)
            return;
        const QList<Variant> Elementy = p_CechaPola.Elementy();
        // The first element is the option, the second the reason; an empty list counts as option
        // 0.
        const int Opcja = Elementy.isEmpty() ? 0 : VarToInt(Elementy.first());
        Wymagalnosc->UstawWymagalnosc(static_cast<TOpcjaWymagalnosci>(Opcja));
        // Read back rather than taken from Opcja, as UstawWymagalnosc may have replaced it with
        // wBrak.
        switch (Wymagalnosc->Wymagalnosc()) {
        case wWymagane:
            FPowodWymagalnosci = QStringLiteral("pole jest ") +
                                 (FPoleKrytyczne ? QStringLiteral("bezwzględnie ") : QString()) +
                                 QStringLiteral("wymagane");
            break;
        case wZabronione:
            FPowodWymagalnosci = QStringLiteral("pole jest zabronione");
            break;
        case wBrak:
            FPowodWymagalnosci.clear();
            break;
        }
        // A critical required field with the reason "X" ends up as "pole jest bezwzględnie
        // wymagane, ponieważ X".
        if (Elementy.size() > 1)
            FPowodWymagalnosci += QStringLiteral(", ponieważ ") + VarToStr(Elementy.at(1));
        // Must come before the hint is put together, which reads the flag set here.
        PrzeliczWidocznoscPowodu();
        OdswiezPodpowiedz();
        return;
    }
    // Accepted without effect, so that they do not reach the exception below.
    case TTypCechyPola::tcpPoleZmieniaCechyPol:
    case TTypCechyPola::tcpMaxLiczbaElem:
    case TTypCechyPola::tcpBezWalidacji:
    case TTypCechyPola::tcpPolaUnikalne:
    case TTypCechyPola::tcpOpisFormatu:
    case TTypCechyPola::tcpFormat:
    case TTypCechyPola::tcpFormatRegEx:
        return;
    default:
        // Other types are offered to the subclass. If it answers false, the exception also stops
        // UstawCechy, and the properties still waiting are not applied.
        if (!UstawCecheKontrolki(p_CechaPola))
            throw KWException(QStringLiteral("nieobsługiwana cecha ") +
                              NazwaTypuCechyPola(p_CechaPola.Typ()));
    }
}

// Goes over the list three times: the validation function first, then the rest in list order,
// read-only last, so that its colours go over those requiredness has set. Null entries are
// skipped.
void TKWKontrolkaEdycjiBazowa::UstawCechy(const QList<const ICechaPola*>& p_Cechy)
{
    ResetujCechy();
    for (const ICechaPola* Cecha : p_Cechy)
        if (Cecha != nullptr && Cecha->Typ() == TTypCechyPola::tcpFunkcjaWalidacji)
            UstawCeche(*Cecha);
    for (const ICechaPola* Cecha : p_Cechy)
        if (Cecha != nullptr && Cecha->Typ() != TTypCechyPola::tcpFunkcjaWalidacji &&
            Cecha->Typ() != TTypCechyPola::tcpTylkoDoOdczytu)
            UstawCeche(*Cecha);
    for (const ICechaPola* Cecha : p_Cechy)
        if (Cecha != nullptr && Cecha->Typ() == TTypCechyPola::tcpTylkoDoOdczytu)
            UstawCeche(*Cecha);
}

// The list holds plain pointers and does not own them, so an observer must unregister before it is
// destroyed. Null and repeated registrations are ignored, so one change is reported once to each.
void TKWKontrolkaEdycjiBazowa::DodajObserwatora(IObserwatorKWKontrolkiEdycji* p_Obserwator)
{
    if (p_Obserwator != nullptr && std::find(FListaObserwatorow.begin(), FListaObserwatorow.end(),
                                             p_Obserwator) == FListaObserwatorow.end())
        FListaObserwatorow.push_back(p_Obserwator);
}

void TKWKontrolkaEdycjiBazowa::UsunObserwatora(IObserwatorKWKontrolkiEdycji* p_Obserwator)
{
    FListaObserwatorow.erase(std::remove(FListaObserwatorow.begin(), FListaObserwatorow.end(), p_Obserwator),
                             FListaObserwatorow.end());
}

void TKWKontrolkaEdycjiBazowa::ResetujCechy()
{
    FPoleKrytyczne = false;
}

void TKWKontrolkaEdycjiBazowa::ZmienionoWartosc()
{
    // A copy: an observer may unregister itself while it is told.
    const std::vector<IObserwatorKWKontrolkiEdycji*> Obserwatorzy = FListaObserwatorow;
    // The live list is searched again, so an observer removed by another during this round is not
    // called; one added now hears of the next change.
    for (IObserwatorKWKontrolkiEdycji* Obserwator : Obserwatorzy)
        if (std::find(FListaObserwatorow.begin(), FListaObserwatorow.end(), Obserwator) !=
            FListaObserwatorow.end())
            Obserwator->ZmienionaWartosc(*this);
    // A required field shows its reason only while empty, so the hint can change with the value.
    if (FJestWymagalnosc) {
        PrzeliczWidocznoscPowodu();
        OdswiezPodpowiedz();
    }
}

void TKWKontrolkaEdycjiBazowa::UstawBladGdySprawdzPoprawnosc(const QString& p_Blad)
{
    FBladGdySprawdzPoprawnosc = p_Blad;
    OdswiezPodpowiedz();
}

QString TKWKontrolkaEdycjiBazowa::ZlozPodpowiedz() const
{
    // Built from the original hint, not the current tool tip, so parts do not pile up.
    QString Podpowiedz = FOryginalnyHint;
    auto Dodaj = [&Podpowiedz](const QString& p_Czesc, const QString& p_Przedrostek) {
        if (p_Czesc.isEmpty())
            return;
        if (Podpowiedz.isEmpty())
            Podpowiedz = p_Czesc;
        else
            Podpowiedz += QStringLiteral("\r\n\r\n") + p_Przedrostek + p_Czesc;
    };
    Dodaj(FOpis, QString());
    // An error hides the requiredness reason. Hint A, description B and error C give A, B and "*
    // C" parted by blank lines; with nothing before it, C stands without the star.
    if (!FBladGdySprawdzPoprawnosc.isEmpty())
        Dodaj(FBladGdySprawdzPoprawnosc, QStringLiteral("* "));
    else if (FWidocznyPowodWymagalnosci)
        Dodaj(FPowodWymagalnosci, QStringLiteral("* "));
    return Podpowiedz;
}

void TKWKontrolkaEdycjiBazowa::OdswiezPodpowiedz()
{
    if (FKWKontrolkaBazowa != nullptr)
        FKWKontrolkaBazowa->setToolTip(ZlozPodpowiedz());
}

bool TKWKontrolkaEdycjiBazowa::UstawCecheKontrolki(const ICechaPola&)
{
    // False makes UstawCeche throw, so a subclass must answer true for each type it accepts.
    return false;
}

void TKWKontrolkaEdycjiBazowa::UstawTylkoDoOdczytu(bool p_TylkoDoOdczytu)
{
    UstawWygladTylkoDoOdczytu(FKWKontrolkaBazowa, p_TylkoDoOdczytu);
}

void TKWKontrolkaEdycjiBazowa::PrzeliczWidocznoscPowodu()
{
    auto* Wymagalnosc = dynamic_cast<TWymagalnoscKWKontrolki*>(FKWKontrolkaBazowa.data());
    if (Wymagalnosc == nullptr || FPowodWymagalnosci.isEmpty()) {
        FWidocznyPowodWymagalnosci = false;
        return;
    }
    FWidocznyPowodWymagalnosci = (Wymagalnosc->Wymagalnosc() == wWymagane && !MaWartosc()) ||
                                 Wymagalnosc->Wymagalnosc() == wZabronione;
}

// Check box and radio button: the check state.

bool TKWKontrolkaEdycjiCheckBox::MaWartosc() const
{
    return FKWKontrolka->checkState() != Qt::PartiallyChecked;
}

Variant TKWKontrolkaEdycjiCheckBox::DajWartosc() const
{
    return MaWartosc() ? Variant(FKWKontrolka->isChecked()) : Variant::Null();
}

void TKWKontrolkaEdycjiCheckBox::UstawWartosc(const Variant& p_Wartosc)
{
    // A null value unchecks the box; DajWartosc then answers false, not null.
    FKWKontrolka->setCheckState(!VarIsClear(p_Wartosc) && VarToBool(p_Wartosc) ? Qt::Checked : Qt::Unchecked);
}

bool TKWKontrolkaEdycjiRadioButton::MaWartosc() const
{
    return true;
}

Variant TKWKontrolkaEdycjiRadioButton::DajWartosc() const
{
    return Variant(FKWKontrolka->isChecked());
}

void TKWKontrolkaEdycjiRadioButton::UstawWartosc(const Variant& p_Wartosc)
{
    FKWKontrolka->setChecked(!VarIsClear(p_Wartosc) && VarToBool(p_Wartosc));
}

// Edit: the text; a mask edit's blanks and literals alone are no value.

static bool EditPusty(const QLineEdit* p_Edit)
{
    if (auto* Maskowany = qobject_cast<const TVclMaskEdit*>(p_Edit);
        Maskowany != nullptr && Maskowany->JestMaska())
        return Maskowany->Maska().PustyTekst(Maskowany->text());
    return p_Edit->text().isEmpty();
}

bool TKWKontrolkaEdycjiEdit::MaWartosc() const
{
    return !EditPusty(FKWKontrolka);
}

Variant TKWKontrolkaEdycjiEdit::DajWartosc() const
{
    if (!MaWartosc())
        return Variant::Null();
    if (auto* Maskowany = qobject_cast<const TVclMaskEdit*>(FKWKontrolka))
        return Variant(Maskowany->Text());
    return Variant(FKWKontrolka->text());
}

void TKWKontrolkaEdycjiEdit::UstawWartosc(const Variant& p_Wartosc)
{
    const QString Tekst = VarIsClear(p_Wartosc) ? QString() : VarToStr(p_Wartosc);
    if (auto* Maskowany = qobject_cast<TVclMaskEdit*>(FKWKontrolka))
        Maskowany->UstawText(Tekst);
    else
        FKWKontrolka->setText(Tekst);
}

bool TKWKontrolkaEdycjiEdit::UstawCecheKontrolki(const ICechaPola& p_CechaPola)
{
    switch (p_CechaPola.Typ()) {
    case TTypCechyPola::tcpRozmiar: {
        // A negative size becomes 0, which stands for no limit on a plain edit: QLineEdit would
        // take 0 as no room for any text, so its default of 32767 is passed.
        const int Rozmiar = std::max(0, VarToInt(p_CechaPola.Wartosc()));
        if (auto* Edit = qobject_cast<TKWEdit*>(FKWKontrolka))
            Edit->UstawMaxLength(Rozmiar);
        else if (auto* Maskowany = qobject_cast<TVclMaskEdit*>(FKWKontrolka))
            Maskowany->UstawMaxLength(Rozmiar);
        else
            FKWKontrolka->setMaxLength(Rozmiar == 0 ? 32767 : Rozmiar);
        return true;
    }
    case TTypCechyPola::tcpTylkoDuze: {
        const bool Duze = VarToBool(p_CechaPola.Wartosc());
        if (auto* Edit = qobject_cast<TKWEdit*>(FKWKontrolka))
            Edit->UstawTylkoDuze(Duze);
        else if (auto* Maskowany = qobject_cast<TKWMaskEdit*>(FKWKontrolka))
            Maskowany->UstawTylkoDuze(Duze);
        // True even for an edit with no such setting, which keeps UstawCeche from throwing.
        return true;
    }
    default:
        return false;
    }
}

// Combo box: the text of the selection or of the edit part.

bool TKWKontrolkaEdycjiComboBox::MaWartosc() const
{
    return !FKWKontrolka->currentText().isEmpty();
}

Variant TKWKontrolkaEdycjiComboBox::DajWartosc() const
{
    return MaWartosc() ? Variant(FKWKontrolka->currentText()) : Variant::Null();
}

void TKWKontrolkaEdycjiComboBox::UstawWartosc(const Variant& p_Wartosc)
{
    const QString Tekst = VarIsClear(p_Wartosc) ? QString() : VarToStr(p_Wartosc);
    // An empty text selects nothing without a search, so it does not hit an item with empty text.
    const int Indeks = Tekst.isEmpty() ? -1 : FKWKontrolka->findText(Tekst);
    FKWKontrolka->setCurrentIndex(Indeks);
    // Done after setCurrentIndex(-1), which empties the edit part. In a box that cannot be edited
    // an unknown text is dropped and the field has no value.
    if (Indeks < 0 && FKWKontrolka->isEditable())
        FKWKontrolka->setEditText(Tekst);
}

IKWKontrolkaEdycji* DajKWKontrolkeEdycji(QWidget* p_Kontrolka)
{
    auto* Z = dynamic_cast<IZKontrolkaEdycji*>(p_Kontrolka);
    return Z != nullptr ? Z->KontrolkaEdycji() : nullptr;
}

// Insert clicks the attached button only when someone listens to its clicks.
static bool MaObslugeKlikniecia(QAbstractButton* p_Przycisk)
{
    if (auto* Przycisk = qobject_cast<TKWButton*>(p_Przycisk))
        return Przycisk->MaOnClick();
    // Other buttons cannot be asked, so they count as having a handler.
    return true;
}

} // namespace kw
