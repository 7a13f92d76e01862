// Field-by-field comparison and copy of TObiekt, bounded by the nearest
// common ancestor class of the two objects.
#include "KWKontrolki/TypyPolBazowe/KomunikatyModelu.h"
#include "KWKontrolki/TypyPolBazowe/Obiekt.h"
#include "KWKontrolki/TypyPolBazowe/PolaCalkowite.h"
#include "KWKontrolki/TypyPolBazowe/PolaDaty.h"
#include "KWKontrolki/TypyPolBazowe/PolaTekstowe.h"
#include "KWKontrolki/TypyPolBazowe/PolaZmiennoprzecinkowe.h"
#include "KWKontrolki/TypyPolBazowe/PoleBoolean.h"

#include <algorithm>

namespace kw {

namespace M = KomunikatyModelu;

namespace {

// Climbs from p_A through its parents and returns the first class that p_B also descends from. The
// climb starts at p_A itself and goes one parent at a time, so the first hit is the nearest common
// class. If p_B is a subclass of p_A, the answer is p_A.
const TKlasa* WspolnyPrzodek(const TKlasa& p_A, const TKlasa& p_B)
{
    if (&p_A == &p_B)
        return &p_A;
    for (const TKlasa* klasa = &p_A; klasa != nullptr; klasa = klasa->ClassParent())
        if (p_B.InheritsFrom(klasa))
            return klasa;
    return nullptr;
}

// The last field of the common ancestor; -1 when it has no numbered fields.
std::int16_t OstatniePolePrzodka(const TKlasa& p_A, const TKlasa& p_B)
{
    // The cast gives null both when no common ancestor exists and when the ancestor's class object
    // is no TKlasaTObiekt. Both cases return -1, so loops that run from 0 up to the result do
    // nothing.
    const auto* przodek = dynamic_cast<const TKlasaTObiekt*>(WspolnyPrzodek(p_A, p_B));
    return przodek != nullptr ? przodek->RozmPolaNr(-1) : std::int16_t(-1);
}

// A plain field that holds its type's default counts as having no value.
bool LiczySieJakoWartosc(const TPole* p_Pole)
{
    // Null counts as a value: the callers ask only about fields already reported as having one,
    // and a foreign object that is no TObiekt offers no field to inspect.
    return p_Pole == nullptr || p_Pole->JestObiektem() || !MaDefWartosc(p_Pole);
}

} // namespace

namespace {

// True when p_Pole (of class p_Klasa) is exactly of class T; p_Domyslna then
// tells whether it holds T's zero.
template <class T> bool ZerowaKlasy(const TPole& p_Pole, const TKlasaPola* p_Klasa, bool& p_Domyslna)
{
    // The class must match exactly, so a subclass of T is never taken for a default. The match is
    // also what allows the static_cast below.
    if (p_Klasa != &T::KlasaStatyczna())
        return false;
    p_Domyslna = static_cast<const T&>(p_Pole).Wartosc == decltype(T::Wartosc){};
    return true;
}

} // namespace

// The chain stops at the first class that matches, and that call alone sets domyslna. For a
// TPoleInteger holding 0 the result is true, holding 7 it is false. A field of a class not listed
// here gives false whatever it holds.
bool MaDefWartosc(const TPole* p_Pole)
{
    if (p_Pole == nullptr)
        return false;
    const TKlasaPola* k = &p_Pole->Klasa();
    const TPole& p = *p_Pole;
    bool domyslna = false;
    return (ZerowaKlasy<TPoleString>(p, k, domyslna) || ZerowaKlasy<TPoleWideString>(p, k, domyslna) ||
            ZerowaKlasy<TPoleByte>(p, k, domyslna) || ZerowaKlasy<TPoleSmallint>(p, k, domyslna) ||
            ZerowaKlasy<TPoleInteger>(p, k, domyslna) || ZerowaKlasy<TPoleCardinal>(p, k, domyslna) ||
            ZerowaKlasy<TPoleInt64>(p, k, domyslna) || ZerowaKlasy<TPoleBoolean>(p, k, domyslna) ||
            ZerowaKlasy<TPoleDouble>(p, k, domyslna) || ZerowaKlasy<TPoleDateTime>(p, k, domyslna)) &&
           domyslna;
}

// Compares field by field in number order and returns the first non-zero result; 0 means no
// difference was found within the range. The range depends on TrybPorownania, and PominChwilowe
// drops the fields that this object's class does not save.
TWynikPorownania TObiekt::WykonajPorownanie(const TObiektBazowy* p_Obiekt,
                                            TPorownywaczDanych* p_Porownywacz) const
{
    KWAssert(p_Obiekt != nullptr,
             QString::fromUtf8(M::PorownanieBezDanych).arg(ClassName(), QStringLiteral("WykonajPorownanie")));
    const TObiektBazowy& inny = *p_Obiekt;
    // The classes are asked once, not for every field.
    const TKlasaTObiekt& klasa = Klasa();
    const TKlasaPola& klasaInnego = inny.Klasa();
    // Most comparisons are between objects of one class: no ancestor search.
    const bool taSamaKlasa = &klasaInnego == &klasa;
    const std::int16_t ostatniePrzodka =
        taSamaKlasa ? klasa.RozmPolaNr(-1) : OstatniePolePrzodka(klasa, klasaInnego);
    // Stays null when the other object is no TObiekt. The loop then asks it only through
    // MaWartoscPola and passes a null field on.
    const TObiekt* innyObiekt = taSamaKlasa || klasaInnego.InheritsFrom(&TObiekt::KlasaStatyczna())
                                    ? static_cast<const TObiekt*>(p_Obiekt)
                                    : nullptr;
    std::int16_t ostatnie = ostatniePrzodka;
    if (p_Porownywacz->TrybPorownania != TTrybPorownaniaDanych::tpdPolaPrzodka) {
        // Outside the ancestor mode the range runs to the last field used by either object: with 3
        // here and 5 there, fields 0 to 5 are compared. The assertion requires this to stay within
        // the common ancestor's fields, since beyond them equal numbers need not mean the same
        // field.
        ostatnie = std::max(OstUzywanePole(),
                            innyObiekt != nullptr ? innyObiekt->OstUzywanePole() : std::int16_t(-1));
        KWAssert(ostatnie <= ostatniePrzodka, QString::fromUtf8(M::AssertionFailure));
    }
    for (std::int16_t n = 0; n <= ostatnie; ++n) {
        if (p_Porownywacz->PominChwilowe && !klasa.PoleZapisywane(n))
            continue;
        const bool moja = MaWartoscWewn(n);
        const bool jego = innyObiekt != nullptr ? innyObiekt->MaWartoscWewn(n) : inny.MaWartoscPola(n);
        const TPole* jegoPole = innyObiekt != nullptr ? innyObiekt->IstniejacePole(n) : nullptr;
        if (moja && jego) {
            if (const TWynikPorownania wynik = IstniejacePole(n)->Porownaj(jegoPole, p_Porownywacz))
                return wynik;
        } else if (moja) {
            // A value on one side only decides the result unless it is a plain default. An integer
            // field holding 0 against a missing one is passed over, while 7 against a missing one
            // gives 1, or -1 when the other object holds it.
            if (LiczySieJakoWartosc(IstniejacePole(n)))
                return 1;
        } else if (jego) {
            if (LiczySieJakoWartosc(jegoPole))
                return -1;
        }
    }
    return 0;
}

// Makes this object's fields follow the source: fields with a value are copied, the others are
// marked as having none. Fields are matched by number, and the field class comes from this
// object's class, not from the source's.
void TObiekt::WykonajKopiowanie(const TObiektBazowy* p_Obiekt, TKopierDanych* p_Kopier)
{
    const TObiektBazowy& zrodlo = *p_Obiekt;
    // The classes are asked once, not for every field.
    const TKlasaTObiekt& klasa = Klasa();
    const TKlasaPola& klasaZrodla = zrodlo.Klasa();
    const TObiekt* zrodloObiekt =
        &klasaZrodla == &klasa || klasaZrodla.InheritsFrom(&TObiekt::KlasaStatyczna())
            ? static_cast<const TObiekt*>(p_Obiekt)
            : nullptr;
    // A source that is no TObiekt gives -1 in the full mode, so the copying loop is skipped and
    // the last loop clears every used field here.
    const std::int16_t ostatnie =
        p_Kopier->TrybKopiowania == TTrybKopiowaniaDanych::tkdPolaPrzodka
            ? OstatniePolePrzodka(klasa, klasaZrodla)
            : (zrodloObiekt != nullptr ? zrodloObiekt->OstUzywanePole() : std::int16_t(-1));
    for (std::int16_t n = 0; n <= ostatnie; ++n) {
        const bool ma = zrodloObiekt != nullptr ? zrodloObiekt->MaWartoscWewn(n) : zrodlo.MaWartoscPola(n);
        // A number for which this object's class has no field class is handled like a field
        // without a value.
        const TKlasaPola* klasaPola = ma ? klasa.TypPolaNr(n) : nullptr;
        if (klasaPola != nullptr) {
            TPole* pole = IstniejacePole(n);
            if (pole == nullptr)
                pole = UtworzPole(n, *klasaPola);
            pole->KopiujDane(zrodloObiekt != nullptr ? zrodloObiekt->IstniejacePole(n) : nullptr, p_Kopier);
            // The mark comes after KopiujDane, so this step never marks a field whose copying
            // threw.
            UstawMaWartosc(n, true);
        } else {
            UstawMaWartosc(n, false);
        }
    }
    // Clears what lies past the copied range. If the source ends at field 2 and this object at 5,
    // fields 3 to 5 lose their values; in the ancestor mode this includes fields declared below
    // the common ancestor.
    for (std::int16_t n = ostatnie + 1; n <= OstUzywanePole(); ++n)
        UstawMaWartosc(n, false);
}

} // namespace kw
