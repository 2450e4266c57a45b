#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

class GameManager;

namespace content {

// The loading panel "ImageLoadingPanel", hidden at load: a root built right
// after the idle-EXP dialog, so that it is drawn over the dialog and takes
// the taps meant for its buttons while the video button waits.
engine::GameObject& buildLoadingPanel(engine::Scene& scene);

// "AdMob" (the banner) and "AdMobReward" (the rewarded video), on objects
// active at load: their starts request a banner and a video at scene start.
struct Adverts {
    engine::GameObject* admobRewardManager = nullptr; // the object carrying AdMobReward
};

Adverts buildAdverts(engine::Scene& scene, GameManager& gameManager, engine::GameObject& canvasGame,
                     engine::GameObject& canvasHouchiExp, engine::GameObject& loadingPanel);

} // namespace content
