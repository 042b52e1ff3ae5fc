/*
 * Fills the file-level variables in SetUp and empties them in TearDown; the free functions at the
 * end only read them.
 */
#include "component_environment.h"

#include <panel/registration.h>
#include <platform/control_container.h>
#include <platform/module.h>

namespace nettest_test {

namespace {

HINSTANCE component_module = nullptr;
HINSTANCE strings_module = nullptr;
CWinApp* test_app = nullptr;

}  // namespace

void ComponentEnvironment::SetUp()
{
    app_ = std::make_unique<CWinApp>();
    test_app = app_.get();
    AfxEnableControlContainer();
    platform::panel::RegisterPanelControl();
    strings_module = platform::LoadModule(NETTEST_TEST_STRINGS_PATH);
    if (load_component_) {
        component_module = platform::LoadModule(ComponentPath());
    }
}

void ComponentEnvironment::TearDown()
{
    // Still null when the environment was told not to load the component.
    if (component_module != nullptr) {
        platform::FreeModule(component_module);
        component_module = nullptr;
    }
    platform::FreeModule(strings_module);
    strings_module = nullptr;
    test_app = nullptr;
    // Released last, after the modules, with test_app already cleared so that it never dangles.
    app_.reset();
}

const char* ComponentPath()
{
    return NETTEST_COMPONENT_PATH;
}
HINSTANCE ComponentModule()
{
    return component_module;
}
HINSTANCE StringsModule()
{
    return strings_module;
}
CWinApp& TestApp()
{
    // Valid only between SetUp and TearDown; there is no null check.
    return *test_app;
}

}  // namespace nettest_test
