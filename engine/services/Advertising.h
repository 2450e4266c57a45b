#pragma once

#include "engine/services/AdEvent.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

// What every load asks of the advert network: the devices that are given
// test adverts.
struct AdRequest {
    std::vector<std::string> testDevices;
};

enum class AdSize { Banner }; // the standard banner strip
enum class AdPosition { Top, Bottom };
// What the standard banner strip takes of the logical screen's height; a
// scene leaves it free where its banner goes.
inline constexpr float kBannerStripHeight = 120;

// A banner strip, shown once it has loaded. Destroying it takes it off the
// screen.
class BannerAd {
public:
    virtual ~BannerAd() = default;
    virtual void load(const AdRequest& request) = 0;
};

// A full-screen advert, shown once per load. Destroying it takes it off the
// screen; its events then reach nobody.
class InterstitialAd {
public:
    explicit InterstitialAd(MainLoopQueue& queue) : onAdOpening(queue), onAdClosed(queue) {}
    virtual ~InterstitialAd() = default;
    virtual void load(const AdRequest& request) = 0;
    virtual bool isLoaded() const = 0;
    // Shows it when it has loaded; otherwise nothing happens and no event
    // follows.
    virtual void show() = 0;

    AdEvent<> onAdOpening;
    AdEvent<> onAdClosed;
};

// The rewarded video; the service has one for the whole process. The
// rewarded event carries the network's reward amount and type; it may come
// before or after the closed event.
class RewardedVideoAd {
public:
    explicit RewardedVideoAd(MainLoopQueue& queue)
        : onAdLoaded(queue), onAdFailedToLoad(queue), onAdOpening(queue), onAdStarted(queue),
          onAdRewarded(queue), onAdClosed(queue), onAdLeftApplication(queue) {}
    virtual ~RewardedVideoAd() = default;
    virtual void load(const AdRequest& request, const std::string& unitId) = 0;
    virtual bool isLoaded() const = 0;
    virtual void show() = 0;

    AdEvent<> onAdLoaded;
    AdEvent<std::string> onAdFailedToLoad; // the network's message
    AdEvent<> onAdOpening;
    AdEvent<> onAdStarted;
    AdEvent<double, std::string> onAdRewarded; // amount, type
    AdEvent<> onAdClosed;
    AdEvent<> onAdLeftApplication;
};

// The advertising service. Its adverts raise their events at their own time,
// possibly on another thread; handlers always run on the main loop.
class Advertising {
public:
    virtual ~Advertising() = default;
    virtual std::unique_ptr<BannerAd> createBanner(const std::string& unitId, AdSize size,
                                                   AdPosition position) = 0;
    virtual std::unique_ptr<InterstitialAd> createInterstitial(const std::string& unitId) = 0;
    virtual std::shared_ptr<RewardedVideoAd> rewardedVideo() = 0;
};

} // namespace engine
