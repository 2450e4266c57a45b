#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

// On the presentation's full-screen touch layer: a touch ends the
// presentation on the gacha screen.
class ImageInvisibleGachatouch final : public engine::Component {
public:
    engine::Handle<engine::GameObject> canvasGacha; // found by name at start

    void start() override;
    void TouchScreen();
};
