// The binary write and read runs: write list, position lookup,
// registration, reference fix-up and the fingerprints.
#include "KWKontrolki/TypyPolBazowe/ZapisBinarny.h"

#include "KWKontrolki/TypyPolBazowe/Blokada.h"
#include "KWKontrolki/TypyPolBazowe/ListaWskObiektow.h"
#include "KWKontrolki/TypyPolBazowe/Obiekt.h"
#include "KWKontrolki/TypyPolBazowe/PolaWskaznikowe.h"
#include "KWKontrolki/TypyPolBazowe/StrumienCRC.h"
#include "KWKontrolki/TypyPolBazowe/Wyroznik.h"
#include "platforma/KWStringList.h"
#include "platforma/KodowanieZnakow.h"

#include <QStringDecoder>

#include <algorithm>
#include <functional>

namespace kw {

// ------------------------------------------------------------ TZapisywaczDanych

void TZapisywaczDanych::SortujListe()
{
    // Indices are sorted, not ZapObiekty itself, because an object's index there is the number
    // written for references to it. Objects at addresses 300, 100 and 200 give Posortowane 1, 2,
    // 0.
    Posortowane.resize(ZapObiekty.size());
    for (std::size_t i = 0; i < Posortowane.size(); ++i)
        Posortowane[i] = std::int32_t(i);
    // std::less gives a total order even for pointers to unrelated objects, which the plain <
    // operator does not promise.
    const std::less<const void*> mniejszy;
    // The stable sort keeps equal addresses in list order, so an object listed twice is found at
    // its earlier position.
    std::stable_sort(Posortowane.begin(), Posortowane.end(), [&](std::int32_t a, std::int32_t b) {
        return mniejszy(ZapObiekty[std::size_t(a)], ZapObiekty[std::size_t(b)]);
    });
    // The remembered answer belongs to the previous list; kept, it could hand out a position that
    // no longer holds.
    OstObiekt = nullptr;
    OstGdzie = -1;
}

bool TZapisywaczDanych::PodlegaZapisowi(const TObiektBazowy* p_Obiekt, std::int32_t& p_Pozycja)
{
    // The same target can be asked for twice in a row, once for the field bitmap and once for the
    // payload. A miss is remembered as well, as -1, so it is not searched for again.
    if (p_Obiekt != nullptr && p_Obiekt == OstObiekt) {
        p_Pozycja = OstGdzie;
        return p_Pozycja >= 0;
    }
    p_Pozycja = -1;
    const std::less<const void*> mniejszy;
    // Addresses below the first or above the last sorted entry are turned away here without a
    // search. The empty test must come first, since front and back need an element.
    if (p_Obiekt != nullptr && !Posortowane.empty() &&
        !mniejszy(p_Obiekt, ZapObiekty[std::size_t(Posortowane.front())]) &&
        !mniejszy(ZapObiekty[std::size_t(Posortowane.back())], p_Obiekt)) {
        // lower_bound gives the first entry whose address is not below p_Obiekt. That may be
        // another object, hence the equality test after it.
        const auto it = std::lower_bound(Posortowane.begin(), Posortowane.end(), p_Obiekt,
                                         [&](std::int32_t poz, const TObiektBazowy* obiekt) {
                                             return mniejszy(ZapObiekty[std::size_t(poz)], obiekt);
                                         });
        if (it != Posortowane.end() && ZapObiekty[std::size_t(*it)] == p_Obiekt)
            p_Pozycja = *it;
    }
    OstObiekt = p_Obiekt;
    OstGdzie = p_Pozycja;
    return p_Pozycja >= 0;
}

// The tests run from strongest to weakest. A field without a value is left out whatever the
// options say; a set CzyZapisacPole then decides alone, so neither ZapisWszystkichPol nor the
// class is asked. An object whose class is not a TKlasaTObiekt has its fields written.
bool TZapisywaczDanych::CzyZapisacPoleObiektu(std::int16_t p_NrPola, const TObiektBazowy* p_Obiekt)
{
    if (p_Obiekt == nullptr || !p_Obiekt->MaWartoscPola(p_NrPola))
        return false;
    if (CzyZapisacPole)
        return CzyZapisacPole(p_Obiekt, p_NrPola);
    if (ZapisWszystkichPol)
        return true;
    if (const auto* klasa = dynamic_cast<const TKlasaTObiekt*>(&p_Obiekt->Klasa()))
        return klasa->PoleZapisywane(p_NrPola);
    return true;
}

QByteArray TZapisywaczDanych::BajtyTekstu(const QString& p_Tekst, bool p_Normalizuj,
                                          bool p_AnsiDozwolone) const
{
    const QString tekst = p_Normalizuj && NormalizujTekst ? NormalizujTekst(p_Tekst) : p_Tekst;
    if (p_AnsiDozwolone && (OpcjeZapisu & OpcjaZapisuAnsi) != 0)
        return PolskiAnsi(tekst);
    return tekst.toUtf8();
}

void TZapisywaczDanych::WykonajPrzebieg(const TObiektBazowy& p_Obiekt, TStream& p_Strumien)
{
    TBlokada blokada(p_Obiekt);
    // Clearing lets one writer serve several runs. Entries left from an earlier run would shift
    // each new position, and the reader would link references to the wrong objects.
    ZapObiekty.clear();
    p_Obiekt.DajObiektyDoZapisu(*this);
    SortujListe();
    p_Obiekt.WykonajZapis(p_Strumien, *this);
}

// ----------------------------------------------------------- TOdczytywaczDanych

TOdczytywaczDanych::TOdczytywaczDanych(KWStringList* p_StringCache) : FStringCache(p_StringCache)
{
    // The pool must tell case apart, because UzyjCache replaces a text by the entry found:
    // otherwise "ABC" could come back as "abc".
    if (FStringCache != nullptr &&
        !(FStringCache->Sorted() && FStringCache->Duplicates() == TDuplicates::dupIgnore &&
          FStringCache->CaseSensitive())) {
        FStringCache->SetDuplicates(TDuplicates::dupIgnore);
        FStringCache->SetCaseSensitive(true);
        FStringCache->SetSorted(true);
    }
}

TOdczytywaczDanych::TPoziom::TPoziom(TOdczytywaczDanych& p_Odczytywacz, const TStream& p_Strumien)
    : FOdczytywacz(p_Odczytywacz)
{
    // The check comes before the increment because a constructor that throws gets no destructor
    // call; a level counted first would never be given back. The message names the level that was
    // refused, one more than the current depth.
    if (FOdczytywacz.FGlebokosc >= MaksGlebokoscDrzewa)
        throw KWException(QStringLiteral("przekroczono pojemność formatu: zagnieżdżenie (%1) w pozycji %2")
                              .arg(FOdczytywacz.FGlebokosc + 1)
                              .arg(p_Strumien.Position()));
    ++FOdczytywacz.FGlebokosc;
}

void TOdczytywaczDanych::OdczytywanoPole(TPole* p_Pole)
{
    // OdczObiekty has to repeat the order of the writer's ZapObiekty, since references are
    // resolved by index. Registering an object the writer did not list would shift the ones after
    // it.
    if (WTablicy > 0)
        return;
    if (p_Pole == nullptr || p_Pole->JestObiektem())
        OdczObiekty.push_back(static_cast<TObiektBazowy*>(p_Pole));
}

void TOdczytywaczDanych::DodajReferencje(TPole* p_Pole, std::vector<std::int32_t> p_Pozycje)
{
    TOdczytanaReferencja ref;
    ref.Pole = p_Pole;
    // Dropping the reference of a plain pointer field also means clearing its has-value flag,
    // which its owner keeps, so owner and number are noted now. An object such as a pointer list
    // is emptied on its own and needs neither.
    if (!p_Pole->JestObiektem()) {
        ref.Wlasciciel = FBiezacyObiekt;
        ref.NrPola = FBiezacePole;
    }
    ref.Pozycje = std::move(p_Pozycje);
    OdczRef.push_back(std::move(ref));
}

void TOdczytywaczDanych::KorygujReferencje()
{
    const auto cel = [this](std::int32_t p_Pozycja) -> TObiektBazowy* {
        // Positions count from 1, while the message shows the index from 0: position 0 is reported
        // as -1.
        if (p_Pozycja < 1 || std::size_t(p_Pozycja) > OdczObiekty.size())
            throw KWException(QStringLiteral("List index out of bounds (%1)").arg(p_Pozycja - 1));
        return OdczObiekty[std::size_t(p_Pozycja - 1)];
    };
    // Every position is checked before anything is linked, so a bad one
    // leaves no reference made.
    for (const TOdczytanaReferencja& ref : OdczRef)
        for (const std::int32_t poz : ref.Pozycje)
            if (poz != -1)
                cel(poz);
    for (TOdczytanaReferencja& ref : OdczRef) {
        if (auto* lista = dynamic_cast<TListaWskObiektow*>(ref.Pole)) {
            for (const std::int32_t poz : ref.Pozycje) {
                // Both -1 and a null slot in OdczObiekty add nothing, so the list can end up
                // shorter than its row of positions.
                TObiektBazowy* obiekt = poz == -1 ? nullptr : cel(poz);
                if (obiekt != nullptr)
                    lista->DodajObiekt(obiekt);
            }
        } else if (auto* ref_ = dynamic_cast<TPoleRefObiektu*>(ref.Pole)) {
            // This class is tested before TPoleWskObiektu and linked through UstawWartosc, not by
            // a plain assignment to Wartosc.
            ref_->UstawWartosc(cel(ref.Pozycje.front()));
        } else if (auto* wsk = dynamic_cast<TPoleWskObiektu*>(ref.Pole)) {
            wsk->Wartosc = cel(ref.Pozycje.front());
        }
    }
    // The entries are used up; left here, they would be linked a second time by the next call, and
    // pointer lists would get their objects twice.
    OdczRef.clear();
}

void TOdczytywaczDanych::ZerujReferencje()
{
    for (TOdczytanaReferencja& ref : OdczRef) {
        if (auto* lista = dynamic_cast<TListaWskObiektow*>(ref.Pole)) {
            lista->ZerujDane();
        } else {
            ref.Pole->ZerujDane();
            // The flag is cleared only if the owner still holds this very field under the noted
            // number; a field replaced in the meantime keeps its own flag.
            if (ref.Wlasciciel != nullptr && ref.Wlasciciel->IstniejacePole(ref.NrPola) == ref.Pole)
                ref.Wlasciciel->UstawMaWartosc(ref.NrPola, false);
        }
    }
    OdczRef.clear();
}

QString TOdczytywaczDanych::TekstZBajtow(const QByteArray& p_Bajty, bool p_Ansi)
{
    if (p_Ansi)
        return PolskiAnsiNaUnicode(p_Bajty);
    // Stateless makes each call take its bytes as a complete text, so a character cut off at the
    // end counts as an error and is not held back for a next call.
    QStringDecoder dekoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString tekst = dekoder.decode(p_Bajty);
    // One bad sequence sends the whole text through code page 1250, not just the bad bytes. A lone
    // byte 0xB3, for example, is invalid in UTF-8 but is "ł" in 1250.
    if (dekoder.hasError())
        return PolskiAnsiNaUnicode(p_Bajty);
    return tekst;
}

void TOdczytywaczDanych::UzyjCache(QString& p_Wartosc)
{
    if (FStringCache == nullptr || p_Wartosc.isEmpty() || p_Wartosc.size() > 35)
        return;
    int gdzie = -1;
    // A text seen for the first time joins the pool, so later equal ones can take over its
    // instance.
    if (FStringCache->Find(p_Wartosc, gdzie))
        p_Wartosc = FStringCache->Strings(gdzie);
    else
        FStringCache->Add(p_Wartosc);
}

void TOdczytywaczDanych::UzyjCache(KWStringList& p_Lista)
{
    // A sorted list stays as it was read, because the loop below sets entries by index.
    if (FStringCache == nullptr || p_Lista.Sorted())
        return;
    for (int i = 0; i < p_Lista.Count(); ++i) {
        QString s = p_Lista.Strings(i);
        UzyjCache(s);
        p_Lista.SetStrings(i, s);
    }
}

void TOdczytywaczDanych::WykonajPrzebieg(TObiektBazowy& p_Obiekt, TStream& p_Strumien)
{
    TBlokada blokada(p_Obiekt);
    try {
        p_Obiekt.ZerujDane();
        // The root is registered before its content is read, which gives it position 1, matching
        // its first place in the write list.
        OdczytywanoPole(&p_Obiekt);
        {
            TPoziom poziom(*this, p_Strumien);
            p_Obiekt.WykonajOdczyt(p_Strumien, *this);
        }
        // Linking waits for the end of the run because a reference may point forward, to an object
        // that had not been read when its position was.
        KorygujReferencje();
    } catch (...) {
        // Only references are reset here; plain values read before the error stay in p_Obiekt.
        ZerujReferencje();
        throw;
    }
}

// ---------------------------------------------------- TObiektBazowy entries

void TObiektBazowy::ZapiszWStrumieniu(TStream& p_Strumien, TZapisywaczDanych* p_Zapisywacz) const
{
    // A given writer means a run already under way: its list must be collected and sorted, and no
    // lock is taken or list rebuilt here. TObiekt and TListaZObiektami write their nested objects
    // this way.
    if (p_Zapisywacz != nullptr) {
        WykonajZapis(p_Strumien, *p_Zapisywacz);
        return;
    }
    TZapisywaczDanych zapisywacz;
    zapisywacz.WykonajPrzebieg(*this, p_Strumien);
}

void TObiektBazowy::WczytajZeStrumienia(TStream& p_Strumien, TOdczytywaczDanych* p_Odczytywacz)
{
    // The level is taken first, so an object nested too deeply is refused before it is registered.
    // Registration comes before the content, so a parent precedes its children just as in the
    // write list.
    if (p_Odczytywacz != nullptr) {
        TOdczytywaczDanych::TPoziom poziom(*p_Odczytywacz, p_Strumien);
        p_Odczytywacz->OdczytywanoPole(this);
        WykonajOdczyt(p_Strumien, *p_Odczytywacz);
        return;
    }
    TOdczytywaczDanych odczytywacz;
    odczytywacz.WykonajPrzebieg(*this, p_Strumien);
}

void TObiektBazowy::WykonajZapis(TStream&, TZapisywaczDanych&) const
{
    BladWywolania(QStringLiteral("WykonajZapis"));
}

void TObiektBazowy::WykonajOdczyt(TStream&, TOdczytywaczDanych&)
{
    BladWywolania(QStringLiteral("WykonajOdczyt"));
}

// The default lists the object alone. A class that owns objects must override this and add itself
// before them, in the order in which they will be written.
void TObiektBazowy::DajObiektyDoZapisu(TZapisywaczDanych& p_Zapisywacz) const
{
    p_Zapisywacz.DodajObiekt(this);
}

// The filter acts on collection as well as on writing: an owned object it leaves out gets no
// position, so pointers to it drop out of the fingerprint too. An empty filter leaves the choice
// to the class.
std::uint32_t TObiektBazowy::DajWyroznikObiektu(const TFunCzyZapisac& p_Filtr) const
{
    TKWCRCStream crc;
    TZapisywaczDanych zapisywacz;
    zapisywacz.CzyZapisacPole = p_Filtr;
    zapisywacz.WykonajPrzebieg(*this, crc);
    return crc.DataCRC();
}

std::uint32_t TObiektBazowy::DajWyroznikPol(TArgumenty p_Pola) const
{
    // The function refers to this local filter, which is enough because the run ends before
    // DajWyroznikObiektu returns.
    const TObslugaZapisuDanych filtr(*this, p_Pola, true);
    return DajWyroznikObiektu(filtr.Funkcja());
}

std::uint32_t TObiektBazowy::DajWyroznikOprocz(TArgumenty p_Pola) const
{
    const TObslugaZapisuDanych filtr(*this, p_Pola, false);
    return DajWyroznikObiektu(filtr.Funkcja());
}

} // namespace kw
