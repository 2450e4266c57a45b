#pragma once

namespace engine {

class Engine;

// A module that takes part in the frame: input, UI routing, tweens, the
// renderer. Systems are called in the order they were added.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual void sampleInput(Engine&) {}     // step 2
    virtual void dispatchEvents(Engine&) {}  // step 6
    virtual void afterSteps(Engine&) {}      // step 7, after the timed steps
    virtual void render(Engine&) {}          // step 8
    virtual void afterFrame(Engine&) {}      // step 9, before end-of-frame waits
    virtual void onPause(Engine&, bool) {}   // pause and resume notification
    virtual void onSceneLoaded(Engine&) {}   // a fresh scene was built
};

} // namespace engine
