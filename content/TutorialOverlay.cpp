/*
 * Builds the tutorial canvas with its card and a full-screen button that calls CanvasGame, then
 * hides it.
 */
#include "content/TutorialOverlay.h"

#include "content/Bind.h"
#include "content/Widgets.h"
#include "engine/ui/Canvas.h"
#include "game/battle/CanvasGame.h"

namespace content {

TutorialOverlay buildTutorialOverlay(engine::Scene& scene, CanvasGame& canvasGame) {
    engine::GameObject& tutorial = engine::createCanvas(scene, "CanvasTutorial");
    stretched(tutorial, "ImageTutorialScreen");
    engine::GameObject& click = stretched(tutorial, "ClickTutorialScreen");
    addImage(click, {0, 0, 0, 0.4f}, {}, Taps::Take);
    onClick(click.addComponent<engine::Button>(), canvasGame, &CanvasGame::ClickTutorialScreen);
    // The button was made after the card, so it is moved to the back to keep its dark backdrop
    // from covering the card.
    click.setSiblingIndex(0);
    tutorial.setActive(false);
    return {&tutorial};
}

} // namespace content
