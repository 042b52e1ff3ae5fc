// The libraries that the module tests load, and a holder that frees its load on every exit.
#pragma once

#include <string>

#include <platform/module.h>

namespace module_test {

inline const std::string kAttachingModule = ATTACHING_MODULE_PATH;
inline const std::string kRefusingModule = REFUSING_MODULE_PATH;
inline const std::string kPlainModule = PLAIN_MODULE_PATH;
inline const std::string kMalformedModule = MALFORMED_MODULE_PATH;
inline const std::string kAlphaModule = ALPHA_MODULE_PATH;
inline const std::string kBetaModule = BETA_MODULE_PATH;
inline const std::string kForgetfulModule = FORGETFUL_MODULE_PATH;

// One load of a library, released when the holder goes unless Free() released it already.
class LoadedLibrary {
public:
    explicit LoadedLibrary(const std::string& path) : module_(platform::LoadModule(path)) {}
    ~LoadedLibrary()
    {
        if (module_) platform::FreeModule(module_);
    }
    LoadedLibrary(const LoadedLibrary&) = delete;
    LoadedLibrary& operator=(const LoadedLibrary&) = delete;

    HINSTANCE get() const { return module_; }
    void Free() { platform::FreeModule(std::exchange(module_, nullptr)); }

private:
    HINSTANCE module_;
};

// A module object that the loader never handed out.
class UnknownModule final : public platform::Module {
public:
    const std::string& path() const override { return path_; }
    const platform::ResourceTable& resources() const override { return resources_; }
    void* FindSymbol(const char*) const override { return nullptr; }

private:
    std::string path_ = "unknown";
    platform::ResourceTable resources_;
};

}  // namespace module_test
