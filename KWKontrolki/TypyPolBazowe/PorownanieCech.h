// Comparison rules shared by fields, field lists and parameter objects: text
// against a criterion, and variant against variant.
//
// Locale identifiers: 0 and 4096 mean the code page 1250 order, 127 the
// ordinal order, any other the locale's collation (an unknown identifier
// raises EOSError). All functions are thread-safe.
#pragma once

#include "KWKontrolki/TypyPolBazowe/Pole.h"
#include "platforma/ArgumentyOtwarte.h"
#include "platforma/Variant.h"

#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>

namespace kw {

// Ordinal for locales 0, 4096 and 127 (folding ASCII letters only when case is
// ignored), the locale's collation otherwise.
TWynikPorownania PorownajTekstyPorzadkowo(QStringView p_A, QStringView p_B, TRozmiarLiter p_RozmLiter,
                                          std::uint32_t p_LocaleID);
// The text comparison rule: code page 1250 order for locales 0 and 4096.
TWynikPorownania PorownajTekstyWgLocale(QStringView p_A, QStringView p_B, TRozmiarLiter p_RozmLiter,
                                        std::uint32_t p_LocaleID);

// The sign of (p_A - p_B) by the variant comparison rule: Null and Empty are
// smaller than any value; UTF-16 text compares as text (ordinal for locales 0,
// 4096 and 127), 8-bit text against a number as a number, against other 8-bit
// text by the text comparison rule; anything else by the runtime's value
// comparison.
TWynikPorownania PorownajVarianty(const Variant& p_A, const Variant& p_B, TRozmiarLiter p_RozmLiter,
                                  std::uint32_t p_LocaleID);

// A text criterion against a text value: the sign of (criterion - value), or
// nothing when p_Cecha is not of a text kind. 8-bit kinds are decoded from
// code page 1250. Wide kinds (WideChar, PWideChar, WideString) always use the
// ordinal order for locales 0, 4096 and 127; the other kinds do too when
// p_PorzadkowoDlaWszystkich, and follow the text comparison rule otherwise.
std::optional<TWynikPorownania> PorownajTekstZCecha(const TVarRec& p_Cecha, QStringView p_Wartosc,
                                                    TRozmiarLiter p_RozmLiter, std::uint32_t p_LocaleID,
                                                    bool p_PorzadkowoDlaWszystkich);

// The sign of (criterion - value) by the default criterion rule of fields: a
// Null value stands for the criterion kind's neutral value (0, false, "" or
// 0.0). Pointer, Class, Currency and Interface criteria raise "błędny typ
// parametru: %d".
TWynikPorownania PorownajWartoscZCecha(const Variant& p_Wartosc, const TVarRec& p_Cecha,
                                       TRozmiarLiter p_RozmLiter, std::uint32_t p_LocaleID);

} // namespace kw
