#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// One pointer event as a control sees it. Positions are in world space.
struct PointerEvent {
    int touchId = 0;
    Vec2 position;
    Vec2 delta; // since the touch's previous event
};

// Base of the controls that take taps: Button, Toggle, Slider, InputField.
// The router finds a control from the graphic that was hit: on the same
// object, else the nearest ancestor's. A disabled control is passed over;
// a non-interactable one still swallows the tap.
class Selectable : public Component {
public:
    bool interactable() const { return m_interactable; }
    void setInteractable(bool on) { m_interactable = on; }
    // Shown, enabled and interactable.
    bool acceptsInput() const { return m_interactable && isActiveAndEnabled(); }

    // Called by the router. Down and click only while acceptsInput(); up
    // always follows a down, whatever became of the control meanwhile.
    virtual void pointerDown(const PointerEvent&) {}
    virtual void pointerUp(const PointerEvent&) {}
    virtual void pointerClick(const PointerEvent&) {}
    virtual void drag(const PointerEvent&) {}
    // A control that follows the finger (a slider) keeps a drag from the
    // scroll list around it.
    virtual bool takesDrag() const { return false; }

private:
    bool m_interactable = true;
};

} // namespace engine
