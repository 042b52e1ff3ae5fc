// The call trace: one record for every call the dialog makes into the host's communication
// manager, with its time, its arguments, its answer and what it wrote back.
//
// A record points into the caller's stack and lives only for the Record() call; a sink that keeps
// anything copies it. Recording allocates nothing on the manager's side.
#pragma once

#include <chrono>
#include <cstdint>
#include <span>

namespace manager {

struct TraceValue {
    const char* name;
    std::int64_t value;
};

struct TracedCall {
    std::chrono::milliseconds time{0};  // the simulated network's time
    const char* operation = "";
    std::int64_t unit = -1;  // the selected module the call acted on; -1 for a call that acts on none
    std::span<const TraceValue> arguments;
    std::int64_t answer = 0;
    const char* answer_text = nullptr;    // what a result code means; null for an answer that is a value
    std::span<const TraceValue> results;  // values the call wrote back
    std::span<const std::uint16_t> station_states;  // ReadMonitorData: the snapshot's 64 entries
};

class CallTrace {
public:
    virtual ~CallTrace() = default;
    virtual void Record(const TracedCall& call) = 0;
};

}  // namespace manager
