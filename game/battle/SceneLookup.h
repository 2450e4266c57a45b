#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/media/Sprite.h"

namespace engine {
class Engine;
class Toggle;
} // namespace engine

// Lookups and small writes that game code makes on scene objects. A missing
// object or component throws a failure naming the full path, so that the
// caller's guard (the controller's frame guard, or the engine's) reports it.
namespace scene {

class MissingObject : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

engine::GameObject& child(const engine::GameObject& root, std::string_view path);
engine::GameObject& deref(const engine::Handle<engine::GameObject>& handle, std::string_view what);
// The same for a reference to a component ("gameManager").
template <class T> T& deref(const engine::Handle<T>& handle, std::string_view what) {
    if (T* object = handle.get())
        return *object;
    throw MissingObject("the scene reference " + std::string(what) + " is not set or is gone");
}

template <class T> T& component(const engine::GameObject& object, std::string_view what) {
    if (T* c = object.getComponent<T>())
        return *c;
    throw MissingObject("no " + std::string(what) + " on " + object.path());
}

void setText(engine::GameObject& object, std::string_view text);
// Colours the image or the text on the object.
void setColor(engine::GameObject& object, engine::Color color);
engine::SpriteRef loadSprite(engine::Engine& engine, std::string_view path);
void setSprite(engine::GameObject& object, std::string_view spritePath);
void trigger(engine::GameObject& object, std::string_view name);
engine::Toggle& toggle(engine::GameObject& object);

} // namespace scene
