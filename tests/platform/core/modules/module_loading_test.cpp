// Loading and freeing modules: entries called with the right reasons in the right order, loads
// counted, failed loads closed again, symbols and resources taken only from the module itself.
#include <dlfcn.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <platform/module.h>
#include <platform/module_state.h>

#include "module_events.h"
#include "test_libraries.h"

namespace {

using module_test::LoadedLibrary;
using module_test::TakeModuleEvents;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Asks the dynamic linker without changing anything: RTLD_NOLOAD yields a handle only if the
// library is already resident. That handle counts as one more open, so it is closed at once;
// otherwise the probe itself would keep the library loaded.
bool IsOpenInProcess(const std::string& path)
{
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (handle != nullptr) dlclose(handle);
    return handle != nullptr;
}

// Turns a failed load into its message, so that tests can match on the text. Meant for loads
// expected to fail: on success the handle is dropped and the load stays open. Exceptions other
// than ModuleError pass through.
std::string ModuleErrorOf(const std::string& path)
{
    try {
        platform::LoadModule(path);
    } catch (const platform::ModuleError& error) {
        return error.what();
    }
    return "loaded";
}

class ModuleLoading : public testing::Test {
protected:
    // The journal is shared by the whole process, so events left by an earlier test are dropped
    // first.
    void SetUp() override { TakeModuleEvents(); }
    void TearDown() override
    {
        // Checked after the test body's locals are gone, so libraries held by a local
        // LoadedLibrary do not count.
        EXPECT_TRUE(AfxGetModuleState()->m_libraryList.empty()) << "a registration stayed behind";
    }
};

TEST_F(ModuleLoading, AttachesOnTheFirstLoadAndDetachesOnTheLastFree)
{
    HINSTANCE first = platform::LoadModule(module_test::kAttachingModule);
    HINSTANCE second = platform::LoadModule(module_test::kAttachingModule);
    EXPECT_EQ(first, second);
    EXPECT_EQ(first->path(), module_test::kAttachingModule);
    // Two loads but one event: the second load only raises the count. Taking the events also
    // clears them, so the next check sees only what the frees cause.
    EXPECT_THAT(TakeModuleEvents(), ElementsAre("attaching:attach"));

    platform::FreeModule(first);
    EXPECT_THAT(TakeModuleEvents(), IsEmpty()) << "one load is still held";
    EXPECT_TRUE(IsOpenInProcess(module_test::kAttachingModule));

    platform::FreeModule(second);
    EXPECT_THAT(TakeModuleEvents(), ElementsAre("attaching:detach"));
    EXPECT_FALSE(IsOpenInProcess(module_test::kAttachingModule)) << "closed after the detach";
    // Both loads are used up, so the handle is stale: freeing throws, while the symbol lookup
    // below answers null.
    EXPECT_THROW(platform::FreeModule(second), platform::ModuleError) << "the handle is gone";
    EXPECT_EQ(GetProcAddress(second, "DllMain"), nullptr);
}

TEST_F(ModuleLoading, AnEntryThatAnswersZeroFailsTheLoadAndClosesTheLibrary)
{
    EXPECT_THAT(ModuleErrorOf(module_test::kRefusingModule),
                testing::AllOf(HasSubstr(module_test::kRefusingModule), HasSubstr("refused to attach")));
    // The entry records each call before it looks at the reason, so a detach call would show up
    // here as a second event.
    EXPECT_THAT(TakeModuleEvents(), ElementsAre("refusing:attach")) << "no detach after a refused attach";
    EXPECT_FALSE(IsOpenInProcess(module_test::kRefusingModule));
    // The same refusal seen through the class library's spelling: null instead of an exception.
    // The entry runs again, hence the emptying of the journal below.
    EXPECT_EQ(AfxLoadLibrary(module_test::kRefusingModule.c_str()), nullptr);
    TakeModuleEvents();
    // TearDown checks that the registration the entry made before refusing went with it.
}

TEST_F(ModuleLoading, APlainLibraryBorrowsNeitherEntryNorResourcesFromItsDependency)
{
    LoadedLibrary plain(module_test::kPlainModule);
    EXPECT_THAT(TakeModuleEvents(), IsEmpty()) << "the dependency's entry is not the plain library's";
    EXPECT_THAT(plain.get()->resources().entries(), IsEmpty());
    // A plain dlsym on a library's handle also searches its dependencies and would find these
    // names there, so FindSymbol has to reject symbols defined elsewhere.
    EXPECT_EQ(plain.get()->FindSymbol("DllMain"), nullptr);
    EXPECT_EQ(plain.get()->FindSymbol(PLATFORM_MODULE_RESOURCES_SYMBOL), nullptr);
    EXPECT_EQ(plain.get()->FindSymbol("DependencyFunction"), nullptr);

    auto function = reinterpret_cast<int (*)()>(GetProcAddress(plain.get(), "PlainModuleFunction"));
    ASSERT_NE(function, nullptr);
    // 7 from the dependency plus 1: the dependency is linked and working, though its symbols are
    // not offered as the plain library's.
    EXPECT_EQ(function(), 8);
    EXPECT_EQ(GetProcAddress(plain.get(), "NoSuchFunction"), nullptr);
    EXPECT_EQ(GetProcAddress(plain.get(), nullptr), nullptr);
}

TEST_F(ModuleLoading, DamagedResourcesFailTheLoadBeforeTheEntryRuns)
{
    EXPECT_THAT(ModuleErrorOf(module_test::kMalformedModule),
                testing::AllOf(HasSubstr(module_test::kMalformedModule), HasSubstr("malformed"),
                               HasSubstr("offset")));
    // The entry would have recorded "malformed:attach", so an empty journal shows that the
    // resources are checked before it is called.
    EXPECT_THAT(TakeModuleEvents(), IsEmpty());
    EXPECT_FALSE(IsOpenInProcess(module_test::kMalformedModule));
}

TEST_F(ModuleLoading, AMissingFileIsAnErrorNamingIt)
{
    const std::string missing = module_test::kPlainModule + ".missing";
    EXPECT_THAT(ModuleErrorOf(missing), HasSubstr(missing));
    EXPECT_EQ(AfxLoadLibrary(missing.c_str()), nullptr);
    EXPECT_EQ(AfxLoadLibrary(nullptr), nullptr);
}

TEST_F(ModuleLoading, HandlesThatNameNoLibraryAreRefused)
{
    module_test::UnknownModule unknown;
    EXPECT_THROW(platform::FreeModule(&unknown), platform::ModuleError);
    EXPECT_THROW(platform::FreeModule(nullptr), platform::ModuleError);
    // The executable is a genuine module, but no load stands behind its handle, so it cannot be
    // freed either.
    EXPECT_THROW(platform::FreeModule(platform::ExecutableModule()), platform::ModuleError);
    EXPECT_EQ(AfxFreeLibrary(&unknown), FALSE);
    EXPECT_EQ(GetProcAddress(&unknown, "DllMain"), nullptr);
}

TEST_F(ModuleLoading, TheClassLibrarySpellingLoadsAndFrees)
{
    HINSTANCE module = AfxLoadLibrary(module_test::kAttachingModule.c_str());
    ASSERT_NE(module, nullptr);
    EXPECT_NE(GetProcAddress(module, "DllMain"), nullptr);
    EXPECT_EQ(AfxFreeLibrary(module), TRUE);
    // One load allows one free; the surplus call reports FALSE and must not run the entry again,
    // as the single detach below confirms.
    EXPECT_EQ(AfxFreeLibrary(module), FALSE);
    EXPECT_THAT(TakeModuleEvents(), ElementsAre("attaching:attach", "attaching:detach"));
}

TEST(ExecutableModule, IsTheRunningProgramWithItsOwnSymbolsAndResources)
{
    HINSTANCE executable = platform::ExecutableModule();
    EXPECT_EQ(executable, AfxGetInstanceHandle());
    // Tied to the test binary's file name: renaming the build target breaks this check.
    EXPECT_THAT(executable->path(), testing::EndsWith("/module_test"));
    EXPECT_NE(executable->resources().Find(platform::RT_DIALOG, 501), nullptr);
    EXPECT_NE(executable->FindSymbol("RecordModuleEvent"), nullptr);
    EXPECT_EQ(executable->FindSymbol("AfxGetModuleState"), nullptr)
        << "defined in the core library, not here";
}

}  // namespace
