#pragma once

#include <cstdint>

namespace engine {

// The engine's view of time for the current frame. Components read these and
// never a clock of their own.
struct Time {
    double frameTime = 1.0 / 60.0; // seconds per frame, fixed in play
    double fixedStep = 1.0 / 50.0; // seconds per fixed tick
    double gameTime = 0;           // sum of frame times so far
    std::uint64_t frameCount = 0;  // frames begun so far
};

} // namespace engine
