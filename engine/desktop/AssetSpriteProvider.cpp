/*
 * Serves sprites from PNG files and turns to the fallback provider when a file is absent, refused
 * or unreadable. load resolves the path with fileFor, decodes it with readPng and returns a sprite
 * that carries its pixels, so pixels can answer for it without reading the file again. Nothing is
 * cached here: loading one path twice decodes it twice and gives two sprites. Without a fallback
 * the answer is null, or an empty list for a sheet.
 */
#include "engine/desktop/AssetSpriteProvider.h"

#include "engine/core/Log.h"
#include "engine/desktop/SdlHandles.h"

#include <SDL_image.h>

#include <cstring>
#include <system_error>

namespace engine {

AssetSpriteProvider::AssetSpriteProvider(std::filesystem::path assetsDir,
                                         std::unique_ptr<SpriteProvider> fallback)
    : m_assets(std::move(assetsDir)), m_fallback(std::move(fallback)) {}

std::filesystem::path AssetSpriteProvider::fileFor(std::string_view path) const {
    // Paths come from game data: keep them inside the assets folder.
    std::filesystem::path relative(path);
    if (path.empty() || relative.is_absolute())
        return {};
    // Compared part by part, so "ui/../x" is refused while a name like "a..b" passes.
    for (auto& part : relative)
        if (part == "..")
            return {};
    auto file = m_assets / relative;
    // Appended, not put in place of an extension: "icon.v2" becomes "icon.v2.png".
    file += ".png";
    std::error_code ec;
    // With ec given, a failed lookup does not throw and counts as no file, which sends load to the
    // fallback.
    return std::filesystem::is_regular_file(file, ec) ? file : std::filesystem::path{};
}

std::shared_ptr<const SpritePixels> AssetSpriteProvider::readPng(const std::filesystem::path& file) {
    sdl::Surface loaded(IMG_Load(file.string().c_str()));
    if (!loaded) {
        logError("Cannot read " + file.string() + ": " + IMG_GetError());
        return nullptr;
    }
    sdl::Surface rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA8888, 0));
    if (!rgba)
        return nullptr;
    auto out = std::make_shared<SpritePixels>();
    out->width = rgba->w;
    out->height = rgba->h;
    out->rgba.resize(static_cast<std::size_t>(rgba->w) * static_cast<std::size_t>(rgba->h));
    // Copied row by row because SDL may pad rows: a 3 pixel row holds 12 bytes, but pitch can be
    // larger, while the output is packed.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(out->rgba.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(rgba->w),
                    static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch,
                    static_cast<std::size_t>(rgba->w) * 4);
    return out;
}

SpriteRef AssetSpriteProvider::load(std::string_view path) {
    auto file = fileFor(path);
    if (file.empty())
        return m_fallback ? m_fallback->load(path) : nullptr;
    auto pixels = readPng(file);
    if (!pixels)
        return m_fallback ? m_fallback->load(path) : nullptr;
    auto sprite = std::make_shared<Sprite>();
    sprite->name = spriteNameOf(path);
    sprite->path = std::string(path);
    sprite->width = pixels->width;
    sprite->height = pixels->height;
    // Moved last, as the size above is read through this pointer.
    sprite->pixels = std::move(pixels);
    return sprite;
}

std::vector<SpriteRef> AssetSpriteProvider::loadSheet(std::string_view path) {
    return m_fallback ? m_fallback->loadSheet(path) : std::vector<SpriteRef>{};
}

std::shared_ptr<const SpritePixels> AssetSpriteProvider::pixels(const Sprite& sprite) {
    if (sprite.pixels)
        return sprite.pixels;
    return m_fallback ? m_fallback->pixels(sprite) : nullptr;
}

} // namespace engine
