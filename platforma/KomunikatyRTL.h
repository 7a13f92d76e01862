// The runtime's own error texts, in one place. They follow the original
// runtime's defaults, which users and logs of the product have always seen.
#pragma once

#include "platforma/Wyjatki.h"

#include <QString>
#include <QStringView>

namespace kw::KomunikatyRTL {

inline constexpr char SInvalidInteger[] = "'%1' is not a valid integer value";
inline constexpr char SInvalidFloat[] = "'%1' is not a valid floating point value";
inline constexpr char SInvalidDate[] = "'%1' is not a valid date";
inline constexpr char SInvalidTime[] = "'%1' is not a valid time";
inline constexpr char SInvalidDateTime[] = "'%1' is not a valid date and time";
inline constexpr char SInvalidDateTimeFloat[] = "'%1' is not a valid date and time";
inline constexpr char SDateEncodeError[] = "Invalid argument to date encode";
inline constexpr char STimeEncodeError[] = "Invalid argument to time encode";
inline constexpr char SInvalidFormat[] = "Format '%1' invalid or incompatible with argument";
inline constexpr char SArgumentMissing[] = "No argument for format '%1'";
inline constexpr char SVarTypeCouldNotConvert[] = "Could not convert variant of type (%1) into type (%2)";
inline constexpr char SVarOverflow[] = "Variant overflow";
inline constexpr char SInvalidOp[] = "Invalid floating point operation";

// Raises the conversion error of a text above ("%1" is the text read).
[[noreturn]] inline void BladKonwersji(const char* p_Wzorzec, QStringView p_Tekst)
{
    throw EConvertError(QString::fromLatin1(p_Wzorzec).arg(p_Tekst));
}

// What a TryStrTo... routine reads from p_Tekst, or its conversion error.
template <typename T, typename... TUstawienia>
T OdczytajLubBlad(const char* p_Wzorzec, bool (*p_Proba)(QStringView, T&, const TUstawienia&...),
                  QStringView p_Tekst, const TUstawienia&... p_Ustawienia)
{
    T wynik{};
    if (!p_Proba(p_Tekst, wynik, p_Ustawienia...))
        BladKonwersji(p_Wzorzec, p_Tekst);
    return wynik;
}

} // namespace kw::KomunikatyRTL
