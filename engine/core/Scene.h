#pragma once

#include "engine/core/Failure.h"
#include "engine/core/GameObject.h"
#include "engine/core/StepScheduler.h"
#include "engine/core/Template.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Engine;

// The tree of objects, their timed steps and the objects marked for
// destruction, and the components the frame calls, in creation order: one
// list each for start, update, tick and pause, so that a frame costs per
// component that takes part, never per object. The engine drives it frame
// by frame.
class Scene {
public:
    explicit Scene(Engine& engine);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    Engine& engine() const { return m_engine; }
    // The invisible root; the scene's top-level objects are its children.
    GameObject& root() const { return *m_root; }

    GameObject& createObject(std::string name, GameObject* parent = nullptr);
    // A fresh copy named "<template name>(Clone)", appended under parent.
    GameObject& instantiate(const Template& t, GameObject* parent = nullptr);
    // An unset template is a failure of the calling callback, not a crash.
    GameObject& instantiate(const TemplateRef& t, GameObject* parent = nullptr);

    // Takes effect at the end of the frame; until then the object is still
    // in the tree and its steps go on.
    void destroy(GameObject& object);
    // The first request decides; later requests never postpone it.
    void destroyAfter(GameObject& object, double seconds);

    // First active object of that name, in hierarchy order.
    GameObject* findGlobal(std::string_view name) const;
    // The first object of the first name anywhere (hidden ones too), then
    // of each further slash-separated name among the descendants of the one
    // before, all in hierarchy order.
    GameObject* findTarget(std::string_view target) const;

    StepScheduler& steps() { return m_steps; }

    // Per-scene state of the modules above core (such as the lists of
    // SceneList), made on first use. It outlives every object of the
    // scene, so components may leave it from their destructors.
    template <class T> T& extension() {
        std::size_t slot = extensionSlot<T>();
        if (slot >= m_extensions.size())
            m_extensions.resize(slot + 1);
        if (!m_extensions[slot])
            m_extensions[slot] = std::make_shared<T>();
        return *static_cast<T*>(m_extensions[slot].get());
    }
    template <class T> T* findExtension() const {
        std::size_t slot = extensionSlot<T>();
        return slot < m_extensions.size() ? static_cast<T*>(m_extensions[slot].get()) : nullptr;
    }

    // Frame steps, called by Engine::runFrame in its order.
    void fixedTick();
    void runPendingStarts();
    void runUpdates();
    void notifyPause(bool paused);
    void destroyMarked(double gameTime);

    // Runs a callback of a component, logging and containing any failure.
    template <class Fn> static void guard(const Component* where, std::string_view what, Fn&& fn) {
        runContained(
            what, [where] { return " on " + pathOf(where); }, fn);
    }
    // The component's object path for log lines; "?" for none.
    static std::string pathOf(const Component* component);

private:
    friend class Component;
    friend class GameObject;
    using ComponentList = std::vector<Handle<Component>>; // creation order
    // A component waiting for its start, with its creation serial: the
    // queue is kept in creation order, and entries stay put while a pass
    // reads them.
    struct PendingStart {
        Handle<Component> component;
        std::uint64_t serial = 0;
        bool visited = false;
    };

    void registerComponent(Component& c);
    // Queues the component for the next start pass when it is unstarted,
    // enabled and shown; queueStarts does it for each of an object's.
    void queueStart(Component& c);
    void queueStarts(const GameObject& object);
    template <class Fn> static void forEachLive(ComponentList& list, Fn&& fn);
    // Enabled and shown: Component::isActiveAndEnabled, inline for the passes.
    static bool runnable(const Component& c) { return c.m_enabled && c.m_gameObject->activeInHierarchy(); }
    void dropDestroyedComponents();
    static bool markSubtree(GameObject& object);

    // A small number per kind of extension, the same in every scene, so a
    // lookup is an index: searches reach their lists every frame.
    static std::size_t nextExtensionSlot();
    template <class T> static std::size_t extensionSlot() {
        static const std::size_t slot = nextExtensionSlot();
        return slot;
    }

    Engine& m_engine;
    std::vector<std::shared_ptr<void>> m_extensions; // by slot; before m_root, so it outlives it
    std::unique_ptr<GameObject> m_root;
    // Each holds the components that override that callback; every
    // component passes through m_starts once, when first shown and enabled.
    ComponentList m_updates;
    ComponentList m_ticks;
    ComponentList m_pauses;
    std::vector<PendingStart> m_starts;
    std::uint64_t m_nextSerial = 0;
    StepScheduler m_steps;
    std::vector<Handle<GameObject>> m_marked;
    struct Timed {
        Handle<GameObject> object;
        double at;
    };
    std::vector<Timed> m_timed;
};

} // namespace engine
