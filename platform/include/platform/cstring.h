// CString: the class library's text value, UTF-8 inside.
//
// LoadString fetches a string resource along the resource search path (see module_state.h); an
// identifier that no module holds, or one above 65535, gives the empty text and reports FALSE.
#pragma once

#include <string>
#include <string_view>

#include "platform/types.h"

class PLATFORM_API CString {
public:
    CString() = default;
    CString(const char* text) : text_(text ? text : "") {}  // NOLINT(google-explicit-constructor)
    CString(std::string text) : text_(std::move(text)) {}   // NOLINT(google-explicit-constructor)
    CString(std::string_view text) : text_(text) {}         // NOLINT(google-explicit-constructor)

    // Replaces the text by the string resource `id`; TRUE when a module held a non-empty text.
    BOOL LoadString(UINT id);

    // printf-style formatting; the arguments are checked against the format at compile time.
    void Format(const char* format, ...) __attribute__((format(printf, 2, 3)));

    int GetLength() const { return static_cast<int>(text_.size()); }
    BOOL IsEmpty() const { return text_.empty() ? TRUE : FALSE; }
    void Empty() { text_.clear(); }
    int Compare(const char* other) const { return text_.compare(other ? other : ""); }

    CString& operator+=(const CString& other)
    {
        text_ += other.text_;
        return *this;
    }
    CString& operator+=(const char* other)
    {
        text_ += other ? other : "";
        return *this;
    }
    friend CString operator+(CString left, const CString& right)
    {
        left += right;
        return left;
    }

    operator LPCTSTR() const { return text_.c_str(); }  // NOLINT(google-explicit-constructor)
    const std::string& str() const { return text_; }

    friend bool operator==(const CString& a, const CString& b) { return a.text_ == b.text_; }
    friend bool operator==(const CString& a, const char* b) { return a.text_ == (b ? b : ""); }
    friend auto operator<=>(const CString& a, const CString& b) { return a.text_ <=> b.text_; }

private:
    std::string text_;
};
