#include "content/TitleScreen.h"

#include "content/Bind.h"
#include "content/Widgets.h"
#include "engine/core/Engine.h"
#include "engine/media/AudioClip.h"
#include "engine/ui/Canvas.h"
#include "game/menus/CanvasTitle.h"

namespace content {

TitleScreen buildTitleScreen(engine::Scene& scene, engine::GameObject& gameManager,
                             engine::GameObject& canvasGame) {
    engine::GameObject& title = engine::createCanvas(scene, "CanvasTitle");
    addImage(title, {0.1f, 0.12f, 0.25f, 1}, {}, Taps::Take);
    engine::GameObject& back = stretched(title, "ImageTitleBack");
    engine::GameObject& anime =
        image(back, "TitleAnimeObject", {900, 500}, {0, 350}, colors::accent, "Images/title_logo");
    addAnimator(anime, {});
    button(anime, "ButtonSkip", {200, 90}, {350, -300}, "Skip");
    auto& component = title.addComponent<CanvasTitle>();
    component.gameManager = gameManager;
    component.canvasTitle = title;
    component.canvasGame = canvasGame;
    component.bgm_opening = engine::AudioClips::of(scene.engine()).get("bgm_opening");
    onClick(button(title, "ButtonStart", {480, 160}, {0, -500}, "スタート"), component,
            &CanvasTitle::ButtonStart);
    return {&title, &component};
}

} // namespace content
