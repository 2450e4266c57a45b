#include "app/WindowedRun.h"

#include "app/Startup.h"
#include "content/GameScene.h"
#include "content/placeholder/PlaceholderArt.h"
#include "content/placeholder/PlaceholderSounds.h"
#include "engine/core/Engine.h"
#include "engine/desktop/DesktopRunner.h"
#include "engine/headless/PrefCommands.h"
#include "engine/headless/ScriptRunner.h"
#include "engine/headless/UiCommands.h"
#include "engine/media/AudioClip.h"

namespace app {

int runWindowedGame(const Options& options) {
    auto& settings = engine::settings();
    engine::DesktopConfig config;
    config.fixedTickRate = settings.getDouble("engine.fixed_tick_rate", 50);
    config.assetsDir = settings.getString("desktop.assets_dir", "assets");
    config.fallbackSprites = std::make_unique<placeholder::PlaceholderArt>();
    config.setup = [](engine::Engine& engine, engine::MediaBackends backends) {
        installServices(engine);
        content::installGameSystems(engine, std::move(backends));
        placeholder::installPlaceholderClips(engine::AudioClips::of(engine));
        engine.loadScene(content::buildGameScene);
    };
    config.script = options.script;
    config.prepareScript = [](engine::ScriptRunner& runner) {
        engine::addUiCommands(runner);
        engine::addPrefCommands(runner);
    };
    config.seconds = options.seconds;
    if (options.screenshot)
        config.screenshot = *options.screenshot;
    return engine::runDesktop(std::move(config));
}

} // namespace app
