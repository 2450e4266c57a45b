/*
 * Gives an object the rect of a canvas: stretched over a parent that has a rect, otherwise as
 * large as the logical screen and centred on it.
 */
#include "engine/ui/Canvas.h"

#include "engine/ui/Screen.h"

namespace engine {

void Canvas::fit(GameObject& object) {
    object.enableRect();
    object.setPivot({0.5f, 0.5f});
    GameObject* parent = object.parent();
    if (parent && parent->hasRect()) {
        // Anchors in the parent's corners with no size delta keep the canvas equal to the parent
        // when that is resized.
        object.setAnchors({0, 0}, {1, 1});
        object.setSizeDelta({0, 0});
        object.setAnchoredPosition({0, 0});
        return;
    }
    // Under the scene root the anchored position is the world position.
    object.setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    object.setSizeDelta({Screen::width, Screen::height});
    object.setAnchoredPosition({Screen::width / 2, Screen::height / 2});
}

GameObject& createCanvas(Scene& scene, std::string name, GameObject* parent) {
    GameObject& object = scene.createObject(std::move(name), parent);
    Canvas::fit(object);
    object.addComponent<Canvas>();
    return object;
}

} // namespace engine
