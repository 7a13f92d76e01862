// The direction of a sort, shared by object lists and value lists.
#pragma once

#include <cstdint>

namespace kw {

enum class TRodzajSortowania : std::uint8_t
{
    rsRosnaco = 0,
    rsMalejaco = 1
};

} // namespace kw
