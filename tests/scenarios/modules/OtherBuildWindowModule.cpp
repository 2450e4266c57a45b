// A window module of another build of vantrek: its table is laid out as
// this build's, but whatever it reaches of the engine may not be, so none of
// its code may run. Each piece that runs says so.
#include "engine/desktop/DesktopModule.h"

#include <cstdio>

namespace {
int runDesktop(engine::DesktopConfig) {
    std::fputs("the other build's window ran\n", stderr);
    return 0;
}
[[maybe_unused]] const bool loaded = [] {
    std::fputs("the other build's module was loaded\n", stderr);
    return true;
}();
} // namespace

extern "C" const engine::DesktopModule* vantrek_desktop_module() {
    static constexpr engine::DesktopModule module{&runDesktop};
    return &module;
}
