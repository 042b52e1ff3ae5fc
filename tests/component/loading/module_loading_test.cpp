// The component as a host meets it: loaded by path through the layer's loader, registered on the
// chain of extension modules while loaded, its factories found by name, the objects they make
// handled and deleted through the abstract base; and what happens when allocations fail.
#include <algorithm>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nettest/factories.h>
#include <platform/extension_module.h>
#include <platform/module.h>
#include <platform/module_state.h>
#include <platform/styles.h>
#include <testkit/gtest.h>
#include <testkit/session.h>

#include <nettest/resource.h>
#include "component_environment.h"
#include "failing_allocation.h"
#include "fake_host.h"

namespace nettest_test {
namespace {

bool OnTheChain(HINSTANCE module)
{
    const auto& chain = AfxGetModuleState()->m_libraryList;
    return std::any_of(chain.begin(), chain.end(),
                       [module](const CDynLinkLibrary* entry) { return entry->m_hModule == module; });
}

// Loads the component for the test's duration.
class LoadedComponent : public testing::Test {
protected:
    LoadedComponent() : module(platform::LoadModule(ComponentPath())) {}
    ~LoadedComponent() override
    {
        if (module != nullptr) {
            platform::FreeModule(module);
        }
    }

    NetTestDialogFactory Factory(const char* name) const
    {
        return reinterpret_cast<NetTestDialogFactory>(GetProcAddress(module, name));
    }

    HINSTANCE module;
    FakeHost host;
};

TEST_F(LoadedComponent, IsOnTheChainWhileLoaded)
{
    EXPECT_TRUE(OnTheChain(module));
    EXPECT_NE(module->resources().Find(platform::RT_DIALOG, IDD_NETTEST), nullptr);
    platform::FreeModule(module);
    EXPECT_FALSE(OnTheChain(module));
    module = nullptr;
}

// An attach with a handle that names no loaded module fails in the class library: the entry
// answers 0 and registers nothing. Thread reasons do nothing and answer 1.
TEST_F(LoadedComponent, AnswersZeroWhenTheClassLibraryRefusesAndOneForThreadReasons)
{
    const auto entry = reinterpret_cast<ModuleEntry>(GetProcAddress(module, "DllMain"));
    ASSERT_NE(entry, nullptr);
    const std::size_t chain = AfxGetModuleState()->m_libraryList.size();
    EXPECT_EQ(entry(nullptr, DLL_PROCESS_ATTACH, nullptr), 0);
    EXPECT_EQ(entry(module, DLL_THREAD_ATTACH, nullptr), 1);
    EXPECT_EQ(entry(module, DLL_THREAD_DETACH, nullptr), 1);
    EXPECT_EQ(AfxGetModuleState()->m_libraryList.size(), chain);
}

// Each factory makes its class, which a host drives through the abstract base alone.
struct FactoryCase {
    friend void PrintTo(const FactoryCase& c, std::ostream* os) { *os << c.name; }
    const char* name;
    const char* network_label;
};

class Factories : public LoadedComponent, public testing::WithParamInterface<FactoryCase> {};

TEST_P(Factories, MakeADialogThatAHostRunsAndDeletesThroughTheBase)
{
    const NetTestDialogFactory factory = Factory(GetParam().name);
    ASSERT_NE(factory, nullptr) << GetParam().name << " is not exported";
    GCNetNwTestDlg_Abstruct* dialog = nullptr;
    ASSERT_EQ(factory(&host, nullptr, &dialog), 1);
    ASSERT_NE(dialog, nullptr);

    dialog->SetUnitNo(0);
    EXPECT_EQ(dialog->GetCurrentUnitNo(), 0);
    EXPECT_TRUE(host.calls.empty());  // setting and reading the module asks nothing

    const testkit::GTestFailures failures;
    testkit::Session session;
    std::string network;
    session.Then([&](testkit::Operator& op) {
        network = op.Text(IDC_NETTEST_NETWORK);
        op.Click(IDC_NETTEST_RD_UNIT1);
        op.PressKey(platform::input::Key::Escape);
    });
    EXPECT_EQ(session.Run([dialog] { return dialog->DoModal(); }), IDCANCEL);
    EXPECT_EQ(network, GetParam().network_label);

    host.calls.clear();
    delete dialog;
    EXPECT_TRUE(host.calls.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Exported, Factories,
    testing::Values(FactoryCase{"GetTravikNwTestDlgObject", "Kind-2 network / topology 1"},
                    FactoryCase{"GetVirezoZidadNwTestDlgObject", "Variant network"}),
    [](const testing::TestParamInfo<FactoryCase>& info) { return std::string(info.param.name); });

TEST_F(LoadedComponent, AFactoryWhoseAllocationFailsStoresNullAndAnswersZero)
{
    for (const char* name : {kNetTestFactoryName, kNetTestVariantFactoryName}) {
        GCNetNwTestDlg_Abstruct* dialog = reinterpret_cast<GCNetNwTestDlg_Abstruct*>(&host);  // not null
        int made = -1;
        {
            const FailingAllocation failing;
            made = Factory(name)(&host, nullptr, &dialog);
            EXPECT_EQ(FailingAllocation::Failures(), 1) << name;
        }
        EXPECT_EQ(made, 0) << name;
        EXPECT_EQ(dialog, nullptr) << name;
    }
    EXPECT_TRUE(host.calls.empty());
}

TEST_F(LoadedComponent, AFactoryWithNowhereToStoreMakesNothing)
{
    EXPECT_EQ(Factory(kNetTestFactoryName)(&host, nullptr, nullptr), 0);
}

// Without its registration object the module loads, but is not on the chain.
TEST(ComponentLoad, SucceedsWhenTheRegistrationCannotBeAllocated)
{
    HINSTANCE module = nullptr;
    {
        const FailingAllocation failing;
        module = platform::LoadModule(ComponentPath());
        EXPECT_GE(FailingAllocation::Failures(), 1);
    }
    ASSERT_NE(module, nullptr);
    EXPECT_FALSE(OnTheChain(module));
    platform::FreeModule(module);
}

}  // namespace
}  // namespace nettest_test
