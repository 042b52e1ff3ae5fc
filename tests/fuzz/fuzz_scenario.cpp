// Feeds arbitrary text to the scenario reader. The only acceptable failure is ScenarioError. A
// scenario it accepts is run for a short while on virtual time, as the dialog would use it: every
// module is asked about, monitored for ten seconds and tested once; nothing in that run may fail
// other than by a result code.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>

#include <manager/sim_comm_manager.h>
#include <platform/clock.h>
#include <sim/scenario_reader.h>
#include <sim/sim_network.h>

namespace {

using namespace std::chrono_literals;

void RunModule(manager::SimCommManager& host, platform::VirtualClock& clock, std::uint16_t unit)
{
    UnitNetInfo info{};
    MonitorData data{};
    std::uint16_t value = 0;
    host.SelectUnit(unit);
    host.GetUnitUsable(&value);
    host.GetUnitNetInfo(&info);
    host.GetTotalStations(&value, 0);
    host.MonitorStart(20);
    host.ExecNetTest(0, 0, 2);
    for (int second = 0; second < 10; ++second) {
        clock.Advance(1000ms);
        host.ReadMonitorData(&data, 0);
    }
    host.MonitorStop();
}

void RunBriefly(const sim::Scenario& scenario)
{
    platform::VirtualClock clock;
    const platform::ScopedClock installed(clock);
    sim::SimNetwork network(scenario);
    manager::SimCommManager host(network);
    host.IsWideGroupRange();
    host.IsNetTestBarred();
    const std::uint16_t units = host.GetUnitCount();
    for (std::uint16_t unit = 0; unit < units && unit < 4; ++unit) RunModule(host, clock, unit);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    sim::Scenario scenario;
    try {
        scenario = sim::ParseScenario(text, "fuzz.json");
    } catch (const sim::ScenarioError&) {
        return 0;
    }
    RunBriefly(scenario);
    return 0;
}
