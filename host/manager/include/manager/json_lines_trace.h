// A call trace written as JSON lines, one object per call, flushed at once so that a reader sees
// every call even when the program ends abruptly:
//
//   {"t":1000,"op":"ReadMonitorData","unit":0,"args":{"mode":0},"answer":0,"answerText":"success",
//    "out":{"hostLinkState":1,"remoteMasterState":0,"monitorError":0},"stations":[0,0,1,...]}
//
// "unit" is the selected module, for a call that acts on it; "answerText" names a result code
// (a call that answers a value, such as a count, has none); "out" and "stations" appear only for
// calls that wrote them. A failed write leaves the stream failed, which its owner checks.
#pragma once

#include <ostream>
#include <string>

#include "manager/call_trace.h"

namespace manager {

class JsonLinesTrace final : public CallTrace {
public:
    explicit JsonLinesTrace(std::ostream& out) : out_(out) {}
    void Record(const TracedCall& call) override;

private:
    void AppendObject(std::span<const TraceValue> values);

    std::ostream& out_;
    std::string line_;  // reused, so that a steady run stops allocating
};

}  // namespace manager
