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

// The tree of objects, the components in creation order, their timed steps
// and the objects marked for destruction. The engine drives it frame by frame.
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

    std::size_t componentCount() const { return m_components.size(); }

private:
    friend class GameObject;
    void registerComponent(Component& c);
    template <class Fn> void forEachLiveComponent(Fn&& fn);
    static bool markSubtree(GameObject& object);

    Engine& m_engine;
    std::unique_ptr<GameObject> m_root;
    std::vector<Handle<Component>> m_components; // creation order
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
