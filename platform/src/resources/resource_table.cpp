// Resources: reading the binary .res format (entries, dialog templates, string blocks, control
// initialisation data) and finding a resource along the module search path.
//
// The index of a .res file: a run of entries, each a header (sizes, type, name, language and
// bookkeeping fields) followed by the data, every entry starting on a four-byte boundary. The
// first entry is an empty marker that says the file is of the 32-bit kind.
#include <string>

#include "platform/resource_format.h"
#include "resources/byte_reader.h"

namespace platform {

namespace {

// DataSize, HeaderSize, two ordinals, then the five fixed fields after the names.
constexpr DWORD kSmallestHeader = 4 + 4 + 4 + 4 + 16;

struct EntryHeader {
    DWORD data_size = 0;
    DWORD header_size = 0;
    Resource resource;
};

// Reads the header of the entry at `start`, which lies on a four-byte boundary of the file.
EntryHeader ReadHeader(Bytes file, std::size_t start, std::size_t index)
{
    detail::ByteReader sizes(file.subspan(start), "resource file", start);
    sizes.SetPart("entry", index);
    EntryHeader header;
    header.data_size = sizes.Dword("data size");
    header.header_size = sizes.Dword("header size");
    if (header.header_size % 4 != 0) sizes.Fail("header size", "is not a multiple of 4 (bad alignment)", 4);
    if (header.header_size < kSmallestHeader) sizes.Fail("header size", "is too small for its fields", 4);
    if (header.header_size > file.size() - start) sizes.Fail("header", "runs past the end of the file", 0);

    detail::ByteReader fields(file.subspan(start, header.header_size), "resource file", start);
    fields.SetPart("entry", index);
    fields.Take(8, "sizes");
    header.resource.type = fields.NameOrOrdinal("type");
    header.resource.name = fields.NameOrOrdinal("name");
    fields.AlignToDword("padding after the name");
    fields.Dword("data version");
    fields.Word("memory flags");
    header.resource.language = fields.Word("language");
    fields.Dword("version");
    fields.Dword("characteristics");
    if (!fields.AtEnd()) fields.Fail("header size", "does not match the fields of the header", 4);
    return header;
}

bool IsLeadingMarker(const EntryHeader& header)
{
    return header.data_size == 0 && header.resource.type.IsNumber(0) && header.resource.name.IsNumber(0);
}

}  // namespace

ResourceTable ResourceTable::Parse(Bytes file)
{
    ResourceTable table;
    std::size_t start = 0;
    for (std::size_t index = 0; index == 0 || start < file.size(); ++index) {
        EntryHeader header = ReadHeader(file, start, index);
        const std::size_t data_start = start + header.header_size;
        detail::ByteReader data(file.subspan(data_start), "resource file", data_start);
        data.SetPart("entry", index);
        header.resource.data = data.Take(header.data_size, "data");
        data.AlignToDword("padding after the data");
        if (index == 0) {
            if (!IsLeadingMarker(header)) {
                throw ResourceFormatError(
                    "resource file: the leading empty entry of a 32-bit resource file is missing at offset "
                    "0");
            }
        } else {
            table.entries_.push_back(std::move(header.resource));
        }
        start = data_start + data.position();
    }
    return table;
}

const Resource* ResourceTable::Find(WORD type, WORD id) const
{
    for (const Resource& entry : entries_) {
        if (entry.type.IsNumber(type) && entry.name.IsNumber(id)) return &entry;
    }
    return nullptr;
}

}  // namespace platform
