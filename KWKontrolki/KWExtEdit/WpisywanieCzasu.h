// Internal to KWKontrolki/KWExtEdit: the texts the extended edit writes for a
// date, a time and a date-time, in the process's format settings.
#pragma once

#include "platforma/DataCzas.h"

#include <QString>

namespace kw {

// True when the edit mask's colons and semicolons, taken in order, begin with
// two colons: a time mask with seconds.
[[nodiscard]] bool MaskaZSekundami(const QString& p_EditMask);

[[nodiscard]] QString TekstDaty(TDateTime p_Data);
[[nodiscard]] QString TekstCzasu(TDateTime p_Czas, bool p_ZSekundami);
[[nodiscard]] QString TekstDatyCzasu(TDateTime p_DataCzas, bool p_ZSekundami);
// The date and the space of p_Tekst (its first 11 characters) with the time.
[[nodiscard]] QString TekstZDopisanymCzasem(const QString& p_Tekst, TDateTime p_Czas, bool p_ZSekundami);

} // namespace kw
