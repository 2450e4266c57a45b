/*
 * Exports a constant static table, so the returned pointer stays valid while the module is mapped.
 */
#include "engine/desktop/DesktopModule.h"

extern "C" const engine::DesktopModule* vantrek_desktop_module() {
    static constexpr engine::DesktopModule module{&engine::runDesktop};
    return &module;
}
