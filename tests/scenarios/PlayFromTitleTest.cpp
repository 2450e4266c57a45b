// The game played from its title through the headless runner's commands, in
// process, as a script would play it.
#include "content/GameScene.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/headless/PrefCommands.h"
#include "engine/headless/ScriptRunner.h"
#include "engine/headless/UiCommands.h"
#include "engine/services/MemoryPrefStore.h"

#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <sstream>
#include <string>

namespace {

class PlayFromTitle : public ::testing::Test {
protected:
    PlayFromTitle() {
        engine::settings().set("random.controller.seed", "5");
        engine::settings().set("random.battle.seed", "9");
        engine::Log::instance().setEchoToStderr(false);
        engine::installPrefs(m_store);
        auto clock = std::make_unique<engine::ManualClock>();
        m_clock = clock.get();
        m_engine = std::make_unique<engine::Engine>(engine::EngineConfig{std::move(clock)});
        content::installGameSystems(*m_engine);
        m_engine->loadScene(content::buildGameScene);
        m_runner = std::make_unique<engine::ScriptRunner>(*m_engine, *m_clock, m_out);
        engine::addUiCommands(*m_runner);
        engine::addPrefCommands(*m_runner);
    }
    ~PlayFromTitle() override {
        m_runner.reset();
        m_engine.reset();
        engine::installPrefs(nullptr);
        engine::Log::instance().setEchoToStderr(true);
    }

    std::string run(std::string_view script) {
        m_out.str({});
        EXPECT_TRUE(m_runner->runText(script));
        return m_out.str();
    }
    // The number a "KEY = n" or "TARGET = \"n\"" line printed.
    static int number(const std::string& out, const std::string& key) {
        std::smatch m;
        std::regex line(key + " = \"?(-?[0-9]+)\"?");
        return std::regex_search(out, m, line) ? std::stoi(m[1]) : -1;
    }

    std::shared_ptr<engine::MemoryPrefStore> m_store = std::make_shared<engine::MemoryPrefStore>();
    engine::ManualClock* m_clock = nullptr;
    std::unique_ptr<engine::Engine> m_engine;
    std::ostringstream m_out;
    std::unique_ptr<engine::ScriptRunner> m_runner;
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
    EXPECT_NE(out.find("CanvasTitle = true\nCanvasTitle = false\n"), std::string::npos) << out;
    EXPECT_NE(out.find("TextRemaining = \"残り"), std::string::npos) << out;
    EXPECT_EQ(number(out, "STARTUP_CNT"), 1) << out;
    int stage = number(out, "STAGE");
    EXPECT_GE(stage, 4) << out;
    EXPECT_EQ(number(out, "TICKET"), 2 * (stage - 1)) << out;
    EXPECT_EQ(number(out, "TextStage"), stage) << out;
    EXPECT_EQ(out.find("error"), std::string::npos) << out;
}

TEST_F(PlayFromTitle, WithoutTheBossSwitchTheStageStays) {
    std::string out = run("press ButtonStart\npress ClickTutorialScreen\nwait 120\npref STAGE\ntext TextRemaining\n");
    EXPECT_NE(out.find("STAGE = (absent)"), std::string::npos) << out;
    EXPECT_NE(out.find("TextRemaining = \"挑戦OK!!\""), std::string::npos) << out;
}

} // namespace
