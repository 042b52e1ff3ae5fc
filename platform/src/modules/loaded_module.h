// One module opened through the dynamic loader: the executable or a shared library.
//
// It knows its own place in the loader's list of objects, so that a symbol lookup accepts only
// definitions that lie in this very file, never one found in a library it depends on. Its
// resources are parsed once, when it is opened, and its string tables decoded then too; both go
// with the module when it is closed.
#pragma once

#include <memory>
#include <string>

#include "platform/module.h"
#include "resources/decoded_strings.h"

struct link_map;

namespace platform::detail {

class LoadedModule final : public Module {
public:
    // Takes over one reference to `handle` from dlopen and closes it when destroyed, also when
    // the constructor throws. Throws ModuleError when the module's resources are malformed.
    LoadedModule(std::string path, void* handle);

    const std::string& path() const override { return path_; }
    const ResourceTable& resources() const override { return resources_; }
    const DecodedStrings& strings() const { return strings_; }
    void* FindSymbol(const char* name) const override;

    // The module entry, or null for a plain library.
    ModuleEntry entry() const { return entry_; }
    void* handle() const { return handle_.get(); }

private:
    struct Closer {
        void operator()(void* handle) const;
    };

    std::string path_;
    std::unique_ptr<void, Closer> handle_;
    const link_map* own_map_ = nullptr;
    ResourceTable resources_;
    DecodedStrings strings_;
    ModuleEntry entry_ = nullptr;
};

}  // namespace platform::detail
