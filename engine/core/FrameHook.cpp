/*
 * Wraps plain callbacks in an engine system, so the engine owns them and calls them at three
 * points of its frame.
 */
#include "engine/core/FrameHook.h"

#include "engine/core/Engine.h"
#include "engine/core/EngineSystem.h"

namespace engine {

namespace {
class FrameHook final : public EngineSystem {
public:
    explicit FrameHook(FrameHooks hooks) : m_hooks(std::move(hooks)) {}
    void sampleInput(Engine&) override { call(m_hooks.atInput); }
    void afterSteps(Engine&) override { call(m_hooks.afterSteps); }
    void afterFrame(Engine&) override { call(m_hooks.afterFrame); }

private:
    static void call(const std::function<void()>& fn) {
        // Calling an empty std::function throws, which the engine would log as a failure each
        // frame.
        if (fn)
            fn();
    }
    FrameHooks m_hooks;
};
} // namespace

void addFrameHook(Engine& engine, FrameHooks hooks) {
    engine.addSystem(std::make_unique<FrameHook>(std::move(hooks)));
}

} // namespace engine
