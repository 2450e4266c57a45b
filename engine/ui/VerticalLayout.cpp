#include "engine/ui/VerticalLayout.h"

#include "engine/core/GameObject.h"

namespace engine {

namespace {
// Rows that take part: shown, with a rect, and not on their way out.
template <class Fn> void forEachRow(const GameObject& parent, Fn&& fn) {
    for (auto& child : parent.children())
        if (child->activeSelf() && child->hasRect() && !child->markedForDestroy())
            fn(*child);
}

float rowHeight(const GameObject& row) { return row.rectSize().y * row.localScale().y; }
} // namespace

float VerticalLayout::preferredHeight() const {
    float height = m_padding.top + m_padding.bottom;
    int rows = 0;
    forEachRow(gameObject(), [&](GameObject& row) {
        height += rowHeight(row);
        ++rows;
    });
    return height + (rows > 1 ? m_spacing * static_cast<float>(rows - 1) : 0);
}

void VerticalLayout::rebuild() {
    GameObject& self = gameObject();
    if (!self.hasRect())
        return;
    // Height first: the rows' anchor references depend on it.
    float height = preferredHeight();
    float stretched = self.rectSize().y - self.sizeDelta().y;
    self.setSizeDelta({self.sizeDelta().x, height - stretched});
    float cursor = (1 - self.pivot().y) * height - m_padding.top; // top edge, local
    forEachRow(self, [&](GameObject& row) {
        float h = rowHeight(row);
        float y = cursor - (1 - row.pivot().y) * h;
        Vec3 p = row.localPosition();
        row.setLocalPosition({p.x, y, p.z});
        cursor -= h + m_spacing;
    });
}

} // namespace engine
