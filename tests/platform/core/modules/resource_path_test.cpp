// Extension modules in the module state's chain, and the resource search along the path: the
// current resource module first, then the chain in registration order, strings from the first
// module whose text is non-empty.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <platform/cstring.h>
#include <platform/extension_module.h>
#include <platform/module_state.h>
#include <platform/resource_search.h>

#include "module_events.h"
#include "test_libraries.h"

namespace {

using module_test::LoadedLibrary;
using testing::ElementsAre;

// Puts the current resource handle back on every exit from a test.
class ResourceHandleRestorer {
public:
    ResourceHandleRestorer() : saved_(AfxGetResourceHandle()) {}
    ~ResourceHandleRestorer() { AfxSetResourceHandle(saved_); }
    ResourceHandleRestorer(const ResourceHandleRestorer&) = delete;
    ResourceHandleRestorer& operator=(const ResourceHandleRestorer&) = delete;

private:
    HINSTANCE saved_;
};

std::vector<HMODULE> ChainModules()
{
    std::vector<HMODULE> modules;
    for (const CDynLinkLibrary* library : AfxGetModuleState()->m_libraryList)
        modules.push_back(library->m_hModule);
    return modules;
}

// Empties the module journal as a test starts, before its libraries attach, and as it ends, after
// they have detached: whatever order the tests run in, none sees another's events.
class EmptiedJournal {
public:
    EmptiedJournal() { module_test::TakeModuleEvents(); }
    ~EmptiedJournal() { module_test::TakeModuleEvents(); }
    EmptiedJournal(const EmptiedJournal&) = delete;
    EmptiedJournal& operator=(const EmptiedJournal&) = delete;
};

// Two string modules registered in the order alpha, beta.
class ResourcePath : public testing::Test {
protected:
    EmptiedJournal journal_;  // first, so that it outlives the libraries
    ResourceHandleRestorer restorer_;
    LoadedLibrary alpha_{module_test::kAlphaModule};
    LoadedLibrary beta_{module_test::kBetaModule};
    HINSTANCE executable_ = platform::ExecutableModule();
};

TEST_F(ResourcePath, ExtensionModulesJoinTheChainInLoadOrderAndLeaveAtDetach)
{
    EXPECT_THAT(ChainModules(), ElementsAre(alpha_.get(), beta_.get()));
    const CDynLinkLibrary* alpha_registration = AfxGetModuleState()->m_libraryList.front();
    EXPECT_EQ(alpha_registration->m_hResource, alpha_.get());
    EXPECT_EQ(alpha_registration->m_bSystem, FALSE);

    alpha_.Free();
    EXPECT_THAT(ChainModules(), ElementsAre(beta_.get()));
    EXPECT_THAT(module_test::TakeModuleEvents(), ElementsAre("alpha:attach", "beta:attach", "alpha:detach"));
}

struct StringCase {
    UINT id;
    int current;  // where the search starts: 0 the executable, 1 alpha, 2 beta
    const char* text;
    bool found;
};

const StringCase kStringCases[] = {
    {100, 0, "alpha 100", true},  // not in the executable: the chain in registration order
    {100, 2, "beta 100", true},   // the current resource module comes first
    {101, 0, "beta 101", true},   // alpha's block holds no text for it
    {102, 0, "beta 102", true},   // alpha's text is empty: the next module's counts
    {200, 0, "executable 200", true},
    {200, 1, "alpha 200", true},  // the executable is not on alpha's path
    {300, 0, "", false},          // only an empty text anywhere
    {999, 0, "", false},          // in no module
    {65536 + 100, 0, "", false},  // above 65535: no alias of 100
    {0xFFFFFFFF, 0, "", false},
};

TEST_F(ResourcePath, StringsComeFromTheFirstModuleWithANonEmptyText)
{
    const HINSTANCE starts[] = {executable_, alpha_.get(), beta_.get()};
    for (const StringCase& c : kStringCases) {
        SCOPED_TRACE("string " + std::to_string(c.id) + " from module " + std::to_string(c.current));
        AfxSetResourceHandle(starts[c.current]);
        CString text("stale");
        EXPECT_EQ(text.LoadString(c.id), c.found ? TRUE : FALSE);
        EXPECT_EQ(text, c.text);
        std::string raw = "stale";
        EXPECT_EQ(platform::LoadStringOnPath(c.id, raw), c.found);
        EXPECT_EQ(raw, c.text);
    }
}

TEST_F(ResourcePath, ResourcesAreFoundAlongTheSamePath)
{
    EXPECT_EQ(AfxFindResourceHandle(500, platform::RT_DIALOG), beta_.get()) << "held by beta only";
    EXPECT_EQ(AfxFindResourceHandle(501, platform::RT_DIALOG), executable_) << "the current module first";
    AfxSetResourceHandle(alpha_.get());
    EXPECT_EQ(AfxFindResourceHandle(501, platform::RT_DIALOG), beta_.get());
    EXPECT_EQ(AfxFindResourceHandle(65536 + 500, platform::RT_DIALOG), nullptr);
    EXPECT_EQ(AfxFindResourceHandle(500, platform::RT_DLGINIT), nullptr);

    const auto found = platform::FindResourceOnPath(platform::RT_DIALOG, 500);
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->module, beta_.get());
    EXPECT_TRUE(found->resource->name.IsNumber(500));
    EXPECT_NO_THROW(platform::ParseDialogTemplate(found->resource->data));
}

TEST_F(ResourcePath, AStartThatNamesNoModuleIsPassedOver)
{
    module_test::UnknownModule unknown;
    AfxSetResourceHandle(&unknown);
    CString text;
    EXPECT_TRUE(text.LoadString(100));
    EXPECT_EQ(text, "alpha 100");
    AfxSetResourceHandle(nullptr);
    EXPECT_EQ(AfxFindResourceHandle(500, platform::RT_DIALOG), beta_.get());
}

TEST_F(ResourcePath, FreeingAModuleThatNeverLeftTakesItOffThePath)
{
    HINSTANCE forgetful = platform::LoadModule(module_test::kForgetfulModule);
    AfxSetResourceHandle(forgetful);
    EXPECT_THAT(ChainModules(), ElementsAre(alpha_.get(), beta_.get(), forgetful));
    platform::FreeModule(forgetful);
    EXPECT_THAT(ChainModules(), ElementsAre(alpha_.get(), beta_.get()));
    EXPECT_EQ(AfxGetResourceHandle(), executable_) << "the search starts at the executable again";
}

TEST(ExtensionModule, InitialisationAcceptsOnlyLoadedModules)
{
    module_test::UnknownModule unknown;
    AFX_EXTENSION_MODULE record;
    EXPECT_EQ(AfxInitExtensionModule(record, nullptr), FALSE);
    EXPECT_EQ(AfxInitExtensionModule(record, &unknown), FALSE);
    EXPECT_EQ(record.hModule, nullptr);
    EXPECT_NE(AfxInitExtensionModule(record, platform::ExecutableModule()), FALSE);
    EXPECT_EQ(record.hModule, platform::ExecutableModule());
    EXPECT_EQ(record.hResource, platform::ExecutableModule());
}

TEST(ExtensionModule, TerminationDeletesOnlyItsOwnRegistrationsUnlessAllAreAsked)
{
    LoadedLibrary alpha(module_test::kAlphaModule);
    AFX_EXTENSION_MODULE own;
    ASSERT_TRUE(AfxInitExtensionModule(own, platform::ExecutableModule()));
    new CDynLinkLibrary(own);
    new CDynLinkLibrary(own, TRUE);
    EXPECT_THAT(ChainModules(), ElementsAre(alpha.get(), own.hModule, own.hModule));

    AfxTermExtensionModule(own);
    EXPECT_THAT(ChainModules(), ElementsAre(alpha.get()));

    new CDynLinkLibrary(own);
    AfxTermExtensionModule(own, TRUE);
    EXPECT_THAT(ChainModules(), testing::IsEmpty());
    alpha.Free();  // its own termination finds nothing left to delete
    module_test::TakeModuleEvents();
}

}  // namespace
