/*
 * Checks the rewards tied to real time: experience for time away, the login day count, the daily
 * bonus card and the idle warning. The HouchiRules tests call the pure rules directly. The Houchi
 * tests run the whole scene against a scripted network answer, with a stored GAME_END_TIME as the
 * start of the absence. Stored keys must be set before the game starts, and time passes only when
 * a test advances the manual clock, so spans can be compared exactly however many frames have run.
 */
#include "TimeFixture.h"

#include "engine/services/ScriptedHttpClient.h"
#include "game/battle/HouchiRules.h"

#include <cmath>
#include <optional>

namespace {

TimeSpan hours(double h) { return TimeSpan::fromSeconds(h * 3600); }

TEST(HouchiRules, PowerSteps) {
    // The pairs hold both edges of the steps: 99 is the last stage at 1.0 and 100 the first at
    // 1.1.
    const std::pair<std::int32_t, double> cases[] = {
        {1, 1.0},    {99, 1.0},   {100, 1.1},  {299, 1.1},  {300, 1.15}, {499, 1.15},
        {500, 1.25}, {799, 1.25}, {800, 1.35}, {999, 1.35}, {1000, 1.4}, {5000, 1.4},
    };
    for (auto [stage, p] : cases)
        EXPECT_EQ(HouchiRules::power(stage), p) << stage;
}

// As the dialog computes them: the span clamped first, then amount and text.
TEST(HouchiRules, AmountsAndElapsedTexts) {
    struct Case {
        std::int32_t stage;
        double seconds;
        std::int32_t amount;
        const char* text;
    };
    // The amounts fit stage^power / 10 per second with the fraction dropped. For stage 100,
    // 100^1.1 is about 158.489, so 600 s give 9509.36 and pay 9509. Stage 5000 pays the same as
    // 1300, so growth has ended by then.
    const Case cases[] = {
        {1, 3600, 360, "01時間00分00秒 経過"},
        {1, 3723.7, 372, "01時間02分03秒 経過"},
        {100, 600, 9509, "00時間10分00秒 経過"},
        {99, 86399.9, 855359, "23時間59分59秒 経過"},
        {1000, 86400, 136934771, "24時間00分00秒 経過(最大24時間)"},
        {1000, 30 * 3600, 136934771, "24時間00分00秒 経過(最大24時間)"},
        {1300, 86400, 197712640, "24時間00分00秒 経過(最大24時間)"},
        {5000, 86400, 197712640, "24時間00分00秒 経過(最大24時間)"},
        {1, -50, 0, "00時間00分00秒 経過"},
        {-3, 3600, 0, "01時間00分00秒 経過"}, // a corrupt stage pays nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        // Clamping turns -50 s into 0 and 30 hours into 24. Only a span of the full 24 hours gets
        // the note about the maximum; 86399.9 s still reads 23:59:59 without it.
        TimeSpan span = HouchiRules::clampSpan(TimeSpan::fromSeconds(c.seconds));
        EXPECT_EQ(HouchiRules::amount(c.stage, span), c.amount) << c.stage;
        EXPECT_EQ(HouchiRules::elapsedTimeText(span), c.text);
    }
}

TEST(HouchiRules, StoredEndTimeCarriesTheKindInBit62) {
    DateTime answered = DateTime::fromCivil(2024, 5, 1, 12, 0, 0, DateTimeKind::Utc).addSeconds(0.25);
    EXPECT_EQ(HouchiRules::gameEndTimeText(answered),
              std::to_string(answered.ticks() + (std::int64_t{1} << 62)));
    // The ticks are the same but the kind is not, so this text lacks bit 62. Reading it back must
    // restore the kind as well as the instant.
    DateTime unanswered(answered.ticks(), DateTimeKind::Unspecified);
    EXPECT_EQ(HouchiRules::gameEndTimeText(unanswered), std::to_string(answered.ticks()));
    for (DateTime instant : {answered, unanswered}) {
        DateTime back = HouchiRules::parseGameEndTime(HouchiRules::gameEndTimeText(instant));
        EXPECT_EQ(back.ticks(), instant.ticks());
        EXPECT_EQ(back.kind(), instant.kind());
    }
    EXPECT_THROW((void)HouchiRules::parseGameEndTime("yesterday"), std::invalid_argument);
}

TEST(HouchiRules, LoginBonusDayCycles) {
    // A stored 0 means no bonus yet and leads to day 1; after day 7 the cycle begins again at 1.
    const std::pair<std::int32_t, std::int32_t> cases[] = {{0, 1}, {1, 2}, {6, 7}, {7, 1}};
    for (auto [day, next] : cases)
        EXPECT_EQ(HouchiRules::nextLoginBonusDay(day), next) << day;
}

// The network answers 2024-05-01 12:00 in Japan; real time starts at 0.
class Houchi : public TimeFixture {
protected:
    static constexpr double kAnswer = 1714532400; // 2024-05-01 03:00 UTC

    Houchi() {
        http = std::make_shared<engine::ScriptedHttpClient>(engine().queue());
        // The answer is scripted before the client is handed over, so no request can arrive ahead
        // of it.
        http->answer(kPublicUrl, {true, 200, timeBody(kAnswer), ""});
        provideHttp(http);
    }

    static DateTime answered() { return UnixTimeToDateTime(kAnswer); }
    // Places the end of the last game this many seconds before the network's answer: 600 stores
    // 11:50 for an answer at 12:00.
    void storeEndTime(double secondsBefore) {
        store->setString("GAME_END_TIME",
                         HouchiRules::gameEndTimeText(answered().addSeconds(-secondsBefore)));
    }
    // Init counts the start, so a stored 1 makes this the second start.
    void laterStart(std::int32_t startsBefore = 1) { store->setInt("STARTUP_CNT", startsBefore); }
    // The frames after the start give the scripted answer time to arrive and the rules that wait
    // for it time to act.
    void run(int n = 5) {
        startGame();
        gm().tutorialFlg = GameManager::Tutorial::After; // the tutorial is not under test here
        frames(n);
    }
    // Sets the flag and hides the card directly, without its button; the dialog waits until the
    // card is done with.
    void closeCard() {
        gm().isDisplayedLoginBonus = true;
        find("CanvasLoginBonus").setActive(false);
    }
    // The clock moves between pause and resume, so the time counts as absence. The last frame is
    // needed because the resume is acted on in the frame loop.
    void pauseFor(double seconds) {
        engine().setPaused(true);
        clock().advance(seconds);
        engine().setPaused(false);
        frames(1);
    }
    // Follows the clock, so compare it with a stored value before advancing the clock again.
    std::string endTimeNow() { return HouchiRules::gameEndTimeText(gm().networkNow()); }

    std::shared_ptr<engine::ScriptedHttpClient> http;
};

TEST_F(Houchi, SecondStartTenMinutesLaterShowsTheCardThenTheDialog) {
    laterStart();
    storeEndTime(600);
    run();
    EXPECT_TRUE(shown("CanvasLoginBonus")) << "the first run never stored LOGIN_BONUS_DATE";
    EXPECT_EQ(store->getString("LOGIN_BONUS_DATE"), "20240501");
    EXPECT_EQ(store->getInt("LOGIN_BONUS_DAYS"), 1);
    EXPECT_FALSE(shown("CanvasHouchiExp")) << "the dialog waits for the card";
    EXPECT_EQ(gm().timeSpan, TimeSpan::fromSeconds(600)) << "the span is kept up while waiting";

    // The dialog counts up to the moment it opens: 600 s stored plus these 30 s make 630 s, which
    // at stage 1 pay 0.1 a second, hence 63.
    clock().advance(30);
    closeCard();
    frames(1);
    ASSERT_TRUE(shown("CanvasHouchiExp"));
    EXPECT_TRUE(engine::Log::instance().contains("Get Houchi exp!!"));
    EXPECT_EQ(text("CanvasHouchiExp/ImageFrame/TextElapsedTime"), "00時間10分30秒 経過");
    EXPECT_EQ(gm().houchiExp, 63);
    EXPECT_EQ(text("CanvasHouchiExp/ImageFrame/ImageExp/TextExp"), "63");
    for (const char* child : {"TextElapsedTime", "ImageExp", "ButtonRtn", "ButtonReward", "TextMessage"})
        EXPECT_TRUE(shown(std::string("CanvasHouchiExp/ImageFrame/") + child)) << child;
    EXPECT_FALSE(shown("CanvasHouchiExp/ImageFrame/ButtonConfirm"));
    EXPECT_EQ(find("CanvasHouchiExp/ImageFrame/TextMessage").getComponent<engine::Text>()->alignment(),
              engine::TextAnchor::LowerCenter);
    EXPECT_EQ(store->getString("GAME_END_TIME"), endTimeNow());
    EXPECT_TRUE(gm().flgHouchiExp);

    find("CanvasHouchiExp").setActive(false);
    frames(30);
    EXPECT_FALSE(shown("CanvasHouchiExp")) << "it opens once per run, or on a long resume";
}

TEST_F(Houchi, ThirtyHoursAwayPaysForTwentyFourWithoutAWarning) {
    laterStart(8);
    store->setInt("STAGE", 1000);
    store->setString("LOGIN_BONUS_DATE", "20240501"); // no bonus due today
    // 30 hours are 108,000 s, cut to 86,400 for the reward. They are also far beyond the hour
    // after which the idle warning appears.
    storeEndTime(30 * 3600);
    run();
    EXPECT_FALSE(shown("CanvasLoginBonus"));
    ASSERT_TRUE(shown("CanvasHouchiExp"));
    EXPECT_EQ(text("CanvasHouchiExp/ImageFrame/TextElapsedTime"), "24時間00分00秒 経過(最大24時間)");
    EXPECT_EQ(text("CanvasHouchiExp/ImageFrame/ImageExp/TextExp"), "136,934,771");
    EXPECT_FALSE(shown("PanelGame/PanelWarnExp")) << "the end time was renewed with the opening";
}

TEST_F(Houchi, ResumeOpensTheDialogFromThreeHundredSeconds) {
    const std::pair<double, bool> cases[] = {{299, false}, {300, true}};
    for (auto [away, opens] : cases) {
        SCOPED_TRACE(away);
        engine().loadScene(content::buildGameScene);
        frames(1);
        laterStart();
        store->setString("LOGIN_BONUS_DATE", "20240501");
        // One minute is enough for the dialog at a start; the limit of 300 seconds applies to a
        // resume.
        storeEndTime(60);
        run();
        ASSERT_TRUE(shown("CanvasHouchiExp"));
        find("CanvasHouchiExp").setActive(false);

        pauseFor(away); // the pause stores the end time
        EXPECT_EQ(shown("CanvasHouchiExp"), opens);
        EXPECT_FALSE(gm().flgResume);
        find("CanvasHouchiExp").setActive(false);
        // In the first case 299 + 120 = 419 s have now passed since the stored end time. The
        // dialog must still stay closed, because the resume was judged once, on its own frame.
        clock().advance(120);
        frames(1);
        EXPECT_FALSE(shown("CanvasHouchiExp")) << "a handled resume is forgotten";
    }
}

// A process killed while paused keeps what the pause flushed, so the end
// time must be in that flush, or the next start pays from an older one.
TEST_F(Houchi, PauseFlushesTheEndTimeItWrites) {
    laterStart();
    store->setString("LOGIN_BONUS_DATE", "20240501");
    storeEndTime(60);
    run();
    // A pause writes the end time only once the idle clock runs, so the rest of the test depends
    // on this flag.
    ASSERT_TRUE(gm().flgHouchiExp);
    // Moves the time away from the end time written when the dialog opened; otherwise the
    // comparison below would hold even if the pause wrote nothing.
    clock().advance(90);
    engine().setPaused(true);
    EXPECT_EQ(store->getString("GAME_END_TIME"), endTimeNow());
    EXPECT_FALSE(store->hasUnflushedChanges()) << "the end time was written after the flush";
    engine().setPaused(false);
}

TEST_F(Houchi, LoginDayCountsOnlyOnTheFirstFrameOfANewNetworkDate) {
    struct Case {
        std::optional<const char*> date;
        std::optional<std::int32_t> days;
        std::int32_t daysAfter;
        const char* dateAfter;
    };
    // No stored date starts the count at 1, and an older one raises 5 to 6. The same date changes
    // nothing, and neither does a later one: a network date that lies before the stored one
    // neither counts nor replaces it.
    const Case cases[] = {
        {std::nullopt, std::nullopt, 1, "20240501"},
        {"20240430", 5, 6, "20240501"},
        {"20240501", 5, 5, "20240501"},
        {"20240502", 5, 5, "20240502"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dateAfter);
        // The store outlives the scene, so keys from the previous case have to be removed before
        // the next load.
        store->deleteKey("LOGIN_DATE");
        store->deleteKey("LOGIN_DAYS");
        if (c.date)
            store->setString("LOGIN_DATE", *c.date);
        if (c.days)
            store->setInt("LOGIN_DAYS", *c.days);
        engine().loadScene(content::buildGameScene);
        frames(1);
        run(10);
        clock().advance(86400); // the run's date stays the answer's
        frames(10);
        EXPECT_EQ(store->getInt("LOGIN_DAYS"), c.daysAfter);
        EXPECT_EQ(store->getString("LOGIN_DATE"), c.dateAfter);
    }
}

TEST_F(Houchi, BonusDayAdvancesFromTheSecondStartOn) {
    struct Case {
        std::int32_t startsBefore;
        std::optional<std::int32_t> day;
        std::optional<std::int32_t> dayAfter; // none: no card
    };
    // A count of 0 before the start makes this the first start, which shows no card and leaves the
    // stored day at 3. In the other rows the day moves on, with 7 going back to 1 and a missing
    // day read as 0.
    const Case cases[] = {{1, std::nullopt, 1}, {1, 0, 1}, {4, 3, 4}, {9, 7, 1}, {0, 3, std::nullopt}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.startsBefore);
        store->deleteKey("LOGIN_BONUS_DAYS");
        store->deleteKey("LOGIN_BONUS_DATE");
        store->setString("LOGIN_BONUS_DATE", "20240430");
        if (c.day)
            store->setInt("LOGIN_BONUS_DAYS", *c.day);
        store->setInt("STARTUP_CNT", c.startsBefore);
        engine().loadScene(content::buildGameScene);
        frames(1);
        run();
        EXPECT_EQ(shown("CanvasLoginBonus"), c.dayAfter.has_value());
        // Without a card the expected value is the day stored before, or 0 when there was none.
        EXPECT_EQ(store->getInt("LOGIN_BONUS_DAYS"), c.dayAfter.value_or(c.day.value_or(0)));
        EXPECT_EQ(store->getString("LOGIN_BONUS_DATE"), c.dayAfter ? "20240501" : "20240430");
        // Showing the card does not set the flag; it stays false as long as the card is open.
        EXPECT_FALSE(gm().isDisplayedLoginBonus);
    }
}

TEST_F(Houchi, FirstStartNeverOpensTheDialog) {
    // Two hours would be enough for both the dialog and the warning, so their absence below comes
    // from this being the first start.
    storeEndTime(2 * 3600);
    run();
    EXPECT_EQ(store->getInt("STARTUP_CNT"), 1);
    EXPECT_FALSE(gm().isDisplayedLoginBonus);
    EXPECT_FALSE(shown("CanvasHouchiExp"));
    // Before the idle clock starts, the span is the absence and grows.
    EXPECT_FALSE(gm().flgHouchiExp);
    EXPECT_EQ(gm().timeSpan, hours(2));
    clock().advance(60);
    frames(1);
    EXPECT_EQ(gm().timeSpan, TimeSpan::fromSeconds(2 * 3600 + 60));
    EXPECT_FALSE(shown("PanelGame/PanelWarnExp")) << "no warning before the idle clock runs";
    // The stored end time must outlast this pause, since the absence is still being measured from
    // it.
    std::string stored = store->getString("GAME_END_TIME");
    pauseFor(10);
    EXPECT_EQ(store->getString("GAME_END_TIME"), stored) << "a pause before the idle clock writes nothing";
}

TEST_F(Houchi, WithoutAnAnswerNoRuleNeedingTheTimeActs) {
    // Replaces the answer set in the constructor for the same address, so this run gets no network
    // time.
    http->answer(kPublicUrl, {false, 0, {}, "unreachable"});
    laterStart(3);
    store->setString("LOGIN_DATE", "20000102");
    storeEndTime(600);
    std::string stored = store->getString("GAME_END_TIME");
    run(30);
    EXPECT_FALSE(gm().isNetworkTimeKnown());
    EXPECT_EQ(store->getString("LOGIN_DATE"), "20000102");
    EXPECT_FALSE(store->hasKey("LOGIN_DAYS"));
    EXPECT_FALSE(store->hasKey("LOGIN_BONUS_DATE"));
    EXPECT_FALSE(shown("CanvasLoginBonus"));
    EXPECT_FALSE(shown("CanvasHouchiExp"));
    EXPECT_FALSE(gm().flgHouchiExp);
    EXPECT_LT(gm().timeSpan.ticks, 0) << "measured from the minimum date";
    EXPECT_FALSE(shown("PanelGame/PanelWarnExp"));
    pauseFor(5);
    // Without an answer, the current time counts from the minimum date. Storing it would make the
    // next answered start measure an absence of some two thousand years and pay the full 24 hours.
    EXPECT_EQ(store->getString("GAME_END_TIME"), stored);
}

// A fresh install: the idle clock runs from the first frame; once a pause
// stores an end time, an hour without a tap on the field shows the warning.
TEST_F(Houchi, WarningStaysUpAfterATapUntilItsButton) {
    // The idle clock must work with and without network time, because it needs only the difference
    // between two readings of the same clock.
    for (bool answered : {true, false}) {
        SCOPED_TRACE(answered);
        store->deleteKey("GAME_END_TIME");
        http->answer(kPublicUrl, answered ? engine::HttpResult{true, 200, timeBody(kAnswer), ""}
                                          : engine::HttpResult{false, 0, {}, "unreachable"});
        engine().loadScene(content::buildGameScene);
        frames(1);
        run();
        EXPECT_TRUE(gm().flgHouchiExp);
        EXPECT_FALSE(store->hasKey("GAME_END_TIME"));
        // A pause of no length stores the end time without moving the clock, so the hour below is
        // counted from exactly here.
        pauseFor(0);
        ASSERT_TRUE(store->hasKey("GAME_END_TIME"));
        clock().advance(3599);
        frames(1);
        EXPECT_FALSE(shown("PanelGame/PanelWarnExp"));
        EXPECT_EQ(gm().timeSpan, TimeSpan::fromSeconds(3599)) << "the span the 1-EXP rule reads";
        clock().advance(1);
        frames(1);
        EXPECT_TRUE(shown("PanelGame/PanelWarnExp"));
        EXPECT_FALSE(shown("CanvasHouchiExp"));

        gm().storeGameEndTime(); // what an accepted tap on the field does
        frames(1);
        EXPECT_EQ(gm().timeSpan, TimeSpan{});
        EXPECT_TRUE(shown("PanelGame/PanelWarnExp")) << "only its button hides it";

        // Separates the button's end time from the one the tap stored, so the check below proves
        // that the button renews it.
        clock().advance(12);
        pointerClick("PanelWarnExp/ButtonWarnExp");
        EXPECT_FALSE(shown("PanelGame/PanelWarnExp"));
        EXPECT_EQ(store->getString("GAME_END_TIME"), endTimeNow());
        frames(1);
        EXPECT_EQ(gm().timeSpan, TimeSpan{});
    }
}

} // namespace
