// Headless runs against a local time service whose answers take longer than
// the frames of a second take to run. Simulated time waits for them, so every
// run sees the answer at the same point of its script.
#include "engine/services/Sqlite.h"
#include "tests/scenarios/VantrekProcess.h"
#include "tests/support/LocalHttpServer.h"

#include <memory>
#include <mutex>

namespace {

// 2024-05-01 12:00 in Japan.
constexpr const char* kAnswer = "/st/1714532400?delay=150";
const char* const kSecondStart = "press ButtonStart\nwait 1\npref LOGIN_DATE\nquit\n";

// A data folder after one start: the first start's tutorial holds the daily
// steps back, so the runs that look at them are second starts.
void playFirstStart(const Scratch& scratch) {
    scratch.write("first.txt", "press ButtonStart\nwait 1\nquit\n");
    ASSERT_EQ(
        runVantrek(scratch, "--script " + scratch.quoted("first.txt"), Stderr::Dropped, "first").exitCode, 0);
}

TEST(NetworkTimeScenario, AWaitAfterTheStartSeesTheNetworkTimeInEveryRun) {
    ASSERT_BINARY_BUILT();
    LocalTimeServer server;
    server.start();
    Scratch scratch;
    playFirstStart(scratch);
    scratch.write("second.txt", kSecondStart);
    for (int run = 0; run < 20; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        std::string data = "run" + std::to_string(run);
        fs::copy(scratch.dir() / "first", scratch.dir() / data);
        RunResult r = runVantrek(scratch,
                                 "--set time.maker_url=" + server.url(kAnswer) + " --script " +
                                     scratch.quoted("second.txt"),
                                 Stderr::Dropped, data);
        EXPECT_EQ(r.exitCode, 0);
        EXPECT_EQ(r.out, "LOGIN_DATE = \"20240501\"\nran 60 frames (1 s)\n");
    }
}

// The time service takes the store's lock before it answers, as another
// program might, so the flush at quit cannot write.
TEST(NetworkTimeScenario, AFlushThatFailsAtQuitSaysSoAndFailsTheRun) {
    ASSERT_BINARY_BUILT();
    LocalTimeServer server;
    Scratch scratch;
    playFirstStart(scratch);
    std::mutex mutex;
    auto locker = std::make_unique<engine::SqliteDatabase>();
    server.answer("/locked", [&](const httplib::Request&, httplib::Response& res) {
        std::lock_guard lock(mutex);
        if (!engine::SqliteDatabase::open(scratch.dir() / "first" / "prefs.sqlite3",
                                          engine::SqliteDatabase::Mode::ReadWrite, *locker) ||
            !locker->exec("BEGIN EXCLUSIVE"))
            res.status = 500;
        res.set_content(R"({"st": 1714532400})", "application/json");
    });
    server.start();
    scratch.write("second.txt", kSecondStart);
    RunResult r = runVantrek(scratch,
                             "--set time.maker_url=" + server.url("/locked") + " --script " +
                                 scratch.quoted("second.txt"),
                             Stderr::Joined, "first");
    std::lock_guard lock(mutex);
    EXPECT_TRUE(locker->isOpen()) << "the store was never locked";
    locker.reset();
    EXPECT_NE(r.exitCode, 0);
    EXPECT_NE(r.out.find("LOGIN_DATE = \"20240501\""), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\nvantrek: progress could not be saved: "), std::string::npos) << r.out;
}

} // namespace
