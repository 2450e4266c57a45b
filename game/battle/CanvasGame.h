#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/media/AudioClip.h"

class GameManager;

// The main screen. For now it carries the handlers the stage flow needs: the
// final-boss congratulation's OK button and the two toggles. The screen
// buttons and tap magic join it later.
class CanvasGame final : public engine::Component {
public:
    engine::Handle<GameManager> gameManager;
    engine::Handle<engine::GameObject> canvasGame;
    engine::Handle<engine::GameObject> canvasField;
    engine::Handle<engine::GameObject> canvasTutorial;
    engine::AudioClipRef sound_MagicShot;

    void ButtonMaxStageOk();
    void ToggleBossBattle();
    void ToggleFastBattle();

private:
    engine::GameObject& panelGame() const;
};
