#pragma once

#include "app/Options.h"

namespace engine {
class Engine;
}

namespace app {

// Settings, data folder and log, shared by both ways of running.
engine::Status prepare(const Options& options);
// The services both ways of running provide: HTTP for the network time.
void installServices(engine::Engine& engine);
int runHeadless(const Options& options);
int runWindowed(const Options& options);

} // namespace app
