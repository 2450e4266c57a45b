#include "engine/ui/UiSystem.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Screen.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayout.h"

namespace engine {

UiSystem::UiSystem() {
    if (Status s = Screen::loadSafeAreaSetting(settings()); !s)
        logError(s.reason + "; the safe area stays the full screen");
}

UiSystem& UiSystem::of(Engine& engine) {
    if (auto* system = engine.system<UiSystem>())
        return *system;
    auto owned = std::make_unique<UiSystem>();
    UiSystem& ref = *owned;
    engine.addSystem(std::move(owned));
    return ref;
}

namespace {
// Calls fn on each enabled component of type T on the object. Runs twice a
// frame over every shown object, so it walks the list without copying it.
template <class T, class Fn> void forEachEnabled(const GameObject& object, Fn&& fn) {
    for (const auto& c : object.components())
        if (auto* t = dynamic_cast<T*>(c.get()); t && t->enabled())
            fn(*t);
}

// Children first: a nested list's height feeds the one around it, and a
// scroll list places content whose height its layout has just set.
void layoutTree(GameObject& object) {
    if (!object.activeSelf())
        return;
    for (auto& child : object.children())
        layoutTree(*child);
    forEachEnabled<VerticalLayout>(
        object, [](VerticalLayout& layout) { Scene::guard(&layout, "Layout", [&] { layout.rebuild(); }); });
    forEachEnabled<ScrollRect>(
        object, [](ScrollRect& scroll) { Scene::guard(&scroll, "Scroll", [&] { scroll.refresh(); }); });
}
} // namespace

void UiSystem::layout(Scene& scene) { layoutTree(scene.root()); }

void UiSystem::sampleInput(Engine&) { m_input.sample(); }

void UiSystem::dispatchEvents(Engine& engine) {
    layout(engine.scene());
    m_router.dispatch(engine.scene(), m_input.touches());
    m_router.dispatchKeyboard(m_input);
}

void UiSystem::afterSteps(Engine& engine) { layout(engine.scene()); }

void UiSystem::onPause(Engine&, bool paused) {
    if (!paused)
        return;
    m_router.releaseAll();
    m_input.cancelAll();
}

void UiSystem::onSceneLoaded(Engine&) {
    m_router.reset();
    m_input.cancelAll();
}

} // namespace engine
