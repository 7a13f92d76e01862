#include "KWKontrolki/KWExtEdit.h"

#include "KWFunkcje/KWFunGUIKontrolki.h"
#include "KWKontrolki/KWExtButton.h"
#include "KWKontrolki/KWExtEdit/TypyDanychEdycji.h"
#include "platforma/Vcl/Geometria.h"
#include "platforma/Vcl/StrazWyjatkow.h"
#include "platforma/Vcl/Tekst.h"

#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>

namespace kw {

namespace {

// The types whose MaxLength follows from a date or time mask, so that PoZmianieGranic can derive
// the width from it.
bool CzesciDaty(TTypDanych p_Typ)
{
    return p_Typ == tdData || p_Typ == tdGodzina || p_Typ == tdDataCzas;
}

TIkonka IkonkaTypu(TTypDanych p_Typ)
{
    switch (p_Typ) {
    case tdData:
    case tdDataCzas:
        return ikKalendarz;
    case tdGodzina:
        return ikZegar;
    case tdKatalog:
        return ikKatalog;
    default:
        return ikBrak;
    }
}

} // namespace

TKWExtEdit::TKWExtEdit(QWidget* p_Rodzic)
    : TKWMaskEdit(p_Rodzic), FWalidacja(std::make_unique<TWalidacja>(this))
{
    UstawFontID(DomyslnyFontID);
    // The buttons are named after the edit, so a dump shows whose they are.
    connect(this, &QObject::objectNameChanged, this, [this](const QString& p_Nazwa) {
        // A part created later takes its name from objectName() at that moment; this handler
        // covers a rename after that.
        if (FPrzyciskWyboru)
            FPrzyciskWyboru->setObjectName(p_Nazwa + QStringLiteral("_PrzyciskWyboru"));
        if (FPrzyciskAkcji)
            FPrzyciskAkcji->setObjectName(p_Nazwa + QStringLiteral("_PrzyciskAkcji"));
    });
}

// The members have to be guarded pointers, which turn null when their object dies: the parent may
// have deleted a part already, and deleting null does nothing.
TKWExtEdit::~TKWExtEdit()
{
    // The side parts live on the parent; they go with the edit.
    delete FPrzyciskWyboru.data();
    delete FPrzyciskAkcji.data();
    delete FOpis.data();
    delete FKomentarz.data();
}

// --- side parts --------------------------------------------------------------------------------

void TKWExtEdit::UstawOpcje(TOpcjeKWExtEdit p_Opcje)
{
    // The order matters: parts must exist before they can be shown or hidden, and RozmiescCzesci
    // gives a hidden button no room, so visibility has to be settled before placing.
    FOpcje = p_Opcje;
    UtworzPrzyciskWyboru(p_Opcje.testFlag(opPrzyciskWyboru));
    UtworzPrzyciskAkcji(p_Opcje.testFlag(opPrzyciskAkcji));
    UtworzOpis(p_Opcje.testFlag(opOpis));
    UtworzKomentarz(p_Opcje.testFlag(opKomentarz));
    UstawWidocznoscCzesci();
    RozmiescCzesci();
}

void TKWExtEdit::UtworzPrzyciskWyboru(bool p_Tworz)
{
    if (p_Tworz == !FPrzyciskWyboru.isNull())
        return;
    if (!p_Tworz) {
        delete FPrzyciskWyboru.data();
        return;
    }
    FPrzyciskWyboru = new TExtSpinButton(parentWidget());
    FPrzyciskWyboru->setObjectName(objectName() + QStringLiteral("_PrzyciskWyboru"));
    connect(FPrzyciskWyboru, &TExtSpinButton::WGore, this,
            [this] { ChronWywolanie([this] { PrzyciskWyboruWGore(); }); });
    connect(FPrzyciskWyboru, &TExtSpinButton::WDol, this,
            [this] { ChronWywolanie([this] { PrzyciskWyboruWDol(); }); });
    UstawDostepnoscPrzyciskow();
}

// The side buttons act on the text: they follow the edit's enabled and
// read-only states.
void TKWExtEdit::UstawDostepnoscPrzyciskow()
{
    const bool dostepne = isEnabled() && !isReadOnly();
    if (FPrzyciskWyboru)
        FPrzyciskWyboru->setEnabled(dostepne);
    if (FPrzyciskAkcji)
        FPrzyciskAkcji->setEnabled(dostepne);
}

TExtButton* TKWExtEdit::PrzyciskAkcji() const
{
    // The cast holds because UtworzPrzyciskAkcji stores a TExtButton here; storing another widget
    // class would make it undefined behaviour.
    return static_cast<TExtButton*>(FPrzyciskAkcji.data());
}

void TKWExtEdit::UtworzPrzyciskAkcji(bool p_Tworz)
{
    if (p_Tworz == !FPrzyciskAkcji.isNull())
        return;
    if (!p_Tworz) {
        delete FPrzyciskAkcji.data();
        return;
    }
    auto* przycisk = new TExtButton(parentWidget());
    FPrzyciskAkcji = przycisk;
    przycisk->setObjectName(objectName() + QStringLiteral("_PrzyciskAkcji"));
    przycisk->UstawIkonka(IkonkaTypu(TypDanych()));
    connect(przycisk, &QAbstractButton::clicked, this, [this] {
        ChronWywolanie(
            [this] { PrzyciskAKClick(QGuiApplication::keyboardModifiers().testFlag(Qt::ShiftModifier)); });
    });
    connect(przycisk, &TExtButton::MyszWeszla, this, [this] { PrzyciskAKMouseEnter(); });
    connect(przycisk, &TExtButton::MyszWyszla, this, [this] { PrzyciskAKMouseLeave(); });
    UstawPodpowiedzPrzyciskuAkcji();
    UstawDostepnoscPrzyciskow();
}

void TKWExtEdit::UtworzOpis(bool p_Tworz)
{
    if (p_Tworz == !FOpis.isNull())
        return;
    if (!p_Tworz) {
        delete FOpis.data();
        return;
    }
    FOpis = new TOpisLabel(this);
}

void TKWExtEdit::UtworzKomentarz(bool p_Tworz)
{
    if (p_Tworz == !FKomentarz.isNull())
        return;
    if (!p_Tworz) {
        delete FKomentarz.data();
        return;
    }
    FKomentarz = new TKomentarzLabel(this);
}

void TKWExtEdit::UstawPodpowiedzPrzyciskuAkcji()
{
    if (!FPrzyciskAkcji)
        return;
    if (TypDanych() == tdData)
        FPrzyciskAkcji->setToolTip(
            QStringLiteral("wciśnij przycisk z klawiszem Shift, aby ustawić bieżącą datę"));
    else if (TypDanych() == tdDataCzas)
        FPrzyciskAkcji->setToolTip(
            QStringLiteral("wciśnij przycisk z klawiszem Shift, aby ustawić bieżący czas"));
}

// The side parts show and hide with the edit and follow it to a new parent.
void TKWExtEdit::UstawWidocznoscCzesci()
{
    // isHidden tells whether the edit itself is hidden. isVisible would also be false while the
    // parent is not yet on screen, and the parts would then stay hidden when it appears.
    const bool widoczne = !isHidden();
    for (QWidget* czesc :
         {static_cast<QWidget*>(FPrzyciskWyboru.data()), static_cast<QWidget*>(FPrzyciskAkcji.data()),
          static_cast<QWidget*>(FOpis.data()), static_cast<QWidget*>(FKomentarz.data())}) {
        if (czesc == nullptr)
            continue;
        // setParent hides the widget it moves, so this must come before setVisible.
        if (czesc->parentWidget() != parentWidget())
            czesc->setParent(parentWidget());
        // Without a parent the part would open as a window of its own, so it is kept hidden.
        czesc->setVisible(widoczne && parentWidget() != nullptr);
    }
}

void TKWExtEdit::UstawPrzyciskWyboruPozycja(TPozycjaPrzycisku p_Pozycja)
{
    FPrzyciskWyboruPozycja = p_Pozycja;
    RozmiescCzesci();
}

void TKWExtEdit::UstawPrzyciskWyboruOdstep(int p_Odstep)
{
    FPrzyciskWyboruOdstep = p_Odstep;
    RozmiescCzesci();
}

void TKWExtEdit::UstawPrzyciskAkcjiPozycja(TPozycjaPrzycisku p_Pozycja)
{
    FPrzyciskAkcjiPozycja = p_Pozycja;
    RozmiescCzesci();
}

void TKWExtEdit::UstawPrzyciskAkcjiOdstep(int p_Odstep)
{
    FPrzyciskAkcjiOdstep = p_Odstep;
    RozmiescCzesci();
}

void TKWExtEdit::UstawOpisPozycja(TOpisPoz p_Pozycja)
{
    FOpisPozycja = p_Pozycja;
    RozmiescCzesci();
}

void TKWExtEdit::UstawOpisOdstep(int p_Odstep)
{
    FOpisOdstep = p_Odstep;
    RozmiescCzesci();
}

QString TKWExtEdit::OpisTekst() const
{
    return FOpis ? FOpis->text() : QString();
}

void TKWExtEdit::UstawOpisTekst(const QString& p_Tekst)
{
    // The text lives in the label alone: without one it is dropped, so the opOpis option has to be
    // set first. The comment text below works the same way with opKomentarz.
    if (FOpis)
        FOpis->UstawTekst(p_Tekst);
    RozmiescCzesci();
}

void TKWExtEdit::UstawKomentarzPozycja(TKomentarzPoz p_Pozycja)
{
    FKomentarzPozycja = p_Pozycja;
    RozmiescCzesci();
}

void TKWExtEdit::UstawKomentarzOdstep(int p_Odstep)
{
    FKomentarzOdstep = p_Odstep;
    RozmiescCzesci();
}

QString TKWExtEdit::KomentarzTekst() const
{
    return FKomentarz ? FKomentarz->text() : QString();
}

void TKWExtEdit::UstawKomentarzTekst(const QString& p_Tekst)
{
    if (FKomentarz)
        FKomentarz->UstawTekst(p_Tekst);
    RozmiescCzesci();
}

QString TKWExtEdit::DajTrescEtykiety() const
{
    QString tresc = BezAkceleratora(OpisTekst());
    // One colon is taken off the end: "Data:" gives "Data", while "Data::" gives "Data:".
    if (tresc.endsWith(u':'))
        tresc.chop(1);
    return tresc;
}

// --- placing -----------------------------------------------------------------------------------

void TKWExtEdit::RozmiescCzesci()
{
    // Makes a nested call return at once, should placing a part lead back here. PoZmianieGranic
    // tests the same flag.
    if (FWTrakcieRozmieszczania)
        return;
    FWTrakcieRozmieszczania = true;
    const QRect edit = geometry();
    // The first pixel to the right of the edit; QRect::right() would give one less. With x 10,
    // width 100 and a gap of 2, the first button starts at 112.
    int prawo = edit.x() + edit.width();
    int szerokoscPrzyciskow = 0;
    if (FPrzyciskWyboru) {
        const int lewo = prawo + FPrzyciskWyboruOdstep;
        FPrzyciskWyboru->setGeometry(lewo, edit.y() + (edit.height() - TExtSpinButton::Wysokosc) / 2,
                                     TExtSpinButton::Szerokosc, TExtSpinButton::Wysokosc);
        // A hidden button is positioned as well but takes no room: the action button then starts
        // at the edit's own edge plus its gap, and the comment gets a smaller total width.
        if (!FPrzyciskWyboru->isHidden()) {
            prawo = lewo + TExtSpinButton::Szerokosc;
            szerokoscPrzyciskow += TExtSpinButton::Szerokosc + FPrzyciskWyboruOdstep;
        }
    }
    if (FPrzyciskAkcji) {
        const int lewo = prawo + FPrzyciskAkcjiOdstep;
        // Centred on the edit's height, even when the button is the taller one: for a height of 27
        // the offset is (27 - 23) / 2 = 2, for 21 it is -1.
        FPrzyciskAkcji->setGeometry(lewo, edit.y() + (edit.height() - TExtButton::Rozmiar) / 2,
                                    TExtButton::Rozmiar, TExtButton::Rozmiar);
        if (!FPrzyciskAkcji->isHidden())
            szerokoscPrzyciskow += TExtButton::Rozmiar + FPrzyciskAkcjiOdstep;
    }
    if (FOpis)
        FOpis->move(PozycjaOpisu(edit, hasFrame(), FOpis->size(), FOpisPozycja, FOpisOdstep));
    // Placed after the buttons because it needs the width they take up, gaps included.
    if (FKomentarz)
        FKomentarz->move(
            PozycjaKomentarza(edit, *FKomentarz, FKomentarzPozycja, FKomentarzOdstep, szerokoscPrzyciskow));
    FWTrakcieRozmieszczania = false;
}

void TKWExtEdit::UstawPozycjeOpisu()
{
    RozmiescCzesci();
}

void TKWExtEdit::UstawPozycjeKomentarza()
{
    RozmiescCzesci();
}

QRect TKWExtEdit::ExtProstokat() const
{
    // The parts are siblings of the edit, so their rectangles share the parent's coordinates and
    // can be united directly. Hidden parts do not count.
    QRect wynik = geometry();
    for (const QWidget* czesc :
         {static_cast<const QWidget*>(FPrzyciskWyboru.data()),
          static_cast<const QWidget*>(FPrzyciskAkcji.data()), static_cast<const QWidget*>(FOpis.data()),
          static_cast<const QWidget*>(FKomentarz.data())})
        if (czesc != nullptr && !czesc->isHidden())
            wynik = wynik.united(czesc->geometry());
    return wynik;
}

void TKWExtEdit::UstawAutoWidth(bool p_Wartosc)
{
    FAutoWidth = p_Wartosc;
    PoZmianieGranic();
}

// The fixed-pitch fonts give the date and time edits the width of their mask;
// a client-aligned edit makes room for its description label.
void TKWExtEdit::PoZmianieGranic()
{
    // Skips changes the edit makes to itself, and those during loading, when the properties may
    // not all be set yet.
    if (FWTrakcieRozmieszczania || Wczytywanie())
        return;
    QRect granice = geometry();
    // For example, a MaxLength of 10 gives 10 * 7 + 8 = 78 pixels. Other fonts and types keep the
    // width they have.
    if (FAutoWidth && (FontID() == 2 || FontID() == 11) && CzesciDaty(TypDanych()))
        granice.setWidth(MaxLength() * 7 + 8);
    // The flag limits this to one shift per placement from outside. Without it, each resize would
    // push the edit further by another FOpisOdstep.
    if (FOpis && DajWyrownanie(this) == TAlign::alClient && !FPrzesunietyDlaOpisu) {
        if (FOpisPozycja == TOpisPoz::opLewo)
            granice.translate(FOpisOdstep, 0);
        else
            granice.translate(0, FOpisOdstep);
        FPrzesunietyDlaOpisu = true;
    }
    // setGeometry can send move and resize events before it returns; with the flag set, their
    // handlers neither start this again nor clear FPrzesunietyDlaOpisu.
    if (granice != geometry()) {
        FWTrakcieRozmieszczania = true;
        setGeometry(granice);
        FWTrakcieRozmieszczania = false;
    }
    RozmiescCzesci();
}

void TKWExtEdit::moveEvent(QMoveEvent* p_Zdarzenie)
{
    TKWMaskEdit::moveEvent(p_Zdarzenie);
    ChronWywolanie([this] {
        // A move from outside, such as a new layout by the parent, discards the earlier shift, so
        // the room for the label has to be made again.
        if (!FWTrakcieRozmieszczania)
            FPrzesunietyDlaOpisu = false;
        PoZmianieGranic();
    });
}

void TKWExtEdit::resizeEvent(QResizeEvent* p_Zdarzenie)
{
    TKWMaskEdit::resizeEvent(p_Zdarzenie);
    ChronWywolanie([this] { PoZmianieGranic(); });
}

bool TKWExtEdit::event(QEvent* p_Zdarzenie)
{
    const bool wynik = TKWMaskEdit::event(p_Zdarzenie);
    switch (p_Zdarzenie->type()) {
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
    case QEvent::ParentChange:
        ChronWywolanie([this] {
            UstawWidocznoscCzesci();
            RozmiescCzesci();
        });
        break;
    case QEvent::EnabledChange:
    case QEvent::ReadOnlyChange:
        UstawDostepnoscPrzyciskow();
        break;
    default:
        break;
    }
    return wynik;
}

// --- validation --------------------------------------------------------------------------------

QString TKWExtEdit::Tekst() const
{
    return Text();
}

void TKWExtEdit::UstawTekstBezZdarzen(const QString& p_Tekst)
{
    const int kursor = cursorPosition();
    // Blocks the edit's signals until the function returns, so listeners to its text do not hear
    // of this change.
    const QSignalBlocker blokada(this);
    UstawText(p_Tekst);
    // The old cursor position is cut to the new length: 8 becomes 5 when the new text has 5
    // characters.
    setCursorPosition(std::min<int>(kursor, text().size()));
}

void TKWExtEdit::UstawTekst(const QString& p_Tekst)
{
    UstawText(p_Tekst);
}

int TKWExtEdit::SelStart() const
{
    // selectionStart() is -1 when nothing is selected, so the cursor position stands in.
    return hasSelectedText() ? selectionStart() : cursorPosition();
}

int TKWExtEdit::SelLength() const
{
    return static_cast<int>(selectedText().size());
}

bool TKWExtEdit::ReadOnly() const
{
    return isReadOnly();
}

int TKWExtEdit::MaxLength() const
{
    return TVclMaskEdit::MaxLength();
}

void TKWExtEdit::UstawMaxLength(int p_MaxLength)
{
    // The qualified name is needed, as a plain call would recurse. The width may depend on
    // MaxLength, so the bounds are worked out again afterwards.
    TVclMaskEdit::UstawMaxLength(p_MaxLength);
    PoZmianieGranic();
}

void TKWExtEdit::UstawKolorWartosci(TColor p_Kolor)
{
    KWUstawKolorWartosci(this, p_Kolor);
}

void TKWExtEdit::UstawTylkoDuze(bool p_TylkoDuze)
{
    TKWMaskEdit::UstawTylkoDuze(p_TylkoDuze);
}

void TKWExtEdit::PoczatekZmianyTypuDanych()
{
    // While this is set, ZmienionyTekst skips validation, since the text may be checked against a
    // half-changed type. Each call must be matched by KoniecZmianyTypuDanych, which clears the
    // flag and runs the check.
    FZmianaTypu = true;
}

void TKWExtEdit::ZmianaTypuDanych(TTypDanych p_Typ)
{
    // Mask and side parts change when the companion object already exists, or when Projektowanie()
    // holds and Ladowanie() does not. Otherwise the type affects just the length, and for
    // tdKatalog not even that.
    const bool czesci = IstniejacaKontrolkaEdycji() != nullptr || (Projektowanie() && !Ladowanie());
    if (p_Typ != tdKatalog || czesci)
        TVclMaskEdit::UstawMaxLength(
            MaxLengthDlaTypu(p_Typ, MaxLength(), FWalidacja->MinWartosc(), FWalidacja->MaxWartosc()));
    if (czesci) {
        const TZmianyTypu zmiany = ZmianyDlaTypu(p_Typ, IstniejacaKontrolkaEdycji() != nullptr);
        // The changes are gathered in a copy and applied by one UstawOpcje call, so the parts are
        // laid out after the whole set is known.
        TOpcjeKWExtEdit opcje = FOpcje;
        // A value other than Dodaj or Usun leaves the option as it was. With opOpis set, Dodaj for
        // the spin button gives opOpis and opPrzyciskWyboru together.
        const auto zmien = [&opcje](TZmianaCzesci p_Zmiana, TOpcjaKWExtEdit p_Opcja) {
            if (p_Zmiana == TZmianaCzesci::Dodaj)
                opcje |= p_Opcja;
            else if (p_Zmiana == TZmianaCzesci::Usun)
                opcje &= ~TOpcjeKWExtEdit(p_Opcja);
        };
        zmien(zmiany.PrzyciskWyboru, opPrzyciskWyboru);
        zmien(zmiany.PrzyciskAkcji, opPrzyciskAkcji);
        zmien(zmiany.Opis, opOpis);
        if (!zmiany.EditMask.isEmpty())
            UstawEditMask(zmiany.EditMask);
        UstawOpcje(opcje);
    }
    // UstawOpcje keeps a button that already exists, so its icon and hint still belong to the
    // former type and are renewed here.
    if (FPrzyciskAkcji) {
        PrzyciskAkcji()->UstawIkonka(IkonkaTypu(p_Typ));
        UstawPodpowiedzPrzyciskuAkcji();
    }
    PoZmianieGranic();
}

void TKWExtEdit::KoniecZmianyTypuDanych()
{
    FZmianaTypu = false;
    SprawdzPoprawnosc();
}

void TKWExtEdit::UstawGdySprawdzPoprawnosc(TGdySprawdzPoprawnosc p_Funkcja)
{
    FGdySprawdzPoprawnosc = std::move(p_Funkcja);
}

bool TKWExtEdit::DefSprawdzPoprawnosc()
{
    return FWalidacja->DefSprawdzPoprawnosc(static_cast<int>(Wymagalnosc()), MaxLength());
}

bool TKWExtEdit::SprawdzPoprawnosc()
{
    bool wynik = DefSprawdzPoprawnosc();
    // The user's function gets the text with the built-in verdict and has the last word: it can
    // accept what the default check refused, or the reverse.
    if (FGdySprawdzPoprawnosc)
        wynik = FGdySprawdzPoprawnosc(Text(), wynik);
    FPoprawneDane = wynik;
    return wynik;
}

void TKWExtEdit::ZmienionyTekst()
{
    TKWMaskEdit::ZmienionyTekst();
    if (!FZmianaTypu)
        SprawdzPoprawnosc();
    update();
}

// --- keys and focus ----------------------------------------------------------------------------

bool TKWExtEdit::KlawiszWlasny(QKeyEvent* p_Zdarzenie)
{
    const Qt::KeyboardModifiers mod = p_Zdarzenie->modifiers() & ~Qt::KeypadModifier;
    const int klawisz = p_Zdarzenie->key();
    const TTypDanych typ = TypDanych();
    if (mod == Qt::AltModifier && (klawisz == Qt::Key_Up || klawisz == Qt::Key_Down) &&
        (typ == tdGodzina || typ == tdDataCzas ||
         (typ == tdData && IstniejacaKontrolkaEdycji() != nullptr))) {
        if (klawisz == Qt::Key_Up)
            PrzyciskWyboruWGore();
        else
            PrzyciskWyboruWDol();
        return true;
    }
    if (typ == tdData && klawisz == Qt::Key_D && mod == (Qt::ControlModifier | Qt::ShiftModifier)) {
        if (!isReadOnly())
            WpiszData(Date());
        return true;
    }
    if (p_Zdarzenie->matches(QKeySequence::Paste)) {
        if (!isReadOnly())
            WklejZeSchowka(0);
        return true;
    }
    return false;
}

void TKWExtEdit::WpiszKlawisz(QKeyEvent* p_Zdarzenie)
{
    // The key filter sees every character the base class would type (held
    // Ctrl or Alt included: the line edit types those too) and the cut;
    // navigation and control keys go on untouched.
    const QString tekst = p_Zdarzenie->text();
    const bool wytnij = p_Zdarzenie->matches(QKeySequence::Cut);
    if (wytnij || (tekst.size() == 1 && tekst[0] >= u' ')) {
        QChar znak = wytnij ? QChar(ZnakCtrlX) : tekst[0];
        FWalidacja->FiltrujKlawisz(znak);
        if (znak.isNull()) {
            p_Zdarzenie->accept();
            return;
        }
        if (TylkoDuze() && !wytnij)
            znak = znak.toUpper();
        if (!wytnij && znak != tekst[0]) {
            QKeyEvent zmieniony(p_Zdarzenie->type(), p_Zdarzenie->key(), p_Zdarzenie->modifiers(),
                                QString(znak), p_Zdarzenie->isAutoRepeat(),
                                static_cast<ushort>(p_Zdarzenie->count()));
            TKWMaskEdit::WpiszKlawisz(&zmieniony);
            p_Zdarzenie->accept();
            return;
        }
    }
    TKWMaskEdit::WpiszKlawisz(p_Zdarzenie);
    if (FKreslZera || !FSugestia.isEmpty())
        update();
}

void TKWExtEdit::PoUtworzeniuKontrolkiEdycji()
{
    // The companion decides which side parts the data type gets: a type set
    // before it existed is applied again now, so the order does not matter.
    if (TypDanych() == tdBrak)
        return;
    PoczatekZmianyTypuDanych();
    ZmianaTypuDanych(TypDanych());
    KoniecZmianyTypuDanych();
}

void TKWExtEdit::UstawKreslZera(bool p_Wartosc)
{
    FKreslZera = p_Wartosc;
    update();
}

void TKWExtEdit::UstawTextHint(const QString& p_Tekst)
{
    FTextHint = p_Tekst;
    update();
}

void TKWExtEdit::UstawSugestie(const QString& p_Tekst)
{
    FSugestia = p_Tekst;
    update();
}

} // namespace kw
