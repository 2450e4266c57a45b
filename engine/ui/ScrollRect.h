#pragma once

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutComponent.h"
#include "engine/ui/Rect.h"

#include <optional>

namespace engine {

// A vertical scroll list: the object's own rect is the viewport, content is
// a child ("Content") moved up and down by dragging. The offset is clamped
// so the content never leaves the viewport's top or, when taller than the
// viewport, its bottom. Children of the viewport are clipped to it, for
// drawing and for taps.
class ScrollRect final : public LayoutComponent {
public:
    GameObject* content() const { return m_content.get(); }
    void setContent(GameObject* content);

    // How far the content's top is above the viewport's top, in the
    // viewport's local units: 0 at the top, maxOffset() at the bottom.
    float offset() const { return m_offset; }
    void setOffset(float offset);
    float maxOffset() const;
    // 1 at the top, 0 at the bottom (1 also when nothing scrolls).
    float verticalNormalizedPosition() const;
    void setVerticalNormalizedPosition(float t);

    // A drag by a world-space delta: the content follows the finger.
    void dragBy(Vec2 worldDelta);
    // Re-clamps the offset and places the content; the UI system runs this
    // every frame after the layouts.
    void refresh();

    int layoutPass() const override { return 1; }
    void applyLayout() override { refresh(); }

    // The world-space rectangle that clips this object: the intersection of
    // the viewports of every scroll list above it; none when there is none.
    static std::optional<Rect> clipFor(const GameObject& object);

private:
    float viewportHeight() const;

    Handle<GameObject> m_content;
    float m_offset = 0;
};

} // namespace engine
