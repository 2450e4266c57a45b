/*
 * Plays the game scene through the stage cycle: ordinary monsters up to the stage's count, the
 * boss, a win or a loss, then rewards and renewed spawning. Helpers in StageFlow shorten the way
 * by setting counters and hit points directly, after which frames are run so the game reacts by
 * itself. Stored values such as STAGE are written before the game is started, because the start
 * reads them. Delays are checked from both sides, just before and just after the moment. The last
 * tests call the stage rules as plain functions, without a scene.
 */
#include "GameFixture.h"

#include "engine/media/AudioMixer.h"
#include "engine/media/RecordingAudioBackend.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/battle/CanvasGame.h"
#include "game/battle/CharaManager.h"
#include "game/battle/StageRules.h"
#include "game/data/CmnMonster.h"

#include <algorithm>
#include <limits>
#include <set>

using Common::CmnMonster;

namespace {

class StageFlow : public GameFixture {
protected:
    // Plays on, felling every monster as it reaches the field, until the
    // boss battle starts or the frames run out.
    struct Spawned {
        // Different monsters seen over the whole run, as against the largest number on the field
        // in one frame.
        std::size_t distinct = 0;
        std::size_t mostAtOnce = 0;
    };
    Spawned fellMonsters(int maxFrames, bool untilBoss = true) {
        // Handles rather than plain pointers: a handle lets go of an object that has died, so a
        // new monster at the same address still counts as new.
        std::vector<engine::Handle<engine::GameObject>> all;
        Spawned s;
        for (int i = 0; i < maxFrames && !(untilBoss && gm().isBossBattle); ++i) {
            for (engine::GameObject* m : monsters())
                if (std::none_of(all.begin(), all.end(), [&](auto& h) { return h.get() == m; }))
                    all.emplace_back(m);
            // The field is recorded before it is felled, so monsters removed in this round are
            // already in the list.
            s.mostAtOnce = std::max(s.mostAtOnce, monsters().size());
            // Felling on frames 19, 39, 59 and so on leaves time for several monsters to gather,
            // which gives mostAtOnce something to measure.
            if (i % 20 == 19)
                defeatMonsters();
            frames(1);
        }
        s.distinct = all.size();
        return s;
    }
    // The first start, with its overview card closed: 5 monsters a stage.
    void startFirstGame() {
        startGame();
        pointerClick("ClickTutorialScreen");
    }
    // Straight to the boss: the stage's count is taken as defeated.
    void callBoss() {
        // The battle needs both the switch and the count, so both are set before the single frame
        // that starts it. The ASSERT in here returns from this helper only; the calling test runs
        // on.
        bossSwitch(true);
        gm().defeatCnt = gm().stageEnemyCnt;
        frames(1);
        ASSERT_TRUE(gm().isBossBattle);
    }
    void fellBoss() {
        // Setting the hit points to 0 skips the fight; the win itself is then handled by the game.
        gm().bossObject->getComponent<MonsterManager>()->hitPoint = 0;
        seconds(0.6); // it pays out and goes 0.5 s later; the next frame sees it gone
    }
    std::string spritePath(engine::GameObject& monster) {
        // The picture sits on a separate object that the unit refers to, not on the monster
        // itself.
        auto* unit = monster.getComponent<MonsterManager>();
        return unit->image->getComponent<engine::Image>()->sprite()->path;
    }
};

// firstStart picks the way into the game, and count is the number of ordinary monsters expected
// before the boss.
struct CountCase {
    bool firstStart;
    std::int32_t count;
};

class StageCount : public StageFlow, public ::testing::WithParamInterface<CountCase> {};

TEST_P(StageCount, TheStagesMonstersAtMostFiveAtOnceThenTheBoss) {
    const CountCase& c = GetParam();
    if (c.firstStart)
        startFirstGame();
    else
        startLaterGame();
    // Switched on from the beginning, so the boss comes as soon as the count is reached.
    bossSwitch(true);
    frames(1);
    EXPECT_EQ(text("TextRemaining"), "残り" + std::to_string(c.count) + "体");
    // 6000 frames is just an upper limit: the loop ends when the boss battle starts.
    Spawned s = fellMonsters(6000);
    EXPECT_EQ(s.distinct, static_cast<std::size_t>(c.count));
    EXPECT_LE(s.mostAtOnce, 5u);
    // No more than the stage's count may appear while the switch is on, so the number spawned
    // equals the number seen.
    EXPECT_EQ(gm().appearCnt, c.count);
    ASSERT_TRUE(gm().isBossBattle);
    EXPECT_FALSE(gm().canDispZako);
    EXPECT_EQ(text("TextRemaining"), "挑戦OK!!");
    engine::GameObject* boss = gm().bossObject.get();
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->localScale(), engine::Vec3(3, 3, 1));
    EXPECT_EQ(boss->localPosition(), engine::Vec3(-360, 0, 0));
    EXPECT_NE(find("PanelGame/BossBattle").getComponent<engine::Image>(), nullptr);
    // The battle banner checked above has removed itself by now.
    seconds(2.1);
    EXPECT_EQ(find("PanelGame").find("BossBattle"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Starts, StageCount, ::testing::Values(CountCase{false, 15}, CountCase{true, 5}));

TEST_F(StageFlow, WithTheSwitchOffMonstersKeepComingUntilItIsTurnedOn) {
    startLaterGame();
    // untilBoss is false, so all 3600 frames are played. With the switch off, defeats go on past
    // the 15 that would allow the boss.
    Spawned s = fellMonsters(60 * 60, false);
    EXPECT_GT(s.distinct, 20u);
    EXPECT_GT(gm().defeatCnt, 15);
    EXPECT_FALSE(gm().isBossBattle);
    EXPECT_EQ(text("TextRemaining"), "挑戦OK!!");
    // Taken just before the switch is turned on, as the baseline for showing that the cleared
    // monsters add neither experience nor defeats.
    const std::string exp = store->getString("EXP");
    const std::int32_t defeated = gm().defeatCnt;
    ASSERT_FALSE(monsters().empty());
    bossSwitch(true);
    frames(1);
    EXPECT_TRUE(gm().isBossBattle);
    // The ordinary monsters vanish without counting or paying.
    EXPECT_EQ(monsters().size(), 1u);
    EXPECT_EQ(monsters()[0], gm().bossObject.get());
    EXPECT_EQ(store->getString("EXP"), exp);
    EXPECT_EQ(gm().defeatCnt, defeated);
}

TEST_F(StageFlow, BossWinAdvancesRewardsAndRebuildsAfterSpawningResumes) {
    startLaterGame();
    callBoss();
    // Meanwhile a third character is owned and a fielded one is hurt.
    gm().dicCharaEntity.insertOrAssign("KESTRO", CharaEntity(5, 100, 300, 30, 10, 1, 100));
    CharaManager* hurt = charas().at(0)->getComponent<CharaManager>();
    fellBoss();
    EXPECT_FALSE(gm().isBossBattle);
    EXPECT_EQ(gm().stage, 2);
    EXPECT_EQ(store->getInt("STAGE"), 2);
    EXPECT_EQ(store->getInt("TICKET"), 2);
    EXPECT_EQ(store->getInt("ITEM_ATTACK_CNT"), 1);
    EXPECT_EQ(store->getInt("ITEM_EXP_CNT"), 1);
    EXPECT_EQ(text("PanelGame/ImageHeader/ImageStage/TextStage"), "2");
    EXPECT_EQ(text("PanelGame/ImageHeader/ImageTicket/TextTicket"), "2");
    // Both counters restart with the new stage, so the remaining text is back at the full 15.
    EXPECT_EQ(gm().defeatCnt, 0);
    EXPECT_EQ(gm().appearCnt, 0);
    EXPECT_EQ(text("TextRemaining"), "残り15体");
    EXPECT_NE(find("PanelGame").find("WinLose"), nullptr);
    EXPECT_EQ(gm().ticketBase->childCount(), 3u);
    // The win sound plays on over the main music that follows it.
    EXPECT_EQ(audio().playingClip("sound_bossWin").size(), 1u);
    EXPECT_EQ(audio().playingClip("bgm_main").size(), 1u);
    EXPECT_TRUE(audio().playingClip("bgm_bossBattle").empty());
    // Hurt after the win, so the full hit points found below can come only from the later rebuild.
    hurt->hitPoint = 40;
    // The helper already ran about 0.1 s past the payout. These two waits therefore bracket a
    // pause of about 3 s after the win: nothing has come back at 2.9 s, everything has at 3.15 s.
    seconds(2.8);
    EXPECT_FALSE(gm().canDispZako);
    EXPECT_EQ(charas().size(), 2u);
    EXPECT_TRUE(monsters().empty());
    seconds(0.25);
    // Spawning came back first, so the rebuild took effect in the same frame.
    EXPECT_TRUE(gm().canDispZako);
    EXPECT_EQ(charas().size(), 3u);
    EXPECT_EQ(hurt->hitPoint, hurt->hitPointMax);
    EXPECT_FALSE(monsters().empty());
}

TEST_F(StageFlow, BossLossThenLineUpSpawningAndDialogTwoSecondsLater) {
    // A stage other than the default makes "unchanged after a loss" a real check.
    store->setInt("STAGE", 7);
    startLaterGame();
    callBoss();
    for (engine::GameObject* c : charas())
        scene().destroy(*c);
    frames(1); // they go at the end of that frame; the next one finds none
    frames(1);
    EXPECT_FALSE(gm().isBossBattle);
    EXPECT_FALSE(toggle("ToggleBossBattle").isOn());
    EXPECT_EQ(gm().defeatCnt, 0);
    // A loss sets the count to 15 as well as clearing the defeats.
    EXPECT_EQ(gm().stageEnemyCnt, 15);
    EXPECT_NE(find("PanelGame").find("WinLose"), nullptr);
    // 1.9 s and then 0.15 s more bracket the two-second wait. Until it is over the field has no
    // characters, and the beaten side's boss still stands.
    seconds(1.9);
    EXPECT_TRUE(charas().empty());
    EXPECT_FALSE(gm().canDispZako);
    EXPECT_FALSE(find("CanvasLose").activeSelf());
    EXPECT_TRUE(gm().bossObject.alive());
    seconds(0.15);
    EXPECT_EQ(charas().size(), 2u);
    EXPECT_TRUE(gm().canDispZako);
    EXPECT_TRUE(find("CanvasLose").activeSelf());
    EXPECT_FALSE(gm().bossObject.alive());
    EXPECT_EQ(gm().stage, 7);
    EXPECT_EQ(store->getInt("TICKET"), 0);
}

TEST_F(StageFlow, FirstStartsLostBossBattleAlsoCountsFifteen) {
    // This start counts 5 monsters, so the 15 below shows that a loss does not restore the first
    // start's shorter count.
    startFirstGame();
    callBoss();
    for (engine::GameObject* c : charas())
        scene().destroy(*c);
    frames(2);
    EXPECT_FALSE(gm().isBossBattle);
    EXPECT_EQ(gm().stageEnemyCnt, 15);
}

TEST_F(StageFlow, BossStartWithNoCharacterIsLostInTheSameFrame) {
    startLaterGame();
    for (engine::GameObject* c : charas())
        scene().destroy(*c);
    // The characters must be gone before the battle is allowed to start; otherwise this would be
    // an ordinary loss during the battle.
    frames(1);
    bossSwitch(true);
    // Written after the switch and without a frame between them, so the next frame both starts the
    // battle and finds nobody to fight it.
    gm().defeatCnt = 15;
    frames(1);
    EXPECT_FALSE(gm().isBossBattle);
    EXPECT_FALSE(toggle("ToggleBossBattle").isOn());
    EXPECT_NE(find("PanelGame").find("WinLose"), nullptr);
}

TEST_F(StageFlow, FirstWinAtTheLastStageCongratulatesInsteadOfRewarding) {
    store->setInt("STAGE", 5000);
    startLaterGame();
    callBoss();
    fellBoss();
    EXPECT_EQ(gm().stage, 5000);
    EXPECT_EQ(store->getInt("MAXBOSS_CNT"), 1);
    // The first win here pays no ticket and shows no win panel; the congratulation takes their
    // place.
    EXPECT_EQ(store->getInt("TICKET"), 0);
    EXPECT_EQ(find("PanelGame").find("WinLose"), nullptr);
    engine::GameObject& panel = find("PanelGame");
    ASSERT_NE(panel.find("Congratulations"), nullptr);
    EXPECT_EQ(panel.child(panel.childCount() - 1)->name(), "Congratulations");
    engine::GameObject& ok = find("PanelGame/ButtonMaxStageOk");
    // The button exists from the start but is inactive, and shows itself about 9 s after the win:
    // not at 8.9 s from here, but at 9.1 s.
    seconds(8.9);
    EXPECT_FALSE(ok.activeSelf());
    EXPECT_TRUE(monsters().empty());
    seconds(0.2);
    ASSERT_TRUE(ok.activeSelf());
    // However long the player waits, no monster comes until the button is pressed.
    seconds(5);
    EXPECT_TRUE(monsters().empty());
    // Turned on by hand so that the press can be seen to turn it off.
    bossSwitch(true);
    ok.getComponent<engine::Button>()->pointerClick({});
    EXPECT_FALSE(toggle("ToggleBossBattle").isOn());
    EXPECT_FALSE(ok.activeSelf());
    EXPECT_TRUE(find("PanelGame/ImageBossMedal").activeSelf());
    frames(1);
    EXPECT_EQ(panel.find("Congratulations"), nullptr);
    // Spawning returns half a second after the press: still empty just before, monsters again just
    // after.
    seconds(0.45);
    EXPECT_TRUE(monsters().empty());
    seconds(0.1);
    EXPECT_TRUE(gm().canDispZako);
    EXPECT_FALSE(monsters().empty());
}

// The OK button's steps run on the main screen but work on the controller.
// Without one, at the press or by the time they resume, they do nothing.
TEST_F(StageFlow, MaxStageOkStepsNeedTheControllerOnlyWhileItLives) {
    startLaterGame();
    // Handles show whether the same characters are still there at the end; a newly formed line-up
    // would have destroyed them.
    std::vector<engine::Handle<engine::GameObject>> lineUp;
    for (engine::GameObject* c : charas())
        lineUp.emplace_back(c);
    ASSERT_FALSE(lineUp.empty());
    auto& ok = *find("PanelGame/ButtonMaxStageOk").getComponent<engine::Button>();
    auto& screen = *find("CanvasGame").getComponent<CanvasGame>();

    // First case: the screen has no controller at the moment of the press, which is logged and
    // goes no further. It is set again afterwards for the second case.
    screen.gameManager.reset();
    ok.pointerClick({});
    EXPECT_TRUE(engine::Log::instance().contains("gameManager is not set"));
    screen.gameManager = gm();

    // Pressed during a frame, as a tap would be, so the steps resume in the
    // next one: by then the controller has gone at the end of this one.
    struct PressThenRemove : engine::Component {
        std::function<void()> once;
        void update() override {
            // The function is taken out before it is called, so it runs in one frame and not in
            // the following ones.
            if (once)
                std::exchange(once, nullptr)();
        }
    };
    auto& hook = scene().createObject("Hook").addComponent<PressThenRemove>();
    hook.once = [&] {
        ok.pointerClick({});
        scene().destroy(find("GameManager"));
    };
    frames(1);
    ASSERT_EQ(scene().findTarget("GameManager"), nullptr);
    // Longer than the half second the button's steps take, so a line-up rebuild would have
    // happened by now.
    seconds(1);
    for (auto& c : lineUp)
        EXPECT_TRUE(c.alive()) << "the line-up is not formed anew";
}

TEST_F(StageFlow, SecondWinAtTheLastStageCountsAndRewards) {
    store->setInt("STAGE", 5000);
    // One earlier win is already stored, which makes this the second: the count goes to 2, and the
    // usual tickets and win panel replace the congratulation.
    store->setInt("MAXBOSS_CNT", 1);
    startLaterGame();
    callBoss();
    fellBoss();
    EXPECT_EQ(gm().stage, 5000);
    EXPECT_EQ(store->getInt("MAXBOSS_CNT"), 2);
    EXPECT_EQ(text("PanelGame/ImageBossMedal/Text"), "2");
    EXPECT_EQ(store->getInt("TICKET"), 2);
    EXPECT_NE(find("PanelGame").find("WinLose"), nullptr);
    EXPECT_EQ(find("PanelGame").find("Congratulations"), nullptr);
}

TEST_F(StageFlow, WinAtStage4999ReachesTheLastStageWithRewards) {
    // Reaching stage 5000 is not yet a win at stage 5000, so the usual rewards are paid.
    store->setInt("STAGE", 4999);
    startLaterGame();
    callBoss();
    fellBoss();
    EXPECT_EQ(store->getInt("STAGE"), 5000);
    EXPECT_EQ(store->getInt("TICKET"), 2);
}

// A corrupt stored stage below 1 stops the frame loop on the error screen,
// whatever its size.
TEST_F(StageFlow, StoredStageBelowOneShowsTheErrorScreen) {
    for (std::int32_t stage : {0, -5, std::numeric_limits<std::int32_t>::min()}) {
        SCOPED_TRACE(stage);
        // Built anew for each value, because the error flag and error screen of the round before
        // would satisfy the checks on their own.
        engine().loadScene(content::buildGameScene);
        frames(1);
        store->setInt("STAGE", stage);
        startLaterGame();
        frames(2);
        EXPECT_TRUE(gm().errorFlg);
        EXPECT_TRUE(find("CanvasError").activeSelf());
        EXPECT_TRUE(monsters().empty());
    }
}

TEST_F(StageFlow, SpawnedUnitsTakeTheirStageStatsAndSprites) {
    // One stage past the last row of the boss table, so the boss values below come from the
    // formulas.
    store->setInt("STAGE", 1301);
    startLaterGame();
    engine::GameObject* zako = monsters().at(0);
    auto* unit = zako->getComponent<MonsterManager>();
    MonsterStats expected = zakoStats(1301);
    EXPECT_EQ(unit->hitPoint, expected.hitPoint);
    EXPECT_EQ(unit->hitPointMax, expected.hitPoint);
    EXPECT_EQ(unit->exp, expected.exp);
    // The ordinary sprite window at stage 1301 is {0, 0}, so there is a single possible picture.
    EXPECT_EQ(spritePath(*zako), CmnMonster::monsterImage()[0]);
    EXPECT_NEAR(zako->localPosition().x, -360, 6); // it has walked a frame or two
    callBoss();
    auto* boss = gm().bossObject->getComponent<MonsterManager>();
    // Hit points stay at the row for stage 1300 (index 1299), while attack is 5 x 1301 = 6505 and
    // experience 800 x 1301 = 1040800.
    EXPECT_EQ(boss->hitPoint, CmnMonster::bossStageStatus()[1299].hitPoint);
    EXPECT_EQ(boss->attack, 6505);
    EXPECT_EQ(boss->defence, 1301);
    EXPECT_EQ(boss->exp, 1040800);
    SpriteWindow w = bossSpriteWindow(1301);
    std::string path = spritePath(*gm().bossObject);
    // The picture is drawn at random from the window, so the test accepts any index from lo to hi,
    // both included.
    bool inWindow = false;
    for (int i = w.lo; i <= w.hi; ++i)
        inWindow = inWindow || CmnMonster::bossImage()[static_cast<std::size_t>(i)] == path;
    EXPECT_TRUE(inWindow) << path;
}

// --- The stage rules as tables ---------------------------------------------

TEST(StageRules, OrdinaryStatsFollowTheTableThenTheFormulas) {
    // Row index is stage - 1. From stage 1000 on, hit points are twice the stage and attack and
    // defence equal it.
    const auto& rows = CmnMonster::zakoStageStatus();
    EXPECT_EQ(zakoStats(1).hitPoint, rows[0].hitPoint);
    EXPECT_EQ(zakoStats(999).exp, rows[998].exp);
    EXPECT_EQ(zakoStats(1000), (MonsterStats{2000, 1000, 1000, rows[998].exp + 100}));
    // Experience grows by 100 a stage after 999, and 1299 - 999 = 300 steps. From 1300 it grows by
    // 10 a stage from the row for 1299, so stage 5000 is 5000 - 1299 = 3701 steps on.
    EXPECT_EQ(zakoStats(1299).exp, rows[998].exp + 100 * 300);
    EXPECT_EQ(zakoStats(1300), (MonsterStats{2600, 1300, 1300, rows[1298].exp + 10}));
    EXPECT_EQ(zakoStats(5000).exp, rows[1298].exp + 10 * 3701);
}

TEST(StageRules, BossStatsFollowTheTableUpTo1300) {
    const auto& rows = CmnMonster::bossStageStatus();
    EXPECT_EQ(bossStats(1).hitPoint, rows[0].hitPoint);
    EXPECT_EQ(bossStats(1300).exp, rows[1299].exp);
    EXPECT_EQ(bossStats(1301), (MonsterStats{rows[1299].hitPoint, 6505, 1301, 1040800}));
    EXPECT_EQ(bossStats(5000), (MonsterStats{rows[1299].hitPoint, 25000, 5000, 4000000}));
}

TEST(StageRules, StagesOutsideTheTablesThrow) {
    // The smallest int is included because stage - 1 would overflow there.
    for (std::int32_t stage : {0, -5, std::numeric_limits<std::int32_t>::min()}) {
        EXPECT_THROW(zakoStats(stage), std::out_of_range) << stage;
        EXPECT_THROW(bossStats(stage), std::out_of_range) << stage;
    }
}

TEST(StageRules, SpriteWindows) {
    struct Case {
        std::int32_t stage;
        SpriteWindow zako;
    };
    // The listed windows repeat after 1300 stages. For 5000, 5000 % 1300 = 1100 and half of that
    // is 550, giving {549, 550}; the low end stops at 0.
    for (Case c : {Case{1, {0, 0}}, Case{2, {0, 1}}, Case{1299, {648, 649}}, Case{1300, {0, 0}},
                   Case{1301, {0, 0}}, Case{2600, {0, 0}}, Case{2601, {0, 0}}, Case{5000, {549, 550}}})
        EXPECT_EQ(zakoSpriteWindow(c.stage), c.zako) << c.stage;
    struct BossCase {
        std::int32_t first;
        std::int32_t last;
        SpriteWindow window;
    };
    // Each range is checked stage by stage, so its first and last stage pin the borders: 40 is
    // still {0, 1} and 41 is {0, 2}. At 2601 the windows start over.
    for (BossCase c : {BossCase{1, 40, {0, 1}}, BossCase{41, 81, {0, 2}}, BossCase{2501, 2541, {60, 61}},
                       BossCase{2542, 2600, {61, 61}}, BossCase{2601, 2640, {0, 1}}})
        for (std::int32_t stage = c.first; stage <= c.last; ++stage)
            ASSERT_EQ(bossSpriteWindow(stage), c.window) << stage;
}

TEST(StageRules, DrawsCoverTheWholeWindow) {
    // The fixed seed makes the 200 draws repeatable. Stage 2501 has the window {60, 61}, and both
    // ends must turn up.
    engine::Random random(3);
    std::set<std::string> drawn;
    for (int i = 0; i < 200; ++i)
        drawn.insert(bossSprite(2501, random));
    EXPECT_EQ(drawn, (std::set<std::string>{CmnMonster::bossImage()[60], CmnMonster::bossImage()[61]}));
}

} // namespace
