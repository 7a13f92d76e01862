// Text to TDateTime with the original runtime's scanning rules.
//
// A date is two or three numbers of at most four digits separated by the
// settings' date separator, in the order of the first of d, m, y in the short
// date picture; blanks may stand around the numbers, and one closing date
// separator may follow. Two numbers mean the current year. A year of one or
// two digits is placed in the hundred years that start
// TwoDigitYearCenturyWindow years before the current year. A time is
// hour[:minute[:second[<decimal separator>milliseconds]]] with an optional
// am/pm word before or after. A date and time is a date, then a time; a time
// alone is also accepted. Failures raise EConvertError.
#pragma once

#include "platforma/DataCzas.h"
#include "platforma/FormatSettings.h"

#include <QStringView>

namespace kw {

[[nodiscard]] bool TryStrToDate(QStringView p_Tekst, TDateTime& p_Wynik, const TFormatSettings& p_Ustawienia);
[[nodiscard]] bool TryStrToTime(QStringView p_Tekst, TDateTime& p_Wynik, const TFormatSettings& p_Ustawienia);
[[nodiscard]] bool TryStrToDateTime(QStringView p_Tekst, TDateTime& p_Wynik,
                                    const TFormatSettings& p_Ustawienia);

TDateTime StrToDate(QStringView p_Tekst, const TFormatSettings& p_Ustawienia);
TDateTime StrToDate(QStringView p_Tekst);
TDateTime StrToTime(QStringView p_Tekst, const TFormatSettings& p_Ustawienia);
TDateTime StrToTime(QStringView p_Tekst);
TDateTime StrToDateTime(QStringView p_Tekst, const TFormatSettings& p_Ustawienia);
TDateTime StrToDateTime(QStringView p_Tekst);

} // namespace kw
