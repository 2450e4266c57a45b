#pragma once

#include "engine/core/Settings.h"
#include "game/data/CharaEntityMap.h"

#include <cstdint>
#include <span>
#include <string_view>

// Reads a stored owned-character table: any well-formed serialized map from
// text to CharaEntity, whatever names its writer gave the map, comparer,
// pair and library, up to its message end. What follows is ignored.
class CharaTableReader {
public:
    // On failure out is left unchanged and the reason says what was wrong.
    [[nodiscard]] static engine::Status read(std::span<const std::uint8_t> bytes, CharaEntityMap& out);
    [[nodiscard]] static engine::Status fromText(std::string_view text, CharaEntityMap& out);
};
