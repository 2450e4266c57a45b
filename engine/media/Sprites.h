#pragma once

#include "engine/media/SpriteProvider.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Engine;

// Sprites by resource path, cached. A missing sprite never fails: it comes
// back as a placeholder of the default size, and the miss is logged once.
// A service of the engine, so it survives scene reloads.
class Sprites {
public:
    Sprites();
    ~Sprites();

    // The engine's sprites, provided with a placeholder provider on first use.
    static Sprites& of(Engine& engine);

    // Replaces the provider and empties the cache.
    void setProvider(std::unique_ptr<SpriteProvider> provider);
    SpriteProvider& provider() const { return *m_provider; }

    SpriteRef load(std::string_view path);
    // All sprites of a sheet, in sheet order; empty (logged once) when missing.
    std::vector<SpriteRef> loadAll(std::string_view sheetPath);
    // Pixels for drawing: the sprite's own, else the provider's (cached).
    std::shared_ptr<const SpritePixels> pixels(const Sprite& sprite);

    void clearCache();
    std::size_t cachedCount() const { return m_sprites.size(); }

private:
    void logMissOnce(std::string_view what, std::string_view path);

    std::unique_ptr<SpriteProvider> m_provider;
    std::map<std::string, SpriteRef, std::less<>> m_sprites;
    std::map<std::string, std::vector<SpriteRef>, std::less<>> m_sheets;
    std::map<std::string, std::shared_ptr<const SpritePixels>, std::less<>> m_pixels; // by path and name
    std::set<std::string, std::less<>> m_logged;
};

} // namespace engine
