/*
 * Drives the login-bonus card in the built game scene: what each bonus day pays into the store,
 * which days carry a stamp, when a touch may close the card, and how the idle-EXP dialog waits
 * behind it. The first two tests write the day count and activate the card directly, while the
 * last goes through a whole start with a scripted time answer. Stored values have to be in place
 * before the card is activated, because the reward is added to them in the frame that follows.
 */
#include "MenuFixture.h"

#include "tests/game/battle/TimeFixture.h"

#include "engine/services/ScriptedHttpClient.h"
#include "game/battle/HouchiRules.h"
#include "game/menus/CanvasLoginBonus.h"

#include <optional>

namespace {

class LoginBonus : public MenuFixture {
protected:
    // The controller shows the card; its start runs at the next frame.
    void showCard(std::int32_t day) {
        store->setInt("LOGIN_BONUS_DAYS", day);
        find("CanvasLoginBonus").setActive(true);
        frames(1);
    }
    std::string day(int k) { return "CanvasLoginBonus/ImageFrame/ButtonBonus_day" + std::to_string(k); }
    // Counts as stamped only with the stamp sprite drawn in full opaque white; a missing sprite or
    // any tint or transparency gives false.
    bool stamped(int k) {
        const auto& stamp = component<engine::Image>(day(k) + "/ImageStamp");
        return stamp.sprite() && stamp.sprite()->path == "Images/stamp_sumi" &&
               stamp.color() == engine::Color{1, 1, 1, 1};
    }
    // The current day's stamp is a separate object cloned under the day's button, so its name
    // tells it from the ImageStamp of earlier days.
    bool todaysStamp(int k) { return find(day(k)).find("ImageStampSumi(Clone)") != nullptr; }
};

TEST_F(LoginBonus, EachDayPaysItsRewardAndStampsTheDaysBefore) {
    struct Case {
        std::int32_t day;
        int ticket, attack, exp;
        int stampedBefore; // days 1 to this one stamped
        std::optional<int> today;
    };
    // Day 5 traced: tickets go from 10 to 11, attack items from 20 to 21, EXP items from 0 to 1,
    // days 1 to 4 are stamped and day 5 gets the clone. Day 8 pays nothing and has no clone, yet
    // days 1 to 6 stay stamped.
    const Case cases[] = {
        {0, 0, 0, 0, 0, std::nullopt}, {1, 1, 0, 0, 0, 1}, {5, 1, 1, 1, 4, 5}, {7, 3, 0, 0, 6, 7},
        {8, 0, 0, 0, 6, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.day);
        // Reloaded for each case so that stamps and clones of the previous case are not counted
        // again.
        engine().loadScene(content::buildGameScene);
        frames(1);
        store->setInt("TICKET", 10);
        store->setInt("ITEM_ATTACK_CNT", 20);
        store->deleteKey("ITEM_EXP_CNT");
        showCard(c.day);
        EXPECT_EQ(store->getInt("TICKET"), 10 + c.ticket);
        EXPECT_EQ(store->getInt("ITEM_ATTACK_CNT"), 20 + c.attack);
        EXPECT_EQ(store->getInt("ITEM_EXP_CNT"), c.exp);
        EXPECT_TRUE(gm().gainLoginBonus);
        for (int k = 1; k <= 7; ++k) {
            EXPECT_EQ(stamped(k), k <= c.stampedBefore) << "day " << k;
            // An empty optional equals no number, so for days 0 and 8 a clone under any button
            // fails the check.
            EXPECT_EQ(todaysStamp(k), c.today == k) << "day " << k;
        }
        if (c.today) {
            EXPECT_EQ(find(day(*c.today) + "/ImageStampSumi(Clone)").localPosition(),
                      (engine::Vec3{0, 0, 0}));
        }
    }
}

// Touches do nothing for two seconds; then the message and the full-screen
// button appear, and a touch closes the card and ends the login-bonus step.
TEST_F(LoginBonus, ClosesOnlyFromTwoSecondsOn) {
    showCard(3);
    seconds(1.9);
    EXPECT_FALSE(click("CanvasLoginBonus/ImageInvisibleScreen"));
    EXPECT_FALSE(shown("CanvasLoginBonus/ImageFrame/ImageTavuni"));
    seconds(0.1);
    EXPECT_TRUE(shown("CanvasLoginBonus/ImageFrame/ImageTavuni"));
    ASSERT_TRUE(click("CanvasLoginBonus/ImageInvisibleScreen"));
    EXPECT_FALSE(shown("CanvasLoginBonus"));
    EXPECT_TRUE(gm().isDisplayedLoginBonus);
}

// A second start on a new day, ten minutes after the last run: the card
// comes first, and the idle-EXP dialog only on the frame after it closes.
class LoginThenIdle : public TimeFixture {
protected:
    LoginThenIdle() {
        auto http = std::make_shared<engine::ScriptedHttpClient>(engine().queue());
        http->answer(kPublicUrl, {true, 200, timeBody(1714532400), ""});
        provideHttp(http);
    }
};

TEST_F(LoginThenIdle, TheIdleDialogWaitsForTheCard) {
    store->setInt("STARTUP_CNT", 1);
    // The scripted time falls on the day after this date, which is why the bonus day moves from 1
    // to 2.
    store->setString("LOGIN_BONUS_DATE", "20240430");
    store->setInt("LOGIN_BONUS_DAYS", 1);
    store->setString("GAME_END_TIME",
                     HouchiRules::gameEndTimeText(UnixTimeToDateTime(1714532400).addSeconds(-600)));
    startGame();
    frames(3);
    ASSERT_TRUE(find("CanvasLoginBonus").activeSelf());
    EXPECT_EQ(store->getInt("LOGIN_BONUS_DAYS"), 2);
    EXPECT_EQ(store->getInt("ITEM_ATTACK_CNT"), 1) << "day 2 pays an attack-up item";
    // Past the card's two-second lock, so the click below takes effect; it also shows that waiting
    // alone does not bring up the idle dialog.
    seconds(3);
    EXPECT_FALSE(find("CanvasHouchiExp").activeSelf());
    pointerClick("CanvasLoginBonus/ImageInvisibleScreen");
    EXPECT_FALSE(find("CanvasHouchiExp").activeSelf());
    frames(1);
    EXPECT_TRUE(find("CanvasHouchiExp").activeSelf());
    EXPECT_FALSE(find("CanvasLoginBonus").activeSelf());
}

} // namespace
