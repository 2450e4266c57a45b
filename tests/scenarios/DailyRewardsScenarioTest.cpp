// A second start on a new day, played by the built binary against a local
// time service: the login-bonus card pays its day into the store, and once
// it is closed the idle-EXP dialog pays the time away into the EXP pool.
#include "game/battle/NumberFormat.h"
#include "tests/scenarios/VantrekProcess.h"
#include "tests/support/LocalHttpServer.h"

#include <regex>
#include <string>

namespace {

constexpr long long kFirstDay = 1714532400;           // 2024-05-01 12:00 in Japan
constexpr long long kNextDay = kFirstDay + 26 * 3600; // the next day, 26 hours on

// The value a "NAME = value" line printed ("" when there is none).
std::string valueOf(const std::string& out, const std::string& name) {
    std::smatch m;
    std::regex line("(^|\n)" + name + " = \"?([^\"\n]*)\"?\n");
    return std::regex_search(out, m, line) ? m[2].str() : "";
}

TEST(DailyRewardsScenario, SecondStartOnANewDayPaysTheCardThenTheIdleExp) {
    ASSERT_BINARY_BUILT();
    LocalTimeServer server;
    server.start();
    Scratch scratch;
    auto play = [&](long long st, const char* file, const std::string& script) {
        scratch.write(file, script);
        return runVantrek(scratch, "--set time.maker_url=" + server.url("/st/" + std::to_string(st)) +
                                       " --script " + scratch.quoted(file));
    };

    // The first start: past the tutorial's card, then a pause stores when the game was left.
    RunResult first = play(kFirstDay, "first.txt",
                           "press ButtonStart\nwait 1\npress ClickTutorialScreen\nwait 1\n"
                           "pause\nresume\npref GAME_END_TIME\nquit\n");
    ASSERT_EQ(first.exitCode, 0) << first.out;
    ASSERT_NE(valueOf(first.out, "GAME_END_TIME"), "") << first.out;

    RunResult second = play(kNextDay, "second.txt",
                            "press ButtonStart\n"
                            "wait 1\n"
                            "active CanvasLoginBonus\n"
                            "active CanvasHouchiExp\n"
                            "pref LOGIN_BONUS_DAYS\n"
                            "pref TICKET\n"
                            "press ImageInvisibleScreen\n" // too early: not shown yet
                            "wait 1.5\n"
                            "press ImageInvisibleScreen\n"
                            "wait 0.1\n"
                            "active CanvasLoginBonus\n"
                            "active CanvasHouchiExp\n"
                            "text CanvasHouchiExp/ImageFrame/TextElapsedTime\n"
                            "text CanvasHouchiExp/ImageFrame/ImageExp/TextExp\n"
                            "pref EXP\n"
                            "press CanvasHouchiExp/ImageFrame/ButtonRtn\n"
                            "pref EXP\n"
                            "active CanvasHouchiExp\n"
                            "quit\n");
    ASSERT_EQ(second.exitCode, 0) << second.out;
    const std::string& out = second.out;
    EXPECT_NE(out.find("CanvasLoginBonus = true\nCanvasHouchiExp = false\n"), std::string::npos) << out;
    EXPECT_EQ(valueOf(out, "LOGIN_BONUS_DAYS"), "1") << out;
    EXPECT_EQ(valueOf(out, "TICKET"), "1") << "day 1 pays a ticket\n" << out;
    EXPECT_NE(out.find("error: press: CanvasLoginBonus/ImageInvisibleScreen is not shown\n"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("CanvasLoginBonus = false\nCanvasHouchiExp = true\n"), std::string::npos) << out;
    EXPECT_EQ(valueOf(out, "CanvasHouchiExp/ImageFrame/TextElapsedTime"), "24時間00分00秒 経過(最大24時間)")
        << out;

    // Nothing runs between the two reads of the pool but the button.
    std::smatch exp;
    ASSERT_TRUE(std::regex_search(out, exp, std::regex("EXP = \"(\\d+)\"\n[^]*EXP = \"(\\d+)\"\n"))) << out;
    std::int64_t amount = parseInt64(
        std::regex_replace(valueOf(out, "CanvasHouchiExp/ImageFrame/ImageExp/TextExp"), std::regex(","), ""));
    EXPECT_GT(amount, 0);
    EXPECT_EQ(parseInt64(exp[2].str()) - parseInt64(exp[1].str()), amount) << out;
    EXPECT_NE(out.find("CanvasHouchiExp = false\nran "), std::string::npos) << out;
}

} // namespace
