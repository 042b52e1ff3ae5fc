// The queue of a session's steps, each with the label that failures name it by.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "testkit/session.h"

namespace testkit {

class Script {
public:
    struct Entry {
        std::string label;
        Session::Step step;
    };

    void Append(std::string label, Session::Step step);
    std::optional<Entry> Next();

    int appended() const { return appended_; }
    // The labels of the steps not yet run, in order.
    std::vector<std::string> RemainingLabels() const;

private:
    std::deque<Entry> entries_;
    int appended_ = 0;
};

}  // namespace testkit
