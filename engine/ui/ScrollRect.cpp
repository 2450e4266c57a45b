/*
 * Slides a content object up and down inside the rect of its parent and works out how nested
 * viewports cut a world-space area. The setters and drags all end in refresh(), which clamps the
 * stored offset against the current sizes and rewrites only the content's local y. clipFor()
 * stands apart: it reads ancestor rects and changes nothing.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/ui/RectGeometry.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
float contentHeight(const GameObject& content) { return content.rectSize().y * content.localScale().y; }
} // namespace

void ScrollRect::setContent(GameObject* content) {
    m_content = content;
    refresh();
}

float ScrollRect::viewportHeight() const { return gameObject().hasRect() ? gameObject().rectSize().y : 0; }

float ScrollRect::maxOffset() const {
    GameObject* c = m_content.get();
    return c ? std::max(0.0f, contentHeight(*c) - viewportHeight()) : 0;
}

void ScrollRect::setOffset(float offset) {
    m_offset = std::isfinite(offset) ? offset : 0;
    refresh();
}

float ScrollRect::verticalNormalizedPosition() const {
    float max = maxOffset();
    // With a maximum of 600, an offset of 150 gives 0.75.
    return max > 0 ? 1 - m_offset / max : 1;
}

void ScrollRect::setVerticalNormalizedPosition(float t) {
    if (std::isfinite(t))
        setOffset((1 - std::clamp(t, 0.0f, 1.0f)) * maxOffset());
}

void ScrollRect::dragBy(Vec2 worldDelta) {
    float scale = gameObject().lossyScale().y;
    // Dividing by the world scale turns the delta into local units: 30 world units at scale 2 move
    // the offset by 15.
    if (scale != 0)
        setOffset(m_offset + worldDelta.y / scale);
}

void ScrollRect::refresh() {
    GameObject& self = gameObject();
    if (!m_content)
        m_content = self.find("Content");
    GameObject* content = m_content.get();
    // Clamped on each run because either rect may have changed size since the offset was set;
    // without content the maximum is 0, so the offset returns to 0.
    m_offset = std::clamp(m_offset, 0.0f, maxOffset());
    if (!content || content->parent() != &self || !self.hasRect() || !content->hasRect())
        return;
    float viewportTop = (1 - self.pivot().y) * viewportHeight();
    // Finds the y that puts the content's top m_offset above the viewport's top, whatever the
    // pivots. With viewportTop 200, offset 100 and height 1000, a pivot y of 1 gives 300 and a
    // pivot y of 0 gives -700; the top edge is at 300 both times.
    float y = viewportTop + m_offset - (1 - content->pivot().y) * contentHeight(*content);
    Vec3 p = content->localPosition();
    content->setLocalPosition({p.x, y, p.z});
}

std::optional<Rect> ScrollRect::clipFor(const GameObject& object) {
    std::optional<Rect> clip;
    // Starts at the parent, so a scroll list does not clip its own object.
    for (const GameObject* o = object.parent(); o; o = o->parent()) {
        auto* scroll = o->getComponent<ScrollRect>();
        if (!scroll || !scroll->enabled() || !o->hasRect())
            continue;
        Rect b = worldBounds(*o);
        if (clip) {
            float x0 = std::max(clip->x, b.x);
            float y0 = std::max(clip->y, b.y);
            // Viewports that do not overlap must give zero size, never a negative one: spans 0 to
            // 10 and 20 to 30 give x0 = 20 and x1 = 20.
            float x1 = std::max(x0, std::min(clip->xMax(), b.xMax()));
            float y1 = std::max(y0, std::min(clip->yMax(), b.yMax()));
            b = {x0, y0, x1 - x0, y1 - y0};
        }
        clip = b;
    }
    return clip;
}

} // namespace engine
