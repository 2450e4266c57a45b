/*
 * Closes the medal panel by deactivating its object, storing nothing.
 */
#include "game/menus/CanvasJisseki.h"

#include "game/battle/SceneLookup.h"

void CanvasJisseki::ButtonRtn() { scene::deref(canvasJisseki, "canvasJisseki").setActive(false); }
