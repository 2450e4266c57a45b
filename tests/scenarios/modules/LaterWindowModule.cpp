// A window module as a later build of vantrek would make it: its table's
// layout is not the one this build knows.
#include "engine/desktop/DesktopModule.h"

extern "C" const engine::DesktopModule* vantrek_desktop_module() {
    static constexpr engine::DesktopModule module{engine::kDesktopModuleVersion + 1, 0, nullptr, nullptr};
    return &module;
}
