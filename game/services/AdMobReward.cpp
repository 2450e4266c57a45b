/*
 * Pays double the idle EXP in return for a rewarded video. A press on the video button notes the
 * amount and starts a wait for the video to load; a loaded video is shown and pays through its
 * rewarded event, while a wait that runs out pays directly. The pending amount is the shared state
 * that ties these paths together: whichever pays first empties it, and the others then find
 * nothing to pay. Closing the video loads the next one and restores the volumes.
 */
#include "game/services/AdMobReward.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/battle/GameManager.h"
#include "game/battle/NumberFormat.h"
#include "game/battle/SceneLookup.h"
#include "game/battle/StoredExp.h"
#include "game/services/AdConfig.h"
#include "game/services/AdVolumes.h"
#include "game/services/ScopedFlag.h"

#include <charconv>

namespace {

constexpr const char* kPaidMessage = "経験値を２倍 獲得しました！！";

// Gives the fewest digits that read back as the same double, such as "10" or "0.5". The longest
// such text has 24 characters, so 32 are enough. No terminator is written, hence the explicit end.
std::string shortest(double value) {
    char text[32];
    auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

} // namespace

void AdMobReward::start() {
    engine::logInfo("AdMobReward start()");
    auto* ads = engine().service<engine::Advertising>();
    if (!ads) {
        engine::logError("AdMobReward: no advert service; the video button pays after the wait");
        // Leaves rewardBasedVideo null, which videoLoaded reports as not loaded, so a press waits
        // until the deadline and is then paid.
        return;
    }
    rewardBasedVideo = ads->rewardedVideo();
    subscribe();
    RequestRewardBasedVideo();
}

// Held by this component, so a replaced scene's handlers go with it.
void AdMobReward::subscribe() {
    engine::RewardedVideoAd& video = *rewardBasedVideo;
    auto& subs = m_subscriptions;
    subs.push_back(video.onAdLoaded.subscribe(*this, [this] { HandleRewardBasedVideoLoaded(); }));
    subs.push_back(video.onAdFailedToLoad.subscribe(
        *this, [this](const std::string& message) { HandleRewardBasedVideoFailedToLoad(message); }));
    subs.push_back(video.onAdOpening.subscribe(*this, [this] { HandleRewardBasedVideoOpened(); }));
    subs.push_back(video.onAdStarted.subscribe(*this, [this] { HandleRewardBasedVideoStarted(); }));
    subs.push_back(video.onAdRewarded.subscribe(*this, [this](double amount, const std::string& type) {
        HandleRewardBasedVideoRewarded(amount, type);
    }));
    subs.push_back(video.onAdClosed.subscribe(*this, [this] { HandleRewardBasedVideoClosed(); }));
    subs.push_back(
        video.onAdLeftApplication.subscribe(*this, [this] { HandleRewardBasedVideoLeftApplication(); }));
}

void AdMobReward::RequestRewardBasedVideo() {
    if (rewardBasedVideo)
        rewardBasedVideo->load(AdConfig::request(), AdConfig::rewardedUnit());
}

bool AdMobReward::videoLoaded() const { return rewardBasedVideo && rewardBasedVideo->isLoaded(); }

engine::GameObject& AdMobReward::loadingPanel() const {
    return scene::deref(imageLoadingPanel, "imageLoadingPanel");
}

void AdMobReward::show() {
    // Without this check a second press during the wait would start a second wait beside the
    // first.
    if (m_waiting) {
        engine::logInfo("AdMobReward: already waiting for a video; the press is ignored");
        return;
    }
    // The amount is fixed at the press; a later change of houchiExp does not alter what is paid.
    m_pendingHouchiExp = scene::deref(gameManager, "gameManager").houchiExp;
    startStep(show2());
}

engine::Step AdMobReward::show2() {
    // A local of the step, so it lives through every frame of the wait and ends with whichever
    // branch is taken below.
    ScopedFlag waiting(m_waiting);
    m_endTime = engine().realTime() + timeOut;
    loadingPanel().setActive(true);
    // A payout made meanwhile (a late event of an earlier video) ends the wait.
    while (payoutPending() && !videoLoaded() && engine().realTime() < m_endTime)
        co_await engine::nextFrame();
    // Checked first because the pending amount may have gone during the wait, through a payout or
    // a closed dialog. Showing a video would then earn nothing, and payout() would read an empty
    // value.
    if (!payoutPending()) {
        loadingPanel().setActive(false);
    } else if (videoLoaded()) {
        loadingPanel().setActive(false);
        // The amount stays pending after this step ends, until the rewarded event pays it or the
        // dialog's close drops it.
        rewardBasedVideo->show();
    } else {
        payout();
    }
}

// Needs a pending amount; both callers check for one first. It is widened before doubling, so
// 1,500,000,000 pays 3,000,000,000 without overflow.
void AdMobReward::payout() {
    std::int64_t amount = 2 * static_cast<std::int64_t>(*m_pendingHouchiExp);
    m_pendingHouchiExp.reset(); // first, so that a failure below never pays twice
    StoredExp::add(amount);
    scene::deref(gameManager, "gameManager").dispExp();
    loadingPanel().setActive(false);
    showPaidState(amount);
}

// Turns the open dialog into its paid form. Hiding the return and reward buttons leaves
// ButtonConfirm as the way on, so the video cannot be asked for again from here.
void AdMobReward::showPaidState(std::int64_t amount) {
    engine::GameObject& frame = scene::child(scene::deref(canvasReward, "canvasReward"), "ImageFrame");
    scene::setText(scene::child(frame, "ImageExp/TextExp"), formatThousands(amount));
    engine::GameObject& message = scene::child(frame, "TextMessage");
    auto& text = scene::component<engine::Text>(message, "text");
    text.setAlignment(engine::TextAnchor::LowerCenter);
    text.setText(kPaidMessage);
    scene::child(frame, "TextElapsedTime").setActive(true);
    scene::child(frame, "ImageExp").setActive(true);
    scene::child(frame, "ButtonRtn").setActive(false);
    scene::child(frame, "ButtonReward").setActive(false);
    scene::child(frame, "ButtonConfirm").setActive(true);
}

// Drops the unpaid amount, so a rewarded event that arrives later pays nothing and a wait still
// running ends without a video.
void AdMobReward::dialogClosed() { m_pendingHouchiExp.reset(); }

void AdMobReward::HandleRewardBasedVideoLoaded() {
    engine::logInfo("HandleRewardBasedVideoLoaded event received");
}

void AdMobReward::HandleRewardBasedVideoFailedToLoad(const std::string& message) {
    // Only logged: with no video loaded, the wait in show2 runs to its deadline and pays there.
    engine::logInfo("HandleRewardBasedVideoFailedToLoad event received with message: " + message);
}

void AdMobReward::HandleRewardBasedVideoOpened() {
    engine::logInfo("HandleRewardBasedVideoOpened event received");
}

void AdMobReward::HandleRewardBasedVideoStarted() {
    engine::logInfo("HandleRewardBasedVideoStarted event received");
    AdVolumes::silence();
}

void AdMobReward::HandleRewardBasedVideoRewarded(double amount, const std::string& type) {
    engine::logInfo("HandleRewardBasedVideoRewarded event received for " + shortest(amount) + " " + type);
    // A dialog closed without a call to dialogClosed still ends the payout.
    const engine::GameObject* dialog = canvasReward.get();
    if (payoutPending() && !(dialog && dialog->activeSelf()))
        dialogClosed();
    // Also catches a second rewarded event for the same press, since the first one emptied the
    // amount.
    if (!payoutPending()) {
        engine::logInfo("AdMobReward: no payout is pending; nothing more is paid");
        return;
    }
    payout();
}

void AdMobReward::HandleRewardBasedVideoClosed() {
    // Loads the next video right away, so that it may be ready before the next press.
    RequestRewardBasedVideo();
    engine::logInfo("HandleRewardBasedVideoClosed event received");
    AdVolumes::restore();
}

void AdMobReward::HandleRewardBasedVideoLeftApplication() {
    engine::logInfo("HandleRewardBasedVideoLeftApplication event received");
}
