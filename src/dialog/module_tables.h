// The dialog's per-module tables (four module records, four station totals) read for any module
// index. The tables hold four modules and the indicators 64 stations; an index outside 0 to 3
// reads as a module with an all-zero record and no stations, and a station total above 64 counts
// as 64, so that no index reads past a table.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "nettest/records.h"

namespace nettest {

inline constexpr std::size_t kModuleCount = 4;
inline constexpr std::size_t kStationCount = 64;

inline bool IsModuleIndex(std::uint16_t unit)
{
    return unit < kModuleCount;
}

const UnitNetInfo& UnitRecord(const UnitNetInfo (&records)[kModuleCount], std::uint16_t unit);

// Inline: a tick reads it anew before every indicator.
inline std::uint16_t StationTotal(const std::uint16_t (&totals)[kModuleCount], std::uint16_t unit)
{
    if (!IsModuleIndex(unit)) {
        return 0;
    }
    return std::min<std::uint16_t>(totals[unit], kStationCount);
}

}  // namespace nettest
