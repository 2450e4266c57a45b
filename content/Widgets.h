#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <initializer_list>
#include <string>
#include <string_view>

// Small builders for the scene's placeholder widgets. Positions and sizes are
// local units of the parent's rect; colours stand in for art.
namespace content {

namespace colors {
constexpr engine::Color clear{0, 0, 0, 0};
constexpr engine::Color white{1, 1, 1, 1};
// Opaque: a dialog's frame hides the field it covers.
constexpr engine::Color panel{0.08f, 0.09f, 0.14f, 1};
constexpr engine::Color frame{0.18f, 0.2f, 0.3f, 1};
constexpr engine::Color button{0.32f, 0.42f, 0.7f, 1};
constexpr engine::Color accent{0.95f, 0.75f, 0.25f, 1};
constexpr engine::Color ink{0.25f, 0.2f, 0.15f, 1}; // lettering on light frames
} // namespace colors

// Whether an image takes taps: guards and controls do, decoration does not.
enum class Taps { Pass, Take };
// What a text lies over. Over the field's picture it gets a dark rim, so it
// reads on sky and grass alike.
enum class Backdrop { Panel, Field };

engine::GameObject& rect(engine::GameObject& parent, std::string name, engine::Vec2 size,
                         engine::Vec2 at = {});
// Moves the pivot, and with it the origin of the children's local places,
// while the rect stays where it is.
void keepRectMovePivot(engine::GameObject& object, engine::Vec2 pivot);
// Stretched over the parent with zero offsets, so the anchors alone size it.
engine::GameObject& stretched(engine::GameObject& parent, std::string name);

engine::Image& addImage(engine::GameObject& object, engine::Color color, std::string_view sprite = {},
                        Taps taps = Taps::Pass);
engine::Text& addText(engine::GameObject& object, std::string text, int fontSize,
                      engine::Color color = colors::white, Backdrop backdrop = Backdrop::Panel);

engine::GameObject& image(engine::GameObject& parent, std::string name, engine::Vec2 size, engine::Vec2 at,
                          engine::Color color, std::string_view sprite = {});
engine::GameObject& text(engine::GameObject& parent, std::string name, engine::Vec2 size, engine::Vec2 at,
                         std::string content, int fontSize = 44, Backdrop backdrop = Backdrop::Panel);
// Dark lettering, for light frames.
engine::GameObject& inkText(engine::GameObject& parent, std::string name, engine::Vec2 size, engine::Vec2 at,
                            std::string content, int fontSize);
// A button with a label child "Text".
engine::Button& button(engine::GameObject& parent, std::string name, engine::Vec2 size, engine::Vec2 at,
                       std::string label);

// A slider over [min, max] at value, with a "Fill" and a "Handle" that
// follow it; the slider's own image takes the taps.
engine::Slider& slider(engine::GameObject& parent, std::string name, engine::Vec2 size, engine::Vec2 at,
                       float min, float max, float value);

// A scroll list "ScrollView" of that size (its image takes the drags) whose
// "Content" stacks its rows top-down; returns the content.
engine::GameObject& scrollList(engine::GameObject& parent, engine::Vec2 size, engine::Vec2 at, float spacing);

// A full-screen canvas, hidden at load, whose backdrop keeps taps from the
// screens beneath.
engine::GameObject& dialog(engine::Scene& scene, std::string name);

// Animation states entered by their triggers; each plays once, then idles.
void addAnimator(engine::GameObject& object, std::initializer_list<const char*> triggers);

// Factories whose copy is one rect of that size at that local place, with one
// image, or one text whose content the code sets.
engine::TemplateRef imageTemplate(std::string name, engine::Vec2 size, engine::Color color,
                                  std::string sprite, engine::Vec2 at = {});
engine::TemplateRef textTemplate(std::string name, engine::Vec2 size, engine::Vec2 at, int fontSize,
                                 engine::Color color = colors::white, Backdrop backdrop = Backdrop::Panel);

// Two looks of a damage number: plain, and larger for the second look.
enum class PopupLook { Plain, Large };

} // namespace content
