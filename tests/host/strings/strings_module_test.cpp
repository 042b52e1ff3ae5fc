// The host's strings module, loaded by path as nettest-host loads it: it registers itself on the
// chain, holds a text for every identifier the dialog can load with the simulated network, and
// leaves the chain again when freed.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <string>

#include <nettest/string_ids.h>
#include <platform/extension_module.h>
#include <platform/module.h>
#include <platform/module_state.h>
#include <platform/resource_search.h>

#include "sim/codes.h"
#include "sim/default_scenario.h"

namespace {

// The identifiers the dialog loads as they are.
constexpr UINT kFixedIds[] = {IDS_NETTEST_NO_GROUP,
                              IDS_NETTEST_MODULE_ERROR,
                              IDS_NETTEST_HOST_LINKING,
                              IDS_NETTEST_HOST_NOT_LINKING,
                              IDS_NETTEST_MONITORING,
                              IDS_NETTEST_MONITORING_STOPPED,
                              IDS_NETTEST_CONFIRM_FORCED_START,
                              IDS_NETTEST_LINK_STOP_DONE,
                              IDS_NETTEST_LINK_START_DONE,
                              IDS_NETTEST_STATION_OUT_OF_RANGE,
                              IDS_NETTEST_GROUP_OUT_OF_NARROW_RANGE,
                              IDS_NETTEST_STATION_ABOVE_TOTAL,
                              IDS_NETTEST_GROUP_OUT_OF_WIDE_RANGE,
                              IDS_NETTEST_VARIANT_NETWORK_NAME,
                              IDS_NETTEST_ALTERNATIVE_NETWORK_NAME};

// Every identifier that a value the simulation can produce leads to, and the fixed ones.
std::set<UINT> IdsTheDialogCanLoad()
{
    std::set<UINT> ids(std::begin(kFixedIds), std::end(kFixedIds));
    auto add_block = [&](UINT base, std::span<const sim::CodeName> codes) {
        for (const sim::CodeName& code : codes) ids.insert(base + code.code);
    };
    add_block(IDS_NETTEST_NETWORK_NAME_BASE, sim::NetKindNames());
    add_block(IDS_NETTEST_TOPOLOGY_BASE, sim::TopologyNames());
    add_block(IDS_NETTEST_STATION_TYPE_BASE, sim::StationTypeNames());
    add_block(IDS_NETTEST_REMOTE_MASTER_BASE, sim::RemoteMasterStateNames());
    return ids;
}

class StringsModule : public testing::Test {
protected:
    void SetUp() override { module_ = platform::LoadModule(HOST_STRINGS_MODULE); }
    void TearDown() override
    {
        if (module_ != nullptr) platform::FreeModule(module_);
    }

    static bool OnChain(HINSTANCE module)
    {
        const auto& chain = AfxGetModuleState()->m_libraryList;
        return std::any_of(chain.begin(), chain.end(),
                           [&](const CDynLinkLibrary* entry) { return entry->m_hResource == module; });
    }

    HINSTANCE module_ = nullptr;
};

TEST_F(StringsModule, HoldsATextForEveryIdentifierTheDialogCanLoad)
{
    ASSERT_TRUE(OnChain(module_));
    for (UINT id : IdsTheDialogCanLoad()) {
        std::string text;
        EXPECT_TRUE(platform::LoadStringOnPath(id, text)) << "string " << id;
        EXPECT_FALSE(text.empty()) << "string " << id;
    }
}

TEST_F(StringsModule, CoversTheRecordsOfTheDefaultScenario)
{
    const std::set<UINT> ids = IdsTheDialogCanLoad();
    for (const sim::ModuleSetup& module : sim::DefaultScenario().modules) {
        EXPECT_TRUE(ids.count(IDS_NETTEST_NETWORK_NAME_BASE + module.info.netKind));
        EXPECT_TRUE(ids.count(IDS_NETTEST_TOPOLOGY_BASE + module.info.netTopology));
        EXPECT_TRUE(ids.count(IDS_NETTEST_STATION_TYPE_BASE + module.info.stationType));
        EXPECT_TRUE(ids.count(IDS_NETTEST_REMOTE_MASTER_BASE + module.remote_master_state));
    }
}

TEST_F(StringsModule, BlocksDoNotRunIntoEachOther)
{
    // A topology code past the last one would show a station type's text, and so on.
    EXPECT_LE(IDS_NETTEST_NETWORK_NAME_BASE + sim::NetKindNames().size(), IDS_NETTEST_TOPOLOGY_BASE);
    EXPECT_LE(IDS_NETTEST_TOPOLOGY_BASE + sim::TopologyNames().size(), IDS_NETTEST_STATION_TYPE_BASE);
    EXPECT_LE(IDS_NETTEST_STATION_TYPE_BASE + sim::StationTypeNames().size(), IDS_NETTEST_NO_GROUP);
    EXPECT_LE(IDS_NETTEST_REMOTE_MASTER_BASE + sim::RemoteMasterStateNames().size(),
              IDS_NETTEST_GROUP_OUT_OF_WIDE_RANGE);
}

// The caption of a control of the dialog's template, as its source writes it.
std::string TemplateText(const std::string& control_id)
{
    std::ifstream source(DIALOG_TEMPLATE_SOURCE);
    for (std::string line; std::getline(source, line);) {
        const std::size_t open = line.find('"');
        const std::size_t close = line.find('"', open + 1);
        if (close == std::string::npos || line.find(", " + control_id + ",", close) != close + 1) continue;
        return line.substr(open + 1, close - open - 1);
    }
    return "no control " + control_id;
}

// The host status shows the link states in the words of the legend beside the indicators.
TEST_F(StringsModule, HostStatusAgreesWithTheDialogsLegend)
{
    std::string linking;
    std::string stopped;
    ASSERT_TRUE(platform::LoadStringOnPath(21600, linking));
    ASSERT_TRUE(platform::LoadStringOnPath(21601, stopped));
    EXPECT_EQ(": " + linking, TemplateText("1550"));
    EXPECT_EQ(": " + stopped, TemplateText("1551"));
}

TEST_F(StringsModule, LeavesTheChainWhenFreed)
{
    platform::FreeModule(module_);
    EXPECT_FALSE(OnChain(module_));
    module_ = nullptr;
    std::string text;
    EXPECT_FALSE(platform::LoadStringOnPath(IDS_NETTEST_HOST_LINKING, text));
}

}  // namespace
