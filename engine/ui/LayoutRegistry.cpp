#include "engine/ui/LayoutRegistry.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/LayoutComponent.h"

#include <algorithm>

namespace engine {

namespace {
int depthOf(const GameObject& object) {
    int depth = 0;
    for (const GameObject* o = object.parent(); o; o = o->parent())
        ++depth;
    return depth;
}
} // namespace

LayoutRegistry& LayoutRegistry::of(Scene& scene) { return scene.extension<LayoutRegistry>(); }

void LayoutRegistry::add(LayoutComponent& component) { m_entries.emplace_back(component); }

void LayoutRegistry::remove(const LayoutComponent& component) {
    std::erase_if(m_entries, [&](const Handle<LayoutComponent>& h) { return h.id() == component.id(); });
}

void LayoutRegistry::run() {
    // Taken out while it runs, so a layout that asks for a pass of its own
    // does not pull the list from under this one.
    std::vector<Due> due = std::move(m_due);
    due.clear();
    for (const auto& entry : m_entries)
        if (LayoutComponent* c = entry.get(); c && c->isActiveAndEnabled())
            due.push_back({c, depthOf(c->gameObject()), c->layoutPass()});
    // Stable: one object's components of one pass keep their order.
    std::stable_sort(due.begin(), due.end(), [](const Due& a, const Due& b) {
        return a.depth != b.depth ? a.depth > b.depth : a.pass < b.pass;
    });
    for (const Due& d : due)
        Scene::guard(d.component, "Layout", [&] { d.component->applyLayout(); });
    m_due = std::move(due);
}

} // namespace engine
