#pragma once

#include "engine/core/Object.h"
#include "engine/core/Step.h"

#include <cstdint>

namespace engine {

class Engine;
class GameObject;
class Scene;

// A behaviour attached to a GameObject. The engine calls start() once, the
// first frame the object is active in the hierarchy, then update() every
// frame and fixedUpdate() on each fixed tick while it stays active.
class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    GameObject& gameObject() const { return *m_gameObject; }
    Scene& scene() const;
    Engine& engine() const;

    // A disabled component gets no start, update or tick; its steps go on.
    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool started() const { return m_started; }
    // Active in the hierarchy and enabled.
    bool isActiveAndEnabled() const;

    // Runs the step up to its first wait now; it then belongs to this
    // component and ends when this component's object is destroyed.
    void startStep(Step step);
    void stopSteps();

    virtual void start() {}
    virtual void update() {}
    virtual void fixedUpdate() {}
    virtual void onApplicationPause(bool /*paused*/) {}

private:
    friend class GameObject;
    friend class Scene;
    GameObject* m_gameObject = nullptr; // not owning: the object owns us
    std::uint64_t m_serial = 0;         // creation order
    bool m_enabled = true;
    bool m_started = false;
};

} // namespace engine
