// The extended dialog template: a fixed header, menu, class, caption and (with DS_SETFONT) the
// font, then the controls, each starting on a four-byte boundary of the template.
#include <algorithm>
#include <cctype>
#include <string>

#include "platform/resource_format.h"
#include "platform/styles.h"
#include "resources/byte_reader.h"

namespace platform {

namespace {

constexpr WORD kExtendedSignature = 0xFFFF;
constexpr WORD kExtendedVersion = 1;
// Fixed fields (24 bytes), one-unit class and title, and the creation-data size.
constexpr std::size_t kSmallestControl = 24 + 2 + 2 + 2;

struct PredefinedName {
    PredefinedClass atom;
    const char* name;
};
constexpr PredefinedName kPredefinedNames[] = {
    {PredefinedClass::Button, "button"},       {PredefinedClass::Edit, "edit"},
    {PredefinedClass::Static, "static"},       {PredefinedClass::ListBox, "listbox"},
    {PredefinedClass::ScrollBar, "scrollbar"}, {PredefinedClass::ComboBox, "combobox"},
};

// `lower` must already be in lower case, since only `text` is folded. Both lengths count: "BUTTON"
// equals "button", but "buttons" does not.
bool EqualsIgnoringCase(const std::string& text, const char* lower)
{
    return std::equal(text.begin(), text.end(), lower, lower + std::char_traits<char>::length(lower),
                      [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

// A predefined class may be named by its atom or by its name; both come out as the atom.
ControlClass ReadControlClass(detail::ByteReader& reader)
{
    // Kept so that an error points at the start of the class field, not at the byte after it.
    const std::size_t start = reader.position();
    const ResourceName name = reader.NameOrOrdinal("class");
    for (const PredefinedName& known : kPredefinedNames) {
        if (name.IsNumber(static_cast<WORD>(known.atom))) return {known.atom, {}};
        if (!name.ordinal && EqualsIgnoringCase(name.name, known.name)) return {known.atom, {}};
    }
    // An ordinal that gets here matched no predefined atom and is an error, whereas an unmatched
    // text is accepted as the name of some other class.
    if (name.ordinal)
        reader.Fail("class", "names no predefined class (atom " + std::to_string(*name.ordinal) + ")", start);
    if (name.name.empty()) reader.Fail("class", "is empty", start);
    return {std::nullopt, name.name};
}

DialogFont ReadFont(detail::ByteReader& reader)
{
    DialogFont font;
    font.point_size = reader.Word("font point size");
    font.weight = reader.Word("font weight");
    font.italic = reader.Byte("font italic flag") != 0;
    font.charset = reader.Byte("font character set");
    font.typeface = reader.Utf16String("font typeface");
    return font;
}

// Reads the fields in their stored order, so no two reads may be swapped. Padding is skipped
// before a control, not after it: creation data that ends at offset 61 puts the next control at
// 64, while the last control needs no padding behind it. The reader must span the whole template,
// because alignment counts from the start of its span.
DialogControlTemplate ReadControl(detail::ByteReader& reader)
{
    DialogControlTemplate control;
    reader.AlignToDword("padding before the control");
    control.help_id = reader.Dword("help id");
    control.ex_style = reader.Dword("extended style");
    control.style = reader.Dword("style");
    control.x = reader.Short("x");
    control.y = reader.Short("y");
    control.cx = reader.Short("width");
    control.cy = reader.Short("height");
    control.id = reader.Dword("id");
    control.window_class = ReadControlClass(reader);
    control.title = reader.NameOrOrdinal("title");
    const WORD creation_size = reader.Word("creation data size");
    // A size of 0 takes nothing and leaves the creation data empty.
    const Bytes creation = reader.Take(creation_size, "creation data");
    control.creation_data.assign(creation.begin(), creation.end());
    return control;
}

}  // namespace

DialogTemplate ParseDialogTemplate(Bytes data)
{
    detail::ByteReader reader(data, "dialog template");
    const WORD version = reader.Word("version");
    const WORD signature = reader.Word("signature");
    // The signature is checked before the version, although it is stored after it: without the
    // signature, the first word is no version number, and reporting it as one would mislead. Both
    // words are already consumed, so the errors give their fixed offsets, 2 and 0.
    if (signature != kExtendedSignature) {
        reader.Fail("signature", "is not that of an extended template; only extended templates can be read",
                    2);
    }
    if (version != kExtendedVersion) {
        reader.Fail("version", std::to_string(version) + " is not a known extended template version", 0);
    }

    DialogTemplate dialog;
    dialog.help_id = reader.Dword("help id");
    dialog.ex_style = reader.Dword("extended style");
    dialog.style = reader.Dword("style");
    const WORD control_count = reader.Word("control count");
    dialog.x = reader.Short("x");
    dialog.y = reader.Short("y");
    dialog.cx = reader.Short("width");
    dialog.cy = reader.Short("height");
    dialog.menu = reader.NameOrOrdinal("menu");
    // Unlike a control's class, this one is kept as read, and an ordinal is not checked against
    // the predefined classes.
    dialog.window_class = reader.NameOrOrdinal("window class");
    dialog.caption = reader.Utf16String("caption");
    // The font fields are present only when this style bit is set. Reading them without it would
    // consume bytes of the first control.
    if (dialog.style & DS_SETFONT) dialog.font = ReadFont(reader);

    // The count is only a claim: reserve no more than the remaining bytes could hold.
    dialog.controls.reserve(std::min<std::size_t>(control_count, reader.remaining() / kSmallestControl));
    // A count larger than the data holds ends in a ResourceFormatError from the first read that
    // runs short, so no partial dialog is returned. Controls are numbered from 1 in messages.
    for (WORD i = 0; i < control_count; ++i) {
        reader.SetPart("control", i + 1u);
        dialog.controls.push_back(ReadControl(reader));
    }
    return dialog;
}

}  // namespace platform
