// Extended dialog templates: the compiled sample with every control kind of the network test
// window, hand-made shapes the compiler does not write, and damaged templates.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstddef>

#include <platform/resource_format.h>
#include <platform/styles.h>

#include "format_error.h"
#include "resource_bytes.h"
#include "sample_resources.h"

namespace {

using platform::ControlClass;
using platform::DialogTemplate;
using platform::ParseDialogTemplate;
using platform::PredefinedClass;
using platform::ResourceName;
using resource_test::FormatErrorOf;
using resource_test::NamesProblemAndOffset;
using resource_test::ResourceBytes;
using resource_test::SampleData;

constexpr const char* kIndicatorClassId = "{0BA686B9-F7D3-101A-993E-0000C0EF6F5E}";

// A control class holds either a predefined atom or a name; the other half stays empty, so that
// the equality checks compare both.
ControlClass Predefined(PredefinedClass atom)
{
    return {atom, {}};
}
ControlClass Named(const char* name)
{
    return {std::nullopt, name};
}
ResourceName Text(const char* text)
{
    return {std::nullopt, text};
}

// One row of expectations for a control of the compiled sample. The kind is checked as style &
// kind_mask == kind, because the type bits of a button or static hold one number and not separate
// flags.
struct ExpectedControl {
    DWORD id;
    ControlClass window_class;
    // A mask of 0 with a kind of 0 matches any style, for rows where the style gives no kind to
    // check.
    DWORD kind_mask;  // the style bits that give the kind
    DWORD kind;
    bool group_start;
    bool tab_stop;
    short x, y, cx, cy;
    DWORD help_id;
    ResourceName title;
};

// The rows stand in the order of the controls in the template and are compared by index, so a
// control added to the sample needs its row at the same position.
const ExpectedControl kSampleControls[] = {
    {1552, Predefined(PredefinedClass::Button), BS_TYPEMASK, BS_GROUPBOX, false, false, 5, 136, 301, 84, 501,
     Text("Link start/stop")},
    {1553, Predefined(PredefinedClass::Static), SS_TYPEMASK, SS_LEFT, true, false, 19, 149, 56, 9, 0,
     Text("1:Operation")},
    {1277, Predefined(PredefinedClass::Button), BS_TYPEMASK, BS_AUTORADIOBUTTON, true, true, 23, 159, 42, 12,
     0, Text("Link start")},
    {1278, Predefined(PredefinedClass::Button), BS_TYPEMASK, BS_AUTORADIOBUTTON, false, true, 23, 171, 42, 12,
     0, Text("Link stop")},
    {1288, Predefined(PredefinedClass::Edit), ES_NUMBER, ES_NUMBER, false, true, 171, 171, 15, 13, 502,
     Text("")},
    {1297, Predefined(PredefinedClass::Static), SS_TYPEMASK, SS_CENTER, true, false, 234, 17, 67, 9, 0,
     Text("Monitoring")},
    {1293, Predefined(PredefinedClass::Static), SS_TYPEMASK, SS_RIGHT, true, false, 195, 16, 21, 8, 0,
     Text("32767")},
    {1302, Predefined(PredefinedClass::Button), BS_TYPEMASK, BS_PUSHBUTTON, false, true, 19, 201, 45, 15, 0,
     Text("Execute test")},
    {IDOK, Predefined(PredefinedClass::Button), BS_TYPEMASK, BS_DEFPUSHBUTTON, false, true, 261, 224, 45, 15,
     0, Text("Close")},
    {1275, Named(kIndicatorClassId), 0, 0, false, false, 141, 71, 10, 10, 503, Text("")},
    {1600, Predefined(PredefinedClass::Static), 0, 0, false, false, 5, 5, 20, 20, 0,
     ResourceName::Number(42)},
};

TEST(DialogTemplate, ReadsTheHeaderAndFontOfACompiledTemplate)
{
    const DialogTemplate dialog = ParseDialogTemplate(SampleData(platform::RT_DIALOG, 100));
    EXPECT_EQ(dialog.style, DWORD(DS_SETFONT | DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU));
    EXPECT_EQ(dialog.ex_style, 0u);
    EXPECT_EQ(dialog.help_id, 0u);
    EXPECT_EQ(dialog.caption, "Network test");
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ((std::array{dialog.x, dialog.y, dialog.cx, dialog.cy}), (std::array<short, 4>{0, 0, 315, 241}));
    // A name with neither number nor text stands for an absent field.
    EXPECT_EQ(dialog.menu, ResourceName{}) << "no menu";
    EXPECT_EQ(dialog.window_class, ResourceName{}) << "the standard dialog class";
    ASSERT_TRUE(dialog.font.has_value());
    EXPECT_EQ(dialog.font->point_size, 9);
    EXPECT_EQ(dialog.font->weight, 400);
    EXPECT_FALSE(dialog.font->italic);
    EXPECT_EQ(dialog.font->charset, 0);
    EXPECT_EQ(dialog.font->typeface, "Arial");
}

TEST(DialogTemplate, ReadsEveryControlKindInCreationOrder)
{
    const DialogTemplate dialog = ParseDialogTemplate(SampleData(platform::RT_DIALOG, 100));
    // An assertion and not an expectation: the loop indexes kSampleControls by the parsed count
    // and would read past the array if the template had more controls.
    ASSERT_EQ(dialog.controls.size(), std::size(kSampleControls));
    for (std::size_t i = 0; i < dialog.controls.size(); ++i) {
        const auto& actual = dialog.controls[i];
        const ExpectedControl& expected = kSampleControls[i];
        SCOPED_TRACE("control " + std::to_string(expected.id));
        EXPECT_EQ(actual.id, expected.id);
        EXPECT_EQ(actual.window_class, expected.window_class);
        EXPECT_EQ(actual.style & expected.kind_mask, expected.kind);
        EXPECT_EQ((actual.style & WS_GROUP) != 0, expected.group_start);
        EXPECT_EQ((actual.style & WS_TABSTOP) != 0, expected.tab_stop);
        // WS_DISABLED is in the mask but not in the expected value, so this also checks that no
        // control starts disabled.
        EXPECT_EQ(actual.style & (WS_CHILD | WS_VISIBLE | WS_DISABLED), DWORD(WS_CHILD | WS_VISIBLE));
        EXPECT_EQ((std::array{actual.x, actual.y, actual.cx, actual.cy}),
                  (std::array{expected.x, expected.y, expected.cx, expected.cy}));
        EXPECT_EQ(actual.help_id, expected.help_id);
        EXPECT_EQ(actual.title, expected.title);
        EXPECT_TRUE(actual.creation_data.empty());
    }
    EXPECT_EQ(dialog.controls[0].ex_style, DWORD(WS_EX_TRANSPARENT));
}

TEST(DialogTemplate, ReadsATemplateWithoutFontOrControls)
{
    const DialogTemplate dialog = ParseDialogTemplate(SampleData(platform::RT_DIALOG, 101));
    EXPECT_FALSE(dialog.font.has_value());
    EXPECT_EQ(dialog.window_class, Text("SampleDialogClass"));
    EXPECT_EQ(dialog.caption, "");
    // Coordinates are signed words; read as unsigned, this one would be 65516.
    EXPECT_EQ(dialog.y, -20);
    EXPECT_TRUE(dialog.controls.empty());
}

// Header of an extended template with a menu by number, a font and `count` controls.
ResourceBytes HandMadeHeader(std::uint16_t count)
{
    ResourceBytes bytes;
    // Version 1, the 0xFFFF signature, help id 7, extended style, style and control count: 18
    // bytes. DS_SETFONT announces the font fields at the end; without it they would be taken for
    // the start of a control.
    bytes.Word(1).Word(0xFFFF).Dword(7).Dword(WS_EX_DLGMODALFRAME).Dword(WS_POPUP | DS_SETFONT).Word(count);
    bytes.Word(1).Word(2).Word(30).Word(40);
    // The menu by number, an empty text for the standard dialog class, then the caption.
    bytes.Ordinal(12).Text(u"").Text(u"Caption");
    // Point size, weight, one byte each for italic and character set, then the typeface.
    bytes.Word(10).Word(700).Raw({1, 2}).Text(u"Sans");
    return bytes;
}

// Appends a control up to its class; the caller adds class, title and creation data.
ResourceBytes& ControlStart(ResourceBytes& bytes, std::uint32_t id)
{
    // Each control starts on a four-byte boundary counted from the start of the template. The
    // fields written here take 24 bytes, which DamagedTemplates relies on to find the class. The
    // help id is 900 + id, so control 1 has 901, and 0xFFFB is -5 as a signed word.
    return bytes.AlignToDword()
        .Dword(900 + id)
        .Dword(0)
        .Dword(WS_CHILD)
        .Word(0xFFFB)
        .Word(2)
        .Word(3)
        .Word(4)
        .Dword(id);
}

// Two controls; the first carries three bytes of creation data, so padding precedes the second.
ResourceBytes HandMadeTemplate()
{
    // The count in the header must equal the number of controls appended below.
    ResourceBytes bytes = HandMadeHeader(2);
    // The class is spelled out as text and must still be read as the predefined Static. The word 3
    // is the size of the creation data that follows it.
    ControlStart(bytes, 1).Text(u"static").Ordinal(42).Word(3).Raw({0xC1, 0xC2, 0xC3});
    // 0x0081 is the predefined atom of the edit class; the final zero says that there is no
    // creation data.
    ControlStart(bytes, 2).Ordinal(0x0081).Text(u"text").Word(0);
    return bytes;
}

TEST(DialogTemplate, ReadsMenusCreationDataAndPaddingTheCompilerDoesNotWrite)
{
    const DialogTemplate dialog = ParseDialogTemplate(HandMadeTemplate().bytes());
    EXPECT_EQ(dialog.help_id, 7u);
    EXPECT_EQ(dialog.menu, ResourceName::Number(12));
    EXPECT_EQ(dialog.caption, "Caption");
    ASSERT_TRUE(dialog.font.has_value());
    EXPECT_EQ(dialog.font->weight, 700);
    EXPECT_TRUE(dialog.font->italic);
    EXPECT_EQ(dialog.font->charset, 2);
    EXPECT_EQ(dialog.font->typeface, "Sans");

    ASSERT_EQ(dialog.controls.size(), 2u);
    const auto& first = dialog.controls[0];
    EXPECT_EQ(first.help_id, 901u);
    EXPECT_EQ(first.x, -5);
    EXPECT_EQ(first.window_class, Predefined(PredefinedClass::Static)) << "a predefined class by its name";
    EXPECT_EQ(first.title, ResourceName::Number(42));
    EXPECT_THAT(first.creation_data, testing::ElementsAre(std::byte{0xC1}, std::byte{0xC2}, std::byte{0xC3}));
    const auto& second = dialog.controls[1];
    EXPECT_EQ(second.id, 2u);
    EXPECT_EQ(second.window_class, Predefined(PredefinedClass::Edit));
    EXPECT_EQ(second.title, Text("text"));
}

TEST(DialogTemplate, RefusesEveryTruncation)
{
    // The hand-made template adds cuts inside a menu number, creation data and the padding between
    // controls.
    const std::vector<std::vector<std::byte>> templates = {SampleData(platform::RT_DIALOG, 100),
                                                           HandMadeTemplate().bytes()};
    for (const auto& whole : templates) {
        for (std::size_t size = 0; size < whole.size(); ++size) {
            SCOPED_TRACE("truncated to " + std::to_string(size) + " of " + std::to_string(whole.size()) +
                         " bytes");
            // The empty fragment matches any message, so this checks the exception type and that
            // an offset is named.
            EXPECT_THAT(FormatErrorOf([&] { ParseDialogTemplate(platform::Bytes(whole.data(), size)); }),
                        NamesProblemAndOffset(""));
        }
    }
}

// A damaged input with its label for the trace and a fragment that the error message must contain.
struct DamagedTemplate {
    const char* what;
    std::vector<std::byte> bytes;
    const char* expected;
};

std::vector<DamagedTemplate> DamagedTemplates()
{
    // Builds a new template for each call, so a case carries its own damage and no other.
    auto patched = [](std::size_t offset, std::uint16_t value) {
        std::vector<std::byte> bytes = HandMadeTemplate().bytes();
        resource_test::PatchWord(bytes, offset, value);
        return bytes;
    };
    // The fixed fields take 18 bytes and the position and size 8, the menu ordinal 4 and the empty
    // class 2: 32 in all.
    const std::size_t caption = 32;  // after the fixed fields, the menu ordinal and the empty class
    // The header fills 64 bytes, already a multiple of four, and ControlStart writes 24 more, so
    // the class of the first control starts at 88.
    const std::size_t first_class = HandMadeHeader(2).AlignToDword().size() + 24;
    // From 88, "static" with its NUL takes 14 bytes, the title ordinal 4, the data size 2 and the
    // data 3. That gives 111, one byte short of the boundary at 112 where the second control
    // starts.
    const std::size_t padding = first_class + std::size_t{2} * 7 + 4 + 2 + 3;
    // A named object, because both iterators of the range below must come from the same vector;
    // two calls of HandMadeTemplate() would give two.
    ResourceBytes ends_in_padding = HandMadeTemplate();
    std::vector<std::byte> cut(ends_in_padding.bytes().begin(),
                               ends_in_padding.bytes().begin() + static_cast<std::ptrdiff_t>(padding));
    // The offsets follow the layout of HandMadeTemplate, so a change there moves them. 0xFFFF over
    // the first letter of "static" turns the text into an ordinal, and the next letter, 't', is
    // then read as the atom 0x74. 0xDC00 replaces the 'C' of the caption with a low surrogate that
    // has no high one before it.
    return {
        {"unknown extended version", patched(0, 2), "2 is not a known extended template version at offset 0"},
        {"a template of the older kind", patched(2, 0x0000), "only extended templates"},
        {"lone surrogate in the caption", patched(caption, 0xDC00), "lone UTF-16 surrogate at offset 32"},
        {"predefined atom that names no class", patched(first_class, 0xFFFF), "control 1, class"},
        {"control ending in the padding", cut,
         "control 2, padding before the control ends inside the alignment padding"},
    };
}

TEST(DialogTemplate, RefusesDamagedTemplatesNamingTheFault)
{
    // The trace names the case, since the failing line is the same for all of them.
    for (const DamagedTemplate& damaged : DamagedTemplates()) {
        SCOPED_TRACE(damaged.what);
        EXPECT_THAT(FormatErrorOf([&] { ParseDialogTemplate(damaged.bytes); }),
                    NamesProblemAndOffset(damaged.expected));
    }
}

}  // namespace
