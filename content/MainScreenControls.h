#pragma once

#include "content/MainScreen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace content {

// Gives CanvasGame its tap-magic templates and the screens the scene holds,
// places the medal, map and settings buttons, and binds the openers, the
// field's tap button and the tutorial card's button. Runs once the rest of
// the scene is built, so that every screen present can be found.
void wireCanvasGame(engine::Scene& scene, const MainScreen& main, engine::GameObject& canvasTutorial);

} // namespace content
