/*
 * Runs several modules along one timeline, measured from construction. Update replays whatever has
 * fallen due since the last call, in time order, from three sources: requested tests, scenario
 * events and random drop-outs. NextDue picks the earliest of them, and Update applies it before
 * asking again, because a step can schedule a further one. RequestTest only checks and queues, so
 * its effect shows after a later Update.
 */
#include "sim/sim_network.h"

#include <algorithm>

#include <platform/clock.h>

#include "sim/answers.h"

namespace sim {

SimNetwork::SimNetwork(const Scenario& scenario)
    : start_(platform::CurrentClock().Now()),
      wide_group_range_(scenario.wide_group_range),
      test_barred_(scenario.test_barred),
      link_delay_(scenario.link_delay),
      events_(scenario.events)
{
    const std::size_t count = std::min(scenario.modules.size(), kMaxModules);
    for (std::size_t index = 0; index < count; ++index) {
        const ModuleSetup& setup = scenario.modules[index];
        modules_.emplace_back(setup);
        if (setup.dropouts) {
            // Each module has a generator of its own, so that one module's drop-outs do not shift
            // another's.
            Dropouts dropouts{*setup.dropouts, SeededGenerator(scenario.seed * 4 + index), Milliseconds{0}};
            dropouts.next = NextDropoutAfter(dropouts, Milliseconds{0});
            dropouts_.emplace_back(dropouts);
        } else {
            // The empty slot keeps dropouts_ and modules_ aligned, as one index serves both.
            dropouts_.emplace_back(std::nullopt);
        }
    }
    // Update walks the events once from the front, so they must be in time order. The stable sort
    // leaves events of equal time in scenario order.
    std::stable_sort(events_.begin(), events_.end(),
                     [](const ScheduledEvent& a, const ScheduledEvent& b) { return a.at < b.at; });
}

Milliseconds SimNetwork::ClockElapsed() const
{
    // Never falls behind elapsed_, so a clock that steps back cannot rewind the simulation.
    return std::max(platform::CurrentClock().Now() - start_, elapsed_);
}

void SimNetwork::Update()
{
    const Milliseconds now = ClockElapsed();
    Milliseconds when{0};
    std::size_t dropout_module = 0;
    for (Source source = NextDue(now, when, dropout_module); source != Source::None;
         source = NextDue(now, when, dropout_module)) {
        elapsed_ = when;
        switch (source) {
            case Source::Test: {
                const PendingTest test = pending_.front();
                pending_.pop_front();
                modules_[test.module].Apply(test.request);
                break;
            }
            case Source::Event:
                ApplyEvent(events_[next_event_++]);
                break;
            case Source::Dropout:
                ApplyDropout(dropout_module, when);
                break;
            case Source::None:
                break;
        }
    }
    elapsed_ = now;
}

SimNetwork::Source SimNetwork::NextDue(Milliseconds until, Milliseconds& when,
                                       std::size_t& dropout_module) const
{
    // Ties go to tests, then events, then drop-outs by module, so that equal times always resolve
    // alike.
    Source source = Source::None;
    auto consider = [&](Source candidate, Milliseconds due, std::size_t module) {
        // An entry due exactly at until counts. A later candidate wins only if strictly earlier:
        // with a test and an event at 200 and a drop-out at 150, the test beats the event and the
        // drop-out beats both.
        if (due > until || (source != Source::None && due >= when)) return;
        source = candidate;
        when = due;
        dropout_module = module;
    };
    // Looking at the front is enough while the link delay is constant, since requests are queued
    // in order of elapsed_.
    if (!pending_.empty()) consider(Source::Test, pending_.front().due, 0);
    if (next_event_ < events_.size()) consider(Source::Event, events_[next_event_].at, 0);
    for (std::size_t index = 0; index < dropouts_.size(); ++index) {
        if (dropouts_[index]) consider(Source::Dropout, dropouts_[index]->next, index);
    }
    return source;
}

void SimNetwork::ApplyEvent(const ScheduledEvent& event)
{
    if (event.module >= modules_.size()) return;
    SimModule& target = modules_[event.module];
    using Kind = ScheduledEvent::Kind;
    switch (event.kind) {
        case Kind::StationCondition:
            target.SetCondition(event.station, event.condition);
            break;
        case Kind::StationDropout:
            // The end counts from the event's own time, so a late Update does not lengthen the
            // drop-out.
            target.DropOut(event.station, event.at + event.duration);
            break;
        case Kind::HostLink:
            target.SetHostLinking(event.linking);
            break;
        case Kind::RemoteMaster:
            target.SetRemoteMasterState(event.code);
            break;
        case Kind::FaultOn:
            target.faults().Set(event.fault, true);
            break;
        case Kind::FaultOff:
            target.faults().Set(event.fault, false);
            break;
        case Kind::Usable:
            target.SetUsable(event.linking);
            break;
    }
}

// The module must have a filled drop-out slot, which NextDue ensures by skipping empty ones.
void SimNetwork::ApplyDropout(std::size_t module, Milliseconds when)
{
    Dropouts& dropouts = *dropouts_[module];
    SimModule& target = modules_[module];
    const std::uint16_t station = target.PickDropoutCandidate(dropouts.generator, when);
    if (station != 0) {
        const Milliseconds down{dropouts.generator.Between(dropouts.behaviour.min_down.count(),
                                                           dropouts.behaviour.max_down.count())};
        target.DropOut(station, when + down);
    }
    // Needed even when no station could drop out, or the same due time would be found again and
    // Update would not finish.
    dropouts.next = NextDropoutAfter(dropouts, when);
}

Milliseconds SimNetwork::NextDropoutAfter(Dropouts& dropouts, Milliseconds when)
{
    // Evenly spread around the mean, never sooner than a millisecond.
    const std::int64_t mean = std::max<std::int64_t>(dropouts.behaviour.mean_interval.count(), 2);
    // A mean of 1000 gives a gap from 500 to 1500. The floor of 2 on the mean gives 1 to 3, so the
    // next time always lies after when.
    return when +
           Milliseconds{dropouts.generator.Between(std::max<std::int64_t>(mean / 2, 1), mean + mean / 2)};
}

int SimNetwork::RequestTest(std::size_t module, const TestRequest& request)
{
    if (module >= modules_.size()) return kNoSuchModule;
    const int check = modules_[module].CheckRequest(request, group_max());
    if (check != kOk) return check;
    // The delay runs from the time reached by the last Update: at 1000 with a delay of 200, the
    // test is due at 1200.
    pending_.push_back(PendingTest{elapsed_ + link_delay_, module, request});
    return kOk;
}

}  // namespace sim
