// The failure handler: one per process, printing to stderr until a test installs its own.
#include <iostream>
#include <utility>

#include "testkit/session.h"

namespace testkit {
namespace {

void PrintToStderr(const std::string& message)
{
    std::cerr << "test kit: " << message << '\n';
}

FailureHandler& CurrentHandler()
{
    static FailureHandler handler = PrintToStderr;
    return handler;
}

}  // namespace

FailureHandler SetFailureHandler(FailureHandler handler)
{
    return std::exchange(CurrentHandler(), handler ? std::move(handler) : FailureHandler(PrintToStderr));
}

void ReportFailure(const std::string& message)
{
    CurrentHandler()(message);
}

}  // namespace testkit
