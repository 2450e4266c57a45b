#pragma once

#include "engine/core/Settings.h"

#include <chrono>
#include <cstddef>
#include <functional>
#include <iosfwd>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Engine;
class GameObject;
class ManualClock;

// Plays a script of headless commands against an engine whose real-time
// clock is a manual one. Results go to the output stream; failures of single
// commands are printed as error lines and the script goes on.
//
// Simulated time never passes while a service request is in flight: before
// each frame the runner waits, in real time, until every completion promised
// on the main-loop queue has been posted. Each request is bounded by its own
// time limit; a cap only guards against one that never answers.
class ScriptRunner {
public:
    using Command = std::function<void(ScriptRunner&, const std::vector<std::string>& args)>;

    // Ten years: longer waits cannot be run as frames, nor kept exact as
    // seconds on the clock.
    static constexpr double kMaxWaitSeconds = 10 * 365 * 24 * 3600.0;
    // Scripts are typed by hand; anything longer is not one (an endless
    // device, a wrong file).
    static constexpr std::size_t kMaxScriptBytes = 1 << 20;
    static constexpr std::chrono::milliseconds kServiceWaitCap{5 * 60 * 1000};

    ScriptRunner(Engine& engine, ManualClock& clock, std::ostream& out);

    // Adds a command with its usage ("tap X Y") and one line on what it does.
    void setCommand(std::string name, std::string usage, std::string about, Command command);
    // Replaces what a command does and keeps its help; modules above core
    // fill in press, tap, text and pref this way.
    void setCommand(std::string name, Command command);
    // One "usage  about" line per command, by name.
    std::vector<std::string> help() const;

    Status runFile(const std::string& path);
    Status runText(std::string_view script);
    Status runLine(std::string_view line);
    // Runs frames for the given seconds; while paused, only real time moves.
    // The seconds come from parseSeconds.
    void wait(double seconds);
    // A number of seconds to wait: finite, from 0 to kMaxWaitSeconds.
    [[nodiscard]] static Status parseSeconds(std::string_view text, double& out);

    // How long one frame may wait for unanswered requests before it runs
    // without them; kServiceWaitCap unless set.
    void setServiceWaitCap(std::chrono::milliseconds cap) { m_serviceWaitCap = cap; }

    bool quitRequested() const { return m_quit; }
    std::uint64_t framesRun() const { return m_frames; }
    Engine& engine() { return m_engine; }
    std::ostream& out() { return m_out; }
    void printError(std::string_view message);
    // True when the command got n arguments; else prints "usage: …".
    bool expectArgs(const std::vector<std::string>& args, std::size_t n, std::string_view usage);
    // The object a one-argument command names; null, with an error line
    // printed, when the arguments are wrong or nothing is there.
    GameObject* target(const std::vector<std::string>& args, std::string_view usage);

private:
    struct Entry {
        std::string usage;
        std::string about;
        Command run;
    };
    void addCoreCommands();
    void awaitServices();

    Engine& m_engine;
    ManualClock& m_clock;
    std::ostream& m_out;
    std::map<std::string, Entry, std::less<>> m_commands;
    std::uint64_t m_frames = 0;
    bool m_quit = false;
    // Set when the cap ran out; frames then go on without waiting until no
    // request is in flight any more.
    bool m_servicesOverdue = false;
    std::chrono::milliseconds m_serviceWaitCap = kServiceWaitCap;
};

// A string as a JSON string literal (quotes, escapes, "\n" for line breaks).
std::string jsonQuote(std::string_view text);

} // namespace engine
