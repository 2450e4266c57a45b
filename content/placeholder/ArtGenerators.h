#pragma once

#include "content/placeholder/PixelCanvas.h"

#include <optional>
#include <string>
#include <string_view>

namespace placeholder {

// A monster picture's name, "mon_GG_NNN" with an optional variant suffix
// ("r", "r2", "rr").
struct MonsterName {
    int group = 0;
    int picture = 0;
    std::string variant;
};
std::optional<MonsterName> parseMonsterName(std::string_view name);

enum class MonsterKind { Ordinary, Boss };

// Stable 32-bit hash of a name, so a picture is the same on every run.
std::uint32_t nameHash(std::string_view text);

// Each returns null-free pixels sized for its kind of picture.
PixelCanvas drawCharacter(std::string_view name); // "" draws the blank cell
PixelCanvas drawMonster(const MonsterName& name, MonsterKind kind);
// "back_…" and "gacha_back".
std::optional<PixelCanvas> drawBackground(std::string_view name);
// "vgnt_…" and "vgnt_…_null".
std::optional<PixelCanvas> drawVignette(std::string_view name);
// Titles, items, capsules, buttons, medals, stamps, markers, frames.
std::optional<PixelCanvas> drawInterface(std::string_view name);
// One cell of the digit sheet: "0" … "9", "." or "-".
PixelCanvas drawDigit(char ch);

} // namespace placeholder
