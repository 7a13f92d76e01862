/*
 * Applies field features to the extended edit, one feature per call. The feature's type picks both
 * the conversion of its Variant value and the target: mostly the edit's validation object,
 * otherwise the edit itself. Features without a case here go to the base class, whose answer is
 * returned, so the result tells the caller whether the feature was taken.
 */
#include "KWKontrolki/KWExtEdit/KontrolkaEdycjiExtEdit.h"

#include "KWKontrolki/KWExtEdit.h"
#include "platforma/Variant.h"

namespace kw {

TKWKontrolkaEdycjiExtEdit::TKWKontrolkaEdycjiExtEdit(TKWExtEdit* p_Edit)
    : TKWKontrolkaEdycjiEdit(p_Edit), FExtEdit(p_Edit)
{}

bool TKWKontrolkaEdycjiExtEdit::UstawCecheKontrolki(const ICechaPola& p_CechaPola)
{
    TWalidacja& walidacja = FExtEdit->OpcjeWalidacji();
    const Variant wartosc = p_CechaPola.Wartosc();
    switch (p_CechaPola.Typ()) {
    // Needed in both places: the validation object gets the flag, then the base class handles the
    // same feature for the edit and gives the answer.
    case TTypCechyPola::tcpTylkoDuze:
        walidacja.UstawTylkoDuze(VarToBool(wartosc));
        return TKWKontrolkaEdycjiEdit::UstawCecheKontrolki(p_CechaPola);
    case TTypCechyPola::tcpNazwa:
        // The colon is added here, so a field named "Kod" is labelled "Kod:".
        FExtEdit->UstawOpisTekst(VarToStr(wartosc) + u':');
        return true;
    case TTypCechyPola::tcpFunkcjaWalidacji:
        // The function comes from the feature itself, not from its Variant value.
        FExtEdit->UstawGdySprawdzPoprawnosc(p_CechaPola.FunkcjaWalidacji());
        return true;
    case TTypCechyPola::tcpTypDanych:
        walidacja.UstawTypDanych(static_cast<TTypDanych>(VarToInt(wartosc)));
        return true;
    case TTypCechyPola::tcpUjemneTez:
        walidacja.UstawUjemneTez(VarToBool(wartosc));
        return true;
    case TTypCechyPola::tcpCyfry:
        walidacja.UstawCyfry(VarToBool(wartosc));
        return true;
    case TTypCechyPola::tcpZnaki:
        walidacja.UstawZnaki(VarToBool(wartosc));
        return true;
    case TTypCechyPola::tcpMaxLiczbaCyfr:
        walidacja.UstawMaxLiczbaCyfr(static_cast<std::int16_t>(VarToInt(wartosc)));
        return true;
    case TTypCechyPola::tcpPrecyzja:
        walidacja.UstawPrecyzja(static_cast<std::int16_t>(VarToInt(wartosc)));
        return true;
    case TTypCechyPola::tcpPolskieTez:
        walidacja.UstawPolskieTez(VarToBool(wartosc));
        return true;
    case TTypCechyPola::tcpZnakiDodatkowe:
        walidacja.UstawZnakiDodatkowe(VarToStr(wartosc));
        return true;
    case TTypCechyPola::tcpMinWartosc:
        walidacja.UstawMinWartosc(VarToInt(wartosc));
        return true;
    case TTypCechyPola::tcpMaxWartosc:
        walidacja.UstawMaxWartosc(VarToInt(wartosc));
        return true;
    default:
        return TKWKontrolkaEdycjiEdit::UstawCecheKontrolki(p_CechaPola);
    }
}

} // namespace kw
