/*
 * Answers from constants and one flag. ExecNetTest flips the flag and ReadMonitorData turns it
 * into a station state, so a link start or stop shows at the next read. Methods that fill a
 * caller's structure answer 1 for a null pointer and 0 once it is written.
 */
#include "canned_manager.h"

#include <cstring>

namespace {

constexpr std::uint16_t kLoopNetwork = 2;  // the only kind whose module button can be picked
constexpr std::uint16_t kLinking = 0;
constexpr std::uint16_t kStopped = 1;
constexpr int kOneStation = 1;
constexpr int kLinkStart = 0;
constexpr int kLinkStop = 1;

}  // namespace

CannedManager::CannedManager() = default;

int CannedManager::GetUnitUsable(std::uint16_t* usable)
{
    if (usable == nullptr) return 1;
    *usable = 1;
    return 0;
}

int CannedManager::GetUnitNetInfo(UnitNetInfo* info)
{
    if (info == nullptr) return 1;
    // Every byte is written, reserved ones included.
    std::memset(info, 0, sizeof *info);
    info->netKind = kLoopNetwork;
    info->stationType = 1;
    info->networkNo = 1;
    info->groupNo = 1;
    info->stationNo = 1;
    info->groupDefined = 1;
    return 0;
}

int CannedManager::GetTotalStations(std::uint16_t* total, int /*mode*/)
{
    if (total == nullptr) return 1;
    *total = kStations;
    return 0;
}

int CannedManager::ReadMonitorData(MonitorData* data, int /*mode*/)
{
    if (data == nullptr) return 1;
    std::memset(data, 0, sizeof *data);
    data->hostLinkState = 1;
    for (std::uint16_t station = 1; station <= kStations; ++station) {
        const bool stopped = station == kStoppedStation && station_stopped_;
        // Stations count from 1 and the array from 0, so station 5 lands in entry 4. Entries past
        // the last station keep the 0 from memset, which equals kLinking.
        data->stationState[station - 1] = stopped ? kStopped : kLinking;
    }
    return 0;
}

int CannedManager::ExecNetTest(int targetKind, int targetNo, int operation)
{
    // Any other target or operation also answers 0 but changes nothing.
    if (targetKind == kOneStation && targetNo == kStoppedStation) {
        if (operation == kLinkStart) station_stopped_ = false;
        if (operation == kLinkStop) station_stopped_ = true;
    }
    return 0;
}
