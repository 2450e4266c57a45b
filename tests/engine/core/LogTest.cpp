/*
 * Checks which levels the log sends to the terminal and to its file, and how the file is rotated
 * at a size limit. The Log is one shared instance, so the fixture points it at a scratch folder
 * and a temporary stream and sets its levels back afterwards. Tests write lines and then look at
 * the text that arrived.
 */
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "tests/support/FileText.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

using namespace engine;
namespace fs = std::filesystem;

namespace {

// The log writing to a scratch folder and to a temporary "terminal".
class LogTest : public ::testing::Test {
protected:
    LogTest() {
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
        log.setTerminal(m_terminal);
    }
    ~LogTest() override {
        // The log lets go of its file before the folder is removed.
        log.setFile({});
        log.setEchoToStderr(true);
        log.setTerminalLevel(Log::Level::Info);
        log.setFileLevel(Log::Level::Trace);
        std::fclose(m_terminal);
        settings().clear();
        fs::remove_all(m_dir);
    }
    // Reads from the start and stops at the end, so a further call returns all text so far, and
    // later writes are appended.
    std::string terminal() {
        std::fflush(m_terminal);
        std::rewind(m_terminal);
        std::string out;
        char buf[4096];
        for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, m_terminal)) > 0;)
            out.append(buf, n);
        return out;
    }
    void writeEachLevel() {
        log.trace("stored text");
        log.debug("a hit");
        log.info("network time");
        log.warning("unknown setting");
        log.error("cannot save");
    }

    Log& log = Log::instance();
    // Declared before m_file, which is built from it. The process id keeps test runs at the same
    // time apart.
    fs::path m_dir = fs::temp_directory_path() / ("vantrek-log-" + std::to_string(getpid()));
    fs::path m_file = m_dir / "vantrek.log";
    std::FILE* m_terminal = std::tmpfile();
};

TEST_F(LogTest, TerminalShowsInfoAndAboveWhileTheFileKeepsTraces) {
    log.setFile(m_file);
    log.applySettings(); // nothing set: the defaults
    writeEachLevel();
    EXPECT_EQ(terminal(), "network time\n[warning] unknown setting\n[error] cannot save\n");
    EXPECT_EQ(fileText(m_file),
              "[trace] stored text\n[debug] a hit\nnetwork time\n[warning] unknown setting\n"
              "[error] cannot save\n");
}

TEST_F(LogTest, LevelsComeFromTheSettings) {
    settings().set("log.level", "trace");
    settings().set("log.file_level", "warning");
    log.applySettings();
    log.setFile(m_file);
    writeEachLevel();
    EXPECT_NE(terminal().find("[trace] stored text\n[debug] a hit\n"), std::string::npos) << terminal();
    EXPECT_EQ(fileText(m_file), "[warning] unknown setting\n[error] cannot save\n");

    settings().set("log.level", "error");
    log.applySettings();
    log.info("quiet");
    // The stream still holds the earlier lines, so the check looks for this one word.
    EXPECT_EQ(terminal().find("quiet"), std::string::npos);
}

TEST_F(LogTest, FileIsRotatedAtItsLimitKeepingOnePreviousFile) {
    const std::uintmax_t limit = 1000;
    fs::path previous = m_dir / "vantrek.log.1";
    log.setTerminal(nullptr);
    log.setFile(m_file, limit);
    for (int i = 0; i < 100; ++i)
        log.info("line " + std::to_string(i) + " " + std::string(40, 'x'));
    ASSERT_TRUE(fs::exists(previous));
    EXPECT_LE(fs::file_size(m_file), limit);
    EXPECT_LE(fs::file_size(previous), limit);
    EXPECT_NE(fileText(m_file).find("line 99 "), std::string::npos)
        << "the newest lines are in the current file";
    EXPECT_EQ(fileText(previous).find("line 0 "), std::string::npos) << "only one previous file is kept";
    EXPECT_EQ(std::distance(fs::directory_iterator(m_dir), fs::directory_iterator()), 2);

    // A line far larger than the file is cut, so it cannot grow the file past the limit.
    log.info("huge " + std::string(1 << 20, 'v'));
    EXPECT_LE(fs::file_size(m_file), limit);
    EXPECT_NE(fileText(m_file).find("more bytes)"), std::string::npos);

    // A file left over the limit by an earlier run is moved aside when opened.
    log.setFile({});
    // The temporary stream closes at the end of this statement, so the text is written before the
    // log opens the file.
    std::ofstream(m_file) << std::string(2 * limit, 'o');
    log.setFile(m_file, limit);
    log.info("fresh");
    EXPECT_EQ(fileText(m_file), "fresh\n");
    // The old file is moved whole, so here the previous file is larger than the limit.
    EXPECT_EQ(fs::file_size(previous), 2 * limit);
}

} // namespace
