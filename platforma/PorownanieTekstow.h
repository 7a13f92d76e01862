// Text order by locale identifier, as the object model sorts and compares.
//
//   0 and 4096  code page 1250 order: a character 1250 encodes in its upper
//               half weighs its byte; a code unit 0x80-0xFF whose 1250
//               character differs weighs that character's code point; any
//               other unit weighs itself. Case folding: "a".."z" only.
//   127         ordinal order of the code units, folding ASCII letters only.
//   others      the locale's collation (ICU through QCollator) for the
//               identifiers of the table in the source; an identifier the
//               table lacks raises EOSError, code 87.
// A text that is a prefix of the other is smaller. Results are -1, 0 or +1.
// Thread-safe.
#pragma once

#include <QLocale>
#include <QStringView>

#include <cstdint>
#include <optional>

namespace kw {

inline constexpr std::uint32_t LocaleKodowaniePolskie = 0;
inline constexpr std::uint32_t LocaleNiestandardowy = 4096;
inline constexpr std::uint32_t LocaleNiezmienny = 127;

int PorownajTeksty(QStringView p_A, QStringView p_B, bool p_BezWielkosciLiter, std::uint32_t p_LocaleID);

int PorownajWgCp1250(QStringView p_A, QStringView p_B, bool p_BezWielkosciLiter);
int PorownajPorzadkowo(QStringView p_A, QStringView p_B, bool p_BezWielkosciLiter);

// The locale of an identifier of the table, if it has one.
std::optional<QLocale> LokalizacjaDlaLCID(std::uint32_t p_LocaleID);

} // namespace kw
