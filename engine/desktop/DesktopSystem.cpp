#include "engine/desktop/DesktopSystem.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>

#ifndef VANTREK_VERSION
#define VANTREK_VERSION "0.0.0"
#endif

namespace engine {

std::string applicationVersion() { return VANTREK_VERSION; }

void showErrorBox(std::string_view title, std::string_view message) {
    std::string t(title), m(message);
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, t.c_str(), m.c_str(), nullptr);
}

Status openUrl(std::string_view url) {
    std::string lower(url.substr(0, 8));
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    if (!lower.starts_with("http://") && !lower.starts_with("https://"))
        return Status::failure("not a web address: " + std::string(url));
    bool control = std::any_of(url.begin(), url.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; });
    if (control)
        return Status::failure("web address with control characters");
    std::string text(url);
    if (SDL_OpenURL(text.c_str()) != 0)
        return Status::failure(std::string("cannot open the browser: ") + SDL_GetError());
    return Status::success();
}

} // namespace engine
