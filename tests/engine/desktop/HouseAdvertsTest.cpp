/*
 * Drives the house adverts through engine frames and taps: a banner, an interstitial and a
 * rewarded video are loaded, shown and closed, while the overlay's objects are looked up by path
 * to see what is visible. The fixture writes the ads settings before it installs the advertising,
 * then subscribes to the video, whose events land in one list that the tests compare in order.
 * Loads finish and events arrive during frames, so a test has to run frames between a step and its
 * check.
 */
#include "engine/desktop/HouseAdverts.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

#include <gtest/gtest.h>

namespace {

using Kind = engine::SimulatedAdverts::Kind;

class HouseAdverts : public uitest::UiFixture {
protected:
    HouseAdverts() {
        // With no load time a load is finished by the next frame, which loadVideo() relies on; the
        // reward time gives the countdown its starting value of 5.
        engine::settings().set("ads.load_seconds", "0");
        engine::settings().set("ads.reward_seconds", "5");
        engine::settings().set("ads.fill", "1");
        // This button fills the whole 1080 × 1920 screen, so a tap that no advert takes shows up
        // in clicks as "Field".
        fieldButton = &button("Field", {0, 0}, {1080, 1920});
        ads = engine::HouseAdvertising::install(eng());
        video = ads->rewardedVideo();
        auto& o = scene().createObject("Listener");
        listener = &o.addComponent<engine::Component>();
        subs.push_back(video->onAdRewarded.subscribe(
            *listener, [this](double, const std::string&) { heard.push_back("rewarded"); }));
        subs.push_back(video->onAdClosed.subscribe(*listener, [this] { heard.push_back("closed"); }));
        subs.push_back(video->onAdFailedToLoad.subscribe(
            *listener, [this](const std::string& m) { heard.push_back(m); }));
    }
    ~HouseAdverts() override {
        // Members are destroyed in reverse order, so heard would go before subs; clearing here
        // drops the subscriptions while the list their callbacks write to still exists.
        subs.clear();
        for (const char* key : {"ads.load_seconds", "ads.reward_seconds", "ads.fill"})
            engine::settings().set(key, "");
    }

    // The path must name an existing object, as the result of find is dereferenced at once.
    engine::GameObject& part(std::string_view path) { return *ads->overlayRoot().find(path); }
    bool shown(std::string_view path) { return part(path).activeInHierarchy(); }
    std::string countdown() { return part("AdVideo/TextAdCountdown").getComponent<engine::Text>()->text(); }
    // A tap where the close button of the advert is: the top right corner.
    // The close is heard in the frame after the tap.
    void tapClose() {
        // Taps are measured from the screen's centre with y up, so this is (430, 850), 110 units
        // in from the right and top edges.
        tap({540 - 110, 960 - 110});
        frames(1);
    }
    void loadVideo() {
        video->load({}, "unit-v");
        frames(1);
        ASSERT_TRUE(video->isLoaded());
    }

    engine::Button* fieldButton = nullptr;
    std::shared_ptr<engine::HouseAdvertising> ads;
    std::shared_ptr<engine::RewardedVideoAd> video;
    engine::Component* listener = nullptr;
    std::vector<engine::AdSubscription> subs;
    std::vector<std::string> heard;
};

TEST_F(HouseAdverts, TheBannerShowsAtTheTopOnceLoadedAndTheOverlayStaysAboveTheScene) {
    auto banner = ads->createBanner("unit-b", engine::AdSize::Banner, engine::AdPosition::Top);
    frames(1);
    EXPECT_FALSE(shown("AdBanner"));
    banner->load({});
    frames(1);
    EXPECT_TRUE(shown("AdBanner"));
    // An anchor of (0.5, 1) is the middle of the top edge.
    EXPECT_EQ(part("AdBanner").anchorMin(), (engine::Vec2{0.5f, 1}));
    // A root the scene adds later goes beneath the overlay again.
    engine::createCanvas(scene(), "Later");
    frames(1);
    EXPECT_EQ(scene().root().children().back()->name(), "HouseAdverts");
    tap({0, 960 - 40}); // on the banner: not the field
    tap({0, 0});
    // Two taps but one click: the first, 40 units below the top edge, was taken by the banner.
    EXPECT_EQ(clicks, std::vector<std::string>{"Field"});
    // Releasing the handle is what takes the banner down; the next frame shows it gone.
    banner.reset();
    frames(1);
    EXPECT_FALSE(shown("AdBanner"));
}

TEST_F(HouseAdverts, AnInterstitialCoversTheSceneUntilItsCloseButtonIsTapped) {
    auto ad = ads->createInterstitial("unit-i");
    ad->load({});
    frames(1);
    ad->show();
    EXPECT_TRUE(shown("AdInterstitial"));
    tap({0, 0}); // the advert takes it, not the field beneath
    EXPECT_TRUE(clicks.empty());
    tapClose();
    EXPECT_FALSE(shown("AdInterstitial"));
    EXPECT_EQ(ads->shown(), nullptr);
    tap({0, 0});
    EXPECT_EQ(clicks, std::vector<std::string>{"Field"});
}

TEST_F(HouseAdverts, TheVideoCountsDownAndRewardsOnlyAtItsEnd) {
    loadVideo();
    video->show();
    EXPECT_EQ(countdown(), "あと 5 秒で報酬を獲得");
    // Sixty frames make a second, so 120 of them bring the countdown from 5 to 3.
    frames(120);
    EXPECT_EQ(countdown(), "あと 3 秒で報酬を獲得");
    tapClose(); // early: no reward
    EXPECT_EQ(heard, std::vector<std::string>{"closed"});
    EXPECT_FALSE(shown("AdVideo"));

    heard.clear();
    loadVideo();
    video->show();
    // The video ends at 5 × 60 = 300 frames; 298 stop just short of it.
    frames(298);
    EXPECT_TRUE(heard.empty());
    frames(4); // the end, and the frame that hears of it
    EXPECT_EQ(heard, std::vector<std::string>{"rewarded"});
    EXPECT_EQ(countdown(), "報酬を獲得しました。\n× で閉じてください。");
    EXPECT_TRUE(shown("AdVideo")); // up until the player closes it
    tapClose();
    EXPECT_EQ(heard, (std::vector<std::string>{"rewarded", "closed"}));
}

TEST_F(HouseAdverts, WithoutFillALoadFailsAndTheOverlayComesBackAfterAReload) {
    engine::settings().set("ads.fill", "0");
    auto noFill = engine::HouseAdvertising::install(eng());
    auto v = noFill->rewardedVideo();
    auto sub = v->onAdFailedToLoad.subscribe(*listener, [this](const std::string& m) { heard.push_back(m); });
    v->load({}, "unit-v");
    frames(2);
    EXPECT_FALSE(v->isLoaded());
    EXPECT_EQ(heard, std::vector<std::string>{"No fill"});

    // Loading a scene replaces the roots, so the overlay must be put back as the last one, with
    // its parts still in it.
    eng().loadScene([](engine::Scene& s) { engine::createCanvas(s, "Fresh"); });
    frames(1);
    EXPECT_EQ(scene().root().children().back()->name(), "HouseAdverts");
    EXPECT_NE(ads->overlayRoot().find("AdVideo/ButtonAdClose"), nullptr);
}

} // namespace
