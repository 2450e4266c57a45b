#pragma once

#include "game/data/CharaEntityMap.h"

#include <cstdint>
#include <string>
#include <vector>

// Writes the owned-character table as its stored byte stream: the records of
// a serialized map, written piecewise into a growable buffer, then the whole
// buffer including its zero tail.
class CharaTableWriter {
public:
    // The five type and library names this program writes. Readers ignore them.
    static constexpr const char* kMapClassName =
        "OrderedMap`2[[Text, VantrekCore],[CharaEntity, VantrekGame, Version=0.1.0.0, Culture=neutral, "
        "PublicKeyToken=null]]";
    static constexpr const char* kComparerClassName = "OrdinalTextComparer";
    static constexpr const char* kPairClassName = "Pair`2[[Text, VantrekCore],[CharaEntity, VantrekGame, "
                                                  "Version=0.1.0.0, Culture=neutral, PublicKeyToken=null]]";
    static constexpr const char* kPairArrayClassName =
        "Pair`2[[Text, VantrekCore],[CharaEntity, VantrekGame, Version=0.1.0.0, Culture=neutral, "
        "PublicKeyToken=null]][]";
    static constexpr const char* kLibraryName =
        "VantrekGame, Version=0.1.0.0, Culture=neutral, PublicKeyToken=null";

    // The whole buffer: stream bytes, then zeros up to its capacity.
    static std::vector<std::uint8_t> write(CharaEntries entries);
    // The buffer as Base64 text.
    static std::string toText(CharaEntries entries);
    // The capacity of the map's hash index after inserting this many keys.
    static std::int32_t hashSize(std::size_t entries);
};
