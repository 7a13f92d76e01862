// Internal to the code-page conversions: the upper halves of the 8-bit tables.
// Bytes below 0x80 are ASCII in every supported code page; ISO-8859-1 is the
// identity and needs no table.
#pragma once

#include <array>
#include <cstdint>

namespace kw::detail {

using TGornaPolowa = std::array<char16_t, 128>;

extern const TGornaPolowa Gorna1250;
extern const TGornaPolowa Gorna1251;
extern const TGornaPolowa Gorna1252;
extern const TGornaPolowa GornaIso88592;

} // namespace kw::detail
