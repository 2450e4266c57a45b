/*
 * Walks a first start through the tutorial, from the overview card to the hints for the boss
 * switch, the gacha, the characters and the items. Pre steps of tutorialFlg wait for their moment;
 * showing the hint moves the flag on to the matching Post step. The controller's imageMsgBox and
 * handBase refer to the hint on show, and the fixture compares their parent, place, size and text.
 * Opening the right screen destroys both by the end of the frame. One test measures the hints in
 * world space, and the last checks that a later start shows none of this.
 */
#include "GameFixture.h"

#include "engine/ui/RectGeometry.h"
#include "engine/ui/Screen.h"
#include "game/battle/CanvasGame.h"

#include <utility>

namespace {

using Tutorial = GameManager::Tutorial;

class FirstStart : public GameFixture {
protected:
    // Plays on, felling the field every 20 frames, until the stage's count
    // of ordinary monsters is defeated.
    void fellStageMonsters() {
        // The frame limit keeps a stuck game from hanging the test; the ASSERT below then reports
        // it. A failed ASSERT leaves this helper but not the test that called it.
        for (int i = 0; i < 3000 && gm().defeatCnt < gm().stageEnemyCnt; ++i) {
            if (i % 20 == 19)
                defeatMonsters();
            frames(1);
        }
        ASSERT_GE(gm().defeatCnt, gm().stageEnemyCnt);
    }
    // Works only after fellStageMonsters(): the switch starts the battle in one frame because the
    // count is already reached.
    void winBoss() {
        bossSwitch(true);
        frames(1);
        ASSERT_TRUE(gm().isBossBattle);
        gm().bossObject->getComponent<MonsterManager>()->hitPoint = 0;
        seconds(0.6);
        ASSERT_FALSE(gm().isBossBattle);
    }

    struct Shown {
        engine::Vec3 at;
        engine::Vec2 size;
        std::string text;
    };
    static Shown box(const engine::GameObject& b) {
        return {b.localPosition(), b.rectSize(), b.find("Text")->getComponent<engine::Text>()->text()};
    }
    std::size_t boxesUnder(std::string_view parent) {
        std::size_t n = 0;
        // A box that is marked for destruction remains among the children until the frame ends, so
        // it is left out of the count.
        for (auto& c : find(parent).children())
            n += c->name() == "ImageMsgBox(Clone)" && !c->markedForDestroy();
        return n;
    }

    // A hint is up: the controller's box and hand anchor, under the parent.
    void expectHint(std::string_view parent, engine::Vec2 at, engine::Vec2 size, std::string_view text,
                    engine::Vec2 hand) {
        SCOPED_TRACE(std::string(parent));
        engine::GameObject* b = gm().imageMsgBox.get();
        engine::GameObject* h = gm().handBase.get();
        ASSERT_NE(b, nullptr);
        ASSERT_NE(h, nullptr);
        // Compared by address, so the hint must hang under this very object, not one with the same
        // name.
        EXPECT_EQ(b->parent(), &find(parent));
        EXPECT_EQ(h->parent(), &find(parent));
        Shown s = box(*b);
        EXPECT_EQ(s.at, (engine::Vec3{at.x, at.y, 0}));
        EXPECT_EQ(s.size, size);
        EXPECT_EQ(s.text, text);
        EXPECT_EQ(h->localPosition(), (engine::Vec3{hand.x, hand.y, 0}));
        EXPECT_NE(h->find("ImageHand(Clone)"), nullptr);
    }
    // Opening the screen takes the hint down at the end of the frame.
    void expectRemovedBy(std::string_view opener) {
        // Copied before the click so that they follow the hint's own objects, whatever the
        // controller's handles refer to afterwards.
        engine::Handle<engine::GameObject> b = gm().imageMsgBox, h = gm().handBase;
        pointerClick(opener);
        frames(1);
        EXPECT_FALSE(b) << opener;
        EXPECT_FALSE(h) << opener;
    }
};

TEST_F(FirstStart, WalksFromTheOverviewCardThroughEveryHint) {
    startGame();
    EXPECT_EQ(gm().tutorialFlg, Tutorial::Overview);
    EXPECT_EQ(gm().stageEnemyCnt, 5);
    EXPECT_TRUE(find("CanvasTutorial").activeSelf());
    engine::GameObject& card = find("CanvasTutorial/ImageTutorialScreen");
    ASSERT_EQ(card.childCount(), 2u);
    // The two boxes are told apart by child order, which is the order they were made in.
    Shown first = box(*card.child(0)), second = box(*card.child(1));
    EXPECT_EQ(first.at, (engine::Vec3{0, 20, 0}));
    EXPECT_EQ(first.size, (engine::Vec2{700, 200}));
    EXPECT_EQ(first.text, "自動で敵に攻撃をします。\nボスを倒して次のステージへ。");
    EXPECT_EQ(second.at, (engine::Vec3{-100, -500, 0}));
    EXPECT_EQ(second.size, (engine::Vec2{700, 300}));
    EXPECT_EQ(second.text, "画面をタッチすると\n魔力攻撃が発動！\nアイテムゲットのチャンス！");
    // The controller keeps a single box handle, so of the card's two boxes it refers to the later
    // one.
    EXPECT_EQ(gm().imageMsgBox.get(), card.child(1));

    // While the card is up nothing spawns, but the line-up takes the field.
    seconds(5);
    EXPECT_TRUE(monsters().empty());
    EXPECT_EQ(charas().size(), 2u);

    pointerClick("ClickTutorialScreen");
    EXPECT_FALSE(find("CanvasTutorial").activeSelf());
    // Closing the card does not show the next hint: the step waits in PreBoss until the stage's
    // count of monsters is defeated.
    EXPECT_EQ(gm().tutorialFlg, Tutorial::PreBoss);
    frames(1);
    EXPECT_EQ(card.childCount(), 2u); // only hidden

    fellStageMonsters();
    frames(1);
    EXPECT_EQ(gm().tutorialFlg, Tutorial::PostBoss);
    expectHint("PanelGame", {-200, -550}, {500, 170}, "ザコを倒すと\nボスに挑戦できます。", {-280, -700});
    // With the switch off, monsters keep coming and the hint stays.
    std::int32_t defeated = gm().defeatCnt;
    // Runs until at least one more monster has fallen, which shows that play goes on under the
    // hint; the box count then shows that no second one was added.
    for (int i = 0; i < 300 && gm().defeatCnt == defeated; ++i) {
        if (i % 20 == 19)
            defeatMonsters();
        frames(1);
    }
    EXPECT_GT(gm().defeatCnt, defeated);
    EXPECT_EQ(boxesUnder("PanelGame"), 1u);

    winBoss(); // the switch takes the hint down
    EXPECT_EQ(boxesUnder("PanelGame"), 0u);
    EXPECT_EQ(gm().stage, 2);
    EXPECT_EQ(gm().stageEnemyCnt, 15);
    // PreGacha is already past by this point, since the helper's remaining frames after the win
    // have put up the gacha hint.
    EXPECT_EQ(gm().tutorialFlg, Tutorial::PostGacha); // shown the frame after the win
    expectHint("PanelGame/ImageFooter/ButtonGacha", {50, 400}, {620, 170},
               "チケットでガチャを回し、\nキャラをゲットできます。", {-150, 190});
    expectRemovedBy("ImageFooter/ButtonGacha");

    // The screens' returns move the tutorial on; they are stood in for here.
    struct Step {
        // pre is written to the flag by hand, and post is what the flag must read one frame later,
        // when the hint is up.
        Tutorial pre, post;
        const char* button;
        engine::Vec2 at, size;
        const char* text;
    };
    const Step steps[] = {
        {Tutorial::PreChara,
         Tutorial::PostChara,
         "ButtonChara",
         {200, 330},
         {570, 170},
         "経験値で\nキャラをレベルアップ！"},
        {Tutorial::PreItem,
         Tutorial::PostItem,
         "ButtonItem",
         {-130, 400},
         {550, 170},
         "ゲットしたアイテムを\n使用できます。"},
    };
    for (const Step& step : steps) {
        // The button's path serves twice: as the parent the hint hangs under and as the control
        // whose click takes it down.
        std::string opener = std::string("ImageFooter/") + step.button;
        gm().tutorialFlg = step.pre;
        frames(1);
        EXPECT_EQ(gm().tutorialFlg, step.post);
        expectHint("PanelGame/" + opener, step.at, step.size, step.text, {-150, 190});
        expectRemovedBy(opener);
    }
}

// Each hint as the player sees it: its box wholly on the screen and clear of
// the control it names, and its hand's fingertip (the hand's pivot) on that
// control.
TEST_F(FirstStart, EveryHintsBoxIsOnScreenAndItsHandPointsAtItsControl) {
    // Takes whichever hint is up now and measures it against the named control. World bounds are
    // used because box, hand and control hang under different parents, where local positions
    // cannot be compared.
    auto expectPointsAt = [&](std::string_view target) {
        SCOPED_TRACE(std::string(target));
        engine::GameObject* b = gm().imageMsgBox.get();
        engine::GameObject* h = gm().handBase.get();
        ASSERT_TRUE(b && h);
        engine::Rect box = engine::worldBounds(*b), screen = engine::Screen::fullScreen();
        EXPECT_TRUE(box.x >= screen.x && box.y >= screen.y && box.xMax() <= screen.xMax() &&
                    box.yMax() <= screen.yMax())
            << box.x << "," << box.y << " " << box.width << "x" << box.height;
        engine::GameObject& control = find(target);
        engine::Rect rect = engine::worldBounds(control);
        // Two rectangles overlap when they overlap on both axes. The comparisons are strict, so a
        // box that just touches the control's edge passes.
        EXPECT_FALSE(box.x < rect.xMax() && rect.x < box.xMax() && box.y < rect.yMax() && rect.y < box.yMax())
            << "the box covers what it names";
        engine::GameObject* hand = h->find("ImageHand(Clone)");
        ASSERT_NE(hand, nullptr);
        // The hand's position is that of its pivot, so this is the point the player sees as the
        // fingertip.
        engine::Vec2 tip = hand->position().xy();
        EXPECT_TRUE(engine::containsWorldPoint(control, tip)) << tip.x << "," << tip.y;
        // Well inside, not on the edge.
        for (engine::Vec2 off : {engine::Vec2{-30, 0}, {30, 0}, {0, -30}, {0, 30}})
            EXPECT_TRUE(engine::containsWorldPoint(control, tip + off)) << off.x << "," << off.y;
    };
    startGame();
    pointerClick("ClickTutorialScreen");
    fellStageMonsters();
    frames(1);
    expectPointsAt("ToggleBossBattle");
    // The boss hint had to be measured before this, since turning on the switch takes it down and
    // the win brings up the gacha hint.
    winBoss();
    expectPointsAt("ImageFooter/ButtonGacha");
    expectRemovedBy("ImageFooter/ButtonGacha");
    for (auto [step, target] : {std::pair{Tutorial::PreChara, "ImageFooter/ButtonChara"},
                                std::pair{Tutorial::PreItem, "ImageFooter/ButtonItem"}}) {
        // The screens that would lead to these two steps are not played through; setting the flag
        // is enough for the hint to appear in the next frame.
        gm().tutorialFlg = step;
        frames(1);
        expectPointsAt(target);
        expectRemovedBy(target);
    }
}

TEST_F(FirstStart, OpeningTheGachaUnderTheBossHintRemovesItAndLeavesTheStep) {
    startGame();
    pointerClick("ClickTutorialScreen");
    fellStageMonsters();
    frames(1);
    ASSERT_EQ(gm().tutorialFlg, Tutorial::PostBoss);
    // The boss hint hangs under the panel, not under this button, yet opening the gacha still
    // removes it.
    expectRemovedBy("ImageFooter/ButtonGacha");
    // The step stays where it was: losing the hint early does not count as having gone on.
    EXPECT_EQ(gm().tutorialFlg, Tutorial::PostBoss);
}

TEST_F(FirstStart, ALaterStartShowsNoneOfItAndCountsFifteen) {
    // One start is already stored, so this one becomes the second and the tutorial flag stays at
    // Before.
    store->setInt("STARTUP_CNT", 1);
    startGame();
    EXPECT_EQ(gm().startupCnt, 2);
    EXPECT_EQ(gm().tutorialFlg, Tutorial::Before);
    EXPECT_EQ(gm().stageEnemyCnt, 15);
    EXPECT_FALSE(find("CanvasTutorial").activeSelf());
    // Reaching the count is what brings up the boss hint on a first start, so this is the moment
    // at which one would wrongly appear.
    fellStageMonsters();
    frames(1);
    EXPECT_EQ(gm().tutorialFlg, Tutorial::Before);
    EXPECT_FALSE(gm().imageMsgBox);
    // The card is not merely hidden here: its boxes were not made at all.
    EXPECT_EQ(find("CanvasTutorial/ImageTutorialScreen").childCount(), 0u);
    EXPECT_EQ(boxesUnder("PanelGame"), 0u);
}

} // namespace
