#include "dialog/module_tables.h"

#include <algorithm>

namespace nettest {

bool IsModuleIndex(std::uint16_t unit)
{
    return unit < kModuleCount;
}

const UnitNetInfo& UnitRecord(const UnitNetInfo (&records)[kModuleCount], std::uint16_t unit)
{
    static constexpr UnitNetInfo kNoModule{};
    return IsModuleIndex(unit) ? records[unit] : kNoModule;
}

std::uint16_t StationTotal(const std::uint16_t (&totals)[kModuleCount], std::uint16_t unit)
{
    if (!IsModuleIndex(unit)) {
        return 0;
    }
    return std::min<std::uint16_t>(totals[unit], kStationCount);
}

}  // namespace nettest
