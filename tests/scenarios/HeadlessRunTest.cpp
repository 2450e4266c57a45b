/*
 * Runs the built vantrek binary as a child process and checks its exit code, its printed text and
 * its log file; the last test calls app::prepare in this process instead. Each test has a Scratch
 * folder, and runVantrek points both the settings and the data there, so runs within one test see
 * what earlier ones left. ASSERT_BINARY_BUILT comes before a run because without VANTREK_BINARY
 * runVantrek starts nothing and returns exit code -1. The codes expected are 0 for a finished run,
 * 1 for a script or setting that is refused and 2 for a bad argument.
 */
#include "app/Options.h"
#include "app/Startup.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "tests/scenarios/VantrekProcess.h"
#include "tests/support/FileText.h"

#include <regex>

namespace {

// Simulated time moves 60 frames a second, so 10 seconds make 600.
TEST(HeadlessRun, TenSecondsAreSixHundredFrames) {
    ASSERT_BINARY_BUILT();
    Scratch scratch;
    RunResult r = runVantrek(scratch, "--seconds 10");
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_NE(r.out.find("ran 600 frames"), std::string::npos) << r.out;
    EXPECT_TRUE(fs::exists(scratch.dir() / "data" / "vantrek.log"));
}

TEST(HeadlessRun, ScriptQuitsEarlyAndBadInputFails) {
    ASSERT_BINARY_BUILT();
    Scratch scratch;
    // The wait makes 1.5 * 60 = 90 frames; quit then drops both the second wait and the rest of
    // the ten seconds.
    scratch.write("quit.txt", "# a short run\nwait 1.5\nquit\nwait 100\n");
    RunResult r = runVantrek(scratch, "--script " + scratch.quoted("quit.txt") + " --seconds 10");
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_NE(r.out.find("ran 90 frames"), std::string::npos) << r.out;

    scratch.write("typo.txt", "wiat 1\n");
    EXPECT_EQ(runVantrek(scratch, "--script " + scratch.quoted("typo.txt")).exitCode, 1);
    EXPECT_EQ(runVantrek(scratch, "--script " + scratch.quoted("none.txt")).exitCode, 1);
    // Written after the script cases, since from here on the broken file stops every start that
    // reads it.
    scratch.write("config/vantrek/settings.json", "{ not json");
    EXPECT_EQ(runVantrek(scratch, "--seconds 1").exitCode, 1) << "a broken settings file stops the start";
    // The broken settings file is still in place, yet the code is 2 and not 1: arguments are
    // judged before settings are read.
    EXPECT_EQ(runVantrek(scratch, "--bogus").exitCode, 2);
}

// Each odd input ends the run with a line that says why, never a silent run
// of nothing or an abort.
TEST(HeadlessRun, OddArgumentsScriptsAndSettingsFailWithAReason) {
    ASSERT_BINARY_BUILT();
    Scratch scratch;
    fs::create_directories(scratch.dir() / "folder");
    // The last hex escape ends at the w because that is no hex digit; a word starting with a to f
    // would be drawn into it.
    scratch.write("bom.txt", "\xEF\xBB\xBFwait 1\n");
    struct Case {
        std::string args;
        int exitCode;
        const char* says;
    };
    // The quoted empty string reaches the program as an argument of no length, and 1e300 is a
    // valid number that is too large. /dev/zero never ends, so that script can be refused only by
    // a limit on what is read.
    const Case cases[] = {
        {"--seconds ''", 2, "vantrek: --seconds: no number of seconds given"},
        {"--seconds 1e300", 2, "vantrek: --seconds: more than ten years"},
        {"--script " + scratch.quoted("folder"), 1, "is a folder, not a file"},
        {"--script /dev/zero", 1, "is longer than 1048576 bytes"},
        {"--script " + scratch.quoted("bom.txt"), 0, "ran 60 frames"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        RunResult r = runVantrek(scratch, c.args, Stderr::Joined);
        EXPECT_EQ(r.exitCode, c.exitCode);
        EXPECT_NE(r.out.find(c.says), std::string::npos) << r.out;
    }
    // The first brace and 30000 more make 30001, closed by as many below. The text is well-formed
    // JSON, so its depth is the one reason to refuse it.
    std::string deep = "{\"a\": ";
    for (int i = 0; i < 30000; ++i)
        deep += "{\"a\": ";
    scratch.write("config/vantrek/settings.json", deep + "1" + std::string(30001, '}'));
    RunResult r = runVantrek(scratch, "--seconds 1", Stderr::Joined);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.out.find("settings.json: settings are nested more than 64 levels deep"), std::string::npos)
        << r.out;
}

TEST(HeadlessRun, TerminalShowsInfoWhileTheLogFileKeepsTheSaveStoreTraces) {
    ASSERT_BINARY_BUILT();
    Scratch scratch;
    scratch.write("start.txt", "press ButtonStart\nwait 2\npress ClickTutorialScreen\nwait 5\n");
    std::string script = "--script '" + (scratch.dir() / "start.txt").string() + "'";
    RunResult r = runVantrek(scratch, script, Stderr::Joined);
    ASSERT_EQ(r.exitCode, 0) << r.out;
    std::string file = fileText(scratch.dir() / "data" / "vantrek.log");
    EXPECT_NE(file.find("[trace] LoadDict() serizlizedDict="), std::string::npos) << file;
    EXPECT_NE(file.find("[trace] SaveDict() serizlizedDict="), std::string::npos) << file;
    // The one search covers LoadDict() and SaveDict() alike.
    EXPECT_EQ(r.out.find("Dict()"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("[debug]"), std::string::npos) << r.out;

    // Swaps the two levels: log.level sets what the terminal shows, log.file_level what the file
    // keeps.
    r = runVantrek(scratch, script + " --set log.level=trace --set log.file_level=info", Stderr::Joined);
    EXPECT_NE(r.out.find("[trace] LoadDict()"), std::string::npos) << r.out;
    EXPECT_EQ(fileText(scratch.dir() / "data" / "vantrek.log").find("[trace] LoadDict()"),
              file.find("[trace] LoadDict()"))
        << "the second run adds no traces to the file";
}

TEST(HeadlessRun, UnknownOrMistypedSettingsAreRefusedNamingTheKey) {
    ASSERT_BINARY_BUILT();
    Scratch scratch;
    struct Case {
        const char* args;
        const char* message;
    };
    const Case cases[] = {
        {"--set random.battle.seed=abc", "setting random.battle.seed takes a whole number, got \"abc\""},
        {"--set random.battel.sed=1", "unknown setting \"random.battel.sed\""},
        {"--set engine.fixed_tick_rate=fast", "setting engine.fixed_tick_rate takes a number"},
        {"--set log.level=loud", "setting log.level takes trace, debug, info, warning or error"},
    };
    // A bad --set value ends with 1, like a bad settings file, not with the 2 of an unknown
    // option.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        RunResult r = runVantrek(scratch, std::string(c.args) + " --seconds 1", Stderr::Joined);
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_NE(r.out.find(c.message), std::string::npos) << r.out;
    }
    // A value of the wrong type is refused from the file as well, and the message names the file.
    scratch.write("config/vantrek/settings.json", R"({"http": {"timeout_seconds": "soon"}})");
    RunResult r = runVantrek(scratch, "--seconds 1", Stderr::Joined);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.out.find("settings.json: setting http.timeout_seconds takes a number"), std::string::npos)
        << r.out;
    // Replaces the file above. An unknown key is milder here than in --set, where it stops the
    // start.
    scratch.write("config/vantrek/settings.json", R"({"time": {"publik_url": "x"}})");
    r = runVantrek(scratch, "--seconds 1", Stderr::Joined);
    EXPECT_EQ(r.exitCode, 0) << "an unknown key only warns";
    EXPECT_NE(r.out.find("[warning] unknown setting \"time.publik_url\""), std::string::npos) << r.out;
}

TEST(HeadlessRun, HelpGivesEveryOptionCommandAndSettingALine) {
    ASSERT_BINARY_BUILT();
    Scratch scratch;
    RunResult r = runVantrek(scratch, "--help");
    EXPECT_EQ(r.exitCode, 0);
    // Each entry is one line: the name, spaces, then what it does.
    auto described = [&](const std::string& start) {
        // `start` is read as a regular expression. At least two spaces must part the name from a
        // description that begins with a small letter.
        std::regex line("\n  " + start + "[^\n]*  +[a-z][^\n]+\n");
        return std::regex_search(r.out, line);
    };
    for (const char* option : {"--headless", "--data-dir DIR", "--set KEY=VALUE", "--script FILE",
                               "--seconds S", "--screenshot FILE", "--help"})
        EXPECT_TRUE(described(option)) << option << "\n" << r.out;
    for (const char* command : {"wait SECONDS", "press TARGET", "tap X Y", "pause", "resume", "text TARGET",
                                "active TARGET", "pref KEY", "quit"})
        EXPECT_TRUE(described(command)) << command << "\n" << r.out;
    // The backslashes make the dots and the star literal, as these names go into the pattern
    // above.
    for (const char* setting : {"log\\.level", "random\\.\\*\\.seed", "time\\.public_url"})
        EXPECT_TRUE(described(setting)) << setting << "\n" << r.out;
}

TEST(Startup, SettingsFileThenSetOverridesBeatDefaults) {
    Scratch scratch;
    scratch.write("config/vantrek/settings.json",
                  R"({"engine": {"fixed_tick_rate": 30}, "time": {"public_url": "from-file"}})");
    const char* old = std::getenv("XDG_CONFIG_HOME");
    // Copied, because the setenv below may invalidate the pointer that getenv returned.
    std::string saved = old ? old : "";
    setenv("XDG_CONFIG_HOME", (scratch.dir() / "config").c_str(), 1);

    app::Options options;
    options.dataDir = scratch.dir() / "data";
    options.overrides = {"time.public_url=from-set"};
    engine::Status s = app::prepare(options);
    // The log belongs to the whole process, so it is taken off its file before Scratch removes the
    // folder.
    engine::Log::instance().setFile({});
    // Put back ahead of the ASSERT, which leaves the test at once when it fails.
    if (old)
        setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
    else
        unsetenv("XDG_CONFIG_HOME");

    ASSERT_TRUE(s) << s.reason;
    auto& settings = engine::settings();
    // The file's 30 wins over the default, and below, from-set wins over the file's from-file.
    EXPECT_EQ(settings.getInt("engine.fixed_tick_rate", 0), 30);
    EXPECT_EQ(settings.getString("time.public_url"), "from-set");
    EXPECT_EQ(settings.getString("engine.data_dir"), (scratch.dir() / "data").string());
    // Keeps these values from later tests in the same process.
    settings.clear();
}

} // namespace
