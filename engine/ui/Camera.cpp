/*
 * Finds a scene's main camera and converts points between logical screen units and world units.
 * Each camera enters a shared list when it is made, and the lookup drops dead handles before it
 * searches. Both conversions scale about the screen's centre.
 */
#include "engine/ui/Camera.h"

#include "engine/core/Engine.h"
#include "engine/ui/Screen.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {
// Every camera made so far; dead handles are pruned as they are met.
std::vector<Handle<Camera>>& cameras() {
    static std::vector<Handle<Camera>> list;
    return list;
}
} // namespace

Camera::Camera() { cameras().emplace_back(this); }

Camera* Camera::main(const Scene& scene) {
    auto& list = cameras();
    std::erase_if(list, [](const Handle<Camera>& h) { return !h.alive(); });
    for (auto& h : list) {
        Camera* c = h.get();
        // The list is in order of creation, so of two main cameras in a scene the older one wins.
        if (c->m_main && &c->scene() == &scene && c->isActiveAndEnabled())
            return c;
    }
    return nullptr;
}

Camera* Camera::main() {
    Engine* engine = Engine::current();
    return engine ? main(engine->scene()) : nullptr;
}

// On a screen 1920 high, size 960 gives 1 and size 480 gives 0.5: 100 screen units then cover 50
// world units.
float Camera::unitsPerScreenUnit() const { return m_orthographicSize / (Screen::height / 2); }

Vec3 Camera::screenToWorld(Vec2 screen) const {
    Vec2 centre{Screen::width / 2, Screen::height / 2};
    Vec2 at = gameObject().position().xy() + (screen - centre) * unitsPerScreenUnit();
    return {at, 0};
}

Vec2 Camera::worldToScreen(Vec3 world) const {
    Vec2 centre{Screen::width / 2, Screen::height / 2};
    return centre + (world.xy() - gameObject().position().xy()) * (1 / unitsPerScreenUnit());
}

Camera& createMainCamera(Scene& scene, std::string name) {
    GameObject& object = scene.createObject(std::move(name));
    object.setPosition({Screen::width / 2, Screen::height / 2, -10});
    return object.addComponent<Camera>();
}

} // namespace engine
