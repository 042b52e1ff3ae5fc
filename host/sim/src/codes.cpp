/*
 * Holds the name tables behind the codes of codes.h and the two helpers that search and list them.
 * The accessors hand out spans over constant arrays that live as long as the program, so callers
 * may keep them.
 */
#include "sim/codes.h"

#include <array>

namespace sim {
namespace {

// Here and in the tables below, codes run from 0 without a gap: the scenario reader accepts a
// number below a table's size as a valid code.
constexpr std::array kNetKinds{
    CodeName{0, "device"},
    CodeName{1, "bus"},
    CodeName{2, "loop"},
};
constexpr std::array kTopologies{
    CodeName{0, "optical_loop"},
    CodeName{1, "coaxial_loop"},
    CodeName{2, "twisted_pair_loop"},
};
constexpr std::array kStationTypes{
    CodeName{0, "control"},           CodeName{1, "normal"},
    CodeName{2, "standby_control"},   CodeName{3, "relay"},
    CodeName{4, "monitor"},           CodeName{5, "remote_master"},
    CodeName{6, "remote_sub_master"}, CodeName{7, "remote_device"},
};
constexpr std::array kRemoteMasterStates{
    CodeName{0, "running"},
    CodeName{1, "standby"},
    CodeName{2, "stopped"},
    CodeName{3, "error"},
};

}  // namespace

std::span<const CodeName> NetKindNames()
{
    return kNetKinds;
}
std::span<const CodeName> TopologyNames()
{
    return kTopologies;
}
std::span<const CodeName> StationTypeNames()
{
    return kStationTypes;
}
std::span<const CodeName> RemoteMasterStateNames()
{
    return kRemoteMasterStates;
}

// The match is exact, including case.
std::optional<std::uint16_t> CodeOf(std::span<const CodeName> codes, std::string_view name)
{
    for (const CodeName& entry : codes) {
        if (name == entry.name) return entry.code;
    }
    return std::nullopt;
}

// An empty set gives an empty text.
std::string NamesOf(std::span<const CodeName> codes)
{
    std::string names;
    for (const CodeName& entry : codes) {
        if (!names.empty()) names += ", ";
        names += entry.name;
    }
    return names;
}

}  // namespace sim
