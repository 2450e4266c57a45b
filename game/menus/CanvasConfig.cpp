#include "game/menus/CanvasConfig.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SettingRegistry.h"
#include "engine/core/Settings.h"
#include "engine/media/AudioMixer.h"
#include "engine/media/AudioSource.h"
#include "engine/services/SystemService.h"
#include "engine/ui/Slider.h"
#include "game/battle/CanvasGame.h"
#include "game/battle/GameManager.h"
#include "game/battle/SceneLookup.h"
#include "game/battle/SharedAudio.h"
#include "game/services/CountedClose.h"

#include <string>

namespace {

const engine::Setting kPolicySite{CanvasConfig::kPolicySiteSetting, engine::SettingType::Text,
                                  "https://vantrek.example",
                                  "the privacy policy's site (http or https); the settings open its "
                                  "/policy/policy_vantrek.html"};

// Shows a panel the settings open; one not in the scene is only logged.
void open(const engine::Handle<engine::GameObject>& panel, std::string_view what) {
    if (engine::GameObject* o = panel.get())
        o->setActive(true);
    else
        engine::logInfo(std::string(what) + " is not in the scene yet: nothing opens");
}

} // namespace

// Setting a slider to a value it does not hold calls its handler, so the
// stored volumes reach SetBGM and SetSE only when they differ from the
// sliders' values in the scene.
void CanvasConfig::start() {
    engine::GameObject& frame = scene::child(scene::deref(canvasConfig, "canvasConfig"), "ImageFrame");
    scene::component<engine::Slider>(scene::child(frame, "SliderBGM"), "Slider")
        .setValue(SharedAudio::storedVolume(SharedAudio::Volume::Music));
    scene::component<engine::Slider>(scene::child(frame, "SliderSE"), "Slider")
        .setValue(SharedAudio::storedVolume(SharedAudio::Volume::Effects));
    std::string version;
    if (auto* system = engine().service<engine::SystemService>())
        version = system->versionString();
    else
        engine::logError("no system service: the version is not known");
    scene::setText(scene::deref(textVersion, "textVersion"), "Ver." + version);
}

// The gacha sounds have no slider of their own and follow the music.
void CanvasConfig::SetBGM(float volume) {
    SharedAudio::setVolume(engine(), SharedAudio::Volume::Music, volume);
    SharedAudio::setVolume(engine(), SharedAudio::Volume::Gacha, volume);
}

void CanvasConfig::SetSE(float volume) {
    SharedAudio::setVolume(engine(), SharedAudio::Volume::Effects, volume);
    if (flgSE)
        playSample();
    flgSE = true;
}

void CanvasConfig::playSample() {
    auto& game = scene::component<CanvasGame>(scene::deref(canvasGame, "canvasGame"), "CanvasGame");
    if (engine::AudioSource* se = GameManager::audioSourceSE.get())
        se->playOneShot(game.sound_MagicShot);
    else
        engine::logInfo("no sound-effect source before the start: no sample");
}

void CanvasConfig::SetMaster(float volume) {
    (void)engine::AudioMixer::of(engine()).setFloat("MasterVol", volume);
}

// The settings do not lower the music, so their return leaves it.
void CanvasConfig::ButtonRtn() {
    (void)countedScreenClose(scene::deref(gameManager, "gameManager"));
    scene::deref(canvasConfig, "canvasConfig").setActive(false);
}

void CanvasConfig::ButtonPolicy() {
    std::string site = kPolicySite.text();
    while (site.ends_with('/'))
        site.pop_back();
    if (site.empty()) {
        engine::logWarning("no privacy-policy site is set (" + std::string(kPolicySiteSetting) + ")");
        return;
    }
    std::string url = site + std::string(kPolicyPath);
    auto* system = engine().service<engine::SystemService>();
    if (!system) {
        engine::logError("no system service: the privacy policy cannot be opened");
        return;
    }
    if (engine::Status s = system->openUrl(url); !s)
        engine::logWarning("the privacy policy cannot be opened: " + s.reason);
}

// The settings stay shown beneath what these open.
void CanvasConfig::ButtonThanks() { open(canvasThanks, "the thanks dialog"); }
void CanvasConfig::ButtonHowToPlay() { open(canvasHowToPlay, "the how-to-play dialog"); }
void CanvasConfig::ButtonBackup() { open(canvasBackup, "the backup screen"); }
void CanvasConfig::ButtonRestore() { open(canvasRestore, "the restore screen"); }
