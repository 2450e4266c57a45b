#pragma once

#include "engine/desktop/DesktopRunner.h"

namespace engine {

// What the window's module gives the executable that loads it, through one
// C symbol. The module holds this folder's code and SDL, and nothing of the
// rest of the engine: it runs on the executable's own engine, so there is
// one of every singleton (the log, the settings, the preference store).
// Only the module built with the executable is loaded (SharedModule.h), so
// both agree on this table and on every engine type it reaches.
struct DesktopModule {
    int (*runDesktop)(DesktopConfig config);
};

inline constexpr const char* kDesktopModuleEntry = "vantrek_desktop_module";

} // namespace engine

extern "C" const engine::DesktopModule* vantrek_desktop_module();
