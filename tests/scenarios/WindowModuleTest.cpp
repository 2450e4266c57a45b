#include "tests/scenarios/VantrekProcess.h"
#include "tests/support/FileText.h"

#include <string>

namespace {

std::string binary() { return std::getenv("VANTREK_BINARY"); }

fs::path windowModule() { return fs::path(binary()).parent_path() / VANTREK_DESKTOP_MODULE; }

// A window through the module: its log lines reach the executable's log
// file, and it reads the settings the executable was given. A module with
// its own log or settings would write nowhere and draw as auto says.
TEST(WindowModule, WindowedRunDrawsOnTheExecutablesEngine) {
    ASSERT_BINARY_BUILT();
    Scratch scratch;
    RunResult r = runBinary(scratch, binary(), Mode::Windowed,
                            "--set renderer.driver=accelerated --seconds 0.2 --screenshot " +
                                scratch.quoted("shot.png"),
                            Stderr::Joined);
    ASSERT_EQ(r.exitCode, 0) << r.out;
    EXPECT_GT(fs::file_size(scratch.dir() / "shot.png"), 0u);
    std::string log = fileText(scratch.dir() / "data" / "vantrek.log");
    EXPECT_NE(log.find("First frame on screen"), std::string::npos) << log;
    // The dummy driver has no accelerated renderer; auto would have said why it chose software.
    EXPECT_NE(log.find("Drawing with SDL's software renderer.\n"), std::string::npos) << log;
}

// The module is found beside the executable's own file, not beside a link
// to it nor in the working folder (the tests run in another): the pair
// runs from wherever it is copied, and through a link from anywhere.
TEST(WindowModule, IsFoundBesideTheExecutablesFileWhereverItIsStartedFrom) {
    ASSERT_BINARY_BUILT();
    Scratch scratch;
    fs::create_directories(scratch.dir() / "link");
    fs::create_symlink(binary(), scratch.dir() / "link" / "vantrek");
    fs::create_directories(scratch.dir() / "copy");
    fs::copy_file(binary(), scratch.dir() / "copy" / "vantrek");
    fs::copy_file(windowModule(), scratch.dir() / "copy" / VANTREK_DESKTOP_MODULE);
    for (std::string way : {"link", "copy"}) {
        SCOPED_TRACE(way);
        RunResult r = runBinary(scratch, (scratch.dir() / way / "vantrek").string(), Mode::Windowed,
                                "--seconds 0.1", Stderr::Joined, "data-" + way);
        EXPECT_EQ(r.exitCode, 0) << r.out;
        std::string log = fileText(scratch.dir() / ("data-" + way) / "vantrek.log");
        EXPECT_NE(log.find("First frame on screen"), std::string::npos) << log;
    }
}

// The engine's state lives in the executable alone.
TEST(WindowModule, DefinesNoneOfTheEnginesSingletons) {
    ASSERT_BINARY_BUILT();
    auto symbols = [](const std::string& which) {
        return runCommand("nm -D -C " + which + " '" + windowModule().string() + "'").out;
    };
    std::string defined = symbols("--defined-only"), used = symbols("--undefined-only");
    ASSERT_NE(defined.find("vantrek_desktop_module"), std::string::npos) << defined;
    for (const char* singleton :
         {"engine::Log::instance()", "engine::Settings::instance()", "engine::SettingRegistry::instance()",
          "engine::ObjectRegistry::s_instance", "engine::Engine::current()", "engine::prefs()"}) {
        SCOPED_TRACE(singleton);
        EXPECT_EQ(defined.find(singleton), std::string::npos);
    }
    EXPECT_NE(used.find("engine::Log::instance()"), std::string::npos) << used;
}

// A copy of the binary beside no module, or beside one it cannot use:
// headless runs go on, windowed runs stop with the reason and leave the
// saved game as it was.
TEST(WindowModule, WindowedRunWithoutAUsableModuleSaysWhyAndHeadlessRunsNeedNone) {
    ASSERT_BINARY_BUILT();
    Scratch scratch;
    fs::create_directories(scratch.dir() / "bin");
    fs::path copy = scratch.dir() / "bin" / "vantrek";
    fs::copy_file(binary(), copy);
    fs::path module = copy.parent_path() / VANTREK_DESKTOP_MODULE;
    struct Case {
        const char* what;
        std::optional<fs::path> moduleFrom; // none: no file at all
        const char* says;
    };
    const Case cases[] = {
        {"missing", std::nullopt, "No such file or directory"},
        {"not a shared object", fs::path(binary()).parent_path() / "CTestTestfile.cmake",
         "is not a program or shared object of this machine"},
        {"of another build", fs::path(OTHER_BUILD_WINDOW_MODULE),
         "comes from another build than this program"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(module);
        if (c.moduleFrom)
            fs::copy_file(*c.moduleFrom, module);
        RunResult headless = runBinary(scratch, copy.string(), Mode::Headless, "--seconds 1");
        EXPECT_EQ(headless.exitCode, 0);
        EXPECT_NE(headless.out.find("ran 60 frames"), std::string::npos) << headless.out;
        const fs::path store = scratch.dir() / "data" / "prefs.sqlite3";
        const std::string saved = fileText(store);
        ASSERT_FALSE(saved.empty());
        RunResult r = runBinary(scratch, copy.string(), Mode::Windowed, "--seconds 1", Stderr::Joined);
        EXPECT_EQ(fileText(store), saved);
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_NE(r.out.find("vantrek: no window can be opened: "), std::string::npos) << r.out;
        EXPECT_NE(r.out.find(module.string()), std::string::npos) << r.out;
        EXPECT_NE(r.out.find(c.says), std::string::npos) << r.out;
        EXPECT_EQ(r.out.find("the other build's"), std::string::npos) << r.out;
    }
}

} // namespace
