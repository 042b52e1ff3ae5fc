// The bare Qt program that qt_idle compares the Network test dialog with.
#pragma once

namespace bench {

// A bare Qt window of as many widgets as the Network test dialog (107 labels), whose one-second
// timer recolours 66 of them (as many as the dialog's indicators); it closes after `seconds`.
// Answers the application's exit code.
int RunBareWindow(int& argc, char** argv, int seconds);

}  // namespace bench
