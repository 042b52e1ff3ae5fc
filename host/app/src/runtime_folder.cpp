/*
 * Gives the process a temporary folder as XDG_RUNTIME_DIR when the environment names none, and
 * removes it with its contents on destruction. made_ stays empty when no folder was made, and the
 * destructor then touches nothing.
 */
#include "hostapp/runtime_folder.h"

#include <stdlib.h>

#include <filesystem>
#include <vector>

namespace hostapp {

PrivateRuntimeFolder::PrivateRuntimeFolder()
{
    const char* named = std::getenv("XDG_RUNTIME_DIR");
    if (named != nullptr && *named != '\0') return;
    std::error_code no_matter;
    std::string pattern =
        (std::filesystem::temp_directory_path(no_matter) / "nettest-host-runtime-XXXXXX").string();
    // mkdtemp writes the final name over the X's, so it needs a writable, null-terminated copy.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    // mkdtemp makes the folder with mode 0700, as the toolkit requires of it.
    if (::mkdtemp(buffer.data()) == nullptr) return;
    made_ = buffer.data();
    ::setenv("XDG_RUNTIME_DIR", made_.c_str(), 1);
}

PrivateRuntimeFolder::~PrivateRuntimeFolder()
{
    if (made_.empty()) return;
    ::unsetenv("XDG_RUNTIME_DIR");
    std::error_code no_matter;
    std::filesystem::remove_all(made_, no_matter);
}

}  // namespace hostapp
