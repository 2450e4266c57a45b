#pragma once

#include "engine/core/Component.h"

namespace engine {

class Scene;

// A component the UI system lays out every frame, before events and before
// drawing, while it is enabled and shown. It keeps itself on its scene's
// list of layout components (SceneList), so the pass visits only these,
// however many objects the scene holds.
class LayoutComponent : public Component {
public:
    ~LayoutComponent() override;

    // Lays out every enabled, shown one of the scene, children first: a
    // deeper object before a shallower one, so a nested list's height feeds
    // the one around it. Objects not above one another do not affect each
    // other's layout, so depth alone orders them.
    static void layOut(Scene& scene);

    // Within one object, lower passes run first: layouts size the content
    // that a scroll list then places.
    virtual int layoutPass() const = 0;
    virtual void applyLayout() = 0;

protected:
    void onAttach() override;
};

} // namespace engine
