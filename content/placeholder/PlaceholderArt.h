#pragma once

#include "engine/media/SpriteProvider.h"

#include <string>
#include <string_view>
#include <vector>

namespace placeholder {

// Generated pictures for every resource path the game loads: characters
// ("Images/SD/sd_…"), ordinary and boss monsters, backgrounds, map
// vignettes and roads, the battle token, titles, items, the gacha machine,
// capsules and result logos, buttons, medals, stamps, markers, the level-up
// effect, the digit sheet and a set of plain buttons, frames and slider parts
// under "Images/UI/".
// Pixels are drawn on first request and are the same on every run. A path
// that names none of these gives null, as a missing file would.
class PlaceholderArt final : public engine::SpriteProvider {
public:
    // A sheet of the sprites "0" … "9", "." and "-".
    static constexpr std::string_view digitSheet = "Images/digits";

    engine::SpriteRef load(std::string_view path) override;
    std::vector<engine::SpriteRef> loadSheet(std::string_view path) override;
    std::shared_ptr<const engine::SpritePixels> pixels(const engine::Sprite& sprite) override;

    // Every fixed path there is art for (characters and monsters excluded,
    // as any name of theirs is drawn).
    static std::vector<std::string> fixedPaths();
};

} // namespace placeholder
