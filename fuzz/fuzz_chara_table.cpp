// Feeds arbitrary bytes to the stored character table reader, both as raw
// stream bytes and as Base64 text. A table that reads must write and read
// back to the same entries.
#include "game/data/CharaTableReader.h"
#include "game/data/CharaTableWriter.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CharaEntityMap table;
    if (CharaTableReader::read({data, size}, table)) {
        CharaEntityMap again;
        std::vector<std::pair<std::string, CharaEntity>> entries(table.begin(), table.end());
        if (!CharaTableReader::read(CharaTableWriter::write(entries), again) ||
            !std::equal(table.begin(), table.end(), again.begin(), again.end()))
            std::abort();
    }
    CharaEntityMap fromText;
    (void)CharaTableReader::fromText({reinterpret_cast<const char*>(data), size}, fromText);
    return 0;
}
