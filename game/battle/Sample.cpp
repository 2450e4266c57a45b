/*
 * Looks the renderer up once at start and has it draw 1 on each update, skipping the draw while
 * the handle resolves to nothing.
 */
#include "game/battle/Sample.h"

#include "engine/core/GameObject.h"

void Sample::start() { numberImageRenderer = gameObject().getComponent<NumberImageRenderer>(); }

void Sample::update() {
    if (NumberImageRenderer* renderer = numberImageRenderer.get())
        renderer->Render(1);
}
