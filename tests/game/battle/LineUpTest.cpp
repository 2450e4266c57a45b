/*
 * Checks which owned characters take the twenty places on the field, both when a game starts and
 * when the line-up is rebuilt, and how the roster queries rank and count them. A test stores a
 * table of roster places and levels, starts the game on it, then changes the live table or the
 * units and rebuilds. Results are compared as sets of fielded IDs, so spawn order does not matter.
 * Where levels tie, the tables are listed so that table order and roster order give different
 * answers.
 */
#include "GameFixture.h"

#include "game/battle/CharaManager.h"
#include "game/data/CmnChara.h"
#include "game/data/PlayerPrefsUtility.h"

#include <algorithm>
#include <map>
#include <set>

using Common::CmnChara;

namespace {

// Roster IDs by roster place, so tests can say "roster 3".
std::string roster(std::size_t i) { return CmnChara::id().at(i); }
// Two of the stats grow with the level (level 16 gives 116 and 26), so a unit spawned with another
// level's stats shows up when it is compared with its table entry.
CharaEntity atLevel(std::int32_t level, std::int32_t magic = 1) {
    return CharaEntity(level, 100, 100 + level, 10 + level, 8, magic, 100);
}

// Call startOwning first: it saves the table and then starts the game, while own writes straight
// into the table of the running game.
class LineUp : public GameFixture {
protected:
    // Stores the owned table (in the given order) and starts the game.
    void startOwning(const std::vector<std::pair<std::size_t, std::int32_t>>& owned) {
        CharaEntityMap table;
        for (auto [place, level] : owned)
            table.insertOrAssign(roster(place), atLevel(level));
        PlayerPrefsUtility::SaveDict(CmnChara::KEY_CHARA_STATUS, table);
        startGame();
    }
    // Owned meanwhile (a gacha draw or a level-up), not yet fielded.
    void own(std::size_t place, std::int32_t level) {
        // Changes the table alone; the field stays as it is until rebuild is called.
        gm().dicCharaEntity.insertOrAssign(roster(place), atLevel(level));
    }
    // A set hides duplicates, so a size of 20 also proves that twenty different characters are
    // fielded.
    std::set<std::string> fielded() {
        std::set<std::string> ids;
        for (engine::GameObject* c : charas())
            ids.insert(c->getComponent<CharaManager>()->i_chara);
        return ids;
    }
    // Calls the rebuild and lets the replaced units go.
    void rebuild(bool hpFull) {
        gm().RebornChara(hpFull);
        frames(1);
    }
};

TEST_F(LineUp, FormsTheTwentyHighestWithTiesInTableOrder) {
    // 10 at level 1 listed first, then 15 higher, in reverse roster order.
    std::vector<std::pair<std::size_t, std::int32_t>> owned;
    for (std::size_t i = 0; i < 10; ++i)
        owned.emplace_back(40 - i, 1);
    // Roster 20 gets level 2 and roster 6 gets level 16. All fifteen outrank the level-1 group,
    // though they come later in the table.
    for (std::size_t i = 0; i < 15; ++i)
        owned.emplace_back(20 - i, 2 + static_cast<std::int32_t>(i));
    startOwning(owned);
    std::set<std::string> expected;
    for (std::size_t i = 0; i < 15; ++i)
        expected.insert(roster(20 - i));
    // Places 40 to 36 get in and 35 to 31 stay out. Ties broken by roster order would pick 31 to
    // 35 instead.
    for (std::size_t i = 0; i < 5; ++i)
        expected.insert(roster(40 - i)); // the first five level-1 characters of the table
    EXPECT_EQ(fielded(), expected);
    for (engine::GameObject* c : charas()) {
        auto* unit = c->getComponent<CharaManager>();
        const CharaEntity& e = *gm().dicCharaEntity.find(unit->i_chara);
        EXPECT_EQ(unit->level, e.level);
        EXPECT_EQ(unit->hitPointMax, e.hitPointMax);
        EXPECT_GE(unit->hitPoint, e.hitPointMax); // full, plus what a first re-arm regains
        EXPECT_EQ(unit->attack, e.attack);
        engine::Vec3 p = c->localPosition();
        EXPECT_TRUE(p.y >= -400 && p.y < 400) << p.y;
    }
}

// Twenty-one owned characters compete for twenty places, and the two at level 5 tie for the last
// one. Fielding takes the one listed first in the table, roster 60, while isCharaStamen breaks the
// tie by roster order and names roster 50.
TEST_F(LineUp, TieAtTheTwentiethPlaceTableOrderFieldsRosterOrderMarks) {
    // 19 at level 10, then two at level 5: roster 60 owned before roster 50.
    std::vector<std::pair<std::size_t, std::int32_t>> owned;
    for (std::size_t i = 0; i < 19; ++i)
        owned.emplace_back(i, 10);
    owned.emplace_back(60, 5);
    owned.emplace_back(50, 5);
    startOwning(owned);
    EXPECT_TRUE(fielded().contains(roster(60)));
    EXPECT_FALSE(fielded().contains(roster(50)));
    EXPECT_TRUE(gm().isCharaStamen(roster(50)));
    EXPECT_FALSE(gm().isCharaStamen(roster(60)));
    std::set<std::string> before = fielded();
    rebuild(true);
    EXPECT_EQ(fielded(), before); // an equal level never replaces
}

// A full field whose lowest unit is at 5 meets two unfielded characters at 6.
struct ReplaceCase {
    std::int32_t secondLowest;
    bool secondReplaced;
};

// GoogleTest finds this by argument type, so it has to share the namespace of ReplaceCase. The
// text also becomes the test name, as in SecondLowestAtLevel10, so it must be unique per case and
// hold no spaces or punctuation.
void PrintTo(const ReplaceCase& c, std::ostream* out) { *out << "SecondLowestAtLevel" << c.secondLowest; }

class LineUpReplace : public LineUp, public ::testing::WithParamInterface<ReplaceCase> {};

// The first candidate at 6 beats roster 0 at 5. The second then meets roster 1: at level 10 that
// unit stays, at level 5 it goes as well.
TEST_P(LineUpReplace, StrongerOwnedCharactersReplaceTheWeakestFieldedOnce) {
    const ReplaceCase& c = GetParam();
    std::vector<std::pair<std::size_t, std::int32_t>> owned{{0, 5}, {1, c.secondLowest}};
    // Eighteen more units fill the field, so a candidate can enter by replacement but not through
    // a gap.
    for (std::size_t i = 2; i < 20; ++i)
        owned.emplace_back(i, 20);
    startOwning(owned);
    own(30, 6);
    own(31, 6);
    rebuild(true);
    std::set<std::string> now = fielded();
    EXPECT_EQ(now.size(), 20u);
    EXPECT_FALSE(now.contains(roster(0)));
    EXPECT_TRUE(now.contains(roster(30)));
    EXPECT_EQ(now.contains(roster(31)), c.secondReplaced);
    EXPECT_EQ(now.contains(roster(1)), !c.secondReplaced);
}

INSTANTIATE_TEST_SUITE_P(NextLowest, LineUpReplace,
                         ::testing::Values(ReplaceCase{10, false}, ReplaceCase{5, true}),
                         [](const auto& info) { return ::testing::PrintToString(info.param); });

// The three candidates at 30 meet 10, 10 and 12 in turn and win each time. The remaining seventeen
// units at 40 are out of their reach.
TEST_F(LineUp, EachCandidateMeetsTheNextLowestUnit) {
    std::vector<std::pair<std::size_t, std::int32_t>> owned{{0, 10}, {1, 10}, {2, 12}};
    for (std::size_t i = 3; i < 20; ++i)
        owned.emplace_back(i, 40);
    startOwning(owned);
    for (std::size_t place : {30, 31, 32})
        own(place, 30);
    rebuild(true);
    std::set<std::string> now = fielded();
    for (std::size_t place : {0, 1, 2})
        EXPECT_FALSE(now.contains(roster(place))) << place;
    for (std::size_t place : {30, 31, 32})
        EXPECT_TRUE(now.contains(roster(place))) << place;
}

TEST_F(LineUp, ComparesWithTheLevelAUnitWasSpawnedAt) {
    std::vector<std::pair<std::size_t, std::int32_t>> owned{{0, 5}};
    for (std::size_t i = 1; i < 20; ++i)
        owned.emplace_back(i, 20);
    startOwning(owned);
    // The unit on the field still counts as level 5, so the candidate at 6 replaces it although
    // the table now says 50.
    gm().dicCharaEntity.find(roster(0))->level = 50; // levelled in the character screen
    own(30, 6);
    rebuild(true);
    EXPECT_FALSE(fielded().contains(roster(0)));
    EXPECT_TRUE(fielded().contains(roster(30)));
}

TEST_F(LineUp, RebuildFillsGapsAndRefillsOnlyWhenAsked) {
    std::vector<std::pair<std::size_t, std::int32_t>> owned;
    for (std::size_t i = 0; i < 12; ++i)
        owned.emplace_back(i, 3);
    startOwning(owned);
    for (int i = 0; i < 2; ++i)
        scene().destroy(*charas().at(static_cast<std::size_t>(i)));
    frames(1);
    ASSERT_EQ(charas().size(), 10u);
    for (engine::GameObject* c : charas())
        c->getComponent<CharaManager>()->hitPoint = 7;
    // Without the refill the ten survivors stay near 7 hit points, and the two gaps are filled by
    // fresh units that start above the limit of 13 used below.
    rebuild(false);
    EXPECT_EQ(charas().size(), 12u);
    std::size_t kept = 0;
    for (engine::GameObject* c : charas())
        kept += c->getComponent<CharaManager>()->hitPoint <= 7 + 3 * 2 ? 1 : 0; // re-arms may add 3
    EXPECT_EQ(kept, 10u);
    rebuild(true);
    for (engine::GameObject* c : charas()) {
        auto* unit = c->getComponent<CharaManager>();
        EXPECT_GE(unit->hitPoint, unit->hitPointMax);
    }
}

TEST_F(LineUp, NewLevelOneCharacterDoesNotDisplaceAFullHigherField) {
    std::vector<std::pair<std::size_t, std::int32_t>> owned;
    for (std::size_t i = 0; i < 20; ++i)
        owned.emplace_back(i, 2);
    startOwning(owned);
    std::set<std::string> before = fielded();
    own(40, 1);
    rebuild(false);
    EXPECT_EQ(fielded(), before);
}

TEST_F(LineUp, RebuildDoesNothingInABossBattleOrWhileSpawningIsOff) {
    startOwning({{0, 3}});
    own(1, 9);
    // Each pass leaves one obstacle in place: first a boss battle with spawning on, then no boss
    // battle with spawning off. The rebuild after the loop, with neither, shows that the flags
    // were what held roster 1 back.
    for (bool boss : {true, false}) {
        gm().isBossBattle = boss;
        gm().canDispZako = boss;
        rebuild(true);
        EXPECT_EQ(charas().size(), 1u) << boss;
    }
    gm().isBossBattle = false;
    gm().canDispZako = true;
    rebuild(true);
    EXPECT_EQ(charas().size(), 2u);
}

TEST_F(LineUp, RosterRankingAndReachQueries) {
    // Rosters 5 and 2 tie at level 50 and are stored with 5 first, yet the ranking puts 2 first:
    // here ties follow roster order.
    startOwning({{5, 50}, {2, 50}, {9, 70}, {1, 10}});
    GameManager::Ranking expected{{roster(9), 70}, {roster(2), 50}, {roster(5), 50}, {roster(1), 10}};
    EXPECT_EQ(gm().CharaOrderDesc(), expected);
    struct Case {
        std::int32_t target;
        std::int32_t count;
        bool level;
        bool magic;
    };
    gm().dicCharaEntity.find(roster(9))->magic = 300;
    // Levels are 70, 50, 50 and 10, so three reach 50 but not four. Magic is 300 once and 1
    // otherwise, so one character reaches 300 by magic and none by level. A target of 0 holds for
    // a count of 83 with four owned, and a count of zero or less holds for whatever target is
    // given here.
    for (Case c : {Case{0, 83, true, true}, Case{50, 3, true, false}, Case{50, 4, false, false},
                   Case{10, 4, true, false}, Case{300, 1, false, true}, Case{1, 0, true, true},
                   Case{99999, -1, true, true}}) {
        EXPECT_EQ(gm().IsReachedLevel(c.target, c.count), c.level) << c.target << " x" << c.count;
        EXPECT_EQ(gm().IsReachedMagic(c.target, c.count), c.magic) << c.target << " x" << c.count;
    }
}

TEST_F(LineUp, ReachedLevelCountsExactlyTwenty) {
    std::vector<std::pair<std::size_t, std::int32_t>> owned;
    for (std::size_t i = 0; i < 20; ++i)
        owned.emplace_back(i, 50);
    startOwning(owned);
    EXPECT_TRUE(gm().IsReachedLevel(50, 20));
    // One character at 49 leaves nineteen at 50, one short. The query reads the live table, so no
    // rebuild is needed.
    gm().dicCharaEntity.find(roster(0))->level = 49;
    EXPECT_FALSE(gm().IsReachedLevel(50, 20));
}

} // namespace
