#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// Level-up: what a step of 1, 10 or 100 levels costs from the EXP pool and
// the numbers of the level it reaches. Costs are signed 64-bit.
namespace LevelRules {

inline constexpr std::int32_t kMaxLevel = 9999;

// The character screen's step text: "x1", "x10" or "x100"; any other text
// counts as 1.
std::int32_t stepSize(std::string_view text);
// "x1" to "x10" to "x100" to "x1"; none for any other text.
std::optional<std::string_view> nextStepText(std::string_view text);

// The cost of `steps` levels from `level`: each step from a level up to 999
// costs that level's row exp, each from 1000 on ⌊level^2.26⌋ + 1,000,000,000
// with the level before the press. None when the steps would pass level
// 9999, or when the level is below 1 (a record no level row fits).
std::optional<std::int64_t> levelUpCost(std::int32_t level, std::int32_t steps);

struct Stats {
    std::int32_t hitPointMax;
    std::int32_t attack;
    std::int32_t defence;
};
// The numbers of a level from 1 to 9999: its row up to 1000, above that row
// 999's plus 1 hit point, 40 attack and 1 defence a level.
Stats statsAt(std::int32_t level);

} // namespace LevelRules
