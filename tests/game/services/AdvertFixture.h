#pragma once

#include "engine/media/AudioSource.h"
#include "engine/services/ScriptedAdvertising.h"
#include "game/battle/SharedAudio.h"
#include "game/services/AdMobInterstitial.h"
#include "game/services/AdMobReward.h"
#include "tests/game/battle/GameFixture.h"

#include <array>

// The whole scene with the scripted advert service and the first adverts
// loaded. The game is started where the test needs it; the adverts need no
// more than the shared audio sources, which the controller's Init takes.
class AdvertFixture : public GameFixture {
protected:
    using Ending = engine::ScriptedAdvertising::Ending;
    using Kind = engine::SimulatedAdverts::Kind;

    enum class Start { Game, AudioOnly };
    explicit AdvertFixture(Start start = Start::Game) {
        if (start == Start::Game)
            startLaterGame();
        else
            SharedAudio::take(gm().gameObject(), gm());
        frames(2);
    }

    engine::ScriptedAdvertising& ads() { return *services.adverts; }
    AdMobReward& reward() { return *find("AdMobReward").getComponent<AdMobReward>(); }
    AdMobInterstitial& interstitial() { return *gm().admobInterstitial; }

    // Frames with the real-time clock moving along, as in a window.
    void realSeconds(double s) {
        for (int i = 0; i < static_cast<int>(s * 60 + 0.5); ++i) {
            clock().advance(1.0 / 60);
            frames(1);
        }
    }

    static std::array<float, 3> volumes() {
        return {GameManager::audioSourceBGM->volume(), GameManager::audioSourceSE->volume(),
                GameManager::audioSourceGacha->volume()};
    }
    static void setVolumes(float v) {
        for (auto* h :
             {&GameManager::audioSourceBGM, &GameManager::audioSourceSE, &GameManager::audioSourceGacha})
            (*h)->setVolume(v);
    }
    static constexpr std::array<float, 3> kSilent{0, 0, 0};
    static constexpr std::array<float, 3> kAfterAdvert{0.5f, 0.5f, 1.0f};
};
