// Faults a simulated module can be given: each makes one request of the dialog fail the way a real
// module can fail it. A scenario switches them on for good or for a while; tests switch them
// directly.
#pragma once

#include <cstdint>
#include <span>

#include "sim/codes.h"

namespace sim {

enum class Fault : std::uint8_t {
    UsableQueryFails,    // GetUnitUsable answers a failure
    SelectFails,         // SelectUnit answers a failure
    TotalStationsFails,  // GetTotalStations answers a failure
    MonitorStartFails,   // MonitorStart answers a failure
    ReadFails,           // ReadMonitorData answers a failure
    MonitorError,        // ReadMonitorData answers 0 with monitorError set
    ExecFails,           // ExecNetTest answers a failure
    UnitError,           // the module's record carries unitError
};

class FaultSet {
public:
    void Set(Fault fault, bool active)
    {
        if (active) {
            bits_ |= Bit(fault);
        } else {
            bits_ &= ~Bit(fault);
        }
    }
    bool Has(Fault fault) const { return (bits_ & Bit(fault)) != 0; }
    bool Empty() const { return bits_ == 0; }

private:
    static std::uint32_t Bit(Fault fault) { return std::uint32_t{1} << static_cast<unsigned>(fault); }
    std::uint32_t bits_ = 0;
};

// The scenario file's names of the faults ("read_fails", ...), with the fault as code.
std::span<const CodeName> FaultNames();

}  // namespace sim
