#pragma once

#include "engine/core/Settings.h"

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
class ScriptRunner {
public:
    using Command = std::function<void(ScriptRunner&, const std::vector<std::string>& args)>;

    ScriptRunner(Engine& engine, ManualClock& clock, std::ostream& out);

    // Replaces or adds a command; modules above core fill in press, tap,
    // text and pref.
    void setCommand(std::string name, Command command);

    Status runFile(const std::string& path);
    Status runText(std::string_view script);
    Status runLine(std::string_view line);
    // Runs frames for the given seconds; while paused, only real time moves.
    void wait(double seconds);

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
    void addCoreCommands();

    Engine& m_engine;
    ManualClock& m_clock;
    std::ostream& m_out;
    std::map<std::string, Command, std::less<>> m_commands;
    std::uint64_t m_frames = 0;
    bool m_quit = false;
};

// A string as a JSON string literal (quotes, escapes, "\n" for line breaks).
std::string jsonQuote(std::string_view text);

} // namespace engine
