#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

#include <string_view>

class GameManager;

// The settings: the music and sound-effect sliders (their ranges are
// decibels of the mixer), the version, the privacy policy, and the buttons
// that open the information dialogs and the cloud screens. Its start runs
// at the first opening, so it sits on the hidden settings panel.
class CanvasConfig final : public engine::Component {
public:
    // The setting that holds the privacy policy's site; the page is the
    // site's kPolicyPath.
    static constexpr std::string_view kPolicySiteSetting = "policy.site";
    static constexpr std::string_view kPolicyPath = "/policy/policy_vantrek.html";

    engine::Handle<GameManager> gameManager;
    engine::Handle<engine::GameObject> canvasConfig;
    engine::Handle<engine::GameObject> canvasGame; // carries CanvasGame, whose sound_MagicShot is the sample
    engine::Handle<engine::GameObject> canvasThanks;
    engine::Handle<engine::GameObject> canvasHowToPlay;
    // The cloud screens.
    engine::Handle<engine::GameObject> canvasBackup;
    engine::Handle<engine::GameObject> canvasRestore;
    engine::Handle<engine::GameObject> textVersion;
    bool flgSE = false; // set by the first SetSE, which plays no sample
    // The mixer is the engine's one AudioMixer, reached through engine().

    void start() override;
    void SetBGM(float volume);
    void SetSE(float volume);
    void SetMaster(float volume); // no slider calls it; nothing is stored
    void ButtonRtn();
    void ButtonPolicy();
    void ButtonThanks();
    void ButtonHowToPlay();
    void ButtonBackup();
    void ButtonRestore();

private:
    void playSample();
};
