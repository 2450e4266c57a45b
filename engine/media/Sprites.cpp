/*
 * Puts caches for sprites, sheets and pixels in front of a replaceable provider. A lookup tries
 * its cache first, then asks the provider and stores the answer, misses included, so a missing
 * path is not asked for again until the cache is cleared.
 */
#include "engine/media/Sprites.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/media/PlaceholderSpriteProvider.h"
#include "engine/media/ProvidedService.h"

namespace engine {

Sprites::Sprites() : m_provider(std::make_unique<PlaceholderSpriteProvider>()) {}

Sprites::~Sprites() = default;

Sprites& Sprites::of(Engine& engine) { return providedService<Sprites>(engine); }

void Sprites::setProvider(std::unique_ptr<SpriteProvider> provider) {
    // m_provider is never left null, since the lookups dereference it unchecked.
    m_provider = provider ? std::move(provider) : std::make_unique<PlaceholderSpriteProvider>();
    clearCache();
}

void Sprites::clearCache() {
    m_sprites.clear();
    m_sheets.clear();
    m_pixels.clear();
    // Forgetting the logged misses lets them be reported again after a provider change.
    m_logged.clear();
}

void Sprites::logMissOnce(std::string_view what, std::string_view path) {
    // The kind is part of the key, so a sprite and a sheet missing at the same path are each
    // logged.
    if (m_logged.insert(std::string(what) + std::string(path)).second)
        logError(std::string(what) + " not found: \"" + std::string(path) + "\"; using a placeholder.");
}

SpriteRef Sprites::load(std::string_view path) {
    if (auto it = m_sprites.find(path); it != m_sprites.end())
        return it->second;
    SpriteRef sprite = m_provider->load(path);
    if (!sprite) {
        logMissOnce("Sprite", path);
        sprite = PlaceholderSpriteProvider().load(path);
    }
    m_sprites.emplace(std::string(path), sprite);
    return sprite;
}

std::vector<SpriteRef> Sprites::loadAll(std::string_view sheetPath) {
    if (auto it = m_sheets.find(sheetPath); it != m_sheets.end())
        return it->second;
    std::vector<SpriteRef> sheet = m_provider->loadSheet(sheetPath);
    // Nulls go before the emptiness test, so a sheet of nothing but nulls counts as missing.
    std::erase(sheet, nullptr);
    if (sheet.empty())
        logMissOnce("Sprite sheet", sheetPath);
    m_sheets.emplace(std::string(sheetPath), sheet);
    return sheet;
}

std::shared_ptr<const SpritePixels> Sprites::pixels(const Sprite& sprite) {
    if (sprite.pixels)
        return sprite.pixels;
    // Sprites of a sheet share a path, so the name has to be in the key.
    std::string key = sprite.path + '\n' + sprite.name;
    if (auto it = m_pixels.find(key); it != m_pixels.end())
        return it->second;
    auto pixels = m_provider->pixels(sprite);
    m_pixels.emplace(std::move(key), pixels);
    return pixels;
}

} // namespace engine
