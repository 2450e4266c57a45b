#pragma once

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/media/Media.h"

namespace content {

// The engine systems the scene relies on (media, UI and input), installed
// once per engine before the first scene is built.
void installGameSystems(engine::Engine& engine, engine::MediaBackends backends = {});

// The game's one scene: the controller with its audio sources, the camera,
// the main screen, the dialogs, the title and the error screen, wired.
void buildGameScene(engine::Scene& scene);

} // namespace content
