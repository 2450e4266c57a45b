/*
 * Turns the step button's text into a number of levels, prices that many levels and gives the
 * stats of the level reached. A cost of none means the raise is impossible, so statsAt is meant
 * for levels that levelUpCost has accepted.
 */
#include "game/growth/LevelRules.h"

#include "game/data/CmnChara.h"

#include <cassert>
#include <cmath>

using Common::CmnChara;

namespace LevelRules {

namespace {

struct Step {
    std::string_view text;
    std::int32_t size;
};
constexpr Step kSteps[] = {{"x1", 1}, {"x10", 10}, {"x100", 100}};
constexpr std::int32_t kTableLevels = 999; // the last level whose row gives the cost

} // namespace

std::int32_t stepSize(std::string_view text) {
    for (const Step& s : kSteps)
        if (s.text == text)
            return s.size;
    return 1;
}

std::optional<std::string_view> nextStepText(std::string_view text) {
    // The remainder wraps the last step to the first: index 2 gives 3 % 3 = 0, so "x100" leads to
    // "x1".
    for (std::size_t i = 0; i < std::size(kSteps); ++i)
        if (kSteps[i].text == text)
            return kSteps[(i + 1) % std::size(kSteps)].text;
    return std::nullopt;
}

std::optional<std::int64_t> levelUpCost(std::int32_t level, std::int32_t steps) {
    // The sum is widened to 64 bits, so a huge stored level cannot overflow before the comparison.
    if (level < 1 || steps < 1 || std::int64_t{level} + steps > kMaxLevel)
        return std::nullopt;
    const auto& rows = CmnChara::charaLevelStatus();
    // The same for every step of the press: the level before it, not the one passed.
    const auto highStep =
        static_cast<std::int64_t>(std::pow(static_cast<double>(level), 2.26)) + 1'000'000'000;
    std::int64_t cost = 0;
    for (std::int32_t k = 0; k < steps; ++k) {
        std::int32_t from = level + k;
        // Ten steps from level 995 add five rows, 995 to 999, and five times highStep.
        cost += from <= kTableLevels ? rows[static_cast<std::size_t>(from - 1)].exp : highStep;
    }
    return cost;
}

Stats statsAt(std::int32_t level) {
    assert(level >= 1 && level <= kMaxLevel);
    const auto& rows = CmnChara::charaLevelStatus();
    if (level <= kTableLevels) {
        const CharaEntity& row = rows[static_cast<std::size_t>(level - 1)];
        return {row.hitPointMax, row.attack, row.defence};
    }
    const CharaEntity& top = rows.back();
    // Level 1000 gives 0 and so the last row unchanged; level 1005 adds 5 hit points, 200 attack
    // and 5 defence.
    std::int32_t above = level - 1000;
    return {top.hitPointMax + above, top.attack + above * 40, top.defence + above};
}

} // namespace LevelRules
