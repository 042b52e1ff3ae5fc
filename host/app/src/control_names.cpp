#include "hostapp/control_names.h"

#include <array>

#include <nettest/resource.h>

namespace hostapp {
namespace {

struct NamedId {
    int id;
    const char* name;
};

// The dialog's value labels and fields, which carry no caption of their own.
constexpr std::array kNames{
    NamedId{IDC_NETTEST_ST_NO, "Station number field"},
    NamedId{IDC_NETTEST_GROUP_NO, "Group number field"},
    NamedId{IDC_NETTEST_NETWORK, "Network"},
    NamedId{IDC_NETTEST_TYPE, "Type"},
    NamedId{IDC_NETTEST_MODULE_NO, "Module No."},
    NamedId{IDC_NETTEST_NETWORK_NO, "Network No."},
    NamedId{IDC_NETTEST_GROUP_NO_DISP, "Group No."},
    NamedId{IDC_NETTEST_STATION_NO_DISP, "Station No."},
    NamedId{IDC_NETTEST_REMOTE_STATUS, "Remote master status"},
    NamedId{IDC_NETTEST_MON_STATUS, "Monitor status"},
    NamedId{IDC_NETTEST_HOST_STATUS, "Host status"},
    NamedId{IDC_NETTEST_LEGEND_LINK, "Legend linking"},
    NamedId{IDC_NETTEST_LEGEND_STOP, "Legend stopped"},
};

}  // namespace

std::optional<int> StationOfIndicator(int id)
{
    if (id >= IDC_NETTEST_STATION1 && id <= IDC_NETTEST_STATION64) return id - IDC_NETTEST_STATION1 + 1;
    return std::nullopt;
}

bool IsValueLabel(int id)
{
    // The labels from the network name to the host status; the one number between them is unused.
    return id >= IDC_NETTEST_NETWORK && id <= IDC_NETTEST_HOST_STATUS && id != IDC_NETTEST_MON_STATUS + 1;
}

std::string ControlName(int id, const std::string& caption)
{
    if (auto station = StationOfIndicator(id)) return "Station " + std::to_string(*station);
    for (const NamedId& entry : kNames) {
        if (entry.id == id) return entry.name;
    }
    if (!caption.empty()) return caption;
    return "control " + std::to_string(id);
}

}  // namespace hostapp
