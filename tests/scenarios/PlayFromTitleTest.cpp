// The game played from its title through the headless runner's commands, in
// process, as a script would play it.
#include "ScriptFixture.h"

#include <regex>
#include <string>

namespace {

// Fixed controller and battle seeds, so that minutes of simulated play go the same way in each
// run.
class PlayFromTitle : public ScriptFixture {
protected:
    PlayFromTitle() : ScriptFixture("5", "9") {}

    // The number a "KEY = n" or "TARGET = \"n\"" line printed.
    static int number(const std::string& out, const std::string& key) {
        // Takes the first match, or gives -1 when there is none. The key is a pattern and may be
        // the tail of a longer name: "TextStage" finds the line of
        // PanelGame/ImageHeader/ImageStage/TextStage.
        std::smatch m;
        std::regex line(key + " = \"?(-?[0-9]+)\"?");
        return std::regex_search(out, m, line) ? std::stoi(m[1]) : -1;
    }
};

TEST_F(PlayFromTitle, StartThenBossSwitchPlaysStageAfterStage) {
    std::string out = run("active CanvasTitle\n"
                          "press ButtonStart\n"
                          "active CanvasTitle\n"
                          "press ClickTutorialScreen\n"
                          "wait 1\n"
                          "text TextRemaining\n"
                          "pref STARTUP_CNT\n"
                          "press ToggleBossBattle\n"
                          "wait 300\n"
                          "pref STAGE\n"
                          "pref TICKET\n"
                          "text PanelGame/ImageHeader/ImageStage/TextStage\n");
    // A press that succeeds prints nothing, so the two answers stand on adjoining lines.
    EXPECT_NE(out.find("CanvasTitle = true\nCanvasTitle = false\n"), std::string::npos) << out;
    EXPECT_NE(out.find("TextRemaining = \"残り"), std::string::npos) << out;
    EXPECT_EQ(number(out, "STARTUP_CNT"), 1) << out;
    int stage = number(out, "STAGE");
    EXPECT_GE(stage, 4) << out;
    // Play starts at stage 1 and each stage passed gives two tickets: stage 4 means three passed
    // and 6 tickets.
    EXPECT_EQ(number(out, "TICKET"), 2 * (stage - 1)) << out;
    EXPECT_EQ(number(out, "TextStage"), stage) << out;
    EXPECT_EQ(out.find("error"), std::string::npos) << out;
}

TEST_F(PlayFromTitle, WithoutTheBossSwitchTheStageStays) {
    std::string out =
        run("press ButtonStart\npress ClickTutorialScreen\nwait 120\npref STAGE\ntext TextRemaining\n");
    // The key is not written until a stage is passed.
    EXPECT_NE(out.find("STAGE = (absent)"), std::string::npos) << out;
    // The boss could be challenged by now, so it is the switch that holds the stage, not a lack of
    // progress.
    EXPECT_NE(out.find("TextRemaining = \"挑戦OK!!\""), std::string::npos) << out;
}

} // namespace
