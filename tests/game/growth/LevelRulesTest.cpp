/*
 * Checks the level arithmetic alone, with no scene: what a step costs, which numbers a level has,
 * and how the step button's texts map to sizes. The cases cross level 1000, where table rows give
 * way to computed numbers, and go up to and past the cap of 9999.
 */
#include "game/growth/LevelRules.h"
#include "game/data/CmnChara.h"

#include <gtest/gtest.h>

#include <optional>

using Common::CmnChara;

namespace {

TEST(LevelRules, CostOfAStepFromALevel) {
    const auto& rows = CmnChara::charaLevelStatus();
    std::int64_t lastTableSteps = 0; // levels 995 to 999 take rows 994 to 998
    for (std::size_t row = 994; row <= 998; ++row)
        lastTableSteps += rows[row].exp;
    struct Case {
        std::int32_t level;
        std::int32_t steps;
        std::optional<std::int64_t> cost;
    };
    // Past the table the steps share one price set by the starting level: 995 + 10 pays five rows
    // and then 5 * 1,005,957,721, while a start at 1000 pays 1,006,025,595.
    const Case cases[] = {
        {1, 1, 100},
        {999, 1, 444'638'088},
        {995, 10, lastTableSteps + 5 * (5'957'721 + 1'000'000'000LL)},
        {1000, 1, 6'025'595 + 1'000'000'000LL},
        {2000, 100, 100 * (28'862'090 + 1'000'000'000LL)},
        {9989, 10, 10 * (1'093'754'240 + 1'000'000'000LL)}, // reaches 9999 exactly
        {9989, 100, std::nullopt},
        {9999, 1, std::nullopt},
        {0, 1, std::nullopt}, // no row fits a level below 1
        {-5, 10, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LevelRules::levelUpCost(c.level, c.steps), c.cost) << c.level << " + " << c.steps;
}

TEST(LevelRules, NumbersOfTheLevelReached) {
    struct Case {
        std::int32_t level;
        LevelRules::Stats stats;
    };
    // Above 1000 each level adds 1 hit point, 40 attack and 1 defence, so 1005 has 42,980 + 5 * 40
    // = 43,180 attack.
    const Case cases[] = {
        {1, {100, 10, 8}},
        {2, {105, 10, 8}},
        {999, {427'666, 42'766, 9'400}},
        {1000, {429'804, 42'980, 9'405}},
        {1001, {429'805, 43'020, 9'406}},
        {1005, {429'809, 43'180, 9'410}},
        {9999, {429'804 + 8'999, 42'980 + 8'999 * 40, 9'405 + 8'999}},
    };
    for (const Case& c : cases) {
        LevelRules::Stats s = LevelRules::statsAt(c.level);
        EXPECT_EQ(s.hitPointMax, c.stats.hitPointMax) << c.level;
        EXPECT_EQ(s.attack, c.stats.attack) << c.level;
        EXPECT_EQ(s.defence, c.stats.defence) << c.level;
    }
}

// A text outside the cycle counts as a step of 1 but has no next text. The match is
// case-sensitive, as X1 shows.
TEST(LevelRules, StepTexts) {
    EXPECT_EQ(LevelRules::stepSize("x1"), 1);
    EXPECT_EQ(LevelRules::stepSize("x10"), 10);
    EXPECT_EQ(LevelRules::stepSize("x100"), 100);
    EXPECT_EQ(LevelRules::stepSize("x1000"), 1);
    EXPECT_EQ(LevelRules::nextStepText("x1"), "x10");
    EXPECT_EQ(LevelRules::nextStepText("x10"), "x100");
    EXPECT_EQ(LevelRules::nextStepText("x100"), "x1");
    EXPECT_EQ(LevelRules::nextStepText("X1"), std::nullopt);
}

} // namespace
