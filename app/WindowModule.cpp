/*
 * Opens the window's shared module, finds its entry by symbol name and passes a run's
 * configuration on to it.
 */
#include "app/WindowModule.h"

#include "engine/desktop/DesktopModule.h"

namespace app {

// The build id of the module built with this executable (written by the build).
extern const char kDesktopModuleBuildId[];

engine::Status WindowModule::load(WindowModule& out) {
    engine::SharedModule module;
    if (auto s = engine::SharedModule::open(VANTREK_DESKTOP_MODULE, kDesktopModuleBuildId, module); !s)
        return s;
    using Entry = const engine::DesktopModule* (*)();
    auto entry = reinterpret_cast<Entry>(module.symbol(engine::kDesktopModuleEntry));
    if (!entry)
        return engine::Status::failure(module.file().string() + " has no " + engine::kDesktopModuleEntry);
    // Module and entry are stored together, and only once the symbol is found, so a failed load
    // leaves `out` as it was.
    out.m_module = std::move(module);
    out.m_entry = entry();
    return engine::Status::success();
}

// Needs a load() that succeeded; m_entry is null until then.
int WindowModule::run(engine::DesktopConfig config) const { return m_entry->runDesktop(std::move(config)); }

} // namespace app
