#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"

#include <functional>
#include <string>

namespace engine {

class Button;
class Engine;
class GameObject;
class Text;

// A canvas of the engine's own, made of its UI widgets, that is drawn over
// the scene and hit before it: it is kept the scene's last root object, and
// built again when a scene reload has taken it. The desktop's house adverts
// and share notice live in one each.
class EngineOverlay {
public:
    using Build = std::function<void(GameObject& root)>;

    EngineOverlay(std::string name, Build build);

    // The overlay in the engine's scene, built when missing and moved back
    // last when the scene has added a root after it.
    GameObject& root(Engine& engine);

private:
    std::string m_name;
    Build m_build;
    Handle<GameObject> m_root;
};

// Widgets for overlays. Positions are relative to the anchor point of the
// parent's rect (0..1 on each axis), sizes in logical units; a panel's
// image takes the taps under it.
namespace overlay {

enum class Taps { Pass, Take };

GameObject& panel(GameObject& parent, std::string name, Vec2 anchor, Vec2 size, Vec2 at, Color color,
                  Taps taps);
GameObject& fullScreen(GameObject& parent, std::string name, Color color);
Text& label(GameObject& parent, std::string name, Vec2 size, Vec2 at, int fontSize, std::string text = {});
Button& button(GameObject& parent, std::string name, Vec2 anchor, Vec2 size, Vec2 at, std::string label,
               std::function<void()> onClick);

} // namespace overlay

} // namespace engine
