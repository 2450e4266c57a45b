#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

// The medal panel; its list is ScrollControllerJisseki on "ScrollView" /
// "Content". The return is not a counted close.
class CanvasJisseki final : public engine::Component {
public:
    engine::Handle<engine::GameObject> canvasJisseki;
    void ButtonRtn();
};
