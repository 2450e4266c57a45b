/*
 * Turns script text into engine actions: text is cut into lines, a line into words, and the first
 * word picks an entry from a command table that is run with the remaining words. Commands reach
 * the engine, the output and each other's helpers through the runner passed to them. Simulated
 * frames run in the wait loop, which settles pending service requests and moves the manual clock
 * before each one. An unknown command ends the script with a failure, while trouble inside a
 * command is only printed. The quit flag stops both the line loop and the frame loop.
 */
#include "engine/headless/ScriptRunner.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>

namespace engine {

std::string jsonQuote(std::string_view text) {
    // The replace handler turns invalid UTF-8 into U+FFFD; the default handler would throw on it.
    return nlohmann::json(std::string(text)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

ScriptRunner::ScriptRunner(Engine& engine, ManualClock& clock, std::ostream& out)
    : m_engine(engine), m_clock(clock), m_out(out) {
    // Fills the table first, so that a later setCommand without help finds the usage of press,
    // tap, text and pref to keep.
    addCoreCommands();
}

void ScriptRunner::setCommand(std::string name, std::string usage, std::string about, Command command) {
    m_commands[std::move(name)] = {std::move(usage), std::move(about), std::move(command)};
}

void ScriptRunner::setCommand(std::string name, Command command) {
    // Creates an empty entry for a new name, which then gets its own name as usage and no
    // description.
    Entry& entry = m_commands[name];
    if (entry.usage.empty())
        entry.usage = std::move(name);
    entry.run = std::move(command);
}

std::vector<std::string> ScriptRunner::help() const {
    // One column for the usages, as wide as the longest.
    std::size_t width = 16;
    // The two extra columns keep a gap after the longest usage: one of 19 characters gives a width
    // of 21, while 14 or fewer stay at 16.
    for (const auto& [name, entry] : m_commands)
        width = std::max(width, entry.usage.size() + 2);
    std::vector<std::string> lines;
    for (const auto& [name, entry] : m_commands) {
        std::string usage = entry.usage;
        usage.resize(width, ' ');
        lines.push_back(usage + entry.about);
    }
    return lines;
}

void ScriptRunner::printError(std::string_view message) { m_out << "error: " << message << '\n'; }

Status ScriptRunner::parseSeconds(std::string_view text, double& out) {
    // Must come before strtod, which on empty text leaves end at the terminator and would pass as
    // 0.
    if (text.empty())
        return Status::failure("no number of seconds given");
    std::string copy(text);
    char* end = nullptr;
    double s = std::strtod(copy.c_str(), &end);
    // Text without a number leaves end at its start, and "2x" leaves it at the x, so both fail
    // here; "1e999" overflows to infinity and fails too. The caller's value is untouched on
    // failure.
    if (*end != '\0' || !std::isfinite(s) || s < 0)
        return Status::failure("not a number of seconds: " + copy);
    if (s > kMaxWaitSeconds)
        return Status::failure("more than ten years (" + std::to_string(std::llround(kMaxWaitSeconds)) +
                               " seconds) at a time: " + copy);
    out = s;
    return Status::success();
}

void ScriptRunner::wait(double seconds) {
    // Written as a negation so that NaN is turned away along with zero and negative values.
    if (!(seconds > 0))
        return;
    seconds = std::min(seconds, kMaxWaitSeconds);
    // While paused the clock jumps in one step: no frame runs or is counted, and no service is
    // waited for.
    if (m_engine.paused()) {
        m_clock.advance(seconds);
        return;
    }
    const double dt = m_engine.time().frameTime;
    // Rounds to the nearest frame, so a quotient a hair under a whole number loses none. At 1/60 s
    // a frame, 0.5 s is 30 frames, 0.01 s is one and 0.005 s is none.
    const long long frames = std::llround(seconds / dt);
    for (long long i = 0; i < frames && !m_quit; ++i) {
        // Requests are settled before the clock moves, or simulated time would pass while they are
        // in flight. The clock moves before the frame, so that the frame finds its time already
        // elapsed.
        awaitServices();
        m_clock.advance(dt);
        m_engine.runFrame();
        ++m_frames;
    }
}

// The answer of a request started in one frame is drained at the start of
// the next, whatever the network's speed, so a run repeats exactly.
void ScriptRunner::awaitServices() {
    MainLoopQueue& queue = m_engine.queue();
    // After a timeout frames run without waiting until nothing is expected; then the flag clears
    // and later requests are waited for again.
    if (m_servicesOverdue) {
        m_servicesOverdue = queue.expected() > 0;
        return;
    }
    if (!queue.waitForExpected(m_serviceWaitCap)) {
        logError("a service request is still unanswered after " + std::to_string(m_serviceWaitCap.count()) +
                 " ms; simulated time goes on without it");
        // Keeps the error to one per stall and spares later frames the wait: at the default five
        // minutes, 60 frames could otherwise take five hours.
        m_servicesOverdue = true;
    }
}

namespace {
// Carriage return counts as blank, so lines ending in CR LF split like others. Unlike
// std::isspace, this ignores the locale and takes negative char values.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

// Words split at blanks, up to a "#" that starts a comment. A word that
// opens with a double quote runs to the quote that closes it, blanks and
// "#" included, so that a JSON string ("a \"b\" #1") stays one word.
std::vector<std::string> splitWords(std::string_view line) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < line.size() && line[i] != '#') {
        if (isBlank(line[i])) {
            ++i;
            continue;
        }
        std::size_t start = i;
        if (line[i] == '"') {
            // A backslash skips the character after it, so an escaped quote does not close the
            // word. On an unclosed word ending in a backslash, i can pass the end of the line,
            // which the min below corrects.
            for (++i; i < line.size() && line[i] != '"'; ++i)
                if (line[i] == '\\')
                    ++i;
            i = std::min(i + 1, line.size());
        }
        while (i < line.size() && !isBlank(line[i]) && line[i] != '#')
            ++i;
        // Quotes and escapes stay in the word, since the type command parses it as JSON.
        words.emplace_back(line.substr(start, i - start));
    }
    return words;
}
} // namespace

bool ScriptRunner::expectArgs(const std::vector<std::string>& args, std::size_t n, std::string_view usage) {
    if (args.size() == n)
        return true;
    printError("usage: " + std::string(usage));
    return false;
}

GameObject* ScriptRunner::target(const std::vector<std::string>& args, std::string_view usage) {
    if (!expectArgs(args, 1, usage))
        return nullptr;
    // args[0] exists only because expectArgs has passed.
    GameObject* o = m_engine.scene().findTarget(args[0]);
    if (!o)
        printError("no object " + args[0]);
    return o;
}

void ScriptRunner::addCoreCommands() {
    setCommand("wait", "wait SECONDS",
               "runs frames for that many game seconds (paused: only real time moves)",
               [](ScriptRunner& r, const std::vector<std::string>& a) {
                   if (!r.expectArgs(a, 1, "wait SECONDS"))
                       return;
                   double s = 0;
                   if (Status parsed = parseSeconds(a[0], s); !parsed)
                       return r.printError("wait: " + parsed.reason);
                   r.wait(s);
               });
    setCommand("pause", "pause", "sends the pause notification, as when the window is minimised",
               [](ScriptRunner& r, const std::vector<std::string>&) { r.engine().setPaused(true); });
    setCommand("resume", "resume", "sends the resume notification",
               [](ScriptRunner& r, const std::vector<std::string>&) { r.engine().setPaused(false); });
    // Only sets the flag; runText sees it before running the next line.
    setCommand("quit", "quit", "ends the run; the store is flushed as on any quit",
               [](ScriptRunner& r, const std::vector<std::string>&) { r.m_quit = true; });
    setCommand("active", "active TARGET",
               "prints TARGET = true or false: whether it is shown in the hierarchy",
               [](ScriptRunner& r, const std::vector<std::string>& a) {
                   GameObject* o = r.target(a, "active TARGET");
                   if (!o)
                       return;
                   r.out() << a[0] << " = " << (o->activeInHierarchy() ? "true" : "false") << '\n';
               });
    // The text is captured by value because the stored command outlives this function.
    auto nothingThere = [](std::string what) {
        return [what](ScriptRunner& r, const std::vector<std::string>&) {
            r.printError(what + ": nothing is there to answer yet");
        };
    };
    // The modules that can answer these replace them and keep the help.
    setCommand("press", "press TARGET", "clicks that control as a real click would (shown and interactable)",
               nothingThere("press"));
    setCommand("tap", "tap X Y",
               "touches down and up at X Y in logical units: 1080 x 1920, y down from the top",
               nothingThere("tap"));
    setCommand("text", "text TARGET", "prints TARGET = \"...\": the object's text as a JSON string",
               nothingThere("text"));
    setCommand("pref", "pref KEY", "prints KEY = value from the preference store, or KEY = (absent)",
               nothingThere("pref"));
}

Status ScriptRunner::runLine(std::string_view line) {
    auto words = splitWords(line);
    // Blank lines and pure comments count as success.
    if (words.empty())
        return Status::success();
    auto it = m_commands.find(words[0]);
    if (it == m_commands.end())
        return Status::failure("unknown command \"" + words[0] + "\"");
    std::vector<std::string> args(words.begin() + 1, words.end());
    it->second.run(*this, args);
    // Flushed after each command, so results appear while a long script is still running.
    m_out.flush();
    return Status::success();
}

Status ScriptRunner::runText(std::string_view script) {
    // Editors on some systems start a UTF-8 file with a byte-order mark.
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (script.starts_with(kByteOrderMark))
        script.remove_prefix(kByteOrderMark.size());
    std::istringstream in{std::string(script)};
    int number = 0;
    // The number counts blank and comment lines too, so it matches what an editor shows. After
    // quit, one more line may be read but is not run.
    for (std::string line; std::getline(in, line) && !m_quit;) {
        ++number;
        Status s = runLine(line);
        if (!s)
            return Status::failure("line " + std::to_string(number) + ": " + s.reason);
    }
    return Status::success();
}

Status ScriptRunner::runFile(const std::string& path) {
    std::error_code ec;
    // Checked first because some systems let a folder be opened as a file. An error in this check
    // counts as "no folder" and leaves the report to the open below.
    if (std::filesystem::is_directory(path, ec))
        return Status::failure("the script " + path + " is a folder, not a file");
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return Status::failure("cannot read the script " + path);
    // Read a byte beyond the limit to tell a script of exactly that size
    // from a longer one.
    std::string text(kMaxScriptBytes + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // A script shorter than the buffer sets eof and fail, which is the normal case, so only bad is
    // tested.
    if (in.bad())
        return Status::failure("cannot read the script " + path);
    text.resize(static_cast<std::size_t>(in.gcount()));
    // The limit is 1048576 bytes: a read of 1048577 is refused, one of exactly the limit runs.
    if (text.size() > kMaxScriptBytes)
        return Status::failure("the script " + path + " is longer than " + std::to_string(kMaxScriptBytes) +
                               " bytes");
    return runText(text);
}

} // namespace engine
