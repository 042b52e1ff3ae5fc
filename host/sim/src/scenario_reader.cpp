/*
 * Turns scenario text into a checked Scenario in two passes, stopping at the first mistake with a
 * ScenarioError. While the JSON parser runs, ParseFollower watches its events for repeated keys
 * and deep nesting, which the finished tree could no longer show or would be too late to refuse. A
 * Reader then walks the tree: the group range first, then the modules, whose groups depend on it,
 * then the events, which refer to modules and stations. ReadScenarioFile puts file reading in
 * front and reports its failures as the same error type.
 */
#include "sim/scenario_reader.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <set>
#include <sstream>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "sim/codes.h"
#include "sim/input_file.h"
#include "sim/printable.h"

namespace sim {
namespace {

using Json = nlohmann::json;

std::string LineAndColumn(const std::string& text, std::size_t byte)
{
    std::size_t line = 1;
    std::size_t column = 1;
    for (std::size_t index = 0; index + 1 < byte && index < text.size(); ++index) {
        if (text[index] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// The parser's message ends with the text it last read, which can be as long as the input.
std::string CutLastRead(const std::string& problem)
{
    // Splitting at this marker gives the explanation its own 300 characters, while everything
    // after it shares 40.
    constexpr std::string_view kLastRead = "; last read: ";
    const std::size_t at = problem.find(kLastRead);
    if (at == std::string::npos) return Printable(problem, 300);
    const std::size_t token = at + kLastRead.size();
    return Printable(problem.substr(0, token), 300) + Printable(problem.substr(token), 40);
}

// Follows the parser through the text to refuse a key given twice in one object, which the parser
// would otherwise let the last one win silently, and to refuse nesting deeper than a scenario
// ever needs. It keeps one step of the path per open level and the keys of the open objects, so
// its memory grows with the text, not with the square of its depth; the full path of the place
// is only put together for a message.
class ParseFollower {
public:
    explicit ParseFollower(const std::string& source) : source_(source) {}

    // The parser calls this for each event. Returning true keeps the element in the tree; a
    // refusal is thrown instead, as returning false would only drop the element silently.
    bool operator()(int /*depth*/, Json::parse_event_t event, const Json& parsed)
    {
        using Event = Json::parse_event_t;
        switch (event) {
            case Event::object_start:
            case Event::array_start:
                Open(event == Event::object_start);
                break;
            case Event::object_end:
            case Event::array_end:
                // The closed level goes first, then its parent counts it as one finished element.
                // After the outermost level there is no parent left.
                frames_.pop_back();
                if (!frames_.empty()) frames_.back().TakeElement();
                break;
            case Event::key:
                Key(parsed.get<std::string>());
                break;
            case Event::value:
                // A text that is a lone value, such as 5, has no open level.
                if (!frames_.empty()) frames_.back().TakeElement();
                break;
        }
        return true;
    }

    // The JSON path of the element being read now.
    std::string Place() const
    {
        // With the steps "", "/modules" and "/1" open and the key station_total read last, this
        // gives /modules/1/station_total.
        std::string path;
        for (const Frame& frame : frames_) path += frame.step;
        if (!frames_.empty()) path += frames_.back().PendingStep();
        return path;
    }

private:
    // One open object or array. An object uses keys and key, an array only next_index.
    struct Frame {
        std::string step;  // from the parent to this element: "/key" or "/index"
        bool object = true;
        std::set<std::string, std::less<>> keys;
        std::string key;
        std::size_t next_index = 0;

        std::string PendingStep() const { return "/" + (object ? key : std::to_string(next_index)); }
        // An object has nothing to advance, since its next key event replaces the key.
        void TakeElement()
        {
            if (!object) ++next_index;
        }
    };

    void Open(bool object)
    {
        // Tested before the push, so 32 levels may be open at once and the 33rd is refused.
        if (frames_.size() >= kMaxScenarioNesting) {
            throw ScenarioError(source_, Place(),
                                "nests deeper than " + std::to_string(kMaxScenarioNesting) + " levels");
        }
        // Has to be taken while the parent is still the last frame; for the outermost level it is
        // empty.
        std::string step = frames_.empty() ? std::string() : frames_.back().PendingStep();
        frames_.push_back(Frame{std::move(step), object, {}, {}, 0});
    }

    void Key(std::string key)
    {
        Frame& object = frames_.back();
        // Stored before the test for a repeat, so that Place() already names the repeated key in
        // the message.
        object.key = std::move(key);
        if (!object.keys.insert(object.key).second) throw ScenarioError(source_, Place(), "is given twice");
    }

    // A reference: the source text must outlive the follower, as ParseScenario's parameter does.
    const std::string& source_;
    std::vector<Frame> frames_;
};

// Reads one scenario, keeping the JSON path of the value at hand for its messages.
class Reader {
public:
    explicit Reader(std::string source) : source_(std::move(source)) {}

    // The order of reading is fixed here and does not depend on the order of keys in the text.
    // What is left out keeps the default of the Scenario struct.
    Scenario Read(const Json& root)
    {
        Scenario scenario;
        const std::string path;
        // Unknown keys are refused before any value is looked at, so a misspelt key is reported
        // rather than silently leaving a default in place.
        Expect(root, path,
               {"name", "wide_group_range", "test_barred", "link_delay_ms", "seed", "modules", "events"});
        // Every lookup is guarded by contains: on a const Json, operator[] with a missing key is
        // undefined behaviour.
        if (root.contains("name")) scenario.name = Text(root["name"], "/name");
        if (root.contains("wide_group_range"))
            scenario.wide_group_range = Flag(root["wide_group_range"], "/wide_group_range");
        if (root.contains("test_barred")) scenario.test_barred = Flag(root["test_barred"], "/test_barred");
        if (root.contains("link_delay_ms"))
            scenario.link_delay = Duration(root["link_delay_ms"], "/link_delay_ms");
        // Ends at INT64_MAX, half the range of the seed's type, because Whole works in signed
        // 64-bit numbers.
        if (root.contains("seed"))
            scenario.seed = static_cast<std::uint64_t>(Whole(root["seed"], "/seed", 0, INT64_MAX));
        // Must be set before the modules are read, since their group checks use it: 64 stations at
        // 4 a group make 16 groups, which fit the wide range but not the narrow one.
        group_max_ = scenario.wide_group_range ? kWideGroupMax : kNarrowGroupMax;
        if (root.contains("modules")) ReadModules(root["modules"], scenario);
        if (root.contains("events")) ReadEvents(root["events"], scenario);
        return scenario;
    }

private:
    // Being noreturn, it lets functions such as Condition end in a failure without a return after
    // it.
    [[noreturn]] void Fail(const std::string& path, const std::string& problem) const
    {
        throw ScenarioError(source_, path.empty() ? "the top level" : path, problem);
    }

    // Also proves that the value is an object, which the later contains and operator[] calls rely
    // on. A key given twice does not reach this point; ParseFollower has refused it.
    void Expect(const Json& value, const std::string& path, std::initializer_list<const char*> keys) const
    {
        if (!value.is_object()) Fail(path, "must be an object");
        for (const auto& item : value.items()) {
            const bool known =
                std::any_of(keys.begin(), keys.end(), [&](const char* key) { return item.key() == key; });
            if (!known) Fail(path + "/" + item.key(), "is not a known key here");
        }
    }

    // The path is that of the object, since a missing key has no place of its own.
    void Require(const Json& object, const std::string& path, const char* key) const
    {
        if (!object.contains(key)) Fail(path, std::string("needs the key ") + Quoted(key));
    }

    // The bounds are both included, and high must not be negative because it is compared as
    // unsigned below.
    std::int64_t Whole(const Json& value, const std::string& path, std::int64_t low, std::int64_t high) const
    {
        // Refuses 5.0 as well as "5". An integer too long for 64 bits is held by the library as a
        // floating-point number and ends here too.
        if (!value.is_number_integer()) Fail(path, "must be a whole number");
        // A value above INT64_MAX would turn negative when read as signed: 18446744073709551615
        // would become -1 and could be reported or accepted wrongly. It is therefore compared as
        // unsigned first.
        const bool too_big =
            value.is_number_unsigned() && value.get<std::uint64_t>() > static_cast<std::uint64_t>(high);
        if (too_big || value.get<std::int64_t>() < low || value.get<std::int64_t>() > high) {
            Fail(path, value.dump() + " is out of range (" + std::to_string(low) + " to " +
                           std::to_string(high) + ")");
        }
        return value.get<std::int64_t>();
    }

    // The cast loses nothing as long as the caller's bounds stay within 0 to 65535.
    std::uint16_t Word(const Json& value, const std::string& path, std::int64_t low = 0,
                       std::int64_t high = 65535) const
    {
        return static_cast<std::uint16_t>(Whole(value, path, low, high));
    }

    // From 0 to one day, 86400000 ms, both included.
    Milliseconds Duration(const Json& value, const std::string& path) const
    {
        return Milliseconds{Whole(value, path, 0, 24LL * 3600 * 1000)};
    }

    // Numbers are not taken for flags, so 0 and 1 are refused.
    bool Flag(const Json& value, const std::string& path) const
    {
        if (!value.is_boolean()) Fail(path, "must be true or false");
        return value.get<bool>();
    }

    std::string Text(const Json& value, const std::string& path) const
    {
        if (!value.is_string()) Fail(path, "must be a text");
        // Taken by reference so that an overlong text is measured without copying it. The limit
        // counts bytes, not characters.
        const std::string& text = value.get_ref<const std::string&>();
        if (text.size() > kMaxScenarioNameBytes) {
            Fail(path, "is longer than " + std::to_string(kMaxScenarioNameBytes) + " bytes");
        }
        return text;
    }

    // A code given by its name or by its number.
    std::uint16_t Code(const Json& value, const std::string& path, std::span<const CodeName> codes) const
    {
        // A text has to be one of the names; digits in quotes are not read as a number.
        if (value.is_string()) {
            if (auto code = CodeOf(codes, value.get<std::string>())) return *code;
            Fail(path, Quoted(value.get<std::string>()) + " is not one of: " + NamesOf(codes));
        }
        if (!value.is_number_integer()) Fail(path, "must be one of: " + NamesOf(codes) + " (or its number)");
        // Relies on the tables being gapless from 0: with three topologies, the numbers 0 to 2
        // pass and 3 is out of range.
        return Word(value, path, 0, static_cast<std::int64_t>(codes.size()) - 1);
    }

    StationCondition Condition(const Json& value, const std::string& path) const
    {
        // A value that is not a text matches none of the names and so ends in the same message as
        // an unknown name.
        const std::string name = value.is_string() ? value.get<std::string>() : std::string();
        if (name == "linking") return StationCondition::Linking;
        if (name == "stopped") return StationCondition::Stopped;
        if (name == "no_answer") return StationCondition::NoAnswer;
        Fail(path, "must be one of: linking, stopped, no_answer");
    }

    // Serves both a module's starting state and a host_link event; true means linking.
    bool HostLink(const Json& value, const std::string& path) const
    {
        const std::string name = value.is_string() ? value.get<std::string>() : std::string();
        if (name == "linking") return true;
        if (name == "stopped") return false;
        Fail(path, "must be one of: linking, stopped");
    }

    // Returns the value it was given, so the caller's reference points into the parsed tree and
    // stays valid only as long as that does.
    const Json& Array(const Json& value, const std::string& path, std::size_t max_size) const
    {
        if (!value.is_array()) Fail(path, "must be an array");
        if (value.size() > max_size) {
            Fail(path, "has " + std::to_string(value.size()) + " entries; at most " +
                           std::to_string(max_size) + " are allowed");
        }
        return value;
    }

    void ReadModules(const Json& value, Scenario& scenario) const
    {
        const Json& modules = Array(value, "/modules", kMaxModules);
        for (std::size_t index = 0; index < modules.size(); ++index) {
            scenario.modules.push_back(ReadModule(modules[index], "/modules/" + std::to_string(index)));
        }
    }

    ModuleSetup ReadModule(const Json& value, const std::string& path) const
    {
        Expect(value, path,
               {"net_kind", "topology", "station_type", "network_no", "group_no", "station_no",
                "no_topology_suffix", "alt_net_name", "group_defined", "usable", "station_total", "host_link",
                "remote_master", "stations_per_group", "stations", "dropouts", "faults"});
        // The defaults below describe a normal station of a loop network, with network, group and
        // station number 1. Fields not set here stay zero, which for netTopology is the optical
        // loop.
        ModuleSetup module;
        UnitNetInfo& info = module.info;
        info.netKind = static_cast<std::uint16_t>(NetKind::Loop);
        info.stationType = static_cast<std::uint16_t>(StationType::Normal);
        info.networkNo = 1;
        info.groupNo = 1;
        info.stationNo = 1;
        info.groupDefined = 1;
        // Builds the full path of a key for messages, such as /modules/0/usable.
        auto field = [&](const char* key) { return path + "/" + key; };
        if (value.contains("net_kind"))
            info.netKind = Code(value["net_kind"], field("net_kind"), NetKindNames());
        if (value.contains("topology"))
            info.netTopology = Code(value["topology"], field("topology"), TopologyNames());
        if (value.contains("station_type")) {
            info.stationType = Code(value["station_type"], field("station_type"), StationTypeNames());
        }
        if (value.contains("network_no")) info.networkNo = Word(value["network_no"], field("network_no"));
        if (value.contains("group_no")) info.groupNo = Word(value["group_no"], field("group_no"));
        if (value.contains("station_no")) info.stationNo = Word(value["station_no"], field("station_no"));
        if (value.contains("no_topology_suffix")) {
            info.noTopologySuffix = Flag(value["no_topology_suffix"], field("no_topology_suffix")) ? 1 : 0;
        }
        if (value.contains("alt_net_name"))
            info.altNetName = Flag(value["alt_net_name"], field("alt_net_name")) ? 1 : 0;
        if (value.contains("group_defined")) {
            info.groupDefined = Flag(value["group_defined"], field("group_defined")) ? 1 : 0;
        }
        if (value.contains("usable")) module.usable = Flag(value["usable"], field("usable"));
        // Read before stations_per_group and stations, because both are checked against it. Left
        // out, it stays 0, and any station listed is then refused.
        if (value.contains("station_total")) {
            module.station_total = Word(value["station_total"], field("station_total"), 0, kMaxStations);
        }
        if (value.contains("host_link"))
            module.host_linking = HostLink(value["host_link"], field("host_link"));
        if (value.contains("remote_master")) {
            module.remote_master_state =
                Code(value["remote_master"], field("remote_master"), RemoteMasterStateNames());
        }
        if (value.contains("stations_per_group")) {
            module.stations_per_group =
                Word(value["stations_per_group"], field("stations_per_group"), 0, kMaxStations);
            // Compares with the group range, so a rule that would number groups too high fails
            // here, at the key that causes it.
            CheckGroupRuleFits(module, field("stations_per_group"));
        }
        if (value.contains("stations")) ReadStations(value["stations"], field("stations"), module);
        if (value.contains("dropouts")) module.dropouts = ReadDropouts(value["dropouts"], field("dropouts"));
        if (value.contains("faults")) ReadFaults(value["faults"], field("faults"), module.faults);
        return module;
    }

    void CheckGroupRuleFits(const ModuleSetup& module, const std::string& path) const
    {
        // Without a rule or without stations no groups arise; the test also keeps the division
        // below from dividing by zero.
        if (module.stations_per_group == 0 || module.station_total == 0) return;
        // Rounds up, so a last group that is only partly filled counts: 33 stations at 8 a group
        // give 32 / 8 + 1 = 5, while 32 give 4.
        const int groups = (module.station_total - 1) / module.stations_per_group + 1;
        if (groups > group_max_) {
            Fail(path, "makes " + std::to_string(groups) + " groups of " +
                           std::to_string(module.station_total) + " stations; group numbers end at " +
                           std::to_string(group_max_));
        }
    }

    void ReadStations(const Json& value, const std::string& path, ModuleSetup& module) const
    {
        const Json& stations = Array(value, path, kMaxStations);
        for (std::size_t index = 0; index < stations.size(); ++index) {
            const std::string entry = path + "/" + std::to_string(index);
            Expect(stations[index], entry, {"number", "group", "state"});
            Require(stations[index], entry, "number");
            StationSetup station;
            station.number = StationNumber(stations[index]["number"], entry + "/number", module);
            // A plain search is enough, as the array holds at most 64 entries. Only the earlier
            // entries are compared, so the message points at the second mention.
            for (const StationSetup& earlier : module.stations) {
                if (earlier.number == station.number) {
                    Fail(entry + "/number", "station " + std::to_string(station.number) + " is listed twice");
                }
            }
            // A group left out stays empty, which differs from an explicit 0: the first leaves the
            // stations_per_group rule in force, the second sets a value of its own.
            if (stations[index].contains("group")) {
                station.group = Word(stations[index]["group"], entry + "/group", 0, group_max_);
            }
            if (stations[index].contains("state"))
                station.condition = Condition(stations[index]["state"], entry + "/state");
            module.stations.push_back(station);
        }
    }

    std::uint16_t StationNumber(const Json& value, const std::string& path, const ModuleSetup& module) const
    {
        // Two limits apply: the fixed 1 to 64, then the module's own total. For a module of 16
        // stations, 20 passes the first and fails the second with a message that names the total.
        const std::uint16_t number = Word(value, path, 1, kMaxStations);
        if (number > module.station_total) {
            Fail(path, "station " + std::to_string(number) + " is beyond the module's station total (" +
                           std::to_string(module.station_total) + ")");
        }
        return number;
    }

    DropoutBehaviour ReadDropouts(const Json& value, const std::string& path) const
    {
        Expect(value, path, {"mean_interval_ms", "min_down_ms", "max_down_ms"});
        DropoutBehaviour dropouts;
        if (value.contains("mean_interval_ms")) {
            // The lower bound of 100 ms keeps the mean interval above zero.
            dropouts.mean_interval = Milliseconds{
                Whole(value["mean_interval_ms"], path + "/mean_interval_ms", 100, 24LL * 3600 * 1000)};
        }
        if (value.contains("min_down_ms"))
            dropouts.min_down = Duration(value["min_down_ms"], path + "/min_down_ms");
        if (value.contains("max_down_ms"))
            dropouts.max_down = Duration(value["max_down_ms"], path + "/max_down_ms");
        // Compared only after both are settled, since either may still be a default: min_down_ms
        // of 9000 alone fails against the default maximum of 8000. Equal values pass.
        if (dropouts.max_down < dropouts.min_down)
            Fail(path + "/max_down_ms", "must not be below min_down_ms");
        return dropouts;
    }

    // The cast yields a real enumerator because Code returns only codes within the fault table. A
    // number is accepted here, which an event may use.
    Fault FaultNamed(const Json& value, const std::string& path) const
    {
        return static_cast<Fault>(Code(value, path, FaultNames()));
    }

    void ReadFaults(const Json& value, const std::string& path, FaultSet& faults) const
    {
        // There can be no more entries than there are faults. A fault named twice within that
        // limit just sets the same bit again.
        const Json& names = Array(value, path, FaultNames().size());
        for (std::size_t index = 0; index < names.size(); ++index) {
            const std::string entry = path + "/" + std::to_string(index);
            // Tested first because FaultNamed alone would also accept a number.
            if (!names[index].is_string()) Fail(entry, "must be one of: " + NamesOf(FaultNames()));
            faults.Set(FaultNamed(names[index], entry), true);
        }
    }

    void ReadEvents(const Json& value, Scenario& scenario) const
    {
        // Events are appended in the order of the text; nothing here sorts them by time.
        const Json& events = Array(value, "/events", 10000);
        for (std::size_t index = 0; index < events.size(); ++index) {
            ReadEvent(events[index], "/events/" + std::to_string(index), scenario);
        }
    }

    void ReadEvent(const Json& value, const std::string& path, Scenario& scenario) const
    {
        Expect(value, path,
               {"at_ms", "module", "station", "state", "drop_out_ms", "host_link", "remote_master", "fault",
                "for_ms", "usable"});
        Require(value, path, "at_ms");
        ScheduledEvent event;
        event.at = Duration(value["at_ms"], path + "/at_ms");
        // Left out, the module is number 0. Either way the scenario must have at least one module,
        // or the lookup below would have nothing to refer to.
        if (value.contains("module")) {
            if (scenario.modules.empty()) Fail(path + "/module", "names a module, but the scenario has none");
            // Module numbers are indexes from 0, so with four modules the highest is 3.
            event.module =
                static_cast<std::size_t>(Whole(value["module"], path + "/module", 0,
                                               static_cast<std::int64_t>(scenario.modules.size()) - 1));
        } else if (scenario.modules.empty()) {
            Fail(path, "acts on a module, but the scenario has none");
        }
        // Only the event list grows from here on, so this reference stays valid.
        const ModuleSetup& module = scenario.modules[event.module];

        // Each contains adds 0 or 1. Demanding exactly one lets the chain below treat its last
        // branch as fault without testing for it.
        const int actions = static_cast<int>(value.contains("state")) + value.contains("drop_out_ms") +
                            value.contains("host_link") + value.contains("remote_master") +
                            value.contains("fault") + value.contains("usable");
        if (actions != 1) {
            Fail(path, "needs exactly one of: state, drop_out_ms, host_link, remote_master, fault, usable");
        }
        // Only these two actions concern a single station; they need its number, and the others
        // refuse one rather than ignore it.
        const bool about_station = value.contains("state") || value.contains("drop_out_ms");
        if (about_station) {
            Require(value, path, "station");
            event.station = StationNumber(value["station"], path + "/station", module);
        } else if (value.contains("station")) {
            Fail(path + "/station", "only goes with state or drop_out_ms");
        }
        if (value.contains("for_ms") && !value.contains("fault"))
            Fail(path + "/for_ms", "only goes with fault");

        using Kind = ScheduledEvent::Kind;
        if (value.contains("state")) {
            event.kind = Kind::StationCondition;
            event.condition = Condition(value["state"], path + "/state");
        } else if (value.contains("drop_out_ms")) {
            event.kind = Kind::StationDropout;
            event.duration = Duration(value["drop_out_ms"], path + "/drop_out_ms");
        } else if (value.contains("host_link")) {
            event.kind = Kind::HostLink;
            event.linking = HostLink(value["host_link"], path + "/host_link");
        } else if (value.contains("remote_master")) {
            event.kind = Kind::RemoteMaster;
            event.code = Code(value["remote_master"], path + "/remote_master", RemoteMasterStateNames());
        } else if (value.contains("usable")) {
            // Usable events share the linking field with host link events; here true means usable.
            event.kind = Kind::Usable;
            event.linking = Flag(value["usable"], path + "/usable");
        } else {
            event.kind = Kind::FaultOn;
            event.fault = FaultNamed(value["fault"], path + "/fault");
            // A fault with a duration becomes two events: at_ms 5000 with for_ms 2000 gives
            // FaultOn at 5000 and FaultOff at 7000. Without for_ms the fault has no end of its
            // own.
            if (value.contains("for_ms")) {
                ScheduledEvent off = event;
                off.kind = Kind::FaultOff;
                off.at = event.at + Duration(value["for_ms"], path + "/for_ms");
                scenario.events.push_back(event);
                scenario.events.push_back(off);
                // Both events are in the list already; going on would add FaultOn a second time.
                return;
            }
        }
        scenario.events.push_back(event);
    }

    std::string source_;
    // Holds the narrow limit until Read has seen wide_group_range.
    std::uint16_t group_max_ = kNarrowGroupMax;
};

}  // namespace

// Only the place is escaped and cut here, and only within the message; place() returns it whole.
// The source and the problem enter the message as given, so callers escape any outside text they
// put into them.
ScenarioError::ScenarioError(const std::string& source, const std::string& place, const std::string& problem)
    : std::runtime_error(source + ": at " +
                         (place.empty() ? std::string("the top level") : Printable(place, 200)) + ": " +
                         problem),
      source_(source),
      place_(place),
      problem_(problem)
{
}

Scenario ParseScenario(const std::string& text, const std::string& source)
{
    // Checked here as well as while reading a file, because a text may be passed in directly.
    if (text.size() > kMaxScenarioBytes) {
        throw ScenarioError(source, "the file",
                            "is larger than the limit of " + std::to_string(kMaxScenarioBytes) + " bytes");
    }
    Json root;
    ParseFollower follower(source);
    try {
        // Passed by reference because the parser keeps its callback by value: it would otherwise
        // fill a copy, and the Place() calls below would find no open levels. A ScenarioError
        // thrown by the follower is not a library exception and passes the handlers untouched.
        root = Json::parse(text, std::ref(follower));
    } catch (const Json::parse_error& error) {
        // The library's message repeats its own position; keep only what it says is wrong.
        std::string problem = error.what();
        // Skips the two characters before "syntax error", dropping the library's prefix and
        // position. If the phrase is absent, the whole message is kept.
        const std::size_t detail = problem.find(": syntax error");
        if (detail != std::string::npos) problem = problem.substr(detail + 2);
        throw ScenarioError(source, LineAndColumn(text, error.byte),
                            "not valid JSON: " + CutLastRead(problem));
    } catch (const Json::out_of_range&) {
        // The only one the parser throws: a number beyond what a double holds.
        throw ScenarioError(source, follower.Place(), "is a number too large to hold");
    } catch (const Json::exception& error) {
        throw ScenarioError(source, follower.Place(), "not valid JSON: " + Printable(error.what()));
    }
    // Reached only with a complete, well-formed tree, so what can still fail is a rule of the
    // scenario format.
    return Reader(source).Read(root);
}

Scenario ReadScenarioFile(const std::string& path)
{
    std::string text;
    try {
        text = ReadInputFile(path, kMaxScenarioBytes);
    } catch (const InputFileError& error) {
        // Gives callers one error type for unreadable files and bad content alike. The message
        // names the file as InputName shows it, "standard input" for "-".
        throw ScenarioError(InputName(path), "the file", error.what());
    }
    return ParseScenario(text, InputName(path));
}

}  // namespace sim
