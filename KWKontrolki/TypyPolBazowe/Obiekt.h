// TObiekt: the object with numbered fields.
//
// Field n (0, 1, 2 ...) has a class, a name and a few attributes the class
// declares (KW_POLA, or overridden class operations); it is created only when
// first needed and carries a has-value flag. A data class is short:
//
//     class TAdres : public TObiekt
//     {
//         KW_KLASA(TAdres, TObiekt)
//         KW_POLA(Wl::String("Ulica"), Wl::Integer("Numer"))
//         KW_WLASCIWOSC(String, Ulica, 0)
//         KW_WLASCIWOSC(Integer, Numer, 1)
//     };
//
// Every accessor below locks the object for its duration (TObiekt has no lock
// of its own; TObiektTS and TObiektITS do, ObiektTS.h). An object owns its
// fields: they die with it, or when their slot is cleared.
#pragma once

#include "KWKontrolki/TypyPolBazowe/ObiektBazowy.h"
#include "KWKontrolki/TypyPolBazowe/PulaPamieci.h"
#include "platforma/ArgumentyOtwarte.h"
#include "platforma/Currency.h"
#include "platforma/DataCzas.h"

#include <QHash>

#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>
#include <vector>

namespace kw {

class TObiekt;
class TSelektorPola;

// One field of a class as its declarations describe it.
struct TOpisPola
{
    QString Nazwa;
    const TKlasaPola* Klasa = nullptr;
    const TDeklaracjaPola* Deklaracja = nullptr;
};

// The declared fields of a class, its ancestors' first; built once per class.
struct TTablicaPol
{
    std::vector<TOpisPola> Pola;
    // Field numbers by name, the names upper-cased (ASCII).
    QHash<QString, std::int16_t> Numery;
};

enum class TFormDefaultXML : std::uint8_t
{
    fdxUnknown,
    fdxQualified,
    fdxUnqualified
};

// The class of TObiekt and its descendants: the class-level questions about
// field numbers. By default they are answered from the class's declarations;
// a class may override any of them.
class TKlasaTObiekt : public TKlasaObiektu
{
public:
    // The field class of field p_NrPola; null: no such field.
    virtual const TKlasaPola* TypPolaNr(std::int16_t p_NrPola) const;
    // The field class under an older version of the class.
    virtual const TKlasaPola* PoprzTypPolaNr(std::int16_t p_NrPola) const;
    // -1: the last field number; otherwise the field's maximum text length
    // (0: unlimited).
    virtual std::int16_t RozmPolaNr(std::int16_t p_NrPola) const;
    // -1: the class name without its first letter; other negatives: "".
    virtual QString NazwaPolaNr(std::int16_t p_NrPola) const;
    virtual QString PoprzNazwaPolaNr(std::int16_t p_NrPola) const;
    virtual QString AliasXMLPolaNr(std::int16_t p_NrPola, const TObiektBazowy* p_Obiekt) const;
    virtual QString PrzestrzenNazwXML() const;
    virtual QString PrefPrzestrzNazwXML() const;
    virtual TFormDefaultXML ElemFormDefaultXML() const;
    virtual TFormDefaultXML AttrFormDefaultXML() const;
    virtual QString MaskaZapisuPolaNr(std::int16_t p_NrPola) const;
    // The number of a field by name (letter case ignored); -1 when unknown.
    virtual std::int16_t NrPolaONazwie(QStringView p_NazwaPola) const;
    virtual std::int16_t NrPolaOPoprzNazwie(QStringView p_NazwaPola) const;
    virtual std::int16_t NrPolaOAliasieXML(QStringView p_AliasXML, const TObiektBazowy* p_Obiekt) const;
    // False marks a temporary field, never saved.
    virtual bool PoleZapisywane(std::int16_t p_NrPola) const;
    virtual bool JestWymagane(std::int16_t p_NrPola) const;
    virtual bool JestAtrybutem(std::int16_t p_NrPola) const;
    virtual QString NazwaTypuFiltra() const;

    // TypPolaNr(p_NrPola) inherits from p_KlasaPola; for an undeclared field
    // true only when p_KlasaPola is null.
    bool PoleNrJestTypu(std::int16_t p_NrPola, const TKlasaPola* p_KlasaPola) const;

    QString NazwaEdycjiPolaNr(std::int16_t p_NrPola) const override;
    const TKlasaObiektu* KrokKlasy(QStringView p_Sciezka, QStringView& p_Reszta,
                                   std::int16_t& p_IDPola) const override;
    QString SciezkaNaEkran(QStringView p_Sciezka) const override;

    // The declared fields; the first call describes the class. A declaration
    // of a type the model cannot store raises "Błąd generowania opisu klasy".
    const TTablicaPol& TablicaPol() const;

protected:
    using TKlasaObiektu::TKlasaObiektu;

private:
    mutable std::once_flag FOpisano;
    mutable std::unique_ptr<const TTablicaPol> FTablica;
    // The table once described: asked for every field of every copy, so read
    // without the once-flag's call.
    mutable std::atomic<const TTablicaPol*> FOpisana = nullptr;
};

// Bits "field n has a value", grown on demand.
class TBityWartosci
{
public:
    bool Daj(std::int16_t p_Nr) const noexcept
    {
        if (p_Nr >= 0 && p_Nr < 64)
            return (FPierwsze >> p_Nr) & 1u;
        return DajDalszy(p_Nr);
    }
    void Ustaw(std::int16_t p_Nr, bool p_Wartosc)
    {
        if (p_Nr < 0 || p_Nr >= 64)
            return UstawDalszy(p_Nr, p_Wartosc);
        const std::uint64_t bit = std::uint64_t(1) << p_Nr;
        if (p_Wartosc) {
            FBajty = std::max<std::int64_t>(FBajty, p_Nr / 8 + 1);
            FPierwsze |= bit;
        } else {
            FPierwsze &= ~bit;
        }
    }
    bool Jakikolwiek() const noexcept;
    void Zeruj() noexcept;
    // Bytes in use (one per eight fields up to the highest bit ever set).
    std::int64_t Bajty() const noexcept { return FBajty; }

private:
    bool DajDalszy(std::int16_t p_Nr) const noexcept;
    void UstawDalszy(std::int16_t p_Nr, bool p_Wartosc);

    std::uint64_t FPierwsze = 0;
    std::vector<std::uint8_t> FDalsze;
    std::int64_t FBajty = 0;
};

class TObiekt : public TObiektBazowy
{
public:
    using Meta = TKlasaTObiekt;
    KW_KLASA(TObiekt, TObiektBazowy)
    KW_UKLAD_BINARNY
    void DajObiektyDoZapisu(TZapisywaczDanych& p_Zapisywacz) const override;

    // --- fields -----------------------------------------------------------------
    // Field n, created if needed ("Błędny nr pola" when the class declares none).
    TPole* Pola(std::int16_t p_NrPola);
    // Field n as its class T, created if needed (an existing field of another
    // class fails the assertion "Assertion failure").
    template <class T> T& PoleTypu(std::int16_t p_NrPola)
    {
        return static_cast<T&>(PoleKlasy(p_NrPola, T::KlasaStatyczna()));
    }
    // Field n as an instance of p_Klasa, created if needed, under the lock.
    TPole& PoleKlasy(std::int16_t p_NrPola, const TKlasaPola& p_Klasa);
    // Field n if it exists, else null; nothing is created.
    TPole* IstniejacePole(std::int16_t p_NrPola) const noexcept
    {
        return p_NrPola >= 0 && std::size_t(p_NrPola) < FPola.size() ? FPola[std::size_t(p_NrPola)] : nullptr;
    }
    // One past the highest field ever created, minus one.
    std::int16_t OstUzywanePole() const noexcept { return std::int16_t(FPola.size()) - 1; }
    // The slot that holds p_Pole, searched from the highest; -1 when absent.
    std::int16_t NrTegoPola(const TPole* p_Pole) const noexcept;

    // Puts p_Pole into slot n (freeing the field there) and reports the field's
    // previous parent; the object now owns it.
    void WepnijPole(std::int16_t p_NrPola, TPole* p_Pole, TObiektBazowy** p_PoprzRodzic = nullptr);
    // Takes the field out of slot n (the slot becomes empty, the flag cleared)
    // and gives it the parent p_RodzicPola; the caller owns it. Null when the
    // slot is empty.
    KWPtr<TPole> WypnijPole(std::int16_t p_NrPola, TObiektBazowy* p_RodzicPola = nullptr);

    // --- values by number ---------------------------------------------------------
    // The field's text when it exists and has a value, else "".
    QString Tekstowo(std::int16_t p_NrPola) const;
    // "" clears the value; a class that declares no field n writes nothing.
    void UstawTekstowo(std::int16_t p_NrPola, const QString& p_Wartosc);
    RawByteString TekstowoAnsi(std::int16_t p_NrPola) const;
    void UstawTekstowoAnsi(std::int16_t p_NrPola, const RawByteString& p_Wartosc);
    QString TekstowoWide(std::int16_t p_NrPola) const;
    void UstawTekstowoWide(std::int16_t p_NrPola, const QString& p_Wartosc);
    // Null without a value; Empty, Null or "" clear the value.
    Variant Variantowo(std::int16_t p_NrPola) const;
    void UstawVariantowo(std::int16_t p_NrPola, const Variant& p_Wartosc);
    // Line p_Linia (from 1) of the field's text, or item p_Linia of a string
    // list field; "" past the end. Writing appends empty lines (items) up to
    // p_Linia, at most MaksDopisanychLinii of them ("%s: Błędny nr linii = %d
    // w polu %s" beyond). The Wide forms go through TekstowoWide.
    static constexpr qsizetype MaksDopisanychLinii = 1'000'000;
    QString LiniaPola(std::int16_t p_NrPola, int p_Linia) const;
    void UstawLiniePola(std::int16_t p_NrPola, int p_Linia, const QString& p_Wartosc);
    QString LiniaPolaWide(std::int16_t p_NrPola, int p_Linia) const;
    void UstawLiniePolaWide(std::int16_t p_NrPola, int p_Linia, const QString& p_Wartosc);

    bool MaWartosc(std::int16_t p_NrPola) const;
    bool SaJakiesDane(std::int16_t p_NrPola) const;
    // Writes Tekstowo; when that raises, clears the value and answers false.
    bool WpiszLubZeruj(std::int16_t p_NrPola, const QString& p_Wartosc);
    // True writes true; false clears the value. The field must be Boolean.
    void WpiszTrueLubZeruj(std::int16_t p_NrPola, bool p_Wartosc);

    // --- typed accessors --------------------------------------------------------------
    // Get: the field's value when it exists, else the kind's zero (the flag is
    // not consulted). Set: creates the field, stores the value, sets the flag
    // (text kinds: when the text is not empty) and calls PoZmianiePola.
    QString GetString(std::int16_t p_NrPola) const;
    void SetString(std::int16_t p_NrPola, const QString& p_Wartosc);
    RawByteString GetRawByteString(std::int16_t p_NrPola) const;
    void SetRawByteString(std::int16_t p_NrPola, const RawByteString& p_Wartosc);
    QString GetWideString(std::int16_t p_NrPola) const;
    void SetWideString(std::int16_t p_NrPola, const QString& p_Wartosc);
    bool GetBoolean(std::int16_t p_NrPola) const;
    void SetBoolean(std::int16_t p_NrPola, bool p_Wartosc);
    // Only 0 and 1: any other number raises "błędna wartość boolean = %d"
    // before anything changes.
    void SetBooleanBajt(std::int16_t p_NrPola, std::int64_t p_Wartosc);
    template <class T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) void SetBoolean(std::int16_t p_NrPola,
                                                                                T p_Wartosc)
    {
        SetBooleanBajt(p_NrPola, std::int64_t(p_Wartosc));
    }
    std::uint8_t GetByte(std::int16_t p_NrPola) const;
    void SetByte(std::int16_t p_NrPola, std::uint8_t p_Wartosc);
    std::int16_t GetSmallint(std::int16_t p_NrPola) const;
    void SetSmallint(std::int16_t p_NrPola, std::int16_t p_Wartosc);
    std::uint16_t GetWord(std::int16_t p_NrPola) const;
    void SetWord(std::int16_t p_NrPola, std::uint16_t p_Wartosc);
    std::int32_t GetInteger(std::int16_t p_NrPola) const;
    void SetInteger(std::int16_t p_NrPola, std::int32_t p_Wartosc);
    std::uint32_t GetCardinal(std::int16_t p_NrPola) const;
    void SetCardinal(std::int16_t p_NrPola, std::uint32_t p_Wartosc);
    std::int64_t GetInt64(std::int16_t p_NrPola) const;
    void SetInt64(std::int16_t p_NrPola, std::int64_t p_Wartosc);
    double GetDouble(std::int16_t p_NrPola) const;
    void SetDouble(std::int16_t p_NrPola, double p_Wartosc);
    Currency GetCurrency(std::int16_t p_NrPola) const;
    void SetCurrency(std::int16_t p_NrPola, Currency p_Wartosc);
    // Date, time and date-time fields.
    TDateTime GetDateTime(std::int16_t p_NrPola) const;
    void SetDateTime(std::int16_t p_NrPola, TDateTime p_Wartosc);
    // The target of a reference field, and pointing it elsewhere.
    TObiektBazowy* GetRef(std::int16_t p_NrPola) const;
    void SetRef(std::int16_t p_NrPola, TObiektBazowy* p_Wartosc);
    // The target of a plain pointer field.
    TObiektBazowy* GetWsk(std::int16_t p_NrPola) const;
    void SetWsk(std::int16_t p_NrPola, TObiektBazowy* p_Wartosc);
    // The sub-object in field n, created on first access.
    template <class T> T& GetObiekt(std::int16_t p_NrPola) { return PoleTypu<T>(p_NrPola); }

    // --- data from argument lists -----------------------------------------------------
    // Pairs of (field selector, value): a selector is a field number or a path;
    // values are written as Variantowo, objects copied, references set.
    TObiekt& WpiszDane(TArgumenty p_KtorePola, TArgumenty p_JakieWartosci);
    TObiekt& WpiszDane(std::initializer_list<TVarRec> p_KtorePola,
                       std::initializer_list<TVarRec> p_JakieWartosci)
    {
        return WpiszDane(TArgumenty(p_KtorePola.begin(), p_KtorePola.size()),
                         TArgumenty(p_JakieWartosci.begin(), p_JakieWartosci.size()));
    }
    // Frees all fields, then WpiszDane.
    TObiekt& Inicjuj(TArgumenty p_KtorePola, TArgumenty p_JakieWartosci);

    // --- zeroing -------------------------------------------------------------------------
    // Frees every field (the highest first).
    void ZerujDane() override;
    // Keeps the field objects; clears every value.
    void ZerujDaneBezZwalniania();
    // Clears the flag of every plain field that holds its type's default;
    // answers whether any was cleared.
    bool ZerujDanePolZDefWart();

    // --- overrides ---------------------------------------------------------------------------
    bool MaWartoscPola(std::int16_t p_NrPola) const override;
    // MaWartoscPola for a caller that holds the lock already (comparisons and
    // copies, which lock both objects once).
    bool MaWartoscWewn(std::int16_t p_NrPola) const
    {
        if (p_NrPola == -1)
            return MaJakasWartosc();
        const TPole* pole = IstniejacePole(p_NrPola);
        if (pole == nullptr)
            return false;
        if (JestSlotemObiektu(p_NrPola, *pole))
            return static_cast<const TObiektBazowy*>(pole)->MaWartoscPola(-1);
        return FMaWartosc.Daj(p_NrPola);
    }
    bool SaDaneDoZapisu(std::int16_t p_NrPola) const override;
    void UstawMaWartosc(std::int16_t p_NrPola, bool p_MaWartosc) override;
    TPole* PoleWgNumeru(std::int16_t p_NrPola, bool p_Tworz) override;
    QString TekstPola(std::int16_t p_NrPola) override { return Tekstowo(p_NrPola); }
    Variant VariantPola(std::int16_t p_NrPola) override { return Variantowo(p_NrPola); }
    void UstawVariantPola(std::int16_t p_NrPola, const Variant& p_Wartosc) override;
    Variant DajTrescWgSciezki(QStringView p_NazwaPola, bool p_PreferujTekst, bool p_SprawdzSciezke) override;

    // --- criteria (Cechy.cpp) ------------------------------------------------------------
    // A field with a value meets a criterion equal to its value (texts exactly,
    // or ignoring ASCII letter case); a field without one, or a missing field,
    // meets only its kind's empty value (0, false, "", null ...). By path: a
    // name the class does not know gives false; a plain field before the end
    // of the path raises "PMC: Błędny typ pola <path>".
    bool PoleMaCeche(std::int16_t p_NrPola, const TVarRec& p_Cecha, TRozmiarLiter p_RozmLiter) const override;
    bool PoleMaCeche(QStringView p_Sciezka, const TVarRec& p_Cecha, TRozmiarLiter p_RozmLiter) const override;
    // PorownajZCecha of the field; a missing or empty field compares as Null.
    // By path: unknown names compare as Null, a plain field before the end
    // raises "PPONZC: Błędny typ pola <path>".
    TWynikPorownania PorownajPoleZCecha(std::int16_t p_NrPola, const TVarRec& p_Cecha,
                                        TRozmiarLiter p_RozmLiter, std::uint32_t p_LocaleID) const override;
    TWynikPorownania PorownajPoleONazwieZCecha(QStringView p_Sciezka, const TVarRec& p_Cecha,
                                               TRozmiarLiter p_RozmLiter,
                                               std::uint32_t p_LocaleID) const override;

    // --- zeroing and has-value on chosen fields (ZerowaniePol.cpp) -----------------------
    // Numbers clear the field (UstawMaWartosc), names and paths go through
    // ZerujPole ("ZDP" names the operation in selector errors).
    void ZerujDanePol(TArgumenty p_KtorePola) override;
    // Clears every field slot but the listed ones (numbers or plain names,
    // "ZDO").
    void ZerujDaneOprocz(TArgumenty p_PominPola) override;
    // Clears the field a path leads to, creating the way there; a plain field
    // before the end of the path raises "ZP: Błędny typ pola <path>".
    void ZerujPole(QStringView p_Sciezka) override;
    // Whether the listed fields have values: all of them, or any. The single
    // element -1 means every declared field; an empty list gives false.
    // Nothing is created. Another mode raises "błędne użycie metody".
    bool PolaMajaWartosc(TArgumenty p_KtorePola, TKtorychPolDotyczy p_KtorychDotyczy) const;
    // No field has a value, the listed ones aside.
    bool PolaPusteOprocz(const std::vector<std::int16_t>& p_NryPol) const;

    // --- copying chosen fields (KopiowaniePol.cpp) -------------------------------------------
    // One copier for the whole operation, both objects locked; references in
    // the copied data are re-pointed at the copies afterwards. A null source
    // fails the assertion "Błąd kopiowania w %s:\rbrak danych do skopiowania";
    // copying from itself does nothing.
    void KopiujDanePol(const TObiektBazowy* p_Pole, TArgumenty p_KtorePola,
                       TTrybKopiowaniaPol p_TrybKopiowania = TTrybKopiowaniaPol::tkpZawsze);
    // All fields but the listed ones; the classes must be related.
    void KopiujDaneOprocz(const TObiektBazowy* p_Pole, TArgumenty p_PominPola,
                          TTrybKopiowaniaPol p_TrybKopiowania = TTrybKopiowaniaPol::tkpZawsze);
    // The fields each listed class introduces.
    void KopiujDaneKlas(const TObiektBazowy* p_Pole, const std::vector<const TKlasaTObiekt*>& p_KtoreKlasy);
    // Copies field p_ZPol[i] of p_Obiekt into field p_DoPol[i] of this object,
    // between fields of other classes and positions (values of another class
    // go through JakoVariant; narrowing integer pairs fail the assertion
    // "Błąd przepisania w ...: próba przepisania pola typu ...").
    void PrzepiszDane(const TObiektBazowy* p_Obiekt, TArgumenty p_ZPol, TArgumenty p_DoPol,
                      TTrybKopiowaniaPol p_TrybKopiowania = TTrybKopiowaniaPol::tkpZawsze);
    // Moves data from p_ObiektZrodlowy: field objects change hands where the
    // classes allow, and are copied otherwise. -1 is the whole object.
    void PrzepnijLubKopiuj(TObiekt* p_ObiektZrodlowy, std::int16_t p_IDPolaSkad, std::int16_t p_IDPolaGdzie);
    // Each selected field is moved when the source has it, cleared here otherwise.
    void PrzepnijLubKopiuj(TObiekt* p_ObiektZrodlowy, TArgumenty p_KtorePola);

    // --- fields plugged in for a moment (WpinaniePol.cpp) ----------------------------------
    // Runs p_Proc with p_CoWpiac[i] in slot p_PodKtorePola[i] (the fields that
    // were there are freed); afterwards, whatever happened, the slots are
    // empty and the plugged fields have their previous parents back.
    void WykonajPoWpieciu(std::int16_t p_WKtorePole, TPole* p_CoWpiac, const TProcWykonaj& p_Proc);
    void WykonajPoWpieciu(const std::vector<std::int16_t>& p_PodKtorePola,
                          const std::vector<TPole*>& p_CoWpiac, const TProcWykonaj& p_Proc);

    // --- text cleaning (CzyszczenieTekstow.cpp) --------------------------------------------
    // Brings the text of field n within its size (RozmPolaNr): control
    // characters removed with p_UsunObceZnaki, lines joined with p_DoLinii,
    // trimmed with p_Trymuj; p_CoPrzycieto hears of every text changed. An
    // object field is processed whole; -1 is the whole object.
    void PrzytnijPoleWgRozm(std::int16_t p_NrPola, bool p_Trymuj, bool p_UsunObceZnaki, bool p_DoLinii,
                            const TProcCoPrzycieto& p_CoPrzycieto);
    void PrzytnijPolaWgRozm(TArgumenty p_KtorePola, bool p_Trymuj, bool p_UsunObceZnaki, bool p_DoLinii,
                            const TProcCoPrzycieto& p_CoPrzycieto);
    void PrzytnijPolaWgRozm(bool p_Trymuj, bool p_UsunObceZnaki, bool p_DoLinii,
                            const TProcCoPrzycieto& p_CoPrzycieto) override;
    // Trims the listed text fields (a listed object: its own text fields).
    void TrymujPola(TArgumenty p_KtorePola);
    void TrymujPolaTekstowe(bool p_PodobiektyTez) override;
    void UsunZnakiSterujZPol(bool p_PodobiektyTez) override;
    // Rounds the listed Double fields to p_IleMiejscPoPrzecinku decimals, half
    // away from zero ("ZP: Błędny typ pola <name>" for another class).
    void ZaokraglPola(TArgumenty p_KtorePola, std::uint8_t p_IleMiejscPoPrzecinku);

    // --- walking the tree (PrzejscieDrzewa.cpp) ------------------------------------------------
    // Object fields with a value in field order; with p_ReferencjeTez also
    // the targets of pointer fields with a value.
    void DajPoddrzewo(std::vector<TObiektBazowy*>& p_Obiekty, bool p_ReferencjeTez) override;

    // --- descriptions (OpisObiektu.cpp) ----------------------------------------------------
    // "<name>: <text>" of every field with a value that is not an object, in
    // field order, joined with "; " (the on-screen name, else the field name).
    QString OpisTekstowy() const override;
    // The listed fields with a value, in the listed order, object fields by
    // their own description.
    virtual QString OpisTekstowyPol(const std::vector<std::int16_t>& p_NryPol) const;
    // As OpisTekstowy without the listed fields.
    virtual QString OpisTekstowyOprocz(const std::vector<std::int16_t>& p_NryPol) const;
    // Field n through a mask (WartWgMaski) when it has a value; otherwise
    // p_GdyPuste when given, for a Boolean field the third ";" part of the
    // mask, else "".
    QString WgMaski(std::int16_t p_NrPola, const QString& p_Maska,
                    const std::optional<QString>& p_GdyPuste = {},
                    const TFormatSettings* p_FS = nullptr) const;

    // --- comparing on chosen fields (PorownanieWgPol.cpp) ------------------------------
    // The value a name or path holds, without creating anything: Null when
    // there is none, an object's OpisTekstowy as text, a field's JakoVariant.
    Variant DajJakoVariant(QStringView p_NazwaPola) const;
    TWynikPorownania WykonajPorownWgPol(const TObiektBazowy* p_Obiekt, TArgumenty p_JakiePola,
                                        TPorownywaczDanych* p_Porownywacz) const override;
    TWynikPorownania WykonajPorownOproczPol(const TObiektBazowy* p_Obiekt, TArgumenty p_PominPola,
                                            TPorownywaczDanych* p_Porownywacz) const override;
    std::int64_t ZajmowanaPamiec() const override;

protected:
    TObiekt() = default;
    ~TObiekt() override;

    // After field n was created.
    virtual void PoUtworzeniuPola(std::int16_t p_NrPola);
    // After every write through the accessors.
    virtual void PoZmianiePola(std::int16_t p_NrPola);
    // The field called p_Nazwa: its number, and whether it exists (created with
    // p_Tworz).
    virtual bool ZnajdzPoleONazwie(QStringView p_Nazwa, std::int16_t& p_NrPola, bool p_Tworz);
    virtual bool ZnajdzPoleOPoprzNazwie(QStringView p_Nazwa, std::int16_t& p_NrPola, bool p_Tworz);
    // By XML alias, by name, by the part after the first ":" with "-" read as
    // "_", then by the previous name (which sets p_UzytoPoprzNazwy).
    virtual bool ZnajdzPoleXML(QStringView p_Nazwa, bool& p_UzytoPoprzNazwy, bool p_Tworz,
                               std::int16_t& p_NrPola);

    TObiektBazowy* KrokSciezki(QStringView p_Sciezka, QStringView& p_Reszta, std::int16_t& p_IDPola,
                               bool p_Tworz) override;
    TWynikPorownania WykonajPorownanie(const TObiektBazowy* p_Obiekt,
                                       TPorownywaczDanych* p_Porownywacz) const override;
    void WykonajKopiowanie(const TObiektBazowy* p_Obiekt, TKopierDanych* p_Kopier) override;
    bool SegmentDziecka(const TObiektBazowy& p_Dziecko, bool p_NaEkran, QString& p_Segment,
                        bool& p_ZSeparatorem) const override;
    QString SegmentPola(std::int16_t p_NrPola, bool p_NaEkran, bool& p_ZSeparatorem) const override;

    // Field n: created when asked (checked against the declaration), checked
    // against p_Oczekiwana when given; null when it does not exist.
    TPole* DajPole(std::int16_t p_NrPola, bool p_Tworz, const TKlasaPola* p_Oczekiwana = nullptr);
    const TPole* DajIstniejace(std::int16_t p_NrPola, const TKlasaPola& p_Oczekiwana) const;

private:
    // The pieces of the copies and moves of KopiowaniePol.cpp; both objects
    // are locked by the caller.
    void KopiujPoleNr(std::int16_t p_NrPola, const TObiekt* p_Zrodlo, TTrybKopiowaniaPol p_Tryb,
                      TKopierDanych& p_Kopier);
    void KopiujWgSciezki(const TSelektorPola& p_Selektor, const TObiektBazowy& p_Zrodlo,
                         TTrybKopiowaniaPol p_Tryb, TKopierDanych& p_Kopier);
    void PrzepiszPare(const TObiektBazowy& p_Obiekt, const TSelektorPola& p_Skad,
                      const TSelektorPola& p_Dokad, TTrybKopiowaniaPol p_Tryb, TKopierDanych& p_Kopier);
    void PrzepnijPole(TObiekt& p_Zrodlo, std::int16_t p_Skad, std::int16_t p_Gdzie);
    void PrzepnijWszystkie(TObiekt& p_Zrodlo);
    // The text cleaning of CzyszczenieTekstow.cpp: field n's text (String or
    // WideString with a value) through p_Zmiana, written back when it changed;
    // and that for every field of this object and, with p_PodobiektyTez, of
    // the objects below it (p_Inne does the part of objects that are not
    // TObiekt).
    void ZmienTekstPola(std::int16_t p_NrPola, const std::function<QString(const QString&)>& p_Zmiana,
                        const TProcCoPrzycieto& p_CoPrzycieto);
    void ZmienTekstyPol(bool p_PodobiektyTez, const std::function<QString(const QString&)>& p_Zmiana,
                        const std::function<void(TObiektBazowy&)>& p_Inne);

    // Stores p_Pole in slot n: the slot array grows as needed, the old field is
    // freed when p_ZwolnijStare.
    void UmiescPole(std::int16_t p_NrPola, TPole* p_Pole, bool p_ZwolnijStare);
    // The same when the caller knows whether p_Pole is an object.
    void UmiescPole(std::int16_t p_NrPola, TPole* p_Pole, bool p_ZwolnijStare, bool p_Obiekt);
    // Creates field n of the declared class p_Klasa in its empty slot.
    TPole* UtworzPole(std::int16_t p_NrPola, const TKlasaPola& p_Klasa);
    // MaWartoscWewn(-1).
    bool MaJakasWartosc() const;

    template <class TKlasaPola> auto OdczytajWartosc(std::int16_t p_NrPola) const;
    template <class TKlasaPola, class TWartosc>
    void ZapiszWartosc(std::int16_t p_NrPola, const TWartosc& p_Wartosc, bool p_MaWartosc);
    // Writes a non-empty text through p_Zapis, or clears the value.
    template <class TZapis> void ZapiszTekst(std::int16_t p_NrPola, bool p_Pusty, TZapis p_Zapis);
    QString Linia(std::int16_t p_NrPola, int p_Linia, bool p_Wide) const;
    void ZapiszLinie(std::int16_t p_NrPola, int p_Linia, const QString& p_Wartosc, bool p_Wide);
    [[noreturn]] void BladNumeruPola(std::int16_t p_NrPola) const;
    void UstawSlotObiektu(std::int16_t p_NrPola, bool p_Obiekt) noexcept
    {
        if (p_NrPola < 0 || p_NrPola >= 64)
            return;
        const std::uint64_t bit = std::uint64_t(1) << p_NrPola;
        FSlotyObiektow = p_Obiekt ? (FSlotyObiektow | bit) : (FSlotyObiektow & ~bit);
    }
    bool JestSlotemObiektu(std::int16_t p_NrPola, const TPole& p_Pole) const noexcept
    {
        if (p_NrPola < 64)
            return (FSlotyObiektow >> p_NrPola) & 1u;
        return p_Pole.JestObiektem();
    }

    std::vector<TPole*, PulaPamieci::TAlokator<TPole*>> FPola;
    TBityWartosci FMaWartosc;
    // Which of the first 64 slots hold objects: asked for every field of every
    // comparison, so answered without asking the field.
    std::uint64_t FSlotyObiektow = 0;
};

// Makes a new T and writes the pairs into it.
template <class T>
KWPtr<T> UtworzZDanymi(TArgumenty p_KtorePola, TArgumenty p_JakieWartosci, TObiektBazowy* p_Rodzic = nullptr)
{
    KWPtr<T> obiekt = Utworz<T>(p_Rodzic);
    obiekt->WpiszDane(p_KtorePola, p_JakieWartosci);
    return obiekt;
}

// A field holds its type's default (and counts as absent in comparisons):
// empty texts (String, WideString), zero integers (not Word), false, and 0.0
// in Double and DateTime fields. Other classes never do.
bool MaDefWartosc(const TPole* p_Pole);

} // namespace kw

// A property of a data class that reads and writes field Nr through the typed
// accessor of Rodzaj (String, Integer, Boolean ...).
#define KW_WLASCIWOSC(Rodzaj, Nazwa, Nr)                                                                     \
    auto Nazwa() const                                                                                       \
    {                                                                                                        \
        return Get##Rodzaj(Nr);                                                                              \
    }                                                                                                        \
    template <class TWartosc> void Ustaw##Nazwa(const TWartosc& p_Wartosc)                                   \
    {                                                                                                        \
        Set##Rodzaj(Nr, p_Wartosc);                                                                          \
    }

// A read-only property giving the sub-object of class T held in field Nr.
#define KW_PODOBIEKT(T, Nazwa, Nr)                                                                           \
    T& Nazwa()                                                                                               \
    {                                                                                                        \
        return GetObiekt<T>(Nr);                                                                             \
    }
