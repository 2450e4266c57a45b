#include "engine/desktop/DesktopModule.h"

#include "engine/desktop/DesktopSystem.h"

extern "C" const engine::DesktopModule* vantrek_desktop_module() {
    static constexpr engine::DesktopModule module{&engine::runDesktop, &engine::showErrorBox};
    return &module;
}
