// The two run classes of the binary form: TZapisywaczDanych
// collects the write list, answers position lookups and holds the options of
// one write run; TOdczytywaczDanych registers what is read, keeps the raw
// reference positions aside and fixes them up at the end of the run.
//
// A run is single-threaded; the whole-run entry points (TObiektBazowy::
// ZapiszWStrumieniu / WczytajZeStrumienia without a writer or reader, and
// WykonajPrzebieg below) hold the root object's lock for the whole run. Both
// classes are the bases of the text, XML and JSON writers and readers.
//
// Hostile input: the reader bounds every count and length by what the stream
// can still hold (LiczbyZwarte.h) and the nesting by MaksGlebokoscDrzewa.
// Raw reference positions never sit in pointer slots: they wait in OdczRef
// until KorygujReferencje, and ZerujReferencje drops them after a failure, so
// nothing is ever half-linked.
#pragma once

#include "KWKontrolki/TypyPolBazowe/ObiektBazowy.h"
#include "KWKontrolki/TypyPolBazowe/TypyOperacji.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace kw {

class KWStringList;
class TListaWskObiektow;
class TObiekt;
class TPoleWskObiektu;

// Applied to TPoleString, TPoleStrList and TPoleWideString text before it is
// encoded.
using TFunNormalizuj = std::function<QString(const QString& p_Tekst)>;

// OpcjeZapisu bit: TPoleString and TPoleStrList text in Polish ANSI (1250).
inline constexpr std::int16_t OpcjaZapisuAnsi = 0x100;

class TZapisywaczDanych
{
public:
    TZapisywaczDanych() = default;
    TZapisywaczDanych(const TZapisywaczDanych&) = delete;
    TZapisywaczDanych& operator=(const TZapisywaczDanych&) = delete;
    virtual ~TZapisywaczDanych() = default;

    // The write list, in collection order (pointers only: it owns nothing).
    std::vector<const TObiektBazowy*> ZapObiekty;
    // Positions of ZapObiekty sorted by object address (SortujListe).
    std::vector<std::int32_t> Posortowane;
    const TObiektBazowy* OstObiekt = nullptr;
    std::int32_t OstGdzie = -1;
    bool ZapisWszystkichPol = false;
    std::int16_t OpcjeZapisu = 0;
    TFunCzyZapisac CzyZapisacPole;
    TFunNormalizuj NormalizujTekst;

    // Appends p_Obiekt to the write list.
    void DodajObiekt(const TObiektBazowy* p_Obiekt) { ZapObiekty.push_back(p_Obiekt); }
    void SortujListe();
    // The position of p_Obiekt in the write list; -1 and false when it is not
    // there (null included).
    bool PodlegaZapisowi(const TObiektBazowy* p_Obiekt, std::int32_t& p_Pozycja);
    // Whether field p_NrPola of p_Obiekt is written.
    virtual bool CzyZapisacPoleObiektu(std::int16_t p_NrPola, const TObiektBazowy* p_Obiekt);

    // The bytes of a text: normalised when p_Normalizuj and a function is set;
    // Polish ANSI when p_AnsiDozwolone and OpcjeZapisu has 0x100, else UTF-8.
    QByteArray BajtyTekstu(const QString& p_Tekst, bool p_Normalizuj, bool p_AnsiDozwolone) const;

    // A whole binary run of p_Obiekt into p_Strumien with this writer's
    // options: lock, collect, sort, write, unlock.
    void WykonajPrzebieg(const TObiektBazowy& p_Obiekt, TStream& p_Strumien);
};

class TOdczytywaczDanych
{
public:
    // A string pool that is not sorted, without duplicates and case-sensitive
    // is switched to that; it is not owned.
    explicit TOdczytywaczDanych(KWStringList* p_StringCache = nullptr);
    TOdczytywaczDanych(const TOdczytywaczDanych&) = delete;
    TOdczytywaczDanych& operator=(const TOdczytywaczDanych&) = delete;
    virtual ~TOdczytywaczDanych() = default;

    // A pointer field or pointer list read, with its raw positions (position
    // + 1 as written; -1 stands for nil in a list) and, for a field, the
    // object and field number holding it.
    struct TOdczytanaReferencja
    {
        TPole* Pole = nullptr;
        TObiekt* Wlasciciel = nullptr;
        std::int16_t NrPola = -1;
        std::vector<std::int32_t> Pozycje;
    };

    // Every object in the order its reading began (the root first).
    std::vector<TObiektBazowy*> OdczObiekty;
    std::vector<TOdczytanaReferencja> OdczRef;
    KWStringList* FStringCache = nullptr;
    bool FOdczytANSI = false;

    // Registers what is about to be read: an object into OdczObiekty (null
    // too); pointer fields and lists register through DodajReferencje.
    virtual void OdczytywanoPole(TPole* p_Pole);
    // The raw positions of a pointer field (one) or list (its entries).
    void DodajReferencje(TPole* p_Pole, std::vector<std::int32_t> p_Pozycje);
    // Resolves OdczRef against OdczObiekty; a position outside 1..count
    // raises KWException "List index out of bounds (%d)".
    virtual void KorygujReferencje();
    // Drops every pending reference: pointer fields nil without a value,
    // pointer lists empty with their storage released.
    void ZerujReferencje();

    // The text of string bytes: code page 1250 when p_Ansi, else UTF-8
    // (invalid UTF-8 falls back to 1250, so no byte is lost).
    static QString TekstZBajtow(const QByteArray& p_Bajty, bool p_Ansi);
    // Replaces a string of 1..35 characters by the pooled instance.
    void UzyjCache(QString& p_Wartosc);
    void UzyjCache(KWStringList& p_Lista);

    // A whole binary run into p_Obiekt: lock, clear, register, read, fix up;
    // on failure the references are reset and the error passed on.
    void WykonajPrzebieg(TObiektBazowy& p_Obiekt, TStream& p_Strumien);

    // Nesting: one level per object being read. Deeper than
    // MaksGlebokoscDrzewa raises KWException "przekroczono pojemność formatu:
    // zagnieżdżenie (%d)" with the position.
    class TPoziom
    {
    public:
        TPoziom(TOdczytywaczDanych& p_Odczytywacz, const TStream& p_Strumien);
        ~TPoziom() { --FOdczytywacz.FGlebokosc; }
        TPoziom(const TPoziom&) = delete;
        TPoziom& operator=(const TPoziom&) = delete;

    private:
        TOdczytywaczDanych& FOdczytywacz;
    };

    // The field a TObiekt is reading now (for the references it registers).
    void UstawBiezacePole(TObiekt* p_Obiekt, std::int16_t p_NrPola)
    {
        FBiezacyObiekt = p_Obiekt;
        FBiezacePole = p_NrPola;
    }
    // Inside an object element of a parameter array nothing is registered:
    // the writer never listed those objects.
    int WTablicy = 0;

private:
    int FGlebokosc = 0;
    TObiekt* FBiezacyObiekt = nullptr;
    std::int16_t FBiezacePole = -1;
};

} // namespace kw
