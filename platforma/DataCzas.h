// TDateTime: days since 1899-12-30 as a double, the fraction being the time of
// day. A negative value keeps a positive time: -1.25 is 1899-12-29 06:00.
//
// Decoding rounds the whole value to the millisecond first, so 23:59:59.9996
// belongs to the next day. Values outside 0001-01-01 .. 9999-12-31 23:59:59.999,
// NaN and infinities raise EConvertError; nothing here is undefined behaviour
// for any double.
#pragma once

#include "platforma/FormatSettings.h"

#include <QString>

#include <cstdint>

namespace kw {

using TDateTime = double;

inline constexpr TDateTime MinDateTime = -693593.0;        // 0001-01-01
inline constexpr TDateTime MaxDateTime = 2958465.99999999; // 9999-12-31 23:59:59.999
inline constexpr std::int64_t MSecsPerDay = 86'400'000;

bool IsLeapYear(int p_Rok);
int DaysInMonth(int p_Rok, int p_Miesiac);

[[nodiscard]] bool TryEncodeDate(int p_Rok, int p_Miesiac, int p_Dzien, TDateTime& p_Data);
TDateTime EncodeDate(int p_Rok, int p_Miesiac, int p_Dzien);
[[nodiscard]] bool TryEncodeTime(int p_Godzina, int p_Minuta, int p_Sekunda, int p_MSek, TDateTime& p_Czas);
TDateTime EncodeTime(int p_Godzina, int p_Minuta, int p_Sekunda, int p_MSek);
// A date and a time of day into one value (for dates before 1899-12-30 the time
// is subtracted, so it stays the time of that day).
TDateTime ComposeDateTime(TDateTime p_Data, TDateTime p_Czas);

struct TRozlozonaData
{
    int Rok = 0;
    int Miesiac = 0;
    int Dzien = 0;
    int Godzina = 0;
    int Minuta = 0;
    int Sekunda = 0;
    int MSek = 0;
    int DzienTygodnia = 0; // 1 = Sunday .. 7 = Saturday
};

TRozlozonaData RozlozDateICzas(TDateTime p_Wartosc);
void DecodeDate(TDateTime p_Wartosc, int& p_Rok, int& p_Miesiac, int& p_Dzien);
void DecodeTime(TDateTime p_Wartosc, int& p_Godzina, int& p_Minuta, int& p_Sekunda, int& p_MSek);
// 1 = Sunday .. 7 = Saturday.
int DayOfWeek(TDateTime p_Wartosc);

// The local date and time, to the millisecond.
TDateTime Now();
TDateTime Date();
TDateTime Time();

// Formats with the original picture letters: d dd ddd dddd ddddd dddddd,
// m mm mmm mmmm (minutes right after h), yy yyyy, h hh, n nn, s ss, z zzz,
// t tt, c, am/pm a/p ampm, "/" and ":" as the settings' separators, text in
// quotes kept. An empty picture means "c".
QString FormatDateTime(const QString& p_Format, TDateTime p_Wartosc, const TFormatSettings& p_Ustawienia);
QString FormatDateTime(const QString& p_Format, TDateTime p_Wartosc);

QString DateToStr(TDateTime p_Wartosc, const TFormatSettings& p_Ustawienia);
QString DateToStr(TDateTime p_Wartosc);
QString TimeToStr(TDateTime p_Wartosc, const TFormatSettings& p_Ustawienia);
QString TimeToStr(TDateTime p_Wartosc);
QString DateTimeToStr(TDateTime p_Wartosc, const TFormatSettings& p_Ustawienia);
QString DateTimeToStr(TDateTime p_Wartosc);

} // namespace kw
