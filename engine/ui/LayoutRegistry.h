#pragma once

#include "engine/core/Object.h"

#include <vector>

namespace engine {

class LayoutComponent;
class Scene;

// The live layout components of one scene, in the order they were added.
class LayoutRegistry {
public:
    static LayoutRegistry& of(Scene& scene);

    void add(LayoutComponent& component);
    void remove(const LayoutComponent& component);
    std::size_t size() const { return m_entries.size(); }

    // Lays out each enabled, shown one, children first: a deeper object
    // before a shallower one, so a nested list's height feeds the one
    // around it. Objects that are not above one another do not affect each
    // other's layout, so depth alone orders them.
    void run();

private:
    struct Due {
        LayoutComponent* component; // for the length of run()
        int depth;
        int pass;
    };
    std::vector<Handle<LayoutComponent>> m_entries;
    std::vector<Due> m_due; // reused so a pass allocates nothing
};

} // namespace engine
