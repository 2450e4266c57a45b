/*
 * Connects input, layout and event routing to the engine's frame hooks. Touches taken in
 * sampleInput() are kept in m_input until dispatchEvents() hands them to the router.
 */
#include "engine/ui/UiSystem.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/LayoutComponent.h"
#include "engine/ui/Screen.h"

namespace engine {

UiSystem::UiSystem() {
    if (Status s = Screen::loadSafeAreaSetting(settings()); !s)
        logError(s.reason + "; the safe area stays the full screen");
}

UiSystem& UiSystem::of(Engine& engine) {
    if (auto* system = engine.system<UiSystem>())
        return *system;
    auto owned = std::make_unique<UiSystem>();
    // Taken before the move, which leaves the unique_ptr empty but does not move the system
    // itself.
    UiSystem& ref = *owned;
    engine.addSystem(std::move(owned));
    return ref;
}

void UiSystem::layout(Scene& scene) { LayoutComponent::layOut(scene); }

void UiSystem::sampleInput(Engine&) { m_input.sample(); }

void UiSystem::dispatchEvents(Engine& engine) {
    // Layout comes first so that touches are routed against this frame's positions.
    layout(engine.scene());
    m_router.dispatch(engine.scene(), m_input.touches());
    m_router.dispatchKeyboard(m_input);
}

void UiSystem::afterSteps(Engine& engine) { layout(engine.scene()); }

void UiSystem::onPause(Engine&, bool paused) {
    // Only entering pause drops the touches; resuming needs no work.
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
