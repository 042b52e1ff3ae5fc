// Checking that a reader refuses its input in the way the layer promises: a ResourceFormatError
// whose message names the problem and the offset.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include <platform/resource_format.h>

namespace resource_test {

// The message of the ResourceFormatError that `read` throws; a test failure if it throws none.
template <class Read>
std::string FormatErrorOf(Read read)
{
    try {
        read();
    } catch (const platform::ResourceFormatError& error) {
        return error.what();
    }
    ADD_FAILURE() << "the input was accepted";
    return {};
}

MATCHER_P(NamesProblemAndOffset, fragment, "names \"" + std::string(fragment) + "\" and an offset")
{
    return arg.find(fragment) != std::string::npos && arg.find(" at offset ") != std::string::npos;
}

}  // namespace resource_test
