/*
 * Pins the character data that the game reads from static tables: the roster and its name maps,
 * the key texts, the status per level and the power per magic value. The roster tests compare
 * parallel containers by position and by key, so an entry added to one must be added to the others
 * at the same place. The number tables are checked in two ways, with exact values at chosen
 * indexes and with rules that hold for whole rows. The small text helpers in the unnamed namespace
 * serve the roster checks.
 */
#include "game/data/CmnChara.h"
#include "game/data/CmnSound.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>

using Common::CmnChara;

namespace {

// Code points in UTF-8 text: every byte that does not continue a sequence.
std::size_t codePoints(std::string_view text) {
    // Continuation bytes have 10 as their top two bits, so masking with 0xC0 leaves 0x80 for them
    // and they are not counted. A text of five kana or kanji at three bytes each is 15 bytes long
    // but counts as 5.
    return static_cast<std::size_t>(std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

bool allOf(std::string_view text, char low, char high) {
    // Also true for a text with no characters, which is why callers check the size separately.
    return std::all_of(text.begin(), text.end(), [&](char c) { return c >= low && c <= high; });
}

bool isAscii(std::string_view text) {
    // The cast matters where char is signed: a byte such as 0xE5 would be negative there and pass
    // as less than 0x80.
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

} // namespace

TEST(CmnCharaRoster, IdsAndMapsShareRosterOrder) {
    const auto& ids = CmnChara::id();
    // The sizes are asserted before the loop because it reads all the containers with the same
    // index.
    ASSERT_EQ(ids.size(), 83u);
    ASSERT_EQ(CmnChara::mapId().size(), 83u);
    ASSERT_EQ(CmnChara::mapImage().size(), 83u);
    ASSERT_EQ(CmnChara::mapLongName().size(), 83u);
    EXPECT_EQ(ids[0], "TAVUNI");
    EXPECT_EQ(ids[1], "ORLEVA");

    // Walks the maps by position. The ID is the value in mapId, while the short name is the key in
    // each of the three maps.
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const auto& [shortName, id] = CmnChara::mapId().entry(i);
        EXPECT_EQ(id, ids[i]) << "map order differs at " << i;
        EXPECT_EQ(CmnChara::mapImage().entry(i).first, shortName);
        EXPECT_EQ(CmnChara::mapLongName().entry(i).first, shortName);
    }
    EXPECT_EQ(*CmnChara::mapImage().find(std::string(CmnChara::S_TAVUNI)), "Images/SD/sd_tavuni");
    EXPECT_EQ(*CmnChara::mapImage().find(std::string(CmnChara::S_ORLEVA)), "Images/SD/sd_orleva");
    EXPECT_EQ(CmnChara::mapId().find(std::string("存在しない")), nullptr);
}

TEST(CmnCharaRoster, EntriesHaveTheirForm) {
    std::set<std::string> ids, shortNames;
    for (const auto& [shortName, id] : CmnChara::mapId()) {
        SCOPED_TRACE(id);
        // insert() returns false in second when the value is already in the set, so a duplicate is
        // reported at its second appearance.
        EXPECT_TRUE(ids.insert(id).second) << "repeated ID";
        EXPECT_TRUE(shortNames.insert(shortName).second) << "repeated short name";
        EXPECT_GE(id.size(), 3u);
        EXPECT_LE(id.size(), 9u);
        EXPECT_TRUE(allOf(id, 'A', 'Z'));

        EXPECT_FALSE(isAscii(shortName)) << "short names are Japanese";
        EXPECT_GE(codePoints(shortName), 1u);
        EXPECT_LE(codePoints(shortName), 7u);

        // The results of find() are dereferenced unchecked here and below, which relies on each
        // short name being a key of the other two maps as well.
        const std::string& longName = *CmnChara::mapLongName().find(shortName);
        EXPECT_GE(codePoints(longName), 1u);
        EXPECT_LE(codePoints(longName), 13u);

        const std::string& image = *CmnChara::mapImage().find(shortName);
        // Has to be fatal: substr() throws when the path is shorter than the prefix. With the
        // prefix cut off, "Images/SD/sd_tavuni" leaves "tavuni", six letters.
        ASSERT_TRUE(image.starts_with(CmnChara::IMG_NULL));
        std::string_view sprite = std::string_view(image).substr(CmnChara::IMG_NULL.size());
        EXPECT_GE(sprite.size(), 3u);
        EXPECT_LE(sprite.size(), 9u);
        EXPECT_TRUE(allOf(sprite, 'a', 'z'));
    }
}

TEST(CmnCharaRoster, ConstantsMatchTheMaps) {
    EXPECT_EQ(CmnChara::I_TAVUNI, "TAVUNI");
    EXPECT_EQ(CmnChara::IMG_TAVUNI, "Images/SD/sd_tavuni");
    EXPECT_EQ(*CmnChara::mapId().find(std::string(CmnChara::S_ORLEVA)), CmnChara::I_ORLEVA);
    EXPECT_EQ(*CmnChara::mapLongName().find(std::string(CmnChara::S_ORLEVA)), CmnChara::L_ORLEVA);
    EXPECT_EQ(CmnChara::IMG_NULL, "Images/SD/sd_");
}

TEST(CmnCharaKeys, HoldTheirOwnNames) {
    // Ties each constant to its literal text, so a changed value shows up even when all code still
    // uses the constant.
    const std::pair<std::string_view, std::string_view> keys[] = {
        {CmnChara::KEY_LEVEL_, "LEVEL_"},
        {CmnChara::KEY_CHARA_ORDER, "CHARA_ORDER"},
        {CmnChara::KEY_ORDER_LEVEL, "ORDER_LEVEL"},
        {CmnChara::KEY_ORDER_MAGIC, "ORDER_MAGIC"},
        {CmnChara::KEY_ORDER_STANDARD, "ORDER_STANDARD"},
        {CmnChara::KEY_CHARA_STATUS, "CHARA_STATUS"},
        {CmnChara::KEY_EXP, "EXP"},
        {CmnChara::KEY_FAST_BATTLE, "FAST_BATTLE"},
        {CmnChara::KEY_ITEM_ATTACK_CNT, "ITEM_ATTACK_CNT"},
        {CmnChara::KEY_ITEM_EXP_CNT, "ITEM_EXP_CNT"},
        {CmnChara::KEY_ITEM_USED_ATTACK_CNT, "ITEM_USED_ATTACK_CNT"},
        {CmnChara::KEY_ITEM_USED_EXP_CNT, "ITEM_USED_EXP_CNT"},
        {CmnChara::KEY_LOGIN_BONUS_DATE, "LOGIN_BONUS_DATE"},
        {CmnChara::KEY_LOGIN_BONUS_DAYS, "LOGIN_BONUS_DAYS"},
        {CmnChara::KEY_LOGIN_DATE, "LOGIN_DATE"},
        {CmnChara::KEY_LOGIN_DAYS, "LOGIN_DAYS"},
        {CmnChara::KEY_TICKET, "TICKET"},
        {Common::CmnSound::KEY_VOL_BGM, "VOL_BGM"},
        {Common::CmnSound::KEY_VOL_SE, "VOL_SE"},
        {Common::CmnSound::KEY_VOL_GACHA, "VOL_GACHA"},
    };
    for (const auto& [key, text] : keys)
        EXPECT_EQ(key, text);
}

TEST(CmnCharaLevelTable, RowsAtTellingLevels) {
    struct Row {
        int level, hitPoint, attack, defence, exp;
    };
    // Levels on both sides of a step are listed together: exp goes from 155 at level 10 to 500 at
    // level 11. Up to level 700 defence stays near four fifths of attack (9626 gives 7700); after
    // that it lags, with 7708 for 9674 at level 701 and 9405 for 42980 at level 1000.
    const Row rows[] = {
        {1, 100, 10, 8, 100},
        {2, 105, 10, 8, 105},
        {3, 110, 11, 8, 110},
        {10, 155, 15, 12, 155},
        {11, 162, 16, 13, 500},
        {20, 252, 25, 20, 775},
        {21, 265, 26, 21, 1000},
        {30, 411, 41, 32, 1551},
        {31, 432, 43, 34, 2000},
        {33, 476, 47, 38, 2205},
        {50, 1092, 109, 87, 5053},
        {51, 1113, 111, 89, 5306},
        {100, 2939, 293, 235, 57955},
        {101, 2968, 296, 237, 58534},
        {200, 7950, 795, 636, 156757},
        {201, 7990, 799, 639, 158325},
        {500, 35500, 3550, 2840, 3101995},
        {700, 96261, 9626, 7700, 22694253},
        {701, 96742, 9674, 7708, 22921196},
        {800, 158510, 15851, 8510, 61383730},
        {801, 159303, 15930, 8514, 61997567},
        {999, 427666, 42766, 9400, 444638088},
        {1000, 429804, 42980, 9405, 449084469},
    };
    const auto& table = CmnChara::charaLevelStatus();
    ASSERT_EQ(table.size(), 1000u);
    for (const auto& r : rows) {
        SCOPED_TRACE(r.level);
        // Levels count from 1 and rows from 0. Hit points are passed twice, as current and maximum
        // value, and the 0 is the magic.
        EXPECT_EQ(table[r.level - 1],
                  CharaEntity(r.level, r.hitPoint, r.hitPoint, r.attack, r.defence, 0, r.exp));
    }
}

TEST(CmnCharaLevelTable, EveryRowKeepsItsShape) {
    const auto& table = CmnChara::charaLevelStatus();
    for (std::size_t i = 0; i < table.size(); ++i) {
        const auto& row = table[i];
        SCOPED_TRACE(row.level);
        EXPECT_EQ(row.level, static_cast<int>(i) + 1);
        EXPECT_EQ(row.hitPoint, row.hitPointMax);
        EXPECT_EQ(row.magic, 0);
        // Hit points and attack grow alike from 100 and 10.
        EXPECT_EQ(row.attack, row.hitPoint / 10);
        // Row 0 has no predecessor. Defence may repeat, as with 8 at levels 1 to 3, while hit
        // points must rise at every level.
        if (i > 0) {
            EXPECT_GE(row.defence, table[i - 1].defence);
            EXPECT_GT(row.hitPoint, table[i - 1].hitPoint);
        }
    }
}

TEST(CmnCharaLevelTable, NewRecordIsRowZeroWithOneMagic) {
    CharaEntity fresh(1, 100, 100, 10, 8, 1, 100);
    // A copy, so setting magic below does not alter the shared table.
    CharaEntity row = CmnChara::charaLevelStatus()[0];
    EXPECT_EQ(row.magic, 0);
    row.magic = 1;
    EXPECT_EQ(fresh, row);
}

TEST(CmnCharaMagicPower, TellingEntries) {
    const std::pair<int, int> entries[] = {
        {0, 0},      {1, 2},      {2, 3},      {3, 4},       {4, 5},       {5, 6},
        {6, 8},      {7, 10},     {8, 12},     {9, 15},      {10, 18},     {11, 20},
        {12, 22},    {20, 53},    {21, 56},    {30, 92},     {31, 94},     {35, 102},
        {40, 117},   {41, 119},   {100, 255},  {101, 257},   {200, 482},   {363, 1200},
        {364, 1206}, {440, 1809}, {500, 2476}, {959, 25326}, {999, 30939}, {1000, 31094},
    };
    // Indexed by the magic value itself, without the offset of the level table; 0 to 1000
    // inclusive makes 1001 entries.
    const auto& power = CmnChara::magicPower();
    ASSERT_EQ(power.size(), 1001u);
    for (const auto& [m, p] : entries)
        EXPECT_EQ(power[m], p) << "P(" << m << ")";
}

TEST(CmnCharaStatics, BuiltOnce) {
    // Equal addresses show that each accessor returns a reference to one lasting object instead of
    // a new one per call.
    EXPECT_EQ(&CmnChara::id(), &CmnChara::id());
    EXPECT_EQ(&CmnChara::mapId(), &CmnChara::mapId());
    EXPECT_EQ(&CmnChara::charaLevelStatus(), &CmnChara::charaLevelStatus());
    EXPECT_EQ(&CmnChara::magicPower(), &CmnChara::magicPower());
    EXPECT_EQ(&CmnChara::random(), &CmnChara::random());
}
