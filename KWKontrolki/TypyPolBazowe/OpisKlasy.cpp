/*
 * Builds a searchable description of a field class from its declaration. Opisz makes one
 * TWlasciwosc per declared property, and each keeps its position in the declaration list as its
 * field number. Zapisywane later passes that number to an object's class to learn whether the
 * property is saved.
 */
#include "KWKontrolki/TypyPolBazowe/OpisKlasy.h"

#include "KWKontrolki/TypyPolBazowe/TablicaPol.h"

namespace kw {

KW_KLASA_IMPL(TWlasciwosc, "TypyPolBazowe")
KW_KLASA_IMPL(TOpisKlasy, "TypyPolBazowe")

bool TWlasciwosc::Zapisywane(const TObiektBazowy& p_Obiekt) const
{
    // An object whose class is not a TKlasaTObiekt gets false here, not an error.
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
    for (std::size_t n = 0; n < pola.size(); ++n) {
        KWPtr<TWlasciwosc> wlasciwosc = Utworz<TWlasciwosc>(opis.get());
        wlasciwosc->UstawNazwa(pola[n].Nazwa);
        wlasciwosc->FKlasaPola = pola[n].Klasa;
        // The list position becomes the field number, so the order from OpiszDeklaracje must not
        // be changed.
        wlasciwosc->FNrPola = std::int16_t(n);
        opis->FWlasciwosci.push_back(std::move(wlasciwosc));
    }
    return opis;
}

const TWlasciwosc* TOpisKlasy::Wlasciwosc(QStringView p_Nazwa) const
{
    // If two names differ only in letter case, the one declared first wins.
    for (const KWPtr<TWlasciwosc>& wlasciwosc : FWlasciwosci)
        if (wlasciwosc->Nazwa().compare(p_Nazwa, Qt::CaseInsensitive) == 0)
            return wlasciwosc.get();
    return nullptr;
}

} // namespace kw
