/*
 * Builds the placeholder widgets by layering small steps. rect makes a child with a size and
 * place, addImage and addText put one graphic on it, and button, slider and scrollList are put
 * together from these before their own component goes on. Nothing here keeps state: the objects
 * live in the scene, and callers get references to them. The two template functions run the same
 * steps later, on the root of each copy.
 */
#include "content/Widgets.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/media/Animator.h"
#include "engine/media/Sprites.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayout.h"

#include <algorithm>

namespace content {

// The size is a delta on top of the span of the anchors. Code that spreads the anchors afterwards
// therefore passes {0, 0}, as stretched, the slider's fill and the list's content do.
engine::GameObject& rect(engine::GameObject& parent, std::string name, engine::Vec2 size, engine::Vec2 at) {
    engine::GameObject& o = parent.scene().createObject(std::move(name), &parent);
    o.enableRect();
    o.setSizeDelta(size);
    o.setAnchoredPosition(at);
    return o;
}

void keepRectMovePivot(engine::GameObject& object, engine::Vec2 pivot) {
    // Must be worked out before setPivot, because it needs the old pivot. For a 200 × 100 rect
    // going from pivot (0.5, 0.5) to (0, 1) the shift is (-100, 50), which is where the new pivot
    // lies in the unmoved rect.
    engine::Vec2 shift = (pivot - object.pivot()) * object.rectSize();
    object.setPivot(pivot);
    object.setAnchoredPosition(object.anchoredPosition() + shift);
}

engine::GameObject& stretched(engine::GameObject& parent, std::string name) {
    engine::GameObject& o = rect(parent, std::move(name), {0, 0});
    o.setAnchors({0, 0}, {1, 1});
    return o;
}

engine::Image& addImage(engine::GameObject& object, engine::Color color, std::string_view sprite, Taps taps) {
    auto& image = object.addComponent<engine::Image>();
    image.setColor(color);
    // An empty name skips the load, so the image has its colour alone.
    if (!sprite.empty())
        image.setSprite(engine::Sprites::of(object.scene().engine()).load(sprite));
    image.setRaycastTarget(taps == Taps::Take);
    return image;
}

// A Field text gets an outline of at least 3: size 44 gives 4.4, while size 20 would give 2 and is
// raised to 3. A Panel text gets none.
engine::Text& addText(engine::GameObject& object, std::string content, int fontSize, engine::Color color,
                      Backdrop backdrop) {
    auto& text = object.addComponent<engine::Text>();
    text.setText(std::move(content));
    text.setFontSize(fontSize);
    text.setColor(color);
    // A tenth of the size: thick enough to read, thin enough to keep the glyphs open.
    if (backdrop == Backdrop::Field)
        text.setOutline(std::max(3.0f, fontSize * 0.1f));
    text.setAlignment(engine::TextAnchor::MiddleCenter);
    // Lettering never takes taps, so a tap on a button's label goes to the image under it.
    text.setRaycastTarget(false);
    return text;
}

engine::GameObject& image(engine::GameObject& parent, std::string name, engine::Vec2 size, engine::Vec2 at,
                          engine::Color color, std::string_view sprite) {
    engine::GameObject& o = rect(parent, std::move(name), size, at);
    addImage(o, color, sprite);
    return o;
}

engine::GameObject& text(engine::GameObject& parent, std::string name, engine::Vec2 size, engine::Vec2 at,
                         std::string content, int fontSize, Backdrop backdrop) {
    engine::GameObject& o = rect(parent, std::move(name), size, at);
    addText(o, std::move(content), fontSize, colors::white, backdrop);
    return o;
}

engine::GameObject& inkText(engine::GameObject& parent, std::string name, engine::Vec2 size, engine::Vec2 at,
                            std::string content, int fontSize) {
    engine::GameObject& o = rect(parent, std::move(name), size, at);
    addText(o, std::move(content), fontSize, colors::ink);
    return o;
}

engine::Button& button(engine::GameObject& parent, std::string name, engine::Vec2 size, engine::Vec2 at,
                       std::string label) {
    engine::GameObject& o = rect(parent, std::move(name), size, at);
    // This image is the button's tap area; with the default Taps::Pass the button would have
    // nothing to be hit by.
    addImage(o, colors::button, {}, Taps::Take);
    text(o, "Text", size, {}, std::move(label), 40);
    return o.addComponent<engine::Button>();
}

engine::Slider& slider(engine::GameObject& parent, std::string name, engine::Vec2 size, engine::Vec2 at,
                       float min, float max, float value) {
    engine::GameObject& o = rect(parent, std::move(name), size, at);
    addImage(o, colors::white, "Images/UI/slider_back", Taps::Take);
    engine::GameObject& fill = rect(o, "Fill", {0, 0});
    // Both anchors lie on the left edge, from bottom to top: the fill is as high as the track and
    // has no width of its own until the slider drives it.
    fill.setAnchors({0, 0}, {0, 1});
    addImage(fill, colors::white, "Images/UI/slider_fill");
    // A square 20 units larger than the track is high: a track of height 30 gets a 50 × 50 handle.
    engine::GameObject& handle = rect(o, "Handle", {size.y + 20, size.y + 20});
    addImage(handle, colors::white, "Images/UI/slider_knob");
    auto& s = o.addComponent<engine::Slider>();
    s.setRange(min, max);
    s.setValueWithoutNotify(value);
    s.setFillRect(&fill);
    s.setHandleRect(&handle);
    return s;
}

engine::GameObject& scrollList(engine::GameObject& parent, engine::Vec2 size, engine::Vec2 at,
                               float spacing) {
    engine::GameObject& view = rect(parent, "ScrollView", size, at);
    // Invisible but needed: it is the target for drags that start between the rows.
    addImage(view, colors::clear, {}, Taps::Take);
    engine::GameObject& content = rect(view, "Content", {0, 0});
    // Anchored along the top edge with its pivot there too, so the content is as wide as the view
    // and grows downwards as rows are added.
    content.setAnchors({0, 1}, {1, 1});
    content.setPivot({0.5f, 1});
    content.addComponent<engine::VerticalLayout>().setSpacing(spacing);
    view.addComponent<engine::ScrollRect>().setContent(&content);
    return content;
}

engine::GameObject& dialog(engine::Scene& scene, std::string name) {
    engine::GameObject& canvas = engine::createCanvas(scene, std::move(name));
    addImage(canvas, {0, 0, 0, 0.6f}, {}, Taps::Take);
    // Hidden only after the backdrop is in place; the caller has to activate the canvas to show
    // it.
    canvas.setActive(false);
    return canvas;
}

void addAnimator(engine::GameObject& object, std::initializer_list<const char*> triggers) {
    auto& animator = object.addComponent<engine::Animator>();
    for (const char* trigger : triggers) {
        // The trigger "isWin" gets the state "isWinState". The state is added first, so the
        // trigger refers to one that exists.
        std::string state = std::string(trigger) + "State";
        animator.addState({state, 0.5, engine::AtStateEnd::ReturnToIdle});
        animator.addTrigger(trigger, state);
    }
}

// The local place is set once the copy hangs under its parent, so it is
// relative to that parent's pivot.
engine::TemplateRef imageTemplate(std::string name, engine::Vec2 size, engine::Color color,
                                  std::string sprite, engine::Vec2 at) {
    // Captured by value, the sprite name as an owned string, because the factory runs after this
    // call has returned.
    return engine::makeTemplate(std::move(name),
                                [size, color, sprite = std::move(sprite), at](engine::GameObject& root) {
                                    root.enableRect();
                                    root.setSizeDelta(size);
                                    root.setLocalPosition({at.x, at.y, 0});
                                    addImage(root, color, sprite);
                                });
}

engine::TemplateRef textTemplate(std::string name, engine::Vec2 size, engine::Vec2 at, int fontSize,
                                 engine::Color color, Backdrop backdrop) {
    return engine::makeTemplate(std::move(name),
                                [size, at, fontSize, color, backdrop](engine::GameObject& root) {
                                    root.enableRect();
                                    root.setSizeDelta(size);
                                    root.setLocalPosition({at.x, at.y, 0});
                                    addText(root, {}, fontSize, color, backdrop);
                                });
}

} // namespace content
