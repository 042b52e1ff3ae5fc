// A string-table block: sixteen texts, each a WORD count of UTF-16 code units followed by the
// units, with nothing after the sixteenth.
#include "resources/string_block.h"

#include <string>

#include "platform/resource_format.h"
#include "resources/byte_reader.h"
#include "resources/utf16.h"

namespace platform {

namespace {

constexpr unsigned kStringsPerBlock = 16;

// Checks the block and hands each string's code units, with its offset, to `visit`.
template <class Visit>
void WalkBlock(Bytes block, Visit visit)
{
    detail::ByteReader reader(block, "string block");
    for (unsigned i = 0; i < kStringsPerBlock; ++i) {
        reader.SetPart("string", i);
        const WORD length = reader.Word("length");
        const std::size_t start = reader.position();
        const Bytes units = reader.Take(std::size_t{length} * 2, "text");
        if (const auto bad = detail::Utf16LeToUtf8(units, nullptr)) {
            reader.Fail("text", "holds a lone UTF-16 surrogate", start + 2 * *bad);
        }
        visit(i, units);
    }
    reader.ClearPart();
    if (!reader.AtEnd()) {
        reader.Fail("", std::to_string(reader.remaining()) + " bytes follow the sixteenth string",
                    reader.position());
    }
}

}  // namespace

StringBlock ParseStringBlock(Bytes data)
{
    StringBlock strings;
    WalkBlock(data,
              [&strings](unsigned index, Bytes units) { detail::Utf16LeToUtf8(units, &strings[index]); });
    return strings;
}

void detail::StringFromBlock(Bytes block, unsigned index, std::string& out)
{
    out.clear();
    Bytes wanted;
    WalkBlock(block, [&wanted, index](unsigned i, Bytes units) {
        if (i == index) wanted = units;
    });
    Utf16LeToUtf8(wanted, &out);
}

}  // namespace platform
