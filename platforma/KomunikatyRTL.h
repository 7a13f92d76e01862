// The runtime's own error texts, in one place. They follow the original
// runtime's defaults, which users and logs of the product have always seen.
#pragma once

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
inline constexpr char SInvalidVarCast[] = "Invalid variant type conversion";
inline constexpr char SVarTypeCouldNotConvert[] = "Could not convert variant of type (%1) into type (%2)";
inline constexpr char SOverflow[] = "Floating point overflow";

} // namespace kw::KomunikatyRTL
