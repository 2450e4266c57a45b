/*
 * Plays the game scene through its start button and then frame by frame, checking stored values,
 * header texts, timers, toggles and tap effects. Most tests write preferences first, because the
 * start reads them, then start the game and change public fields of the GameManager to set up a
 * situation. A change made that way shows only after the next frame, so a frames call stands
 * between cause and check. The number formatting tests at the end need no scene.
 */
#include "GameFixture.h"

#include "engine/media/Animator.h"
#include "engine/media/AudioMixer.h"
#include "engine/media/AudioSource.h"
#include "engine/media/RecordingAudioBackend.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/Screen.h"
#include "game/battle/NumberFormat.h"
#include "game/data/CmnChara.h"
#include "game/data/PlayerPrefsUtility.h"

#include <algorithm>
#include <cmath>
#include <vector>

using Common::CmnChara;

namespace {

using StartUp = GameFixture;

TEST_F(StartUp, FreshInstallOwnsTheTwoStartersAndCountsTheFirstStart) {
    startGame();
    const auto& table = gm().dicCharaEntity;
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(table.entry(0).first, "TAVUNI");
    EXPECT_EQ(table.entry(1).first, "ORLEVA");
    for (const auto& [id, entity] : table)
        EXPECT_EQ(entity, CharaEntity(1, 100, 100, 10, 8, 1, 100)) << id;
    EXPECT_EQ(store->getInt("STARTUP_CNT"), 1);
    EXPECT_EQ(gm().startupCnt, 1);
    EXPECT_TRUE(store->hasKey("CHARA_STATUS"));

    EXPECT_EQ(text("PanelGame/ImageHeader/ImageStage/TextStage"), "1");
    EXPECT_EQ(text("PanelGame/ImageHeader/ImageExp/TextExp"), "0");
    EXPECT_EQ(text("PanelGame/ImageHeader/ImageTicket/TextTicket"), "0");
    EXPECT_FALSE(find("CanvasTitle").activeSelf());
    EXPECT_FALSE(find("PanelGame/ImageBossMedal").activeSelf());
    for (const char* name :
         {"ButtonTestStage", "ButtonTestLevel", "ButtonTestLevelTavuni", "ButtonHouchiExp"})
        EXPECT_FALSE(find(std::string("PanelGame/") + name).activeSelf()) << name;
    // The line-up takes the field on the next frame.
    EXPECT_EQ(charas().size(), 2u);
}

TEST_F(StartUp, LaterStartKeepsTheTableAndShowsTheStoredHeader) {
    // The table is saved through the game's own utility, so the start has to decode the same
    // stored form that the game writes.
    CharaEntityMap owned;
    owned.insertOrAssign("KESTRO", CharaEntity(30, 100, 500, 60, 20, 4, 100));
    PlayerPrefsUtility::SaveDict(CmnChara::KEY_CHARA_STATUS, owned);
    store->setInt("STARTUP_CNT", 4);
    store->setInt("STAGE", 321);
    // EXP is stored as text, unlike the integer keys around it.
    store->setString("EXP", "1000000");
    store->setInt("TICKET", 12);
    store->setInt("MAXBOSS_CNT", 3);
    store->setInt("FAST_BATTLE", 1);
    // startLaterGame would overwrite STARTUP_CNT with 1, so this test calls startGame and sees 4
    // become 5.
    startGame();
    EXPECT_EQ(store->getInt("STARTUP_CNT"), 5);
    // One row proves that a stored table is taken as it is: the two starters are not added to it.
    ASSERT_EQ(gm().dicCharaEntity.size(), 1u);
    EXPECT_EQ(gm().dicCharaEntity.entry(0).first, "KESTRO");
    EXPECT_EQ(gm().stage, 321);
    EXPECT_EQ(text("PanelGame/ImageHeader/ImageStage/TextStage"), "321");
    EXPECT_EQ(text("PanelGame/ImageHeader/ImageExp/TextExp"), "1,000,000");
    EXPECT_EQ(text("PanelGame/ImageHeader/ImageTicket/TextTicket"), "12");
    EXPECT_TRUE(find("PanelGame/ImageBossMedal").activeSelf());
    EXPECT_EQ(text("PanelGame/ImageBossMedal/Text"), "3");
    EXPECT_TRUE(toggle("ToggleFastBattle").isOn());
    EXPECT_FALSE(toggle("ToggleBossBattle").isOn());
}

TEST_F(StartUp, StartButtonSwapsTheOpeningMusicForTheMainAndSetsTheStoredVolumes) {
    auto& mixer = engine::AudioMixer::of(engine());
    EXPECT_EQ(audio().playingClip("bgm_opening").size(), 1u);
    EXPECT_EQ(mixer.getFloat("BGMVol"), 0.0f); // nothing stored yet
    store->setFloat("VOL_BGM", -12.0f);
    store->setFloat("VOL_SE", -3.5f);
    store->setFloat("VOL_GACHA", -20.0f);
    // No frame runs between the press and the checks, so the change of music and the three volumes
    // must happen inside the button's handler.
    pressStart();
    EXPECT_TRUE(gm().isStartPushed);
    EXPECT_TRUE(audio().playingClip("bgm_opening").empty());
    EXPECT_EQ(audio().playingClip("bgm_main").size(), 1u);
    EXPECT_EQ(mixer.getFloat("BGMVol"), -12.0f);
    EXPECT_EQ(mixer.getFloat("SEVol"), -3.5f);
    EXPECT_EQ(mixer.getFloat("GachaVol"), -20.0f);
}

// The title and the controller take the sources and the volumes the same way.
TEST_F(StartUp, TitleSetsTheStoredVolumesAtItsStart) {
    store->setFloat("VOL_BGM", -7.0f);
    store->setFloat("VOL_SE", -2.0f);
    store->setFloat("VOL_GACHA", -30.0f);
    // The fixture has already run the title's start with an empty store. Loading the scene again
    // gives a new title that starts with the volumes stored above.
    engine().loadScene(content::buildGameScene);
    frames(1);
    auto& mixer = engine::AudioMixer::of(engine());
    EXPECT_EQ(mixer.getFloat("BGMVol"), -7.0f);
    EXPECT_EQ(mixer.getFloat("SEVol"), -2.0f);
    EXPECT_EQ(mixer.getFloat("GachaVol"), -30.0f);
    const auto& title = *find("CanvasTitle").getComponent<CanvasTitle>();
    // The title takes its sources by their order on the GameManager object: music, effects, gacha.
    // Adding or reordering audio sources there would send a sound to the wrong one.
    auto sources = find("GameManager").getComponents<engine::AudioSource>();
    ASSERT_EQ(title.audioSources.size(), 3u);
    EXPECT_EQ(title.audioSourceBGM.get(), sources[0]);
    EXPECT_EQ(title.audioSourceSE.get(), sources[1]);
    EXPECT_EQ(title.audioSourceGacha.get(), sources[2]);
}

TEST_F(StartUp, MainPanelFitsTheSafeArea) {
    engine::Screen::setSafeArea({40, 60, 1000, 1800});
    startLaterGame();
    // The safe area is static and would carry over into later tests, so it is reset before the
    // checks can fail. The anchors were set during the start and stay, as no frame runs after
    // this.
    engine::Screen::resetSafeArea();
    engine::GameObject& panel = find("PanelGame");
    // Anchors are fractions of a 1080 by 1920 screen. The area begins at x 40 and is 1000 wide, so
    // its right edge is 1040 / 1080; its top is (60 + 1800) / 1920.
    EXPECT_EQ(panel.anchorMin(), (engine::Vec2{40.0f / 1080, 60.0f / 1920}));
    EXPECT_EQ(panel.anchorMax(), (engine::Vec2{1040.0f / 1080, 1860.0f / 1920}));
}

TEST_F(StartUp, NothingRunsBeforeTheStartButton) {
    engine::Input::of(engine()).queueTap({540, 960});
    frames(120);
    EXPECT_TRUE(monsters().empty());
    EXPECT_TRUE(charas().empty());
    EXPECT_EQ(find("GameManager").childCount(), 0u); // no tap effect
    EXPECT_FALSE(store->hasKey("STARTUP_CNT"));
}

TEST_F(StartUp, UndecodableTableStopsInitAndTheFirstFrameShowsTheErrorScreen) {
    store->setString("CHARA_STATUS", "not a table!");
    pressStart(); // Init fails inside the button's handler
    // The title is still up because Init failed before the handler could hide it. The error screen
    // needs a frame, since the frame loop is what shows it.
    EXPECT_TRUE(find("CanvasTitle").activeSelf());
    EXPECT_EQ(store->getString("CHARA_STATUS"), "not a table!");
    EXPECT_FALSE(find("CanvasError").activeSelf());
    frames(1);
    EXPECT_TRUE(gm().errorFlg);
    EXPECT_TRUE(find("CanvasError").activeSelf());
    EXPECT_TRUE(engine::Log::instance().contains("エラーが発生しました。アプリを再起動してください。"));
    frames(60);
    EXPECT_TRUE(monsters().empty());
    EXPECT_TRUE(charas().empty());
    // The unreadable text must survive the failure; writing the starters over it would destroy the
    // player's stored table.
    EXPECT_EQ(store->getString("CHARA_STATUS"), "not a table!");
}

TEST_F(StartUp, FailingFrameStopsTheLoopButKeepsItsState) {
    startLaterGame();
    frames(30);
    // A running countdown makes the loop visible: it loses time in each working frame and stands
    // still once the loop has stopped.
    gm().timeElapsedAttack = 100;
    frames(1);
    const float timer = gm().timeElapsedAttack;
    const std::int32_t appeared = gm().appearCnt;
    // The timer and the spawn count were read before this failing frame and must still match
    // afterwards, so the failure has to come ahead of the countdown within the frame.
    find("ToggleFastBattle/Label").setName("Moved"); // a missing part fails the frame at step 3
    frames(1);
    EXPECT_TRUE(gm().errorFlg);
    EXPECT_TRUE(find("CanvasError").activeSelf());
    EXPECT_TRUE(engine::Log::instance().contains("エラーが発生しました。アプリを再起動してください。"));
    find("ToggleFastBattle/Moved").setName("Label"); // nothing clears the flag
    engine::Vec3 before = charas().at(0)->localPosition();
    frames(120);
    EXPECT_TRUE(gm().errorFlg);
    EXPECT_FLOAT_EQ(gm().timeElapsedAttack, timer);
    EXPECT_EQ(gm().appearCnt, appeared);
    // Units update themselves and do not depend on the controller's loop, so its error flag does
    // not halt them.
    EXPECT_NE(charas().at(0)->localPosition(), before); // the units go on
}

} // namespace

// --- The fast-battle toggle and the item timers -----------------------------

namespace {

// One row of the look table: the stage and the boss switch go in; the alpha of the toggle's parts,
// the colour of the stage badge and the enabled state are expected back.
struct LookCase {
    std::int32_t stage;
    bool bossSwitch;
    float partsAlpha;
    engine::Color badge;
    bool enabled;
};

// Names each case in the test list, e.g. "Stage100SwitchOn".
void PrintTo(const LookCase& c, std::ostream* out) {
    *out << "Stage" << c.stage << (c.bossSwitch ? "SwitchOn" : "SwitchOff");
}

class FastBattleLook : public GameFixture, public ::testing::WithParamInterface<LookCase> {};

TEST_P(FastBattleLook, FollowsStageAndBossSwitch) {
    const LookCase& c = GetParam();
    store->setInt("STAGE", c.stage);
    startLaterGame();
    // The switch is set after the start, and the look follows it in the next frame's pass.
    bossSwitch(c.bossSwitch);
    frames(1);
    for (const char* part : {"ImageBack", "Background", "Background/Checkmark", "Label", "ImageBoss"}) {
        engine::Color color =
            find(std::string("ToggleFastBattle/") + part).getComponent<engine::Graphic>()->color();
        EXPECT_FLOAT_EQ(color.a, c.partsAlpha) << part;
        // Red stays at 1 in the greyed look too, so the dimming comes from alpha and not from a
        // darker tint.
        EXPECT_FLOAT_EQ(color.r, 1) << part;
    }
    EXPECT_EQ(find("ToggleFastBattle/ImageStage100").getComponent<engine::Image>()->color(), c.badge);
    EXPECT_EQ(toggle("ToggleFastBattle").enabled(), c.enabled);
}

// Stages 99 and 100 sit on both sides of the unlock. The badge depends on the stage alone and
// turns transparent from 100 on, while full alpha and the enabled state need the boss switch as
// well, as the row for 100 with the switch off shows.
INSTANTIATE_TEST_SUITE_P(Cases, FastBattleLook,
                         ::testing::Values(LookCase{1, true, 0.5019608f, {1, 1, 1, 1}, false},
                                           LookCase{99, true, 0.5019608f, {1, 1, 1, 1}, false},
                                           LookCase{100, true, 1.0f, {0, 0, 0, 0}, true},
                                           LookCase{100, false, 0.5019608f, {0, 0, 0, 0}, false},
                                           LookCase{4000, true, 1.0f, {0, 0, 0, 0}, true}),
                         [](const auto& info) { return ::testing::PrintToString(info.param); });

using ItemTimers = GameFixture;

TEST_F(ItemTimers, CountDownShowMinutesAndSecondsThenHide) {
    startLaterGame();
    EXPECT_FALSE(find("TextLabelAttack").activeSelf());
    // One frame takes off 1/60 s and leaves 125.5 s, shown as 02:05 with the half second dropped.
    gm().timeElapsedAttack = 125.5f + 1.0f / 60;
    gm().timeElapsedExp = 0.5f / 60; // goes below 0 in one frame
    frames(1);
    EXPECT_TRUE(find("TextLabelAttack").activeSelf());
    EXPECT_TRUE(find("TextAttackTimeElapsed").activeSelf());
    EXPECT_EQ(text("TextAttackTimeElapsed"), "02:05");
    EXPECT_EQ(text("TextExpTimeElapsed"), "00:00");
    EXPECT_TRUE(find("TextExpTimeElapsed").activeSelf());
    // The frame that ran below 0 still showed 00:00. Only this next one sets the timer to exactly
    // 0 and hides its label and text.
    frames(1);
    EXPECT_EQ(gm().timeElapsedExp, 0.0f);
    EXPECT_FALSE(find("TextLabelExp").activeSelf());
    EXPECT_FALSE(find("TextExpTimeElapsed").activeSelf());
}

TEST_F(ItemTimers, RunFiveTimesAsFastInAFastBossBattleEvenWhenGreyed) {
    startLaterGame(); // stage 1: the toggle is greyed and disabled
    // The toggle alone changes nothing: 60 frames take one second off, from 100 to 99. Once the
    // boss battle flag is set too, the same 60 frames take five, down to 94.
    toggle("ToggleFastBattle").setIsOn(true);
    gm().timeElapsedAttack = 100;
    frames(60);
    EXPECT_NEAR(gm().timeElapsedAttack, 99.0f, 1e-3);
    gm().isBossBattle = true;
    gm().bossObject = find("GameManager"); // keep the battle from ending
    gm().stageEnemyCnt = 1000;
    frames(60);
    EXPECT_NEAR(gm().timeElapsedAttack, 94.0f, 1e-3);
}

TEST_F(ItemTimers, ExpTextAnimatesWhileExpUpRuns) {
    startLaterGame();
    auto* animator = find("PanelGame/ImageHeader/ImageExp/TextExp").getComponent<engine::Animator>();
    gm().dispExp();
    EXPECT_FALSE(animator->wasTriggered("isAttackUp"));
    gm().timeElapsedExp = 10;
    gm().dispExp();
    EXPECT_TRUE(animator->wasTriggered("isAttackUp"));
}

using TapEffect = GameFixture;

TEST_F(TapEffect, OnePerFrameAtTheFirstNewTouch) {
    startLaterGame();
    auto& input = engine::Input::of(engine());
    // Two touches begin in the same frame, yet one effect appears, at the first touch's position.
    // It becomes a child of the GameManager object, which is why the child count serves as the
    // number of live effects.
    input.queueTouch(1, engine::TouchPhase::Began, {100, 200});
    input.queueTouch(2, engine::TouchPhase::Began, {800, 900});
    frames(1);
    engine::GameObject& controller = find("GameManager");
    ASSERT_EQ(controller.childCount(), 1u);
    engine::Vec3 at = controller.child(0)->position();
    EXPECT_FLOAT_EQ(at.x, 100);
    EXPECT_FLOAT_EQ(at.y, 200);
    input.queueTouch(1, engine::TouchPhase::Ended, {100, 200});
    frames(1);
    EXPECT_EQ(controller.childCount(), 1u); // an ending touch makes none
    // The effect removes itself; 1.1 s is 66 frames at 60 per second.
    seconds(1.1);
    EXPECT_EQ(controller.childCount(), 0u);
}

// Siblings draw in order, each parent before its children.
void drawOrder(const engine::GameObject& object, std::vector<const engine::GameObject*>& out) {
    out.push_back(&object);
    for (const auto& child : object.children())
        drawOrder(*child, out);
}

TEST_F(TapEffect, DrawsOverTheMainScreenAndBeneathTheDialogs) {
    startLaterGame();
    engine::Input::of(engine()).queueTouch(1, engine::TouchPhase::Began, {540, 960});
    frames(1);
    ASSERT_EQ(find("GameManager").childCount(), 1u);
    std::vector<const engine::GameObject*> order;
    drawOrder(scene().root(), order);
    // The position in the list is the drawing order, so a larger index is drawn later and lies on
    // top.
    auto at = [&](const engine::GameObject& o) {
        return std::find(order.begin(), order.end(), &o) - order.begin();
    };
    const auto effect = at(*find("GameManager").child(0));
    const engine::GameObject& mainScreen = find("CanvasGame");
    // Checking everything from the effect to the end of the list catches a single part of the main
    // screen that would cover it, which comparing only the two roots would miss.
    for (auto i = static_cast<std::size_t>(effect); i < order.size(); ++i)
        EXPECT_FALSE(order[i]->isChildOf(mainScreen)) << order[i]->path(); // the background hid it
    EXPECT_LT(effect, at(find("CanvasLose")));
}

} // namespace

// --- Number texts -------------------------------------------------------------

TEST(NumberFormat, GroupsThousands) {
    struct Case {
        std::int64_t value;
        const char* text;
    };
    // INT64_MIN has no positive counterpart in 64 bits, so a formatter that first negated the
    // value would overflow on it.
    for (Case c : {Case{0, "0"}, Case{999, "999"}, Case{1000, "1,000"}, Case{1000000, "1,000,000"},
                   Case{-1234567, "-1,234,567"}, Case{INT64_MIN, "-9,223,372,036,854,775,808"}})
        EXPECT_EQ(formatThousands(c.value), c.text) << c.value;
}

TEST(NumberFormat, ParsesOnlyDecimalText) {
    // Spaces around the number are accepted, but the whole remaining text must be decimal. Text
    // that is not a number throws invalid_argument, while a well-formed number one above INT64_MAX
    // throws out_of_range.
    EXPECT_EQ(parseInt64("0"), 0);
    EXPECT_EQ(parseInt64(" -42 "), -42);
    EXPECT_EQ(parseInt64("9223372036854775807"), INT64_MAX);
    for (const char* bad : {"", "12x", "1.5", "0x10", "--1"})
        EXPECT_THROW(parseInt64(bad), std::invalid_argument) << bad;
    EXPECT_THROW(parseInt64("9223372036854775808"), std::out_of_range);
}
