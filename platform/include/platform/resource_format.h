// The reader of compiled resource files (the standard binary .res format).
//
// A module carries its resources as the bytes of one .res file. ResourceTable::Parse indexes
// those bytes; the Parse... functions turn one resource's bytes into a dialog template, a block of
// sixteen strings or the control-initialisation records of a dialog. Every function here is a pure
// function of its input: it never reads outside the span it is given, and malformed data raises
// ResourceFormatError with a message that names what is wrong and where.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/types.h"

namespace platform {

class PLATFORM_API ResourceFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

using Bytes = std::span<const std::byte>;

// Resource types by number.
inline constexpr WORD RT_DIALOG = 5;
inline constexpr WORD RT_STRING = 6;
inline constexpr WORD RT_RCDATA = 10;
inline constexpr WORD RT_DLGINIT = 240;

// A resource type or name: a number (ordinal) or a text (UTF-8 here, UTF-16 in the file).
struct ResourceName {
    std::optional<WORD> ordinal;
    std::string name;

    static ResourceName Number(WORD value) { return {value, {}}; }
    bool IsNumber(WORD value) const { return ordinal == value; }
    friend bool operator==(const ResourceName&, const ResourceName&) = default;
};

struct Resource {
    ResourceName type;
    ResourceName name;
    WORD language = 0;
    Bytes data;
};

// The index of one .res file. Holds spans into the bytes it was parsed from, which must outlive it.
class PLATFORM_API ResourceTable {
public:
    static ResourceTable Parse(Bytes file);

    // The first resource of this numeric type and numeric id, or nullptr.
    const Resource* Find(WORD type, WORD id) const;
    const std::vector<Resource>& entries() const { return entries_; }

private:
    std::vector<Resource> entries_;
};

// Predefined window classes of dialog controls, by the atom a template names them with.
enum class PredefinedClass : WORD {
    Button = 0x0080,
    Edit = 0x0081,
    Static = 0x0082,
    ListBox = 0x0083,
    ScrollBar = 0x0084,
    ComboBox = 0x0085
};

struct ControlClass {
    std::optional<PredefinedClass> predefined;  // set when the template names a predefined atom
    std::string name;                           // otherwise the class name, for example a class id in braces
    friend bool operator==(const ControlClass&, const ControlClass&) = default;
};

struct DialogControlTemplate {
    DWORD help_id = 0;
    DWORD ex_style = 0;
    DWORD style = 0;
    short x = 0, y = 0, cx = 0, cy = 0;
    DWORD id = 0;
    ControlClass window_class;
    ResourceName title;  // usually a text; a number names a resource (an icon, say)
    std::vector<std::byte> creation_data;
};

struct DialogFont {
    WORD point_size = 0;
    WORD weight = 0;
    bool italic = false;
    BYTE charset = 0;
    std::string typeface;
};

// An extended dialog template (version 1, signature 0xFFFF).
struct DialogTemplate {
    DWORD help_id = 0;
    DWORD ex_style = 0;
    DWORD style = 0;
    short x = 0, y = 0, cx = 0, cy = 0;
    ResourceName menu;          // empty name and no ordinal: none
    ResourceName window_class;  // empty name and no ordinal: the standard dialog class
    std::string caption;
    std::optional<DialogFont> font;  // present when the style has DS_SETFONT
    std::vector<DialogControlTemplate> controls;
};

PLATFORM_API DialogTemplate ParseDialogTemplate(Bytes data);

// One string-table block: resource id b holds the strings (b - 1) * 16 to (b - 1) * 16 + 15.
// An absent string is the empty text.
using StringBlock = std::array<std::string, 16>;
PLATFORM_API StringBlock ParseStringBlock(Bytes data);

// One record of a dialog's control-initialisation data (resource type 240, same id as the
// dialog): what to load into the control with this id when the dialog creates it.
struct ControlInitRecord {
    WORD control_id = 0;
    WORD message = 0;
    std::vector<std::byte> data;
};
PLATFORM_API std::vector<ControlInitRecord> ParseControlInit(Bytes data);

}  // namespace platform
