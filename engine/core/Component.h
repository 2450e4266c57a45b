#pragma once

#include "engine/core/Object.h"
#include "engine/core/Step.h"

#include <cstdint>
#include <type_traits>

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
    void setEnabled(bool enabled);
    bool started() const { return m_started; }
    // Active in the hierarchy and enabled.
    bool isActiveAndEnabled() const;

    // Runs the step up to its first wait now; it then belongs to this
    // component and ends when this component's object is destroyed.
    void startStep(Step step);
    void stopSteps();

    // The frame calls update, fixedUpdate and onApplicationPause only where
    // a class overrides them (see hooksOf), so a component without them
    // costs nothing per frame. Override them public.
    virtual void start() {}
    virtual void update() {}
    virtual void fixedUpdate() {}
    virtual void onApplicationPause(bool /*paused*/) {}

protected:
    // Called once, right after the component joined its object; the place
    // to register with a system that visits components of one kind.
    virtual void onAttach() {}

private:
    friend class GameObject;
    friend class Scene;

    // The per-frame callbacks a class overrides, found when it is added.
    enum Hook : std::uint8_t { kUpdate = 1, kFixedUpdate = 2, kPause = 4 };
    template <class T> static constexpr std::uint8_t hooksOf() {
        std::uint8_t hooks = 0;
        if constexpr (!std::is_same_v<decltype(&T::update), void (Component::*)()>)
            hooks |= kUpdate;
        if constexpr (!std::is_same_v<decltype(&T::fixedUpdate), void (Component::*)()>)
            hooks |= kFixedUpdate;
        if constexpr (!std::is_same_v<decltype(&T::onApplicationPause), void (Component::*)(bool)>)
            hooks |= kPause;
        return hooks;
    }
    // One address per concrete class: an exact type test without RTTI.
    template <class T> static inline const char typeTag = 0;

    GameObject* m_gameObject = nullptr; // not owning: the object owns us
    const void* m_typeTag = nullptr;    // typeTag of the concrete class
    std::uint64_t m_serial = 0;         // creation order
    std::uint8_t m_hooks = 0;
    bool m_enabled = true;
    bool m_started = false;
    bool m_queuedForStart = false; // in the scene's start queue, not yet visited
};

} // namespace engine
