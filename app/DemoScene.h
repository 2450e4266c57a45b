#pragma once

#include "engine/core/Scene.h"

namespace app {

// Until the game's scene exists: a canvas with the button "ButtonDemo",
// whose click rewrites the text "TextDemo".
void buildDemoScene(engine::Scene& scene);

} // namespace app
