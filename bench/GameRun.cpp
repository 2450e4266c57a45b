/*
 * Starts the game in process for benchmarks, with a memory store, fixed seeds and a manual clock,
 * and takes it down again. Seeds and saved game are in place before the engine is built and the
 * scene loaded.
 */
#include "GameRun.h"

#include "content/GameScene.h"
#include "content/placeholder/PlaceholderSounds.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/media/AudioClip.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"

#include <string>

namespace bench {

GameRun::GameRun(const std::function<void(engine::MemoryPrefStore&)>& fill, engine::MediaBackends backends) {
    engine::Log::instance().setEchoToStderr(false);
    for (const char* stream : {"controller", "battle", "range", "particles"})
        engine::settings().set(std::string("random.") + stream + ".seed", "1");
    // Installed before `fill` runs, so that `fill` may also write through engine::prefs(), as
    // writeLateGame() does.
    engine::installPrefs(m_store);
    fill(*m_store);
    m_engine =
        std::make_unique<engine::Engine>(engine::EngineConfig{std::make_unique<engine::ManualClock>()});
    content::installGameSystems(*m_engine, std::move(backends));
    placeholder::installPlaceholderClips(engine::AudioClips::of(*m_engine));
    m_engine->loadScene(content::buildGameScene);
    m_engine->runFrame();
}

GameRun::~GameRun() {
    // The engine goes first, while the store is still installed for whatever its teardown may
    // save.
    m_engine.reset();
    engine::installPrefs(nullptr);
}

void GameRun::startWithBossSwitch() {
    component<engine::Button>("ButtonStart").pointerClick({});
    m_engine->runFrames(2);
    component<engine::Toggle>("ToggleBossBattle").setIsOn(true);
}

} // namespace bench
