// Feeds arbitrary text to the operator-script reader. The only acceptable failure is ScriptError;
// every command it accepts names its line, which lies within the text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include <hostapp/operator_script.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        for (const hostapp::ScriptCommand& command : hostapp::ParseOperatorScript(text, "fuzz.txt")) {
            if (command.line < 1 || static_cast<std::size_t>(command.line) > size) std::abort();
        }
    } catch (const hostapp::ScriptError&) {
    }
    return 0;
}
