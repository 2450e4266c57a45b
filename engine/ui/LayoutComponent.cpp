#include "engine/ui/LayoutComponent.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneList.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {
int depthOf(const GameObject& object) {
    int depth = 0;
    for (const GameObject* o = object.parent(); o; o = o->parent())
        ++depth;
    return depth;
}

struct Due {
    LayoutComponent* component; // for the length of the pass
    int depth;
    int pass;
};
} // namespace

LayoutComponent::~LayoutComponent() { SceneList<LayoutComponent>::leave(scene(), *this); }

void LayoutComponent::onAttach() { SceneList<LayoutComponent>::of(scene()).add(*this); }

void LayoutComponent::layOut(Scene& scene) {
    // Reused so a pass allocates nothing; taken out while it runs, so that
    // a layout asking for a pass of its own does not pull it from under us.
    static std::vector<Due> spare;
    std::vector<Due> due = std::move(spare);
    due.clear();
    for (const auto& entry : SceneList<LayoutComponent>::of(scene).items())
        if (LayoutComponent* c = entry.get(); c && c->isActiveAndEnabled())
            due.push_back({c, depthOf(c->gameObject()), c->layoutPass()});
    // Deeper first; stable, so one object's components of one pass keep
    // their order.
    std::stable_sort(due.begin(), due.end(), [](const Due& a, const Due& b) {
        return a.depth != b.depth ? a.depth > b.depth : a.pass < b.pass;
    });
    for (const Due& d : due)
        Scene::guard(d.component, "Layout", [&] { d.component->applyLayout(); });
    spare = std::move(due);
}

} // namespace engine
