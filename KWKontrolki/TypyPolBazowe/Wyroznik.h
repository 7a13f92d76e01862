// The parts of an object's fingerprint: the CRC stream its binary form is
// written into, and the filter that keeps chosen fields of the root object.
//
// A fingerprint is the register of a TKWCRCStream after one binary write run
// of the object with a field filter; two objects of the same classes with the
// same saved data have the same one.
#pragma once

#include "KWKontrolki/TypyPolBazowe/StrumienCRC.h"
#include "KWKontrolki/TypyPolBazowe/TypyOperacji.h"
#include "platforma/ArgumentyOtwarte.h"
#include "platforma/Strumienie.h"

#include <cstdint>
#include <limits>
#include <unordered_set>

namespace kw {

class TObiektBazowy;

// The field filter of a write run: every object but the root is written
// whole; of the root, with p_Zapisz only the listed fields, without it all but
// them, and none above p_MaxNrPola. A number is kept only when the root has a
// value there now. The list must hold integers ("OBW: Błędny typ indeksu").
class TObslugaZapisuDanych
{
public:
    TObslugaZapisuDanych(const TObiektBazowy& p_Korzen, TArgumenty p_Pola, bool p_Zapisz,
                         std::int32_t p_MaxNrPola = std::numeric_limits<std::int32_t>::max());

    bool CzyZapisacPole(const TObiektBazowy* p_Obiekt, std::int16_t p_NrPola) const;
    // The filter as a write run takes it; it refers to this filter, which
    // must outlive the run.
    TFunCzyZapisac Funkcja() const;

private:
    const TObiektBazowy* FKorzen;
    bool FZapisz;
    std::unordered_set<std::int16_t> FPola;
    std::int32_t FMaxNrPola;
};

} // namespace kw
