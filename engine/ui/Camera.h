#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"

#include <string>

namespace engine {

// An orthographic camera looking at the world's z = 0 plane. The main camera
// (one marked main, active and enabled) is the one the screen shows.
class Camera final : public Component {
public:
    Camera();

    // The first live main camera of the scene; null when there is none.
    static Camera* main(const Scene& scene);
    // Of the current engine's scene.
    static Camera* main();

    bool isMain() const { return m_main; }
    void setMain(bool main) { m_main = main; }
    // Half the visible height in world units; 960 shows the whole logical
    // screen one unit per logical pixel.
    float orthographicSize() const { return m_orthographicSize; }
    void setOrthographicSize(float size) { m_orthographicSize = size > 0 ? size : m_orthographicSize; }

    // Screen: logical units, origin bottom-left, y up. The result has z = 0.
    Vec3 screenToWorld(Vec2 screen) const;
    Vec2 worldToScreen(Vec3 world) const;

private:
    float unitsPerScreenUnit() const;

    bool m_main = true;
    float m_orthographicSize = 960;
};

// "Main Camera" at world (540, 960): screen and world coordinates coincide.
Camera& createMainCamera(Scene& scene, std::string name = "Main Camera");

} // namespace engine
