#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/media/AudioClip.h"

#include <vector>

namespace engine {
class AudioSource;
} // namespace engine

// The title panel, shown when the scene loads: it sets the mixer from the
// stored volumes, plays the opening music and starts the game.
class CanvasTitle final : public engine::Component {
public:
    engine::Handle<engine::GameObject> gameManager; // carries GameManager and the audio sources
    engine::Handle<engine::GameObject> canvasTitle;
    engine::Handle<engine::GameObject> canvasGame; // never read
    engine::AudioClipRef bgm_opening;

    std::vector<engine::Handle<engine::AudioSource>> audioSources;
    engine::Handle<engine::AudioSource> audioSourceBGM;
    engine::Handle<engine::AudioSource> audioSourceSE;
    engine::Handle<engine::AudioSource> audioSourceGacha;

    void start() override;
    // Starts the game once. When Init fails the title stays up, and a
    // second press must not run it again.
    void ButtonStart();
    // Puts the title animation at its end and hides the skip button.
    void ButtonSkip();
};
