// The network information: the network label for every combination of its fields, the variant's
// fixed name, the group and station label rules, large numbers and the module number.
#include "dialog_fixture.h"

namespace nettest_test {
namespace {

// Shows the start module's record and reads the "Network info." labels.
class InformationDisplay : public DialogTest {
protected:
    // Plain copies of the label texts, taken while the dialog is open, so that a test can compare
    // them after the run has ended and the controls are gone.
    struct Labels {
        std::string network, type, module_no, network_no, group_no, station_no;
    };

    // Uses the fixture's own dialog. A test that needs another dialog class calls ShowIn with its
    // own object.
    Labels Show(const UnitNetInfo& record, std::uint16_t start = 0) { return ShowIn(dialog, record, start); }

    // Takes the abstract base so that the variant goes through the same steps as the ordinary
    // dialog. The reading step is queued first and carried out inside RunDialog, which returns
    // only when the dialog has closed.
    Labels ShowIn(GCNetNwTestDlg_Abstruct& shown, const UnitNetInfo& record, std::uint16_t start = 0)
    {
        // The smallest module count that makes the start index valid: index 3 needs 4 modules. The
        // sum is an int, hence the cast back to 16 bits.
        host.unit_count = static_cast<std::uint16_t>(start + 1);
        host.modules[start].record = record;
        // The index has to be stored before the run, because start-up activates the module it
        // names.
        shown.SetUnitNo(start);
        Labels labels;
        // Capturing by reference is sound because the step runs within RunDialog below, while the
        // local is still alive.
        Then([&labels](Operator& op) {
            labels = {op.Text(IDC_NETTEST_NETWORK),       op.Text(IDC_NETTEST_TYPE),
                      op.Text(IDC_NETTEST_MODULE_NO),     op.Text(IDC_NETTEST_NETWORK_NO),
                      op.Text(IDC_NETTEST_GROUP_NO_DISP), op.Text(IDC_NETTEST_STATION_NO_DISP)};
            op.PressKey(Key::Escape);
        });
        // An ASSERT macro cannot be used here, since it returns without a value and this function
        // returns labels.
        EXPECT_EQ(RunDialog(shown), IDCANCEL);
        return labels;
    }
};

// Sets only the four fields that decide the network label; everything else stays as OrdinaryRecord
// gives it. The last two arguments are flags: no_suffix at 1 drops the topology part, alternative
// at 1 replaces the base name.
UnitNetInfo WithNetwork(std::uint16_t kind, std::uint16_t topology, std::uint32_t no_suffix,
                        std::uint32_t alternative)
{
    UnitNetInfo record = OrdinaryRecord();
    record.netKind = kind;
    record.netTopology = topology;
    record.noTopologySuffix = no_suffix;
    record.altNetName = alternative;
    return record;
}

struct NetworkCase {
    // GoogleTest finds this by argument-dependent lookup and prints the case name in place of a
    // dump of the struct's bytes.
    friend void PrintTo(const NetworkCase& c, std::ostream* os) { *os << c.name; }
    const char* name;
    UnitNetInfo record;
    const char* label;
};

class NetworkLabel : public InformationDisplay, public testing::WithParamInterface<NetworkCase> {};

// The base name and the suffix are decided separately. Kind 2 with topology 1 and both flags 0
// gives "Kind-2 network / topology 1", while kind 1 gets no suffix even with its flag at 0, also
// under the alternative name.
TEST_P(NetworkLabel, CombinesTheBaseNameAndTheTopologySuffix)
{
    EXPECT_EQ(Show(GetParam().record).network, GetParam().label);
}

// Only exactly 1 counts for the two 32-bit flags; network kind 3 asks for the first topology text.
INSTANTIATE_TEST_SUITE_P(
    Cases, NetworkLabel,
    testing::Values(
        NetworkCase{"AlternativeWithSuffix", WithNetwork(2, 2, 0, 1), "Alternative network / topology 2"},
        NetworkCase{"AlternativeWithoutSuffix", WithNetwork(2, 2, 1, 1), "Alternative network"},
        NetworkCase{"AlternativeOtherKind", WithNetwork(1, 2, 0, 1), "Alternative network"},
        NetworkCase{"KindTwoWithSuffix", WithNetwork(2, 1, 0, 0), "Kind-2 network / topology 1"},
        NetworkCase{"KindTwoWithoutSuffix", WithNetwork(2, 1, 1, 0), "Kind-2 network"},
        NetworkCase{"OtherKind", WithNetwork(1, 1, 0, 0), "Kind-1 network"},
        NetworkCase{"SuffixFlagTwoKeepsTheSuffix", WithNetwork(2, 0, 2, 0), "Kind-2 network / topology 0"},
        NetworkCase{"AlternativeFlagTwoIsNormal", WithNetwork(0, 0, 0, 2), "Kind-0 network"},
        NetworkCase{"KindThreeReadsTheFirstTopologyText", WithNetwork(3, 0, 0, 0), " / topology 0"}),
    [](const testing::TestParamInfo<NetworkCase>& info) { return std::string(info.param.name); });

// The variant shows its own name for every record and is otherwise the same dialog.
TEST_F(InformationDisplay, TheVariantShowsItsFixedNetworkName)
{
    for (const UnitNetInfo& record :
         {WithNetwork(2, 1, 0, 1), WithNetwork(1, 0, 0, 0), WithNetwork(2, 2, 0, 0)}) {
        // A new dialog for each record, on the fixture's shared host.
        GCNetNwTestDlg_VirezoZidad variant(&host, nullptr);
        // Empties the recorded calls, so that the list compared below holds this run alone.
        host.Take();
        const Labels labels = ShowIn(variant, record);
        EXPECT_EQ(labels.network, "Variant network");
        EXPECT_EQ(labels.network_no, "7");
        std::vector<std::string> calls = StartUpCalls(1);
        // Escape in ShowIn closes the dialog, which stops the monitoring that start-up began.
        calls.push_back("MonitorStop");
        EXPECT_THAT(host.Take(), testing::ElementsAreArray(calls));
    }
}

struct GroupCase {
    friend void PrintTo(const GroupCase& c, std::ostream* os)
    {
        *os << "station type " << c.station_type << ", group defined " << c.group_defined;
    }
    std::uint16_t station_type;
    std::uint32_t group_defined;
    const char* label;
};

class GroupLabel : public InformationDisplay, public testing::WithParamInterface<GroupCase> {};

// The flag matters for types 5 and 6, where 2 counts as defined just as 1 does, unlike the network
// flags. Type 7 shows no group although its flag is 1, and type 3 shows group 3 although its flag
// is 0.
TEST_P(GroupLabel, ShowsTheGroupOnlyWhereOneApplies)
{
    UnitNetInfo record = OrdinaryRecord();
    record.stationType = GetParam().station_type;
    record.groupDefined = GetParam().group_defined;
    EXPECT_EQ(Show(record).group_no, GetParam().label);
}

INSTANTIATE_TEST_SUITE_P(Types, GroupLabel,
                         testing::Values(GroupCase{5, 0, "(no group)"}, GroupCase{5, 1, "3"},
                                         GroupCase{6, 0, "(no group)"}, GroupCase{6, 2, "3"},
                                         GroupCase{7, 1, "(no group)"}, GroupCase{3, 0, "3"}),
                         [](const testing::TestParamInfo<GroupCase>& info) {
                             // Test names may hold only letters, digits and underscores and must
                             // be unique in the suite, so the PrintTo text with its spaces cannot
                             // serve.
                             return "Type" + std::to_string(info.param.station_type) + "GroupDefined" +
                                    std::to_string(info.param.group_defined);
                         });

struct StationCase {
    friend void PrintTo(const StationCase& c, std::ostream* os)
    {
        *os << "network kind " << c.net_kind << ", station type " << c.station_type;
    }
    std::uint16_t net_kind;
    std::uint16_t station_type;
    const char* label;
};

class StationLabel : public InformationDisplay, public testing::WithParamInterface<StationCase> {};

// Either condition is enough: kind 2 with type 3 and kind 1 with type 2 both show station 12. With
// neither, as in kind 1 with type 3, the label reads 0 and not the record's number.
TEST_P(StationLabel, ShowsTheOwnStationForKindTwoOrTypeTwo)
{
    UnitNetInfo record = OrdinaryRecord();
    record.netKind = GetParam().net_kind;
    record.stationType = GetParam().station_type;
    EXPECT_EQ(Show(record).station_no, GetParam().label);
}

INSTANTIATE_TEST_SUITE_P(Kinds, StationLabel,
                         testing::Values(StationCase{2, 3, "12"}, StationCase{1, 2, "12"},
                                         StationCase{1, 3, "0"}),
                         [](const testing::TestParamInfo<StationCase>& info) {
                             return "Kind" + std::to_string(info.param.net_kind) + "Type" +
                                    std::to_string(info.param.station_type);
                         });

// 65535 has all sixteen bits set, so a signed conversion would show -1. The record must keep a
// kind and type that display both group and station, or those two labels would not show the
// numbers set here.
TEST_F(InformationDisplay, ShowsSixteenBitNumbersUnsigned)
{
    UnitNetInfo record = OrdinaryRecord();
    record.networkNo = 65535;
    record.groupNo = 65535;
    record.stationNo = 65535;
    const Labels labels = Show(record);
    EXPECT_EQ(labels.network_no, "65535");
    EXPECT_EQ(labels.group_no, "65535");
    EXPECT_EQ(labels.station_no, "65535");
}

TEST_F(InformationDisplay, ShowsModuleIndexThreeAsModuleFourWithItsStationType)
{
    UnitNetInfo record = OrdinaryRecord();
    record.stationType = 4;
    // The record goes into slot 3 only, so the type text also proves that the labels come from the
    // start module and not from module 0.
    const Labels labels = Show(record, 3);
    EXPECT_EQ(labels.module_no, "4");
    EXPECT_EQ(labels.type, "Station type 4");
}

// An identifier that no module holds gives an empty label.
TEST_F(InformationDisplay, AStationTypeWithoutAHostTextLeavesTheTypeLabelEmpty)
{
    UnitNetInfo record = OrdinaryRecord();
    // Show also expects the run to end by Escape, so the missing text must not keep the dialog
    // from opening.
    record.stationType = 50;
    EXPECT_EQ(Show(record).type, "");
}

}  // namespace
}  // namespace nettest_test
