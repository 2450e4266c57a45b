#pragma once

#include "engine/core/Random.h"
#include "game/data/CharaEntityMap.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The draw: each draw picks a roster character uniformly; with a flavour
// slider set it may instead take an owned character, found by a walk over
// the owned characters ordered by level or by magic.
namespace GachaRules {

inline constexpr std::int32_t kMagicCap = 9999;

// The two flavour slider values, each -3 to 3; 0 is no bias.
struct Flavor {
    std::int32_t level = 0;
    std::int32_t magic = 0;
};

// The chance in percent that the walk takes an entry, for a slider value;
// 20 outside -3..3.
std::int32_t flavorChance(std::int32_t v);

// Draws roster IDs. It keeps its walk list between draws, so that a ten
// draw allocates it once.
class Drawer {
public:
    // One draw from the table as it is, with every number from random.
    std::string draw(engine::Random& random, const CharaEntityMap& table, Flavor flavor);

private:
    enum class Dimension { Level, Magic };
    // The walk over the owned characters: the roster ID it took, or null.
    const std::string* walk(engine::Random& random, const CharaEntityMap& table, Dimension dimension,
                            std::int32_t v);

    std::vector<std::pair<std::int32_t, std::size_t>> m_list; // (value, place in the table)
};

// A new character joins the table's end as a level-1 record; one already
// owned gains 1 magic, up to the cap. Returns the count the result shows:
// 1 for a new character, else the magic after the draw.
std::int32_t applyDraw(CharaEntityMap& table, const std::string& id);

} // namespace GachaRules
