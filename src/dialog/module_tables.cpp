/*
 * Returns a reference, so the zero record must be static to outlive the call.
 */
#include "dialog/module_tables.h"

namespace nettest {

const UnitNetInfo& UnitRecord(const UnitNetInfo (&records)[kModuleCount], std::uint16_t unit)
{
    static constexpr UnitNetInfo kNoModule{};
    return IsModuleIndex(unit) ? records[unit] : kNoModule;
}

}  // namespace nettest
