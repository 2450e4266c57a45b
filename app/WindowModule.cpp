#include "app/WindowModule.h"

#include "engine/desktop/DesktopModule.h"

#ifndef VANTREK_DESKTOP_MODULE
#define VANTREK_DESKTOP_MODULE "vantrek-desktop.so"
#endif

namespace app {

engine::Status WindowModule::load(WindowModule& out) {
    engine::SharedModule module;
    if (auto s = engine::SharedModule::open(VANTREK_DESKTOP_MODULE, module); !s)
        return s;
    using Entry = const engine::DesktopModule* (*)();
    auto entry = reinterpret_cast<Entry>(module.symbol(engine::kDesktopModuleEntry));
    const engine::DesktopModule* table = entry ? entry() : nullptr;
    if (!table)
        return engine::Status::failure(module.file().string() +
                                       " is not vantrek's window module (it has no " +
                                       engine::kDesktopModuleEntry + ")");
    if (table->version != engine::kDesktopModuleVersion || table->configSize != sizeof(engine::DesktopConfig))
        return engine::Status::failure(module.file().string() +
                                       " comes from another build of vantrek; build both again");
    out.m_module = std::move(module);
    out.m_entry = table;
    return engine::Status::success();
}

int WindowModule::run(engine::DesktopConfig config) const { return m_entry->runDesktop(std::move(config)); }

void WindowModule::showErrorBox(std::string_view title, std::string_view message) const {
    m_entry->showErrorBox(title, message);
}

} // namespace app
