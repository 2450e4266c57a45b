#pragma once

#include "engine/core/Settings.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
    bool headless = false;
    bool help = false;
    std::optional<std::filesystem::path> dataDir;
    std::vector<std::string> overrides; // key=value
    std::optional<std::string> script;
    std::optional<double> seconds;
    std::optional<std::string> screenshot;

    // A run that ends by itself, which nobody may be watching: its failures
    // are not put in dialogs that wait for a click.
    bool unattended() const { return script || seconds || screenshot; }
};

engine::Status parseOptions(int argc, char** argv, Options& out);
const char* usage();

} // namespace app
