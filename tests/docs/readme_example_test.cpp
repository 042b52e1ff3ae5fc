// The test-kit example of README.md, run as the document shows it against the real component,
// loaded by path as a host loads it, over the sample host's simulated network.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <manager/call_trace.h>
#include <manager/sim_comm_manager.h>
#include <nettest/factories.h>
#include <platform/clock.h>
#include <platform/message_box.h>
#include <platform/module.h>
#include <platform/styles.h>
#include <sim/default_scenario.h>
#include <sim/sim_network.h>
#include <testkit/gtest.h>
#include <testkit/session.h>

#include <nettest/resource.h>

namespace {

// The link tests the dialog asks the host for.
class TestRequests : public manager::CallTrace {
public:
    void Record(const manager::TracedCall& call) override
    {
        if (std::string_view(call.operation) != "ExecNetTest") return;
        std::string text = call.operation;
        for (const manager::TraceValue& argument : call.arguments) {
            text.append(" ").append(argument.name).append("=").append(std::to_string(argument.value));
        }
        requests.push_back(text);
    }
    std::vector<std::string> requests;
};

// One module loaded by path, freed at the end.
class Module {
public:
    explicit Module(const std::string& path) : handle_(platform::LoadModule(path)) {}
    ~Module() { platform::FreeModule(handle_); }
    Module(const Module&) = delete;
    Module& operator=(const Module&) = delete;
    HINSTANCE handle() const { return handle_; }

private:
    HINSTANCE handle_;
};

class ReadmeExample : public testing::Test {
protected:
    ReadmeExample()
    {
        manager_.SetTrace(&requests_);
        const auto factory =
            reinterpret_cast<NetTestDialogFactory>(GetProcAddress(component_.handle(), kNetTestFactoryName));
        GCNetNwTestDlg_Abstruct* made = nullptr;
        if (factory != nullptr && factory(&manager_, nullptr, &made) != 0) dialog.reset(made);
    }

    // The network counts its time from its making: on a clock at 0, as the session's starts.
    platform::VirtualClock clock_;
    platform::ScopedClock clock_installation_{clock_};
    sim::SimNetwork network_{sim::DefaultScenario()};
    TestRequests requests_;
    manager::SimCommManager manager_{network_};
    Module strings_{NETTEST_HOST_STRINGS_PATH};
    Module component_{NETTEST_COMPONENT_PATH};

public:
    void RunTheExample();
    std::unique_ptr<GCNetNwTestDlg_Abstruct> dialog;
    std::vector<std::string>& requests() { return requests_.requests; }
};

// The block of README.md, with `dialog` the fixture's.
void ReadmeExample::RunTheExample()
{
#include "doc_examples/readme_1.inc"
    return;  // (a statement after the block keeps the formatter from joining it to the brace)
}

TEST_F(ReadmeExample, RunsAsWritten)
{
    ASSERT_NE(dialog, nullptr);
    RunTheExample();
    // The link test went to station 5, which the example typed.
    EXPECT_THAT(requests(), testing::ElementsAre("ExecNetTest targetKind=1 targetNo=5 operation=0"));
}

}  // namespace
