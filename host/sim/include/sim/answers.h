// The answers of the simulated host: 0 for success, and one code for each way a call can fail.
//
// The dialog only tells 0 from the rest; the codes and their texts are for the call trace, the
// manager's error text and the tests, which check that a call failed for the reason meant.
#pragma once

namespace sim {

inline constexpr int kOk = 0;
inline constexpr int kBadArgument = 0x10;    // a null address, a size too small, a value out of range
inline constexpr int kNoSuchModule = 0x11;   // no module with that index, or none selected
inline constexpr int kNoSuchStation = 0x12;  // a station number beyond the module's station total
inline constexpr int kNoSuchGroup = 0x13;    // a group number out of range, or a group with no station
inline constexpr int kNotMonitoring = 0x14;  // a monitoring read before MonitorStart
inline constexpr int kNotConnected = 0x15;   // a call after Disconnect
inline constexpr int kTestBarred = 0x16;     // the network bars the test
inline constexpr int kModuleFault = 0x20;    // the module failed the request (a fault of the scenario)
inline constexpr int kNotSupported = 0x30;   // the simulated network has no such function

// A short English text for an answer; "unknown answer" for a code not listed.
const char* AnswerText(int answer);

}  // namespace sim
