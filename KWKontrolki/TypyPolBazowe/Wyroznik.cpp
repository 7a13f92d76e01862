#include "KWKontrolki/TypyPolBazowe/Wyroznik.h"

#include "KWKontrolki/TypyPolBazowe/Blokada.h"
#include "KWKontrolki/TypyPolBazowe/WyborPol.h"


#include <algorithm>

namespace kw {

// --- the field filter ---------------------------------------------------------------

TObslugaZapisuDanych::TObslugaZapisuDanych(const TObiektBazowy& p_Korzen, TArgumenty p_Pola, bool p_Zapisz,
                                           std::int32_t p_MaxNrPola)
    : FKorzen(&p_Korzen), FZapisz(p_Zapisz), FMaxNrPola(p_MaxNrPola)
{
    TBlokada blokada(p_Korzen);
    for (const TVarRec& argument : p_Pola) {
        if (argument.VType() != vtInteger)
            BladTypuIndeksu(u"OBW");
        const std::optional<std::int16_t> nr = TSelektorPola::Czytaj(argument, u"OBW").NrPola();
        if (nr && *nr >= 0 && p_Korzen.MaWartoscPola(*nr))
            FPola.insert(*nr);
    }
}

bool TObslugaZapisuDanych::CzyZapisacPole(const TObiektBazowy* p_Obiekt, std::int16_t p_NrPola) const
{
    if (p_Obiekt != FKorzen)
        return true;
    return (FPola.count(p_NrPola) != 0) == FZapisz && p_NrPola <= FMaxNrPola;
}

TFunCzyZapisac TObslugaZapisuDanych::Funkcja() const
{
    return [this](const TObiektBazowy* p_Obiekt, std::int16_t p_NrPola) {
        return CzyZapisacPole(p_Obiekt, p_NrPola);
    };
}

} // namespace kw
