// TObiektBazowy: the base of everything in the model that is not one value.
//
// An object is itself a field, so it can sit in a field of another object or
// in a list. It knows its parent (the object holding it, or the nominal parent
// given at construction), keeps the back-link list of the fields and objects
// that must be told when it dies, resolves paths, and offers the locking hooks
// its thread-safe descendants fill in.
//
// Ownership: the parent pointer never owns. Back-links are kept sound by
// construction: whoever links itself into an object unlinks itself when it
// dies, and an object that dies tells everyone still linked (ZerujRefDo).
#pragma once

#include "KWKontrolki/TypyPolBazowe/Pole.h"
#include "KWKontrolki/TypyPolBazowe/TypyOperacji.h"

#include <QStringView>

#include <functional>
#include <mutex>
#include <vector>

namespace kw {

class TObiektBazowy;

// The deepest a tree may grow through paths that create what they name (and
// through readers of stored data): freeing, copying and comparing walk a tree
// recursively, so its depth must stay well within the stack.
inline constexpr int MaksGlebokoscDrzewa = 1000;

// The lock of a thread-safe object: re-entrant.
using TSekcja = std::recursive_mutex;

using TFunWykonaj = std::function<bool(TObiektBazowy*)>;
using TProcWykonaj = std::function<void(TObiektBazowy*)>;

// The class of TObiektBazowy and its descendants.
class TKlasaObiektu : public TKlasaPola
{
public:
    Variant PustaWartosc() const override;
    // The virtual constructor with p_Rodzic as the nominal parent.
    KWPtr<TObiektBazowy> TworzInstancje(TObiektBazowy* p_Rodzic = nullptr) const;
    // The class and field number a path leads to on the class level (-1: the
    // class itself); null when it leads nowhere. Walked step by step
    // (KrokKlasy), so a path of any length costs no stack.
    const TKlasaObiektu* KlasaIPole(QStringView p_Sciezka, std::int16_t& p_IDPola) const;
    // One step of KlasaIPole: the class the first segment of p_Sciezka leads
    // to, and in p_Reszta what is left to walk from there (empty: the walk
    // ends, p_IDPola names the field or is -1). The base knows only "Self".
    virtual const TKlasaObiektu* KrokKlasy(QStringView p_Sciezka, QStringView& p_Reszta,
                                           std::int16_t& p_IDPola) const;
    // KlasaIPole gives a class; any error counts as false.
    bool SciezkaIstnieje(QStringView p_Sciezka) const;
    // The on-screen name of field p_NrPola. The base: the class name without
    // its first letter.
    virtual QString NazwaEdycjiPolaNr(std::int16_t p_NrPola) const;
    // A path in its on-screen form: list positions i as " (i+1)", field names
    // as on screen, segments joined with " -> ".
    virtual QString SciezkaNaEkran(QStringView p_Sciezka) const;

protected:
    using TKlasaPola::TKlasaPola;
};

class TObiektBazowy : public TPole
{
public:
    using Meta = TKlasaObiektu;
    KW_KLASA(TObiektBazowy, TPole)

    TObiektBazowy* Rodzic() const noexcept { return FRodzic; }
    // The root of the tree this object is in.
    TObiektBazowy* DajKorzen() noexcept;
    // The number of parents above this object (0 for a root).
    int Glebokosc() const noexcept;
    // The nearest ancestor that is an instance of p_Klasa, or null.
    TObiektBazowy* DajRodzica(const TKlasaObiektu& p_KlasaRodzica) const noexcept;

    // --- back-links ---------------------------------------------------------
    bool MaRefOd(const TPole* p_Pole) const;
    bool MaJakiesRef() const { return !FListaRef.empty(); }
    void DodajLink(TPole* p_Pole);
    virtual void UsunLink(TPole* p_Pole);
    // Tells every linked field that this object goes, and unlinks from the
    // parent.
    void ZwolnijReferencje();

    // --- locking --------------------------------------------------------------
    // The lock guarding this object: its own (TObiektTS), its parent's
    // (TObiektITS), or none.
    virtual TSekcja* Sekcja() const noexcept { return nullptr; }
    // Prefer TBlokada (ObiektTS.h), which unlocks exactly what it locked.
    void ZablokujObiekt() const;
    void OdblokujObiekt() const;

    // --- has-value ------------------------------------------------------------
    // Field p_NrPola has a value; -1: any field.
    virtual bool MaWartoscPola(std::int16_t p_NrPola) const;
    // As MaWartoscPola, counting only the fields that are saved.
    virtual bool SaDaneDoZapisu(std::int16_t p_NrPola) const { return MaWartoscPola(p_NrPola); }
    virtual void UstawMaWartosc(std::int16_t p_NrPola, bool p_MaWartosc);

    // --- criteria -------------------------------------------------------------
    virtual bool PoleMaCeche(std::int16_t p_NrPola, const TVarRec& p_Cecha, TRozmiarLiter p_RozmLiter) const;
    virtual bool PoleMaCeche(QStringView p_Sciezka, const TVarRec& p_Cecha, TRozmiarLiter p_RozmLiter) const;
    virtual TWynikPorownania PorownajPoleZCecha(std::int16_t p_NrPola, const TVarRec& p_Cecha,
                                                TRozmiarLiter p_RozmLiter, std::uint32_t p_LocaleID) const;
    virtual TWynikPorownania PorownajPoleONazwieZCecha(QStringView p_Sciezka, const TVarRec& p_Cecha,
                                                       TRozmiarLiter p_RozmLiter,
                                                       std::uint32_t p_LocaleID) const;
    virtual void ZerujPole(QStringView p_Sciezka);
    // Criteria on chosen fields (Cechy.cpp): two lists of equal length, field
    // selectors (numbers or paths) and one criterion for each. MaCechy: every
    // pair matches (PoleMaCeche); a selector of another kind raises "OMC:
    // Błędny typ indeksu". PorownajCechy: the first non-zero PorownajZCecha of
    // the pairs in order, 0 when all are equal ("POC" for bad selectors).
    virtual bool MaCechy(TArgumenty p_JakiePola, TArgumenty p_JakieWartosci, TRozmiarLiter p_RozmLiter) const;
    virtual TWynikPorownania PorownajCechy(TArgumenty p_JakiePola, TArgumenty p_JakieWartosci,
                                           TRozmiarLiter p_RozmLiter, std::uint32_t p_LocaleID) const;

    // --- paths ----------------------------------------------------------------
    // Field p_NrPola of this object (created with p_Tworz), or null when it
    // does not exist. Objects without numbered fields have none.
    virtual TPole* PoleWgNumeru(std::int16_t p_NrPola, bool p_Tworz);
    // The value of field p_NrPola as text and as a variant ("" and Null
    // without a value), and writing it; objects without numbered fields raise
    // BladWywolania.
    virtual QString TekstPola(std::int16_t p_NrPola);
    virtual Variant VariantPola(std::int16_t p_NrPola);
    virtual void UstawVariantPola(std::int16_t p_NrPola, const Variant& p_Wartosc);

    // The object and field number (-1: the object itself) a path leads to, or
    // null. With p_Tworz, missing fields on the way are created; without it a
    // field must also have a value. Walked step by step (KrokSciezki), so a
    // path of any length costs no stack; a path that would create a tree
    // deeper than MaksGlebokoscDrzewa leads nowhere.
    TObiektBazowy* ObiektIPole(QStringView p_Sciezka, std::int16_t& p_IDPola, bool p_Tworz);
    // The field (or object) a path leads to, or null.
    TPole* PoleONazwie(QStringView p_NazwaPola, bool p_Tworz);
    bool DajPoleONazwie(QStringView p_NazwaPola, TPole*& p_Pole, bool p_Tworz);
    // What a path holds, without creating anything (see the Variantowo rules).
    virtual Variant DajTrescWgSciezki(QStringView p_NazwaPola, bool p_PreferujTekst, bool p_SprawdzSciezke);
    QString TekstowoWgSciezki(QStringView p_Sciezka);
    void UstawTekstowoWgSciezki(QStringView p_Sciezka, const QString& p_Wartosc);
    Variant VariantowoWgSciezki(QStringView p_Sciezka);
    void UstawVariantowoWgSciezki(QStringView p_Sciezka, const Variant& p_Wartosc);
    // The path from p_OdObiektu (the root when null) down to this object;
    // empty when p_OdObiektu is not met on the way up. p_NrPodpola >= 0 adds
    // that field's name.
    QString DajSciezkeDoSiebie(const TObiektBazowy* p_OdObiektu = nullptr, bool p_NaEkran = false,
                               std::int16_t p_NrPodpola = -1) const;

    // --- comparing and copying --------------------------------------------------
    // Without a comparer: a fresh one (pointers as pointers, locale 4096, case
    // ignored, all fields), both objects locked.
    TWynikPorownania Porownaj(const TPole* p_Pole, TPorownywaczDanych* p_Porownywacz) const override;
    // As Porownaj, up to the fields of the nearest common ancestor class.
    TWynikPorownania PorownajDanePrzodkow(const TObiektBazowy* p_Obiekt) const;
    TWynikPorownania PorownajZObiektem(const TObiektBazowy* p_Obiekt, TRodzajPorownPol p_RodzPorownPol,
                                       TRozmiarLiter p_RozmLiter, std::uint32_t p_LocaleID,
                                       TTrybPorownRef p_TrybPorownRef) const;
    // Without a copier: a fresh one, both objects locked, references inside
    // the copy re-pointed at the copies afterwards.
    void KopiujDane(const TPole* p_Pole, TKopierDanych* p_Kopier) override;
    // Comparing with p_Obiekt on the listed fields only / on all but the
    // listed ones (PorownanieWgPol.cpp). Without a comparer one is made
    // (pointers as pointers, p_RozmLiter, p_LocaleID, all fields) and both
    // objects are locked; with one, the virtual runs directly.
    TWynikPorownania PorownajWgPol(const TObiektBazowy* p_Obiekt, TArgumenty p_JakiePola,
                                   TRozmiarLiter p_RozmLiter, std::uint32_t p_LocaleID,
                                   TPorownywaczDanych* p_Porownywacz = nullptr) const;
    TWynikPorownania PorownajOproczPol(const TObiektBazowy* p_Obiekt, TArgumenty p_PominPola,
                                       TRozmiarLiter p_RozmLiter, std::uint32_t p_LocaleID,
                                       TPorownywaczDanych* p_Porownywacz = nullptr) const;
    // The field-list comparisons themselves; the base raises BladWywolania.
    virtual TWynikPorownania WykonajPorownWgPol(const TObiektBazowy* p_Obiekt, TArgumenty p_JakiePola,
                                                TPorownywaczDanych* p_Porownywacz) const;
    virtual TWynikPorownania WykonajPorownOproczPol(const TObiektBazowy* p_Obiekt, TArgumenty p_PominPola,
                                                    TPorownywaczDanych* p_Porownywacz) const;
    // Copies between classes that only share an ancestor (its fields only).
    virtual void KopiujDanePrzodkow(const TPole* p_Pole, TKopierDanych* p_Kopier);
    // A new instance of this class holding a copy of the data; with
    // p_ZRodzicem it takes this object's parent as its nominal parent.
    virtual KWPtr<TObiektBazowy> KlonujObiekt(bool p_ZRodzicem) const;

    virtual bool WykonajFun(const TFunWykonaj& p_FunWykonaj);
    virtual void WykonajProc(const TProcWykonaj& p_ProcWykonaj);

    // --- operations on chosen fields ------------------------------------------------
    // Clearing the listed fields / all but the listed ones (ZerowaniePol.cpp);
    // the base has no fields and raises BladWywolania.
    virtual void ZerujDanePol(TArgumenty p_KtorePola);
    virtual void ZerujDaneOprocz(TArgumenty p_PominPola);
    // Text cleaning of every field (CzyszczenieTekstow.cpp); the base has
    // nothing to clean.
    virtual void PrzytnijPolaWgRozm(bool p_Trymuj, bool p_UsunObceZnaki, bool p_DoLinii,
                                    const TProcCoPrzycieto& p_CoPrzycieto);
    virtual void TrymujPolaTekstowe(bool p_PodobiektyTez);
    virtual void UsunZnakiSterujZPol(bool p_PodobiektyTez);

    // --- walking the tree (PrzejscieDrzewa.cpp) -----------------------------------------
    // Calls p_FunWykonaj for this object and every object below it, depth
    // first in field order, for instances of p_DlaKlasy only when given; a
    // false answer stops the walk, and the result says whether it ran to the
    // end. With p_ReferencjeTez the targets of pointer fields are visited too,
    // each object once. The walk keeps its own stack: any depth is safe, and
    // an object met again below itself is not entered twice.
    bool WykonajWDrzewie(const TFunWykonaj& p_FunWykonaj, const TKlasaObiektu* p_DlaKlasy,
                         bool p_ReferencjeTez);
    // The walk from this object; p_Przerwano tells whether it was stopped.
    // p_Odwiedzone (may be null) holds the objects visited so far.
    virtual bool WykonajWPoddrzewie(const TFunWykonaj& p_FunWykonaj, const TKlasaObiektu* p_DlaKlasy,
                                    bool& p_Przerwano, TOdwiedzone* p_Odwiedzone);
    // The objects directly below this one that a walk enters, in order
    // (appended to p_Obiekty); with p_ReferencjeTez the targets of pointers
    // too. The base has none; lists give their elements.
    virtual void DajPoddrzewo(std::vector<TObiektBazowy*>& p_Obiekty, bool p_ReferencjeTez);

    // --- texts ----------------------------------------------------------------
    virtual QString OpisTekstowy() const;
    virtual QString OpisTekstowyWide() const { return OpisTekstowy(); }
    QString WartWgMaski(const QString& p_Maska, const TFormatSettings* p_FS) const override;
    // The text form of the object comes with the stored forms; until a class
    // has one, these raise BladWywolania.
    Variant JakoVariant() const override;
    void UstawJakoVariant(const Variant& p_Wartosc) override;
    QString JakoString() const override;
    void UstawJakoString(const QString& p_Wartosc) override;
    // The object rendered with indentation: 1 text, 2 XML, 4 JSON; any other
    // form gives the text "błędne użycie metody".
    QString DrzewoObiektu(int p_RozmiarAkap, int p_TypZapisu) const;

    // --- the binary form and the file container (ZapisBinarny*.cpp,
    // PlikObiektu.cpp) ----------------------------------------------------------
    // With a writer: this object's layout. Without one: a whole run (collect,
    // sort, write) under this object's lock.
    void ZapiszWStrumieniu(TStream& p_Strumien, TZapisywaczDanych* p_Zapisywacz) const override;
    // With a reader: registers this object and reads its layout. Without one:
    // a whole run (clear, read, fix the references up) under this object's
    // lock; on failure every pointer read so far is reset and the error passed on.
    void WczytajZeStrumienia(TStream& p_Strumien, TOdczytywaczDanych* p_Odczytywacz) override;
    // The layout of the class; the base has none and raises BladWywolania.
    virtual void WykonajZapis(TStream& p_Strumien, TZapisywaczDanych& p_Zapisywacz) const;
    virtual void WykonajOdczyt(TStream& p_Strumien, TOdczytywaczDanych& p_Odczytywacz);
    // Adds this object and the objects it writes to the write list.
    virtual void DajObiektyDoZapisu(TZapisywaczDanych& p_Zapisywacz) const;
    // The CRC-32 register after a binary write run with the filter (none: all
    // persistent fields); with the listed root fields only / all but them.
    std::uint32_t DajWyroznikObiektu(const TFunCzyZapisac& p_Filtr = {}) const;
    std::uint32_t DajWyroznikPol(TArgumenty p_Pola) const;
    std::uint32_t DajWyroznikOprocz(TArgumenty p_Pola) const;
    // The file container (see PlikObiektu.h for the forms and option bits).
    // Writing to a named file replaces it only when the whole write succeeded.
    void ZapiszWPliku(const QString& p_NazwaPliku, const QString& p_Identyfikator, std::uint16_t p_TypZapisu,
                      const QString& p_SzablonXSL = {}, const QByteArray& p_Haslo = {},
                      TStream* p_Plik = nullptr) const;
    bool WczytajZPliku(const QString& p_NazwaPliku, const QString& p_Identyfikator, std::uint16_t p_TypZapisu,
                       const QByteArray& p_Haslo = {}, TStream* p_Plik = nullptr, int p_TypKodowania = 0);

    std::int64_t ZajmowanaPamiec() const override;
    // The object's path when it has a parent.
    QString NazwaWKomunikacie() const override;
    // The nominal parent p_Obiekt goes: forget it.
    void ZerujRefDo(TObiektBazowy* p_Obiekt) override;

protected:
    TObiektBazowy() = default;

    void PoUtworzeniuInstancji(TObiektBazowy* p_Rodzic) override;
    void PrzedUsunieciem() override;
    // End of construction, with the most derived class in place.
    virtual void PoUtworzeniu() {}
    // During freeing, after the data are zeroed.
    virtual void PrzedZniszczeniem() {}

    // One step of ObiektIPole, under this object's lock: the object the first
    // segment of p_Sciezka leads to, and in p_Reszta what is left to walk from
    // there (empty: the walk ends, p_IDPola names the field or is -1). Null:
    // the path leads nowhere. The base knows "Self" and a leading "^".
    virtual TObiektBazowy* KrokSciezki(QStringView p_Sciezka, QStringView& p_Reszta, std::int16_t& p_IDPola,
                                       bool p_Tworz);

    // The field-by-field comparison and copy; abstract here.
    virtual TWynikPorownania WykonajPorownanie(const TObiektBazowy* p_Obiekt,
                                               TPorownywaczDanych* p_Porownywacz) const;
    virtual void WykonajKopiowanie(const TObiektBazowy* p_Obiekt, TKopierDanych* p_Kopier);

    // The path segment that names p_Dziecko inside this object, and whether a
    // "." (" -> " on screen) goes before it; false when this object does not
    // hold it.
    virtual bool SegmentDziecka(const TObiektBazowy& p_Dziecko, bool p_NaEkran, QString& p_Segment,
                                bool& p_ZSeparatorem) const;
    // The segment naming field p_NrPola of this object, and whether it is a
    // field name (a separator goes before it) or a position.
    virtual QString SegmentPola(std::int16_t p_NrPola, bool p_NaEkran, bool& p_ZSeparatorem) const;

    // Owners set and clear the parent of the objects they hold.
    static void UstawRodzica(TObiektBazowy& p_Obiekt, TObiektBazowy* p_Rodzic) noexcept
    {
        p_Obiekt.FRodzic = p_Rodzic;
    }
    // Owning lists mark the objects they hold, so whether an object still sits
    // in one is answered without a scan.
    static void UstawElementListy(TObiektBazowy& p_Obiekt, bool p_Jest) noexcept
    {
        p_Obiekt.FElementListy = p_Jest;
    }
    static bool JestElementemListy(const TObiektBazowy& p_Obiekt) noexcept { return p_Obiekt.FElementListy; }

private:
    TWynikPorownania PorownajZPorownywaczem(const TObiektBazowy* p_Obiekt,
                                            TPorownywaczDanych& p_Porownywacz) const;
    void KopiujZKopierem(const TObiektBazowy* p_Zrodlo, TKopierDanych& p_Kopier);
    // The source of a copy, checked: present and an object.
    const TObiektBazowy* ZrodloKopii(const TPole* p_Pole) const;

    TObiektBazowy* FRodzic = nullptr;
    // Sorted by address, no duplicates.
    std::vector<TPole*> FListaRef;
    bool FElementListy = false;
};

} // namespace kw
