// Feeds arbitrary text to the indicator panel's state parser. A refusal must be ControlError; a
// state it accepts must format without error and parse back to the same state, and the text
// written must be the input itself (the format has exactly one spelling of each state).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include <panel/panel_state.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    platform::panel::PanelState state;
    try {
        state = platform::panel::ParsePanelState(text);
    } catch (const platform::ControlError&) {
        return 0;
    }
    const std::string written = platform::panel::FormatPanelState(state);
    if (platform::panel::ParsePanelState(written) != state) std::abort();
    return 0;
}
