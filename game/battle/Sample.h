#pragma once

#include "engine/core/Component.h"
#include "game/battle/NumberImageRenderer.h"

// A demonstration: draws the number 1 with the renderer on its own object,
// every frame.
class Sample final : public engine::Component {
public:
    engine::Handle<NumberImageRenderer> numberImageRenderer;

    void start() override;
    void update() override;
};
