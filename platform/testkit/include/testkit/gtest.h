// Routes test-kit failures into GoogleTest: include it in a test and create one
// testkit::GTestFailures object (a test environment does it for the whole program).
#pragma once

#include <gtest/gtest.h>

#include "testkit/session.h"

namespace testkit {

class GTestFailures {
public:
    GTestFailures()
        : previous_(SetFailureHandler([](const std::string& message) { ADD_FAILURE() << message; }))
    {
    }
    ~GTestFailures() { SetFailureHandler(previous_); }
    GTestFailures(const GTestFailures&) = delete;
    GTestFailures& operator=(const GTestFailures&) = delete;

private:
    FailureHandler previous_;
};

}  // namespace testkit
