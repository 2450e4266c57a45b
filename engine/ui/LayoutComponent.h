#pragma once

#include "engine/core/Component.h"

namespace engine {

// A component the UI system lays out every frame, before events and before
// drawing, while it is enabled and shown. It joins its scene's layout
// registry when added and leaves it when destroyed, so the pass visits only
// these, however many objects the scene holds.
class LayoutComponent : public Component {
public:
    ~LayoutComponent() override;

    // Within one object, lower passes run first: layouts size the content
    // that a scroll list then places.
    virtual int layoutPass() const = 0;
    virtual void applyLayout() = 0;

protected:
    void onAttach() override;
};

} // namespace engine
