// The values of one field across the elements of a list: joined texts, sums,
// extremes, string lists; and writing data into many elements at once.
#include "KWKontrolki/TypyPolBazowe/Blokada.h"
#include "KWKontrolki/TypyPolBazowe/KomunikatyModelu.h"
#include "KWKontrolki/TypyPolBazowe/ListaBazowa.h"
#include "KWKontrolki/TypyPolBazowe/ListaCechy.h"
#include "KWKontrolki/TypyPolBazowe/Obiekt.h"
#include "KWKontrolki/TypyPolBazowe/PolaCalkowite.h"
#include "platforma/TekstyKW.h"

#include <algorithm>
#include <cstdint>

namespace kw {

namespace M = KomunikatyModelu;

namespace {

// Elements are stored as TObiektBazowy, while fields by number belong to TObiekt, so the type is
// tested before the static cast. Null and elements of other types both come back as null, which
// leaves callers a single check.
TObiekt* JakoTObiekt(TObiektBazowy* p_Obiekt)
{
    return p_Obiekt != nullptr && p_Obiekt->Jest<TObiekt>() ? static_cast<TObiekt*>(p_Obiekt) : nullptr;
}

// An element without numbered fields gives an empty text instead of an error. In a join it
// therefore still takes a place: "a", such an element and "b" with separator ";" give "a;;b"
// unless blanks are skipped.
QString TekstPolaElementu(TObiektBazowy* p_Obiekt, std::int16_t p_NrPola)
{
    const TObiekt* obiekt = JakoTObiekt(p_Obiekt);
    return obiekt != nullptr ? obiekt->Tekstowo(p_NrPola) : QString();
}

} // namespace

// Turns a pair of bounds into the positions to visit, in visiting order. The direction follows
// from the bounds: an end below the start walks backwards. Bounds may lie outside the list and are
// clipped to it, so each position returned is valid for the count read here.
std::vector<std::int32_t> TListaBazowa::Zakres(std::int32_t p_ZacznijOd, std::int32_t p_ZakonczNa) const
{
    const std::int32_t ile = IleObiektow();
    std::vector<std::int32_t> pozycje;
    if (ile == 0)
        return pozycje;
    if (p_ZakonczNa >= p_ZacznijOd) {
        // Forward case. With 5 elements, 3 to MaxInt gives 3, 4 and -2 to 1 gives 0, 1, while 7 to
        // 9 misses the list and gives nothing. Equal bounds land here and give one position.
        if (p_ZacznijOd >= ile || p_ZakonczNa < 0)
            return pozycje;
        for (std::int32_t i = std::max(p_ZacznijOd, 0); i <= std::min(p_ZakonczNa, ile - 1); ++i)
            pozycje.push_back(i);
    } else {
        // Backward case, where the end is the lower bound. With 5 elements, MaxInt to 0 gives 4,
        // 3, 2, 1, 0 and 7 to 3 gives 4, 3.
        if (p_ZakonczNa >= ile || p_ZacznijOd < 0)
            return pozycje;
        for (std::int32_t i = std::min(p_ZacznijOd, ile - 1); i >= std::max(p_ZakonczNa, 0); --i)
            pozycje.push_back(i);
    }
    return pozycje;
}

QString TListaBazowa::ZlaczWartosci(const std::function<QString(std::int32_t)>& p_Tekst,
                                    const QString& p_Separator, TDuplicates p_Duplikaty,
                                    TRozmiarLiter p_RozmLiter, bool p_Trymuj, bool p_PominPuste,
                                    bool p_Posortuj, std::int32_t p_ZacznijOd, std::int32_t p_ZakonczNa) const
{
    // Lives until the method returns, so it spans both the choice of positions and the p_Tekst
    // calls made for them.
    TBlokada blokada(*this);
    QStringList teksty;
    for (const std::int32_t i : Zakres(p_ZacznijOd, p_ZakonczNa)) {
        QString tekst = p_Tekst(i);
        if (p_Trymuj)
            tekst = Trim(tekst);
        // Blankness is judged on the trimmed text even when p_Trymuj is off: a text of spaces is
        // dropped, yet " a" that passes keeps its leading space.
        if (p_PominPuste && Trim(tekst).isEmpty())
            continue;
        teksty.append(tekst);
    }
    // Texts are joined here in range order; p_Posortuj is read only past this point.
    if (p_Duplikaty == TDuplicates::dupAccept)
        return teksty.join(p_Separator);
    KWStringList posortowane;
    // Case sensitivity, duplicate handling and sorting are set before the first text goes in,
    // because they decide how each addition is treated.
    posortowane.SetCaseSensitive(p_RozmLiter == TRozmiarLiter::rlRozmLiterWazny);
    posortowane.SetDuplicates(p_Duplikaty);
    posortowane.SetSorted(true);
    // The item's object is its place in the range, to restore that order.
    for (qsizetype k = 0; k < teksty.size(); ++k)
        posortowane.AddObject(teksty[k], reinterpret_cast<void*>(std::intptr_t(k)));
    if (p_Posortuj)
        return posortowane.ToStringList().join(p_Separator);
    // Puts the surviving texts back in range order. From "b", "a", "b" the sorted list may hold
    // "a" with 1 and "b" with 0; sorting the numbers gives 0, 1 and the result is "b", then "a".
    // The stored objects are indexes into teksty, not addresses, and must never be dereferenced.
    std::vector<qsizetype> zostaly;
    for (int k = 0; k < posortowane.Count(); ++k)
        zostaly.push_back(qsizetype(reinterpret_cast<std::intptr_t>(posortowane.Objects(k))));
    std::sort(zostaly.begin(), zostaly.end());
    QStringList wynik;
    for (const qsizetype k : zostaly)
        wynik.append(teksty[k]);
    return wynik.join(p_Separator);
}

QString TListaBazowa::DajListeWartPola(std::int16_t p_NrPola, const QString& p_Separator,
                                       TDuplicates p_Duplikaty, TRozmiarLiter p_RozmLiter, bool p_Trymuj,
                                       bool p_PominPuste, bool p_Posortuj, std::int32_t p_ZacznijOd,
                                       std::int32_t p_ZakonczNa) const
{
    return ZlaczWartosci([&](std::int32_t i) { return TekstPolaElementu(ObiektyListy(i), p_NrPola); },
                         p_Separator, p_Duplikaty, p_RozmLiter, p_Trymuj, p_PominPuste, p_Posortuj,
                         p_ZacznijOd, p_ZakonczNa);
}

QString TListaBazowa::DajListeWartPola(const QString& p_Sciezka, const QString& p_Separator,
                                       TDuplicates p_Duplikaty, TRozmiarLiter p_RozmLiter, bool p_Trymuj,
                                       bool p_PominPuste, bool p_Posortuj, std::int32_t p_ZacznijOd,
                                       std::int32_t p_ZakonczNa) const
{
    return ZlaczWartosci(
        [&](std::int32_t i) {
            // The path is resolved by the element itself, so this variant does not require a
            // TObiekt as the one by field number does.
            TObiektBazowy* obiekt = ObiektyListy(i);
            return obiekt != nullptr ? obiekt->TekstowoWgSciezki(p_Sciezka) : QString();
        },
        p_Separator, p_Duplikaty, p_RozmLiter, p_Trymuj, p_PominPuste, p_Posortuj, p_ZacznijOd, p_ZakonczNa);
}

QString TListaBazowa::DajListeWartWgFun(const TFunTekstuWgPozycji& p_Funkcja, const QString& p_Separator,
                                        TDuplicates p_Duplikaty, TRozmiarLiter p_RozmLiter, bool p_Trymuj,
                                        bool p_PominPuste, bool p_Posortuj, std::int32_t p_ZacznijOd,
                                        std::int32_t p_ZakonczNa) const
{
    return ZlaczWartosci(p_Funkcja, p_Separator, p_Duplikaty, p_RozmLiter, p_Trymuj, p_PominPuste, p_Posortuj,
                         p_ZacznijOd, p_ZakonczNa);
}

// Folds the numeric values of one field with p_Wybor, which receives the result so far and the
// next value. Elements that are not TObiekt, have no value or hold a non-numeric field are left
// out, not counted as 0. With nothing to fold the result is 0, which a caller cannot tell from a
// real 0.
template <class TWybor>
double TListaBazowa::ZbierzWartosci(std::int16_t p_NrPola, std::int32_t p_ZacznijOd, std::int32_t p_ZakonczNa,
                                    TWybor p_Wybor) const
{
    TBlokada blokada(*this);
    bool pierwsza = true;
    double wynik = 0;
    for (const std::int32_t i : Zakres(p_ZacznijOd, p_ZakonczNa)) {
        const TObiekt* obiekt = JakoTObiekt(ObiektyListy(i));
        if (obiekt == nullptr || !obiekt->MaWartosc(p_NrPola))
            continue;
        const TPole* pole = obiekt->IstniejacePole(p_NrPola);
        if (pole == nullptr || !pole->Jest<TPoleNumeryczne>())
            continue;
        const double wartosc = static_cast<const TPoleNumeryczne*>(pole)->JakoDouble();
        // The first value replaces the initial 0 instead of being combined with it. Otherwise the
        // minimum of 5 and 3 would come out as 0, and so would the maximum of -5 and -3.
        wynik = pierwsza ? wartosc : p_Wybor(wynik, wartosc);
        pierwsza = false;
    }
    return wynik;
}

double TListaBazowa::DajSumeWartPola(std::int16_t p_NrPola, std::int32_t p_ZacznijOd,
                                     std::int32_t p_ZakonczNa) const
{
    // The sum is built in double, so whole numbers beyond 2^53 may lose their last digits.
    return ZbierzWartosci(p_NrPola, p_ZacznijOd, p_ZakonczNa, [](double a, double b) { return a + b; });
}

double TListaBazowa::DajMinWartPola(std::int16_t p_NrPola, std::int32_t p_ZacznijOd,
                                    std::int32_t p_ZakonczNa) const
{
    return ZbierzWartosci(p_NrPola, p_ZacznijOd, p_ZakonczNa,
                          [](double a, double b) { return b < a ? b : a; });
}

double TListaBazowa::DajMaxWartPola(std::int16_t p_NrPola, std::int32_t p_ZacznijOd,
                                    std::int32_t p_ZakonczNa) const
{
    return ZbierzWartosci(p_NrPola, p_ZacznijOd, p_ZakonczNa,
                          [](double a, double b) { return b > a ? b : a; });
}

// Length is counted in QString units (UTF-16), so a character outside the basic plane counts as
// two. Texts are not trimmed, and an empty range gives 0.
std::int32_t TListaBazowa::DajMaxDlugPola(std::int16_t p_NrPola, std::int32_t p_ZacznijOd,
                                          std::int32_t p_ZakonczNa) const
{
    TBlokada blokada(*this);
    qsizetype najdluzszy = 0;
    for (const std::int32_t i : Zakres(p_ZacznijOd, p_ZakonczNa))
        najdluzszy = std::max(najdluzszy, TekstPolaElementu(ObiektyListy(i), p_NrPola).size());
    // Capped before narrowing, as qsizetype can exceed 32 bits.
    return std::int32_t(std::min<qsizetype>(najdluzszy, MaxInt));
}

void TListaBazowa::WpiszDoStrings(KWStringList& p_Strings, std::int16_t p_IDPola, bool p_BezObjects,
                                  bool p_ZerujListe, bool p_PominPuste) const
{
    // Empty criteria switch the filter off, so elements are taken whatever their values.
    WpiszDoStrings(p_Strings, p_IDPola, {}, {}, p_BezObjects, p_ZerujListe, p_PominPuste);
}

bool TListaBazowa::WpiszDoStrings(KWStringList& p_Strings, std::int16_t p_IDPola, TArgumenty p_JakiePola,
                                  TArgumenty p_JakieWartosci, bool p_BezObjects, bool p_ZerujListe,
                                  bool p_PominPuste, TRozmiarLiter p_RozmLiter) const
{
    TBlokada blokada(*this);
    // Clearing comes before the filter, so p_Strings ends up empty when nothing matches and the
    // method returns false.
    if (p_ZerujListe)
        p_Strings.Clear();
    bool dodano = false;
    for (TObiektBazowy* obiekt : *this) {
        if (!p_JakiePola.empty() && !ListaCechy::MaCechy(obiekt, p_JakiePola, p_JakieWartosci, p_RozmLiter))
            continue;
        const QString tekst = TekstPolaElementu(obiekt, p_IDPola);
        // Only a text of length zero counts as blank here; one made of spaces is added, unlike in
        // the joined lists.
        if (p_PominPuste && tekst.isEmpty())
            continue;
        // The string list receives the element's bare address, usable only while the element
        // exists. Pass p_BezObjects when the strings are to outlive the elements.
        p_Strings.AddObject(tekst, p_BezObjects ? nullptr : obiekt);
        dodano = true;
    }
    return dodano;
}

void TListaBazowa::WpiszDaneDoPol(TArgumenty p_KtorePola, TArgumenty p_JakieWartosci)
{
    // The explicit TFunWgPozycji selects the overload working by position; the predicate accepts
    // every element.
    WpiszDaneDoPolWgFun(p_KtorePola, p_JakieWartosci, TFunWgPozycji([](std::int32_t) { return true; }));
}

bool TListaBazowa::WpiszDoPolObiektowOCechach(TArgumenty p_DoPol, TArgumenty p_WpiszWartosci,
                                              TArgumenty p_PolaCech, TArgumenty p_WartosciCech,
                                              TRozmiarLiter p_RozmLiter)
{
    return WpiszDaneDoPolWgFun(p_DoPol, p_WpiszWartosci, TFunWgObiektu([&](TObiektBazowy* p_Obiekt) {
                                   return ListaCechy::MaCechy(p_Obiekt, p_PolaCech, p_WartosciCech,
                                                              p_RozmLiter);
                               }));
}

// Writes the same values into each element whose position the predicate accepts, and returns
// whether there was at least one. The other bulk writes end up here.
bool TListaBazowa::WpiszDaneDoPolWgFun(TArgumenty p_KtorePola, TArgumenty p_JakieWartosci,
                                       const TFunWgPozycji& p_Funkcja)
{
    TBlokada blokada(*this);
    bool wpisano = false;
    // The count is read again on each pass, so the loop follows the list if a write changes its
    // length.
    for (std::int32_t i = 0; i < IleObiektow(); ++i) {
        if (!p_Funkcja(i))
            continue;
        TObiekt* obiekt = JakoTObiekt(ObiektyListy(i));
        // Only accepted elements must be TObiekt; rejected ones are not checked. When the
        // assertion fails, elements earlier in the list already hold the new values.
        KWAssert(obiekt != nullptr, QString::fromUtf8(M::AssertionFailure));
        obiekt->WpiszDane(p_KtorePola, p_JakieWartosci);
        wpisano = true;
    }
    return wpisano;
}

bool TListaBazowa::WpiszDaneDoPolWgFun(TArgumenty p_KtorePola, TArgumenty p_JakieWartosci,
                                       const TFunWgObiektu& p_Funkcja)
{
    // Adapts a predicate on the element to one on its position. Capturing by reference suffices
    // because the call finishes before p_Funkcja goes out of scope.
    return WpiszDaneDoPolWgFun(p_KtorePola, p_JakieWartosci,
                               TFunWgPozycji([&](std::int32_t i) { return p_Funkcja(ObiektyListy(i)); }));
}

} // namespace kw
