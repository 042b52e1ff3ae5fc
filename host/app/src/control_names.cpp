#include "hostapp/control_names.h"

#include <array>

namespace hostapp {
namespace {

struct NamedId {
    int id;
    const char* name;
};

// The dialog's value labels and fields, which carry no caption of their own.
constexpr std::array kNames{
    NamedId{1288, "Station number field"},
    NamedId{1289, "Group number field"},
    NamedId{1290, "Network"},
    NamedId{1291, "Type"},
    NamedId{1292, "Module No."},
    NamedId{1293, "Network No."},
    NamedId{1294, "Group No."},
    NamedId{1295, "Station No."},
    NamedId{1296, "Remote master status"},
    NamedId{1297, "Monitor status"},
    NamedId{1299, "Host status"},
    NamedId{1275, "Legend linking"},
    NamedId{1276, "Legend stopped"},
};

}  // namespace

std::optional<int> StationOfIndicator(int id)
{
    if (id >= 1201 && id <= 1264) return id - 1200;
    return std::nullopt;
}

bool IsValueLabel(int id)
{
    return id >= 1290 && id <= 1299 && id != 1298;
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
