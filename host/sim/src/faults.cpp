/*
 * Pairs each fault with its scenario file name, taking the code from the enum itself so that the
 * two cannot drift apart.
 */
#include "sim/faults.h"

#include <array>

namespace sim {
namespace {

constexpr CodeName Named(Fault fault, const char* name)
{
    return CodeName{static_cast<std::uint16_t>(fault), name};
}

// A new fault needs an entry here; until then the scenario reader knows neither its name nor its
// number.
constexpr std::array kFaultNames{
    Named(Fault::UsableQueryFails, "usable_query_fails"),
    Named(Fault::SelectFails, "select_fails"),
    Named(Fault::TotalStationsFails, "total_stations_fails"),
    Named(Fault::MonitorStartFails, "monitor_start_fails"),
    Named(Fault::ReadFails, "read_fails"),
    Named(Fault::MonitorError, "monitor_error"),
    Named(Fault::ExecFails, "exec_fails"),
    Named(Fault::UnitError, "unit_error"),
};

}  // namespace

std::span<const CodeName> FaultNames()
{
    return kFaultNames;
}

}  // namespace sim
