/*
 * Creates the top banner when the component starts and loads it at once; without an advert service
 * it logs an error and m_banner stays null.
 */
#include "game/services/AdMob.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/services/AdConfig.h"

void AdMob::start() { RequestBanner(); }

void AdMob::RequestBanner() {
    auto* ads = engine().service<engine::Advertising>();
    if (!ads) {
        engine::logError("AdMob: no advert service; no banner");
        return;
    }
    m_banner = ads->createBanner(AdConfig::bannerUnit(), engine::AdSize::Banner, engine::AdPosition::Top);
    m_banner->load(AdConfig::request());
}
