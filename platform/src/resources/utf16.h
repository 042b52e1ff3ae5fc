// UTF-16 to UTF-8, as the resource reader needs it.
//
// Resource files store text as little-endian UTF-16. Conversion pairs surrogates into one code
// point; a surrogate without its partner is reported, never replaced or passed through.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "platform/resource_format.h"

namespace platform::detail {

// Converts `units` (little-endian UTF-16, an even number of bytes) and appends the result to *out;
// with out null it only checks. Returns the index of the first lone surrogate, counted in code
// units, or nullopt when the text is well formed. On a lone surrogate *out may hold a prefix.
std::optional<std::size_t> Utf16LeToUtf8(Bytes units, std::string* out);

// The code unit at `index` of little-endian UTF-16 bytes.
inline char16_t Utf16UnitAt(Bytes units, std::size_t index)
{
    const auto low = static_cast<unsigned>(units[2 * index]);
    const auto high = static_cast<unsigned>(units[2 * index + 1]);
    return static_cast<char16_t>(low | (high << 8));
}

}  // namespace platform::detail
