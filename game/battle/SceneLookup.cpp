/*
 * Finds children and components of scene objects and writes a text, colour, sprite or trigger
 * through them. The lookups throw MissingObject rather than return null, so the writers use the
 * references they get without a check of their own.
 */
#include "game/battle/SceneLookup.h"

#include "engine/core/Engine.h"
#include "engine/media/Animator.h"
#include "engine/media/Sprites.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace scene {

engine::GameObject& child(const engine::GameObject& root, std::string_view path) {
    if (engine::GameObject* found = root.find(path))
        return *found;
    // The message joins the root's full path to the path searched, so the failure shows which
    // level of the scene was looked in.
    throw MissingObject("no object " + root.path() + "/" + std::string(path));
}

void setText(engine::GameObject& object, std::string_view text) {
    component<engine::Text>(object, "Text").setText(std::string(text));
}

void setColor(engine::GameObject& object, engine::Color color) {
    // Asks for the Graphic base rather than a concrete type, which is what lets one call serve an
    // image and a text alike.
    component<engine::Graphic>(object, "image or text").setColor(color);
}

engine::SpriteRef loadSprite(engine::Engine& engine, std::string_view path) {
    return engine::Sprites::of(engine).load(path);
}

void setSprite(engine::GameObject& object, std::string_view spritePath) {
    component<engine::Image>(object, "Image").setSprite(loadSprite(object.scene().engine(), spritePath));
}

void trigger(engine::GameObject& object, std::string_view name) {
    component<engine::Animator>(object, "Animator").setTrigger(name);
}

engine::Toggle& toggle(engine::GameObject& object) { return component<engine::Toggle>(object, "Toggle"); }

} // namespace scene
