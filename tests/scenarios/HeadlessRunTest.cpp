#include "app/Options.h"
#include "app/Startup.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// A scratch folder for config and data, removed when the test ends.
class Scratch {
public:
    Scratch() : m_dir(fs::temp_directory_path() / ("vantrek-scenario-" + std::to_string(getpid()))) {
        fs::remove_all(m_dir);
        fs::create_directories(m_dir / "config" / "vantrek");
    }
    ~Scratch() { fs::remove_all(m_dir); }
    const fs::path& dir() const { return m_dir; }
    void write(const fs::path& rel, const std::string& text) const { std::ofstream(m_dir / rel) << text; }

private:
    fs::path m_dir;
};

struct RunResult {
    int exitCode = -1;
    std::string out;
};

// Runs the built binary headless with the given arguments; standard error
// (the log) is left to the test's own.
RunResult runVantrek(const Scratch& scratch, const std::string& args) {
    const char* binary = std::getenv("VANTREK_BINARY");
    if (!binary)
        return {};
    std::string cmd = "XDG_CONFIG_HOME='" + (scratch.dir() / "config").string() + "' '" + binary +
                      "' --headless --data-dir '" + (scratch.dir() / "data").string() + "' " + args +
                      " 2>/dev/null";
    RunResult r;
    FILE* pipe = popen(cmd.c_str(), "r");
    if (!pipe)
        return r;
    char buf[4096];
    for (std::size_t n; (n = fread(buf, 1, sizeof buf, pipe)) > 0;)
        r.out.append(buf, n);
    int status = pclose(pipe);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

TEST(HeadlessRun, TenSecondsAreSixHundredFrames) {
    ASSERT_NE(std::getenv("VANTREK_BINARY"), nullptr) << "ctest sets VANTREK_BINARY to the built vantrek";
    Scratch scratch;
    RunResult r = runVantrek(scratch, "--seconds 10");
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_NE(r.out.find("ran 600 frames"), std::string::npos) << r.out;
    EXPECT_TRUE(fs::exists(scratch.dir() / "data" / "vantrek.log"));
}

TEST(HeadlessRun, ScriptQuitsEarlyAndBadInputFails) {
    ASSERT_NE(std::getenv("VANTREK_BINARY"), nullptr) << "ctest sets VANTREK_BINARY to the built vantrek";
    Scratch scratch;
    scratch.write("quit.txt", "# a short run\nwait 1.5\nquit\nwait 100\n");
    RunResult r =
        runVantrek(scratch, "--script '" + (scratch.dir() / "quit.txt").string() + "' --seconds 10");
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_NE(r.out.find("ran 90 frames"), std::string::npos) << r.out;

    scratch.write("typo.txt", "wiat 1\n");
    EXPECT_EQ(runVantrek(scratch, "--script '" + (scratch.dir() / "typo.txt").string() + "'").exitCode, 1);
    EXPECT_EQ(runVantrek(scratch, "--script '" + (scratch.dir() / "none.txt").string() + "'").exitCode, 1);
    scratch.write("config/vantrek/settings.json", "{ not json");
    EXPECT_EQ(runVantrek(scratch, "--seconds 1").exitCode, 1) << "a broken settings file stops the start";
    EXPECT_EQ(runVantrek(scratch, "--bogus").exitCode, 2);
}

TEST(Startup, SettingsFileThenSetOverridesBeatDefaults) {
    Scratch scratch;
    scratch.write("config/vantrek/settings.json",
                  R"({"engine": {"fixed_tick_rate": 30}, "time": {"public_url": "from-file"}})");
    const char* old = std::getenv("XDG_CONFIG_HOME");
    std::string saved = old ? old : "";
    setenv("XDG_CONFIG_HOME", (scratch.dir() / "config").c_str(), 1);

    app::Options options;
    options.dataDir = scratch.dir() / "data";
    options.overrides = {"time.public_url=from-set"};
    engine::Status s = app::prepare(options);
    engine::Log::instance().setFile({});
    if (old)
        setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
    else
        unsetenv("XDG_CONFIG_HOME");

    ASSERT_TRUE(s) << s.reason;
    auto& settings = engine::settings();
    EXPECT_EQ(settings.getInt("engine.fixed_tick_rate", 0), 30);
    EXPECT_EQ(settings.getString("time.public_url"), "from-set");
    EXPECT_EQ(settings.getString("engine.data_dir"), (scratch.dir() / "data").string());
    settings.clear();
}

} // namespace
