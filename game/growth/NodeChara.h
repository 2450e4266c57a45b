#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/media/AudioClip.h"

class GameManager;

// On the level-up button "ButtonLvUp" of a character-list cell: a press
// spends the EXP pool to raise the cell's character by the screen's step.
// The list sets the three references when it builds the row; the row
// template sets the effect and the two sounds.
class NodeChara final : public engine::Component {
public:
    engine::Handle<GameManager> gameManager;
    engine::Handle<engine::GameObject> canvasChara;
    engine::Handle<engine::GameObject> scrollControllerChara; // the list's own object
    engine::TemplateRef effectLevelUpPrefab;
    engine::AudioClipRef sound_LevelUp;
    engine::AudioClipRef sound_LevelUp10;

    void ButtonLevelUp();

private:
    void celebrate(engine::GameObject& cell, std::int32_t steps);
};
