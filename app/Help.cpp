/*
 * Assembles the --help text from three sources: a fixed table of options, the commands a script
 * runner reports, and the settings in the registry. Commands and settings are collected at run
 * time, so one that is newly registered appears without a change here. An option has to be added
 * to the table by hand, next to its parsing in parseOptions().
 */
#include "app/Help.h"

#include "app/Options.h"
#include "app/Startup.h"
#include "engine/core/Engine.h"
#include "engine/core/SettingRegistry.h"
#include "engine/headless/ScriptRunner.h"

#include <sstream>

namespace app {

namespace {
struct OptionHelp {
    const char* usage;
    const char* about;
};

constexpr OptionHelp kOptions[] = {
    {"--headless", "plays without a window, sound or network (unless configured), as fast as it can"},
    {"--data-dir DIR", "keeps the saved game and vantrek.log in DIR (default $XDG_DATA_HOME/vantrek)"},
    {"--set KEY=VALUE", "sets one of the settings below, over settings.json; may be repeated"},
    {"--script FILE", "plays FILE's commands (below) first, in the window too"},
    {"--seconds S", "then plays S more seconds (game seconds headless, wall seconds in a window)"},
    {"--screenshot FILE", "in a window: saves the last frame as a PNG when the run ends"},
    {"--help, -h", "prints this help"},
};

const char* typeName(engine::SettingType type) {
    switch (type) {
    case engine::SettingType::Integer:
        return "whole number";
    case engine::SettingType::Number:
        return "number";
    case engine::SettingType::Boolean:
        return "true or false";
    case engine::SettingType::Choice:
        return "one of";
    default:
        return "text";
    }
}

std::string padded(std::string text, std::size_t width) {
    // The width is a minimum: at least two spaces follow the text, so columns never touch. With
    // width 20, "--data-dir DIR" (14 characters) is filled up to 20; with width 26, a key of 25
    // characters grows to 27.
    text.resize(std::max(text.size() + 2, width), ' ');
    return text;
}

std::string settingLine(const engine::SettingInfo& s) {
    std::string what = typeName(s.type);
    // Choices a and b read "one of a|b": a space before the first, a bar before each later one.
    for (std::size_t i = 0; i < s.choices.size(); ++i)
        what += (i == 0 ? " " : "|") + s.choices[i];
    if (s.fallback && !s.fallback->empty())
        what += ", default " + *s.fallback;
    return padded(s.key, 26) + s.about + " (" + what + ")";
}

// The commands as the runs install them; the runner needs an engine to hold.
std::vector<std::string> commandLines() {
    auto clock = std::make_unique<engine::ManualClock>();
    // Taken before the clock moves into the engine, because the runner needs the clock as well and
    // the pointer is empty after the move.
    engine::ManualClock& manual = *clock;
    engine::Engine engine({std::move(clock)});
    std::ostringstream unused;
    engine::ScriptRunner runner(engine, manual, unused);
    addScriptCommands(runner);
    return runner.help();
}
} // namespace

std::string helpText() {
    std::ostringstream out;
    out << usage() << "\nOptions:\n";
    for (const OptionHelp& o : kOptions)
        out << "  " << padded(o.usage, 20) << o.about << '\n';
    out << "\nScript commands, one a line (# starts a comment, except inside a quoted TEXT; TARGET\n"
           "is an object's name, then \"/\"-joined names of objects below it):\n";
    for (const std::string& line : commandLines())
        out << "  " << line << '\n';
    out << "\nSettings, in " << engine::settingsFilePath().string()
        << " (a JSON object; nested objects join keys with dots) or --set:\n";
    for (const engine::SettingInfo* s : engine::SettingRegistry::instance().all())
        out << "  " << settingLine(*s) << '\n';
    return out.str();
}

} // namespace app
