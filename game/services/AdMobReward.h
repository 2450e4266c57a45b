#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Step.h"
#include "engine/services/Advertising.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class GameManager;

// The rewarded video of the idle-EXP dialog: it pays twice the idle EXP,
// and pays it without a video when none is ready within ten seconds.
//
// A payout belongs to one press of the video button: show() records the
// amount, and the first payout or the dialog's closing ends it. Rewarded
// events outside it pay nothing, so a late event after the plain button has
// paid, or one that a replaced scene's video sends, cannot pay again.
class AdMobReward final : public engine::Component {
public:
    // --- Scene references ---------------------------------------------------
    engine::Handle<GameManager> gameManager;
    engine::Handle<engine::GameObject> canvasGame;   // never read
    engine::Handle<engine::GameObject> canvasReward; // the idle-EXP dialog
    engine::Handle<engine::GameObject> imageLoadingPanel;

    // --- Running state ------------------------------------------------------
    std::shared_ptr<engine::RewardedVideoAd> rewardBasedVideo; // the service's one
    bool rewardDisplayed = false;                              // never read
    static constexpr float timeOut = 10.0f;                    // real seconds the wait gives a video

    void start() override;

    // The video button: starts the wait show2. A press while a wait runs is
    // ignored.
    void show();
    // Waits frame by frame, up to timeOut real seconds, for a video; shows it
    // when one is there, else pays without one.
    engine::Step show2();
    void RequestRewardBasedVideo();

    void HandleRewardBasedVideoLoaded();
    void HandleRewardBasedVideoFailedToLoad(const std::string& message);
    void HandleRewardBasedVideoOpened();
    void HandleRewardBasedVideoStarted();
    void HandleRewardBasedVideoRewarded(double amount, const std::string& type);
    void HandleRewardBasedVideoClosed();
    void HandleRewardBasedVideoLeftApplication();

    // The dialog has closed: a payout not yet made is dropped.
    void dialogClosed();
    bool payoutPending() const { return m_pendingHouchiExp.has_value(); }

private:
    void subscribe();
    bool videoLoaded() const;
    void payout();
    void showPaidState(std::int64_t amount);
    engine::GameObject& loadingPanel() const;

    double m_endTime = 0; // show2 gives up at this real time since start-up
    bool m_waiting = false;
    std::optional<std::int32_t> m_pendingHouchiExp; // the idle amount of the press
    std::vector<engine::AdSubscription> m_subscriptions;
};
