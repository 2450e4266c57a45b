#pragma once

#include "engine/core/Clock.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/MainLoopQueue.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

struct EngineConfig {
    std::unique_ptr<Clock> clock;  // null: the boot clock
    double fixedTickRate = 50;     // Hz
};

// Owns the scene, the clock, the main-loop queue, the systems and the
// services, and runs the frame. Services and the real-time clock survive a
// scene reload; scene objects do not.
class Engine {
public:
    using SceneBuilder = std::function<void(Scene&)>;

    explicit Engine(EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine being run; null when there is none.
    static Engine* current();

    // Builds the first scene now; reloads use the same builder.
    void loadScene(SceneBuilder builder);
    // Rebuilds every scene object at the end of the current frame.
    void requestReload() { m_reloadRequested = true; }
    Scene& scene() { return *m_scene; }

    void runFrame();
    void runFrames(int count);
    void setPaused(bool paused);
    bool paused() const { return m_paused; }

    const Time& time() const { return m_time; }
    // Real seconds since the engine started, read now.
    double realTime() const { return m_clock->seconds() - m_clockOrigin; }
    Clock& clock() { return *m_clock; }
    MainLoopQueue& queue() { return m_queue; }

    void addSystem(std::unique_ptr<EngineSystem> system);
    // The first system that is a T, or null. Asked every frame (input, UI),
    // so each answer is kept until a system is added.
    template <class T>
    T* system() const {
        static const char key = 0;
        for (const auto& [k, found] : m_systemsByKind)
            if (k == &key)
                return static_cast<T*>(found);
        T* found = nullptr;
        for (auto& s : m_systems)
            if ((found = dynamic_cast<T*>(s.get())))
                break;
        m_systemsByKind.emplace_back(&key, found);
        return found;
    }

    // One instance per service interface, kept across scene reloads.
    template <class T>
    void provide(std::shared_ptr<T> service) {
        m_services[std::type_index(typeid(T))] = std::move(service);
    }
    template <class T>
    T* service() const {
        auto it = m_services.find(std::type_index(typeid(T)));
        return it == m_services.end() ? nullptr : static_cast<T*>(it->second.get());
    }

private:
    void reloadIfRequested();
    template <class Fn>
    void eachSystem(Fn&& fn);

    std::unique_ptr<Clock> m_clock;
    double m_clockOrigin = 0;
    Time m_time;
    double m_fixedAccumulator = 0;
    bool m_paused = false;
    bool m_reloadRequested = false;
    MainLoopQueue m_queue;
    std::vector<std::unique_ptr<EngineSystem>> m_systems;
    mutable std::vector<std::pair<const void*, void*>> m_systemsByKind; // answers of system<T>()
    std::unordered_map<std::type_index, std::shared_ptr<void>> m_services;
    SceneBuilder m_builder;
    std::unique_ptr<Scene> m_scene;
};

} // namespace engine
