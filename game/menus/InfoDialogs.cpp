/*
 * Hides the panel behind each dialog's handle; the panel stays in the scene and can be shown
 * again.
 */
#include "game/menus/InfoDialogs.h"

#include "game/battle/SceneLookup.h"

void CanvasHowToPlay::ButtonRtn() { scene::deref(canvasHowToPlay, "canvasHowToPlay").setActive(false); }

void CanvasThanks::ButtonRtn() { scene::deref(canvasThanks, "canvasThanks").setActive(false); }

void CanvasLose::ButtonRtn() { scene::deref(canvasLose, "canvasLose").setActive(false); }
