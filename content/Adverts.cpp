/*
 * Builds the advert objects and the panel that covers the screen while a video loads.
 * buildAdverts() takes that panel as an argument, so buildLoadingPanel() has to run first.
 */
#include "content/Adverts.h"

#include "content/Widgets.h"
#include "engine/ui/Canvas.h"
#include "game/battle/GameManager.h"
#include "game/services/AdMob.h"
#include "game/services/AdMobReward.h"

namespace content {

engine::GameObject& buildLoadingPanel(engine::Scene& scene) {
    engine::GameObject& panel = engine::createCanvas(scene, "ImageLoadingPanel");
    // Black at three quarters opacity, so the screen beneath stays dimly visible.
    addImage(panel, {0, 0, 0, 0.75f}, {}, Taps::Take);
    text(panel, "TextLoading", {900, 120}, {}, "動画を読み込んでいます…", 48);
    panel.setActive(false);
    return panel;
}

Adverts buildAdverts(engine::Scene& scene, GameManager& gameManager, engine::GameObject& canvasGame,
                     engine::GameObject& canvasHouchiExp, engine::GameObject& loadingPanel) {
    scene.createObject("AdMob").addComponent<AdMob>();
    engine::GameObject& object = scene.createObject("AdMobReward");
    auto& reward = object.addComponent<AdMobReward>();
    // The reward component reaches the game, both canvases and the panel through these fields
    // alone.
    reward.gameManager = gameManager;
    reward.canvasGame = canvasGame;
    reward.canvasReward = canvasHouchiExp;
    reward.imageLoadingPanel = loadingPanel;
    return {&object};
}

} // namespace content
