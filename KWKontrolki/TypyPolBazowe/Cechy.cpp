// Criteria on fields and on chosen fields of objects.
#include "KWKontrolki/TypyPolBazowe/Cechy.h"

#include "KWKontrolki/TypyPolBazowe/Blokada.h"
#include "KWKontrolki/TypyPolBazowe/KomunikatyModelu.h"
#include "KWKontrolki/TypyPolBazowe/Obiekt.h"
#include "KWKontrolki/TypyPolBazowe/PolaWskaznikowe.h"
#include "KWKontrolki/TypyPolBazowe/PomocOperacji.h"
#include "KWKontrolki/TypyPolBazowe/PorownanieCech.h"
#include "KWKontrolki/TypyPolBazowe/Sciezki.h"
#include "KWKontrolki/TypyPolBazowe/WyborPol.h"
#include "platforma/PorownanieTekstow.h"

#include <cstdint>

namespace kw {

namespace M = KomunikatyModelu;

// --- one field -------------------------------------------------------------------

bool JestPustaCecha(const TVarRec& p_Cecha)
{
    // Empty means zero, false, a null pointer or an empty text, depending on the criterion's kind.
    // The answer stands in for a comparison where there is no value to compare: a missing object
    // or field number meets only an empty criterion.
    switch (p_Cecha.VType()) {
    case vtInteger:
        return p_Cecha.VInteger() == 0;
    case vtInt64:
        return p_Cecha.VInt64() == 0;
    case vtBoolean:
        return !p_Cecha.VBoolean();
    case vtChar:
        return p_Cecha.VChar() == 0;
    case vtWideChar:
        return p_Cecha.VWideChar() == 0;
    case vtExtended:
        return p_Cecha.VExtended() == 0;
    case vtCurrency:
        return p_Cecha.VCurrency().Surowa() == 0;
    case vtVariant:
        return VarIsClear(p_Cecha.VVariant());
    case vtPointer:
    case vtObject:
    case vtClass:
    case vtInterface:
        return p_Cecha.VWskaznik() == nullptr;
    default:
        return p_Cecha.JakoTekst().isEmpty();
    }
}

namespace {

bool RowneWartosci(const Variant& p_Wartosc, const Variant& p_Cecha)
{
    // Only a clear "equal" counts; any other relation the comparison reports, not just less or
    // greater, gives false.
    return VarCompareValue(p_Wartosc, p_Cecha) == TVariantRelationship::vrEqual;
}

std::int64_t Tozsamosc(const void* p_Wskaznik)
{
    // Pointers are compared as 64-bit numbers, so a criterion matches the same object and not
    // another one with equal contents.
    return std::int64_t(reinterpret_cast<std::intptr_t>(p_Wskaznik));
}

} // namespace

bool WartoscMaCeche(const TPole& p_Pole, const TVarRec& p_Cecha, TRozmiarLiter p_RozmLiter)
{
    // The criterion's kind, not the field's, decides how the two are compared. A whole-number
    // field holding 5 meets the text criterion "5", because the default branch turns the value
    // into text first. p_RozmLiter reaches only that branch; a text inside a vtVariant criterion
    // is compared without it.
    const Variant wartosc = p_Pole.JakoVariant();
    switch (p_Cecha.VType()) {
    case vtInteger:
        return RowneWartosci(wartosc, Variant(int(p_Cecha.VInteger())));
    case vtInt64:
        return RowneWartosci(wartosc, Variant(static_cast<long long>(p_Cecha.VInt64())));
    case vtBoolean:
        return RowneWartosci(wartosc, Variant(p_Cecha.VBoolean()));
    case vtExtended:
        return RowneWartosci(wartosc, Variant(double(p_Cecha.VExtended())));
    case vtCurrency:
        return RowneWartosci(wartosc, Variant(p_Cecha.VCurrency()));
    case vtVariant:
        return RowneWartosci(wartosc, p_Cecha.VVariant());
    case vtPointer:
    case vtObject:
    case vtClass:
    case vtInterface:
        return RowneWartosci(wartosc, Variant(static_cast<long long>(Tozsamosc(p_Cecha.VWskaznik()))));
    default:
        // Every text kind, the wide ones included: equality under the
        // invariant order is equality of the code units.
        return PorownajTekstyPorzadkowo(p_Cecha.JakoTekst(), VarToStr(wartosc), p_RozmLiter,
                                        LocaleNiezmienny) == 0;
    }
}

// --- paths of criteria -------------------------------------------------------------

namespace {

// Walks a criterion path over numbered fields, one segment at a time (a path
// of any length costs no stack). At the end, p_NaPolu gets the object and the
// field number, under that object's lock; p_Brak answers for an object missing
// on the way (a sub-object not created, a null pointer), p_Nieznana for a name
// the class does not know; an object without numbered fields (a list) is
// handed the rest of the path through p_Deleguj. A plain field before the end
// raises "<p_Kod>: Błędny typ pola <path>".
template <class TWynik, class TNaPolu, class TBrak, class TNieznana, class TDeleguj>
TWynik IdzSciezkaCechy(const TObiekt& p_Start, QStringView p_Sciezka, QStringView p_Kod, TNaPolu p_NaPolu,
                       TBrak p_Brak, TNieznana p_Nieznana, TDeleguj p_Deleguj)
{
    const TObiektBazowy* obiekt = &p_Start;
    QStringView sciezka = p_Sciezka;
    for (;;) {
        // Tested before the cast below, which is valid only for a TObiekt. The delegate gets just
        // the segments not yet consumed.
        if (!obiekt->Jest<TObiekt>())
            return p_Deleguj(*obiekt, sciezka);
        const auto& biezacy = static_cast<const TObiekt&>(*obiekt);
        // The lock lasts for one pass of the loop and also covers the p_NaPolu call. Both callers
        // already hold the lock of p_Start, so the first pass takes it again and the section has
        // to be re-entrant.
        TBlokada blokada(biezacy);
        QStringView segment;
        QStringView reszta;
        // On a TOpcjeInternetowe, a path of OpcjeProxy and then Port first finds field 1, a
        // sub-object, and moves into it; there Port is field 2 and nothing remains, so p_NaPolu
        // gets the proxy object and 2.
        Sciezki::Rozdziel(sciezka, segment, reszta);
        const std::int16_t nr = biezacy.Klasa().NrPolaONazwie(segment);
        if (nr < 0)
            return p_Nieznana();
        // Comes before the type checks, so the last segment may name a field of any type, a
        // sub-object included.
        if (reszta.isEmpty())
            return p_NaPolu(biezacy, nr);
        // The type comes from the class description because the field itself may not exist yet. A
        // path through a plain field is thus refused even when that field was never created.
        const TKlasaPola* klasa = biezacy.Klasa().TypPolaNr(nr);
        const TPole* pole = biezacy.IstniejacePole(nr);
        if (klasa != nullptr && klasa->JestKlasaObiektu()) {
            // A sub-object is itself the field, so a null field simply stays null and is caught
            // below.
            obiekt = static_cast<const TObiektBazowy*>(pole);
        } else if (klasa != nullptr && klasa->InheritsFrom(&TPoleWskObiektu::KlasaStatyczna())) {
            // A pointer field that does not exist and one that holds null end the same way, as a
            // missing object.
            obiekt = pole != nullptr ? static_cast<const TPoleWskObiektu*>(pole)->Wartosc : nullptr;
        } else {
            // The error names the whole path as the caller gave it, not the part still to be
            // walked.
            BladTypuPola(p_Kod, p_Sciezka);
        }
        if (obiekt == nullptr)
            return p_Brak();
        sciezka = reszta;
    }
}

TWynikPorownania PorownajBrakZCecha(const TVarRec& p_Cecha, TRozmiarLiter p_RozmLiter,
                                    std::uint32_t p_LocaleID)
{
    // A missing value is ordered as Null, so its place relative to the criterion follows the same
    // rules as for a stored value.
    return PorownajWartoscZCecha(Variant::Null(), p_Cecha, p_RozmLiter, p_LocaleID);
}

} // namespace

bool TObiekt::PoleMaCeche(std::int16_t p_NrPola, const TVarRec& p_Cecha, TRozmiarLiter p_RozmLiter) const
{
    // Held over both the lookup and the test, so the field cannot change or vanish between them
    // under another thread using the same lock.
    TBlokada blokada(*this);
    return PoleSpelniaCeche(PomocOperacji::PoleZWartoscia(this, p_NrPola), p_Cecha, p_RozmLiter);
}

bool TObiekt::PoleMaCeche(QStringView p_Sciezka, const TVarRec& p_Cecha, TRozmiarLiter p_RozmLiter) const
{
    TBlokada blokada(*this);
    return IdzSciezkaCechy<bool>(
        *this, p_Sciezka, u"PMC",
        [&](const TObiekt& p_Obiekt, std::int16_t p_Nr) {
            return PoleSpelniaCeche(PomocOperacji::PoleZWartoscia(&p_Obiekt, p_Nr), p_Cecha, p_RozmLiter);
        },
        [&] { return JestPustaCecha(p_Cecha); }, [] { return false; },
        [&](const TObiektBazowy& p_Obiekt, QStringView p_Reszta) {
            return p_Obiekt.PoleMaCeche(p_Reszta, p_Cecha, p_RozmLiter);
        });
}

TWynikPorownania TObiekt::PorownajPoleZCecha(std::int16_t p_NrPola, const TVarRec& p_Cecha,
                                             TRozmiarLiter p_RozmLiter, std::uint32_t p_LocaleID) const
{
    TBlokada blokada(*this);
    // The lookup gives null for a field without a value, which then takes the Null comparison
    // below.
    if (const TPole* pole = PomocOperacji::PoleZWartoscia(this, p_NrPola))
        return pole->PorownajZCecha(p_Cecha, p_RozmLiter, p_LocaleID);
    return PorownajBrakZCecha(p_Cecha, p_RozmLiter, p_LocaleID);
}

TWynikPorownania TObiekt::PorownajPoleONazwieZCecha(QStringView p_Sciezka, const TVarRec& p_Cecha,
                                                    TRozmiarLiter p_RozmLiter, std::uint32_t p_LocaleID) const
{
    TBlokada blokada(*this);
    // Used for a missing object and for an unknown name alike, so in an ordering a misspelt path
    // looks like an absent value and raises nothing.
    const auto brak = [&] { return PorownajBrakZCecha(p_Cecha, p_RozmLiter, p_LocaleID); };
    return IdzSciezkaCechy<TWynikPorownania>(
        *this, p_Sciezka, u"PPONZC",
        [&](const TObiekt& p_Obiekt, std::int16_t p_Nr) {
            return p_Obiekt.PorownajPoleZCecha(p_Nr, p_Cecha, p_RozmLiter, p_LocaleID);
        },
        brak, brak,
        [&](const TObiektBazowy& p_Obiekt, QStringView p_Reszta) {
            return p_Obiekt.PorownajPoleONazwieZCecha(p_Reszta, p_Cecha, p_RozmLiter, p_LocaleID);
        });
}

// --- lists of criteria -------------------------------------------------------------

bool TObiektBazowy::MaCechy(TArgumenty p_JakiePola, TArgumenty p_JakieWartosci,
                            TRozmiarLiter p_RozmLiter) const
{
    // Fields and criteria are paired by position, and the loop indexes the second list by the size
    // of the first.
    KWAssert(p_JakiePola.size() == p_JakieWartosci.size(), QString::fromUtf8(M::AssertionFailure));
    // One lock over the whole loop lets all criteria be judged against the same state of the
    // object.
    TBlokada blokada(*this);
    for (std::size_t i = 0; i < p_JakiePola.size(); ++i) {
        // A selector is either a path or a number. A number for which NrPola gives nothing is
        // treated as a field without a value, so only an empty criterion passes.
        const TSelektorPola selektor = TSelektorPola::Czytaj(p_JakiePola[i], u"OMC");
        const TVarRec& cecha = p_JakieWartosci[i];
        bool spelnia = false;
        if (!selektor.JestNumerem())
            spelnia = PoleMaCeche(selektor.Sciezka(), cecha, p_RozmLiter);
        else if (const std::optional<std::int16_t> nr = selektor.NrPola())
            spelnia = PoleMaCeche(*nr, cecha, p_RozmLiter);
        else
            spelnia = JestPustaCecha(cecha);
        // The first failure ends the loop and later selectors are not even read. Empty lists reach
        // the end and answer true.
        if (!spelnia)
            return false;
    }
    return true;
}

TWynikPorownania TObiektBazowy::PorownajCechy(TArgumenty p_JakiePola, TArgumenty p_JakieWartosci,
                                              TRozmiarLiter p_RozmLiter, std::uint32_t p_LocaleID) const
{
    KWAssert(p_JakiePola.size() == p_JakieWartosci.size(), QString::fromUtf8(M::AssertionFailure));
    TBlokada blokada(*this);
    for (std::size_t i = 0; i < p_JakiePola.size(); ++i) {
        const TSelektorPola selektor = TSelektorPola::Czytaj(p_JakiePola[i], u"POC");
        const TVarRec& cecha = p_JakieWartosci[i];
        TWynikPorownania wynik = 0;
        if (!selektor.JestNumerem())
            wynik = PorownajPoleONazwieZCecha(selektor.Sciezka(), cecha, p_RozmLiter, p_LocaleID);
        else if (const std::optional<std::int16_t> nr = selektor.NrPola())
            wynik = PorownajPoleZCecha(*nr, cecha, p_RozmLiter, p_LocaleID);
        else
            wynik = PorownajBrakZCecha(cecha, p_RozmLiter, p_LocaleID);
        // Earlier fields take precedence, as in a sort by several keys: results of 0, -1 and 1
        // give -1, and the third pair is never compared. Zero is returned only when every pair is
        // equal or the lists are empty.
        if (wynik != 0)
            return wynik;
    }
    return 0;
}

} // namespace kw
