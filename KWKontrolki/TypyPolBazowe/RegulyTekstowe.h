// The tolerant text rules of the object model: how a field reads a Boolean, a
// decimal number and a date from text that people and other programs wrote.
//
// All functions are thread-safe. The date-parsing function is process-wide:
// install it at start-up; the call itself may come from any thread.
#pragma once

#include "platforma/DataCzas.h"
#include "platforma/Extended.h"
#include "platforma/FormatSettings.h"

#include <QString>
#include <QStringView>

#include <functional>

namespace kw {

// Boolean text rule, first match wins: "" false; "T" true, "N" false (exact
// case); "1", "0"; "true", "yes", "tak", "Tak" true and "false", "no", "nie",
// "Nie" false in any case; "t", "y" true and "n" false in any case; otherwise a
// decimal integer, non-zero meaning true. Text that is not an integer raises
// the runtime's EConvertError.
bool TekstNaBoolean(const QString& p_Tekst);

// Tolerant decimal rule: accepts "," or "." as the decimal separator and the
// other one, or spaces (U+0020 only), as digit grouping, and reads the number
// with the kernel's settings (UstawieniaJadra). "1 234,5", "1.234,5",
// "1,234.5" and "1234.5" are 1234.5; "1,234" is 1.234; "1.234.567" is
// rejected, as a group separator cannot be told from the decimal one there.
bool TryTekstNaLiczbe(QStringView p_Tekst, Extended& p_Wynik);
bool TryTekstNaLiczbe(QStringView p_Tekst, double& p_Wynik);
// As above; failure raises EConvertError "'<text>' nie jest poprawną liczbą
// zmiennoprzecinkową".
Extended TekstNaExtended(QStringView p_Tekst);
double TekstNaDouble(QStringView p_Tekst);

// The tolerant date parser: the runtime's date scan with p_Ustawienia, then
// the same with "-", "." and "/" all read as the date separator, then
// "DD-MON-YYYY" (English month abbreviations, a two-digit year in 2000-2099),
// then, only when p_BezUstawien (the caller was given no settings), the eight
// digits "YYYYMMDD". What none of these reads goes to the installed
// date-parsing function, or raises EConvertError "'<text>' nie jest poprawną
// datą".
TDateTime TolerancyjnaData(const QString& p_Tekst, const TFormatSettings& p_Ustawienia, bool p_BezUstawien);

// The last resort of the tolerant date parser: gives the date of a text, or
// raises. None is installed by default.
using TFunParsowaniaDaty =
    std::function<TDateTime(const QString& p_Tekst, const TFormatSettings& p_Ustawienia)>;
// Installs p_Funkcja (an empty one removes it) and gives the previous one.
TFunParsowaniaDaty UstawFunParsowaniaDaty(TFunParsowaniaDaty p_Funkcja);

// Where a date-time text is split into date and time: the first "T" followed
// by a digit, else the first space followed by a digit; -1 when there is none.
// (A plain "first T" would find the T of "OCT".)
qsizetype SeparatorDatyICzasu(QStringView p_Tekst);

} // namespace kw
