# Turns a .res file into a C++ source that hands its bytes out through PlatformModuleResources.
# Run as: cmake -DINPUT=file.res -DOUTPUT=file.cpp -P EmbedResources.cmake
file(READ "${INPUT}" hex HEX)
string(LENGTH "${hex}" hex_length)
math(EXPR byte_count "${hex_length} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REGEX REPLACE "((0x..,){24})" "\\1\n    " bytes "${bytes}")
file(WRITE "${OUTPUT}" "// Generated from ${INPUT}; do not edit.
#include <cstddef>

namespace {
alignas(4) const unsigned char kResourceBytes[${byte_count} + 1] = {
    ${bytes}
};
}  // namespace

extern \"C\" __attribute__((visibility(\"default\"))) const unsigned char* PlatformModuleResources(std::size_t* size)
{
    *size = ${byte_count};
    return kResourceBytes;
}
")
