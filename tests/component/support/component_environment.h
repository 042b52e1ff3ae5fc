// ComponentEnvironment: the process set-up that a host makes before it runs the dialog, for the
// component's test programs: an application object (for the wait cursor), control containment
// with the panel control registered, the host's string module on the chain of extension modules
// and, for the dialog tests, the component loaded by path through the layer's loader.
#pragma once

#include <memory>

#include <gtest/gtest.h>

#include <platform/app.h>
#include <platform/types.h>

namespace nettest_test {

class ComponentEnvironment : public testing::Environment {
public:
    explicit ComponentEnvironment(bool load_component) : load_component_(load_component) {}
    void SetUp() override;
    void TearDown() override;

private:
    bool load_component_;
    std::unique_ptr<CWinApp> app_;
};

// The built component and the tests' string module, as files.
const char* ComponentPath();
// The loaded modules; null before the environment is set up (the component also when the
// environment does not load it).
HINSTANCE ComponentModule();
HINSTANCE StringsModule();
CWinApp& TestApp();

}  // namespace nettest_test
