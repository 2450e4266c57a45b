#pragma once

#include "engine/media/Media.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {

class Engine;
class ScriptRunner;

struct DesktopConfig {
    std::string title = "vantrek";
    int windowWidth = 540;
    int windowHeight = 960;
    double fixedTickRate = 50;
    // Real pictures and sounds, replacing the placeholders at the same paths.
    std::filesystem::path assetsDir = "assets";
    // Sprites for the paths with no file under the assets folder.
    std::unique_ptr<SpriteProvider> fallbackSprites;
    // Installs media with these backends and the other services, and loads
    // the scene; the renderer is added after it.
    std::function<void(Engine&, MediaBackends)> setup;
    // A headless script played in the window first (press, tap, wait…);
    // prepareScript adds the commands of the modules above core.
    std::optional<std::string> script;
    std::function<void(ScriptRunner&)> prepareScript;
    // Ends the run after this many seconds of wall time (after the script).
    std::optional<double> seconds;
    // Writes the last frame here when the run ends.
    std::optional<std::filesystem::path> screenshot;
    // Whether a failure to start shows a desktop dialog as well as the
    // terminal line: for a player, not for a scripted run nobody watches.
    bool errorDialogs = false;
};

// Opens the window and plays until it is closed (or the seconds are up).
// Returns the process exit code; with no display it says so and returns 1.
// The caller flushes the preference store on the way out.
int runDesktop(DesktopConfig config);

} // namespace engine
