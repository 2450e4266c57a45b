#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace content {

// The idle-EXP dialog "CanvasHouchiExp", hidden at load: its "ImageFrame"
// holds the elapsed time, the amount, the message and the three buttons
// that the controller shows and hides.
struct HouchiExpDialog {
    engine::GameObject* canvasHouchiExp = nullptr;
};

HouchiExpDialog buildHouchiExpDialog(engine::Scene& scene);

} // namespace content
