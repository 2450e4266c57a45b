#pragma once

#include "engine/ui/LayoutComponent.h"

namespace engine {

struct Padding {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
};

// Stacks the active children top-down with spacing between them and makes
// the object's height follow them. The children keep their own x placement
// and size. The UI system lays out every frame before events and before
// drawing, so code that adds rows never positions them.
class VerticalLayout final : public LayoutComponent {
public:
    float spacing() const { return m_spacing; }
    void setSpacing(float spacing) { m_spacing = spacing; }
    const Padding& padding() const { return m_padding; }
    void setPadding(Padding padding) { m_padding = padding; }

    // Height the rows ask for, padding included.
    float preferredHeight() const;
    void rebuild();

    int layoutPass() const override { return 0; }
    void applyLayout() override { rebuild(); }

private:
    float m_spacing = 0;
    Padding m_padding;
};

} // namespace engine
