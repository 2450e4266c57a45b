#include "engine/core/Engine.h"

#include "engine/core/Failure.h"
#include "engine/core/Log.h"

#include <string>

namespace engine {

namespace {
Engine* g_current = nullptr;
// A tick a millisecond. Beyond it each frame would owe so many ticks that
// a mistyped setting (5e9) stalls the game instead of running it.
constexpr double kMaxFixedTickRate = 1000;
} // namespace

Engine::Engine(EngineConfig config)
    : m_clock(config.clock ? std::move(config.clock) : std::make_unique<BootClock>()) {
    m_clockOrigin = m_clock->seconds();
    // The rate comes from settings: an infinite or huge one would make the
    // fixed step (near) zero and the tick loop endless.
    if (config.fixedTickRate > 0 && config.fixedTickRate <= kMaxFixedTickRate)
        m_time.fixedStep = 1.0 / config.fixedTickRate;
    else
        logError("Fixed tick rate " + std::to_string(config.fixedTickRate) + " ignored; ticks stay at " +
                 std::to_string(1.0 / m_time.fixedStep) + " Hz.");
    m_scene = std::make_unique<Scene>(*this);
    g_current = this;
}

Engine::~Engine() {
    m_scene.reset();
    if (g_current == this)
        g_current = nullptr;
}

Engine* Engine::current() { return g_current; }

void Engine::loadScene(SceneBuilder builder) {
    m_builder = std::move(builder);
    m_scene = std::make_unique<Scene>(*this);
    if (m_builder)
        m_builder(*m_scene);
    eachSystem([&](EngineSystem& s) { s.onSceneLoaded(*this); });
}

template <class Fn> void Engine::eachSystem(Fn&& fn) {
    for (auto& s : m_systems)
        runContained(
            "Engine system", [] { return std::string(); }, [&] { fn(*s); });
}

void Engine::addSystem(std::unique_ptr<EngineSystem> system) {
    m_systems.push_back(std::move(system));
    m_systemsByKind.clear();
}

// The frame. Every later step relies on this order; see ARCHITECTURE.md.
void Engine::runFrame() {
    m_time.frameCount += 1;
    m_time.gameTime += m_time.frameTime;
    Scene& scene = *m_scene;
    scene.steps().setNow(m_time.frameCount, m_time.gameTime);

    // 1. Completions from worker threads and service events, in arrival order.
    m_queue.drain();
    // 2. This frame's input.
    eachSystem([&](EngineSystem& s) { s.sampleInput(*this); });
    // 3. Fixed ticks owed by the accumulator.
    m_fixedAccumulator += m_time.frameTime;
    while (m_fixedAccumulator + 1e-9 >= m_time.fixedStep) {
        m_fixedAccumulator -= m_time.fixedStep;
        scene.fixedTick();
    }
    // 4. Start operations of components that became active.
    scene.runPendingStarts();
    // 5. Per-frame steps.
    scene.runUpdates();
    // 6. UI events from this frame's input.
    eachSystem([&](EngineSystem& s) { s.dispatchEvents(*this); });
    // 7. Timed steps due now, in start order; then tweens.
    scene.steps().resumeDue();
    eachSystem([&](EngineSystem& s) { s.afterSteps(*this); });
    // 8. Render.
    eachSystem([&](EngineSystem& s) { s.render(*this); });
    // 9. End-of-frame waits (capture reads the frame just drawn).
    eachSystem([&](EngineSystem& s) { s.afterFrame(*this); });
    scene.steps().resumeEndOfFrame();
    // 10. Destroy what was marked; their steps end and handles turn absent.
    scene.destroyMarked(m_time.gameTime);
    reloadIfRequested();
}

void Engine::runFrames(int count) {
    for (int i = 0; i < count; ++i)
        runFrame();
}

void Engine::reloadIfRequested() {
    if (!m_reloadRequested)
        return;
    m_reloadRequested = false;
    logInfo("Reloading the scene.");
    loadScene(m_builder);
}

void Engine::setPaused(bool paused) {
    if (paused == m_paused)
        return;
    m_paused = paused;
    m_scene->notifyPause(paused);
    eachSystem([&](EngineSystem& s) { s.onPause(*this, paused); });
}

} // namespace engine
