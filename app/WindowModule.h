#pragma once

#include "engine/core/SharedModule.h"
#include "engine/desktop/DesktopRunner.h"

namespace engine {
struct DesktopModule;
} // namespace engine

namespace app {

// The window's backend, loaded from beside the executable when a run opens
// a window; a headless run never loads it.
class WindowModule {
public:
    // Fails with the reason when the module is missing, does not load, or
    // comes from another build.
    [[nodiscard]] static engine::Status load(WindowModule& out);

    int run(engine::DesktopConfig config) const;

private:
    engine::SharedModule m_module;
    const engine::DesktopModule* m_entry = nullptr;
};

} // namespace app
