#include "MenuFixture.h"

#include "engine/ui/Button.h"
#include "game/menus/CanvasItem.h"

#include <limits>

namespace {

class ItemDialog : public MenuFixture {
protected:
    static constexpr const char* kAttackAdd = "CanvasItem/ImageFrame/ImageAttackFrame/ButtonItemAttackAdd";
    static constexpr const char* kAttackDec = "CanvasItem/ImageFrame/ImageAttackFrame/ButtonItemAttackDec";
    static constexpr const char* kExpAdd = "CanvasItem/ImageFrame/ImageExpFrame/ButtonItemExpAdd";

    // A later start with this stock, the dialog opened by the main screen.
    void openWith(int attack, int exp) {
        store->setInt("ITEM_ATTACK_CNT", attack);
        store->setInt("ITEM_EXP_CNT", exp);
        if (!gm().isStartPushed)
            startLaterGame();
        ASSERT_TRUE(click("PanelGame/ImageFooter/ButtonItem"));
    }
    CanvasItem& item() { return component<CanvasItem>("CanvasItem"); }
    // stock/queued/time of each kind and whether the use button can be pressed.
    std::string state() {
        return text("CanvasItem/ImageFrame/ImageAttackFrame/TextItemAttackCnt") + "/" +
               text("CanvasItem/ImageFrame/ImageAttackFrame/TextUseAttackCnt") + "/" +
               text("CanvasItem/ImageFrame/ImageAttackFrame/TextElapsedTimeAttack") + " " +
               text("CanvasItem/ImageFrame/ImageExpFrame/TextItemExpCnt") + "/" +
               text("CanvasItem/ImageFrame/ImageExpFrame/TextUseExpCnt") + "/" +
               text("CanvasItem/ImageFrame/ImageExpFrame/TextElapsedTimeExp") +
               (component<engine::Button>("CanvasItem/ButtonUseItem").interactable() ? " usable" : " idle");
    }
    engine::Button& button(const char* target) { return component<engine::Button>(target); }
    void ticks(int n) {
        for (int i = 0; i < n; ++i)
            item().fixedUpdate();
    }
    int queuedAttack() { return std::stoi(text("CanvasItem/ImageFrame/ImageAttackFrame/TextUseAttackCnt")); }
};

TEST(ItemTime, TenSecondsAnItemAsMinutesAndSeconds) {
    const std::pair<std::int32_t, const char*> cases[] = {
        {0, "00:00"},   {1, "00:10"},    {6, "01:00"},
        {599, "99:50"}, {600, "100:00"}, {std::numeric_limits<std::int32_t>::max(), "357913941:10"},
    };
    for (auto [queued, shown] : cases)
        EXPECT_EQ(CanvasItem::elapsedTimeText(queued), shown) << queued;
}

TEST_F(ItemDialog, OpeningShowsTheStoredStockAndNothingQueuedUnderQuieterMusic) {
    store->setFloat("VOL_BGM", -6);
    openWith(4, 7);
    EXPECT_TRUE(shown("CanvasItem"));
    EXPECT_EQ(state(), "4/0/00:00 7/0/00:00 idle");
    EXPECT_FLOAT_EQ(mixer("BGMVol"), -16);
}

// Each tap is a press and a release: one item moves, never past empty.
TEST_F(ItemDialog, TapsMoveOneItemBetweenStockAndQueue) {
    struct Step {
        const char* button;
        const char* after;
    };
    openWith(2, 0);
    const Step steps[] = {
        {kExpAdd, "2/0/00:00 0/0/00:00 idle"},      {kAttackDec, "2/0/00:00 0/0/00:00 idle"},
        {kAttackAdd, "1/1/00:10 0/0/00:00 usable"}, {kAttackAdd, "0/2/00:20 0/0/00:00 usable"},
        {kAttackAdd, "0/2/00:20 0/0/00:00 usable"}, {kAttackDec, "1/1/00:10 0/0/00:00 usable"},
        {kAttackDec, "2/0/00:00 0/0/00:00 idle"},
    };
    for (const Step& s : steps) {
        ASSERT_TRUE(click(s.button));
        EXPECT_EQ(state(), s.after) << s.button;
    }
}

// One at the press, nothing for 30 ticks, then one a tick until the stock
// is empty; the release stops it.
TEST_F(ItemDialog, HeldButtonRepeatsFromTheThirtyFirstTick) {
    openWith(100, 0);
    button(kAttackAdd).pointerDown({});
    EXPECT_EQ(queuedAttack(), 1);
    ticks(30);
    EXPECT_EQ(queuedAttack(), 1);
    ticks(1);
    EXPECT_EQ(queuedAttack(), 2);
    ticks(98);
    EXPECT_EQ(state(), "0/100/16:40 0/0/00:00 usable");
    ticks(5);
    EXPECT_EQ(queuedAttack(), 100);
    button(kAttackAdd).pointerUp({});
    EXPECT_FALSE(item().atkAddPush);
    EXPECT_EQ(item().pushCnt, 0);
}

// The count is shared: two held buttons raise it twice a tick, and letting
// go of either restarts the delay of the other.
TEST_F(ItemDialog, TwoHeldButtonsShareOneCount) {
    openWith(50, 50);
    button(kAttackAdd).pointerDown({});
    button(kExpAdd).pointerDown({});
    ticks(15);
    EXPECT_EQ(state(), "49/1/00:10 49/1/00:10 usable");
    ticks(1);
    EXPECT_EQ(state(), "48/2/00:20 48/2/00:20 usable");
    button(kAttackAdd).pointerUp({});
    ticks(30);
    EXPECT_EQ(state(), "48/2/00:20 48/2/00:20 usable");
    ticks(1);
    EXPECT_EQ(state(), "48/2/00:20 47/3/00:30 usable");
}

// Counts the fixed ticks of the object it is on.
class TickProbe final : public engine::Component {
public:
    int ticks = 0;
    void fixedUpdate() override { ++ticks; }
};

// The engine's fixed ticks (50 Hz) repeat a held button: a second of frames
// is about 50 ticks, so about 1 + 20 items.
TEST_F(ItemDialog, TheEngineTicksAHeldButton) {
    auto& probe = find("CanvasItem").addComponent<TickProbe>();
    openWith(100, 0);
    frames(1); // both start
    probe.ticks = 0;
    auto& router = engine::UiSystem::of(engine()).router();
    ASSERT_TRUE(router.hold(button(kAttackAdd)));
    frames(60);
    EXPECT_NEAR(probe.ticks, 50, 1);
    EXPECT_EQ(queuedAttack(), 1 + probe.ticks - CanvasItem::kRepeatAfterTicks);
    router.release(button(kAttackAdd));
    int queued = queuedAttack();
    frames(60);
    EXPECT_EQ(queuedAttack(), queued);
}

// A release that never came (the dialog closed under a held finger) must
// not move items at the next opening.
TEST_F(ItemDialog, OpeningAndClosingLetGoOfHeldButtons) {
    openWith(10, 0);
    item().atkAddPush = true;
    item().pushCnt = 40;
    ASSERT_TRUE(click("CanvasItem/ButtonCancel"));
    EXPECT_FALSE(item().atkAddPush);
    item().atkAddPush = true;
    item().pushCnt = 40;
    ASSERT_TRUE(click("PanelGame/ImageFooter/ButtonItem"));
    frames(30);
    EXPECT_EQ(state(), "10/0/00:00 0/0/00:00 idle");
}

// Items that reach the store while the dialog is open stay in it.
TEST_F(ItemDialog, UseAddsTenSecondsAnItemAndLowersTheStoredStock) {
    store->setFloat("VOL_BGM", -6);
    store->setInt("ITEM_USED_ATTACK_CNT", 7);
    openWith(5, 2);
    for (const char* b : {kAttackAdd, kAttackAdd, kAttackAdd, kExpAdd, kExpAdd})
        ASSERT_TRUE(click(b));
    store->setInt("ITEM_ATTACK_CNT", 6); // a drop meanwhile
    gm().timeElapsedAttack = 4;
    int sounds = played("sound_item_used");
    ASSERT_TRUE(click("CanvasItem/ButtonUseItem"));
    EXPECT_FLOAT_EQ(gm().timeElapsedAttack, 34);
    EXPECT_FLOAT_EQ(gm().timeElapsedExp, 20);
    EXPECT_EQ(store->getInt("ITEM_ATTACK_CNT"), 3);
    EXPECT_EQ(store->getInt("ITEM_EXP_CNT"), 0);
    EXPECT_EQ(store->getInt("ITEM_USED_ATTACK_CNT"), 10);
    EXPECT_EQ(store->getInt("ITEM_USED_EXP_CNT"), 2);
    EXPECT_EQ(played("sound_item_used"), sounds + 1);
    EXPECT_FLOAT_EQ(mixer("BGMVol"), -6);
    EXPECT_FALSE(shown("CanvasItem"));
    EXPECT_FALSE(store->hasKey("ADMOB_ITSTL_CNT")) << "using is no counted close";
}

TEST_F(ItemDialog, CancelStoresNothingAndCounts) {
    openWith(5, 2);
    ASSERT_TRUE(click(kAttackAdd));
    ASSERT_TRUE(click("CanvasItem/ButtonCancel"));
    EXPECT_EQ(store->getInt("ITEM_ATTACK_CNT"), 5);
    EXPECT_FALSE(store->hasKey("ITEM_USED_ATTACK_CNT"));
    EXPECT_FLOAT_EQ(gm().timeElapsedAttack, 0);
    EXPECT_EQ(store->getInt("ADMOB_ITSTL_CNT"), 1);
    EXPECT_FALSE(shown("CanvasItem"));
}

// On the first start, either way out of the dialog during the item hint
// ends the tutorial.
TEST_F(ItemDialog, EitherCloseEndsTheItemHintOfTheFirstStart) {
    for (const char* close : {"CanvasItem/ButtonCancel", "CanvasItem/ButtonUseItem"}) {
        SCOPED_TRACE(close);
        engine().loadScene(content::buildGameScene);
        frames(1);
        store->deleteKey("STARTUP_CNT");
        startGame();
        gm().tutorialFlg = GameManager::Tutorial::PostItem;
        openWith(1, 0);
        ASSERT_TRUE(click(kAttackAdd));
        ASSERT_TRUE(click(close));
        EXPECT_EQ(gm().tutorialFlg, GameManager::Tutorial::After);
    }
}

} // namespace
