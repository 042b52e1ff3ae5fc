// Control-initialisation data: records of control id, message, byte count and bytes, packed
// without padding, the list closed by a control id of 0.
#include <string>

#include "platform/resource_format.h"
#include "resources/byte_reader.h"

namespace platform {

std::vector<ControlInitRecord> ParseControlInit(Bytes data)
{
    detail::ByteReader reader(data, "control-initialisation data");
    std::vector<ControlInitRecord> records;
    for (std::size_t index = 1;; ++index) {
        reader.SetPart("record", index);
        if (reader.AtEnd())
            reader.Fail("list", "ends without the terminating control id 0", reader.position());
        ControlInitRecord record;
        record.control_id = reader.Word("control id");
        if (record.control_id == 0) return records;
        record.message = reader.Word("message");
        const DWORD length = reader.Dword("data length");
        const Bytes bytes = reader.Take(length, "data");
        record.data.assign(bytes.begin(), bytes.end());
        records.push_back(std::move(record));
    }
}

}  // namespace platform
