#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace content {

// "CanvasThanks" with CanvasThanks, hidden at load, opened from the settings.
struct ThanksDialog {
    engine::GameObject* canvasThanks = nullptr;
};

ThanksDialog buildThanksDialog(engine::Scene& scene);

} // namespace content
