// A simulated controller network: up to four modules (sim_module.h) and what happens to them over
// time.
//
// Time comes from platform::CurrentClock() and is counted from the network's construction, so a
// network must be made after the clock it runs on is installed. Nothing moves between calls:
// Update() brings the network up to the current time, applying in time order the test requests
// whose delay has passed, the scenario's scheduled events and the stations' own drop-outs. The
// same scenario and the same calls at the same times always give the same network.
#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <vector>

#include "sim/scenario.h"
#include "sim/seeded_generator.h"
#include "sim/sim_module.h"
#include "sim/test_request.h"

namespace sim {

class SimNetwork {
public:
    explicit SimNetwork(const Scenario& scenario);

    void Update();
    // The network's time at the last Update.
    Milliseconds elapsed() const { return elapsed_; }

    std::size_t module_count() const { return modules_.size(); }
    // Index below module_count().
    SimModule& module(std::size_t index) { return modules_[index]; }
    const SimModule& module(std::size_t index) const { return modules_[index]; }

    bool wide_group_range() const { return wide_group_range_; }
    void SetWideGroupRange(bool wide) { wide_group_range_ = wide; }
    bool test_barred() const { return test_barred_; }
    void SetTestBarred(bool barred) { test_barred_ = barred; }
    Milliseconds link_delay() const { return link_delay_; }
    std::uint16_t group_max() const { return wide_group_range_ ? kWideGroupMax : kNarrowGroupMax; }

    // Accepts a test for `module` (kOk), to take effect once the link delay has passed, or
    // answers why not; a refused request changes nothing.
    int RequestTest(std::size_t module, const TestRequest& request);
    // Requests accepted whose delay has not passed yet.
    std::size_t pending_tests() const { return pending_.size(); }

private:
    struct PendingTest {
        Milliseconds due;
        std::size_t module;
        TestRequest request;
    };
    struct Dropouts {
        DropoutBehaviour behaviour;
        SeededGenerator generator;
        Milliseconds next;
    };
    enum class Source { None, Test, Event, Dropout };

    Milliseconds ClockElapsed() const;
    // The earliest thing due at or before `until`, and its module for a drop-out.
    Source NextDue(Milliseconds until, Milliseconds& when, std::size_t& dropout_module) const;
    void ApplyEvent(const ScheduledEvent& event);
    void ApplyDropout(std::size_t module, Milliseconds when);
    Milliseconds NextDropoutAfter(Dropouts& dropouts, Milliseconds when);

    Milliseconds start_;
    Milliseconds elapsed_{0};
    bool wide_group_range_;
    bool test_barred_;
    Milliseconds link_delay_;
    std::vector<SimModule> modules_;
    std::vector<std::optional<Dropouts>> dropouts_;
    std::vector<ScheduledEvent> events_;  // in time order
    std::size_t next_event_ = 0;
    std::deque<PendingTest> pending_;  // in due order: every request waits the same delay
};

}  // namespace sim
