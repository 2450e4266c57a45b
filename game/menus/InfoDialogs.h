#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

// The three information dialogs: each only shows what the scene laid out
// in it, and its return button hides its own panel, nothing else.

// How to play, opened from the settings.
class CanvasHowToPlay final : public engine::Component {
public:
    engine::Handle<engine::GameObject> canvasHowToPlay;
    void ButtonRtn();
};

// Thanks, opened from the settings.
class CanvasThanks final : public engine::Component {
public:
    engine::Handle<engine::GameObject> canvasThanks;
    void ButtonRtn();
};

// The lost boss battle, opened by the controller.
class CanvasLose final : public engine::Component {
public:
    engine::Handle<engine::GameObject> canvasLose;
    void ButtonRtn();
};
