/*
 * Turns a class's declarations into objects that can be listed and searched at run time. Opisz
 * takes the declared fields from OpiszDeklaracje and fills a TOpisKlasy with one TWlasciwosc for
 * each, in the same order. A property keeps its field class and number, and Zapisywane uses that
 * number to ask an object's class whether the field is saved.
 */
#include "KWKontrolki/TypyPolBazowe/OpisKlasy.h"

#include "KWKontrolki/TypyPolBazowe/TablicaPol.h"

namespace kw {

KW_KLASA_IMPL(TWlasciwosc, "TypyPolBazowe")
KW_KLASA_IMPL(TListaWlasciwosci, "TypyPolBazowe")
KW_KLASA_IMPL(TOpisKlasy, "TypyPolBazowe")

bool TWlasciwosc::Zapisywane(const TObiektBazowy& p_Obiekt) const
{
    // An object whose class is no TKlasaTObiekt has no numbered fields to ask about, so the answer
    // is false.
    const auto* klasa = dynamic_cast<const TKlasaTObiekt*>(&p_Obiekt.Klasa());
    return klasa != nullptr && klasa->PoleZapisywane(FNrPola);
}

KWPtr<TOpisKlasy> TOpisKlasy::Opisz(const TKlasaPola& p_Klasa)
{
    // The descriptions' own classes declare their fields directly, so
    // describing never needs a description (no recursion).
    const std::vector<TOpisPola> pola = OpiszDeklaracje(p_Klasa);
    KWPtr<TOpisKlasy> opis = Utworz<TOpisKlasy>();
    opis->FKlasa = &p_Klasa;
    opis->UstawNazwaKlasy(p_Klasa.ClassName());
    opis->UstawNazwaModulu(QString::fromLatin1(p_Klasa.UnitName()));
    // The 2 is the position of "Wlasciwosci" in KW_POLA and must change together with it.
    auto& wlasciwosci = opis->GetObiekt<TListaWlasciwosci>(2);
    wlasciwosci.UstawPojemnoscListy(std::int32_t(pola.size()));
    for (std::size_t n = 0; n < pola.size(); ++n) {
        auto* wlasciwosc = static_cast<TWlasciwosc*>(wlasciwosci.DodajObiekt(nullptr));
        wlasciwosc->UstawNazwa(pola[n].Nazwa);
        wlasciwosc->FKlasaPola = pola[n].Klasa;
        // The number is simply the position in the declarations, so their order must match the
        // field numbering.
        wlasciwosc->FNrPola = std::int16_t(n);
    }
    return opis;
}

const TListaWlasciwosci& TOpisKlasy::Wlasciwosci() const
{
    // Field 2 is made on first use, as every field of the model.
    return const_cast<TOpisKlasy*>(this)->GetObiekt<TListaWlasciwosci>(2);
}

const TWlasciwosc* TOpisKlasy::Wlasciwosc(QStringView p_Nazwa) const
{
    const TListaWlasciwosci& wlasciwosci = Wlasciwosci();
    // The first match wins, and null entries are skipped.
    for (std::int32_t i = 0; i < wlasciwosci.IleObiektow(); ++i)
        if (const TWlasciwosc* wlasciwosc = wlasciwosci[i];
            wlasciwosc != nullptr && wlasciwosc->Nazwa().compare(p_Nazwa, Qt::CaseInsensitive) == 0)
            return wlasciwosc;
    return nullptr;
}

} // namespace kw
