/*
 * Turns each traced call into one line of JSON and writes it to the stream it was given. Record
 * builds the whole line in a reused string, with AppendObject and the two small helpers adding
 * names and numbers, then writes and flushes it once. Optional keys are left out when the call has
 * nothing for them.
 */
#include "manager/json_lines_trace.h"

#include <cinttypes>
#include <cstdio>

namespace manager {
namespace {

void AppendNumber(std::string& line, std::int64_t value)
{
    // The longest value, -9223372036854775808, takes 20 characters and a terminator, so 24 bytes
    // hold every 64-bit number and the length is never a truncated one.
    char digits[24];
    const int length = std::snprintf(digits, sizeof digits, "%" PRId64, value);
    line.append(digits, static_cast<std::size_t>(length));
}

// Operation and value names, and the answers' texts, are our own; they need no escaping.
void AppendName(std::string& line, const char* name)
{
    line += '"';
    line += name;
    line += '"';
}

}  // namespace

void JsonLinesTrace::AppendObject(std::span<const TraceValue> values)
{
    // The comma goes before every pair but the first, so an empty span yields {}; a call without
    // arguments still gets "args":{}.
    line_ += '{';
    for (std::size_t index = 0; index < values.size(); ++index) {
        if (index != 0) line_ += ',';
        AppendName(line_, values[index].name);
        line_ += ':';
        AppendNumber(line_, values[index].value);
    }
    line_ += '}';
}

void JsonLinesTrace::Record(const TracedCall& call)
{
    // Clearing drops the previous call's text but in practice keeps the string's capacity for this
    // one.
    line_.clear();
    line_ += "{\"t\":";
    AppendNumber(line_, call.time.count());
    line_ += ",\"op\":";
    AppendName(line_, call.operation);
    if (call.unit >= 0) {
        line_ += ",\"unit\":";
        AppendNumber(line_, call.unit);
    }
    line_ += ",\"args\":";
    AppendObject(call.arguments);
    line_ += ",\"answer\":";
    AppendNumber(line_, call.answer);
    if (call.answer_text != nullptr) {
        line_ += ",\"answerText\":";
        AppendName(line_, call.answer_text);
    }
    if (!call.results.empty()) {
        line_ += ",\"out\":";
        AppendObject(call.results);
    }
    if (!call.station_states.empty()) {
        line_ += ",\"stations\":[";
        for (std::size_t index = 0; index < call.station_states.size(); ++index) {
            if (index != 0) line_ += ',';
            AppendNumber(line_, call.station_states[index]);
        }
        line_ += ']';
    }
    line_ += "}\n";
    out_.write(line_.data(), static_cast<std::streamsize>(line_.size()));
    out_.flush();
}

}  // namespace manager
