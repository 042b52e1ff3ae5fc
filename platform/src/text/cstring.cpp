// Text: CString and the UTF-8 character counting that edits and their limits use.
//
// CString's members that need more than the header: the string look-up and printf formatting.
#include "platform/cstring.h"

#include <cstdarg>
#include <cstdio>

#include "platform/resource_search.h"

BOOL CString::LoadString(UINT id)
{
    return platform::LoadStringOnPath(id, text_) ? TRUE : FALSE;
}

void CString::Format(const char* format, ...)
{
    if (format == nullptr) {
        text_.clear();
        return;
    }
    // Most texts fit the first attempt; a longer one is measured there and formatted again.
    char buffer[256];
    va_list args;
    va_start(args, format);
    // The analyser of clang-tidy 14 sometimes loses the va_start just above (it depends on which
    // files one run of it reads together), hence the suppressions.
    // NOLINTNEXTLINE(clang-analyzer-valist.Uninitialized)
    const int length = std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    if (length < 0) {
        text_.clear();
    } else if (static_cast<std::size_t>(length) < sizeof buffer) {
        text_.assign(buffer, static_cast<std::size_t>(length));
    } else {
        text_.resize(static_cast<std::size_t>(length));
        va_start(args, format);
        // NOLINTNEXTLINE(clang-analyzer-valist.Uninitialized)
        std::vsnprintf(text_.data(), text_.size() + 1, format, args);
        va_end(args);
    }
}
