/*
 * Pins the stage tables for bosses and ordinary monsters and the two lists of picture paths. Exact
 * rows at chosen stages fix the numbers, while loops over whole tables check what must hold
 * between neighbouring rows, such as boss hit points that never fall. Both tables have 1300 rows,
 * with stage s at index s - 1. The picture tests check order, repetition and which names belong to
 * which list.
 */
#include "game/data/CmnMonster.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <set>
#include <string>

using Common::CmnMonster;

TEST(CmnMonsterTables, RowsAtTellingStages) {
    struct Row {
        int stage;
        int bossHitPoint, bossAttack, bossDefence, bossExp;
        int zakoHitPoint, zakoAttack, zakoDefence, zakoExp;
    };
    // Boss attack is five times the stage and boss defence the stage itself in these rows. Boss
    // hit points are 20 per stage up to stage 11 (220), but 518 at stage 20 is already above 400;
    // from stage 50 to 51 they grow by one percent, 9051 to 9142.
    const Row rows[] = {
        {1, 20, 5, 1, 10, 2, 1, 1, 1},
        {6, 120, 30, 6, 60, 12, 2, 1, 6},
        {10, 200, 50, 10, 100, 20, 2, 2, 10},
        {11, 220, 55, 11, 110, 22, 3, 2, 11},
        {20, 518, 100, 20, 200, 40, 6, 6, 22},
        {21, 570, 105, 21, 210, 42, 6, 6, 23},
        {50, 9051, 250, 50, 500, 100, 26, 26, 64},
        {51, 9142, 255, 51, 510, 102, 27, 26, 65},
        {100, 14886, 500, 100, 1000, 200, 71, 71, 164},
        {101, 15035, 505, 101, 1010, 202, 72, 71, 167},
        {200, 40266, 1000, 200, 2000, 400, 192, 192, 542},
        {201, 40669, 1005, 201, 2010, 402, 201, 201, 547},
        {400, 294590, 2000, 400, 4000, 800, 400, 400, 2940},
        {401, 297536, 2005, 401, 6015, 802, 401, 401, 2963},
        {999, 114214468, 4995, 999, 149850, 1998, 999, 999, 145700},
        {1000, 115356612, 5000, 1000, 150000, 2000, 1000, 1000, 145800},
        {1001, 116510178, 5005, 1001, 250250, 2002, 1001, 1001, 145900},
        {1292, 2108063263, 6460, 1292, 1033600, 2584, 1292, 1292, 175000},
        {1293, 2129143896, 6465, 1293, 1034400, 2586, 1293, 1293, 175100},
        {1294, 2129143896, 6470, 1294, 1035200, 2588, 1294, 1294, 175200},
        {1299, 2129143896, 6495, 1299, 1039200, 2598, 1299, 1299, 175700},
        {1300, 2129143896, 6500, 1300, 1040000, 2600, 1300, 1300, 175710},
    };
    const auto& boss = CmnMonster::bossStageStatus();
    const auto& zako = CmnMonster::zakoStageStatus();
    // Fatal, because the rows below index up to 1299 without a check.
    ASSERT_EQ(boss.size(), 1300u);
    ASSERT_EQ(zako.size(), 1300u);
    for (const auto& r : rows) {
        SCOPED_TRACE(r.stage);
        EXPECT_EQ(boss[r.stage - 1],
                  MonsterEntity(r.stage, r.bossHitPoint, r.bossAttack, r.bossDefence, r.bossExp));
        EXPECT_EQ(zako[r.stage - 1],
                  MonsterEntity(r.stage, r.zakoHitPoint, r.zakoAttack, r.zakoDefence, r.zakoExp));
    }
}

// Boss EXP per stage changes at each hundred from 400 on.
TEST(CmnMonsterTables, BossExpJumpsAtRateBoundaries) {
    // Pairs the last stage of one rate with the first of the next. Stage 400 gives 10 * 400 = 4000
    // and stage 401 gives 15 * 401 = 6015, so a boundary that is off by one fails on one side.
    const std::pair<int, int> perStage[] = {{400, 10},   {401, 15},   {500, 15},   {501, 25},   {600, 25},
                                            {601, 35},   {700, 35},   {701, 60},   {800, 60},   {801, 90},
                                            {900, 90},   {901, 150},  {1000, 150}, {1001, 250}, {1100, 250},
                                            {1101, 450}, {1200, 450}, {1201, 800}};
    for (const auto& [stage, k] : perStage)
        EXPECT_EQ(CmnMonster::bossStageStatus()[stage - 1].exp, k * stage) << "stage " << stage;
}

TEST(CmnMonsterTables, BossHitPointsStopAtTheLastValueThatFits) {
    const auto& boss = CmnMonster::bossStageStatus();
    for (std::size_t i = 1; i < boss.size(); ++i) {
        SCOPED_TRACE(boss[i].level);
        // Equal neighbours are allowed because the value stands still at the end of the table. An
        // overflow would be expected to show as a drop or as a value that is not positive.
        EXPECT_GE(boss[i].hitPoint, boss[i - 1].hitPoint) << "hit points overflowed";
        EXPECT_GT(boss[i].hitPoint, 0);
    }
    // Stage 1292 has 2108063263, and one percent more gives 2129143896 at stage 1293, which all
    // later stages keep.
    for (int stage = 1293; stage <= 1300; ++stage)
        EXPECT_EQ(boss[stage - 1].hitPoint, 2129143896);
    // The next growth step would not fit a signed 32-bit integer.
    EXPECT_GT(2129143896.0 * 1.01, static_cast<double>(std::numeric_limits<std::int32_t>::max()));
}

TEST(CmnMonsterTables, EveryRowKeepsItsShape) {
    int attackAboveDefence = 0;
    // Loops over pointers so that neither table is copied.
    for (const auto* table : {&CmnMonster::bossStageStatus(), &CmnMonster::zakoStageStatus()}) {
        for (std::size_t i = 0; i < table->size(); ++i) {
            const auto& row = (*table)[i];
            EXPECT_EQ(row.level, static_cast<int>(i) + 1);
            // The stage tables hold figures only; number, name and picture file are left at their
            // blank values.
            EXPECT_EQ(row.id, 0);
            EXPECT_TRUE(row.name.empty());
            EXPECT_TRUE(row.fileName.empty());
        }
    }
    for (const auto& row : CmnMonster::zakoStageStatus()) {
        EXPECT_EQ(row.hitPoint, 2 * row.level);
        EXPECT_TRUE(row.attack == row.defence || row.attack == row.defence + 1) << row.level;
        // The comparison adds 0 or 1. The total keeps the either-or check above from passing when
        // attack equals defence in every row.
        attackAboveDefence += row.attack == row.defence + 1;
    }
    // The rows whose running value has a fraction of a half or more.
    EXPECT_EQ(attackAboveDefence, 106);
}

TEST(CmnMonsterImages, OrdinaryList) {
    const auto& images = CmnMonster::monsterImage();
    ASSERT_EQ(images.size(), 1020u);
    const std::string prefix = "Images/Monster/Normal/";
    EXPECT_EQ(images[0], prefix + "mon_01_001");
    // Pictures 13 and 24 are missing below 51.
    EXPECT_EQ(images[47], prefix + "mon_01_050");
    EXPECT_EQ(images[48], prefix + "mon_03_051");
    EXPECT_EQ(images[254], prefix + "mon_26_290");
    // The list is the same 255 pictures four times over, 4 * 255 = 1020, so index 1019 falls on
    // 1019 % 255 = 254. The loop below stops at the first mismatch.
    EXPECT_EQ(images[1019], prefix + "mon_26_290");
    for (std::size_t k = 0; k < images.size(); ++k)
        ASSERT_EQ(images[k], images[k % 255]) << k;

    std::set<std::string> distinct(images.begin(), images.begin() + 255);
    EXPECT_EQ(distinct.size(), 255u);
    // Orders by the last three characters, the picture number. The numbers are padded with zeros,
    // so comparing them as text gives numeric order: "050" comes before "051".
    EXPECT_TRUE(std::is_sorted(images.begin(), images.begin() + 255, [](const auto& a, const auto& b) {
        return a.substr(a.size() - 3) < b.substr(b.size() - 3);
    }));
    // Two of these, mon_01_013 and mon_26_289, are found in the boss list instead.
    for (const char* missing : {"mon_01_013", "mon_01_024", "mon_20_227", "mon_20_230", "mon_26_289"})
        EXPECT_EQ(distinct.count(prefix + missing), 0u) << missing;
    for (const char* present : {"mon_01_012", "mon_01_025", "mon_20_226", "mon_21_231", "mon_24_262"})
        EXPECT_EQ(distinct.count(prefix + present), 1u) << present;
    for (const auto& path : distinct) {
        EXPECT_EQ(path.find("mon_02_"), std::string::npos) << path;
        EXPECT_EQ(path.find("mon_23_"), std::string::npos) << path;
    }
}

TEST(CmnMonsterImages, BossList) {
    const auto& images = CmnMonster::bossImage();
    ASSERT_EQ(images.size(), 62u);
    // The suffix is part of the name: mon_23_251 at index 14 and mon_23_251r at index 36 are
    // separate entries.
    const std::pair<std::size_t, const char*> telling[] = {
        {0, "mon_26_289"},   {1, "mon_01_013"},   {13, "mon_22_250"},  {14, "mon_23_251"},
        {23, "mon_23_260"},  {29, "mon_26_288"},  {30, "mon_14_162r"}, {33, "mon_14_170r2"},
        {36, "mon_23_251r"}, {52, "mon_26_289r"}, {53, "mon_02_013r"}, {58, "mon_06_089rr"},
        {61, "mon_13_160r"},
    };
    for (const auto& [k, name] : telling)
        EXPECT_EQ(images[k], std::string("Images/Monster/Boss/") + name) << k;
    // Unlike the ordinary list, this one must not repeat a path, so the set has to keep all 62.
    EXPECT_EQ(std::set<std::string>(images.begin(), images.end()).size(), 62u);
}

TEST(CmnMonsterStatics, BuiltOnce) {
    EXPECT_EQ(&CmnMonster::bossStageStatus(), &CmnMonster::bossStageStatus());
    EXPECT_EQ(&CmnMonster::zakoStageStatus(), &CmnMonster::zakoStageStatus());
    EXPECT_EQ(&CmnMonster::monsterImage(), &CmnMonster::monsterImage());
    EXPECT_EQ(&CmnMonster::bossImage(), &CmnMonster::bossImage());
    // This key is lower case, and its exact spelling is what the test holds fast.
    EXPECT_EQ(CmnMonster::KEY_ALL_DEFEAT_CNT, "all_defeat_cnt");
}
