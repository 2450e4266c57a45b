#pragma once

#include "engine/core/Scene.h"

namespace app {

// Until the game's scene exists: one object whose component counts frames.
void buildDemoScene(engine::Scene& scene);

} // namespace app
