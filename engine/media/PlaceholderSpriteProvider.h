#pragma once

#include "engine/media/SpriteProvider.h"

#include <map>
#include <string>
#include <vector>

namespace engine {

// Headless sprites: every path gives a sprite of the default size and no
// pixels. Sheets give the names they were defined with.
class PlaceholderSpriteProvider final : public SpriteProvider {
public:
    static constexpr int defaultSize = 100;

    // The names of a sheet's sprites; the sheet has no sprites until defined.
    void defineSheet(std::string path, std::vector<std::string> names);
    // A natural size other than the default for one path.
    void defineSize(std::string path, int width, int height);

    SpriteRef load(std::string_view path) override;
    std::vector<SpriteRef> loadSheet(std::string_view path) override;
    std::shared_ptr<const SpritePixels> pixels(const Sprite&) override { return nullptr; }

private:
    struct Size {
        int width = defaultSize;
        int height = defaultSize;
    };
    Size sizeOf(std::string_view path) const;

    std::map<std::string, std::vector<std::string>, std::less<>> m_sheets;
    std::map<std::string, Size, std::less<>> m_sizes;
};

} // namespace engine
