/*
 * Keeps a canvas on top of the scene and supplies the widgets that fill it. The canvas is made on
 * demand, so owners call root() before using handles their builder filled, and call it regularly
 * to stay last among the scene's roots.
 */
#include "engine/desktop/EngineOverlay.h"

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {

EngineOverlay::EngineOverlay(std::string name, Build build)
    : m_name(std::move(name)), m_build(std::move(build)) {}

GameObject& EngineOverlay::root(Engine& engine) {
    GameObject* root = m_root.get();
    if (!root) {
        root = &createCanvas(engine.scene(), m_name);
        // Stored before building, so a builder that calls root() gets this canvas instead of
        // starting another.
        m_root = root;
        m_build(*root);
    }
    // With four roots the last has index 3, and 3 + 1 == 4 means no move. Where two overlays do
    // this in turn, the later caller ends up on top.
    if (root->siblingIndex() + 1 != static_cast<int>(engine.scene().root().childCount()))
        root->setAsLastSibling();
    return *root;
}

namespace overlay {

GameObject& panel(GameObject& parent, std::string name, Vec2 anchor, Vec2 size, Vec2 at, Color color,
                  Taps taps) {
    GameObject& o = parent.scene().createObject(std::move(name), &parent);
    o.enableRect();
    o.setAnchors(anchor, anchor);
    // Pivot and anchor are the same point: with {1, 1} and an offset of {-40, -40}, the panel's
    // top right corner sits 40 units inside its parent's.
    o.setPivot(anchor);
    o.setSizeDelta(size);
    o.setAnchoredPosition(at);
    auto& image = o.addComponent<Image>();
    image.setColor(color);
    image.setRaycastTarget(taps == Taps::Take);
    return o;
}

GameObject& fullScreen(GameObject& parent, std::string name, Color color) {
    GameObject& o = panel(parent, std::move(name), {0.5f, 0.5f}, {0, 0}, {}, color, Taps::Take);
    // Stretched anchors with a zero size delta make the rect match its parent's.
    o.setAnchors({0, 0}, {1, 1});
    return o;
}

Text& label(GameObject& parent, std::string name, Vec2 size, Vec2 at, int fontSize, std::string content) {
    GameObject& o = parent.scene().createObject(std::move(name), &parent);
    o.enableRect();
    o.setSizeDelta(size);
    o.setAnchoredPosition(at);
    auto& text = o.addComponent<Text>();
    text.setText(std::move(content));
    text.setFontSize(fontSize);
    text.setColor({1, 1, 1, 1});
    text.setAlignment(TextAnchor::MiddleCenter);
    text.setRaycastTarget(false);
    return text;
}

Button& button(GameObject& parent, std::string name, Vec2 anchor, Vec2 size, Vec2 at, std::string text,
               std::function<void()> onClick) {
    GameObject& o = panel(parent, std::move(name), anchor, size, at, {0.85f, 0.85f, 0.9f, 1}, Taps::Take);
    // The caption is half the button's height, 70 for a height of 140, and lets taps through to
    // the panel's image.
    label(o, "Text", size, {}, static_cast<int>(size.y * 0.5f), std::move(text))
        .setColor({0.1f, 0.1f, 0.15f, 1});
    auto& b = o.addComponent<Button>();
    b.onClick.add(std::move(onClick));
    return b;
}

} // namespace overlay

} // namespace engine
