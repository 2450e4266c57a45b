#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class AdMobReward;
class GameManager;

// The idle-EXP dialog. The controller fills it and shows it in its offer
// state; the plain button takes the amount once, the video button asks
// the rewarded video to pay twice the amount (the advert then puts the
// dialog in its paid state), and the confirm button closes that state.
class CanvasHouchiExp final : public engine::Component {
public:
    engine::Handle<GameManager> gameManager;
    engine::Handle<engine::GameObject> canvasHouchiExp;
    // The always-active object with the rewarded video.
    engine::Handle<engine::GameObject> admobRewardManager;

    void ButtonRtn();
    void ButtonReward();
    void ButtonConfirm();

private:
    AdMobReward* reward() const;
    void close();
};
