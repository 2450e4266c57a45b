#include "app/WindowedRun.h"

#include "app/Startup.h"
#include "content/GameScene.h"
#include "content/placeholder/PlaceholderArt.h"
#include "content/placeholder/PlaceholderSounds.h"
#include "engine/core/Engine.h"
#include "engine/core/SettingRegistry.h"
#include "engine/desktop/DesktopRunner.h"
#include "engine/headless/ScriptRunner.h"
#include "engine/media/AudioClip.h"

namespace app {

namespace {
const engine::Setting kAssetsDir{"desktop.assets_dir", engine::SettingType::Text, "assets",
                                 "folder of real pictures and sounds that replace the placeholders"};
} // namespace

int runWindowedGame(const Options& options) {
    engine::DesktopConfig config;
    config.fixedTickRate = fixedTickRate();
    config.assetsDir = kAssetsDir.text();
    config.fallbackSprites = std::make_unique<placeholder::PlaceholderArt>();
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
    return engine::runDesktop(std::move(config));
}

} // namespace app
