/*
 * Checks the interstitial and banner adverts that the scene's AdMob component keeps: a counted
 * screen close shows the interstitial and a successor replaces it, and a repeated banner request
 * leaves one banner. Frames must run between the steps, as the advert opens and ends over them.
 */
#include "engine/media/AudioMixer.h"
#include "game/services/AdMob.h"
#include "game/services/CountedClose.h"
#include "tests/game/services/AdvertFixture.h"

namespace {

class Interstitial : public AdvertFixture {};

TEST_F(Interstitial, SilencesTheSourcesWhileShownAndOnCloseMakesAndLoadsTheNextOne) {
    // The mixer level must come through unchanged, since the silencing acts on the volumes of the
    // sources.
    engine::AudioMixer::of(engine()).setFloat("SEVol", -6.0f);
    setVolumes(0.8f);
    // With 6 already stored, the close below is the one that brings up the advert.
    store->setInt(GameManager::KEY_ADMOB_ITSTL_CNT, 6);
    countedScreenClose(gm());
    frames(2);
    EXPECT_EQ(volumes(), kSilent);
    frames(60);
    EXPECT_EQ(volumes(), kAfterAdvert);
    EXPECT_EQ(engine::AudioMixer::of(engine()).getFloat("SEVol"), -6.0f);
    // The shown one is destroyed, not piled up; its successor has loaded
    // (a shown advert never is).
    ASSERT_EQ(ads().units(Kind::Interstitial).size(), 1u);
    EXPECT_TRUE(interstitial().interstitial->isLoaded());
    EXPECT_EQ(ads().units(Kind::Interstitial).front()->unitId(), interstitial().interstitialAndroid);
}

using Banner = Interstitial;

TEST_F(Banner, IsRequestedAtTheTopWithTheTestDevicesOfTheSettings) {
    auto banners = ads().units(Kind::Banner);
    ASSERT_EQ(banners.size(), 1u);
    EXPECT_EQ(banners.front()->position(), engine::AdPosition::Top);
    EXPECT_TRUE(banners.front()->loaded());
    EXPECT_TRUE(banners.front()->lastRequest().testDevices.empty());

    // Entries are trimmed and blank ones dropped, so three parts give two devices.
    engine::settings().set("ads.test_devices", " phone-a, ,tablet-b ");
    find("AdMob").getComponent<AdMob>()->RequestBanner();
    // The request already holds its own list, so clearing the setting does not affect the check
    // below.
    engine::settings().set("ads.test_devices", "");
    banners = ads().units(Kind::Banner);
    ASSERT_EQ(banners.size(), 1u); // the new one replaces the old
    EXPECT_EQ(banners.front()->lastRequest().testDevices, (std::vector<std::string>{"phone-a", "tablet-b"}));
}

} // namespace
