// Reading a file the user names as input: a regular file, or standard input for "-", up to a size
// limit. Anything else (a folder, a FIFO, a device such as /dev/zero) is refused at once, so a
// reader never waits for a writer that never comes, nor reads without end.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

namespace sim {

class InputFileError : public std::runtime_error {
public:
    explicit InputFileError(const std::string& problem) : std::runtime_error(problem) {}
};

// The name "-" means standard input.
inline constexpr const char* kStandardInputName = "-";

// The whole content of `path`; an InputFileError says what is wrong (without the path).
std::string ReadInputFile(const std::string& path, std::size_t max_bytes);

// Names `path` as messages show it: "standard input" for "-".
std::string InputName(const std::string& path);

}  // namespace sim
