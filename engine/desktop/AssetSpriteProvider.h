#pragma once

#include "engine/media/SpriteProvider.h"

#include <filesystem>
#include <memory>

namespace engine {

// Sprites from PNG files under the assets folder ("<assets>/<path>.png"),
// else from the fallback provider (generated placeholders), so a real
// picture dropped in at the same path replaces a placeholder.
class AssetSpriteProvider final : public SpriteProvider {
public:
    AssetSpriteProvider(std::filesystem::path assetsDir, std::unique_ptr<SpriteProvider> fallback);

    SpriteRef load(std::string_view path) override;
    std::vector<SpriteRef> loadSheet(std::string_view path) override;
    std::shared_ptr<const SpritePixels> pixels(const Sprite& sprite) override;

    // The PNG's pixels as RGBA8 rows; null when the file is missing or unreadable.
    static std::shared_ptr<const SpritePixels> readPng(const std::filesystem::path& file);

private:
    std::filesystem::path fileFor(std::string_view path) const;

    std::filesystem::path m_assets;
    std::unique_ptr<SpriteProvider> m_fallback;
};

} // namespace engine
