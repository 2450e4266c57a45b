#pragma once

#include "engine/core/Random.h"

#include <cstdint>
#include <string>

// A monster's numbers at a stage, as the spawner gives them.
struct MonsterStats {
    std::int32_t hitPoint = 0; // also the maximum
    std::int32_t attack = 0;
    std::int32_t defence = 0;
    std::int32_t exp = 0;
    friend bool operator==(const MonsterStats&, const MonsterStats&) = default;
};

// Indexes a sprite may be drawn from, lo to hi inclusive.
struct SpriteWindow {
    int lo = 0;
    int hi = 0;
    friend bool operator==(const SpriteWindow&, const SpriteWindow&) = default;
};

// Ordinary monsters take their table row below stage 1000 and follow
// formulas from there; bosses take theirs up to stage 1300. A stage outside
// the tables' reach throws std::out_of_range.
MonsterStats zakoStats(std::int32_t stage);
MonsterStats bossStats(std::int32_t stage);

// Ordinary sprites repeat every 1300 stages, two stages to a picture; boss
// sprites every 2600, 41 stages to a picture, with a neighbour on each side.
SpriteWindow zakoSpriteWindow(std::int32_t stage);
SpriteWindow bossSpriteWindow(std::int32_t stage);

// A sprite path drawn from the window with the given generator.
std::string zakoSprite(std::int32_t stage, engine::Random& random);
std::string bossSprite(std::int32_t stage, engine::Random& random);
