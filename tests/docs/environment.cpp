// What docs/testkit.md asks of a test program whose dialogs hold indicator panels: containment
// enabled and the panel registered before any dialog runs.
#include <gtest/gtest.h>

#include <panel/registration.h>
#include <platform/module_state.h>

namespace {

class PanelEnvironment : public testing::Environment {
public:
    void SetUp() override
    {
        AfxEnableControlContainer();
        platform::panel::RegisterPanelControl();
    }
};

const testing::Environment* const kPanels = testing::AddGlobalTestEnvironment(new PanelEnvironment);

}  // namespace
