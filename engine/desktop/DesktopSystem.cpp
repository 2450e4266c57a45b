/*
 * Reports the build's version and opens checked web addresses through SDL.
 */
#include "engine/desktop/DesktopSystem.h"

#include "engine/services/SystemService.h"

#include <SDL.h>

#ifndef VANTREK_VERSION
#define VANTREK_VERSION "0.0.0"
#endif

namespace engine {

std::string applicationVersion() { return VANTREK_VERSION; }

Status openUrl(std::string_view url) {
    if (Status s = checkWebAddress(url); !s)
        return s;
    // SDL wants a null-terminated string, which a string_view does not promise.
    std::string text(url);
    if (SDL_OpenURL(text.c_str()) != 0)
        return Status::failure(std::string("cannot open the browser: ") + SDL_GetError());
    return Status::success();
}

} // namespace engine
