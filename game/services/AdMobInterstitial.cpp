/*
 * Keeps one interstitial in preparation at a time. The start requests the first, and each close
 * drops the used advert and requests the next, with the game's sound silenced from opening to
 * close.
 */
#include "game/services/AdMobInterstitial.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/services/AdConfig.h"
#include "game/services/AdVolumes.h"

// Read once here; every later request reuses the stored identifier.
AdMobInterstitial::AdMobInterstitial()
    : interstitialAndroid(AdConfig::interstitialUnit()), interstitialIos(AdConfig::secondInterstitialUnit()) {
}

engine::Handle<AdMobInterstitial> AdMobInterstitial::attachTo(engine::GameObject& object) {
    return object.addComponent<AdMobInterstitial>();
}

void AdMobInterstitial::start() { RequestInterstitial(); }

void AdMobInterstitial::RequestInterstitial() {
    auto* ads = engine().service<engine::Advertising>();
    if (!ads) {
        engine::logError("AdMobInterstitial: no advert service; no interstitial");
        return;
    }
    interstitial = ads->createInterstitial(interstitialAndroid);
    interstitial->load(AdConfig::request());
    // Subscriptions belong to one advert object, so each new advert needs its own, stored over the
    // previous pair.
    m_opening = interstitial->onAdOpening.subscribe(*this, [this] { HandleAdOpening(); });
    m_closed = interstitial->onAdClosed.subscribe(*this, [this] { HandleAdClosed(); });
}

void AdMobInterstitial::ShowInterstitial() {
    // Null when no request has found an advert service.
    if (!interstitial) {
        engine::logInfo("AdMobInterstitial: no interstitial to show");
        return;
    }
    interstitial->show();
}

void AdMobInterstitial::HandleAdOpening() { AdVolumes::silence(); }

void AdMobInterstitial::HandleAdClosed() {
    interstitial.reset();
    RequestInterstitial();
    AdVolumes::restore();
}
