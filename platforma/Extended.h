// Extended: the 80-bit x87 floating-point type of the original runtime.
//
// On x86-64 g++'s long double is exactly that format. Its stored form (files,
// parameter arrays) is the 10-byte little-endian image: 64-bit mantissa with an
// explicit integer bit, then 15-bit exponent and the sign. Packing and
// unpacking are written arithmetically, so they work on any CPU.
#pragma once

#include <array>
#include <cfloat>
#include <cstdint>

namespace kw {

using Extended = long double;

using TExtended10 = std::array<std::uint8_t, 10>;

TExtended10 SpakujExtended(Extended p_Wartosc);
Extended RozpakujExtended(const TExtended10& p_Bajty);

} // namespace kw
