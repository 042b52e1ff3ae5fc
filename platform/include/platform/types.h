// The basic value types of the class library, under the names that code written for it uses.
//
// Everything here is plain data: fixed-width integers, the boolean convention (TRUE is 1,
// FALSE is 0, any nonzero value counts as true), colour values laid out as 0x00BBGGRR, and the
// opaque handle types. A handle is never dereferenced by its user; the layer maps it to the
// record it names and refuses handles it does not know.
#pragma once

#include <cstddef>
#include <cstdint>

using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using UINT = unsigned int;
using INT = int;
using LONG = std::int32_t;
using BOOL = int;
using UINT_PTR = std::uintptr_t;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;
using LPVOID = void*;
using LPCTSTR = const char*;
using LPTSTR = char*;
using COLORREF = std::uint32_t;

inline constexpr BOOL TRUE = 1;
inline constexpr BOOL FALSE = 0;

namespace platform {
class Module;
}

// A module handle names a loaded module (the executable or a library) and its resources.
using HINSTANCE = platform::Module*;
using HMODULE = HINSTANCE;

// A window handle names one window record of the window manager. Handles are never reused, so a
// handle of a destroyed window stays invalid for good.
struct WindowHandleTag;
using HWND = WindowHandleTag*;

constexpr WORD LOWORD(std::uintptr_t value)
{
    return static_cast<WORD>(value & 0xFFFFu);
}
constexpr WORD HIWORD(std::uintptr_t value)
{
    return static_cast<WORD>((value >> 16) & 0xFFFFu);
}
constexpr WPARAM MAKEWPARAM(WORD low, WORD high)
{
    return WPARAM{low} | (WPARAM{high} << 16);
}

constexpr COLORREF RGB(BYTE red, BYTE green, BYTE blue)
{
    return COLORREF{red} | (COLORREF{green} << 8) | (COLORREF{blue} << 16);
}
constexpr BYTE GetRValue(COLORREF colour)
{
    return static_cast<BYTE>(colour & 0xFFu);
}
constexpr BYTE GetGValue(COLORREF colour)
{
    return static_cast<BYTE>((colour >> 8) & 0xFFu);
}
constexpr BYTE GetBValue(COLORREF colour)
{
    return static_cast<BYTE>((colour >> 16) & 0xFFu);
}

// Marks what a shared library of this project exports; everything else is hidden.
#define PLATFORM_EXPORT_SYMBOL __attribute__((visibility("default")))

// What the class-library core exports from its shared library.
#define PLATFORM_API PLATFORM_EXPORT_SYMBOL
