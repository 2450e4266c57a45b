#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/services/Advertising.h"

#include <memory>
#include <string>

// The full-screen advert of every seventh counted screen close. The
// controller attaches it to its own object at start; each advert is loaded,
// shown once, destroyed at its close and replaced by a new one.
class AdMobInterstitial final : public engine::Component {
public:
    AdMobInterstitial();

    std::string interstitialAndroid;                      // the unit identifier used
    std::string interstitialIos;                          // never read
    std::unique_ptr<engine::InterstitialAd> interstitial; // loading or loaded now

    // What the controller's start calls.
    static engine::Handle<AdMobInterstitial> attachTo(engine::GameObject& object);

    void start() override;
    void RequestInterstitial();
    // Asks for the show without asking whether the advert has loaded.
    void ShowInterstitial();
    void HandleAdOpening();
    void HandleAdClosed();

private:
    engine::AdSubscription m_opening;
    engine::AdSubscription m_closed;
};
