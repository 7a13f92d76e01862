// Internal to KWKontrolki/KWExtEdit: the up and down steps of the choice button
// on the text of a number, date, date-time or hour edit.
//
// Pure functions of the text; each answers the new text, or std::nullopt when
// the text stays as it is (a part that is not a number, a bound reached).
#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

namespace kw {

// Date or date-time text of the fixed mask "yyyy-mm-dd hh:nn:ss": the caret
// position chooses the part (year, month, day, hour, minute, second) that
// steps, with wrapping; the rest of the text is kept.
[[nodiscard]] std::optional<QString> KrokCzesciDaty(const QString& p_Tekst, int p_Kursor, bool p_WGore);

// Hour text of the mask "hh:nn:ss": the caret chooses hour, minute or second.
[[nodiscard]] std::optional<QString> KrokCzesciGodziny(const QString& p_Tekst, int p_Kursor, bool p_WGore);

// Clamps a stepped integer as the validation object does.
using TPoprawWgMinMax = std::function<std::int64_t(std::int64_t)>;

// 32-bit integer: an empty text becomes p_GdyPusty; a whole number moves by
// p_OIle (computed in 64 bits, so the int range cannot overflow), is kept in
// the int range and clamped by p_Popraw; the result is answered only when it
// differs from the old number.
[[nodiscard]] std::optional<QString> KrokInt(const QString& p_Tekst, std::int64_t p_OIle,
                                             std::int32_t p_GdyPusty, const TPoprawWgMinMax& p_Popraw);

// 64-bit integer: plus or minus 1 without clamping; down only when negatives
// are allowed or the number is not 0. At the type's bounds the text stays.
[[nodiscard]] std::optional<QString> KrokInt64(const QString& p_Tekst, bool p_WGore, bool p_UjemneTez);

} // namespace kw
