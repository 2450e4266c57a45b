#include "game/gacha/GachaRules.h"
#include "engine/core/Log.h"
#include "game/data/CmnChara.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

using Common::CmnChara;
using GachaRules::Flavor;

namespace {

CharaEntity record(std::int32_t level, std::int32_t magic) {
    return CharaEntity(level, 100, 100, 10, 8, magic, 100);
}

TEST(GachaRules, FlavourChanceBySliderValue) {
    const std::map<std::int32_t, std::int32_t> chance{{-4, 20}, {-3, 40}, {-2, 30}, {-1, 20}, {0, 20},
                                                      {1, 20},  {2, 30},  {3, 40},  {4, 20}};
    for (auto [v, h] : chance)
        EXPECT_EQ(GachaRules::flavorChance(v), h) << v;
}

// Without a slider set, a draw is one uniform number over the roster and
// nothing else: the generator is left where one draw of [0, 83) leaves it.
TEST(GachaRules, WithoutFlavourADrawIsOneUniformNumber) {
    CharaEntityMap table;
    table.insertOrAssign(CmnChara::id()[0], record(50, 3));
    GachaRules::Drawer drawer;
    engine::Random random(12345);
    engine::Random mirror(12345);
    std::vector<int> counts(CmnChara::kRosterSize);
    const int perEntry = 1000;
    for (std::size_t i = 0; i < CmnChara::kRosterSize * perEntry; ++i) {
        std::string id = drawer.draw(random, table, {});
        ASSERT_EQ(id, CmnChara::id()[static_cast<std::size_t>(mirror.next(83))]);
        ++counts[static_cast<std::size_t>(std::find(CmnChara::id().begin(), CmnChara::id().end(), id) -
                                          CmnChara::id().begin())];
    }
    EXPECT_EQ(random.next(1'000'000), mirror.next(1'000'000));
    for (std::size_t i = 0; i < counts.size(); ++i) // about 5 standard deviations
        EXPECT_NEAR(counts[i], perEntry, 160) << CmnChara::id()[i];
}

// Four owned characters; the walk orders them by the chosen value, ties in
// table order, and takes entry k with chance (1 - h)^k × h.
class Walk : public ::testing::Test {
protected:
    Walk() {
        // Levels 5, 9, 9, 1; magic 2, 1, 3, 2.
        const std::pair<std::int32_t, std::int32_t> numbers[] = {{5, 2}, {9, 1}, {9, 3}, {1, 2}};
        for (std::size_t i = 0; i < 4; ++i) {
            ids.push_back(CmnChara::id()[10 + i]);
            table.insertOrAssign(ids.back(), record(numbers[i].first, numbers[i].second));
        }
        engine::Log::instance().setEchoToStderr(false);
        engine::Log::instance().setCapture(true);
        engine::Log::instance().clearCaptured();
    }
    ~Walk() override {
        engine::Log::instance().setCapture(false);
        engine::Log::instance().setEchoToStderr(true);
    }

    // Share of each owned character over many draws.
    std::vector<double> shares(Flavor flavor) {
        GachaRules::Drawer drawer;
        engine::Random random(99);
        std::map<std::string, int> seen;
        for (int i = 0; i < kDraws; ++i)
            ++seen[drawer.draw(random, table, flavor)];
        std::vector<double> out;
        for (const std::string& id : ids)
            out.push_back(static_cast<double>(seen[id]) / kDraws);
        return out;
    }

    // Chance of each character when dimension d (tried with chance tried)
    // orders them by rank[i] and takes with h percent.
    static void addWalk(std::vector<double>& p, double& none, double tried, const std::vector<int>& rank,
                        std::int32_t v) {
        double h = GachaRules::flavorChance(v) / 100.0;
        for (std::size_t i = 0; i < rank.size(); ++i)
            p[i] += tried * h * std::pow(1 - h, rank[i]);
        none += tried * std::pow(1 - h, static_cast<double>(rank.size()));
    }

    static constexpr int kDraws = 200'000;
    CharaEntityMap table;
    std::vector<std::string> ids;
};

TEST_F(Walk, OneSliderWalksItsValueInOrderWithItsChance) {
    struct Case {
        Flavor flavor;
        std::vector<int> rank; // place of each character in the walk
        std::int32_t v;
        const char* line;
    };
    const Case cases[] = {
        {{3, 0}, {2, 0, 1, 3}, 3, "レベルフレーバー：多"},
        {{-3, 0}, {1, 2, 3, 0}, -3, "レベルフレーバー：少"},
        {{2, 0}, {2, 0, 1, 3}, 2, "レベルフレーバー：多"},
        {{-1, 0}, {1, 2, 3, 0}, -1, "レベルフレーバー：少"},
        {{0, 2}, {1, 3, 0, 2}, 2, "魔力フレーバー：多"},
        {{0, -3}, {1, 0, 3, 2}, -3, "魔力フレーバー：少"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line + std::string(" ") + std::to_string(c.v));
        std::vector<double> p(4, 0.0);
        double none = 0.5;
        addWalk(p, none, 0.5, c.rank, c.v);
        std::vector<double> got = shares(c.flavor);
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_NEAR(got[i], p[i] + none / 83.0, 0.006) << ids[i];
        EXPECT_TRUE(engine::Log::instance().contains(c.line));
    }
}

// Each dimension is tried in a quarter of the draws, never both in one.
TEST_F(Walk, BothSlidersTryEachDimensionInAQuarterOfTheDraws) {
    std::vector<double> p(4, 0.0);
    double none = 0.5;
    addWalk(p, none, 0.25, {2, 0, 1, 3}, 3);  // level, highest first
    addWalk(p, none, 0.25, {1, 0, 3, 2}, -3); // magic, lowest first
    std::vector<double> got = shares({3, -3});
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_NEAR(got[i], p[i] + none / 83.0, 0.006) << ids[i];
}

// With nothing owned the walk takes nothing and the first number stands.
TEST(GachaRules, AnEmptyTableLeavesTheUniformCandidate) {
    GachaRules::Drawer drawer;
    CharaEntityMap empty;
    for (std::uint64_t seed = 0; seed < 50; ++seed) {
        engine::Random random(seed);
        engine::Random mirror(seed);
        EXPECT_EQ(drawer.draw(random, empty, {3, -2}),
                  CmnChara::id()[static_cast<std::size_t>(mirror.next(83))]);
    }
}

TEST(GachaRules, ADrawJoinsTheTableOrRaisesMagicToTheCap) {
    struct Case {
        std::int32_t magicBefore; // 0: not owned
        std::int32_t count;
    };
    for (Case c : {Case{0, 1}, Case{1, 2}, Case{5, 6}, Case{9998, 9999}, Case{9999, 9999}}) {
        CharaEntityMap table;
        table.insertOrAssign("ORLEVA", record(3, 7));
        if (c.magicBefore)
            table.insertOrAssign("TAVUNI", record(12, c.magicBefore));
        EXPECT_EQ(GachaRules::applyDraw(table, "TAVUNI"), c.count) << c.magicBefore;
        const CharaEntity& drawn = *table.find("TAVUNI");
        EXPECT_EQ(drawn.magic, c.count);
        EXPECT_EQ(drawn.level, c.magicBefore ? 12 : 1); // nothing else changes
        if (!c.magicBefore) {
            EXPECT_EQ(drawn, newCharaRecord());
            EXPECT_EQ(table.entry(1).first, "TAVUNI"); // at the end
        }
    }
    EXPECT_EQ(newCharaRecord(), CharaEntity(1, 100, 100, 10, 8, 1, 100));
}

} // namespace
