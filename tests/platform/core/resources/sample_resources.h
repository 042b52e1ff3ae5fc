// The bytes of samples.rc as the build compiled it, and the resources in them.
#pragma once

#include <cstddef>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

#include <platform/resource_format.h>

namespace resource_test {

inline const std::vector<std::byte>& SampleFile()
{
    static const std::vector<std::byte> bytes = [] {
        std::ifstream file(SAMPLE_RES_PATH, std::ios::binary);
        if (!file) throw std::runtime_error("cannot read " SAMPLE_RES_PATH);
        std::vector<char> chars((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        std::vector<std::byte> result(chars.size());
        for (std::size_t i = 0; i < chars.size(); ++i)
            result[i] = std::byte(static_cast<unsigned char>(chars[i]));
        return result;
    }();
    return bytes;
}

inline const platform::ResourceTable& SampleTable()
{
    static const platform::ResourceTable table = platform::ResourceTable::Parse(SampleFile());
    return table;
}

// The data of a numbered sample resource, copied so that a test may damage it.
inline std::vector<std::byte> SampleData(WORD type, WORD id)
{
    const platform::Resource* resource = SampleTable().Find(type, id);
    if (resource == nullptr) throw std::runtime_error("samples.rc lacks a resource it should have");
    return {resource->data.begin(), resource->data.end()};
}

}  // namespace resource_test
