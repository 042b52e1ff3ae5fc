/*
 * The constructor fills two fixed snapshots, and each monitoring read copies the one picked by the
 * parity of the read counter.
 */
#include "bench_host.h"

namespace bench {

namespace {

constexpr std::uint16_t kStations = 64;
constexpr std::uint16_t kLinking = 0;
constexpr std::uint16_t kLinkStopped = 1;

}  // namespace

BenchHost::BenchHost(std::uint16_t station_type)
{
    record_.netKind = 2;  // the kind whose module button can be picked
    record_.netTopology = 1;
    record_.stationType = station_type;
    record_.networkNo = 7;
    record_.groupNo = 3;
    record_.stationNo = 12;
    for (int phase = 0; phase < 2; ++phase) {
        MonitorData& snapshot = snapshots_[phase];
        snapshot.hostLinkState = 1;
        for (std::uint16_t station = 0; station < kStations; ++station) {
            // Station 0 is linking in phase 0 and stopped in phase 1, since (0 + 1) % 2 is 1;
            // station 1 is the reverse.
            snapshot.stationState[station] = (station + phase) % 2 == 0 ? kLinking : kLinkStopped;
        }
    }
}

int BenchHost::GetUnitNetInfo(UnitNetInfo* info)
{
    *info = record_;
    return 0;
}

int BenchHost::MonitorStop()
{
    ++stops_;
    return 0;
}

int BenchHost::ReadMonitorData(MonitorData* data, int /*mode*/)
{
    *data = snapshots_[reads_ % 2];
    // Counting after the copy makes the first read return phase 0, so the latest phase is (reads_
    // - 1) % 2, as the benchmark's colour check expects.
    ++reads_;
    return 0;
}

int BenchHost::GetTotalStations(std::uint16_t* total, int /*mode*/)
{
    *total = kStations;
    return 0;
}

int BenchHost::GetUnitUsable(std::uint16_t* usable)
{
    *usable = 1;
    return 0;
}

}  // namespace bench
