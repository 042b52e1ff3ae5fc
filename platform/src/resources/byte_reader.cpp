// Reads fields one byte at a time; a read that would leave the span is the one error it knows
// besides malformed text.
#include "resources/byte_reader.h"

#include "resources/utf16.h"

namespace platform::detail {

ByteReader::ByteReader(Bytes bytes, const char* subject, std::size_t base_offset)
    : bytes_(bytes), subject_(subject), base_offset_(base_offset)
{
}

// `position` counts from the start of the span; the base offset is added here, so callers must not
// add it. With part "control" 3, a message reads "dialog template: control 3, title is not
// terminated by a NUL character at offset 58".
void ByteReader::Fail(std::string_view field, std::string_view problem, std::size_t position) const
{
    std::string message = std::string(subject_) + ": ";
    if (part_label_) message += std::string(part_label_) + " " + std::to_string(part_number_) + ", ";
    if (!field.empty()) message.append(field).append(" ");
    message.append(problem);
    message += " at offset " + std::to_string(base_offset_ + position);
    throw ResourceFormatError(message);
}

void ByteReader::Require(std::size_t count, std::string_view field) const
{
    // Comparing with what remains, rather than adding `count` to the position, keeps a huge count
    // from overflowing.
    if (count > remaining()) {
        Fail(field,
             "needs " + std::to_string(count) + " bytes but only " + std::to_string(remaining()) +
                 " remain (truncated)",
             position_);
    }
}

BYTE ByteReader::Byte(std::string_view field)
{
    Require(1, field);
    return static_cast<BYTE>(bytes_[position_++]);
}

WORD ByteReader::Word(std::string_view field)
{
    Require(2, field);
    const auto low = static_cast<unsigned>(bytes_[position_]);
    const auto high = static_cast<unsigned>(bytes_[position_ + 1]);
    position_ += 2;
    return static_cast<WORD>(low | (high << 8));
}

DWORD ByteReader::Dword(std::string_view field)
{
    Require(4, field);
    DWORD value = 0;
    // Starts at the highest byte: 78 56 34 12 gives 0x12345678.
    for (int i = 3; i >= 0; --i) value = (value << 8) | static_cast<DWORD>(bytes_[position_ + i]);
    position_ += 4;
    return value;
}

// Returns a view into the reader's bytes, not a copy, so it lasts only as long as they do.
Bytes ByteReader::Take(std::size_t count, std::string_view field)
{
    Require(count, field);
    const Bytes taken = bytes_.subspan(position_, count);
    position_ += count;
    return taken;
}

void ByteReader::AlignToDword(std::string_view field)
{
    // Position 6 needs 2 bytes; position 8 needs none, because the outer modulo turns 4 into 0.
    const std::size_t padding = (4 - position_ % 4) % 4;
    if (padding > remaining()) Fail(field, "ends inside the alignment padding (bad alignment)", position_);
    position_ += padding;
}

std::string ByteReader::Utf16String(std::string_view field)
{
    const std::size_t start = position_;
    std::size_t end = start;
    while (true) {
        // Also catches a single odd byte left at the end.
        if (bytes_.size() - end < 2) Fail(field, "is not terminated by a NUL character", start);
        if (bytes_[end] == std::byte{0} && bytes_[end + 1] == std::byte{0}) break;
        end += 2;
    }
    std::string text;
    // `bad` counts UTF-16 units, hence the doubling to get a byte offset.
    if (const auto bad = Utf16LeToUtf8(bytes_.subspan(start, end - start), &text)) {
        Fail(field, "holds a lone UTF-16 surrogate", start + 2 * *bad);
    }
    position_ = end + 2;
    return text;
}

ResourceName ByteReader::NameOrOrdinal(std::string_view field)
{
    const std::size_t start = position_;
    // Any other first word already belongs to the text, so the position goes back before the
    // string is read.
    if (Word(field) == 0xFFFF) return ResourceName::Number(Word(field));
    position_ = start;
    return ResourceName{std::nullopt, Utf16String(field)};
}

}  // namespace platform::detail
