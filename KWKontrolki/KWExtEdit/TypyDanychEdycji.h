// Internal to KWKontrolki/KWExtEdit: what a data type of the validation object
// makes of the extended edit: its default length, its side parts and its mask.
#pragma once

#include "KWKontrolki/RegulyIdentyfikatorow.h"

#include <QString>

#include <cstdint>

namespace kw {

// A side part of the edit is added, removed or left as it is.
enum class TZmianaCzesci : std::uint8_t
{
    Bez,
    Dodaj,
    Usun,
};

struct TZmianyTypu
{
    TZmianaCzesci PrzyciskWyboru = TZmianaCzesci::Bez;
    TZmianaCzesci PrzyciskAkcji = TZmianaCzesci::Bez;
    TZmianaCzesci Opis = TZmianaCzesci::Bez;
    QString EditMask; // empty: the mask stays
};

// The type's default length: 0 for a type outside the table (and for
// tdKatalog, whose 0 means no limit).
[[nodiscard]] int DomyslnaDlugoscTypu(TTypDanych p_Typ);
// Whether the type has a row in the table of default lengths.
[[nodiscard]] bool TypMaDomyslnaDlugosc(TTypDanych p_Typ);

// MaxLength after a change of type; p_Obecna when the type keeps it.
// Number types take the longer of the bounds written in decimal, but only
// when one of them is set.
[[nodiscard]] int MaxLengthDlaTypu(TTypDanych p_Typ, int p_Obecna, std::int64_t p_MinWartosc,
                                   std::int64_t p_MaxWartosc);

// The side parts and mask of the type; p_ZObiektemEdycji: the edit has its
// companion object (else it is being designed).
[[nodiscard]] TZmianyTypu ZmianyDlaTypu(TTypDanych p_Typ, bool p_ZObiektemEdycji);

inline const QString MaskaDaty = QStringLiteral("!0000-90-90;1;");
inline const QString MaskaGodziny = QStringLiteral("!90:00:00;1;");
inline const QString MaskaDatyCzasu = QStringLiteral("!0000-90-90 90:00:00;1;");

} // namespace kw
