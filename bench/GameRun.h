#pragma once

// The game in process on a memory store and fixed seeds, as the headless
// runner starts it; for the benchmarks of its frames.
#include "engine/core/Engine.h"
#include "engine/media/Media.h"
#include "engine/services/MemoryPrefStore.h"

#include <functional>
#include <memory>
#include <string_view>

namespace bench {

class GameRun {
public:
    // `fill` writes the saved game the run starts from; `backends` draw and
    // play it (none: headless).
    explicit GameRun(const std::function<void(engine::MemoryPrefStore&)>& fill,
                     engine::MediaBackends backends = {});
    ~GameRun();
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;

    engine::Engine& engine() { return *m_engine; }
    template <class T> T& component(std::string_view target) {
        return *m_engine->scene().findTarget(target)->getComponent<T>();
    }
    // The title's start, then the boss switch on.
    void startWithBossSwitch();

private:
    std::shared_ptr<engine::MemoryPrefStore> m_store = std::make_shared<engine::MemoryPrefStore>();
    std::unique_ptr<engine::Engine> m_engine;
};

} // namespace bench
