/*
 * Drives ScriptRunner with short scripts and checks the printed output, the frames run and the
 * status returned. The fixture builds an engine on a manual clock with a small scene, so waits
 * advance simulated time instead of sleeping. Mistakes in a command's arguments are printed and
 * the script goes on, while an unknown command or an unreadable file gives a failed Status. Other
 * tests cover promised completions from another thread, which hold simulated time, and the quoting
 * of strings as JSON.
 */
#include "engine/headless/ScriptRunner.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

using namespace engine;

namespace {

// Counts updates and logs pause changes in order, so a test can tell frames that reached the
// components from time that merely passed.
class PauseRecorder final : public Component {
public:
    void update() override { ++updates; }
    void onApplicationPause(bool paused) override { events.push_back(paused ? "pause" : "resume"); }
    int updates = 0;
    std::vector<std::string> events;
};

class Runner : public ::testing::Test {
protected:
    Runner() {
        auto c = std::make_unique<ManualClock>();
        // The engine takes ownership of the clock on the next line; this raw pointer stays good as
        // long as the engine lives.
        clock = c.get();
        engine = std::make_unique<Engine>(EngineConfig{std::move(c), 50});
        engine->loadScene([](Scene& s) {
            GameObject& panel = s.createObject("PanelGame");
            s.createObject("ImageHeader", &panel);
            GameObject& hidden = s.createObject("CanvasHouchiExp");
            s.createObject("ImageFrame", &hidden);
            // Only the parent is switched off, so ImageFrame counts as hidden through its parent
            // alone.
            hidden.setActive(false);
            s.createObject("Controller").addComponent<PauseRecorder>();
        });
        runner = std::make_unique<ScriptRunner>(*engine, *clock, out);
        Log::instance().setEchoToStderr(false);
    }
    ~Runner() override { Log::instance().setEchoToStderr(true); }

    PauseRecorder& recorder() {
        return *engine->scene().findGlobal("Controller")->getComponent<PauseRecorder>();
    }
    Status run(std::string_view script) { return runner->runText(script); }

    // Members are destroyed in reverse order, so the runner goes before the engine, clock and
    // stream it was built on.
    std::ostringstream out;
    ManualClock* clock = nullptr;
    std::unique_ptr<Engine> engine;
    std::unique_ptr<ScriptRunner> runner;
};

// A game second is 60 frames here: 2 s and 0.5 s give 120 + 30 = 150, while the paused 3600 s adds
// to real time and runs no update.
TEST_F(Runner, WaitRunsFramesAndWhilePausedOnlyRealTimeMoves) {
    ASSERT_TRUE(run("wait 2\npause\nwait 3600\nresume\nwait 0.5\n"));
    EXPECT_EQ(runner->framesRun(), 150u);
    EXPECT_EQ(engine->time().frameCount, 150u);
    EXPECT_NEAR(engine->time().gameTime, 2.5, 1e-9) << "the hour away is not game time";
    EXPECT_NEAR(engine->realTime(), 3602.5, 1e-6);
    EXPECT_EQ(recorder().updates, 150);
    EXPECT_EQ(recorder().events, (std::vector<std::string>{"pause", "resume"}));
    EXPECT_EQ(out.str(), "");
}

// A bare name finds a nested object as well as a path does, and a missing object prints an error
// without failing the script.
TEST_F(Runner, ActivePrintsShownInTheHierarchy) {
    ASSERT_TRUE(run("active PanelGame/ImageHeader\n"
                    "active CanvasHouchiExp\n"
                    "active ImageFrame\n"
                    "active CanvasHouchiExp/ImageFrame\n"
                    "active PanelGame/Missing\n"));
    EXPECT_EQ(out.str(), "PanelGame/ImageHeader = true\n"
                         "CanvasHouchiExp = false\n"
                         "ImageFrame = false\n"
                         "CanvasHouchiExp/ImageFrame = false\n"
                         "error: no object PanelGame/Missing\n");
}

TEST_F(Runner, CommentsAndBlankLinesAreSkippedAndBadArgumentsReportedInLine) {
    ASSERT_TRUE(run("# a scenario\n"
                    "\n"
                    "   wait 1   # one second\n"
                    "# wait 100\n"
                    "wait\n"
                    "wait -1\n"
                    "wait soon\n"
                    "wait 1 2\n"
                    "active PanelGame # trailing\n"));
    EXPECT_EQ(runner->framesRun(), 60u);
    EXPECT_EQ(out.str(), "error: usage: wait SECONDS\n"
                         "error: wait: not a number of seconds: -1\n"
                         "error: wait: not a number of seconds: soon\n"
                         "error: usage: wait SECONDS\n"
                         "PanelGame = true\n");
}

TEST_F(Runner, QuitEndsTheScript) {
    ASSERT_TRUE(run("wait 1\nquit\nwait 5\nactive PanelGame\n"));
    EXPECT_TRUE(runner->quitRequested());
    EXPECT_EQ(runner->framesRun(), 60u);
    EXPECT_EQ(out.str(), "");
}

TEST_F(Runner, UnknownCommandStopsTheScriptNamingItsLine) {
    Status s = run("wait 1\nwiat 2\nwait 3\n");
    ASSERT_FALSE(s);
    EXPECT_NE(s.reason.find("line 2"), std::string::npos) << s.reason;
    EXPECT_NE(s.reason.find("wiat"), std::string::npos) << s.reason;
    EXPECT_EQ(runner->framesRun(), 60u);
}

TEST_F(Runner, CommandsOfHigherModulesCanBeAdded) {
    runner->setCommand("echo", [](ScriptRunner& r, const std::vector<std::string>& args) {
        r.out() << args.size() << '\n';
    });
    ASSERT_TRUE(run("echo a b c\n"));
    EXPECT_EQ(out.str(), "3\n");
    EXPECT_FALSE(runner->runFile("/nonexistent/script.txt"));
}

// A JSON string is one word, whatever blanks, quotes or "#" it holds.
TEST_F(Runner, AQuotedWordRunsToItsClosingQuote) {
    runner->setCommand("echo", [](ScriptRunner& r, const std::vector<std::string>& args) {
        for (const std::string& a : args)
            r.out() << '[' << a << ']';
        r.out() << '\n';
    });
    // Words keep their quotes and backslashes as written. Outside quotes a "#" starts a comment
    // even in mid-word, so c#d yields c.
    ASSERT_TRUE(run("echo \"a b\" c#d\n"
                    "echo \"x # \\\"y\\\"\" # z\n"
                    "echo \"open to the end\n"));
    EXPECT_EQ(out.str(), "[\"a b\"][c]\n"
                         "[\"x # \\\"y\\\"\"]\n"
                         "[\"open to the end]\n");
}

// A request in flight promises its completion; the runner holds simulated
// time until it is posted, so it lands in the frame after the one that
// started it, however slow the answer.
TEST_F(Runner, WaitHoldsSimulatedTimeWhileACompletionIsPromised) {
    long long landedAfter = -1;
    // The promise is made here on the test's thread, before the script runs, so the runner is sure
    // to find it pending. The lambda is mutable because posting changes its captured promise.
    std::thread worker([promise = engine->queue().expect(), &landedAfter, this]() mutable {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        promise.post([&landedAfter, this] { landedAfter = static_cast<long long>(runner->framesRun()); });
    });
    ASSERT_TRUE(run("wait 1\n"));
    worker.join();
    EXPECT_EQ(landedAfter, 0) << "drained at the start of the first frame";
    EXPECT_EQ(runner->framesRun(), 60u);
    EXPECT_EQ(engine->queue().expected(), 0u);
}

TEST_F(Runner, AnUnkeptPromiseHoldsTimeOnlyUpToTheCapAndIsLogged) {
    Log::instance().setCapture(true);
    runner->setServiceWaitCap(std::chrono::milliseconds(20));
    engine::PendingPost never = engine->queue().expect();
    auto started = std::chrono::steady_clock::now();
    ASSERT_TRUE(run("wait 1\n"));
    EXPECT_EQ(runner->framesRun(), 60u);
    // With 60 frames, waiting 20 ms in each would take at least 1.2 s, so the one-second limit
    // tells the two behaviours apart.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(1))
        << "one wait for the cap, not one per frame";
    EXPECT_TRUE(Log::instance().contains("still unanswered"));
    never.release();
    Log::instance().setCapture(false);
}

TEST_F(Runner, WaitsAndSecondsThatCannotRunAreRefused) {
    ASSERT_TRUE(run("wait 1e300\n"
                    "wait 1e9\n"
                    "wait 0x\n"
                    "wait 0.5\n"));
    EXPECT_EQ(out.str(), "error: wait: more than ten years (315360000 seconds) at a time: 1e300\n"
                         "error: wait: more than ten years (315360000 seconds) at a time: 1e9\n"
                         "error: wait: not a number of seconds: 0x\n");
    EXPECT_EQ(runner->framesRun(), 30u);
    double s = -1;
    EXPECT_FALSE(ScriptRunner::parseSeconds("", s));
    EXPECT_FALSE(ScriptRunner::parseSeconds("nan", s));
    // The limit itself is accepted: 10 * 365 * 86400 = 315360000.
    EXPECT_TRUE(ScriptRunner::parseSeconds("315360000", s));
    EXPECT_EQ(s, ScriptRunner::kMaxWaitSeconds);
}

// Files that are no script fail with a reason instead of running nothing.
TEST_F(Runner, ScriptFilesAreReadWithinBoundsAndAByteOrderMarkIsSkipped) {
    auto dir = std::filesystem::temp_directory_path() / ("vantrek-runner-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    // The hex escape ends at the "w", which is no hex digit; a command starting with a to f would
    // be read into it.
    std::ofstream(dir / "bom.txt") << "\xEF\xBB\xBFwait 1\nactive PanelGame\n";
    std::ofstream(dir / "long.txt") << std::string(ScriptRunner::kMaxScriptBytes + 1, '\n');

    ASSERT_TRUE(runner->runFile((dir / "bom.txt").string()));
    EXPECT_EQ(out.str(), "PanelGame = true\n");
    EXPECT_EQ(runner->framesRun(), 60u);
    struct Case {
        std::string path;
        const char* reason;
    };
    // /dev/zero never ends, so this case finishes only if reading stops at the bound.
    for (const Case& c : {Case{dir.string(), "is a folder"}, Case{"/dev/zero", "longer than 1048576 bytes"},
                          Case{(dir / "long.txt").string(), "longer than"},
                          Case{(dir / "none.txt").string(), "cannot read"}}) {
        Status s = runner->runFile(c.path);
        EXPECT_FALSE(s) << c.path;
        EXPECT_NE(s.reason.find(c.reason), std::string::npos) << s.reason;
    }
    EXPECT_EQ(runner->framesRun(), 60u);
    std::filesystem::remove_all(dir);
}

TEST(JsonQuote, EscapesLikeJson) {
    EXPECT_EQ(jsonQuote("Lv.1\n\"x\""), R"("Lv.1\n\"x\"")");
    EXPECT_EQ(jsonQuote("ステージ"), "\"ステージ\"");
    // The byte 0xff can't occur in UTF-8, so it is replaced by U+FFFD, the three bytes EF BF BD.
    EXPECT_EQ(jsonQuote(std::string("bad\xff", 4)), "\"bad\xEF\xBF\xBD\"") << "invalid UTF-8 never throws";
}

} // namespace
