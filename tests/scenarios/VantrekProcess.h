#pragma once

// The built vantrek binary, run headless in a scratch folder of its own.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

// A scratch folder for config and data, removed when the test ends.
class Scratch {
public:
    Scratch() : m_dir(fs::temp_directory_path() / ("vantrek-scenario-" + std::to_string(getpid()))) {
        fs::remove_all(m_dir);
        fs::create_directories(m_dir / "config" / "vantrek");
    }
    ~Scratch() { fs::remove_all(m_dir); }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    const fs::path& dir() const { return m_dir; }
    void write(const fs::path& rel, const std::string& text) const { std::ofstream(m_dir / rel) << text; }
    // A path for a command line, quoted for the shell.
    std::string quoted(const fs::path& rel) const { return "'" + (m_dir / rel).string() + "'"; }

private:
    fs::path m_dir;
};

struct RunResult {
    int exitCode = -1;
    std::string out;
};

// What becomes of the binary's standard error (the log and its last words).
enum class Stderr { Dropped, Joined };

// Runs a shell command; its standard output (and error, where the command
// joins it) is the result's text.
inline RunResult runCommand(const std::string& cmd) {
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

// A windowed run draws through SDL's dummy video driver, which needs no
// display: the window's whole code path, in CI too.
enum class Mode { Headless, Windowed };

// Runs that vantrek binary with the given arguments, on the scratch
// folder's settings and on its data folder of that name.
inline RunResult runBinary(const Scratch& scratch, const std::string& binary, Mode mode,
                           const std::string& args, Stderr err = Stderr::Dropped,
                           const std::string& dataName = "data") {
    std::string env = "XDG_CONFIG_HOME=" + scratch.quoted("config");
    if (mode == Mode::Windowed)
        env += " SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy";
    return runCommand(env + " '" + binary + "'" + (mode == Mode::Headless ? " --headless" : "") +
                      " --data-dir " + scratch.quoted(dataName) + " " + args +
                      (err == Stderr::Joined ? " 2>&1" : " 2>/dev/null"));
}

// The built binary, headless.
inline RunResult runVantrek(const Scratch& scratch, const std::string& args, Stderr err = Stderr::Dropped,
                            const std::string& dataName = "data") {
    const char* binary = std::getenv("VANTREK_BINARY");
    if (!binary)
        return {};
    return runBinary(scratch, binary, Mode::Headless, args, err, dataName);
}

#define ASSERT_BINARY_BUILT()                                                                                \
    ASSERT_NE(std::getenv("VANTREK_BINARY"), nullptr) << "ctest sets VANTREK_BINARY to the built vantrek"
