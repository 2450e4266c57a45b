#pragma once

#include "engine/core/Object.h"
#include "engine/core/Scene.h"

#include <algorithm>
#include <vector>

namespace engine {

// The live components of one kind in one scene, in the order they joined.
// A kind that a system or a search visits often keeps itself here: it adds
// itself from onAttach() and leaves from its destructor, so a visit costs
// per component of that kind, never per object of the scene. The list lives
// with the scene and outlives its objects.
template <class T> class SceneList {
public:
    static SceneList& of(Scene& scene) { return scene.extension<SceneList>(); }
    // Leaves the list of the scene, when it has one.
    static void leave(Scene& scene, const T& item) {
        if (auto* list = scene.findExtension<SceneList>())
            list->remove(item);
    }

    void add(T& item) { m_items.emplace_back(item); }
    void remove(const T& item) {
        std::erase_if(m_items, [&](const Handle<T>& h) { return h.id() == item.id(); });
    }
    // Handles, so that a visit that outlives an item reads it as absent.
    const std::vector<Handle<T>>& items() const { return m_items; }

private:
    std::vector<Handle<T>> m_items;
};

} // namespace engine
