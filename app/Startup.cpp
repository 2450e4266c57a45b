/*
 * Carries a run from its start to its end: prepare() sets up the data folder, log, settings and
 * saved game, the services and commands are then installed on an engine, and saveAtQuit() flushes
 * the store. runHeadless() walks this whole path on a manual clock, and the windowed run uses the
 * same pieces. prepare() has to come before the engine is built, because the tick rate and the
 * HTTP timeout are read from the settings at the moment they are needed.
 */
#include "app/Startup.h"

#include "content/GameScene.h"
#include "content/placeholder/PlaceholderSounds.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SettingRegistry.h"
#include "engine/desktop/ErrorBox.h"
#include "engine/headless/AdCommands.h"
#include "engine/headless/PrefCommands.h"
#include "engine/headless/ScriptRunner.h"
#include "engine/headless/UiCommands.h"
#include "engine/media/AudioClip.h"
#include "engine/services/CloudSettings.h"
#include "engine/services/CurlHttpClient.h"
#include "engine/services/ScriptedServices.h"
#include "engine/services/SqlitePrefStore.h"

#include <cstdio>
#include <filesystem>
#include <iostream>

namespace app {

namespace {
const engine::Setting kFixedTickRate{"engine.fixed_tick_rate", engine::SettingType::Number, "50",
                                     "fixed ticks a second"};
const engine::Setting kHttpTimeout{"http.timeout_seconds", engine::SettingType::Number, "10",
                                   "seconds an HTTP request may take"};
} // namespace

void tellPlayer(const std::string& message, const Options& options) {
    std::fprintf(stderr, "vantrek: %s\n", message.c_str());
    if (!options.headless && !options.unattended())
        engine::showErrorBox("vantrek", message);
}

double fixedTickRate() { return kFixedTickRate.number(); }

void installServices(engine::Engine& engine) {
    engine.provide<engine::HttpClient>(
        std::make_shared<engine::CurlHttpClient>(engine.queue(), kHttpTimeout.number()));
    // The embedded backend opens its store at the first call only.
    engine.provide<engine::CloudService>(engine::makeCloudService(engine.queue()));
}

engine::Status prepare(const Options& options) {
    // The log file first, so that what the settings say reaches it too.
    std::filesystem::path dataDir;
    if (auto s = engine::prepareDataDir(options.dataDir, dataDir); !s)
        return s;
    engine::Log::instance().setFile(dataDir / "vantrek.log");
    auto& settings = engine::settings();
    auto file = engine::settingsFilePath();
    // A settings file that does not exist is no error; one that exists but fails to load ends the
    // start.
    if (std::filesystem::exists(file))
        if (auto s = settings.loadFile(file); !s)
            return s;
    // Applied after the file, so that --set wins over settings.json.
    for (auto& o : options.overrides)
        if (auto s = settings.applyOverride(o); !s)
            return engine::Status::failure("--set " + o + ": " + s.reason +
                                           " (vantrek --help lists the settings)");
    // Checked once the file and the overrides are both in, so that it judges their combined
    // result.
    if (auto s = engine::checkCloudSettings(); !s)
        return s;
    // Written after the file and the overrides, so the folder really in use replaces any value
    // they gave for this key.
    settings.set("engine.data_dir", dataDir.string());
    engine::Log::instance().applySettings();
    // The game cannot run without its saved state; a file we cannot use is left as it is.
    std::shared_ptr<engine::SqlitePrefStore> store;
    if (auto s = engine::SqlitePrefStore::open(dataDir / engine::SqlitePrefStore::kFileName, store); !s)
        return engine::Status::failure("cannot use the saved game (it is left untouched): " + s.reason);
    engine::installPrefs(store);
    return engine::Status::success();
}

void addScriptCommands(engine::ScriptRunner& runner) {
    engine::addUiCommands(runner);
    engine::addPrefCommands(runner);
    engine::addAdCommands(runner);
    engine::addShareCommands(runner);
}

int runHeadless(const Options& options) {
    if (auto s = prepare(options); !s) {
        std::fprintf(stderr, "vantrek: %s\n", s.reason.c_str());
        return 1;
    }
    auto clock = std::make_unique<engine::ManualClock>();
    // Kept before the move: the engine takes the clock over, and the script runner still needs to
    // reach it.
    engine::ManualClock& manual = *clock;
    engine::Engine engine({std::move(clock), fixedTickRate()});
    // Headless runs use no network unless an address is configured.
    engine::settings().setDefault("time.public_url", "");
    installServices(engine);
    engine::installScriptedServices(engine, VANTREK_VERSION);
    content::installGameSystems(engine);
    // The same clips as in a window, so that what is played is named.
    placeholder::installPlaceholderClips(engine::AudioClips::of(engine));
    engine.loadScene(content::buildGameScene);

    engine::ScriptRunner runner(engine, manual, std::cout);
    addScriptCommands(runner);
    // A failing script still goes through saveAtQuit(), so progress made up to that point is
    // flushed before the run ends with 1.
    if (options.script)
        if (auto s = runner.runFile(*options.script); !s) {
            std::fprintf(stderr, "vantrek: %s\n", s.reason.c_str());
            return saveAtQuit(1, options);
        }
    // The extra seconds follow the script, and are dropped when the script has asked to quit.
    if (options.seconds && !runner.quitRequested())
        runner.wait(*options.seconds);
    // Seconds are counted at 60 frames each, so 90 frames print as 1.5 s.
    std::cout << "ran " << runner.framesRun() << " frames (" << runner.framesRun() / 60.0 << " s)\n";
    return saveAtQuit(0, options);
}

int saveAtQuit(int status, const Options& options) {
    engine::PrefStore* store = engine::prefs();
    // Without an installed store there is nothing to flush, and the status passes through.
    if (!store)
        return status;
    if (auto s = store->flush(); !s) {
        tellPlayer("progress could not be saved: " + s.reason, options);
        // A status that already tells of a failure is kept; only 0 turns into 1.
        return status != 0 ? status : 1;
    }
    return status;
}

} // namespace app
