/*
 * Builds pixel-less sprites from a path alone. Sizes and sheet names come from two tables filled
 * by the define calls and read at load time, so a later definition does not change sprites already
 * handed out.
 */
#include "engine/media/PlaceholderSpriteProvider.h"

namespace engine {

std::string spriteNameOf(std::string_view path) {
    auto slash = path.rfind('/');
    // "Images/medal" gives "medal"; a path without a slash is the name itself.
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

void PlaceholderSpriteProvider::defineSheet(std::string path, std::vector<std::string> names) {
    m_sheets[std::move(path)] = std::move(names);
}

void PlaceholderSpriteProvider::defineSize(std::string path, int width, int height) {
    // Each dimension falls back separately: (64, 0) is stored as 64 by 100.
    m_sizes[std::move(path)] = {width > 0 ? width : defaultSize, height > 0 ? height : defaultSize};
}

PlaceholderSpriteProvider::Size PlaceholderSpriteProvider::sizeOf(std::string_view path) const {
    auto it = m_sizes.find(path);
    return it == m_sizes.end() ? Size{} : it->second;
}

SpriteRef PlaceholderSpriteProvider::load(std::string_view path) {
    Size size = sizeOf(path);
    return std::make_shared<Sprite>(
        Sprite{spriteNameOf(path), std::string(path), size.width, size.height, nullptr});
}

std::vector<SpriteRef> PlaceholderSpriteProvider::loadSheet(std::string_view path) {
    std::vector<SpriteRef> out;
    auto it = m_sheets.find(path);
    if (it == m_sheets.end())
        return out;
    Size size = sizeOf(path);
    // Sprites of one sheet share its path and size, and differ by name.
    for (const auto& name : it->second)
        out.push_back(
            std::make_shared<Sprite>(Sprite{name, std::string(path), size.width, size.height, nullptr}));
    return out;
}

} // namespace engine
