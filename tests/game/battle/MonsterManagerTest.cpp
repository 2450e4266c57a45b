/*
 * Drives monsters and bosses frame by frame on a small field and checks their re-arming, walking,
 * defeat rewards, item drops and strikes. A test places units, sets their fields directly, runs
 * frames, then reads the units, the store and the panel. Several tests loop over cases and clear
 * the field after each one so that leftover units do not affect the next. Drop tests replay the
 * shared random range from a fixed seed, which works only while the rolls are taken in the same
 * order.
 */
#include "UnitFixture.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/CmnChara.h"
#include "game/data/CmnMonster.h"

#include <cmath>
#include <set>
#include <string>
#include <vector>

using Common::CmnChara;
using Common::CmnMonster;

using MonsterManagerTest = UnitFixture;

// A timeleft of 0 makes the next frame re-arm the monster and draw a new delay. The delay shrinks
// to 0.8 of its range in the boss case at stage 700 (0.50 to 0.40, 0.99 to 0.792), but not at
// stage 599, nor at stage 1000 outside a boss battle.
TEST_F(MonsterManagerTest, OnlyABossBattleReArmGrantsAStrike) {
    struct Case {
        bool boss;
        std::int32_t stage;
        float lo, hi;
    };
    const Case cases[] = {{false, 1000, 0.50f, 0.99f}, {true, 599, 0.50f, 0.99f}, {true, 700, 0.40f, 0.792f}};
    MonsterManager& monster = addMonster({0, 0, 0});
    for (const Case& c : cases) {
        gm->isBossBattle = c.boss;
        gm->stage = c.stage;
        // The delay is random, so each case is drawn fifty times. canAttack is cleared before each
        // draw so that an unspent strike is not mistaken for a new one.
        for (int i = 0; i < 50; ++i) {
            monster.timeleft = 0;
            monster.canAttack = false;
            frames();
            EXPECT_EQ(monster.canAttack, c.boss);
            EXPECT_GE(monster.timeleft, c.lo - 1e-5f);
            EXPECT_LE(monster.timeleft, c.hi + 1e-5f);
        }
    }
}

// A step is 3 per frame and is taken while x is below 0. The last step is not cut short, so -1
// ends at 2, while 0 and 2 stay put.
TEST_F(MonsterManagerTest, WalksRightUntilTheCentreLine) {
    const std::pair<float, float> cases[] = {{-360, -357}, {-10, -7}, {-1, 2}, {0, 0}, {2, 2}};
    for (auto [from, to] : cases) {
        MonsterManager& monster = addMonster({from, 123, 0});
        frames();
        EXPECT_EQ(monster.gameObject().localPosition(), (engine::Vec3{to, 123, 0})) << from;
        clearField();
    }
}

TEST_F(MonsterManagerTest, DefeatPaysItsExpOnce) {
    struct Case {
        std::int32_t exp;
        float expUp;
        double idleSeconds;
        const char* stored; // EXP afterwards, from 100
    };
    // An active EXP-up doubles 22 to 44, giving 144. From 3600 idle seconds on, a defeat pays 1
    // whatever the monster is worth, giving 101 even with the EXP-up; 3599.9 seconds still pays in
    // full.
    const Case cases[] = {
        {22, 0, 0, "122"},    {22, 30, 0, "144"},     {22, 0, 3599.9, "122"},
        {22, 0, 3600, "101"}, {22, 30, 86400, "101"},
    };
    for (const Case& c : cases) {
        store->setString(CmnChara::KEY_EXP, "100");
        store->setInt(CmnMonster::KEY_ALL_DEFEAT_CNT, 4);
        gm->defeatCnt = 0;
        gm->timeElapsedExp = c.expUp;
        gm->timeSpan = TimeSpan::fromSeconds(c.idleSeconds);
        MonsterManager& monster = addMonster({0, 0, 0});
        monster.exp = c.exp;
        monster.hitPoint = 0;
        frames(10); // lingering frames pay nothing more
        EXPECT_EQ(store->getString(CmnChara::KEY_EXP), c.stored)
            << c.exp << " " << c.expUp << " " << c.idleSeconds;
        // The doubling is written into the monster itself, also in the idle case that pays 1.
        // Staying at 44 over ten frames shows that it is applied once.
        EXPECT_EQ(monster.exp, c.expUp > 0 ? 44 : 22);
        EXPECT_TRUE(monster.isDead);
        EXPECT_EQ(gm->defeatCnt, 1);
        EXPECT_EQ(store->getInt(CmnMonster::KEY_ALL_DEFEAT_CNT), 5);
        EXPECT_EQ(panel->find("ImageHeader/ImageExp/TextExp")->getComponent<engine::Text>()->text(),
                  std::string(c.stored));
        clearField();
    }
}

// Hit points below zero count as a defeat just like zero. The pool text is left untouched, while
// both defeat counters still go up by one.
TEST_F(MonsterManagerTest, UnreadableExpPoolIsKeptAndTheDefeatStillCountsOnce) {
    store->setString(CmnChara::KEY_EXP, "not a number");
    MonsterManager& monster = addMonster({0, 0, 0});
    monster.exp = 22;
    monster.hitPoint = -5;
    frames(10);
    EXPECT_EQ(store->getString(CmnChara::KEY_EXP), "not a number");
    EXPECT_EQ(gm->defeatCnt, 1);
    EXPECT_EQ(monster.exp, 22);
    EXPECT_EQ(store->getInt(CmnMonster::KEY_ALL_DEFEAT_CNT), 1);
}

TEST_F(MonsterManagerTest, DefeatedMonsterGoesHalfASecondLaterAndKeepsWalking) {
    MonsterManager& monster = addMonster({-300, 0, 0});
    // The handle turns false once the object is destroyed, so it can be tested after the last
    // frame, when the monster reference must no longer be used.
    engine::Handle<engine::GameObject> unit(monster.gameObject());
    monster.hitPoint = 0;
    frames();
    EXPECT_TRUE(monster.image->getComponent<engine::Animator>()->wasTriggered("Died"));
    monster.hitPoint = 50; // climbing back does not save it
    // With the frame above this makes 30 frames, half a second, and 30 steps of 3 bring x from
    // -300 to -210. The next frame removes the monster.
    frames(29);
    ASSERT_TRUE(unit);
    EXPECT_EQ(monster.gameObject().localPosition().x, -300 + 3 * 30);
    frames();
    EXPECT_FALSE(unit);
}

namespace {

// The next n drop rolls of the shared range, as the three drops of each
// defeat take them: ticket, attack-up, EXP-up.
std::array<int, 3> expectedDrops(std::uint64_t seed, int defeats) {
    // Uses up rolls of the shared range, so the caller has to reseed before the real defeats. All
    // three rolls are taken for each defeat, whether or not an earlier one won; a roll of 0 or 1
    // wins.
    engine::reseedRandomRange(seed);
    std::array<int, 3> won{};
    for (int d = 0; d < defeats; ++d)
        for (int k = 0; k < 3; ++k)
            won[k] += engine::randomRange(0, 100) <= 1 ? 1 : 0;
    return won;
}

} // namespace

TEST_F(MonsterManagerTest, DropsNeedTapMagicAndFollowTheRangeRolls) {
    constexpr int kDefeats = 300;
    constexpr std::uint64_t kSeed = 12345;
    for (bool magicked : {false, true}) {
        std::array<int, 3> won = expectedDrops(kSeed, kDefeats);
        // With no drops at all, the runs with and without tap magic would look the same and prove
        // nothing.
        ASSERT_GT(won[0] + won[1] + won[2], 0) << "the seed should roll some drops";
        store->setInt(CmnChara::KEY_TICKET, 0);
        store->setInt(CmnChara::KEY_ITEM_ATTACK_CNT, 0);
        store->setInt(CmnChara::KEY_ITEM_EXP_CNT, 0);
        // Back to the start of the sequence that expectedDrops used up. Any further draw from the
        // shared range during the defeats would shift the rolls and the counts.
        engine::reseedRandomRange(kSeed);
        for (int d = 0; d < kDefeats; ++d) {
            MonsterManager& monster = addMonster({0, 0, 0});
            monster.isMagicked = magicked;
            monster.hitPoint = 0;
            frames();
            scene().destroy(monster.gameObject());
        }
        frames();
        EXPECT_EQ(store->getInt(CmnChara::KEY_TICKET), magicked ? won[0] : 0);
        EXPECT_EQ(store->getInt(CmnChara::KEY_ITEM_ATTACK_CNT), magicked ? won[1] : 0);
        EXPECT_EQ(store->getInt(CmnChara::KEY_ITEM_EXP_CNT), magicked ? won[2] : 0);
        EXPECT_EQ(panel->find("ImageHeader/ImageTicket/TextTicket")->getComponent<engine::Text>()->text(),
                  std::to_string(magicked ? won[0] : 0));
    }
}

TEST_F(MonsterManagerTest, DropPopupSitsAtTheMonsterUnderThePanel) {
    // Find a seed whose first defeat drops the attack-up item.
    std::uint64_t seed = 0;
    // The ticket roll comes first and must lose, so that the attack-up popup is the first object
    // added to the panel.
    for (;; ++seed) {
        engine::reseedRandomRange(seed);
        int ticket = engine::randomRange(0, 100);
        int attack = engine::randomRange(0, 100);
        if (ticket > 1 && attack <= 1)
            break;
    }
    engine::reseedRandomRange(seed);
    MonsterManager& monster = addMonster({-200, 150, 0});
    monster.isMagicked = true;
    monster.hitPoint = 0;
    // The old child count is the index of the first child added by the defeat. The EXP-up roll was
    // not checked and may add another, hence "at least one more" below.
    std::size_t before = panel->childCount();
    frames();
    ASSERT_GE(panel->childCount(), before + 1);
    engine::GameObject& anchor = *panel->child(before);
    EXPECT_EQ(anchor.childCount(), 1u);
    engine::GameObject* popup = anchor.find("PopupItemAttack(Clone)");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getComponent<engine::Image>()->sprite()->path, "Images/ItemAttack");
    engine::Vec3 m = monster.gameObject().position();
    engine::Vec3 a = anchor.position();
    EXPECT_FLOAT_EQ(a.x, m.x - 3); // the monster walked on after the drop
    EXPECT_FLOAT_EQ(a.y, m.y);
    engine::Handle<engine::GameObject> anchorHandle(anchor);
    // The popup's anchor outlives the frame that made it by 119 frames and goes on the next one.
    frames(119);
    EXPECT_TRUE(anchorHandle);
    frames();
    EXPECT_FALSE(anchorHandle);
}

// Outside a fast battle, a boss with nobody in reach keeps its strike and uses it as soon as a
// character comes close enough.
TEST_F(MonsterManagerTest, BossStrikeOutsideFastBattleWaitsForReach) {
    gm->isBossBattle = true;
    MonsterManager& boss = addMonster({0, 0, 0}, 50);
    // 301 on one axis is out of reach, while 300 on both axes is within it: reach is measured per
    // axis, not as a straight-line distance.
    CharaManager& chara = addChara({0, 301, 0}, 10, 8);
    chara.setEnabled(false);
    frames();
    EXPECT_TRUE(boss.canAttack);
    EXPECT_EQ(chara.hitPoint, 1000);
    chara.gameObject().setLocalPosition({300, -300, 0});
    frames();
    EXPECT_FALSE(boss.canAttack);
    int damage = 1000 - chara.hitPoint;
    EXPECT_GE(damage, 174);
    EXPECT_LE(damage, 193);
    engine::GameObject& c = chara.gameObject();
    // The damage popup comes in two variants, and either will do.
    engine::GameObject* popup = c.find("PopupDamage(Clone)");
    if (!popup)
        popup = c.find("PopupDamage2(Clone)");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getComponent<engine::Text>()->text(), std::to_string(damage));
    EXPECT_EQ(popup->getComponent<engine::Text>()->color(), (engine::Color{1, 0, 0, 1}));
    engine::GameObject* effect = c.find("EffectCharaDamage(Clone)");
    ASSERT_NE(effect, nullptr);
    engine::Vec3 at = effect->localPosition();
    EXPECT_TRUE(at.x >= -10 && at.x <= 9 && at.y >= -10 && at.y <= 9);
    auto* animator = boss.image->getComponent<engine::Animator>();
    EXPECT_TRUE(animator->wasTriggered("Attack") || animator->wasTriggered("Attack2"));
}

TEST_F(MonsterManagerTest, FastBattleBossStrikesInPassesUntilFiveHits) {
    struct Case {
        int targets;
        int hitsEach;
    };
    // The boss hits everyone in reach once per pass and checks the total after the whole pass. Two
    // targets give 2, 4, 6 hits, so three each; four give 4, 8, so two each; six are done after
    // one pass.
    const Case cases[] = {{1, 5}, {2, 3}, {3, 2}, {4, 2}, {5, 1}, {6, 1}};
    setFastBattle(true);
    for (const Case& c : cases) {
        MonsterManager& boss = addMonster({0, 0, 0}, 1); // 1 a hit against any defence
        std::vector<CharaManager*> charas;
        for (int i = 0; i < c.targets; ++i) {
            // Later children stand nearer, so child order and distance order are opposed.
            charas.push_back(&addChara({static_cast<float>(10 * (c.targets - i)), 0, 0}, 0, 100));
            charas.back()->setEnabled(false);
        }
        CharaManager& outOfReach = addChara({0, 301, 0}, 0, 100);
        outOfReach.setEnabled(false);
        frames();
        for (CharaManager* chara : charas)
            EXPECT_EQ(1000 - chara->hitPoint, c.hitsEach) << c.targets << " targets";
        EXPECT_EQ(outOfReach.hitPoint, 1000);
        EXPECT_FALSE(boss.canAttack);
        clearField();
    }
}

// Distance is the sum of both axis offsets: 200 + 50.5 is cut to 250, and the two tied characters
// are both at 100. Reach is tested before the cut, so 300.5 is out.
TEST_F(MonsterManagerTest, TargetsInReachKeepChildOrderWithTheirDistance) {
    MonsterManager& boss = addMonster({0, 0, 0});
    CharaManager& far = addChara({200, 50.5f, 0});
    CharaManager& tieA = addChara({-100, 0, 0});
    CharaManager& tieB = addChara({0, 100, 0});
    addChara({-301, 0, 0});
    addChara({0, 300.5f, 0});
    std::vector<MonsterManager::Target> all = boss.searchAllObject(boss.gameObject());
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].chara.get(), &far.gameObject());
    EXPECT_EQ(all[0].distance, 250); // truncated
    EXPECT_EQ(all[1].chara.get(), &tieA.gameObject());
    EXPECT_EQ(all[2].chara.get(), &tieB.gameObject());
    EXPECT_EQ(boss.searchNearObject(boss.gameObject()), &tieA.gameObject()); // tie: the earlier child
}

TEST_F(MonsterManagerTest, FastBattleHitsTheNearestFirstInEachPass) {
    MonsterManager& boss = addMonster({0, 0, 0}, 10);
    // Its own update must not strike as well, since the test calls procBattle5 directly and counts
    // the hits.
    boss.setEnabled(false);
    addChara({100, 0, 0}, 0, 100); // B: earlier child, farther; 1 a hit
    addChara({-50, 0, 0}, 0, 0);   // A: nearer; 38 to 42 a hit
    engine::Log::instance().setCapture(true);
    engine::Log::instance().clearCaptured();
    boss.procBattle5(boss.gameObject());
    std::vector<int> damages;
    for (const auto& line : engine::Log::instance().captured()) {
        // Hits are numbered from 0 across all targets, so the next expected line follows from the
        // damages collected so far.
        std::string head = "キャラ" + std::to_string(damages.size()) + "へのdagame=";
        if (line.text.rfind(head, 0) == 0)
            damages.push_back(std::stoi(line.text.substr(head.size())));
    }
    engine::Log::instance().setCapture(false);
    // Two targets need three passes to reach five hits, which makes six. The nearer character
    // takes the even-numbered hits although it was added second.
    ASSERT_EQ(damages.size(), 6u);
    for (std::size_t i = 0; i < damages.size(); ++i)
        EXPECT_EQ(damages[i] > 1, i % 2 == 0) << "hit " << i; // A, B, A, B, A, B
}

// Unlike outside a fast battle, the strike is used up here and its animation plays even with no
// target.
TEST_F(MonsterManagerTest, FastBattleStrikeWithNobodyInReachIsSpent) {
    setFastBattle(true);
    MonsterManager& boss = addMonster({0, 0, 0});
    frames();
    EXPECT_FALSE(boss.canAttack);
    auto* animator = boss.image->getComponent<engine::Animator>();
    EXPECT_TRUE(animator->wasTriggered("Attack") || animator->wasTriggered("Attack2"));
}
