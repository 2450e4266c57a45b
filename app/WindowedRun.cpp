/*
 * Plays the game through the window's module: the module is loaded, the saved state prepared, and
 * a configuration built from options and settings is handed over. The module's run gives the exit
 * status, which then goes through saveAtQuit(), so the store is flushed after the window's run is
 * over.
 */
#include "app/WindowedRun.h"

#include "app/Startup.h"
#include "app/WindowModule.h"
#include "content/GameScene.h"
#include "content/placeholder/PlaceholderArt.h"
#include "content/placeholder/PlaceholderSounds.h"
#include "engine/core/Engine.h"
#include "engine/core/SettingRegistry.h"
#include "engine/headless/ScriptRunner.h"
#include "engine/media/AudioClip.h"

namespace app {

namespace {
const engine::Setting kAssetsDir{"desktop.assets_dir", engine::SettingType::Text, "assets",
                                 "folder of real pictures and sounds that replace the placeholders"};

int runGame(const Options& options, const WindowModule& window) {
    engine::DesktopConfig config;
    // This and the assets folder come from the settings, so prepare() must have run first.
    config.fixedTickRate = fixedTickRate();
    config.assetsDir = kAssetsDir.text();
    config.fallbackSprites = std::make_unique<placeholder::PlaceholderArt>();
    // A callback, because the engine and its media backends do not exist yet at this point; both
    // arrive as arguments. The steps keep the order of runHeadless(), with the scene loaded last.
    config.setup = [](engine::Engine& engine, engine::MediaBackends backends) {
        installServices(engine);
        content::installGameSystems(engine, std::move(backends));
        placeholder::installPlaceholderClips(engine::AudioClips::of(engine));
        engine.loadScene(content::buildGameScene);
    };
    config.script = options.script;
    config.prepareScript = addScriptCommands;
    config.seconds = options.seconds;
    if (options.screenshot)
        config.screenshot = *options.screenshot;
    config.errorDialogs = !options.unattended();
    return window.run(std::move(config));
}
} // namespace

int runWindowed(const Options& options) {
    // The module before the saved game: a run that cannot open a window
    // leaves the data folder as it was.
    WindowModule window;
    if (auto s = WindowModule::load(window); !s) {
        tellPlayer("no window can be opened: " + s.reason + " (vantrek --headless needs no window)", options);
        return 1;
    }
    if (auto s = prepare(options); !s) {
        tellPlayer(s.reason, options);
        return 1;
    }
    return saveAtQuit(runGame(options, window), options);
}

} // namespace app
