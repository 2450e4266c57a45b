#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// Something drawn in the object's rect: the base of Image and Text. A shown
// graphic with raycastTarget on takes taps; the topmost one under a touch
// gets it, whatever its colour's alpha (transparent buttons rely on that).
class Graphic : public Component {
public:
    Color color() const { return m_color; }
    void setColor(Color color) { m_color = color; }
    bool raycastTarget() const { return m_raycastTarget; }
    void setRaycastTarget(bool on) { m_raycastTarget = on; }
    // Drawn this frame: enabled and active in the hierarchy.
    bool isShown() const { return isActiveAndEnabled(); }

private:
    Color m_color;
    bool m_raycastTarget = true;
};

} // namespace engine
