#pragma once

#include "app/Options.h"

namespace app {

// Settings, data folder and log, shared by both ways of running.
engine::Status prepare(const Options& options);
int runHeadless(const Options& options);
int runWindowed(const Options& options);

} // namespace app
