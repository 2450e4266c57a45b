#pragma once

#include <functional>

namespace engine {

class Engine;

// What a service does once a frame, at these points of it; an empty one is
// skipped. Lets services take part in the frame without being a system.
struct FrameHooks {
    std::function<void()> atInput = {};    // step 2, before input is sampled
    std::function<void()> afterSteps = {}; // step 7, after the timed steps
    std::function<void()> afterFrame = {}; // step 9, before end-of-frame waits
};

void addFrameHook(Engine& engine, FrameHooks hooks);

} // namespace engine
