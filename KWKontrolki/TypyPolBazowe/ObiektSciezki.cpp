// Paths over the numbered fields of TObiekt, on objects and on classes.
#include "KWKontrolki/TypyPolBazowe/Blokada.h"
#include "KWKontrolki/TypyPolBazowe/NazwaPolaNaEkran.h"
#include "KWKontrolki/TypyPolBazowe/Obiekt.h"
#include "KWKontrolki/TypyPolBazowe/PolaWskaznikowe.h"
#include "KWKontrolki/TypyPolBazowe/Sciezki.h"

namespace kw {

// --- on the class ------------------------------------------------------------------

QString TKlasaTObiekt::NazwaEdycjiPolaNr(std::int16_t p_NrPola) const
{
    return NazwaPolaNaEkran(NazwaPolaNr(p_NrPola));
}

// Takes one step of a path using classes alone, with no object at hand. Returns the class to go on
// from, with the rest of the path in p_Reszta. p_IDPola becomes 0 or more only when the step ends
// on a field of this class; null means that the path cannot be followed.
const TKlasaObiektu* TKlasaTObiekt::KrokKlasy(QStringView p_Sciezka, QStringView& p_Reszta,
                                              std::int16_t& p_IDPola) const
{
    if (Sciezki::JestSelf(p_Sciezka))
        return TKlasaObiektu::KrokKlasy(p_Sciezka, p_Reszta, p_IDPola);
    p_IDPola = -1;
    QStringView segment;
    Sciezki::Rozdziel(p_Sciezka, segment, p_Reszta);
    const std::int16_t nr = NrPolaONazwie(segment);
    const TKlasaPola* klasa = nr < 0 ? nullptr : TypPolaNr(nr);
    if (klasa == nullptr)
        return nullptr;
    // For an object field p_IDPola stays -1 and p_Reszta is kept, so the caller goes on from the
    // field's class.
    if (const auto* obiektu = dynamic_cast<const TKlasaObiektu*>(klasa))
        return obiektu;
    // A pointer field that ends the path is not refused: it falls through and is reported by its
    // number like a plain field.
    if (klasa->InheritsFrom(&TPoleWskObiektu::KlasaStatyczna()) && !p_Reszta.isEmpty())
        return nullptr; // the target's class is known only at run time
    // A plain field ends the walk; what follows it is not looked at.
    p_Reszta = {};
    p_IDPola = nr;
    return this;
}

// Translates a path segment by segment. The lambda holds biezaca by reference, so each call
// continues from the class the previous one reached, which needs the segments to come in path
// order.
QString TKlasaTObiekt::SciezkaNaEkran(QStringView p_Sciezka) const
{
    const TKlasaTObiekt* biezaca = this;
    return Sciezki::NaEkran(p_Sciezka, [&biezaca](QStringView p_Nazwa) {
        if (biezaca == nullptr)
            return p_Nazwa.toString();
        const std::int16_t nr = biezaca->NrPolaONazwie(p_Nazwa);
        // After an unknown name there is no class to look in, so this segment and all later ones
        // are returned unchanged.
        if (nr < 0) {
            biezaca = nullptr;
            return p_Nazwa.toString();
        }
        const QString naEkranie = biezaca->NazwaEdycjiPolaNr(nr);
        // Null for a field whose class is no TKlasaTObiekt; its own name is still translated, the
        // segments after it are not.
        biezaca = dynamic_cast<const TKlasaTObiekt*>(biezaca->TypPolaNr(nr));
        return naEkranie;
    });
}

// --- on the object ------------------------------------------------------------------

bool TObiekt::ZnajdzPoleONazwie(QStringView p_Nazwa, std::int16_t& p_NrPola, bool p_Tworz)
{
    // p_NrPola is set even when the result is false: the name may be known while DajPole returns
    // no field. Callers must therefore go by the result, not by the number.
    p_NrPola = Klasa().NrPolaONazwie(p_Nazwa);
    return p_NrPola >= 0 && DajPole(p_NrPola, p_Tworz) != nullptr;
}

bool TObiekt::ZnajdzPoleOPoprzNazwie(QStringView p_Nazwa, std::int16_t& p_NrPola, bool p_Tworz)
{
    p_NrPola = Klasa().NrPolaOPoprzNazwie(p_Nazwa);
    return p_NrPola >= 0 && DajPole(p_NrPola, p_Tworz) != nullptr;
}

// Tries four readings of the name and stops at the first that yields a field: the XML alias, the
// plain name, the part after the colon, and last NrPolaOPoprzNazwie. p_UzytoPoprzNazwy is true
// only when the last one succeeded.
bool TObiekt::ZnajdzPoleXML(QStringView p_Nazwa, bool& p_UzytoPoprzNazwy, bool p_Tworz,
                            std::int16_t& p_NrPola)
{
    p_UzytoPoprzNazwy = false;
    p_NrPola = Klasa().NrPolaOAliasieXML(p_Nazwa, this);
    if (p_NrPola >= 0 && DajPole(p_NrPola, p_Tworz) != nullptr)
        return true;
    if (ZnajdzPoleONazwie(p_Nazwa, p_NrPola, p_Tworz))
        return true;
    if (const qsizetype dwukropek = p_Nazwa.indexOf(QLatin1Char(':')); dwukropek >= 0) {
        // For 'a:b-c' the name looked up is 'b_c'. The cut is at the first colon, and a name
        // without a colon does not get its hyphens replaced.
        QString lokalna = p_Nazwa.mid(dwukropek + 1).toString();
        lokalna.replace(QLatin1Char('-'), QLatin1Char('_'));
        if (ZnajdzPoleONazwie(lokalna, p_NrPola, p_Tworz))
            return true;
    }
    // Uses the whole name again, with its prefix and hyphens.
    p_UzytoPoprzNazwy = ZnajdzPoleOPoprzNazwie(p_Nazwa, p_NrPola, p_Tworz);
    return p_UzytoPoprzNazwy;
}

TPole* TObiekt::PoleWgNumeru(std::int16_t p_NrPola, bool p_Tworz)
{
    TBlokada blokada(*this);
    return DajPole(p_NrPola, p_Tworz);
}

// The counterpart of KrokKlasy on live objects: returns the object to go on from, and sets
// p_IDPola only when the step ends on a plain field of this object. With p_Tworz a missing field
// is requested from DajPole instead of ending the walk.
TObiektBazowy* TObiekt::KrokSciezki(QStringView p_Sciezka, QStringView& p_Reszta, std::int16_t& p_IDPola,
                                    bool p_Tworz)
{
    if (Sciezki::JestSelf(p_Sciezka) || p_Sciezka.startsWith(QLatin1Char('^')))
        return TObiektBazowy::KrokSciezki(p_Sciezka, p_Reszta, p_IDPola, p_Tworz);
    p_IDPola = -1;
    QStringView segment;
    Sciezki::Rozdziel(p_Sciezka, segment, p_Reszta);
    std::int16_t nr = -1;
    if (!ZnajdzPoleONazwie(segment, nr, p_Tworz))
        return nullptr;
    // When only reading, a field that exists but has no value ends the walk like a missing one.
    if (!p_Tworz && !MaWartoscPola(nr))
        return nullptr;
    TPole* pole = IstniejacePole(nr);
    if (pole->JestObiektem())
        return static_cast<TObiektBazowy*>(pole);
    // The pointer is followed even at the end of the path, where KrokKlasy reports the field's
    // number instead. A null target is returned as it is and so reads as a failed step.
    if (pole->Jest<TPoleWskObiektu>())
        return static_cast<TPoleWskObiektu*>(pole)->Wartosc;
    // A plain field ends the walk; what follows it is not looked at.
    p_Reszta = {};
    p_IDPola = nr;
    return this;
}

// Reads the value at a path without creating fields. When the objects do not lead there,
// p_SprawdzSciezke has the path walked again over the classes, which tells a valid path without a
// value from a wrong one.
Variant TObiekt::DajTrescWgSciezki(QStringView p_NazwaPola, bool p_PreferujTekst, bool p_SprawdzSciezke)
{
    TBlokada blokada(*this);
    std::int16_t nr = -1;
    if (TObiektBazowy* obiekt = ObiektIPole(p_NazwaPola, nr, false)) {
        // No field number means that the path ended on an object, so the object itself is
        // converted.
        if (nr < 0)
            return p_PreferujTekst ? Variant(obiekt->JakoString()) : obiekt->JakoVariant();
        return p_PreferujTekst ? Variant(obiekt->TekstPola(nr)) : obiekt->VariantPola(nr);
    }
    const Variant puste = p_PreferujTekst ? Variant(QString()) : Variant::Null();
    if (!p_SprawdzSciezke)
        return puste;
    std::int16_t nrKlasy = -1;
    const TKlasaObiektu* klasa = Klasa().KlasaIPole(p_NazwaPola, nrKlasy);
    // An unassigned Variant marks a path the classes cannot follow; a valid path gives an empty
    // text, Null or the field class's PustaWartosc.
    if (klasa == nullptr)
        return Variant();
    if (nrKlasy >= 0)
        if (const auto* klasaObiektu = dynamic_cast<const TKlasaTObiekt*>(klasa))
            if (const TKlasaPola* klasaPola = klasaObiektu->TypPolaNr(nrKlasy))
                return klasaPola->PustaWartosc();
    return puste;
}

// Finds the child by identity among this object's fields. On false neither p_Segment nor
// p_ZSeparatorem has been set.
bool TObiekt::SegmentDziecka(const TObiektBazowy& p_Dziecko, bool p_NaEkran, QString& p_Segment,
                             bool& p_ZSeparatorem) const
{
    const std::int16_t nr = NrTegoPola(&p_Dziecko);
    if (nr < 0)
        return false;
    p_Segment = SegmentPola(nr, p_NaEkran, p_ZSeparatorem);
    return true;
}

QString TObiekt::SegmentPola(std::int16_t p_NrPola, bool p_NaEkran, bool& p_ZSeparatorem) const
{
    p_ZSeparatorem = true;
    return p_NaEkran ? Klasa().NazwaEdycjiPolaNr(p_NrPola) : Klasa().NazwaPolaNr(p_NrPola);
}

} // namespace kw
