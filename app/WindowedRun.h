#pragma once

#include "app/Options.h"

namespace app {

// The game in a window: desktop backends, real assets where there are
// files, placeholders elsewhere. Call after prepare().
int runWindowedGame(const Options& options);

} // namespace app
