#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

#include <string>

namespace engine {

// Marks the root of a tree of UI objects laid out on the logical screen.
// World space is canvas space: origin at the screen's bottom-left, y up, so
// a root canvas (size 1080 x 1920, pivot centre) sits at world (540, 960).
class Canvas final : public Component {
public:
    // Gives the object a rect covering the logical screen. Under a parent
    // with a rect the canvas stretches over the parent instead.
    static void fit(GameObject& object);
};

// A new object carrying a fitted Canvas, appended under parent (null: the
// scene root).
GameObject& createCanvas(Scene& scene, std::string name, GameObject* parent = nullptr);

} // namespace engine
