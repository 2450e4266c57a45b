#include "engine/desktop/ErrorBox.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <dlfcn.h>

#include <string>

namespace engine {

namespace {
// The reason no dialog was shown; empty when one was.
std::string showThroughSdl(const std::string& title, const std::string& message) {
    // By its soname, as the window's module finds it, so a run with the
    // module gets the library already mapped. Never closed: the dialog may
    // leave threads of the display's libraries behind.
    static void* const sdl = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!sdl)
        return "SDL cannot be loaded";
    auto show = reinterpret_cast<decltype(&SDL_ShowSimpleMessageBox)>(dlsym(sdl, "SDL_ShowSimpleMessageBox"));
    auto error = reinterpret_cast<decltype(&SDL_GetError)>(dlsym(sdl, "SDL_GetError"));
    if (!show || !error)
        return "the installed SDL has no message box";
    if (show(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr) != 0)
        return error();
    return {};
}
} // namespace

void showErrorBox(std::string_view title, std::string_view message) {
    if (std::string why = showThroughSdl(std::string(title), std::string(message)); !why.empty())
        logDebug("No dialog for that message: " + why);
}

} // namespace engine
