// Level-up on the built character screen.
#include "CharaFixture.h"

#include "engine/media/Animator.h"
#include "engine/media/AudioMixer.h"
#include "engine/media/RecordingAudioBackend.h"
#include "game/battle/CharaManager.h"
#include "game/data/PlayerPrefsUtility.h"
#include "game/growth/LevelRules.h"
#include "game/growth/NodeChara.h"

using Common::CmnChara;

namespace {

// Starts each test with one owned character, at roster place 0 with level 1 and magic 6, and the
// screen already open. A test that presses the real button first sets the record, pool or step
// text and runs a frame, because the list decides from these whether the button is enabled.
class LevelUp : public CharaFixture {
protected:
    LevelUp() {
        own({{0, 1, 6}});
        open();
    }
    // Gives direct access to the handler, so a test can call it even while the list would have the
    // button disabled.
    NodeChara& node(std::size_t i) { return *cell(i).find("ButtonLvUp")->getComponent<NodeChara>(); }
    // The record must exist, as the lookup is dereferenced unchecked. own() replaces the whole
    // table, so fetch the record again after it rather than keep a reference.
    CharaEntity& owned() { return *gm().dicCharaEntity.find(CmnChara::id()[0]); }
    // The first cell's record, the pool and the stored table are as before.
    void expectNoChange(const CharaEntity& before, const std::string& pool, const std::string& storedTable) {
        EXPECT_EQ(owned(), before);
        EXPECT_EQ(store->getString("EXP"), pool);
        EXPECT_EQ(store->getString("CHARA_STATUS"), storedTable);
        EXPECT_EQ(cell(0).find("EffectLevelUp(Clone)"), nullptr);
    }
    CharaEntityMap stored;
};

// Each case pays exactly its cost, so the pool ends at "0"; hit points,
// magic and exp of the record stay.
TEST_F(LevelUp, RaisesByTheStepWithTheNumbersOfTheLevelReached) {
    const auto& rows = CmnChara::charaLevelStatus();
    // Row 999 holds level 1000, the base that higher levels add to: five levels past it give +5,
    // +200 and +5.
    const CharaEntity& top = rows[999];
    struct Case {
        std::int32_t from;
        const char* step;
        std::int64_t cost;
        std::int32_t to;
        LevelRules::Stats stats;
        // In these cases x10 has its own sound, while x100 shares the one of x1.
        const char* sound;
    };
    const Case cases[] = {
        {1, "x1", 100, 2, {105, 10, 8}, "sound_LevelUp"},
        {995,
         "x10",
         *LevelRules::levelUpCost(995, 10),
         1005,
         {top.hitPointMax + 5, top.attack + 200, top.defence + 5},
         "sound_LevelUp10"},
        {1000,
         "x1",
         1'006'025'595,
         1001,
         {top.hitPointMax + 1, top.attack + 40, top.defence + 1},
         "sound_LevelUp"},
        {2000,
         "x100",
         100 * 1'028'862'090LL,
         2100,
         {top.hitPointMax + 1100, top.attack + 44'000, top.defence + 1100},
         "sound_LevelUp"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " " + c.step);
        // Hit points 55, magic 6 and exp 321 must come back unchanged. The three 1s are maximum
        // hit points, attack and defence, which the new level's numbers must replace, not add to.
        owned() = CharaEntity(c.from, 55, 1, 1, 1, 6, 321);
        store->setString("EXP", std::to_string(c.cost));
        setStep(c.step);
        frames(1);
        ASSERT_TRUE(levelUpEnabled(0));
        // Earlier cases play the same sound, so the count of 1 below needs the events emptied
        // first.
        audio().clearEvents();
        press("ButtonLvUp");

        EXPECT_EQ(owned(),
                  CharaEntity(c.to, 55, c.stats.hitPointMax, c.stats.attack, c.stats.defence, 6, 321));
        EXPECT_EQ(store->getString("EXP"), "0");
        EXPECT_EQ(text("PanelGame/ImageHeader/ImageExp/TextExp"), "0");
        EXPECT_EQ(cellText(0, "TextLv"), std::to_string(c.to)); // refreshed at once
        // The press must also have saved the table. The four-iterator equal compares lengths too,
        // so a lost or extra record fails.
        ASSERT_TRUE(PlayerPrefsUtility::LoadDict("CHARA_STATUS", stored));
        EXPECT_TRUE(
            std::equal(stored.begin(), stored.end(), gm().dicCharaEntity.begin(), gm().dicCharaEntity.end()));
        EXPECT_EQ(audio().playCount(c.sound), 1);
        EXPECT_TRUE(cell(0).find("ButtonImage")->getComponent<engine::Animator>()->wasTriggered("isLevelUp"));
        // The effect is expected as the cell's last child. It must be gone a second later, or the
        // next case would begin with an old one still in the cell.
        engine::GameObject& effect = *cell(0).child(cell(0).childCount() - 1);
        EXPECT_EQ(effect.name(), "EffectLevelUp(Clone)");
        EXPECT_EQ(effect.localPosition(), (engine::Vec3{0, 0, 0}));
        seconds(1.0);
        EXPECT_EQ(cell(0).find("EffectLevelUp(Clone)"), nullptr);
    }
}

// A press the list would have disabled, as a button enabled on the frame
// before: a short pool, a step past 9999, a level below 1, a cell with no
// owned character. None changes anything.
TEST_F(LevelUp, APressWithoutACostOrThePoolEndsWithoutChange) {
    struct Case {
        std::int32_t level;
        const char* step;
        const char* pool;
    };
    // Level 1 costs 100, one more than the pool of 99, and 9990 + 10 is 10,000, one past the cap.
    // The other pools are ample, so there the level or step is what refuses.
    for (Case c : {Case{1, "x1", "99"}, Case{9999, "x1", "999999999999"}, Case{9990, "x10", "999999999999"},
                   Case{0, "x1", "999999999999"}, Case{-3, "x10", "999999999999"}}) {
        SCOPED_TRACE(std::to_string(c.level) + " " + c.step + " " + c.pool);
        owned().level = c.level;
        CharaEntity before = owned();
        store->setString("EXP", c.pool);
        setStep(c.step);
        std::string storedTable = store->getString("CHARA_STATUS");
        // No frame runs between the new values and this call, so the handler has to refuse by
        // itself and not rely on the list's refresh.
        node(0).ButtonLevelUp();
        frames(1);
        expectNoChange(before, c.pool, storedTable);
    }
    CharaEntity before = owned();
    std::string storedTable = store->getString("CHARA_STATUS");
    node(1).ButtonLevelUp();  // not owned
    node(83).ButtonLevelUp(); // the blank cell
    // Looking up a character that is not owned must not insert a record. The pool below is still
    // the one the last case set.
    EXPECT_EQ(gm().dicCharaEntity.size(), 1u);
    expectNoChange(before, "999999999999", storedTable);
    EXPECT_TRUE(engine::Log::instance().contains("LevelUp Button click!"));
}

// The unit on the field keeps its numbers until the screen's return.
TEST_F(LevelUp, AFieldedUnitGrowsOnlyWithTheReturn) {
    own({{0, 1, 1}, {1, 1, 1}}); // the two starting characters, both fielded
    store->setString("EXP", "100");
    frames(1);
    engine::GameObject* unit = nullptr;
    // The order of the units is not assumed; the one to watch is found by its character id.
    for (engine::GameObject* c : charas())
        if (c->getComponent<CharaManager>()->i_chara == CmnChara::id()[0])
            unit = c;
    ASSERT_NE(unit, nullptr);
    press("ButtonLvUp");
    EXPECT_EQ(owned().level, 2);
    EXPECT_EQ(unit->getComponent<CharaManager>()->hitPointMax, 100);
    press("CanvasChara/ButtonRtn");
    EXPECT_EQ(unit->getComponent<CharaManager>()->hitPointMax, 105);
    // The return copies maximum hit points, attack and defence but not the level, so the unit has
    // the 105 of level 2 while it still says 1.
    EXPECT_EQ(unit->getComponent<CharaManager>()->level, 1);
}

} // namespace
