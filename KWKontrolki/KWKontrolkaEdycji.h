// The behaviour every edit control of the kit shares: neighbour links and the
// arrow/Enter navigation along them, requiredness with its colours, the
// numbered font table behind FontID, the companion object that gives a control
// a value, field features and observers, and the read-only looks.
//
// All of it runs on the main thread. Links are guarded pointers: a freed
// neighbour drops out of every link by itself. The companion is owned by its
// control; observers are not owned and must unregister before they die.
#pragma once

#include "KWKontrolki/TypyPolBazowe/CechyPol.h"
#include "platforma/Variant.h"
#include "platforma/Vcl/Kolory.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <array>
#include <functional>
#include <vector>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QKeyEvent;
class QLineEdit;
class QRadioButton;

namespace kw {

// ---------------------------------------------------------------------------
// Neighbour links

// Index 0 is the control itself.
inline constexpr int ksSam = 0;
inline constexpr int ksGora = 1;
inline constexpr int ksLewo = 2;
inline constexpr int ksPrawo = 3;
inline constexpr int ksDol = 4;
inline constexpr int ksNastepny = 5;

// The link that leads back: 4, 3, 2, 1 for 1..4; 0 (none) otherwise.
int IndeksPrzeciwny(int p_Indeks);

class IKWKontrolka
{
public:
    virtual ~IKWKontrolka() = default;
    virtual QWidget* DajKontrolke(int p_Indeks) const = 0;
    virtual void UstawKontrolke(int p_Indeks, QWidget* p_Kontrolka) = 0;
};

// The links of one control; the kit's navigable controls derive from it and
// publish Gora, Lewo, Prawo, Dol (and Nastepny) as Q_PROPERTYs over these.
class TLinkiKWKontrolki : public IKWKontrolka
{
public:
    // p_MaxIndeks: 4 for buttons, 5 for edits, combo and check boxes.
    TLinkiKWKontrolki(QWidget* p_Kontrolka, int p_MaxIndeks);

    QWidget* DajKontrolke(int p_Indeks) const override;
    // Ignored outside 1..max or for the control itself. Unless loading, an
    // empty opposite link of the new neighbour is set back to this control
    // (never for Nastepny).
    void UstawKontrolke(int p_Indeks, QWidget* p_Kontrolka) override;

    QWidget* Gora() const { return DajKontrolke(ksGora); }
    QWidget* Lewo() const { return DajKontrolke(ksLewo); }
    QWidget* Prawo() const { return DajKontrolke(ksPrawo); }
    QWidget* Dol() const { return DajKontrolke(ksDol); }
    QWidget* Nastepny() const { return DajKontrolke(ksNastepny); }
    void UstawGora(QWidget* p_Kontrolka) { UstawKontrolke(ksGora, p_Kontrolka); }
    void UstawLewo(QWidget* p_Kontrolka) { UstawKontrolke(ksLewo, p_Kontrolka); }
    void UstawPrawo(QWidget* p_Kontrolka) { UstawKontrolke(ksPrawo, p_Kontrolka); }
    void UstawDol(QWidget* p_Kontrolka) { UstawKontrolke(ksDol, p_Kontrolka); }
    void UstawNastepny(QWidget* p_Kontrolka) { UstawKontrolke(ksNastepny, p_Kontrolka); }

    // Building a form: links set between the two calls are not mirrored, and
    // the end runs the control's after-load step (colours).
    void RozpocznijWczytywanie() { FWczytywanie = true; }
    void ZakonczWczytywanie();
    bool Wczytywanie() const { return FWczytywanie; }

protected:
    virtual void Wczytano() {}

private:
    QWidget* FKontrolkaLinkow;
    int FMaxIndeks;
    std::array<QPointer<QWidget>, 6> FLinki;
    bool FWczytywanie = false;
};

// ---------------------------------------------------------------------------
// Keys

// The user's key handler, called before the kit's own: setting p_Key to 0
// consumes the key.
using TKWOnKeyDown = std::function<void(QWidget* p_Sender, int& p_Key, Qt::KeyboardModifiers p_Shift)>;

// Runs the user's handler; true when it consumed the key.
bool WywolajOnKeyDown(const TKWOnKeyDown& p_Obsluga, QWidget* p_Sender, QKeyEvent* p_Zdarzenie);

// Navigation of the edit and the mask edit: Enter, arrows, Insert (clicks
// p_Przycisk), Ctrl+D (date at the caret, unless read-only). True when the
// key was handled and must not reach the base class.
bool KlawiszKontrolkiEdycji(QLineEdit* p_Edit, QKeyEvent* p_Zdarzenie, QAbstractButton* p_Przycisk);
// Navigation of check boxes (p_ZEnterem: Enter goes to Nastepny) and buttons.
bool KlawiszKontrolkiPrzelacznika(QWidget* p_Kontrolka, QKeyEvent* p_Zdarzenie, bool p_ZEnterem);
// Ctrl alone, keypad flag ignored.
bool TylkoCtrl(Qt::KeyboardModifiers p_Modyfikatory);

// ---------------------------------------------------------------------------
// Requiredness

class TKWTypyKontrolek
{
    Q_GADGET

public:
    enum TOpcjaWymagalnosci
    {
        wBrak,
        wWymagane,
        wZabronione
    };
    Q_ENUM(TOpcjaWymagalnosci)
};
using TOpcjaWymagalnosci = TKWTypyKontrolek::TOpcjaWymagalnosci;
inline constexpr TOpcjaWymagalnosci wBrak = TKWTypyKontrolek::wBrak;
inline constexpr TOpcjaWymagalnosci wWymagane = TKWTypyKontrolek::wWymagane;
inline constexpr TOpcjaWymagalnosci wZabronione = TKWTypyKontrolek::wZabronione;

// Background of a required control while it is empty.
inline constexpr TColor KolorWymaganegoPola = 12500735;

// Requiredness of the edit, mask edit and combo box, with their default
// colours. The control calls KolorujWgWymagalnosci after each change of its
// text and ZmienionoPalete from its changeEvent.
class TWymagalnoscKWKontrolki
{
public:
    explicit TWymagalnoscKWKontrolki(QWidget* p_Kontrolka);
    virtual ~TWymagalnoscKWKontrolki() = default;

    TOpcjaWymagalnosci Wymagalnosc() const { return FWymagalnosc; }
    void UstawWymagalnosc(TOpcjaWymagalnosci p_Wymagalnosc);

    TColor DomyslnyKolor() const { return FDomyslnyKolor; }
    TColor DomyslnyKolorCzcionki() const { return FDomyslnyKolorCzcionki; }
    // Takes the present background and text colours as the defaults (after loading).
    void ZapamietajDomyslneKolory();

    void KolorujWgWymagalnosci();

    // Whether the control has no value (required colouring).
    virtual bool CzyPustaWartosc() const = 0;
    virtual bool CzyTylkoDoOdczytu() const = 0;

protected:
    // A colour change from outside while wBrak becomes the default.
    void ZmienionoPalete();

private:
    QWidget* FKontrolkaWymagalnosci;
    TOpcjaWymagalnosci FWymagalnosc = wBrak;
    TColor FDomyslnyKolor = clWindow;
    TColor FDomyslnyKolorCzcionki = clWindowText;
    bool FKolorowanie = false;
};

// Background (Base role) of an edit-like control, as TColor.
TColor KolorTla(const QWidget* p_Kontrolka);
void UstawKolorTla(QWidget* p_Kontrolka, TColor p_Kolor);
// Text colour of the control's font (the role its class uses).
TColor KolorCzcionki(const QWidget* p_Kontrolka);
void UstawKolorCzcionki(QWidget* p_Kontrolka, TColor p_Kolor);

// ---------------------------------------------------------------------------
// Font table

// Applies entry 1..12 to the control's font and answers the ID to store; any
// other value answers 0 and leaves the font alone.
int ZastosujFontID(QWidget* p_Kontrolka, int p_FontID);
// The first entry equal to the control's font (face, height, style, colour,
// character set), else 0.
int WyliczFontID(const QWidget* p_Kontrolka);

// ---------------------------------------------------------------------------
// Read-only looks

// Switches a control (and a container's children) to the read-only or the
// editable look.
void UstawWygladTylkoDoOdczytu(QWidget* p_Kontrolka, bool p_TylkoDoOdczytu);

// ---------------------------------------------------------------------------
// Companion object

class IKWKontrolkaEdycji;

class IObserwatorKWKontrolkiEdycji
{
public:
    virtual ~IObserwatorKWKontrolkiEdycji() = default;
    virtual void ZmienionaWartosc(IKWKontrolkaEdycji& p_Kontrolka) = 0;
};

class IEdycjaBazowa
{
public:
    virtual ~IEdycjaBazowa() = default;
    virtual bool MaWartosc() const = 0;
    virtual Variant DajWartosc() const = 0;
    virtual void UstawWartosc(const Variant& p_Wartosc) = 0;
};

class IKWKontrolkaEdycji : public IEdycjaBazowa
{
public:
    virtual void UstawCeche(const ICechaPola& p_CechaPola) = 0;
    virtual void UstawCechy(const QList<const ICechaPola*>& p_Cechy) = 0;
    virtual void DodajObserwatora(IObserwatorKWKontrolkiEdycji* p_Obserwator) = 0;
    virtual void UsunObserwatora(IObserwatorKWKontrolkiEdycji* p_Obserwator) = 0;
    virtual QWidget* Kontrolka() const = 0;
};

// The part of the companion that does not depend on the control's class.
class TKWKontrolkaEdycjiBazowa : public IKWKontrolkaEdycji
{
public:
    explicit TKWKontrolkaEdycjiBazowa(QWidget* p_Kontrolka);
    ~TKWKontrolkaEdycjiBazowa() override;
    TKWKontrolkaEdycjiBazowa(const TKWKontrolkaEdycjiBazowa&) = delete;
    TKWKontrolkaEdycjiBazowa& operator=(const TKWKontrolkaEdycjiBazowa&) = delete;

    // Raises KWException "nieobsługiwana cecha <kind>" for a kind the control
    // does not take.
    void UstawCeche(const ICechaPola& p_CechaPola) override;
    // ResetujCechy, then the validation function, the others in order, the
    // read-only feature last.
    void UstawCechy(const QList<const ICechaPola*>& p_Cechy) override;
    void DodajObserwatora(IObserwatorKWKontrolkiEdycji* p_Obserwator) override;
    void UsunObserwatora(IObserwatorKWKontrolkiEdycji* p_Obserwator) override;
    QWidget* Kontrolka() const override { return FKWKontrolkaBazowa; }

    virtual void ResetujCechy();
    // The control calls it after each change of its value.
    void ZmienionoWartosc();

    QString Opis() const { return FOpis; }
    QString PowodWymagalnosci() const { return FPowodWymagalnosci; }
    bool WidocznyPowodWymagalnosci() const { return FWidocznyPowodWymagalnosci; }
    bool PoleKrytyczne() const { return FPoleKrytyczne; }
    bool TylkoDoOdczytu() const { return FTylkoDoOdczytu; }
    bool JestWymagalnosc() const { return FJestWymagalnosc; }
    QString BladGdySprawdzPoprawnosc() const { return FBladGdySprawdzPoprawnosc; }
    // The last validity error (empty: none); the hint is rebuilt.
    void UstawBladGdySprawdzPoprawnosc(const QString& p_Blad);
    const QMetaObject* RttiType() const { return FRttiType; }

    // The composed hint: original hint, description, then the error or the
    // reason for requiredness, joined by CR LF CR LF.
    QString ZlozPodpowiedz() const;
    void OdswiezPodpowiedz();

protected:
    // Kinds the control's class adds; false when it does not take the kind.
    virtual bool UstawCecheKontrolki(const ICechaPola& p_CechaPola);
    // Switches between the read-only and the editable look.
    virtual void UstawTylkoDoOdczytu(bool p_TylkoDoOdczytu);
    void PrzeliczWidocznoscPowodu();

    const QMetaObject* FRttiType;
    std::vector<IObserwatorKWKontrolkiEdycji*> FListaObserwatorow;
    QString FPowodWymagalnosci;
    QString FOryginalnyHint;
    QString FBladGdySprawdzPoprawnosc;
    QString FOpis;
    bool FPoleKrytyczne = false;
    bool FTylkoDoOdczytu = false;
    bool FJestWymagalnosc = false;
    bool FWidocznyPowodWymagalnosci = false;

private:
    QPointer<QWidget> FKWKontrolkaBazowa;
};

template <class T> class TKWKontrolkaEdycji : public TKWKontrolkaEdycjiBazowa
{
public:
    explicit TKWKontrolkaEdycji(T* p_Kontrolka)
        : TKWKontrolkaEdycjiBazowa(p_Kontrolka), FKWKontrolka(p_Kontrolka)
    {}
    T* KWKontrolka() const { return FKWKontrolka; }

protected:
    T* FKWKontrolka;
};

// Value: the check state as Boolean; Null clears it.
class TKWKontrolkaEdycjiCheckBox : public TKWKontrolkaEdycji<QCheckBox>
{
public:
    using TKWKontrolkaEdycji::TKWKontrolkaEdycji;
    bool MaWartosc() const override;
    Variant DajWartosc() const override;
    void UstawWartosc(const Variant& p_Wartosc) override;
};

class TKWKontrolkaEdycjiRadioButton : public TKWKontrolkaEdycji<QRadioButton>
{
public:
    using TKWKontrolkaEdycji::TKWKontrolkaEdycji;
    bool MaWartosc() const override;
    Variant DajWartosc() const override;
    void UstawWartosc(const Variant& p_Wartosc) override;
};

// Value: the text (Null when empty). Adds tcpRozmiar and tcpTylkoDuze.
class TKWKontrolkaEdycjiEdit : public TKWKontrolkaEdycji<QLineEdit>
{
public:
    using TKWKontrolkaEdycji::TKWKontrolkaEdycji;
    bool MaWartosc() const override;
    Variant DajWartosc() const override;
    void UstawWartosc(const Variant& p_Wartosc) override;

protected:
    bool UstawCecheKontrolki(const ICechaPola& p_CechaPola) override;
};

// Value: the text of the selected item or of the edit part (Null when empty).
class TKWKontrolkaEdycjiComboBox : public TKWKontrolkaEdycji<QComboBox>
{
public:
    using TKWKontrolkaEdycji::TKWKontrolkaEdycji;
    bool MaWartosc() const override;
    Variant DajWartosc() const override;
    void UstawWartosc(const Variant& p_Wartosc) override;
};

// The companion of any kit control that has one, else nullptr (created on
// first request through the control's own accessor).
IKWKontrolkaEdycji* DajKWKontrolkeEdycji(QWidget* p_Kontrolka);

// Implemented by controls that have a companion.
class IZKontrolkaEdycji
{
public:
    virtual ~IZKontrolkaEdycji() = default;
    virtual IKWKontrolkaEdycji* KontrolkaEdycji() = 0;
};

} // namespace kw
