// Typed validation of edit controls: what kind of data a field holds, which
// characters may be typed (key filters), whether the text is a valid value
// (checks, with the text coloured red when it is not) and, for numbers, the
// field's maximum length.
//
// The rules themselves are pure functions of the options and the edit's state
// (FiltrujZnak, SprawdzTekst, WyliczMaxLength), so they can be tested without
// widgets. TWalidacja holds the options of one control and talks to it only
// through IKontrolkaZWalidacja; KWSprawdzPoprawnosc / KWFiltrujKlawisz apply the
// rules to any such control (a plain line edit, such as a port field, through
// TKontrolkaLineEdit). Main thread only.
#pragma once

#include "KWKontrolki/RegulyIdentyfikatorow.h"
#include "KWKontrolki/TypyPolBazowe/CechyPol.h"
#include "platforma/DataCzas.h"
#include "platforma/FormatSettings.h"
#include "platforma/Vcl/Kolory.h"

#include <QChar>
#include <QString>
#include <cstdint>
#include <functional>

class QKeyEvent;
class QLineEdit;
class QWidget;

namespace kw {

// Requiredness as its ordinal: 0 none, 1 required, 2 forbidden.
inline constexpr int WymagalnoscBrak = 0;
inline constexpr int WymagalnoscWymagane = 1;
inline constexpr int WymagalnoscZabronione = 2;

// Colours the checks hand to the control.
inline constexpr TColor KolorPoprawnyDomyslny = clBlue;
inline constexpr TColor KolorBledu = clRed;
inline constexpr TColor KolorZabronionego = clGray;
inline constexpr TColor KolorTylkoDoOdczytu = clGreen;
inline constexpr TColor KolorDomyslny = clDefault; // the control's own colour

// Control characters every key filter lets through (most types also Ctrl+X).
inline constexpr char16_t ZnakCtrlC = 3;
inline constexpr char16_t ZnakBackspace = 8;
inline constexpr char16_t ZnakEnter = 13;
inline constexpr char16_t ZnakCtrlV = 22;
inline constexpr char16_t ZnakCtrlX = 24;

inline constexpr const char* KomunikatMaxMniejszaOdMin = "MaxWartosc nie może być mniejsza od MinWartosc";

// What the validation object needs from its control. The extended edit
// implements it; TKontrolkaLineEdit adapts a plain line edit.
class IKontrolkaZWalidacja
{
public:
    virtual ~IKontrolkaZWalidacja() = default;

    virtual QString Tekst() const = 0;
    // Writes a cleaned text back without firing the control's change event,
    // keeping the caret where it was (clamped to the new length).
    virtual void UstawTekstBezZdarzen(const QString& p_Tekst) = 0;
    // Replaces the text as the user would (the change event fires).
    virtual void UstawTekst(const QString& p_Tekst) = 0;
    virtual int SelStart() const = 0;
    virtual int SelLength() const = 0;
    virtual bool ReadOnly() const = 0;

    // Whether the control has a maximum length at all; 0 means no limit.
    virtual bool MaMaxLength() const { return true; }
    virtual int MaxLength() const = 0;
    virtual void UstawMaxLength(int p_MaxLength) = 0;

    // Validity colour of the text: the control's colour routine, which turns
    // any colour but red into green on a read-only control.
    virtual void UstawKolorWartosci(TColor p_Kolor) = 0;
    // Upper-case-only input (the dictionary type's TylkoDuze).
    virtual void UstawTylkoDuze(bool p_TylkoDuze) = 0;

    // Announcement of a new data type: begin (not while loading), the type is
    // applied, the intermediate notification, end (not while loading).
    virtual void PoczatekZmianyTypuDanych() {}
    virtual void ZmianaTypuDanych(TTypDanych p_Typ) { (void)p_Typ; }
    virtual void KoniecZmianyTypuDanych() {}

    // Design-time and loading states of the owner; false at run time.
    virtual bool Projektowanie() const { return false; }
    virtual bool Ladowanie() const { return false; }

    // Parent for dialogs (the folder browser); may be null.
    virtual QWidget* WidgetKontrolki() { return nullptr; }
};

// The settings of one validation object, with their defaults.
struct TOpcjeWalidacji
{
    TTypDanych TypDanych = tdBrak;
    TColor Kolor = KolorPoprawnyDomyslny;
    bool UjemneTez = false;
    bool Cyfry = true;
    bool Znaki = true;
    bool TylkoDuze = true;
    TDateTime DataWaznosci = 0;
    std::int16_t Kontekst = 0;
    std::int32_t KodSlownika = 0;
    std::int16_t MaxLiczbaCyfr = 0; // integer digits of a decimal, 0 = any
    std::int16_t Precyzja = -1;     // decimals, -1 = any, 0 = none
    bool PolskieTez = false;
    QString ZnakiDodatkowe = QString();
    std::int32_t MinWartosc = 0; // 0 = no bound
    std::int32_t MaxWartosc = 0; // 0 = no bound

    friend bool operator==(const TOpcjeWalidacji&, const TOpcjeWalidacji&) = default;
};

// The edit's state as a key filter sees it.
struct TStanEdycji
{
    QString Tekst;
    int SelStart = 0;
    int SelLength = 0;
    int MaxLength = 0;
    bool ReadOnly = false;
};

// A key filter's answer: the character to type (null = rejected; it may differ
// from the typed one, e.g. upper-cased), or a whole new text that replaces the
// edit's text while the key itself is consumed.
struct TWynikFiltra
{
    QChar Znak;
    bool ZastapTekst = false;
    QString NowyTekst;
};

// A check's answer: validity, the text after cleaning (equal to the input when
// nothing was removed or converted) and the colour the text gets.
struct TWynikSprawdzenia
{
    bool Poprawny = true;
    QString Tekst;
    TColor Kolor = KolorPoprawnyDomyslny;
};

// The key filter of the options' type for a typed character.
[[nodiscard]] TWynikFiltra FiltrujZnak(const TOpcjeWalidacji& p_Opcje, const TStanEdycji& p_Stan,
                                       QChar p_Znak, const TFormatSettings& p_Ustawienia = FormatSettings());

// The check of the options' type. p_Wymagalnosc is the requiredness ordinal;
// p_MaxLength is the edit's maximum length (the MRN, PIN and CN rules use it).
[[nodiscard]] TWynikSprawdzenia SprawdzTekst(const TOpcjeWalidacji& p_Opcje, const QString& p_Tekst,
                                             int p_Wymagalnosc, int p_MaxLength, bool p_ReadOnly,
                                             const TFormatSettings& p_Ustawienia = FormatSettings());

// The maximum length the bounds imply for the numeric types, or -1 when they
// imply none (the control keeps its own).
[[nodiscard]] int WyliczMaxLength(const TOpcjeWalidacji& p_Opcje);

// Clamps an integer to the bounds (see TWalidacja::PoprawWgMinMax).
[[nodiscard]] std::int64_t PoprawWgMinMax(const TOpcjeWalidacji& p_Opcje, std::int64_t p_Value);

// The empty-mask text of the type: "  :  :  ", "    -  -     :  :  ", else "".
[[nodiscard]] QString DajDomyslnaWartosc(TTypDanych p_Typ);

// The keyboard character of a key press as the key filters see it: 3, 22, 24
// for copy, paste and cut, 8 for Backspace, 13 for Enter, else the first
// character of the event's text; null for keys without a character and for
// the other control characters (Ctrl+A, Tab, Esc, Delete), which edit rather
// than type and so pass the filters untouched.
[[nodiscard]] QChar ZnakKlawisza(const QKeyEvent& p_Zdarzenie);

// The check applied to a control: the text is cleaned and written back
// without the change event, the text is coloured, the validity is answered.
bool KWSprawdzPoprawnosc(IKontrolkaZWalidacja& p_Kontrolka, const TOpcjeWalidacji& p_Opcje, bool p_Wymagane,
                         int p_MaxLength = 0);
// The key filter applied to a control: p_Key becomes the character to type,
// or 0 when rejected (a whole-text replacement is done here, and p_Key is 0).
void KWFiltrujKlawisz(IKontrolkaZWalidacja& p_Kontrolka, const TOpcjeWalidacji& p_Opcje, QChar& p_Key);

// Optional replacement or extension of an edit's check: called after the
// default check with the text and its result; its answer is final.
using TGdySprawdzPoprawnosc = TFunkcjaWalidacji;

// The validation object of one control. The owner (may be null) outlives it.
class TWalidacja
{
public:
    explicit TWalidacja(IKontrolkaZWalidacja* p_Owner = nullptr);

    IKontrolkaZWalidacja* Owner() const { return FOwner; }
    const TOpcjeWalidacji& Opcje() const { return FOpcje; }

    TTypDanych TypDanych() const { return FOpcje.TypDanych; }
    void UstawTypDanych(TTypDanych p_Typ);
    TColor Kolor() const { return FOpcje.Kolor; }
    void UstawKolor(TColor p_Kolor) { FOpcje.Kolor = p_Kolor; }
    bool UjemneTez() const { return FOpcje.UjemneTez; }
    void UstawUjemneTez(bool p_Wartosc);
    bool Cyfry() const { return FOpcje.Cyfry; }
    void UstawCyfry(bool p_Wartosc) { FOpcje.Cyfry = p_Wartosc; }
    bool Znaki() const { return FOpcje.Znaki; }
    void UstawZnaki(bool p_Wartosc) { FOpcje.Znaki = p_Wartosc; }
    bool TylkoDuze() const { return FOpcje.TylkoDuze; }
    void UstawTylkoDuze(bool p_Wartosc);
    TDateTime DataWaznosci() const { return FOpcje.DataWaznosci; }
    void UstawDataWaznosci(TDateTime p_Data) { FOpcje.DataWaznosci = p_Data; }
    std::int16_t Kontekst() const { return FOpcje.Kontekst; }
    void UstawKontekst(std::int16_t p_Wartosc) { FOpcje.Kontekst = p_Wartosc; }
    std::int32_t KodSlownika() const { return FOpcje.KodSlownika; }
    void UstawKodSlownika(std::int32_t p_Wartosc) { FOpcje.KodSlownika = p_Wartosc; }
    std::int16_t MaxLiczbaCyfr() const { return FOpcje.MaxLiczbaCyfr; }
    void UstawMaxLiczbaCyfr(std::int16_t p_Wartosc);
    std::int16_t Precyzja() const { return FOpcje.Precyzja; }
    void UstawPrecyzja(std::int16_t p_Wartosc);
    bool PolskieTez() const { return FOpcje.PolskieTez; }
    void UstawPolskieTez(bool p_Wartosc) { FOpcje.PolskieTez = p_Wartosc; }
    QString ZnakiDodatkowe() const { return FOpcje.ZnakiDodatkowe; }
    void UstawZnakiDodatkowe(const QString& p_Znaki) { FOpcje.ZnakiDodatkowe = p_Znaki; }
    // Raise KomunikatMaxMniejszaOdMin (KWException) when the owner is being
    // designed, not loaded, and the maximum would fall below the minimum.
    std::int32_t MinWartosc() const { return FOpcje.MinWartosc; }
    void UstawMinWartosc(std::int32_t p_Wartosc);
    std::int32_t MaxWartosc() const { return FOpcje.MaxWartosc; }
    void UstawMaxWartosc(std::int32_t p_Wartosc);

    // Checks the owner's text for the type, colours it and answers validity.
    bool DefSprawdzPoprawnosc(int p_Wymagalnosc, int p_MaxLength);
    // The type's key filter on the owner: p_Key becomes 0 when rejected.
    void FiltrujKlawisz(QChar& p_Key);

    std::int64_t PoprawWgMinMax(std::int64_t p_Value) const { return kw::PoprawWgMinMax(FOpcje, p_Value); }
    // Sets the five at once; raises KomunikatMaxMniejszaOdMin (KWException)
    // when the maximum is below the minimum, leaving every setting unchanged.
    void WpiszOpcjeWalidacji(std::int32_t p_MinWartosc, std::int32_t p_MaxWartosc, bool p_UjemneTez,
                             std::int16_t p_MaxLiczbaCyfr, std::int16_t p_Precyzja);
    // Back to the defaults (type tdBrak).
    void UstawDomyslneOpcjeWalidacji();
    QString DajDomyslnaWartosc() const { return kw::DajDomyslnaWartosc(FOpcje.TypDanych); }
    // The folder browser titled "Wybierz katalog:", starting at the owner's
    // text; a chosen folder becomes the owner's text. Answers whether one was
    // chosen.
    bool PobierzKatalog();

private:
    void SprawdzMinMax(std::int32_t p_Min, std::int32_t p_Max) const;
    void PrzeliczMaxLength();

    IKontrolkaZWalidacja* FOwner;
    TOpcjeWalidacji FOpcje;
};

// Adapts a plain line edit to the validation routines: the colour goes
// through the controls' validity colouring, and a write-back blocks its
// signals.
class TKontrolkaLineEdit : public IKontrolkaZWalidacja
{
public:
    explicit TKontrolkaLineEdit(QLineEdit& p_Edit) : FEdit(p_Edit) {}

    QString Tekst() const override;
    void UstawTekstBezZdarzen(const QString& p_Tekst) override;
    void UstawTekst(const QString& p_Tekst) override;
    int SelStart() const override;
    int SelLength() const override;
    bool ReadOnly() const override;
    int MaxLength() const override;
    void UstawMaxLength(int p_MaxLength) override;
    void UstawKolorWartosci(TColor p_Kolor) override;
    void UstawTylkoDuze(bool p_TylkoDuze) override { FTylkoDuze = p_TylkoDuze; }
    bool TylkoDuze() const { return FTylkoDuze; }
    QWidget* WidgetKontrolki() override;

private:
    QLineEdit& FEdit;
    bool FTylkoDuze = false;
};

} // namespace kw
