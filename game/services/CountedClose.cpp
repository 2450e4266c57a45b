/*
 * Adds one to a stored counter, reads it back, and asks for the advert when the new count is a
 * multiple of ITSTL_EVERY.
 */
#include "game/services/CountedClose.h"

#include "engine/core/Log.h"
#include "engine/services/PrefStore.h"
#include "game/battle/GameManager.h"
#include "game/data/StoredValues.h"
#include "game/services/AdMobInterstitial.h"

bool countedScreenClose(GameManager& gm) {
    StoredValues::addInt(GameManager::KEY_ADMOB_ITSTL_CNT, 1);
    std::int32_t count = StoredValues::store().getInt(GameManager::KEY_ADMOB_ITSTL_CNT, 0);
    if (count % GameManager::ITSTL_EVERY != 0)
        return false;
    if (AdMobInterstitial* ad = gm.admobInterstitial.get())
        ad->ShowInterstitial();
    else
        engine::logInfo("counted close " + std::to_string(count) + ": no interstitial advert to show");
    // True even without an advert object: the count alone decides.
    return true;
}
