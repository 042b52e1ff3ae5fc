/*
 * Hands the steps out first in, first out; a step leaves the queue before it runs.
 */
#include "script.h"

#include <utility>

namespace testkit {

void Script::Append(std::string label, Session::Step step)
{
    entries_.push_back(Entry{std::move(label), std::move(step)});
    // Taking a step never lowers this count: after three appended and two run, the next default
    // label is "step 4".
    ++appended_;
}

std::optional<Script::Entry> Script::Next()
{
    if (entries_.empty()) {
        return std::nullopt;
    }
    Entry next = std::move(entries_.front());
    entries_.pop_front();
    return next;
}

std::vector<std::string> Script::RemainingLabels() const
{
    std::vector<std::string> labels;
    labels.reserve(entries_.size());
    for (const Entry& entry : entries_) {
        labels.push_back(entry.label);
    }
    return labels;
}

}  // namespace testkit
