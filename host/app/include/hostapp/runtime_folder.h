// The folder a graphical toolkit keeps its run-time files in. Where the session names none
// (XDG_RUNTIME_DIR unset, as under a plain SSH login or in CI), Qt warns and falls back to a
// folder of its own choosing; this makes a private one instead (mode 0700), names it in the
// environment for the life of the object, and removes it again.
#pragma once

#include <string>

namespace hostapp {

class PrivateRuntimeFolder {
public:
    // Does nothing where XDG_RUNTIME_DIR is set and not empty.
    PrivateRuntimeFolder();
    ~PrivateRuntimeFolder();
    PrivateRuntimeFolder(const PrivateRuntimeFolder&) = delete;
    PrivateRuntimeFolder& operator=(const PrivateRuntimeFolder&) = delete;

    // The folder made, or empty when the environment named one already (or none could be made).
    const std::string& made() const { return made_; }

private:
    std::string made_;
};

}  // namespace hostapp
