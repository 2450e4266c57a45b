#pragma once

#include "engine/core/EngineSystem.h"
#include "engine/ui/EventRouter.h"
#include "engine/ui/Input.h"

namespace engine {

class Scene;

// The UI's part in the frame: samples input at step 2; lays out, routes
// touches and keys at step 6; lays out again after the timed steps so the
// renderer draws what code changed this frame.
class UiSystem final : public EngineSystem {
public:
    // Applies the "screen.safe_area" setting when there is one.
    UiSystem();
    // The engine's UI system; adds one when there is none yet.
    static UiSystem& of(Engine& engine);

    Input& input() { return m_input; }
    EventRouter& router() { return m_router; }

    // Every enabled, shown layout component of the scene, children first
    // (see LayoutComponent).
    static void layout(Scene& scene);

    void sampleInput(Engine& engine) override;
    void dispatchEvents(Engine& engine) override;
    void afterSteps(Engine& engine) override;
    void onPause(Engine& engine, bool paused) override;
    void onSceneLoaded(Engine& engine) override;

private:
    Input m_input;
    EventRouter m_router;
};

} // namespace engine
