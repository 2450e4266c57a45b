/*
 * Checks a character unit in battle in two layers. The plain tests give numbers to the UnitRules
 * functions and compare the results. The others place units through UnitFixture, set their fields
 * directly and run frames, so that the unit's own update does the moving, arming, striking and
 * dying. A test steers that update mainly through timeleftAttack, which decides when the unit
 * re-arms, and by disabling a monster, which then stays put but can still be found and hit. Random
 * outcomes are checked as ranges or collected sets, not by replaying the generator.
 */
#include "UnitFixture.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/UnitRules.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <set>
#include <string>

namespace {

// The component pointer is used unchecked, so the object passed in must carry a Text.
std::string textOf(const engine::GameObject& o) { return o.getComponent<engine::Text>()->text(); }

bool triggered(const engine::GameObject& o, std::string_view trigger) {
    return o.getComponent<engine::Animator>()->wasTriggered(trigger);
}

} // namespace

// The rows fit a base of four times attack less twice defence: 10 against 4 gives 40 - 8 = 32, and
// 80% of that is 25.6, cut to 25.
TEST(UnitRulesTest, DamageIsTheTruncatedFactorOfTheBaseAndAtLeastOne) {
    struct Case {
        std::int32_t attack, defence;
        int percent;
        std::int32_t damage;
    };
    const Case cases[] = {
        {10, 4, 80, 25},  {10, 4, 120, 38},  {10, 4, 79, 25}, {10, 4, 100, 32}, // base 32
        {50, 8, 95, 174}, {50, 8, 105, 193},                                    // base 184
        {10, 20, 100, 1}, {10, 40, 120, 1},  {0, 0, 100, 1},  {1, 1, 80, 1},    // base 0 or below
        {3, 5, 80, 1},    {3, 5, 105, 2},                                       // base 2: 1.6 and 2.1
    };
    for (const Case& c : cases)
        EXPECT_EQ(UnitRules::percentDamage(c.percent, UnitRules::hitBase(c.attack, c.defence)), c.damage)
            << c.attack << " vs " << c.defence << " at " << c.percent << "%";
}

TEST(UnitRulesTest, StatArithmeticWrapsAndNeverOverflowsTheFloatConversion) {
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    // Four times the largest value is 2^33 - 4, whose low 32 bits read as -4.
    EXPECT_EQ(UnitRules::hitBase(kMax, 0), -4); // wraps as 32-bit arithmetic does
    EXPECT_EQ(UnitRules::wrapAdd(kMax, 1), std::numeric_limits<std::int32_t>::min());
    // The scaled result would be above the 32-bit range, so it stops at the maximum instead of
    // wrapping as the base does.
    EXPECT_EQ(UnitRules::percentDamage(120, kMax), kMax);
    // Half as much again, truncated: 22.5 becomes 22.
    EXPECT_EQ(UnitRules::boostedAttack(15), 22);
    EXPECT_EQ(UnitRules::boostedAttack(kMax), kMax);
}

TEST(UnitRulesTest, BossTimerFactorShortensFromStage600) {
    // The values on both sides of a step (599 and 600, 699 and 700) pin the lower edge of each
    // band as inclusive; from 1000 on the factor stays at one half.
    const std::pair<std::int32_t, float> cases[] = {{1, 1.0f},    {599, 1.0f}, {600, 0.9f}, {699, 0.9f},
                                                    {700, 0.8f},  {800, 0.7f}, {900, 0.6f}, {999, 0.6f},
                                                    {1000, 0.5f}, {5000, 0.5f}};
    for (auto [stage, factor] : cases)
        EXPECT_FLOAT_EQ(UnitRules::bossTimerFactor(stage), factor) << "stage " << stage;
}

using CharaManagerTest = UnitFixture;

TEST_F(CharaManagerTest, ReArmDrawsTheTimerAndRegainsThreeWithoutCap) {
    struct Case {
        bool boss;
        std::int32_t stage;
        // Three base timers of 0.9, 1.0 and 1.1 s times the stage factor: at boss stage 600 that
        // is 0.81, 0.90 and 0.99. Outside boss battles the stage has no effect.
        std::set<int> hundredths; // timer values in 1/100 s
    };
    const Case cases[] = {
        {false, 1000, {90, 100, 110}},
        {true, 599, {90, 100, 110}},
        {true, 600, {81, 90, 99}},
        {true, 1000, {45, 50, 55}},
    };
    CharaManager& chara = addChara({0, 0, 0});
    for (const Case& c : cases) {
        gm->isBossBattle = c.boss;
        gm->stage = c.stage;
        std::set<int> seen;
        // The set comparison below needs all three timers to turn up, so there are many more draws
        // than values.
        for (int i = 0; i < 60; ++i) {
            chara.timeleftAttack = 0;
            // Cleared by hand so that the flag found set after the frame must come from this
            // re-arm.
            chara.canAttack = false;
            std::int32_t before = chara.hitPoint;
            frames();
            EXPECT_EQ(chara.hitPoint, before + 3);
            EXPECT_TRUE(chara.canAttack); // no monster: it stays set
            int h = static_cast<int>(std::lround(chara.timeleftAttack * 100));
            // The frame that re-arms must not also count down: one frame's time is about 1.67
            // hundredths and would show here.
            EXPECT_NEAR(chara.timeleftAttack * 100, h, 1e-3);
            seen.insert(h);
        }
        EXPECT_EQ(seen, c.hundredths) << "boss " << c.boss << " stage " << c.stage;
    }
    EXPECT_GT(chara.hitPoint, chara.hitPointMax);
}

TEST_F(CharaManagerTest, MovesPerFrameTowardTheNearestMonster) {
    struct Case {
        engine::Vec3 from, target, to;
    };
    // A step is 3 across and 5 up or down. The left bound is tested on the position before the
    // step, so a unit at -53 may still end at -56, while one at -54 stays.
    const Case cases[] = {
        {{100, 0}, {-100, 0}, {97, 0}},  // more than 150 to the left: closes in
        {{100, 0}, {-40, 0}, {103, 0}},  // at most 150 to the left: backs off right
        {{100, 0}, {300, 0}, {103, 0}},  // to the right: right, unbounded
        {{-54, 0}, {-400, 0}, {-54, 0}}, // 1080 / -20: the left bound
        {{-53, 0}, {-400, 0}, {-56, 0}}, {{0, 0}, {200, 12}, {3, 5}}, // up 5 a frame
        {{0, 0}, {200, -3}, {3, -5}},                                 // overshoots rather than stopping
        {{0, 7}, {200, 7}, {3, 7}},
    };
    for (const Case& c : cases) {
        CharaManager& chara = addChara(c.from);
        chara.timeleftAttack = 10; // no re-arm, so no strike
        MonsterManager& monster = addMonster(c.target);
        monster.setEnabled(false); // holds still
        frames();
        EXPECT_EQ(chara.gameObject().localPosition(), c.to) << c.from.x << "," << c.from.y;
        // Leftover units would be candidates in the next row's search for the nearest monster.
        clearField();
    }
}

TEST_F(CharaManagerTest, NoMonsterMeansStandingStill) {
    CharaManager& chara = addChara({20, 30, 0});
    frames(5);
    EXPECT_EQ(chara.gameObject().localPosition(), (engine::Vec3{20, 30, 0}));
}

// The two monsters are both 100 away, so only their order among the field's children can decide.
TEST_F(CharaManagerTest, NearestMonsterTiesGoToTheEarlierChildAndFarOnesAreNeverFound) {
    CharaManager& chara = addChara({0, 0, 0});
    MonsterManager& first = addMonster({-100, 0, 0});
    MonsterManager& second = addMonster({0, 100, 0});
    EXPECT_EQ(chara.searchNearObject(chara.gameObject()), &first.gameObject());
    first.gameObject().setLocalPosition({99999, 0, 0});
    // 50000 + 49999 is 99999, level with the first monster when distance is the sum of both axes,
    // although the straight line is only about 70710. A distance of 99999 is already too far.
    second.gameObject().setLocalPosition({50000, 49999, 0});
    EXPECT_EQ(chara.searchNearObject(chara.gameObject()), nullptr);
}

TEST_F(CharaManagerTest, StrikeWaitsUntilInReachOutsideFastBattle) {
    CharaManager& chara = addChara({283, 0, 0}, 10);
    MonsterManager& monster = addMonster({0, 0, 0}, 10, 4);
    monster.setEnabled(false);
    frames(4); // 280, 277, 274, 271: all beyond 270
    EXPECT_EQ(monster.hitPoint, 1000);
    // A strike out of reach is postponed, not lost: the flag stays set until the unit has walked
    // close enough.
    EXPECT_TRUE(chara.canAttack);
    frames(); // 268: in reach
    EXPECT_FALSE(chara.canAttack);
    int damage = 1000 - monster.hitPoint;
    // 80% and 120% of base 32, truncated.
    EXPECT_GE(damage, 25);
    EXPECT_LE(damage, 38);
    EXPECT_TRUE(triggered(*chara.gameObject().find("ImageChara"), "isAttack"));
    engine::GameObject* popup = monster.gameObject().find("PopupDamage2(Clone)");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(textOf(*popup), std::to_string(damage));
    engine::GameObject* effect = monster.gameObject().find("EffectMonsDamage(Clone)");
    ASSERT_NE(effect, nullptr);
    engine::Vec3 at = effect->localPosition();
    EXPECT_TRUE(at.x >= -20 && at.x <= 19 && at.y >= -20 && at.y <= 19 && at.z == 0);
    EXPECT_EQ(field->children().back().get(), &chara.gameObject()); // the striker is drawn last
}

TEST_F(CharaManagerTest, FastBattleStrikesThreeTimesAtAnyDistance) {
    struct Case {
        std::int32_t attack, defence;
        float attackUp;
        // Each hit is truncated before it is added: at 80% of base 32 that is 3 x 25 = 75, where
        // summing 25.6 three times would reach 76.
        int lo, hi; // the three hits' sum
        const char* effect;
    };
    const Case cases[] = {
        {10, 4, 0, 75, 75, "EffectMonsDamage(Clone)"},    // 0.79 and 0.80 of 32 both give 25
        {25, 0, 0, 237, 240, "EffectMonsDamage(Clone)"},  // base 100: 79 or 80 a hit
        {15, 40, 0, 3, 3, "EffectMonsDamage(Clone)"},     // defence too high: 1 a hit
        {15, 40, 30, 18, 18, "EffectMonsDamage2(Clone)"}, // attack-up: 22, base 8, 6 a hit
    };
    setFastBattle(true);
    for (const Case& c : cases) {
        // A running attack-up timer raises attack from 15 to 22, which lifts the base from -20 to
        // 8, and also selects the second hit effect.
        gm->timeElapsedAttack = c.attackUp;
        CharaManager& chara = addChara({0, 0, 0}, c.attack);
        // Far beyond the 270 reach that holds a strike back outside fast battle.
        MonsterManager& monster = addMonster({-2000, 900, 0}, 10, c.defence, 1000);
        monster.setEnabled(false);
        frames();
        EXPECT_FALSE(chara.canAttack);
        int total = 1000 - monster.hitPoint;
        EXPECT_GE(total, c.lo);
        EXPECT_LE(total, c.hi);
        EXPECT_EQ(countChildren(monster.gameObject(), "PopupDamage2(Clone)"), 1);
        engine::GameObject* popup = monster.gameObject().find("PopupDamage2(Clone)");
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(textOf(*popup), std::to_string(total)); // one number for the three hits
        EXPECT_NE(monster.gameObject().find(c.effect), nullptr);
        clearField();
    }
}

TEST_F(CharaManagerTest, AttackUpAuraFollowsTheItemTimer) {
    CharaManager& chara = addChara({0, 0, 0});
    gm->timeElapsedAttack = 5;
    // Several frames, to show that the aura is made once and not again in every frame the timer
    // runs.
    frames(3);
    EXPECT_EQ(countChildren(chara.gameObject(), "EffectAttackUp(Clone)"), 1);
    engine::GameObject* aura = chara.patEffectAttackUp.get();
    ASSERT_NE(aura, nullptr);
    EXPECT_EQ(aura->parent(), &chara.gameObject());
    EXPECT_EQ(aura->localPosition(), (engine::Vec3{0, 0, 0}));
    gm->timeElapsedAttack = 0;
    frames();
    EXPECT_FALSE(chara.patEffectAttackUp);
    EXPECT_EQ(countChildren(chara.gameObject(), "EffectAttackUp(Clone)"), 0);
}

TEST_F(CharaManagerTest, GaugeAndLevelLabelShowTheUnit) {
    CharaManager& chara = addChara({0, 0, 0}, 10, 0, 200);
    // Keeps a re-arm from adding 3 hit points, which would make the gauge 53 / 200 instead of 50 /
    // 200.
    chara.timeleftAttack = 10;
    chara.hitPoint = 50;
    frames();
    EXPECT_FLOAT_EQ(chara.imageGaugeLife->fillAmount(), 0.25f);
    EXPECT_EQ(textOf(*chara.textLevel), "Lv.7");
}

TEST_F(CharaManagerTest, SpentUnitGoesOneAndAHalfSecondsAfterItsFirstDeathCheck) {
    gm->isBossBattle = true; // only boss battles hurt characters; the rebuild then does nothing
    CharaManager& chara = addChara({0, 0, 0});
    // The handle turns empty when the unit is destroyed, so it can be tested at the end, when the
    // chara reference must no longer be used.
    engine::Handle<engine::GameObject> unit(chara.gameObject());
    chara.hitPoint = 0;
    chara.timeleftAttack = 0.5f; // no re-arm in the first frame
    frames();
    EXPECT_TRUE(triggered(*chara.image, "isDied"));
    // The unit must outlast 89 frames after the first check and be gone on the 90th: 90 / 60 = 1.5
    // s. Regained hit points do not cancel a removal already under way.
    frames(89); // a re-arm in between lifts it to 3 hit points: it goes all the same
    ASSERT_TRUE(unit);
    EXPECT_GT(chara.hitPoint, 0);
    frames();
    EXPECT_FALSE(unit);
}
