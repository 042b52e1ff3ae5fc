/*
 * Turns an answer code into a short phrase for messages. A code without a case here gets "unknown
 * answer", so the result is never null; it points to a literal, which callers neither free nor
 * outlive.
 */
#include "sim/answers.h"

namespace sim {

const char* AnswerText(int answer)
{
    switch (answer) {
        case kOk:
            return "success";
        case kBadArgument:
            return "bad argument";
        case kNoSuchModule:
            return "no such module";
        case kNoSuchStation:
            return "no such station";
        case kNoSuchGroup:
            return "no such group";
        case kNotMonitoring:
            return "monitoring not started";
        case kNotConnected:
            return "not connected";
        case kTestBarred:
            return "the network bars the test";
        case kModuleFault:
            return "the module reports a fault";
        case kNotSupported:
            return "not supported";
        default:
            return "unknown answer";
    }
}

}  // namespace sim
