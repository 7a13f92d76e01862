// Paths into lists: "Self", "^", and a bracketed selector naming an element
// by "Max", by position or by field values ("[Nazwa='a;b';Kod=7]").
#include "KWKontrolki/TypyPolBazowe/Blokada.h"
#include "KWKontrolki/TypyPolBazowe/KomunikatyModelu.h"
#include "KWKontrolki/TypyPolBazowe/ListaZObiektami.h"
#include "KWKontrolki/TypyPolBazowe/Obiekt.h"
#include "KWKontrolki/TypyPolBazowe/Sciezki.h"

#include <vector>

namespace kw {

namespace M = KomunikatyModelu;

namespace {

// Splits "[selector]rest": false when the bracket is not closed.
bool RozdzielSelektor(QStringView p_Sciezka, QStringView& p_Selektor, QStringView& p_Reszta)
{
    // The caller has already seen the opening bracket at position 0. For "[Kod=7].Nazwa" the
    // closing one is at 6, which gives the selector "Kod=7" and leaves ".Nazwa" for BezKropki.
    const qsizetype koniec = p_Sciezka.indexOf(QLatin1Char(']'));
    if (koniec < 0)
        return false;
    p_Selektor = p_Sciezka.mid(1, koniec - 1);
    p_Reszta = Sciezki::BezKropki(p_Sciezka.mid(koniec + 1));
    return true;
}

// The pairs "name=value" separated by ";"; a value opened by "'" runs to the
// next "'". False for an empty name, a pair without "=", or an unclosed quote.
bool CzytajCechy(QStringView p_Selektor, std::vector<TVarRec>& p_Nazwy, std::vector<TVarRec>& p_Wartosci)
{
    qsizetype poz = 0;
    while (poz < p_Selektor.size()) {
        const qsizetype rowne = p_Selektor.indexOf(QLatin1Char('='), poz);
        // Covers two cases at once: no "=" found (-1) and an "=" right at the start of the pair,
        // meaning an empty name.
        if (rowne <= poz)
            return false;
        const QStringView nazwa = p_Selektor.mid(poz, rowne - poz);
        qsizetype poczatek = rowne + 1;
        QStringView wartosc;
        // Quoting lets a value contain ";", which would otherwise end the pair.
        if (poczatek < p_Selektor.size() && p_Selektor[poczatek] == QLatin1Char('\'')) {
            const qsizetype cudzyslow = p_Selektor.indexOf(QLatin1Char('\''), poczatek + 1);
            if (cudzyslow < 0)
                return false;
            // In "Nazwa='a;b';Kod=7" the quotes are at 6 and 10, so 3 characters are taken: "a;b".
            // The separator at 11 then sets poz to 12, the start of "Kod".
            wartosc = p_Selektor.mid(poczatek + 1, cudzyslow - poczatek - 1);
            const qsizetype srednik = p_Selektor.indexOf(QLatin1Char(';'), cudzyslow + 1);
            poz = srednik < 0 ? p_Selektor.size() : srednik + 1;
        } else {
            const qsizetype srednik = p_Selektor.indexOf(QLatin1Char(';'), poczatek);
            const qsizetype koniec = srednik < 0 ? p_Selektor.size() : srednik;
            wartosc = p_Selektor.mid(poczatek, koniec - poczatek);
            // After the last pair this lies past the end, which stops the loop. A trailing ";" is
            // accepted as well, and "Kod=" gives an empty value.
            poz = koniec + 1;
        }
        p_Nazwy.emplace_back(nazwa.toString());
        // Values are passed on as text, so Kod=7 carries the string "7".
        p_Wartosci.emplace_back(wartosc.toString());
    }
    return !p_Nazwy.empty();
}

} // namespace

TObiektBazowy* TListaBazowa::ElementNr(std::int32_t p_Nr, bool p_Tworz)
{
    // Expects p_Nr to be non-negative, which KrokSciezki checks before calling.
    if (p_Nr < IleObiektow())
        return ObiektyListy(p_Nr);
    // A position far past the end is a typo or hostile text, not a request
    // for that many new elements.
    if (!p_Tworz || std::int64_t(p_Nr) - IleObiektow() >= MaksTworzonychPrzezSciezke)
        return nullptr;
    // Reserves all the missing places at once: with 3 elements and p_Nr 5, room for 3 more.
    ZrobMiejsce(p_Nr + 1 - IleObiektow(), true);
    // Ends only because each DodajObiekt call raises the count.
    while (IleObiektow() <= p_Nr)
        DodajObiekt(nullptr, MaxInt);
    return ObiektyListy(p_Nr);
}

TObiektBazowy* TListaBazowa::ElementWgCech(QStringView p_Selektor, bool p_Tworz)
{
    std::vector<TVarRec> nazwy;
    std::vector<TVarRec> wartosci;
    if (!CzytajCechy(p_Selektor, nazwy, wartosci))
        return nullptr;
    std::int32_t gdzie = -1;
    if (JestObiekt(nazwy, wartosci, gdzie, TRozmiarLiter::rlRozmLiterWazny))
        return ObiektyListy(gdzie);
    // Only a TListaObiektow gets a new element from field values; in other lists a failed search
    // is final.
    if (!p_Tworz || !Jest<TListaObiektow>())
        return nullptr;
    TObiektBazowy* nowy = DodajObiekt(nullptr, MaxInt);
    if (nowy == nullptr || !nowy->Jest<TObiekt>())
        return nullptr;
    // The new element receives the values it was searched by, so it matches the selector that
    // created it.
    static_cast<TObiekt*>(nowy)->WpiszDane(nazwy, wartosci);
    return nowy;
}

TObiektBazowy* TListaBazowa::KrokSciezki(QStringView p_Sciezka, QStringView& p_Reszta, std::int16_t& p_IDPola,
                                         bool p_Tworz)
{
    // Both outputs are reset first, so a failed bracket step returns null with no field number and
    // an empty remainder.
    p_IDPola = -1;
    p_Reszta = {};
    if (!p_Sciezka.startsWith(QLatin1Char('[')))
        return TObiektBazowy::KrokSciezki(p_Sciezka, p_Reszta, p_IDPola, p_Tworz);
    QStringView selektor;
    QStringView reszta;
    if (!RozdzielSelektor(p_Sciezka, selektor, reszta))
        return nullptr;
    TObiektBazowy* element = nullptr;
    bool liczba = false;
    // Parsed ahead of the branches so that "[-1]" counts as a number and yields null, instead of
    // being read as field values.
    const int nr = selektor.toInt(&liczba);
    if (selektor.compare(QLatin1String("Max"), Qt::CaseInsensitive) == 0)
        element = ObiektyListy(IleObiektow() - 1);
    else if (liczba)
        element = nr >= 0 ? ElementNr(nr, p_Tworz) : nullptr;
    else
        element = ElementWgCech(selektor, p_Tworz);
    // The remainder is handed over only with an element to continue from.
    if (element != nullptr)
        p_Reszta = reszta;
    return element;
}

// --- on the class ---------------------------------------------------------------------------

const TKlasaObiektu* TKlasaListy::KrokKlasy(QStringView p_Sciezka, QStringView& p_Reszta,
                                            std::int16_t& p_IDPola) const
{
    // The same step as KrokSciezki, but on classes: it answers which class a path leads to without
    // needing any list object.
    p_IDPola = -1;
    p_Reszta = {};
    if (Sciezki::JestSelf(p_Sciezka))
        return this;
    const bool rodzic = p_Sciezka.startsWith(QLatin1Char('^'));
    const bool selektor = p_Sciezka.startsWith(QLatin1Char('['));
    // Null tells the caller that this is not a list step; it is not an error. A "^", or a selector
    // when the element class is unknown, throws instead.
    if (!rodzic && !selektor)
        return nullptr;
    const TKlasaObiektu* elementy = KlasaObiektowListy();
    if (rodzic || elementy == nullptr)
        throw KWException(QString::fromUtf8(M::BlednaSciezka)
                              .arg(ClassName() + QStringLiteral(".KIP"), p_Sciezka.toString()));
    // The selector itself is not looked at: any element has the element class.
    const qsizetype koniec = p_Sciezka.indexOf(QLatin1Char(']'));
    // For "[2].Nazwa" the element class is returned and "Nazwa" is left to resolve on it.
    if (koniec >= 0)
        p_Reszta = Sciezki::BezKropki(p_Sciezka.mid(koniec + 1));
    return elementy;
}

} // namespace kw
