#pragma once

#include "app/Options.h"

namespace app {

// The game in a window: the window's module, desktop backends, real assets
// where there are files, placeholders elsewhere. Without the module it
// says why and returns a failure.
int runWindowed(const Options& options);

} // namespace app
