#include "game/gacha/ImageInvisibleGachatouch.h"

#include "engine/core/Scene.h"
#include "game/battle/SceneLookup.h"
#include "game/gacha/CanvasGacha.h"

// The game's one lookup by global name; the layer is a copy of a template,
// which holds no reference to the screen.
void ImageInvisibleGachatouch::start() { canvasGacha = scene().findGlobal("CanvasGacha"); }

void ImageInvisibleGachatouch::TouchScreen() {
    scene::component<CanvasGacha>(scene::deref(canvasGacha, "CanvasGacha"), "CanvasGacha").FinishGacha();
}
